#pragma once

// File operations with the behaviour the program logic expects: "/" separates folders (a "\"
// in a stored path is read as one too), file names and patterns match in any letter case, and
// failures record a numbered run-time error.

#include <string>
#include <system_error>
#include <vector>

namespace platform {

// The path with every "\" turned into "/".
std::string normalizeSeparators(const std::string& path);

// True for an existing regular file.
bool fileExists(const std::string& path);
bool folderExists(const std::string& path);

// Who a file belongs to and who may write it: its permission bits, owner and group.
struct FileAccess {
    unsigned mode = 0;  // permission bits, as st_mode holds them
    unsigned owner = 0;
    unsigned group = 0;
};

// The user the program runs as: effective user and group and the further groups it belongs to.
struct FileUser {
    unsigned user = 0;
    unsigned group = 0;
    std::vector<unsigned> groups;
};
// The user this program runs as.
FileUser currentFileUser();

// True when the user may not write the file by the permission bits that apply to it: the owner's
// when it owns the file, else the group's when it belongs to the file's group, else everyone
// else's. Root, whom the system lets write anything, honours every protection set: a file counts
// as protected for it when those bits or the owner's lack write permission.
bool writeProtectedFor(const FileAccess& file, const FileUser& user);

// What one look-up tells of a file: whether it exists, which file it is (device and inode), who
// may write it, and what marks a change of its contents (modification time and size).
struct FileStatus {
    bool exists = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    FileAccess access;
    long long modifiedNs = 0;
    long long size = 0;
};
FileStatus fileStatus(const std::string& path);

// True for an existing file that the user this program runs as may not write by the rule of
// writeProtectedFor.
bool writeProtected(const std::string& path);

// True when the name matches a pattern of "*" and "?" wildcards, ignoring letter case.
bool matchesPattern(const std::string& name, const std::string& pattern);

// The names (not paths) of the regular files in a folder that match the pattern, sorted
// ignoring letter case.
std::vector<std::string> listFiles(const std::string& folder, const std::string& pattern);

// The path of the file in the folder whose name equals the name in any letter case, for every
// letter (sameTextIgnoringCase: "SÜD.UDB" finds "Süd.Udb"; an exact match first); empty when
// there is none, and for a name with a path part ("/" or "\"), whatever file it leads to.
std::string findFileIgnoringCase(const std::string& folder, const std::string& name);

// Copies a file, replacing the target when overwrite is set. False on failure with the error
// recorded (53 source missing, 58 target exists, 70 target not writable or in use, 76 folder
// missing, 61 disk full, 57 device error, 75 any other access error).
bool copyFile(const std::string& from, const std::string& to, bool overwrite);

// The run-time error number of a failed copy's system error, by its cause.
int copyErrorNumber(const std::error_code& cause);

// Writes what the system still holds of a file, or of a folder's entries, to the disk and waits
// until it is there. False on failure with the error recorded (75 path/file access error).
bool flushToDisk(const std::string& path);

// Deletes a file; a missing file fails with error 53.
bool deleteFile(const std::string& path);

// True when both paths lead to the same file or folder (links and "." ".." resolved), so a
// file is never copied onto or deleted in place of itself by another spelling of its name.
bool samePath(const std::string& a, const std::string& b);

}  // namespace platform
