/*
 * Routes one step of the chain walk to the calculation that belongs to the mechanism's type code.
 * The axis, the chain index and the walk's values are handed on to the chosen stage, which does
 * all the arithmetic and storing; nothing is kept here between calls. What a stage leaves in the
 * walk's values is what the caller carries to its next step.
 */
#include "sizing/engine/basMechanismStages.h"

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basLinearStages.h"
#include "sizing/engine/basRotaryStages.h"
#include "sizing/engine/basShaftStages.h"
#include "sizing/engine/basWebStages.h"

void mSubCalculateMechanismStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                 bool bLoadApplied, bool bThrustApplied, bool bStore) {
    // An index without a mechanism ends the call with the walk's values just as they came in.
    const tMechanism* mechanism = findMechanism(tAxisRecord, nIndex);
    if (!mechanism) return;
    tAxis& a = tAxisRecord;
    const bool load = bLoadApplied;
    const bool thrust = bThrustApplied;
    switch (mechanism->Identifier) {
        case kBeltPulley:
            mSubCalculateBeltPulleyStage(a, nIndex, chain, load, bStore);
            break;
        // The thrust flag goes only to the stages that move a load in a line: conveyor, leadscrew,
        // rack and pinion and the two linear actuators.
        case kConveyor:
            mSubCalculateConveyorStage(a, nIndex, chain, load, thrust, bStore);
            break;
        case kCoupling:
            mSubCalculateCouplingStage(a, nIndex, chain, load, bStore);
            break;
        case kDisk:
            mSubCalculateDiskStage(a, nIndex, chain, load, bStore);
            break;
        case kGearbox:
            mSubCalculateGearboxStage(a, nIndex, chain, load, bStore);
            break;
        case kLeadscrew:
            mSubCalculateLeadscrewStage(a, nIndex, chain, load, thrust, bStore);
            break;
        case kRackPinion:
            mSubCalculateRackPinionStage(a, nIndex, chain, load, thrust, bStore);
            break;
        case kRotaryTable:
            mSubCalculateRotaryTableStage(a, nIndex, chain, load, bStore);
            break;
        case kNipRoll:
            mSubCalculateNipRollStage(a, nIndex, chain, load, bStore);
            break;
        // Both winder stages take neither the load nor the thrust flag, so a caller that switches
        // the load off does not reach them through these arguments.
        case kCenterDrivenWinder:
            mSubCalculateCenterWinderStage(a, nIndex, chain, bStore);
            break;
        case kSurfaceDrivenWinder:
            mSubCalculateSurfaceWinderStage(a, nIndex, chain, bStore);
            break;
        case kGenericMechanism:
            mSubCalculateGenericStage(a, nIndex, chain, load, bStore);
            break;
        case kRightAngleGearbox:
            mSubCalculateRightAngleGearboxStage(a, nIndex, chain, load, bStore);
            break;
        case kRotaryTableWithGear:
            mSubCalculateGearedRotaryTableStage(a, nIndex, chain, load, bStore);
            break;
        case kGears:
            mSubCalculateGearsStage(a, nIndex, chain, load, bStore);
            break;
        // Two type codes share this stage. The code itself is not passed, so the stage can tell
        // them apart only by the record at the index.
        case kServoReducer:
        case kRightAngleServoReducer:
            mSubCalculateServoReducerStage(a, nIndex, chain, load, bStore);
            break;
        case kLinearActuator:
            mSubCalculateLinearActuatorStage(a, nIndex, chain, load, thrust, bStore);
            break;
        case kBrake:
            mSubCalculateBrakeStage(a, nIndex, chain, load, bStore);
            break;
        case kFestoDgeLinearActuator:
            mSubCalculateDgeActuatorStage(a, nIndex, chain, load, thrust, bStore);
            break;
        // Any other code leaves the walk's values alone, so the walk continues as if the mechanism
        // were not in the chain.
        default:
            break;
    }
}
