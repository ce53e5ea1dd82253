#include "sizing/design/DesignTableRules.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "common/ClsMessageSystem.h"
#include "common/EntryCheck.h"
#include "common/UnitCodes.h"
#include "common/basCatalogLists.h"
#include "common/basCatalogMotor.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/catalog/CatalogMotorRows.h"
#include "sizing/catalog/basApplyMotor.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/ValueRules.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basLinearFactor.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basUnitConversion.h"

namespace {

// One look-up list row of the ownership table: the mechanism types it covers and the parameter
// indexes that take a coefficient, a density or an efficiency.
struct LookupRows {
    std::vector<int> types;
    std::vector<int> coefficient;
    std::vector<int> density;
    std::vector<int> efficiency;
};

const std::vector<LookupRows>& mechanismLookupRows() {
    static const std::vector<LookupRows> rows = {
        {{kBeltPulley}, {}, {3, 8}, {10}},
        {{kConveyor}, {6}, {}, {7}},
        {{kCoupling}, {}, {4}, {}},
        {{kDisk}, {}, {3}, {}},
        {{kGearbox, kRightAngleGearbox}, {}, {}, {0}},
        {{kLeadscrew}, {5}, {2}, {4}},
        {{kRackPinion}, {7}, {4}, {6}},
        {{kRotaryTable}, {3}, {6}, {0}},
        {{kNipRoll, kCenterDrivenWinder, kSurfaceDrivenWinder}, {}, {3, 8}, {}},
        {{kRotaryTableWithGear}, {}, {2, 8, 17}, {12}},
        {{kGears}, {}, {2, 7}, {11}},
        {{kServoReducer, kRightAngleServoReducer}, {}, {}, {3}},
        {{kLinearActuator, kFestoDgeLinearActuator}, {4}, {}, {3}},
        {{kBrake}, {}, {5}, {}},
    };
    return rows;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

int kindOf(const LookupRows& rows, int slot) {
    if (contains(rows.coefficient, slot)) return kLookupCoefficient;
    if (contains(rows.density, slot)) return kLookupDensity;
    if (contains(rows.efficiency, slot)) return kLookupEfficiency;
    return kLookupNone;
}

// The combo items of the load types, in item order.
constexpr int kLoadTypesByItem[] = {kNoLoad,
                                    kWeightOnlyLoad,
                                    kSolidCylinderLoad,
                                    kHollowCylinderLoad,
                                    kSolidRectangularLoad,
                                    kEnteredInertiaLoad};
constexpr int kWeightOnlyItem = 1;

// The hint that goes with a refused rotary/linear change: what the mechanism still lacks.
int missingFactorHint(int mechanismType) {
    switch (mechanismType) {
        case kConveyor:
            return 142;
        case kLeadscrew:
        case kRackPinion:
        case kLinearActuator:
        case kFestoDgeLinearActuator:
            return 141;
        case kNipRoll:
            return 473;
        default:
            return 0;
    }
}

bool parameterOf(int axis, ParameterTable table, int position, int slot, tParameter& parameter) {
    switch (table) {
        case ParameterTable::Motor:
            return mbFctGetMotorParameter(axis, slot, parameter);
        case ParameterTable::Load:
            return mbFctGetLoadParameter(axis, slot, parameter);
        case ParameterTable::Mechanism: {
            tMechanism mechanism;
            if (mnFctGetMechanism(axis, position, mechanism) == 0) return false;
            if (slot < 0 || slot >= kMechanismDataSlots) return false;
            parameter = mechanism.MechanismData[static_cast<std::size_t>(slot)];
            return true;
        }
    }
    return false;
}

// The rotary/linear change of a velocity or acceleration of a linear mechanism: False when the
// mechanism has no revolutions-per-length factor yet.
bool convertThroughFactor(const tMechanism& mechanism, tParameter& parameter, int unit) {
    double factor = 0;
    int factorUnit = -1;
    mbFctGetMechanismLinearFactor(mechanism, factor, factorUnit, false);
    if (factor <= 0) {
        showMessage({.level = platform::kLevelWarning,
                     .buttons = platform::kButtonsOk,
                     .textNumber = 140,
                     .extraText = missingFactorHint(mechanism.Identifier) == 0
                                      ? std::string()
                                      : msFctResText(missingFactorHint(mechanism.Identifier)),
                     .code = 2002});
        return false;
    }
    convertBetweenKinds(parameter, unit, factor, factorUnit);
    return true;
}

// A value in a new unit is held only within the limit of values, as a typed one is: a unit change
// past it would leave a value that no file saves. Says so (text 619) when it is not; and (text
// 643) when a change between rotary and linear units takes it closer to 0 than any entry.
bool keepsEntryLimit(const tParameter& converted) {
    if (const std::optional<double> beyond = beyondEntryLimit(converted.Data, converted.Factor)) {
        mSubWarnValueTooLarge(*beyond);
        return false;
    }
    if (const std::optional<double> below = belowEntryLimit(converted.Data, converted.Factor)) {
        mSubWarnValueTooSmall(*below);
        return false;
    }
    return true;
}

// The words of a value no part can have; an entry refused for one says so (code 3005).
constexpr int kEfficiencyAbove100Text = 640;
constexpr int kCountNotWholeText = 641;
constexpr int kInnerBeyondOuterText = 642;
constexpr int kValueNotPossibleCode = 3005;

// "Roll Inner Diameter 200 mm": a parameter as the refusal of a pair names it.
std::string namedValue(const tParameter& parameter, double value) {
    return msFctResText(parameter.TextID) + " " + msFctFormatValue(value) + " " +
           parameter.UnitText;
}

// The fault of the value in its row, and the other diameter of its pair where it has one.
ValueFault faultInPlace(int axis, ParameterTable table, int position, int slot, double value,
                        tParameter& partner) {
    if (table == ParameterTable::Mechanism) {
        tMechanism mechanism;
        if (mnFctGetMechanism(axis, position, mechanism) == 0) return ValueFault::None;
        const int other = mechanismPairedSlot(mechanism.Identifier, slot);
        if (other >= 0) partner = mechanism.MechanismData[static_cast<std::size_t>(other)];
        return mechanismValueFault(mechanism, slot, value);
    }
    const tAxis* record = findAxis(axis);
    if (table != ParameterTable::Load || record == nullptr) return ValueFault::None;
    const int other = loadPairedSlot(record->LoadIdentifier, slot);
    if (other >= 0) partner = record->LoadData[static_cast<std::size_t>(other)];
    return loadValueFault(*record, slot, value);
}

// Refuses with a word a value that no part can have in the row: an efficiency above 100 %, a
// count that is no whole number, an inner diameter larger than the outer one (either entered
// second); True when the value may stand.
bool possibleInPlace(int axis, ParameterTable table, int position, const tParameter& parameter,
                     int slot, const std::string& text, double value) {
    tParameter partner;
    const ValueFault fault = faultInPlace(axis, table, position, slot, value, partner);
    if (fault == ValueFault::None) return true;
    Message message{.level = platform::kLevelWarning,
                    .buttons = platform::kButtonsOk,
                    .code = kValueNotPossibleCode};
    switch (fault) {
        case ValueFault::EfficiencyAbove100:
            message.textNumber = kEfficiencyAbove100Text;
            message.extraText = "\"" + text + "\"";
            break;
        case ValueFault::CountNotWhole:
            message.textNumber = kCountNotWholeText;
            message.extraText = "\"" + text + "\"";
            break;
        default:
            message.textNumber = kInnerBeyondOuterText;
            message.extraText =
                namedValue(parameter, value) + ", " + namedValue(partner, partner.Data);
            break;
    }
    showMessage(message);
    return false;
}

}  // namespace

int mechanismLookupKind(int nMechanismType, int nSlot) {
    for (const LookupRows& rows : mechanismLookupRows())
        if (contains(rows.types, nMechanismType)) return kindOf(rows, nSlot);
    return kLookupNone;
}

bool placedProduct(const tMechanism& mechanism) {
    switch (mechanism.Identifier) {
        case kFestoDgeLinearActuator:
            return true;
        case kServoReducer:
        case kRightAngleServoReducer:
            return mechanism.FromConfigurator;
        default:
            return false;
    }
}

bool productParameter(const tMechanism& mechanism, int nSlot) {
    if (!placedProduct(mechanism)) return false;
    if (mechanism.Identifier == kFestoDgeLinearActuator) {
        using namespace linear_actuator_slots;
        static const std::vector<int> actuatorFigures = {
            kInertia,     kStroke,           kLead,          kCarriageWeight,
            kAddedTorque, kTerminalVelocity, kMaxInputTorque};
        return contains(actuatorFigures, nSlot);
    }
    // The reducer's row of the vendor data, its ratio first.
    using namespace servo_reducer_slots;
    static const std::vector<int> reducerFigures = {
        kRatio,           kOwnInertia,   kInternalLosses, kWeight, kNominalOutputTorque,
        kMaxOutputTorque, kMaxInputSpeed};
    return contains(reducerFigures, nSlot);
}

int loadLookupKind(int nLoadItem, int nSlot) {
    if (nLoadItem == 2 && nSlot == 2) return kLookupDensity;
    if ((nLoadItem == 3 || nLoadItem == 4) && nSlot == 3) return kLookupDensity;
    return kLookupNone;
}

std::string lookupValueText(int nKind, const std::string& sColumn1, const std::string& sColumn2,
                            int nUnitSystem) {
    const auto from2nd = [](const std::string& text, std::size_t count) {
        return text.size() < 2 ? std::string() : text.substr(1, count);
    };
    switch (nKind) {
        case kLookupCoefficient:
            return from2nd(sColumn1, 4);
        case kLookupDensity:
            return nUnitSystem == 1 ? sColumn1 : sColumn2;
        case kLookupEfficiency:
            return from2nd(sColumn1, 3);
        default:
            return {};
    }
}

int lookupUnitSystem(int nRowUnitID) {
    for (const tUnit& unit : gaUnits) {
        if (unit.ID != nRowUnitID) continue;
        if (unit.Class == "M") return 1;
        if (unit.Class == "EE") return 2;
        break;
    }
    return gnUnitSystem;
}

LookupPlacement lookupPlacement(int nTop, int nRowHeight, int nWindowHeight, bool bLargeScreen) {
    const int room = nWindowHeight - 420;
    LookupPlacement placement;
    placement.top = nTop;
    placement.height = nRowHeight * (bLargeScreen ? 7 : 5) + 130;
    if (placement.top + placement.height > room)
        placement.height = std::max(room - placement.top, 800);
    return placement;
}

bool minusAdmitted(ParameterTable table, int nMechanismType, int nSlot) {
    return table == ParameterTable::Mechanism &&
           mbFctParameterAllowsNegative(nMechanismType, nSlot);
}

bool takeDataEntry(int nAxisID, ParameterTable table, int nPosition, int nRow,
                   const std::string& sText, double& dValue) {
    tParameter parameter;
    if (!parameterOf(nAxisID, table, nPosition, nRow - 1, parameter)) return false;
    const bool negative = minusAdmitted(table, mnFctGetMechanismType(nAxisID, nPosition), nRow - 1);
    double value = 0;
    if (!mbFctTakeEntry(sText, negative, parameter.Factor, value)) return false;
    if (!possibleInPlace(nAxisID, table, nPosition, parameter, nRow - 1, sText, value))
        return false;
    dValue = value;
    return true;
}

int unitListOfType(int nUnitType, std::vector<int>& aIndexes, std::string& sText) {
    aIndexes.clear();
    sText.clear();
    const int count = mnFctGetUnitsOfType(nUnitType, aIndexes);
    for (int i = 0; i < count; ++i) {
        const int index = aIndexes[static_cast<std::size_t>(i)];
        if (index < 0 || index >= static_cast<int>(gaUnits.size())) continue;
        if (!sText.empty()) sText += "|";
        sText += gaUnits[static_cast<std::size_t>(index)].Text;
    }
    return count;
}

int findUnitInList(const std::string& sList, const std::string& sUnit) {
    if (sList.empty()) return -1;
    int index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = sList.find('|', start);
        if (sList.substr(start, end == std::string::npos ? std::string::npos : end - start) ==
            sUnit)
            return index;
        if (end == std::string::npos) return -1;
        start = end + 1;
        ++index;
    }
}

