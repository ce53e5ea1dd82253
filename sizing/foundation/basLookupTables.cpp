#include "sizing/foundation/basLookupTables.h"

#include <memory>
#include <vector>

#include "common/basEnvironment.h"
#include "platform/Db.h"
#include "platform/Environment.h"
#include "platform/NumberText.h"
#include "platform/Seams.h"

namespace {

struct LookupTable {
    const char* table;
    const char* orderColumn;
    std::vector<const char*> columns;  // in grid column order
};

const LookupTable kCoefficients{"Coefficient", "Materials", {"Materials", "Coefficient"}};
const LookupTable kDensities{"Density", "Material", {"Material", "MetricNumber", "EENumber"}};
const LookupTable kEfficiencies{"Efficiency", "Mechanism", {"Mechanism", "Efficiency"}};

// A grid shows a number in its plain form with the user's decimal separator.
std::string cellText(const dao::Value& value) {
    if (value.kind() != dao::Value::Kind::Double) return value.toText();
    std::string text = platform::numberText(value.toDouble());
    const auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, platform::localeDecimalSeparator());
    return text;
}

void writeRecord(const dao::Recordset& rs, const LookupTable& lookup, int row, LookupGrid& grid) {
    for (int column = 0; column < static_cast<int>(lookup.columns.size()); ++column) {
        const dao::Value value = rs.field(lookup.columns[column]);
        // A Null cell keeps whatever the grid held there.
        if (value.isNull()) continue;
        grid.setTextMatrix(row, column, cellText(value));
    }
}

bool fillRows(dao::Database& db, const LookupTable& lookup, LookupGrid& grid) {
    auto rs = db.openSnapshot(std::string("SELECT * FROM ") + dao::quoteIdentifier(lookup.table) +
                              " ORDER BY " + dao::quoteIdentifier(lookup.orderColumn));
    if (rs->eof()) return false;
    grid.setRows(static_cast<int>(rs->recordCount()) + 1);
    for (int row = 1; !rs->eof(); rs->moveNext(), ++row) writeRecord(*rs, lookup, row, grid);
    return true;
}

bool fillLookupTable(const LookupTable& lookup, LookupGrid& grid) {
    platform::setMousePointer(platform::kPointerHourglass);
    bool filled = false;
    std::unique_ptr<dao::Database> db;
    try {
        db = dao::Database::open(gsAppPath + "APPDATA.MDB");
        filled = fillRows(*db, lookup, grid);
    } catch (const std::exception&) {
        // The editor marks the grid as unavailable; rows written so far stay.
        filled = false;
    }
    platform::setMousePointer(platform::kPointerDefault);
    try {
        if (db) db->close();
    } catch (const std::exception&) {
        // Nothing was written; a failing close changes nothing.
    }
    return filled;
}

}  // namespace

bool mbFctFillCoefficientTable(LookupGrid& grid) { return fillLookupTable(kCoefficients, grid); }

bool mbFctFillDensityTable(LookupGrid& grid) { return fillLookupTable(kDensities, grid); }

bool mbFctFillEfficiencyTable(LookupGrid& grid) { return fillLookupTable(kEfficiencies, grid); }
