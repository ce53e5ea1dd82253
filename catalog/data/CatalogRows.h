#pragma once

// Small pieces the catalog writers share: inserting a row and learning its ID, grouping the
// statements of one change, and reporting a failed write. Reading a column that an older catalog
// may lack or leave empty is shared with the sizing program.

#include <string>
#include <vector>

#include "common/CatalogRows.h"
#include "platform/Db.h"
#include "platform/Seams.h"

namespace catalog_rows {

// Runs an INSERT and returns the ID the new row received. The programs hold IDs in 16 bits: a
// counter beyond 32767 fails with the overflow error.
int insertRow(dao::Database& db, const std::string& sql, const std::vector<dao::Value>& params);

// Shows a writer's failure: level, text number, the name concerned and the four-digit code.
void showFailure(platform::MessageLevel level, int textNumber, const std::string& name, int code);

// While one lives, every writer failure shown also gives its text after the name: a window that
// keeps the user's edits shown when they cannot be stored says so where the failure is told.
class FailureNote {
  public:
    explicit FailureNote(int textNumber);
    ~FailureNote();
    FailureNote(const FailureNote&) = delete;
    FailureNote& operator=(const FailureNote&) = delete;

  private:
    int previous_;
};

// Throws the error a writer raises when its catalog or the rows its names lead to are missing.
[[noreturn]] void failMissing(const std::string& what);

}  // namespace catalog_rows
