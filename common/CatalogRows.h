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

}  // namespace catalog_rows
