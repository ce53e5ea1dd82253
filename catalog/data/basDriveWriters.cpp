/*
 * Stores changes to a motor's drives, and to the bus voltage of their curve points, in an open
 * user catalog. The list writer and the single add turn the names into a database and a motor ID
 * through findMotor, upgrade the catalog's drives and then run their statements. The bus voltage
 * writer does its own lookup, because a missing motor is no failure there. A dao::DbError raised
 * on the way ends in the catch block of the public function, which shows one message and returns
 * its failure value.
 */
#include "catalog/data/basDriveWriters.h"

#include "catalog/data/CatalogRows.h"
#include "catalog/data/CatalogUpgrade.h"
#include "common/CatalogAccess.h"
#include "platform/Db.h"
#include "platform/Seams.h"

using catalog_access::WaitCursor;
using catalog_rows::showWriteFailure;

namespace {

constexpr int kDriveWriteText = 139;
// The list writer and the single add share one message text; the code shown with it tells which of
// them failed.
constexpr int kDriveListCode = 1011;
constexpr int kNewDriveCode = 1016;
constexpr int kBusVoltageText = 173;
constexpr int kBusVoltageCode = 1015;

// The catalog and the motor a drive writer works on; failing when either is missing, so no
// drive is ever stored for a motor that does not exist.
struct MotorInCatalog {
    // Not owned: a writer uses it within one call and never deletes it.
    dao::Database* db;
    int motorId;
};

MotorInCatalog findMotor(const std::string& file, const std::vector<std::string>& names,
                         const CatalogDatabases& databases, const std::string& manufacturer,
                         const std::string& family, const std::string& productKey) {
    dao::Database* db = catalog_access::findCatalog(file, names, databases);
    // This must not return, since db is dereferenced right below.
    if (!db) catalog_rows::failMissing("Catalog " + file);
    const auto ids = catalog_access::resolveMotor(*db, manufacturer, family, productKey);
    if (ids.motor == 0) catalog_rows::failMissing("Motor " + productKey);
    return {db, ids.motor};
}

// The order must match the placeholders of both the INSERT and the UPDATE below; a new column has
// to be added in all three places.
std::vector<dao::Value> driveColumns(const tDrive& drive, int motorId) {
    return {drive.Name,         motorId, drive.RatedTorque, drive.MaxTorque, drive.TorqueUnitID,
            drive.SupplyVoltage};
}

int addDrive(dao::Database& db, const tDrive& drive, int motorId) {
    return catalog_rows::insertRow(db,
                                   "INSERT INTO Drives (Name, MotorID, RatedTorque, MaxTorque, "
                                   "TorqueUnitID, SupplyVoltage) VALUES (?, ?, ?, ?, ?, ?)",
                                   driveColumns(drive, motorId));
}

// False when no row has the drive's ID. The ID goes last in the parameters because the WHERE
// clause holds the last placeholder.
bool editDrive(dao::Database& db, const tDrive& drive, int motorId) {
    std::vector<dao::Value> params = driveColumns(drive, motorId);
    params.emplace_back(drive.ID);
    return db.execute(
               "UPDATE Drives SET Name = ?, MotorID = ?, RatedTorque = ?, MaxTorque = ?, "
               "TorqueUnitID = ?, SupplyVoltage = ? WHERE ID = ?",
               params) > 0;
}

// Removes the drives the user took off the list, and the curve points recorded for them. A
// catalog whose points know no drive has no point of a removed drive to remove.
void removeDrives(dao::Database& db, const std::vector<int>& removedIds) {
    // Drives that were never stored have no positive ID and so no row to delete.
    for (const int id : removedIds)
        if (id > 0) db.execute("DELETE FROM Drives WHERE ID = ?", {id});
    // The statement below names DriveID, so it may run only where the curve points have that
    // column.
    if (!catalog_upgrade::pointsHaveDrive(db)) return;
    for (const int id : removedIds)
        if (id > 0) db.execute("DELETE FROM MotorPerformance WHERE DriveID = ?", {id});
}

}  // namespace

