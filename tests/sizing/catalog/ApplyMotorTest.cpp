#include <gtest/gtest.h>

#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/catalog/basApplyMotor.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basParameterRecords.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace {

using engine_testing::SystemData;

constexpr int kAxis = 1;

// A catalog motor in basic units: 3000 rpm, 2 and 6 N m, 1.2 kg cm2, 0.8 N m/A, 3 kg, a brake
// of 0.2 kg cm2 and 0.5 kg, a 5:1 gear of 0.1 kg cm2.
tFoundMotor catalogMotor() {
    tFoundMotor m;
    m.Manufacturer = "Sample Arcturus Motion";
    m.ProductFamily = "AX Servo";
    m.ProductKey = "AX-075";
    m.Drive = "AXD-075 230V";
    m.MotorTypeID = 18;
    m.MaxSpeed = 50;  // rev/s
    m.RatedTorque = 2;
    m.MaxTorque = 6;
    m.Inertia = 1.2e-4;
    m.Kt = 0.8;
    m.Weight = 3 * 9.80665;
    m.BrakeInertia = 0.2e-4;
    m.BrakeWeight = 0.5 * 9.80665;
    m.GearRatio = 5;
    m.GearInertia = 0.1e-4;
    return m;
}

class ApplyMotor : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(system_.loaded());
        mSubClearAllAxes();
        mSubAddAxis(kAxis);
    }
    void TearDown() override { mSubClearAllAxes(); }

    tParameter parameter(int slot) {
        tParameter p;
        EXPECT_TRUE(mbFctGetMotorParameter(kAxis, slot, p));
        return p;
    }

    SystemData system_{SystemData::Source::Shipped};
};

struct ExpectedParameter {
    int slot;
    int unitID;
    double data;  // in the unit, from the basic value and the unit's factor
};

TEST_F(ApplyMotor, ValuesArriveInTheUnitsOfTheEnglishSystem) {
    gnUnitSystem = 0;
    mSubApplyMotorToAxis(kAxis, catalogMotor(), true);
    tMotor motor;
    ASSERT_EQ(mnFctGetMotorData(kAxis, motor), 10);
    EXPECT_EQ(motor.MotorIdentifier, 18);
    EXPECT_EQ(motor.MotorManufacturer, "Sample Arcturus Motion");
    EXPECT_EQ(motor.MotorProductFamily, "AX Servo");
    EXPECT_EQ(motor.MotorProductKey, "AX-075");
    EXPECT_EQ(motor.Drive, "AXD-075 230V");
    const double lbin = 0.1129848290276167;   // N m per lb in
    const double lbin2 = 0.0002926396534292;  // kg m2 per lb in2
    const double lbf = 4.4482216152605;       // N per lb
    const ExpectedParameter expected[] = {
        {0, 11, 3000},  // rpm: speed is the same in both systems
        {1, 56, 2 / lbin},
        {2, 56, 6 / lbin},
        {3, 60, 1.2e-4 / lbin2},
        {4, 71, 0.8 / lbin},
        {5, 52, 3 * 9.80665 / lbf},
        {6, 60, 0.2e-4 / lbin2},
        {7, 75, 5},  // the ratio has no unit of either system
        {8, 60, 0.1e-4 / lbin2},
        {9, 52, 0.5 * 9.80665 / lbf},
    };
    for (const ExpectedParameter& e : expected) {
        const tParameter p = parameter(e.slot);
        EXPECT_EQ(p.UnitID, e.unitID) << "slot " << e.slot;
        EXPECT_NEAR(p.Data, e.data, 1e-9 * e.data) << "slot " << e.slot;
        EXPECT_EQ(p.UnitText, msFctGetUnitText(e.unitID));
        // Data x Factor gives the catalog's basic value back.
        EXPECT_NEAR(p.Data * p.Factor, e.data * mnFctGetBasicUnitFactor(p.UnitType, e.unitID),
                    1e-12);
    }
}

TEST_F(ApplyMotor, SwitchingUnitSystemsKeepsTheBasicValues) {
    gnUnitSystem = 1;
    mSubApplyMotorToAxis(kAxis, catalogMotor(), true);
    // Metric defaults: N m, kg cm2, kg; rpm and the ratio as before.
    EXPECT_EQ(parameter(1).UnitID, 55);
    EXPECT_NEAR(parameter(1).Data, 2, 1e-12);
    EXPECT_EQ(parameter(3).UnitID, 94);
    EXPECT_NEAR(parameter(3).Data, 1.2, 1e-9);
    EXPECT_EQ(parameter(5).UnitID, 49);
    EXPECT_NEAR(parameter(5).Data, 3, 1e-12);
    EXPECT_EQ(parameter(0).UnitID, 11);
    EXPECT_NEAR(parameter(0).Data, 3000, 1e-9);
    EXPECT_EQ(parameter(7).UnitID, 75);
    const double metricInertia = parameter(3).Data * parameter(3).Factor;
    gnUnitSystem = 0;
    mSubApplyMotorToAxis(kAxis, catalogMotor(), true);
    EXPECT_EQ(parameter(3).UnitID, 60);
    EXPECT_NEAR(parameter(3).Data * parameter(3).Factor, metricInertia, 1e-15);
}

