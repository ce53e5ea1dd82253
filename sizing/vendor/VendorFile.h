#pragma once

// What the vendor selectors say when their data file cannot be opened.

#include <string>

namespace dao {
class DbError;
}

// A critical message with the code: the engine's error number and text, then that the program
// goes on without the selector's data, and the file's path.
void mSubReportVendorFileNotOpened(int nCode, const dao::DbError& error, const std::string& sPath);
