#pragma once

// The rating of one named catalog motor with one drive against an axis.

#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "sizing/catalog/basFoundMotor.h"

// Finds the motor (by manufacturer, family and product key) and its drive (by name) in the user
// catalog, writes it into the axis motor so that the required torques count its own inertia,
// tests it at the motor's own voltage and appends one record; a drive the catalog does not hold
// leaves the motor's own torques. With bAppend False the list starts afresh; with bReRate every
// record of the list is rated afterwards. The load inertia (basic inertia unit) and the required
// speed (basic speed unit) are the axis requirements without the motor. Returns the number of
// records of the list; a motor that is not found adds none. Refused while a catalog search runs:
// the list is left alone.
int mnFctRateMotor(const std::string& sDatabase, const std::vector<std::string>& aNames,
                   const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                   const std::string& sFamily, const std::string& sProductKey,
                   const std::string& sDrive, double dLoadInertia, double dSpeed,
                   FoundMotorList& aList, bool bAppend, int nAxisID, bool bReRate, bool bBrake);
