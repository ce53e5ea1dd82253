#include "sizing/engine/QuickSetupUnits.h"

#include "common/EntryCheck.h"
#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basLinearFactor.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basUnitConversion.h"

namespace {

constexpr int kPitchText = 141;
constexpr int kPulleyText = 142;

// What the user must enter for the load-side mechanism to give a factor.
int missingFactorText(int mechanismType) {
    switch (mechanismType) {
        case kConveyor:
            return kPulleyText;
        case kLeadscrew:
        case kRackPinion:
        case kLinearActuator:
        case kFestoDgeLinearActuator:
            return kPitchText;
        default:
            return 0;
    }
}

}  // namespace

QuickSetupUnitChange changeQuickSetupUnit(int nAxisID, int nRow, int nNewUnit) {
    tParameter entry;
    entry.UnitType = -1;
    mSubGetQuickSetupParameter(nAxisID, nRow, entry);
    if (entry.UnitType == -1) return {};
    const int type = entry.UnitType;
    const int mechanism = mnFctGetLastMechanismType(nAxisID);
    if (mbFctIsLinearMechanism(mechanism) &&
        (type == kUnitTypeGeneralVelocity || type == kUnitTypeGeneralAcceleration) &&
        !sameUnitKind(entry.UnitID, nNewUnit)) {
        double factor = 0;
        int factorUnit = 0;
        mbFctGetLinearFactor(nAxisID, factor, factorUnit, false);
        if (factor <= 0) return {false, missingFactorText(mechanism), std::nullopt, std::nullopt};
        convertBetweenKinds(entry, nNewUnit, factor, factorUnit);
    } else {
        // The converter reads the kind from the entry's type, so it is given for the duration.
        entry.UnitType = unitTypeOfKind(type, mnFctGetMotionMode(nAxisID) == kLinearMotion);
        mSubConvertParameterUnit(entry, nNewUnit);
        entry.UnitType = type;
    }
    // A value in a new unit is held only within the limits of values, as a typed one is.
    if (const std::optional<double> beyond = beyondEntryLimit(entry.Data, entry.Factor))
        return {false, 0, beyond, std::nullopt};
    if (const std::optional<double> below = belowEntryLimit(entry.Data, entry.Factor))
        return {false, 0, std::nullopt, below};
    mSubSetQuickSetupParameter(nAxisID, nRow, entry);
    return {true, 0, std::nullopt, std::nullopt};
}