TEST_F(ApplyMotor, WithoutTheBrakeFlagTheBrakeValuesAreZero) {
    gnUnitSystem = 1;
    mSubApplyMotorToAxis(kAxis, catalogMotor(), false);
    EXPECT_EQ(parameter(6).Data, 0);
    EXPECT_EQ(parameter(6).UnitID, 94);  // the unit is still set
    EXPECT_EQ(parameter(9).Data, 0);
    EXPECT_EQ(parameter(9).UnitID, 49);
    EXPECT_NEAR(parameter(8).Data, 0.1, 1e-9);  // the gear inertia is no brake value
}

TEST_F(ApplyMotor, AnAxisWithoutMotorGetsTheGenericRows) {
    tMotor before;
    ASSERT_EQ(mnFctGetMotorData(kAxis, before), 0);
    tFoundMotor record = catalogMotor();
    record.MotorTypeID = 15;
    record.Drive = "-";
    mSubApplyMotorToAxis(kAxis, record, true);
    tMotor motor;
    ASSERT_EQ(mnFctGetMotorData(kAxis, motor), 10);
    EXPECT_EQ(motor.MotorIdentifier, 15);
    EXPECT_EQ(motor.Drive, "-");
    // The rows of the generic motor (type 10): text numbers as its catalogue rows give them.
    tMotor generic;
    mSubInitMotorData(generic, 10);
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(motor.MotorParameters[slot].TextID, generic.MotorParameters[slot].TextID);
        EXPECT_EQ(motor.MotorParameters[slot].UnitType, generic.MotorParameters[slot].UnitType);
    }
}

TEST_F(ApplyMotor, TheChangeIsNotSaved) {
    mSubTakeBaseline();
    ASSERT_EQ(mnFctAxesModified(), 0);
    mSubApplyMotorToAxis(kAxis, catalogMotor(), false);
    EXPECT_EQ(mnFctAxesModified(), 1);
}

// The record a motor is judged in takes its names and its values slot by slot, and gives the
// values back slot by slot: the slot order is the one the axis motor's parameters have.
TEST(FoundMotorRecord, TakesNamesAndValuesBySlot) {
    const tFoundMotor expected = catalogMotor();
    // The same motor's values in slot order: 0 speed, 1 rated and 2 peak torque, 3 rotor
    // inertia, 4 torque constant, 5 weight, 6 brake inertia, 7 gear ratio, 8 gear inertia, 9
    // brake weight.
    const MotorSlotValues values{50,          2,      6, 1.2e-4, 0.8,
                                 3 * 9.80665, 0.2e-4, 5, 0.1e-4, 0.5 * 9.80665};
    const tFoundMotor record = foundMotorRecord(
        {"Sample Arcturus Motion", "AX Servo", "AX-075", "AXD-075 230V", 18}, values);
    EXPECT_EQ(record.Manufacturer, expected.Manufacturer);
    EXPECT_EQ(record.ProductFamily, expected.ProductFamily);
    EXPECT_EQ(record.ProductKey, expected.ProductKey);
    EXPECT_EQ(record.Drive, expected.Drive);
    EXPECT_EQ(record.MotorTypeID, expected.MotorTypeID);
    EXPECT_EQ(record.MaxSpeed, expected.MaxSpeed);
    EXPECT_EQ(record.RatedTorque, expected.RatedTorque);
    EXPECT_EQ(record.MaxTorque, expected.MaxTorque);
    EXPECT_EQ(record.Inertia, expected.Inertia);
    EXPECT_EQ(record.Kt, expected.Kt);
    EXPECT_EQ(record.Weight, expected.Weight);
    EXPECT_EQ(record.BrakeInertia, expected.BrakeInertia);
    EXPECT_EQ(record.GearRatio, expected.GearRatio);
    EXPECT_EQ(record.GearInertia, expected.GearInertia);
    EXPECT_EQ(record.BrakeWeight, expected.BrakeWeight);
    // Nothing has been judged yet.
    EXPECT_EQ(record.DatabaseFile, "");
    EXPECT_EQ(record.MotorID, 0);
    EXPECT_FALSE(record.MeetsAll);
    EXPECT_EQ(motorSlotValues(record), values);
    EXPECT_EQ(motorSlotValues(expected), values);
}

TEST_F(ApplyMotor, AnAbsentAxisIsLeftAlone) {
    mSubApplyMotorToAxis(7, catalogMotor(), true);
    EXPECT_FALSE(mbFctAxisExists(7));
    tMotor motor;
    EXPECT_EQ(mnFctGetMotorData(kAxis, motor), 0);
}

}  // namespace
