/*
 * Answers torque, speed and power questions about an axis given by its ID. Torque calculations are
 * handed to the routines that work on an axis record or to the axis's sizing; the velocity, ratio
 * and power figures are derived here. Power builds on the others: solved segments give load
 * speeds, the overall ratio turns these into motor speeds, and the sizing's torques multiply them.
 */
#include "sizing/engine/basTorqueRequirements.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainTorque.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

// N m times rpm over 9550 gives kW; lb in times rpm over 63025 gives hp.
constexpr double kMetricPowerDivisor = 9550;
// Both divisors include the step from rpm to radians per second: 60000 / (2 pi) is about 9549, and
// 33000 * 12 / (2 pi) about 63025. They hold only for torque and speed in exactly these units.
constexpr double kEEPowerDivisor = 63025;

// The segments come back packed as plain numbers, to be read through solvedSegmentCount and
// solvedSegment.
std::vector<double> solvedAtLoad(int axisID) {
    std::vector<double> solved;
    mSubGetSolvedSegments(axisID, -1, solved, true, false);
    return solved;
}

}  // namespace

MotorTorqueProfile motorTorqueProfile(int nAxisID, const MotorTorqueProfileOptions& options) {
    // The temporary shared pointer lives until the full expression ends, so the sizing stays valid
    // while the profile is built.
    return motorTorqueProfile(*axisSizing(nAxisID), options);
}

double mnFctGetMotorTorqueProfile(int nAxisID, std::vector<double>& aTorques, int& nUnitID,
                                  double& dSpeed, bool bInternalUnit, bool bJerk, bool bWithMotor) {
    MotorTorqueProfile profile = motorTorqueProfile(nAxisID, {bInternalUnit, bJerk, bWithMotor});
    // Torques, speed and peak are overwritten even when nothing was calculated; only the unit is
    // guarded.
    if (profile.calculated) nUnitID = profile.unitID;
    aTorques = std::move(profile.torques);
    dSpeed = profile.peakSpeed;
    return profile.peak;
}

void mSubCalculateTorqueRequirements(int nAxisID, bool bWithMotor) {
    if (tAxis* axis = findAxis(nAxisID)) calculateTorqueRequirements(*axis, bWithMotor);
}

double axisMotorInertia(int axisID) {
    const tAxis* axis = findAxis(axisID);
    return axis != nullptr ? countedMotorInertia(*axis, axis->MotorDefined) : 0;
}

void mSubCalculateTorqueRequirementsOnBasis(int axisID, const MotorTorqueBasis& basis,
                                            std::vector<double>& torques) {
    // Cleared before the lookup, so an absent axis gives an empty list instead of the caller's
    // earlier values.
    torques.clear();
    if (tAxis* axis = findAxis(axisID)) storeTorqueRequirementsOnBasis(*axis, basis, torques);
}

double mnFctGetMotorTorqueResult(int nAxisID, int nWhich, int& nUnitID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis != nullptr ? motorTorqueResult(*axis, nWhich, nUnitID) : 0;
}

double motorTorqueResult(const tAxis& axis, int which, int& unitID) {
    // Keeps the index inside the three-entry table below, whose order defines the meaning of each
    // choice.
    if (which < 0 || which > 2) return 0;
    const tQuantity* results[] = {&axis.RmsTorqueWithMotor, &axis.PeakTorqueWithMotor,
                                  &axis.VelocityWithMotor};
    const tQuantity& chosen = *results[which];
    unitID = chosen.UnitID;
    return chosen.Value;
}

