#pragma once

// What the motor data entry window holds of the motor it shows, and the rules it applies to it,
// without any window: the standard data rows and their display units, the drive and curve unit
// conversions, the curve graph's points, the additional data list lines, and the write of the
// whole motor as one change of its catalog.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "catalog/data/CatalogRecords.h"

// The names that lead to one motor of a user catalog: the catalog's listed file name, the
// manufacturer, the motor family and the product key.
struct tMotorNames {
    std::string Database;
    std::string Manufacturer;
    std::string Family;
    std::string ProductKey;
    // All four names are known (no list of the window is empty).
    bool complete() const;
};

// One row of the Standard Data grid: its label text, the measure of the motor it shows, the
// quantity (unit type), whether its unit class follows the unit system ("M"/"EE") or is "NA",
// and the unit the catalog stores it in.
struct tStandardDataRow {
    int LabelText;
    double tMotorData::*Field;
    int UnitType;
    bool SystemClass;
    int StoredUnit;
};
// The ten rows from Rated Speed to Gear Inertia, in grid order (grid rows 1 to 10).
const std::array<tStandardDataRow, 10>& standardDataRows();
// The unit the unit settings choose to show a row in; -1 when the unit list has none.
int mnFctStandardDataUnit(const tStandardDataRow& row);
// The factor from the row's display unit to the basic unit the catalog stores it in; 1 when the
// unit list has no display unit.
double mnFctStandardDataFactor(const tStandardDataRow& row);
// The row's measure of the motor converted into its display unit.
double mnFctStandardDataValue(const tMotorData& motor, const tStandardDataRow& row);
// Takes a typed value (in the display unit) into the motor: the number as the grid shows it, in
// the basic unit the catalog stores. Returns the text the grid then shows ("0" for no number).
std::string msFctTakeStandardDataEntry(tMotorData& motor, const tStandardDataRow& row,
                                       const std::string& sTyped);

// Expresses every drive's torques in the unit, each drive from its own unit.
void mSubConvertDriveTorques(std::vector<tDrive>& aDrives, int nTorqueUnit);
// Expresses every point in the units, each point from its own units; a unit of -1 leaves that
// quantity as it is.
void mSubConvertPointUnits(std::vector<tMotorPerformance>& aPoints, int nSpeedUnit,
                           int nTorqueUnit);

// Takes a grid cell back into the value it shows. A cell still showing the value as the grid
// shows it (nShown in nShownUnit, formatted) leaves the held value exactly as it is; any other
// text is read as a number in the shown unit and held in the held value's own unit (0 for none).
// True when the held value changed.
bool mbFctTakeCellValue(double& nHeld, int nHeldUnit, double nShown, int nShownUnit,
                        const std::string& sCell);
// A point to be added to a curve, with no speed or torque yet, in the units of the curve's first
// point, so that a curve stays in the one unit in which the sizing program reads all its points;
// in the units shown when the curve has no point.
tMotorPerformance mtFctNewCurvePoint(const std::vector<tMotorPerformance>& aCurve,
                                     int nShownSpeedUnit, int nShownTorqueUnit);
// The comment to store: the comment as read when the user left it so, else the text shown
// without blanks at its ends.
std::string msFctCommentToStore(const std::string& sShown, const std::string& sRead);

// A speed typed into row nRow of the point grid is refused when another row holding a point (its
// speed or torque text not "0") shows exactly the typed text; a "0" typed into a row whose torque
// is "0" leaves that row empty and is never refused. aRows: speed and torque text of each row.
bool mbFctSpeedTaken(const std::vector<std::pair<std::string, std::string>>& aRows, int nRow,
                     const std::string& sTyped);

// A drive name typed into row nRow of the drive grid is refused when another of the motor's
// drives bears it, letter case aside (the search and the data sheet could not tell them apart);
// an empty name never is.
bool mbFctDriveNameTaken(const std::vector<tDrive>& aDrives, int nRow, const std::string& sName);

