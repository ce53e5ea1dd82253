#pragma once

// Small pieces the catalog readers and writers share: reading a column that an older catalog may
// lack or leave empty, inserting a row and learning its ID, grouping the statements of one
// change, and reporting a failed write.

#include <string>
#include <vector>

#include "platform/Db.h"

namespace catalog_rows {

// A column of the current row; an empty or missing column reads as 0, False or empty text.
double numberOrZero(const dao::Recordset& rows, const std::string& column);
int integerOrZero(const dao::Recordset& rows, const std::string& column);
bool flagOrFalse(const dao::Recordset& rows, const std::string& column);
std::string textOrEmpty(const dao::Recordset& rows, const std::string& column);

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
