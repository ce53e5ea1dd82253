#pragma once

// Reading a column of a catalog row that an older catalog may lack or leave empty: such a column
// reads as 0, False or empty text.

#include <string>

#include "platform/Db.h"

namespace catalog_rows {

// True when the row has the column and it holds a value.
bool readable(const dao::Recordset& rows, const std::string& column);

double numberOrZero(const dao::Recordset& rows, const std::string& column);
// A 16-bit whole number; a larger one fails with the overflow error.
int integerOrZero(const dao::Recordset& rows, const std::string& column);
bool flagOrFalse(const dao::Recordset& rows, const std::string& column);
std::string textOrEmpty(const dao::Recordset& rows, const std::string& column);
// An ID or code column read whole, whatever its size; never fails.
int idOrZero(const dao::Recordset& rows, const std::string& column);

// The same for the current row of a prepared query, the column given by its index in the result
// (-1: the result lacks it), so that a name is looked up once per query, not once per row.
bool readable(const dao::Query& rows, int column);
double numberOrZero(const dao::Query& rows, int column);
bool flagOrFalse(const dao::Query& rows, int column);
std::string textOrEmpty(const dao::Query& rows, int column);
int idOrZero(const dao::Query& rows, int column);

}  // namespace catalog_rows
