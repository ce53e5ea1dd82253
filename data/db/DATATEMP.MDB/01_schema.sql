-- The application file template. Every application file starts as a byte copy of this file;
-- nothing ever creates or alters a table or column of an application file.
--
-- Rows belong to their axis and mechanism by position alone, so the data tables have no key
-- and no index: they are read back in the order in which their rows were added (rowid order).
-- Whole-number columns hold 16-bit values and Yes/No columns -1 or 0, as the program reads
-- them; the checks keep a faulty write from storing anything else.

CREATE TABLE ProjectInfo (
    "ProjectTitle"  TEXT COLLATE NOCASE,
    "CompanyMarker" TEXT COLLATE NOCASE  -- "QV-P1": the format of this file
);

CREATE TABLE AxisData (
    "Number"                  INTEGER CHECK ("Number" BETWEEN -32768 AND 32767),
    "Description"             TEXT COLLATE NOCASE,
    "ParentAxis"              INTEGER CHECK ("ParentAxis" BETWEEN -32768 AND 32767),
    "ChildAxis"               INTEGER CHECK ("ChildAxis" BETWEEN -32768 AND 32767),
    "MotorDefined"            INTEGER CHECK ("MotorDefined" IN (-1, 0)),
    "MotorIdentifier"         INTEGER CHECK ("MotorIdentifier" BETWEEN -32768 AND 32767),
    "MotorManufacturer"       TEXT COLLATE NOCASE,
    "MotorProductFamily"      TEXT COLLATE NOCASE,
    "MotorProductKey"         TEXT COLLATE NOCASE,
    "Drive"                   TEXT COLLATE NOCASE,
    "MotorDataNumber"         INTEGER CHECK ("MotorDataNumber" BETWEEN -32768 AND 32767),
    "NumberOfMechanisms"      INTEGER CHECK ("NumberOfMechanisms" BETWEEN -32768 AND 32767),
    "LoadDefined"             INTEGER CHECK ("LoadDefined" IN (-1, 0)),
    "LoadIdentifier"          INTEGER CHECK ("LoadIdentifier" BETWEEN -32768 AND 32767),
    "LoadDataNumber"          INTEGER CHECK ("LoadDataNumber" BETWEEN -32768 AND 32767),
    "MotionMode"              INTEGER CHECK ("MotionMode" BETWEEN -32768 AND 32767),
    "BrakeAppliedAtZeroSpeed" INTEGER CHECK ("BrakeAppliedAtZeroSpeed" IN (-1, 0)),
    "NumberOfMotionSegments"  INTEGER CHECK ("NumberOfMotionSegments" BETWEEN -32768 AND 32767),
    "QuickSetupDefined"       INTEGER CHECK ("QuickSetupDefined" IN (-1, 0)),
    "QuickSetupMode"          INTEGER CHECK ("QuickSetupMode" BETWEEN -32768 AND 32767),
    "JerkLimitationActive"    INTEGER CHECK ("JerkLimitationActive" IN (-1, 0)),
    "JerkLimitation"          REAL
);

CREATE TABLE MechData (
    "Identifier"       INTEGER CHECK ("Identifier" BETWEEN -32768 AND 32767),
    "TextID"           INTEGER CHECK ("TextID" BETWEEN -32768 AND 32767),
    "Manufacturer"     TEXT COLLATE NOCASE,
    "ProductKey"       TEXT COLLATE NOCASE,
    "DataNumber"       INTEGER CHECK ("DataNumber" BETWEEN -32768 AND 32767),
    "FromConfigurator" INTEGER CHECK ("FromConfigurator" IN (-1, 0))  -- a configured reducer
);

CREATE TABLE DataType (
    "MechanismID" INTEGER CHECK ("MechanismID" BETWEEN -32768 AND 32767),
    "Data"        REAL,
    "UnitType"    INTEGER CHECK ("UnitType" BETWEEN -32768 AND 32767),
    "UnitID"      INTEGER CHECK ("UnitID" BETWEEN -32768 AND 32767),
    "Factor"      REAL,
    "Status"      INTEGER CHECK ("Status" BETWEEN -32768 AND 32767),
    "TextID"      INTEGER CHECK ("TextID" BETWEEN -32768 AND 32767),
    "UnitText"    TEXT COLLATE NOCASE,
    "HelpID"      INTEGER CHECK ("HelpID" BETWEEN -32768 AND 32767)
);

INSERT INTO ProjectInfo ("ProjectTitle", "CompanyMarker") VALUES ('Quantello Application', 'QV-P1');
