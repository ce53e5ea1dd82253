#include "sizing/catalog/basPerformanceCurves.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

#include "common/CatalogAccess.h"
#include "common/CatalogRows.h"
#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "sizing/catalog/AxisRequirements.h"
#include "sizing/catalog/CatalogMotorRows.h"
#include "sizing/foundation/basIniFile.h"

namespace {

// Units in which the engine hands profile speeds and torques to the tests.
// A speed this little above the curve's last point still counts as on the curve.
constexpr double kSpeedMargin = 1.00001;

double highestSpeed(const PerformanceCurve& curve, int count) {
    double highest = 0;
    for (int i = 0; i < count; ++i) highest = std::max(highest, curve[i].Speed);
    return highest;
}

// Factors from the profile's units into the units of the curve's first point.
double speedFactor(const PerformanceCurve& curve) {
    return mnFctGetConversionFactor(kUnitRevPerMinute, curve.front().SpeedUnitID);
}
double torqueFactor(const PerformanceCurve& curve) {
    return mnFctGetConversionFactor(kUnitNewtonMetre, curve.front().TorqueUnitID);
}

// The curve's torque at a speed between two neighbouring points; the lower point's torque when
// both lie at the same speed.
double torqueBetween(const tPerformancePoint& lower, const tPerformancePoint& upper, double speed) {
    const double span = upper.Speed - lower.Speed;
    const double share = span == 0 ? 0 : (speed - lower.Speed) / span;
    return lower.Torque + (upper.Torque - lower.Torque) * share;
}

// The first pair of neighbouring points around the speed; -1 when the speed lies outside them.
int enclosingPair(const PerformanceCurve& curve, int count, double speed) {
    for (int j = 0; j + 1 < count; ++j)
        if (curve[j].Speed <= speed && speed <= curve[j + 1].Speed) return j;
    return -1;
}

// Every point of one motor and drive; ties in speed keep the order the points were stored in.
constexpr const char* kCurveQuery =
    "SELECT * FROM MotorPerformance WHERE MotorID = ? AND DriveID = ? ORDER BY Speed, rowid";

// The columns of a point, found by name once per query.
struct PointColumns {
    explicit PointColumns(const dao::Query& rows)
        : motorId(rows.columnIndex("MotorID")),
          driveId(rows.columnIndex("DriveID")),
          peakCurve(rows.columnIndex("PeakCurve")),
          busVoltage(rows.columnIndex("BusVoltage")),
          speed(rows.columnIndex("Speed")),
          speedUnitId(rows.columnIndex("SpeedUnitID")),
          torque(rows.columnIndex("Torque")),
          torqueUnitId(rows.columnIndex("TorqueUnitID")) {}
    int motorId, driveId, peakCurve, busVoltage, speed, speedUnitId, torque, torqueUnitId;
};

PerformanceRow readRow(const dao::Query& rows, const PointColumns& c) {
    using catalog_rows::numberOrZero;
    PerformanceRow row;
    row.MotorID = catalog_rows::idOrZero(rows, c.motorId);
    row.DriveID = catalog_rows::idOrZero(rows, c.driveId);
    row.HasCurveFlag = catalog_rows::readable(rows, c.peakCurve);
    row.PeakCurve = catalog_rows::flagOrFalse(rows, c.peakCurve);
    row.HasBusVoltage = catalog_rows::readable(rows, c.busVoltage);
    row.BusVoltage = numberOrZero(rows, c.busVoltage);
    row.Point.Speed = numberOrZero(rows, c.speed);
    row.Point.SpeedUnitID = catalog_rows::idOrZero(rows, c.speedUnitId);
    row.Point.Torque = numberOrZero(rows, c.torque);
    row.Point.TorqueUnitID = catalog_rows::idOrZero(rows, c.torqueUnitId);
    return row;
}

bool taken(const PerformanceRow& row, bool peak, double voltage) {
    if (!row.HasCurveFlag || row.PeakCurve != peak) return false;
    return voltage == 0 || (row.HasBusVoltage && row.BusVoltage == voltage);
}

// The columns the curve queries select and order by: a catalog without them is older than the
// curves.
bool curvesPredateCatalog(dao::Database& db) {
    try {
        if (!db.tableExists("MotorPerformance")) return true;
        for (const char* column : {"MotorID", "DriveID", "Speed"})
            if (!db.columnExists("MotorPerformance", column)) return true;
    } catch (const dao::DbError&) {
        // A catalog whose schema cannot be read cannot be shown to be older.
    }
    return false;
}

// The curve of one motor and drive read from its open catalog.
CurveRead readCurve(dao::Database& db, int motorId, int driveId, double voltage, bool peak,
                    PerformanceCurve& curve) {
    const PerformanceRows read = readMotorDriveCurveRows(db, motorId, driveId);
    CurveRead result;
    result.status = read.status;
    result.rowsExist = !read.rows.empty();
    // A curve of a motor and drive holding a point no motor can have gives no points: nothing is
    // drawn or judged by it, as for a motor without a curve.
    if (!plausibleCurveRows(read.rows)) return result;
    result.points = selectCurve(read.rows, peak, voltage, curve);
    return result;
}

double valueAt(const std::vector<double>& values, int index) {
    return index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

int curvePointCount(const PerformanceCurve& aCurve) { return static_cast<int>(aCurve.size()); }

PerformanceRows readPerformanceRows(dao::Database& db, const std::string& sql,
                                    const std::vector<dao::Value>& params) {
    PerformanceRows result;
    result.status = readPerformanceRows(db, sql, params, result.rows);
    return result;
}

ReadStatus readPerformanceRows(dao::Database& db, const std::string& sql,
                               const std::vector<dao::Value>& params,
                               std::vector<PerformanceRow>& rows) {
    std::unique_ptr<dao::Query> query;
    const auto prepared = [&]() -> dao::Query& {
        query = db.prepare(sql);
        return *query;
    };
    return readPerformanceRows(db, prepared, params, rows);
}

ReadStatus readPerformanceRows(dao::Database& db, const std::function<dao::Query&()>& statement,
                               const std::vector<dao::Value>& params,
                               std::vector<PerformanceRow>& rows) {
    rows.clear();
    try {
        dao::Query& query = statement();
        query.start(params);
        const PointColumns columns(query);
        while (query.next()) rows.push_back(readRow(query, columns));
    } catch (const dao::DbError&) {
        rows.clear();
        if (!curvesPredateCatalog(db)) return ReadStatus::Unreadable;
    }
    return ReadStatus::Read;
}

PerformanceRows readMotorDriveCurveRows(dao::Database& db, int nMotorID, int nDriveID) {
    return readPerformanceRows(db, kCurveQuery, {nMotorID, nDriveID});
}

int selectCurve(std::span<const PerformanceRow> aRows, bool bPeak, double dBusVoltage,
                PerformanceCurve& aCurve) {
    aCurve.clear();
    for (const PerformanceRow& row : aRows)
        if (taken(row, bPeak, dBusVoltage)) aCurve.push_back(row.Point);
    return curvePointCount(aCurve);
}

CurveRead readPerformanceCurve(const std::string& sDatabase, const std::vector<std::string>& aNames,
                               const CatalogDatabases& aDatabases, int nMotorID, int nDriveID,
                               double dBusVoltage, bool bPeak, PerformanceCurve& aCurve) {
    aCurve.clear();
    dao::Database* db = catalog_access::findCatalog(sDatabase, aNames, aDatabases);
    if (!db) return {.status = ReadStatus::NotOpen};
    return readCurve(*db, nMotorID, nDriveID, dBusVoltage, bPeak, aCurve);
}

CurveRead readPerformanceCurveByName(const std::string& sDatabase,
                                     const std::vector<std::string>& aNames,
                                     const CatalogDatabases& aDatabases,
                                     const std::string& sManufacturer, const std::string& sFamily,
                                     const std::string& sProductKey, const std::string& sDrive,
                                     double dBusVoltage, bool bPeak, PerformanceCurve& aCurve) {
    catalog_access::WaitCursor wait;
    aCurve.clear();
    dao::Database* db = catalog_access::findCatalog(sDatabase, aNames, aDatabases);
    if (!db) return {.status = ReadStatus::NotOpen};
    int motorId = 0;
    int driveId = 0;
    try {
        motorId = catalog_access::resolveMotor(*db, sManufacturer, sFamily, sProductKey).motor;
        if (motorId == 0) return {.status = ReadStatus::NotFound};
        // The drive "-" of a motor without drives names no row: its curve is that of drive 0.
        driveId = catalog_access::driveId(*db, motorId, sDrive);
    } catch (const dao::DbError&) {
        return {.status = ReadStatus::Unreadable};
    }
    return readCurve(*db, motorId, driveId, dBusVoltage, bPeak, aCurve);
}

int mnFctReadPerformanceCurveByName(const std::string& sDatabase,
                                    const std::vector<std::string>& aNames,
                                    const CatalogDatabases& aDatabases,
                                    const std::string& sManufacturer, const std::string& sFamily,
                                    const std::string& sProductKey, const std::string& sDrive,
                                    double dBusVoltage, PerformanceCurve& aCurve, bool bPeak) {
    return readPerformanceCurveByName(sDatabase, aNames, aDatabases, sManufacturer, sFamily,
                                      sProductKey, sDrive, dBusVoltage, bPeak, aCurve)
        .points;
}

bool mbFctCheckPeakCurve(int nAxisID, const std::vector<double>& aSegmentSpeeds,
                         double dOverallRatio, const PerformanceCurve& aCurve) {
    if (curvePointCount(aCurve) < 2) return true;
    std::vector<double> torques;
    axisRequirements().motorTorqueProfile(nAxisID, torques);
    return profileUnderPeakCurve(aSegmentSpeeds, dOverallRatio, torques, aCurve);
}

bool profileUnderPeakCurve(const std::vector<double>& aSegmentSpeeds, double dOverallRatio,
                           const std::vector<double>& aSegmentTorques,
                           const PerformanceCurve& aCurve) {
    const int count = curvePointCount(aCurve);
    if (count < 2) return true;
    const double limit = highestSpeed(aCurve, count) * kSpeedMargin;
    const double fS = speedFactor(aCurve);
    const double fT = torqueFactor(aCurve);
    for (int i = 0; i < static_cast<int>(aSegmentTorques.size()); ++i) {
        const double speed = std::abs(valueAt(aSegmentSpeeds, i) * dOverallRatio * fS);
        const double torque =
            std::abs(aSegmentTorques[static_cast<std::size_t>(i)] * fT * gdMinTorqueFactor);
        if (speed > limit) return false;
        // A segment slower than the curve's first point, or past its last, is not tested.
        const int j = enclosingPair(aCurve, count, speed);
        if (j < 0) continue;
        if (torque > torqueBetween(aCurve[j], aCurve[j + 1], speed)) return false;
    }
    return true;
}

bool mbFctCheckRatedCurve(double dTorque, double dSpeed, const PerformanceCurve& aCurve) {
    const int count = curvePointCount(aCurve);
    if (count < 2) return true;
    const double speed = dSpeed * speedFactor(aCurve);
    const double torque = dTorque * torqueFactor(aCurve) * gdMinTorqueFactor;
    if (speed > highestSpeed(aCurve, count) * kSpeedMargin) return false;
    for (int i = 0; i < count; ++i) {
        // The operating torque must stay under every point up to its speed, not only under the
        // curve at that speed.
        if (speed >= aCurve[i].Speed) {
            if (torque > aCurve[i].Torque) return false;
            continue;
        }
        // Below the curve's first point nothing is available.
        const double available = i == 0 ? 0 : torqueBetween(aCurve[i - 1], aCurve[i], speed);
        return !(torque > available);
    }
    return true;
}
