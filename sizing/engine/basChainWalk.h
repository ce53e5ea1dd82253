#pragma once

// The requirement calculation of an axis: the profile's largest velocity and acceleration and
// the load are carried through every mechanism of the chain, from the load-side one down to the
// one on the motor shaft, and leave the velocity, reflected inertia and constant torque at the
// motor. The four accumulators below are shared by every stage and by the per-segment re-walks
// that a stage starts for its torque, so a stage writes them only after that re-walk.

#include "sizing/engine/basAxisRecords.h"

// Constant load torque at the current shaft, 1000 times the torque result unit (N mm).
extern double gdChainTorque;
// Inertia reflected to the current shaft, 1000 times the inertia result unit.
extern double gdChainInertia;
// Largest velocity at the current shaft, revolutions per second.
extern double gdChainVelocity;
// Largest acceleration at the current shaft, revolutions per second squared.
extern double gdChainAcceleration;

// Fills the results of the axis and of its mechanisms and the axis warning list.
void mSubCalculateAxis(int nAxisID);
// Sets every result to 0 with its unit and empties the warning list.
void mSubClearAxisResults(tAxis& tAxisRecord);
// Appends a warning of the mechanism at that chain index.
void mSubAddAxisWarning(tAxis& tAxisRecord, int nMechanismIndex, int nMessageNumber);
// Largest absolute velocity and acceleration of the solved profile, in display units; 0 and 0
// for an absent axis.
void mSubGetProfileMaxima(int nAxisID, double& dMaxVelocity, double& dMaxAcceleration);
// A result of the axis (index 0 to 6) with its unit; 0 with unit -1 for an absent axis or index.
double mnFctGetAxisResult(int nAxisID, int nIndex, int& nUnitID);
// A result (0 to 7) of a mechanism with its unit; 0 with unit -1 when either does not exist.
double mnFctGetMechanismResult(int nAxisID, int nMechanismIndex, int nIndex, int& nUnitID);
// The distance between the farthest positions the profile reaches, with its unit; a rotary
// profile on an axis with a linear load-side mechanism gives a length. -1 for an absent axis.
double mnFctGetTravelRange(int nAxisID, int& nUnitID);
