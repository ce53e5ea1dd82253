#include "catalog/data/CatalogUpgrade.h"

#include "catalog/data/CatalogRows.h"
#include "platform/Db.h"

namespace catalog_upgrade {

namespace {

constexpr const char* kPoints = "MotorPerformance";

void addColumn(dao::Database& db, const std::string& table, const std::string& column,
               const std::string& type) {
    db.execute("ALTER TABLE " + table + " ADD COLUMN " + column + " " + type + ";");
}

}  // namespace

void upgradeDrives(dao::Database& db) {
    if (db.columnExists("Drives", "SupplyVoltage")) return;
    addColumn(db, "Drives", "SupplyVoltage", "DOUBLE");
}

void upgradeMotorPerformance(dao::Database& db) {
    const bool hasDrive = db.columnExists(kPoints, "DriveID");
    const bool hasBusVoltage = db.columnExists(kPoints, "BusVoltage");
    const bool hasPeak = db.columnExists(kPoints, "PeakCurve");
    if (hasDrive && hasBusVoltage && hasPeak) return;

    dao::Transaction change(db);
    if (!hasDrive) {
        addColumn(db, kPoints, "DriveID", "INT");
        db.execute("UPDATE MotorPerformance SET DriveID = 0");
    }
    if (!hasBusVoltage) {
        addColumn(db, kPoints, "BusVoltage", "DOUBLE");
        db.execute("UPDATE MotorPerformance SET BusVoltage = 0");
    }
    if (!hasPeak) {
        addColumn(db, kPoints, "PeakCurve", "YESNO");
        db.execute("UPDATE MotorPerformance SET PeakCurve = 0");
        db.execute(
            "INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, Speed, "
            "SpeedUnitID, Torque, TorqueUnitID) SELECT MotorID, DriveID, BusVoltage, -1, Speed, "
            "SpeedUnitID, Torque, TorqueUnitID FROM MotorPerformance ORDER BY rowid");
    }
    change.commit();
}

bool pointsHaveDrive(dao::Database& db) { return db.columnExists(kPoints, "DriveID"); }

}  // namespace catalog_upgrade
