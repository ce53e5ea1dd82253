#pragma once

// The requirements of an axis read back from the results stored on it, for tests that feed the
// catalog search or check the report with the figures the axis holds.

#include <vector>

#include "common/UnitCodes.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basTorqueRequirements.h"

namespace engine_testing {

// The requirements in basic units: 0 velocity at the motor, 1 reflected inertia at the motor,
// 2 RMS torque, 3 peak torque (the stored ones with or without the motor). Reading the inertia
// walks the chain again, which resets the stored torques: they are read before it. False for an
// absent axis.
inline bool storedRequirements(int axisID, std::vector<double>& values, bool withMotor) {
    const tAxis* axis = findAxis(axisID);
    if (axis == nullptr) return false;
    if (values.size() < 4) values.resize(4, 0);
    values[0] = basicResultValue(axis->Results[0], -1);
    values[2] =
        basicResultValue(withMotor ? axis->RmsTorqueWithMotor : axis->Results[3], kUnitTypeTorque);
    values[3] =
        basicResultValue(withMotor ? axis->PeakTorqueWithMotor : axis->Results[4], kUnitTypeTorque);
    mSubCalculateAxis(axisID);
    values[1] = basicResultValue(axis->Results[1], kUnitTypeInertia);
    return true;
}

}  // namespace engine_testing
