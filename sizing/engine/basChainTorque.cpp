#include "sizing/engine/basChainTorque.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/ValueRules.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basJerkLimitation.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/engine/basMechanismStages.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

using mechanism_formulas::kChainScale;
using mechanism_formulas::kTwoPi;
using mechanism_formulas::reflect;

// The segments of a solved array, at most as many as wanted.
int segmentsUpTo(const std::vector<double>& solved, int wanted) {
    return std::min(wanted, solvedSegmentCount(solved));
}

int mechanismCount(const tAxis& axis) { return countOf(axis.Mechanisms); }

// Walks one segment from the load down to the mechanism above the position and returns the
// values at that shaft. Only the load-side stage sees the segment's load flag: the stages behind
// it carry what it handed on.
ChainValues walkSegment(tAxis& axis, int position, double loadInertia, const SolvedSegment& segment,
                        bool loadApplied, bool thrustApplied) {
    ChainValues chain;
    chain.inertia = loadInertia;
    chain.velocity = std::max(std::fabs(segment.v0), std::fabs(segment.v1));
    chain.acceleration = std::fabs(segment.acceleration);
    bool loadSide = true;
    for (int index = mechanismCount(axis) - 1; index >= std::max(position + 1, 0); --index) {
        mSubCalculateMechanismStage(axis, index, chain, loadSide ? loadApplied : true,
                                    thrustApplied, false);
        loadSide = false;
    }
    return chain;
}

bool flagSet(const tParameter& flag) { return flag.Data == 1.0; }

// The direction rule of segmentTorque: backward when no end moves forward and one moves back.
bool movesBackward(double v0, double v1) {
    const bool forward = v0 > 0 || v1 > 0;
    return !forward && (v0 < 0 || v1 < 0);
}

bool horizontalAxis(const tAxis& axis) { return mnFctGetRecordMountingAngle(axis) == 0; }

// Walks one segment and stores its inertia and static torque. Where the thrust part is wanted
// and matters (thrust applied on a horizontal axis moving backwards) the segment is walked
// again without the thrust: every stage passes torque on linearly, so the difference is exactly
// what the thrust force gives at the position.
void storeChainValues(tAxis& axis, int position, double loadInertia, const SolvedSegment& segment,
                      bool loadApplied, bool thrustApplied, std::size_t at,
                      std::vector<double>& inertias, std::vector<double>& torques,
                      std::vector<double>* thrustTorques) {
    const ChainValues chain =
        walkSegment(axis, position, loadInertia, segment, loadApplied, thrustApplied);
    inertias[at] = chain.inertia / kChainScale;
    torques[at] = chain.torque / kChainScale;
    if (!thrustTorques || !thrustApplied || !movesBackward(segment.v0, segment.v1) ||
        !horizontalAxis(axis))
        return;
    const ChainValues withoutThrust =
        walkSegment(axis, position, loadInertia, segment, loadApplied, false);
    (*thrustTorques)[at] = torques[at] - withoutThrust.torque / kChainScale;
}

// Segment torques (N m) with the segment durations; returns the peak.
double computeSegmentTorques(tAxis& axis, int position, double velocity, bool jerk,
                             std::vector<double>& torques, std::vector<double>& durations) {
    torques.clear();
    durations.clear();
    const double efficiency = mnFctGetEfficiencyProduct(axis, position);
    std::vector<double> inertias;
    std::vector<double> staticTorques;
    std::vector<double> thrustTorques;
    mSubGetSegmentChainValues(axis, position, inertias, staticTorques, &thrustTorques);
    std::vector<double> solved;
    mSubGetSolvedProfile(axis, solved);
    std::vector<double> jerks;
    if (jerk) mnFctGetRecordSegmentJerks(axis, jerks);

    const int segments = segmentsUpTo(solved, static_cast<int>(inertias.size()));
    const double ratio =
        axis.MaxLoadVelocity.Value > 0 ? velocity / axis.MaxLoadVelocity.Value : 1.0;
    const bool horizontal = horizontalAxis(axis);
    double largest = 0;
    double smallest = 0;
    for (int i = 0; i < segments; ++i) {
        const SolvedSegment s = solvedSegment(solved, i);
        const auto at = static_cast<std::size_t>(i);
        const double alpha = ratio * segmentTorqueAcceleration(s, jerks, i);
        SegmentTorqueCase c;
        c.staticTorque = kChainScale * staticTorques[at];
        c.thrustTorque = kChainScale * thrustTorques[at];
        c.accelerationTorque = kTwoPi * kChainScale * inertias[at] * alpha;
        c.efficiency = efficiency;
        c.initialVelocity = s.v0;
        c.finalVelocity = s.v1;
        c.acceleration = alpha;
        c.horizontal = horizontal;
        c.brakeAppliedAtZeroSpeed = axis.BrakeAppliedAtZeroSpeed;
        const double torque = segmentTorque(c);
        torques.push_back(torque / kChainScale);
        durations.push_back(s.duration);
        largest = std::max(largest, torque);
        smallest = std::min(smallest, torque);
    }
    return std::max(largest, std::fabs(smallest)) / kChainScale;
}

