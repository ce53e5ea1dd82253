#include "common/basUnitSystem.h"

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"

namespace {

const tUnit* findUnitRow(int nUnit) {
    for (const tUnit& unit : gaUnits) {
        if (unit.ID == nUnit) return &unit;
    }
    return nullptr;
}

std::vector<const tUnit*> unitsOfTypeAndClass(int nUnitType, const std::string& sClass) {
    std::vector<const tUnit*> candidates;
    for (const tUnit& unit : gaUnits) {
        if (unit.Type == nUnitType && unit.Class == sClass) candidates.push_back(&unit);
    }
    return candidates;
}

bool unitTypeIsOneOf(int nUnit, int a, int b, int c) {
    const tUnit* unit = findUnitRow(nUnit);
    return unit != nullptr && (unit->Type == a || unit->Type == b || unit->Type == c);
}

// Element of the current system's linear settings for the types that have one, -1 otherwise.
int linearSettingElement(int nUnitType) {
    switch (nUnitType) {
        case kUnitTypeLinearLength:
            return 0;
        case kUnitTypeLinearVelocity:
            return 1;
        case kUnitTypeLinearAcceleration:
            return 2;
        case kUnitTypePitch:
            return 3;
        case kUnitTypeWeight:
            return 4;
        case kUnitTypeTorque:
            return 5;
        case kUnitTypeInertia:
            return 6;
        case kUnitTypeTorqueConstant:
            return 7;
        default:
            return -1;
    }
}

int rotarySettingElement(int nUnitType) {
    switch (nUnitType) {
        case kUnitTypeRotaryLength:
            return 0;
        case kUnitTypeRotaryVelocity:
            return 1;
        case kUnitTypeRotaryAcceleration:
            return 2;
        default:
            return -1;
    }
}

bool offeredForType(int nRowType, int nUnitType) {
    if (nRowType == nUnitType) return true;
    if (nUnitType == kUnitTypeGeneralLength)
        return nRowType == kUnitTypeRotaryLength || nRowType == kUnitTypeLinearLength;
    if (nUnitType == kUnitTypeGeneralVelocity)
        return nRowType == kUnitTypeRotaryVelocity || nRowType == kUnitTypeLinearVelocity;
    return false;
}

}  // namespace

double mnFctGetConversionFactor(int nFrom, int nTo) {
    for (const tConversionFactor& row : gaConversionFactors) {
        if (row.From == nFrom && row.To == nTo) return row.Factor;
        if (row.From == nTo && row.To == nFrom) return row.Factor == 0.0 ? 0.0 : 1.0 / row.Factor;
    }
    return 1.0;
}

double mnFctGetBasicUnitFactor(int nUnitType, int nUnit) {
    if (nUnitType == -1) nUnitType = mnFctGetUnitType(nUnit);
    if (nUnitType == -1) return 1.0;
    const int basic = mnFctGetBasicUnit(nUnitType);
    if (nUnit == basic) return 1.0;
    return mnFctGetConversionFactor(nUnit, basic);
}

int mnFctGetUnitType(int nUnit) {
    const tUnit* unit = findUnitRow(nUnit);
    return unit == nullptr ? -1 : unit->Type;
}

int mnFctGetBasicUnit(int nUnitType) {
    // The general types carry no units of their own; their basic units are fixed.
    if (nUnitType == kUnitTypeGeneralLength) return kUnitRevolution;
    if (nUnitType == kUnitTypeGeneralVelocity) return kUnitRevPerSecond;
    if (nUnitType == kUnitTypeGeneralAcceleration) return kUnitRevPerSecondSq;
    for (const tUnit& unit : gaUnits) {
        if (unit.Type == nUnitType && unit.BasicUnit) return unit.ID;
    }
    return -1;
}

int mnFctGetUnitsOfType(int nUnitType, std::vector<int>& aList) {
    aList.clear();
    for (int position = 0; position < static_cast<int>(gaUnits.size()); ++position) {
        if (offeredForType(gaUnits[position].Type, nUnitType)) aList.push_back(position);
    }
    return static_cast<int>(aList.size());
}

int mnFctFindUnit(int nUnitType, int nSetting, const std::string& sClass) {
    const std::vector<const tUnit*> candidates = unitsOfTypeAndClass(nUnitType, sClass);
    nSetting = mnFctResolveUnitSetting(nUnitType, nSetting, sClass);
    if (nSetting < 0 || nSetting >= static_cast<int>(candidates.size())) return -1;
    return candidates[nSetting]->ID;
}

