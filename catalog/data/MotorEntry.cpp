#include "catalog/data/MotorEntry.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include "catalog/data/CatalogRows.h"
#include "catalog/data/basDriveWriters.h"
#include "catalog/data/basMotorWriters.h"
#include "common/CatalogAccess.h"
#include "common/UnitCodes.h"
#include "common/basCatalogLists.h"
#include "common/basGlobalFunctions.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "platform/Db.h"
#include "platform/TextCase.h"

namespace {

// The motor type of a stepper motor family.
constexpr int kStepperMotorType = 15;

constexpr int kValueColumn = 28;
constexpr int kUnitColumn = 37;

const std::array<tStandardDataRow, 10> kStandardDataRows = {{
    {61, &tMotorData::MaxSpeed, kUnitTypeRotaryVelocity, false, 10},
    {62, &tMotorData::NominalTorque, kUnitTypeTorque, true, 55},
    {63, &tMotorData::MaxTorque, kUnitTypeTorque, true, 55},
    {65, &tMotorData::Inertia, kUnitTypeInertia, true, 59},
    {66, &tMotorData::Kt, kUnitTypeTorqueConstant, true, 68},
    {67, &tMotorData::Weight, kUnitTypeWeight, true, 51},
    {161, &tMotorData::BrakeInertia, kUnitTypeInertia, true, 59},
    {167, &tMotorData::BrakeWeight, kUnitTypeWeight, true, 51},
    {162, &tMotorData::GearRatio, kUnitTypeRatio, false, 20},
    {163, &tMotorData::GearInertia, kUnitTypeInertia, true, 59},
}};

std::string unitClass(bool systemClass) {
    if (!systemClass) return "NA";
    return gnUnitSystem == 1 ? "M" : "EE";
}

// A value from one unit into another; an unknown unit on either side leaves it as it is.
double convert(double value, int from, int to) {
    if (from == to || from <= 0 || to <= 0) return value;
    return value * mnFctGetConversionFactor(from, to);
}

std::string padToColumn(std::string line, int column) {
    if (static_cast<int>(line.size()) < column) line.resize(column, ' ');
    return line;
}

bool removed(const std::vector<int>& removedIds, int id) {
    return id > 0 && std::find(removedIds.begin(), removedIds.end(), id) != removedIds.end();
}

// The drive position waiting to become the standard drive, -1 when the motor names one.
int pendingStandardDrive(const tMotorEdits& edits) {
    return edits.Standard.StandardDrive != 0 ? -1 : edits.NewStandardDriveRow;
}

bool drivesToWrite(const tMotorEdits& edits) {
    return edits.DrivesLoaded &&
           (edits.Drives != edits.DrivesRead || !edits.RemovedDriveIDs.empty() ||
            pendingStandardDrive(edits) != -1);
}

// The drives write takes a removed drive's points away; its held curve goes too.
bool curveToWrite(const tMotorEdits& edits) {
    return edits.PerformanceLoaded && edits.Points != edits.PointsRead &&
           !removed(edits.RemovedDriveIDs, edits.PerformanceDriveID);
}

// The held curve's write, when it has one to do; shows its own failure and answers False.
bool writeCurve(const tMotorEdits& edits) {
    const tMotorNames& n = edits.Names;
    if (!curveToWrite(edits)) return true;
    return mbFctWriteMotorPerformance(n.Database, gaUserDbNames, gaUserDbs, n.Manufacturer,
                                      n.Family, n.ProductKey, edits.Points, edits.PeakCurve,
                                      edits.PerformanceDriveID);
}

// The steps of one write in their order; each shows its own failure and answers False.
bool writeSteps(tMotorEdits& edits, int& resolvedStandardDrive) {
    const tMotorNames& n = edits.Names;
    resolvedStandardDrive = edits.Standard.StandardDrive;
    if (drivesToWrite(edits)) {
        int position = pendingStandardDrive(edits);
        if (!mnFctWriteMotorDrives(n.Database, gaUserDbNames, gaUserDbs, n.Manufacturer, n.Family,
                                   n.ProductKey, edits.Drives, edits.RemovedDriveIDs, position))
            return false;
        if (position != -1) resolvedStandardDrive = position;
    }
    tMotorData standard = edits.Standard;
    standard.StandardDrive = resolvedStandardDrive;
    if (standard != edits.StandardRead &&
        !mbFctWriteMotorData(n.Database, gaUserDbNames, gaUserDbs, n.Manufacturer, n.Family,
                             n.ProductKey, standard))
        return false;
    if (edits.AddDataLoaded && edits.AddData != edits.AddDataRead &&
        !mbFctWriteMotorAddData(n.Database, gaUserDbNames, gaUserDbs, n.Manufacturer, n.Family,
                                n.ProductKey, edits.AddData))
        return false;
    return writeCurve(edits);
}

}  // namespace

