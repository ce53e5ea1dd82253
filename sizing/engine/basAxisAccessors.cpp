/*
 * Gives access to one axis at a time by its identifier. A call finds the record in gaAxes through
 * findAxis or mnFctGetAxisIndex, and small helpers narrow it to a parameter slot, a mechanism or a
 * text, with nullptr standing for "not there". The public routines turn that nullptr into their
 * neutral result or into doing nothing. Chain editing has two layers: the routines taking an
 * identifier find the axis and pass its record to the mSubRecord routines, which change the list.
 * The pointers lead into the live records, so they are used at once and not kept.
 */
#include "sizing/engine/basAxisAccessors.h"

#include <cstddef>

#include "common/basGlobalFunctions.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basParameterRecords.h"

namespace {

// A parameter slot of a counted list, or nullptr outside 0 to count - 1.
template <std::size_t N>
tParameter* usedSlot(std::array<tParameter, N>& slots, int count, int index) {
    // usedCount limits the declared count to the array size, so an index that passes is inside
    // both. With 5 declared in an array of 20, index 4 passes and 5 is refused; with 25 declared,
    // 19 is the last to pass.
    if (index < 0 || index >= usedCount(count, N)) return nullptr;
    return &slots[static_cast<std::size_t>(index)];
}

// Returns the slot inside the axis itself, not a copy, so a write through the pointer changes the
// axis.
tParameter* motorParameter(int axisID, int index) {
    tAxis* axis = findAxis(axisID);
    return axis ? usedSlot(axis->MotorParameters, axis->MotorDataNumber, index) : nullptr;
}

tParameter* loadParameter(int axisID, int index) {
    tAxis* axis = findAxis(axisID);
    return axis ? usedSlot(axis->LoadData, axis->LoadDataNumber, index) : nullptr;
}

// Copies a slot out; False when there is no such slot.
bool copyOut(const tParameter* slot, tParameter& record) {
    // The caller's record keeps its contents here, so the result has to be tested before the
    // record is used.
    if (!slot) return false;
    mSubCopyParameter(*slot, record);
    return true;
}

void copyIn(const tParameter& record, tParameter* slot) {
    if (slot) mSubCopyParameter(record, *slot);
}

// The pointer holds only until the chain is next edited: inserting and deleting move mechanisms
// between positions, and appending may move the whole list.
tMechanism* mechanismOf(int axisID, int index) {
    tAxis* axis = findAxis(axisID);
    return axis ? findMechanism(*axis, index) : nullptr;
}

// The member pointer selects which text of the axis is read, so one lookup serves all the text
// getters. An absent axis and an empty text give the same result.
std::string textOf(int axisID, std::string tAxis::*field) {
    const tAxis* axis = findAxis(axisID);
    return axis ? axis->*field : std::string();
}

}  // namespace

std::string msFctGetAxisDescription(int nAxisID) { return textOf(nAxisID, &tAxis::Description); }

void mSubSetAxisDescription(int nAxisID, const std::string& sText) {
    if (tAxis* axis = findAxis(nAxisID)) axis->Description = sText;
}

int mnFctGetNumberOfMechanisms(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis ? countOf(axis->Mechanisms) : 0;
}

int mnFctGetMechanismType(int nAxisID, int nIndex) {
    const tMechanism* mechanism = mechanismOf(nAxisID, nIndex);
    return mechanism ? mechanism->Identifier : -1;
}

int mnFctGetLastMechanismType(int nAxisID) {
    // An empty chain or an absent axis gives a count of 0 and so index -1, which findMechanism
    // refuses; the -1 result needs no test of its own.
    return mnFctGetMechanismType(nAxisID, mnFctGetNumberOfMechanisms(nAxisID) - 1);
}

bool mbFctLastMechanismIsLinear(int nAxisID) {
    return mbFctIsLinearMechanism(mnFctGetLastMechanismType(nAxisID));
}

// Index 0 is the motor end of the chain. A brake further along does not count.
bool mbFctAxisHasBrakeElement(int nAxisID) { return mnFctGetMechanismType(nAxisID, 0) == kBrake; }

int mnFctGetLoadIdentifier(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis ? axis->LoadIdentifier : -1;
}