int parameterUnitList(int nAxisID, ParameterTable table, int nRow, int nPosition,
                      std::vector<int>& aIndexes, std::string& sText) {
    aIndexes.clear();
    sText.clear();
    tParameter parameter;
    if (!parameterOf(nAxisID, table, nPosition, nRow - 1, parameter)) return 0;
    return unitListOfType(parameter.UnitType, aIndexes, sText);
}

bool changeParameterUnit(int nAxisID, ParameterTable table, int nPosition, int nSlot, int nChoice) {
    tParameter parameter;
    if (!parameterOf(nAxisID, table, nPosition, nSlot, parameter)) return false;
    std::vector<int> indexes;
    std::string list;
    const int count = unitListOfType(parameter.UnitType, indexes, list);
    if (nChoice < 0 || nChoice >= count) return false;
    const int unit =
        gaUnits[static_cast<std::size_t>(indexes[static_cast<std::size_t>(nChoice)])].ID;

    if (table == ParameterTable::Motor) {
        mSubConvertParameterUnit(parameter, unit);
        if (!keepsEntryLimit(parameter)) return false;
        mSubSetMotorParameter(nAxisID, nSlot, parameter);
        return true;
    }
    if (table == ParameterTable::Load) {
        mSubConvertParameterUnit(parameter, unit);
        if (!keepsEntryLimit(parameter)) return false;
        mSubSetLoadParameter(nAxisID, nSlot, parameter);
        return true;
    }

    tMechanism mechanism;
    mnFctGetMechanism(nAxisID, nPosition, mechanism);
    const bool generalKind = parameter.UnitType == kUnitTypeGeneralVelocity ||
                             parameter.UnitType == kUnitTypeGeneralAcceleration;
    if (mbFctIsLinearMechanism(mechanism.Identifier) && generalKind &&
        !sameUnitKind(parameter.UnitID, unit)) {
        if (!convertThroughFactor(mechanism, parameter, unit)) return false;
    } else {
        mSubConvertParameterUnit(parameter, unit);
    }
    if (!keepsEntryLimit(parameter)) return false;
    mechanism.MechanismData[static_cast<std::size_t>(nSlot)] = parameter;
    mSubSetMechanism(nAxisID, nPosition, mechanism);
    return true;
}

