#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "common/basGlobalFunctions.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basUnitConversion.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace {

using engine_testing::SystemData;

tParameter valueIn(int unitType, int unit, double data) {
    tParameter p;
    p.UnitType = unitType;
    p.UnitID = unit;
    p.Factor = mnFctGetBasicUnitFactor(unitType, unit);
    p.UnitText = msFctGetUnitText(unit);
    p.Data = data;
    p.Status = 1;
    p.TextID = 703;
    p.HelpID = 2;
    return p;
}

struct SnapCase {
    double value;
    double snapped;
};

void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.value; }

class SnapToInteger : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapToInteger, WithinTheToleranceOfAWholeNumber) {
    EXPECT_EQ(mnFctSnapToInteger(GetParam().value), GetParam().snapped);
}

INSTANTIATE_TEST_SUITE_P(Cases, SnapToInteger,
                         ::testing::Values(SnapCase{2.99999, 3}, SnapCase{3.00001, 3},
                                           SnapCase{1.99998, 2}, SnapCase{2.9999, 2.9999},
                                           SnapCase{0.99999, 0.99999},
                                           SnapCase{-2.999999, -2.999999}, SnapCase{0, 0},
                                           SnapCase{1, 1}, SnapCase{12.5, 12.5}));

struct ReciprocalCase {
    int from;
    int to;
    double value;
    double result;
};

void PrintTo(const ReciprocalCase& c, std::ostream* os) {
    *os << c.from << "_to_" << c.to << "_of_" << c.value;
}

class ReciprocalPitch : public ::testing::TestWithParam<ReciprocalCase> {};

TEST_P(ReciprocalPitch, ThroughMillimetresPerInch) {
    const ReciprocalCase& c = GetParam();
    EXPECT_DOUBLE_EQ(mnFctConvertReciprocalUnit(c.from, c.to, c.value), c.result);
}

// x mm/rev are 25.4 / x rev/in; x rev/mm are 1 / (25.4 x) in/rev.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReciprocalPitch,
    ::testing::Values(ReciprocalCase{41, 47, 0, 0}, ReciprocalCase{41, 45, 2, 0},
                      ReciprocalCase{41, 47, 2, 12.7}, ReciprocalCase{47, 41, 12.7, 2},
                      ReciprocalCase{43, 45, 2, 1 / 50.8}, ReciprocalCase{45, 43, 1 / 50.8, 2},
                      ReciprocalCase{43, 47, 2, 0}));

class UnitConversion : public ::testing::Test {
  protected:
    void SetUp() override {
        mSubClearAllAxes();
        mSubInitMechanismClipboard();
    }
    void TearDown() override {
        mSubClearAllAxes();
        mSubInitMechanismClipboard();
    }
    SystemData data;
};

TEST_F(UnitConversion, ParameterUnitBetweenReciprocalPartners) {
    tParameter pitch = valueIn(10, 41, 4);
    mSubConvertParameterUnit(pitch, 43);
    EXPECT_DOUBLE_EQ(pitch.Data, 0.25);
    EXPECT_EQ(pitch.UnitID, 43);
    EXPECT_EQ(pitch.UnitText, "rev/mm");
    EXPECT_EQ(pitch.Factor, 1);
    mSubConvertParameterUnit(pitch, 47);  // 0.25 rev/mm = 6.35 rev/in
    EXPECT_DOUBLE_EQ(pitch.Data, 6.35);
    mSubConvertParameterUnit(pitch, 45);
    EXPECT_DOUBLE_EQ(pitch.Data, 1 / 6.35);
    EXPECT_EQ(pitch.Status, 1);
    EXPECT_EQ(pitch.TextID, 703);
    EXPECT_EQ(pitch.HelpID, 2);
}

TEST_F(UnitConversion, ParameterUnitSnapsOntoWholeNumbers) {
    tParameter length = valueIn(3, 7, 50.8);
    mSubConvertParameterUnit(length, 8);
    EXPECT_EQ(length.Data, 2);  // 50.8 / 25.4 lands a rounding error away from 2
    EXPECT_EQ(length.Factor, 25.4);
}

TEST_F(UnitConversion, ParameterUnitLooksUpAMissingType) {
    tParameter length = valueIn(3, 8, 1);
    length.UnitType = -1;
    mSubConvertParameterUnit(length, 7);
    EXPECT_EQ(length.UnitType, 3);
    EXPECT_DOUBLE_EQ(length.Data, 25.4);
}

