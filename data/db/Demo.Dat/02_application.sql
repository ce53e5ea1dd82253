-- The sample application "Demo.Dat", as the program saves it from the template. Invented for
-- this program, with physically plausible values in Metric units; each axis carries the motor
-- that the search of the sample catalog "SampleMotors.UDB" (every manufacturer and motor type,
-- no brake asked for) finds as its optimum:
--   Axis 1, a horizontal X table on a 16 x 10 ball screw behind a bellows coupling, carrying a
--     25 kg fixture through 300 mm strokes at 0.5 m/s (3000 rpm at the screw) against a 200 N
--     cutting force while it moves at constant speed; motor CS-60-04 on its 48 V drive;
--   Axis 2, a vertical Z lift on a Tr 20 x 4 trapezoidal screw, with the motor's holding brake,
--     raising 40 kg by 200 mm at 0.1 m/s and lowering it again, with S-curve ramps; motor
--     AX-040 on its 115 V drive;
--   Axis 3, a parcel conveyor behind a 10:1 gearbox, 80 mm pulleys, indexing 30 kg of parcels
--     500 mm in 1.5 s at 0.4 m/s; motor AX-100 on its 115 V drive.
-- Axes 1 and 3 were entered through the trapezoidal Quick Setup, axis 2 segment by segment.
-- The rows of each table are inserted in the order the program writes them: they belong to
-- their axis and mechanism by that order alone. The comment on each value row names it.

