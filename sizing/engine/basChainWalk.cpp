/*
 * Computes what an axis demands of its motor and answers queries about the stored results and the
 * travel. calculateAxis clears the record, reduces the solved profile to its largest velocity and
 * acceleration, turns these into revolutions, and passes them with the load inertia through the
 * mechanism stages down to the motor shaft. The result getters only read what such a run left in
 * the record, so it has to come first. The profile maxima and the travel range instead solve the
 * profile anew on each call. Functions taking an axis ID look the record up and hand it to their
 * record counterpart or read it directly.
 */
#include "sizing/engine/basChainWalk.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basLinearFactor.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/engine/basMechanismStages.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

void clearQuantity(tQuantity& q, int unitID) {
    q.Value = 0;
    q.UnitID = unitID;
}

// The solved segments of the whole profile in display units, with how many there are.
int solvedDisplayProfile(const tAxis& axis, std::vector<double>& solved) {
    solvedSegmentsOfRecord(axis, -1, solved, false, false);
    const int count = countOf(axis.MotionSegments);
    // The smaller of the two counts keeps a loop over the result inside both the solved array and
    // MotionSegments.
    return std::min(count, solvedSegmentCount(solved));
}

// The array is flat with kSolvedValues entries per segment: offsets 0 and 1 are the end
// velocities, 3 the acceleration and 4 the distance. Neither index is checked here.
double solvedValue(const std::vector<double>& solved, int segment, int offset) {
    return solved[static_cast<std::size_t>(segment * kSolvedValues + offset)];
}

// Revolutions per basic length of the load-side mechanism. A linear profile on an axis whose
// load-side mechanism has no positive factor cannot be turned into revolutions: it moves nothing.
double loadSideFactorInBasicUnit(const tAxis& axis) {
    double factor = 0;
    int unitID = 0;
    // The return value can be ignored because factor starts at 0, and the clamp below turns a
    // negative one into 0 as well.
    loadSideLinearFactor(axis, factor, unitID, true);
    return std::max(factor, 0.0);
}

// The order matters: each stage works on the values the stage nearer the load left in chain.
// Without mechanisms the load values reach the motor unchanged.
void walkChainToMotor(tAxis& axis, ChainValues& chain) {
    const int mechanisms = countOf(axis.Mechanisms);
    for (int index = mechanisms - 1; index >= 0; --index)
        mSubCalculateMechanismStage(axis, index, chain, true, true, true);
}

}  // namespace

void mSubCalculateAxis(int nAxisID) {
    if (tAxis* axis = findAxis(nAxisID)) calculateAxis(*axis);
}

void calculateAxis(tAxis& axis) {
    // Has to come first, since it also wipes the load inertia and the warnings that the steps
    // below fill in.
    mSubClearAxisResults(axis);

    double velocity = 0;
    double acceleration = 0;
    profileMaxima(axis, velocity, acceleration);
    if (!axis.MotionSegments.empty()) {
        // The maxima are in display units and the factors turn them into basic units: with a
        // factor of 1/60, 3000 rev/min become 50 rev/s.
        velocity *= axis.MotionSegments.front().InitialVelocity.Factor;
        acceleration *= axis.MotionSegments.front().Acceleration.Factor;
    }
    // A linear profile is still in lengths here: 0.5 m/s at 200 revolutions per metre gives 100
    // rev/s.
    if (axis.MotionMode == kLinearMotion) {
        const double factor = loadSideFactorInBasicUnit(axis);
        velocity *= factor;
        acceleration *= factor;
    }
    axis.MaxLoadVelocity.Value = velocity;
    axis.MaxLoadAcceleration.Value = acceleration;
    // The clearing set LoadInertia to 0, so this call must stay ahead of the line that reads it
    // for the walk.
    msFctGetLoadWarnings(axis, true);

    ChainValues chain;
    // Inertia and torque travel in the chain scale, velocity and acceleration do not. With a scale
    // of 1000, 0.002 kg m² enters as 2, and the results are divided by the same scale at the end.
    chain.inertia = axis.LoadInertia.Value * mechanism_formulas::kChainScale;
    chain.velocity = velocity;
    chain.acceleration = acceleration;
    walkChainToMotor(axis, chain);

    axis.Results[kMotorVelocityResult].Value = chain.velocity;
    axis.Results[kReflectedInertiaResult].Value = chain.inertia / mechanism_formulas::kChainScale;
    axis.Results[kConstantTorqueResult].Value = chain.torque / mechanism_formulas::kChainScale;
}

