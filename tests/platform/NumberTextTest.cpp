// Numbers of files and databases are read and written with "." as the decimal point in every
// locale, also where the C library's number format is the user's German one.

#include <gtest/gtest.h>

#include <string>

#include "platform/NumberText.h"
#include "tests/support/NumericLocale.h"

namespace {

using platform::leadingNumber;
using platform::numberText;

struct ReadCase {
    const char* name;
    const char* text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

const ReadCase kReadCases[] = {
    {"Whole", "12", 12},
    {"Decimal", "1.5", 1.5},
    {"BlanksBefore", "  \t2.25", 2.25},
    {"UnitAfter", "12.5 mm", 12.5},
    {"Negative", "-0.75", -0.75},
    {"Plus", "+3.5", 3.5},
    {"Exponent", "2.5e-3", 0.0025},
    {"LeadingZeroCode", "05", 5},
    // A comma is no decimal point in a file: the number ends before it.
    {"CommaEndsTheNumber", "1,5", 1},
    {"NoNumber", "abc", 0},
    {"Empty", "", 0},
    {"SignAlone", "-", 0},
};

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, TakesThePointInEveryLocale) {
    EXPECT_EQ(leadingNumber(GetParam().text), GetParam().value);
    testing_support::NumericLocale german(testing_support::kGermanLocale);
    SKIP_WITHOUT_LOCALE(german);
    EXPECT_EQ(leadingNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNumber, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

const WriteCase kWriteCases[] = {
    {"Whole", 230, "230"},
    {"Decimal", 1.5, "1.5"},
    {"Negative", -0.25, "-0.25"},
    // 15 significant digits, as "%.15g": 0.1 + 0.2 is 0.30000000000000004.
    {"FifteenDigits", 0.1 + 0.2, "0.3"},
    {"Small", 2.5e-7, "2.5e-07"},
    {"Large", 1.25e20, "1.25e+20"},
    {"Zero", 0, "0"},
};

class WriteNumber : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteNumber, WritesThePointInEveryLocale) {
    EXPECT_EQ(numberText(GetParam().value), GetParam().text);
    testing_support::NumericLocale german(testing_support::kGermanLocale);
    SKIP_WITHOUT_LOCALE(german);
    EXPECT_EQ(numberText(GetParam().value), GetParam().text);
    // Read back, the text gives the number again to the 15 digits written.
    EXPECT_DOUBLE_EQ(leadingNumber(numberText(GetParam().value)), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Values, WriteNumber, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
