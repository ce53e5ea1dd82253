#pragma once

#include <string>

#include "sizing/engine/basAxisRecords.h"

// Whether an axis can be computed at all, and the report the user reads about it: either the
// errors that stop the calculation (no mechanism or load, insufficient load data, no profile,
// required mechanism entries missing, a gear pair without a ratio, a segment whose velocity
// changes in no time), or the confirmation that the setup is correct followed by the warnings
// the calculation raised.

// Line break of every report and analysis text.
inline constexpr const char* kLineBreak = "\r\n";

// True when the axis has no error; the report replaces sReport. A check without errors leaves
// the results and warnings of a full requirement calculation in the axis. An absent axis gives
// False and leaves the text as it was.
bool mbFctCheckAxis(int nAxisID, std::string& sReport);
// The same on an axis record.
[[nodiscard]] bool checkAxis(tAxis& axis, std::string& report);
// "Warning : " and the text of the n-th (from 0) warning the mechanism raised in the last
// calculation; "" when there is none or the axis is absent.
std::string msFctGetMechanismWarning(int nAxisID, int nMechanism, int nWarning);
// The same of an axis record.
std::string mechanismWarning(const tAxis& tAxisRecord, int nMechanism, int nWarning);

// The number as plain decimal text with a point, behind a blank when it is not negative
// (" 2", " 1.5", "-3"), so that it reads as one phrase with the text before it.
std::string blankSignedNumber(double value);
