#include "common/StringTable.h"

#include <charconv>

extern const std::string_view kSizingStringSource;
extern const std::string_view kCatalogStringSource;

namespace {

std::string unescape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        switch (text[++i]) {
            case 'n':
                result += '\n';
                break;
            case 'r':
                result += '\r';
                break;
            case 't':
                result += '\t';
                break;
            case '\\':
                result += '\\';
                break;
            default:
                result += '\\';
                result += text[i];
        }
    }
    return result;
}

}  // namespace

std::map<int, std::string> parseStringTable(std::string_view source) {
    std::map<int, std::string> table;
    while (!source.empty()) {
        const size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        int number = 0;
        const auto [rest, ec] = std::from_chars(line.data(), line.data() + tab, number);
        // The heading line and anything else that does not start with a number is no text.
        if (ec != std::errc() || rest != line.data() + tab) continue;
        table[number] = unescape(line.substr(tab + 1));
    }
    return table;
}

const std::map<int, std::string>& sizingStringTable() {
    static const std::map<int, std::string> table = parseStringTable(kSizingStringSource);
    return table;
}

const std::map<int, std::string>& catalogStringTable() {
    static const std::map<int, std::string> table = parseStringTable(kCatalogStringSource);
    return table;
}
