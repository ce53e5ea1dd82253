/*
 * Stores one motor's standard data, additional data lines or one of its curves in an open user
 * catalog. Each public function first finds the catalog and resolves the names to IDs, and only
 * then changes rows. Standard data is updated or inserted as a single motor row, while lines and
 * curve points are deleted and inserted again inside a transaction. A missing catalog, family or
 * motor is raised as a failure like a database error, so one catch in each function shows it and
 * returns false.
 */
#include "catalog/data/basMotorWriters.h"

#include "catalog/data/CatalogRows.h"
#include "catalog/data/CatalogUpgrade.h"
#include "common/CatalogAccess.h"
#include "platform/Db.h"
#include "platform/Seams.h"

using catalog_access::WaitCursor;
using catalog_rows::showWriteFailure;

namespace {

// Turns a catalog that is not open into a failure, so the callers can use the reference without
// testing it. failMissing must not return, as the pointer is dereferenced right after it.
dao::Database& openCatalog(const std::string& file, const std::vector<std::string>& names,
                           const CatalogDatabases& databases) {
    dao::Database* db = catalog_access::findCatalog(file, names, databases);
    if (!db) catalog_rows::failMissing("Catalog " + file);
    return *db;
}

// The stored motor of the names; fails when it is missing, so no row is ever written for a
// motor ID of 0 that belongs to no motor.
int existingMotor(dao::Database& db, const std::string& manufacturer, const std::string& family,
                  const std::string& productKey) {
    const int motorId = catalog_access::resolveMotor(db, manufacturer, family, productKey).motor;
    if (motorId == 0) catalog_rows::failMissing("Motor " + productKey);
    return motorId;
}

// The order of these twelve values is a contract with kStandardColumnNames and with the SET list
// in updateMotor. A new column has to go into all three at the same position; two numbers swapped
// in one of them would be stored in the wrong columns without an error.
std::vector<dao::Value> standardColumns(const tMotorData& motor) {
    return {motor.StandardDrive, motor.MaxSpeed,  motor.NominalTorque, motor.MaxTorque,
            motor.Inertia,       motor.Kt,        motor.Weight,        motor.BrakeInertia,
            motor.BrakeWeight,   motor.GearRatio, motor.GearInertia,   motor.Comment};
}

constexpr const char* kStandardColumnNames =
    "StandardDrive, MaxSpeed, NominalTorque, MaxTorque, Inertia, Kt, Weight, BrakeInertia, "
    "BrakeWeight, GearRatio, GearInertia, Comment";

void updateMotor(dao::Database& db, int motorId, const tMotorData& motor) {
    std::vector<dao::Value> params = standardColumns(motor);
    // The ID comes last, as the thirteenth value, because its question mark stands in the WHERE
    // clause behind the twelve assignments. Product key, family and manufacturer are not changed
    // by an update.
    params.emplace_back(motorId);
    db.execute(
        "UPDATE MotorData SET StandardDrive = ?, MaxSpeed = ?, NominalTorque = ?, "
        "MaxTorque = ?, Inertia = ?, Kt = ?, Weight = ?, BrakeInertia = ?, "
        "BrakeWeight = ?, GearRatio = ?, GearInertia = ?, Comment = ? WHERE ID = ?",
        params);
}

void insertMotor(dao::Database& db, int manufacturerId, int familyId, const std::string& productKey,
                 const tMotorData& motor) {
    // The three identifying values lead, in the order of the column list: product key, family,
    // manufacturer. With the twelve standard values they fill the fifteen question marks, so a new
    // standard column also needs one more mark.
    std::vector<dao::Value> params{productKey, familyId, manufacturerId};
    for (const dao::Value& value : standardColumns(motor)) params.push_back(value);
    catalog_rows::insertRow(db,
                            std::string("INSERT INTO MotorData (ProductKey, MotorFamily, "
                                        "Manufacturer, ") +
                                kStandardColumnNames +
                                ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            params);
}

}  // namespace

