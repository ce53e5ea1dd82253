#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "common/basUnitChoices.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/ProfileForTests.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace motion_mode_switch_test {

namespace {

using engine_testing::SystemData;

constexpr int kAxis = 6;

// A load-side mechanism of the type with its pitch (slot 3 of a leadscrew) or diameter.
tMechanism loadSide(int type, double pitch, int pitchUnit) {
    tMechanism mechanism;
    mechanism.Identifier = type;
    mechanism.DataNumber = 12;
    tParameter& value = mechanism.MechanismData[3];
    value.Data = pitch;
    value.UnitType = 10;
    value.UnitID = pitchUnit;
    value.Factor = 1;
    return mechanism;
}

// An axis with a fresh profile and Quick Setup in the default rotary units (rpm, rpm/s, rev, s).
// Segment 0: 0 to 120 rpm (2 rev/s) in 1 s, acceleration entered as 120 rpm/s, distance 1 rev;
// Quick Setup velocity 120 rpm, total time 3 s, distance 4 rev.
void addRotaryAxis(const tMechanism& mechanism) {
    tAxis axis;
    mSubInitAxis(axis);
    axis.AxisID = kAxis;
    if (mechanism.Identifier != kNoMechanism) axis.Mechanisms.push_back(mechanism);
    engine_testing::addAxis(axis);
    mSubInitVelocityProfile(kAxis);
    mSubInitQuickSetup(kAxis, true);
    mSubSetSegmentValue(kAxis, 0, kColumnFinalVelocity, 120);
    mSubSetSegmentValue(kAxis, 0, kColumnDuration, 1);
    mSubSetSegmentValue(kAxis, 0, kColumnAcceleration, 120);
    mSubSetSegmentValue(kAxis, 0, kColumnDistance, 1);
    mSubSetQuickSetupValue(kAxis, 0, 120);
    mSubSetQuickSetupValue(kAxis, 1, 3);
    mSubSetQuickSetupValue(kAxis, 2, 4);
}

// The switch as the profile window runs it: both conversions under the old mode, then the mode.
void switchMode(int mode) {
    mSubConvertQuickSetupUnits(kAxis);
    mSubConvertProfileUnits(kAxis);
    mSubSetMotionMode(kAxis, mode);
}

const tSegment& segment0() { return findAxis(kAxis)->MotionSegments[0]; }
const tParameter& quick(int slot) {
    return findAxis(kAxis)->QuickSetupData[static_cast<std::size_t>(slot)];
}

struct SwitchCase {
    const char* name;
    int unitSystem;
    int pitchUnit;
    double pitch;
    int velocityUnit;  // the linear units the settings choose (defaults of the fixture)
    int accelerationUnit;
    int lengthUnit;
    double perMm;  // display value of 1 mm (or 1 mm/s, 1 mm/s²) in those units
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class MotionModeSwitch : public ::testing::TestWithParam<SwitchCase> {
  protected:
    void SetUp() override { ASSERT_TRUE(data_.loaded()); }
    void TearDown() override { mSubClearAllAxes(); }
    SystemData data_;
};

// Every pitch below is 5 rev/mm: 2 rev/s become 0.4 mm/s, 2 rev/s² 0.4 mm/s², 1 rev 0.2 mm, and
// the Quick Setup's 4 rev 0.8 mm. Back in rotary units the values return in rpm, rpm/s and rev.
TEST_P(MotionModeSwitch, RoundTripThroughTheRevolutionsPerLength) {
    const SwitchCase& c = GetParam();
    gnUnitSystem = c.unitSystem;
    addRotaryAxis(loadSide(5, c.pitch, c.pitchUnit));
    const tSegment before = segment0();
    switchMode(kLinearMotion);
    EXPECT_EQ(mnFctGetMotionMode(kAxis), kLinearMotion);
    const double tolerance = 1e-9;
    EXPECT_NEAR(segment0().FinalVelocity.Data, 0.4 * c.perMm, tolerance * c.perMm);
    EXPECT_NEAR(segment0().Acceleration.Data, 0.4 * c.perMm, tolerance * c.perMm);
    EXPECT_NEAR(segment0().Distance.Data, 0.2 * c.perMm, tolerance * c.perMm);
    EXPECT_EQ(segment0().InitialVelocity.Data, 0);
    EXPECT_EQ(segment0().FinalVelocity.UnitID, c.velocityUnit);
    EXPECT_EQ(segment0().InitialVelocity.UnitID, c.velocityUnit);
    EXPECT_EQ(segment0().Acceleration.UnitID, c.accelerationUnit);
    EXPECT_EQ(segment0().Distance.UnitID, c.lengthUnit);
    EXPECT_EQ(segment0().FinalVelocity.UnitType, 4);
    EXPECT_EQ(segment0().Acceleration.UnitType, 7);
    EXPECT_EQ(segment0().Distance.UnitType, 1);
    EXPECT_EQ(segment0().Duration.Data, 1);  // durations and flags stay
    EXPECT_EQ(segment0().Duration.UnitID, before.Duration.UnitID);
    EXPECT_EQ(segment0().LoadWeightApplied.Data, 1);
    EXPECT_NEAR(quick(kQuickVelocity).Data, 0.4 * c.perMm, tolerance * c.perMm);
    EXPECT_NEAR(quick(kQuickDistance).Data, 0.8 * c.perMm, tolerance * c.perMm);
    EXPECT_EQ(quick(kQuickVelocity).UnitID, c.velocityUnit);
    EXPECT_EQ(quick(kQuickTotalTime).Data, 3);

    switchMode(kRotaryMotion);
    EXPECT_NEAR(segment0().FinalVelocity.Data, 120, 120 * 1e-9);
    EXPECT_NEAR(segment0().Acceleration.Data, 120, 120 * 1e-9);
    EXPECT_NEAR(segment0().Distance.Data, 1, 1e-9);
    EXPECT_EQ(segment0().FinalVelocity.UnitID, before.FinalVelocity.UnitID);
    EXPECT_EQ(segment0().Acceleration.UnitID, before.Acceleration.UnitID);
    EXPECT_EQ(segment0().Distance.UnitID, before.Distance.UnitID);
    EXPECT_EQ(segment0().FinalVelocity.UnitType, 4);
    EXPECT_NEAR(quick(kQuickVelocity).Data, 120, 120 * 1e-9);
    EXPECT_NEAR(quick(kQuickDistance).Data, 4, 4 * 1e-9);
}

// Fixture units: 7 mm, 8 in; 12 mm/s, 13 in/s; 28 mm/s², 29 in/s²; pitch 41 mm/rev, 43 rev/mm,
// 45 in/rev, 47 rev/in. 1 mm = 1 / 25.4 in.
INSTANTIATE_TEST_SUITE_P(
    Table, MotionModeSwitch,
    ::testing::Values(SwitchCase{"Metric, 5 rev/mm", 1, 43, 5, 12, 28, 7, 1},
                      SwitchCase{"Metric, 0.2 mm/rev", 1, 41, 0.2, 12, 28, 7, 1},
                      SwitchCase{"EE, 5 rev/mm", 0, 43, 5, 13, 29, 8, 1 / 25.4},
                      SwitchCase{"EE, 127 rev/in", 0, 47, 127, 13, 29, 8, 1 / 25.4},
                      SwitchCase{"EE, 1/127 in/rev", 0, 45, 1.0 / 127, 13, 29, 8, 1 / 25.4}));

struct NoFactorCase {
    const char* name;
    tMechanism loadSide;
};

void PrintTo(const NoFactorCase& c, std::ostream* os) { *os << c.name; }

class MotionModeWithoutFactor : public ::testing::TestWithParam<NoFactorCase> {
  protected:
    void SetUp() override { ASSERT_TRUE(data_.loaded()); }
    void TearDown() override { mSubClearAllAxes(); }
    SystemData data_;
};

// Without a positive revolutions-per-length factor both conversions leave the axis as it is.
TEST_P(MotionModeWithoutFactor, NothingIsConverted) {
    addRotaryAxis(GetParam().loadSide);
    const tAxis before = *findAxis(kAxis);
    mSubConvertQuickSetupUnits(kAxis);
    mSubConvertProfileUnits(kAxis);
    EXPECT_TRUE(mbFctCompareProfiles(*findAxis(kAxis), before));
    EXPECT_TRUE(mbFctCompareQuickSetup(*findAxis(kAxis), before));
    EXPECT_EQ(segment0().FinalVelocity.UnitID, before.MotionSegments[0].FinalVelocity.UnitID);
}

INSTANTIATE_TEST_SUITE_P(Table, MotionModeWithoutFactor,
                         ::testing::Values(NoFactorCase{"leadscrew without pitch",
                                                        loadSide(5, 0, 43)},
                                           NoFactorCase{"gearbox", loadSide(4, 5, 43)},
                                           NoFactorCase{"no mechanism", loadSide(-1, 5, 43)}));

TEST(MotionModeAbsent, ConversionsOfAnAbsentAxisDoNothing) {
    mSubClearAllAxes();
    mSubConvertProfileUnits(kAxis);
    mSubConvertQuickSetupUnits(kAxis);
    EXPECT_EQ(mnFctGetMotionMode(kAxis), -1);
}

}  // namespace

}  // namespace motion_mode_switch_test
