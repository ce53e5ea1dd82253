#include "catalog/data/CatalogRows.h"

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

int noteText = 0;  // the text of the living FailureNote; 0 none

// The causes of a catalog that takes no change: their texts and codes.
constexpr int kFileGoneText = 183;
constexpr int kFileGoneCode = 2021;
constexpr int kWriteProtectedText = 184;
constexpr int kWriteProtectedCode = 2022;
// "Nothing in it has been changed."
constexpr int kNothingChangedText = 181;

// The text followed by the living FailureNote's.
std::string withNote(const std::string& text) {
    return noteText == 0 ? text : text + "\r\n\r\n" + msFctResText(noteText);
}

}  // namespace

void showFailure(platform::MessageLevel level, int textNumber, const std::string& name, int code) {
    showMessage(
        {.level = level, .textNumber = textNumber, .extraText = withNote(name), .code = code});
}

tCatalogBlock mtFctCatalogBlock(const std::string& file, const std::vector<std::string>& names,
                                const CatalogDatabases& databases) {
    const dao::Database* db = catalog_access::findCatalog(file, names, databases);
    if (!db) return {};
    return {db->writeBlock(), db->path()};
}

void showCatalogBlocked(const tCatalogBlock& block, int noteText) {
    const bool gone = block.Cause == dao::WriteBlock::FileGone;
    showMessage({.level = platform::kLevelWarning,
                 .textNumber = gone ? kFileGoneText : kWriteProtectedText,
                 .extraText = withNote(block.Path + "\r\n\r\n" + msFctResText(noteText)),
                 .code = gone ? kFileGoneCode : kWriteProtectedCode});
}

void showWriteFailure(const std::string& file, const std::vector<std::string>& names,
                      const CatalogDatabases& databases, platform::MessageLevel level,
                      int textNumber, const std::string& name, int code) {
    const tCatalogBlock block = mtFctCatalogBlock(file, names, databases);
    if (block.Cause == dao::WriteBlock::None)
        showFailure(level, textNumber, name, code);
    else
        showCatalogBlocked(block, kNothingChangedText);
}

FailureNote::FailureNote(int textNumber) : previous_(noteText) { noteText = textNumber; }

FailureNote::~FailureNote() { noteText = previous_; }

void failMissing(const std::string& what) {
    const std::string description = what + " not found in the catalog.";
    platform::throwFailure<dao::DbError>(platform::err::kNoCurrentRecord, description);
}

}  // namespace catalog_rows
