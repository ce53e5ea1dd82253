#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "tests/sizing/engine/LeadscrewAxisForTests.h"
#include "tests/sizing/engine/MotorTorqueBasisForTests.h"
#include "tests/sizing/engine/RotaryAxisForTests.h"
#include "tests/sizing/engine/ShippedAxisTest.h"
#include "tests/sizing/engine/StoredRequirementsForTests.h"

namespace torque_requirements_test {

namespace {

namespace axis = leadscrew_axis;
namespace hand = leadscrew_axis::hand;

constexpr int kAxis = rotary_axis::kAxis;
constexpr int kAbsent = 9;
constexpr int kTorqueUnit = 55;
constexpr int kVelocityUnit = 10;
constexpr int kInertiaUnit = 59;

// The inputs carry at most ten significant digits (9.80665, 9806.7, the literal pi); every
// result is a handful of products of them.
double near(double expected) { return 1e-9 * std::fabs(expected) + 1e-15; }

class TorqueRequirements : public engine_testing::ShippedAxisTest {
  protected:
    // RMS torque, peak torque and speed at the peak as stored by a calculation.
    struct Stored {
        double rms;
        double peak;
        double speed;
    };
    static Stored withoutMotor() {
        mSubCalculateTorqueRequirements(kAxis, false);
        const tAxis& a = *findAxis(kAxis);
        return {a.Results[3].Value, a.Results[4].Value, a.Results[5].Value};
    }
    static Stored withMotor() {
        mSubCalculateTorqueRequirements(kAxis, true);
        const tAxis& a = *findAxis(kAxis);
        return {a.RmsTorqueWithMotor.Value, a.PeakTorqueWithMotor.Value, a.VelocityWithMotor.Value};
    }
    static std::vector<double> segmentTorques(bool jerk, bool motor) {
        std::vector<double> torques;
        int unit = -1;
        double speed = 0;
        mnFctGetMotorTorqueProfile(kAxis, torques, unit, speed, true, jerk, motor);
        return torques;
    }
};

TEST_F(TorqueRequirements, HorizontalAxisMatchesTheHandCalculation) {
    axis::build(kAxis);
    mSubCalculateAxis(kAxis);
    const tAxis& a = *findAxis(kAxis);
    EXPECT_NEAR(a.LoadWeight.Value, hand::kWeight, near(hand::kWeight));
    EXPECT_NEAR(a.Mechanisms[axis::kLeadscrewIndex].Results[1].Value, hand::kAtScrew,
                near(hand::kAtScrew));
    EXPECT_NEAR(a.Results[0].Value, hand::kMotorSpeed, near(hand::kMotorSpeed));
    EXPECT_EQ(a.Results[0].UnitID, kVelocityUnit);
    EXPECT_NEAR(a.Results[1].Value, hand::kAtMotor, near(hand::kAtMotor));
    EXPECT_EQ(a.Results[1].UnitID, kInertiaUnit);
    EXPECT_NEAR(a.Results[2].Value, hand::kFrictionAtMotor, near(hand::kFrictionAtMotor));

    // Ramp up Ts + Ta = 0.0390807, run Ts = 0.00821461, ramp down Ts - Ta = -0.0226515, the
    // horizontal dwell 0.
    const double up = hand::kFrictionAtMotor + hand::kAccelerationTorque;
    const double down = hand::kFrictionAtMotor - hand::kAccelerationTorque;
    const std::vector<double> torques = segmentTorques(false, false);
    ASSERT_EQ(torques.size(), 4u);
    EXPECT_NEAR(torques[0], up, near(up));
    EXPECT_NEAR(torques[1], hand::kFrictionAtMotor, near(hand::kFrictionAtMotor));
    EXPECT_NEAR(torques[2], down, near(down));
    EXPECT_EQ(torques[3], 0);

    // RMS over the 1.5 s cycle 0.0172929 N m; the peak is the ramp up, reached at 250 rev/s.
    const Stored stored = withoutMotor();
    const double rms = hand::rms(up, hand::kFrictionAtMotor, down, 0);
    EXPECT_NEAR(stored.rms, rms, near(rms));
    EXPECT_NEAR(stored.peak, up, near(up));
    EXPECT_NEAR(stored.speed, hand::kMotorSpeed, near(hand::kMotorSpeed));
    EXPECT_EQ(findAxis(kAxis)->Results[3].UnitID, kTorqueUnit);  // N m, the Metric default
    EXPECT_EQ(findAxis(kAxis)->Results[5].UnitID, kVelocityUnit);
}

// Gravity along the motion: the static torque at the motor is W / (2 pi k) / (5 x 0.95). The
// motor drives the load up, so the efficiency losses add to it (T0 / eta = Ts); braking, the
// acceleration torque is taken off by its magnitude, since the load's inertia then helps to stop
// it. With the brake applied at standstill the dwell needs no torque.
TEST_F(TorqueRequirements, VerticalAxisCarriesTheGravityTerm) {
    axis::build(kAxis, 90);
    const double up = hand::kGravityAtMotor + hand::kAccelerationTorque;    // 0.113012
    const double down = hand::kGravityAtMotor - hand::kAccelerationTorque;  // 0.0512801
    const std::vector<double> torques = segmentTorques(false, false);
    ASSERT_EQ(torques.size(), 4u);
    EXPECT_NEAR(torques[0], up, near(up));
    EXPECT_NEAR(torques[1], hand::kGravityAtMotor, near(hand::kGravityAtMotor));
    EXPECT_NEAR(torques[2], down, near(down));
    EXPECT_EQ(torques[3], 0);

    const Stored stored = withoutMotor();
    const double rms = hand::rms(up, hand::kGravityAtMotor, down, 0);  // 0.0689399
    EXPECT_NEAR(stored.rms, rms, near(rms));
    EXPECT_NEAR(stored.peak, up, near(up));
}

// Without the brake the motor holds the load during the dwell: the static torque without the
// efficiency losses, Ts x eta.
TEST_F(TorqueRequirements, VerticalAxisHoldsTheLoadWithoutTheBrake) {
    axis::build(kAxis, 90);
    mSubSetBrakeAppliedAtZeroSpeed(kAxis, false);
    const double holding = hand::kGravityAtMotor * 0.95;
    const std::vector<double> torques = segmentTorques(false, false);
    ASSERT_EQ(torques.size(), 4u);
    EXPECT_NEAR(torques[3], holding, near(holding));
}

// The same move downwards (Quick Setup distance -200 mm): speeding up downwards the motor
// holds back less than the load's weight, slowing down it holds back more; the load drives,
// so the losses now lighten the static torque (T0 x eta).
TEST_F(TorqueRequirements, VerticalAxisMovingDownUsesTheAccelerationTorqueByItsMagnitude) {
    axis::build(kAxis, 90);
    mSubSetQuickSetupValue(kAxis, 2, -200);
    std::vector<double> solved;
    ASSERT_TRUE(mbFctSolveQuickSetup(kAxis, kTrapezoidal, solved, false));
    mSubTransferQuickSetup(kAxis, solved);

    const double t0 = hand::kGravityAtMotor * 0.95;
    // |T0| = 0.0780 >= |Ta| = 0.0309: eta^s = eta.
    const double speedingUp = t0 * 0.95 - hand::kAccelerationTorque;
    const double running = t0 * 0.95;
    const double slowingDown = t0 * 0.95 + hand::kAccelerationTorque;
    const std::vector<double> torques = segmentTorques(false, false);
    ASSERT_EQ(torques.size(), 4u);
    EXPECT_NEAR(torques[0], speedingUp, near(speedingUp));
    EXPECT_NEAR(torques[1], running, near(running));
    EXPECT_NEAR(torques[2], slowingDown, near(slowingDown));
}

// A rotor of 0.05 kg cm² = 5e-6 kg m² adds 2 pi x 5e-6 x 1250 = 0.0392699 N m to every ramp.
TEST_F(TorqueRequirements, MotorInertiaEntersOnlyTheCalculationWithTheMotor) {
    axis::build(kAxis);
    axis::addMotor(kAxis, 0.05);
    const double rotor = 2 * hand::kPi * 5e-6 * hand::kMotorAcceleration;
    const double up = hand::kFrictionAtMotor + hand::kAccelerationTorque + rotor;
    const double down = hand::kFrictionAtMotor - hand::kAccelerationTorque - rotor;

    const Stored with = withMotor();
    const double rms = hand::rms(up, hand::kFrictionAtMotor, down, 0);
    EXPECT_NEAR(with.rms, rms, near(rms));
    EXPECT_NEAR(with.peak, up, near(up));
    EXPECT_NEAR(with.speed, hand::kMotorSpeed, near(hand::kMotorSpeed));
    // The reset of the calculation's own walk cleared the figures without the motor.
    EXPECT_EQ(findAxis(kAxis)->Results[3].Value, 0);

    const Stored without = withoutMotor();
    const double bare = hand::kFrictionAtMotor + hand::kAccelerationTorque;
    EXPECT_NEAR(without.peak, bare, near(bare));
    EXPECT_EQ(findAxis(kAxis)->RmsTorqueWithMotor.Value, 0);
    EXPECT_TRUE(findAxis(kAxis)->MotorDefined);
}

// A cleared motor adds nothing: the calculation with the motor then needs what the axis alone
// needs, Ts + Ta = 0.00821461 + 0.0308661 N m on the ramp up, not the old rotor's 0.0392699
// N m on top.
TEST_F(TorqueRequirements, ClearedMotorAddsNoInertia) {
    axis::build(kAxis);
    axis::addMotor(kAxis, 0.05);
    mSubClearMotorData(kAxis);
    const double bare = hand::kFrictionAtMotor + hand::kAccelerationTorque;
    EXPECT_NEAR(withMotor().peak, bare, near(bare));
    EXPECT_FALSE(findAxis(kAxis)->MotorDefined);
}

// A motor with a brake and a gear: rotor and brake (0.02 + 0.01 kg cm²) reach the motor shaft
// through the gear's 10:1, the gear's own 0.005 kg cm² adds behind it: 3e-6 / 100 + 5e-7 =
// 5.3e-7 kg m².
TEST_F(TorqueRequirements, BrakeAndGearOfTheMotor) {
    axis::build(kAxis);
    tMotor motor;
    mSubInitMotorData(motor, 10);
    motor.MotorParameters[3].Data = 0.02;   // rotor inertia, kg cm²
    motor.MotorParameters[6].Data = 0.01;   // brake inertia, kg cm²
    motor.MotorParameters[7].Data = 10;     // gear ratio
    motor.MotorParameters[8].Data = 0.005;  // gear inertia, kg cm²
    mSubSetMotorData(kAxis, motor, false);
    const double up = hand::kFrictionAtMotor +
                      2 * hand::kPi * (hand::kAtMotor + 5.3e-7) * hand::kMotorAcceleration;
    EXPECT_NEAR(withMotor().peak, up, near(up));
    // Without a gear ratio rotor and brake sit on the shaft as they are, and the gear is ignored.
    motor.MotorParameters[7].Data = 0;
    mSubSetMotorData(kAxis, motor, false);
    const double direct =
        hand::kFrictionAtMotor + 2 * hand::kPi * (hand::kAtMotor + 3e-6) * hand::kMotorAcceleration;
    EXPECT_NEAR(withMotor().peak, direct, near(direct));
}

// A jerk share of 50 % turns each ramp into an S-curve whose middle accelerates at
// 2 a / (2 - 0.5) = 4/3 a; the ramps take that torque for their whole duration, so the peak and
// the RMS rise while the constant run and the dwell stay as they were.
TEST_F(TorqueRequirements, JerkLimitationRaisesPeakAndRms) {
    axis::build(kAxis);
    mSubStoreJerkLimitation(kAxis, 50, true);
    const double jerkTorque = hand::kAccelerationTorque * 4 / 3;
    const double up = hand::kFrictionAtMotor + jerkTorque;    // 0.0493696
    const double down = hand::kFrictionAtMotor - jerkTorque;  // -0.0329402
    const Stored stored = withoutMotor();
    const double rms = hand::rms(up, hand::kFrictionAtMotor, down, 0);
    EXPECT_NEAR(stored.peak, up, 1e-9);
    EXPECT_NEAR(stored.rms, rms, 1e-9);
    EXPECT_GT(stored.rms,
              hand::rms(hand::kFrictionAtMotor + hand::kAccelerationTorque, hand::kFrictionAtMotor,
                        hand::kFrictionAtMotor - hand::kAccelerationTorque, 0));

    // Switched off, the share is kept but no longer used.
    mSubStoreJerkLimitation(kAxis, 50, false);
    const double plain = hand::kFrictionAtMotor + hand::kAccelerationTorque;
    EXPECT_NEAR(withoutMotor().peak, plain, near(plain));
}

TEST_F(TorqueRequirements, RequirementsInBasicUnits) {
    axis::build(kAxis);
    withoutMotor();
    std::vector<double> values;
    ASSERT_TRUE(engine_testing::storedRequirements(kAxis, values, false));
    ASSERT_EQ(values.size(), 4u);
    const double up = hand::kFrictionAtMotor + hand::kAccelerationTorque;
    EXPECT_NEAR(values[0], hand::kMotorSpeed, near(hand::kMotorSpeed));
    EXPECT_NEAR(values[1], hand::kAtMotor, near(hand::kAtMotor));
    EXPECT_NEAR(values[3], up, near(up));
    // Reading the inertia walked the chain again, which reset the stored torques.
    EXPECT_EQ(findAxis(kAxis)->Results[4].Value, 0);
    EXPECT_FALSE(engine_testing::storedRequirements(kAbsent, values, false));
}

TEST_F(TorqueRequirements, SpeedsRatioAndPowerPerSegment) {
    axis::build(kAxis);
    mSubCalculateAxis(kAxis);
    // 50 rev/s at the screw = 3000 rpm; the motor turns five times as fast.
    std::vector<double> speeds;
    EXPECT_NEAR(mnFctGetSegmentMaxVelocities(kAxis, speeds), 3000, near(3000));
    ASSERT_EQ(static_cast<int>(speeds.size()), mnFctGetNumberOfMotionSegments(kAxis));
    EXPECT_NEAR(speeds[0], 3000, near(3000));
    EXPECT_EQ(speeds[3], 0);
    EXPECT_NEAR(mnFctGetOverallRatio(kAxis), 5, near(5));

    // Metric: kW = N m x rpm / 9550; the ramp up at 15000 rpm.
    std::vector<double> power;
    std::vector<double> motorSpeeds;
    int unit = -1;
    mSubGetSegmentPower(kAxis, power, unit, motorSpeeds);
    EXPECT_EQ(unit, 72);
    ASSERT_GE(power.size(), 4u);
    const double up = hand::kFrictionAtMotor + hand::kAccelerationTorque;
    EXPECT_NEAR(motorSpeeds[0], 15000, near(15000));
    EXPECT_NEAR(power[0], up * 15000 / 9550, near(up * 15000 / 9550));
    EXPECT_EQ(power[3], 0);
}

// In the inch-pound system the segment power is in hp: lb in x rpm / 63025 (the handbook
// constant; 550 ft lbf/s x 12 x 60 / 2 pi = 63024.8). The ramp up needs
// (Ts + Ta) / 0.1129848290 lb in at 15000 rpm.
TEST_F(TorqueRequirements, SegmentPowerInHorsepowerInTheInchPoundSystem) {
    axis::build(kAxis);
    gnUnitSystem = 0;
    mSubCalculateAxis(kAxis);
    std::vector<double> power;
    std::vector<double> motorSpeeds;
    int unit = -1;
    mSubGetSegmentPower(kAxis, power, unit, motorSpeeds);
    EXPECT_EQ(unit, 73);  // hp
    ASSERT_GE(power.size(), 4u);
    const double poundInches =
        (hand::kFrictionAtMotor + hand::kAccelerationTorque) / 0.1129848290276167;
    const double horsepower = poundInches * 15000 / 63025;
    EXPECT_NEAR(motorSpeeds[0], 15000, near(15000));
    EXPECT_NEAR(power[0], horsepower, near(horsepower));
    EXPECT_EQ(power[3], 0);
}

// Power is the segment torque, positive where the motor drives the move, times the speed's
// magnitude: a move and its mirror image give the same powers. 0 -> 600 rpm at the load in 0.5 s
// is 40 rev/s at the motor reached at 80 rev/s²: 2 pi x 6.25e-4 kg m² x 80 = 0.314159 N m,
// 0.314159 x 2400 rpm / 9550 = 0.0789510 kW motoring; back to rest in 1 s at 40 rev/s²:
// -0.157080 N m, -0.0394755 kW generating. The motor speeds keep the direction's sign.
TEST_F(TorqueRequirements, MirroredMovesGiveTheSamePower) {
    const double accelerating = 2 * hand::kPi * 6.25e-4 * 80 * 2400 / 9550;
    const double braking = -accelerating / 2;
    for (const double direction : {1.0, -1.0}) {
        rotary_axis::buildRotaryAxis({{0, 600 * direction, 0.5}, {600 * direction, 0, 1}});
        std::vector<double> power;
        std::vector<double> motorSpeeds;
        int unit = -1;
        mSubGetSegmentPower(kAxis, power, unit, motorSpeeds);
        EXPECT_EQ(unit, 72);
        ASSERT_GE(power.size(), 2u);
        EXPECT_NEAR(power[0], accelerating, near(accelerating)) << "direction " << direction;
        EXPECT_NEAR(power[1], braking, near(braking)) << "direction " << direction;
        EXPECT_NEAR(motorSpeeds[0], 2400 * direction, near(2400)) << "direction " << direction;
        EXPECT_NEAR(motorSpeeds[1], 2400 * direction, near(2400)) << "direction " << direction;
        mSubClearAllAxes();
    }
}

// Against gravity the torque is positive in the lifting direction. Lifting 50 kg at 250 mm/s
// takes m g v / 0.95 = 490.3325 N x 0.25 m/s / 0.95 = 129.0 W at the motor: the run's
// 0.0821461 N m x 15000 rpm / 9550 = 0.129025 kW, motoring. Lowering at that speed the motor holds
// the load back with T0 x 0.95 = 0.0741369 N m while it turns at -15000 rpm: -0.116445 kW
// (m g v x 0.95 = 116.5 W), generating.
TEST_F(TorqueRequirements, VerticalAxisGeneratesWhileLowering) {
    const double lifting = hand::kGravityAtMotor * 15000 / 9550;
    const double lowering = -hand::kGravityAtMotor * 0.95 * 0.95 * 15000 / 9550;
    for (const double distance : {200.0, -200.0}) {
        axis::build(kAxis, 90);
        mSubSetQuickSetupValue(kAxis, 2, distance);
        std::vector<double> solved;
        ASSERT_TRUE(mbFctSolveQuickSetup(kAxis, kTrapezoidal, solved, false));
        mSubTransferQuickSetup(kAxis, solved);
        std::vector<double> power;
        std::vector<double> motorSpeeds;
        int unit = -1;
        mSubGetSegmentPower(kAxis, power, unit, motorSpeeds);
        ASSERT_GE(power.size(), 2u);
        const double expected = distance > 0 ? lifting : lowering;
        EXPECT_NEAR(power[1], expected, near(expected)) << "distance " << distance;
        mSubClearAllAxes();
    }
}

TEST_F(TorqueRequirements, ChainEfficiencyAndMountingAngle) {
    axis::build(kAxis, 30);
    // Gearbox 95 %, leadscrew entered as 0, which counts as 100 %.
    EXPECT_NEAR(mnFctGetChainEfficiency(kAxis), 0.95, 1e-15);
    EXPECT_EQ(mnFctGetMountingAngle(kAxis), 30);
    EXPECT_EQ(mnFctGetChainEfficiency(kAbsent), 1);
    EXPECT_EQ(mnFctGetMountingAngle(kAbsent), 0);
}

TEST_F(TorqueRequirements, AxisThatFailsItsCheckKeepsItsResults) {
    axis::build(kAxis);
    const Stored first = withoutMotor();
    mSubSetMechanismParameterValue(kAxis, axis::kLeadscrewIndex, axis::kScrewLead, 0);
    std::vector<double> torques = {1, 2};
    int unit = 1234;
    double speed = 7;
    EXPECT_EQ(mnFctGetMotorTorqueProfile(kAxis, torques, unit, speed, false, false, false), 0);
    EXPECT_TRUE(torques.empty());
    EXPECT_EQ(unit, 1234);
    EXPECT_EQ(speed, 0);
    mSubCalculateTorqueRequirements(kAxis, false);
    EXPECT_EQ(findAxis(kAxis)->Results[4].Value, first.peak);
}

// The speed stored with the peak is the motor speed at the end of the segment that reaches it;
// for two peaks within 1 % of each other, the higher of their speeds. Ramp up 0 to 600 rpm and
// down again (40 rev/s at the motor, 2 pi x 6.25e-4 x 80 = 0.314159 N m either way).
TEST_F(TorqueRequirements, SpeedAtThePeak) {
    const double torque = 2 * hand::kPi * 0.01 / 16 * 80;
    rotary_axis::buildRotaryAxis({{0, 600, 0.5}, {600, 0, 0.5}});
    Stored stored = withoutMotor();
    EXPECT_NEAR(stored.peak, torque, near(torque));
    EXPECT_NEAR(stored.speed, 40, near(40));  // not the 0 at the end of the braking ramp
    mSubClearAllAxes();
    // Braking twice as hard: the braking peak of -0.628319 N m is reached at standstill.
    rotary_axis::buildRotaryAxis({{0, 600, 0.5}, {600, 0, 0.25}});
    stored = withoutMotor();
    EXPECT_NEAR(stored.peak, 2 * torque, near(2 * torque));
    EXPECT_EQ(stored.speed, 0);
}

// Which speed goes with the peak, where the driving and the braking peak come close. T is the
// 0 -> 600 rpm ramp of 0.5 s above, 0.314159 N m at 40 rev/s; a ramp of 0.498 s needs
// 0.5 / 0.498 = 1.004016 T, less than 1 % more.
struct PeakSpeedCase {
    const char* name;
    std::vector<rotary_axis::Entry> profile;
    double peakInT;  // the peak in units of T
    double speed;    // rev/s at the motor
};

void PrintTo(const PeakSpeedCase& c, std::ostream* os) { *os << c.name; }

class SpeedAtThePeakOfTwo : public engine_testing::ShippedAxisTest,
                            public ::testing::WithParamInterface<PeakSpeedCase> {};

TEST_P(SpeedAtThePeakOfTwo, ReportsTheSpeedThatGoesWithThePeak) {
    const PeakSpeedCase& c = GetParam();
    rotary_axis::buildRotaryAxis(c.profile);
    mSubCalculateTorqueRequirements(kAxis, false);
    const tAxis& a = *findAxis(kAxis);
    const double t = 2 * hand::kPi * 0.01 / 16 * 80;
    EXPECT_NEAR(a.Results[4].Value, c.peakInT * t, near(c.peakInT * t));
    EXPECT_NEAR(a.Results[5].Value, c.speed, near(c.speed));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedAtThePeakOfTwo,
    ::testing::Values(
        // Braking ahead by 0.4 %: -1.004016 T at rest, T at 40 rev/s; within 1 %, so 40.
        PeakSpeedCase{
            "BrakingAheadByLessThanOnePercent", {{0, 600, 0.5}, {600, 0, 0.498}}, 0.5 / 0.498, 40},
        // Driving ahead by 0.4 %: 1.004016 T ending at 40 rev/s; the braking peak -T comes from
        // 1800 to 1200 rpm in 0.5 s (20 rev/s² at the load, 80 at the motor) and ends at
        // 1200 rpm x 4 = 80 rev/s. The ramps of 2 s between need T / 2 each. Within 1 %: 80.
        PeakSpeedCase{"DrivingAheadByLessThanOnePercent",
                      {{0, 600, 0.498}, {600, 1800, 2}, {1800, 1200, 0.5}, {1200, 0, 2}},
                      0.5 / 0.498,
                      80},
        // Braking twice as hard, -2 T, clearly ahead: its own speed, 0 at the end of the ramp.
        PeakSpeedCase{"BrakingPeakAtRest", {{0, 600, 0.5}, {600, 0, 0.25}}, 2, 0},
        // The same driving peak T three times, ending at 40, 80 and again 40 rev/s (braking in
        // between needs only T / 2 and T / 4): a peak's speed only grows, 80.
        PeakSpeedCase{"RepeatedPeakKeepsItsHighestSpeed",
                      {{0, 600, 0.5}, {600, 1200, 0.5}, {1200, 0, 2}, {0, 600, 0.5}, {600, 0, 2}},
                      1,
                      80},
        // The same braking peak -T twice, ending at 40 and at 0 rev/s, ahead of the driving
        // T / 2: 40.
        PeakSpeedCase{"RepeatedBrakingPeakKeepsItsHighestSpeed",
                      {{0, 1200, 2}, {1200, 600, 0.5}, {600, 0, 0.5}},
                      1,
                      40}),
    [](const auto& info) { return std::string(info.param.name); });

// The speed stored with a driving peak is the motor speed at the end of its segment, however
// slow the motor turns there: below one revolution per second, and at rest.
struct DrivingPeakCase {
    const char* name;
    void (*build)();
    double peak;   // N m
    double speed;  // rev/s at the motor
};

void PrintTo(const DrivingPeakCase& c, std::ostream* os) { *os << c.name; }

class SpeedAtTheDrivingPeak : public TorqueRequirements,
                              public ::testing::WithParamInterface<DrivingPeakCase> {};

TEST_P(SpeedAtTheDrivingPeak, IsTheTrueSpeedAtTheEndOfItsSegment) {
    const DrivingPeakCase& c = GetParam();
    c.build();
    const Stored stored = withoutMotor();
    EXPECT_NEAR(stored.peak, c.peak, near(c.peak));
    EXPECT_NEAR(stored.speed, c.speed, near(c.speed));
}

// Lowering the vertical reference axis 20 mm in 0.1 s with ramps of 0.05 s: 400 mm/s, 400 rev/s
// at the motor, reached at 8000 rev/s²; the ramps join without a run, then the 0.5 s dwell.
void lowerTheVerticalAxisBriskly() {
    axis::build(kAxis, 90);
    mSubSetQuickSetupValue(kAxis, 1, 0.1);   // s
    mSubSetQuickSetupValue(kAxis, 2, -20);   // mm
    mSubSetQuickSetupValue(kAxis, 3, 0.05);  // s
    mSubSetQuickSetupValue(kAxis, 4, 0.05);  // s
    std::vector<double> solved;
    ASSERT_TRUE(mbFctSolveQuickSetup(kAxis, kTrapezoidal, solved, false));
    mSubTransferQuickSetup(kAxis, solved);
}

// Ta = 2 pi x 3.929988e-6 kg m² x 8000 rev/s² = 0.197543 N m, larger than T0 = 0.0821461 x 0.95
// = 0.0780388 N m, so eta^s = 1 / eta. Speeding up downwards T0 / eta - Ta = -0.115397; slowing
// down T0 x eta + Ta = 0.0741369 + 0.197543 = 0.271680 N m, the peak, ending at rest; the dwell
// with the brake applied needs nothing.
constexpr double kBriskLoweringPeak =
    hand::kGravityAtMotor * 0.95 * 0.95 + 2 * hand::kPi * hand::kAtMotor * 8000;

INSTANTIATE_TEST_SUITE_P(Cases, SpeedAtTheDrivingPeak,
                         ::testing::Values(
                             // 0 -> 12 rpm at the load in 0.1 s: 0.2 rev/s, 0.8 rev/s at the motor
                             // behind the 4:1 gearbox, reached at 8 rev/s²: 2 pi x 6.25e-4 x 8 =
                             // 0.0314159 N m; braking back to rest in 1 s takes a tenth of it.
                             DrivingPeakCase{
                                 "BelowOneRevolutionPerSecond",
                                 [] {
                                     rotary_axis::buildRotaryAxis({{0, 12, 0.1}, {12, 0, 1}});
                                 },
                                 2 * hand::kPi * 0.01 / 16 * 8, 0.8},
                             DrivingPeakCase{"InASegmentThatEndsAtRest",
                                             lowerTheVerticalAxisBriskly, kBriskLoweringPeak, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A move and its mirror image need the same torques, with jerk limitation too: at the motor and
// at the gearbox's input shaft alike.
TEST_F(TorqueRequirements, MirroredMoveNeedsTheSameTorques) {
    const auto figures = [](double direction) {
        rotary_axis::buildRotaryAxis({{0, 600 * direction, 0.5},
                                      {600 * direction, 600 * direction, 1},
                                      {600 * direction, 0, 0.5}});
        mSubStoreJerkLimitation(kAxis, 50, true);
        const Stored stored = withoutMotor();
        mSubCalculateAxis(kAxis);
        const double gearboxPeak = findAxis(kAxis)->Mechanisms[0].Results[3].Value;
        mSubClearAllAxes();
        return std::vector<double>{stored.rms, stored.peak, gearboxPeak};
    };
    const std::vector<double> forward = figures(1);
    const std::vector<double> backward = figures(-1);
    // 4/3 of 2 pi x 6.25e-4 x 80 N m at the motor, and the same at the gearbox's input shaft.
    const double peak = 2 * hand::kPi * 0.01 / 16 * 80 * 4 / 3;
    EXPECT_NEAR(forward[1], peak, 1e-9);
    EXPECT_NEAR(forward[2], peak, 1e-9);
    for (std::size_t i = 0; i < forward.size(); ++i)
        EXPECT_NEAR(backward[i], forward[i], 1e-9) << "figure " << i;
}

// In the EE system the torques are stored in lb in (0.1129848 N m).
TEST_F(TorqueRequirements, TorquesAreStoredInTheDisplayUnit) {
    axis::build(kAxis);
    gnUnitSystem = 0;
    const Stored stored = withoutMotor();
    const double peak = (hand::kFrictionAtMotor + hand::kAccelerationTorque) / 0.1129848290276167;
    EXPECT_NEAR(stored.peak, peak, near(peak));
    EXPECT_EQ(findAxis(kAxis)->Results[4].UnitID, 56);
}

// The search stores each motor's figures from the basis in the display unit as the full
// calculation does: in the EE system lb in. With the 0.05 kg cm² rotor the ramp up needs
// 0.00821461 + 0.0308661 + 0.0392699 = 0.0783506 N m = 0.693461 lb in.
TEST_F(TorqueRequirements, FiguresFromTheBasisAreStoredInTheDisplayUnit) {
    axis::build(kAxis);
    axis::addMotor(kAxis, 0.05);
    gnUnitSystem = 0;
    MotorTorqueBasis basis;
    ASSERT_TRUE(engine_testing::walkedMotorTorqueBasis(kAxis, basis));
    std::vector<double> torques;
    mSubCalculateTorqueRequirementsOnBasis(kAxis, basis, torques);
    const tAxis& a = *findAxis(kAxis);
    const double rotor = 2 * hand::kPi * 5e-6 * hand::kMotorAcceleration;
    const double up = hand::kFrictionAtMotor + hand::kAccelerationTorque + rotor;
    const double down = hand::kFrictionAtMotor - hand::kAccelerationTorque - rotor;
    const double poundInch = 0.1129848290276167;
    EXPECT_EQ(a.PeakTorqueWithMotor.UnitID, 56);
    EXPECT_NEAR(a.PeakTorqueWithMotor.Value, up / poundInch, near(up / poundInch));
    const double rms = hand::rms(up, hand::kFrictionAtMotor, down, 0) / poundInch;
    EXPECT_EQ(a.RmsTorqueWithMotor.UnitID, 56);
    EXPECT_NEAR(a.RmsTorqueWithMotor.Value, rms, near(rms));
    EXPECT_NEAR(a.VelocityWithMotor.Value, hand::kMotorSpeed, near(hand::kMotorSpeed));
}

// On a move in the negative direction the speeds keep their sign, while the largest speed and
// the ratio are magnitudes: -600 rpm at the load, 2400 rpm at the motor behind the 4:1 gearbox.
TEST_F(TorqueRequirements, NegativeMoveGivesTheLargestSpeedAndTheRatioAsMagnitudes) {
    rotary_axis::buildRotaryAxis({{0, -600, 0.5}, {-600, 0, 0.5}});
    mSubCalculateAxis(kAxis);
    std::vector<double> speeds;
    EXPECT_NEAR(mnFctGetSegmentMaxVelocities(kAxis, speeds), 600, near(600));
    ASSERT_GE(speeds.size(), 2u);
    EXPECT_NEAR(speeds[0], -600, near(600));
    EXPECT_NEAR(speeds[1], -600, near(600));
    EXPECT_NEAR(mnFctGetOverallRatio(kAxis), 4, near(4));
}

// A profile of no duration, one segment held at 600 rpm for 0 s, has no RMS torque: 0, not
// 0 / 0.
TEST_F(TorqueRequirements, AProfileOfNoDurationHasNoRmsTorque) {
    rotary_axis::buildRotaryAxis({{600, 600, 0}});
    const Stored stored = withoutMotor();
    EXPECT_EQ(stored.rms, 0);
    EXPECT_EQ(stored.peak, 0);
}

TEST_F(TorqueRequirements, AnAbsentAxisHasNoOverallRatio) {
    EXPECT_EQ(mnFctGetOverallRatio(kAbsent), 0);
}

TEST_F(TorqueRequirements, MotorResultsByChoice) {
    axis::build(kAxis);
    axis::addMotor(kAxis, 0.05);
    const Stored with = withMotor();
    int unit = -1;
    EXPECT_EQ(mnFctGetMotorTorqueResult(kAxis, 0, unit), with.rms);
    EXPECT_EQ(unit, kTorqueUnit);
    EXPECT_EQ(mnFctGetMotorTorqueResult(kAxis, 1, unit), with.peak);
    EXPECT_EQ(mnFctGetMotorTorqueResult(kAxis, 2, unit), with.speed);
    EXPECT_EQ(unit, kVelocityUnit);
    unit = 4321;
    EXPECT_EQ(mnFctGetMotorTorqueResult(kAxis, 3, unit), 0);
    EXPECT_EQ(unit, 4321);
}

}  // namespace

}  // namespace torque_requirements_test
