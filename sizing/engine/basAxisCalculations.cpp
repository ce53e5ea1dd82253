/*
 * Keeps the list of axes and finds, adds, frees and counts its slots. Lookups by identifier rest
 * on mnFctGetAxisIndex, while counting and listing skip slots whose AxisID is -1. Freeing only
 * marks a slot, so the indexes of the other axes stay valid.
 */
#include "sizing/engine/basAxisCalculations.h"

std::vector<tAxis> gaAxes;
std::vector<tAxis> gaAxesBaseline;

int mnFctGetAxisIndex(int nAxisID) {
    // Freed slots carry -1, so searching for it would find one of them.
    if (nAxisID == -1) return -1;
    for (std::size_t i = 0; i < gaAxes.size(); ++i)
        if (gaAxes[i].AxisID == nAxisID) return static_cast<int>(i);
    return -1;
}

bool mbFctAxisExists(int nAxisID) { return mnFctGetAxisIndex(nAxisID) != -1; }

// The pointer leads into gaAxes and may be invalid after mSubAddAxis, which can move the whole
// list.
tAxis* findAxis(int nAxisID) {
    const int index = mnFctGetAxisIndex(nAxisID);
    return index == -1 ? nullptr : &gaAxes[static_cast<std::size_t>(index)];
}

void mSubAddAxis(int nAxisID) {
    tAxis& axis = gaAxes.emplace_back();
    // mSubInitAxis sets AxisID to -1, so the identifier has to be assigned after it.
    mSubInitAxis(axis);
    axis.AxisID = nAxisID;
}

void mSubDeleteAxis(int nAxisID) {
    if (tAxis* axis = findAxis(nAxisID)) axis->AxisID = -1;
}

void mSubClearAllAxes() {
    gaAxes.clear();
    gaAxes.shrink_to_fit();
    gaAxesBaseline.clear();
    gaAxesBaseline.shrink_to_fit();
}

void mSubInitAxis(tAxis& tAxisRecord) {
    tAxisRecord.AxisID = -1;
    tAxisRecord.Description.clear();
    tAxisRecord.ParentAxis = -1;
    tAxisRecord.ChildAxis = -1;
    tAxisRecord.MotorDefined = false;
    tAxisRecord.MotorIdentifier = -1;
    tAxisRecord.MotorManufacturer.clear();
    tAxisRecord.MotorProductFamily.clear();
    tAxisRecord.MotorProductKey.clear();
    tAxisRecord.Drive.clear();
    tAxisRecord.MotorDataNumber = 0;
    tAxisRecord.Mechanisms.clear();
    tAxisRecord.LoadDefined = false;
    tAxisRecord.LoadIdentifier = -1;
    tAxisRecord.LoadDataNumber = 0;
    tAxisRecord.MotionMode = kRotaryMotion;
    tAxisRecord.BrakeAppliedAtZeroSpeed = true;
    tAxisRecord.JerkLimitationActive = false;
    tAxisRecord.JerkLimitation = 0;
    tAxisRecord.MotionSegments.clear();
    tAxisRecord.QuickSetupDefined = false;
    tAxisRecord.QuickSetupMode = 0;
}

int mnFctGetAxisCount() {
    int count = 0;
    for (const tAxis& axis : gaAxes)
        if (axis.AxisID != -1) ++count;
    return count;
}

int mnFctGetAxisIDs(std::vector<int>& aList) {
    aList.clear();
    for (const tAxis& axis : gaAxes)
        if (axis.AxisID != -1) aList.push_back(axis.AxisID);
    return static_cast<int>(aList.size());
}

// Position and slot index differ once a slot is freed: with slots 4, -1, 7, axis 7 has index 2 but
// position 1, and an absent axis gives 2.
int mnFctGetAxisNumber(int nAxisID) {
    std::vector<int> ids;
    const int count = mnFctGetAxisIDs(ids);
    for (int position = 0; position < count; ++position)
        if (ids[static_cast<std::size_t>(position)] == nAxisID) return position;
    return count;
}

int mnFctGetAxisArrayUpper() { return static_cast<int>(gaAxes.size()); }

int usedCount(int nDeclared, std::size_t nHeld) {
    // Tested before the cast, which would turn a negative count into a huge one. With 20 held, -3
    // gives 0 and 25 gives 20.
    if (nDeclared <= 0) return 0;
    return static_cast<std::size_t>(nDeclared) < nHeld ? nDeclared : static_cast<int>(nHeld);
}

tMechanism* findMechanism(tAxis& tAxisRecord, int nIndex) {
    if (nIndex < 0 || nIndex >= countOf(tAxisRecord.Mechanisms)) return nullptr;
    return &tAxisRecord.Mechanisms[static_cast<std::size_t>(nIndex)];
}
