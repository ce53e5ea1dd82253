/*
 * Reads single columns of a catalog row, with a neutral value standing in where there is nothing
 * to read. The overloads for a recordset look a column up by name and go through the name-based
 * null test before the typed read. Those for a prepared query take an index, fetch the value once
 * and test that same value.
 */
#include "common/CatalogRows.h"

namespace catalog_rows {

// The presence test comes first, so the null test is never asked about a column the row lacks.
bool readable(const dao::Recordset& rows, const std::string& column) {
    return rows.hasField(column) && !rows.isNull(column);
}

double numberOrZero(const dao::Recordset& rows, const std::string& column) {
    return readable(rows, column) ? rows.getDouble(column) : 0.0;
}

int integerOrZero(const dao::Recordset& rows, const std::string& column) {
    return readable(rows, column) ? rows.getInteger(column) : 0;
}

bool flagOrFalse(const dao::Recordset& rows, const std::string& column) {
    return readable(rows, column) && rows.getBool(column);
}

std::string textOrEmpty(const dao::Recordset& rows, const std::string& column) {
    return readable(rows, column) ? rows.getText(column) : std::string();
}

// Goes through the field's own whole-number conversion instead of getInteger, whose 16-bit range
// an ID may exceed.
int idOrZero(const dao::Recordset& rows, const std::string& column) {
    return readable(rows, column) ? static_cast<int>(rows.field(column).toInteger()) : 0;
}

// Each reads the field once: a query row is read straight from the engine.
bool readable(const dao::Query& rows, int column) { return !rows.isNull(column); }

double numberOrZero(const dao::Query& rows, int column) {
    const dao::Value value = rows.column(column);
    return value.isNull() ? 0.0 : value.toDouble();
}

bool flagOrFalse(const dao::Query& rows, int column) {
    const dao::Value value = rows.column(column);
    // Whatever is not 0 counts as True, so flags stored as -1 and as 1 read alike.
    return !value.isNull() && value.toDouble() != 0.0;
}

std::string textOrEmpty(const dao::Query& rows, int column) {
    const dao::Value value = rows.column(column);
    return value.isNull() ? std::string() : value.toText();
}

int idOrZero(const dao::Query& rows, int column) {
    const dao::Value value = rows.column(column);
    return value.isNull() ? 0 : static_cast<int>(value.toInteger());
}

}  // namespace catalog_rows
