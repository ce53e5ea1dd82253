#include "sizing/engine/basRotaryStages.h"

#include <cstddef>

#include "sizing/engine/StageSkeleton.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainTorque.h"

namespace {

using namespace mechanism_formulas;
using namespace stage_skeleton;

constexpr int kTorqueUnit = 55;

constexpr int kDiskWeightInconsistent = 172;
constexpr int kDiskWeightIncomplete = 173;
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

bool isLoadSide(const tAxis& axis, int index) {
    return index >= usedCount(axis.NumberOfMechanisms, axis.Mechanisms.size()) - 1;
}

// A driver gear on the input shaft and a driven part on the output shaft, as gears and the
// rotary table with gear have them: the inertia handed on and the stage's own inertia.
void reflectGearPair(const StageInput& in, double ratio, double eta, double driverInertia,
                     double drivenInertia, StageOutput& out) {
    out.inertia = throughRatio(drivenInertia + in.inertia, ratio) / eta + driverInertia;
    out.ownInertia = throughRatio(drivenInertia, ratio) / eta + driverInertia;
}

}  // namespace

void mSubCalculateGearboxStage(tAxis& tAxisRecord, int nIndex, bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(bLoadApplied);
    const double eta = efficiency(m, 0);
    const double own = chainValue(m, 1);
    const double ratio = entered(m, 2);

    StageOutput out;
    out.inertia = throughRatio(in.inertia, ratio) / eta + own;
    out.torque = reflect(in.torque, ratio * eta);
    handOnThroughRatio(in, ratio, out);
    out.ownInertia = own;
    finishStage(tAxisRecord, nIndex, bStore, out);
}

void mSubCalculateRightAngleGearboxStage(tAxis& tAxisRecord, int nIndex, bool bLoadApplied,
                                         bool bStore) {
    mSubCalculateGearboxStage(tAxisRecord, nIndex, bLoadApplied, bStore);
}

void mSubCalculateServoReducerStage(tAxis& tAxisRecord, int nIndex, bool bLoadApplied,
                                    bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(bLoadApplied);
    const double ratio = entered(m, 0);
    const double own = chainValue(m, 1);
    const double losses = chainValue(m, 2);
    const double eta = efficiency(m, 3);
    const double nominalTorque = chainValue(m, 5);
    const double maximumTorque = chainValue(m, 6);
    const double maximumInputSpeed = value(m, 7);

    StageOutput out;
    out.inertia = throughRatio(in.inertia, ratio) / eta + own;
    out.torque = reflect(in.torque, ratio * eta) + losses;
    handOnThroughRatio(in, ratio, out);
    out.ownInertia = own;

    // The output shaft first: the re-walk ends behind the reducer at the load-side speed.
    double peakOut = 0;
    const double rmsOut = bStore ? mnFctGetRmsTorque(tAxisRecord, nIndex, in.velocity, peakOut) : 0;
    finishStage(tAxisRecord, nIndex, bStore, out);
    if (!bStore) return;

    // Ratings are in the chain scale, the torques in N m.
    const bool behindMechanism = !isLoadSide(tAxisRecord, nIndex);
    warnIf(tAxisRecord, nIndex, bStore,
           nominalTorque != 0 && behindMechanism && rmsOut * kChainScale > nominalTorque,
           kNominalTorqueExceeded);
    warnIf(tAxisRecord, nIndex, bStore,
           maximumTorque != 0 && behindMechanism && peakOut * kChainScale > maximumTorque,
           kMaximumTorqueExceeded);
    warnIf(tAxisRecord, nIndex, bStore,
           maximumInputSpeed != 0 && ratio * in.velocity > maximumInputSpeed, kInputSpeedExceeded);
    if (tMechanism* mechanism = findMechanism(tAxisRecord, nIndex)) {
        mechanism->Results[5] = {rmsOut, kTorqueUnit};
        mechanism->Results[6] = {peakOut, kTorqueUnit};
    }
}

void mSubCalculateGenericStage(tAxis& tAxisRecord, int nIndex, bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(bLoadApplied);
    const double own = chainValue(m, 0);
    const double added = chainValue(m, 1);
    const double ratio = entered(m, 2);
    const double eta = efficiency(m, 3);

    StageOutput out;
    double reflected = in.inertia;
    if (ratio > 0) {
        reflected = throughRatio(in.inertia, ratio);
        out.torque = reflect(in.torque, eta * ratio) + added;
        handOnThroughRatio(in, ratio, out);
    } else {
        // Without a ratio the mechanism passes the speed and the load torque straight through.
        out.torque = added + in.torque;
        handOnThroughRatio(in, 1.0, out);
    }
    out.inertia = reflected / eta + own;
    out.ownInertia = own;
    finishStage(tAxisRecord, nIndex, bStore, out);
}

