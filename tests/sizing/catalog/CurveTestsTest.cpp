#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "sizing/catalog/basPerformanceCurves.h"
#include "sizing/foundation/basIniFile.h"
#include "tests/sizing/catalog/FakeRequirements.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace {

using catalog_testing::FakeRequirements;
using engine_testing::SystemData;

// A curve in rpm (unit 11) and N m (unit 55) unless other units are given.
PerformanceCurve curve(const std::vector<std::pair<double, double>>& points, int speedUnit = 11,
                       int torqueUnit = 55) {
    PerformanceCurve result;
    for (const auto& [speed, torque] : points)
        result.push_back({speed, speedUnit, torque, torqueUnit});
    return result;
}

class CurveTests : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(system_.loaded());
        factor_ = gdMinTorqueFactor;
        gdMinTorqueFactor = 1;
    }
    void TearDown() override { gdMinTorqueFactor = factor_; }

    SystemData system_{SystemData::Source::Shipped};
    double factor_ = 1;
};

struct RatedCase {
    std::string name;
    std::vector<std::pair<double, double>> points;
    double torque;  // N m
    double speed;   // rpm
    double minTorqueFactor;
    bool passes;
};

void PrintTo(const RatedCase& c, std::ostream* os) { *os << c.name; }

class RatedCurve : public CurveTests, public ::testing::WithParamInterface<RatedCase> {};

TEST_P(RatedCurve, OperatingPointAgainstTheCurve) {
    const RatedCase& c = GetParam();
    gdMinTorqueFactor = c.minTorqueFactor;
    EXPECT_EQ(mbFctCheckRatedCurve(c.torque, c.speed, curve(c.points)), c.passes);
}

const std::vector<std::pair<double, double>> kFalling = {{0, 10}, {1000, 10}, {2000, 6}};

INSTANTIATE_TEST_SUITE_P(
    Cases, RatedCurve,
    ::testing::Values(
        // Halfway between 1000 and 2000 rpm the curve gives 8 N m.
        RatedCase{"under_the_interpolated_torque", kFalling, 7.9, 1500, 1, true},
        RatedCase{"over_the_interpolated_torque", kFalling, 8.1, 1500, 1, false},
        // 4.1 x 2 = 8.2 N m is above the 8 N m available.
        RatedCase{"factor_raises_the_torque", kFalling, 4.1, 1500, 2, false},
        // The point must stay under every point up to its speed: 8 is above 5 at 0 rpm.
        RatedCase{"every_point_up_to_the_speed", {{0, 5}, {1000, 10}}, 8, 1000, 1, false},
        RatedCase{"below_the_first_point", {{500, 10}, {1000, 10}}, 0.1, 200, 1, false},
        RatedCase{"no_torque_below_the_first_point", {{500, 10}, {1000, 10}}, 0, 200, 1, true},
        RatedCase{"within_the_speed_margin", kFalling, 5, 2000.01, 1, true},
        RatedCase{"beyond_the_speed_margin", kFalling, 1, 2000.03, 1, false},
        RatedCase{"one_point_tests_nothing", {{100, 1}}, 50, 5000, 1, true},
        RatedCase{"no_point_tests_nothing", {}, 50, 5000, 1, true}));

TEST_F(CurveTests, RatedCurveInItsOwnUnits) {
    // 10 and 20 rev/s (600 and 1200 rpm); 100 and 60 lb in (11.298 and 6.779 N m).
    const PerformanceCurve c = curve({{0, 100}, {10, 100}, {20, 60}}, 10, 56);
    // At 900 rpm = 15 rev/s the curve gives 80 lb in = 9.0388 N m.
    EXPECT_TRUE(mbFctCheckRatedCurve(9.03, 900, c));
    EXPECT_FALSE(mbFctCheckRatedCurve(9.05, 900, c));
}

class PeakCurve : public CurveTests {
  protected:
    FakeRequirements engine_;
};

TEST_F(PeakCurve, EverySegmentAgainstTheInterpolatedCurve) {
    const PerformanceCurve c = curve({{0, 30}, {2000, 30}, {3000, 15}});
    // Motor speeds 0, 2500 (curve 22.5 N m) and 1000 rpm (30 N m) with a ratio of 5.
    const std::vector<double> speeds = {0, 500, -200};
    EXPECT_TRUE(profileUnderPeakCurve(speeds, 5, {29, 22.4, -29.9}, c));
    EXPECT_FALSE(profileUnderPeakCurve(speeds, 5, {29, 22.6, -29.9}, c));
    EXPECT_FALSE(profileUnderPeakCurve(speeds, 5, {29, 22.4, -30.1}, c));
    gdMinTorqueFactor = 1.5;  // 15 x 1.5 = 22.5 still fits at 2500 rpm; 15.1 x 1.5 does not
    EXPECT_TRUE(profileUnderPeakCurve(speeds, 5, {0, 15, 0}, c));
    EXPECT_FALSE(profileUnderPeakCurve(speeds, 5, {0, 15.1, 0}, c));
}

TEST_F(PeakCurve, SpeedsOutsideTheCurve) {
    const PerformanceCurve c = curve({{500, 10}, {1000, 5}});
    // Below the first point a segment is not tested, whatever its torque.
    EXPECT_TRUE(profileUnderPeakCurve({100}, 1, {99}, c));
    // Up to 1.00001 times the highest speed it passes untested; beyond, the profile fails.
    EXPECT_TRUE(profileUnderPeakCurve({1000.009}, 1, {99}, c));
    EXPECT_FALSE(profileUnderPeakCurve({1000.02}, 1, {0}, c));
}

TEST_F(PeakCurve, EqualSpeedsTakeTheLowerPoint) {
    // Two points at 1000 rpm: the first pair around 1000 is (0, 1000) and ends at 8 N m.
    const PerformanceCurve c = curve({{0, 8}, {1000, 8}, {1000, 4}, {2000, 4}});
    EXPECT_TRUE(profileUnderPeakCurve({1000}, 1, {7.9}, c));
    EXPECT_FALSE(profileUnderPeakCurve({1000}, 1, {8.1}, c));
}

TEST_F(PeakCurve, TheAxisProfileComesFromTheEngine) {
    engine_.segmentTorques = {5, -12};
    const PerformanceCurve c = curve({{0, 10}, {3000, 10}});
    EXPECT_FALSE(mbFctCheckPeakCurve(1, {1000, 1000}, 1, c));
    EXPECT_EQ(engine_.profiles, 1);
    engine_.segmentTorques = {5, -9};
    EXPECT_TRUE(mbFctCheckPeakCurve(1, {1000, 1000}, 1, c));
    // A curve of one point asks nothing of the axis and passes.
    EXPECT_TRUE(mbFctCheckPeakCurve(1, {1000, 1000}, 1, curve({{0, 1}})));
    EXPECT_EQ(engine_.profiles, 2);
}

}  // namespace
