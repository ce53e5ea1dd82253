#pragma once

// Saving a file so that the file it replaces survives every failure: the new content is built
// under a staging name beside the target and takes the target's place in one rename, only once
// it is complete. The backup of the replaced file is staged and renamed the same way.

#include <functional>
#include <string>

namespace appfile {

// The writes of a save, in the order a save makes them: the template copied into the staged
// file, each row inserted into it, the copy of the replaced file for the backup, the staged file
// flushed to disk, renamed into the target's place, the backup renamed into its place, the
// folder flushed.
enum class SaveWrite { Template, Row, Backup, Flush, Replace, PlaceBackup, FlushFolder };

// Decides whether a write of a save goes ahead; a write it refuses fails as on a full disk.
// Without a gate (the default) every write goes ahead. Tests install one to fail any write.
using SaveWriteGate = std::function<bool(SaveWrite)>;
// Installs the gate and returns the one it replaces.
SaveWriteGate setSaveWriteGate(SaveWriteGate gate);
// Passes a write through the gate; False, with the run-time error set, when it is refused.
bool saveWriteGoesAhead(SaveWrite write, const std::string& file);

class StagedSave {
  public:
    // What went wrong in a save that still stands.
    enum class Lapse {
        None,
        NoBackup,    // the replaced file could not be kept as the backup
        NotFlushed,  // the system did not confirm that the saved file reached the disk
    };

    // Plans the save of the target; nothing is touched yet. Files that an interrupted save of
    // the same target left behind are removed when the staging starts.
    explicit StagedSave(const std::string& target);
    // Throws away whatever staged file is left behind by a save that did not complete.
    ~StagedSave();
    StagedSave(const StagedSave&) = delete;
    StagedSave& operator=(const StagedSave&) = delete;

    // The file to build the new content in.
    const std::string& stagedFile() const { return staged_; }

    // Fails when the target may not be replaced: it is the template itself, or a file marked
    // read-only.
    void checkTarget(const std::string& templateFile) const;
    // Makes the staged file a copy of the template (run-time error 53 when it is missing).
    void copyTemplate(const std::string& templateFile) const;
    // Puts the staged file in the target's place; with bBackup the file it replaces first
    // becomes the backup. A backup that cannot be made is left out and named by lapse(); a
    // failed replacement raises and leaves the target and the backup as they were.
    void commit(bool bBackup);
    // After a commit: what the saved file lacks (the run-time error tells why).
    Lapse lapse() const { return lapse_; }

  private:
    std::string target_;
    std::string staged_;
    std::string backup_;
    std::string stagedBackup_;
    Lapse lapse_ = Lapse::None;
};

}  // namespace appfile
