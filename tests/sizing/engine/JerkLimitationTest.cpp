#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "sizing/engine/basJerkLimitation.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/ProfileForTests.h"

namespace jerk_limitation_test {

namespace {

using engine_testing::addAxis;
using engine_testing::basicSegment;
using engine_testing::profileAxis;

// One record of a point array.
struct Record {
    double v0, v1, t, a, d;
};

Record recordAt(const std::vector<double>& points, int index) {
    const auto at = static_cast<std::size_t>(index * kSolvedValues);
    return {points[at], points[at + 1], points[at + 2], points[at + 3], points[at + 4]};
}

double sumOf(const std::vector<double>& points, int field) {
    double sum = 0;
    for (int i = 0; i < pointRecordCount(points); ++i)
        sum += points[static_cast<std::size_t>(i * kSolvedValues + field)];
    return sum;
}

// Accumulated rounding over about a hundred records stays far below this.
constexpr double kRelative = 1e-9;

struct ExpansionCase {
    const char* name;
    double v0, v1, t, a, d;
    double share;
    int records;
    double peak;
};

void PrintTo(const ExpansionCase& c, std::ostream* os) { *os << c.name; }

class Expansion : public ::testing::TestWithParam<ExpansionCase> {};

// The S-curve keeps the segment's duration, its end velocities and its distance.
TEST_P(Expansion, KeepsDurationVelocitiesAndDistance) {
    const ExpansionCase& c = GetParam();
    std::vector<double> points{7};  // overwritten: no append
    const double peak =
        mnFctExpandJerkLimitedSegment(c.v0, c.v1, c.t, c.a, c.d, c.share, points, false);
    ASSERT_EQ(pointRecordCount(points), c.records);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(c.records * kSolvedValues));
    EXPECT_NEAR(peak, c.peak, kRelative * std::fabs(c.peak) + 1e-15);
    EXPECT_NEAR(sumOf(points, 2), c.t, kRelative * c.t);
    EXPECT_NEAR(sumOf(points, 4), c.d, kRelative * std::fabs(c.d));
    EXPECT_EQ(recordAt(points, 0).v0, c.v0);
    EXPECT_NEAR(recordAt(points, c.records - 1).v1, c.v1, kRelative * std::fabs(c.v1));
    for (int i = 1; i < c.records; ++i)
        ASSERT_EQ(recordAt(points, i).v0, recordAt(points, i - 1).v1) << "record " << i;
}

// Peak acceleration A = 2a / (2 - f) with f = share / 100; at 100 % the largest piece is the last
// step of the rising ramp, whose mean acceleration is 99/50 of a (v = c t^2 from 49 to 50 steps).
// The distance is that of the constant-acceleration segment: (v0 + v1) / 2 x t.
INSTANTIATE_TEST_SUITE_P(
    Table, Expansion,
    ::testing::Values(
        ExpansionCase{"share 0 keeps the segment", 0, 10, 1, 10, 5, 0, 1, 10},
        ExpansionCase{"share 25 rising", 0, 10, 1, 10, 5, 25, 101, 2 * 10 / 1.75},
        ExpansionCase{"share 50 rising", 0, 10, 1, 10, 5, 50, 101, 40.0 / 3},
        ExpansionCase{"share 100 rising", 0, 10, 1, 10, 5, 100, 100, 19.8},
        ExpansionCase{"share 50 falling", 10, 0, 1, -10, 5, 50, 101, -40.0 / 3},
        ExpansionCase{"share 50 from 20 to 100 in 2", 20, 100, 2, 40, 120, 50, 101, 160.0 / 3},
        ExpansionCase{"share 50 negative direction rising", 0, -10, 1, -10, -5, 50, 101, -40.0 / 3},
        ExpansionCase{"share 50 negative direction falling", -10, 0, 1, 10, -5, 50, 101, 40.0 / 3},
        // Out of range shares are limited to 0 to 100 percent.
        ExpansionCase{"share 150 acts as 100", 0, 10, 1, 10, 5, 150, 100, 19.8},
        ExpansionCase{"share 200 acts as 100", 0, 10, 1, 10, 5, 200, 100, 19.8},
        ExpansionCase{"share -10 acts as 0", 0, 10, 1, 10, 5, -10, 1, 10},
        // Not expanded: one record whose acceleration is the peak of the segment's own a.
        ExpansionCase{"constant velocity", 10, 10, 2, 0, 20, 50, 1, 0},
        ExpansionCase{"zero duration", 0, 10, 0, 10, 0, 50, 1, 40.0 / 3}));

TEST(JerkExpansion, MiddleRecordOfTheHalfShare) {
    // 0 to 10 in 1 s at 50 %: each ramp takes 0.25 s and gains 10 x 0.5 / (1.5 x 2) = 5/3; the
    // middle runs 0.5 s at 40/3 from 5/3 to 25/3.
    std::vector<double> points;
    mnFctExpandJerkLimitedSegment(0, 10, 1, 10, 5, 50, points, false);
    const Record rampEnd = recordAt(points, 49);
    const Record middle = recordAt(points, 50);
    EXPECT_NEAR(rampEnd.v1, 10.0 / 6, 1e-12);
    EXPECT_NEAR(middle.t, 0.5, 1e-12);
    EXPECT_NEAR(middle.a, 40.0 / 3, 1e-9);
    EXPECT_NEAR(middle.v1, 25.0 / 3, 1e-12);
    EXPECT_NEAR(recordAt(points, 0).t, 0.005, 1e-15);  // 0.25 / 50
}

TEST(JerkExpansion, AppendedSegmentsJoinWithoutAStep) {
    // Accelerate 0 -> 10 in 1, run 10 for 2, decelerate to 0 in 1: 101 + 1 + 101 records and a
    // distance of 5 + 20 + 5.
    std::vector<double> points;
    mnFctExpandJerkLimitedSegment(0, 10, 1, 10, 5, 50, points, false);
    mnFctExpandJerkLimitedSegment(10, 10, 2, 0, 20, 50, points, true);
    mnFctExpandJerkLimitedSegment(10, 0, 1, -10, 5, 50, points, true);
    ASSERT_EQ(pointRecordCount(points), 203);
    EXPECT_EQ(points.size(), 203u * kSolvedValues);
    for (int i = 1; i < 203; ++i) {
        // The constant record carries the velocities it was given; it meets the ramps within
        // their rounding.
        EXPECT_NEAR(recordAt(points, i).v0, recordAt(points, i - 1).v1, 1e-9) << "record " << i;
    }
    EXPECT_NEAR(sumOf(points, 4), 30, 30 * kRelative);
    EXPECT_NEAR(sumOf(points, 2), 4, 4 * kRelative);
    EXPECT_NEAR(recordAt(points, 202).v1, 0, 1e-9);
}

struct ClassCase {
    double v0, v1;
    int expected;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.v0 << " -> " << c.v1; }

class Classification : public ::testing::TestWithParam<ClassCase> {};

TEST_P(Classification, BySpeedMagnitude) {
    EXPECT_EQ(mnFctClassifySegment(GetParam().v0, GetParam().v1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Classification,
    ::testing::Values(ClassCase{0, 0, kSegmentConstant}, ClassCase{10, 10, kSegmentConstant},
                      ClassCase{10, 10.00005, kSegmentConstant},  // within 1e-5 relative
                      // v0 above v1, within v1 x 1.00001 = 10.0001, or beyond it.
                      ClassCase{10.00005, 10, kSegmentConstant},
                      ClassCase{10.0002, 10, kSegmentFalling},
                      // The same backwards, either end the larger in magnitude.
                      ClassCase{-10.00005, -10, kSegmentConstant},
                      ClassCase{-10, -10.00005, kSegmentConstant},
                      ClassCase{-10.0002, -10, kSegmentFalling},
                      ClassCase{10, 10.001, kSegmentRising}, ClassCase{0, 10, kSegmentRising},
                      ClassCase{10, 0, kSegmentFalling}, ClassCase{-10, -10, kSegmentConstant},
                      ClassCase{0, -10, kSegmentRising}, ClassCase{-10, 0, kSegmentFalling},
                      ClassCase{10, -10, kSegmentFalling}, ClassCase{-10, 10, kSegmentRising}));

class SegmentJerks : public ::testing::Test {
  protected:
    void TearDown() override { mSubClearAllAxes(); }
};

TEST_F(SegmentJerks, ChangingSegmentsGetTheAxisShare) {
    // The run at constant velocity gets 0, and so do the empty segments that follow.
    tAxis axis = profileAxis(4, {basicSegment(0, 10, 1, 0, 0), basicSegment(10, 10, 2, 0, 0),
                                 basicSegment(10, 0, 1, 0, 0), basicSegment(-10, -10, 1, 0, 0)});
    axis.JerkLimitation = 50;
    addAxis(axis);
    std::vector<double> jerks;
    EXPECT_EQ(mnFctGetSegmentJerks(4, jerks), 25);
    ASSERT_EQ(jerks.size(), 25u);
    EXPECT_EQ(jerks[0], 50);
    EXPECT_EQ(jerks[1], 0);
    EXPECT_EQ(jerks[2], 50);
    EXPECT_EQ(jerks[3], 0);
    for (std::size_t i = 4; i < jerks.size(); ++i) EXPECT_EQ(jerks[i], 0);
    std::vector<double> fromRecord;
    EXPECT_EQ(mnFctGetRecordSegmentJerks(*findAxis(4), fromRecord), 25);
    EXPECT_EQ(fromRecord, jerks);
}

TEST_F(SegmentJerks, ShareFromTheRecordIsLimited) {
    // A share read from elsewhere beyond 100 % is handed on as 100 %.
    tAxis axis = profileAxis(4, {basicSegment(0, 10, 1, 0, 0)}, 1);
    axis.JerkLimitation = 150;
    std::vector<double> jerks;
    EXPECT_EQ(mnFctGetRecordSegmentJerks(axis, jerks), 1);
    EXPECT_EQ(jerks, (std::vector<double>{100}));
}

TEST_F(SegmentJerks, AbsentAxis) {
    std::vector<double> jerks{1, 2, 3};
    EXPECT_EQ(mnFctGetSegmentJerks(8, jerks), 0);
    EXPECT_TRUE(jerks.empty());
}

}  // namespace

}  // namespace jerk_limitation_test
