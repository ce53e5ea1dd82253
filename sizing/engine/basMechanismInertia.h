#pragma once

// The own inertia of each mechanism type at its input shaft, from its parameters, as the axis
// design window shows it while the user enters them, and whether a mechanism's data are
// complete. The chain stages compute their own inertia terms and do not use these models.

#include "sizing/engine/basAxisRecords.h"

// Own inertia (kg m²) of the mechanism at the chain index; 0 for an absent axis or mechanism or
// a type without a model.
double mnFctGetMechanismInertia(int nAxisID, int nMechanismIndex);
// True when the mechanism (index -1: every mechanism) has all its required data; False for an
// absent axis, True for an index beyond the chain.
bool mbFctMechanismDataComplete(int nAxisID, int nMechanismIndex);
// True when the mechanism's parameter (index from 0) is missing: a required entry left at 0, or
// the ratio of gears or a rotary table with gear that neither it nor the teeth or diameters give.
bool mbFctParameterMissing(const tMechanism& tMechanismRecord, int nParameter);

// The models, one per type (kg m²).
double mnFctGetBeltPulleyInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetConveyorInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetCouplingInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetDiskInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetGearboxInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetLeadscrewInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetRackPinionInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetRotaryTableInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetNipRollInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetCenterWinderInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetSurfaceWinderInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetGenericInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetRightAngleGearboxInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetGearedTableInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetGearsInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetServoReducerInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetLinearActuatorInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetBrakeInertia(const tAxis& tAxisRecord, int nIndex);
double mnFctGetDgeActuatorInertia(const tAxis& tAxisRecord, int nIndex);
