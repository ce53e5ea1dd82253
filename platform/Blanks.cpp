#include "platform/Blanks.h"

namespace platform {

namespace {

// The white space of the C locale, which is what settings files are read in.
constexpr const char* kWhiteSpace = " \t\n\v\f\r";

std::string trimmedOf(const std::string& text, const char* blanks) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::string trimBlanks(const std::string& text) { return trimmedOf(text, " "); }

std::string trimWhiteSpace(const std::string& text) { return trimmedOf(text, kWhiteSpace); }

bool isBlankOrLineBreak(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace platform