// With nPosition 1 and drives whose IDs are 7, -1 and 0, row 7 is edited, the second drive is
// inserted and its new ID, say 12, comes back in nPosition. The third is neither edited nor added.
bool mnFctWriteMotorDrives(const std::string& sDatabase, const std::vector<std::string>& aNames,
                           const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                           const std::string& sFamily, const std::string& sProductKey,
                           const std::vector<tDrive>& aDrives, const std::vector<int>& aRemovedIDs,
                           int& nPosition) {
    WaitCursor wait;
    // nPosition carries both the question and the answer, so the request is saved before -1
    // overwrites it.
    const int requested = nPosition;
    nPosition = -1;
    try {
        const MotorInCatalog target =
            findMotor(sDatabase, aNames, aDatabases, sManufacturer, sFamily, sProductKey);
        // Has to precede the edits and inserts, which both name the SupplyVoltage column.
        catalog_upgrade::upgradeDrives(*target.db);
        const int count = static_cast<int>(aDrives.size());
        for (int i = 0; i < count; ++i) {
            // An edit that finds no row is not an error: the loop goes on, and nPosition stays -1
            // if that drive was the requested one.
            if (aDrives[i].ID >= 1 && editDrive(*target.db, aDrives[i], target.motorId) &&
                i == requested)
                nPosition = aDrives[i].ID;
        }
        for (int i = 0; i < count; ++i) {
            if (aDrives[i].ID != -1) continue;
            const int id = addDrive(*target.db, aDrives[i], target.motorId);
            if (i == requested) nPosition = id;
        }
        // Runs last, so an ID that is both listed and removed ends up deleted.
        removeDrives(*target.db, aRemovedIDs);
        return true;
    } catch (const dao::DbError&) {
        showWriteFailure(sDatabase, aNames, aDatabases, platform::kLevelCritical, kDriveWriteText,
                         sProductKey, kDriveListCode);
        return false;
    }
}

int mnFctAddDrive(const std::string& sDatabase, const std::vector<std::string>& aNames,
                  const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                  const std::string& sFamily, const std::string& sProductKey,
                  const tDrive& tNewDrive) {
    WaitCursor wait;
    try {
        const MotorInCatalog target =
            findMotor(sDatabase, aNames, aDatabases, sManufacturer, sFamily, sProductKey);
        catalog_upgrade::upgradeDrives(*target.db);
        return addDrive(*target.db, tNewDrive, target.motorId);
    } catch (const dao::DbError&) {
        showWriteFailure(sDatabase, aNames, aDatabases, platform::kLevelCritical, kDriveWriteText,
                         sProductKey, kNewDriveCode);
        return -1;
    }
}

// Changes curve points only, so the drives need no upgrade first. The number of changed rows is
// not looked at: a drive without points also gives True.
bool mbFctWriteBusVoltage(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                          const std::string& sFamily, const std::string& sProductKey,
                          double nBusVoltage, int nDriveID) {
    WaitCursor wait;
    try {
        dao::Database* db = catalog_access::findCatalog(sDatabase, aNames, aDatabases);
        if (!db) catalog_rows::failMissing("Catalog " + sDatabase);
        const auto ids = catalog_access::resolveMotor(*db, sManufacturer, sFamily, sProductKey);
        // No motor, or points that know no drive yet: there is no point of this drive to change.
        if (ids.motor == 0 || !catalog_upgrade::pointsHaveDrive(*db)) return true;
        db->execute("UPDATE MotorPerformance SET BusVoltage = ? WHERE MotorID = ? AND DriveID = ?",
                    {nBusVoltage, ids.motor, nDriveID});
        return true;
    } catch (const dao::DbError&) {
        showWriteFailure(sDatabase, aNames, aDatabases, platform::kLevelCritical, kBusVoltageText,
                         sProductKey, kBusVoltageCode);
        return false;
    }
}
