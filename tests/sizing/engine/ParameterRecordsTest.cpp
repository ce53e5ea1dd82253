#include <gtest/gtest.h>

#include <ostream>

#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basParameterRecords.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace {

using engine_testing::SystemData;

class ParameterRecords : public ::testing::Test {
  protected:
    void SetUp() override { mSubClearAllAxes(); }
    void TearDown() override { mSubClearAllAxes(); }
    SystemData data;
};

TEST_F(ParameterRecords, MechanismTakesTheOwnersRowsInCatalogueOrder) {
    tMechanism leadscrew;
    mSubInitMechanism(leadscrew, kLeadscrew);
    EXPECT_EQ(leadscrew.Identifier, 5);
    EXPECT_EQ(leadscrew.TextID, 10);
    ASSERT_EQ(leadscrew.DataNumber, 12);
    // The fixture stores the last row first; the Index order puts it back at slot 11.
    for (int slot = 0; slot < 12; ++slot)
        EXPECT_EQ(leadscrew.MechanismData[static_cast<std::size_t>(slot)].TextID, 700 + slot);
    const tParameter& pitch = leadscrew.MechanismData[3];
    EXPECT_EQ(pitch.UnitType, 10);
    EXPECT_EQ(pitch.Status, 0);
    EXPECT_EQ(pitch.HelpID, 2);
    EXPECT_EQ(pitch.Data, 0);
    EXPECT_EQ(pitch.UnitID, 47);  // the EE Default pitch unit, rev/in
    EXPECT_EQ(pitch.UnitText, "rev/in");
    EXPECT_DOUBLE_EQ(pitch.Factor, 1 / 25.4);  // rev/in to the basic rev/mm
}

TEST_F(ParameterRecords, EachUnitSystemGivesItsOwnUnitsOnly) {
    tMechanism ee;
    mSubInitMechanism(ee, kLeadscrew);
    gnUnitSystem = 1;
    tMechanism metric;
    mSubInitMechanism(metric, kLeadscrew);
    ASSERT_EQ(ee.DataNumber, metric.DataNumber);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(ee.MechanismData[i].UnitType, metric.MechanismData[i].UnitType);
        EXPECT_EQ(ee.MechanismData[i].Status, metric.MechanismData[i].Status);
        EXPECT_EQ(ee.MechanismData[i].TextID, metric.MechanismData[i].TextID);
        EXPECT_EQ(ee.MechanismData[i].HelpID, metric.MechanismData[i].HelpID);
    }
    EXPECT_EQ(ee.MechanismData[0].UnitID, 8);      // in
    EXPECT_EQ(metric.MechanismData[0].UnitID, 7);  // mm
    EXPECT_DOUBLE_EQ(ee.MechanismData[0].Factor, 25.4);
    EXPECT_DOUBLE_EQ(metric.MechanismData[0].Factor, 1);
    EXPECT_EQ(metric.MechanismData[0].UnitText, "mm");
    EXPECT_EQ(metric.MechanismData[3].UnitID, 43);
}

TEST_F(ParameterRecords, NoMechanismIsAnEmptyRecord) {
    tMechanism none;
    none.TextID = 9;
    none.Manufacturer = "x";
    mSubInitMechanism(none, kNoMechanism);
    EXPECT_EQ(none.Identifier, -1);
    EXPECT_EQ(none.DataNumber, 0);
    EXPECT_EQ(none.TextID, 0);
    EXPECT_EQ(none.Manufacturer, "");
}

TEST_F(ParameterRecords, NoMotorIsAnEmptyRecordNamedNoMotorDefined) {
    tMotor none;
    none.MotorProductKey = "old";
    mSubInitMotorData(none, -1);
    EXPECT_EQ(none.MotorIdentifier, -1);
    EXPECT_EQ(none.MotorDataNumber, 0);
    EXPECT_EQ(none.MotorTextID, 254);
    EXPECT_EQ(none.MotorProductKey, "");
}

TEST_F(ParameterRecords, GenericMotorHasItsTenParameters) {
    tMotor motor;
    mSubInitMotorData(motor, 10);
    EXPECT_EQ(motor.MotorTextID, 255);
    ASSERT_EQ(motor.MotorDataNumber, 10);
    EXPECT_EQ(motor.MotorParameters[0].UnitID, 11);  // rpm, the same in both systems
    EXPECT_EQ(motor.MotorParameters[4].UnitID, 71);  // EE Kt
    EXPECT_EQ(motor.MotorParameters[9].TextID, 809);
}

TEST_F(ParameterRecords, ReplacingByASmallerTypeLeavesTheSlotsAbove) {
    tMechanism mechanism;
    mSubInitMechanism(mechanism, kLeadscrew);
    mechanism.MechanismData[10].Data = 42;
    mSubInitMechanism(mechanism, kDisk);
    EXPECT_EQ(mechanism.DataNumber, 4);
    EXPECT_EQ(mechanism.TextID, 7);
    EXPECT_EQ(mechanism.MechanismData[0].TextID, 790);
    EXPECT_EQ(mechanism.MechanismData[10].Data, 42);
    EXPECT_EQ(mechanism.MechanismData[10].TextID, 710);
}

