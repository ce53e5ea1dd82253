#pragma once

// How one run of a whole test program leaves each test's result for ctest, which asks for the
// tests one by one: in a folder, one file per finished test, named after the test and holding
// what the test wrote and what failed.

#include <string>

namespace testing_support {

// The environment variable naming the folder; unset, tests run as usual and write no files.
inline constexpr const char* kTestResultsVariable = "QUANTELLO_TEST_RESULTS";

// The outcomes a result file's name ends in. A test that never finished (its program ended in
// the middle of it) keeps the ending of a running test.
inline constexpr const char* kRunningEnding = ".running";
inline constexpr const char* kPassedEnding = ".passed";
inline constexpr const char* kFailedEnding = ".failed";
inline constexpr const char* kSkippedEnding = ".skipped";

// The file name of a test's result without its ending: the full name ("Suite.Test", parameterized
// "Prefix/Suite.Test/Value") with every byte other than letters, digits, '.', '-' and '_' written
// as %XX, so no name becomes a path.
inline std::string resultFileStem(const std::string& fullName) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string stem;
    for (const char c : fullName) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '.' || byte == '-' ||
                           byte == '_';
        if (plain) {
            stem += c;
        } else {
            stem += '%';
            stem += kHex[byte >> 4];
            stem += kHex[byte & 0xF];
        }
    }
    return stem;
}

}  // namespace testing_support
