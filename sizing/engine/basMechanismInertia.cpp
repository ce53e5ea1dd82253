/*
 * Computes the inertia a mechanism shows at its input shaft and decides whether its parameters are
 * complete. mnFctGetMechanismInertia finds the axis and mechanism, picks a model by type through
 * modelOf and calls it. Models built from dimensions and weights sum their terms in the chain
 * scale and convert once at the end, while those with a ready inertia entry return it directly.
 * Parts behind a ratio are reduced by its square and, where the type has an efficiency, divided by
 * it; parts on the input shaft are added unreduced. The completeness check reuses the coupling and
 * disk models, so changing either also changes what counts as complete.
 */
#include "sizing/engine/basMechanismInertia.h"

#include <cstddef>

#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/basAxisCalculations.h"

namespace {

using namespace mechanism_formulas;

// The weight used where it is both entered and given by the dimensions.
double checkedWeight(double entered, double computed) {
    // Just the chosen value is kept from the result, so a disagreement between the two weights is
    // not reported from here.
    return chooseValue(entered, computed, BandTest::NonZero).value;
}

// The chain scale is 1000 times kg m², so a sum of 2.5 becomes 0.0025 kg m². Apply it once, to the
// finished sum.
double fromChainScale(double inertia) { return inertia / kChainScale; }

// A pulley, disk or gear given by its radius, thickness, density and entered weight.
double solidPartInertia(double r, double thickness, double weightPerVolume, double weight) {
    // Takes a radius, not a diameter. The weight is settled first because an entered weight can
    // stand in for missing thickness or density.
    return solidInertia(checkedWeight(weight, solidWeight(r, thickness, weightPerVolume)), r);
}

// A ring given by its radii, thickness, density and entered weight.
double ringPartInertia(double outer, double inner, double thickness, double weightPerVolume,
                       double weight) {
    // The computed weight is that of the ring without its hole, and both radii then enter the
    // inertia as well.
    const double w = checkedWeight(weight, ringWeight(outer, inner, thickness, weightPerVolume));
    return ringInertia(w, outer, inner);
}

using Model = double (*)(const tAxis&, int);

// Every model shares one signature, so the caller needs no knowledge of the type. A new mechanism
// type needs a case here, or its inertia is shown as 0.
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
        // Both reducer types keep their inertia in the same slot and share one model.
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
    // Slots beyond the used count are not examined, so leftovers there cannot make a mechanism
    // incomplete.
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
    // For the remaining types completeness depends on the entries alone; the inertia is not
    // computed.
    return !requiredParameterMissing(m);
}

}  // namespace

double mnFctGetMechanismInertia(int nAxisID, int nMechanismIndex) {
    tAxis* axis = findAxis(nAxisID);
    // The lookup guards both the axis and the index, so a model is called just for a mechanism
    // that exists.
    const tMechanism* mechanism = axis ? findMechanism(*axis, nMechanismIndex) : nullptr;
    if (!mechanism) return 0;
    const Model model = modelOf(mechanism->Identifier);
    return model ? model(*axis, nMechanismIndex) : 0;
}

bool mbFctParameterMissing(const tMechanism& tMechanismRecord, int nParameter) {
    const int used = usedCount(tMechanismRecord.DataNumber, tMechanismRecord.MechanismData.size());
    // An index outside the used slots is not missing, since nothing is expected there.
    if (nParameter < 0 || nParameter >= used) return false;
    const tParameter& p = tMechanismRecord.MechanismData[static_cast<std::size_t>(nParameter)];
    // Status 0 marks a required entry. With any other status a 0 is accepted as a deliberate
    // blank.
    if (p.Data == 0 && p.Status == 0) return true;
    // The ratio of a gear pair is optional while its teeth or diameters give it.
    const GearRatioEntries* entries = gearRatioEntries(tMechanismRecord.Identifier);
    // Reached by a ratio slot just when the test above let it pass, so a ratio that may be left
    // blank needs a nonzero Status. It then counts as missing if gearRatioMissing finds no other
    // source for it.
    return entries != nullptr && nParameter == entries->ratio && gearRatioMissing(tMechanismRecord);
}

