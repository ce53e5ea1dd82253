#pragma once

// The requirement of an axis calculated with its motor, in N m and rpm, as the engine gives it:
// what the torque/speed graph's envelopes must show.

#include <cmath>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/basAxisAccessors.h"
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

// Gives the axis a motor too weak for it and held by no catalog, so that its record draws flat
// lines: they end at about half the required peak torque (0.50 against 0.925 N m in the case
// that was reported), half the RMS torque and half the speed.
inline void giveMotorFallingShort(int axis) {
    const MotorRequirement need = engineRequirement(axis);
    tMotor motor;
    mnFctGetMotorData(axis, motor);
    motor.MotorProductKey = "NOT-IN-ANY-CATALOG";
    motor.MotorParameters[0].Data = need.maxSpeed / 2;
    motor.MotorParameters[0].UnitID = kUnitRevPerMinute;
    motor.MotorParameters[1].Data = need.rmsTorque / 2;
    motor.MotorParameters[1].UnitID = kUnitNewtonMetre;
    motor.MotorParameters[2].Data = need.peakTorque * 0.50 / 0.925;
    motor.MotorParameters[2].UnitID = kUnitNewtonMetre;
    mSubSetMotorData(axis, motor, false);
}

}  // namespace catalog_testing
