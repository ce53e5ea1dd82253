#pragma once

// Older catalogs lack the drive supply voltage and the three columns that tie curve points to a
// drive and a curve. The writers bring a catalog up to date before they write: they look at the
// table's columns (not at a row, so empty and half-upgraded tables are mended too) and add only
// what is missing, in one step that either completes or leaves the table as it was.

namespace dao {
class Database;
}

namespace catalog_upgrade {

// Adds Drives.SupplyVoltage when missing; existing drives then read 0 volts.
void upgradeDrives(dao::Database& db);

// Adds MotorPerformance.DriveID, BusVoltage and PeakCurve where missing. Points stored before
// belonged to the motor without regard to drive or curve and showed on both curves: they become
// points of the motor without a drive (DriveID 0, bus voltage 0) on both curves, so no point is
// left belonging to no curve.
void upgradeMotorPerformance(dao::Database& db);

// True when the curve points of this catalog know their drive.
bool pointsHaveDrive(dao::Database& db);

}  // namespace catalog_upgrade
