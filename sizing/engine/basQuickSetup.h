#pragma once

#include <vector>

#include "sizing/engine/basAxisRecords.h"

// The Quick Setup: one move of a distance at a peak velocity in a total time, from standstill back
// to standstill, triangular or trapezoidal, with an optional dwell; any two of velocity, total time
// and distance determine it. The solver checks and completes the entries; the transfer turns the
// solved move into profile segments.

// Quick Setup slots of tAxis.QuickSetupData.
enum QuickSetupSlot : int {
    kQuickVelocity = 0,
    kQuickTotalTime = 1,
    kQuickDistance = 2,
    kQuickAccelerationTime = 3,
    kQuickDecelerationTime = 4,
    kQuickDwellTime = 5,
};
// Profile modes.
enum QuickSetupMode : int { kTriangular = 0, kTrapezoidal = 1 };
// The solved Quick Setup: velocity, total time, distance, acceleration and deceleration time at 0
// to 4, each in its slot's display unit.
inline constexpr int kQuickSetupSolvedSize = 5;

// Rebuilds the Quick Setup entries with no values in the chosen rotary units and marks the Quick
// Setup defined; with the reset-mode flag it also returns to the triangular mode.
void mSubInitQuickSetup(int nAxisID, bool bResetMode);
// QuickSetupDefined; False for an absent axis.
bool mbFctGetQuickSetupDefined(int nAxisID);
// QuickSetupMode; -1 for an absent axis.
int mnFctGetQuickSetupMode(int nAxisID);
// Stores the mode as given.
void mSubSetQuickSetupMode(int nAxisID, int nMode);
// True when the Quick Setup is not defined or every entry its mode shows is 0; True when absent.
bool mbFctQuickSetupIsEmpty(int nAxisID);
// Copy of the entry of a table row; the out argument stays as it was for a row the mode lacks.
void mSubGetQuickSetupParameter(int nAxisID, int nRow, tParameter& tParameterOut);
// Replaces the entry of a table row; nothing for a row the mode lacks.
void mSubSetQuickSetupParameter(int nAxisID, int nRow, const tParameter& tParameterIn);
// Stores a value as the Data of a table row's entry; nothing for a row the mode lacks.
void mSubSetQuickSetupValue(int nAxisID, int nRow, double dValue);
// Checks and completes the Quick Setup; the default ramp times follow the profile mode passed
// (1 thirds, else halves of the total time). A negative velocity moves the same distance in the
// negative direction. On invalid entries the result stays zeros, the warning is shown only when
// asked for, and False comes back.
bool mbFctSolveQuickSetup(int nAxisID, int nProfileMode, std::vector<double>& adSolved,
                          bool bShowMessages);
// The same of an axis record.
[[nodiscard]] bool solveQuickSetup(const tAxis& axis, int profileMode, std::vector<double>& solved,
                                   bool showMessages);
// Rewrites the profile segments from a solved Quick Setup: ramp up, a plateau when the move has
// one, ramp down and a dwell when a dwell time is entered.
void mSubTransferQuickSetup(int nAxisID, const std::vector<double>& adSolved);
