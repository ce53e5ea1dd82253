#include "sizing/appfile/StagedSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/Db.h"
#include "platform/Files.h"
#include "platform/RunTimeError.h"
#include "sizing/appfile/ApplicationFileSupport.h"
#include "sizing/appfile/basDatabaseAccess.h"

namespace fs = std::filesystem;

namespace appfile {

namespace {

SaveWriteGate& installedGate() {
    static SaveWriteGate gate;
    return gate;
}

// A name that no file of the user's is expected to carry.
constexpr const char* kStagingSuffix = ".saving";

void discard(const std::string& file) {
    if (!file.empty() && platform::fileExists(file)) platform::deleteFile(file);
}

// A staged file and what SQLite may have left beside it. A stale journal or log must never meet a
// new staged file of that name: SQLite would take it for one to roll back, or for changes of its
// own.
void discardWithSideFiles(const std::string& file) {
    if (file.empty()) return;
    discard(file);
    dao::deleteSideFiles(file);
}

// Makes the renames in the folder durable; False when the system does not confirm it.
bool flushFolder(const std::string& file) {
    const fs::path folder = fs::path(file).parent_path();
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle < 0) return false;
    const bool flushed = fsync(handle) == 0;
    close(handle);
    if (!flushed)
        platform::setRunTimeError(platform::err::kPathFileAccess,
                                  "Path/File access error: " + folder.string() + " (flush).");
    return flushed;
}

bool renameFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    platform::setRunTimeError(platform::err::kPathFileAccess,
                              "Path/File access error: " + to + " (" + ec.message() + ").");
    return false;
}

// The saved file keeps the permissions of the one it replaces; a new one needs only to be
// writable by its owner, whatever the template's permissions are.
void carryPermissions(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (platform::fileExists(from))
        fs::permissions(to, fs::status(from, ec).permissions(), fs::perm_options::replace, ec);
}

}  // namespace

SaveWriteGate setSaveWriteGate(SaveWriteGate gate) {
    return std::exchange(installedGate(), std::move(gate));
}

bool saveWriteGoesAhead(SaveWrite write, const std::string& file) {
    const SaveWriteGate& gate = installedGate();
    if (!gate || gate(write)) return true;
    platform::setRunTimeError(platform::err::kDiskFull, "Disk full: " + file);
    return false;
}

StagedSave::StagedSave(const std::string& target)
    : target_(platform::normalizeSeparators(target)),
      staged_(target_ + kStagingSuffix),
      backup_(applicationBackupPath(target_)),
      stagedBackup_(backup_ + kStagingSuffix) {}

StagedSave::~StagedSave() {
    // Kept so that a failure in the clean-up cannot replace the error being reported.
    const platform::RunTimeError reported = platform::lastRunTimeError();
    discardWithSideFiles(staged_);
    discardWithSideFiles(stagedBackup_);
    platform::setRunTimeError(reported.number, reported.description);
}

void StagedSave::checkTarget(const std::string& templateFile) const {
    if (platform::samePath(target_, templateFile))
        platform::throwFailure<FileFailure>(
            platform::err::kPermissionDenied,
            "Permission denied: " + target_ + " is the application file template.");
    if (platform::writeProtected(target_))
        platform::throwFailure<FileFailure>(platform::err::kPermissionDenied,
                                            "Permission denied: " + target_ + " is read-only.");
}

void StagedSave::copyTemplate(const std::string& templateFile) const {
    // What an earlier save of this target left when it was cut short.
    discardWithSideFiles(staged_);
    discardWithSideFiles(stagedBackup_);
    if (!saveWriteGoesAhead(SaveWrite::Template, staged_) ||
        !platform::copyFile(templateFile, staged_, true))
        platform::throwFailure<FileFailure>(platform::lastRunTimeError().number,
                                            platform::lastRunTimeError().description);
    std::error_code ec;
    fs::permissions(staged_, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                    ec);
}

void StagedSave::commit(bool bBackup) {
    bool backupStaged = false;
    if (bBackup && platform::fileExists(target_)) {
        backupStaged = saveWriteGoesAhead(SaveWrite::Backup, stagedBackup_) &&
                       platform::copyFile(target_, stagedBackup_, true);
        // A copy that broke off part-way is no backup.
        if (!backupStaged) {
            discardWithSideFiles(stagedBackup_);
            lapse_ = Lapse::NoBackup;
        }
    }
    carryPermissions(target_, staged_);
    // The content reaches the disk before its name does, so that a power cut after the rename
    // finds the complete new file, never a damaged one.
    if (!saveWriteGoesAhead(SaveWrite::Flush, staged_) || !platform::flushToDisk(staged_) ||
        !saveWriteGoesAhead(SaveWrite::Replace, target_) || !renameFile(staged_, target_))
        platform::throwFailure<FileFailure>(platform::lastRunTimeError().number,
                                            platform::lastRunTimeError().description);
    if (backupStaged && (!saveWriteGoesAhead(SaveWrite::PlaceBackup, backup_) ||
                         !renameFile(stagedBackup_, backup_)))
        lapse_ = Lapse::NoBackup;
    const bool flushed =
        saveWriteGoesAhead(SaveWrite::FlushFolder, target_) && flushFolder(target_);
    if (!flushed && lapse_ == Lapse::None) lapse_ = Lapse::NotFlushed;
}

}  // namespace appfile
