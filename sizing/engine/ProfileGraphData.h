#pragma once

// The points of the profile window's two graphs: velocity over time and the torque the motor
// must deliver over time, as a stepped profile or along the S-curve. Built here as plain data so
// the profile window, the graphs window and the report draw the same figures and tests read
// them without a window.

#include <string>
#include <vector>

#include "common/GraphPicture.h"

// Everything a profile graph shows.
struct ProfileGraphData {
    std::string leftTitle;    // unit text of the values
    std::string bottomTitle;  // unit text of the time axis
    // The data span some time and hold a value other than 0: the graph gets a value range and
    // label spacing (and, but for the step torque graph, its points) only then.
    bool hasRange = false;
    double largest = 0;   // never below 0
    double smallest = 0;  // never above 0
    int labelEvery = 1;   // a label and a tick every so many points
    double totalTime = 0;
    std::vector<GraphPoint> points;
    // Why the graph holds no line although the axis has segments (the errors of an axis that
    // fails its check); empty when it draws its data.
    std::string note;
};

// Label and tick spacing for a total time in its own unit: a tenth of it (whole part) above 20,
// else every point.
int graphLabelSpacing(double dTotalTime);

// A velocity graph from five-value pieces (initial velocity, final velocity, duration,
// acceleration, distance), exactly five values a piece.
ProfileGraphData velocityGraphData(const std::vector<double>& pVelProfile,
                                   const std::string& sValueUnit, const std::string& sTimeUnit);

// A stepped torque graph: segment i (0 to nSegments - 1) holds torque i (0 beyond the torques)
// for its duration. The points are set even without a range; when all durations are 0 the last
// point stands at time 1 so the graph still has a width.
ProfileGraphData stepTorqueGraphData(const std::vector<double>& aTorques,
                                     const std::vector<double>& aDurations, int nSegments,
                                     const std::string& sValueUnit, const std::string& sTimeUnit);

// A torque graph along the S-curve: each piece of the expanded profile holds its torque flat for
// its duration, as the engine computes it, and steps to the next piece's torque; points only
// with a range.
ProfileGraphData jerkLimitedTorqueGraphData(const std::vector<double>& pTorque,
                                            const std::vector<double>& pDuration,
                                            const std::string& sValueUnit,
                                            const std::string& sTimeUnit);

// The solved segments of the axis at the motor shaft, in the Quick Setup's velocity, time and
// distance units (the acceleration in the partner unit of its velocity unit).
void mSubGetMotorShaftProfile(int nAxisID, std::vector<double>& adProfile);

// The velocity data the profile window draws: the S-curve pieces or the solved segments, at the
// load in the profile's units or at the motor shaft.
void velocityGraphProfile(int nAxisID, bool bJerkLimitation, bool bAtMotorShaft,
                          std::vector<double>& adProfile);

// The unit texts of the first segment's initial velocity and duration: the graphs' titles.
std::string profileVelocityUnitText(int nAxisID);
std::string profileTimeUnitText(int nAxisID);

// The stepped torque graph of an axis: one torque per segment at the motor (with or without the
// motor's own inertia) over the solved durations of the profile. An axis that fails its check
// has no torques: its graph holds no line, never a line at 0 that reads as no torque needed,
// and its note gives the check's errors.
ProfileGraphData axisStepTorqueGraphData(int nAxisID, bool bWithMotorInertia);
// The S-curve torque graph of an axis; without a line, and saying why, as above.
ProfileGraphData axisJerkLimitedTorqueGraphData(int nAxisID, bool bWithMotorInertia);
// Takes the line off a torque graph of the axis where the axis fails its check, and gives the
// check's errors as its note; the graph of an axis that passes stays as it is.
void withoutTorquesOfAFailingAxis(int nAxisID, ProfileGraphData& graph);
