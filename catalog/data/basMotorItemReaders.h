#pragma once

// Readers of what hangs below one motor of a user catalog: its drives, the points of one of its
// curves and its additional data lines. Each takes the catalog's listed file name, the user
// catalog names and their open databases and the motor's manufacturer, family and product key;
// fills a list with exactly the rows read; and returns their number. Nothing is written and no
// message is shown; what cannot be read reads as nothing.

#include <string>
#include <vector>

#include "catalog/data/CatalogRecords.h"
#include "common/basCatalogLists.h"

// The motor's drives ordered by name.
int mnFctReadMotorDrives(const std::string& sDatabase, const std::vector<std::string>& aNames,
                         const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                         const std::string& sFamily, const std::string& sProductKey,
                         std::vector<tDrive>& aDrives);

// The points of the motor's peak or continuous curve, ordered by speed: of one drive (drive ID
// above 0) or of the motor without a drive (0 or less, which takes the points of every drive).
int mnFctReadMotorPerformance(const std::string& sDatabase, const std::vector<std::string>& aNames,
                              const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                              const std::string& sFamily, const std::string& sProductKey,
                              std::vector<tMotorPerformance>& aPoints, bool bPeak, int nDriveID);

// The motor's additional data lines in the order they were stored.
int mnFctReadMotorAddData(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                          const std::string& sFamily, const std::string& sProductKey,
                          std::vector<tMotorAddData>& aLines);
