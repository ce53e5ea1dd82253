-- A sample user catalog. Every manufacturer, product and figure below is invented for
-- demonstration; the ratings are typical of their motor kind so that searches give sensible
-- results, but no row describes a real product.
--
-- The motors are written here in the units of a data sheet and converted into the catalog's
-- basic units on the way in: rpm / 60 = rev/s, kg·cm² x 1e-4 = kg·m², kg x 9.80665 = N.

INSERT INTO ManufacturerInfo (Name) VALUES
    ('Sample Arcturus Motion'), ('Sample Borealis Drives'), ('Sample Corvid Electric');

-- Motor type codes: 18 AC servo brushless, 15 stepper, 17 direct drive.
CREATE TEMP TABLE SampleFamily (
    Family TEXT, Manufacturer TEXT, MotorTypeID INTEGER, Curve TEXT, TorqueUnitID INTEGER
);
INSERT INTO SampleFamily VALUES
    ('AX Servo', 'Sample Arcturus Motion', 18, 'servo', 55),
    ('AS Step', 'Sample Arcturus Motion', 15, 'step', 55),
    ('AD Torque', 'Sample Arcturus Motion', 17, 'dd', 55),
    ('BL Servo', 'Sample Borealis Drives', 18, 'servo', 56),
    ('BR Ring Torque', 'Sample Borealis Drives', 17, 'dd', 56),
    ('CS Compact Servo', 'Sample Corvid Electric', 18, 'servo', 55),
    ('CH Hybrid Step', 'Sample Corvid Electric', 15, 'step', 55),
    ('CD Direct Drive', 'Sample Corvid Electric', 17, 'dd', 55);

INSERT INTO MotorFamilies (Name, Manufacturer, MotorTypeID)
SELECT f.Family, m.ID, f.MotorTypeID
FROM SampleFamily f JOIN ManufacturerInfo m ON m.Name = f.Manufacturer
ORDER BY f.rowid;

