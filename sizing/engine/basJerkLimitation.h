#pragma once

#include <vector>

#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basVelocityProfile.h"

// Jerk limitation: a segment whose velocity changes becomes an S-curve that keeps its duration and
// its end velocities, approximated by short constant-acceleration pieces (points). The jerk share
// is the percentage of the segment's duration spent in the two acceleration ramps.
//
// A point array holds records of five values (initial velocity, final velocity, duration,
// acceleration, distance) from index 0 and nothing else, so its record count is size / 5.

// Ramp points per ramp; an expanded segment has 2 x 50 ramp records plus a middle record when the
// share is below 100.
inline constexpr int kRampPoints = 50;

// Segment classes.
enum SegmentClass : int { kSegmentConstant = 0, kSegmentFalling = 1, kSegmentRising = 2 };

// The share limited to 0 to 100 percent: beyond it the ramps overlap and the formulas break down.
double clampJerkShare(double dShare);
// Records of a point array.
int pointRecordCount(const std::vector<double>& adPoints);

// Appends (or, without the append flag, writes anew) the records of one segment expanded with the
// jerk share; returns the acceleration of largest magnitude written, with its sign.
double mnFctExpandJerkLimitedSegment(double dV0, double dV1, double dDuration, double dAcceleration,
                                     double dDistance, double dJerkShare,
                                     std::vector<double>& adPoints, bool bAppend);
// 0 constant velocity (within 1e-5 relative), 1 the speed falls or reverses from positive to
// negative, 2 it rises or reverses from negative to positive.
int mnFctClassifySegment(double dV0, double dV1);
// Jerk share of every segment of the axis (0 for constant-velocity segments) at index i, one
// element per segment; returns the axis' segment count, 0 for an absent axis (no elements).
int mnFctGetSegmentJerks(int nAxisID, std::vector<double>& adJerks);
// The same for an axis record.
int mnFctGetRecordSegmentJerks(const tAxis& tAxisRecord, std::vector<double>& adJerks);
// The peak acceleration of a solved segment run as an S-curve with the jerk share, signed like
// the solved acceleration (positive while the speed grows).
double jerkLimitedPeakAcceleration(const SolvedSegment& tSegment, double dJerkShare);
// The acceleration a segment's torque is computed with: the peak of its S-curve when the
// jerk-share array (one share per segment, empty without jerk limitation) gives it a share, else
// its own.
double segmentTorqueAcceleration(const SolvedSegment& tSegment, const std::vector<double>& adJerks,
                                 int nSegment);
