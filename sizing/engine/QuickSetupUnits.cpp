#include "sizing/engine/QuickSetupUnits.h"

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

// General unit types of the Quick Setup's entries and their rotary and linear kinds.
constexpr int kLengthType = 1;
constexpr int kRotaryLengthType = 2;
constexpr int kLinearLengthType = 3;
constexpr int kVelocityType = 4;
constexpr int kRotaryVelocityType = 5;
constexpr int kLinearVelocityType = 6;
constexpr int kAccelerationType = 7;
constexpr int kRotaryAccelerationType = 8;
constexpr int kLinearAccelerationType = 9;
constexpr int kPitchText = 141;
constexpr int kPulleyText = 142;

bool sameKind(int unitA, int unitB) {
    return (mbFctIsLinearUnit(unitA) && mbFctIsLinearUnit(unitB)) ||
           (mbFctIsRotaryUnit(unitA) && mbFctIsRotaryUnit(unitB));
}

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
    if (mbFctIsLinearMechanism(mechanism) && (type == kVelocityType || type == kAccelerationType) &&
        !sameKind(entry.UnitID, nNewUnit)) {
        double factor = 0;
        int factorUnit = 0;
        mbFctGetLinearFactor(nAxisID, factor, factorUnit, false);
        if (factor <= 0) return {false, missingFactorText(mechanism)};
        const bool velocity = type == kVelocityType;
        // The converters read the kind from the entry's type, so it is given for the duration.
        if (mbFctIsRotaryUnit(entry.UnitID)) {
            entry.UnitType = velocity ? kRotaryVelocityType : kRotaryAccelerationType;
            mSubConvertParameterToLinear(entry, nNewUnit, factor, factorUnit);
        } else {
            entry.UnitType = velocity ? kLinearVelocityType : kLinearAccelerationType;
            mSubConvertParameterToRotary(entry, nNewUnit, factor, factorUnit);
        }
    } else {
        const bool linear = mnFctGetMotionMode(nAxisID) == kLinearMotion;
        if (type == kVelocityType)
            entry.UnitType = linear ? kLinearVelocityType : kRotaryVelocityType;
        if (type == kLengthType) entry.UnitType = linear ? kLinearLengthType : kRotaryLengthType;
        mSubConvertParameterUnit(entry, nNewUnit);
    }
    entry.UnitType = type;
    mSubSetQuickSetupParameter(nAxisID, nRow, entry);
    return {true, 0};
}