int mnFctResolveUnitSetting(int nUnitType, int nSetting, const std::string& sClass) {
    const std::vector<const tUnit*> candidates = unitsOfTypeAndClass(nUnitType, sClass);
    // A choice beyond the list (a hand-edited settings value) is as good as none: the type's
    // Default unit of the class.
    if (nSetting >= 0 && nSetting < static_cast<int>(candidates.size())) return nSetting;
    for (int position = 0; position < static_cast<int>(candidates.size()); ++position) {
        if (candidates[position]->Default) return position;
    }
    return -1;
}

std::string msFctGetUnitText(int nUnit) {
    if (nUnit == -1) return "";
    const tUnit* unit = findUnitRow(nUnit);
    return unit == nullptr ? "" : unit->Text;
}

int mnFctGetUnitSettingIndex(int nUnitType, int nUnitSystem) {
    const int rotary = rotarySettingElement(nUnitType);
    if (rotary >= 0) return gaRotaryUnits[rotary];
    const int linear = linearSettingElement(nUnitType);
    if (linear < 0) return -1;
    return nUnitSystem != 0 ? gaMetricUnits[linear] : gaEEUnits[linear];
}

int mnFctGetAccelerationUnit(int nVelocityUnit) {
    if (nVelocityUnit >= 10 && nVelocityUnit <= 15) return nVelocityUnit + 16;
    if (nVelocityUnit >= 18 && nVelocityUnit <= 25) return nVelocityUnit + 15;
    return -1;
}

int mnFctGetRevPerLengthUnit(int nLengthUnit) {
    switch (nLengthUnit) {
        case kUnitMetre:
            return kUnitRevPerMetre;
        case kUnitMillimetre:
            return kUnitRevPerMillimetre;
        case kUnitInch:
            return kUnitRevPerInch;
        case kUnitFoot:
            return kUnitRevPerFoot;
        default:
            return -1;
    }
}

int mnFctGetPitchLengthUnit(int nPitchUnit) {
    switch (nPitchUnit) {
        case kUnitMillimetrePerRev:
        case kUnitRevPerMillimetre:
            return kUnitMillimetre;
        case kUnitMetrePerRev:
        case kUnitRevPerMetre:
            return kUnitMetre;
        case kUnitInchPerRev:
        case kUnitRevPerInch:
            return kUnitInch;
        case kUnitFootPerRev:
        case kUnitRevPerFoot:
            return kUnitFoot;
        default:
            return -1;
    }
}

int mnFctGetReciprocalUnit(int nUnit) {
    for (const tConversionFactor& row : gaConversionFactors) {
        if (row.Factor != -1.0) continue;
        if (row.From == nUnit) return row.To;
        if (row.To == nUnit) return row.From;
    }
    return -1;
}

bool mbFctIsLinearUnit(int nUnit) {
    return unitTypeIsOneOf(nUnit, kUnitTypeLinearLength, kUnitTypeLinearVelocity,
                           kUnitTypeLinearAcceleration);
}

bool mbFctIsRotaryUnit(int nUnit) {
    return unitTypeIsOneOf(nUnit, kUnitTypeRotaryLength, kUnitTypeRotaryVelocity,
                           kUnitTypeRotaryAcceleration);
}

bool sameUnitKind(int unitA, int unitB) {
    return (mbFctIsLinearUnit(unitA) && mbFctIsLinearUnit(unitB)) ||
           (mbFctIsRotaryUnit(unitA) && mbFctIsRotaryUnit(unitB));
}

bool mbFctIsRevPerLengthUnit(int nUnit) {
    return nUnit == kUnitRevPerMillimetre || nUnit == kUnitRevPerMetre ||
           nUnit == kUnitRevPerInch || nUnit == kUnitRevPerFoot;
}

int mnFctSelectedUnit(int nUnitType) {
    const int rotary = rotarySettingElement(nUnitType);
    if (rotary >= 0) return gaRotaryUnits[rotary];
    if (nUnitType == kUnitTypeTime) return gaRotaryUnits[3];
    const int linear = linearSettingElement(nUnitType);
    if (linear < 0) return 0;
    return gnUnitSystem == 1 ? gaMetricUnits[linear] : gaEEUnits[linear];
}
