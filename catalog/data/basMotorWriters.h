#pragma once

// Writers of one motor's own data in a user catalog: its standard data, its additional data
// lines and its speed/torque curves. Each takes the catalog's listed file name, the user catalog
// names and their open databases and the motor's manufacturer, family and product key, and
// returns False after a failure that it has shown once with the product key. A writer that
// replaces a set of rows replaces it whole or, on failure, leaves the stored rows as they were.

#include <string>
#include <vector>

#include "catalog/data/CatalogRecords.h"
#include "common/basCatalogLists.h"

// Stores the standard drive, the eleven measures (basic units) and the comment of the motor,
// adding its row when the family holds no motor of that product key. A standard drive of -1
// is stored, and left in the record, as 0.
bool mbFctWriteMotorData(const std::string& sDatabase, const std::vector<std::string>& aNames,
                         const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                         const std::string& sFamily, const std::string& sProductKey,
                         tMotorData& tMotor);

// Replaces all additional data lines of the motor by the list's entries, in list order.
bool mbFctWriteMotorAddData(const std::string& sDatabase, const std::vector<std::string>& aNames,
                            const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                            const std::string& sFamily, const std::string& sProductKey,
                            const std::vector<tMotorAddData>& aLines);

// Replaces the motor's peak or continuous curve of one drive (0: the motor without drives) by
// the list's points, in list order; an older catalog first gains the curve columns.
bool mbFctWriteMotorPerformance(const std::string& sDatabase,
                                const std::vector<std::string>& aNames,
                                const CatalogDatabases& aDatabases,
                                const std::string& sManufacturer, const std::string& sFamily,
                                const std::string& sProductKey,
                                const std::vector<tMotorPerformance>& aPoints, bool bPeak,
                                int nDriveID);
