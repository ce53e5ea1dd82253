#include <gtest/gtest.h>

#include <ostream>

#include "sizing/engine/basMotionMode.h"
#include "tests/sizing/engine/ProfileForTests.h"

namespace profile_options_test {

namespace {

using engine_testing::addAxis;
using engine_testing::profileAxis;

constexpr int kAxis = 5;
constexpr int kAbsent = 6;

class ProfileOptions : public ::testing::Test {
  protected:
    void SetUp() override { addAxis(profileAxis(kAxis, {})); }
    void TearDown() override { mSubClearAllAxes(); }
};

TEST_F(ProfileOptions, ModeAndBrakeAreStoredAsGiven) {
    mSubSetMotionMode(kAxis, 1);
    EXPECT_EQ(mnFctGetMotionMode(kAxis), 1);
    mSubSetMotionMode(kAxis, 3);  // unchecked
    EXPECT_EQ(mnFctGetMotionMode(kAxis), 3);
    mSubSetBrakeAppliedAtZeroSpeed(kAxis, false);
    EXPECT_FALSE(mbFctGetBrakeAppliedAtZeroSpeed(kAxis));
    mSubSetBrakeAppliedAtZeroSpeed(kAxis, true);
    EXPECT_TRUE(mbFctGetBrakeAppliedAtZeroSpeed(kAxis));
}

TEST_F(ProfileOptions, AbsentAxisGivesNeutralResults) {
    EXPECT_EQ(mnFctGetMotionMode(kAbsent), -1);
    EXPECT_TRUE(mbFctGetBrakeAppliedAtZeroSpeed(kAbsent));
    bool active = true;
    EXPECT_EQ(mnFctGetJerkLimitation(kAbsent, active), 0);
    EXPECT_FALSE(active);
    mSubSetMotionMode(kAbsent, 1);
    mSubStoreJerkLimitation(kAbsent, 50, true);
    mSubSetBrakeAppliedAtZeroSpeed(kAbsent, false);
    EXPECT_EQ(mnFctGetMotionMode(kAxis), 0);
}

struct JerkCase {
    double entered;
    double stored;
};

void PrintTo(const JerkCase& c, std::ostream* os) { *os << c.entered << " %"; }

class JerkStore : public ProfileOptions, public ::testing::WithParamInterface<JerkCase> {};

// Shares beyond 100 % would give a negative middle phase (200 % a division by zero), below 0 %
// no S-curve at all: they are stored as the nearest end of the range.
TEST_P(JerkStore, ShareIsLimitedToZeroToHundred) {
    mSubStoreJerkLimitation(kAxis, GetParam().entered, true);
    bool active = false;
    EXPECT_EQ(mnFctGetJerkLimitation(kAxis, active), GetParam().stored);
    EXPECT_TRUE(active);
}

INSTANTIATE_TEST_SUITE_P(Table, JerkStore,
                         ::testing::Values(JerkCase{0, 0}, JerkCase{50, 50}, JerkCase{100, 100},
                                           JerkCase{150, 100}, JerkCase{200, 100},
                                           JerkCase{-10, 0}));

}  // namespace

}  // namespace profile_options_test
