#include "common/basUserCatalogLists.h"

#include <array>
#include <optional>
#include <utility>

#include "common/CatalogAccess.h"
#include "common/CatalogRows.h"
#include "common/basCatalogLookups.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "platform/Db.h"

std::vector<std::string> gaUserManufacturers;
std::vector<tUserFamily> gaUserFamilies;

namespace {

// Motor type codes and the text numbers of their names.
constexpr std::array<std::pair<int, int>, 10> kMotorTypeTexts = {{
    {10, 255},
    {11, 256},
    {12, 257},
    {13, 258},
    {14, 259},
    {15, 260},
    {16, 355},
    {17, 356},
    {18, 419},
    {200, 356},
}};

// The families of a manufacturer (every family for an empty name) in stored order.
std::unique_ptr<dao::Recordset> familyRows(dao::Database& db, const std::string& manufacturer) {
    if (manufacturer.empty()) return db.openSnapshot("SELECT * FROM MotorFamilies ORDER BY ID");
    const int manufacturerId = catalog_access::manufacturerId(db, manufacturer);
    return db.openSnapshot("SELECT * FROM MotorFamilies WHERE Manufacturer = ? ORDER BY ID",
                           {manufacturerId});
}

// True when the catalog holds the manufacturer with a family of that name.
// Whether the catalog holds the manufacturer with a family of that name; empty when it cannot
// be asked (no catalog any more, or damaged).
std::optional<bool> holdsFamily(dao::Database& db, const std::string& manufacturer,
                                const std::string& family) {
    try {
        auto manufacturers =
            db.openSnapshot("SELECT ID FROM ManufacturerInfo WHERE Name = ?", {manufacturer});
        if (manufacturers->eof()) return false;
        const int manufacturerId = catalog_rows::idOrZero(*manufacturers, "ID");
        auto families =
            db.openSnapshot("SELECT ID FROM MotorFamilies WHERE Manufacturer = ? AND Name = ?",
                            {manufacturerId, family});
        return !families->eof();
    } catch (const dao::DbError&) {
        return std::nullopt;
    }
}

// Appends the families of one manufacturer over all user catalogs to gaUserFamilies.
void collectManufacturerFamilies(int manufacturerIndex) {
    std::vector<std::string> families;
    std::vector<int> motorTypes;
    bool append = false;
    for (const std::string& catalog : gaUserDbNames) {
        const int found =
            mnFctCollectFamilies(catalog, gaUserDbNames, gaUserDbs, families, motorTypes,
                                 gaUserManufacturers[manufacturerIndex], append);
        if (found > 0) append = true;
    }
    for (std::size_t i = 0; i < families.size(); ++i)
        gaUserFamilies.push_back({manufacturerIndex, families[i], motorTypes[i]});
}

}  // namespace

void mSubCollectUserManufacturers() {
    if (gbUserManufacturersLoaded) return;
    // Set first: a build that finds nothing is not repeated until the flag is cleared.
    gbUserManufacturersLoaded = true;
    gaUserManufacturers.clear();
    for (const std::string& catalog : gaUserDbNames) {
        std::vector<std::string> names;
        std::vector<int> ids;
        mnFctReadManufacturers(catalog, gaUserDbNames, gaUserDbs, names, ids);
        for (const std::string& name : names)
            if (!mbFctIsInList(name, gaUserManufacturers)) gaUserManufacturers.push_back(name);
    }
    mSubSortList(gaUserManufacturers, 0, false);
}

void mSubCollectUserFamilies() {
    if (gbUserFamiliesLoaded) return;
    gaUserFamilies.clear();
    gbUserFamiliesLoaded = true;
    for (int m = 0; m < static_cast<int>(gaUserManufacturers.size()); ++m)
        collectManufacturerFamilies(m);
}

int mnFctCollectFamilies(const std::string& sDatabase, const std::vector<std::string>& aNames,
                         const CatalogDatabases& aDatabases, std::vector<std::string>& aFamilies,
                         std::vector<int>& aMotorTypes, const std::string& sManufacturer,
                         bool bAppend) {
    catalog_access::WaitCursor wait;
    if (!bAppend) {
        aFamilies.clear();
        aMotorTypes.clear();
    }
    // Both lists always hold the same number of entries.
    aMotorTypes.resize(aFamilies.size());
    try {
        dao::Database* db = catalog_access::findCatalog(sDatabase, aNames, aDatabases);
        if (!db) return static_cast<int>(aFamilies.size());
        for (auto rows = familyRows(*db, sManufacturer); !rows->eof(); rows->moveNext()) {
            const std::string name = catalog_rows::textOrEmpty(*rows, "Name");
            if (name.empty() || mbFctIsInList(name, aFamilies)) continue;
            aFamilies.push_back(name);
            aMotorTypes.push_back(catalog_rows::idOrZero(*rows, "MotorTypeID"));
        }
    } catch (const dao::DbError&) {
        // The families read before the failure stay listed.
    }
    return static_cast<int>(aFamilies.size());
}

int mnFctFindFamilyDatabase(const std::vector<std::string>& aNames,
                            const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                            const std::string& sFamily) {
    int unreadable = -1;
    for (int i = 0; i < static_cast<int>(aNames.size()); ++i) {
        dao::Database* db = catalog_access::findCatalog(aNames[i], aNames, aDatabases);
        if (!db) continue;
        const std::optional<bool> holds = holdsFamily(*db, sManufacturer, sFamily);
        if (holds.value_or(false)) return i;
        if (!holds && unreadable < 0) unreadable = i;
    }
    // The family may be in the catalog that could not be asked: the search then names that
    // catalog as unreadable instead of passing over the family without a word.
    return unreadable;
}

int mnFctGetFamilyMotorType(const std::string& sDatabase, const std::vector<std::string>& aNames,
                            const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                            const std::string& sFamily) {
    catalog_access::WaitCursor wait;
    try {
        dao::Database* db = catalog_access::findCatalog(sDatabase, aNames, aDatabases);
        if (!db) return -1;
        const int manufacturerId = catalog_access::manufacturerId(*db, sManufacturer);
        auto families = db->openSnapshot(
            "SELECT MotorTypeID FROM MotorFamilies WHERE Manufacturer = ? AND Name = ?",
            {manufacturerId, sFamily});
        if (families->eof()) return -1;
        return catalog_rows::idOrZero(*families, "MotorTypeID");
    } catch (const dao::DbError&) {
        return -1;
    }
}

std::string msFctMotorTypeName(int nMotorTypeID) {
    for (const auto& [type, text] : kMotorTypeTexts)
        if (type == nMotorTypeID) return msFctResText(text);
    return "";
}
