#include "common/SettingsFile.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "platform/Blanks.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/Profile.h"

namespace settings {

namespace {

// A line of an INI file never holds a line feed, so this default marks a missing key.
const std::string kMissing = "\n";

// The whole number the text begins with (sign and digits); nothing when it begins otherwise.
std::optional<long> leadingWhole(const std::string& text) {
    std::string number = platform::trimWhiteSpace(text);
    if (!number.empty() && number[0] == '+') number.erase(0, 1);
    long value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<long> integer16(const std::string& text) {
    const auto value = leadingWhole(text);
    if (!value || *value < -32768 || *value > 32767) return std::nullopt;
    return value;
}

// The whole text as a number, its decimal separator a point or a comma whatever the locale: the
// file may have been written under another locale than the one it is read in, and a safety
// factor must not fall back to its default for that.
std::optional<double> settingNumber(const std::string& text) {
    std::string number = platform::trimWhiteSpace(text);
    const size_t comma = number.find(',');
    if (comma != std::string::npos) {
        if (number.find('.') != std::string::npos ||
            number.find(',', comma + 1) != std::string::npos)
            return std::nullopt;
        number[comma] = '.';
    }
    if (!number.empty() && number[0] == '+') number.erase(0, 1);
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || read.ec != std::errc() || read.ptr != number.data() + number.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The number the text begins with, whatever the locale, rounded to a whole colour value.
std::optional<long> colorValue(const std::string& text) {
    std::string number = platform::trimWhiteSpace(text);
    if (!number.empty() && number[0] == '+') number.erase(0, 1);
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::fixed);
    if (read.ec != std::errc() || !std::isfinite(value) || std::fabs(value) > 2147483647.0)
        return std::nullopt;
    return std::lround(value);
}

long integerDefault(const Default& value) {
    if (const auto* computed = std::get_if<std::function<long()>>(&value)) return (*computed)();
    return std::get<long>(value);
}

std::string read(const Key& key, const std::string& name, const platform::ProfileFile& file) {
    return file.get(key.section, name, kMissing);
}

void readList(const Key& key, const ListBinding& list, const platform::ProfileFile& file) {
    const auto count = integer16(read(key, list.countKey, file));
    const int n = count && *count >= 0 ? static_cast<int>(*count) : 0;
    list.names->assign(static_cast<size_t>(n), "");
    for (int i = 1; i <= n; ++i) {
        const std::string value = read(key, list.itemKey + std::to_string(i), file);
        (*list.names)[static_cast<size_t>(i - 1)] = value == kMissing ? "" : value;
    }
}

void readKey(const Key& key, const platform::ProfileFile& file) {
    if (const auto* list = std::get_if<ListBinding>(&key.target)) return readList(key, *list, file);
    const std::string text = read(key, key.key, file);
    const bool missing = text == kMissing;
    switch (key.kind) {
        case Kind::Integer: {
            const auto value = missing ? std::nullopt : integer16(text);
            *std::get<int*>(key.target) =
                static_cast<int>(value.value_or(integerDefault(key.defaultValue)));
            break;
        }
        case Kind::String:
            *std::get<std::string*>(key.target) = missing ? "" : text;
            break;
        case Kind::Boolean:
            // Only the exact text counts; "true" written by hand reads as False.
            *std::get<bool*>(key.target) =
                missing ? std::get<bool>(key.defaultValue) : text == "True";
            break;
        case Kind::Double: {
            const auto value = missing ? std::nullopt : settingNumber(text);
            *std::get<double*>(key.target) = value.value_or(std::get<double>(key.defaultValue));
            break;
        }
        case Kind::Color: {
            const auto value = missing ? std::nullopt : colorValue(text);
            *std::get<long*>(key.target) = value.value_or(std::get<long>(key.defaultValue));
            break;
        }
        case Kind::List:
            break;
    }
}

std::string textOf(const Key& key) {
    if (key.written) return key.written();
    switch (key.kind) {
        case Kind::Integer:
            return std::to_string(*std::get<int*>(key.target));
        case Kind::String:
            return *std::get<std::string*>(key.target);
        case Kind::Boolean:
            return *std::get<bool*>(key.target) ? "True" : "False";
        case Kind::Double:
            // With a point in every locale, so that the file reads the same under any other.
            return platform::numberText(*std::get<double*>(key.target));
        case Kind::Color:
            return std::to_string(*std::get<long*>(key.target));
        case Kind::List:
            break;
    }
    return "";
}

void writeList(const Key& key, const ListBinding& list, platform::ProfileFile& file) {
    file.set(key.section, list.countKey, std::to_string(list.names->size()));
    for (size_t i = 0; i < list.names->size(); ++i)
        file.set(key.section, list.itemKey + std::to_string(i + 1), (*list.names)[i]);
}

Key make(const std::string& section, const std::string& key, Kind kind, Target target,
         Default defaultValue) {
    return Key{section, key, kind, std::move(target), std::move(defaultValue), nullptr};
}

}  // namespace

Key integerKey(const std::string& section, const std::string& key, int* target, long defaultValue) {
    return make(section, key, Kind::Integer, target, defaultValue);
}

Key integerKey(const std::string& section, const std::string& key, int* target,
               std::function<long()> defaultValue) {
    return make(section, key, Kind::Integer, target, std::move(defaultValue));
}

Key stringKey(const std::string& section, const std::string& key, std::string* target) {
    return make(section, key, Kind::String, target, std::string());
}

Key booleanKey(const std::string& section, const std::string& key, bool* target,
               bool defaultValue) {
    return make(section, key, Kind::Boolean, target, defaultValue);
}

Key doubleKey(const std::string& section, const std::string& key, double* target,
              double defaultValue) {
    return make(section, key, Kind::Double, target, defaultValue);
}

Key colorKey(const std::string& section, const std::string& key, long* target, long defaultValue) {
    return make(section, key, Kind::Color, target, defaultValue);
}

Key listKeys(const std::string& section, ListBinding binding) {
    const std::string countKey = binding.countKey;
    return make(section, countKey, Kind::List, std::move(binding), 0L);
}

Key writtenKey(const std::string& section, const std::string& key,
               std::function<std::string()> value) {
    Key written = make(section, key, Kind::String, std::monostate{}, std::string());
    written.written = std::move(value);
    return written;
}

std::vector<Key> catalogListKeys() {
    return {
        listKeys("Manufacturer Databases",
                 {"Number Of Databases", "Database", &gaManufacturerDbNames}),
        listKeys("Distributor Databases",
                 {"Number Of Databases", "Database", &gaDistributorDbNames}),
        listKeys("User Databases", {"Number Of Databases", "Database", &gaUserDbNames}),
    };
}

std::vector<Key> unitKeys() {
    const std::string section = "Unit Settings";
    std::vector<Key> keys;
    keys.push_back(integerKey(section, "Units", &gnUnitSystem, std::function<long()>([] {
                                  return gnLanguageOffset == 0 ? 0L : 1L;
                              })));
    const char* rotary[] = {"Rotary Length", "Rotary Velocity", "Rotary Acceleration"};
    for (size_t i = 0; i < 3; ++i)
        keys.push_back(integerKey(section, rotary[i], &gaRotaryUnits[i], -1));
    const char* linear[] = {"Linear Length",
                            "Linear Velocity",
                            "Linear Acceleration",
                            "Pitch/Lead",
                            "Weight",
                            "Torque",
                            "Inertia",
                            "Kt"};
    for (size_t i = 0; i < 8; ++i)
        keys.push_back(integerKey(section, std::string("EE ") + linear[i], &gaEEUnits[i], -1));
    for (size_t i = 0; i < 8; ++i)
        keys.push_back(integerKey(section, std::string("M ") + linear[i], &gaMetricUnits[i], -1));
    return keys;
}

bool readSettings(const Table& table, const std::string& file) {
    const bool existed = platform::fileExists(file);
    // Read once: a list of thousands of names must not mean thousands of reads of the file.
    const platform::ProfileFile profile(file);
    for (const Key& key : table)
        if (!std::holds_alternative<std::monostate>(key.target)) readKey(key, profile);
    return existed;
}

void writeSettings(const Table& table, const std::string& file) {
    platform::ProfileFile profile(file);
    for (const Key& key : table) {
        if (const auto* list = std::get_if<ListBinding>(&key.target)) {
            writeList(key, *list, profile);
            continue;
        }
        profile.set(key.section, key.key, textOf(key));
    }
    profile.save();
}

}  // namespace settings