-- The rows of an empty profile segment, in record order.
CREATE TEMP TABLE EmptySegment (Position, MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID);
INSERT INTO EmptySegment VALUES
    (0, 30, 0, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- Initial Velocity
    (1, 30, 0, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- Final Velocity
    (2, 30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- Acceleration
    (3, 30, 0, 22, 77, 1, 1, 134, 's', 1702),  -- Duration
    (4, 30, 0, 1, 7, 1, 1, 136, 'mm', 1704),  -- Distance
    (5, 30, 1, 0, 0, 1, 1, 150, '', 1705),  -- Load Weight Applied
    (6, 30, 1, 0, 0, 1, 1, 394, '', 1706);  -- Thrust Forces Applied

-- Axis 1: X table, ball screw 16x10
INSERT INTO AxisData (Number, Description, ParentAxis, ChildAxis, MotorDefined, MotorIdentifier, MotorManufacturer, MotorProductFamily, MotorProductKey, Drive, MotorDataNumber, NumberOfMechanisms, LoadDefined, LoadIdentifier, LoadDataNumber, MotionMode, BrakeAppliedAtZeroSpeed, NumberOfMotionSegments, QuickSetupDefined, QuickSetupMode, JerkLimitationActive, JerkLimitation) VALUES
    (1, 'X table, ball screw 16x10', -1, -1, -1, 18, 'Sample Corvid Electric', 'CS Compact Servo', 'CS-60-04', 'CSD-60-04 48V', 10, 2, -1, 20, 1, 1, 0, 25, -1, 1, 0, 0);
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (18, 4000, 5, 11, 0.016666666666666666, 0, 251, 'rpm', 1600),  -- Motor: Max. Speed
    (18, 1.27, 12, 55, 1, 0, 252, 'N·m', 1601),  -- Motor: Rated Torque
    (18, 3.8, 12, 55, 1, 0, 253, 'N·m', 1602),  -- Motor: Peak Torque
    (18, 0.29, 13, 94, 0.0001, 0, 220, 'kg·cm²', 1603),  -- Motor: Rotor Inertia
    (18, 0.095, 17, 68, 1, 1, 53, 'N·m/A', 1604),  -- Motor: Torque Constant
    (18, 1.25, 11, 49, 9.80665, 1, 50, 'kg', 1605),  -- Motor: Weight
    (18, 0, 13, 94, 0.0001, 1, 361, 'kg·cm²', 1606),  -- Motor: Brake Inertia
    (18, 0, 20, 75, 1, 1, 362, ':1', 1607),  -- Motor: Gear Ratio
    (18, 0, 13, 94, 0.0001, 1, 363, 'kg·cm²', 1608),  -- Motor: Gear Inertia
    (18, 0, 11, 49, 9.80665, 1, 559, 'kg', 1609);  -- Motor: Brake Weight
INSERT INTO MechData (Identifier, TextID, Manufacturer, ProductKey, DataNumber) VALUES (2, 95, '', '', 5);  -- Coupling
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (2, 40, 3, 7, 1, 0, 81, 'mm', 300),  -- Coupling: Outer Diameter
    (2, 8, 3, 7, 1, 1, 82, 'mm', 301),  -- Coupling: Inner Diameter
    (2, 50, 3, 7, 1, 2, 431, 'mm', 302),  -- Coupling: Length
    (2, 0, 11, 49, 9.80665, 2, 50, 'kg', 303),  -- Coupling: Weight
    (2, 2.7, 14, 62, 1, 2, 83, 'g/cm³', 304);  -- Coupling: Density
INSERT INTO MechData (Identifier, TextID, Manufacturer, ProductKey, DataNumber) VALUES (5, 10, '', '', 12);  -- Leadscrew
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (5, 16, 3, 7, 1, 0, 91, 'mm', 600),  -- Leadscrew: Screw Diameter
    (5, 500, 3, 7, 1, 0, 92, 'mm', 601),  -- Leadscrew: Screw Length
    (5, 7.85, 14, 62, 1, 0, 143, 'g/cm³', 602),  -- Leadscrew: Screw Density
    (5, 10, 10, 41, -1, 0, 49, 'mm/rev', 603),  -- Leadscrew: Pitch / Lead
    (5, 90, 19, 74, 1, 1, 68, '%', 604),  -- Leadscrew: Efficiency
    (5, 0.01, 0, 0, 1, 1, 76, '', 605),  -- Leadscrew: Friction Coefficient
    (5, 0.05, 12, 55, 1, 1, 144, 'N·m', 606),  -- Leadscrew: Preload Torque
    (5, 200, 11, 51, 1, 1, 77, 'N', 607),  -- Leadscrew: Thrust Force
    (5, 15, 11, 49, 9.80665, 1, 145, 'kg', 608),  -- Leadscrew: Table Weight
    (5, 0, 21, 76, 1, 1, 79, 'deg', 609),  -- Leadscrew: Mounting Angle
    (5, 0, 13, 94, 1e-04, 1, 80, 'kg·cm²', 610),  -- Leadscrew: Added Inertia
    (5, 3000, 4, 11, 0.016666666666666666, 1, 146, 'rpm', 611);  -- Leadscrew: Terminal Velocity
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (20, 25, 11, 49, 9.80665, 0, 50, 'kg', 1600);  -- load: Weight
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 1: Initial Velocity
    (30, 0.5, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 1: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 1: Acceleration
    (30, 0, 22, 77, 1, 1, 134, 's', 1702),  -- segment 1: Duration
    (30, 25, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 1: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 1: Load Weight Applied
    (30, 0, 0, 0, 1, 1, 394, '', 1706);  -- segment 1: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0.5, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 2: Initial Velocity
    (30, 0.5, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 2: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 2: Acceleration
    (30, 0, 22, 77, 1, 1, 134, 's', 1702),  -- segment 2: Duration
    (30, 250, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 2: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 2: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 2: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0.5, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 3: Initial Velocity
    (30, 0, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 3: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 3: Acceleration
    (30, 0, 22, 77, 1, 1, 134, 's', 1702),  -- segment 3: Duration
    (30, 25, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 3: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 3: Load Weight Applied
    (30, 0, 0, 0, 1, 1, 394, '', 1706);  -- segment 3: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 4: Initial Velocity
    (30, 0, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 4: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 4: Acceleration
    (30, 0.4, 22, 77, 1, 1, 134, 's', 1702),  -- segment 4: Duration
    (30, 0, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 4: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 4: Load Weight Applied
    (30, 0, 0, 0, 1, 1, 394, '', 1706);  -- segment 4: Thrust Forces Applied
-- Segments 5 to 25 are empty.
WITH RECURSIVE Segment(Number) AS (SELECT 5 UNION ALL SELECT Number + 1 FROM Segment WHERE Number < 25)
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID)
SELECT MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID
FROM Segment, EmptySegment ORDER BY Segment.Number, EmptySegment.Position;
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (40, 0.5, 4, 18, 1000, 1, 147, 'm/s', 1700),  -- Quick Setup: Velocity
    (40, 0, 22, 77, 1, 1, 139, 's', 1701),  -- Quick Setup: Total Time
    (40, 300, 1, 7, 1, 1, 136, 'mm', 1702),  -- Quick Setup: Distance
    (40, 0.1, 22, 77, 1, 1, 137, 's', 1703),  -- Quick Setup: Accel. Time
    (40, 0.1, 22, 77, 1, 1, 138, 's', 1704),  -- Quick Setup: Decel.Time
    (40, 0.4, 22, 77, 1, 1, 148, 's', 1705);  -- Quick Setup: Dwell Time

-- Axis 2: Z lift, Tr 20x4 screw, holding brake
INSERT INTO AxisData (Number, Description, ParentAxis, ChildAxis, MotorDefined, MotorIdentifier, MotorManufacturer, MotorProductFamily, MotorProductKey, Drive, MotorDataNumber, NumberOfMechanisms, LoadDefined, LoadIdentifier, LoadDataNumber, MotionMode, BrakeAppliedAtZeroSpeed, NumberOfMotionSegments, QuickSetupDefined, QuickSetupMode, JerkLimitationActive, JerkLimitation) VALUES
    (2, 'Z lift, Tr 20x4 screw, holding brake', -1, -1, -1, 18, 'Sample Arcturus Motion', 'AX Servo', 'AX-040', 'AXD-040 115V', 10, 2, -1, 20, 1, 1, -1, 25, 0, 0, -1, 20);
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (18, 6000, 5, 11, 0.016666666666666666, 0, 251, 'rpm', 1600),  -- Motor: Max. Speed
    (18, 1.27, 12, 55, 1, 0, 252, 'N·m', 1601),  -- Motor: Rated Torque
    (18, 3.06, 12, 55, 1, 0, 253, 'N·m', 1602),  -- Motor: Peak Torque
    (18, 0.26, 13, 94, 0.0001, 0, 220, 'kg·cm²', 1603),  -- Motor: Rotor Inertia
    (18, 0.47, 17, 68, 1, 1, 53, 'N·m/A', 1604),  -- Motor: Torque Constant
    (18, 1.3, 11, 49, 9.80665, 1, 50, 'kg', 1605),  -- Motor: Weight
    (18, 0, 13, 94, 0.0001, 1, 361, 'kg·cm²', 1606),  -- Motor: Brake Inertia
    (18, 0, 20, 75, 1, 1, 362, ':1', 1607),  -- Motor: Gear Ratio
    (18, 0, 13, 94, 0.0001, 1, 363, 'kg·cm²', 1608),  -- Motor: Gear Inertia
    (18, 0, 11, 49, 9.80665, 1, 559, 'kg', 1609);  -- Motor: Brake Weight
INSERT INTO MechData (Identifier, TextID, Manufacturer, ProductKey, DataNumber) VALUES (72, 626, '', '', 6);  -- Brake
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (72, 0.12, 13, 94, 1e-04, 2, 361, 'kg·cm²', 1300),  -- Brake: Brake Inertia
    (72, 0, 3, 7, 1, 2, 81, 'mm', 1301),  -- Brake: Outer Diameter
    (72, 0, 3, 7, 1, 1, 82, 'mm', 1302),  -- Brake: Inner Diameter
    (72, 0, 3, 7, 1, 2, 89, 'mm', 1303),  -- Brake: Thickness
    (72, 0, 11, 49, 9.80665, 2, 50, 'kg', 1304),  -- Brake: Weight
    (72, 0, 14, 62, 1, 2, 83, 'g/cm³', 1305);  -- Brake: Density
INSERT INTO MechData (Identifier, TextID, Manufacturer, ProductKey, DataNumber) VALUES (5, 10, '', '', 12);  -- Leadscrew
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (5, 20, 3, 7, 1, 0, 91, 'mm', 600),  -- Leadscrew: Screw Diameter
    (5, 400, 3, 7, 1, 0, 92, 'mm', 601),  -- Leadscrew: Screw Length
    (5, 7.85, 14, 62, 1, 0, 143, 'g/cm³', 602),  -- Leadscrew: Screw Density
    (5, 4, 10, 41, -1, 0, 49, 'mm/rev', 603),  -- Leadscrew: Pitch / Lead
    (5, 35, 19, 74, 1, 1, 68, '%', 604),  -- Leadscrew: Efficiency
    (5, 0.05, 0, 0, 1, 1, 76, '', 605),  -- Leadscrew: Friction Coefficient
    (5, 0, 12, 55, 1, 1, 144, 'N·m', 606),  -- Leadscrew: Preload Torque
    (5, 0, 11, 49, 9.80665, 1, 77, 'kg', 607),  -- Leadscrew: Thrust Force
    (5, 8, 11, 49, 9.80665, 1, 145, 'kg', 608),  -- Leadscrew: Table Weight
    (5, 90, 21, 76, 1, 1, 79, 'deg', 609),  -- Leadscrew: Mounting Angle
    (5, 0, 13, 94, 1e-04, 1, 80, 'kg·cm²', 610),  -- Leadscrew: Added Inertia
    (5, 0, 4, 11, 0.016666666666666666, 1, 146, 'rpm', 611);  -- Leadscrew: Terminal Velocity
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (20, 40, 11, 49, 9.80665, 0, 50, 'kg', 1600);  -- load: Weight
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 1: Initial Velocity
    (30, 0.1, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 1: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 1: Acceleration
    (30, 0.25, 22, 77, 1, 1, 134, 's', 1702),  -- segment 1: Duration
    (30, 12.5, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 1: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 1: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 1: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0.1, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 2: Initial Velocity
    (30, 0.1, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 2: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 2: Acceleration
    (30, 1.75, 22, 77, 1, 1, 134, 's', 1702),  -- segment 2: Duration
    (30, 175, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 2: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 2: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 2: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0.1, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 3: Initial Velocity
    (30, 0, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 3: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 3: Acceleration
    (30, 0.25, 22, 77, 1, 1, 134, 's', 1702),  -- segment 3: Duration
    (30, 12.5, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 3: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 3: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 3: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 4: Initial Velocity
    (30, 0, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 4: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 4: Acceleration
    (30, 1, 22, 77, 1, 1, 134, 's', 1702),  -- segment 4: Duration
    (30, 0, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 4: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 4: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 4: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 5: Initial Velocity
    (30, -0.1, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 5: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 5: Acceleration
    (30, 0.25, 22, 77, 1, 1, 134, 's', 1702),  -- segment 5: Duration
    (30, -12.5, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 5: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 5: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 5: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, -0.1, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 6: Initial Velocity
    (30, -0.1, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 6: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 6: Acceleration
    (30, 1.75, 22, 77, 1, 1, 134, 's', 1702),  -- segment 6: Duration
    (30, -175, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 6: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 6: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 6: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, -0.1, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 7: Initial Velocity
    (30, 0, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 7: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 7: Acceleration
    (30, 0.25, 22, 77, 1, 1, 134, 's', 1702),  -- segment 7: Duration
    (30, -12.5, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 7: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 7: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 7: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 8: Initial Velocity
    (30, 0, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 8: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 8: Acceleration
    (30, 1, 22, 77, 1, 1, 134, 's', 1702),  -- segment 8: Duration
    (30, 0, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 8: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 8: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 8: Thrust Forces Applied
-- Segments 9 to 25 are empty.
WITH RECURSIVE Segment(Number) AS (SELECT 9 UNION ALL SELECT Number + 1 FROM Segment WHERE Number < 25)
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID)
SELECT MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID
FROM Segment, EmptySegment ORDER BY Segment.Number, EmptySegment.Position;
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (40, 0, 0, 0, 0, 0, 0, '', 0),  -- Quick Setup: ???
    (40, 0, 0, 0, 0, 0, 0, '', 0),  -- Quick Setup: ???
    (40, 0, 0, 0, 0, 0, 0, '', 0),  -- Quick Setup: ???
    (40, 0, 0, 0, 0, 0, 0, '', 0),  -- Quick Setup: ???
    (40, 0, 0, 0, 0, 0, 0, '', 0),  -- Quick Setup: ???
    (40, 0, 0, 0, 0, 0, 0, '', 0);  -- Quick Setup: ???

-- Axis 3: Parcel conveyor, gearbox 10:1
INSERT INTO AxisData (Number, Description, ParentAxis, ChildAxis, MotorDefined, MotorIdentifier, MotorManufacturer, MotorProductFamily, MotorProductKey, Drive, MotorDataNumber, NumberOfMechanisms, LoadDefined, LoadIdentifier, LoadDataNumber, MotionMode, BrakeAppliedAtZeroSpeed, NumberOfMotionSegments, QuickSetupDefined, QuickSetupMode, JerkLimitationActive, JerkLimitation) VALUES
    (3, 'Parcel conveyor, gearbox 10:1', -1, -1, -1, 18, 'Sample Arcturus Motion', 'AX Servo', 'AX-100', 'AXD-100 115V', 10, 2, -1, 20, 1, 1, 0, 25, -1, 1, -1, 25);
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (18, 5000, 5, 11, 0.016666666666666666, 0, 251, 'rpm', 1600),  -- Motor: Max. Speed
    (18, 3.18, 12, 55, 1, 0, 252, 'N·m', 1601),  -- Motor: Rated Torque
    (18, 7.64, 12, 55, 1, 0, 253, 'N·m', 1602),  -- Motor: Peak Torque
    (18, 1.51, 13, 94, 0.0001, 0, 220, 'kg·cm²', 1603),  -- Motor: Rotor Inertia
    (18, 0.68, 17, 68, 1, 1, 53, 'N·m/A', 1604),  -- Motor: Torque Constant
    (18, 4.3, 11, 49, 9.80665, 1, 50, 'kg', 1605),  -- Motor: Weight
    (18, 0, 13, 94, 0.0001, 1, 361, 'kg·cm²', 1606),  -- Motor: Brake Inertia
    (18, 0, 20, 75, 1, 1, 362, ':1', 1607),  -- Motor: Gear Ratio
    (18, 0, 13, 94, 0.0001, 1, 363, 'kg·cm²', 1608),  -- Motor: Gear Inertia
    (18, 0, 11, 49, 9.80665, 1, 559, 'kg', 1609);  -- Motor: Brake Weight
INSERT INTO MechData (Identifier, TextID, Manufacturer, ProductKey, DataNumber) VALUES (4, 9, '', '', 4);  -- Gearbox
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (4, 95, 19, 74, 1, 1, 68, '%', 500),  -- Gearbox: Efficiency
    (4, 0.25, 13, 94, 1e-04, 1, 52, 'kg·cm²', 501),  -- Gearbox: Inertia
    (4, 10, 20, 75, 1, 0, 90, ':1', 502),  -- Gearbox: Ratio
    (4, 2.5, 11, 49, 9.80665, 1, 50, 'kg', 503);  -- Gearbox: Weight
INSERT INTO MechData (Identifier, TextID, Manufacturer, ProductKey, DataNumber) VALUES (1, 8, '', '', 11);  -- Conveyor
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (1, 80, 3, 7, 1, 0, 70, 'mm', 200),  -- Conveyor: Drive Pulley Diameter
    (1, 1.5, 11, 49, 9.80665, 1, 72, 'kg', 201),  -- Conveyor: Drive Pulley Weight
    (1, 1, 0, 0, 1, 1, 73, '', 202),  -- Conveyor: Number of Idler Pulleys
    (1, 80, 3, 7, 1, 1, 74, 'mm', 203),  -- Conveyor: Idler Pulley Diameter
    (1, 1.5, 11, 49, 9.80665, 1, 75, 'kg', 204),  -- Conveyor: Idler Pulley Weight
    (1, 4, 11, 49, 9.80665, 1, 67, 'kg', 205),  -- Conveyor: Belt Weight
    (1, 0.3, 0, 0, 1, 1, 76, '', 206),  -- Conveyor: Friction Coefficient
    (1, 90, 19, 74, 1, 1, 68, '%', 207),  -- Conveyor: Efficiency
    (1, 0, 11, 49, 9.80665, 1, 77, 'kg', 208),  -- Conveyor: Thrust Force
    (1, 0, 21, 76, 1, 1, 79, 'deg', 209),  -- Conveyor: Mounting Angle
    (1, 0, 13, 94, 1e-04, 1, 80, 'kg·cm²', 210);  -- Conveyor: Added Inertia
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (20, 30, 11, 49, 9.80665, 0, 50, 'kg', 1600);  -- load: Weight
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 1: Initial Velocity
    (30, 0.4, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 1: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 1: Acceleration
    (30, 0, 22, 77, 1, 1, 134, 's', 1702),  -- segment 1: Duration
    (30, 50, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 1: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 1: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 1: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0.4, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 2: Initial Velocity
    (30, 0.4, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 2: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 2: Acceleration
    (30, 0, 22, 77, 1, 1, 134, 's', 1702),  -- segment 2: Duration
    (30, 400, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 2: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 2: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 2: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0.4, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 3: Initial Velocity
    (30, 0, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 3: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 3: Acceleration
    (30, 0, 22, 77, 1, 1, 134, 's', 1702),  -- segment 3: Duration
    (30, 50, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 3: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 3: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 3: Thrust Forces Applied
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (30, 0, 4, 18, 1000, 1, 132, 'm/s', 1700),  -- segment 4: Initial Velocity
    (30, 0, 4, 18, 1000, 1, 133, 'm/s', 1701),  -- segment 4: Final Velocity
    (30, 0, 7, 33, 1000, 1, 135, 'm/s²', 1703),  -- segment 4: Acceleration
    (30, 0.5, 22, 77, 1, 1, 134, 's', 1702),  -- segment 4: Duration
    (30, 0, 1, 7, 1, 1, 136, 'mm', 1704),  -- segment 4: Distance
    (30, 1, 0, 0, 1, 1, 150, '', 1705),  -- segment 4: Load Weight Applied
    (30, 1, 0, 0, 1, 1, 394, '', 1706);  -- segment 4: Thrust Forces Applied
-- Segments 5 to 25 are empty.
WITH RECURSIVE Segment(Number) AS (SELECT 5 UNION ALL SELECT Number + 1 FROM Segment WHERE Number < 25)
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID)
SELECT MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID
FROM Segment, EmptySegment ORDER BY Segment.Number, EmptySegment.Position;
INSERT INTO DataType (MechanismID, Data, UnitType, UnitID, Factor, Status, TextID, UnitText, HelpID) VALUES
    (40, 0.4, 4, 18, 1000, 1, 147, 'm/s', 1700),  -- Quick Setup: Velocity
    (40, 0, 22, 77, 1, 1, 139, 's', 1701),  -- Quick Setup: Total Time
    (40, 500, 1, 7, 1, 1, 136, 'mm', 1702),  -- Quick Setup: Distance
    (40, 0.25, 22, 77, 1, 1, 137, 's', 1703),  -- Quick Setup: Accel. Time
    (40, 0.25, 22, 77, 1, 1, 138, 's', 1704),  -- Quick Setup: Decel.Time
    (40, 0.5, 22, 77, 1, 1, 148, 's', 1705);  -- Quick Setup: Dwell Time
