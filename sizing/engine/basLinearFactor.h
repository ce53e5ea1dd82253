#pragma once

#include "sizing/engine/basAxisRecords.h"

// The revolutions-per-length factor of a linear mechanism: how many revolutions of its input
// shaft make one unit of linear travel, from its pitch/lead or its drive diameter.

// True when the mechanism type has a factor. nFactor and nUnit receive it (-1 and -1 for a type
// without one; 0 for a diameter or pitch of 0 or less); with bInBasicUnit the factor is given in
// the basic pitch/lead unit.
bool mbFctGetMechanismLinearFactor(const tMechanism& tMechanismRecord, double& nFactor, int& nUnit,
                                   bool bInBasicUnit);
// The factor of the axis' load-side mechanism; True only when it is greater than 0. An absent
// axis or an empty chain gives False with factor -1 and unit -1.
bool mbFctGetLinearFactor(int nAxisID, double& nFactor, int& nUnit, bool bInBasicUnit);
// The same of an axis record.
bool loadSideLinearFactor(const tAxis& axis, double& factor, int& unit, bool inBasicUnit);
// The load-side factor in the basic unit: 0 for an empty chain, -1 when the type has none.
double mnFctGetLoadSideLinearFactor(const tAxis& tAxisRecord);