double mnFctGetSegmentMaxVelocities(int nAxisID, std::vector<double>& aVelocities) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return 0;
    aVelocities.assign(axis->MotionSegments.size(), 0);
    if (aVelocities.empty()) return 0;
    const std::vector<double> solved = solvedAtLoad(nAxisID);
    const double toRpm = mnFctGetConversionFactor(kUnitRevPerSecond, kUnitRevPerMinute);
    // Segments without a solved counterpart keep the 0 assigned above.
    const int segments = std::min(static_cast<int>(aVelocities.size()), solvedSegmentCount(solved));
    double largest = 0;
    for (int i = 0; i < segments; ++i) {
        const SolvedSegment s = solvedSegment(solved, i);
        const double v0 = s.v0 * toRpm;
        const double v1 = s.v1 * toRpm;
        // The sign survives in the list but not in the maximum: -20 and 5 rev/s become -1200 and
        // 300 rpm, so -1200 is stored and 1200 competes for the largest. On a tie the initial
        // velocity is taken.
        const double velocity = std::fabs(v0) >= std::fabs(v1) ? v0 : v1;
        aVelocities[static_cast<std::size_t>(i)] = velocity;
        largest = std::max(largest, std::fabs(velocity));
    }
    return largest;
}

double mnFctGetOverallRatio(int nAxisID) {
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(nAxisID);
    if (!sizing->exists) return 0;
    std::vector<double> velocities;
    const double load = mnFctGetSegmentMaxVelocities(nAxisID, velocities);
    // A profile without movement would otherwise divide by zero.
    if (!(load > 0)) return 0;
    const tQuantity& motor = sizing->axis.Results[kMotorVelocityResult];
    // Both speeds must be in rpm: a motor at 50 rev/s is 3000 rpm, and over a load speed of 600
    // rpm that gives 5.
    return motor.Value * mnFctGetConversionFactor(motor.UnitID, kUnitRevPerMinute) / load;
}

void mSubGetSegmentPower(int nAxisID, std::vector<double>& aPower, int& nPowerUnitID,
                         std::vector<double>& aSpeeds) {
    const bool metric = gnUnitSystem == 1;
    nPowerUnitID = metric ? kUnitKilowatt : kUnitHorsepower;
    aPower.clear();
    aSpeeds.clear();
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr || axis->MotionSegments.empty()) return;
    const std::size_t segments = axis->MotionSegments.size();

    // Load speeds at this point; the loop below scales them in place to motor speeds.
    mnFctGetSegmentMaxVelocities(nAxisID, aSpeeds);
    const std::vector<double> torques =
        motorTorqueProfile(nAxisID, {.internalUnit = true, .jerk = false, .withMotor = true})
            .torques;
    const double ratio = mnFctGetOverallRatio(nAxisID);
    // Torques are requested in the internal unit, N m, and brought to the unit the chosen divisor
    // expects.
    const double toPowerTorque =
        mnFctGetConversionFactor(kUnitNewtonMetre, metric ? kUnitNewtonMetre : kUnitPoundInch);
    const double divisor = metric ? kMetricPowerDivisor : kEEPowerDivisor;

    // On a horizontal axis a segment torque is positive where the motor drives the move,
    // whichever its direction, so the power takes the speed's magnitude. With gravity along the
    // motion it is positive in the direction of positive motion: moving the other way, a
    // positive torque holds the load back, and the signed speed makes that power generated.
    const bool horizontal = mnFctGetMountingAngle(nAxisID) == 0;
    aSpeeds.resize(segments, 0);
    aPower.assign(segments, 0);
    for (std::size_t i = 0; i < segments; ++i) {
        // A segment the profile gave no torque for counts as zero power.
        const double torque = i < torques.size() ? torques[i] * toPowerTorque : 0;
        aSpeeds[i] *= ratio;
        // For 10 N m at -955 rpm, a horizontal axis gives about 1 kW and an inclined one about -1
        // kW. The reported speed keeps its sign in both cases.
        const double speed = horizontal ? std::fabs(aSpeeds[i]) : aSpeeds[i];
        aPower[i] = torque * speed / divisor;
    }
}

double mnFctGetChainEfficiency(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    // 1 is neutral in a product, unlike the 0 that other lookups here give for an absent axis.
    return axis == nullptr ? 1.0 : mnFctGetEfficiencyProduct(*axis, -1);
}

double mnFctGetMountingAngle(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    // An angle of 0 also means horizontal to mSubGetSegmentPower, so an absent axis reads as
    // horizontal.
    return axis == nullptr ? 0 : mnFctGetRecordMountingAngle(*axis);
}