int mnFctGetLoadDataNumber(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis ? usedCount(axis->LoadDataNumber, kLoadDataSlots) : 0;
}

void mSubSetFestoDgeSettings(int nAxisID, const tFestoDgeSettings& tSettings) {
    tAxis* axis = findAxis(nAxisID);
    if (axis) axis->DgeSettings = tSettings;
}

void mSubGetFestoDgeSettings(int nAxisID, tFestoDgeSettings& tSettings) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis) tSettings = axis->DgeSettings;
}

bool axisIncludesMotorInertia(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis && axis->ViewChoices.IncludeMotorInertia;
}

void setAxisIncludesMotorInertia(int nAxisID, bool bInclude) {
    if (tAxis* axis = findAxis(nAxisID)) axis->ViewChoices.IncludeMotorInertia = bInclude;
}

bool axisAccessFamilies(int nAxisID, std::vector<tAccessFamily>& aFamilies) {
    // Cleared before the lookup, so a False result never leaves families from an earlier call in
    // the list.
    aFamilies.clear();
    const tAxis* axis = findAxis(nAxisID);
    // AccessChosen tells "nothing chosen yet" from "chosen, but empty": a stored empty list
    // returns True with no families.
    if (!axis || !axis->ViewChoices.AccessChosen) return false;
    aFamilies = axis->ViewChoices.AccessFamilies;
    return true;
}

void setAxisAccessFamilies(int nAxisID, const std::vector<tAccessFamily>& aFamilies) {
    tAxis* axis = findAxis(nAxisID);
    if (!axis) return;
    // Set even for an empty list, so from here on the axis answers with its own choice.
    axis->ViewChoices.AccessChosen = true;
    axis->ViewChoices.AccessFamilies = aFamilies;
}

int mnFctGetMotorData(int nAxisID, tMotor& tMotorRecord) {
    const tAxis* axis = findAxis(nAxisID);
    if (!axis) return 0;
    const int count = usedCount(axis->MotorDataNumber, kMotorParameterSlots);
    if (count == 0) return 0;
    tMotorRecord.MotorIdentifier = axis->MotorIdentifier;
    tMotorRecord.MotorManufacturer = axis->MotorManufacturer;
    tMotorRecord.MotorProductFamily = axis->MotorProductFamily;
    tMotorRecord.MotorProductKey = axis->MotorProductKey;
    tMotorRecord.Drive = axis->Drive;
    // The limited count is passed on, not the declared one. Only that many slots are copied below;
    // later slots of the caller's record keep what they held.
    tMotorRecord.MotorDataNumber = count;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        mSubCopyParameter(axis->MotorParameters[i], tMotorRecord.MotorParameters[i]);
    // Looked up from the motor type, as the text number is not taken from the axis.
    tMotorRecord.MotorTextID = mnFctGetMotorTypeTextID(axis->MotorIdentifier);
    return count;
}

void mSubSetMotorData(int nAxisID, const tMotor& tMotorRecord, bool bAlsoBaseline) {
    // The index is needed rather than a pointer, because the same index addresses the axis's slot
    // in the baseline.
    const int index = mnFctGetAxisIndex(nAxisID);
    if (index == -1) return;
    tAxis& axis = gaAxes[static_cast<std::size_t>(index)];
    axis.MotorIdentifier = tMotorRecord.MotorIdentifier;
    // Type -1 means no motor, so storing the empty motor also marks the axis as having none.
    axis.MotorDefined = tMotorRecord.MotorIdentifier != -1;
    axis.MotorManufacturer = tMotorRecord.MotorManufacturer;
    axis.MotorProductFamily = tMotorRecord.MotorProductFamily;
    axis.MotorProductKey = tMotorRecord.MotorProductKey;
    axis.Drive = tMotorRecord.Drive;
    const int count = usedCount(tMotorRecord.MotorDataNumber, kMotorParameterSlots);
    axis.MotorDataNumber = count;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        mSubCopyParameter(tMotorRecord.MotorParameters[i], axis.MotorParameters[i]);
    // Slots the new motor does not use are emptied, so no value of an earlier motor lingers.
    for (std::size_t i = static_cast<std::size_t>(count); i < axis.MotorParameters.size(); ++i)
        axis.MotorParameters[i] = tParameter{};
    // The baseline can be shorter than gaAxes when the axis was added after the baseline was
    // taken; then there is no slot to update.
    if (bAlsoBaseline && static_cast<std::size_t>(index) < gaAxesBaseline.size())
        mSubCopyMotorBlock(axis, gaAxesBaseline[static_cast<std::size_t>(index)]);
}

