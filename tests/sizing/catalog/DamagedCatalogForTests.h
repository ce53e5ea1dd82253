#pragma once

// A user catalog as another program may leave it: besides sound motors, rows whose values, drive
// torques or curve points no motor can have, each with one such value among sound ones.

namespace catalog_testing {

// The catalog's manufacturer and family, and its rows (values in basic units: rev/s, N m, kg m2;
// curve points in rpm and N m). A-SOUND has a peak and a continuous curve; B-NO-SPEED and
// C-NO-INERTIA hold 0 where a figure divides by it, as a catalog that leaves the value out reads.
// D to L are damaged: a value other than 0 closer to 0 than any entry (D to F, H, K), a text that
// reads as no finite number (G, I), a curve torque beyond any motor (J) and an infinite speed (L).
inline constexpr const char* kDamagedManufacturer = "Test Motors";
inline constexpr const char* kDamagedFamily = "Servo";
inline constexpr const char* kDamagedRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Test Motors');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES (1, 'Servo', 1, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, Kt, Weight, BrakeInertia, GearRatio, GearInertia,
                       Voltage) VALUES
  (1, 1, 1, 'A-SOUND', 60, 3, 9, 2e-4, 0.5, 3, 0, 0, 0, 0),
  (2, 1, 1, 'B-NO-SPEED', 0, 3, 9, 2e-4, 0, 0, 0, 0, 0, 0),
  (3, 1, 1, 'C-NO-INERTIA', 60, 3, 9, 0, 0.5, 3, 0, 0, 0, 0),
  (4, 1, 1, 'D-TINY-GEAR-RATIO', 60, 3, 9, 2e-4, 0.5, 3, 0, 1e-300, 1e-5, 0),
  (5, 1, 1, 'E-TINY-INERTIA', 60, 3, 9, 1e-300, 0.5, 3, 0, 0, 0, 0),
  (6, 1, 1, 'F-TINY-TORQUE', 60, 1e-300, 9, 2e-4, 0.5, 3, 0, 0, 0, 0),
  (7, 1, 1, 'G-NAN-INERTIA', 60, 3, 9, 'NaN', 0.5, 3, 0, 0, 0, 0),
  (8, 1, 1, 'H-TINY-DRIVE', 60, 3, 9, 2e-4, 0.5, 3, 0, 0, 0, 0),
  (9, 1, 1, 'I-NAN-CURVE', 60, 3, 9, 2e-4, 0.5, 3, 0, 0, 0, 0),
  (10, 1, 1, 'J-HUGE-CURVE', 60, 3, 9, 2e-4, 0.5, 3, 0, 0, 0, 0),
  (11, 1, 1, 'K-TINY-CURVE', 60, 3, 9, 2e-4, 0.5, 3, 0, 0, 0, 0),
  (12, 1, 1, 'L-INFINITE-CURVE', 60, 3, 9, 2e-4, 0.5, 3, 0, 0, 0, 0);
INSERT INTO Drives (ID, Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID, SupplyVoltage) VALUES
  (1, 'H-DRIVE', 8, 1e-300, 9, 55, 230);
INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, Speed, SpeedUnitID, Torque,
                              TorqueUnitID) VALUES
  (1, 0, 0, -1, 0, 11, 9, 55), (1, 0, 0, -1, 3600, 11, 6, 55),
  (1, 0, 0, 0, 0, 11, 3, 55), (1, 0, 0, 0, 3600, 11, 2.5, 55),
  (9, 0, 0, -1, 0, 11, 9, 55), (9, 0, 0, -1, 3600, 11, 'NaN', 55),
  (9, 0, 0, 0, 0, 11, 3, 55), (9, 0, 0, 0, 3600, 11, 2.5, 55),
  (10, 0, 0, -1, 0, 11, 1e300, 55), (10, 0, 0, -1, 3600, 11, 6, 55),
  (10, 0, 0, 0, 0, 11, 3, 55), (10, 0, 0, 0, 3600, 11, 2.5, 55),
  (11, 0, 0, -1, 0, 11, 9, 55), (11, 0, 0, -1, 3600, 11, 6, 55),
  (11, 0, 0, 0, 1e-300, 11, 3, 55), (11, 0, 0, 0, 3600, 11, 2.5, 55),
  (12, 0, 0, -1, 0, 11, 9, 55), (12, 0, 0, -1, 9e999, 11, 6, 55),
  (12, 0, 0, 0, 0, 11, 3, 55), (12, 0, 0, 0, 3600, 11, 2.5, 55);
)sql";

}  // namespace catalog_testing
