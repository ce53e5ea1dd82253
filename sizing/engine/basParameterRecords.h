#pragma once

#include <span>
#include <string>

#include "sizing/engine/basAxisRecords.h"

// Parameter records built from the parameter catalogue: each owner (mechanism, motor or load
// type, 30 the profile segment, 40 the Quick Setup) has its rows in catalogue order, and that
// order is the slot order of the built record. New records take the units of the current unit
// system.

// Builds a mechanism of the type: identity, name, empty names, fresh parameters. Slots beyond
// the new count and the results keep what they held.
void mSubInitMechanism(tMechanism& tMechanismRecord, int nType);
// Builds an empty motor of the type (-1: no motor).
void mSubInitMotorData(tMotor& tMotorRecord, int nType);
// Gives the axis a load of the type with fresh parameters; False when the axis is absent.
bool mbFctSetLoadType(int nAxisID, int nLoadType);
// The text number kept in MotorTextID for a motor type.
int mnFctGetMotorTypeTextID(int nMotorType);
// The motor type name shown to the user.
std::string msFctGetMotorTypeText(int nMotorType);
// True for the mechanism types whose load side moves along a line.
bool mbFctIsLinearMechanism(int nMechanismType);
// True when the parameter slot of the mechanism type accepts a negative entry.
bool mbFctParameterAllowsNegative(int nMechanismType, int nSlot);
// The parameter count of a mechanism type in application files of the older format.
int mnFctGetLegacyDataNumber(int nMechanismType);

// The string-table number of a mechanism type's name; 0 for -1 and unknown types.
int mechanismTypeTextID(int nMechanismType);
// Fills parameter slots from the catalogue rows of one owner in catalogue order, as many as
// there are slots (further rows are left out); returns the number filled.
int fillParametersFromCatalogue(int nOwner, std::span<tParameter> aSlots);
