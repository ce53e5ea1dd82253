/*
 * Carries a chain walk's four running values through one stage. readAccumulators copies them into
 * a StageInput, transmit or a hand-on helper fills a StageOutput from that copy, and finishStage
 * writes the output back to the ChainValues. The store flag separates a walk that also records
 * results and warnings on the axis from one that changes the running values alone.
 */
#include "sizing/engine/StageSkeleton.h"

#include <cstddef>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainTorque.h"
#include "sizing/engine/basChainWalk.h"

namespace stage_skeleton {

using mechanism_formulas::kChainScale;

StageInput readAccumulators(const ChainValues& chain, bool loadApplied) {
    StageInput in;
    in.velocity = chain.velocity;
    in.acceleration = chain.acceleration;
    in.torque = loadApplied ? chain.torque : 0;
    in.inertia = loadApplied ? chain.inertia : 0;
    return in;
}

double finishStage(tAxis& axis, int index, ChainValues& chain, bool store, const StageOutput& out) {
    double peak = 0;
    // Without store no further walk is started from here, and the returned peak stays 0.
    if (store) mnFctGetRmsTorque(axis, index - 1, out.velocity, peak);

    chain.torque = out.torque;
    chain.inertia = out.inertia;
    chain.velocity = out.velocity;
    chain.acceleration = out.acceleration;

    tMechanism* mechanism = findMechanism(axis, index);
    if (store && mechanism) {
        auto& results = mechanism->Results;
        results[kStageVelocityResult].Value = out.velocity;
        results[kStageInertiaResult].Value = out.inertia / kChainScale;
        // Torque and inertia run through the walk multiplied by kChainScale, so they are divided
        // by it for the results; velocity and peak are stored as they come.
        results[kStageConstantTorqueResult].Value = out.torque / kChainScale;
        results[kStagePeakTorqueResult].Value = peak;
        results[kStageOwnInertiaResult].Value = out.ownInertia / kChainScale;
    }
    return peak;
}

void warnIf(tAxis& axis, int index, bool store, bool condition, int messageNumber) {
    if (store && condition) mSubAddAxisWarning(axis, index, messageNumber);
}

double checkedValue(tAxis& axis, int index, bool store, double entered, double computed,
                    mechanism_formulas::BandTest test, int inconsistentText, int incompleteText) {
    const auto choice = mechanism_formulas::chooseValue(entered, computed, test);
    warnIf(axis, index, store, choice.inconsistent, inconsistentText);
    warnIf(axis, index, store, choice.incomplete, incompleteText);
    return choice.value;
}

void handOnUnchanged(const StageInput& in, StageOutput& out) { handOnThroughRatio(in, 1.0, out); }

// Sets two fields of the output; torque and inertia stay as the caller left them.
void handOnThroughRatio(const StageInput& in, double ratio, StageOutput& out) {
    out.velocity = ratio * in.velocity;
    out.acceleration = ratio * in.acceleration;
}

StageOutput transmit(const StageInput& in, double ratio, double eta, double ownInertia,
                     double addedTorque) {
    StageOutput out;
    // Own inertia is added after the division, so the efficiency raises the load side alone: an
    // eta of 0.8 makes that part 1.25 times as large.
    out.inertia = mechanism_formulas::throughRatio(in.inertia, ratio) / eta + ownInertia;
    out.torque = mechanism_formulas::reflect(in.torque, ratio * eta) + addedTorque;
    out.ownInertia = ownInertia;
    handOnThroughRatio(in, ratio, out);
    return out;
}

}  // namespace stage_skeleton
