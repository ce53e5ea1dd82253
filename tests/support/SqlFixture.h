#pragma once

#include <string>

namespace testing_support {

// Creates (or extends) a SQLite database file by running SQL text; fails the test on an error.
void createDatabase(const std::string& path, const std::string& sql);

// Rewrites a database file in place as another program may while this one has it open (cp of a
// changed copy, a restore from a backup): a copy of it is changed by the SQL, through a
// connection of its own, and its bytes are written over the file, which stays the same file
// (inode). Fails the test when the file is not rewritten in place.
void rewriteInPlace(const std::string& path, const std::string& sql);

// Runs one query and returns the first column of its first row as text ("" when none).
std::string queryText(const std::string& path, const std::string& sql);

}  // namespace testing_support
