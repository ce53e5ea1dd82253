-- The motor catalog format: six tables, no rows. New user catalogs are copies of this file.
-- Standard data of a motor are stored in basic units (unit list of the system database):
-- speed rev/s (type 5, unit 10), torque N·m (12, 55), inertia kg·m² (13, 59),
-- Kt (17, 68), weight N (11, 51), gear ratio (20, 20).
-- IDs are counters that are never reused, so a dangling reference can never name a new row.
-- Names compare and sort without regard to letter case.

CREATE TABLE ManufacturerInfo (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT COLLATE NOCASE,
    AddressLine1 TEXT,
    AddressLine2 TEXT,
    CityStateZip TEXT,
    WebSite TEXT,
    EMail TEXT,
    Phone TEXT,
    Fax TEXT,
    MinTorqueFactor DOUBLE,
    MaxTorqueFactor DOUBLE,
    MinInertiaFactor DOUBLE,
    MaxInertiaFactor DOUBLE
);

CREATE TABLE MotorFamilies (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT COLLATE NOCASE,
    Manufacturer INTEGER,
    MotorTypeID INTEGER
);

CREATE TABLE MotorData (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Manufacturer INTEGER,
    MotorFamily INTEGER,
    ProductKey TEXT COLLATE NOCASE,
    StandardDrive INTEGER,
    MaxSpeed DOUBLE,
    NominalTorque DOUBLE,
    MaxTorque DOUBLE,
    Inertia DOUBLE,
    Kt DOUBLE,
    Weight DOUBLE,
    BrakeInertia DOUBLE,
    BrakeWeight DOUBLE,
    GearRatio DOUBLE,
    GearInertia DOUBLE,
    Comment TEXT,
    Voltage DOUBLE,
    BrakeOptional YESNO,
    BusVoltage DOUBLE,
    TemperatureRise DOUBLE,
    MaxPeakDuration DOUBLE,
    MotorLengthWithBrake DOUBLE,
    MotorLengthWithoutBrake DOUBLE,
    FlangeSize TEXT
);

CREATE TABLE Drives (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT COLLATE NOCASE,
    MotorID INTEGER,
    RatedTorque DOUBLE,
    MaxTorque DOUBLE,
    TorqueUnitID INTEGER,
    SupplyVoltage DOUBLE
);

-- Points of speed/torque curves; a curve is the rows of one MotorID, DriveID and PeakCurve.
CREATE TABLE MotorPerformance (
    MotorID INTEGER,
    DriveID INTEGER,
    BusVoltage DOUBLE,
    PeakCurve YESNO,
    Speed DOUBLE,
    SpeedUnitID INTEGER,
    Torque DOUBLE,
    TorqueUnitID INTEGER
);

-- Additional data lines of a motor; ID is the motor's MotorData.ID.
CREATE TABLE MotorAddData (
    ID INTEGER,
    "Data" TEXT,
    "Value" TEXT,
    UnitText TEXT,
    UnitTypeID INTEGER,
    UnitID INTEGER
);

-- What the search and the editors look rows up by.
CREATE INDEX ManufacturerByName ON ManufacturerInfo (Name);
CREATE INDEX FamilyByManufacturer ON MotorFamilies (Manufacturer, Name);
CREATE INDEX MotorByFamily ON MotorData (Manufacturer, MotorFamily, ProductKey);
CREATE INDEX DriveByMotor ON Drives (MotorID, Name);
CREATE INDEX PointByMotorAndDrive ON MotorPerformance (MotorID, DriveID);
CREATE INDEX PointByDrive ON MotorPerformance (DriveID);
CREATE INDEX AddDataByMotor ON MotorAddData (ID);
