#pragma once

// The torque/speed graph of an axis: the motor's peak and continuous curves from its catalog (or
// a flat line from the motor record when the catalog has none) against the application's peak
// and RMS torque envelopes, in the user's torque and speed units. Built as plain data, so the
// graphs window and the report draw the same numbers and tests read them without a window.

#include <array>
#include <string>
#include <vector>

#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/catalog/basPerformanceCurves.h"

// The four kinds of line the graph may hold, in the order they are drawn; also the rows of the
// legend panel of the graphs window.
enum class PerformanceLine {
    MotorPeak = 0,
    MotorContinuous = 1,
    PeakEnvelope = 2,
    RmsEnvelope = 3
};
inline constexpr int kPerformanceLines = 4;

// The graph palette numbers of the lines, in PerformanceLine order: dark blue, dark green, red,
// green. The application's peak torque is red, not a lighter blue, so that it never reads as
// the motor's peak curve.
inline constexpr std::array<int, kPerformanceLines> kPerformanceLineColours{1, 2, 12, 10};

struct PerformanceGraphOptions {
    bool safetyFactor = true;     // the envelopes' torques raised by the Min. Torque Factor
    bool torqueOverSpeed = true;  // torque on the vertical axis (else speed)
    bool continuousCurve = true;  // the motor's continuous curve and the RMS envelope
    bool peakCurve = true;        // the motor's peak curve and the peak envelope
};

// One drawn line: its points as (x, y) in the chosen orientation and the display units.
struct PerformanceSet {
    PerformanceLine line = PerformanceLine::MotorPeak;
    int colour = 0;      // graph palette number
    std::string legend;  // the line's name
    std::string detail;  // the envelopes' value text ("12.5 Nm @ 3000 rpm"), else empty
    std::vector<std::array<double, 2>> points;
};

struct PerformanceGraph {
    std::string title;  // the motor's product key
    std::string leftTitle;
    std::string bottomTitle;
    int announcedSets = 0;  // 2 for each chosen curve kind, whatever is drawn
    int pointCount = 4;     // points of every set (n)
    bool hasData = false;   // false: no requirement or no motor size to draw against
    double yMaximum = 0;
    double yMinimum = 0;
    int labelEvery = 1;                // label and tick spacing along the x axis
    std::vector<PerformanceSet> sets;  // the present lines in drawing order
    // Legend rows of the graphs window in PerformanceLine order: shown or hidden, and the text
    // (the envelopes' with their value text on a second line).
    std::array<bool, kPerformanceLines> legendShown{};
    std::array<std::string, kPerformanceLines> legendText{};
};

// The peak (bPeak) or continuous curve of the axis motor: read by name from the catalog of the
// first search triple of the motor's manufacturer and family that has more than one point, else
// from the last one with a point; without any, a flat two-point line from speed 0 to the motor's
// speed at its maximum (peak) or rated torque. Returns the number of points, at least 1.
int mnFctGetPerformanceCurve(int nAxisID, const std::vector<SearchTriple>& aTriples,
                             PerformanceCurve& aPoints, bool bPeak);

// The whole graph of the axis: both curves, the requirements calculated with the motor, and
// every line's points in the user's units. Each curve point is converted from its own units.
PerformanceGraph buildPerformanceGraph(int nAxisID, const std::vector<SearchTriple>& aTriples,
                                       const PerformanceGraphOptions& options);
