#pragma once

#include <vector>

#include "sizing/engine/basAxisRecords.h"

// The velocity profile of an axis: up to 25 constant-acceleration segments of which the user
// enters only some kinematic values, the solver that completes them, and the solved arrays
// through which every calculation reads the profile. An entered value of exactly 0 counts as not
// given.

// Segments of an initialised profile.
inline constexpr int kProfileSegments = 25;
// Entries of a segment by the column of the profile table; duration and acceleration sit in the
// opposite order in the record.
enum SegmentColumn : int {
    kColumnInitialVelocity = 0,
    kColumnFinalVelocity = 1,
    kColumnDuration = 2,
    kColumnAcceleration = 3,
    kColumnDistance = 4,
    kColumnLoadWeightApplied = 5,
    kColumnThrustForcesApplied = 6,
};
inline constexpr int kSegmentColumns = 7;
inline constexpr int kKinematicColumns = 5;
// A solved segment is five values in column order: v0, v1, duration, acceleration, distance.
inline constexpr int kSolvedValues = 5;
// One segment of a solved array.
struct SolvedSegment {
    double v0 = 0;
    double v1 = 0;
    double duration = 0;
    double acceleration = 0;
    double distance = 0;
};
// Segments a solved array holds: the one way to count them.
int solvedSegmentCount(const std::vector<double>& adSolved);
// The segment at an index below solvedSegmentCount.
SolvedSegment solvedSegment(const std::vector<double>& adSolved, int nIndex);

// The entry of a segment at a table column; nullptr outside 0 to 6.
tParameter* segmentColumn(tSegment& tSegmentRecord, int nColumn);
const tParameter* segmentColumn(const tSegment& tSegmentRecord, int nColumn);
// The value of an entry in basic units.
inline double basicValue(const tParameter& tEntry) { return tEntry.Data * tEntry.Factor; }
// The quotient, or 0 for a zero divisor: a value the profile cannot determine counts as not given.
inline double guardedQuotient(double dNumerator, double dDivisor) {
    return dDivisor == 0 ? 0 : dNumerator / dDivisor;
}

// Converts the entry into the unit; a unit that does not exist (-1) leaves it as it is, so that
// missing unit rows never leave an entry without a unit.
void convertToKnownUnit(tParameter& tEntry, int nUnit);
// Moves an entry into the unit that a rotary unit setting (a position among the "NA" units of the
// type) stands for; a setting of -1 keeps the entry's unit.
void moveIntoRotaryUnit(tParameter& tEntry, int nUnitType, int nSetting);
// A segment as a new profile holds it: the catalogue's segment entries without values, kinematic
// entries in the chosen rotary units, both flags set.
tSegment newProfileSegment();

// Gives the axis 25 empty segments in the chosen rotary units, rotary motion and the brake applied
// at standstill.
void mSubInitVelocityProfile(int nAxisID);
// The stored segment count, trailing empty segments included; 0 for an absent axis.
int mnFctGetNumberOfMotionSegments(int nAxisID);
// Segments up to and including the last one holding kinematic data; 0 for an absent axis.
int mnFctGetSegmentCount(int nAxisID);
// The same count for an axis record.
int mnFctCountProfileSegments(const tAxis& tAxisRecord);
// True when no segment holds kinematic data; True for an absent axis.
bool mbFctProfileIsEmpty(int nAxisID);
// True when no segment of the record holds kinematic data.
bool mbFctAllSegmentsEmpty(const tAxis& tAxisRecord);
// True when the five kinematic values of the segment are all 0 (or the segment does not exist).
bool mbFctSegmentIsEmpty(const tAxis& tAxisRecord, int nSegment);
// Copy of a segment entry by table column; beyond the last segment a blank entry with segment
// 0's units. A column outside 0 to 6 or an absent axis leaves the out argument as it was.
void mSubGetSegmentParameter(int nAxisID, int nSegment, int nColumn, tParameter& tParameterOut);
// Stores an entered value by table column; nothing outside the profile.
void mSubSetSegmentValue(int nAxisID, int nSegment, int nColumn, double dValue);
// True when the load weight acts during the segment; False outside the profile.
bool mbFctGetLoadWeightApplied(int nAxisID, int nSegment);
// True when the thrust forces act during the segment; False outside the profile.
bool mbFctGetThrustForcesApplied(int nAxisID, int nSegment);

// One constant-acceleration formula: 1 a(v0,v1,t), 2 d(v0,v1,t), 3 v1(v0,t,a), 4 d(v0,t,a),
// 5 t(v0,v1,a), 6 t(v0,v1,d), 7 v1(v0,t,d). A zero divisor and any other number give 0.
double mnFctKinematics(int nFormula, double x, double y, double z);
// Completes a segment's five values in place from those given. A computed duration is never
// negative, whatever the signs of the entered acceleration or distance. Without the keep-sign
// flag the acceleration is positive while the speed magnitude rises or stays and negative while
// it falls.
void mSubSolveSegment(double& dV0, double& dV1, double& dDuration, double& dAcceleration,
                      double& dDistance, bool bKeepSign);
// True when a velocity running from dV0 to dV1 changes its direction: one of them strictly
// positive, the other strictly negative. A standstill at either end is no reversal.
bool mbFctVelocityReverses(double dV0, double dV1);
// True when the segment's velocity changes in no time: solved, its initial and final velocities
// differ while its duration stays 0, as nothing entered (a duration, acceleration or distance)
// gives the change a time. Such a step in speed would need an unbounded torque.
bool mbFctSegmentStepsVelocity(const tAxis& tAxisRecord, int nSegment);
// Solved values of one segment (at 0 to 4) or, with the index -1, of all segments (segment k at
// 5k to 5k + 4), exactly five values a segment. In display units unless the basic-units flag is
// set; with the at-motor flag too, at the motor shaft. An absent axis gives no element.
void mSubGetSolvedSegments(int nAxisID, int nSegment, std::vector<double>& adSolved,
                           bool bBasicUnits, bool bAtMotor);
// The same of an axis record (a sizing's axis, whose results give the motor-to-load ratio).
void solvedSegmentsOfRecord(const tAxis& tAxisRecord, int nSegment, std::vector<double>& adSolved,
                            bool bBasicUnits, bool bAtMotor);
// Solved values of all segments of an axis record, in basic units at the load.
void mSubGetSolvedProfile(const tAxis& tAxisRecord, std::vector<double>& adSolved);
