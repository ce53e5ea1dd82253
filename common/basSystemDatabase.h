#pragma once

// The system database "Quantello.Mdb": the unit catalogue, the conversion factors between units,
// the parameter catalogue and the feature switches, read once into memory. Both programs read it;
// where the catalog program differs (its messages, no feature switches, the parameter catalogue
// in stored order) the routines ask which program is running.

#include <memory>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "platform/Db.h"

// One active row of the unit list.
struct tUnit {
    int ID = 0;
    int Type = 0;
    std::string Class;  // "M" Metric, "EE" English Engineering, "NA" both systems
    std::string Text;   // display text
    bool Default = false;
    bool BasicUnit = false;
};

// One row of the conversion factor table: a value in From times Factor gives the value in To.
// Factor -1 marks reciprocal partners, 0 a pair without a proportional relation.
struct tConversionFactor {
    int From = 0;
    int To = 0;
    double Factor = 0.0;
};

// One row of the parameter catalogue with the units a new parameter gets in each unit system.
struct tParameterSetup {
    int MechID =
        0;  // owner: mechanism, motor (10-18) or load (20-24) type, 30 segment, 40 Quick Setup
    int UnitID = 0;  // the unit TYPE of the parameter
    int Status = 0;  // 0 marks a required entry
    int TextID = 0;  // string-table number of the label
    int HelpID = 0;
    int EEUnitID = 0;
    int MetricUnitID = 0;
    double EEFactor = 1.0;      // from EEUnitID to the basic unit of the row
    double MetricFactor = 1.0;  // from MetricUnitID to the basic unit of the row
    std::string EEUnitText;
    std::string MetricUnitText;
};

// The open system database; empty while closed.
extern std::unique_ptr<dao::Database> goSystemDb;

// The in-memory tables; each count always equals the size of its array.
extern std::vector<tUnit> gaUnits;
extern int gnUnitCount;
extern std::vector<tConversionFactor> gaConversionFactors;
extern int gnConversionFactorCount;
extern std::vector<tParameterSetup> gaParameterSetup;
extern int gnParameterSetupCount;

// Feature switches of the sizing program.
extern bool gbCustomization;
extern bool gbJerkLimitation;
extern bool gbHoldingBrake;
extern bool gbComponentDB;

// Opens gsSystemDatabase into goSystemDb; shows a critical message and returns False on failure.
bool mbFctOpenSystemDatabase();
// Reads the active rows of the unit list.
bool mbFctLoadUnitList();
// Reads the conversion factor table, combining Factor and Divisor into one factor.
bool mbFctLoadConversionFactors();
// Builds the parameter catalogue with the units the current unit settings choose; resolves
// default unit settings (-1) into positions.
bool mbFctLoadParameterSetup();
// Reads the four feature switches (sizing program only).
bool mbFctReadFunctionalitySettings();
// Closes the system database; never fails.
void mSubCloseSystemDatabase();
// The display form of a stored unit text: trimmed, and with the English language the "n"
// (revolution) notation written out ("n/min" becomes "rpm").
std::string msFctLocalizeUnitText(const std::string& sText);
