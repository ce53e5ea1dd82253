#include "sizing/engine/basTorqueRequirements.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainTorque.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basJerkLimitation.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

using mechanism_formulas::kChainScale;
using mechanism_formulas::kTwoPi;

// N m times rpm over 9550 gives kW; lb in times rpm over 63025 gives hp.
constexpr double kMetricPowerDivisor = 9550;
constexpr double kEEPowerDivisor = 63025;

// The largest and the smallest segment torque with the highest motor speed seen at each.
class PeakTracker {
  public:
    void add(double torque, double speed) {
        if (torque >= largest_) {
            largest_ = torque;
            largestSpeed_ = std::max(largestSpeed_, speed);
        }
        if (torque <= smallest_) {
            smallest_ = torque;
            smallestSpeed_ = std::max(smallestSpeed_, speed);
        }
    }

    // The peak of larger magnitude; the speed that goes with it, or the higher of both speeds
    // when the two peaks lie within 1 % of each other.
    double peak(double& speed) const {
        const double magnitude = std::fabs(smallest_);
        const bool positiveWins = largest_ > magnitude;
        speed = positiveWins ? largestSpeed_ : smallestSpeed_;
        if (magnitude * 0.99 <= largest_ && largest_ <= magnitude * 1.01)
            speed = std::max(largestSpeed_, smallestSpeed_);
        return positiveWins ? largest_ : magnitude;
    }

  private:
    double largest_ = 0;
    double largestSpeed_ = 0;
    double smallest_ = 0;
    double smallestSpeed_ = 0;
};

// Sums of T² t and t over the profile, kept apart for accelerating, constant-velocity and
// standing segments and added at the end.
class RmsSums {
  public:
    void add(double torque, const SolvedSegment& segment) {
        const std::size_t group = segment.acceleration != 0            ? 0
                                  : segment.v0 != 0 || segment.v1 != 0 ? 1
                                                                       : 2;
        weighted_[group] += torque * torque * segment.duration;
        time_[group] += segment.duration;
    }

    double rms() const {
        const double weighted = weighted_[0] + weighted_[1] + weighted_[2];
        const double time = time_[0] + time_[1] + time_[2];
        return time > 0 ? std::sqrt(weighted / time) : 0;
    }

  private:
    double weighted_[3] = {0, 0, 0};
    double time_[3] = {0, 0, 0};
};

// The motor's rotor, brake and gear inertia at the motor shaft in the chain scale; the gear's
// ratio carries rotor and brake to the gear's output shaft.
double motorInertia(const tAxis& axis) {
    const auto& p = axis.MotorParameters;
    double inertia = kChainScale * (basicValue(p[3]) + basicValue(p[6]));
    const double gearRatio = p[7].Data;
    if (gearRatio > 0) inertia = inertia / (gearRatio * gearRatio) + kChainScale * basicValue(p[8]);
    return inertia;
}

std::vector<double> solvedAtLoad(int axisID) {
    std::vector<double> solved;
    mSubGetSolvedSegments(axisID, -1, solved, true, false);
    return solved;
}

void storeQuantity(tQuantity& quantity, double value, int unitID) {
    quantity.Value = value;
    quantity.UnitID = unitID;
}

}  // namespace

double motorToLoadRatio(const tAxis& axis) {
    const double load = axis.MaxLoadVelocity.Value;
    return load > 0 ? axis.Results[0].Value / load : 1.0;
}

double basicResultValue(const tQuantity& result, int unitType) {
    return result.Value * mnFctGetBasicUnitFactor(unitType, result.UnitID);
}

int displayTorqueUnit() {
    return mnFctFindUnit(kUnitTypeTorque, mnFctSelectedUnit(kUnitTypeTorque),
                         gnUnitSystem == 1 ? "M" : "EE");
}

bool prepareMotorShaftValues(int axisID, bool withMotor, MotorShaftValues& values) {
    values = MotorShaftValues{};
    std::string report;
    if (findAxis(axisID) == nullptr || !mbFctCheckAxis(axisID, report)) return false;
    values.efficiency = mnFctGetChainEfficiency(axisID);
    mSubGetMotorSegmentChainValues(axisID, values.inertias, values.staticTorques,
                                   &values.thrustTorques);
    // The per-segment walk left the axis results reset; the profile is carried to the motor
    // with the ratio of a full walk.
    mSubCalculateAxis(axisID);
    const tAxis& axis = *findAxis(axisID);
    values.motorInertia = countedMotorInertia(axis, withMotor && axis.MotorDefined);
    values.horizontal = mnFctGetRecordMountingAngle(axis) == 0;
    values.brakeAppliedAtZeroSpeed = axis.BrakeAppliedAtZeroSpeed;
    return true;
}

