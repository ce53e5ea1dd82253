#include "catalog/data/CatalogRows.h"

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

}  // namespace

void showFailure(platform::MessageLevel level, int textNumber, const std::string& name, int code) {
    const std::string extra = noteText == 0 ? name : name + "\r\n\r\n" + msFctResText(noteText);
    showMessage({.level = level, .textNumber = textNumber, .extraText = extra, .code = code});
}

FailureNote::FailureNote(int textNumber) : previous_(noteText) { noteText = textNumber; }

FailureNote::~FailureNote() { noteText = previous_; }

void failMissing(const std::string& what) {
    const std::string description = what + " not found in the catalog.";
    platform::throwFailure<dao::DbError>(platform::err::kNoCurrentRecord, description);
}

}  // namespace catalog_rows
