/*
 * Turns one axis record into the torque its motor must deliver. The record is checked, its chain
 * is walked once per segment and once as a whole, and the solved profile is carried to the motor
 * shaft; the result is a basis free of any motor inertia. A motor is then added as one number, and
 * the segment torques, their peak and RMS follow from the basis alone, so trying another motor
 * needs no new walk. Torques stay in the chain scale (1000 times N m) until a scale factor is
 * applied on output.
 */
#include "sizing/engine/MotorShaftTorques.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainTorque.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basJerkLimitation.h"

namespace {

using mechanism_formulas::kChainScale;
using mechanism_formulas::kTwoPi;

// The largest and the smallest segment torque with the highest motor speed seen at each.
class PeakTracker {
  public:
    // Both extremes start at 0, so the largest is never negative and the smallest never positive.
    // The comparisons include equality so that a segment that ties an extreme can still raise its
    // speed.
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
        // The result is a magnitude, so a braking peak comes back positive. With extremes 10 and
        // -10.05 the peak is 10.05; since 10 lies between 9.9495 and 10.1505, the speed is the
        // higher of the two recorded.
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
        // Acceleration is tested first, so a segment starting or ending at rest still counts as
        // accelerating. The grouping only sets the order of addition; apart from rounding, the RMS
        // equals that of one common sum.
        const std::size_t group = segment.acceleration != 0            ? 0
                                  : segment.v0 != 0 || segment.v1 != 0 ? 1
                                                                       : 2;
        weighted_[group] += torque * torque * segment.duration;
        time_[group] += segment.duration;
    }

    // Each torque is weighted by its duration: 3 for 1 s and 1 for 3 s give sqrt((9 + 3) / 4) =
    // 1.73. A profile of no duration gives 0 instead of a division by zero.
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
    // Rotor and brake sit on the fast side of the gear, so their inertia is divided by the ratio
    // squared, while the gear's own is added undivided. Rotor and brake of 0.0002 kg m² with ratio
    // 2 and a gear of 0.00001 kg m² give 0.2 / 4 + 0.01 = 0.06. Without a positive ratio the
    // gear's inertia is left out as well.
    double inertia =
        kChainScale * (basicValue(p[kRotorInertiaSlot]) + basicValue(p[kBrakeInertiaSlot]));
    const double gearRatio = p[kGearRatioSlot].Data;
    if (gearRatio > 0)
        inertia = inertia / (gearRatio * gearRatio) + kChainScale * basicValue(p[kGearInertiaSlot]);
    return inertia;
}

void storeQuantity(tQuantity& quantity, double value, int unitID) {
    quantity.Value = value;
    quantity.UnitID = unitID;
}

// The segment torques of a basis into `torques`, whose storage is reused, so that a search that
// judges one motor after another on one basis allocates nothing per motor; times the scale.
// Returns the peak and gives the motor speed at it.
double fillTorquesOnBasis(const MotorTorqueBasis& basis, double motorInertia,
                          const std::vector<double>& accelerations, double scale,
                          std::vector<double>& torques, double& peakSpeed) {
    // The basis stays unchanged; the motor's inertia goes into a copy. `accelerations` is indexed
    // by segment and must hold at least one element for each.
    MotorShaftValues values = basis.values;
    values.motorInertia = motorInertia;
    torques.clear();
    PeakTracker tracker;
    for (std::size_t i = 0; i < basis.segments.size(); ++i) {
        const SolvedSegment& s = basis.segments[i];
        const double torque =
            motorShaftTorque(values, static_cast<int>(i), s.v0, s.v1, accelerations[i]);
        // The tracker sees the unscaled torque; the scale is applied to its result at the end,
        // which leaves the 1 % comparison unaffected.
        tracker.add(torque, basis.speeds[i]);
        torques.push_back(torque * scale);
    }
    return tracker.peak(peakSpeed) * scale;
}

}  // namespace

// Reads what the last walk stored on the axis, so it must be called after calculateAxis, not
// straight after the per-segment walk.
double motorToLoadRatio(const tAxis& axis) {
    const double load = axis.MaxLoadVelocity.Value;
    return load > 0 ? axis.Results[kMotorVelocityResult].Value / load : 1.0;
}

