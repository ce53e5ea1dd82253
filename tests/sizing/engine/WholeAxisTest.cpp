// Whole axes entered as the windows enter them and carried through the full torque calculation
// at the motor; every expected figure worked by hand from the entries. Metric units; pi and
// g = 9806.7 mm/s² as the engine uses them, steel 7.85 g/cm³ weighing 7.85 x 9.81e-6 N/mm³.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/basUnitChoices.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMechanismInertia.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basUnitConversion.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/ShippedAxisTest.h"

namespace whole_axis_test {

namespace {

constexpr int kAxis = 3;
constexpr double kPi = 3.14159265358979;
constexpr int kSolidCylinderLoad = 21;
constexpr int kWeightOnlyLoad = 20;
constexpr int kNewton = 51;
constexpr int kInch = 8;
constexpr int kInchPerRev = 45;
constexpr int kPoundInch = 56;
// 1 lbf in = 4.4482216152605 N x 0.0254 m.
constexpr double kNewtonMetresPerPoundInch = 4.4482216152605 * 0.0254;

// The hand figures carry ten significant digits.
double near(double expected) { return 1e-9 * std::fabs(expected) + 1e-12; }

using Entries = std::initializer_list<std::pair<int, double>>;

// One profile segment: initial and final velocity and duration, in the profile's units.
struct Segment {
    double v0;
    double v1;
    double duration;
};

class WholeAxis : public engine_testing::ShippedAxisTest {
  protected:
    static void enter(int index, Entries entries) {
        for (const auto& [slot, value] : entries)
            mSubSetMechanismParameterValue(kAxis, index, slot, value);
    }
    // A value typed in another unit than the one the settings choose.
    static void enterIn(int unit, int index, int slot, double value) {
        tMechanism mechanism;
        mnFctGetMechanism(kAxis, index, mechanism);
        tParameter& entry = mechanism.MechanismData[static_cast<std::size_t>(slot)];
        mSubConvertParameterUnit(entry, unit);
        entry.Data = value;
        mSubSetMechanism(kAxis, index, mechanism);
    }
    // A force typed in newtons instead of the weight unit the settings choose.
    static void enterNewtons(int index, int slot, double value) {
        enterIn(kNewton, index, slot, value);
    }
    static void startAxis(std::initializer_list<int> mechanisms) {
        gnUnitSystem = 1;
        mSubAddAxis(kAxis);
        for (int type : mechanisms) mSubAppendMechanism(kAxis, type);
    }
    // The profile segment by segment; in m/s once switched to linear motion, else in rpm.
    static void enterProfile(bool linear, std::initializer_list<Segment> segments) {
        mSubInitVelocityProfile(kAxis);
        if (linear) {
            mSubConvertProfileUnits(kAxis);
            mSubSetMotionMode(kAxis, kLinearMotion);
        }
        int i = 0;
        for (const Segment& s : segments) {
            mSubSetSegmentValue(kAxis, i, kColumnInitialVelocity, s.v0);
            mSubSetSegmentValue(kAxis, i, kColumnFinalVelocity, s.v1);
            mSubSetSegmentValue(kAxis, i, kColumnDuration, s.duration);
            ++i;
        }
    }
    static std::vector<double> segmentTorques() {
        std::vector<double> torques;
        int unit = -1;
        double speed = 0;
        mnFctGetMotorTorqueProfile(kAxis, torques, unit, speed, true, false, true);
        return torques;
    }
    // RMS torque, peak torque and the motor speed at the peak, as the calculation with the
    // motor stores them (the axis has none, so they are the axis' own).
    struct Stored {
        double rms;
        double peak;
        double speed;
    };
    static Stored calculate() {
        mSubCalculateTorqueRequirements(kAxis, true);
        const tAxis& a = *findAxis(kAxis);
        return {a.RmsTorqueWithMotor.Value, a.PeakTorqueWithMotor.Value, a.VelocityWithMotor.Value};
    }
    // Tolerance 0: ten significant digits.
    static void expectTorques(const std::vector<double>& expected, double tolerance = 0) {
        const std::vector<double> torques = segmentTorques();
        ASSERT_EQ(torques.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(torques[i], expected[i], tolerance > 0 ? tolerance : near(expected[i]))
                << "segment " << i;
    }
};

// Rotary direct drive: a steel disk 200 x 20 mm on the motor shaft carries a steel solid
// cylinder 100 mm across and 50 mm long; 0 -> 2 rev/s in 0.5 s, 1 s at speed, 2 -> 0 in 0.5 s,
// 1 s dwell.
//   disk: m = pi 100² 20 x 7.85 x 9.81e-6 / 9806.7 = 4.93396 kg, J = m r² / 2 = 0.0246698;
//   load: m = pi 50² 50 x ... = 3.08373 kg, J = m 0.05² / 2 = 0.00385466;
//   J at the motor 0.028524457 kg m²; Ta = 2 pi J x 4 rev/s² = 0.71689781 N m, no static torque;
//   RMS = sqrt(0.71689781² x (0.5 + 0.5) / 3) = 0.41390114; peak 0.71689781 at 2 rev/s (the
//   braking peak at 0 is as large; the higher speed is reported).
TEST_F(WholeAxis, RotaryDirectDriveDiskAndCylinder) {
    startAxis({kDisk});
    enter(0, {{0, 200}, {1, 20}, {3, 7.85}});
    mbFctSetLoadType(kAxis, kSolidCylinderLoad);
    mSubSetLoadParameterValue(kAxis, 0, 50);    // length, mm
    mSubSetLoadParameterValue(kAxis, 1, 100);   // diameter, mm
    mSubSetLoadParameterValue(kAxis, 2, 7.85);  // g/cm³
    enterProfile(false, {{0, 120, 0.5}, {120, 120, 1}, {120, 0, 0.5}, {0, 0, 1}});

    // These figures are printed to eight digits: half a unit of the last one is the tolerance.
    mSubCalculateAxis(kAxis);
    EXPECT_NEAR(findAxis(kAxis)->Results[1].Value, 0.028524457, 5e-10);
    const double torque = 0.71689781;
    expectTorques({torque, 0, -torque, 0}, 5e-9);
    const Stored stored = calculate();
    EXPECT_NEAR(stored.rms, 0.41390114, 5e-9);
    EXPECT_NEAR(stored.peak, torque, 5e-9);
    EXPECT_NEAR(stored.speed, 2, near(2));
}

// Vertical rack and pinion: steel pinion 50 x 20 mm, rack 20 N, pitch pi x 50 mm/rev, 90 %,
// friction 0.1, mounted at 90 degrees, 20 kg load. Up 0 -> 300 mm/s in 0.2 s, 0.4 s at speed,
// down to 0 in 0.2 s, 0.5 s dwell; down the same way, 0.5 s dwell.
//   pinion m = pi 25² 20 x 7.85 x 9.81e-6 / 9806.7 = 0.308373 kg, J = m 0.025² / 2 =
//   9.63666e-5; rack and load (20 + 196.133) N / 9806.7 mm/s² = 22.0394 kg at r = 25 mm through
//   90 %: 0.0153051; J at the motor 0.01540144978 kg m².
//   Static: 216.133 N x 0.025 m / 0.9 = 6.003694444 N m lifting (friction W mu cos 90° is nil);
//   lowering the load drives, T0 x eta x eta = 4.8629925.
//   Ramps 1500 mm/s² / (pi 50 mm/rev) = 9.549296586 rev/s²: Ta = 2 pi J a = 0.924086987 N m.
//   Up: 6.927781431, 6.003694444, 5.079607457, dwell 0 (brake); down: 4.8629925 - Ta =
//   3.938905513, 4.8629925, 4.8629925 + Ta = 5.787079487, 0. RMS over 2.6 s 4.316229829; the
//   peak 6.927781431 at 300 / (pi 50) = 1.909859317 rev/s. Without the brake the dwells hold
//   T0 x eta = 5.403325 and the RMS becomes 5.464342627.
TEST_F(WholeAxis, VerticalRackAndPinion) {
    startAxis({kRackPinion});
    enter(0, {{0, 50}, {1, 20}, {3, 1000}, {4, 7.85}, {5, kPi * 50}, {6, 90}, {7, 0.1}, {9, 90}});
    enterNewtons(0, 2, 20);
    mbFctSetLoadType(kAxis, kWeightOnlyLoad);
    mSubSetLoadParameterValue(kAxis, 0, 20);  // kg
    enterProfile(true, {{0, 0.3, 0.2},
                        {0.3, 0.3, 0.4},
                        {0.3, 0, 0.2},
                        {0, 0, 0.5},
                        {0, -0.3, 0.2},
                        {-0.3, -0.3, 0.4},
                        {-0.3, 0, 0.2},
                        {0, 0, 0.5}});

    mSubCalculateAxis(kAxis);
    EXPECT_NEAR(findAxis(kAxis)->Results[1].Value, 0.01540144978, near(0.01540144978));
    EXPECT_NEAR(findAxis(kAxis)->Results[2].Value, 6.003694444, near(6.003694444));
    expectTorques(
        {6.927781431, 6.003694444, 5.079607457, 0, 3.938905513, 4.8629925, 5.787079487, 0});
    Stored stored = calculate();
    EXPECT_NEAR(stored.rms, 4.316229829, near(4.316229829));
    EXPECT_NEAR(stored.peak, 6.927781431, near(6.927781431));
    EXPECT_NEAR(stored.speed, 300 / (kPi * 50), near(1.909859317));

    mSubSetBrakeAppliedAtZeroSpeed(kAxis, false);
    expectTorques({6.927781431, 6.003694444, 5.079607457, 5.403325, 3.938905513, 4.8629925,
                   5.787079487, 5.403325});
    stored = calculate();
    EXPECT_NEAR(stored.rms, 5.464342627, near(5.464342627));
    EXPECT_NEAR(stored.peak, 6.927781431, near(6.927781431));
}

// Inclined conveyor, the angle entered on the conveyor itself: drive pulley 100 mm, no pulley or
// belt weights, no friction, 100 %, 30 degrees up; 10 kg of goods. 0 -> 0.5 m/s in 0.5 s, 1 s
// at speed, down to 0 in 0.5 s, 1 s dwell with the brake applied.
//   Static: W sin 30° r = 98.0665 N x 0.5 x 0.05 m = 2.4516625 N m.
//   J = 98.0665 N / 9806.7 mm/s² = 9.999949014 kg, x 0.05² m² = 0.02499987254 kg m².
//   Ramps 1000 mm/s² / (pi 100 mm/rev) rev/s²: Ta = 2 pi J x 1000 / (100 pi) = 20 J =
//   0.4999974507 N m. Segments 2.951659951, 2.4516625, 1.951665049, 0; the peak at
//   500 / (100 pi) = 1.591549431 rev/s.
TEST_F(WholeAxis, InclinedConveyorReadsItsOwnMountingAngle) {
    startAxis({kConveyor});
    enter(0, {{0, 100}, {6, 0}, {7, 100}, {9, 30}});
    mbFctSetLoadType(kAxis, kWeightOnlyLoad);
    mSubSetLoadParameterValue(kAxis, 0, 10);  // kg
    enterProfile(true, {{0, 0.5, 0.5}, {0.5, 0.5, 1}, {0.5, 0, 0.5}, {0, 0, 1}});

    const double weight = 98.0665;
    const double inertia = weight / 9806.7 * 1000 * 0.05 * 0.05;
    const double gravity = weight * 0.5 * 0.05;
    const double acceleration = 20 * inertia;
    mSubCalculateAxis(kAxis);
    EXPECT_NEAR(findAxis(kAxis)->Results[1].Value, inertia, near(inertia));
    expectTorques({gravity + acceleration, gravity, gravity - acceleration, 0});
    const Stored stored = calculate();
    const double up = gravity + acceleration;
    const double down = gravity - acceleration;
    const double rms = std::sqrt((up * up * 0.5 + gravity * gravity + down * down * 0.5) / 3);
    EXPECT_NEAR(stored.rms, rms, near(rms));
    EXPECT_NEAR(stored.peak, up, near(up));
    EXPECT_NEAR(stored.speed, 500 / (kPi * 100), near(1.591549431));
}

// Belt and pulleys with three load pulleys, the diameters typed in inches and the weights in kg:
// motor pulley 2 in (r1 = 25.4 mm) of 1 kg, three load pulleys 4 in (r2 = 50.8 mm) of 2 kg each,
// belt 0.5 kg, 90 %, added torque 0.3 N m; the steel solid cylinder 100 x 50 mm turns with the
// load pulley. Load side 0 -> 60 rpm in 0.5 s, 0.5 s at speed, down in 0.5 s, 0.5 s dwell.
//   Ratio r2 / r1 = 2. In N, mm, s (the chain's scale, 1000 x kg m²):
//   load  pi 50^4 x 50 x 7.85 x 9.81e-6 / (2 x 9806.7) = 3.854656413, / 2² / 0.9 = 1.070737892;
//   belt  0.5 x 9.80665 / 9806.7 x 25.4² / 0.9 = 0.3584203948;
//   motor pulley  9.80665 x 25.4² / (2 x 9806.7) = 0.3225783553;
//   load pulleys  3 x 2 x 9.80665 x 50.8² / (2 x 9806.7) / 2² / 0.9 = 2.150522369;
//   J at the motor 0.003902259011 kg m². A factor taken the wrong way round (inches divided by
//   25.4, kg divided by 9.80665) would shrink every term by hundreds.
//   Motor 2 rev/s, 4 rev/s²: Ta = 2 pi J 4 = 0.09807446594 N m; static torque the added 0.3.
//   Horizontal: 0.3980744659, 0.3, 0.2019255341, 0 (dwell); RMS over 2 s
//   sqrt((0.398..² + 0.3² + 0.201..²) x 0.5 / 2) = 0.268903887; peak 0.3980744659 at 2 rev/s.
TEST_F(WholeAxis, BeltPulleyWithThreeLoadPulleysInInches) {
    startAxis({kBeltPulley});
    enter(0, {{1, 1}, {4, 3}, {6, 2}, {9, 0.5}, {10, 90}, {11, 0.3}});
    enterIn(kInch, 0, 0, 2);
    enterIn(kInch, 0, 5, 4);
    mbFctSetLoadType(kAxis, kSolidCylinderLoad);
    mSubSetLoadParameterValue(kAxis, 0, 50);
    mSubSetLoadParameterValue(kAxis, 1, 100);
    mSubSetLoadParameterValue(kAxis, 2, 7.85);
    enterProfile(false, {{0, 60, 0.5}, {60, 60, 0.5}, {60, 0, 0.5}, {0, 0, 0.5}});

    mSubCalculateAxis(kAxis);
    EXPECT_NEAR(findAxis(kAxis)->Results[1].Value, 0.003902259011, near(0.003902259011));
    EXPECT_NEAR(findAxis(kAxis)->Results[2].Value, 0.3, near(0.3));
    expectTorques({0.3980744659, 0.3, 0.2019255341, 0}, 1e-10);
    const Stored stored = calculate();
    EXPECT_NEAR(stored.rms, 0.268903887, 1e-9);
    EXPECT_NEAR(stored.peak, 0.3980744659, 1e-10);
    EXPECT_NEAR(stored.speed, 2, near(2));
}

// Horizontal leadscrew with preload, added inertia and a table, at a lead typed as 0.4 in/rev
// (10.16 mm/rev) and a preload typed as 2 lb in: screw 20 x 500 mm steel, 90 %, friction 0.1,
// table 5 kg, added 2 kg cm², load 20 kg. Out 0 -> 0.2 m/s in 0.2 s, 0.3 s at speed, 0.2 s
// down, 0.3 s dwell, and back the same way.
//   W = 25 x 9.80665 = 245.16625 N. In N, mm, s:
//   screw pi 10^4 x 500 x 7.85 x 9.81e-6 / (2 x 9806.7) = 0.0616745026;
//   moved W / 9806.7 x (10.16 / 2 pi)² / 0.9 = 0.07263115728; added 2e-4 kg m² = 0.2;
//   J at the motor 0.0003343056599 kg m².
//   Static: friction 24.516625 N x 10.16 / (2 pi 0.9) = 44.04858 N mm, plus the preload
//   2 x 0.1129848290 = 0.2259696581 N m: 0.2700182484 N m.
//   Ramps 1000 mm/s² x 1 / 10.16 rev/mm: Ta = 2 pi J x 98.42519685 = 0.2067425601 N m.
//   Horizontal: friction and preload oppose the motion either way, so both moves give
//   0.4767608085, 0.2700182484, 0.06327568832, 0 (dwell). RMS over 2 s 0.2610246973; peak
//   0.4767608085 at 200 / 10.16 = 19.68503937 rev/s.
//   The leadscrew's own inertia (screw and table, not the load or the added inertia):
//   0.0616745026 + 5 x 9.80665 / 9806.7 x (10.16 / 2 pi)² / 0.9 = 0.07620073406 -> 7.620073406e-5.
TEST_F(WholeAxis, LeadscrewWithPreloadAndAddedInertiaAtALeadInInches) {
    startAxis({kLeadscrew});
    enter(0, {{0, 20}, {1, 500}, {2, 7.85}, {4, 90}, {5, 0.1}, {8, 5}, {9, 0}, {10, 2}});
    enterIn(kInchPerRev, 0, 3, 0.4);
    enterIn(kPoundInch, 0, 6, 2);
    mbFctSetLoadType(kAxis, kWeightOnlyLoad);
    mSubSetLoadParameterValue(kAxis, 0, 20);
    enterProfile(true, {{0, 0.2, 0.2},
                        {0.2, 0.2, 0.3},
                        {0.2, 0, 0.2},
                        {0, 0, 0.3},
                        {0, -0.2, 0.2},
                        {-0.2, -0.2, 0.3},
                        {-0.2, 0, 0.2},
                        {0, 0, 0.3}});

    EXPECT_NEAR(mnFctGetMechanismInertia(kAxis, 0), 7.620073406e-5, 1e-14);
    mSubCalculateAxis(kAxis);
    EXPECT_NEAR(findAxis(kAxis)->Results[1].Value, 0.0003343056599, 1e-13);
    const double preload = 2 * kNewtonMetresPerPoundInch;
    EXPECT_NEAR(preload, 0.2259696581, 1e-10);
    EXPECT_NEAR(findAxis(kAxis)->Results[2].Value, 0.2700182484, 1e-10);
    const std::vector<double> move = {0.4767608085, 0.2700182484, 0.06327568832, 0};
    std::vector<double> both = move;
    both.insert(both.end(), move.begin(), move.end());
    expectTorques(both, 1e-10);
    const Stored stored = calculate();
    EXPECT_NEAR(stored.rms, 0.2610246973, 1e-10);
    EXPECT_NEAR(stored.peak, 0.4767608085, 1e-10);
    EXPECT_NEAR(stored.speed, 200 / 10.16, near(19.68503937));
}

// A vertical leadscrew whose negative thrust force pushes the load up, less than the load
// weighs: screw 20 x 500 mm steel, lead 10 mm/rev, 90 %, no friction or preload, thrust -50 N,
// table 5 kg, mounted at 90 degrees, load 10 kg. Up 0 -> 0.2 m/s in 0.2 s, 0.3 s at speed,
// 0.2 s down, 0.3 s dwell; down the same way, 0.3 s dwell.
//   W = 15 x 9.80665 = 147.09975 N; the net force 147.09975 - 50 = 97.09975 N still pulls down,
//   so lifting drives the load and lowering is driven by it in both directions alike.
//   Static 97.09975 x 10 / (2 pi 0.9) = 0.1717100576 N m, T0 = x 0.9 = 0.1545390519.
//   J: screw 0.0616745026 + 147.09975 / 9806.7 x (10 / 2 pi)² / 0.9 = 0.0422169446 (N mm s²)
//   = 0.0001038914472 kg m²; 1000 mm/s² / 10 mm/rev: Ta = 2 pi J 100 = 0.06527692146 N m.
//   Up (T0 > Ta, so s = 1): T0 / 0.9 + Ta = 0.2369869791, 0.1717100576, T0 / 0.9 - Ta =
//   0.1064331362, dwell 0 (brake); down: T0 x 0.9 - Ta = 0.07380822521, 0.1390851467,
//   0.9 T0 + Ta = 0.2043620681, 0. RMS over 2 s 0.137093356, peak 0.2369869791 at 20 rev/s.
//   Without the brake both dwells hold T0 = 0.1545390519: RMS 0.16111885.
TEST_F(WholeAxis, VerticalLeadscrewWithANegativeThrustForceBothWays) {
    startAxis({kLeadscrew});
    enter(0, {{0, 20}, {1, 500}, {2, 7.85}, {3, 10}, {4, 90}, {8, 5}, {9, 90}});
    enterNewtons(0, 7, -50);
    mbFctSetLoadType(kAxis, kWeightOnlyLoad);
    mSubSetLoadParameterValue(kAxis, 0, 10);
    enterProfile(true, {{0, 0.2, 0.2},
                        {0.2, 0.2, 0.3},
                        {0.2, 0, 0.2},
                        {0, 0, 0.3},
                        {0, -0.2, 0.2},
                        {-0.2, -0.2, 0.3},
                        {-0.2, 0, 0.2},
                        {0, 0, 0.3}});

    mSubCalculateAxis(kAxis);
    EXPECT_NEAR(findAxis(kAxis)->Results[1].Value, 0.0001038914472, 1e-13);
    EXPECT_NEAR(findAxis(kAxis)->Results[2].Value, 0.1717100576, 1e-10);
    expectTorques(
        {0.2369869791, 0.1717100576, 0.1064331362, 0, 0.07380822521, 0.1390851467, 0.2043620681, 0},
        1e-10);
    Stored stored = calculate();
    EXPECT_NEAR(stored.rms, 0.137093356, 1e-9);
    EXPECT_NEAR(stored.peak, 0.2369869791, 1e-10);
    EXPECT_NEAR(stored.speed, 20, near(20));

    mSubSetBrakeAppliedAtZeroSpeed(kAxis, false);
    expectTorques({0.2369869791, 0.1717100576, 0.1064331362, 0.1545390519, 0.07380822521,
                   0.1390851467, 0.2043620681, 0.1545390519},
                  1e-10);
    stored = calculate();
    EXPECT_NEAR(stored.rms, 0.16111885, 1e-8);
}

// The same leadscrew lying flat, the negative thrust force pushing the load along the forward
// move: static -50 x 10 / (2 pi 0.9) = -0.08841941283 N m; Ta as above 0.06527692146. Out
// 0 -> 0.2 m/s in 0.2 s, 0.3 s, 0.2 s down, 0.3 s dwell: -0.02314249137, -0.08841941283,
// -0.1536963343, 0. Back the same way the force works against the move, so the motor drives
// against it: 0.08841941283 + Ta = 0.1536963343, 0.08841941283, 0.08841941283 - Ta =
// 0.02314249137, 0. RMS over 2 s: sqrt(2 x (0.0231..² x 0.2 + 0.0884..² x 0.3 + 0.1537..² x
// 0.2) / 2) = 0.08471732636. The forward braking and the backward start share the largest
// magnitude, peak 0.1536963343; both are tracked with 20 rev/s (the end of the ramp up out, the
// end of the start back), so the speed is 20 rev/s.
TEST_F(WholeAxis, FlatLeadscrewPushedByANegativeThrustForce) {
    startAxis({kLeadscrew});
    enter(0, {{0, 20}, {1, 500}, {2, 7.85}, {3, 10}, {4, 90}, {8, 5}, {9, 0}});
    enterNewtons(0, 7, -50);
    mbFctSetLoadType(kAxis, kWeightOnlyLoad);
    mSubSetLoadParameterValue(kAxis, 0, 10);
    enterProfile(true, {{0, 0.2, 0.2},
                        {0.2, 0.2, 0.3},
                        {0.2, 0, 0.2},
                        {0, 0, 0.3},
                        {0, -0.2, 0.2},
                        {-0.2, -0.2, 0.3},
                        {-0.2, 0, 0.2},
                        {0, 0, 0.3}});

    mSubCalculateAxis(kAxis);
    EXPECT_NEAR(findAxis(kAxis)->Results[2].Value, -0.08841941283, 1e-10);
    expectTorques({-0.02314249137, -0.08841941283, -0.1536963343, 0, 0.1536963343, 0.08841941283,
                   0.02314249137, 0},
                  1e-10);
    const Stored stored = calculate();
    EXPECT_NEAR(stored.rms, 0.08471732636, 1e-10);
    EXPECT_NEAR(stored.peak, 0.1536963343, 1e-10);
    EXPECT_NEAR(stored.speed, 20, near(20));
}

// The flat leadscrew with friction and a thrust force that holds against the forward move:
// friction 0.1, thrust +100 N, table 5 kg, load 10 kg, lead 10 mm/rev, 90 %.
//   W = 147.09975 N; friction 14.709975 N x 10 / (2 pi 0.9) = R = 0.02601294704 N m; thrust
//   100 x 10 / (2 pi 0.9) = F = 0.1768388257 N m; static R + F = 0.2028517727. J and Ta as
//   above (Ta = 0.06527692146).
//   Out: R + F + Ta = 0.2681286942, R + F = 0.2028517727, R + F - Ta = 0.1375748512, 0.
//   Back, friction still against the move but the thrust now along it: R - F + Ta =
//   -0.08554895715, R - F = -0.1508258786, R - F - Ta = -0.2161028001 (the motor holds the
//   load back while stopping it), 0. RMS over 2 s 0.1551401984; the peak is the start out,
//   0.2681286942 at 20 rev/s, larger than the stop back.
TEST_F(WholeAxis, FlatLeadscrewFrictionOpposesTheMoveAThrustForceKeepsItsDirection) {
    startAxis({kLeadscrew});
    enter(0, {{0, 20}, {1, 500}, {2, 7.85}, {3, 10}, {4, 90}, {5, 0.1}, {8, 5}, {9, 0}});
    enterNewtons(0, 7, 100);
    mbFctSetLoadType(kAxis, kWeightOnlyLoad);
    mSubSetLoadParameterValue(kAxis, 0, 10);
    enterProfile(true, {{0, 0.2, 0.2},
                        {0.2, 0.2, 0.3},
                        {0.2, 0, 0.2},
                        {0, 0, 0.3},
                        {0, -0.2, 0.2},
                        {-0.2, -0.2, 0.3},
                        {-0.2, 0, 0.2},
                        {0, 0, 0.3}});

    mSubCalculateAxis(kAxis);
    EXPECT_NEAR(findAxis(kAxis)->Results[2].Value, 0.2028517727, 1e-10);
    expectTorques({0.2681286942, 0.2028517727, 0.1375748512, 0, -0.08554895715, -0.1508258786,
                   -0.2161028001, 0},
                  1e-10);
    Stored stored = calculate();
    EXPECT_NEAR(stored.rms, 0.1551401984, 1e-10);
    EXPECT_NEAR(stored.peak, 0.2681286942, 1e-10);
    EXPECT_NEAR(stored.speed, 20, near(20));

    // Without thrust in the backward segments only friction is left there: R + Ta =
    // 0.09128986850, R = 0.02601294704, R - Ta = -0.03926397442.
    for (int segment = 4; segment < 8; ++segment)
        mSubSetSegmentValue(kAxis, segment, kColumnThrustForcesApplied, 0);
    expectTorques({0.2681286942, 0.2028517727, 0.1375748512, 0, 0.09128986850, 0.02601294704,
                   -0.03926397442, 0},
                  1e-10);
}

// A steel disk 200 x 20 mm on the motor shaft braked harder than it is driven: 0 -> 120 rpm in
// 1 s, down to 60 rpm in 0.1 s, 0.5 s at 60 rpm, to 0 in 0.5 s, 0.5 s dwell; the same move in
// the negative direction gives the same figures, the solved accelerations being signed by
// whether the speed grows.
//   W = pi 100² x 20 x 7.85 x 9.81e-6 = 48.38586757 N, J = W 100² / (2 x 9806.7) N mm s² =
//   0.02466980104 kg m²; c = 2 pi J = 0.1550049314 N m per rev/s².
//   Torques 2c, -10c, 0, -2c, 0 = 0.3100098629, -1.550049314, 0, -0.3100098629, 0;
//   RMS sqrt((4 x 1 + 100 x 0.1 + 4 x 0.5) c² / 2.6) = 0.3845199106. The braking peak
//   1.550049314 is reported at its segment's end speed, 1 rev/s (the only speed tracked with the
//   smallest torque), not at the top speed of 2 rev/s.
class BrakingPeak : public WholeAxis, public ::testing::WithParamInterface<double> {};

TEST_P(BrakingPeak, IsReportedWithTheSpeedOfItsSegment) {
    const double direction = GetParam();
    startAxis({kDisk});
    enter(0, {{0, 200}, {1, 20}, {3, 7.85}});
    enterProfile(false, {{0, 120 * direction, 1},
                         {120 * direction, 60 * direction, 0.1},
                         {60 * direction, 60 * direction, 0.5},
                         {60 * direction, 0, 0.5},
                         {0, 0, 0.5}});

    expectTorques({0.3100098629, -1.550049314, 0, -0.3100098629, 0}, 1e-9);
    const Stored stored = calculate();
    EXPECT_NEAR(stored.rms, 0.3845199106, 1e-9);
    EXPECT_NEAR(stored.peak, 1.550049314, 1e-9);
    EXPECT_NEAR(stored.speed, 1, near(1));
}

INSTANTIATE_TEST_SUITE_P(BothDirections, BrakingPeak, ::testing::Values(1.0, -1.0));

// Coupling and gear pair given only by their weights in kg (no thickness or density), turning
// the steel solid cylinder 100 x 50 mm: coupling 50/10 mm of 2 kg; gears 40 mm of 0.5 kg and
// 120 mm of 4 kg, 20:60 teeth, 98 %. Load side 0 -> 60 rpm in 0.5 s, 0.5 s, down in 0.5 s, 0.5 s
// dwell.
//   In N, mm, s: coupling 2 x 9.80665 / (2 x 9806.7) x (25² + 5²) = 0.6499966859;
//   driven gear 4 x 9.80665 x 60² / (2 x 9806.7) = 7.19996329, driver 0.5 x 9.80665 x 20² /
//   (2 x 9806.7) = 0.09999949014; the pair's own inertia 7.19996329 / 3² / 0.98 + 0.09999949 =
//   0.9163218587; the load 3.854656413 / 3² / 0.98. J at the motor 0.002003354419 kg m².
//   Motor 3 rev/s, 6 rev/s²: Ta = 2 pi J 6 = 0.07552468231 N m; torques Ta, 0, -Ta, 0;
//   RMS Ta / sqrt(2) = 0.05340401500; peak Ta at 3 rev/s.
TEST_F(WholeAxis, CouplingAndGearsGivenByWeight) {
    startAxis({kCoupling, kGears});
    enter(0, {{0, 50}, {1, 10}, {3, 2}});
    enter(1, {{0, 40}, {3, 0.5}, {4, 20}, {5, 120}, {8, 4}, {9, 60}, {11, 98}});
    mbFctSetLoadType(kAxis, kSolidCylinderLoad);
    mSubSetLoadParameterValue(kAxis, 0, 50);
    mSubSetLoadParameterValue(kAxis, 1, 100);
    mSubSetLoadParameterValue(kAxis, 2, 7.85);
    enterProfile(false, {{0, 60, 0.5}, {60, 60, 0.5}, {60, 0, 0.5}, {0, 0, 0.5}});

    EXPECT_NEAR(mnFctGetMechanismInertia(kAxis, 0), 0.0006499966859, 1e-13);
    EXPECT_NEAR(mnFctGetMechanismInertia(kAxis, 1), 0.0009163218587, 1e-13);
    mSubCalculateAxis(kAxis);
    EXPECT_NEAR(findAxis(kAxis)->Results[1].Value, 0.002003354419, 1e-12);
    const double torque = 0.07552468231;
    expectTorques({torque, 0, -torque, 0}, 1e-10);
    const Stored stored = calculate();
    EXPECT_NEAR(stored.rms, 0.053404015, 1e-10);
    EXPECT_NEAR(stored.peak, torque, 1e-10);
    EXPECT_NEAR(stored.speed, 3, near(3));
}

}  // namespace

}  // namespace whole_axis_test