double motorShaftTorque(const MotorShaftValues& values, int segment, double v0, double v1,
                        double acceleration) {
    const auto at = static_cast<std::size_t>(segment);
    const bool walked =
        segment >= 0 && at < values.inertias.size() && at < values.staticTorques.size();
    const double inertia = (walked ? kChainScale * values.inertias[at] : 0) + values.motorInertia;
    SegmentTorqueCase piece;
    piece.staticTorque = walked ? kChainScale * values.staticTorques[at] : 0;
    piece.thrustTorque =
        walked && at < values.thrustTorques.size() ? kChainScale * values.thrustTorques[at] : 0;
    piece.accelerationTorque = inertia * acceleration * kTwoPi;
    piece.efficiency = values.efficiency;
    piece.initialVelocity = v0;
    piece.finalVelocity = v1;
    piece.acceleration = acceleration;
    piece.horizontal = values.horizontal;
    piece.brakeAppliedAtZeroSpeed = values.brakeAppliedAtZeroSpeed;
    return segmentTorque(piece);
}

namespace {

// The basis of the segment torques with the motor inertia the shaft values count and the
// accelerations with or without the S-curve's peak. False when the shaft values cannot be
// prepared (an absent axis or one that fails its check).
bool prepareBasis(int axisID, bool withMotor, bool jerk, MotorTorqueBasis& basis) {
    basis = MotorTorqueBasis{};
    if (!prepareMotorShaftValues(axisID, withMotor, basis.values)) return false;
    const tAxis& axis = *findAxis(axisID);
    const std::vector<double> solved = solvedAtLoad(axisID);
    std::vector<double> jerks;
    if (jerk) mnFctGetSegmentJerks(axisID, jerks);
    const int segments = std::min(mnFctGetSegmentCount(axisID), solvedSegmentCount(solved));
    const double ratio = motorToLoadRatio(axis);
    for (int i = 0; i < segments; ++i) {
        const SolvedSegment s = solvedSegment(solved, i);
        basis.segments.push_back(s);
        basis.accelerations.push_back(ratio * segmentTorqueAcceleration(s, jerks, i));
        basis.speeds.push_back(std::fabs(s.v1) * ratio);
    }
    return true;
}

bool axisJerkActive(int axisID) {
    bool jerk = false;
    mnFctGetJerkLimitation(axisID, jerk);
    return jerk;
}

// The segment torques of a basis into `torques`, whose storage is reused, so that a search that
// judges one motor after another on one basis allocates nothing per motor; times the scale.
// Returns the peak and gives the motor speed at it.
double fillTorquesOnBasis(const MotorTorqueBasis& basis, double motorInertia,
                          const std::vector<double>& accelerations, double scale,
                          std::vector<double>& torques, double& peakSpeed) {
    MotorShaftValues values = basis.values;
    values.motorInertia = motorInertia;
    torques.clear();
    PeakTracker tracker;
    for (std::size_t i = 0; i < basis.segments.size(); ++i) {
        const SolvedSegment& s = basis.segments[i];
        const double torque =
            motorShaftTorque(values, static_cast<int>(i), s.v0, s.v1, accelerations[i]);
        tracker.add(torque, basis.speeds[i]);
        torques.push_back(torque * scale);
    }
    return tracker.peak(peakSpeed) * scale;
}

}  // namespace

MotorTorqueProfile torqueProfileOnBasis(const MotorTorqueBasis& basis, double motorInertia,
                                        const std::vector<double>& accelerations, double scale) {
    MotorTorqueProfile profile;
    profile.calculated = true;
    profile.peak = fillTorquesOnBasis(basis, motorInertia, accelerations, scale, profile.torques,
                                      profile.peakSpeed);
    return profile;
}

double torqueProfileScale(bool internalUnit, int& unitID) {
    unitID = internalUnit ? kUnitNewtonMetre : displayTorqueUnit();
    return (internalUnit ? 1.0 : mnFctGetConversionFactor(kUnitNewtonMetre, unitID)) / kChainScale;
}

void storeTorqueRequirements(const std::vector<double>& torques,
                             const std::vector<SolvedSegment>& segments, double speed,
                             tQuantity& rms, tQuantity& peak, tQuantity& peakSpeed) {
    const std::size_t count = std::min(torques.size(), segments.size());
    double largest = 0;
    RmsSums sums;
    for (std::size_t i = 0; i < count; ++i) {
        largest = std::max(largest, std::fabs(torques[i]));
        sums.add(torques[i], segments[i]);
    }
    const int display = displayTorqueUnit();
    const double factor = mnFctGetConversionFactor(kUnitNewtonMetre, display);
    storeQuantity(rms, sums.rms() * factor, display);
    storeQuantity(peak, largest * factor, display);
    storeQuantity(peakSpeed, speed, kUnitRevPerSecond);
}

double countedMotorInertia(const tAxis& axis, bool motorDefined) {
    const bool motorPresent = axis.MotorIdentifier != -1 && axis.MotorDataNumber > 0;
    return motorDefined && motorPresent ? motorInertia(axis) : 0;
}

MotorTorqueProfile motorTorqueProfile(int nAxisID, const MotorTorqueProfileOptions& options) {
    return motorTorqueProfile(*axisSizing(nAxisID), options);
}

