#pragma once

// Small pieces the catalog writers share: inserting a row and learning its ID, grouping the
// statements of one change, and reporting a failed write. Reading a column that an older catalog
// may lack or leave empty is shared with the sizing program.

#include <memory>
#include <string>
#include <vector>

#include "common/CatalogRows.h"
#include "common/basCatalogLists.h"
#include "platform/Db.h"
#include "platform/Seams.h"

namespace catalog_rows {

// Runs an INSERT and returns the ID the new row received. The programs hold IDs in 16 bits: a
// counter beyond 32767 fails with the overflow error.
int insertRow(dao::Database& db, const std::string& sql, const std::vector<dao::Value>& params);

// Shows a writer's failure: level, text number, the name concerned and the four-digit code.
void showFailure(platform::MessageLevel level, int textNumber, const std::string& name, int code);

// While one lives, every writer failure shown also gives its text after the name: a window that
// keeps the user's edits shown when they cannot be stored says so where the failure is told. A
// catalog changed by another program is read again, which takes the edits away: a note is then
// given only where the window closes after it whatever the failure (bClosing).
class FailureNote {
  public:
    explicit FailureNote(int textNumber, bool bClosing = false);
    ~FailureNote();
    FailureNote(const FailureNote&) = delete;
    FailureNote& operator=(const FailureNote&) = delete;

  private:
    int previous_;
    bool previousClosing_;
};

// Throws the error a writer raises when its catalog or the rows its names lead to are missing.
[[noreturn]] void failMissing(const std::string& what);

// A listed user catalog that takes no change now: why, the path of its file and the open
// catalog it concerns.
struct tCatalogBlock {
    dao::WriteBlock Cause = dao::WriteBlock::None;
    std::string Path;
    std::weak_ptr<const dao::Database> Catalog;
};
// Why the catalog listed under the file name takes no change now: its file no longer exists, is
// write-protected, is no catalog any more (overwritten, emptied or damaged), or was changed by
// another program since it was read; None while it takes changes, and for a catalog that is not
// open.
tCatalogBlock mtFctCatalogBlock(const std::string& file, const std::vector<std::string>& names,
                                const CatalogDatabases& databases);

// Why a write to the catalog listed under the file name has just failed, where the user can act
// on it: a cause for which the catalog takes no change (mtFctCatalogBlock), else DiskFull when
// the write found its disk full; None for any other failure.
tCatalogBlock mtFctWriteFailureCause(const std::string& file, const std::vector<std::string>& names,
                                     const CatalogDatabases& databases);

// Says why the catalog takes no change, with the path of its file, the text given and then the
// text of a living FailureNote. A catalog changed by another program is then read again, with
// every window, once the command under way has ended (mSubReadCatalogsAgainLater); until it has
// been, further refusals for it say nothing more.
void showCatalogBlocked(const tCatalogBlock& block, int noteText);

// Shows a writer's failure on a catalog. A catalog that takes no change, or whose disk the write
// found full (mtFctWriteFailureCause), is named with its cause and the words that nothing in it
// has been changed, as showCatalogBlocked says it, instead of the writer's text, which could not
// tell the user why; any other failure as showFailure shows it.
void showWriteFailure(const std::string& file, const std::vector<std::string>& names,
                      const CatalogDatabases& databases, platform::MessageLevel level,
                      int textNumber, const std::string& name, int code);

}  // namespace catalog_rows
