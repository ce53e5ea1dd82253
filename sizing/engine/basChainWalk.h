#pragma once

// The requirement calculation of an axis: the profile's largest velocity and acceleration and
// the load are carried through every mechanism of the chain, from the load-side one down to the
// one on the motor shaft, and leave the velocity, reflected inertia and constant torque at the
// motor. Each walk carries its own values from stage to stage; the per-segment re-walk a stage
// starts for its torque carries values of its own, so no walk can disturb another.

#include "sizing/engine/basAxisRecords.h"

// What a walk carries from the load towards the motor, at the shaft it has reached.
struct ChainValues {
    double torque = 0;        // constant load torque, 1000 times the torque result unit (N mm)
    double inertia = 0;       // reflected inertia, 1000 times the inertia result unit
    double velocity = 0;      // largest velocity, revolutions per second
    double acceleration = 0;  // largest acceleration, revolutions per second squared
};

// Fills the results of the axis and of its mechanisms and the axis warning list.
void mSubCalculateAxis(int nAxisID);
// The same on an axis record.
void calculateAxis(tAxis& axis);
// Sets every result to 0 with its unit and empties the warning list.
void mSubClearAxisResults(tAxis& tAxisRecord);
// Appends a warning of the mechanism at that chain index.
void mSubAddAxisWarning(tAxis& tAxisRecord, int nMechanismIndex, int nMessageNumber);
// Largest absolute velocity and acceleration of the solved profile, in display units; 0 and 0
// for an absent axis.
void mSubGetProfileMaxima(int nAxisID, double& dMaxVelocity, double& dMaxAcceleration);
// The same of an axis record.
void profileMaxima(const tAxis& axis, double& maxVelocity, double& maxAcceleration);
// A result of the axis (index 0 to 6) with its unit; 0 with unit -1 for an absent axis or index.
double mnFctGetAxisResult(int nAxisID, int nIndex, int& nUnitID);
// A result (0 to 7) of a mechanism with its unit; 0 with unit -1 when either does not exist.
double mnFctGetMechanismResult(int nAxisID, int nMechanismIndex, int nIndex, int& nUnitID);
// The same of an axis record.
double mechanismResult(const tAxis& tAxisRecord, int nMechanismIndex, int nIndex, int& nUnitID);
// The distance between the farthest positions the profile reaches, with its unit; a rotary
// profile on an axis with a linear load-side mechanism gives a length. -1 for an absent axis.
double mnFctGetTravelRange(int nAxisID, int& nUnitID);
// The same of an axis record.
double travelRange(const tAxis& axis, int& rangeUnit);
