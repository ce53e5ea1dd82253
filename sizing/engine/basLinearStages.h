#pragma once

// Stages of the mechanisms that carry the load itself at the end of the chain: they take the
// load as a weight and compute the inertia and the constant torque of it and of their own moving
// parts (friction, gravity along an inclined mounting, thrust, preload) at their input shaft,
// and check velocity and travel against the device's limits.

#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basChainWalk.h"

// Leadscrew (type 5).
void mSubCalculateLeadscrewStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                 bool bLoadApplied, bool bThrustApplied, bool bStore);
// Linear actuator (type 71).
void mSubCalculateLinearActuatorStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                      bool bLoadApplied, bool bThrustApplied, bool bStore);
// FESTO DGE linear actuator (type 74), the linear actuator's behaviour.
void mSubCalculateDgeActuatorStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                   bool bLoadApplied, bool bThrustApplied, bool bStore);
// Rack and pinion (type 6); works with the magnitudes of velocity and acceleration.
void mSubCalculateRackPinionStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                  bool bLoadApplied, bool bThrustApplied, bool bStore);
// Conveyor (type 1).
void mSubCalculateConveyorStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                bool bLoadApplied, bool bThrustApplied, bool bStore);
// Rotary table (type 7): the load turns on the table; it passes no constant torque.
void mSubCalculateRotaryTableStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                   bool bLoadApplied, bool bStore);
