#include "catalog/data/basCatalogDeletion.h"

#include <strings.h>

#include "catalog/data/CatalogRows.h"
#include "catalog/data/basCatalogTree.h"
#include "common/CatalogAccess.h"
#include "common/ClsMessageSystem.h"
#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "platform/Db.h"
#include "platform/Files.h"
#include "platform/Seams.h"

namespace {

constexpr int kDeletionFailed = 168;
constexpr int kDeletionFailedCode = 1018;
// "Nothing in it has been changed."
constexpr int kNothingChangedText = 181;
// "Additional data rows", the question's line of the motors' Additional Data rows.
constexpr int kAddDataText = 186;
// A catalog deleted after its file had gone: its name is taken off the list.
constexpr int kNameTakenOffText = 202;
constexpr int kNameTakenOffCode = 2038;

// The file name of the catalog that holds the item: the item itself at level 1.
const std::string& catalogOf(const std::string& item, int level, const std::string& database) {
    return level == 1 ? item : database;
}

struct CatalogList {
    const char* extension;
    std::vector<std::string>& names;
    CatalogDatabases& databases;
};

// The list a catalog file belongs to by its extension in any letter case; null for none.
std::unique_ptr<CatalogList> listOf(const std::string& file) {
    const std::string extension = file.size() >= 4 ? file.substr(file.size() - 4) : "";
    CatalogList lists[] = {{".MFD", gaManufacturerDbNames, gaManufacturerDbs},
                           {".DDB", gaDistributorDbNames, gaDistributorDbs},
                           {".UDB", gaUserDbNames, gaUserDbs}};
    for (const CatalogList& list : lists)
        if (strcasecmp(extension.c_str(), list.extension) == 0)
            return std::make_unique<CatalogList>(list);
    return nullptr;
}

// Closes the listed catalog, deletes its file (only ever a file inside the program folder) with
// what SQLite keeps beside it, and takes its name off the list. A catalog that takes no change
// keeps its file and its place, as it keeps every row: its protection is the user's, and a
// damaged file is not the one the user was asked about. A file already gone leaves only its name
// to take off, which is said.
void deleteCatalogFile(const std::string& file) {
    auto list = listOf(file);
    if (!list) return;
    const int index = mnFctFindInList(file, list->names);
    if (index < 0) return;
    const std::string name = list->names[index];
    const std::string path = catalog_access::catalogFilePath(name);
    if (path.empty()) {
        showMessage({.level = platform::kLevelInformation,
                     .textNumber = kNameTakenOffText,
                     .extraText = gsAppPath + name,
                     .code = kNameTakenOffCode});
    } else {
        const catalog_rows::tCatalogBlock block =
            catalog_rows::mtFctCatalogBlock(file, list->names, list->databases);
        if (block.Cause != dao::WriteBlock::None) {
            catalog_rows::showCatalogBlocked(block, kNothingChangedText);
            return;
        }
    }
    if (index < static_cast<int>(list->databases.size()) && list->databases[index]) {
        list->databases[index]->close();
        list->databases[index].reset();
    }
    // A log another program keeping the file open has beside it would be taken for part of a
    // new catalog of this name.
    if (!path.empty() && platform::deleteFile(path)) dao::deleteSideFiles(path);
    mSubRemoveFromList(name, list->names);
}

// The IDs a query returns, in its order.
std::vector<int> idsOf(dao::Database& db, const std::string& sql,
                       const std::vector<dao::Value>& params) {
    std::vector<int> ids;
    auto rows = db.openSnapshot(sql, params);
    for (; !rows->eof(); rows->moveNext()) ids.push_back(rows->getInteger("ID"));
    return ids;
}

// Runs one deletion step; a step that fails ends the deletion, whose change is then rolled back.
void step(dao::Database& db, const std::string& sql, const std::vector<dao::Value>& params) {
    db.execute(sql, params);
}

void deleteMotorRows(dao::Database& db, int motorId) {
    step(db, "DELETE FROM MotorData WHERE ID = ?", {motorId});
    step(db, "DELETE FROM Drives WHERE MotorID = ?", {motorId});
    step(db, "DELETE FROM MotorAddData WHERE ID = ?", {motorId});
    step(db, "DELETE FROM MotorPerformance WHERE MotorID = ?", {motorId});
}

void deleteFamilyRows(dao::Database& db, int manufacturerId, int familyId) {
    step(db, "DELETE FROM MotorFamilies WHERE ID = ?", {familyId});
    for (int motorId : idsOf(db,
                             "SELECT ID FROM MotorData WHERE Manufacturer = ? AND "
                             "MotorFamily = ?",
                             {manufacturerId, familyId}))
        deleteMotorRows(db, motorId);
}

void deleteManufacturerRows(dao::Database& db, int manufacturerId) {
    step(db, "DELETE FROM ManufacturerInfo WHERE ID = ?", {manufacturerId});
    for (int familyId :
         idsOf(db, "SELECT ID FROM MotorFamilies WHERE Manufacturer = ?", {manufacturerId}))
        deleteFamilyRows(db, manufacturerId, familyId);
}

// Deletes the item of level 2 to 4 named by the path, with everything below it, as one change:
// either all of it goes or, when any step fails, nothing does (the error passes on).
void deleteCatalogRows(const std::string& item, int level, const std::string& database,
                       const std::string& manufacturer, const std::string& family) {
    dao::Database* db = catalog_access::findCatalog(database, gaUserDbNames, gaUserDbs);
    if (!db) return;
    dao::Transaction change(*db);
    const std::string& manufacturerName = level == 2 ? item : manufacturer;
    const int manufacturerId = catalog_access::manufacturerId(*db, manufacturerName);
    if (manufacturerId == 0) return;
    if (level == 2) {
        deleteManufacturerRows(*db, manufacturerId);
    } else {
        const int familyId =
            catalog_access::familyId(*db, manufacturerId, level == 3 ? item : family);
        if (familyId == 0) return;
        if (level == 3) {
            deleteFamilyRows(*db, manufacturerId, familyId);
        } else {
            const int motorId = catalog_access::motorId(*db, manufacturerId, familyId, item);
            if (motorId != 0) deleteMotorRows(*db, motorId);
        }
    }
    change.commit();
}

int countOf(dao::Database& db, const std::string& sql, const std::vector<dao::Value>& params) {
    auto rows = db.openSnapshot(sql, params);
    return rows->eof() ? 0 : rows->getInteger("n");
}

// The motors an item holds, as a condition on MotorData's columns with its parameters.
struct MotorScope {
    std::string where;
    std::vector<dao::Value> params;
};

// Counts below the item of the level named by the path: the catalog's manufacturers and
// families, a manufacturer's families, and the drives, additional data rows and curves of every
// motor the item holds.
// An item that is not found holds nothing.
tDeletionContents countRows(dao::Database& db, int level, const std::string& item,
                            const std::string& manufacturer, const std::string& family) {
    tDeletionContents contents;
    MotorScope scope{"1 = 1", {}};
    if (level == 1) {
        contents.Manufacturers = countOf(db, "SELECT count(*) AS n FROM ManufacturerInfo", {});
        contents.Families = countOf(db, "SELECT count(*) AS n FROM MotorFamilies", {});
    } else {
        const int manufacturerId =
            catalog_access::manufacturerId(db, level == 2 ? item : manufacturer);
        if (manufacturerId == 0) return {};
        scope = {"Manufacturer = ?", {manufacturerId}};
        if (level == 2)
            contents.Families = countOf(
                db, "SELECT count(*) AS n FROM MotorFamilies WHERE Manufacturer = ?", scope.params);
        const int familyId =
            level >= 3 ? catalog_access::familyId(db, manufacturerId, level == 3 ? item : family)
                       : 0;
        if (level >= 3 && familyId == 0) return {};
        if (level == 3)
            scope = {"Manufacturer = ? AND MotorFamily = ?", {manufacturerId, familyId}};
        if (level == 4) {
            const int motorId = catalog_access::motorId(db, manufacturerId, familyId, item);
            if (motorId == 0) return {};
            scope = {"ID = ?", {motorId}};
        }
    }
    const std::string motors = "SELECT ID FROM MotorData WHERE " + scope.where;
    if (level < 4)
        contents.Motors = countOf(db, "SELECT count(*) AS n FROM (" + motors + ")", scope.params);
    contents.Drives = countOf(
        db, "SELECT count(*) AS n FROM Drives WHERE MotorID IN (" + motors + ")", scope.params);
    contents.AddData = countOf(
        db, "SELECT count(*) AS n FROM MotorAddData WHERE ID IN (" + motors + ")", scope.params);
    contents.Curves = countOf(db,
                              "SELECT count(*) AS n FROM (SELECT DISTINCT MotorID, DriveID, "
                              "PeakCurve FROM MotorPerformance WHERE MotorID IN (" +
                                  motors + "))",
                              scope.params);
    return contents;
}

}  // namespace

