#pragma once

// Small pieces the catalog writers share: inserting a row and learning its ID, grouping the
// statements of one change, and reporting a failed write. Reading a column that an older catalog
// may lack or leave empty is shared with the sizing program.

#include <string>
#include <vector>

#include "common/CatalogRows.h"
#include "platform/Db.h"

namespace catalog_rows {

// Runs an INSERT and returns the ID the new row received. The programs hold IDs in 16 bits: a
// counter beyond 32767 fails with the overflow error.
int insertRow(dao::Database& db, const std::string& sql, const std::vector<dao::Value>& params);

// Makes the statements run while it lives one change: committed by commit(), rolled back when it
// ends without one, so a failure never leaves half of a replaced set behind.
class Transaction {
  public:
    explicit Transaction(dao::Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

  private:
    dao::Database& db_;
    bool open_ = true;
};

// Shows a writer's failure: level, text number, the name concerned and the four-digit code.
void showFailure(int level, int textNumber, const std::string& name, int code);

// Throws the error a writer raises when its catalog or the rows its names lead to are missing.
[[noreturn]] void failMissing(const std::string& what);

}  // namespace catalog_rows