int loadTypeOfItem(int nItem) {
    if (nItem < 0 || nItem >= static_cast<int>(std::size(kLoadTypesByItem))) return kNoLoad;
    return kLoadTypesByItem[nItem];
}

int loadItemOfType(int nLoadType) {
    for (std::size_t i = 0; i < std::size(kLoadTypesByItem); ++i)
        if (kLoadTypesByItem[i] == nLoadType) return static_cast<int>(i);
    return 0;
}

bool applyLoadItem(int nAxisID, int nItem) {
    if (nItem == kWeightOnlyItem && !mbFctLastMechanismIsLinear(nAxisID)) {
        // The load the user entered stays: only a type the axis can carry replaces it.
        showMessage({.level = platform::kLevelWarning,
                     .buttons = platform::kButtonsOk,
                     .textNumber = 420,
                     .code = 3001});
        return false;
    }
    mbFctSetLoadType(nAxisID, loadTypeOfItem(nItem));
    return true;
}

bool takePickedMotor(int nAxisID, const PickedMotor& picked, bool& bHasBrake) {
    bHasBrake = false;
    tMotorData data;
    data.ProductKey = picked.productKey;
    const bool read =
        mbFctReadMotorData(picked.database, gaUserDbNames, gaUserDbs, picked.manufacturer,
                           picked.family, picked.productKey, data);
    // The catalog's standard data in the order of the axis motor's parameter slots.
    const tFoundMotor found = foundMotorRecord(
        {picked.manufacturer, picked.family, picked.productKey, data.Drive, picked.motorTypeID},
        {data.MaxSpeed, data.NominalTorque, data.MaxTorque, data.Inertia, data.Kt, data.Weight,
         data.BrakeInertia, data.GearRatio, data.GearInertia, data.BrakeWeight});
    // An unreadable pick must not wipe the motor the user has, nor may values no motor can have
    // replace it: the axis could not be calculated with them.
    if (!read || !plausibleMotorValues(found)) {
        showMessage(
            {.level = platform::kLevelWarning,
             .buttons = platform::kButtonsOk,
             .textNumber = 545,
             .extraText = picked.manufacturer + " / " + picked.family + " / " + picked.productKey});
        return false;
    }
    mSubApplyMotorToAxis(nAxisID, found, false);
    bHasBrake = data.BrakeInertia != 0;
    return true;
}
