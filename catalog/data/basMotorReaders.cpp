/*
 * Counts a family's motors, lists their standard data or finds the range of their torques. All
 * three go through familyMotors, which turns the names into an open database, a manufacturer ID
 * and a family ID and returns the matching rows in the order asked for. The helpers let database
 * errors pass, and the public functions catch them and answer with 0, false or the motors read so
 * far.
 */
#include "catalog/data/basMotorReaders.h"

#include "catalog/data/CatalogRows.h"
#include "common/CatalogAccess.h"
#include "platform/Db.h"

using catalog_access::WaitCursor;
using catalog_rows::numberOrZero;
using catalog_rows::textOrEmpty;

namespace {

// The motors of a family in the given order; null when the catalog is not open.
std::unique_ptr<dao::Recordset> familyMotors(const std::string& file,
                                             const std::vector<std::string>& names,
                                             const CatalogDatabases& databases,
                                             const std::string& manufacturer,
                                             const std::string& family,
                                             const std::string& orderBy) {
    dao::Database* db = catalog_access::findCatalog(file, names, databases);
    if (!db) return nullptr;
    // The manufacturer comes first because a family name is unique only within its manufacturer;
    // the same name may stand under two of them.
    const int manufacturerId = catalog_access::manufacturerId(*db, manufacturer);
    const int familyId = catalog_access::familyId(*db, manufacturerId, family);
    // A sort order cannot be a bound value, so it is joined into the SQL text. It must stay a
    // constant written in this code, as it is in every call here, and never text a user typed.
    return db->openSnapshot(
        "SELECT * FROM MotorData WHERE Manufacturer = ? AND MotorFamily = ? ORDER BY " + orderBy,
        {manufacturerId, familyId});
}

// The first and last value of a column over the family's motors sorted by it.
bool readRange(const std::string& file, const std::vector<std::string>& names,
               const CatalogDatabases& databases, const std::string& manufacturer,
               const std::string& family, const std::string& column, double& smallest,
               double& largest) {
    // The same column sorts the rows and is read from them, which is why the first and last row
    // hold the two ends of the range.
    auto rows = familyMotors(file, names, databases, manufacturer, family, column);
    // The two results are left untouched here, so the caller must set them beforehand.
    if (!rows || rows->eof()) return false;
    // Empty values sort first in SQLite, so torques of empty, 2.5 and 8 give 0 as the smallest and
    // 8 as the largest. A single motor gives the same value twice.
    smallest = numberOrZero(*rows, column);
    rows->moveLast();
    largest = numberOrZero(*rows, column);
    return true;
}

}  // namespace

int mnFctCountFamilyMotors(const std::string& sDatabase, const std::vector<std::string>& aNames,
                           const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                           const std::string& sFamily) {
    WaitCursor wait;
    try {
        auto rows = familyMotors(sDatabase, aNames, aDatabases, sManufacturer, sFamily,
                                 "ProductKey COLLATE NOCASE");
        // Null means the catalog is not open, which counts like a family without motors.
        return rows ? static_cast<int>(rows->recordCount()) : 0;
    } catch (const dao::DbError&) {
        return 0;
    }
}

int mnFctReadFamilyMotors(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                          const std::string& sFamily, std::vector<tMotorData>& aMotors) {
    WaitCursor wait;
    aMotors.clear();
    try {
        auto rows = familyMotors(sDatabase, aNames, aDatabases, sManufacturer, sFamily,
                                 "ProductKey COLLATE NOCASE");
        // The null test is part of the loop condition, so a catalog that is not open skips the
        // loop and leaves the list empty.
        for (; rows && !rows->eof(); rows->moveNext()) {
            // A new record for each row keeps one motor's values from carrying over into the next.
            tMotorData motor;
            motor.ProductKey = textOrEmpty(*rows, "ProductKey");
            readMotorMeasures(*rows, motor);
            aMotors.push_back(motor);
        }
    } catch (const dao::DbError&) {
        // The motors read before the failure stay in the list.
    }
    return static_cast<int>(aMotors.size());
}

bool mbFctReadTorqueRange(const std::string& sDatabase, const std::vector<std::string>& aNames,
                          const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                          const std::string& sFamily, double& nMinRated, double& nMaxRated,
                          double& nMinPeak, double& nMaxPeak) {
    WaitCursor wait;
    // Zeroed first because readRange writes nothing when the family has no motor.
    nMinRated = nMaxRated = nMinPeak = nMaxPeak = 0;
    try {
        // This result can be ignored: both calls select the same motors and differ only in sort
        // order, so the second call's answer holds for both pairs.
        readRange(sDatabase, aNames, aDatabases, sManufacturer, sFamily, "NominalTorque", nMinRated,
                  nMaxRated);
        return readRange(sDatabase, aNames, aDatabases, sManufacturer, sFamily, "MaxTorque",
                         nMinPeak, nMaxPeak);
    } catch (const dao::DbError&) {
        return false;
    }
}
