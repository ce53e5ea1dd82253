#pragma once

// A program's settings file described as one table: every section and key once, with its type,
// the global it fills and its default. Reading and writing walk the same table, so the order of
// the keys and their defaults cannot drift apart between the two.

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace settings {

enum class Kind {
    Integer,  // 16-bit whole number written in decimal
    String,   // text as it stands
    Boolean,  // "True" or "False"
    Double,   // display text of the number, with the locale's decimal separator
    Color,    // colour value (blue x 65536 + green x 256 + red) in decimal
    List,     // a count key and that many numbered name keys
};

// A list section: the count key, then the item key followed directly by 1 to count. The list
// holds exactly the names; the count key is written as its size.
struct ListBinding {
    std::string countKey;
    std::string itemKey;
    std::vector<std::string>* names = nullptr;
};

using Target = std::variant<std::monostate, int*, long*, bool*, double*, std::string*, ListBinding>;
using Default = std::variant<long, double, bool, std::string, std::function<long()>>;

struct Key {
    std::string section;
    std::string key;  // the list's count key for a list
    Kind kind = Kind::String;
    Target target;
    Default defaultValue;
    // Value written in place of the bound global (a key that is written but never read).
    std::function<std::string()> written;
};

using Table = std::vector<Key>;

Key integerKey(const std::string& section, const std::string& key, int* target, long defaultValue);
// An integer whose default depends on settings read before it.
Key integerKey(const std::string& section, const std::string& key, int* target,
               std::function<long()> defaultValue);
Key stringKey(const std::string& section, const std::string& key, std::string* target);
Key booleanKey(const std::string& section, const std::string& key, bool* target, bool defaultValue);
Key doubleKey(const std::string& section, const std::string& key, double* target,
              double defaultValue);
Key colorKey(const std::string& section, const std::string& key, long* target, long defaultValue);
Key listKeys(const std::string& section, ListBinding binding);
// A key that is only written, with the text the function gives.
Key writtenKey(const std::string& section, const std::string& key,
               std::function<std::string()> value);

// The three catalog-list sections both programs keep in their settings files.
std::vector<Key> catalogListKeys();

// The keys of section "Unit Settings" both programs keep: the unit system (Metric by default for
// any language but English) and the chosen unit of each quantity (-1: its default unit).
std::vector<Key> unitKeys();

// Fills every bound global from the file; a missing key, or a value that does not read as its
// type (a number in another locale's form, a whole number out of range), takes its default.
// True when the file existed.
bool readSettings(const Table& table, const std::string& file);

// Writes every key in table order; keys already in the file keep their place. Failures are
// passed over: a settings file that cannot be written must not stop the program.
void writeSettings(const Table& table, const std::string& file);

}  // namespace settings
