#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "common/basUnitChoices.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/ProfileForTests.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace solved_profile_test {

namespace {

using engine_testing::addAxis;
using engine_testing::basicSegment;
using engine_testing::profileAxis;
using engine_testing::SystemData;

constexpr int kAxis = 1;

// Fixture units: 1 rev, 2 deg, 10 rev/s, 11 rpm, 26 rev/s², 27 rpm/s, 80 s, 81 ms, 12 mm/s.
void expectUnit(const tParameter& entry, int type, int unit, double factor, const char* what) {
    EXPECT_EQ(entry.UnitType, type) << what;
    EXPECT_EQ(entry.UnitID, unit) << what;
    EXPECT_NEAR(entry.Factor, factor, 1e-15) << what;
}

class ProfileInit : public ::testing::Test {
  protected:
    void TearDown() override { mSubClearAllAxes(); }
    SystemData data_;
};

TEST_F(ProfileInit, TwentyFiveEmptySegmentsInTheChosenRotaryUnits) {
    ASSERT_TRUE(data_.loaded());
    // Rotary settings: degrees, rpm, rev/s², milliseconds (positions among the NA units).
    gaRotaryUnits = {1, 1, 0, 1};
    tAxis axis = profileAxis(kAxis, {basicSegment(0, 5, 1, 0, 0)}, 3);
    axis.MotionMode = 1;
    axis.BrakeAppliedAtZeroSpeed = false;
    addAxis(axis);
    mSubInitVelocityProfile(kAxis);
    const tAxis& fresh = *findAxis(kAxis);
    EXPECT_EQ(fresh.MotionMode, 0);
    EXPECT_TRUE(fresh.BrakeAppliedAtZeroSpeed);
    ASSERT_EQ(countOf(fresh.MotionSegments), 25);
    ASSERT_EQ(fresh.MotionSegments.size(), 25u);
    for (const tSegment& segment : fresh.MotionSegments) {
        expectUnit(segment.InitialVelocity, 4, 11, 1.0 / 60, "initial velocity");
        expectUnit(segment.FinalVelocity, 4, 11, 1.0 / 60, "final velocity");
        expectUnit(segment.Duration, 22, 81, 0.001, "duration");
        expectUnit(segment.Acceleration, 7, 26, 1, "acceleration");
        expectUnit(segment.Distance, 1, 2, 1.0 / 360, "distance");
        EXPECT_EQ(segment.Distance.UnitText, "deg");
        EXPECT_EQ(segment.InitialVelocity.TextID, 132);
        EXPECT_EQ(segment.ThrustForcesApplied.TextID, 394);
        for (int column = 0; column < kKinematicColumns; ++column)
            EXPECT_EQ(segmentColumn(segment, column)->Data, 0);
        EXPECT_EQ(segment.LoadWeightApplied.Data, 1);
        EXPECT_EQ(segment.ThrustForcesApplied.Data, 1);
    }
    EXPECT_EQ(mnFctGetSegmentCount(kAxis), 0);
    EXPECT_TRUE(mbFctProfileIsEmpty(kAxis));
    std::vector<double> solved;
    mSubGetSolvedSegments(kAxis, -1, solved, false, false);
    EXPECT_EQ(solved, std::vector<double>(125, 0.0));
}

// A profile entered in rpm, ms, degrees: the solved values come back in each entry's own unit, or
// in rev/s, s, rev/s², rev.
class SolvedSegments : public ProfileInit {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data_.loaded());
        gaRotaryUnits = {1, 1, 0, 1};
        mSubAddAxis(kAxis);
        mSubInitVelocityProfile(kAxis);
        // 0 to 600 rpm (10 rev/s) in 2000 ms: a = 5 rev/s², d = 10 rev = 3600 deg.
        mSubSetSegmentValue(kAxis, 0, kColumnFinalVelocity, 600);
        mSubSetSegmentValue(kAxis, 0, kColumnDuration, 2000);
        mSubSetSegmentValue(kAxis, 1, kColumnInitialVelocity, 600);
        mSubSetSegmentValue(kAxis, 1, kColumnFinalVelocity, 600);
        mSubSetSegmentValue(kAxis, 1, kColumnDistance, 7200);  // 20 rev at 10 rev/s: 2 s
    }
};

void expectValues(const std::vector<double>& actual, std::size_t start,
                  const std::vector<double>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[start + i], expected[i], 1e-9 * (1 + std::fabs(expected[i])))
            << "element " << start + i;
}

