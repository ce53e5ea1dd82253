#pragma once

// Readers of the motors of one family of a user catalog. Each takes the catalog's listed file
// name, the user catalog names and their open databases, then the names of the manufacturer and
// family (and product key). None writes or shows a message: what cannot be read reads as
// nothing (count 0, False, cleared values).

#include <string>
#include <vector>

#include "catalog/data/CatalogRecords.h"
#include "common/basCatalogLists.h"

// The number of motors of a family.
int mnFctCountFamilyMotors(const std::string& sDatabase, const std::vector<std::string>& aNames,
                           const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                           const std::string& sFamily);

// The standard data of every motor of a family, ordered by product key (no drive name or
// comment); returns their number.
int mnFctReadFamilyMotors(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                          const std::string& sFamily, std::vector<tMotorData>& aMotors);

// The smallest and largest rated and peak torque of a family, in the basic torque unit; False
// (all four 0) when the family has no motor. An empty torque counts as 0.
bool mbFctReadTorqueRange(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                          const std::string& sFamily, double& nMinRated, double& nMaxRated,
                          double& nMinPeak, double& nMaxPeak);
