#pragma once

// The requirement of an axis calculated with its motor, in N m and rpm, as the engine gives it:
// what the torque/speed graph's envelopes must show.

#include <cmath>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/basTorqueRequirements.h"

namespace catalog_testing {

struct MotorRequirement {
    double peakTorque = 0;  // N m, magnitude
    double peakSpeed = 0;   // rpm at the peak
    double rmsTorque = 0;   // N m, magnitude
    double maxSpeed = 0;    // rpm, the largest motor speed of the profile
};

inline MotorRequirement engineRequirement(int axis) {
    mSubCalculateTorqueRequirements(axis, true);
    MotorRequirement r;
    int unit = 0;
    r.rmsTorque = std::abs(mnFctGetMotorTorqueResult(axis, 0, unit)) *
                  mnFctGetConversionFactor(unit, kUnitNewtonMetre);
    r.peakTorque = std::abs(mnFctGetMotorTorqueResult(axis, 1, unit)) *
                   mnFctGetConversionFactor(unit, kUnitNewtonMetre);
    r.peakSpeed = mnFctGetMotorTorqueResult(axis, 2, unit) *
                  mnFctGetConversionFactor(unit, kUnitRevPerMinute);
    std::vector<double> speeds;
    r.maxSpeed = mnFctGetOverallRatio(axis) * mnFctGetSegmentMaxVelocities(axis, speeds);
    return r;
}

}  // namespace catalog_testing
