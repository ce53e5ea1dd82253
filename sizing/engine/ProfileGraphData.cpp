#include "sizing/engine/ProfileGraphData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

// A final velocity this close to standstill is drawn as standstill, so rounding in the solver
// does not show as a dent at the end of a move.
constexpr double kStandstill = 0.000025;
// Seconds per minute: the S-curve pieces come in revolutions per second, the graph shows rpm.
constexpr double kSecondsPerMinute = 60.0;

double at(const std::vector<double>& values, std::size_t index) {
    return index < values.size() ? values[index] : 0.0;
}

// The value range and label spacing once the largest, smallest and total time are known.
void settleRange(ProfileGraphData& graph) {
    graph.hasRange = graph.totalTime > 0 && (graph.largest > 0 || graph.smallest < 0);
    if (graph.hasRange) graph.labelEvery = graphLabelSpacing(graph.totalTime);
}

void include(ProfileGraphData& graph, double value) {
    graph.largest = std::max(graph.largest, value);
    graph.smallest = std::min(graph.smallest, value);
}

// Piece i (0 to count - 1) holds value i (0 beyond the values) flat for its duration; pieces
// meet in a vertical step. Gives the time the last piece ends at.
double addFlatPieces(ProfileGraphData& graph, const std::vector<double>& values,
                     const std::vector<double>& durations, std::size_t count) {
    double x = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double value = at(values, i);
        graph.points.push_back({x, value});
        x += at(durations, i);
        graph.points.push_back({x, value});
    }
    return x;
}

// Divides every five-value group's entries by their unit factors (0 factors leave the value).
void divideGroups(std::vector<double>& profile, const double (&factors)[kSolvedValues]) {
    for (int piece = 0; piece < solvedSegmentCount(profile); ++piece) {
        for (int j = 0; j < kSolvedValues; ++j) {
            double& value = profile[static_cast<std::size_t>(kSolvedValues * piece + j)];
            value = guardedQuotient(value, factors[j]);
        }
    }
}

}  // namespace

int graphLabelSpacing(double dTotalTime) {
    return dTotalTime > 20 ? static_cast<int>(dTotalTime / 10) : 1;
}

ProfileGraphData velocityGraphData(const std::vector<double>& pVelProfile,
                                   const std::string& sValueUnit, const std::string& sTimeUnit) {
    ProfileGraphData graph;
    graph.leftTitle = sValueUnit;
    graph.bottomTitle = sTimeUnit;
    const int pieces = solvedSegmentCount(pVelProfile);
    for (int k = 0; k < pieces; ++k) {
        const SolvedSegment piece = solvedSegment(pVelProfile, k);
        include(graph, piece.v0);
        include(graph, piece.v1);
        graph.totalTime += piece.duration;
    }
    settleRange(graph);
    if (!graph.hasRange) return graph;
    graph.points.push_back({0, solvedSegment(pVelProfile, 0).v0});
    double x = 0;
    for (int k = 0; k < pieces; ++k) {
        const SolvedSegment piece = solvedSegment(pVelProfile, k);
        x += piece.duration;
        graph.points.push_back({x, std::fabs(piece.v1) < kStandstill ? 0.0 : piece.v1});
    }
    return graph;
}

ProfileGraphData stepTorqueGraphData(const std::vector<double>& aTorques,
                                     const std::vector<double>& aDurations, int nSegments,
                                     const std::string& sValueUnit, const std::string& sTimeUnit) {
    ProfileGraphData graph;
    graph.leftTitle = sValueUnit;
    graph.bottomTitle = sTimeUnit;
    for (std::size_t i = 0; i < aTorques.size(); ++i) {
        include(graph, aTorques[i]);
        graph.totalTime += at(aDurations, i);
    }
    settleRange(graph);
    const double x = addFlatPieces(graph, aTorques, aDurations,
                                   static_cast<std::size_t>(std::max(nSegments, 0)));
    if (x == 0 && !graph.points.empty()) graph.points.back().x = 1;
    return graph;
}

ProfileGraphData jerkLimitedTorqueGraphData(const std::vector<double>& pTorque,
                                            const std::vector<double>& pDuration,
                                            const std::string& sValueUnit,
                                            const std::string& sTimeUnit) {
    ProfileGraphData graph;
    graph.leftTitle = sValueUnit;
    graph.bottomTitle = sTimeUnit;
    for (std::size_t k = 0; k < pTorque.size(); ++k) {
        // Torques are compared in single precision, so noise below it never widens the range.
        include(graph, static_cast<float>(pTorque[k]));
        graph.totalTime += at(pDuration, k);
    }
    settleRange(graph);
    // Each piece runs at one acceleration, so the engine gives it one torque: drawn as it is,
    // the ramps step in fine pieces, a ramp's constant middle and a dwell stay flat, and no
    // line reaches a value no piece holds.
    if (graph.hasRange) addFlatPieces(graph, pTorque, pDuration, pTorque.size());
    return graph;
}

