#pragma once

#include <string>

namespace testing_support {

// Creates (or extends) a SQLite database file by running SQL text; fails the test on an error.
void createDatabase(const std::string& path, const std::string& sql);

// Runs one query and returns the first column of its first row as text ("" when none).
std::string queryText(const std::string& path, const std::string& sql);

}  // namespace testing_support
