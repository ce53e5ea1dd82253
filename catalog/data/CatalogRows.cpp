#include "catalog/data/CatalogRows.h"

#include <memory>

#include "catalog/data/CatalogReading.h"
#include "common/CatalogAccess.h"
#include "common/ClsMessageSystem.h"
#include "common/basResText.h"
#include "platform/RunTimeError.h"

namespace catalog_rows {

int insertRow(dao::Database& db, const std::string& sql, const std::vector<dao::Value>& params) {
    db.execute(sql, params);
    auto id = db.openSnapshot("SELECT last_insert_rowid() AS ID");
    const long long value = id->getLong("ID");
    if (value > 32767)
        platform::throwFailure<dao::DbError>(platform::err::kOverflow, "Overflow (ID).");
    return static_cast<int>(value);
}

namespace {

int noteText = 0;          // the text of the living FailureNote; 0 none
bool noteClosing = false;  // the living FailureNote's window closes after the failure

// The causes of a catalog that takes no change: their texts and codes.
struct CauseMessage {
    dao::WriteBlock cause;
    int text;
    int code;
};
constexpr CauseMessage kCauseMessages[] = {
    {dao::WriteBlock::FileGone, 183, 2021},          // no longer exists
    {dao::WriteBlock::WriteProtected, 184, 2022},    // is write-protected
    {dao::WriteBlock::FolderProtected, 200, 2036},   // its folder takes no new file
    {dao::WriteBlock::Damaged, 185, 2034},           // is no catalog, or damaged
    {dao::WriteBlock::ChangedElsewhere, 193, 2041},  // was changed by another program
    {dao::WriteBlock::DiskFull, 201, 2037},          // its disk is full
};
// "Nothing in it has been changed."
constexpr int kNothingChangedText = 181;

// The open catalog a write last found changed by another program: until it is read again (opened
// anew), the writes refused for it say it no more.
std::weak_ptr<const dao::Database> reportedChange;

// The text followed by the note's text; none for 0.
std::string withNote(const std::string& text, int note = noteText) {
    return note == 0 ? text : text + "\r\n\r\n" + msFctResText(note);
}

}  // namespace

void showFailure(platform::MessageLevel level, int textNumber, const std::string& name, int code) {
    showMessage(
        {.level = level, .textNumber = textNumber, .extraText = withNote(name), .code = code});
}

tCatalogBlock mtFctCatalogBlock(const std::string& file, const std::vector<std::string>& names,
                                const CatalogDatabases& databases) {
    const std::shared_ptr<dao::Database> db =
        catalog_access::findCatalogShared(file, names, databases);
    if (!db) return {};
    dao::WriteBlock cause = db->writeBlock();
    // A file that reads as a database but has lost the catalog's tables (emptied in place) is
    // no catalog any more: no change meant for one can go into it, and reading it again would
    // show nothing of the catalog the user works on.
    if (cause == dao::WriteBlock::None || cause == dao::WriteBlock::ChangedElsewhere) {
        try {
            if (!catalog_access::missingCatalogTable(*db).empty()) cause = dao::WriteBlock::Damaged;
        } catch (const dao::DbError&) {
            // The tables could not be looked for: the failure itself is reported as it is.
        }
    }
    return {cause, db->path(), db};
}

tCatalogBlock mtFctWriteFailureCause(const std::string& file, const std::vector<std::string>& names,
                                     const CatalogDatabases& databases) {
    const tCatalogBlock block = mtFctCatalogBlock(file, names, databases);
    if (block.Cause != dao::WriteBlock::None) return block;
    const std::shared_ptr<dao::Database> db =
        catalog_access::findCatalogShared(file, names, databases);
    if (db && db->diskFullAtLastChange()) return {dao::WriteBlock::DiskFull, db->path(), db};
    return block;
}

void showCatalogBlocked(const tCatalogBlock& block, int text) {
    const bool changedElsewhere = block.Cause == dao::WriteBlock::ChangedElsewhere;
    if (changedElsewhere) {
        // What the program shows of the catalog, row numbers included, is no longer what it
        // holds: everything is read again, and no write goes by the old rows meanwhile.
        const std::shared_ptr<const dao::Database> changed = block.Catalog.lock();
        if (changed && reportedChange.lock() == changed) return;
        reportedChange = changed;
    }
    // The reading takes away what a window held of the old content: no note that the changes
    // are still in it, but the one of a window that closes without them.
    const int note = changedElsewhere && !noteClosing ? 0 : noteText;
    for (const CauseMessage& message : kCauseMessages) {
        if (message.cause != block.Cause) continue;
        showMessage({.level = platform::kLevelWarning,
                     .textNumber = message.text,
                     .extraText = withNote(block.Path + "\r\n\r\n" + msFctResText(text), note),
                     .code = message.code});
    }
    if (changedElsewhere) mSubReadCatalogsAgainLater();
}

void showWriteFailure(const std::string& file, const std::vector<std::string>& names,
                      const CatalogDatabases& databases, platform::MessageLevel level,
                      int textNumber, const std::string& name, int code) {
    const tCatalogBlock block = mtFctWriteFailureCause(file, names, databases);
    if (block.Cause == dao::WriteBlock::None) {
        showFailure(level, textNumber, name, code);
        return;
    }
    showCatalogBlocked(block, kNothingChangedText);
}

FailureNote::FailureNote(int textNumber, bool bClosing)
    : previous_(noteText), previousClosing_(noteClosing) {
    noteText = textNumber;
    noteClosing = bClosing;
}

FailureNote::~FailureNote() {
    noteText = previous_;
    noteClosing = previousClosing_;
}

void failMissing(const std::string& what) {
    const std::string description = what + " not found in the catalog.";
    platform::throwFailure<dao::DbError>(platform::err::kNoCurrentRecord, description);
}

}  // namespace catalog_rows
