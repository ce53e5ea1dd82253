#pragma once

// What the graphs of an axis show, as pictures a graph widget draws as given: the profile
// window's velocity and torque over time, the graphs window's time graphs and torque/speed
// graph, and the three pictures of the report. Whatever a picture reads of the axis's choices
// (the S-curve, whether the motor's own inertia counts, the access methods' families) it reads
// from the axis, so a picture is the same whatever windows are open.

#include "common/GraphPicture.h"
#include "sizing/engine/ProfileGraphData.h"
#include "sizing/graphs/PerformanceGraph.h"

// The report's three graph pictures, in their order on its pages.
enum ReportGraphKind : int {
    kVelocityGraphPicture = 0,
    kTorqueGraphPicture = 1,
    kPerformanceGraphPicture = 2,
};
inline constexpr int kReportGraphPictures = 3;

// A velocity or torque graph over time in one colour of the graph palette, without a title.
GraphPicture profileGraphPicture(const ProfileGraphData& data, int nColour);

// The torque/speed graph under the motor's product key; with bLegend each line carries its
// name, the envelopes their value text on a second line.
GraphPicture performanceGraphPicture(const PerformanceGraph& graph, bool bLegend);

// The velocity at the load (bVelocity) or the torque at the motor over time, stepped or along
// the S-curve (bJerkLimitation), as the graphs window and the report show them: the velocity in
// blue, the torque in dark green; along the S-curve the torques count the motor's own inertia,
// stepped they count it as the axis's "Include Motor Inertia" stands. Without a title.
GraphPicture axisTimeGraphPicture(int nAxisID, bool bVelocity, bool bJerkLimitation);

// A picture of the axis's report (ReportGraphKind): the time graphs as the axis's S-curve
// stands, the torque/speed graph with the safety factor, torque over speed, both curves from
// the families of the axis's access methods, and its legend. Empty for any other kind.
GraphPicture reportGraphPicture(int nAxisID, int nGraphKind);