// The slot of the efficiency that the mechanism's stage divides the static torque it carries
// by; -1 where the torque goes through without losses. The product of these efficiencies is what
// a segment takes back out of the static torque, so it must hold every one the stages divided
// in: the right-angle gearbox's as the gearbox's, the generic mechanism's only where it has a
// ratio (without one its stage carries the torque as it is).
int efficiencyParameter(const tMechanism& mechanism) {
    if (mechanism.Identifier == kGenericMechanism &&
        mechanism_formulas::entered(mechanism, generic_slots::kRatio) <= 0)
        return -1;
    return mechanismEfficiencySlot(mechanism.Identifier);
}

}  // namespace

double segmentTorque(const SegmentTorqueCase& c) {
    const bool standstill = c.initialVelocity == 0 && c.finalVelocity == 0;
    double staticTorque = c.staticTorque;
    if (standstill && (c.horizontal || c.brakeAppliedAtZeroSpeed)) staticTorque = 0;
    if (c.horizontal) {
        // Friction and the like oppose the motion either way; a thrust force helps a backward
        // move that it hinders forwards, and hinders one that it helps.
        const bool backward = movesBackward(c.initialVelocity, c.finalVelocity);
        return staticTorque - (backward ? 2 * c.thrustTorque : 0) + c.accelerationTorque;
    }

    // The stages divided the static torque by each efficiency; T0 is the torque without those
    // losses. Whether the motor drives or is driven decides how the losses apply again.
    const double eta = c.efficiency;
    const double t0 = staticTorque * eta;
    // Each case below already says whether the acceleration torque adds to what the motor must
    // give or relieves it, so it enters by its magnitude: a falling load being stopped needs
    // more holding torque, not less.
    const double ta = std::fabs(c.accelerationTorque);
    // η to the power s: s = +1 while the static torque dominates, -1 otherwise.
    const double etaToS = std::fabs(t0) >= ta ? eta : reflect(1.0, eta);
    const bool positive = c.initialVelocity > 0 || c.finalVelocity > 0;
    const bool negative = !positive && (c.initialVelocity < 0 || c.finalVelocity < 0);
    if (positive) return c.acceleration >= 0 ? reflect(t0, eta) + ta : reflect(t0, etaToS) - ta;
    if (negative) return c.acceleration > 0 ? t0 * etaToS - ta : t0 * eta + ta;
    return t0 + ta;
}

double mnFctGetRmsTorque(tAxis& tAxisRecord, int nPosition, double dVelocity, double& dPeak) {
    dPeak = 0;
    if (nPosition >= mechanismCount(tAxisRecord) - 1) return 0;
    std::vector<double> torques;
    std::vector<double> durations;
    computeSegmentTorques(tAxisRecord, nPosition, dVelocity, tAxisRecord.JerkLimitationActive,
                          torques, durations);
    double weighted = 0;
    double time = 0;
    for (std::size_t i = 0; i < torques.size(); ++i) {
        dPeak = std::max(dPeak, std::fabs(torques[i]));
        weighted += torques[i] * torques[i] * durations[i];
        time += durations[i];
    }
    return time > 0 ? std::sqrt(weighted / time) : 0;
}

double mnFctGetSegmentTorques(tAxis& tAxisRecord, int nPosition, double dVelocity,
                              std::vector<double>& aTorques, bool bJerk) {
    std::vector<double> durations;
    return computeSegmentTorques(tAxisRecord, nPosition, dVelocity, bJerk, aTorques, durations);
}

