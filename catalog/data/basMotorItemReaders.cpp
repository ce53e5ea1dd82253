/*
 * Fetches a motor's drives, curve points or additional data lines from an open user catalog into
 * the caller's list. Each of the three public functions pairs a query with a row reader and passes
 * both to readMotorRows. That template finds the catalog, resolves the manufacturer, family and
 * product key to the motor's ID, runs the query and lets the row reader append one record per
 * accepted row. Database errors end there, so callers see only a list and its length.
 */
#include "catalog/data/basMotorItemReaders.h"

#include <functional>

#include "catalog/data/CatalogRows.h"
#include "common/CatalogAccess.h"
#include "platform/Db.h"

using catalog_rows::flagOrFalse;
using catalog_rows::integerOrZero;
using catalog_rows::numberOrZero;
using catalog_rows::textOrEmpty;

namespace {

// Runs a query about one motor (its ID is the first parameter, further ones follow) and hands
// every row to the reader, which appends what it takes.
template <typename Record>
int readMotorRows(const std::string& file, const std::vector<std::string>& names,
                  const CatalogDatabases& databases, const std::string& manufacturer,
                  const std::string& family, const std::string& productKey, const std::string& sql,
                  std::vector<dao::Value> moreParams, std::vector<Record>& list,
                  const std::function<void(const dao::Recordset&, std::vector<Record>&)>& read) {
    catalog_access::WaitCursor wait;
    // Cleared before the look-up, so a catalog that is not open or a query that fails leaves an
    // empty list, not the entries of the motor read before.
    list.clear();
    try {
        dao::Database* db = catalog_access::findCatalog(file, names, databases);
        if (db) {
            const auto ids = catalog_access::resolveMotor(*db, manufacturer, family, productKey);
            // The values must stand in the order of the question marks: for motor 12 and drive 5
            // the list becomes {12, 5}, matching "MotorID = ? AND DriveID = ?".
            std::vector<dao::Value> params{ids.motor};
            params.insert(params.end(), moreParams.begin(), moreParams.end());
            auto rows = db->openSnapshot(sql, params);
            for (; !rows->eof(); rows->moveNext()) read(*rows, list);
        }
    } catch (const dao::DbError&) {
        // A query an older catalog cannot run gives no rows; rows read before a failure stay.
    }
    // Counts what the reader took, not the rows fetched: of ten points with six on the peak curve,
    // a peak request returns 6.
    return static_cast<int>(list.size());
}

void readDrive(const dao::Recordset& rows, std::vector<tDrive>& drives) {
    tDrive drive;
    drive.ID = integerOrZero(rows, "ID");
    drive.Name = textOrEmpty(rows, "Name");
    drive.RatedTorque = numberOrZero(rows, "RatedTorque");
    drive.MaxTorque = numberOrZero(rows, "MaxTorque");
    drive.TorqueUnitID = integerOrZero(rows, "TorqueUnitID");
    drive.SupplyVoltage = numberOrZero(rows, "SupplyVoltage");
    drives.push_back(drive);
}

// A point belongs to the curve asked for when its flag says so. A catalog whose points know no
// curve yet shows every point on both curves; a point with an empty flag is on neither.
bool onCurve(const dao::Recordset& rows, bool peak) {
    // The queries select *, so a catalog without this column still answers; naming the column in
    // the SQL would make the whole query fail there.
    if (!rows.hasField("PeakCurve")) return true;
    // The null test has to come first: taken as false, an empty flag would put the point on the
    // continuous curve.
    return !rows.isNull("PeakCurve") && rows.getBool("PeakCurve") == peak;
}

void readPoint(const dao::Recordset& rows, std::vector<tMotorPerformance>& points) {
    tMotorPerformance point;
    point.MotorID = integerOrZero(rows, "MotorID");
    // Taken from the row, not from the request, so a list holding the points of several drives
    // still tells them apart.
    point.DriveID = integerOrZero(rows, "DriveID");
    point.BusVoltage = numberOrZero(rows, "BusVoltage");
    point.PeakCurve = flagOrFalse(rows, "PeakCurve");
    point.Speed = numberOrZero(rows, "Speed");
    // Speed and torque each carry their own unit ID from the row; nothing is converted here.
    point.SpeedUnitID = integerOrZero(rows, "SpeedUnitID");
    point.Torque = numberOrZero(rows, "Torque");
    point.TorqueUnitID = integerOrZero(rows, "TorqueUnitID");
    points.push_back(point);
}

// The row's ID column is not copied, since it only repeats the motor the query asked for.
void readLine(const dao::Recordset& rows, std::vector<tMotorAddData>& lines) {
    tMotorAddData line;
    line.Data = textOrEmpty(rows, "Data");
    line.Value = textOrEmpty(rows, "Value");
    line.UnitText = textOrEmpty(rows, "UnitText");
    line.UnitTypeID = integerOrZero(rows, "UnitTypeID");
    line.UnitID = integerOrZero(rows, "UnitID");
    lines.push_back(line);
}

}  // namespace

// NOCASE sorts names without regard to ASCII letter case, and the ID settles ties, so drives named
// "Ax" and "AX" keep the same order on every read.
int mnFctReadMotorDrives(const std::string& sDatabase, const std::vector<std::string>& aNames,
                         const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                         const std::string& sFamily, const std::string& sProductKey,
                         std::vector<tDrive>& aDrives) {
    return readMotorRows<tDrive>(
        sDatabase, aNames, aDatabases, sManufacturer, sFamily, sProductKey,
        "SELECT * FROM Drives WHERE MotorID = ? ORDER BY Name COLLATE NOCASE, ID", {}, aDrives,
        readDrive);
}

int mnFctReadMotorPerformance(const std::string& sDatabase, const std::vector<std::string>& aNames,
                              const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                              const std::string& sFamily, const std::string& sProductKey,
                              std::vector<tMotorPerformance>& aPoints, bool bPeak, int nDriveID) {
    // The sign of the drive ID picks the query: 7 adds "AND DriveID = ?", while 0 or -1 leaves the
    // condition out and so takes the points of every drive. Points of equal speed follow in stored
    // order through rowid.
    const bool oneDrive = nDriveID > 0;
    const std::string sql = std::string("SELECT * FROM MotorPerformance WHERE MotorID = ?") +
                            (oneDrive ? " AND DriveID = ?" : "") + " ORDER BY Speed, rowid";
    std::vector<dao::Value> moreParams;
    // Added only together with its question mark, so that the number of values matches the number
    // of marks.
    if (oneDrive) moreParams.emplace_back(nDriveID);
    // The curve is chosen row by row in the lambda, not in the WHERE clause, because onCurve must
    // also cope with catalogs that have no PeakCurve column.
    return readMotorRows<tMotorPerformance>(
        sDatabase, aNames, aDatabases, sManufacturer, sFamily, sProductKey, sql, moreParams,
        aPoints, [bPeak](const dao::Recordset& rows, std::vector<tMotorPerformance>& points) {
            if (onCurve(rows, bPeak)) readPoint(rows, points);
        });
}

// In this table the column ID holds the motor's ID, not a key of the line, so many rows share one
// value. Sorting by rowid gives back the list order in which mbFctWriteMotorAddData inserted them.
int mnFctReadMotorAddData(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                          const std::string& sFamily, const std::string& sProductKey,
                          std::vector<tMotorAddData>& aLines) {
    return readMotorRows<tMotorAddData>(
        sDatabase, aNames, aDatabases, sManufacturer, sFamily, sProductKey,
        "SELECT * FROM MotorAddData WHERE ID = ? ORDER BY rowid", {}, aLines, readLine);
}
