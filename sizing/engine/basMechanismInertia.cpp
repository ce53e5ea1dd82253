#include "sizing/engine/basMechanismInertia.h"

#include <cstddef>

#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/basAxisCalculations.h"

namespace {

using namespace mechanism_formulas;

// The weight used where it is both entered and given by the dimensions.
double checkedWeight(double entered, double computed) {
    return chooseValue(entered, computed, BandTest::NonZero).value;
}

double fromChainScale(double inertia) { return inertia / kChainScale; }

// A pulley, disk or gear given by its radius, thickness, density and entered weight.
double solidPartInertia(double r, double thickness, double weightPerVolume, double weight) {
    return solidInertia(checkedWeight(weight, solidWeight(r, thickness, weightPerVolume)), r);
}

// A ring given by its radii, thickness, density and entered weight.
double ringPartInertia(double outer, double inner, double thickness, double weightPerVolume,
                       double weight) {
    const double w = checkedWeight(weight, ringWeight(outer, inner, thickness, weightPerVolume));
    return ringInertia(w, outer, inner);
}

using Model = double (*)(const tAxis&, int);

Model modelOf(int type) {
    switch (type) {
        case kBeltPulley:
            return mnFctGetBeltPulleyInertia;
        case kConveyor:
            return mnFctGetConveyorInertia;
        case kCoupling:
            return mnFctGetCouplingInertia;
        case kDisk:
            return mnFctGetDiskInertia;
        case kGearbox:
            return mnFctGetGearboxInertia;
        case kLeadscrew:
            return mnFctGetLeadscrewInertia;
        case kRackPinion:
            return mnFctGetRackPinionInertia;
        case kRotaryTable:
            return mnFctGetRotaryTableInertia;
        case kNipRoll:
            return mnFctGetNipRollInertia;
        case kCenterDrivenWinder:
            return mnFctGetCenterWinderInertia;
        case kSurfaceDrivenWinder:
            return mnFctGetSurfaceWinderInertia;
        case kGenericMechanism:
            return mnFctGetGenericInertia;
        case kRightAngleGearbox:
            return mnFctGetRightAngleGearboxInertia;
        case kRotaryTableWithGear:
            return mnFctGetGearedTableInertia;
        case kGears:
            return mnFctGetGearsInertia;
        case kServoReducer:
        case kRightAngleServoReducer:
            return mnFctGetServoReducerInertia;
        case kLinearActuator:
            return mnFctGetLinearActuatorInertia;
        case kBrake:
            return mnFctGetBrakeInertia;
        case kFestoDgeLinearActuator:
            return mnFctGetDgeActuatorInertia;
        default:
            return nullptr;
    }
}

bool requiredParameterMissing(const tMechanism& m) {
    const int used = usedCount(m.DataNumber, m.MechanismData.size());
    for (int k = 0; k < used; ++k)
        if (mbFctParameterMissing(m, k)) return true;
    return false;
}

bool mechanismComplete(const tAxis& axis, int index) {
    const tMechanism& m = mechanismOrEmpty(axis, index);
    // Coupling and disk can do without single entries as long as their inertia comes out.
    if (m.Identifier == kCoupling) return mnFctGetCouplingInertia(axis, index) != 0;
    if (m.Identifier == kDisk) return mnFctGetDiskInertia(axis, index) != 0;
    return !requiredParameterMissing(m);
}

}  // namespace

double mnFctGetMechanismInertia(int nAxisID, int nMechanismIndex) {
    tAxis* axis = findAxis(nAxisID);
    const tMechanism* mechanism = axis ? findMechanism(*axis, nMechanismIndex) : nullptr;
    if (!mechanism) return 0;
    const Model model = modelOf(mechanism->Identifier);
    return model ? model(*axis, nMechanismIndex) : 0;
}

bool mbFctParameterMissing(const tMechanism& tMechanismRecord, int nParameter) {
    const int used = usedCount(tMechanismRecord.DataNumber, tMechanismRecord.MechanismData.size());
    if (nParameter < 0 || nParameter >= used) return false;
    const tParameter& p = tMechanismRecord.MechanismData[static_cast<std::size_t>(nParameter)];
    if (p.Data == 0 && p.Status == 0) return true;
    // The ratio of a gear pair is optional while its teeth or diameters give it.
    const GearRatioEntries* entries = gearRatioEntries(tMechanismRecord.Identifier);
    return entries != nullptr && nParameter == entries->ratio && gearRatioMissing(tMechanismRecord);
}

bool mbFctMechanismDataComplete(int nAxisID, int nMechanismIndex) {
    const tAxis* axis = findAxis(nAxisID);
    if (!axis) return false;
    const int mechanisms = countOf(axis->Mechanisms);
    if (nMechanismIndex != -1)
        return nMechanismIndex < -1 || nMechanismIndex >= mechanisms ||
               mechanismComplete(*axis, nMechanismIndex);
    for (int i = 0; i < mechanisms; ++i)
        if (!mechanismComplete(*axis, i)) return false;
    return true;
}

double mnFctGetBeltPulleyInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r1 = radius(m, 0);
    const double r2 = radius(m, 5);
    const double eta = efficiency(m, 10);
    const double motorPulley = solidPartInertia(r1, value(m, 2), density(m, 3), value(m, 1));
    const double loadPulley = solidPartInertia(r2, value(m, 7), density(m, 8), value(m, 6));
    const double belt = weightOnRadiusInertia(value(m, 9), r1) / eta;
    const double q = radiusRatio(r2, r1);
    const double loadPulleys = (1.0 / q) * (1.0 / q) * loadPulley * entered(m, 4) / eta;
    return fromChainScale(belt + motorPulley + loadPulleys);
}

double mnFctGetConveyorInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r1 = radius(m, 0);
    const double r2 = radius(m, 3);
    const double eta = efficiency(m, 7);
    const double drivePulley = solidInertia(value(m, 1), r1);
    const double q = radiusRatio(r2, r1);
    const double further =
        (1.0 / q) * (1.0 / q) * solidInertia(value(m, 4), r2) * entered(m, 2) / eta;
    const double belt = weightOnRadiusInertia(value(m, 5), r1) / eta;
    return fromChainScale(belt + chainValue(m, 10) + drivePulley + further);
}

double mnFctGetCouplingInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    return fromChainScale(
        ringPartInertia(radius(m, 0), radius(m, 1), value(m, 2), density(m, 4), value(m, 3)));
}

double mnFctGetDiskInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    return fromChainScale(solidPartInertia(radius(m, 0), value(m, 1), density(m, 3), value(m, 2)));
}

double mnFctGetGearboxInertia(const tAxis& tAxisRecord, int nIndex) {
    return value(mechanismOrEmpty(tAxisRecord, nIndex), 1);
}

double mnFctGetLeadscrewInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double screw = solidCylinderInertia(radius(m, 0), value(m, 1), density(m, 2));
    const double lead = leadRevolutionsPerLength(m.MechanismData[3]);
    const double moved = weightOnLeadInertia(value(m, 8), lead);
    return fromChainScale(screw + moved / efficiency(m, 4));
}

double mnFctGetRackPinionInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r = radius(m, 0);
    const double pinion = solidCylinderInertia(r, value(m, 1), density(m, 4));
    const double rack = weightOnRadiusInertia(value(m, 2), r);
    return fromChainScale(rack / efficiency(m, 6) + pinion);
}

double mnFctGetRotaryTableInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r = radius(m, 4);
    const double table = solidInertia(solidWeight(r, value(m, 5), density(m, 6)), r);
    // The design window shows a table without a ratio as a direct drive.
    const double q = entered(m, 2) == 0 ? 1.0 : entered(m, 2);
    return fromChainScale(table / (q * q) / efficiency(m, 0) + chainValue(m, 1));
}

double mnFctGetNipRollInertia(const tAxis& tAxisRecord, int nIndex) {
    const WebRollers w = readWebRollers(mechanismOrEmpty(tAxisRecord, nIndex));
    const double q = radiusRatio(w.otherRadius, w.firstRadius);
    return fromChainScale((1.0 / q) * (1.0 / q) * w.count * w.otherInertia + w.firstInertia);
}

double mnFctGetCenterWinderInertia(const tAxis& tAxisRecord, int nIndex) {
    return mnFctGetNipRollInertia(tAxisRecord, nIndex);
}

double mnFctGetSurfaceWinderInertia(const tAxis& tAxisRecord, int nIndex) {
    const WebRollers w = readWebRollers(mechanismOrEmpty(tAxisRecord, nIndex));
    const double q = radiusRatio(w.firstRadius, w.otherRadius);
    return fromChainScale(w.count * w.otherInertia + w.firstInertia / (q * q));
}

double mnFctGetGenericInertia(const tAxis& tAxisRecord, int nIndex) {
    return value(mechanismOrEmpty(tAxisRecord, nIndex), 0);
}

double mnFctGetRightAngleGearboxInertia(const tAxis& tAxisRecord, int nIndex) {
    return mnFctGetGearboxInertia(tAxisRecord, nIndex);
}

double mnFctGetGearedTableInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r1 = radius(m, 0);
    const double r2 = radius(m, 5);
    double ratio = entered(m, kGearedTableRatioEntries.ratio);
    if (ratio == 0) ratio = teethOrDiameterRatio(m, kGearedTableRatioEntries);
    const double driven =
        ringPartInertia(r2, radius(m, 6), value(m, 7), density(m, 8), value(m, 9));
    const double driver = solidPartInertia(r1, value(m, 1), density(m, 2), value(m, 3));
    const double table =
        ringPartInertia(radius(m, 14), radius(m, 15), value(m, 16), density(m, 17), value(m, 18));
    return fromChainScale(throughRatio(driven + table, ratio) / efficiency(m, 12) + driver);
}

double mnFctGetGearsInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r1 = radius(m, 0);
    const double r2 = radius(m, 5);
    const double ratio = chooseValue(entered(m, kGearsRatioEntries.ratio),
                                     teethOrDiameterRatio(m, kGearsRatioEntries), BandTest::NonZero)
                             .value;
    const double driven = solidPartInertia(r2, value(m, 6), density(m, 7), value(m, 8));
    const double driver = solidPartInertia(r1, value(m, 1), density(m, 2), value(m, 3));
    return fromChainScale(throughRatio(driven, ratio) / efficiency(m, 11) + driver);
}

double mnFctGetServoReducerInertia(const tAxis& tAxisRecord, int nIndex) {
    return mnFctGetGearboxInertia(tAxisRecord, nIndex);
}

double mnFctGetLinearActuatorInertia(const tAxis& tAxisRecord, int nIndex) {
    return mnFctGetGenericInertia(tAxisRecord, nIndex);
}

double mnFctGetBrakeInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double fromWeight =
        ringPartInertia(radius(m, 1), radius(m, 2), value(m, 3), density(m, 5), value(m, 4));
    return fromChainScale(chooseEnteredInertia(chainValue(m, 0), fromWeight).value);
}

double mnFctGetDgeActuatorInertia(const tAxis& tAxisRecord, int nIndex) {
    return mnFctGetGenericInertia(tAxisRecord, nIndex);
}
