#pragma once

// Stages of the components that sit on a shaft without changing speed: they pass velocity,
// acceleration and constant torque through and add their own inertia.

#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basChainWalk.h"

// Coupling (type 2).
void mSubCalculateCouplingStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                bool bLoadApplied, bool bStore);
// Brake (type 72); its entered inertia wins over the one its weight gives.
void mSubCalculateBrakeStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain, bool bLoadApplied,
                             bool bStore);
// Disk (type 3).
void mSubCalculateDiskStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain, bool bLoadApplied,
                            bool bStore);