-- Steppers: the rated torque is the usable torque at low speed, the peak torque the holding
-- torque, Kt the holding torque per ampere of rated phase current.
-- Servos and direct drives: Kt in N·m per A rms, chosen so that the back-EMF at top speed
-- (line to line, peak: Kt x omega x sqrt(2/3)) stays below the drive's DC bus (sqrt(2) x the
-- supply); the peak torque about three times the rated, so that the peak curve stays above the
-- continuous one up to top speed, on the lower-voltage drives too.
CREATE TEMP TABLE SampleMotor (
    Family TEXT, ProductKey TEXT, MaxRpm DOUBLE, RatedNm DOUBLE, PeakNm DOUBLE,
    InertiaKgCm2 DOUBLE, Kt DOUBLE, MassKg DOUBLE, BrakeInertiaKgCm2 DOUBLE, BrakeMassKg DOUBLE,
    BrakeOptional INTEGER, Voltage DOUBLE
);
INSERT INTO SampleMotor VALUES
    ('AX Servo', 'AX-005', 6000, 0.16, 0.48, 0.025, 0.21, 0.35, 0, 0, 0, 230),
    ('AX Servo', 'AX-010', 6000, 0.32, 0.95, 0.051, 0.33, 0.50, 0.003, 0.15, -1, 230),
    ('AX Servo', 'AX-020', 6000, 0.64, 1.91, 0.14, 0.39, 0.90, 0.006, 0.25, -1, 230),
    ('AX Servo', 'AX-040', 6000, 1.27, 3.82, 0.26, 0.47, 1.30, 0.006, 0.25, -1, 230),
    ('AX Servo', 'AX-075', 5000, 2.39, 7.16, 0.87, 0.59, 2.60, 0.025, 0.60, -1, 230),
    ('AX Servo', 'AX-100', 5000, 3.18, 9.55, 1.51, 0.68, 4.30, 0.08, 1.00, -1, 230),
    ('AX Servo', 'AX-150', 5000, 4.77, 14.3, 2.30, 0.72, 5.50, 0.08, 1.00, -1, 230),
    ('AX Servo', 'AX-200', 5000, 6.37, 19.1, 3.19, 0.74, 7.00, 0.20, 1.50, -1, 230),
    ('AS Step', 'AS-17S', 3000, 0.32, 0.40, 0.054, 0.24, 0.28, 0, 0, 0, 48),
    ('AS Step', 'AS-17L', 3000, 0.42, 0.52, 0.082, 0.31, 0.36, 0, 0, 0, 48),
    ('AS Step', 'AS-23S', 2000, 0.88, 1.10, 0.28, 0.39, 0.60, 0, 0, 0, 48),
    ('AS Step', 'AS-23L', 2000, 1.52, 1.90, 0.48, 0.68, 1.05, 0, 0, 0, 48),
    ('AS Step', 'AS-34S', 1500, 3.60, 4.50, 1.40, 0.75, 1.70, 0, 0, 0, 48),
    ('AS Step', 'AS-34L', 1500, 6.80, 8.50, 2.70, 1.42, 2.90, 0.10, 0.40, -1, 48),
    ('AD Torque', 'AD-130', 600, 6.0, 18.0, 28, 2.1, 5.2, 0, 0, 0, 400),
    ('AD Torque', 'AD-175', 500, 15, 45, 95, 3.4, 9.8, 0, 0, 0, 400),
    ('AD Torque', 'AD-230', 400, 40, 120, 420, 6.8, 18.5, 0, 0, 0, 400),
    ('AD Torque', 'AD-290', 300, 90, 270, 1450, 11.5, 32, 0, 0, 0, 400),
    ('BL Servo', 'BL-060-04', 6000, 1.3, 4.0, 0.34, 0.82, 1.4, 0.02, 0.3, -1, 400),
    ('BL Servo', 'BL-060-06', 6000, 1.9, 5.7, 0.50, 0.85, 1.7, 0.02, 0.3, -1, 400),
    ('BL Servo', 'BL-080-08', 5000, 2.4, 7.2, 1.1, 0.95, 2.8, 0.06, 0.5, -1, 400),
    ('BL Servo', 'BL-080-12', 5000, 3.5, 10.5, 1.6, 1.0, 3.6, 0.06, 0.5, -1, 400),
    ('BL Servo', 'BL-100-15', 4500, 4.8, 14.4, 4.3, 1.25, 5.9, 0.25, 0.9, -1, 400),
    ('BL Servo', 'BL-100-20', 4500, 6.4, 19.2, 5.9, 1.3, 7.2, 0.25, 0.9, -1, 400),
    ('BL Servo', 'BL-130-30', 3000, 9.5, 28.5, 13.0, 1.55, 10.5, 0.7, 1.8, -1, 400),
    ('BL Servo', 'BL-130-45', 3000, 14.3, 43.0, 19.5, 1.6, 13.8, 0.7, 1.8, -1, 400),
    ('BL Servo', 'BL-180-55', 2500, 26.0, 78.0, 62, 1.9, 22.0, 1.9, 3.4, 0, 400),
    ('BL Servo', 'BL-180-75', 2500, 35.8, 107.0, 86, 2.0, 27.5, 1.9, 3.4, 0, 400),
    ('BR Ring Torque', 'BR-210-10', 500, 10, 30, 130, 2.8, 8.5, 0, 0, 0, 400),
    ('BR Ring Torque', 'BR-210-20', 500, 20, 60, 190, 3.1, 11.8, 0, 0, 0, 400),
    ('BR Ring Torque', 'BR-300-50', 350, 50, 150, 820, 7.2, 22.0, 0, 0, 0, 400),
    ('BR Ring Torque', 'BR-300-80', 350, 80, 240, 1130, 8.0, 28.5, 0, 0, 0, 400),
    ('BR Ring Torque', 'BR-400-200', 200, 200, 600, 4300, 18.5, 58.0, 0, 0, 0, 400),
    ('CS Compact Servo', 'CS-40-01', 4000, 0.32, 0.96, 0.048, 0.070, 0.45, 0, 0, 0, 48),
    ('CS Compact Servo', 'CS-40-02', 4000, 0.64, 1.92, 0.092, 0.072, 0.62, 0, 0, 0, 48),
    ('CS Compact Servo', 'CS-60-04', 4000, 1.27, 3.80, 0.29, 0.095, 1.25, 0.006, 0.25, -1, 48),
    ('CS Compact Servo', 'CS-60-06', 4000, 1.91, 5.70, 0.42, 0.105, 1.55, 0.006, 0.25, -1, 48),
    ('CS Compact Servo', 'CS-80-07', 4000, 2.39, 7.20, 1.05, 0.115, 2.45, 0.025, 0.60, -1, 48),
    ('CH Hybrid Step', 'CH-17-045', 3000, 0.36, 0.45, 0.068, 0.26, 0.32, 0, 0, 0, 48),
    ('CH Hybrid Step', 'CH-17-065', 3000, 0.52, 0.65, 0.102, 0.32, 0.45, 0, 0, 0, 48),
    ('CH Hybrid Step', 'CH-23-130', 2400, 1.04, 1.30, 0.30, 0.46, 0.72, 0, 0, 0, 48),
    ('CH Hybrid Step', 'CH-23-220', 2400, 1.76, 2.20, 0.52, 0.55, 1.15, 0, 0, 0, 48),
    ('CH Hybrid Step', 'CH-24-300', 2000, 2.40, 3.00, 0.90, 0.60, 1.45, 0, 0, 0, 48),
    ('CH Hybrid Step', 'CH-34-450', 1800, 3.60, 4.50, 1.40, 0.75, 1.90, 0, 0, 0, 48),
    ('CH Hybrid Step', 'CH-34-850', 1500, 6.80, 8.50, 2.70, 1.21, 3.10, 0.10, 0.40, -1, 48),
    ('CD Direct Drive', 'CD-100-03', 800, 3.0, 9.0, 12, 1.1, 3.6, 0, 0, 0, 230),
    ('CD Direct Drive', 'CD-150-09', 600, 9.0, 27, 60, 2.4, 7.4, 0, 0, 0, 230),
    ('CD Direct Drive', 'CD-200-25', 450, 25, 75, 260, 4.6, 14.0, 0, 0, 0, 230),
    ('CD Direct Drive', 'CD-250-60', 300, 60, 180, 890, 8.9, 25.0, 0, 0, 0, 230);