TEST_F(UnitConversion, WeightSwitchesSystemAndBack) {
    tParameter weight = valueIn(11, 52, 10);
    mSubConvertToUnitSystem(weight, 1);
    EXPECT_EQ(weight.UnitID, 51);
    EXPECT_DOUBLE_EQ(weight.Data, 44.482216152605);
    EXPECT_EQ(weight.UnitText, "N");
    mSubConvertToUnitSystem(weight, 0);
    EXPECT_EQ(weight.UnitID, 52);
    EXPECT_NEAR(weight.Data, 10, 1e-12);
    EXPECT_DOUBLE_EQ(weight.Factor, 4.4482216152605);
}

TEST_F(UnitConversion, TypeWithoutUnitsInTheSystemStaysAsItIs) {
    tParameter ratio = valueIn(15, 0, 7);
    ratio.Factor = 1;
    tParameter general = valueIn(1, 1, 3);
    for (int system : {1, 0}) {
        mSubConvertToUnitSystem(ratio, system);
        mSubConvertToUnitSystem(general, system);
    }
    EXPECT_EQ(ratio.UnitID, 0);
    EXPECT_EQ(ratio.Factor, 1);
    EXPECT_EQ(ratio.Data, 7);
    EXPECT_EQ(general.UnitID, 1);
    EXPECT_EQ(general.Data, 3);
}

struct PitchCase {
    int unit;
    double value;
    int system;
    int setting;  // the pitch unit setting of the target system
    int expectedUnit;
    double expected;
};

void PrintTo(const PitchCase& c, std::ostream* os) {
    *os << c.value << "_in_" << c.unit << "_to_" << c.expectedUnit;
}

class PitchSystemSwitch
    : public ::testing::TestWithParam<std::tuple<SystemData::Source, PitchCase>> {
  protected:
    SystemData data{std::get<0>(GetParam())};
};

TEST_P(PitchSystemSwitch, KeepsValueAndSign) {
    ASSERT_TRUE(data.loaded());
    const PitchCase& c = std::get<1>(GetParam());
    (c.system == 1 ? gaMetricUnits : gaEEUnits)[3] = c.setting;
    tParameter pitch = valueIn(10, c.unit, c.value);
    mSubConvertToUnitSystem(pitch, c.system);
    EXPECT_EQ(pitch.UnitID, c.expectedUnit);
    EXPECT_NEAR(pitch.Data, c.expected, 1e-12 * c.expected);
    EXPECT_GT(pitch.Data, 0);
}

using engine_testing::kPitchSetting41;
using engine_testing::kPitchSetting43;
using engine_testing::kPitchSetting45;
using engine_testing::kPitchSetting47;

// 5 mm/rev = 0.2 rev/mm = 5 / 25.4 in/rev = 25.4 / 5 rev/in, and so on for each start unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PitchSystemSwitch,
    ::testing::Combine(
        ::testing::Values(SystemData::Source::Fixture, SystemData::Source::Shipped),
        ::testing::Values(PitchCase{41, 5, 0, kPitchSetting47, 47, 25.4 / 5},
                          PitchCase{41, 5, 0, kPitchSetting45, 45, 5 / 25.4},
                          PitchCase{41, 5, 1, kPitchSetting43, 43, 0.2},
                          PitchCase{43, 0.2, 0, kPitchSetting47, 47, 0.2 * 25.4},
                          PitchCase{43, 0.2, 0, kPitchSetting45, 45, 1 / (25.4 * 0.2)},
                          PitchCase{43, 0.2, 1, kPitchSetting41, 41, 5},
                          PitchCase{45, 0.5, 1, kPitchSetting43, 43, 1 / (25.4 * 0.5)},
                          PitchCase{45, 0.5, 1, kPitchSetting41, 41, 12.7},
                          PitchCase{45, 0.5, 0, kPitchSetting47, 47, 2},
                          PitchCase{47, 4, 1, kPitchSetting43, 43, 4 / 25.4},
                          PitchCase{47, 4, 1, kPitchSetting41, 41, 25.4 / 4},
                          PitchCase{47, 4, 0, kPitchSetting45, 45, 0.25})),
    [](const auto& info) {
        const PitchCase& c = std::get<1>(info.param);
        return std::string(engine_testing::sourceName(std::get<0>(info.param))) + "_" +
               std::to_string(c.unit) + "_to_" + std::to_string(c.expectedUnit);
    });

