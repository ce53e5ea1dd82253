-- The look-up database: reference values the axis design editor offers beside a parameter.
-- Only read. The pick takes characters 2 to 5 of a coefficient and 2 to 4 of an efficiency,
-- so those texts start with a blank and hold the number right after it.

CREATE TABLE Coefficient (
    "ID"          INTEGER PRIMARY KEY AUTOINCREMENT,
    "Materials"   TEXT NOT NULL COLLATE NOCASE,
    "Coefficient" TEXT COLLATE NOCASE
);

CREATE TABLE Density (
    "ID"           INTEGER PRIMARY KEY AUTOINCREMENT,
    "Material"     TEXT NOT NULL COLLATE NOCASE,
    "MetricNumber" REAL,   -- g/cm3
    "EENumber"     REAL    -- lb/in3
);

CREATE TABLE Efficiency (
    "ID"         INTEGER PRIMARY KEY AUTOINCREMENT,
    "Mechanism"  TEXT NOT NULL COLLATE NOCASE,
    "Efficiency" TEXT COLLATE NOCASE
);
