#include "platform/NumberText.h"

#include <cctype>
#include <charconv>
#include <system_error>

namespace platform {

double leadingNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    // from_chars takes a minus sign but no plus sign.
    if (begin < end && *begin == '+' && begin + 1 < end && *(begin + 1) != '-') ++begin;
    double value = 0;
    const auto read = std::from_chars(begin, end, value);
    return read.ec == std::errc() ? value : 0.0;
}

std::string numberText(double value) {
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, written.ptr);
}

}  // namespace platform
