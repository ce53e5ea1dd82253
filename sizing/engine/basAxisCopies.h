#pragma once

#include <cstddef>
#include <vector>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisRecords.h"

// Deep copies of the axis model. Results, warnings, the FESTO DGE dialog state and the windows'
// view choices never travel with a copy: they belong to the slot, not to what the user entered.
// A parameter count beyond its record's slots arrives as the number of slots.

// All eight fields.
void mSubCopyParameter(const tParameter& tSource, tParameter& tTarget);
// Identity, names, count and every parameter slot; not the stage results.
void mSubCopyMechanism(const tMechanism& tSource, tMechanism& tTarget);
// MotorDefined to MotorParameters.
void mSubCopyMotorBlock(const tAxis& tSource, tAxis& tTarget);
// The motor block between any two records that hold it (an axis, the motor backup).
void copyMotorBlockFields(const tMotorBlock& from, tMotorBlock& to);
// The chain; the target's mechanisms start with zero results.
void mSubCopyMechanismList(const tAxis& tSource, tAxis& tTarget);
// LoadDefined, LoadIdentifier, LoadDataNumber and every LoadData slot.
void mSubCopyLoadData(const tAxis& tSource, tAxis& tTarget);
// The seven parameters.
void mSubCopySegment(const tSegment& tSource, tSegment& tTarget);
// Motion mode, brake and jerk options and the segments.
void mSubCopyProfile(const tAxis& tSource, tAxis& tTarget);
// QuickSetupDefined, QuickSetupMode and all seven QuickSetupData slots.
void mSubCopyQuickSetup(const tAxis& tSource, tAxis& tTarget);
// Identity, motor, chain, load, profile and Quick Setup.
void mSubCopyAxis(const tAxis& tSource, tAxis& tTarget);

// A fresh deep copy of every slot of gaAxes, free ones included.
void mSubCopyAxisArray(std::vector<tAxis>& aTarget);
// The snapshot the application file is written from.
void mSubCopyAllAxes(std::vector<tAxis>& aTarget);
// Remembers the current axes as unmodified.
void mSubTakeBaseline();
// Copies the record into gaAxes at the slot index (not an AxisID); nothing outside the array.
void mSubPutAxisRecord(const tAxis& tAxisRecord, int nSlotIndex);
// 1 when the axes differ from the baseline, else 0.
int mnFctAxesModified();

// Comparisons: the first record is the live one, the second the baseline; True when equal.
// Values count as equal within a relative 1e-5; units and factors must match exactly.
bool mbFctCompareParameters(const tParameter& tFirst, const tParameter& tSecond);
bool mbFctCompareMechanisms(const tMechanism& tFirst, const tMechanism& tSecond);
bool mbFctCompareMechanismLists(const tAxis& tFirst, const tAxis& tSecond);
bool mbFctCompareMotorData(const tAxis& tFirst, const tAxis& tSecond);
bool mbFctCompareLoadData(const tAxis& tFirst, const tAxis& tSecond);
bool mbFctCompareSegments(const tSegment& tFirst, const tSegment& tSecond);
bool mbFctCompareProfiles(const tAxis& tFirst, const tAxis& tSecond);
bool mbFctCompareQuickSetup(const tAxis& tFirst, const tAxis& tSecond);
bool mbFctCompareAxes(const tAxis& tFirst, const tAxis& tSecond);
