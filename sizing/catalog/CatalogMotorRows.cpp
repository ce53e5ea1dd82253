#include "sizing/catalog/CatalogMotorRows.h"

#include "common/CatalogRows.h"
#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"

namespace {

// A catalog that lacks the column, or leaves it empty, sells its motors with or without brake;
// the search and the rating read such a catalog alike.
bool brakeOptional(const dao::Recordset& rows) {
    if (!catalog_rows::readable(rows, "BrakeOptional")) return true;
    return rows.getBool("BrakeOptional");
}

}  // namespace

MotorRow readMotorRow(const dao::Recordset& rows) {
    using catalog_rows::numberOrZero;
    MotorRow motor;
    tFoundMotor& v = motor.values;
    v.MotorID = catalog_rows::idOrZero(rows, "ID");
    v.ProductKey = catalog_rows::textOrEmpty(rows, "ProductKey");
    v.RatedTorque = numberOrZero(rows, "NominalTorque");
    v.MaxTorque = numberOrZero(rows, "MaxTorque");
    v.Inertia = numberOrZero(rows, "Inertia");
    v.Voltage = numberOrZero(rows, "Voltage");
    v.BrakeInertia = numberOrZero(rows, "BrakeInertia");
    v.BrakeWeight = numberOrZero(rows, "BrakeWeight");
    v.MaxSpeed = numberOrZero(rows, "MaxSpeed");
    v.GearRatio = numberOrZero(rows, "GearRatio");
    v.GearInertia = numberOrZero(rows, "GearInertia");
    v.Kt = numberOrZero(rows, "Kt");
    v.Weight = numberOrZero(rows, "Weight");
    motor.brakeOptional = brakeOptional(rows);
    return motor;
}

DriveRow readDriveRow(const dao::Recordset& rows) {
    DriveRow drive;
    drive.id = catalog_rows::idOrZero(rows, "ID");
    drive.name = catalog_rows::textOrEmpty(rows, "Name");
    // A drive whose torque unit cannot be read has its torques taken as basic ones.
    const double factor =
        mnFctGetBasicUnitFactor(kUnitTypeTorque, catalog_rows::idOrZero(rows, "TorqueUnitID"));
    drive.ratedTorque = catalog_rows::numberOrZero(rows, "RatedTorque") * factor;
    drive.maxTorque = catalog_rows::numberOrZero(rows, "MaxTorque") * factor;
    return drive;
}

DriveRow ownTorquesDrive(const MotorRow& motor) {
    return DriveRow{0, "-", motor.values.RatedTorque, motor.values.MaxTorque};
}
