#pragma once

#include <string>

#include "common/basUnitFormat.h"
#include "sizing/engine/basAxisRecords.h"

// Conversions that change the display unit of stored values while keeping the physical value.
// Pitch units that are reciprocal partners (length per revolution against revolutions per
// length) never convert by multiplication: a factor marked reciprocal, or any negative factor,
// takes the reciprocal rule, so a pitch keeps its sign.

// Converts the record to the unit the user's settings choose for its type in the unit system
// (0 EE, 1 Metric). A record whose type has no unit in that system is left as it is.
void mSubConvertToUnitSystem(tParameter& tParameterRecord, int nUnitSystem);
// Converts the record to the new unit, snapping values close to a whole number onto it.
void mSubConvertParameterUnit(tParameter& tParameterRecord, int nNewUnit);
// A linear value becomes a rotary value in the target unit through the pitch (revolutions per
// length in nPitchUnit); 0 when the pitch is not positive.
void mSubConvertParameterToRotary(tParameter& tParameterRecord, int nTargetUnit, double nPitch,
                                  int nPitchUnit);
// A rotary value becomes a linear value in the target unit through the pitch.
void mSubConvertParameterToLinear(tParameter& tParameterRecord, int nTargetUnit, double nPitch,
                                  int nPitchUnit);
// A value of a general velocity or acceleration type in a rotary unit becomes a value in the
// linear target unit, one in a linear unit a value in the rotary target unit, through the
// revolutions-per-length factor; the record keeps its general type.
void convertBetweenKinds(tParameter& parameter, int targetUnit, double factor, int factorUnit);
// Converts every axis to the current unit system.
void mSubConvertAxesToUnitSystem();
// From 1 upwards, a value within 0.000025 of a whole number becomes that number.
double mnFctSnapToInteger(double nValue);