TEST_F(UnitConversion, PickingTheSameSystemKeepsALeadscrewPitchPositive) {
    // The pitch entered in mm/rev while the Metric setting chooses rev/mm.
    gnUnitSystem = 1;
    mSubAddAxis(1);
    mSubAppendMechanism(1, kLeadscrew);
    tMechanism screw;
    mnFctGetMechanism(1, 0, screw);
    mSubConvertParameterUnit(screw.MechanismData[3], 41);
    screw.MechanismData[3].Data = 5;
    mSubSetMechanism(1, 0, screw);
    mSubConvertAxesToUnitSystem();
    mnFctGetMechanism(1, 0, screw);
    EXPECT_EQ(screw.MechanismData[3].UnitID, 43);
    EXPECT_DOUBLE_EQ(screw.MechanismData[3].Data, 0.2);
}

TEST_F(UnitConversion, MechanismVelocityConvertsOnlyInALinearUnit) {
    mSubAddAxis(1);
    mSubAppendMechanism(1, kLeadscrew);
    mSubAppendMechanism(1, kLinearActuator);
    mSubSetMechanismParameterValue(1, 0, 11, 300);  // terminal velocity in rpm
    tMechanism actuator;
    mnFctGetMechanism(1, 1, actuator);
    tParameter& velocity = actuator.MechanismData[8];
    ASSERT_EQ(velocity.UnitType, 4);
    mSubConvertParameterUnit(velocity, 13);
    velocity.Data = 2;  // in/s
    mSubSetMechanism(1, 1, actuator);
    gnUnitSystem = 1;
    mSubConvertAxesToUnitSystem();
    const tParameter& rotary = gaAxes[0].Mechanisms[0].MechanismData[11];
    EXPECT_EQ(rotary.UnitID, 11);
    EXPECT_EQ(rotary.Data, 300);
    const tParameter& linear = gaAxes[0].Mechanisms[1].MechanismData[8];
    EXPECT_EQ(linear.UnitID, 12);
    EXPECT_DOUBLE_EQ(linear.Data, 50.8);
    EXPECT_EQ(linear.UnitType, 4);
}

// A segment whose velocities, acceleration and distance are in linear units, as a linear-mode
// profile holds them.
tSegment linearSegment() {
    tSegment s;
    s.InitialVelocity = valueIn(6, 13, 1);
    s.FinalVelocity = valueIn(6, 13, 4);
    s.Acceleration = valueIn(9, 29, 8);
    s.Duration = valueIn(22, 80, 0.5);
    s.Distance = valueIn(3, 8, 1.25);
    s.LoadWeightApplied = valueIn(15, 0, 1);
    s.ThrustForcesApplied = valueIn(15, 0, 1);
    for (tParameter* p : {&s.InitialVelocity, &s.FinalVelocity}) p->UnitType = 4;
    s.Acceleration.UnitType = 7;
    s.Distance.UnitType = 1;
    return s;
}

TEST_F(UnitConversion, LinearProfileFollowsTheSystemRotaryProfileStays) {
    for (int mode : {0, 1}) {
        tAxis axis;
        mSubInitAxis(axis);
        axis.AxisID = mode + 1;
        axis.MotionMode = mode;
        axis.MotionSegments = {linearSegment()};
        axis.QuickSetupData[0] = valueIn(4, 13, 4);
        axis.QuickSetupData[2] = valueIn(1, 8, 10);
        axis.QuickSetupData[6] = valueIn(4, 13, 9);
        mSubAddAxis(axis.AxisID);
        mSubPutAxisRecord(axis, mode);
    }
    gnUnitSystem = 1;
    mSubConvertAxesToUnitSystem();
    const tAxis& rotary = gaAxes[0];
    EXPECT_EQ(rotary.MotionSegments[0].FinalVelocity.UnitID, 13);
    EXPECT_EQ(rotary.MotionSegments[0].FinalVelocity.Data, 4);
    EXPECT_EQ(rotary.QuickSetupData[2].UnitID, 8);

    const tSegment& s = gaAxes[1].MotionSegments[0];
    EXPECT_EQ(s.FinalVelocity.UnitID, 12);
    EXPECT_DOUBLE_EQ(s.FinalVelocity.Data, 101.6);
    EXPECT_EQ(s.Acceleration.UnitID, 28);
    EXPECT_DOUBLE_EQ(s.Acceleration.Data, 203.2);
    EXPECT_EQ(s.Distance.UnitID, 7);
    EXPECT_DOUBLE_EQ(s.Distance.Data, 31.75);
    EXPECT_EQ(s.Duration.Data, 0.5);
    EXPECT_EQ(s.InitialVelocity.UnitType, 4);
    EXPECT_EQ(s.FinalVelocity.UnitType, 4);
    EXPECT_EQ(s.Acceleration.UnitType, 7);
    EXPECT_EQ(s.Distance.UnitType, 1);
    const tAxis& linear = gaAxes[1];
    EXPECT_EQ(linear.QuickSetupData[0].UnitID, 12);
    EXPECT_EQ(linear.QuickSetupData[0].UnitType, 4);
    EXPECT_DOUBLE_EQ(linear.QuickSetupData[2].Data, 254);
    EXPECT_EQ(linear.QuickSetupData[2].UnitType, 1);
    EXPECT_EQ(linear.QuickSetupData[6].UnitID, 13);  // the spare slot is left alone
}

