#pragma once

#include <vector>

#include "sizing/engine/basAxisRecords.h"

// The axes of the open application. Each element is an axis slot, in use or free (AxisID -1);
// the index of an axis never changes while it is in use and freed slots are never reused.
extern std::vector<tAxis> gaAxes;
// The copy of gaAxes taken after an application was opened or saved; the modified test
// compares against it.
extern std::vector<tAxis> gaAxesBaseline;

// Slot index of the axis with this identifier; -1 when the identifier is -1 or not in use.
int mnFctGetAxisIndex(int nAxisID);
// True when an axis with this identifier is in use.
bool mbFctAxisExists(int nAxisID);
// Appends an initialised axis with this identifier (no check for an identifier in use).
void mSubAddAxis(int nAxisID);
// Frees the axis' slot; the slot keeps its place and contents. Nothing when absent.
void mSubDeleteAxis(int nAxisID);
// Empties the axes and their baseline.
void mSubClearAllAxes();
// Sets the initial values of a new axis; motor and load parameters, Quick Setup data, results,
// warnings and the dialog state are left as they are.
void mSubInitAxis(tAxis& tAxisRecord);
// Number of slots in use.
int mnFctGetAxisCount();
// The identifiers of the slots in use, in slot order; returns their number.
int mnFctGetAxisIDs(std::vector<int>& aList);
// 0-based position of the axis among the axes in use; the number of axes in use when absent.
int mnFctGetAxisNumber(int nAxisID);
// Number of axis slots, in use or free.
int mnFctGetAxisArrayUpper();

// The axis record of an identifier in use, or nullptr. The engine's routines reach an axis
// through this so that an absent identifier can never be dereferenced.
tAxis* findAxis(int nAxisID);

// The number of records of a counted list that really exist: the declared count, never below 0
// and never beyond what the container holds.
int usedCount(int nDeclared, std::size_t nHeld);
// The mechanism at a chain index of the axis, or nullptr outside the chain.
tMechanism* findMechanism(tAxis& tAxisRecord, int nIndex);
