#pragma once

#include <initializer_list>
#include <vector>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basAxisRecords.h"

namespace engine_testing {

// A profile entry in a basic unit (factor 1) of the given type.
inline tParameter profileEntry(double data, int unitType) {
    tParameter p;
    p.Data = data;
    p.UnitType = unitType;
    p.UnitID = 1;
    p.Factor = 1;
    return p;
}

// A segment entered in basic units, both flags set as in a new profile.
inline tSegment basicSegment(double v0, double v1, double t, double a, double d) {
    tSegment s;
    s.InitialVelocity = profileEntry(v0, 4);
    s.FinalVelocity = profileEntry(v1, 4);
    s.Duration = profileEntry(t, 22);
    s.Acceleration = profileEntry(a, 7);
    s.Distance = profileEntry(d, 1);
    s.LoadWeightApplied = profileEntry(1, 15);
    s.ThrustForcesApplied = profileEntry(1, 15);
    return s;
}

// An axis whose profile holds the given segments followed by empty ones up to the total.
inline tAxis profileAxis(int axisID, std::initializer_list<tSegment> segments, int total = 25) {
    tAxis axis;
    mSubInitAxis(axis);
    axis.AxisID = axisID;
    axis.MotionSegments.assign(segments.begin(), segments.end());
    while (static_cast<int>(axis.MotionSegments.size()) < total)
        axis.MotionSegments.push_back(basicSegment(0, 0, 0, 0, 0));
    return axis;
}

// Adds the record to the axis array as the file reader does.
inline void addAxis(const tAxis& axis) {
    mSubAddAxis(axis.AxisID);
    mSubPutAxisRecord(axis, mnFctGetAxisArrayUpper() - 1);
}

}  // namespace engine_testing