INSERT INTO MotorData (Manufacturer, MotorFamily, ProductKey, StandardDrive, MaxSpeed,
                       NominalTorque, MaxTorque, Inertia, Kt, Weight, BrakeInertia, BrakeWeight,
                       GearRatio, GearInertia, Comment, Voltage, BrakeOptional)
SELECT f.Manufacturer, f.ID, s.ProductKey, 0, s.MaxRpm / 60.0, s.RatedNm, s.PeakNm,
       s.InertiaKgCm2 * 1e-4, s.Kt, s.MassKg * 9.80665, s.BrakeInertiaKgCm2 * 1e-4,
       s.BrakeMassKg * 9.80665, 0, 0,
       'Sample data, invented for demonstration: not a real product.', s.Voltage,
       s.BrakeOptional
FROM SampleMotor s JOIN MotorFamilies f ON f.Name = s.Family
ORDER BY s.rowid;

-- Drives offered per family: the main drive first (it becomes the standard drive), then a
-- drive for a lower supply voltage where the family has one. Torque factors are the share of
-- the motor's rated and peak torque the drive's current allows.
CREATE TEMP TABLE SampleDriveOption (
    Family TEXT, Position INTEGER, Prefix TEXT, SupplyVoltage DOUBLE, RatedFactor DOUBLE,
    PeakFactor DOUBLE
);
INSERT INTO SampleDriveOption VALUES
    ('AX Servo', 1, 'AXD', 230, 1.0, 1.0),
    ('AX Servo', 2, 'AXD', 115, 1.0, 0.8),
    ('AS Step', 1, 'ASD', 48, 1.0, 1.0),
    ('AS Step', 2, 'ASD', 24, 1.0, 1.0),
    ('AD Torque', 1, 'ADD', 400, 1.0, 1.0),
    ('BL Servo', 1, 'BLD', 400, 1.0, 1.0),
    ('BL Servo', 2, 'BLD', 230, 1.0, 0.9),
    ('BR Ring Torque', 1, 'BRD', 400, 1.0, 1.0),
    ('CS Compact Servo', 1, 'CSD', 48, 1.0, 1.0),
    ('CS Compact Servo', 2, 'CSD', 24, 1.0, 1.0),
    ('CH Hybrid Step', 1, 'CHD', 48, 1.0, 1.0),
    ('CH Hybrid Step', 2, 'CHD', 24, 0.9, 0.9),
    ('CD Direct Drive', 1, 'CDD', 230, 1.0, 1.0);

-- Torques in lb·in (unit 56) are the N·m figures divided by 0.1129848 N·m per lb·in.
INSERT INTO Drives (Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID, SupplyVoltage)
SELECT o.Prefix || substr(s.ProductKey, instr(s.ProductKey, '-')) || ' ' ||
           CAST(CAST(o.SupplyVoltage AS INTEGER) AS TEXT) || 'V',
       d.ID,
       round(s.RatedNm * o.RatedFactor /
             (CASE sf.TorqueUnitID WHEN 56 THEN 0.1129848 ELSE 1 END), 2),
       round(s.PeakNm * o.PeakFactor /
             (CASE sf.TorqueUnitID WHEN 56 THEN 0.1129848 ELSE 1 END), 2),
       sf.TorqueUnitID, o.SupplyVoltage
