#include "catalog/data/basNameEntries.h"

#include <optional>

#include "catalog/data/CatalogRows.h"
#include "catalog/data/basCatalogFiles.h"
#include "common/CatalogAccess.h"
#include "common/ClsMessageSystem.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "platform/Db.h"
#include "platform/Seams.h"

using catalog_access::WaitCursor;
using catalog_rows::showFailure;

namespace {

// What one level of the catalog is called in its table, and the messages of its routines.
struct Level {
    const char* table;
    const char* nameColumn;
    // The parent columns that bound the scope in which a name is unique, top down.
    std::vector<const char*> parentColumns;
    const char* typeColumn;      // the motor type written with a family's name; null for none
    int takenText, takenCode;    // the scope already holds the name
    int addText, addCode;        // adding failed
    int renameText, renameCode;  // renaming failed
    int renameTakenCode;         // renaming refused because the scope holds the new name
};

const Level kManufacturer{
    "ManufacturerInfo", "Name", {}, nullptr, 91, 2004, 92, 1006, 155, 2007, 2004};
const Level kFamily{
    "MotorFamilies", "Name", {"Manufacturer"}, "MotorTypeID", 93, 2005, 94, 1007, 156, 2008, 2005};
// Renaming a key to one the family holds is refused under the code the main window used for it.
const Level kProductKey{
    "MotorData", "ProductKey", {"Manufacturer", "MotorFamily"}, nullptr, 95, 2006, 96, 1008, 157,
    2009,        2011};

// "A name cannot contain the character below."
constexpr int kTextCharacterNotInName = 203;

// One call of a routine: the catalog, the parents' names top down, the row's name and, for a
// family, its motor type.
struct Entry {
    const Level& level;
    std::string file;
    const std::vector<std::string>& names;
    const CatalogDatabases& databases;
    dao::Database* db;
    std::vector<std::string> parents;
    std::string name;
    std::optional<int> motorType;
};

Entry entry(const Level& level, const std::string& file, const std::vector<std::string>& names,
            const CatalogDatabases& databases, std::vector<std::string> parents,
            const std::string& name, std::optional<int> motorType = std::nullopt) {
    return {level,
            file,
            names,
            databases,
            catalog_access::findCatalog(file, names, databases),
            std::move(parents),
            name,
            motorType};
}

// How a name is looked for: the row the catalog shows under it, as every look-up by name finds
// it; or any row whose name differs from it at most in letter case, for every letter, which no
// other row of the scope may bear.
enum class Match { Shown, Caseless };

// The first row of the scope bearing the name other than the excepted row; 0 when none.
int rowBearing(const Entry& e, const std::vector<int>& parentIds, const std::string& name,
               int exceptId, Match match) {
    std::string where;
    for (const char* column : e.level.parentColumns) where += std::string(column) + " = ? AND ";
    std::vector<dao::Value> params(parentIds.begin(), parentIds.end());
    params.emplace_back(name);
    params.emplace_back(exceptId);
    const std::string collation = match == Match::Caseless ? dao::kCaselessCollation : "NOCASE";
    auto rows = e.db->openSnapshot(std::string("SELECT ID FROM ") + e.level.table + " WHERE " +
                                       where + e.level.nameColumn + " = ? COLLATE " + collation +
                                       " AND ID <> ? ORDER BY rowid",
                                   params);
    return rows->eof() ? 0 : rows->getInteger("ID");
}

// The IDs of the parents named, top down; a missing parent fails.
std::vector<int> resolveParents(const Entry& e) {
    std::vector<int> ids;
    if (e.parents.empty()) return ids;
    ids.push_back(catalog_access::manufacturerId(*e.db, e.parents[0]));
    if (e.parents.size() > 1) ids.push_back(catalog_access::familyId(*e.db, ids[0], e.parents[1]));
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == 0) catalog_rows::failMissing(e.parents[i]);
    return ids;
}

void insertEntry(const Entry& e, const std::vector<int>& parentIds) {
    std::string columns = e.level.nameColumn;
    std::vector<dao::Value> params{e.name};
    for (size_t i = 0; i < parentIds.size(); ++i) {
        columns += std::string(", ") + e.level.parentColumns[i];
        params.emplace_back(parentIds[i]);
    }
    if (e.level.typeColumn) {
        columns += std::string(", ") + e.level.typeColumn;
        params.emplace_back(e.motorType.value_or(0));
    }
    std::string marks = "?";
    for (size_t i = 1; i < params.size(); ++i) marks += ", ?";
    catalog_rows::insertRow(
        *e.db,
        std::string("INSERT INTO ") + e.level.table + " (" + columns + ") VALUES (" + marks + ")",
        params);
}

// A failed family add is first shown in a plain box with the engine's own words, unless the
// catalog takes no change or its disk is full: the cause, said instead, tells the user what
// those words do not.
void showAddFailure(const Entry& e, const dao::DbError& error) {
    const bool blocked = catalog_rows::mtFctWriteFailureCause(e.file, e.names, e.databases).Cause !=
                         dao::WriteBlock::None;
    if (&e.level == &kFamily && !blocked) {
        platform::MessageRequest request;
        request.buttons = platform::kButtonsOk;
        request.title = request.panelTitle = msFctResText(3);
        request.text = error.what();
        platform::presentMessage(request);
    }
    catalog_rows::showWriteFailure(e.file, e.names, e.databases, platform::kLevelCritical,
                                   e.level.addText, e.name, e.level.addCode);
}

