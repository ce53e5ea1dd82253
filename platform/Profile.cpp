#include "platform/Profile.h"

#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/RunTimeError.h"

namespace platform {

namespace {

std::string trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

bool sameName(const std::string& a, const std::string& b) {
    return strcasecmp(trim(a).c_str(), trim(b).c_str()) == 0;
}

std::vector<std::string> readLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The section name of a "[Section]" line.
std::optional<std::string> sectionOf(const std::string& line) {
    const std::string text = trim(line);
    if (text.size() < 2 || text.front() != '[') return std::nullopt;
    const size_t close = text.find(']');
    if (close == std::string::npos) return std::nullopt;
    return text.substr(1, close - 1);
}

// Where a section's lines lie: the header line and one past its last line.
struct SectionRange {
    size_t header;
    size_t end;
};

std::optional<SectionRange> findSection(const std::vector<std::string>& lines,
                                        const std::string& section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionOf(lines[i]);
        if (!name || !sameName(*name, section)) continue;
        size_t end = i + 1;
        while (end < lines.size() && !sectionOf(lines[end])) ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

std::optional<size_t> findKey(const std::vector<std::string>& lines, const SectionRange& range,
                              const std::string& key) {
    for (size_t i = range.header + 1; i < range.end; ++i) {
        const size_t equals = lines[i].find('=');
        if (equals != std::string::npos && sameName(lines[i].substr(0, equals), key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> readValue(const std::string& section, const std::string& key,
                                     const std::string& file) {
    const std::vector<std::string> lines = readLines(file);
    const auto range = findSection(lines, section);
    if (!range) return std::nullopt;
    const auto index = findKey(lines, *range, key);
    if (!index) return std::nullopt;
    const std::string& line = lines[*index];
    return trim(line.substr(line.find('=') + 1));
}

}  // namespace

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& file) {
    std::string value = readValue(section, key, file).value_or(defaultValue);
    if (value.size() > kProfileValueMax) value.resize(kProfileValueMax);
    return value;
}

long GetPrivateProfileInt(const std::string& section, const std::string& key, long defaultValue,
                          const std::string& file) {
    const auto value = readValue(section, key, file);
    if (!value) return defaultValue;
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
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    if (exists && access(file.c_str(), W_OK) != 0) {
        setRunTimeError(err::kPermissionDenied, "Permission denied: " + file);
        return false;
    }
    std::vector<std::string> lines = exists ? readLines(file) : std::vector<std::string>{};
    const std::string entry = trim(key) + "=" + value;
    auto range = findSection(lines, section);
    if (!range) {
        if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
    } else if (const auto index = findKey(lines, *range, key)) {
        // The stored spelling of the key stays; only its value changes.
        const std::string& line = lines[*index];
        lines[*index] = trim(line.substr(0, line.find('='))) + "=" + value;
    } else {
        // After the section's last non-blank line, so blank separators stay between sections.
        size_t at = range->end;
        while (at > range->header + 1 && trim(lines[at - 1]).empty()) --at;
        lines.insert(lines.begin() + static_cast<long>(at), entry);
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

}  // namespace platform
