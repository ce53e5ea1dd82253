#include "common/CatalogRows.h"

namespace catalog_rows {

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

int idOrZero(const dao::Recordset& rows, const std::string& column) {
    return readable(rows, column) ? static_cast<int>(rows.field(column).toInteger()) : 0;
}

bool readable(const dao::Query& rows, int column) { return !rows.isNull(column); }

double numberOrZero(const dao::Query& rows, int column) {
    return readable(rows, column) ? rows.column(column).toDouble() : 0.0;
}

bool flagOrFalse(const dao::Query& rows, int column) {
    return readable(rows, column) && rows.column(column).toDouble() != 0.0;
}

std::string textOrEmpty(const dao::Query& rows, int column) {
    return readable(rows, column) ? rows.column(column).toText() : std::string();
}

int idOrZero(const dao::Query& rows, int column) {
    return readable(rows, column) ? static_cast<int>(rows.column(column).toInteger()) : 0;
}

}  // namespace catalog_rows
