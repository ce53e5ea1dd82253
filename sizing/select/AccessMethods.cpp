/*
 * Turns the chosen manufacturers and motor types into the (catalog, manufacturer, family) triples
 * a motor search visits. Access lists become grid rows, rows become the checked families, and a
 * catalog lookup makes triples of those. The registered defaults take that whole path, families
 * kept with an axis join it at the lookup, and a customised installation goes around it. The
 * catalog, manufacturer and family lists are shared globals, and accessRows collects the last two
 * before it reads them.
 */
#include "sizing/select/AccessMethods.h"

#include <algorithm>

#include "common/basCatalogLookups.h"
#include "common/basSystemDatabase.h"
#include "common/basUserCatalogLists.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/foundation/basIniFile.h"

namespace {

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const std::vector<MotorTypeCell>& accessMotorTypeCells() {
    // The IDs do not rise with the grid position: {2, 0, 18, 419} puts type 18 third in the first
    // column, so a cell's type must be read from the table and not worked out from its place.
    static const std::vector<MotorTypeCell> cells{
        {0, 0, 10, 354}, {1, 0, 11, 256}, {2, 0, 18, 419}, {3, 0, 13, 258}, {4, 0, 12, 257},
        {0, 1, 14, 259}, {1, 1, 15, 260}, {2, 1, 16, 355}, {3, 1, 17, 356}};
    return cells;
}

void mSubLoadDefaultAccessMethods(tAccessMethods& access, bool bManufacturersOnly) {
    if (!bManufacturersOnly) access.motorTypes = gaRegisteredMotorTypes;
    access.manufacturers = gaRegisteredManufacturers;
}

void mSubStoreDefaultAccessMethods(const tAccessMethods& access) {
    gaRegisteredMotorTypes = access.motorTypes;
    gaRegisteredManufacturers = access.manufacturers;
}

std::vector<AccessRow> accessRows(const tAccessMethods& access) {
    // The loop matches each family's ManufacturerIndex with a position in gaUserManufacturers, so
    // both lists are collected together before either is read.
    mSubCollectUserManufacturers();
    mSubCollectUserFamilies();
    std::vector<AccessRow> rows;
    const int manufacturers = static_cast<int>(gaUserManufacturers.size());
    // The families are grouped by manufacturer.
    const std::size_t families = gaUserFamilies.size();
    bool shade = true;
    for (int m = 0; m < manufacturers; ++m) {
        AccessRow head;
        head.manufacturer = gaUserManufacturers[static_cast<std::size_t>(m)];
        head.hasManufacturerBox = true;
        head.manufacturerChecked = contains(access.manufacturers, head.manufacturer);
        head.shaded = shade;
        // Stays true until a family row is pushed. A manufacturer that is unchecked or has no
        // family therefore still gets its one row after the loop.
        bool first = true;
        if (head.manufacturerChecked) {
            for (std::size_t f = 0; f < families; ++f) {
                const tUserFamily& family = gaUserFamilies[f];
                if (family.ManufacturerIndex != m) continue;
                // Only the first family shares the row with the manufacturer's name and box. Later
                // rows leave both unset, and searchedFamilies relies on that to know where a
                // manufacturer begins.
                AccessRow row = first ? head : AccessRow{};
                row.shaded = shade;
                row.family = family.ProductFamily;
                row.motorTypeID = family.MotorTypeID;
                // The IDs are compared as text, so type 12 is checked only by an entry that reads
                // exactly "12".
                row.familyChecked = contains(access.motorTypes, std::to_string(family.MotorTypeID));
                rows.push_back(row);
                first = false;
            }
        }
        if (first) rows.push_back(head);
        shade = !shade;
    }
    return rows;
}

std::vector<tAccessFamily> searchedFamilies(const std::vector<AccessRow>& rows) {
    std::vector<tAccessFamily> families;
    // Carried from the row with the box to the family rows below it, so the rows must stay in the
    // order accessRows made.
    std::string manufacturer;
    bool checked = false;
    for (const AccessRow& row : rows) {
        if (row.hasManufacturerBox) {
            manufacturer = row.manufacturer;
            checked = row.manufacturerChecked;
        }
        if (checked && !row.family.empty() && row.familyChecked)
            families.push_back({manufacturer, row.family});
    }
    return families;
}

std::vector<SearchTriple> familyTriples(const std::vector<tAccessFamily>& families) {
    std::vector<SearchTriple> triples;
    for (const tAccessFamily& family : families) {
        const int catalog = mnFctFindFamilyDatabase(gaUserDbNames, gaUserDbs, family.Manufacturer,
                                                    family.ProductFamily);
        if (catalog >= 0)
            triples.push_back({gaUserDbNames[static_cast<std::size_t>(catalog)],
                               family.Manufacturer, family.ProductFamily});
    }
    return triples;
}

std::vector<SearchTriple> buildAccessTriples(const std::vector<AccessRow>& rows) {
    return familyTriples(searchedFamilies(rows));
}

std::vector<SearchTriple> accessTriples(const tAccessMethods& access) {
    return buildAccessTriples(accessRows(access));
}

std::vector<SearchTriple> customisedTriples() {
    std::vector<SearchTriple> triples;
    const int catalogs = std::min(3, static_cast<int>(gaUserDbNames.size()));
    for (int i = 0; i < catalogs; ++i)
        mnFctAddDatabaseTriples(triples, gaUserDbNames[static_cast<std::size_t>(i)]);
    return triples;
}

void storeAxisAccessRows(int nAxisID, const std::vector<AccessRow>& rows) {
    setAxisAccessFamilies(nAxisID, searchedFamilies(rows));
}

std::vector<SearchTriple> axisAccessTriples(int nAxisID) {
    if (gbCustomization) return customisedTriples();
    std::vector<tAccessFamily> families;
    // The return value decides, not the length of the list: true with an empty list gives no
    // triples and does not fall back to the defaults.
    if (axisAccessFamilies(nAxisID, families)) return familyTriples(families);
    tAccessMethods defaults;
    mSubLoadDefaultAccessMethods(defaults, false);
    return accessTriples(defaults);
}

int mnFctAddDatabaseTriples(std::vector<SearchTriple>& triples, const std::string& sDatabase) {
    if (sDatabase.empty()) return static_cast<int>(triples.size());
    std::vector<std::string> manufacturers;
    std::vector<int> ids;
    if (mnFctReadManufacturers(sDatabase, gaUserDbNames, gaUserDbs, manufacturers, ids) < 1 ||
        manufacturers.empty())
        return static_cast<int>(triples.size());
    std::vector<std::string> families;
    std::vector<int> types;
    const int n = mnFctCollectFamilies(sDatabase, gaUserDbNames, gaUserDbs, families, types,
                                       manufacturers[0], false);
    // Bounded by both the returned count and the list, so a count of 0 or less adds nothing.
    for (int i = 0; i < n && i < static_cast<int>(families.size()); ++i)
        triples.push_back({sDatabase, manufacturers[0], families[static_cast<std::size_t>(i)]});
    return static_cast<int>(triples.size());
}
