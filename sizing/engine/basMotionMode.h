#pragma once

// Rotary or linear motion mode of an axis's profile and the two further profile options: the
// holding brake at standstill and the jerk limitation. In linear mode the profile is entered in
// lengths at the load-side linear mechanism; the engine still calculates in revolutions.

#include "sizing/engine/AxisCodes.h"

// MotionMode; -1 for an absent axis.
int mnFctGetMotionMode(int nAxisID);
// Stores the mode as given; the conversions run before it, while the old mode is in force.
void mSubSetMotionMode(int nAxisID, int nMode);
// Converts every segment's velocities, acceleration and distance to the other kind of units
// through the load-side revolutions-per-length factor; nothing without a positive factor.
void mSubConvertProfileUnits(int nAxisID);
// The same for the Quick Setup's velocity and distance.
void mSubConvertQuickSetupUnits(int nAxisID);
// Switches the axis to the mode (MotionMode) with its profile and Quick Setup converted; a
// switch to the mode in force does nothing. Without a revolutions-per-length factor from the
// chain it warns (text 201) and changes nothing. True when the axis is in the mode afterwards.
bool mbFctSwitchMotionMode(int nAxisID, int nMode);
// BrakeAppliedAtZeroSpeed; True for an absent axis.
bool mbFctGetBrakeAppliedAtZeroSpeed(int nAxisID);
void mSubSetBrakeAppliedAtZeroSpeed(int nAxisID, bool bValue);
// The jerk share in percent, and whether the S-curve is on; 0 and False for an absent axis.
double mnFctGetJerkLimitation(int nAxisID, bool& bActive);
// Stores the jerk share, limited to 0 to 100 percent, and the switch.
void mSubStoreJerkLimitation(int nAxisID, double dPercentage, bool bActive);
