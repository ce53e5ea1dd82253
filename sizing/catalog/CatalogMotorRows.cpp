#include "sizing/catalog/CatalogMotorRows.h"

#include <algorithm>
#include <cmath>

#include "common/CatalogRows.h"
#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"

namespace {

// Far beyond any motor in basic units (a million N m, rev/s, kg m2, kg, volts).
constexpr double kLargestValue = 1e6;

bool plausible(double value) {
    return std::isfinite(value) && value >= 0 && value <= kLargestValue;
}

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

bool plausibleMotorValues(const tFoundMotor& v) {
    const double values[] = {v.RatedTorque,  v.MaxTorque,   v.Inertia,  v.Voltage,
                             v.BrakeInertia, v.BrakeWeight, v.MaxSpeed, v.GearRatio,
                             v.GearInertia,  v.Kt,          v.Weight};
    return std::all_of(std::begin(values), std::end(values), plausible);
}

bool plausibleDrive(const DriveRow& drive) {
    return plausible(drive.ratedTorque) && plausible(drive.maxTorque);
}

bool plausibleMotor(const MotorRow& motor) {
    return plausibleMotorValues(motor.values) &&
           std::all_of(motor.drives.begin(), motor.drives.end(), plausibleDrive);
}
