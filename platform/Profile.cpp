#include "platform/Profile.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Blanks.h"
#include "platform/RunTimeError.h"

namespace platform {

namespace {

// The section name of a "[Section]" line.
std::optional<std::string> sectionOf(const std::string& line) {
    const std::string text = trimWhiteSpace(line);
    if (text.size() < 2 || text.front() != '[') return std::nullopt;
    const size_t close = text.find(']');
    if (close == std::string::npos) return std::nullopt;
    return text.substr(1, close - 1);
}

// The form a section or key name is looked up by: trimmed, in lower case.
std::string folded(const std::string& name) {
    std::string text = trimWhiteSpace(name);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Marks a missing value: no line of a file holds a line feed.
const std::string kMissing = "\n";

bool writeLines(const std::string& file, const std::vector<std::string>& lines) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && access(file.c_str(), W_OK) != 0) {
        setRunTimeError(err::kPermissionDenied, "Permission denied: " + file);
        return false;
    }
    // Write beside the file and rename over it, so a failed write never leaves half a file.
    const std::string temp = file + ".writing";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << "\n";
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            setRunTimeError(err::kPathFileAccess, "Path/File access error: " + file);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        setRunTimeError(err::kPathFileAccess, "Path/File access error: " + file);
        return false;
    }
    return true;
}

}  // namespace

// The file's lines grouped by section, each section with an index of its keys, so that a key
// is found without scanning the file. The first group holds the lines before the first section.
struct ProfileFile::Lines {
    struct Section {
        std::vector<std::string> lines;  // the header line first (none in the first group)
        std::unordered_map<std::string, size_t> keys;  // each key's first line
    };
    std::vector<Section> sections{Section{}};
    std::unordered_map<std::string, size_t> index;  // each section name's first group

    void add(const std::string& line) {
        if (const auto name = sectionOf(line)) {
            index.emplace(folded(*name), sections.size());
            sections.push_back(Section{{line}, {}});
            return;
        }
        Section& section = sections.back();
        const size_t equals = line.find('=');
        if (equals != std::string::npos && sections.size() > 1)
            section.keys.emplace(folded(line.substr(0, equals)), section.lines.size());
        section.lines.push_back(line);
    }

    const std::string* find(const std::string& section, const std::string& key) const {
        const auto at = index.find(folded(section));
        if (at == index.end()) return nullptr;
        const Section& group = sections[at->second];
        const auto line = group.keys.find(folded(key));
        return line == group.keys.end() ? nullptr : &group.lines[line->second];
    }
};

ProfileFile::ProfileFile(const std::string& file) : file_(file), lines_(std::make_unique<Lines>()) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_->add(line);
    }
}

ProfileFile::~ProfileFile() = default;

std::string ProfileFile::get(const std::string& section, const std::string& key,
                             const std::string& defaultValue) const {
    const std::string* line = lines_->find(section, key);
    std::string value = line ? trimWhiteSpace(line->substr(line->find('=') + 1)) : defaultValue;
    if (value.size() > kProfileValueMax) value.resize(kProfileValueMax);
    return value;
}

void ProfileFile::set(const std::string& section, const std::string& key,
                      const std::string& given) {
    // A line break would end the key's line inside its value and turn the rest into lines of
    // their own: another key or a section header the program never wrote.
    const bool breaksLine = given.find_first_of("\r\n") != std::string::npos;
    const std::string value = breaksLine ? std::string() : given;
    const std::string entry = trimWhiteSpace(key) + "=" + value;
    const auto at = lines_->index.find(folded(section));
    if (at == lines_->index.end()) {
        std::vector<std::string>& last = lines_->sections.back().lines;
        if (!last.empty() && !trimWhiteSpace(last.back()).empty()) last.emplace_back();
        lines_->index.emplace(folded(section), lines_->sections.size());
        lines_->sections.push_back(
            Lines::Section{{"[" + section + "]", entry}, {{folded(key), 1}}});
        return;
    }
    Lines::Section& group = lines_->sections[at->second];
    const auto found = group.keys.find(folded(key));
    if (found != group.keys.end()) {
        // The stored spelling of the key stays; only its value changes.
        std::string& line = group.lines[found->second];
        line = trimWhiteSpace(line.substr(0, line.find('='))) + "=" + value;
        return;
    }
    // After the section's last non-blank line, so blank separators stay between sections; only
    // blank lines follow there, so no key's line moves.
    size_t end = group.lines.size();
    while (end > 1 && trimWhiteSpace(group.lines[end - 1]).empty()) --end;
    group.lines.insert(group.lines.begin() + static_cast<long>(end), entry);
    group.keys.emplace(folded(key), end);
}

bool ProfileFile::save() const {
    std::vector<std::string> lines;
    for (const Lines::Section& section : lines_->sections)
        lines.insert(lines.end(), section.lines.begin(), section.lines.end());
    return writeLines(file_, lines);
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& file) {
    return ProfileFile(file).get(section, key, defaultValue);
}

long GetPrivateProfileInt(const std::string& section, const std::string& key, long defaultValue,
                          const std::string& file) {
    const std::string text = ProfileFile(file).get(section, key, kMissing);
    if (text == kMissing) return defaultValue;
    const std::string* value = &text;
    size_t i = 0;
    const bool negative = !value->empty() && (*value)[0] == '-';
    if (negative || (!value->empty() && (*value)[0] == '+')) i = 1;
    long result = 0;
    for (; i < value->size() && std::isdigit(static_cast<unsigned char>((*value)[i])); ++i) {
        // Saturate instead of overflowing; the callers range-check what they read.
        if (result < 100000000000L) result = result * 10 + ((*value)[i] - '0');
    }
    return negative ? -result : result;
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file) {
    ProfileFile profile(file);
    profile.set(section, key, value);
    return profile.save();
}

}  // namespace platform
