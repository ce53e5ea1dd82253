#pragma once

// Stages of the mechanisms that transmit rotation with a ratio: each reflects the incoming
// inertia and constant torque through its ratio and efficiency, adds its own inertia and any
// torque it consumes, and multiplies velocity and acceleration by the ratio.

#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basChainWalk.h"

// Gearbox (type 4).
void mSubCalculateGearboxStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                               bool bLoadApplied, bool bStore);
// Right-angle gearbox (type 66), the gearbox's behaviour.
void mSubCalculateRightAngleGearboxStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                         bool bLoadApplied, bool bStore);
// Servo reducer and right-angle servo reducer (types 69, 70), with their rating checks.
void mSubCalculateServoReducerStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                    bool bLoadApplied, bool bStore);
// Generic mechanism (type 65); without a ratio it passes the speed through.
void mSubCalculateGenericStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                               bool bLoadApplied, bool bStore);
// Belt and pulley (type 0).
void mSubCalculateBeltPulleyStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                  bool bLoadApplied, bool bStore);
// Gears (type 68).
void mSubCalculateGearsStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain, bool bLoadApplied,
                             bool bStore);
// Rotary table with gear (type 67).
void mSubCalculateGearedRotaryTableStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                         bool bLoadApplied, bool bStore);