std::optional<tDeletionContents> mtFctDeletionContents(const std::string& sItem, int nLevel,
                                                       const std::string& sDatabase,
                                                       const std::string& sManufacturer,
                                                       const std::string& sFamily) {
    if (nLevel < 1 || nLevel > 4) return tDeletionContents{};
    dao::Database* db =
        catalog_access::findCatalog(catalogOf(sItem, nLevel, sDatabase), gaUserDbNames, gaUserDbs);
    if (!db) return std::nullopt;
    try {
        return countRows(*db, nLevel, sItem, sManufacturer, sFamily);
    } catch (const dao::DbError&) {
        return std::nullopt;
    }
}

std::optional<tDeletionContents> mtFctContentsToDelete(const std::string& sItem, int nLevel,
                                                       const std::string& sDatabase,
                                                       const std::string& sManufacturer,
                                                       const std::string& sFamily) {
    const std::string& file = catalogOf(sItem, nLevel, sDatabase);
    const catalog_rows::tCatalogBlock block =
        catalog_rows::mtFctCatalogBlock(file, gaUserDbNames, gaUserDbs);
    if (block.Cause != dao::WriteBlock::None) {
        catalog_rows::showCatalogBlocked(block, kNothingChangedText);
        return std::nullopt;
    }
    auto contents = mtFctDeletionContents(sItem, nLevel, sDatabase, sManufacturer, sFamily);
    if (!contents)
        catalog_rows::showWriteFailure(file, gaUserDbNames, gaUserDbs, platform::kLevelCritical,
                                       kDeletionFailed, sItem, kDeletionFailedCode);
    return contents;
}

