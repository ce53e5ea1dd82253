#pragma once

// The torques' basis prepared from a walk of the chain on the axis as it stands in the list, for
// tests that hold the basis the sizing keeps against the one the walk gives.

#include "sizing/engine/MotorShaftTorques.h"
#include "sizing/engine/basAxisCalculations.h"

namespace engine_testing {

// False for an absent axis, one that fails its check or one without segments.
inline bool walkedMotorTorqueBasis(int axisID, MotorTorqueBasis& basis) {
    basis = MotorTorqueBasis{};
    tAxis* axis = findAxis(axisID);
    return axis != nullptr && prepareTorqueBasis(*axis, axis->JerkLimitationActive, basis) &&
           !basis.segments.empty();
}

}  // namespace engine_testing