bool tMotorNames::complete() const {
    return !Database.empty() && !Manufacturer.empty() && !Family.empty() && !ProductKey.empty();
}

const std::array<tStandardDataRow, 10>& standardDataRows() { return kStandardDataRows; }

int mnFctStandardDataUnit(const tStandardDataRow& row) {
    return mnFctFindUnit(row.UnitType, mnFctSelectedUnit(row.UnitType), unitClass(row.SystemClass));
}

double mnFctStandardDataFactor(const tStandardDataRow& row) {
    const int unit = mnFctStandardDataUnit(row);
    return unit > 0 ? mnFctGetBasicUnitFactor(row.UnitType, unit) : 1;
}

double mnFctStandardDataValue(const tMotorData& motor, const tStandardDataRow& row) {
    return convert(motor.*row.Field, row.StoredUnit, mnFctStandardDataUnit(row));
}

std::string msFctTakeStandardDataEntry(tMotorData& motor, const tStandardDataRow& row,
                                       const std::string& sTyped) {
    // The value stored is the one shown: the typed number rounded as the grid shows it.
    const std::string shown = msFctFormatValue(mnFctLocaleVal(sTyped));
    motor.*row.Field = mnFctLocaleVal(shown) * mnFctStandardDataFactor(row);
    return shown;
}

void mSubConvertDriveTorques(std::vector<tDrive>& aDrives, int nTorqueUnit) {
    for (tDrive& drive : aDrives) {
        drive.RatedTorque = convert(drive.RatedTorque, drive.TorqueUnitID, nTorqueUnit);
        drive.MaxTorque = convert(drive.MaxTorque, drive.TorqueUnitID, nTorqueUnit);
        drive.TorqueUnitID = nTorqueUnit;
    }
}

void mSubConvertPointUnits(std::vector<tMotorPerformance>& aPoints, int nSpeedUnit,
                           int nTorqueUnit) {
    for (tMotorPerformance& point : aPoints) {
        if (nSpeedUnit > 0) {
            point.Speed = convert(point.Speed, point.SpeedUnitID, nSpeedUnit);
            point.SpeedUnitID = nSpeedUnit;
        }
        if (nTorqueUnit > 0) {
            point.Torque = convert(point.Torque, point.TorqueUnitID, nTorqueUnit);
            point.TorqueUnitID = nTorqueUnit;
        }
    }
}

bool mbFctTakeCellValue(double& nHeld, int nHeldUnit, double nShown, int nShownUnit,
                        const std::string& sCell) {
    if (sCell == msFctFormatValue(nShown)) return false;
    const double value = convert(mnFctLocaleVal(sCell), nShownUnit, nHeldUnit);
    const bool changed = value != nHeld;
    nHeld = value;
    return changed;
}

tMotorPerformance mtFctNewCurvePoint(const std::vector<tMotorPerformance>& aCurve,
                                     int nShownSpeedUnit, int nShownTorqueUnit) {
    tMotorPerformance point;
    point.SpeedUnitID = aCurve.empty() ? nShownSpeedUnit : aCurve.front().SpeedUnitID;
    point.TorqueUnitID = aCurve.empty() ? nShownTorqueUnit : aCurve.front().TorqueUnitID;
    return point;
}

