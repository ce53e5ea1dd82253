#pragma once

// The speed/torque curves a user catalog may hold for a motor and drive, the peak curve (torque
// for short times) and the continuous curve, and the tests of an axis against them. A curve is a
// list of points in ascending speed, size() of them; all its points are in the units of its first
// point.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/ReadStatus.h"
#include "common/basCatalogLists.h"
#include "platform/Db.h"

// One point of a curve, as the catalog stores it.
struct tPerformancePoint {
    double Speed = 0;  // in SpeedUnitID
    int SpeedUnitID = 0;
    double Torque = 0;  // in TorqueUnitID
    int TorqueUnitID = 0;
};

using PerformanceCurve = std::vector<tPerformancePoint>;

// The number of points of a curve.
int curvePointCount(const PerformanceCurve& aCurve);

// One stored curve point with what selects it: its motor and drive, its curve kind and its bus
// voltage (either of which may be empty).
struct PerformanceRow {
    int MotorID = 0;
    int DriveID = 0;
    bool HasCurveFlag = false;
    bool PeakCurve = false;
    bool HasBusVoltage = false;
    double BusVoltage = 0;
    tPerformancePoint Point;
};

// The rows of a performance query and whether it could run. A catalog older than the curves
// (no MotorPerformance table, or one without the columns the query selects by) holds no curve:
// Read with no rows. Any other failed query is Unreadable, with no rows.
struct PerformanceRows {
    std::vector<PerformanceRow> rows;
    ReadStatus status = ReadStatus::Read;
};

// The rows a performance query returns, in its order.
PerformanceRows readPerformanceRows(dao::Database& db, const std::string& sql,
                                    const std::vector<dao::Value>& params);
// The same into `rows`, whose storage is reused; returns whether the query could run.
ReadStatus readPerformanceRows(dao::Database& db, const std::string& sql,
                               const std::vector<dao::Value>& params,
                               std::vector<PerformanceRow>& rows);
// The same with a statement of the caller's, which `statement` gives (preparing it when it is
// first asked for); a statement that cannot be prepared counts as a query that cannot run.
ReadStatus readPerformanceRows(dao::Database& db, const std::function<dao::Query&()>& statement,
                               const std::vector<dao::Value>& params,
                               std::vector<PerformanceRow>& rows);

// Every curve row of one motor and drive, in ascending speed.
PerformanceRows readMotorDriveCurveRows(dao::Database& db, int nMotorID, int nDriveID);

// Fills the curve with the points of the rows (of one motor and drive, in ascending speed) of
// one kind at a bus voltage (0: any); returns their number. A row without a kind is never taken,
// a row without a voltage only for any voltage.
int selectCurve(std::span<const PerformanceRow> aRows, bool bPeak, double dBusVoltage,
                PerformanceCurve& aCurve);

// What a curve read found: the number of points, whether the motor and drive have any curve row
// at all (of either curve, at any voltage), and whether the catalog could be read: NotOpen for a
// catalog not open, NotFound for motor names it does not hold, Unreadable for a failed query.
struct CurveRead {
    int points = 0;
    bool rowsExist = false;
    ReadStatus status = ReadStatus::Read;
};

// Reads the peak (bPeak) or continuous curve of a motor and drive (drive ID 0 for a motor without
// drives) at a bus voltage (0: any) from a user catalog. Where a curve row of the motor and drive
// holds a point no motor can have (plausibleCurveRows), no curve has any point.
CurveRead readPerformanceCurve(const std::string& sDatabase, const std::vector<std::string>& aNames,
                               const CatalogDatabases& aDatabases, int nMotorID, int nDriveID,
                               double dBusVoltage, bool bPeak, PerformanceCurve& aCurve);
// The same for a motor and drive given by their names (drive "-": the motor without drives).
CurveRead readPerformanceCurveByName(const std::string& sDatabase,
                                     const std::vector<std::string>& aNames,
                                     const CatalogDatabases& aDatabases,
                                     const std::string& sManufacturer, const std::string& sFamily,
                                     const std::string& sProductKey, const std::string& sDrive,
                                     double dBusVoltage, bool bPeak, PerformanceCurve& aCurve);

// readPerformanceCurveByName returning the number of points.
int mnFctReadPerformanceCurveByName(const std::string& sDatabase,
                                    const std::vector<std::string>& aNames,
                                    const CatalogDatabases& aDatabases,
                                    const std::string& sManufacturer, const std::string& sFamily,
                                    const std::string& sProductKey, const std::string& sDrive,
                                    double dBusVoltage, PerformanceCurve& aCurve, bool bPeak);

// True when every segment of the axis's profile, as a speed/torque point at the motor shaft with
// the motor the axis holds, lies under the curve (the torque side raised by the Min. Torque
// Factor). The segment speeds are in speed unit 11 at the load; the overall ratio turns them into
// motor speeds. A curve of fewer than two points tests nothing and passes.
bool mbFctCheckPeakCurve(int nAxisID, const std::vector<double>& aSegmentSpeeds,
                         double dOverallRatio, const PerformanceCurve& aCurve);

// The peak test with the segment torques (basic torque unit) already known.
bool profileUnderPeakCurve(const std::vector<double>& aSegmentSpeeds, double dOverallRatio,
                           const std::vector<double>& aSegmentTorques,
                           const PerformanceCurve& aCurve);

// True when the operating point (torque in unit 55, speed in unit 11), the torque raised by the
// Min. Torque Factor, stays under every curve point up to its speed and under the curve at its
// speed. A curve of fewer than two points tests nothing and passes.
bool mbFctCheckRatedCurve(double dTorque, double dSpeed, const PerformanceCurve& aCurve);
// Speed unit 11 of the curve tests is 60 times the basic speed unit.
inline constexpr double kBasicToProfileSpeed = 60;
