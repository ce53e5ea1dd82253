#pragma once

#include <cstddef>
#include <string>

namespace testing_support {

// The built program folder (QUANTELLO_BIN_DIR), read-only for tests.
std::string builtProgramFolder();

// A fresh temporary folder, removed with everything in it at the end of the test.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The folder, ending in "/".
    const std::string& path() const { return path_; }
    // The path of a file in the folder.
    std::string file(const std::string& name) const { return path_ + name; }

  private:
    std::string path_;
};

// A temporary copy of the program folder's data files (no executables) with gsAppPath pointing
// at it for the test's lifetime, so tests may change any file without touching the build.
class TempProgramFolder : public TempFolder {
  public:
    TempProgramFolder();
    ~TempProgramFolder();

  private:
    std::string previousAppPath_;
};

// Writes text to a file, replacing it.
void writeTextFile(const std::string& path, const std::string& text);
// The whole content of a file ("" when missing).
std::string readTextFile(const std::string& path);
// Overwrites the bytes of the file from the offset on (to its end when length is 0) with other
// bytes, in place and keeping its size, as a disk fault or another program would.
void overwriteInPlace(const std::string& path, std::size_t offset = 0, std::size_t length = 0);
// Takes every write permission off a folder, as an installation the user may not write has it: no
// file can be added to it or taken from it. A TempFolder gives them back at its end.
void protectFolder(const std::string& folder);

}  // namespace testing_support