// Goes through mSubSetMotorData, so MotorDefined turns false and the parameter slots left unused
// are emptied in the same way as for any other motor.
void mSubClearMotorData(int nAxisID) {
    if (!mbFctAxisExists(nAxisID)) return;
    tMotor empty;
    mSubInitMotorData(empty, -1);
    mSubSetMotorData(nAxisID, empty, false);
}

bool mbFctGetMotorParameter(int nAxisID, int nIndex, tParameter& tParameterRecord) {
    return copyOut(motorParameter(nAxisID, nIndex), tParameterRecord);
}

void mSubSetMotorParameter(int nAxisID, int nIndex, const tParameter& tParameterRecord) {
    copyIn(tParameterRecord, motorParameter(nAxisID, nIndex));
}

bool mbFctSetMotorParameterValue(int nAxisID, int nIndex, double nValue) {
    tParameter* slot = motorParameter(nAxisID, nIndex);
    if (!slot) return false;
    // An exact comparison, made before the value is overwritten: even the smallest difference
    // counts as a change. False is also the answer for a missing slot.
    const bool changed = slot->Data != nValue;
    slot->Data = nValue;
    return changed;
}

std::string msFctGetMotorManufacturer(int nAxisID) {
    return textOf(nAxisID, &tAxis::MotorManufacturer);
}

std::string msFctGetMotorProductFamily(int nAxisID) {
    return textOf(nAxisID, &tAxis::MotorProductFamily);
}

std::string msFctGetMotorProductKey(int nAxisID) {
    return textOf(nAxisID, &tAxis::MotorProductKey);
}

std::string msFctGetDrive(int nAxisID) { return textOf(nAxisID, &tAxis::Drive); }

void mSubSetMotorManufacturer(int nAxisID, const std::string& sText) {
    if (tAxis* axis = findAxis(nAxisID)) axis->MotorManufacturer = trimBlanks(sText);
}

void mSubSetMotorProductKey(int nAxisID, const std::string& sText) {
    if (tAxis* axis = findAxis(nAxisID)) axis->MotorProductKey = trimBlanks(sText);
}

bool mbFctGetLoadParameter(int nAxisID, int nIndex, tParameter& tParameterRecord) {
    return copyOut(loadParameter(nAxisID, nIndex), tParameterRecord);
}

void mSubSetLoadParameter(int nAxisID, int nIndex, const tParameter& tParameterRecord) {
    copyIn(tParameterRecord, loadParameter(nAxisID, nIndex));
}

void mSubSetLoadParameterValue(int nAxisID, int nIndex, double nValue) {
    if (tParameter* slot = loadParameter(nAxisID, nIndex)) slot->Data = nValue;
}

int mnFctGetMechanism(int nAxisID, int nIndex, tMechanism& tMechanismRecord) {
    const tMechanism* mechanism = mechanismOf(nAxisID, nIndex);
    if (!mechanism) return 0;
    mSubCopyMechanism(*mechanism, tMechanismRecord);
    // A mechanism without parameters gives 0 as well, although the record has then been filled.
    return usedCount(mechanism->DataNumber, kMechanismDataSlots);
}

void mSubSetMechanism(int nAxisID, int nIndex, const tMechanism& tMechanismRecord) {
    if (tMechanism* mechanism = mechanismOf(nAxisID, nIndex))
        mSubCopyMechanism(tMechanismRecord, *mechanism);
}

void mSubSetMechanismParameterValue(int nAxisID, int nIndex, int nSlot, double nValue) {
    tMechanism* mechanism = mechanismOf(nAxisID, nIndex);
    if (!mechanism || nSlot < 0 || nSlot >= kMechanismDataSlots) return;
    mechanism->MechanismData[static_cast<std::size_t>(nSlot)].Data = nValue;
}

