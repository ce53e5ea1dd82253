#include "sizing/graphs/GraphPictures.h"

#include <vector>

#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/select/AccessMethods.h"

namespace {

// Graph palette colours of the time graphs: blue velocity, dark green torque.
constexpr int kVelocityColour = 9;
constexpr int kTorqueColour = 2;

}  // namespace

GraphPicture profileGraphPicture(const ProfileGraphData& data, int nColour) {
    GraphPicture picture;
    picture.bottomTitle = data.bottomTitle;
    picture.leftTitle = data.leftTitle;
    if (data.hasRange) picture.yRange = GraphRange{data.smallest, data.largest};
    picture.xLabelSpacing = data.labelEvery;
    picture.lines.push_back({nColour, {}, data.points});
    picture.note = data.note;
    return picture;
}

GraphPicture performanceGraphPicture(const PerformanceGraph& graph, bool bLegend) {
    GraphPicture picture;
    picture.title = graph.title;
    picture.bottomTitle = graph.bottomTitle;
    picture.leftTitle = graph.leftTitle;
    if (graph.hasData) picture.yRange = GraphRange{graph.yMinimum, graph.yMaximum};
    picture.xLabelSpacing = graph.labelEvery;
    for (const PerformanceSet& set : graph.sets) {
        GraphLine line;
        line.colour = set.colour;
        if (bLegend) line.legend = set.detail.empty() ? set.legend : set.legend + "\n" + set.detail;
        for (const auto& point : set.points) line.points.push_back({point[0], point[1]});
        picture.lines.push_back(std::move(line));
    }
    return picture;
}

GraphPicture axisTimeGraphPicture(int nAxisID, bool bVelocity, bool bJerkLimitation) {
    if (bVelocity) {
        std::vector<double> profile;
        velocityGraphProfile(nAxisID, bJerkLimitation, false, profile);
        return profileGraphPicture(velocityGraphData(profile, profileVelocityUnitText(nAxisID),
                                                     profileTimeUnitText(nAxisID)),
                                   kVelocityColour);
    }
    return profileGraphPicture(
        bJerkLimitation ? axisJerkLimitedTorqueGraphData(nAxisID, true)
                        : axisStepTorqueGraphData(nAxisID, axisIncludesMotorInertia(nAxisID)),
        kTorqueColour);
}

GraphPicture reportGraphPicture(int nAxisID, int nGraphKind) {
    bool sCurve = false;
    mnFctGetJerkLimitation(nAxisID, sCurve);
    switch (nGraphKind) {
        case kVelocityGraphPicture:
            return axisTimeGraphPicture(nAxisID, true, sCurve);
        case kTorqueGraphPicture:
            return axisTimeGraphPicture(nAxisID, false, sCurve);
        case kPerformanceGraphPicture: {
            PerformanceGraphOptions options;
            options.safetyFactor = true;
            options.torqueOverSpeed = true;
            options.continuousCurve = true;
            options.peakCurve = true;
            return performanceGraphPicture(
                buildPerformanceGraph(nAxisID, axisAccessTriples(nAxisID), options), true);
        }
        default:
            return {};
    }
}
