#pragma once

// Makes a catalog motor the motor of an axis.

#include "sizing/catalog/basFoundMotor.h"

// Copies the record's names and motor type into the axis motor and writes each catalog value
// into its motor parameter in the unit the user chose for that quantity (maximum speed and gear
// ratio in the units of neither system). Without bBrake the brake inertia and brake weight are
// 0. The parameter rows stay those of the axis motor, or those of the generic motor when the
// axis had none. The baseline is not written: the change counts as unsaved.
void mSubApplyMotorToAxis(int nAxisID, const tFoundMotor& tMotorRecord, bool bBrake);
