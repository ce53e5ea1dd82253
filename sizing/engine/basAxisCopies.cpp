/*
 * Copies the user-entered part of axis records and tells whether the axes have changed since a
 * remembered state. mSubCopyAxis puts an axis together from the block copies (motor, chain, load,
 * profile, Quick Setup), and mbFctCompareAxes mirrors it block by block. Both work on the shared
 * gaAxes; mSubTakeBaseline stores a copy of it in gaAxesBaseline, and mnFctAxesModified later
 * holds the live axes against that copy, so its answer means something only after a baseline was
 * taken. Every comparison of entered parameter values ends in mbFctCompareParameters, which sets
 * the tolerance.
 */
#include "sizing/engine/basAxisCopies.h"

#include <array>
#include <string>

#include "sizing/engine/basAxisCalculations.h"

namespace {

// Parameter slots 0 to count - 1 of two fixed arrays; a count beyond the capacity compares the
// slots that exist.
template <std::size_t N>
bool sameUsedParameters(const std::array<tParameter, N>& first,
                        const std::array<tParameter, N>& second, int count) {
    // Slots past the used count are not looked at, so leftovers there never make two records
    // differ.
    const int used = usedCount(count, N);
    for (int i = 0; i < used; ++i)
        if (!mbFctCompareParameters(first[static_cast<std::size_t>(i)],
                                    second[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

// Two lists of the same length whose records compare equal one by one.
template <typename Record>
bool sameRecords(const std::vector<Record>& first, const std::vector<Record>& second,
                 bool (*same)(const Record&, const Record&)) {
    // The length test must come first: the loop indexes both lists by the size of the first.
    if (first.size() != second.size()) return false;
    for (std::size_t at = 0; at < first.size(); ++at)
        if (!same(first[at], second[at])) return false;
    return true;
}

// Equal within a relative 1e-5: a lies between 0.99999 b and 1.00001 b, both ends included.
bool sameValue(double a, double b) {
    // The band is built around b alone, so the order of the arguments matters slightly. With b =
    // 100 it runs from 99.999 to 100.001. With b = 0 it shrinks to the single value 0, so even a
    // tiny non-zero a counts as different.
    const double low = 0.99999 * b;
    const double high = 1.00001 * b;
    // For a negative b the bounds swap: b = -100 gives low = -99.999 and high = -100.001, hence
    // the reversed test for a negative a. Values of opposite sign fail either test.
    return a >= 0 ? (low <= a && a <= high) : (high <= a && a <= low);
}

}  // namespace

void mSubCopyParameter(const tParameter& tSource, tParameter& tTarget) { tTarget = tSource; }

// Results of the target are left as they are; a caller that needs them cleared must pass a fresh
// record, as mSubCopyMechanismList does.
void mSubCopyMechanism(const tMechanism& tSource, tMechanism& tTarget) {
    if (&tSource == &tTarget) return;
    tTarget.Identifier = tSource.Identifier;
    tTarget.TextID = tSource.TextID;
    tTarget.Manufacturer = tSource.Manufacturer;
    tTarget.ProductKey = tSource.ProductKey;
    tTarget.FromConfigurator = tSource.FromConfigurator;
    // The count is limited to the array's capacity, while the slots themselves are all copied,
    // used or not.
    tTarget.DataNumber = usedCount(tSource.DataNumber, kMechanismDataSlots);
    tTarget.MechanismData = tSource.MechanismData;
}

void copyMotorBlockFields(const tMotorBlock& from, tMotorBlock& to) {
    if (&from == &to) return;
    // Both references are of the base type tMotorBlock, so when axes are passed this assigns only
    // their motor part and leaves the inputs and results of the target alone.
    to = from;
    to.MotorDataNumber = usedCount(from.MotorDataNumber, kMotorParameterSlots);
}

void mSubCopyMotorBlock(const tAxis& tSource, tAxis& tTarget) {
    copyMotorBlockFields(tSource, tTarget);
}

void mSubCopyMechanismList(const tAxis& tSource, tAxis& tTarget) {
    // Without this test, copying an axis onto itself would empty the chain in the assign below
    // before it was read.
    if (&tSource == &tTarget) return;
    const int count = countOf(tSource.Mechanisms);
    // Replacing the old records, rather than resizing the list, is what clears stage results left
    // from a former chain.
    tTarget.Mechanisms.assign(static_cast<std::size_t>(count), tMechanism{});
    for (std::size_t i = 0; i < tTarget.Mechanisms.size(); ++i)
        mSubCopyMechanism(tSource.Mechanisms[i], tTarget.Mechanisms[i]);
}

void mSubCopyLoadData(const tAxis& tSource, tAxis& tTarget) {
    tTarget.LoadDefined = tSource.LoadDefined;
    tTarget.LoadIdentifier = tSource.LoadIdentifier;
    tTarget.LoadDataNumber = usedCount(tSource.LoadDataNumber, kLoadDataSlots);
    tTarget.LoadData = tSource.LoadData;
}

void mSubCopySegment(const tSegment& tSource, tSegment& tTarget) { tTarget = tSource; }

void mSubCopyProfile(const tAxis& tSource, tAxis& tTarget) {
    if (&tSource == &tTarget) return;
    tTarget.MotionMode = tSource.MotionMode;
    tTarget.BrakeAppliedAtZeroSpeed = tSource.BrakeAppliedAtZeroSpeed;
    tTarget.JerkLimitationActive = tSource.JerkLimitationActive;
    tTarget.JerkLimitation = tSource.JerkLimitation;
    tTarget.MotionSegments = tSource.MotionSegments;
}

void mSubCopyQuickSetup(const tAxis& tSource, tAxis& tTarget) {
    tTarget.QuickSetupDefined = tSource.QuickSetupDefined;
    tTarget.QuickSetupMode = tSource.QuickSetupMode;
    tTarget.QuickSetupData = tSource.QuickSetupData;
}

// Results, warnings, dialog state and view choices of the target stay untouched. AxisID does
// travel, so the target takes over the identity of the source.
void mSubCopyAxis(const tAxis& tSource, tAxis& tTarget) {
    if (&tSource == &tTarget) return;
    tTarget.AxisID = tSource.AxisID;
    tTarget.Description = tSource.Description;
    tTarget.ParentAxis = tSource.ParentAxis;
    tTarget.ChildAxis = tSource.ChildAxis;
    mSubCopyMotorBlock(tSource, tTarget);
    mSubCopyMechanismList(tSource, tTarget);
    mSubCopyLoadData(tSource, tTarget);
    mSubCopyProfile(tSource, tTarget);
    mSubCopyQuickSetup(tSource, tTarget);
}

void mSubCopyAxisArray(std::vector<tAxis>& aTarget) {
    // gaAxes itself as the target would be wiped by the assign below before it could be copied.
    if (&aTarget == &gaAxes) return;
    // Starting from new records gives the copies default results and view choices, whatever the
    // target held before.
    aTarget.assign(gaAxes.size(), tAxis{});
    for (std::size_t i = 0; i < gaAxes.size(); ++i) mSubCopyAxis(gaAxes[i], aTarget[i]);
}

void mSubCopyAllAxes(std::vector<tAxis>& aTarget) { mSubCopyAxisArray(aTarget); }

void mSubTakeBaseline() { mSubCopyAxisArray(gaAxesBaseline); }

// The slot also receives the record's AxisID, so the caller has to make sure that it suits the
// slot.
void mSubPutAxisRecord(const tAxis& tAxisRecord, int nSlotIndex) {
    if (nSlotIndex < 0 || nSlotIndex >= mnFctGetAxisArrayUpper()) return;
    mSubCopyAxis(tAxisRecord, gaAxes[static_cast<std::size_t>(nSlotIndex)]);
}

// Axes are paired by position, so the same axes in another order count as modified. The live axis
// goes first and the baseline second, because the tolerance band is built around the second value.
int mnFctAxesModified() {
    // With no live axes nothing counts as modified, even if the baseline still holds some.
    if (gaAxes.empty()) return 0;
    if (gaAxes.size() != gaAxesBaseline.size()) return 1;
    for (std::size_t i = 0; i < gaAxes.size(); ++i)
        if (!mbFctCompareAxes(gaAxes[i], gaAxesBaseline[i])) return 1;
    return 0;
}

// Data is compared in its display unit, so the same quantity entered in another unit counts as a
// change: 1 with a factor of 1 and 1000 with a factor of 0.001 differ. UnitText and HelpID are
// ignored, unlike in the record's own operator==.
bool mbFctCompareParameters(const tParameter& tFirst, const tParameter& tSecond) {
    return sameValue(tFirst.Data, tSecond.Data) && tFirst.UnitType == tSecond.UnitType &&
           tFirst.UnitID == tSecond.UnitID && tFirst.Factor == tSecond.Factor &&
           tFirst.Status == tSecond.Status && tFirst.TextID == tSecond.TextID;
}

// The counts are compared before the slots, so the count of the first record holds for both by the
// time it limits the slot comparison. The stage results take no part.
bool mbFctCompareMechanisms(const tMechanism& tFirst, const tMechanism& tSecond) {
    return tFirst.Identifier == tSecond.Identifier && tFirst.TextID == tSecond.TextID &&
           tFirst.Manufacturer == tSecond.Manufacturer && tFirst.ProductKey == tSecond.ProductKey &&
           tFirst.FromConfigurator == tSecond.FromConfigurator &&
           tFirst.DataNumber == tSecond.DataNumber &&
           sameUsedParameters(tFirst.MechanismData, tSecond.MechanismData, tFirst.DataNumber);
}

bool mbFctCompareMechanismLists(const tAxis& tFirst, const tAxis& tSecond) {
    return sameRecords(tFirst.Mechanisms, tSecond.Mechanisms, mbFctCompareMechanisms);
}

bool mbFctCompareMotorData(const tAxis& tFirst, const tAxis& tSecond) {
    return tFirst.MotorDefined == tSecond.MotorDefined &&
           tFirst.MotorIdentifier == tSecond.MotorIdentifier &&
           tFirst.MotorManufacturer == tSecond.MotorManufacturer &&
           tFirst.MotorProductFamily == tSecond.MotorProductFamily &&
           tFirst.MotorProductKey == tSecond.MotorProductKey && tFirst.Drive == tSecond.Drive &&
           tFirst.MotorDataNumber == tSecond.MotorDataNumber &&
           sameUsedParameters(tFirst.MotorParameters, tSecond.MotorParameters,
                              tFirst.MotorDataNumber);
}

bool mbFctCompareLoadData(const tAxis& tFirst, const tAxis& tSecond) {
    return tFirst.LoadDefined == tSecond.LoadDefined &&
           tFirst.LoadIdentifier == tSecond.LoadIdentifier &&
           tFirst.LoadDataNumber == tSecond.LoadDataNumber &&
           sameUsedParameters(tFirst.LoadData, tSecond.LoadData, tFirst.LoadDataNumber);
}

bool mbFctCompareSegments(const tSegment& tFirst, const tSegment& tSecond) {
    return mbFctCompareParameters(tFirst.InitialVelocity, tSecond.InitialVelocity) &&
           mbFctCompareParameters(tFirst.FinalVelocity, tSecond.FinalVelocity) &&
           mbFctCompareParameters(tFirst.Acceleration, tSecond.Acceleration) &&
           mbFctCompareParameters(tFirst.Duration, tSecond.Duration) &&
           mbFctCompareParameters(tFirst.Distance, tSecond.Distance) &&
           mbFctCompareParameters(tFirst.LoadWeightApplied, tSecond.LoadWeightApplied) &&
           mbFctCompareParameters(tFirst.ThrustForcesApplied, tSecond.ThrustForcesApplied);
}

// The jerk percentage is a plain number and must match exactly: 50 and 50.0001 differ here, though
// as parameter values they would be equal.
bool mbFctCompareProfiles(const tAxis& tFirst, const tAxis& tSecond) {
    if (tFirst.MotionMode != tSecond.MotionMode ||
        tFirst.BrakeAppliedAtZeroSpeed != tSecond.BrakeAppliedAtZeroSpeed ||
        tFirst.JerkLimitationActive != tSecond.JerkLimitationActive ||
        tFirst.JerkLimitation != tSecond.JerkLimitation)
        return false;
    return sameRecords(tFirst.MotionSegments, tSecond.MotionSegments, mbFctCompareSegments);
}

// The copy carries all seven slots, so a change in the last one alone travels with the axis but
// does not mark it as modified.
bool mbFctCompareQuickSetup(const tAxis& tFirst, const tAxis& tSecond) {
    // Slot 6 is a spare and is never compared.
    return tFirst.QuickSetupDefined == tSecond.QuickSetupDefined &&
           tFirst.QuickSetupMode == tSecond.QuickSetupMode &&
           sameUsedParameters(tFirst.QuickSetupData, tSecond.QuickSetupData, 6);
}

// Keep this in step with mSubCopyAxis. A field copied but not compared could change unnoticed, and
// one compared but not copied would keep its default in the baseline and could report a change
// right after the baseline was taken.
bool mbFctCompareAxes(const tAxis& tFirst, const tAxis& tSecond) {
    return tFirst.AxisID == tSecond.AxisID && tFirst.Description == tSecond.Description &&
           tFirst.ParentAxis == tSecond.ParentAxis && tFirst.ChildAxis == tSecond.ChildAxis &&
           mbFctCompareMotorData(tFirst, tSecond) && mbFctCompareMechanismLists(tFirst, tSecond) &&
           mbFctCompareLoadData(tFirst, tSecond) && mbFctCompareProfiles(tFirst, tSecond) &&
           mbFctCompareQuickSetup(tFirst, tSecond);
}
