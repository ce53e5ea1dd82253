#pragma once

// The contract every chain stage keeps: it copies the incoming values of the walk first, computes
// its outputs into locals, asks for the torque at its input shaft (a re-walk of the chain with
// values of its own), and then hands its outputs on and stores its results.

#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basChainWalk.h"

namespace stage_skeleton {

// The warnings that a disk's entered weight disagrees with its dimensions and density, or that
// neither is given: for the disk on a shaft and for a rotary table's disk alike.
inline constexpr int kDiskWeightInconsistent = 172;
inline constexpr int kDiskWeightIncomplete = 173;

// The walk's values as the stage received them.
struct StageInput {
    double velocity = 0;
    double acceleration = 0;
    double torque = 0;   // 0 when the load is not applied
    double inertia = 0;  // 0 when the load is not applied
};

// What the stage hands on, and its own inertia for the results.
struct StageOutput {
    double torque = 0;
    double inertia = 0;
    double velocity = 0;
    double acceleration = 0;
    double ownInertia = 0;
};

StageInput readAccumulators(const ChainValues& chain, bool loadApplied);

// With store, the peak torque at the input shaft (position index - 1) at the handed-on
// velocity; then the walk's values take the outputs and, with store, results 0 to 4 are
// written. Returns the peak (0 without store).
double finishStage(tAxis& axis, int index, ChainValues& chain, bool store, const StageOutput& out);

// Adds the warning when store is set and the condition holds.
void warnIf(tAxis& axis, int index, bool store, bool condition, int messageNumber);

// The band between an entered and a computed value, with the stage's two warnings.
double checkedValue(tAxis& axis, int index, bool store, double entered, double computed,
                    mechanism_formulas::BandTest test, int inconsistentText, int incompleteText);

// Velocity and acceleration handed on as they came.
void handOnUnchanged(const StageInput& in, StageOutput& out);
// Velocity and acceleration scaled by a ratio (a transmission's input turns per output turn).
void handOnThroughRatio(const StageInput& in, double ratio, StageOutput& out);

// A transmission with a ratio: the load side reflected through the ratio and the efficiency,
// plus the stage's own inertia (at its input shaft) and a torque it consumes there.
StageOutput transmit(const StageInput& in, double ratio, double eta, double ownInertia,
                     double addedTorque);

}  // namespace stage_skeleton