bool mbFctWriteMotorData(const std::string& sDatabase, const std::vector<std::string>& aNames,
                         const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                         const std::string& sFamily, const std::string& sProductKey,
                         tMotorData& tMotor) {
    WaitCursor wait;
    // Done before the try block, so the caller's record holds 0 afterwards even when the write
    // fails.
    if (tMotor.StandardDrive == -1) tMotor.StandardDrive = 0;
    try {
        dao::Database& db = openCatalog(sDatabase, aNames, aDatabases);
        const int manufacturerId = catalog_access::manufacturerId(db, sManufacturer);
        const int familyId = catalog_access::familyId(db, manufacturerId, sFamily);
        // A motor is only added under a family that exists, never under ID 0.
        if (familyId == 0) catalog_rows::failMissing("Family " + sFamily);
        // Looked up directly and not through existingMotor, because a missing motor is no failure
        // here: ID 0 leads to the insert, any other ID to the update.
        const int motorId = catalog_access::motorId(db, manufacturerId, familyId, sProductKey);
        if (motorId == 0)
            insertMotor(db, manufacturerId, familyId, sProductKey, tMotor);
        else
            updateMotor(db, motorId, tMotor);
        return true;
    } catch (const dao::DbError&) {
        showWriteFailure(sDatabase, aNames, aDatabases, platform::kLevelCritical, 132, sProductKey,
                         1009);
        return false;
    }
}

bool mbFctWriteMotorAddData(const std::string& sDatabase, const std::vector<std::string>& aNames,
                            const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                            const std::string& sFamily, const std::string& sProductKey,
                            const std::vector<tMotorAddData>& aLines) {
    WaitCursor wait;
    try {
        dao::Database& db = openCatalog(sDatabase, aNames, aDatabases);
        // Resolved before the transaction opens, so an unknown motor ends the call before a row is
        // deleted.
        const int motorId = existingMotor(db, sManufacturer, sFamily, sProductKey);
        // Without the commit below, the delete and the inserts are undone together when this
        // object goes out of scope, so a failure at the third of five lines brings the old lines
        // back.
        dao::Transaction change(db);
        // An empty list is valid: the old lines go, nothing is inserted, and the motor is left
        // without additional data.
        db.execute("DELETE FROM MotorAddData WHERE ID = ?", {motorId});
        // The insertion order matters, since mnFctReadMotorAddData sorts by rowid and no column
        // holds a position.
        for (const tMotorAddData& line : aLines) {
            db.execute(
                "INSERT INTO MotorAddData (ID, \"Data\", \"Value\", UnitText, UnitTypeID, "
                "UnitID) VALUES (?, ?, ?, ?, ?, ?)",
                {motorId, line.Data, line.Value, line.UnitText, line.UnitTypeID, line.UnitID});
        }
        change.commit();
        return true;
    } catch (const dao::DbError&) {
        showWriteFailure(sDatabase, aNames, aDatabases, platform::kLevelCritical, 138, sProductKey,
                         1010);
        return false;
    }
}

// The drive ID is matched exactly, so 0 replaces only points stored under drive 0, whereas
// mnFctReadMotorPerformance takes 0 as a request for the points of every drive.
bool mbFctWriteMotorPerformance(const std::string& sDatabase,
                                const std::vector<std::string>& aNames,
                                const CatalogDatabases& aDatabases,
                                const std::string& sManufacturer, const std::string& sFamily,
                                const std::string& sProductKey,
                                const std::vector<tMotorPerformance>& aPoints, bool bPeak,
                                int nDriveID) {
    WaitCursor wait;
    try {
        dao::Database& db = openCatalog(sDatabase, aNames, aDatabases);
        const int motorId = existingMotor(db, sManufacturer, sFamily, sProductKey);
        // Has to run before the delete, which names PeakCurve and would fail in a catalog that
        // does not have the column yet.
        catalog_upgrade::upgradeMotorPerformance(db);
        // The delete compares (PeakCurve <> 0) with 1 or 0, so flags stored as 1 and as -1 both
        // count as peak. The motor's other curve and its other drives are not touched.
        dao::Transaction change(db);
        // A point with an empty curve flag is on neither curve and stays.
        db.execute(
            "DELETE FROM MotorPerformance WHERE MotorID = ? AND DriveID = ? AND "
            "PeakCurve IS NOT NULL AND (PeakCurve <> 0) = ?",
            {motorId, nDriveID, bPeak ? 1 : 0});
        // Motor and drive come from the arguments and override the IDs in the points, so points
        // read from one motor can be stored under another. The curve flag does come from each
        // point and must agree with bPeak; a point flagged otherwise would be added to the curve
        // the delete left alone.
        for (const tMotorPerformance& point : aPoints) {
            db.execute(
                "INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, "
                "Speed, SpeedUnitID, Torque, TorqueUnitID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {motorId, nDriveID, point.BusVoltage, point.PeakCurve, point.Speed,
                 point.SpeedUnitID, point.Torque, point.TorqueUnitID});
        }
        // Reached only when every point was inserted; an error before it leaves the stored curve
        // as it was.
        change.commit();
        return true;
    } catch (const dao::DbError&) {
        showWriteFailure(sDatabase, aNames, aDatabases, platform::kLevelCritical, 140, sProductKey,
                         1012);
        return false;
    }
}
