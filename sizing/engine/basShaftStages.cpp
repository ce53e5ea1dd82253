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
    out.torque = in.torque;
    out.inertia = in.inertia + ownInertia;
    handOnUnchanged(in, out);
    out.ownInertia = ownInertia;
    finishStage(axis, index, chain, store, out);
}

}  // namespace

void mSubCalculateCouplingStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double outer = radius(m, 0);
    const double inner = radius(m, 1);
    const double weight =
        checkedValue(tAxisRecord, nIndex, bStore, value(m, 3),
                     ringWeight(outer, inner, value(m, 2), density(m, 4)), BandTest::NonZero,
                     kCouplingWeightInconsistent, kCouplingWeightIncomplete);
    addOnShaft(tAxisRecord, nIndex, chain, bLoadApplied, bStore, ringInertia(weight, outer, inner));
}

void mSubCalculateBrakeStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain, bool bLoadApplied,
                             bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double enteredInertia = chainValue(m, 0);
    const double outer = radius(m, 1);
    const double inner = radius(m, 2);
    const auto weight = chooseValue(
        value(m, 4), ringWeight(outer, inner, value(m, 3), density(m, 5)), BandTest::NonZero);
    warnIf(tAxisRecord, nIndex, bStore, weight.inconsistent, kBrakeWeightInconsistent);
    // A brake given by its inertia needs no weight.
    warnIf(tAxisRecord, nIndex, bStore, weight.incomplete && enteredInertia == 0,
           kBrakeWeightIncomplete);

    const auto inertia =
        chooseEnteredInertia(enteredInertia, ringInertia(weight.value, outer, inner));
    warnIf(tAxisRecord, nIndex, bStore, inertia.inconsistent, kBrakeInertiaInconsistent);
    addOnShaft(tAxisRecord, nIndex, chain, bLoadApplied, bStore, inertia.value);
}

void mSubCalculateDiskStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain, bool bLoadApplied,
                            bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const double r = radius(m, 0);
    const double weight = checkedValue(
        tAxisRecord, nIndex, bStore, value(m, 2), solidWeight(r, value(m, 1), density(m, 3)),
        BandTest::NonZero, kDiskWeightInconsistent, kDiskWeightIncomplete);
    addOnShaft(tAxisRecord, nIndex, chain, bLoadApplied, bStore, solidInertia(weight, r));
}
