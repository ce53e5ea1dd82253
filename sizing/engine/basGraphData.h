#pragma once

#include <vector>

// The data behind the S-curve velocity and torque graphs: the profile expanded point by point
// with every segment's jerk share (a segment whose velocity reverses split at the standstill
// between), the torque at the motor for every point, and the look-ups from a point to its
// segment and that segment's jerk share.
//
// A point array holds records of five values (initial velocity, final velocity, duration,
// acceleration signed as the velocity change, distance) and nothing else.

// The points of the whole profile. Without the basic-units flag in the display units of the
// profile at the load; with it in basic units, and with the motor-side flag too at the motor
// shaft with the motor-to-load ratio of the axis's sizing. An absent axis gives no record.
void mSubGetVelocityGraphData(int nAxisID, std::vector<double>& aPoints, bool bBasicUnits,
                              bool bMotorSide);
// The torque at the motor (display torque unit, given in nUnitID) and the duration (s) of every
// point of the profile at the motor shaft, one element per point; with or without the inertia of
// the axis' motor. An axis that fails its check gives no element and leaves the unit alone.
void mSubGetTorqueGraphData(int nAxisID, std::vector<double>& aTorque,
                            std::vector<double>& aDuration, int& nUnitID, bool bWithMotor);
// The segment whose expansion holds the point record, counting 100 records for a segment with a
// jerk share (101 below 100 %) and 1 without; -1 when no segment reaches it, 0 for an absent
// axis.
int mnFctGetSegmentOfGraphPoint(int nAxisID, int nRecord, const std::vector<double>& aJerks);
// The jerk share of the segment whose expansion holds the record, counted the same way over the
// jerk-share array; 0 when none.
double mnFctGetJerkAtGraphPoint(int nRecord, const std::vector<double>& aJerks);
