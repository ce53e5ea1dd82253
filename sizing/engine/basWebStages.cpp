#include "sizing/engine/basWebStages.h"

#include <cstddef>

#include "sizing/engine/StageSkeleton.h"

namespace {

using namespace mechanism_formulas;
using namespace stage_skeleton;

// A winder replaces the chain values with its own: all its inertia is its own.
void finishWinder(tAxis& axis, int index, ChainValues& chain, bool store, double inertia,
                  double torque) {
    const StageInput in = readAccumulators(chain, false);
    StageOutput out;
    out.inertia = inertia;
    out.ownInertia = inertia;
    out.torque = torque;
    handOnUnchanged(in, out);
    finishStage(axis, index, chain, store, out);
}

}  // namespace

void mSubCalculateNipRollStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                               bool bLoadApplied, bool bStore) {
    const WebRollers w = readWebRollers(mechanismOrEmpty(tAxisRecord, nIndex));
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double ratio = radiusRatio(w.otherRadius, w.firstRadius);
    const double driven = w.count * w.otherInertia;
    const double reflection = (1.0 / ratio) * (1.0 / ratio);

    StageOutput out;
    out.inertia = reflection * (driven + in.inertia) + w.firstInertia;
    out.ownInertia = reflection * driven + w.firstInertia;
    out.torque = w.firstRadius * w.tension + w.friction;
    handOnUnchanged(in, out);
    finishStage(tAxisRecord, nIndex, chain, bStore, out);
}

void mSubCalculateCenterWinderStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                    bool bStore) {
    const WebRollers w = readWebRollers(mechanismOrEmpty(tAxisRecord, nIndex));
    const double ratio = radiusRatio(w.otherRadius, w.firstRadius);
    const double inertia =
        (1.0 / ratio) * (1.0 / ratio) * (w.count * w.otherInertia) + w.firstInertia;
    finishWinder(tAxisRecord, nIndex, chain, bStore, inertia,
                 w.tension * w.firstRadius + w.friction);
}

void mSubCalculateSurfaceWinderStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                     bool bStore) {
    const WebRollers w = readWebRollers(mechanismOrEmpty(tAxisRecord, nIndex));
    const double ratio = radiusRatio(w.firstRadius, w.otherRadius);
    // The motor turns one support roller; the roll and the other rollers run through the web.
    const double others = (w.count - 1) * w.otherInertia * ratio * ratio;
    const double throughWeb = (1.0 / ratio) * (1.0 / ratio) * (others + w.firstInertia);
    finishWinder(tAxisRecord, nIndex, chain, bStore, throughWeb + w.otherInertia,
                 w.tension * w.firstRadius / ratio + w.friction);
}
