/*
 * Holds one mechanism in a global record that all axes share, and copies motor blocks to and from
 * a backup the caller owns. An Identifier of -1 is the sole mark of emptiness, so the other fields
 * may still hold old data.
 */
#include "sizing/engine/basMechanismClipboard.h"

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"

namespace {

tMechanism emptyMechanism() {
    tMechanism mechanism;
    mechanism.Identifier = -1;
    return mechanism;
}

}  // namespace

// Empty from the start, before the start-up routines mark it so.
tMechanism gtMechanismClipboard = emptyMechanism();

void mSubInitMechanismClipboard() {
    gtMechanismClipboard.Identifier = -1;
    gtMechanismClipboard.Manufacturer.clear();
    gtMechanismClipboard.ProductKey.clear();
    gtMechanismClipboard.FromConfigurator = false;
    gtMechanismClipboard.DataNumber = 0;
    for (tParameter& slot : gtMechanismClipboard.MechanismData) {
        // The full reset must precede the three assignments, which it would overwrite. Status 1
        // keeps a zero slot from counting as missing in mbFctParameterMissing.
        slot = tParameter{};
        slot.UnitType = -1;
        slot.UnitID = -1;
        slot.Status = 1;
    }
}

// The parameters stay in place; just the mark changes.
void mSubClearMechanismClipboard() { gtMechanismClipboard.Identifier = -1; }

int mnFctGetClipboardMechanismType() { return gtMechanismClipboard.Identifier; }

void mSubCopyMechanismToClipboard(int nAxisID, int nIndex) {
    tAxis* axis = findAxis(nAxisID);
    if (!axis) return;
    if (const tMechanism* mechanism = findMechanism(*axis, nIndex))
        mSubStoreClipboardMechanism(*mechanism);
}

void mSubStoreClipboardMechanism(const tMechanism& tMechanismRecord) {
    mSubCopyMechanism(tMechanismRecord, gtMechanismClipboard);
}

void mSubGetClipboardMechanism(tMechanism& tMechanismRecord) {
    mSubLoadClipboardMechanism(tMechanismRecord);
}

// Does not test for an empty clipboard, so callers ask mnFctGetClipboardMechanismType first.
void mSubLoadClipboardMechanism(tMechanism& tMechanismRecord) {
    mSubCopyMechanism(gtMechanismClipboard, tMechanismRecord);
}

void mSubSaveMotorData(int nAxisID, tMotorBlock& tBackup) {
    if (const tAxis* axis = findAxis(nAxisID)) copyMotorBlockFields(*axis, tBackup);
}

// Needs a backup filled earlier by mSubSaveMotorData.
void mSubRestoreMotorData(int nAxisID, const tMotorBlock& tBackup) {
    if (tAxis* axis = findAxis(nAxisID)) copyMotorBlockFields(tBackup, *axis);
}
