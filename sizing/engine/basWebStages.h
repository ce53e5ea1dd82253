#pragma once

// Stages of the mechanisms that move a web under tension: the inertia of the rollers they turn,
// reflected to the driven shaft, and the torque the web tension needs there plus friction.

#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basChainWalk.h"

// Nip roll (type 9).
void mSubCalculateNipRollStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                               bool bLoadApplied, bool bStore);
// Center-driven winder (type 61): replaces whatever the chain carried before it.
void mSubCalculateCenterWinderStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                    bool bStore);
// Surface-driven winder (type 62): replaces whatever the chain carried before it.
void mSubCalculateSurfaceWinderStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                     bool bStore);