TEST_F(ParameterRecords, TypeWithoutRowsHasNoParameters) {
    tMechanism brake;
    mSubInitMechanism(brake, kBrake);
    EXPECT_EQ(brake.DataNumber, 0);
    EXPECT_EQ(brake.TextID, 626);
}

TEST_F(ParameterRecords, LoadTypeFillsTheAxisLoad) {
    mSubAddAxis(1);
    EXPECT_TRUE(mbFctSetLoadType(1, 21));
    EXPECT_EQ(mnFctGetLoadIdentifier(1), 21);
    EXPECT_EQ(mnFctGetLoadDataNumber(1), 4);
    tParameter density;
    ASSERT_TRUE(mbFctGetLoadParameter(1, 2, density));
    EXPECT_EQ(density.UnitID, 63);  // lb/in3, the EE unit of the fixed density type
    EXPECT_TRUE(gaAxes[0].LoadDefined);

    EXPECT_TRUE(mbFctSetLoadType(1, -1));
    EXPECT_FALSE(gaAxes[0].LoadDefined);
    EXPECT_EQ(mnFctGetLoadDataNumber(1), 0);
    EXPECT_FALSE(mbFctSetLoadType(2, 21));
}

TEST_F(ParameterRecords, RowsBeyondTheCapacityAreLeftOut) {
    // The fixture gives load type 23 eight rows; a load has six slots.
    mSubAddAxis(1);
    ASSERT_TRUE(mbFctSetLoadType(1, 23));
    EXPECT_EQ(mnFctGetLoadDataNumber(1), kLoadDataSlots);
    EXPECT_EQ(gaAxes[0].LoadData[5].TextID, 825);
}

struct TypeCase {
    int type;
    int textID;
    bool linear;
    int legacyCount;
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << "type " << c.type; }

class MechanismTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(MechanismTypes, NameLinearityAndOlderFileCount) {
    const TypeCase& c = GetParam();
    EXPECT_EQ(mechanismTypeTextID(c.type), c.textID);
    EXPECT_EQ(mbFctIsLinearMechanism(c.type), c.linear);
    EXPECT_EQ(mnFctGetLegacyDataNumber(c.type), c.legacyCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, MechanismTypes,
                         ::testing::Values(TypeCase{0, 6, false, 12}, TypeCase{50, 6, false, 0},
                                           TypeCase{1, 8, true, 11}, TypeCase{2, 95, false, 11},
                                           TypeCase{64, 95, false, 0}, TypeCase{3, 7, false, 4},
                                           TypeCase{4, 9, false, 4}, TypeCase{5, 10, true, 12},
                                           TypeCase{6, 11, true, 11}, TypeCase{7, 12, false, 8},
                                           TypeCase{9, 472, true, 11}, TypeCase{61, 493, true, 11},
                                           TypeCase{62, 494, true, 11}, TypeCase{65, 547, false, 0},
                                           TypeCase{66, 552, false, 4},
                                           TypeCase{67, 567, false, 17},
                                           TypeCase{68, 589, false, 13},
                                           TypeCase{69, 598, false, 8}, TypeCase{70, 600, false, 8},
                                           TypeCase{71, 602, true, 11}, TypeCase{72, 626, false, 6},
                                           TypeCase{74, 632, true, 11}, TypeCase{-1, 0, false, 0},
                                           TypeCase{8, 0, false, 0}, TypeCase{73, 0, false, 0}));

TEST(MotorTypeNames, TheTwoTablesDiffer) {
    EXPECT_EQ(mnFctGetMotorTypeTextID(-1), 254);
    EXPECT_EQ(msFctGetMotorTypeText(-1), "Generic Motor");
    EXPECT_EQ(mnFctGetMotorTypeTextID(10), 255);
    EXPECT_EQ(mnFctGetMotorTypeTextID(18), 419);
    EXPECT_EQ(mnFctGetMotorTypeTextID(16), -1);
    EXPECT_EQ(msFctGetMotorTypeText(16), msFctResText(355));
    EXPECT_EQ(mnFctGetMotorTypeTextID(200), -1);
    EXPECT_EQ(msFctGetMotorTypeText(200), msFctResText(356));
    EXPECT_EQ(msFctGetMotorTypeText(99), "Generic Motor");
    EXPECT_EQ(msFctGetMotorTypeText(15), msFctResText(260));
}

TEST(NegativeEntries, OnlyThrustAndTensionSlots) {
    EXPECT_TRUE(mbFctParameterAllowsNegative(5, 7));
    EXPECT_FALSE(mbFctParameterAllowsNegative(5, 8));
    EXPECT_TRUE(mbFctParameterAllowsNegative(1, 8));
    EXPECT_TRUE(mbFctParameterAllowsNegative(6, 8));
    EXPECT_TRUE(mbFctParameterAllowsNegative(61, 9));
    EXPECT_TRUE(mbFctParameterAllowsNegative(62, 9));
    EXPECT_FALSE(mbFctParameterAllowsNegative(62, 8));
    EXPECT_FALSE(mbFctParameterAllowsNegative(71, 7));
    EXPECT_FALSE(mbFctParameterAllowsNegative(-1, 8));
    EXPECT_FALSE(mbFctParameterAllowsNegative(1, -1));
}

}  // namespace
