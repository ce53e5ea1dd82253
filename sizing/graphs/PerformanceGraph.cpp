#include "sizing/graphs/PerformanceGraph.h"

#include <algorithm>
#include <cmath>

#include "common/UnitCodes.h"
#include "common/basCatalogLists.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/foundation/basIniFile.h"

namespace {

constexpr int kMaxPoints = 100;
constexpr int kPeakLegendText = 414;
constexpr int kRatedLegendText = 415;
constexpr int kStepperLegendText = 620;
constexpr int kPeakEnvelopeText = 416;
constexpr int kRmsEnvelopeText = 417;

// A speed/torque point in the display units.
struct SpeedTorque {
    double speed = 0;
    double torque = 0;
};

std::vector<SpeedTorque> toDisplayUnits(const PerformanceCurve& curve, int count, int torqueUnit,
                                        int speedUnit) {
    std::vector<SpeedTorque> points;
    for (int i = 0; i < count && i < static_cast<int>(curve.size()); ++i) {
        // Each point carries its own units: a flat fallback line and a catalog curve, or two
        // catalog curves stored in different units, are each drawn at their true scale.
        const tPerformancePoint& point = curve[static_cast<std::size_t>(i)];
        points.push_back({point.Speed * mnFctGetConversionFactor(point.SpeedUnitID, speedUnit),
                          point.Torque * mnFctGetConversionFactor(point.TorqueUnitID, torqueUnit)});
    }
    return points;
}

// The motor curve as drawn: its first point at speed 0 whatever its stored speed, then its
// points, then a drop to zero torque at its last speed repeated up to n points.
std::vector<SpeedTorque> motorCurveLine(const std::vector<SpeedTorque>& curve, int n) {
    std::vector<SpeedTorque> line;
    const int count = std::min(static_cast<int>(curve.size()), n);
    for (int k = 0; k < count; ++k)
        line.push_back(k == 0 ? SpeedTorque{0, curve[0].torque}
                              : curve[static_cast<std::size_t>(k)]);
    const double lastSpeed = count > 1 ? line.back().speed : 0.0;
    while (static_cast<int>(line.size()) < n) line.push_back({lastSpeed, 0});
    return line;
}

// A requirement envelope: the torque held from speed 0 to its speed, then down to zero torque.
std::vector<SpeedTorque> envelopeLine(double torque, double speed, int n) {
    std::vector<SpeedTorque> line{{0, torque}, {speed, torque}};
    while (static_cast<int>(line.size()) < n) line.push_back({speed, 0});
    return line;
}

std::string valueText(double torque, int torqueUnit, double speed, int speedUnit) {
    return msFctFormatValue(torque) + " " + msFctGetUnitText(torqueUnit) + " @ " +
           msFctFormatValue(speed) + " " + msFctGetUnitText(speedUnit);
}

// A requirement of the sizing with the motor, in the wanted unit; 0 for an absent axis.
double resultIn(const AxisSizing& sizing, const tQuantity& result, int unit) {
    if (!sizing.exists) return 0;
    return result.Value * mnFctGetConversionFactor(result.UnitID, unit);
}

}  // namespace

int mnFctGetPerformanceCurve(int nAxisID, const std::vector<SearchTriple>& aTriples,
                             PerformanceCurve& aPoints, bool bPeak) {
    tMotor motor;
    mnFctGetMotorData(nAxisID, motor);
    int count = 0;
    for (const SearchTriple& triple : aTriples) {
        if (triple.family != motor.MotorProductFamily ||
            triple.manufacturer != motor.MotorManufacturer)
            continue;
        count = mnFctReadPerformanceCurveByName(
            triple.database, gaUserDbNames, gaUserDbs, motor.MotorManufacturer,
            motor.MotorProductFamily, motor.MotorProductKey, motor.Drive, 0, aPoints, bPeak);
        if (count > 1) break;
    }
    if (count != 0) return count;

    const tParameter& speed = motor.MotorParameters[kMaxSpeedSlot];
    const tParameter& torque = motor.MotorParameters[bPeak ? kMaxTorqueSlot : kRatedTorqueSlot];
    aPoints = {{0, speed.UnitID, torque.Data, torque.UnitID},
               {speed.Data, speed.UnitID, torque.Data, torque.UnitID}};
    return 2;
}