bool mbFctMechanismDataComplete(int nAxisID, int nMechanismIndex) {
    const tAxis* axis = findAxis(nAxisID);
    if (!axis) return false;
    const int mechanisms = countOf(axis->Mechanisms);
    // The range tests stand before mechanismComplete so that it gets valid indexes only. An index
    // below -1 also counts as complete.
    if (nMechanismIndex != -1)
        return nMechanismIndex < -1 || nMechanismIndex >= mechanisms ||
               mechanismComplete(*axis, nMechanismIndex);
    // An axis without mechanisms passes the loop and is complete.
    for (int i = 0; i < mechanisms; ++i)
        if (!mechanismComplete(*axis, i)) return false;
    return true;
}

double mnFctGetBeltPulleyInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r1 = radius(m, belt_pulley_slots::kMotorPulleyDiameter);
    const double r2 = radius(m, belt_pulley_slots::kLoadPulleyDiameter);
    const double eta = efficiency(m, belt_pulley_slots::kEfficiency);
    const double motorPulley =
        solidPartInertia(r1, value(m, belt_pulley_slots::kMotorPulleyThickness),
                         density(m, belt_pulley_slots::kMotorPulleyDensity),
                         value(m, belt_pulley_slots::kMotorPulleyWeight));
    const double loadPulley =
        solidPartInertia(r2, value(m, belt_pulley_slots::kLoadPulleyThickness),
                         density(m, belt_pulley_slots::kLoadPulleyDensity),
                         value(m, belt_pulley_slots::kLoadPulleyWeight));
    // The belt moves with the rim of the motor pulley, so its whole weight acts at r1.
    const double belt = weightOnRadiusInertia(value(m, belt_pulley_slots::kBeltWeight), r1) / eta;
    const double q = radiusRatio(r2, r1);
    // Each load pulley is reduced by the square of the ratio. With q = 2, two pulleys of 8 each
    // and an efficiency of 0.9, the term is 0.25 * 8 * 2 / 0.9, about 4.4. The motor pulley sits
    // on the input shaft and takes neither reduction nor efficiency.
    const double loadPulleys =
        (1.0 / q) * (1.0 / q) * loadPulley * entered(m, belt_pulley_slots::kLoadPulleyCount) / eta;
    return fromChainScale(belt + motorPulley + loadPulleys);
}

double mnFctGetConveyorInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r1 = radius(m, conveyor_slots::kDrivePulleyDiameter);
    const double r2 = radius(m, conveyor_slots::kIdlerPulleyDiameter);
    const double eta = efficiency(m, conveyor_slots::kEfficiency);
    // Pulley weights come straight from their entries here; unlike the belt pulley model, there is
    // no thickness or density to compute them from.
    const double drivePulley = solidInertia(value(m, conveyor_slots::kDrivePulleyWeight), r1);
    const double q = radiusRatio(r2, r1);
    const double further = (1.0 / q) * (1.0 / q) *
                           solidInertia(value(m, conveyor_slots::kIdlerPulleyWeight), r2) *
                           entered(m, conveyor_slots::kIdlerPulleyCount) / eta;
    const double belt = weightOnRadiusInertia(value(m, conveyor_slots::kBeltWeight), r1) / eta;
    // The added inertia is read in the chain scale so that it can join the sum. It is neither
    // reduced nor divided by the efficiency.
    return fromChainScale(belt + chainValue(m, conveyor_slots::kAddedInertia) + drivePulley +
                          further);
}

double mnFctGetCouplingInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    // A nonzero result also makes the coupling complete in mechanismComplete, so a 0 here means
    // that entries are lacking.
    return fromChainScale(ringPartInertia(
        radius(m, coupling_slots::kOuterDiameter), radius(m, coupling_slots::kInnerDiameter),
        value(m, coupling_slots::kLength), density(m, coupling_slots::kDensity),
        value(m, coupling_slots::kWeight)));
}

double mnFctGetDiskInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    // Serves as the completeness test of the disk too: either the weight or the thickness and
    // density can supply the mass.
    return fromChainScale(
        solidPartInertia(radius(m, disk_slots::kDiameter), value(m, disk_slots::kThickness),
                         density(m, disk_slots::kDensity), value(m, disk_slots::kWeight)));
}