std::string msFctCommentToStore(const std::string& sShown, const std::string& sRead) {
    return sShown == sRead ? sRead : trimBlanks(sShown);
}

bool mbFctSpeedTaken(const std::vector<std::pair<std::string, std::string>>& aRows, int nRow,
                     const std::string& sTyped) {
    if (nRow < 0 || nRow >= static_cast<int>(aRows.size())) return false;
    if (sTyped == "0" && aRows[nRow].second == "0") return false;
    for (int k = 0; k < static_cast<int>(aRows.size()); ++k) {
        const auto& [speed, torque] = aRows[k];
        const bool holdsPoint = speed != "0" || torque != "0";
        if (k != nRow && holdsPoint && speed == sTyped) return true;
    }
    return false;
}

bool mbFctDriveNameTaken(const std::vector<tDrive>& aDrives, int nRow, const std::string& sName) {
    if (sName.empty()) return false;
    for (int k = 0; k < static_cast<int>(aDrives.size()); ++k)
        if (k != nRow && platform::sameTextIgnoringCase(aDrives[k].Name, sName)) return true;
    return false;
}

std::vector<int> maFctSortPointsBySpeed(std::vector<tMotorPerformance>& aPoints) {
    std::vector<int> order(aPoints.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return aPoints[a].Speed < aPoints[b].Speed; });
    std::vector<tMotorPerformance> sorted;
    std::vector<int> newPlace(aPoints.size());
    for (int place = 0; place < static_cast<int>(order.size()); ++place) {
        sorted.push_back(aPoints[order[place]]);
        newPlace[order[place]] = place;
    }
    aPoints = std::move(sorted);
    return newPlace;
}

bool mbFctPointEntered(const tMotorPerformance& tPoint) {
    return tPoint.Speed != 0 && tPoint.Torque != 0;
}

void mSubKeepShownDriveOrder(std::vector<tDrive>& aRead, const std::vector<tDrive>& aShown) {
    const auto shownStored = [&aShown](int id) {
        return id >= 1 && std::any_of(aShown.begin(), aShown.end(),
                                      [id](const tDrive& d) { return d.ID == id; });
    };
    // The write adds the new drives in list order, so their IDs ascend in that order.
    std::vector<tDrive> added;
    std::copy_if(aRead.begin(), aRead.end(), std::back_inserter(added),
                 [&](const tDrive& d) { return !shownStored(d.ID); });
    std::stable_sort(added.begin(), added.end(),
                     [](const tDrive& a, const tDrive& b) { return a.ID < b.ID; });
    std::vector<tDrive> ordered;
    size_t nextAdded = 0;
    for (const tDrive& shown : aShown) {
        if (shown.ID < 1) {
            if (nextAdded < added.size()) ordered.push_back(added[nextAdded++]);
            continue;
        }
        const auto read = std::find_if(aRead.begin(), aRead.end(),
                                       [&shown](const tDrive& d) { return d.ID == shown.ID; });
        if (read != aRead.end()) ordered.push_back(*read);
    }
    ordered.insert(ordered.end(), added.begin() + static_cast<long>(nextAdded), added.end());
    aRead = std::move(ordered);
}

tCurveGraph mtFctCurveGraph(const std::vector<tMotorPerformance>& aPoints) {
    tCurveGraph graph;
    std::vector<tMotorPerformance> bySpeed = aPoints;
    maFctSortPointsBySpeed(bySpeed);
    double speedSum = 0;
    for (const tMotorPerformance& point : bySpeed) {
        graph.TorqueMax = std::max(graph.TorqueMax, point.Torque);
        graph.TorqueMin = std::min(graph.TorqueMin, point.Torque);
        speedSum += point.Speed;
    }
    graph.Drawn = speedSum > 0 && (graph.TorqueMax > 0 || graph.TorqueMin < 0);
    if (!graph.Drawn) {
        graph.TorqueMax = graph.TorqueMin = 0;
        return graph;
    }
    for (const tMotorPerformance& point : bySpeed) {
        graph.Speeds.push_back(point.Speed);
        graph.Torques.push_back(point.Torque);
        graph.SpeedMax = std::max(graph.SpeedMax, point.Speed);
    }
    return graph;
}

