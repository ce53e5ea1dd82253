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

bool isLoadSide(const tAxis& axis, int index) { return index >= countOf(axis.Mechanisms) - 1; }

// The inertia of the driver gear on the input shaft (parameters 0 to 3 of gears and the rotary
// table with gear), its weight checked against its dimensions.
double driverGearInertia(tAxis& axis, int index, bool store) {
    const tMechanism& m = mechanismOrEmpty(axis, index);
    const double r = radius(m, 0);
    const double weight =
        checkedValue(axis, index, store, value(m, 3), solidWeight(r, value(m, 1), density(m, 2)),
                     BandTest::Positive, kDriverGearInconsistent, kDriverGearIncomplete);
    return solidInertia(weight, r);
}

// The own inertia at the input shaft of a gear pair whose driven side turns the output shaft.
double gearPairInertia(double ratio, double eta, double driver, double driven) {
    return throughRatio(driven, ratio) / eta + driver;
}

}  // namespace

void mSubCalculateGearboxStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                               bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double ratio = entered(m, 2);
    finishStage(tAxisRecord, nIndex, chain, bStore,
                transmit(in, ratio, efficiency(m, 0), chainValue(m, 1), 0));
}

void mSubCalculateRightAngleGearboxStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                         bool bLoadApplied, bool bStore) {
    mSubCalculateGearboxStage(tAxisRecord, nIndex, chain, bLoadApplied, bStore);
}

void mSubCalculateServoReducerStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                    bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double ratio = entered(m, 0);
    const double nominalTorque = chainValue(m, 5);
    const double maximumTorque = chainValue(m, 6);
    const double maximumInputSpeed = value(m, 7);
    const StageOutput out =
        transmit(in, ratio, efficiency(m, 3), chainValue(m, 1), chainValue(m, 2));

    // The output shaft first: the re-walk ends behind the reducer at the load-side speed.
    double peakOut = 0;
    const double rmsOut = bStore ? mnFctGetRmsTorque(tAxisRecord, nIndex, in.velocity, peakOut) : 0;
    finishStage(tAxisRecord, nIndex, chain, bStore, out);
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
        mechanism->Results[5] = {rmsOut, kUnitNewtonMetre};
        mechanism->Results[6] = {peakOut, kUnitNewtonMetre};
    }
}

void mSubCalculateGenericStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                               bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double own = chainValue(m, 0);
    const double added = chainValue(m, 1);
    const double ratio = entered(m, 2);
    const double eta = efficiency(m, 3);
    if (ratio > 0) {
        finishStage(tAxisRecord, nIndex, chain, bStore, transmit(in, ratio, eta, own, added));
        return;
    }
    // Without a ratio the mechanism passes the speed and the load torque straight through.
    StageOutput out;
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
    const double r1 = radius(m, 0);
    const double r2 = radius(m, 5);
    const double eta = efficiency(m, 10);
    const double added = chainValue(m, 11);

    const double w1 = checkedValue(tAxisRecord, nIndex, bStore, value(m, 1),
                                   solidWeight(r1, value(m, 2), density(m, 3)), BandTest::NonZero,
                                   kMotorPulleyInconsistent, kMotorPulleyIncomplete);
    const double w2 = checkedValue(tAxisRecord, nIndex, bStore, value(m, 6),
                                   solidWeight(r2, value(m, 7), density(m, 8)), BandTest::NonZero,
                                   kLoadPulleyInconsistent, kLoadPulleyIncomplete);
    const double motorPulley = solidInertia(w1, r1);
    const double ratio = radiusRatio(r2, r1);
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
    const double belt = weightOnRadiusInertia(value(m, 9), r1) / eta;
    const double loadPulleys = throughRatio(solidInertia(w2, r2) * entered(m, 4), ratio) / eta;
    finishStage(tAxisRecord, nIndex, chain, bStore,
                transmit(in, ratio, eta, belt + motorPulley + loadPulleys, added));
}

void mSubCalculateGearsStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain, bool bLoadApplied,
                             bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double r2 = radius(m, 5);
    const double eta = efficiency(m, 11);

    const double ratio =
        checkedValue(tAxisRecord, nIndex, bStore, entered(m, kGearsRatioEntries.ratio),
                     teethOrDiameterRatio(m, kGearsRatioEntries), BandTest::NonZero,
                     kGearRatioInconsistent, kGearRatioIncomplete);
    const double drivenWeight = checkedValue(
        tAxisRecord, nIndex, bStore, value(m, 8), solidWeight(r2, value(m, 6), density(m, 7)),
        BandTest::Positive, kDrivenGearInconsistent, kDrivenGearIncomplete);
    const double driver = driverGearInertia(tAxisRecord, nIndex, bStore);
    const double own = gearPairInertia(ratio, eta, driver, solidInertia(drivenWeight, r2));
    finishStage(tAxisRecord, nIndex, chain, bStore,
                transmit(in, ratio, eta, own, chainValue(m, 12)));
}

void mSubCalculateGearedRotaryTableStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                         bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double r2 = radius(m, 5);
    const double r2Hole = radius(m, 6);
    const double eta = efficiency(m, 12);
    const double disk = radius(m, 14);
    const double diskHole = radius(m, 15);

    // An entered ratio is taken as it stands; only a missing one comes from teeth or diameters.
    double ratio = entered(m, kGearedTableRatioEntries.ratio);
    if (ratio == 0) ratio = teethOrDiameterRatio(m, kGearedTableRatioEntries);
    warnIf(tAxisRecord, nIndex, bStore, ratio == 0, kGearRatioIncomplete);
    const double drivenWeight =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, 9),
                     ringWeight(r2, r2Hole, value(m, 7), density(m, 8)), BandTest::Positive,
                     kDrivenGearInconsistent, kDrivenGearIncomplete);
    const double driver = driverGearInertia(tAxisRecord, nIndex, bStore);
    const double diskWeight =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, 18),
                     ringWeight(disk, diskHole, value(m, 16), density(m, 17)), BandTest::NonZero,
                     kDiskWeightInconsistent, kDiskWeightIncomplete);
    const double outputSide =
        ringInertia(diskWeight, disk, diskHole) + ringInertia(drivenWeight, r2, r2Hole);
    const double own = gearPairInertia(ratio, eta, driver, outputSide);
    finishStage(tAxisRecord, nIndex, chain, bStore,
                transmit(in, ratio, eta, own, chainValue(m, 13)));
}
