#include "common/CatalogAccess.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdio>

#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "platform/Db.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "platform/TextCase.h"

namespace catalog_access {

namespace {

// The ID of the first row a query returns; 0 when it returns none.
int firstId(dao::Database& db, const std::string& sql, const std::vector<dao::Value>& params) {
    auto rows = db.openSnapshot(sql, params);
    if (rows->eof()) return 0;
    return rows->getInteger("ID");
}

}  // namespace

dao::Database* findCatalog(const std::string& file, const std::vector<std::string>& names,
                           const CatalogDatabases& databases) {
    return findCatalogShared(file, names, databases).get();
}

std::shared_ptr<dao::Database> findCatalogShared(const std::string& file,
                                                 const std::vector<std::string>& names,
                                                 const CatalogDatabases& databases) {
    const int index = mnFctFindInList(file, names);
    if (index < 0 || index >= static_cast<int>(databases.size())) return nullptr;
    const std::shared_ptr<dao::Database>& db = databases[index];
    if (!db || !db->isOpen()) return nullptr;
    // A list whose names moved without their connections must never hand out another file.
    // Letter case does not tell two catalog file names apart.
    if (!platform::sameTextIgnoringCase(msFctFileOfPath(db->path()), file)) return nullptr;
    return db;
}

std::string controlCharacterIn(const std::string& text) {
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (const char32_t c : decoded.toUcs4()) {
        if (QChar::category(c) != QChar::Other_Control && c != 0x2028 && c != 0x2029) continue;
        char code[12];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        return code;
    }
    return {};
}

FileNameFault fileNameFault(const std::string& name) {
    using Kind = FileNameFault::Kind;
    if (name.empty()) return {Kind::Empty};
    const std::string control = controlCharacterIn(name);
    if (!control.empty()) return {Kind::Character, control};
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c == ':')
            return {Kind::Character, "\"" + std::string(1, static_cast<char>(c)) + "\""};
    }
    if (name.front() == '.' || name.find("..") != std::string::npos) return {Kind::Dots};
    return {};
}

bool isPlainFileName(const std::string& name) {
    return fileNameFault(name).kind == FileNameFault::Kind::None;
}

std::string catalogFilePath(const std::string& name) {
    if (!isPlainFileName(name)) return {};
    return platform::findFileIgnoringCase(gsAppPath, name);
}

std::string missingCatalogTable(dao::Database& db) {
    for (const char* table : {"MotorFamilies", "MotorData"})
        if (!db.tableExists(table)) return table;
    return {};
}

int manufacturerId(dao::Database& db, const std::string& manufacturer) {
    return firstId(db, "SELECT ID FROM ManufacturerInfo WHERE Name = ? COLLATE NOCASE",
                   {manufacturer});
}

int familyId(dao::Database& db, int manufacturerId, const std::string& family) {
    return firstId(db,
                   "SELECT ID FROM MotorFamilies WHERE Manufacturer = ? AND Name = ? COLLATE "
                   "NOCASE",
                   {manufacturerId, family});
}

int motorId(dao::Database& db, int manufacturerId, int familyId, const std::string& productKey) {
    return firstId(db,
                   "SELECT ID FROM MotorData WHERE Manufacturer = ? AND MotorFamily = ? AND "
                   "ProductKey = ? COLLATE NOCASE",
                   {manufacturerId, familyId, productKey});
}

FamilyRow resolveFamily(dao::Database& db, const std::string& manufacturer,
                        const std::string& family) {
    FamilyRow row;
    row.manufacturerId = manufacturerId(db, manufacturer);
    auto rows = db.openSnapshot(
        "SELECT ID, MotorTypeID FROM MotorFamilies WHERE Manufacturer = ? AND Name = ? COLLATE "
        "NOCASE",
        {row.manufacturerId, family});
    if (rows->eof()) return row;
    row.id = rows->getInteger("ID");
    row.motorTypeId = rows->isNull("MotorTypeID") ? 0 : rows->getInteger("MotorTypeID");
    return row;
}

int driveId(dao::Database& db, int motorId, const std::string& drive) {
    return firstId(db, "SELECT ID FROM Drives WHERE MotorID = ? AND Name = ? COLLATE NOCASE",
                   {motorId, drive});
}

MotorIds resolveMotor(dao::Database& db, const std::string& manufacturer, const std::string& family,
                      const std::string& productKey) {
    MotorIds ids;
    ids.manufacturer = manufacturerId(db, manufacturer);
    ids.family = familyId(db, ids.manufacturer, family);
    ids.motor = motorId(db, ids.manufacturer, ids.family, productKey);
    return ids;
}

WaitCursor::WaitCursor() { platform::setMousePointer(platform::kPointerHourglass); }

WaitCursor::~WaitCursor() { platform::setMousePointer(platform::kPointerDefault); }

}  // namespace catalog_access
