/*
 * Carries the running values of a drive chain across one rotary mechanism at a time, from the load
 * side towards the motor. Each stage reads the accumulators, derives ratio, efficiency and own
 * inertia from the mechanism's entries, and passes a StageOutput, mostly built by transmit, to
 * finishStage. The chain values are shared by successive stages, so the calls must follow the
 * order of the mechanisms. The store flag is handed on to the checks and to finishStage, so the
 * same arithmetic serves both storing and non-storing passes.
 */
#include "sizing/engine/basRotaryStages.h"

#include "common/UnitCodes.h"
#include "sizing/engine/StageSkeleton.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainTorque.h"

namespace {

using namespace mechanism_formulas;
using namespace stage_skeleton;

constexpr int kMotorPulleyInconsistent = 404;
constexpr int kLoadPulleyInconsistent = 405;
constexpr int kMotorPulleyIncomplete = 406;
constexpr int kLoadPulleyIncomplete = 407;
constexpr int kGearRatioInconsistent = 571;
constexpr int kGearRatioIncomplete = 572;
constexpr int kDrivenGearInconsistent = 574;
constexpr int kDrivenGearIncomplete = 575;
constexpr int kDriverGearInconsistent = 576;
constexpr int kDriverGearIncomplete = 577;
constexpr int kNominalTorqueExceeded = 609;
constexpr int kMaximumTorqueExceeded = 610;
constexpr int kInputSpeedExceeded = 611;

// The last mechanism sits next to the load: of two mechanisms, index 1 qualifies and index 0 does
// not. An index past the end also counts as load side.
bool isLoadSide(const tAxis& axis, int index) { return index >= countOf(axis.Mechanisms) - 1; }

// The inertia of the driver gear on the input shaft (parameters 0 to 3 of gears and the rotary
// table with gear), its weight checked against its dimensions.
double driverGearInertia(tAxis& axis, int index, bool store) {
    // The slots are read through gears_slots for the rotary table as well, so moving one of the
    // driver entries in either layout would break the other mechanism.
    const tMechanism& m = mechanismOrEmpty(axis, index);
    const double r = radius(m, gears_slots::kDriverDiameter);
    // The inertia uses the weight that comes out of the check, which weighs the entered value
    // against one computed from radius, thickness and density.
    const double weight =
        checkedValue(axis, index, store, value(m, gears_slots::kDriverWeight),
                     solidWeight(r, value(m, gears_slots::kDriverThickness),
                                 density(m, gears_slots::kDriverDensity)),
                     BandTest::Positive, kDriverGearInconsistent, kDriverGearIncomplete);
    return solidInertia(weight, r);
}

// The own inertia at the input shaft of a gear pair whose driven side turns the output shaft.
double gearPairInertia(double ratio, double eta, double driver, double driven) {
    // The driven side acts on the input shaft through the ratio and the losses of the mesh. The
    // driver gear sits on that shaft itself, so neither applies to it.
    return throughRatio(driven, ratio) / eta + driver;
}

}  // namespace

void mSubCalculateGearboxStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                               bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double ratio = entered(m, gearbox_slots::kRatio);
    // A gearbox has no entry for an added torque, hence the 0 at the end.
    finishStage(tAxisRecord, nIndex, chain, bStore,
                transmit(in, ratio, efficiency(m, gearbox_slots::kEfficiency),
                         chainValue(m, gearbox_slots::kOwnInertia), 0));
}

void mSubCalculateRightAngleGearboxStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                         bool bLoadApplied, bool bStore) {
    // Relies on the right-angle gearbox having its ratio, efficiency and own inertia in the same
    // slots as the plain gearbox.
    mSubCalculateGearboxStage(tAxisRecord, nIndex, chain, bLoadApplied, bStore);
}

void mSubCalculateServoReducerStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                    bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double ratio = entered(m, servo_reducer_slots::kRatio);
    // The torque ratings are read in the chain scale, while the speed limit below is read plainly
    // because it is compared with the chain's velocity directly.
    const double nominalTorque = chainValue(m, servo_reducer_slots::kNominalOutputTorque);
    const double maximumTorque = chainValue(m, servo_reducer_slots::kMaxOutputTorque);
    const double maximumInputSpeed = value(m, servo_reducer_slots::kMaxInputSpeed);
    // The internal losses take the place of the added torque that other mechanisms have.
    const StageOutput out = transmit(in, ratio, efficiency(m, servo_reducer_slots::kEfficiency),
                                     chainValue(m, servo_reducer_slots::kOwnInertia),
                                     chainValue(m, servo_reducer_slots::kInternalLosses));

    // The output shaft first: the re-walk ends behind the reducer at the load-side speed.
    double peakOut = 0;
    // The RMS calculation walks the chain again, so it is done only when results are stored. It
    // also fills in the peak torque, which the second rating needs.
    const double rmsOut = bStore ? mnFctGetRmsTorque(tAxisRecord, nIndex, in.velocity, peakOut) : 0;
    finishStage(tAxisRecord, nIndex, chain, bStore, out);
    // Everything below only raises warnings or stores results, so a pass that stores nothing is
    // complete here.
    if (!bStore) return;

    // Ratings are in the chain scale, the torques in N m.
    const bool behindMechanism = !isLoadSide(tAxisRecord, nIndex);
    // A rating of 0 counts as not entered and switches its test off. Both torque tests also need a
    // further mechanism between the reducer and the load; a reducer that is last in the chain is
    // not tested for torque.
    warnIf(tAxisRecord, nIndex, bStore,
           nominalTorque != 0 && behindMechanism && rmsOut * kChainScale > nominalTorque,
           kNominalTorqueExceeded);
    warnIf(tAxisRecord, nIndex, bStore,
           maximumTorque != 0 && behindMechanism && peakOut * kChainScale > maximumTorque,
           kMaximumTorqueExceeded);
    // The incoming velocity belongs to the output shaft, so the ratio brings it to the input: 50
    // at the output with ratio 10 is 500 at the input, too fast for a limit of 450. Unlike the
    // torque tests, this one applies to a reducer on the load side as well.
    warnIf(tAxisRecord, nIndex, bStore,
           maximumInputSpeed != 0 && ratio * in.velocity > maximumInputSpeed, kInputSpeedExceeded);
    if (tMechanism* mechanism = findMechanism(tAxisRecord, nIndex)) {
        // Stored in N m as they came from the walk, without the chain scale used in the
        // comparisons above.
        mechanism->Results[kOutputRmsTorqueResult] = {rmsOut, kUnitNewtonMetre};
        mechanism->Results[kOutputPeakTorqueResult] = {peakOut, kUnitNewtonMetre};
    }
}

void mSubCalculateGenericStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                               bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double own = chainValue(m, generic_slots::kOwnInertia);
    const double added = chainValue(m, generic_slots::kAddedTorque);
    const double ratio = entered(m, generic_slots::kRatio);
    const double eta = efficiency(m, generic_slots::kEfficiency);
    // Zero and negative ratios both take the straight path below.
    if (ratio > 0) {
        finishStage(tAxisRecord, nIndex, chain, bStore, transmit(in, ratio, eta, own, added));
        return;
    }
    // Without a ratio the mechanism passes the speed and the load torque straight through.
    StageOutput out;
    // The efficiency still acts on the load's inertia: 8 behind an efficiency of 0.8 with an own
    // inertia of 2 gives 10 + 2 = 12. The torque takes only the added amount.
    out.inertia = in.inertia / eta + own;
    out.ownInertia = own;
    out.torque = added + in.torque;
    handOnUnchanged(in, out);
    finishStage(tAxisRecord, nIndex, chain, bStore, out);
}

void mSubCalculateBeltPulleyStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                  bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double r1 = radius(m, belt_pulley_slots::kMotorPulleyDiameter);
    const double r2 = radius(m, belt_pulley_slots::kLoadPulleyDiameter);
    const double eta = efficiency(m, belt_pulley_slots::kEfficiency);
    const double added = chainValue(m, belt_pulley_slots::kAddedTorque);

    // Both pulley weights are checked before the branch on the efficiency, so their checks run
    // even where the load pulley's weight is not used.
    const double w1 =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, belt_pulley_slots::kMotorPulleyWeight),
                     solidWeight(r1, value(m, belt_pulley_slots::kMotorPulleyThickness),
                                 density(m, belt_pulley_slots::kMotorPulleyDensity)),
                     BandTest::NonZero, kMotorPulleyInconsistent, kMotorPulleyIncomplete);
    const double w2 =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, belt_pulley_slots::kLoadPulleyWeight),
                     solidWeight(r2, value(m, belt_pulley_slots::kLoadPulleyThickness),
                                 density(m, belt_pulley_slots::kLoadPulleyDensity)),
                     BandTest::NonZero, kLoadPulleyInconsistent, kLoadPulleyIncomplete);
    const double motorPulley = solidInertia(w1, r1);
    // The load pulley's radius comes first: 0.2 against 0.05 is a ratio of 4, so the motor pulley
    // turns four times for each turn of the load pulley.
    const double ratio = radiusRatio(r2, r1);
    // This must stand before the divisions by the efficiency below, and zero takes this path too.
    // The incoming inertia and torque are left out of the result, while the speed still goes
    // through the ratio.
    if (eta <= 0) {
        // A negative efficiency entry reflects nothing but the motor pulley.
        StageOutput out;
        out.inertia = motorPulley;
        out.ownInertia = motorPulley;
        out.torque = added;
        handOnThroughRatio(in, ratio, out);
        finishStage(tAxisRecord, nIndex, chain, bStore, out);
        return;
    }
    // The belt runs on the motor pulley's radius, so its weight acts there directly and needs no
    // ratio, only the efficiency.
    const double belt = weightOnRadiusInertia(value(m, belt_pulley_slots::kBeltWeight), r1) / eta;
    // One weight and one radius describe every load pulley, so the inertia of a single one is
    // multiplied by the count before it goes through the ratio. A count of 0 removes the load
    // pulleys from the sum.
    const double loadPulleys =
        throughRatio(solidInertia(w2, r2) * entered(m, belt_pulley_slots::kLoadPulleyCount),
                     ratio) /
        eta;
    // The motor pulley joins without efficiency or ratio, because it sits on the input shaft.
    finishStage(tAxisRecord, nIndex, chain, bStore,
                transmit(in, ratio, eta, belt + motorPulley + loadPulleys, added));
}

void mSubCalculateGearsStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain, bool bLoadApplied,
                             bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double r2 = radius(m, gears_slots::kDrivenDiameter);
    const double eta = efficiency(m, gears_slots::kEfficiency);

    // An entered ratio is checked here against the one from teeth or diameters, unlike in the
    // rotary table stage, where it goes unchecked.
    const double ratio =
        checkedValue(tAxisRecord, nIndex, bStore, entered(m, kGearsRatioEntries.ratio),
                     teethOrDiameterRatio(m, kGearsRatioEntries), BandTest::NonZero,
                     kGearRatioInconsistent, kGearRatioIncomplete);
    const double drivenWeight =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, gears_slots::kDrivenWeight),
                     solidWeight(r2, value(m, gears_slots::kDrivenThickness),
                                 density(m, gears_slots::kDrivenDensity)),
                     BandTest::Positive, kDrivenGearInconsistent, kDrivenGearIncomplete);
    const double driver = driverGearInertia(tAxisRecord, nIndex, bStore);
    // Driver and driven inertia are combined with the ratio that came out of the check, so it has
    // to be settled first.
    const double own = gearPairInertia(ratio, eta, driver, solidInertia(drivenWeight, r2));
    finishStage(tAxisRecord, nIndex, chain, bStore,
                transmit(in, ratio, eta, own, chainValue(m, gears_slots::kAddedTorque)));
}

void mSubCalculateGearedRotaryTableStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                         bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double r2 = radius(m, geared_table_slots::kDrivenDiameter);
    // Driven gear and disk may both have a centre hole, so their weights and inertias are those of
    // rings, not of solid cylinders as in the plain gear stage.
    const double r2Hole = radius(m, geared_table_slots::kDrivenHoleDiameter);
    const double eta = efficiency(m, geared_table_slots::kEfficiency);
    const double disk = radius(m, geared_table_slots::kDiskDiameter);
    const double diskHole = radius(m, geared_table_slots::kDiskHoleDiameter);

    // An entered ratio is taken as it stands; only a missing one comes from teeth or diameters.
    double ratio = entered(m, kGearedTableRatioEntries.ratio);
    if (ratio == 0) ratio = teethOrDiameterRatio(m, kGearedTableRatioEntries);
    // Zero at this point means that neither the entry nor teeth nor diameters gave a ratio.
    warnIf(tAxisRecord, nIndex, bStore, ratio == 0, kGearRatioIncomplete);
    const double drivenWeight =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, geared_table_slots::kDrivenWeight),
                     ringWeight(r2, r2Hole, value(m, geared_table_slots::kDrivenThickness),
                                density(m, geared_table_slots::kDrivenDensity)),
                     BandTest::Positive, kDrivenGearInconsistent, kDrivenGearIncomplete);
    const double driver = driverGearInertia(tAxisRecord, nIndex, bStore);
    const double diskWeight =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, geared_table_slots::kDiskWeight),
                     ringWeight(disk, diskHole, value(m, geared_table_slots::kDiskThickness),
                                density(m, geared_table_slots::kDiskDensity)),
                     BandTest::NonZero, kDiskWeightInconsistent, kDiskWeightIncomplete);
    // Disk and driven gear turn together on the output shaft, so their inertias are added first
    // and then go through ratio and efficiency once, as a single driven side.
    const double outputSide =
        ringInertia(diskWeight, disk, diskHole) + ringInertia(drivenWeight, r2, r2Hole);
    const double own = gearPairInertia(ratio, eta, driver, outputSide);
    finishStage(tAxisRecord, nIndex, chain, bStore,
                transmit(in, ratio, eta, own, chainValue(m, geared_table_slots::kAddedTorque)));
}
