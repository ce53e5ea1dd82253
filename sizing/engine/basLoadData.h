#pragma once

// The load at the end of an axis: its weight, its inertia and the torque that accelerates it,
// worked out from the load type and its parameters, with the check of an entered weight against
// the one the dimensions give.

#include <string>

#include "sizing/engine/basAxisRecords.h"

// Sets LoadWeight (N), LoadInertia (kg m²) and LoadAccelerationTorque (N m) of the axis and
// returns the load warning text ("" when none). With the flag set all three become 0 when no
// segment before the first empty one applies the load weight.
std::string msFctGetLoadWarnings(tAxis& tAxisRecord, bool bClearWhenNotApplied);
// The load inertia from the parameters in the chain scale (1000 times kg m²); stores nothing.
double mnFctGetLoadInertia(const tAxis& tAxisRecord);
// The load inertia in kg m² from the stored load weight; 0 for an absent axis.
double mnFctGetLoadInertiaFromWeight(int nAxisID);
// True when the load data suffice for the load type; False for an absent axis.
bool mbFctLoadDataComplete(int nAxisID);
// The same of an axis record.
bool loadDataComplete(const tAxis& axis);
// The load warning text; shown as a warning when asked and not empty. "" for an absent axis.
std::string msFctCheckLoadParameters(int nAxisID, bool bShow);
