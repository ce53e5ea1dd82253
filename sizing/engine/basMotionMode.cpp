#include "sizing/engine/basMotionMode.h"

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basJerkLimitation.h"

int mnFctGetMotionMode(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr ? -1 : axis->MotionMode;
}

void mSubSetMotionMode(int nAxisID, int nMode) {
    if (tAxis* axis = findAxis(nAxisID)) axis->MotionMode = nMode;
}

bool mbFctGetBrakeAppliedAtZeroSpeed(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr || axis->BrakeAppliedAtZeroSpeed;
}

void mSubSetBrakeAppliedAtZeroSpeed(int nAxisID, bool bValue) {
    if (tAxis* axis = findAxis(nAxisID)) axis->BrakeAppliedAtZeroSpeed = bValue;
}

double mnFctGetJerkLimitation(int nAxisID, bool& bActive) {
    const tAxis* axis = findAxis(nAxisID);
    bActive = axis != nullptr && axis->JerkLimitationActive;
    return axis == nullptr ? 0 : axis->JerkLimitation;
}

void mSubStoreJerkLimitation(int nAxisID, double dPercentage, bool bActive) {
    tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return;
    axis->JerkLimitation = clampJerkShare(dPercentage);
    axis->JerkLimitationActive = bActive;
}
