#pragma once

// The lists of one user catalog that both programs show: its manufacturers, the families of a
// manufacturer and the motors of a family, each with the IDs of its rows. Each reader finds the
// catalog by its listed file name in any letter case, fills the two arrays with exactly one entry
// per row, and returns the number of rows; 0 when nothing can be read.

#include <string>
#include <vector>

#include "common/basCatalogLists.h"

// Manufacturers ordered by name.
int mnFctReadManufacturers(const std::string& sDatabase, const std::vector<std::string>& aNames,
                           const CatalogDatabases& aDatabases, std::vector<std::string>& aResult,
                           std::vector<int>& aIDs);

// Motor families of one manufacturer, ordered by name.
int mnFctReadFamilies(const std::string& sDatabase, const std::vector<std::string>& aNames,
                      const CatalogDatabases& aDatabases, int nManufacturerID,
                      std::vector<std::string>& aResult, std::vector<int>& aIDs);

// Product keys of the motors of one family, ordered by product key.
int mnFctReadMotors(const std::string& sDatabase, const std::vector<std::string>& aNames,
                    const CatalogDatabases& aDatabases, int nManufacturerID, int nFamilyID,
                    std::vector<std::string>& aResult, std::vector<int>& aIDs);
