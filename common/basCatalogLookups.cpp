/*
 * The three public readers differ in their SQL text, bound values and text column; one shared
 * reader does the rest. It looks the file up among the listed names and their open databases,
 * takes a snapshot of the query and copies the rows into two parallel arrays. Index k of both
 * arrays belongs to the same row, so a caller can turn a picked text into its ID.
 */
#include "common/basCatalogLookups.h"

#include "common/CatalogAccess.h"
#include "platform/Db.h"

namespace {

// Reads one text column and the ID of every row of a query into the two arrays.
int readNamesAndIds(const std::string& file, const std::vector<std::string>& names,
                    const CatalogDatabases& databases, const std::string& sql,
                    const std::vector<dao::Value>& params, const std::string& column,
                    std::vector<std::string>& result, std::vector<int>& ids) {
    catalog_access::WaitCursor wait;
    // The arrays are emptied before the lookup, so a catalog that is not found leaves no rows of
    // an earlier read behind.
    result.clear();
    ids.clear();
    try {
        dao::Database* db = catalog_access::findCatalog(file, names, databases);
        if (db) {
            auto rows = db->openSnapshot(sql, params);
            for (; !rows->eof(); rows->moveNext()) {
                // Both columns are read before either array grows: if one read throws, the arrays
                // still have the same length.
                const int id = rows->getInteger("ID");
                // A row without a text keeps its place as an empty entry, because skipping it
                // would shift the IDs against the texts.
                result.push_back(rows->isNull(column) ? std::string() : rows->getText(column));
                ids.push_back(id);
            }
        }
    } catch (const dao::DbError&) {
        // A catalog that cannot be read lists what was read before the failure.
    }
    return static_cast<int>(ids.size());
}

}  // namespace

int mnFctReadManufacturers(const std::string& sDatabase, const std::vector<std::string>& aNames,
                           const CatalogDatabases& aDatabases, std::vector<std::string>& aResult,
                           std::vector<int>& aIDs) {
    return readNamesAndIds(sDatabase, aNames, aDatabases,
                           "SELECT ID, Name FROM ManufacturerInfo ORDER BY Name COLLATE NOCASE", {},
                           "Name", aResult, aIDs);
}

int mnFctReadFamilies(const std::string& sDatabase, const std::vector<std::string>& aNames,
                      const CatalogDatabases& aDatabases, int nManufacturerID,
                      std::vector<std::string>& aResult, std::vector<int>& aIDs) {
    return readNamesAndIds(sDatabase, aNames, aDatabases,
                           "SELECT ID, Name FROM MotorFamilies WHERE Manufacturer = ? "
                           "ORDER BY Name COLLATE NOCASE",
                           {nManufacturerID}, "Name", aResult, aIDs);
}

int mnFctReadMotors(const std::string& sDatabase, const std::vector<std::string>& aNames,
                    const CatalogDatabases& aDatabases, int nManufacturerID, int nFamilyID,
                    std::vector<std::string>& aResult, std::vector<int>& aIDs) {
    // Values bind to the question marks in order, manufacturer first and family second; both are
    // plain integers, so the compiler would not notice a swap.
    return readNamesAndIds(sDatabase, aNames, aDatabases,
                           "SELECT ID, ProductKey FROM MotorData WHERE Manufacturer = ? AND "
                           "MotorFamily = ? ORDER BY ProductKey COLLATE NOCASE",
                           {nManufacturerID, nFamilyID}, "ProductKey", aResult, aIDs);
}