// Adds a row bearing the name under its parents, unless the scope already holds the name.
bool addEntry(const Entry& e) {
    // A file that is not open as a catalog holds no names: it is not one where a name is taken.
    if (!e.db) return mbFctCatalogOpened(e.file);
    WaitCursor wait;
    try {
        const std::vector<int> parentIds = resolveParents(e);
        // An unchecked name is never added; a check that cannot run fails as the add would, with
        // its cause, and is never taken for a name that exists.
        if (rowBearing(e, parentIds, e.name, 0, Match::Caseless) != 0) {
            showFailure(platform::kLevelWarning, e.level.takenText, e.name, e.level.takenCode);
            return false;
        }
        insertEntry(e, parentIds);
        return true;
    } catch (const dao::DbError& error) {
        showAddFailure(e, error);
        return false;
    }
}

// Gives the first row of the scope bearing the old name the entry's name (and motor type),
// unless another row of the scope bears that name already.
bool renameEntry(const Entry& e, const std::string& oldName) {
    if (!e.db) return mbFctCatalogOpened(e.file);
    WaitCursor wait;
    try {
        const std::vector<int> parentIds = resolveParents(e);
        const int id = rowBearing(e, parentIds, oldName, 0, Match::Shown);
        if (id == 0) catalog_rows::failMissing(oldName);
        if (rowBearing(e, parentIds, e.name, id, Match::Caseless) != 0) {
            showFailure(platform::kLevelWarning, e.level.takenText, e.name,
                        e.level.renameTakenCode);
            return false;
        }
        std::string assignments = std::string(e.level.nameColumn) + " = ?";
        std::vector<dao::Value> params{e.name};
        if (e.level.typeColumn) {
            assignments += std::string(", ") + e.level.typeColumn + " = ?";
            params.emplace_back(e.motorType.value_or(0));
        }
        params.emplace_back(id);
        e.db->execute(
            std::string("UPDATE ") + e.level.table + " SET " + assignments + " WHERE ID = ?",
            params);
        return true;
    } catch (const dao::DbError&) {
        catalog_rows::showWriteFailure(e.file, e.names, e.databases, platform::kLevelWarning,
                                       e.level.renameText, oldName, e.level.renameCode);
        return false;
    }
}

// True when another row of the scope than the one shown under the old name bears the new name,
// letter case aside. A check that cannot run finds nothing: the write that follows reports.
bool nameTakenByAnother(const Entry& e, const std::string& oldName) {
    if (!e.db) return false;
    try {
        const std::vector<int> parentIds = resolveParents(e);
        const int id = rowBearing(e, parentIds, oldName, 0, Match::Shown);
        return rowBearing(e, parentIds, e.name, id, Match::Caseless) != 0;
    } catch (const dao::DbError&) {
        return false;
    }
}

}  // namespace

bool mbFctAddManufacturer(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer) {
    return addEntry(entry(kManufacturer, sDatabase, aNames, aDatabases, {}, sManufacturer));
}

bool mbFctAddMotorFamily(const std::string& sDatabase, const std::vector<std::string>& aNames,
                         const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                         const std::string& sFamily, int nMotorTypeID) {
    return addEntry(
        entry(kFamily, sDatabase, aNames, aDatabases, {sManufacturer}, sFamily, nMotorTypeID));
}

bool mbFctAddProductKey(const std::string& sDatabase, const std::vector<std::string>& aNames,
                        const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                        const std::string& sFamily, const std::string& sProductKey) {
    return addEntry(
        entry(kProductKey, sDatabase, aNames, aDatabases, {sManufacturer, sFamily}, sProductKey));
}

bool mbFctRenameManufacturer(const std::string& sDatabase, const std::vector<std::string>& aNames,
                             const CatalogDatabases& aDatabases, const std::string& sOldName,
                             const std::string& sNewName) {
    return renameEntry(entry(kManufacturer, sDatabase, aNames, aDatabases, {}, sNewName), sOldName);
}

bool mbFctModifyMotorFamily(const std::string& sDatabase, const std::vector<std::string>& aNames,
                            const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                            const std::string& sOldFamily, const std::string& sNewFamily,
                            int nMotorTypeID) {
    return renameEntry(
        entry(kFamily, sDatabase, aNames, aDatabases, {sManufacturer}, sNewFamily, nMotorTypeID),
        sOldFamily);
}

bool mbFctRenameProductKey(const std::string& sDatabase, const std::vector<std::string>& aNames,
                           const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                           const std::string& sFamily, const std::string& sOldKey,
                           const std::string& sNewKey) {
    return renameEntry(
        entry(kProductKey, sDatabase, aNames, aDatabases, {sManufacturer, sFamily}, sNewKey),
        sOldKey);
}

bool mbFctNameGiven(const std::string& sName) {
    if (!trimBlanks(sName).empty()) return true;
    showMessage({.level = platform::kLevelWarning, .textNumber = 40, .code = 2019});
    return false;
}

bool mbFctNameAccepted(const std::string& sName) {
    if (!mbFctNameGiven(sName)) return false;
    const std::string control = catalog_access::controlCharacterIn(sName);
    if (control.empty()) return true;
    showFailure(platform::kLevelWarning, kTextCharacterNotInName, control, 2001);
    return false;
}

bool mbFctProductKeyTaken(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                          const std::string& sFamily, const std::string& sOldKey,
                          const std::string& sNewKey) {
    return nameTakenByAnother(
        entry(kProductKey, sDatabase, aNames, aDatabases, {sManufacturer, sFamily}, sNewKey),
        sOldKey);
}