double mnFctGetGearboxInertia(const tAxis& tAxisRecord, int nIndex) {
    // The slot value is already in kg m², so it must not go through fromChainScale.
    return value(mechanismOrEmpty(tAxisRecord, nIndex), gearbox_slots::kOwnInertia);
}

double mnFctGetLeadscrewInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double screw = solidCylinderInertia(radius(m, leadscrew_slots::kDiameter),
                                              value(m, leadscrew_slots::kLength),
                                              density(m, leadscrew_slots::kDensity));
    // Takes the whole parameter instead of its converted value, because the result is revolutions
    // per length rather than a length.
    const double lead = leadRevolutionsPerLength(m.MechanismData[leadscrew_slots::kLead]);
    const double moved = weightOnLeadInertia(value(m, leadscrew_slots::kTableWeight), lead);
    // Only the moved weight passes through the thread and bears the efficiency; the screw itself
    // turns directly with the input.
    return fromChainScale(screw + moved / efficiency(m, leadscrew_slots::kEfficiency));
}

double mnFctGetRackPinionInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r = radius(m, rack_pinion_slots::kPinionDiameter);
    const double pinion = solidCylinderInertia(r, value(m, rack_pinion_slots::kPinionLength),
                                               density(m, rack_pinion_slots::kPinionDensity));
    // The rack moves in a straight line at the pitch of the pinion, so its weight counts at the
    // pinion radius. The pinion has no entered weight and is computed from its dimensions.
    const double rack = weightOnRadiusInertia(value(m, rack_pinion_slots::kRackWeight), r);
    return fromChainScale(rack / efficiency(m, rack_pinion_slots::kEfficiency) + pinion);
}

double mnFctGetRotaryTableInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r = radius(m, rotary_table_slots::kTableDiameter);
    const double table = solidInertia(solidWeight(r, value(m, rotary_table_slots::kTableThickness),
                                                  density(m, rotary_table_slots::kTableDensity)),
                                      r);
    // The design window shows a table without a ratio as a direct drive.
    const double q =
        entered(m, rotary_table_slots::kRatio) == 0 ? 1.0 : entered(m, rotary_table_slots::kRatio);
    return fromChainScale(table / (q * q) / efficiency(m, rotary_table_slots::kEfficiency) +
                          chainValue(m, rotary_table_slots::kOwnInertia));
}

double mnFctGetNipRollInertia(const tAxis& tAxisRecord, int nIndex) {
    const WebRollers w = readWebRollers(mechanismOrEmpty(tAxisRecord, nIndex));
    // Refers the other rollers to the first roller's shaft. With q = 2, three others of 4 each add
    // 0.25 * 3 * 4 = 3 to the first roller's inertia. No efficiency enters.
    const double q = radiusRatio(w.otherRadius, w.firstRadius);
    return fromChainScale((1.0 / q) * (1.0 / q) * w.count * w.otherInertia + w.firstInertia);
}

double mnFctGetCenterWinderInertia(const tAxis& tAxisRecord, int nIndex) {
    // The reduction is again to the first roller, so a change to the nip roll model changes this
    // type as well.
    return mnFctGetNipRollInertia(tAxisRecord, nIndex);
}

double mnFctGetSurfaceWinderInertia(const tAxis& tAxisRecord, int nIndex) {
    const WebRollers w = readWebRollers(mechanismOrEmpty(tAxisRecord, nIndex));
    // The radii are swapped against the nip roll model because here the other rollers are on the
    // driven side and the first is reduced. With q = 2, two others of 3 each and a first of 8 give
    // 6 + 2 = 8.
    const double q = radiusRatio(w.firstRadius, w.otherRadius);
    return fromChainScale(w.count * w.otherInertia + w.firstInertia / (q * q));
}

double mnFctGetGenericInertia(const tAxis& tAxisRecord, int nIndex) {
    return value(mechanismOrEmpty(tAxisRecord, nIndex), generic_slots::kOwnInertia);
}

