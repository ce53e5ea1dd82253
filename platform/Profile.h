#pragma once

// Settings files in the INI form: "[Section]" lines followed by "key=value" lines. Section and
// key names match in any letter case, blanks around names and values are ignored, and writing
// a key leaves every other line where it was.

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
// its section) as needed; an empty value is written as "key=". False when the file cannot be
// written; the old file then stays as it was.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

}  // namespace platform
