#pragma once

// What the sizing program lists of all its user catalogs together: the manufacturers and their
// motor families that a search may visit, each built once per run; which catalog holds a family;
// a family's motor type; and the name of a motor type.

#include <string>
#include <vector>

#include "common/basCatalogLists.h"

// One motor family of a manufacturer of gaUserManufacturers.
struct tUserFamily {
    int ManufacturerIndex = 0;  // index into gaUserManufacturers
    std::string ProductFamily;
    int MotorTypeID = 0;
};

// The distinct manufacturer names of all user catalogs, sorted without regard to letter case.
extern std::vector<std::string> gaUserManufacturers;
// The families of every manufacturer over all user catalogs, grouped by manufacturer in the
// order of gaUserManufacturers.
extern std::vector<tUserFamily> gaUserFamilies;

// Builds gaUserManufacturers unless it is built (gbUserManufacturersLoaded).
void mSubCollectUserManufacturers();
// Builds gaUserFamilies from gaUserManufacturers unless it is built (gbUserFamiliesLoaded): each
// family once per manufacturer, with the motor type of the first catalog that holds it.
void mSubCollectUserFamilies();

// Appends the families of the manufacturer (every family when the name is empty) in the
// catalog's stored order to the two lists, each name once (letter case counts); without bAppend
// the lists start empty. Returns the number of entries of the lists.
int mnFctCollectFamilies(const std::string& sDatabase, const std::vector<std::string>& aNames,
                         const CatalogDatabases& aDatabases, std::vector<std::string>& aFamilies,
                         std::vector<int>& aMotorTypes, const std::string& sManufacturer,
                         bool bAppend);

// The position in the lists of the first catalog holding that manufacturer with a family of that
// name; where no catalog that could be read holds it, the first catalog that could not be read
// (it may hold the family); -1 otherwise.
int mnFctFindFamilyDatabase(const std::vector<std::string>& aNames,
                            const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                            const std::string& sFamily);

// The motor type of the manufacturer's family in the catalog; -1 when it is not there.
int mnFctGetFamilyMotorType(const std::string& sDatabase, const std::vector<std::string>& aNames,
                            const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                            const std::string& sFamily);

// The display name of a motor type; empty for a code that is none.
std::string msFctMotorTypeName(int nMotorTypeID);
