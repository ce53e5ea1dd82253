#pragma once

// Writers of a motor's drives in a user catalog. Each takes the catalog's listed file name, the
// user catalog names and their open databases and the motor's manufacturer, family and product
// key; an older catalog first gains the drive supply voltage column. A failure is shown once
// (with the product key) and nothing written before it is undone.

#include <string>
#include <vector>

#include "catalog/data/CatalogRecords.h"
#include "common/basCatalogLists.h"

// Stores the motor's drive list: entries with an ID of 1 or more edit their row, entries with
// ID -1 add one, the removed IDs lose their row and their curve points. nPosition asks for the
// stored drive ID of one list position (-1 none) and returns it, or -1. False after a failure.
bool mnFctWriteMotorDrives(const std::string& sDatabase, const std::vector<std::string>& aNames,
                           const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                           const std::string& sFamily, const std::string& sProductKey,
                           const std::vector<tDrive>& aDrives, const std::vector<int>& aRemovedIDs,
                           int& nPosition);

// Stores one new drive of the motor at once and returns its ID; -1 when nothing was stored.
int mnFctAddDrive(const std::string& sDatabase, const std::vector<std::string>& aNames,
                  const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                  const std::string& sFamily, const std::string& sProductKey,
                  const tDrive& tNewDrive);

// Gives every curve point of the motor with that drive the drive's new supply voltage as its bus
// voltage. False only after a failure it has shown.
bool mbFctWriteBusVoltage(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                          const std::string& sFamily, const std::string& sProductKey,
                          double nBusVoltage, int nDriveID);