double mnFctGetMotorTorqueProfile(int nAxisID, std::vector<double>& aTorques, int& nUnitID,
                                  double& dSpeed, bool bInternalUnit, bool bJerk, bool bWithMotor) {
    MotorTorqueProfile profile = motorTorqueProfile(nAxisID, {bInternalUnit, bJerk, bWithMotor});
    if (profile.calculated) nUnitID = profile.unitID;
    aTorques = std::move(profile.torques);
    dSpeed = profile.peakSpeed;
    return profile.peak;
}

void mSubCalculateTorqueRequirements(int nAxisID, bool bWithMotor) {
    tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return;
    const bool motorDefined = axis->MotorDefined;
    axis->MotorDefined = bWithMotor;
    MotorTorqueBasis basis;
    const bool prepared = prepareBasis(nAxisID, bWithMotor, axisJerkActive(nAxisID), basis);
    axis->MotorDefined = motorDefined;
    if (!prepared || basis.segments.empty()) return;

    const MotorTorqueProfile profile = torqueProfileOnBasis(basis, basis.values.motorInertia,
                                                            basis.accelerations, 1.0 / kChainScale);
    tQuantity& rms = bWithMotor ? axis->RmsTorqueWithMotor : axis->Results[3];
    tQuantity& peakTorque = bWithMotor ? axis->PeakTorqueWithMotor : axis->Results[4];
    tQuantity& peakSpeed = bWithMotor ? axis->VelocityWithMotor : axis->Results[5];
    storeTorqueRequirements(profile.torques, basis.segments, profile.peakSpeed, rms, peakTorque,
                            peakSpeed);
}

bool prepareMotorTorqueBasis(int axisID, MotorTorqueBasis& basis) {
    return prepareBasis(axisID, false, axisJerkActive(axisID), basis) && !basis.segments.empty();
}

double axisMotorInertia(int axisID) {
    const tAxis* axis = findAxis(axisID);
    return axis != nullptr ? countedMotorInertia(*axis, axis->MotorDefined) : 0;
}

double motorTorquesOnBasis(const MotorTorqueBasis& basis, double motorInertia,
                           std::vector<double>& torques, double& speed) {
    return fillTorquesOnBasis(basis, motorInertia, basis.accelerations, 1.0 / kChainScale, torques,
                              speed);
}

void mSubCalculateTorqueRequirementsOnBasis(int axisID, const MotorTorqueBasis& basis,
                                            std::vector<double>& torques) {
    tAxis* axis = findAxis(axisID);
    torques.clear();
    if (axis == nullptr) return;
    double speed = 0;
    // As the full calculation with the motor, which counts the axis as having one.
    motorTorquesOnBasis(basis, countedMotorInertia(*axis, true), torques, speed);
    storeTorqueRequirements(torques, basis.segments, speed, axis->RmsTorqueWithMotor,
                            axis->PeakTorqueWithMotor, axis->VelocityWithMotor);
}

double mnFctGetMotorTorqueResult(int nAxisID, int nWhich, int& nUnitID) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr || nWhich < 0 || nWhich > 2) return 0;
    const tQuantity* results[] = {&axis->RmsTorqueWithMotor, &axis->PeakTorqueWithMotor,
                                  &axis->VelocityWithMotor};
    const tQuantity& chosen = *results[nWhich];
    nUnitID = chosen.UnitID;
    return chosen.Value;
}

double mnFctGetSegmentMaxVelocities(int nAxisID, std::vector<double>& aVelocities) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return 0;
    aVelocities.assign(axis->MotionSegments.size(), 0);
    if (aVelocities.empty()) return 0;
    const std::vector<double> solved = solvedAtLoad(nAxisID);
    const double toRpm = mnFctGetConversionFactor(kUnitRevPerSecond, kUnitRevPerMinute);
    const int segments = std::min(static_cast<int>(aVelocities.size()), solvedSegmentCount(solved));
    double largest = 0;
    for (int i = 0; i < segments; ++i) {
        const SolvedSegment s = solvedSegment(solved, i);
        const double v0 = s.v0 * toRpm;
        const double v1 = s.v1 * toRpm;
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
    if (!(load > 0)) return 0;
    const tQuantity& motor = sizing->axis.Results[0];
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

    mnFctGetSegmentMaxVelocities(nAxisID, aSpeeds);
    const std::vector<double> torques =
        motorTorqueProfile(nAxisID, {.internalUnit = true, .jerk = false, .withMotor = true})
            .torques;
    const double ratio = mnFctGetOverallRatio(nAxisID);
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
        const double torque = i < torques.size() ? torques[i] * toPowerTorque : 0;
        aSpeeds[i] *= ratio;
        const double speed = horizontal ? std::fabs(aSpeeds[i]) : aSpeeds[i];
        aPower[i] = torque * speed / divisor;
    }
}

double mnFctGetChainEfficiency(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr ? 1.0 : mnFctGetEfficiencyProduct(*axis, -1);
}

double mnFctGetMountingAngle(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr ? 0 : mnFctGetRecordMountingAngle(*axis);
}
