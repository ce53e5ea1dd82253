/*
 * Reads one motor in steps: find the open catalog, resolve the three picked names to row IDs, load
 * the motor row, then look up its drive by ID in the same catalog. Database errors are caught here
 * and become a status or an empty text. The record is reset before the catalog is touched, so data
 * of a motor read earlier does not survive a failed read.
 */
#include "common/basCatalogMotor.h"

#include "common/CatalogAccess.h"
#include "common/CatalogRows.h"

using catalog_access::WaitCursor;
using catalog_rows::numberOrZero;
using catalog_rows::textOrEmpty;

// The recordset must stand on a row; readCatalogMotorData checks eof() before it calls this.
void readMotorMeasures(const dao::Recordset& rows, tMotorData& motor) {
    motor.MaxSpeed = numberOrZero(rows, "MaxSpeed");
    motor.NominalTorque = numberOrZero(rows, "NominalTorque");
    motor.MaxTorque = numberOrZero(rows, "MaxTorque");
    motor.Inertia = numberOrZero(rows, "Inertia");
    motor.Kt = numberOrZero(rows, "Kt");
    motor.Weight = numberOrZero(rows, "Weight");
    motor.BrakeInertia = numberOrZero(rows, "BrakeInertia");
    motor.BrakeWeight = numberOrZero(rows, "BrakeWeight");
    motor.GearRatio = numberOrZero(rows, "GearRatio");
    motor.GearInertia = numberOrZero(rows, "GearInertia");
}

bool mbFctReadMotorData(const std::string& sDatabase, const std::vector<std::string>& aNames,
                        const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                        const std::string& sFamily, const std::string& sProductKey,
                        tMotorData& tMotor) {
    // NotOpen, NotFound and Unreadable all become False here; a caller that must tell them apart
    // uses readCatalogMotorData.
    return readCatalogMotorData(sDatabase, aNames, aDatabases, sManufacturer, sFamily, sProductKey,
                                tMotor) == ReadStatus::Read;
}

ReadStatus readCatalogMotorData(const std::string& sDatabase,
                                const std::vector<std::string>& aNames,
                                const CatalogDatabases& aDatabases,
                                const std::string& sManufacturer, const std::string& sFamily,
                                const std::string& sProductKey, tMotorData& tMotor) {
    WaitCursor wait;
    // These two fields outlive the reset below, so they are saved first and put back afterwards.
    const std::string productKey = tMotor.ProductKey;
    const int standardDrive = tMotor.StandardDrive;
    tMotor = tMotorData();
    tMotor.ProductKey = productKey;
    tMotor.StandardDrive = standardDrive;
    try {
        dao::Database* db = catalog_access::findCatalog(sDatabase, aNames, aDatabases);
        if (!db) return ReadStatus::NotOpen;
        const auto ids = catalog_access::resolveMotor(*db, sManufacturer, sFamily, sProductKey);
        auto rows = db->openSnapshot("SELECT * FROM MotorData WHERE ID = ?", {ids.motor});
        if (rows->eof()) return ReadStatus::NotFound;
        const int storedDrive = catalog_rows::integerOrZero(*rows, "StandardDrive");
        // A NULL column keeps the ID passed in. The drive name below is chosen by the stored
        // value, not by this field.
        if (!rows->isNull("StandardDrive")) tMotor.StandardDrive = storedDrive;
        if (storedDrive > 0) {
            double unusedVoltage = 0;
            // A drive that is missing or cannot be read leaves an empty name, which differs from
            // the "-" of a motor without a drive. The motor itself still counts as read.
            tMotor.Drive =
                msFctGetDriveName(sDatabase, aNames, aDatabases, storedDrive, unusedVoltage);
        } else {
            tMotor.Drive.assign(1, '-');  // no standard drive
        }
        readMotorMeasures(*rows, tMotor);
        tMotor.Comment = textOrEmpty(*rows, "Comment");
        return ReadStatus::Read;
    } catch (const dao::DbError&) {
        // The error may come after some fields were filled, so the record is complete only when
        // the status is Read.
        return ReadStatus::Unreadable;
    }
}

std::string msFctGetDriveName(const std::string& sDatabase, const std::vector<std::string>& aNames,
                              const CatalogDatabases& aDatabases, int nDriveID,
                              double& nSupplyVoltage) {
    try {
        dao::Database* db = catalog_access::findCatalog(sDatabase, aNames, aDatabases);
        if (!db) return {};
        auto rows = db->openSnapshot("SELECT * FROM Drives WHERE ID = ?", {nDriveID});
        if (rows->eof()) return {};
        nSupplyVoltage = numberOrZero(*rows, "SupplyVoltage");
        return textOrEmpty(*rows, "Name");
    } catch (const dao::DbError&) {
        return {};
    }
}