// Puts the points in ascending order of speed, the order the catalog hands a curve back in;
// points of one speed keep their order. Returns, for each point's old place, its new place.
std::vector<int> maFctSortPointsBySpeed(std::vector<tMotorPerformance>& aPoints);

// A point with a speed and a torque: the user has entered it, so leaving its row may put the
// curve in order of speed. A point still being entered keeps its row.
bool mbFctPointEntered(const tMotorPerformance& tPoint);

// Puts the drives read again after a write in the order the page showed them (aShown), so that
// no drive moves under the user: each stored drive in its place, the drives the write added in
// the places of the new drives in the order they were added, any other after them as read.
void mSubKeepShownDriveOrder(std::vector<tDrive>& aRead, const std::vector<tDrive>& aShown);

// What the curve graph shows: every point in order of speed (points of one speed in list order),
// whatever order the list holds them in while they are typed, and no line from the origin
// unless the origin is a point of the curve; the axes run from 0 (or a negative torque) to the
// highest speed and torque. Nothing to draw when the speeds do not add up to more than 0 or
// every torque is 0.
struct tCurveGraph {
    bool Drawn = false;
    std::vector<double> Speeds;
    std::vector<double> Torques;
    double SpeedMax = 0;
    double TorqueMax = 0;
    double TorqueMin = 0;  // 0 unless a torque is negative
};
tCurveGraph mtFctCurveGraph(const std::vector<tMotorPerformance>& aPoints);

// The list line of one additional data row: name, value from column 28 and unit from column 37
// (no text is cut), with every run of ampersands shown as one. The row itself is not changed.
std::string msFctAddDataLine(const tMotorAddData& tRow, const std::string& sUnitText);

// The motor's drives, by name, that the catalog holds with a continuous curve but no peak curve:
// the sizing program's search passes such a drive over. None for a stepper motor, whose drives
// are searched with their continuous curve, and none when the catalog cannot be read.
std::vector<std::string> maFctDrivesWithoutPeakCurve(const tMotorNames& tNames);

// Everything the window holds of the shown motor that a write stores, with the standard data,
// drives, lines and points as last read or stored. The pages after the standard data are written
// only when they were loaded, and every page only when the user changed it: a page left as read
// is not written again, so a look stores nothing, even in a catalog that takes no change.
struct tMotorEdits {
    tMotorNames Names;
    tMotorData Standard;  // as read, with the user's edits; measures in basic units
    tMotorData StandardRead;
    bool DrivesLoaded = false;
    std::vector<tDrive> Drives;  // in their stored units
    std::vector<tDrive> DrivesRead;
    std::vector<int> RemovedDriveIDs;
    int NewStandardDriveRow = -1;  // drive position chosen as standard, waiting for its ID
    bool AddDataLoaded = false;
    std::vector<tMotorAddData> AddData;
    std::vector<tMotorAddData> AddDataRead;
    bool PerformanceLoaded = false;
    std::vector<tMotorPerformance> Points;  // in their stored units
    std::vector<tMotorPerformance> PointsRead;
    bool PeakCurve = false;
    int PerformanceDriveID = 0;
};

// Writes the shown motor as one change of its catalog: its drives, its standard data (with the
// standard drive the drives write resolved), its additional data and its held curve, stopping at
// the first failure, which the failing writer has shown. On success the edits take the resolved
// standard drive, drop the pending standard drive position and count what was written as read;
// after a failure nothing of the write stays in the catalog and the edits are as they were. A
// curve held for a drive removed in this write is not stored.
bool mbFctWriteMotorEdits(tMotorEdits& tEdits);

// The write of the edits stores drives or the held curve: the user changed them.
bool mbFctStoresDrivesOrCurve(const tMotorEdits& tEdits);

// Writes the held curve alone when the user changed it, and then counts it as read. False after
// a failure the writer has shown.
bool mbFctWriteHeldCurve(tMotorEdits& tEdits);