std::string msFctAddDataLine(const tMotorAddData& tRow, const std::string& sUnitText) {
    std::string line = msFctCollapseAmpersands(tRow.Data);
    line = padToColumn(line, kValueColumn) + msFctCollapseAmpersands(tRow.Value);
    const std::string unit = tRow.UnitText.empty() ? sUnitText : tRow.UnitText;
    return padToColumn(line, kUnitColumn) + msFctCollapseAmpersands(unit);
}

std::vector<std::string> maFctDrivesWithoutPeakCurve(const tMotorNames& tNames) {
    std::vector<std::string> names;
    dao::Database* db = catalog_access::findCatalog(tNames.Database, gaUserDbNames, gaUserDbs);
    if (!db || !tNames.complete()) return names;
    try {
        const catalog_access::FamilyRow family =
            catalog_access::resolveFamily(*db, tNames.Manufacturer, tNames.Family);
        if (family.motorTypeId == kStepperMotorType) return names;
        const int motor =
            catalog_access::motorId(*db, family.manufacturerId, family.id, tNames.ProductKey);
        auto rows = db->openSnapshot(
            "SELECT Name FROM Drives d WHERE MotorID = ? AND EXISTS (SELECT 1 FROM "
            "MotorPerformance p WHERE p.MotorID = d.MotorID AND p.DriveID = d.ID AND "
            "p.PeakCurve = 0) AND NOT EXISTS (SELECT 1 FROM MotorPerformance p WHERE p.MotorID = "
            "d.MotorID AND p.DriveID = d.ID AND p.PeakCurve <> 0) ORDER BY Name",
            {motor});
        for (; !rows->eof(); rows->moveNext()) names.push_back(rows->getText("Name"));
    } catch (const dao::DbError&) {
        // An older catalog without curve kinds tells nothing of them.
        names.clear();
    }
    return names;
}

bool mbFctWriteMotorEdits(tMotorEdits& tEdits) {
    if (!tEdits.Names.complete()) return true;
    std::shared_ptr<dao::Database> db =
        catalog_access::findCatalogShared(tEdits.Names.Database, gaUserDbNames, gaUserDbs);
    try {
        std::unique_ptr<dao::Transaction> change;
        if (db) change = std::make_unique<dao::Transaction>(*db);
        int resolvedStandardDrive = 0;
        if (!writeSteps(tEdits, resolvedStandardDrive)) return false;
        if (change) change->commit();
        tEdits.Standard.StandardDrive = resolvedStandardDrive;
        tEdits.StandardRead = tEdits.Standard;
        tEdits.NewStandardDriveRow = -1;
        tEdits.DrivesRead = tEdits.Drives;
        tEdits.AddDataRead = tEdits.AddData;
        tEdits.PointsRead = tEdits.Points;
        return true;
    } catch (const dao::DbError&) {
        // The change could not begin or end: nothing of it stays.
        catalog_rows::showWriteFailure(tEdits.Names.Database, gaUserDbNames, gaUserDbs,
                                       platform::kLevelCritical, 132, tEdits.Names.ProductKey,
                                       1009);
        return false;
    }
}

bool mbFctStoresDrivesOrCurve(const tMotorEdits& tEdits) {
    return drivesToWrite(tEdits) || curveToWrite(tEdits);
}

bool mbFctWriteHeldCurve(tMotorEdits& tEdits) {
    if (!writeCurve(tEdits)) return false;
    tEdits.PointsRead = tEdits.Points;
    return true;
}
