#include "sizing/engine/basMechanismStages.h"

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basLinearStages.h"
#include "sizing/engine/basRotaryStages.h"
#include "sizing/engine/basShaftStages.h"
#include "sizing/engine/basWebStages.h"

void mSubCalculateMechanismStage(tAxis& tAxisRecord, int nIndex, bool bLoadApplied,
                                 bool bThrustApplied, bool bStore) {
    const tMechanism* mechanism = findMechanism(tAxisRecord, nIndex);
    if (!mechanism) return;
    tAxis& a = tAxisRecord;
    const bool load = bLoadApplied;
    const bool thrust = bThrustApplied;
    switch (mechanism->Identifier) {
        case kBeltPulley:
            mSubCalculateBeltPulleyStage(a, nIndex, load, bStore);
            break;
        case kConveyor:
            mSubCalculateConveyorStage(a, nIndex, load, thrust, bStore);
            break;
        case kCoupling:
            mSubCalculateCouplingStage(a, nIndex, load, bStore);
            break;
        case kDisk:
            mSubCalculateDiskStage(a, nIndex, load, bStore);
            break;
        case kGearbox:
            mSubCalculateGearboxStage(a, nIndex, load, bStore);
            break;
        case kLeadscrew:
            mSubCalculateLeadscrewStage(a, nIndex, load, thrust, bStore);
            break;
        case kRackPinion:
            mSubCalculateRackPinionStage(a, nIndex, load, thrust, bStore);
            break;
        case kRotaryTable:
            mSubCalculateRotaryTableStage(a, nIndex, load, bStore);
            break;
        case kNipRoll:
            mSubCalculateNipRollStage(a, nIndex, load, bStore);
            break;
        case kCenterDrivenWinder:
            mSubCalculateCenterWinderStage(a, nIndex, bStore);
            break;
        case kSurfaceDrivenWinder:
            mSubCalculateSurfaceWinderStage(a, nIndex, bStore);
            break;
        case kGenericMechanism:
            mSubCalculateGenericStage(a, nIndex, load, bStore);
            break;
        case kRightAngleGearbox:
            mSubCalculateRightAngleGearboxStage(a, nIndex, load, bStore);
            break;
        case kRotaryTableWithGear:
            mSubCalculateGearedRotaryTableStage(a, nIndex, load, bStore);
            break;
        case kGears:
            mSubCalculateGearsStage(a, nIndex, load, bStore);
            break;
        case kServoReducer:
        case kRightAngleServoReducer:
            mSubCalculateServoReducerStage(a, nIndex, load, bStore);
            break;
        case kLinearActuator:
            mSubCalculateLinearActuatorStage(a, nIndex, load, thrust, bStore);
            break;
        case kBrake:
            mSubCalculateBrakeStage(a, nIndex, load, bStore);
            break;
        case kFestoDgeLinearActuator:
            mSubCalculateDgeActuatorStage(a, nIndex, load, thrust, bStore);
            break;
        default:
            break;
    }
}