void mSubClearAxisResults(tAxis& tAxisRecord) {
    // A unit's place in the list is the result slot it is written to, so the order must match the
    // result indices.
    constexpr int axisUnits[] = {kUnitRevPerSecond, kUnitKilogramMetreSq, kUnitNewtonMetre,
                                 kUnitNewtonMetre, kUnitNewtonMetre};
    for (std::size_t i = 0; i < std::size(axisUnits); ++i)
        clearQuantity(tAxisRecord.Results[i], axisUnits[i]);

    constexpr int mechanismUnits[] = {kUnitRevPerSecond, kUnitKilogramMetreSq, kUnitNewtonMetre,
                                      kUnitNewtonMetre, kUnitKilogramMetreSq};
    const int mechanisms = countOf(tAxisRecord.Mechanisms);
    for (int m = 0; m < mechanisms; ++m)
        for (std::size_t i = 0; i < std::size(mechanismUnits); ++i)
            clearQuantity(tAxisRecord.Mechanisms[static_cast<std::size_t>(m)].Results[i],
                          mechanismUnits[i]);

    clearQuantity(tAxisRecord.MaxLoadVelocity, kUnitRevPerSecond);
    clearQuantity(tAxisRecord.MaxLoadAcceleration, kUnitRevPerSecondSq);
    clearQuantity(tAxisRecord.LoadWeight, kUnitNewton);
    clearQuantity(tAxisRecord.LoadInertia, kUnitKilogramMetreSq);
    clearQuantity(tAxisRecord.LoadAccelerationTorque, kUnitNewtonMetre);
    clearQuantity(tAxisRecord.RmsTorqueWithMotor, kUnitNewtonMetre);
    clearQuantity(tAxisRecord.PeakTorqueWithMotor, kUnitNewtonMetre);
    clearQuantity(tAxisRecord.VelocityWithMotor, kUnitRevPerSecond);

    tAxisRecord.Warnings.clear();
}

void mSubAddAxisWarning(tAxis& tAxisRecord, int nMechanismIndex, int nMessageNumber) {
    tAxisWarning warning;
    warning.MechanismIndex = nMechanismIndex;
    // An index without a mechanism still yields a warning, just without a mechanism text.
    if (const tMechanism* mechanism = findMechanism(tAxisRecord, nMechanismIndex))
        warning.MechanismTextID = mechanism->TextID;
    warning.MessageNumber = nMessageNumber;
    tAxisRecord.Warnings.push_back(warning);
}

void mSubGetProfileMaxima(int nAxisID, double& dMaxVelocity, double& dMaxAcceleration) {
    dMaxVelocity = 0;
    dMaxAcceleration = 0;
    if (const tAxis* axis = findAxis(nAxisID)) profileMaxima(*axis, dMaxVelocity, dMaxAcceleration);
}

void profileMaxima(const tAxis& axis, double& maxVelocity, double& maxAcceleration) {
    maxVelocity = 0;
    maxAcceleration = 0;
    std::vector<double> solved;
    const int segments = solvedDisplayProfile(axis, solved);
    for (int i = 0; i < segments; ++i) {
        // Under constant acceleration the speed peaks at an end of the segment, so the two end
        // velocities suffice: 0 to 3 followed by 3 to -5 gives 5.
        maxVelocity = std::max({maxVelocity, std::fabs(solvedValue(solved, i, 0)),
                                std::fabs(solvedValue(solved, i, 1))});
        maxAcceleration = std::max(maxAcceleration, std::fabs(solvedValue(solved, i, 3)));
    }
}