double basicResultValue(const tQuantity& result, int unitType) {
    return result.Value * mnFctGetBasicUnitFactor(unitType, result.UnitID);
}

int displayTorqueUnit() {
    return mnFctFindUnit(kUnitTypeTorque, mnFctSelectedUnit(kUnitTypeTorque),
                         gnUnitSystem == 1 ? "M" : "EE");
}

bool prepareMotorShaftValues(tAxis& axis, MotorShaftValues& values, std::string* checkErrors) {
    // Starting from fresh values means a failed check leaves nothing of an earlier axis behind.
    // The motor inertia stays 0 here and is filled in later for each motor.
    values = MotorShaftValues{};
    std::string report;
    if (!checkAxis(axis, report)) {
        if (checkErrors != nullptr) *checkErrors = std::move(report);
        return false;
    }
    values.efficiency = mnFctGetEfficiencyProduct(axis, -1);
    motorSegmentChainValues(axis, values.inertias, values.staticTorques, &values.thrustTorques);
    // The per-segment walk left the axis results reset; the profile is carried to the motor
    // with the ratio of a full walk.
    calculateAxis(axis);
    values.horizontal = mnFctGetRecordMountingAngle(axis) == 0;
    values.brakeAppliedAtZeroSpeed = axis.BrakeAppliedAtZeroSpeed;
    return true;
}

double motorShaftTorque(const MotorShaftValues& values, int segment, double v0, double v1,
                        double acceleration) {
    const auto at = static_cast<std::size_t>(segment);
    // The sign is tested before the converted index is used, since a negative segment would turn
    // into a huge one. Outside the walked range only the motor's own inertia is left to
    // accelerate.
    const bool walked =
        segment >= 0 && at < values.inertias.size() && at < values.staticTorques.size();
    const double inertia = (walked ? kChainScale * values.inertias[at] : 0) + values.motorInertia;
    SegmentTorqueCase piece;
    piece.staticTorque = walked ? kChainScale * values.staticTorques[at] : 0;
    // The thrust part has its own length check because that list may be shorter than the others; a
    // missing element counts as no thrust.
    piece.thrustTorque =
        walked && at < values.thrustTorques.size() ? kChainScale * values.thrustTorques[at] : 0;
    // 2π turns rev/s² into rad/s²: an inertia of 2 (0.002 kg m²) at 10 rev/s² takes 125.7, which
    // is 0.1257 N m.
    piece.accelerationTorque = inertia * acceleration * kTwoPi;
    piece.efficiency = values.efficiency;
    piece.initialVelocity = v0;
    piece.finalVelocity = v1;
    piece.acceleration = acceleration;
    piece.horizontal = values.horizontal;
    piece.brakeAppliedAtZeroSpeed = values.brakeAppliedAtZeroSpeed;
    return segmentTorque(piece);
}

bool prepareTorqueBasis(tAxis& axis, bool jerk, MotorTorqueBasis& basis, std::string* checkErrors) {
    basis = MotorTorqueBasis{};
    // Has to come first: the full walk inside it leaves the velocities that the ratio below is
    // formed from.
    if (!prepareMotorShaftValues(axis, basis.values, checkErrors)) return false;
    std::vector<double> solved;
    solvedSegmentsOfRecord(axis, -1, solved, true, false);
    std::vector<double> jerks;
    if (jerk) mnFctGetRecordSegmentJerks(axis, jerks);
    // The smaller count keeps every index valid both in the profile and in the solved values. The
    // three lists are filled together and stay equally long.
    const int segments = std::min(mnFctCountProfileSegments(axis), solvedSegmentCount(solved));
    const double ratio = motorToLoadRatio(axis);
    for (int i = 0; i < segments; ++i) {
        const SolvedSegment s = solvedSegment(solved, i);
        basis.segments.push_back(s);
        basis.accelerations.push_back(ratio * segmentTorqueAcceleration(s, jerks, i));
        // Only the end velocity counts, as a magnitude: with ratio 5, a segment from 0 to 4 is
        // entered with 20, and one braking from 4 to 0 with 0.
        basis.speeds.push_back(std::fabs(s.v1) * ratio);
    }
    return true;
}