void mSubGetSegmentChainValues(tAxis& tAxisRecord, int nPosition, std::vector<double>& aInertias,
                               std::vector<double>& aTorques, std::vector<double>* aThrustTorques) {
    std::vector<double> solved;
    mSubGetSolvedProfile(tAxisRecord, solved);
    const int held = countOf(tAxisRecord.MotionSegments);
    const int segments =
        segmentsUpTo(solved, std::min(mnFctCountProfileSegments(tAxisRecord), held));
    aInertias.assign(static_cast<std::size_t>(std::max(segments, 0)), 0);
    aTorques.assign(aInertias.size(), 0);
    if (aThrustTorques) aThrustTorques->assign(aInertias.size(), 0);
    const double loadInertia = mnFctGetLoadInertia(tAxisRecord);
    for (int i = 0; i < segments; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const tSegment& flags = tAxisRecord.MotionSegments[at];
        storeChainValues(tAxisRecord, nPosition, loadInertia, solvedSegment(solved, i),
                         flagSet(flags.LoadWeightApplied), flagSet(flags.ThrustForcesApplied), at,
                         aInertias, aTorques, aThrustTorques);
    }
}

void mSubGetMotorSegmentChainValues(int nAxisID, std::vector<double>& aInertias,
                                    std::vector<double>& aTorques,
                                    std::vector<double>* aThrustTorques) {
    aInertias.clear();
    aTorques.clear();
    if (aThrustTorques) aThrustTorques->clear();
    if (tAxis* axis = findAxis(nAxisID))
        motorSegmentChainValues(*axis, aInertias, aTorques, aThrustTorques);
}

void motorSegmentChainValues(tAxis& axis, std::vector<double>& inertias,
                             std::vector<double>& torques, std::vector<double>* thrustTorques) {
    mSubClearAxisResults(axis);
    std::vector<double> solved;
    solvedSegmentsOfRecord(axis, -1, solved, true, false);
    msFctGetLoadWarnings(axis, false);
    const int segments = segmentsUpTo(solved, mnFctCountProfileSegments(axis));
    inertias.assign(static_cast<std::size_t>(std::max(segments, 0)), 0);
    torques.assign(inertias.size(), 0);
    if (thrustTorques) thrustTorques->assign(inertias.size(), 0);
    const double loadInertia = axis.LoadInertia.Value * kChainScale;
    for (int i = 0; i < segments; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const tSegment& flags = axis.MotionSegments[at];
        storeChainValues(axis, -1, loadInertia, solvedSegment(solved, i),
                         flagSet(flags.LoadWeightApplied), flagSet(flags.ThrustForcesApplied), at,
                         inertias, torques, thrustTorques);
    }
}

double mnFctGetEfficiencyProduct(const tAxis& tAxisRecord, int nPosition) {
    double product = 1;
    for (int index = mechanismCount(tAxisRecord) - 1; index >= std::max(nPosition + 1, 0);
         --index) {
        const tMechanism& m = tAxisRecord.Mechanisms[static_cast<std::size_t>(index)];
        const int k = efficiencyParameter(m);
        if (k >= 0) product *= mechanism_formulas::efficiency(m, k);
    }
    return product;
}

double mnFctGetRecordMountingAngle(const tAxis& tAxisRecord) {
    const int mechanisms = mechanismCount(tAxisRecord);
    if (mechanisms == 0) return 0;
    const tMechanism& loadSide = tAxisRecord.Mechanisms[static_cast<std::size_t>(mechanisms - 1)];
    switch (loadSide.Identifier) {
        case kConveyor:
            return mechanism_formulas::entered(loadSide, conveyor_slots::kMountingAngle);
        case kLeadscrew:
            return mechanism_formulas::entered(loadSide, leadscrew_slots::kMountingAngle);
        case kRackPinion:
            return mechanism_formulas::entered(loadSide, rack_pinion_slots::kMountingAngle);
        case kLinearActuator:
        case kFestoDgeLinearActuator:
            return mechanism_formulas::entered(loadSide, linear_actuator_slots::kMountingAngle);
        default:
            return 0;
    }
}
