#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/basUnitSystem.h"
#include "sizing/engine/basChainTorque.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "tests/sizing/engine/ChainTestSupport.h"
#include "tests/sizing/engine/SystemDataForTests.h"

// Torques at chain positions, segment by segment. Results in N m and kg m²; the torque table
// itself works in whatever scale it is given.

namespace {

using namespace chain_testing;

constexpr double kPi = 3.14159265358979;

// The torque table on its own: static torque 1000, efficiency 0.8 (T0 = 800), acceleration
// torque 100 (the static part dominates, s = +1) or 2000 (it does not, s = -1).
struct TableCase {
    std::string name;
    SegmentTorqueCase segment;
    double expected;
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

SegmentTorqueCase tableCase(double v0, double v1, double alpha, double ta, bool horizontal,
                            bool brake = false) {
    SegmentTorqueCase c;
    c.staticTorque = 1000;
    c.accelerationTorque = ta;
    c.efficiency = 0.8;
    c.initialVelocity = v0;
    c.finalVelocity = v1;
    c.acceleration = alpha;
    c.horizontal = horizontal;
    c.brakeAppliedAtZeroSpeed = brake;
    return c;
}

// The same with 300 of the static torque given by a thrust force, the other 700 by friction.
SegmentTorqueCase withThrust(SegmentTorqueCase c) {
    c.thrustTorque = 300;
    return c;
}

class TorqueTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(TorqueTable, GivesThePhysicalTorqueOfEveryRow) {
    EXPECT_NEAR(segmentTorque(GetParam().segment), GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TorqueTable,
    ::testing::Values(
        // Horizontal: static plus the signed acceleration torque; no static torque at rest.
        TableCase{"HorizontalAccelerating", tableCase(0, 5, 10, 100, true), 1100},
        TableCase{"HorizontalDecelerating", tableCase(5, 0, -10, -100, true), 900},
        TableCase{"HorizontalAtRest", tableCase(0, 0, 0, 0, true), 0},
        // Backwards friction still opposes the move (the speed grows: +100 with the move).
        TableCase{"HorizontalBackwardAccelerating", tableCase(0, -5, 10, 100, true), 1100},
        // A thrust force keeps its direction: forwards it adds as before, backwards it helps:
        // 700 - 300 + 100, 700 - 300, 700 - 300 - 100.
        TableCase{"ThrustForwardAccelerating", withThrust(tableCase(0, 5, 10, 100, true)), 1100},
        TableCase{"ThrustBackwardAccelerating", withThrust(tableCase(0, -5, 10, 100, true)), 500},
        TableCase{"ThrustBackwardConstant", withThrust(tableCase(-5, -5, 0, 0, true)), 400},
        TableCase{"ThrustBackwardDecelerating", withThrust(tableCase(-5, 0, -10, -100, true)), 300},
        TableCase{"ThrustAtRest", withThrust(tableCase(0, 0, 0, 0, true)), 0},
        // Lifting: the motor drives, T0 / η = 1000, the acceleration torque adds while
        // speeding up and relieves while slowing down.
        TableCase{"UpAccelerating", tableCase(0, 5, 10, 100, false), 1100},
        TableCase{"UpConstant", tableCase(5, 5, 0, 0, false), 1000},
        TableCase{"UpDecelerating", tableCase(5, 0, -10, -100, false), 900},
        // Braking hard while lifting: T0 x η - |Ta| = 640 - 2000.
        TableCase{"UpDeceleratingHard", tableCase(5, 0, -10, -2000, false), -1360},
        // Lowering: the load drives, T0 x η = 640; speeding up downwards needs less holding,
        // stopping the falling load needs more.
        TableCase{"DownAccelerating", tableCase(0, -5, 10, 100, false), 540},
        TableCase{"DownAcceleratingHard", tableCase(0, -5, 10, 2000, false), 1000 - 2000},
        TableCase{"DownConstant", tableCase(-5, -5, 0, 0, false), 640},
        TableCase{"DownDecelerating", tableCase(-5, 0, -10, -100, false), 740},
        // At rest the motor holds T0 unless the brake does.
        TableCase{"HoldingWithoutBrake", tableCase(0, 0, 0, 0, false), 800},
        TableCase{"HeldByTheBrake", tableCase(0, 0, 0, 0, false, true), 0}),
    [](const auto& info) { return info.param.name; });

class ChainTorque : public ShippedUnitsTest {
  protected:
    // An axis of the chain and segments, calculated once.
    static tAxis& calculatedAxis(std::vector<tMechanism> chain, std::vector<tSegment> segments,
                                 void (*load)(tAxis&) = nullptr) {
        tAxis axis = chainRecord(std::move(chain), 0, 1);
        axis.MotionSegments = std::move(segments);
        if (load) load(axis);
        const int id = addAxis(axis);
        mSubCalculateAxis(id);
        return axisOf(id);
    }
};

// An inertia of 1 / (2π) kg m² needs 1 N m per rev/s² of acceleration.
void unitTorqueLoad(tAxis& axis) { setInertiaLoad(axis, 1 / (2 * kPi)); }

TEST_F(ChainTorque, RmsAndPeakOverTheProfile) {
    // +3 rev/s² and -4 rev/s² for 1 s each give 3 and -4 N m: peak 4, RMS √((9 + 16) / 2).
    tAxis& axis = calculatedAxis({mechanism(kGearbox, {{2, 1}})},
                                 {segment(0, 3, 1), segment(4, 0, 1)}, unitTorqueLoad);
    double peak = 0;
    const double rms = mnFctGetRmsTorque(axis, -1, axis.MaxLoadVelocity.Value, peak);
    EXPECT_NEAR(peak, 4, 1e-9);
    EXPECT_NEAR(rms, std::sqrt(12.5), 1e-9);
    // The stage stored the same peak at its input shaft.
    EXPECT_NEAR(axis.Mechanisms[0].Results[3].Value, 4, 1e-9);
}

TEST_F(ChainTorque, SegmentTorquesReturnTheBrakingPeakWhereBrakingDominates) {
    // +3 rev/s² then -4 rev/s² on 1 / (2π) kg m²: 3 and -4 N m; the peak is the braking 4.
    tAxis& axis = calculatedAxis({mechanism(kGearbox, {{2, 1}})},
                                 {segment(0, 3, 1), segment(4, 0, 1)}, unitTorqueLoad);
    std::vector<double> torques;
    EXPECT_NEAR(mnFctGetSegmentTorques(axis, -1, axis.MaxLoadVelocity.Value, torques, false), 4,
                1e-9);
    ASSERT_EQ(torques.size(), 2u);
    EXPECT_NEAR(torques[1], -4, 1e-9);
}

TEST_F(ChainTorque, ADwellCountsWithItsDurationAndNoTorque) {
    // 3 N m for 1 s, then 3 s at rest: RMS = √(9 / 4) = 1.5.
    tAxis& axis = calculatedAxis({mechanism(kGearbox, {{2, 1}})},
                                 {segment(0, 3, 1), segment(0, 0, 3)}, unitTorqueLoad);
    double peak = 0;
    EXPECT_NEAR(mnFctGetRmsTorque(axis, -1, axis.MaxLoadVelocity.Value, peak), 1.5, 1e-9);
    std::vector<double> torques;
    mnFctGetSegmentTorques(axis, -1, axis.MaxLoadVelocity.Value, torques, false);
    ASSERT_EQ(torques.size(), 2u);
    EXPECT_EQ(torques[1], 0);
}

TEST_F(ChainTorque, AProfileOfNoDurationHasNoRmsTorque) {
    // One segment at 5 rev/s for 0 s: no time to take the mean over, so RMS 0 and peak 0.
    tAxis& axis =
        calculatedAxis({mechanism(kGearbox, {{2, 1}})}, {segment(5, 5, 0)}, unitTorqueLoad);
    double peak = 7;
    EXPECT_EQ(mnFctGetRmsTorque(axis, -1, axis.MaxLoadVelocity.Value, peak), 0);
    EXPECT_EQ(peak, 0);
}

TEST_F(ChainTorque, AnAxisWithoutSegmentsGivesEmptyChainArrays) {
    tAxis& axis = calculatedAxis({mechanism(kGearbox, {{2, 1}})}, {}, unitTorqueLoad);
    std::vector<double> inertias = {1};
    std::vector<double> torques = {1};
    std::vector<double> thrust = {1};
    mSubGetSegmentChainValues(axis, -1, inertias, torques, &thrust);
    EXPECT_TRUE(inertias.empty());
    EXPECT_TRUE(torques.empty());
    EXPECT_TRUE(thrust.empty());
    inertias = torques = thrust = {1};
    mSubGetMotorSegmentChainValues(axis.AxisID, inertias, torques, &thrust);
    EXPECT_TRUE(inertias.empty());
    EXPECT_TRUE(torques.empty());
    EXPECT_TRUE(thrust.empty());
}

TEST_F(ChainTorque, TheSpeedAtTheShaftScalesTheAcceleration) {
    // Behind a 1:5 gearbox the shaft turns five times as fast: 5 x 3 rev/s² on the load
    // reflected by 1/25 gives 3 / 5 N m.
    tAxis& axis =
        calculatedAxis({mechanism(kGearbox, {{2, 5}})}, {segment(0, 3, 1)}, unitTorqueLoad);
    double peak = 0;
    mnFctGetRmsTorque(axis, -1, axis.Results[0].Value, peak);
    EXPECT_NEAR(peak, 0.6, 1e-9);
}

TEST_F(ChainTorque, NothingBetweenThePositionAndTheLoadGivesNoTorque) {
    tAxis& axis =
        calculatedAxis({mechanism(kGearbox, {{2, 1}})}, {segment(0, 3, 1)}, unitTorqueLoad);
    double peak = 7;
    EXPECT_EQ(mnFctGetRmsTorque(axis, 0, 3, peak), 0);
    EXPECT_EQ(peak, 0);
}

TEST_F(ChainTorque, JerkLimitationRaisesTheAccelerationToTheSCurvePeak) {
    // At 50 % the S-curve peaks at 2a / (2 - 0.5) = 4/3 a: 3 rev/s² becomes 4, and so does
    // the torque in N m. A move in the negative direction keeps the profile's sign.
    for (const double direction : {1.0, -1.0}) {
        mSubClearAllAxes();
        tAxis& axis = calculatedAxis({mechanism(kGearbox, {{2, 1}})},
                                     {segment(0, 3 * direction, 1)}, unitTorqueLoad);
        axis.JerkLimitationActive = true;
        axis.JerkLimitation = 50;
        std::vector<double> torques;
        EXPECT_NEAR(mnFctGetSegmentTorques(axis, -1, 3, torques, false), 3, 1e-9);
        EXPECT_NEAR(mnFctGetSegmentTorques(axis, -1, 3, torques, true), 4, 1e-9);
        EXPECT_NEAR(torques[0], 4, 1e-9);
    }
}

// A vertical leadscrew lifting and lowering 100 kg: lead 10 mm/rev, 90 %, no friction, a
// massless screw. Ts = 980.665 N / (0.1 x 2π x 0.9) = 1.73419647 N m, T0 = Ts x 0.9 =
// 1.560776823 N m; J = 980.665 / g / (0.1² 4π²) / 0.9 = 2.814462974e-4 kg m², so 20 rev/s²
// need |Ta| = 2π J 20 = 0.03536758481 N m.
class VerticalLeadscrew : public ChainTorque {
  protected:
    static tAxis& liftAndLower(bool brake) {
        tMechanism screw = mechanism(kLeadscrew, {{4, 90}, {9, 90}});
        screw.MechanismData[3] = pitch(10, 41, -1);
        tAxis& axis = calculatedAxis(
            {screw},
            {segment(0, 10, 0.5), segment(10, 10, 1), segment(10, 0, 0.5), segment(0, 0, 1),
             segment(0, -10, 0.5), segment(-10, -10, 1), segment(-10, 0, 0.5)},
            [](tAxis& a) { setWeightLoad(a, 980.665); });
        axis.BrakeAppliedAtZeroSpeed = brake;
        return axis;
    }
};

TEST_F(VerticalLeadscrew, EveryRowOfTheTableInBothDirections) {
    tAxis& axis = liftAndLower(false);
    std::vector<double> torques;
    const double peak =
        mnFctGetSegmentTorques(axis, -1, axis.MaxLoadVelocity.Value, torques, false);
    const double ts = 1.73419647;
    const double t0 = 1.560776823;
    const double ta = 0.03536758481;
    const std::vector<double> expected = {
        ts + ta,        // lifting, speeding up
        ts,             // lifting steadily
        ts - ta,        // lifting, slowing down: the load's inertia helps
        t0,             // holding the load at rest
        t0 * 0.9 - ta,  // lowering, speeding up: the motor holds back less
        t0 * 0.9,       // lowering steadily
        t0 * 0.9 + ta,  // stopping the falling load: the motor must hold back more
    };
    ASSERT_EQ(torques.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(torques[i], expected[i], 1e-8) << "segment " << i;
    EXPECT_NEAR(peak, ts + ta, 1e-8);
}

TEST_F(VerticalLeadscrew, TheBrakeHoldsTheLoadAtRest) {
    tAxis& axis = liftAndLower(true);
    std::vector<double> torques;
    mnFctGetSegmentTorques(axis, -1, axis.MaxLoadVelocity.Value, torques, false);
    ASSERT_EQ(torques.size(), 7u);
    EXPECT_EQ(torques[3], 0);
}

// Lifting 20 kg (196.133 N) on a massless leadscrew of 10 mm lead (0.1 rev/mm), 90 %, mounted
// at 90°, behind the mechanisms of each case. Every stage that divides the static torque by its
// efficiency on the way must be in the product that takes the losses back out, or a segment in
// which the load drives keeps a loss that is not there. Hand calculation in N mm and 1000 x kg m²
// at the screw: Ts = W / (2 pi k) / 0.9 = 346.8386, J = W / 9806.7 / (2 pi k)² / 0.9 = 0.0562906.
struct LossCase {
    std::string name;
    std::vector<tMechanism> front;  // from the motor to the mechanism before the screw
    double ratio;                   // motor turns per screw turn
    double torqueLosses;            // what the front divides the static torque by, besides ratio
    double inertiaLosses;           // what it divides the reflected inertia by, besides ratio²
    double product;                 // the efficiency product of the whole chain
};

void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class LiftingChainLosses : public ChainTorque, public ::testing::WithParamInterface<LossCase> {
  protected:
    static constexpr double kWeight = 20 * 9.80665;
    static constexpr double kLeadRevPerMm = 0.1;
    static constexpr double kScrewEfficiency = 0.9;
    static double screwTorque() { return kWeight / (kLeadRevPerMm * 2 * kPi) / kScrewEfficiency; }
    static double screwInertia() {
        return kWeight / 9806.7 / (4 * kPi * kPi * kLeadRevPerMm * kLeadRevPerMm) /
               kScrewEfficiency;
    }
};

// Up to 50 rev/s of the screw in 0.05 s, 1 s steady, stopped in 0.02 s, held 0.5 s by the brake.
// Stopping, the load's inertia outweighs the static torque (s = -1): T = T0 x eta - |Ta|.
TEST_P(LiftingChainLosses, TakeBackEveryLossTheStagesDividedIn) {
    const LossCase& c = GetParam();
    tMechanism screw = mechanism(kLeadscrew, {{4, 90}, {9, 90}});
    screw.MechanismData[3] = pitch(10, 41, -1);
    std::vector<tMechanism> chain = c.front;
    chain.push_back(screw);
    tAxis& axis = calculatedAxis(
        chain, {segment(0, 50, 0.05), segment(50, 50, 1), segment(50, 0, 0.02), segment(0, 0, 0.5)},
        [](tAxis& a) {
            setWeightLoad(a, kWeight);
            a.BrakeAppliedAtZeroSpeed = true;
        });
    EXPECT_NEAR(mnFctGetEfficiencyProduct(axis, -1), c.product, 1e-15);

    // At the motor in N m and kg m².
    const double ts = screwTorque() / (c.ratio * c.torqueLosses) / 1000;
    const double j = screwInertia() / (c.ratio * c.ratio * c.inertiaLosses) / 1000;
    const double up = ts + 2 * kPi * j * c.ratio * 50 / 0.05;
    const double stopping = ts * c.product * c.product - 2 * kPi * j * c.ratio * 50 / 0.02;
    ASSERT_LT(ts * c.product, 2 * kPi * j * c.ratio * 50 / 0.02);  // s = -1
    const std::vector<double> expected = {up, ts, stopping, 0};

    std::vector<double> torques;
    mnFctGetSegmentTorques(axis, -1, axis.Results[0].Value, torques, false);
    ASSERT_EQ(torques.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(torques[i], expected[i], near(expected[i])) << "segment " << i;

    // The requirements at the motor take the same table.
    std::vector<double> atMotor;
    int unit = 0;
    double speed = 0;
    mnFctGetMotorTorqueProfile(axis.AxisID, atMotor, unit, speed, true, false, false);
    ASSERT_EQ(atMotor.size(), expected.size());
    EXPECT_NEAR(atMotor[2], stopping, near(stopping));
    mSubCalculateTorqueRequirements(axis.AxisID, false);
    const double rms = std::sqrt((up * up * 0.05 + ts * ts + stopping * stopping * 0.02) / 1.57);
    const tQuantity& stored = findAxis(axis.AxisID)->Results[3];
    EXPECT_NEAR(stored.Value * mnFctGetConversionFactor(stored.UnitID, 55), rms, near(rms));
}

INSTANTIATE_TEST_SUITE_P(
    Chains, LiftingChainLosses,
    ::testing::Values(
        // Right-angle gearbox 3:1 at 90 %, spur gears 4:1 at 95 %: 0.0338050 N m static,
        // 4.57190e-7 kg m²; stopping 0.0338050 x 0.7695² - 0.0861783 = -0.0661614 N m, where
        // leaving the right-angle gearbox out (0.855) gave -0.0614660.
        LossCase{"RightAngleGearboxBeforeGears",
                 {mechanism(kRightAngleGearbox, {{0, 90}, {2, 3}}),
                  mechanism(kGears, {{10, 4}, {11, 95}})},
                 12,
                 0.9 * 0.95,
                 0.9 * 0.95,
                 0.9 * 0.95 * 0.9},
        // The gearbox it behaves as: the same figures.
        LossCase{"GearboxBeforeGears",
                 {mechanism(kGearbox, {{0, 90}, {2, 3}}), mechanism(kGears, {{10, 4}, {11, 95}})},
                 12,
                 0.9 * 0.95,
                 0.9 * 0.95,
                 0.9 * 0.95 * 0.9},
        // A generic mechanism with a ratio of 12 at 80 % divides the torque by its efficiency.
        LossCase{"GenericWithRatio",
                 {mechanism(kGenericMechanism, {{2, 12}, {3, 80}})},
                 12,
                 0.8,
                 0.8,
                 0.8 * 0.9},
        // Without a ratio it carries the torque as it is: only its inertia takes the 80 %, and
        // the product leaves it out.
        LossCase{"GenericWithoutRatio", {mechanism(kGenericMechanism, {{3, 80}})}, 1, 1, 0.8, 0.9}),
    [](const auto& info) { return info.param.name; });

TEST_F(ChainTorque, SegmentValuesFollowEachSegmentsLoadAndThrust) {
    // Gearbox ratio 2, own 1e-4, on a load of 0.02 kg m²: with the load 0.02 / 4 + 1e-4.
    tAxis& axis = calculatedAxis({mechanism(kGearbox, {{1, 1e-4}, {2, 2}})},
                                 {segment(0, 5, 1), segment(5, 0, 1, false)},
                                 [](tAxis& a) { setInertiaLoad(a, 0.02); });
    std::vector<double> inertias;
    std::vector<double> torques;
    mSubGetSegmentChainValues(axis, -1, inertias, torques);
    ASSERT_EQ(inertias.size(), 2u);
    EXPECT_NEAR(inertias[0], 0.0051, 1e-15);
    EXPECT_NEAR(inertias[1], 0.0001, 1e-15);

    mSubGetMotorSegmentChainValues(axis.AxisID, inertias, torques);
    ASSERT_EQ(inertias.size(), 2u);
    EXPECT_NEAR(inertias[0], 0.0051, 1e-15);
    EXPECT_NEAR(inertias[1], 0.0001, 1e-15);
    // The walk to the motor resets the axis results.
    EXPECT_EQ(axis.Results[0].Value, 0);
    EXPECT_EQ(axis.Mechanisms[0].Results[1].Value, 0);
}

TEST_F(ChainTorque, ThrustActsOnlyInTheSegmentsThatApplyIt) {
    // 100 N thrust on a 10 mm lead at 100 %: 100 / (0.1 x 2π) N mm in the first segment only.
    tMechanism screw = mechanism(kLeadscrew, {{7, 100}});
    screw.MechanismData[3] = pitch(10, 41, -1);
    tAxis& axis =
        calculatedAxis({screw}, {segment(0, 5, 1, true, true), segment(5, 0, 1, true, false)});
    std::vector<double> inertias;
    std::vector<double> torques;
    mSubGetSegmentChainValues(axis, -1, inertias, torques);
    ASSERT_EQ(torques.size(), 2u);
    EXPECT_NEAR(torques[0], 0.1 / (0.1 * 2 * kPi), 1e-12);
    EXPECT_EQ(torques[1], 0);
}

// A linear actuator warns when the peak at its input exceeds its maximum input torque (slot 9),
// not its terminal velocity (slot 8). Its only torque is a 100 N thrust on a 10 mm lead at 100 %:
// 100 N x 0.01 m / 2π = 0.159155 N m in every segment, between 0.1 and 0.2.
struct InputTorqueCase {
    std::string name;
    int type;
    double terminalVelocity;  // slot 8, rev/s, above the profile's 0.05
    double maximumTorque;     // slot 9, N m
    bool warns;
};

void PrintTo(const InputTorqueCase& c, std::ostream* os) { *os << c.name; }

class InputTorqueLimit : public ChainTorque,
                         public ::testing::WithParamInterface<InputTorqueCase> {};

TEST_P(InputTorqueLimit, WarnsWhenThePeakExceedsTheMaximumInputTorque) {
    const InputTorqueCase& c = GetParam();
    tMechanism actuator = mechanism(c.type, {{1, 1000}, {7, 100}, {9, c.maximumTorque}});
    actuator.MechanismData[2] = pitch(10, 41, -1);
    actuator.MechanismData[8] = entry(c.terminalVelocity, 5, 10, 1);
    const tAxis& axis = calculatedAxis({actuator}, {segment(0.05, 0.05, 1)});
    EXPECT_NEAR(axis.Mechanisms[0].Results[3].Value, 0.1 / (0.1 * 2 * kPi), 1e-12);
    bool warned = false;
    for (const tAxisWarning& w : axis.Warnings) warned = warned || w.MessageNumber == 634;
    EXPECT_EQ(warned, c.warns);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputTorqueLimit,
    ::testing::Values(
        InputTorqueCase{"LinearActuatorAboveItsMaximum", kLinearActuator, 20, 0.1, true},
        InputTorqueCase{"LinearActuatorBelowItsMaximum", kLinearActuator, 0.1, 0.2, false},
        InputTorqueCase{"DgeActuatorAboveItsMaximum", kFestoDgeLinearActuator, 20, 0.1, true},
        InputTorqueCase{"DgeActuatorBelowItsMaximum", kFestoDgeLinearActuator, 0.1, 0.2, false}),
    [](const auto& info) { return info.param.name; });

TEST(EfficiencyProduct, MultipliesTheEfficienciesBetweenThePositionAndTheLoad) {
    // Gearbox 80 %, right-angle gearbox 50 %, a generic mechanism of 50 % without a ratio (not
    // counted: its torque takes no losses), one of 40 % with a ratio, rotary table 90 % at the
    // load.
    const tAxis axis = chainRecord(
        {mechanism(kGearbox, {{0, 80}, {2, 1}}), mechanism(kRightAngleGearbox, {{0, 50}, {2, 1}}),
         mechanism(kGenericMechanism, {{3, 50}}), mechanism(kGenericMechanism, {{2, 2}, {3, 40}}),
         mechanism(kRotaryTable, {{0, 90}, {2, 1}})});
    EXPECT_NEAR(mnFctGetEfficiencyProduct(axis, -1), 0.8 * 0.5 * 0.4 * 0.9, 1e-15);
    EXPECT_NEAR(mnFctGetEfficiencyProduct(axis, 0), 0.5 * 0.4 * 0.9, 1e-15);
    EXPECT_NEAR(mnFctGetEfficiencyProduct(axis, 1), 0.4 * 0.9, 1e-15);
    EXPECT_NEAR(mnFctGetEfficiencyProduct(axis, 3), 0.9, 1e-15);
    EXPECT_EQ(mnFctGetEfficiencyProduct(axis, 4), 1);

    const tAxis zeros = chainRecord({mechanism(kGearbox, {{2, 1}}), mechanism(kLeadscrew, {})});
    EXPECT_EQ(mnFctGetEfficiencyProduct(zeros, -1), 1);
    EXPECT_EQ(mnFctGetEfficiencyProduct(chainRecord({}), -1), 1);
}

TEST(MountingAngle, ComesFromTheLoadSideMechanism) {
    const std::vector<std::pair<tMechanism, double>> cases = {
        {mechanism(kConveyor, {{9, 30}}), 30},
        {mechanism(kLeadscrew, {{9, 90}}), 90},
        {mechanism(kRackPinion, {{9, 45}}), 45},
        {mechanism(kLinearActuator, {{10, 60}}), 60},
        {mechanism(kFestoDgeLinearActuator, {{10, 15}}), 15},
        {mechanism(kGearbox, {{9, 30}}), 0}};
    for (const auto& [loadSide, angle] : cases)
        EXPECT_EQ(mnFctGetRecordMountingAngle(
                      chainRecord({mechanism(kGearbox, {{9, 5}, {10, 5}}), loadSide})),
                  angle)
            << loadSide.Identifier;
    EXPECT_EQ(mnFctGetRecordMountingAngle(chainRecord({})), 0);
}

}  // namespace
