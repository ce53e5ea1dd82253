#pragma once

// One motor of a user catalog, read by the names the user picked: its standard data and the name
// of its standard drive. Both programs read a motor this way; neither routine writes to the
// catalog or shows a message, and what cannot be read reads as nothing.

#include <string>
#include <vector>

#include "common/ReadStatus.h"
#include "common/basCatalogLists.h"
#include "platform/Db.h"

// The standard data of one motor, in the basic units the catalog stores them in.
struct tMotorData {
    std::string ProductKey;
    std::string Drive;      // name of the standard drive; "-" for none
    int StandardDrive = 0;  // Drives.ID of the standard drive; 0 or less: none
    double MaxSpeed = 0;
    double NominalTorque = 0;
    double MaxTorque = 0;
    double Inertia = 0;
    double Kt = 0;
    double Weight = 0;
    double BrakeInertia = 0;  // 0: no brake
    double BrakeWeight = 0;
    double GearRatio = 0;  // 0: no gear
    double GearInertia = 0;
    double BusVoltage = 0;       // never stored: always 0
    double TemperatureRise = 0;  // never stored: always 0
    std::string Comment;

    bool operator==(const tMotorData&) const = default;
};

// The standard data of one motor with its standard drive's name; False when there is no such
// motor (the record then stays cleared). The record keeps its product key; its standard drive
// stays as passed when the column is empty.
bool mbFctReadMotorData(const std::string& sDatabase, const std::vector<std::string>& aNames,
                        const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                        const std::string& sFamily, const std::string& sProductKey,
                        tMotorData& tMotor);
// The same, telling a motor the catalog lacks (NotFound) from a catalog that is not open or
// cannot be read.
ReadStatus readCatalogMotorData(const std::string& sDatabase,
                                const std::vector<std::string>& aNames,
                                const CatalogDatabases& aDatabases,
                                const std::string& sManufacturer, const std::string& sFamily,
                                const std::string& sProductKey, tMotorData& tMotor);

// The name of a drive given by its ID, searched among all drives of the catalog, and its supply
// voltage; empty text (and the voltage untouched) when there is no such drive.
std::string msFctGetDriveName(const std::string& sDatabase, const std::vector<std::string>& aNames,
                              const CatalogDatabases& aDatabases, int nDriveID,
                              double& nSupplyVoltage);

// The ten measures of the current row of a MotorData recordset.
void readMotorMeasures(const dao::Recordset& rows, tMotorData& motor);