std::string msFctDeletionContentsText(const tDeletionContents& tContents, int nLevel) {
    const std::pair<int, int> lines[] = {
        {46, tContents.Manufacturers}, {47, tContents.Families},          {48, tContents.Motors},
        {49, tContents.Drives},        {kAddDataText, tContents.AddData}, {37, tContents.Curves}};
    // A catalog holds manufacturers and all below, a product key only the rows of its motor.
    std::string text = msFctResText(45);
    for (int i = std::max(0, nLevel - 1); i < static_cast<int>(std::size(lines)); ++i)
        text += "\r\n" + msFctResText(lines[i].first) + ": " + std::to_string(lines[i].second);
    return text;
}

void mSubDeleteCatalogItem(const std::string& sItem, int nLevel, const std::string& sDatabase,
                           const std::string& sManufacturer, const std::string& sFamily) {
    try {
        if (nLevel == 1)
            deleteCatalogFile(sItem);
        else if (nLevel >= 2 && nLevel <= 4)
            deleteCatalogRows(sItem, nLevel, sDatabase, sManufacturer, sFamily);
    } catch (const dao::DbError&) {
        // Nothing of the item was deleted; the user learns that it is still there.
        catalog_rows::showWriteFailure(catalogOf(sItem, nLevel, sDatabase), gaUserDbNames,
                                       gaUserDbs, platform::kLevelCritical, kDeletionFailed, sItem,
                                       kDeletionFailedCode);
    }
    mnFctReloadCatalogs();
    mSubFillTree();
}