void mSubCalculateBeltPulleyStage(tAxis& tAxisRecord, int nIndex, bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(bLoadApplied);
    const double r1 = radius(m, 0);
    const double r2 = radius(m, 5);
    const double loadPulleys = entered(m, 4);
    const double beltWeight = value(m, 9);
    const double eta = efficiency(m, 10);
    const double added = chainValue(m, 11);

    const double w1 = checkedValue(tAxisRecord, nIndex, bStore, value(m, 1),
                                   solidWeight(r1, value(m, 2), density(m, 3)), BandTest::NonZero,
                                   kMotorPulleyInconsistent, kMotorPulleyIncomplete);
    const double w2 = checkedValue(tAxisRecord, nIndex, bStore, value(m, 6),
                                   solidWeight(r2, value(m, 7), density(m, 8)), BandTest::NonZero,
                                   kLoadPulleyInconsistent, kLoadPulleyIncomplete);
    const double j1 = solidInertia(w1, r1);
    const double j2 = solidInertia(w2, r2);
    const double belt = eta > 0 ? beltWeight / (eta * kGravity) * r1 * r1 : 0;
    const double ratio = radiusRatio(r2, r1);
    double pulleys = 0;
    double reflected = 0;
    if (eta > 0) {
        pulleys = (1.0 / ratio) * (1.0 / ratio) * (j2 * loadPulleys / eta);
        reflected = (1.0 / ratio) * (1.0 / ratio) * (in.inertia / eta);
    }

    StageOutput out;
    out.ownInertia = belt + j1 + pulleys;
    out.inertia = belt + j1 + pulleys + reflected;
    out.torque = ratio > 0 && eta > 0 ? in.torque / (ratio * eta) + added : added;
    handOnThroughRatio(in, ratio, out);
    finishStage(tAxisRecord, nIndex, bStore, out);
}

void mSubCalculateGearsStage(tAxis& tAxisRecord, int nIndex, bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(bLoadApplied);
    const double r1 = radius(m, 0);
    const double r2 = radius(m, 5);
    const double eta = efficiency(m, 11);
    const double added = chainValue(m, 12);

    const double ratio =
        checkedValue(tAxisRecord, nIndex, bStore, entered(m, 10),
                     gearRatio(entered(m, 4), entered(m, 9), r1, r2), BandTest::NonZero,
                     kGearRatioInconsistent, kGearRatioIncomplete);
    const double w2 = checkedValue(tAxisRecord, nIndex, bStore, value(m, 8),
                                   solidWeight(r2, value(m, 6), density(m, 7)), BandTest::Positive,
                                   kDrivenGearInconsistent, kDrivenGearIncomplete);
    const double w1 = checkedValue(tAxisRecord, nIndex, bStore, value(m, 3),
                                   solidWeight(r1, value(m, 1), density(m, 2)), BandTest::Positive,
                                   kDriverGearInconsistent, kDriverGearIncomplete);

    StageOutput out;
    reflectGearPair(in, ratio, eta, solidInertia(w1, r1), solidInertia(w2, r2), out);
    out.torque = reflect(in.torque, eta * ratio) + added;
    handOnThroughRatio(in, ratio, out);
    finishStage(tAxisRecord, nIndex, bStore, out);
}

void mSubCalculateGearedRotaryTableStage(tAxis& tAxisRecord, int nIndex, bool bLoadApplied,
                                         bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(bLoadApplied);
    const double r1 = radius(m, 0);
    const double r2 = radius(m, 5);
    const double r2Hole = radius(m, 6);
    const double eta = efficiency(m, 12);
    const double added = chainValue(m, 13);
    const double disk = radius(m, 14);
    const double diskHole = radius(m, 15);

    // An entered ratio is taken as it stands; only a missing one comes from teeth or diameters.
    double ratio = entered(m, 11);
    if (ratio == 0) ratio = gearRatio(entered(m, 4), entered(m, 10), r1, r2);
    warnIf(tAxisRecord, nIndex, bStore, ratio == 0, kGearRatioIncomplete);
    const double w2 =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, 9),
                     ringWeight(r2, r2Hole, value(m, 7), density(m, 8)), BandTest::Positive,
                     kDrivenGearInconsistent, kDrivenGearIncomplete);
    const double w1 = checkedValue(tAxisRecord, nIndex, bStore, value(m, 3),
                                   solidWeight(r1, value(m, 1), density(m, 2)), BandTest::Positive,
                                   kDriverGearInconsistent, kDriverGearIncomplete);
    const double wd =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, 18),
                     ringWeight(disk, diskHole, value(m, 16), density(m, 17)), BandTest::NonZero,
                     kDiskWeightInconsistent, kDiskWeightIncomplete);

    StageOutput out;
    const double outputSide = ringInertia(wd, disk, diskHole) + ringInertia(w2, r2, r2Hole);
    reflectGearPair(in, ratio, eta, solidInertia(w1, r1), outputSide, out);
    out.torque = reflect(in.torque, eta * ratio) + added;
    handOnThroughRatio(in, ratio, out);
    finishStage(tAxisRecord, nIndex, bStore, out);
}