// The profile's unitID is left at 0; the caller has to set it to the unit its scale stands for, as
// given by torqueProfileScale.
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
    // Dividing by the chain scale brings the value to N m, so 2500 becomes 2.5 before any display
    // conversion.
    return (internalUnit ? 1.0 : mnFctGetConversionFactor(kUnitNewtonMetre, unitID)) / kChainScale;
}

void storeTorqueRequirements(const std::vector<double>& torques,
                             const std::vector<SolvedSegment>& segments, double speed,
                             tQuantity& rms, tQuantity& peak, tQuantity& peakSpeed) {
    // Torques without a segment, or segments without a torque, are ignored, as an RMS needs both
    // torque and duration.
    const std::size_t count = std::min(torques.size(), segments.size());
    double largest = 0;
    RmsSums sums;
    for (std::size_t i = 0; i < count; ++i) {
        largest = std::max(largest, std::fabs(torques[i]));
        sums.add(torques[i], segments[i]);
    }
    const int display = displayTorqueUnit();
    // RMS and peak are both proportional to the torques, so converting the two results once equals
    // converting every torque.
    const double factor = mnFctGetConversionFactor(kUnitNewtonMetre, display);
    storeQuantity(rms, sums.rms() * factor, display);
    storeQuantity(peak, largest * factor, display);
    storeQuantity(peakSpeed, speed, kUnitRevPerSecond);
}

double countedMotorInertia(const tAxis& axis, bool motorDefined) {
    // Both the identifier and the data number must be set; otherwise the torques are those of load
    // and mechanisms alone.
    const bool motorPresent = axis.MotorIdentifier != -1 && axis.MotorDataNumber > 0;
    return motorDefined && motorPresent ? motorInertia(axis) : 0;
}

void calculateTorqueRequirements(tAxis& axis, bool withMotor) {
    MotorTorqueBasis basis;
    // An axis that fails its check or has no segments ends here, before any torque requirement is
    // stored.
    if (!prepareTorqueBasis(axis, axis.JerkLimitationActive, basis) || basis.segments.empty())
        return;
    const MotorTorqueProfile profile = torqueProfileOnBasis(
        basis, countedMotorInertia(axis, withMotor), basis.accelerations, 1.0 / kChainScale);
    // The two calculations write to separate places, so the one with the motor does not overwrite
    // the load-only requirements.
    tQuantity& rms = withMotor ? axis.RmsTorqueWithMotor : axis.Results[kRmsTorqueResult];
    tQuantity& peakTorque = withMotor ? axis.PeakTorqueWithMotor : axis.Results[kPeakTorqueResult];
    tQuantity& peakSpeed = withMotor ? axis.VelocityWithMotor : axis.Results[kPeakSpeedResult];
    storeTorqueRequirements(profile.torques, basis.segments, profile.peakSpeed, rms, peakTorque,
                            peakSpeed);
}

double motorTorquesOnBasis(const MotorTorqueBasis& basis, double motorInertia,
                           std::vector<double>& torques, double& speed) {
    return fillTorquesOnBasis(basis, motorInertia, basis.accelerations, 1.0 / kChainScale, torques,
                              speed);
}

// The motor's parameters are read from the record now, not from the basis, so the motor may be
// exchanged in between, while mechanisms and profile must still be those the basis was prepared
// on.
void storeTorqueRequirementsOnBasis(tAxis& axis, const MotorTorqueBasis& basis,
                                    std::vector<double>& torques) {
    double speed = 0;
    // As the full calculation with the motor, which counts the axis as having one.
    motorTorquesOnBasis(basis, countedMotorInertia(axis, true), torques, speed);
    storeTorqueRequirements(torques, basis.segments, speed, axis.RmsTorqueWithMotor,
                            axis.PeakTorqueWithMotor, axis.VelocityWithMotor);
}
