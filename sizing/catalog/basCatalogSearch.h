#pragma once

// The search of one motor family of one user catalog for the motor, drive and voltage
// combinations that meet an axis's requirements within the safety factors of the options.

#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "sizing/catalog/basFoundMotor.h"

// The smallest RMS and peak torque required over the records listed since the last new list
// (basic torque unit; 0 = none yet): the references of every rating.
extern double gdMinReqRmsTorque;
extern double gdMinReqPeakTorque;

// Evaluates every motor of the family with each of its drives (a motor without drives once, with
// the drive "-") at each voltage (0: any) against the axis, writing each candidate into the
// axis motor so that the required torques count its own inertia, and appends a record for every
// combination listed: all of them, or with bMatchingOnly those meeting every requirement; with
// bSkipVoltageFailures only those available at the voltage. The load inertia (basic inertia
// unit) and the required speed (basic speed unit) are the axis requirements without the motor.
// With bAppend False the list starts afresh. The progress display ticks once per motor; a Cancel
// there ends the call with bCancelled and bFinal set. With bFinal the whole list is rated. A
// length or flange limit of 0 or less means none. Returns the number of records of the list.
// While a search runs, another call is refused: it leaves the list alone, sets bCancelled and
// returns the list's count.
int mnFctSearchCatalog(const std::string& sDatabase, const std::vector<std::string>& aNames,
                       const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                       const std::string& sFamily, double dLoadInertia, double dSpeed,
                       FoundMotorList& aList, bool bAppend, bool bMatchingOnly, int nAxisID,
                       bool& bFinal, bool bBrake, const std::vector<double>& aVoltages,
                       bool bSkipVoltageFailures, double dLengthLimit, double dFlangeLimit,
                       bool& bCancelled);

// True while a search call runs (it lets window events run once per motor). Commands that would
// drop the axis, the result list or the catalogs refuse to run meanwhile.
bool mbFctSearchRunning();