double mnFctGetAxisResult(int nAxisID, int nIndex, int& nUnitID) {
    // Set before the checks so that an early return reports -1 as the unit.
    nUnitID = -1;
    const tAxis* axis = findAxis(nAxisID);
    if (!axis || nIndex < 0 || nIndex >= kAxisResultSlots) return 0;
    const tQuantity& result = axis->Results[static_cast<std::size_t>(nIndex)];
    nUnitID = result.UnitID;
    return result.Value;
}

double mnFctGetMechanismResult(int nAxisID, int nMechanismIndex, int nIndex, int& nUnitID) {
    nUnitID = -1;
    const tAxis* axis = findAxis(nAxisID);
    return axis ? mechanismResult(*axis, nMechanismIndex, nIndex, nUnitID) : 0;
}

double mechanismResult(const tAxis& tAxisRecord, int nMechanismIndex, int nIndex, int& nUnitID) {
    nUnitID = -1;
    const int mechanisms = countOf(tAxisRecord.Mechanisms);
    if (nMechanismIndex < 0 || nMechanismIndex >= mechanisms || nIndex < 0 ||
        nIndex >= kMechanismResultSlots)
        return 0;
    const tQuantity& result = tAxisRecord.Mechanisms[static_cast<std::size_t>(nMechanismIndex)]
                                  .Results[static_cast<std::size_t>(nIndex)];
    nUnitID = result.UnitID;
    return result.Value;
}

double mnFctGetTravelRange(int nAxisID, int& nUnitID) {
    const tAxis* axis = findAxis(nAxisID);
    // For an absent axis nUnitID stays as the caller passed it, so test for -1 before using the
    // unit.
    return axis != nullptr ? travelRange(*axis, nUnitID) : -1;
}

double travelRange(const tAxis& axis, int& rangeUnit) {
    std::vector<double> solved;
    const int segments = solvedDisplayProfile(axis, solved);
    int unitID = axis.MotionSegments.empty() ? -1 : axis.MotionSegments.front().Distance.UnitID;

    // The start counts as a reached position because both extremes begin at 0. Moves of 10, -15
    // and 3 lead to 10, -5 and -2, so the range is 10 + 5 = 15.
    double position = 0;
    double farthest = 0;
    double nearest = 0;
    for (int i = 0; i < segments; ++i) {
        position += solvedValue(solved, i, 4);
        farthest = std::max(farthest, position);
        nearest = std::min(nearest, position);
    }
    double range = farthest + std::fabs(nearest);

    double factor = 0;
    int factorUnit = 0;
    // A profile that is not rotary, or a load side without a linear factor, keeps the range in the
    // profile's own distance unit.
    if (mbFctIsRotaryUnit(unitID) && loadSideLinearFactor(axis, factor, factorUnit, false)) {
        if (!mbFctIsRevPerLengthUnit(factorUnit)) {
            // The division below needs revolutions per length, so a length per revolution is
            // inverted: 10 mm/rev becomes 0.1 rev/mm, and 720 degrees, which are 2 revolutions,
            // then give 20 mm.
            factor = 1.0 / factor;
            factorUnit = mnFctGetReciprocalUnit(factorUnit);
        }
        // The factor counts revolutions; a range in degrees or radians must become
        // revolutions before it turns into a length.
        range = range * mnFctGetBasicUnitFactor(-1, unitID) / factor;
        // Either way factorUnit is now a revolutions-per-length unit, and the range takes over the
        // length in it.
        unitID = mnFctGetPitchLengthUnit(factorUnit);
    }
    rangeUnit = unitID;
    return range;
}