TEST_F(UnitConversion, OnlyTheLiveAxesConvert) {
    mSubAddAxis(1);
    mSubAppendMechanism(1, kRackPinion);
    mSubTakeBaseline();
    mSubCopyMechanismToClipboard(1, 0);
    gnUnitSystem = 1;
    mSubConvertAxesToUnitSystem();
    EXPECT_EQ(gaAxes[0].Mechanisms[0].MechanismData[0].UnitID, 7);
    EXPECT_EQ(gaAxesBaseline[0].Mechanisms[0].MechanismData[0].UnitID, 8);
    EXPECT_EQ(gtMechanismClipboard.MechanismData[0].UnitID, 8);
    EXPECT_EQ(mnFctAxesModified(), 1);
}

TEST_F(UnitConversion, RotaryAndLinearThroughThePitch) {
    // 100 mm/s at 0.2 rev/mm is 20 rev/s = 1200 rpm.
    tParameter velocity = valueIn(6, 12, 100);
    mSubConvertParameterToRotary(velocity, 11, 0.2, 43);
    EXPECT_EQ(velocity.UnitType, 5);
    EXPECT_EQ(velocity.UnitID, 11);
    EXPECT_DOUBLE_EQ(velocity.Data, 1200);
    EXPECT_DOUBLE_EQ(velocity.Factor, 1.0 / 60);
    // And back, into in/s: 100 mm/s = 100 / 25.4 in/s.
    mSubConvertParameterToLinear(velocity, 13, 0.2, 43);
    EXPECT_EQ(velocity.UnitType, 6);
    EXPECT_EQ(velocity.UnitID, 13);
    EXPECT_DOUBLE_EQ(velocity.Data, 100 / 25.4);

    // The same pitch given as 5 mm/rev, or as 25.4 / 5 rev/in, gives the same result.
    for (auto [pitch, unit] : {std::pair{5.0, 41}, std::pair{25.4 / 5, 47}}) {
        tParameter distance = valueIn(3, 7, 10);
        mSubConvertParameterToRotary(distance, 1, pitch, unit);
        EXPECT_DOUBLE_EQ(distance.Data, 2);
        EXPECT_EQ(distance.UnitType, 2);
    }
}

// A general velocity changes kind by the unit it is in and keeps its general type: 1200 rpm at
// 0.2 rev/mm is 20 rev/s / 0.2 rev/mm = 100 mm/s (unit 12), and back to rpm (unit 11).
TEST_F(UnitConversion, GeneralValueChangesKindByItsUnitAndKeepsItsType) {
    const struct {
        int unit;
        double data;
    } steps[] = {{12, 100}, {11, 1200}};
    tParameter velocity = valueIn(4, 11, 1200);
    for (const auto& step : steps) {
        convertBetweenKinds(velocity, step.unit, 0.2, 43);
        EXPECT_EQ(velocity.UnitType, 4) << step.unit;
        EXPECT_EQ(velocity.UnitID, step.unit);
        EXPECT_DOUBLE_EQ(velocity.Data, step.data);
    }
}

TEST_F(UnitConversion, ZeroPitchGivesZero) {
    tParameter velocity = valueIn(5, 11, 1200);
    mSubConvertParameterToLinear(velocity, 12, 0, 43);
    EXPECT_EQ(velocity.Data, 0);
    EXPECT_EQ(velocity.UnitID, 12);
}

TEST_F(UnitConversion, FormatInTheChosenUnit) {
    std::string text = "old";
    gaEEUnits[3] = kPitchSetting47;
    EXPECT_EQ(msFctFormatInUnit(5, 10, 41, text, "EE"), msFctFormatValue(25.4 / 5));
    EXPECT_EQ(text, "rev/in");
    gnUnitSystem = 1;
    gaMetricUnits[3] = kPitchSetting43;
    EXPECT_EQ(msFctFormatInUnit(5, 10, 41, text, "M"), msFctFormatValue(0.2));
    EXPECT_EQ(text, "rev/mm");
    EXPECT_EQ(msFctFormatInUnit(7.5, 15, 0, text, "M"), msFctFormatValue(7.5));
    EXPECT_EQ(text, "");
}

}  // namespace