void mSubGetMotorShaftProfile(int nAxisID, std::vector<double>& adProfile) {
    adProfile.clear();
    if (findAxis(nAxisID) == nullptr) return;
    // At the motor with the ratio of the axis's sizing, never with what a walk left on the axis.
    solvedSegmentsOfRecord(axisSizing(nAxisID)->axis, -1, adProfile, true, true);
    tParameter velocity;
    tParameter time;
    tParameter distance;
    mSubGetQuickSetupParameter(nAxisID, kQuickVelocity, velocity);
    mSubGetQuickSetupParameter(nAxisID, kQuickTotalTime, time);
    mSubGetQuickSetupParameter(nAxisID, kQuickDistance, distance);
    const double acceleration = mnFctGetBasicUnitFactor(kUnitTypeRotaryAcceleration,
                                                        mnFctGetAccelerationUnit(velocity.UnitID));
    const double factors[kSolvedValues] = {velocity.Factor, velocity.Factor, time.Factor,
                                           acceleration, distance.Factor};
    divideGroups(adProfile, factors);
}

void velocityGraphProfile(int nAxisID, bool bJerkLimitation, bool bAtMotorShaft,
                          std::vector<double>& adProfile) {
    if (bJerkLimitation && bAtMotorShaft) {
        mSubGetVelocityGraphData(nAxisID, adProfile, true, true);
        const double factors[kSolvedValues] = {1 / kSecondsPerMinute, 1 / kSecondsPerMinute, 1,
                                               1 / kSecondsPerMinute, 1};
        divideGroups(adProfile, factors);
    } else if (bJerkLimitation) {
        mSubGetVelocityGraphData(nAxisID, adProfile, false, false);
    } else if (bAtMotorShaft) {
        mSubGetMotorShaftProfile(nAxisID, adProfile);
    } else {
        mSubGetSolvedSegments(nAxisID, -1, adProfile, false, false);
    }
}

std::string profileVelocityUnitText(int nAxisID) {
    tParameter entry;
    mSubGetSegmentParameter(nAxisID, 0, kColumnInitialVelocity, entry);
    return entry.UnitText;
}

std::string profileTimeUnitText(int nAxisID) {
    tParameter entry;
    mSubGetSegmentParameter(nAxisID, 0, kColumnDuration, entry);
    return entry.UnitText;
}

void withoutTorquesOfAFailingAxis(int nAxisID, ProfileGraphData& graph) {
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(nAxisID);
    if (!sizing->exists || sizing->shaftValuesReady) return;
    graph.hasRange = false;
    graph.largest = 0;
    graph.smallest = 0;
    graph.labelEvery = 1;
    graph.points.clear();
    graph.note = sizing->checkErrors;
}

ProfileGraphData axisStepTorqueGraphData(int nAxisID, bool bWithMotorInertia) {
    std::vector<double> torques;
    int unit = -1;
    double speed = 0;
    mnFctGetMotorTorqueProfile(nAxisID, torques, unit, speed, false, false, bWithMotorInertia);
    // The durations come from the solved profile, never from what a table last showed, so the
    // time axis always matches the torques.
    std::vector<double> solved;
    mSubGetSolvedSegments(nAxisID, -1, solved, false, false);
    std::vector<double> durations;
    for (int i = 0; i < solvedSegmentCount(solved); ++i) {
        durations.push_back(solvedSegment(solved, i).duration);
    }
    ProfileGraphData graph =
        stepTorqueGraphData(torques, durations, mnFctGetSegmentCount(nAxisID),
                            msFctGetUnitText(unit), profileTimeUnitText(nAxisID));
    withoutTorquesOfAFailingAxis(nAxisID, graph);
    return graph;
}

ProfileGraphData axisJerkLimitedTorqueGraphData(int nAxisID, bool bWithMotorInertia) {
    std::vector<double> torques;
    std::vector<double> durations;
    int unit = -1;
    mSubGetTorqueGraphData(nAxisID, torques, durations, unit, bWithMotorInertia);
    ProfileGraphData graph = jerkLimitedTorqueGraphData(torques, durations, msFctGetUnitText(unit),
                                                        profileTimeUnitText(nAxisID));
    withoutTorquesOfAFailingAxis(nAxisID, graph);
    return graph;
}