FROM SampleDriveOption o
JOIN SampleMotor s ON s.Family = o.Family
JOIN SampleFamily sf ON sf.Family = s.Family
JOIN MotorData d ON d.ProductKey = s.ProductKey
ORDER BY o.Position, s.rowid;

UPDATE MotorData SET StandardDrive = (SELECT min(ID) FROM Drives WHERE MotorID = MotorData.ID);

-- Curve shapes as fractions of the motor's maximum speed and of the drive's rated (continuous
-- curve) or peak torque. A drive on a supply below the motor's voltage reaches proportionally
-- lower speeds.
CREATE TEMP TABLE SampleCurveShape (
    Curve TEXT, PeakCurve INTEGER, Point INTEGER, SpeedFraction DOUBLE, TorqueFraction DOUBLE
);
INSERT INTO SampleCurveShape VALUES
    ('servo', 0, 1, 0, 1.0), ('servo', 0, 2, 0.5, 1.0), ('servo', 0, 3, 0.75, 0.95),
    ('servo', 0, 4, 0.9, 0.85), ('servo', 0, 5, 1.0, 0.7),
    ('servo', -1, 1, 0, 1.0), ('servo', -1, 2, 0.4, 1.0), ('servo', -1, 3, 0.6, 0.85),
    ('servo', -1, 4, 0.8, 0.55), ('servo', -1, 5, 1.0, 0.3),
    ('step', 0, 1, 0, 1.0), ('step', 0, 2, 0.1, 0.95), ('step', 0, 3, 0.25, 0.8),
    ('step', 0, 4, 0.5, 0.55), ('step', 0, 5, 0.75, 0.38), ('step', 0, 6, 1.0, 0.25),
    ('step', -1, 1, 0, 1.0), ('step', -1, 2, 0.1, 1.0), ('step', -1, 3, 0.25, 0.85),
    ('step', -1, 4, 0.5, 0.6), ('step', -1, 5, 0.75, 0.42), ('step', -1, 6, 1.0, 0.3),
    ('dd', 0, 1, 0, 1.0), ('dd', 0, 2, 0.5, 1.0), ('dd', 0, 3, 0.8, 0.9), ('dd', 0, 4, 1.0, 0.75),
    ('dd', -1, 1, 0, 1.0), ('dd', -1, 2, 0.3, 1.0), ('dd', -1, 3, 0.6, 0.7),
    ('dd', -1, 4, 0.85, 0.45), ('dd', -1, 5, 1.0, 0.3);

-- Speeds in rpm (unit 11); torques in the drive's torque unit.
INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, Speed, SpeedUnitID,
                              Torque, TorqueUnitID)
SELECT d.ID, v.ID, v.SupplyVoltage, c.PeakCurve,
       round(c.SpeedFraction * s.MaxRpm * min(1.0, v.SupplyVoltage / s.Voltage), 1), 11,
       round(c.TorqueFraction * (CASE c.PeakCurve WHEN 0 THEN v.RatedTorque ELSE v.MaxTorque END),
             4),
       v.TorqueUnitID
FROM Drives v
JOIN MotorData d ON d.ID = v.MotorID
JOIN SampleMotor s ON s.ProductKey = d.ProductKey
JOIN SampleFamily sf ON sf.Family = s.Family
JOIN SampleCurveShape c ON c.Curve = sf.Curve
ORDER BY v.ID, c.PeakCurve, c.Point;

-- Additional data lines for the data sheet; units typed as text, none from the unit lists.
INSERT INTO MotorAddData (ID, "Data", "Value", UnitText, UnitTypeID, UnitID)
SELECT d.ID, 'Protection class',
       CASE sf.Curve WHEN 'servo' THEN 'IP65' WHEN 'dd' THEN 'IP54' ELSE 'IP40' END, '', -1, -1
FROM MotorData d JOIN SampleMotor s ON s.ProductKey = d.ProductKey
JOIN SampleFamily sf ON sf.Family = s.Family
ORDER BY d.ID;
INSERT INTO MotorAddData (ID, "Data", "Value", UnitText, UnitTypeID, UnitID)
SELECT d.ID, 'Insulation class', 'F', '', -1, -1 FROM MotorData d ORDER BY d.ID;
