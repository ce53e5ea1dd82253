#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/foundation/basIniFile.h"
#include "tests/sizing/engine/ChainTestSupport.h"
#include "tests/sizing/engine/SystemDataForTests.h"

// Whole chains walked from the load to the motor with the shipped units. Units as in the stage
// cases: mm, N, g/cm³, rev/s; results in N m and kg m².

namespace {

using namespace chain_testing;

class ChainWalk : public ShippedUnitsTest {
  protected:
    void SetUp() override {
        ShippedUnitsTest::SetUp();
        gdTravelRangeWarning = 95;
        gdTerminalVelocityWarning = 98;
    }

    // An axis of the chain (motor side first) with a triangular move 0 -> v -> 0 in 2 x 1 s.
    static int walkedAxis(std::vector<tMechanism> chain, double peakVelocity = 5) {
        tAxis axis = chainRecord(std::move(chain), 0, 1);
        axis.MotionSegments = {segment(0, peakVelocity, 1), segment(peakVelocity, 0, 1)};
        return addAxis(axis);
    }

    static double result(int axisID, int index) {
        int unit = 0;
        return mnFctGetAxisResult(axisID, index, unit);
    }

    static double mechanismResult(int axisID, int mechanism, int index) {
        int unit = 0;
        return mnFctGetMechanismResult(axisID, mechanism, index, unit);
    }
};

TEST_F(ChainWalk, GearboxOnASolidCylinderReflectsItsLoad) {
    // Solid steel cylinder 100 x 100 mm: W = π 50² 100 ρ' = 60.48233447 N,
    // J = 50² W / 2g = 7.709312825e-3 kg m². Gearbox ratio 10, 100 %, own 1e-4:
    // Results(1) = J / 100 + 1e-4 = 1.770931283e-4; at the motor 10 x 5 rev/s.
    const int id = walkedAxis({mechanism(kGearbox, {{0, 100}, {1, 1e-4}, {2, 10}})});
    tAxis& axis = axisOf(id);
    axis.LoadIdentifier = kSolidCylinderLoad;
    axis.LoadData[0] = basic(100);
    axis.LoadData[1] = basic(100);
    axis.LoadData[2] = basic(7.85);
    mSubCalculateAxis(id);

    EXPECT_NEAR(axis.LoadWeight.Value, 60.48233447, 1e-7);
    EXPECT_NEAR(axis.LoadInertia.Value, 7.709312825e-3, 1e-12);
    // The torque that accelerates the load at 5 rev/s²: 2π J α = 0.2421952054 N m.
    EXPECT_NEAR(axis.LoadAccelerationTorque.Value, 2 * 3.14159265358979 * 7.709312825e-3 * 5,
                1e-10);
    EXPECT_NEAR(axis.MaxLoadVelocity.Value, 5, 1e-12);
    EXPECT_NEAR(axis.MaxLoadAcceleration.Value, 5, 1e-12);
    EXPECT_NEAR(result(id, 0), 50, 1e-12);
    EXPECT_NEAR(result(id, 1), 1.770931283e-4, 1e-13);
    EXPECT_NEAR(result(id, 2), 0, 1e-15);
}

TEST_F(ChainWalk, MotorCouplingGearboxLeadscrewGivesTheProductOfItsStages) {
    // Leadscrew as in the stage cases (100 kg, J 0.3431208, T 173.419647 N mm); gearbox
    // ratio 10 at 90 %, own 2e-4: J = 0.3431208 / 100 / 0.9 + 0.2 = 0.2038124533,
    // T = 173.419647 / 9 = 19.26884967; coupling adds 0.2886366722.
    const int id =
        walkedAxis({mechanism(kCoupling, {{0, 50}, {1, 10}, {2, 60}, {4, 7.85}}),
                    mechanism(kGearbox, {{0, 90}, {1, 2e-4}, {2, 10}}), steelLeadscrew()});
    setWeightLoad(axisOf(id), 980.665);
    mSubCalculateAxis(id);

    EXPECT_NEAR(mechanismResult(id, 2, 1), 0.3431208e-3, 1e-12);
    EXPECT_NEAR(mechanismResult(id, 2, 2), 0.173419647, 1e-9);
    EXPECT_NEAR(mechanismResult(id, 1, 0), 50, 1e-12);
    EXPECT_NEAR(mechanismResult(id, 1, 1), 0.2038124533e-3, 1e-12);
    EXPECT_NEAR(mechanismResult(id, 0, 4), 0.2886366722e-3, 1e-12);
    EXPECT_NEAR(result(id, 0), 50, 1e-12);
    EXPECT_NEAR(result(id, 1), 0.4924491255e-3, 1e-12);
    EXPECT_NEAR(result(id, 2), 0.01926884967, 1e-10);
    EXPECT_EQ(countOf(axisOf(id).Warnings), 0);
}

TEST_F(ChainWalk, MotorBeltRackAndPinionGivesTheProductOfItsStages) {
    // Rack and pinion as in the stage cases (50 kg, thrust 100 N: J 23.25849179,
    // T 2674.034211); belt with ratio 3 at 95 %, own 0.4992843302:
    // J = 0.4992843302 + (1/3)² 23.25849179 / 0.95 = 3.219575768,
    // T = 2674.034211 / (3 x 0.95) = 938.2576179 N mm.
    const int id = walkedAxis({steelBeltPulley(), steelRackPinion()});
    setWeightLoad(axisOf(id), 490.3325);
    mSubCalculateAxis(id);
    EXPECT_NEAR(result(id, 0), 15, 1e-12);
    EXPECT_NEAR(result(id, 1), 3.219575768e-3, 1e-11);
    EXPECT_NEAR(result(id, 2), 0.9382576179, 1e-9);
}

TEST_F(ChainWalk, MotorServoReducerRotaryTableGivesTheProductOfItsStages) {
    // Load 0.01 kg m² on an aluminium table 400 x 20 (Jt = 135.762472), ratio 5, 90 %,
    // own 1e-4: J = (10 + Jt) / 25 / 0.9 + 0.1 = 6.578332087; reducer ratio 5, 95 %,
    // own 1e-4, losses 0.1 N m: J = 6.578332087 / 25 / 0.95 + 0.1, T = 0.1 N m (the table
    // passes no torque).
    const int id = walkedAxis(
        {mechanism(kServoReducer, {{0, 5}, {1, 1e-4}, {2, 0.1}, {3, 95}}),
         mechanism(kRotaryTable, {{0, 90}, {1, 1e-4}, {2, 5}, {4, 400}, {5, 20}, {6, 2.7}})});
    setInertiaLoad(axisOf(id), 0.01);
    mSubCalculateAxis(id);
    EXPECT_NEAR(result(id, 0), 125, 1e-12);
    EXPECT_NEAR(result(id, 1), 0.3769824037e-3, 1e-12);
    EXPECT_NEAR(result(id, 2), 0.1, 1e-12);
    // The reducer is not at the load: its output-shaft torques are stored.
    EXPECT_GT(mechanismResult(id, 0, 6), 0);
}

TEST_F(ChainWalk, ServoReducerRatingsAreCheckedAgainstTheTorqueBehindIt) {
    // Ratings far below what the table needs: both output ratings are exceeded.
    const int id =
        walkedAxis({mechanism(kServoReducer, {{0, 5}, {3, 95}, {5, 1e-6}, {6, 1e-6}}),
                    mechanism(kRotaryTable, {{0, 90}, {2, 5}, {4, 400}, {5, 20}, {6, 2.7}})});
    setInertiaLoad(axisOf(id), 0.01);
    mSubCalculateAxis(id);
    const tAxis& axis = axisOf(id);
    ASSERT_EQ(countOf(axis.Warnings), 2);
    EXPECT_EQ(axis.Warnings[0].MessageNumber, 609);
    EXPECT_EQ(axis.Warnings[1].MessageNumber, 610);
    EXPECT_EQ(axis.Warnings[0].MechanismIndex, 0);
}

// The torque at a servo reducer's output shaft and its ratings. Reducer ratio 5, 95 %, own
// 1e-4 kg m², losses 0.1 N m; behind it a generic mechanism, ratio 2, 80 %, own 0.001 kg m²,
// losses 0.5 N m; a load of 0.02 kg m². The load goes 0 -> 5 -> 0 rev/s in 2 x 1 s.
//   Output shaft (10 rev/s, 10 rev/s²): J = 0.02 / 2² / 0.8 + 0.001 = 0.00725 kg m²,
//   Ta = 2 pi J 10 = 0.4555309348, static 0.5: 0.9555309348 and 0.04446906523 N m;
//   RMS sqrt((0.9555..² + 0.0444..²) / 2) = 0.6763936964, peak 0.9555309348.
//   Motor shaft (50 rev/s, 50 rev/s²): J = 0.00725 / 25 / 0.95 + 1e-4 = 4.052631579e-4,
//   static 0.5 / (5 x 0.95) + 0.1 = 0.2052631579, Ta = 0.127317176: peak 0.3325803339.
struct ReducerRatingCase {
    double nominal;  // N m, 0: none
    double maximum;  // N m, 0: none
    std::vector<int> warnings;
};

void PrintTo(const ReducerRatingCase& c, std::ostream* os) {
    *os << "nominal " << c.nominal << " N m, maximum " << c.maximum << " N m";
}

class ServoReducerOutput : public ChainWalk,
                           public ::testing::WithParamInterface<ReducerRatingCase> {};

TEST_P(ServoReducerOutput, HoldsTheTorquesBehindItAndChecksItsRatings) {
    const ReducerRatingCase& c = GetParam();
    const int id = walkedAxis(
        {mechanism(kServoReducer,
                   {{0, 5}, {1, 1e-4}, {2, 0.1}, {3, 95}, {5, c.nominal}, {6, c.maximum}}),
         mechanism(kGenericMechanism, {{0, 0.001}, {1, 0.5}, {2, 2}, {3, 80}})});
    setInertiaLoad(axisOf(id), 0.02);
    mSubCalculateAxis(id);
    EXPECT_NEAR(mechanismResult(id, 0, 5), 0.6763936964, 1e-10);
    EXPECT_NEAR(mechanismResult(id, 0, 6), 0.9555309348, 1e-10);
    EXPECT_EQ(axisOf(id).Mechanisms[0].Results[5].UnitID, 55);
    EXPECT_NEAR(mechanismResult(id, 0, 3), 0.3325803339, 1e-10);
    EXPECT_NEAR(result(id, 1), 4.052631579e-4, 1e-13);
    EXPECT_NEAR(result(id, 2), 0.2052631579, 1e-10);
    std::vector<int> warnings;
    for (const tAxisWarning& w : axisOf(id).Warnings) {
        warnings.push_back(w.MessageNumber);
        EXPECT_EQ(w.MechanismIndex, 0);
    }
    EXPECT_EQ(warnings, c.warnings);
}

// Each rating just below and just above what the output shaft needs.
INSTANTIATE_TEST_SUITE_P(Ratings, ServoReducerOutput,
                         ::testing::Values(ReducerRatingCase{0.67, 0.96, {609}},
                                           ReducerRatingCase{0.68, 0.95, {610}},
                                           ReducerRatingCase{0.67, 0.95, {609, 610}},
                                           ReducerRatingCase{0.68, 0.96, {}},
                                           ReducerRatingCase{0, 0, {}}));

TEST_F(ChainWalk, AnActuatorWithoutAMaximumTorqueWarnsWheneverItNeedsTorque) {
    tMechanism actuator = mechanism(kLinearActuator, {{1, 1000}, {4, 0.1}});
    actuator.MechanismData[2] = pitch(5, 41, -1);
    const int id = walkedAxis({actuator});
    setWeightLoad(axisOf(id), 196.133);
    mSubCalculateAxis(id);
    ASSERT_EQ(countOf(axisOf(id).Warnings), 1);
    EXPECT_EQ(axisOf(id).Warnings[0].MessageNumber, 634);
    EXPECT_GT(mechanismResult(id, 0, 3), 0);
}

TEST_F(ChainWalk, AnAxisWithoutMechanismsGivesTheLoadValues) {
    const int id = walkedAxis({});
    setInertiaLoad(axisOf(id), 0.02);
    mSubCalculateAxis(id);
    EXPECT_NEAR(result(id, 0), 5, 1e-12);
    EXPECT_NEAR(result(id, 1), 0.02, 1e-15);
    EXPECT_EQ(result(id, 2), 0);
}

TEST_F(ChainWalk, ALoadAppliedInNoSegmentEntersWithoutInertia) {
    const int id = walkedAxis({mechanism(kGearbox, {{1, 1e-4}, {2, 10}})});
    tAxis& axis = axisOf(id);
    setInertiaLoad(axis, 0.02);
    for (tSegment& s : axis.MotionSegments) s.LoadWeightApplied.Data = 0;
    mSubCalculateAxis(id);
    EXPECT_EQ(axis.LoadInertia.Value, 0);
    EXPECT_NEAR(result(id, 1), 1e-4, 1e-15);
}

TEST_F(ChainWalk, CalculatingTwiceGivesTheSameResultsAndWarnings) {
    const int id = walkedAxis(
        {mechanism(kDisk, {{0, 100}, {1, 20}, {2, 20}, {3, 7.85}}), mechanism(kDisk, {})});
    mSubCalculateAxis(id);
    const double inertia = result(id, 1);
    mSubCalculateAxis(id);
    EXPECT_EQ(result(id, 1), inertia);
    ASSERT_EQ(countOf(axisOf(id).Warnings), 2);
    EXPECT_EQ(axisOf(id).Warnings[0].MessageNumber, 173);  // the load-side disk comes first
    EXPECT_EQ(axisOf(id).Warnings[0].MechanismIndex, 1);
    EXPECT_EQ(axisOf(id).Warnings[1].MessageNumber, 172);
}

TEST_F(ChainWalk, ProfileMaximaTakeTheLargestMagnitudes) {
    tAxis axis = chainRecord({}, 0, 3);
    axis.MotionSegments = {segment(0, 4, 1), segment(4, -6, 2), segment(-6, 0, 0.5)};
    const int id = addAxis(axis);
    double velocity = 0;
    double acceleration = 0;
    mSubGetProfileMaxima(id, velocity, acceleration);
    EXPECT_NEAR(velocity, 6, 1e-12);
    EXPECT_NEAR(acceleration, 12, 1e-12);  // 6 rev/s stopped in 0.5 s
}

TEST_F(ChainWalk, AProfileStartingAtSpeedBackwardsPeaksAtItsStart) {
    // -6 rev/s slowing to -2 in 1 s, then to rest in 1 s: the largest speed is |v0| = 6, the
    // largest acceleration 4 rev/s².
    tAxis axis = chainRecord({}, 0, 3);
    axis.MotionSegments = {segment(-6, -2, 1), segment(-2, 0, 1)};
    const int id = addAxis(axis);
    double velocity = 0;
    double acceleration = 0;
    mSubGetProfileMaxima(id, velocity, acceleration);
    EXPECT_NEAR(velocity, 6, 1e-12);
    EXPECT_NEAR(acceleration, 4, 1e-12);
}

TEST_F(ChainWalk, TravelRangeSpansTheFarthestPositionsReached) {
    // 100 forward then 30 back, and 30 back then 100 forward: both span 100 revolutions.
    for (const auto& profile : {std::vector<tSegment>{segment(0, 100, 2), segment(0, -30, 2)},
                                std::vector<tSegment>{segment(0, -30, 2), segment(0, 100, 2)}}) {
        mSubClearAllAxes();
        tAxis axis = chainRecord({}, 0, 4);
        axis.MotionSegments = profile;
        const int id = addAxis(axis);
        int unit = 0;
        EXPECT_NEAR(mnFctGetTravelRange(id, unit), 100, 1e-12);
        EXPECT_EQ(unit, 1);
    }
}

// A move's travel, whatever its size and direction: the distance between the farthest positions
// it reaches, a length never below 0.
struct TravelRangeCase {
    const char* name;
    std::vector<tSegment> profile;
    double range;  // revolutions
};

void PrintTo(const TravelRangeCase& c, std::ostream* os) { *os << c.name; }

class TravelRangeOfAMove : public ChainWalk,
                           public ::testing::WithParamInterface<TravelRangeCase> {};

TEST_P(TravelRangeOfAMove, IsTheDistanceBetweenItsFarthestPositions) {
    const TravelRangeCase& c = GetParam();
    tAxis axis = chainRecord({}, 0, 4);
    axis.MotionSegments = c.profile;
    const int id = addAxis(axis);
    int unit = 0;
    EXPECT_NEAR(mnFctGetTravelRange(id, unit), c.range, 1e-12);
    EXPECT_EQ(unit, 1);  // revolutions, the unit the distances are entered in
}

INSTANTIATE_TEST_SUITE_P(
    Moves, TravelRangeOfAMove,
    ::testing::Values(
        // 0 -> 0.8 rev/s in 1 s covers 0.8 / 2 x 1 = 0.4 revolutions, less than one unit.
        TravelRangeCase{"ShorterThanOneUnit", {segment(0, 0.8, 1)}, 0.4},
        // 0 -> -60 rev/s in 1 s ends 30 revolutions behind the start: 0 - (-30) = 30.
        TravelRangeCase{"OnlyBackwards", {segment(0, -60, 1)}, 30},
        // Backwards and back to rest: -30 and another -30, 60 revolutions behind the start.
        TravelRangeCase{"OnlyBackwardsInTwoSegments", {segment(0, -60, 1), segment(-60, 0, 1)}, 60},
        // 0 -> -0.8 rev/s in 1 s: 0.4 revolutions backwards.
        TravelRangeCase{"ShortAndBackwards", {segment(0, -0.8, 1)}, 0.4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChainWalk, TravelInDegreesBecomesTheLengthTheScrewTravels) {
    // 0 -> 3600 deg/s in 1 s covers 1800° = 5 revolutions = 50 mm on a 10 mm lead. Taking
    // the degrees for revolutions would make it 18000 mm.
    tAxis axis = chainRecord({steelLeadscrew()}, 0, 5);
    axis.MotionSegments = {segment(0, 3600, 1, true, true, 12, 1.0 / 360, 2, 1.0 / 360)};
    const int id = addAxis(axis);
    int unit = 0;
    EXPECT_NEAR(mnFctGetTravelRange(id, unit), 50, 1e-9);
    EXPECT_EQ(unit, 7);
}

struct TravelCase {
    double screwLength;
    double option;
    std::vector<int> warnings;
};

void PrintTo(const TravelCase& c, std::ostream* os) {
    *os << "screw " << c.screwLength << ", option " << c.option;
}

class TravelRangeWarning : public ChainWalk, public ::testing::WithParamInterface<TravelCase> {};

// The same 50 mm travel in degrees against screws of several lengths.
TEST_P(TravelRangeWarning, ComparesTheTravelWithTheScrewLength) {
    const TravelCase& c = GetParam();
    gdTravelRangeWarning = c.option;
    tMechanism screw = steelLeadscrew();
    screw.MechanismData[1] = basic(c.screwLength);
    tAxis axis = chainRecord({screw}, 0, 6);
    axis.MotionSegments = {segment(0, 3600, 1, true, true, 12, 1.0 / 360, 2, 1.0 / 360)};
    const int id = addAxis(axis);
    mSubCalculateAxis(id);
    std::vector<int> warnings;
    for (const tAxisWarning& w : axisOf(id).Warnings) warnings.push_back(w.MessageNumber);
    EXPECT_EQ(warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Cases, TravelRangeWarning,
                         ::testing::Values(TravelCase{500, 95, {}},
                                           TravelCase{52, 95, {177}},  // 52 x 0.95 <= 50
                                           TravelCase{50, 95, {177}},  // equal is close
                                           TravelCase{50, 0, {}}, TravelCase{49, 0, {176}}));

TEST_F(ChainWalk, LinearModeTurnsTheProfileIntoRevolutionsOfTheScrew) {
    // 0 -> 100 mm/s in 1 s on a 10 mm lead: 10 rev/s and 10 rev/s² at the screw; 50 mm travel.
    tAxis axis = chainRecord({steelLeadscrew()}, 0, 7);
    axis.MotionMode = 1;
    axis.MotionSegments = {segment(0, 100, 1, true, true, 13, 1, 7, 1)};
    const int id = addAxis(axis);
    mSubCalculateAxis(id);
    EXPECT_NEAR(axisOf(id).MaxLoadVelocity.Value, 10, 1e-12);
    EXPECT_NEAR(axisOf(id).MaxLoadAcceleration.Value, 10, 1e-12);
    EXPECT_NEAR(result(id, 0), 10, 1e-12);
    int unit = 0;
    EXPECT_NEAR(mnFctGetTravelRange(id, unit), 50, 1e-12);
    EXPECT_EQ(unit, 7);  // mm, the unit the distances are entered in
}

TEST_F(ChainWalk, ALinearProfileWithoutALeadMovesNothing) {
    // A screw without a lead cannot turn millimetres into revolutions.
    tMechanism screw = steelLeadscrew();
    screw.MechanismData[3] = pitch(0, 41, -1);
    tAxis axis = chainRecord({screw}, 0, 8);
    axis.MotionMode = 1;
    axis.MotionSegments = {segment(0, 100, 1, true, true, 13, 1, 7, 1)};
    const int id = addAxis(axis);
    mSubCalculateAxis(id);
    EXPECT_EQ(axisOf(id).MaxLoadVelocity.Value, 0);
    EXPECT_EQ(axisOf(id).MaxLoadAcceleration.Value, 0);
    EXPECT_EQ(result(id, 0), 0);
}

TEST_F(ChainWalk, ResultsCarryTheirUnitsAfterAWalk) {
    const int id = walkedAxis({mechanism(kGearbox, {{2, 10}})});
    mSubCalculateAxis(id);
    const int axisUnits[] = {10, 59, 55, 55, 55};
    for (int i = 0; i < 5; ++i) {
        int unit = 0;
        mnFctGetAxisResult(id, i, unit);
        EXPECT_EQ(unit, axisUnits[i]) << i;
    }
    const int mechanismUnits[] = {10, 59, 55, 55, 59};
    for (int i = 0; i < 5; ++i) {
        int unit = 0;
        mnFctGetMechanismResult(id, 0, i, unit);
        EXPECT_EQ(unit, mechanismUnits[i]) << i;
    }
    EXPECT_EQ(axisOf(id).LoadInertia.UnitID, 59);
    EXPECT_EQ(axisOf(id).LoadAccelerationTorque.UnitID, 55);
}

TEST_F(ChainWalk, AnAbsentAxisOrIndexGivesNeutralValues) {
    int unit = 5;
    EXPECT_EQ(mnFctGetAxisResult(77, 0, unit), 0);
    EXPECT_EQ(unit, -1);
    unit = 5;
    EXPECT_EQ(mnFctGetTravelRange(77, unit), -1);
    EXPECT_EQ(unit, 5);
    double velocity = 1;
    double acceleration = 1;
    mSubGetProfileMaxima(77, velocity, acceleration);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(acceleration, 0);
    mSubCalculateAxis(77);

    const int id = walkedAxis({mechanism(kGearbox, {{2, 10}})});
    mSubCalculateAxis(id);
    EXPECT_EQ(mnFctGetAxisResult(id, 7, unit), 0);
    EXPECT_EQ(unit, -1);
    EXPECT_EQ(mnFctGetMechanismResult(id, 1, 0, unit), 0);
    EXPECT_EQ(mnFctGetMechanismResult(id, 0, 8, unit), 0);
    EXPECT_EQ(unit, -1);
}

}  // namespace
