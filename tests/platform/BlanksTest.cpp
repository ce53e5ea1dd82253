// The two ways blanks come off a text: names, labels and report lines lose their spaces only,
// settings values every kind of white space.

#include <gtest/gtest.h>

#include <string>

#include "platform/Blanks.h"

namespace {

struct BlanksCase {
    const char* name;
    std::string text;
    std::string withoutBlanks;      // trimBlanks
    std::string withoutWhiteSpace;  // trimWhiteSpace
};

void PrintTo(const BlanksCase& c, std::ostream* os) { *os << c.name; }

const BlanksCase kCases[] = {
    {"Empty", "", "", ""},
    {"SpacesOnly", "   ", "", ""},
    {"NothingAround", "AX-100", "AX-100", "AX-100"},
    {"SpacesAround", "  AX 100  ", "AX 100", "AX 100"},
    // Spaces inside a name are part of it.
    {"InnerSpacesStay", " Rate  Q ", "Rate  Q", "Rate  Q"},
    // A tab or line break around a label is text to trimBlanks; a settings value loses it.
    {"TabsAround", "\tvalue\t", "\tvalue\t", "value"},
    {"CarriageReturnAtTheEnd", "12.5\r", "12.5\r", "12.5"},
    {"SpacesOutsideATab", " \t x \t ", "\t x \t", "x"},
    {"EveryWhiteSpace", " \t\n\v\f\r1\r\f\v\n\t ", "\t\n\v\f\r1\r\f\v\n\t", "1"},
    {"WhiteSpaceOnly", " \t\r\n ", "\t\r\n", ""},
    // A byte of a UTF-8 character is no blank.
    {"NonBreakingSpaceStays", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},
};

class Blanks : public ::testing::TestWithParam<BlanksCase> {};

TEST_P(Blanks, ComeOffAsEachUseNeeds) {
    EXPECT_EQ(platform::trimBlanks(GetParam().text), GetParam().withoutBlanks);
    EXPECT_EQ(platform::trimWhiteSpace(GetParam().text), GetParam().withoutWhiteSpace);
}

INSTANTIATE_TEST_SUITE_P(Texts, Blanks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A typed or pasted number may hold spaces, tabs and line breaks; nothing else is a blank in it.
TEST(BlanksInNumbers, AreSpacesTabsAndLineBreaks) {
    for (char c : {' ', '\t', '\r', '\n'}) EXPECT_TRUE(platform::isBlankOrLineBreak(c)) << int(c);
    for (char c : {'\v', '\f', '\0', '0', '.', ',', '-', 'x'})
        EXPECT_FALSE(platform::isBlankOrLineBreak(c)) << int(c);
}

}  // namespace
