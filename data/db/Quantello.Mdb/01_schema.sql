-- The system database: unit catalogue, conversion factors, parameter catalogue and feature
-- switches. Both programs only read it. Rows are read in stored (insertion) order where the
-- order matters, so every script inserts its rows in the order given.

CREATE TABLE UnitList (
    "Active"    INTEGER NOT NULL DEFAULT -1,   -- Yes/No: rows with 0 are not loaded
    "ID"        INTEGER NOT NULL UNIQUE,       -- unit identifier stored with every value
    "Type"      INTEGER NOT NULL,              -- unit type code
    "Class"     TEXT NOT NULL COLLATE NOCASE,  -- "M", "EE" or "NA" (both systems)
    "Text"      TEXT NOT NULL COLLATE NOCASE,  -- display text; "n" stands for a revolution
    "Default"   INTEGER NOT NULL DEFAULT 0,    -- Yes/No: taken when a setting asks for the default
    "BasicUnit" INTEGER NOT NULL DEFAULT 0     -- Yes/No: calculations hold values of the type in it
);

CREATE TABLE ConversionFactors (
    "From"    INTEGER NOT NULL,
    "To"      INTEGER NOT NULL,
    "Factor"  REAL NOT NULL,   -- value in From x Factor / Divisor = value in To
    "Divisor" REAL NOT NULL    -- Factor -1: reciprocal partners; Factor and Divisor 0: no ratio
);

CREATE TABLE ParameterSetup (
    "ID"      INTEGER PRIMARY KEY AUTOINCREMENT,
    "Index"   INTEGER NOT NULL UNIQUE,  -- orders the rows; an owner's rows are its slots in order
    "MechID"  INTEGER NOT NULL,         -- owner: mechanism, motor (10-18) or load (20-24) type,
                                        -- 30 profile segment, 40 Quick Setup
    "UnitID"  INTEGER NOT NULL,         -- the unit TYPE of the parameter
    "Status"  INTEGER NOT NULL,         -- 0 required, 1 optional, 2 one of alternative entries
    "TextID"  INTEGER NOT NULL,         -- string-table number of the label
    "HelpID"  INTEGER NOT NULL          -- help topic number x 100 + slot
);

CREATE TABLE FunctionalitySettings (
    "Customization"  INTEGER NOT NULL,
    "JerkLimitation" INTEGER NOT NULL,
    "HoldingBrake"   INTEGER NOT NULL,
    "ComponentDB"    INTEGER NOT NULL
);