TEST_F(SolvedSegments, DisplayUnitsOfEachEntry) {
    std::vector<double> solved;
    mSubGetSolvedSegments(kAxis, -1, solved, false, false);
    ASSERT_EQ(solved.size(), 125u);
    expectValues(solved, 0, {0, 600, 2000, 5, 3600});
    expectValues(solved, 5, {600, 600, 2000, 0, 7200});
    mSubGetSolvedSegments(kAxis, 1, solved, false, false);
    ASSERT_EQ(solved.size(), 5u);
    expectValues(solved, 0, {600, 600, 2000, 0, 7200});
}

TEST_F(SolvedSegments, BasicUnitsAtTheLoadAndAtTheMotor) {
    std::vector<double> solved;
    mSubGetSolvedSegments(kAxis, 0, solved, true, false);
    expectValues(solved, 0, {0, 10, 2, 5, 10});
    // Not yet calculated (MaxLoadVelocity 0): the motor ratio is 1.
    mSubGetSolvedSegments(kAxis, 0, solved, true, true);
    expectValues(solved, 0, {0, 10, 2, 5, 10});
    // What the last requirement calculation left: 50 rev/s at the motor for 10 at the load.
    findAxis(kAxis)->Results[0].Value = 50;
    findAxis(kAxis)->MaxLoadVelocity.Value = 10;
    // Motor ratio 50 / 10 = 5 on everything but the duration.
    mSubGetSolvedSegments(kAxis, 0, solved, true, true);
    expectValues(solved, 0, {0, 50, 2, 25, 50});
    mSubGetSolvedSegments(kAxis, 0, solved, false, true);  // display units: no ratio
    expectValues(solved, 0, {0, 600, 2000, 5, 3600});
}

TEST_F(SolvedSegments, PastTheProfileAndAbsentAxis) {
    std::vector<double> solved;
    mSubGetSolvedSegments(kAxis, 25, solved, true, false);
    EXPECT_EQ(solved, std::vector<double>(5, 0.0));
    mSubGetSolvedSegments(kAxis, -3, solved, true, false);
    EXPECT_EQ(solved, std::vector<double>(5, 0.0));
    mSubGetSolvedSegments(9, -1, solved, true, false);
    EXPECT_TRUE(solved.empty());
}

TEST_F(SolvedSegments, ZeroFactorLeavesItsElementZero) {
    tAxis axis = *findAxis(kAxis);
    axis.MotionSegments[0].Distance.Factor = 0;  // a broken unit row
    mSubPutAxisRecord(axis, 0);
    std::vector<double> solved;
    mSubGetSolvedSegments(kAxis, 0, solved, false, false);
    expectValues(solved, 0, {0, 600, 2000, 5, 0});
    for (double value : solved) EXPECT_TRUE(std::isfinite(value));
}

// A leadscrew of 2 rev/mm at the load side; the profile in mm/s (fixture unit 12) and mm.
tAxis linearAxis() {
    tAxis axis = profileAxis(kAxis, {basicSegment(0, 10, 2, 0, 0)}, 2);
    axis.MotionMode = kLinearMotion;
    tMechanism leadscrew;
    leadscrew.Identifier = 5;
    leadscrew.DataNumber = 12;
    leadscrew.MechanismData[3].Data = 2;
    leadscrew.MechanismData[3].UnitType = 10;
    leadscrew.MechanismData[3].UnitID = 43;
    leadscrew.MechanismData[3].Factor = 1;
    axis.Mechanisms.push_back(leadscrew);
    return axis;
}

TEST_F(ProfileInit, LinearProfileSolvesInRevolutions) {
    ASSERT_TRUE(data_.loaded());
    addAxis(linearAxis());
    // 0 to 10 mm/s in 2 s: a = 5 mm/s², d = 10 mm; times 2 rev/mm in basic units.
    std::vector<double> solved;
    mSubGetSolvedSegments(kAxis, 0, solved, true, false);
    expectValues(solved, 0, {0, 20, 2, 10, 20});
    mSubGetSolvedSegments(kAxis, 0, solved, false, false);
    expectValues(solved, 0, {0, 10, 2, 5, 10});
    mSubGetSolvedProfile(*findAxis(kAxis), solved);
    ASSERT_EQ(solved.size(), 10u);
    expectValues(solved, 0, {0, 20, 2, 10, 20, 0, 0, 0, 0, 0});
}

}  // namespace

}  // namespace solved_profile_test
