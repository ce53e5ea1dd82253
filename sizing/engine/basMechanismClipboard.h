#pragma once

#include "sizing/engine/basAxisRecords.h"

// The one mechanism clipboard of all axes; Identifier -1 means empty.
extern tMechanism gtMechanismClipboard;

// Empties the clipboard and resets its parameter slots.
void mSubInitMechanismClipboard();
// Marks the clipboard empty.
void mSubClearMechanismClipboard();
// The type of the mechanism on the clipboard, -1 when empty.
int mnFctGetClipboardMechanismType();
// Copies a mechanism of an axis onto the clipboard; nothing for an absent axis or index.
void mSubCopyMechanismToClipboard(int nAxisID, int nIndex);
// Puts the record on the clipboard.
void mSubStoreClipboardMechanism(const tMechanism& tMechanismRecord);
// Copies the clipboard into the record.
void mSubGetClipboardMechanism(tMechanism& tMechanismRecord);
void mSubLoadClipboardMechanism(tMechanism& tMechanismRecord);
// Keeps the axis' motor block in the backup, while a catalog search or a comparison writes
// candidate motors into it; nothing when the axis is absent.
void mSubSaveMotorData(int nAxisID, tMotorBlock& tBackup);
// Puts the backup back into the axis' motor block; nothing when the axis is absent.
void mSubRestoreMotorData(int nAxisID, const tMotorBlock& tBackup);