std::string msFctGetMechanismManufacturer(int nAxisID, int nIndex) {
    const tMechanism* mechanism = mechanismOf(nAxisID, nIndex);
    return mechanism ? mechanism->Manufacturer : std::string();
}

std::string msFctGetMechanismProductKey(int nAxisID, int nIndex) {
    const tMechanism* mechanism = mechanismOf(nAxisID, nIndex);
    return mechanism ? mechanism->ProductKey : std::string();
}

void mSubSetMechanismManufacturer(int nAxisID, int nIndex, const std::string& sText) {
    if (tMechanism* mechanism = mechanismOf(nAxisID, nIndex))
        mechanism->Manufacturer = trimBlanks(sText);
}

void mSubSetMechanismProductKey(int nAxisID, int nIndex, const std::string& sText) {
    if (tMechanism* mechanism = mechanismOf(nAxisID, nIndex))
        mechanism->ProductKey = trimBlanks(sText);
}

void mSubAppendMechanism(int nAxisID, int nType) {
    if (tAxis* axis = findAxis(nAxisID)) mSubRecordAppendMechanism(*axis, nType);
}

void mSubInsertMechanism(int nAxisID, int nType, int nPosition) {
    if (tAxis* axis = findAxis(nAxisID)) mSubRecordInsertMechanism(nType, *axis, nPosition);
}

void mSubDeleteMechanism(int nAxisID, int nIndex) {
    if (tAxis* axis = findAxis(nAxisID)) mSubRecordDeleteMechanism(*axis, nIndex);
}

// Works in place: the chain keeps its length and order, and unlike a deletion the old mechanism
// does not go to the clipboard.
void mSubReplaceMechanism(int nAxisID, int nType, int nIndex) {
    if (tMechanism* mechanism = mechanismOf(nAxisID, nIndex)) mSubInitMechanism(*mechanism, nType);
}

void mSubRecordAppendMechanism(tAxis& tAxisRecord, int nType) {
    if (countOf(tAxisRecord.Mechanisms) >= kMaxMechanisms) return;
    mSubInitMechanism(tAxisRecord.Mechanisms.emplace_back(), nType);
}

// Inserting adds an empty mechanism at the end, shifts the later ones up from the back, and
// initialises the gap. Inserting X at 1 into A B C gives A B C -, then A B C C, A B B C and
// finally A X B C. Shifting from the front would overwrite C before it was copied.
void mSubRecordInsertMechanism(int nType, tAxis& tAxisRecord, int nPosition) {
    const int count = countOf(tAxisRecord.Mechanisms);
    if (nPosition == -1 || nPosition >= count) {
        mSubRecordAppendMechanism(tAxisRecord, nType);
        return;
    }
    // Negative positions other than -1 change nothing. The full chain must be caught here, since
    // the append below would add no slot and the shift would then overwrite the last mechanism.
    if (nPosition < 0 || count >= kMaxMechanisms) return;
    mSubRecordAppendMechanism(tAxisRecord, kNoMechanism);
    auto& chain = tAxisRecord.Mechanisms;
    // Moving copies leave each position's stage results where they are.
    for (std::size_t d = chain.size() - 1; d > static_cast<std::size_t>(nPosition); --d)
        mSubCopyMechanism(chain[d - 1], chain[d]);
    mSubInitMechanism(chain[static_cast<std::size_t>(nPosition)], nType);
}

void mSubRecordDeleteMechanism(tAxis& tAxisRecord, int nIndex) {
    if (nIndex < 0 || nIndex >= countOf(tAxisRecord.Mechanisms)) return;
    auto& chain = tAxisRecord.Mechanisms;
    // Must come before the shift, which overwrites this position with its successor.
    mSubStoreClipboardMechanism(chain[static_cast<std::size_t>(nIndex)]);
    // Each later mechanism moves down one place, front to back. Deleting index 1 of A B C D gives
    // A C C D, then A C D D. For the last index the loop does not run.
    for (std::size_t d = static_cast<std::size_t>(nIndex); d + 1 < chain.size(); ++d)
        mSubCopyMechanism(chain[d + 1], chain[d]);
    // The last position now holds a duplicate, or the deleted mechanism itself when it was the
    // last one.
    chain.pop_back();
}
