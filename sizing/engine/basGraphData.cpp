#include "sizing/engine/basGraphData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basJerkLimitation.h"
#include "sizing/engine/basLinearFactor.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

// The point records of a profile and, for every record, the segment it was expanded from.
struct GraphPoints {
    std::vector<double> points;
    std::vector<int> segments;
    bool append = false;

    void expand(const SolvedSegment& s, double share, int segment) {
        mnFctExpandJerkLimitedSegment(s.v0, s.v1, s.duration, s.acceleration, s.distance, share,
                                      points, append);
        append = true;
        segments.resize(static_cast<std::size_t>(pointRecordCount(points)), segment);
    }
};

// A segment whose velocity reverses becomes two, meeting at standstill, so that each half
// moves in one direction.
void expandSegment(GraphPoints& graph, const SolvedSegment& s, double share, int segment) {
    if (!mbFctVelocityReverses(s.v0, s.v1)) {
        graph.expand(s, share, segment);
        return;
    }
    const double first = std::fabs(s.v0) / (std::fabs(s.v0) + std::fabs(s.v1)) * s.duration;
    graph.expand({s.v0, 0, first, s.acceleration, 0}, share, segment);
    graph.expand({0, s.v1, s.duration - first, s.acceleration, 0}, share, segment);
}

// Revolutions per basic length of the load-side mechanism in linear motion (0 without a
// positive factor, as in the chain walk), else 1.
double linearFactor(int axisID, const tAxis& axis) {
    if (axis.MotionMode != kLinearMotion) return 1.0;
    double factor = 0;
    int unitID = 0;
    mbFctGetLinearFactor(axisID, factor, unitID, true);
    return std::max(factor, 0.0);
}

// The profile's records in basic units at the load, or at the motor shaft.
GraphPoints buildPoints(int axisID, const tAxis& axis, bool atMotor) {
    GraphPoints graph;
    std::vector<double> jerks;
    mnFctGetSegmentJerks(axisID, jerks);
    const double scale = linearFactor(axisID, axis) * (atMotor ? motorToLoadRatio(axis) : 1.0);
    const int segments = std::min(mnFctGetSegmentCount(axisID), countOf(axis.MotionSegments));
    for (int i = 0; i < segments; ++i) {
        const tSegment& entered = axis.MotionSegments[static_cast<std::size_t>(i)];
        SolvedSegment s{basicValue(entered.InitialVelocity) * scale,
                        basicValue(entered.FinalVelocity) * scale, basicValue(entered.Duration),
                        basicValue(entered.Acceleration) * scale,
                        basicValue(entered.Distance) * scale};
        mSubSolveSegment(s.v0, s.v1, s.duration, s.acceleration, s.distance, true);
        const auto at = static_cast<std::size_t>(i);
        expandSegment(graph, s, at < jerks.size() ? jerks[at] : 0, i);
    }
    return graph;
}

// Divides by the divisor; a divisor of 0 leaves the value as it was.
void divideBy(double& value, double divisor) {
    if (divisor != 0) value /= divisor;
}

// Turns the records from basic units at the load back into the display units of segment 0.
void toDisplayUnits(std::vector<double>& points, const tSegment& units, double linear) {
    const int records = pointRecordCount(points);
    for (int r = 0; r < records; ++r) {
        double* record = &points[static_cast<std::size_t>(r) * kSolvedValues];
        divideBy(record[0], units.InitialVelocity.Factor * linear);
        divideBy(record[1], units.FinalVelocity.Factor * linear);
        divideBy(record[2], units.Duration.Factor);
        divideBy(record[3], units.Acceleration.Factor * linear);
        divideBy(record[4], units.Distance.Factor * linear);
    }
}

// The acceleration signed as the velocity change, turned into the sign the torque table reads:
// positive while the speed grows.
double speedSignedAcceleration(double v0, double v1, double acceleration) {
    return std::fabs(v1) >= std::fabs(v0) ? std::fabs(acceleration) : -std::fabs(acceleration);
}

int recordsOfSegment(double share) { return share > 0 ? (share < 100 ? 101 : 100) : 1; }

}  // namespace

void mSubGetVelocityGraphData(int nAxisID, std::vector<double>& aPoints, bool bBasicUnits,
                              bool bMotorSide) {
    aPoints.clear();
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return;
    const bool atMotor = bBasicUnits && bMotorSide;
    // At the motor with the ratio of the axis's sizing; the sizing holds the axis's own profile.
    aPoints = buildPoints(nAxisID, atMotor ? axisSizing(nAxisID)->axis : *axis, atMotor).points;
    if (!bBasicUnits && !axis->MotionSegments.empty())
        toDisplayUnits(aPoints, axis->MotionSegments.front(), linearFactor(nAxisID, *axis));
}

void mSubGetTorqueGraphData(int nAxisID, std::vector<double>& aTorque,
                            std::vector<double>& aDuration, int& nUnitID, bool bWithMotor) {
    aTorque.clear();
    aDuration.clear();
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(nAxisID);
    if (!sizing->shaftValuesReady) return;
    const MotorShaftValues values = motorShaftValues(*sizing, bWithMotor);
    // At the motor with the ratio of the sizing's walk.
    const GraphPoints graph = buildPoints(nAxisID, sizing->axis, true);
    nUnitID = displayTorqueUnit();
    const double scale =
        mnFctGetConversionFactor(kUnitNewtonMetre, nUnitID) / mechanism_formulas::kChainScale;
    const int records = pointRecordCount(graph.points);
    for (int r = 0; r < records; ++r) {
        const SolvedSegment record = solvedSegment(graph.points, r);
        const double acceleration =
            speedSignedAcceleration(record.v0, record.v1, record.acceleration);
        const double torque = motorShaftTorque(values, graph.segments[static_cast<std::size_t>(r)],
                                               record.v0, record.v1, acceleration);
        aTorque.push_back(torque * scale);
        aDuration.push_back(record.duration);
    }
}

int mnFctGetSegmentOfGraphPoint(int nAxisID, int nRecord, const std::vector<double>& aJerks) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return 0;
    int last = -1;
    for (int i = 0; i < countOf(axis->MotionSegments); ++i) {
        const auto at = static_cast<std::size_t>(i);
        last += recordsOfSegment(at < aJerks.size() ? aJerks[at] : 0);
        if (nRecord <= last) return i;
    }
    return -1;
}

double mnFctGetJerkAtGraphPoint(int nRecord, const std::vector<double>& aJerks) {
    int last = -1;
    for (std::size_t i = 0; i < aJerks.size(); ++i) {
        last += recordsOfSegment(aJerks[i]);
        if (nRecord <= last) return aJerks[i];
    }
    return 0;
}
