#pragma once

// The stage of one mechanism in the chain walk, chosen by its type code. A stage takes the
// walk's values at the mechanism's load-side shaft, adds what the mechanism contributes, carries
// the values through its ratio and efficiency to its motor-side shaft and, when asked to store,
// writes the mechanism's results and the warnings its checks raise.

#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basChainWalk.h"

// Runs the stage of the mechanism at the chain index on the walk's values. Load applied False:
// the stage treats the load as absent; thrust applied False: the linear stages take their thrust
// force as 0; store False: the stage only hands the values on. A type without a stage changes
// nothing.
void mSubCalculateMechanismStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                 bool bLoadApplied, bool bThrustApplied, bool bStore);
