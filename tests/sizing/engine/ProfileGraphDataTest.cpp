#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/basUnitSystem.h"
#include "sizing/engine/ProfileGraphData.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "tests/sizing/engine/LeadscrewAxisForTests.h"
#include "tests/sizing/engine/RotaryAxisForTests.h"
#include "tests/sizing/engine/ShippedAxisTest.h"

namespace profile_graph_data_test {

namespace {

using rotary_axis::buildRotaryAxis;
using rotary_axis::kAxis;

constexpr double kPi = 3.14159265358979;
// The rotary test axis's load of 0.01 kg m² through the 4:1 gearbox: 6.25e-4 kg m² at the motor.
// Ramps of 600 rpm in 0.5 s are 80 rev/s² at the motor: 2 pi x 6.25e-4 x 80 = 0.314159 N m.
constexpr double kRampTorque = 2 * kPi * 0.01 / 16 * 80;

void expectPoints(const ProfileGraphData& graph, const std::vector<GraphPoint>& expected) {
    ASSERT_EQ(graph.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(graph.points[i].x, expected[i].x, 1e-12) << "point " << i;
        EXPECT_NEAR(graph.points[i].y, expected[i].y, 1e-12) << "point " << i;
    }
}

// Five-value pieces (v0, v1, duration, acceleration, distance), one after another.
std::vector<double> pieces(std::initializer_list<std::vector<double>> groups) {
    std::vector<double> values;
    for (const auto& g : groups) values.insert(values.end(), g.begin(), g.end());
    return values;
}

TEST(VelocityGraphData, OnePointPerPieceEndAfterAStartPoint) {
    // 0 -> 10 in 2 s, 10 for 3 s, 10 -> 0 in 2 s: the piece ends at 2, 5 and 7 s.
    const ProfileGraphData graph = velocityGraphData(
        pieces({{0, 10, 2, 5, 10}, {10, 10, 3, 0, 30}, {10, 0, 2, -5, 10}}), "rpm", "s");
    EXPECT_TRUE(graph.hasRange);
    EXPECT_EQ(graph.leftTitle, "rpm");
    EXPECT_EQ(graph.bottomTitle, "s");
    EXPECT_EQ(graph.largest, 10);
    EXPECT_EQ(graph.smallest, 0);
    EXPECT_EQ(graph.labelEvery, 1);
    expectPoints(graph, {{0, 0}, {2, 10}, {5, 10}, {7, 0}});
}

TEST(VelocityGraphData, NearStandstillEndsAreDrawnAsStandstillButNotNegativeOnes) {
    // |0.00002| is below 0.000025 and drawn as 0; |-0.00003| is above and stays.
    const ProfileGraphData graph =
        velocityGraphData(pieces({{-5, 0.00002, 1, 0, 0}, {0, -0.00003, 1, 0, 0}}), "", "");
    EXPECT_EQ(graph.smallest, -5);
    expectPoints(graph, {{0, -5}, {1, 0}, {2, -0.00003}});
}

TEST(VelocityGraphData, NoTimeOrNoValueGivesNoPoints) {
    EXPECT_TRUE(velocityGraphData(pieces({{0, 10, 0, 0, 0}}), "", "").points.empty());
    EXPECT_TRUE(velocityGraphData(pieces({{0, 0, 4, 0, 0}}), "", "").points.empty());
    EXPECT_FALSE(velocityGraphData(pieces({{0, 0, 4, 0, 0}}), "", "").hasRange);
    EXPECT_TRUE(velocityGraphData({0.0}, "", "").points.empty());
}

struct SpacingCase {
    double totalTime;
    int labelEvery;
};

void PrintTo(const SpacingCase& c, std::ostream* os) {
    *os << c.totalTime << " s, a label every " << c.labelEvery;
}
class LabelSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(LabelSpacing, ATenthOfTheTotalTimeAboveTwenty) {
    EXPECT_EQ(graphLabelSpacing(GetParam().totalTime), GetParam().labelEvery);
}

// 20 is not above 20; 35 / 10 = 3.5, whole part 3; 20.5 / 10 = 2.05 -> 2.
INSTANTIATE_TEST_SUITE_P(Cases, LabelSpacing,
                         ::testing::Values(SpacingCase{0.5, 1}, SpacingCase{20, 1},
                                           SpacingCase{20.5, 2}, SpacingCase{35, 3},
                                           SpacingCase{123, 12}));

TEST(StepTorqueGraphData, TwoPointsPerSegmentAndZeroBeyondTheTorques) {
    // Segments of 1, 2 and 0.5 s; the fourth segment has no torque and no duration.
    const ProfileGraphData graph = stepTorqueGraphData({2, -1, 0}, {1, 2, 0.5, 0}, 4, "N m", "s");
    EXPECT_TRUE(graph.hasRange);
    EXPECT_EQ(graph.largest, 2);
    EXPECT_EQ(graph.smallest, -1);
    EXPECT_NEAR(graph.totalTime, 3.5, 1e-12);
    expectPoints(graph, {{0, 2}, {1, 2}, {1, -1}, {3, -1}, {3, 0}, {3.5, 0}, {3.5, 0}, {3.5, 0}});
}

TEST(StepTorqueGraphData, WithoutDurationsTheLastPointStandsAtOne) {
    const ProfileGraphData graph = stepTorqueGraphData({2, 3}, {0, 0}, 2, "", "");
    EXPECT_FALSE(graph.hasRange);
    expectPoints(graph, {{0, 2}, {0, 2}, {0, 3}, {1, 3}});
}

TEST(JerkLimitedTorqueGraphData, EachPieceHoldsItsTorqueFlatAndStepsToTheNext) {
    // Two pieces of 1 s: flat at each torque, a vertical step between them.
    const ProfileGraphData graph = jerkLimitedTorqueGraphData({0.5, 0.25}, {1, 1}, "N m", "s");
    expectPoints(graph, {{0, 0.5}, {1, 0.5}, {1, 0.25}, {2, 0.25}});
}

TEST(JerkLimitedTorqueGraphData, RampPiecesStepPieceByPiece) {
    // A ramp of 100 pieces of 0.01 s rising by 0.01 each, then a piece of 1 s at -0.5: two
    // points a piece, each piece flat at its own torque.
    std::vector<double> torque;
    std::vector<double> duration(101, 0.01);
    for (int k = 0; k < 100; ++k) torque.push_back(0.01 * k);
    torque.push_back(-0.5);
    duration[100] = 1;
    const ProfileGraphData graph = jerkLimitedTorqueGraphData(torque, duration, "N m", "s");
    ASSERT_EQ(graph.points.size(), 202u);
    EXPECT_NEAR(graph.points[2].x, 0.01, 1e-12);
    EXPECT_NEAR(graph.points[2].y, 0.01, 1e-12);
    EXPECT_NEAR(graph.points[3].x, 0.02, 1e-12);
    EXPECT_NEAR(graph.points[3].y, 0.01, 1e-12);
    EXPECT_NEAR(graph.points[199].x, 1.0, 1e-12);
    EXPECT_NEAR(graph.points[199].y, 0.99, 1e-12);
    EXPECT_NEAR(graph.points[200].x, 1.0, 1e-12);
    EXPECT_EQ(graph.points[200].y, -0.5);
    EXPECT_NEAR(graph.points[201].x, 2.0, 1e-12);
    EXPECT_EQ(graph.points[201].y, -0.5);
    EXPECT_EQ(graph.smallest, -0.5);
    EXPECT_NEAR(graph.largest, 0.99, 1e-6);  // compared in single precision
}

TEST(JerkLimitedTorqueGraphData, AllZeroTorqueGivesNoPoints) {
    EXPECT_TRUE(jerkLimitedTorqueGraphData({0, 0}, {1, 1}, "", "").points.empty());
}

class AxisProfileGraphs : public engine_testing::ShippedAxisTest {};

// Each graph of the profile window over a profile of 35 s: 0 -> 600 rpm in 5 s, 20 s at 600 rpm,
// back to rest in 10 s. Longer than 20 s, it is labelled every 35 / 10 = 3.5 -> 3 s.
struct LongProfileGraph {
    const char* name;
    ProfileGraphData (*graph)();
};

void PrintTo(const LongProfileGraph& c, std::ostream* os) { *os << c.name; }

class LongProfileGraphs : public AxisProfileGraphs,
                          public ::testing::WithParamInterface<LongProfileGraph> {};

TEST_P(LongProfileGraphs, AreLabelledEveryTenthOfTheirTime) {
    buildRotaryAxis({{0, 600, 5}, {600, 600, 20}, {600, 0, 10}});
    const ProfileGraphData graph = GetParam().graph();
    ASSERT_TRUE(graph.hasRange);
    EXPECT_NEAR(graph.totalTime, 35, 1e-9);
    EXPECT_EQ(graph.labelEvery, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, LongProfileGraphs,
    ::testing::Values(LongProfileGraph{"Velocity",
                                       [] {
                                           std::vector<double> profile;
                                           velocityGraphProfile(kAxis, false, false, profile);
                                           return velocityGraphData(profile, "rpm", "s");
                                       }},
                      LongProfileGraph{"StepTorque",
                                       [] { return axisStepTorqueGraphData(kAxis, false); }},
                      // Ramps with S-curves of a 50 % jerk share take as long as without.
                      LongProfileGraph{"SCurveTorque",
                                       [] {
                                           mSubStoreJerkLimitation(kAxis, 50, true);
                                           return axisJerkLimitedTorqueGraphData(kAxis, false);
                                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxisProfileGraphs, StepTorqueFollowsTheSolvedProfile) {
    buildRotaryAxis({{0, 600, 0.5}, {600, 600, 1}, {600, 0, 0.5}});
    mSubCalculateAxis(kAxis);
    const ProfileGraphData graph = axisStepTorqueGraphData(kAxis, false);
    EXPECT_EQ(graph.bottomTitle, "s");
    EXPECT_FALSE(graph.leftTitle.empty());
    // Three segments: accelerating torque, none while running, braking torque.
    expectPoints(graph, {{0, kRampTorque},
                         {0.5, kRampTorque},
                         {0.5, 0},
                         {1.5, 0},
                         {1.5, -kRampTorque},
                         {2, -kRampTorque}});
}

TEST_F(AxisProfileGraphs, VelocityAtTheMotorShaftInTheQuickSetupUnits) {
    buildRotaryAxis({{0, 600, 0.5}, {600, 600, 1}, {600, 0, 0.5}});
    mSubInitQuickSetup(kAxis, true);
    mSubCalculateAxis(kAxis);
    std::vector<double> shaft;
    velocityGraphProfile(kAxis, false, true, shaft);
    tParameter velocity;
    mSubGetQuickSetupParameter(kAxis, kQuickVelocity, velocity);
    ASSERT_EQ(velocity.UnitText, "rpm");
    ASSERT_EQ(solvedSegmentCount(shaft), 25);
    // 600 rpm at the load is 2400 rpm at the motor through the 4:1 gearbox; the ramp of 0.5 s
    // moves 2.5 load revolutions, 10 at the motor.
    const SolvedSegment ramp = solvedSegment(shaft, 0);
    EXPECT_NEAR(ramp.v1, 2400, 1e-9);
    EXPECT_NEAR(ramp.duration, 0.5, 1e-12);
    EXPECT_NEAR(ramp.distance, 10, 1e-9);
    // 80 rev/s² in the partner unit of rpm.
    const double partner = mnFctGetBasicUnitFactor(8, mnFctGetAccelerationUnit(velocity.UnitID));
    EXPECT_NEAR(ramp.acceleration * partner, 80, 1e-9);

    // The S-curve pieces at the motor shaft come in rev/s and are shown in rpm.
    std::vector<double> basic;
    mSubGetVelocityGraphData(kAxis, basic, true, true);
    std::vector<double> shown;
    velocityGraphProfile(kAxis, true, true, shown);
    ASSERT_EQ(shown.size(), basic.size());
    EXPECT_NEAR(solvedSegment(shown, 0).v1, 60 * solvedSegment(basic, 0).v1, 1e-9);
    EXPECT_NEAR(solvedSegment(shown, 0).duration, solvedSegment(basic, 0).duration, 1e-12);
}

// The motor-shaft velocities take the motor-to-load ratio from the axis's sizing, not from the
// results a walk left on the axis: with those cleared (read from them the ratio would be 1), the
// motor still turns four times as fast as the load, and the axis keeps its cleared results.
TEST_F(AxisProfileGraphs, VelocityAtTheMotorShaftNeedsNoWalkBeforeIt) {
    buildRotaryAxis({{0, 600, 0.5}, {600, 600, 1}, {600, 0, 0.5}});
    mSubInitQuickSetup(kAxis, true);
    mSubClearAxisResults(*findAxis(kAxis));
    std::vector<double> shaft;
    velocityGraphProfile(kAxis, false, true, shaft);
    ASSERT_GE(solvedSegmentCount(shaft), 1);
    // 600 rpm at the load is 2400 rpm at the motor through the 4:1 gearbox.
    EXPECT_NEAR(solvedSegment(shaft, 0).v1, 2400, 1e-9);
    // The same ramp as a graph record in basic units: 10 rev/s at the load, 40 at the motor.
    std::vector<double> basic;
    mSubGetVelocityGraphData(kAxis, basic, true, true);
    ASSERT_GE(solvedSegmentCount(basic), 1);
    EXPECT_NEAR(solvedSegment(basic, 0).v1, 40, 1e-12);
    EXPECT_EQ(findAxis(kAxis)->MaxLoadVelocity.Value, 0);
    EXPECT_EQ(findAxis(kAxis)->Results[0].Value, 0);
}

// A profile that starts at speed: 600 -> 1200 rpm at the load in 0.5 s and back, with S-curves
// of 50 %. Through the 4:1 gearbox the motor turns 2400 -> 4800 rpm and back. Every graph starts
// at the profile's first speed and ends at its last, in rpm at the load or at the motor (the
// S-curve pieces at the motor come in rev/s: 40 and 80 rev/s are 2400 and 4800 rpm).
struct StartAtSpeedCase {
    const char* name;
    bool jerk;
    bool atMotor;
    double first;    // rpm, the first piece's initial velocity
    double largest;  // rpm
};

void PrintTo(const StartAtSpeedCase& c, std::ostream* os) { *os << c.name; }

class VelocityGraphFromSpeed : public AxisProfileGraphs,
                               public ::testing::WithParamInterface<StartAtSpeedCase> {};

TEST_P(VelocityGraphFromSpeed, StartsAndEndsAtTheProfilesSpeedInRpm) {
    const StartAtSpeedCase& c = GetParam();
    buildRotaryAxis({{600, 1200, 0.5}, {1200, 600, 0.5}});
    mSubInitQuickSetup(kAxis, true);
    mSubStoreJerkLimitation(kAxis, 50, true);
    mSubCalculateAxis(kAxis);
    std::vector<double> profile;
    velocityGraphProfile(kAxis, c.jerk, c.atMotor, profile);
    // The solved segments run on with the profile's empty ones; the move ends with the last
    // piece that takes time.
    int pieces = solvedSegmentCount(profile);
    while (pieces > 0 && solvedSegment(profile, pieces - 1).duration == 0) --pieces;
    ASSERT_GE(pieces, 2);
    EXPECT_NEAR(solvedSegment(profile, 0).v0, c.first, 1e-9 * c.first);
    EXPECT_NEAR(solvedSegment(profile, pieces - 1).v1, c.first, 1e-9 * c.first);
    double largest = 0;
    for (int k = 0; k < pieces; ++k)
        largest = std::max({largest, solvedSegment(profile, k).v0, solvedSegment(profile, k).v1});
    EXPECT_NEAR(largest, c.largest, 1e-9 * c.largest);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, VelocityGraphFromSpeed,
    ::testing::Values(StartAtSpeedCase{"AtTheLoad", false, false, 600, 1200},
                      StartAtSpeedCase{"SCurveAtTheLoad", true, false, 600, 1200},
                      StartAtSpeedCase{"AtTheMotor", false, true, 2400, 4800},
                      StartAtSpeedCase{"SCurveAtTheMotor", true, true, 2400, 4800}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxisProfileGraphs, JerkShareChangesTheTorquePeakAsTheEngineComputesIt) {
    buildRotaryAxis({{0, 600, 0.5}, {600, 600, 1}, {600, 0, 0.5}});
    double peaks[3] = {};
    const double shares[3] = {0, 50, 100};
    for (int i = 0; i < 3; ++i) {
        mSubStoreJerkLimitation(kAxis, shares[i], true);
        mSubCalculateAxis(kAxis);
        const ProfileGraphData graph = axisJerkLimitedTorqueGraphData(kAxis, false);
        std::vector<double> torque;
        std::vector<double> duration;
        int unit = -1;
        mSubGetTorqueGraphData(kAxis, torque, duration, unit, false);
        double largest = 0;
        for (double t : torque) largest = std::max(largest, t);
        peaks[i] = graph.largest;
        EXPECT_NEAR(graph.largest, largest, 1e-6 * largest) << shares[i] << " %";
    }
    // The S-curve keeps the velocity change, so its peak acceleration rises with the share to
    // 1 / (1 - share / 2) of the plain ramp: 1x, 4/3x (a plateau at the peak) and 2x. At 100 %
    // the ramp is all triangle, drawn in 50 pieces each at its mean: the top piece holds
    // 49.5 / 50 of the peak, 1.98x.
    EXPECT_NEAR(peaks[0], kRampTorque, 1e-6);
    EXPECT_NEAR(peaks[1] / peaks[0], 4.0 / 3.0, 1e-6);
    EXPECT_NEAR(peaks[2] / peaks[0], 1.98, 1e-6);
}

// The S-curve torque graph shows every piece of the expanded profile as the engine computes it:
// flat at its torque for its time, meeting the next in a vertical step, so the graph never shows
// a torque that no piece holds at that time. The pieces and their torques come from the engine.
void expectEveryPieceFlatAtItsTorque(int axis, const ProfileGraphData& graph) {
    std::vector<double> torques;
    std::vector<double> durations;
    int unit = -1;
    mSubGetTorqueGraphData(axis, torques, durations, unit, true);
    ASSERT_FALSE(torques.empty());
    ASSERT_EQ(graph.points.size(), 2 * torques.size());
    double x = 0;
    for (std::size_t k = 0; k < torques.size(); ++k) {
        const GraphPoint& start = graph.points[2 * k];
        const GraphPoint& end = graph.points[2 * k + 1];
        EXPECT_NEAR(start.x, x, 1e-12) << "piece " << k;
        x += durations[k];
        EXPECT_NEAR(end.x, x, 1e-12) << "piece " << k;
        EXPECT_EQ(start.y, torques[k]) << "piece " << k;
        EXPECT_EQ(end.y, torques[k]) << "piece " << k;
    }
}

class SCurveTorqueGraph : public engine_testing::ShippedAxisTest {};

// The reference leadscrew axis (a motor of 0.5 kg cm²) with a 50 % S-curve: ramps of 0.2 s to
// 250 rev/s, a run of 0.6 s, a dwell of 0.5 s.
TEST_F(SCurveTorqueGraph, RampMiddleAndDwellAreFlatAndNoSpikeFollowsTheDeceleration) {
    constexpr int axis = 3;
    leadscrew_axis::build(axis);
    leadscrew_axis::addMotor(axis, 0.5);
    mSubStoreJerkLimitation(axis, 50, true);
    mSubCalculateAxis(axis);
    const ProfileGraphData graph = axisJerkLimitedTorqueGraphData(axis, true);
    expectEveryPieceFlatAtItsTorque(axis, graph);

    namespace hand = leadscrew_axis::hand;
    // A 50 % share ramps the acceleration up in the first 0.05 s and down in the last 0.05 s of
    // each ramp (50 pieces each); the middle 0.1 s runs at the peak 2 a / (2 - 0.5) = 1666.67
    // rev/s². With the motor's 5e-5 kg m² the motor sees 5.3929988e-5 kg m²: 2 pi J alpha =
    // 0.5647459 N m, plus the friction 0.0082146 N m: 0.5729605 N m, flat from 0.05 to 0.15 s.
    const double peak = 2 * hand::kMotorAcceleration / 1.5;
    const double middle = 2 * hand::kPi * (hand::kAtMotor + 0.5e-4) * peak + hand::kFrictionAtMotor;
    const GraphPoint& middleStart = graph.points[2 * 50];
    const GraphPoint& middleEnd = graph.points[2 * 50 + 1];
    EXPECT_NEAR(middleStart.x, 0.05, 1e-9);
    EXPECT_NEAR(middleEnd.x, 0.15, 1e-9);
    EXPECT_NEAR(middleStart.y, middle, 1e-6);
    EXPECT_EQ(middleEnd.y, middleStart.y);
    EXPECT_NEAR(graph.largest, middle, 1e-6);

    // The deceleration ends at 1 s; its last piece (1 ms, 16.67 rev/s² of braking against the
    // friction) holds 0.0082146 - 2 pi J x 16.67 = 0.0025672 N m, and from 1 s on the dwell holds
    // 0 flat to 1.5 s: no point after the deceleration rises above 0.
    const std::size_t dwell = graph.points.size() - 2;
    const double lastBraking =
        hand::kFrictionAtMotor - 2 * hand::kPi * (hand::kAtMotor + 0.5e-4) * peak / 100;
    EXPECT_NEAR(graph.points[dwell - 1].x, 1.0, 1e-9);
    EXPECT_NEAR(graph.points[dwell - 1].y, lastBraking, 1e-6);
    EXPECT_NEAR(graph.points[dwell].x, 1.0, 1e-9);
    EXPECT_EQ(graph.points[dwell].y, 0);
    EXPECT_NEAR(graph.points[dwell + 1].x, 1.5, 1e-9);
    EXPECT_EQ(graph.points[dwell + 1].y, 0);
}

// A segment whose velocity reverses expands into two S-curves; the pieces after it, the dwell
// among them, are still each drawn flat at their own torque.
TEST_F(SCurveTorqueGraph, PiecesAfterAReversalStayFlat) {
    buildRotaryAxis({{0, 600, 0.5}, {600, -600, 1}, {-600, 0, 0.5}, {0, 0, 1}});
    mSubStoreJerkLimitation(kAxis, 50, true);
    mSubCalculateAxis(kAxis);
    const ProfileGraphData graph = axisJerkLimitedTorqueGraphData(kAxis, true);
    expectEveryPieceFlatAtItsTorque(kAxis, graph);
    ASSERT_GE(graph.points.size(), 2u);
    EXPECT_NEAR(graph.points[graph.points.size() - 2].x, 2.0, 1e-9);
    EXPECT_NEAR(graph.points.back().x, 3.0, 1e-9);
    EXPECT_EQ(graph.points[graph.points.size() - 2].y, 0);
    EXPECT_EQ(graph.points.back().y, 0);
}

}  // namespace

}  // namespace profile_graph_data_test
