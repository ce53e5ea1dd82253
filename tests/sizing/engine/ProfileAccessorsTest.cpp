#include <gtest/gtest.h>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/ProfileForTests.h"

namespace profile_accessors_test {

namespace {

using engine_testing::addAxis;
using engine_testing::basicSegment;
using engine_testing::profileAxis;

constexpr int kAxis = 3;
constexpr int kAbsent = 9;

class ProfileAccessors : public ::testing::Test {
  protected:
    void TearDown() override { mSubClearAllAxes(); }
};

TEST_F(ProfileAccessors, CountStopsAtTheLastFilledSegment) {
    // Segments 0 and 2 filled, 1 empty between them, 3 to 24 empty.
    addAxis(profileAxis(kAxis, {basicSegment(0, 100, 1, 0, 0), basicSegment(0, 0, 0, 0, 0),
                                basicSegment(100, 0, 1, 0, 0)}));
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(kAxis), 25);
    EXPECT_EQ(mnFctGetSegmentCount(kAxis), 3);
    EXPECT_FALSE(mbFctProfileIsEmpty(kAxis));
    const tAxis& axis = *findAxis(kAxis);
    EXPECT_EQ(mnFctCountProfileSegments(axis), 3);
    EXPECT_TRUE(mbFctSegmentIsEmpty(axis, 1));
    EXPECT_FALSE(mbFctSegmentIsEmpty(axis, 2));
    EXPECT_TRUE(mbFctSegmentIsEmpty(axis, 25));  // past the profile
    EXPECT_TRUE(mbFctSegmentIsEmpty(axis, -1));
}

TEST_F(ProfileAccessors, FlagsDoNotMakeASegmentNonEmpty) {
    addAxis(profileAxis(kAxis, {}));
    EXPECT_EQ(mnFctGetSegmentCount(kAxis), 0);
    EXPECT_TRUE(mbFctProfileIsEmpty(kAxis));
    EXPECT_TRUE(mbFctAllSegmentsEmpty(*findAxis(kAxis)));
    mSubSetSegmentValue(kAxis, 24, kColumnDistance, 5);
    EXPECT_EQ(mnFctGetSegmentCount(kAxis), 25);
}

TEST_F(ProfileAccessors, AbsentAxisGivesNeutralResults) {
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(kAbsent), 0);
    EXPECT_EQ(mnFctGetSegmentCount(kAbsent), 0);
    EXPECT_TRUE(mbFctProfileIsEmpty(kAbsent));
    EXPECT_FALSE(mbFctGetLoadWeightApplied(kAbsent, 0));
    EXPECT_FALSE(mbFctGetThrustForcesApplied(kAbsent, 0));
    tParameter out;
    out.Data = 42;
    mSubGetSegmentParameter(kAbsent, 0, 0, out);
    EXPECT_EQ(out.Data, 42);
    mSubSetSegmentValue(kAbsent, 0, 0, 1);  // nothing to change, nothing to crash
}

TEST_F(ProfileAccessors, ColumnsMapToTheRecordFields) {
    addAxis(profileAxis(kAxis, {basicSegment(1, 2, 3, 4, 5)}));
    const double expected[kSegmentColumns] = {1, 2, 3, 4, 5, 1, 1};
    for (int column = 0; column < kSegmentColumns; ++column) {
        tParameter out;
        mSubGetSegmentParameter(kAxis, 0, column, out);
        EXPECT_EQ(out.Data, expected[column]) << "column " << column;
    }
    mSubSetSegmentValue(kAxis, 0, kColumnDuration, 30);
    mSubSetSegmentValue(kAxis, 0, kColumnAcceleration, 40);
    const tSegment& segment = findAxis(kAxis)->MotionSegments[0];
    EXPECT_EQ(segment.Duration.Data, 30);
    EXPECT_EQ(segment.Acceleration.Data, 40);
}

TEST_F(ProfileAccessors, EntryPastTheProfileIsBlankWithSegmentZerosUnits) {
    tAxis axis = profileAxis(kAxis, {basicSegment(1, 2, 3, 4, 5)});
    axis.MotionSegments[0].Distance.UnitText = "rev";
    axis.MotionSegments[0].LoadWeightApplied.Data = 0;
    addAxis(axis);
    tParameter out;
    mSubGetSegmentParameter(kAxis, 30, kColumnDistance, out);
    EXPECT_EQ(out.Data, 0);
    EXPECT_EQ(out.UnitText, "rev");
    mSubGetSegmentParameter(kAxis, 30, kColumnLoadWeightApplied, out);
    EXPECT_EQ(out.Data, 1);
    out.Data = 42;
    mSubGetSegmentParameter(kAxis, 0, 7, out);  // no such column: untouched
    EXPECT_EQ(out.Data, 42);
}

TEST_F(ProfileAccessors, WritesOutsideTheProfileChangeNothing) {
    addAxis(profileAxis(kAxis, {basicSegment(1, 2, 3, 4, 5)}));
    const tAxis before = *findAxis(kAxis);
    mSubSetSegmentValue(kAxis, 25, kColumnDistance, 9);
    mSubSetSegmentValue(kAxis, 0, 7, 9);
    mSubSetSegmentValue(kAxis, -1, 0, 9);
    EXPECT_TRUE(mbFctCompareProfiles(*findAxis(kAxis), before));
}

TEST_F(ProfileAccessors, FlagIsSetOnlyByExactlyOne) {
    addAxis(profileAxis(kAxis, {basicSegment(0, 1, 1, 0, 0)}));
    EXPECT_TRUE(mbFctGetLoadWeightApplied(kAxis, 0));
    EXPECT_TRUE(mbFctGetThrustForcesApplied(kAxis, 0));
    mSubSetSegmentValue(kAxis, 0, kColumnLoadWeightApplied, 0.5);
    mSubSetSegmentValue(kAxis, 0, kColumnThrustForcesApplied, 0);
    EXPECT_FALSE(mbFctGetLoadWeightApplied(kAxis, 0));
    EXPECT_FALSE(mbFctGetThrustForcesApplied(kAxis, 0));
    EXPECT_FALSE(mbFctGetLoadWeightApplied(kAxis, 25));
}

}  // namespace

}  // namespace profile_accessors_test
