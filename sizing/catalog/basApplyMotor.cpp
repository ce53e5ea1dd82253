#include "sizing/catalog/basApplyMotor.h"

#include <array>
#include <string>

#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basParameterRecords.h"

namespace {

// One motor parameter slot (its value is the record's kMotorSlotValues[slot]) and the class of
// its unit.
struct MotorValue {
    int slot;
    bool systemIndependent;  // its unit is taken from the class "NA"
};

// In the order the slots are written.
constexpr std::array<MotorValue, kMotorParameterSlots> kMotorValues = {{
    {kMaxSpeedSlot, true},
    {kRatedTorqueSlot, false},
    {kMaxTorqueSlot, false},
    {kRotorInertiaSlot, false},
    {kTorqueConstantSlot, false},
    {kMotorWeightSlot, false},
    {kBrakeInertiaSlot, false},
    {kBrakeWeightSlot, false},
    {kGearRatioSlot, true},
    {kGearInertiaSlot, false},
}};

std::string unitClass(bool systemIndependent) {
    if (systemIndependent) return "NA";
    return gnUnitSystem == 1 ? "M" : "EE";
}

}  // namespace

void MotorApplier::apply(const tFoundMotor& tMotorRecord) {
    tMotor motor;
    if (mnFctGetMotorData(axis_, motor) == 0) mSubInitMotorData(motor, kGenericMotor);
    motor.MotorManufacturer = tMotorRecord.Manufacturer;
    motor.MotorProductFamily = tMotorRecord.ProductFamily;
    motor.MotorProductKey = tMotorRecord.ProductKey;
    motor.Drive = tMotorRecord.Drive;
    motor.MotorIdentifier = tMotorRecord.MotorTypeID;
    for (const MotorValue& entry : kMotorValues) {
        const auto slot = static_cast<std::size_t>(entry.slot);
        tParameter& parameter = motor.MotorParameters[slot];
        ParameterUnit& unit = units_[slot];
        // The parameter takes the unit chosen for its type.
        if (!unit.known || unit.unitType != parameter.UnitType) {
            unit.known = true;
            unit.unitType = parameter.UnitType;
            unit.unitId = mnFctFindUnit(parameter.UnitType, mnFctSelectedUnit(parameter.UnitType),
                                        unitClass(entry.systemIndependent));
            unit.factor = mnFctGetBasicUnitFactor(parameter.UnitType, unit.unitId);
            unit.text = msFctGetUnitText(unit.unitId);
        }
        parameter.UnitID = unit.unitId;
        parameter.Factor = unit.factor;
        parameter.UnitText = unit.text;
        // A unit without a factor would turn every value into infinity; the value stays basic
        // then.
        const double basicValue = tMotorRecord.*kMotorSlotValues[slot];
        parameter.Data = unit.factor != 0 ? basicValue / unit.factor : basicValue;
        const bool brakeValue = entry.slot == kBrakeInertiaSlot || entry.slot == kBrakeWeightSlot;
        if (brakeValue && !brake_) parameter.Data = 0;
    }
    mSubSetMotorData(axis_, motor, false);
}

void mSubApplyMotorToAxis(int nAxisID, const tFoundMotor& tMotorRecord, bool bBrake) {
    MotorApplier(nAxisID, bBrake).apply(tMotorRecord);
}