PerformanceGraph buildPerformanceGraph(int nAxisID, const std::vector<SearchTriple>& aTriples,
                                       const PerformanceGraphOptions& options) {
    PerformanceGraph graph;
    tMotor motor;
    mnFctGetMotorData(nAxisID, motor);
    graph.title = motor.MotorProductKey;
    graph.announcedSets = (options.continuousCurve ? 2 : 0) + (options.peakCurve ? 2 : 0);

    PerformanceCurve peakPoints;
    PerformanceCurve continuousPoints;
    const int pc = mnFctGetPerformanceCurve(nAxisID, aTriples, peakPoints, true);
    const int cc = mnFctGetPerformanceCurve(nAxisID, aTriples, continuousPoints, false);

    int n = 3;
    if (options.continuousCurve && cc > 3) n = cc;
    if (options.peakCurve && pc > n) n = pc;
    n = std::min(n + 1, kMaxPoints);
    graph.pointCount = n;

    const int torqueUnit = displayTorqueUnit();
    const int speedUnit =
        mnFctFindUnit(kUnitTypeRotaryVelocity, mnFctSelectedUnit(kUnitTypeRotaryVelocity), "NA");

    const std::shared_ptr<const AxisSizing> sizing = axisSizing(nAxisID);
    const tAxis& sized = sizing->axis;
    const double factor = options.safetyFactor ? gdMinTorqueFactor : 1.0;
    const double peakTorque =
        std::abs(resultIn(*sizing, sized.PeakTorqueWithMotor, torqueUnit)) * factor;
    const double peakSpeed = resultIn(*sizing, sized.VelocityWithMotor, speedUnit);
    const double rmsTorque =
        std::abs(resultIn(*sizing, sized.RmsTorqueWithMotor, torqueUnit)) * factor;
    std::vector<double> segmentSpeeds;
    const double maxSpeed = mnFctGetOverallRatio(nAxisID) *
                            mnFctGetSegmentMaxVelocities(nAxisID, segmentSpeeds) *
                            mnFctGetConversionFactor(kUnitRevPerMinute, speedUnit);

    const std::vector<SpeedTorque> continuous =
        toDisplayUnits(continuousPoints, cc, torqueUnit, speedUnit);
    const std::vector<SpeedTorque> peak = toDisplayUnits(peakPoints, pc, torqueUnit, speedUnit);

    // The graph's extent: every point of both curves, whether drawn or not, and the corners of
    // both envelopes, so that a requirement beyond the motor's curves shows by how much.
    float maxTorque = 0;
    float maxSpeedShown = 0;
    auto widen = [&](double speed, double torque) {
        maxTorque = std::max(maxTorque, static_cast<float>(torque));
        maxSpeedShown = std::max(maxSpeedShown, static_cast<float>(speed));
    };
    for (const SpeedTorque& point : continuous) widen(point.speed, point.torque);
    for (const SpeedTorque& point : peak) widen(point.speed, point.torque);
    widen(maxSpeed, rmsTorque);
    widen(peakSpeed, peakTorque);

    const std::string torqueText = msFctGetUnitText(torqueUnit);
    const std::string speedText = msFctGetUnitText(speedUnit);
    graph.leftTitle = options.torqueOverSpeed ? torqueText : speedText;
    graph.bottomTitle = options.torqueOverSpeed ? speedText : torqueText;
    graph.hasData = maxTorque > 0 && maxSpeedShown > 0;
    if (graph.hasData) {
        graph.yMaximum = options.torqueOverSpeed ? maxTorque : maxSpeedShown;
        graph.yMinimum = 0;
        const float other = options.torqueOverSpeed ? maxSpeedShown : maxTorque;
        graph.labelEvery = other > 20 ? static_cast<int>(other / 10) : 1;
    }

    const bool stepper = motor.MotorIdentifier == kStepperMotor;
    auto add = [&](PerformanceLine line, int legendText, std::string detail,
                   const std::vector<SpeedTorque>& points) {
        PerformanceSet set;
        set.line = line;
        set.colour = kPerformanceLineColours[static_cast<std::size_t>(line)];
        set.legend = msFctResText(legendText);
        set.detail = std::move(detail);
        if (graph.hasData) {
            for (const SpeedTorque& point : points) {
                if (options.torqueOverSpeed)
                    set.points.push_back({point.speed, point.torque});
                else
                    set.points.push_back({point.torque, point.speed});
            }
        }
        const auto row = static_cast<std::size_t>(line);
        graph.legendShown[row] = true;
        graph.legendText[row] = set.detail.empty() ? set.legend : set.legend + "\r\n" + set.detail;
        graph.sets.push_back(std::move(set));
    };
    if (options.peakCurve && !stepper)
        add(PerformanceLine::MotorPeak, kPeakLegendText, "", motorCurveLine(peak, n));
    if (options.continuousCurve)
        add(PerformanceLine::MotorContinuous, stepper ? kStepperLegendText : kRatedLegendText, "",
            motorCurveLine(continuous, n));
    if (options.peakCurve)
        add(PerformanceLine::PeakEnvelope, kPeakEnvelopeText,
            valueText(peakTorque, torqueUnit, peakSpeed, speedUnit),
            envelopeLine(peakTorque, peakSpeed, n));
    if (options.continuousCurve)
        add(PerformanceLine::RmsEnvelope, kRmsEnvelopeText,
            valueText(rmsTorque, torqueUnit, maxSpeed, speedUnit),
            envelopeLine(rmsTorque, maxSpeed, n));
    return graph;
}
