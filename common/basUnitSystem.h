#pragma once

// Questions about units over the in-memory unit list and conversion factors: factors between
// units, basic units, the units of a type, the unit a unit setting stands for, unit texts and the
// pitch/lead and velocity/acceleration pairings. Unknown units give -1, "" or a factor of 1.

#include <string>
#include <vector>

#include "common/basSystemDatabase.h"

// Factor from one unit to another: the first table row naming the pair in either direction,
// 1 when none does.
double mnFctGetConversionFactor(int nFrom, int nTo);
// Factor from a unit to the basic unit of a type; a type of -1 is looked up from the unit.
double mnFctGetBasicUnitFactor(int nUnitType, int nUnit);
// The type of a unit; -1 for an unknown unit.
int mnFctGetUnitType(int nUnit);
// The basic unit of a type (1, 10, 26 for the general types 1, 4, 7); -1 when none.
int mnFctGetBasicUnit(int nUnitType);
// Positions in gaUnits of the units offered for a type (type 1 adds 2 and 3, type 4 adds 5 and
// 6); returns their number.
int mnFctGetUnitsOfType(int nUnitType, std::vector<int>& aList);
// The unit a unit setting stands for among the units of a type and class; a setting of -1 takes
// the Default unit, and so does one beyond the list. -1 when none.
int mnFctFindUnit(int nUnitType, int nSetting, const std::string& sClass);
// The setting as a position among the units of a type and class: -1 or a position beyond the
// list becomes the position of the Default unit (stays -1 without one).
int mnFctResolveUnitSetting(int nUnitType, int nSetting, const std::string& sClass);
// Display text of a unit; "" for -1 or an unknown unit.
std::string msFctGetUnitText(int nUnit);
// The unit setting of a type in a unit system; -1 for types without a setting.
int mnFctGetUnitSettingIndex(int nUnitType, int nUnitSystem);
// The acceleration partner of a velocity unit; -1 when none.
int mnFctGetAccelerationUnit(int nVelocityUnit);
// The revolutions-per-length pitch unit of a length unit; -1 when none.
int mnFctGetRevPerLengthUnit(int nLengthUnit);
// The length unit of a pitch/lead unit; -1 when none.
int mnFctGetPitchLengthUnit(int nPitchUnit);
// The reciprocal partner of a unit (a factor -1 row); -1 when none.
int mnFctGetReciprocalUnit(int nUnit);
// The unit is a linear length, velocity or acceleration.
bool mbFctIsLinearUnit(int nUnit);
// The unit is a rotary length, velocity or acceleration.
bool mbFctIsRotaryUnit(int nUnit);
// Both units are linear, or both rotary, lengths, velocities or accelerations.
bool sameUnitKind(int unitA, int unitB);
// The unit gives a pitch as revolutions per length.
bool mbFctIsRevPerLengthUnit(int nUnit);
// The unit setting chosen for a type in the current unit system; 0 for types without one.
int mnFctSelectedUnit(int nUnitType);
