/*
 * Works out what a coupling, a brake or a disk adds to the running chain values. Each stage
 * settles the component's weight from the entered figure and the one its dimensions give, turns it
 * into an inertia about the shaft and passes that to one shared helper. The helper reads the
 * accumulators, adds the inertia and finishes the stage, so the stages differ only in geometry,
 * slots and warnings.
 */
#include "sizing/engine/basShaftStages.h"

#include <cstddef>

#include "sizing/engine/StageSkeleton.h"

namespace {

using namespace mechanism_formulas;
using namespace stage_skeleton;

constexpr int kCouplingWeightInconsistent = 485;
constexpr int kCouplingWeightIncomplete = 486;
constexpr int kBrakeWeightInconsistent = 627;
constexpr int kBrakeWeightIncomplete = 628;
constexpr int kBrakeInertiaInconsistent = 629;

// A component on the shaft hands everything on and adds its own inertia.
void addOnShaft(tAxis& axis, int index, ChainValues& chain, bool loadApplied, bool store,
                double ownInertia) {
    const StageInput in = readAccumulators(chain, loadApplied);
    StageOutput out;
    // The torque goes on with no ratio or efficiency applied. Inertia is summed: 0.02 coming in
    // and 0.005 of its own hand on 0.025.
    out.torque = in.torque;
    out.inertia = in.inertia + ownInertia;
    handOnUnchanged(in, out);
    // Kept apart from the running total, which already contains it.
    out.ownInertia = ownInertia;
    finishStage(axis, index, chain, store, out);
}

}  // namespace

void mSubCalculateCouplingStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    // The slots hold diameters, while the ring formulas take radii.
    const double outer = radius(m, coupling_slots::kOuterDiameter);
    const double inner = radius(m, coupling_slots::kInnerDiameter);
    const double weight =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, coupling_slots::kWeight),
                     ringWeight(outer, inner, value(m, coupling_slots::kLength),
                                density(m, coupling_slots::kDensity)),
                     BandTest::NonZero, kCouplingWeightInconsistent, kCouplingWeightIncomplete);
    addOnShaft(tAxisRecord, nIndex, chain, bLoadApplied, bStore, ringInertia(weight, outer, inner));
}

void mSubCalculateBrakeStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain, bool bLoadApplied,
                             bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double enteredInertia = chainValue(m, brake_slots::kInertia);
    const double outer = radius(m, brake_slots::kOuterDiameter);
    const double inner = radius(m, brake_slots::kInnerDiameter);
    // The choice is made here without reporting, unlike the coupling's, because whether a missing
    // weight matters depends on the entered inertia.
    const auto weight = chooseValue(value(m, brake_slots::kWeight),
                                    ringWeight(outer, inner, value(m, brake_slots::kThickness),
                                               density(m, brake_slots::kDensity)),
                                    BandTest::NonZero);
    // Conflicting weight data is reported even when an inertia was entered.
    warnIf(tAxisRecord, nIndex, bStore, weight.inconsistent, kBrakeWeightInconsistent);
    // A brake given by its inertia needs no weight.
    warnIf(tAxisRecord, nIndex, bStore, weight.incomplete && enteredInertia == 0,
           kBrakeWeightIncomplete);

    // The weight's inertia is worked out even when one was entered, so that the two can be
    // compared.
    const auto inertia =
        chooseEnteredInertia(enteredInertia, ringInertia(weight.value, outer, inner));
    warnIf(tAxisRecord, nIndex, bStore, inertia.inconsistent, kBrakeInertiaInconsistent);
    addOnShaft(tAxisRecord, nIndex, chain, bLoadApplied, bStore, inertia.value);
}

void mSubCalculateDiskStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain, bool bLoadApplied,
                            bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    // A disk is solid, so one radius serves both its weight and its inertia.
    const double r = radius(m, disk_slots::kDiameter);
    const double weight = checkedValue(
        tAxisRecord, nIndex, bStore, value(m, disk_slots::kWeight),
        solidWeight(r, value(m, disk_slots::kThickness), density(m, disk_slots::kDensity)),
        BandTest::NonZero, kDiskWeightInconsistent, kDiskWeightIncomplete);
    addOnShaft(tAxisRecord, nIndex, chain, bLoadApplied, bStore, solidInertia(weight, r));
}
