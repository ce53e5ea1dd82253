#include "sizing/engine/basLinearFactor.h"

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basUnitConversion.h"

namespace {

struct Factor {
    double value = -1;
    int unit = -1;
};

// Revolutions per length of a drive diameter: one revolution moves the circumference.
double perCircumference(double diameter) {
    return diameter > 0 ? 1 / (mechanism_formulas::kPi * diameter) : 0;
}

Factor fromDiameterInDisplayUnit(const tParameter& diameter) {
    return {perCircumference(diameter.Data), mnFctGetRevPerLengthUnit(diameter.UnitID)};
}

Factor fromConveyorPulley(const tMechanism& conveyor) {
    const tParameter& diameter = conveyor.MechanismData[conveyor_slots::kDrivePulleyDiameter];
    if (diameter.UnitID == conveyor.MechanismData[conveyor_slots::kIdlerPulleyDiameter].UnitID)
        return fromDiameterInDisplayUnit(diameter);
    // Pulleys in two units: the drive pulley in the basic length, and the factor named as
    // revolutions per that length, as every other factor is named; labelled with the length
    // itself it would read as a length per revolution.
    return {perCircumference(diameter.Data * diameter.Factor),
            mnFctGetRevPerLengthUnit(mnFctGetBasicUnit(diameter.UnitType))};
}

// A pitch given as length per revolution turns into its reciprocal partner.
Factor fromPitch(const tParameter& pitch) {
    if (mbFctIsRevPerLengthUnit(pitch.UnitID)) return {pitch.Data, pitch.UnitID};
    if (pitch.Data > 0) return {1 / pitch.Data, mnFctGetReciprocalUnit(pitch.UnitID)};
    return {0, pitch.UnitID};
}

// False for a type without a factor.
bool factorOf(const tMechanism& mechanism, Factor& factor) {
    const auto& data = mechanism.MechanismData;
    switch (mechanism.Identifier) {
        case kConveyor:
            factor = fromConveyorPulley(mechanism);
            return true;
        case kNipRoll:
        case kCenterDrivenWinder:
            factor = fromDiameterInDisplayUnit(data[web_roller_slots::kFirstOuterDiameter]);
            return true;
        case kSurfaceDrivenWinder:
            factor = fromDiameterInDisplayUnit(data[web_roller_slots::kOtherOuterDiameter]);
            return true;
        case kLeadscrew:
            factor = fromPitch(data[leadscrew_slots::kLead]);
            return true;
        case kRackPinion:
            factor = fromPitch(data[rack_pinion_slots::kLead]);
            return true;
        case kLinearActuator:
        case kFestoDgeLinearActuator:
            factor = fromPitch(data[linear_actuator_slots::kLead]);
            return true;
        default:
            return false;
    }
}

Factor inBasicUnit(const Factor& factor) {
    const double toBasic = mnFctGetBasicUnitFactor(kUnitTypePitch, factor.unit);
    const int basic = mnFctGetBasicUnit(kUnitTypePitch);
    return {convertWithFactor(toBasic, factor.unit, basic, factor.value), basic};
}

}  // namespace

bool mbFctGetMechanismLinearFactor(const tMechanism& tMechanismRecord, double& nFactor, int& nUnit,
                                   bool bInBasicUnit) {
    Factor factor;
    const bool known = factorOf(tMechanismRecord, factor);
    if (known && bInBasicUnit) factor = inBasicUnit(factor);
    nFactor = factor.value;
    nUnit = factor.unit;
    return known;
}

bool mbFctGetLinearFactor(int nAxisID, double& nFactor, int& nUnit, bool bInBasicUnit) {
    nFactor = -1;
    nUnit = -1;
    const tAxis* axis = findAxis(nAxisID);
    return axis != nullptr && loadSideLinearFactor(*axis, nFactor, nUnit, bInBasicUnit);
}

bool loadSideLinearFactor(const tAxis& axis, double& factor, int& unit, bool inBasicUnit) {
    factor = -1;
    unit = -1;
    const int count = countOf(axis.Mechanisms);
    if (count == 0) return false;
    const tMechanism& loadSide = axis.Mechanisms[static_cast<std::size_t>(count - 1)];
    return mbFctGetMechanismLinearFactor(loadSide, factor, unit, inBasicUnit) && factor > 0;
}

double mnFctGetLoadSideLinearFactor(const tAxis& tAxisRecord) {
    const int count = countOf(tAxisRecord.Mechanisms);
    if (count == 0) return 0;
    double factor = -1;
    int unit = -1;
    mbFctGetMechanismLinearFactor(tAxisRecord.Mechanisms[static_cast<std::size_t>(count - 1)],
                                  factor, unit, true);
    return factor;
}
