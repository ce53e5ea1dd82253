#pragma once

// Settings files in the INI form: "[Section]" lines followed by "key=value" lines. Section and
// key names match in any letter case, blanks around names and values are ignored, and writing
// a key leaves every other line where it was.

#include <memory>
#include <string>

namespace platform {

// Longest value a read returns; longer values are cut.
constexpr size_t kProfileValueMax = 1023;

// The value of a key, or the default when the file, section or key is missing.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& file);

// The leading whole number of a key's value (optional sign, then digits; the rest is ignored),
// 0 when the value does not start with one, the default when the key is missing.
long GetPrivateProfileInt(const std::string& section, const std::string& key, long defaultValue,
                          const std::string& file);

// Sets a key, creating the file, the section (at the end of the file) or the key (at the end of
// its section) as needed; an empty value is written as "key=". A value holding a line break
// (carriage return or line feed) cannot stand on the key's one line and is written empty, so
// that no value written before stays for it and no part of it becomes a line of its own. False
// when the file cannot be written; the old file then stays as it was.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

// A settings file read once into memory, for callers that read or write many keys: each key is
// found without going through the file again, and the changes reach the disk in one write.
class ProfileFile {
  public:
    // Reads the file; a missing file is an empty one.
    explicit ProfileFile(const std::string& file);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    // The value of a key (cut like GetPrivateProfileString's), or the default when it is missing.
    std::string get(const std::string& section, const std::string& key,
                    const std::string& defaultValue) const;
    // Sets a key in memory, placed and written as WritePrivateProfileString places and writes it
    // (a value holding a line break empty).
    void set(const std::string& section, const std::string& key, const std::string& value);
    // Writes the file as it now stands, beside it and renamed over it. False when it cannot be
    // written; the old file then stays as it was.
    bool save() const;

  private:
    struct Lines;
    std::string file_;
    std::unique_ptr<Lines> lines_;
};

}  // namespace platform
