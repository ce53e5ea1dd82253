#pragma once

#include <string>
#include <vector>

#include "sizing/engine/basAxisRecords.h"

// The windows' way into an axis. Every routine looks the axis up by its identifier; an absent
// axis, or an index outside its list, gives the neutral result (0, -1, "" or False) and changes
// nothing. Records passed out are copies; records passed in are copied into the axis. Mechanism
// copies never carry the stage results, which belong to the chain position.

std::string msFctGetAxisDescription(int nAxisID);
// Stores the title as given, blanks included.
void mSubSetAxisDescription(int nAxisID, const std::string& sText);
int mnFctGetNumberOfMechanisms(int nAxisID);
// Type of the mechanism at the index; -1 when there is none.
int mnFctGetMechanismType(int nAxisID, int nIndex);
// Type of the load-side mechanism; -1 for an empty chain.
int mnFctGetLastMechanismType(int nAxisID);
bool mbFctLastMechanismIsLinear(int nAxisID);
// True when the mechanism at the motor is a brake.
bool mbFctAxisHasBrakeElement(int nAxisID);
int mnFctGetLoadIdentifier(int nAxisID);
int mnFctGetLoadDataNumber(int nAxisID);
// The remembered state of the FESTO DGE actuator dialog; an absent axis stores nothing and
// leaves the record as it was.
void mSubSetFestoDgeSettings(int nAxisID, const tFestoDgeSettings& tSettings);
void mSubGetFestoDgeSettings(int nAxisID, tFestoDgeSettings& tSettings);
// Whether the axis's step torque graphs count the motor's own inertia (the profile window's
// "Include Motor Inertia"); True until a window clears it, False for an absent axis.
bool axisIncludesMotorInertia(int nAxisID);
void setAxisIncludesMotorInertia(int nAxisID, bool bInclude);
// The families the axis's selection window searches; False (and no families) while the axis
// has had no selection window, so that the registered defaults hold.
bool axisAccessFamilies(int nAxisID, std::vector<tAccessFamily>& aFamilies);
void setAxisAccessFamilies(int nAxisID, const std::vector<tAccessFamily>& aFamilies);

// The motor's parameter count; when above 0 the record receives the motor. The record stays
// untouched for an absent axis or a motor without parameters.
int mnFctGetMotorData(int nAxisID, tMotor& tMotorRecord);
// Stores the motor; with bAlsoBaseline the baseline's slot receives the motor block too, so the
// change does not count as a modification.
void mSubSetMotorData(int nAxisID, const tMotor& tMotorRecord, bool bAlsoBaseline);
// Stores the empty motor of type -1 (not into the baseline).
void mSubClearMotorData(int nAxisID);
bool mbFctGetMotorParameter(int nAxisID, int nIndex, tParameter& tParameterRecord);
void mSubSetMotorParameter(int nAxisID, int nIndex, const tParameter& tParameterRecord);
// True when the new value differs from the stored one.
bool mbFctSetMotorParameterValue(int nAxisID, int nIndex, double nValue);
std::string msFctGetMotorManufacturer(int nAxisID);
std::string msFctGetMotorProductFamily(int nAxisID);
std::string msFctGetMotorProductKey(int nAxisID);
std::string msFctGetDrive(int nAxisID);
// The name setters remove leading and trailing blanks.
void mSubSetMotorManufacturer(int nAxisID, const std::string& sText);
void mSubSetMotorProductKey(int nAxisID, const std::string& sText);

bool mbFctGetLoadParameter(int nAxisID, int nIndex, tParameter& tParameterRecord);
void mSubSetLoadParameter(int nAxisID, int nIndex, const tParameter& tParameterRecord);
void mSubSetLoadParameterValue(int nAxisID, int nIndex, double nValue);

// The mechanism's parameter count after copying it into the record; 0 when there is none.
int mnFctGetMechanism(int nAxisID, int nIndex, tMechanism& tMechanismRecord);
void mSubSetMechanism(int nAxisID, int nIndex, const tMechanism& tMechanismRecord);
// Any of the twenty slots, whatever the mechanism's parameter count.
void mSubSetMechanismParameterValue(int nAxisID, int nIndex, int nSlot, double nValue);
std::string msFctGetMechanismManufacturer(int nAxisID, int nIndex);
std::string msFctGetMechanismProductKey(int nAxisID, int nIndex);
void mSubSetMechanismManufacturer(int nAxisID, int nIndex, const std::string& sText);
void mSubSetMechanismProductKey(int nAxisID, int nIndex, const std::string& sText);

// Chain editing. A chain never grows beyond seven mechanisms: appending or inserting into a full
// chain changes nothing.
void mSubAppendMechanism(int nAxisID, int nType);
// Position -1 or beyond the last index appends.
void mSubInsertMechanism(int nAxisID, int nType, int nPosition);
// Removes the mechanism and puts it on the mechanism clipboard (a cut).
void mSubDeleteMechanism(int nAxisID, int nIndex);
// Turns the mechanism at the index into a fresh one of the type.
void mSubReplaceMechanism(int nAxisID, int nType, int nIndex);

// The chain editing on an axis record.
void mSubRecordAppendMechanism(tAxis& tAxisRecord, int nType);
void mSubRecordInsertMechanism(int nType, tAxis& tAxisRecord, int nPosition);
void mSubRecordDeleteMechanism(tAxis& tAxisRecord, int nIndex);
