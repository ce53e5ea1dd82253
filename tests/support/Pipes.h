#pragma once

#include <string>

namespace testing_support {

// Writes all of the text to a pipe or file descriptor; false when it takes no more.
bool writeAll(int fd, const std::string& text);

// Reads a pipe or file descriptor until its writer closes it.
std::string readAll(int fd);

}  // namespace testing_support