double mnFctGetRightAngleGearboxInertia(const tAxis& tAxisRecord, int nIndex) {
    return mnFctGetGearboxInertia(tAxisRecord, nIndex);
}

double mnFctGetGearedTableInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r1 = radius(m, geared_table_slots::kDriverDiameter);
    const double r2 = radius(m, geared_table_slots::kDrivenDiameter);
    double ratio = entered(m, kGearedTableRatioEntries.ratio);
    // An entered ratio wins outright; teeth or diameters are consulted just when it is 0, and no
    // comparison is made between the two.
    if (ratio == 0) ratio = teethOrDiameterRatio(m, kGearedTableRatioEntries);
    const double driven = ringPartInertia(r2, radius(m, geared_table_slots::kDrivenHoleDiameter),
                                          value(m, geared_table_slots::kDrivenThickness),
                                          density(m, geared_table_slots::kDrivenDensity),
                                          value(m, geared_table_slots::kDrivenWeight));
    const double driver = solidPartInertia(r1, value(m, geared_table_slots::kDriverThickness),
                                           density(m, geared_table_slots::kDriverDensity),
                                           value(m, geared_table_slots::kDriverWeight));
    const double table = ringPartInertia(radius(m, geared_table_slots::kDiskDiameter),
                                         radius(m, geared_table_slots::kDiskHoleDiameter),
                                         value(m, geared_table_slots::kDiskThickness),
                                         density(m, geared_table_slots::kDiskDensity),
                                         value(m, geared_table_slots::kDiskWeight));
    // The driven gear and the table turn on one shaft, so their sum goes through the ratio and
    // efficiency once. The driver is on the input shaft and is added in full.
    return fromChainScale(throughRatio(driven + table, ratio) /
                              efficiency(m, geared_table_slots::kEfficiency) +
                          driver);
}

double mnFctGetGearsInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r1 = radius(m, gears_slots::kDriverDiameter);
    const double r2 = radius(m, gears_slots::kDrivenDiameter);
    // Unlike the geared table, both sources of the ratio are passed to chooseValue, which settles
    // on one even when both are given.
    const double ratio = chooseValue(entered(m, kGearsRatioEntries.ratio),
                                     teethOrDiameterRatio(m, kGearsRatioEntries), BandTest::NonZero)
                             .value;
    const double driven = solidPartInertia(r2, value(m, gears_slots::kDrivenThickness),
                                           density(m, gears_slots::kDrivenDensity),
                                           value(m, gears_slots::kDrivenWeight));
    const double driver = solidPartInertia(r1, value(m, gears_slots::kDriverThickness),
                                           density(m, gears_slots::kDriverDensity),
                                           value(m, gears_slots::kDriverWeight));
    return fromChainScale(throughRatio(driven, ratio) / efficiency(m, gears_slots::kEfficiency) +
                          driver);
}

double mnFctGetServoReducerInertia(const tAxis& tAxisRecord, int nIndex) {
    // Returned as entered: no ratio or efficiency of the reducer is applied to it.
    return value(mechanismOrEmpty(tAxisRecord, nIndex), servo_reducer_slots::kOwnInertia);
}

double mnFctGetLinearActuatorInertia(const tAxis& tAxisRecord, int nIndex) {
    return value(mechanismOrEmpty(tAxisRecord, nIndex), linear_actuator_slots::kInertia);
}

double mnFctGetBrakeInertia(const tAxis& tAxisRecord, int nIndex) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double fromWeight =
        ringPartInertia(radius(m, brake_slots::kOuterDiameter),
                        radius(m, brake_slots::kInnerDiameter), value(m, brake_slots::kThickness),
                        density(m, brake_slots::kDensity), value(m, brake_slots::kWeight));
    // The entered inertia is brought to the chain scale first so that both candidates are in the
    // same scale when one is chosen.
    return fromChainScale(
        chooseEnteredInertia(chainValue(m, brake_slots::kInertia), fromWeight).value);
}

double mnFctGetDgeActuatorInertia(const tAxis& tAxisRecord, int nIndex) {
    // Reads the inertia slot of the generic mechanism, so the two types must keep it at the same
    // position.
    return mnFctGetGenericInertia(tAxisRecord, nIndex);
}
