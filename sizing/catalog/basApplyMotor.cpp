#include "sizing/catalog/basApplyMotor.h"

#include <array>
#include <string>

#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basParameterRecords.h"

namespace {

constexpr int kBrakeInertiaSlot = 6;
constexpr int kBrakeWeightSlot = 9;

// One motor parameter slot and where its value comes from.
struct MotorValue {
    int slot;
    double tFoundMotor::*value;
    bool systemIndependent;  // its unit is taken from the class "NA"
};

// In the order the slots are written.
constexpr std::array<MotorValue, kMotorParameterSlots> kMotorValues = {{
    {0, &tFoundMotor::MaxSpeed, true},
    {1, &tFoundMotor::RatedTorque, false},
    {2, &tFoundMotor::MaxTorque, false},
    {3, &tFoundMotor::Inertia, false},
    {4, &tFoundMotor::Kt, false},
    {5, &tFoundMotor::Weight, false},
    {6, &tFoundMotor::BrakeInertia, false},
    {9, &tFoundMotor::BrakeWeight, false},
    {7, &tFoundMotor::GearRatio, true},
    {8, &tFoundMotor::GearInertia, false},
}};

std::string unitClass(bool systemIndependent) {
    if (systemIndependent) return "NA";
    return gnUnitSystem == 1 ? "M" : "EE";
}

// The parameter takes the unit chosen for its type and the catalog value expressed in it.
void writeValue(tParameter& parameter, double basicValue, bool systemIndependent) {
    parameter.UnitID = mnFctFindUnit(parameter.UnitType, mnFctSelectedUnit(parameter.UnitType),
                                     unitClass(systemIndependent));
    parameter.Factor = mnFctGetBasicUnitFactor(parameter.UnitType, parameter.UnitID);
    // A unit without a factor would turn every value into infinity; the value stays basic then.
    parameter.Data = parameter.Factor != 0 ? basicValue / parameter.Factor : basicValue;
    parameter.UnitText = msFctGetUnitText(parameter.UnitID);
}

}  // namespace

void mSubApplyMotorToAxis(int nAxisID, const tFoundMotor& tMotorRecord, bool bBrake) {
    tMotor motor;
    if (mnFctGetMotorData(nAxisID, motor) == 0) mSubInitMotorData(motor, kGenericMotor);
    motor.MotorManufacturer = tMotorRecord.Manufacturer;
    motor.MotorProductFamily = tMotorRecord.ProductFamily;
    motor.MotorProductKey = tMotorRecord.ProductKey;
    motor.Drive = tMotorRecord.Drive;
    motor.MotorIdentifier = tMotorRecord.MotorTypeID;
    for (const MotorValue& entry : kMotorValues) {
        const bool brakeValue = entry.slot == kBrakeInertiaSlot || entry.slot == kBrakeWeightSlot;
        tParameter& parameter = motor.MotorParameters[static_cast<std::size_t>(entry.slot)];
        writeValue(parameter, tMotorRecord.*entry.value, entry.systemIndependent);
        if (brakeValue && !bBrake) parameter.Data = 0;
    }
    mSubSetMotorData(nAxisID, motor, false);
}
