#include <gtest/gtest.h>

#include "common/StringTable.h"
#include "common/basProgram.h"
#include "common/basResText.h"

namespace {

struct ResTextCase {
    Program owner;
    int offset;
    int number;
    const char* expected;
};

void PrintTo(const ResTextCase& c, std::ostream* os) {
    *os << (c.owner == Program::Sizing ? "sizing " : "catalog ") << c.offset << "+" << c.number;
}

class ResTextTest : public ::testing::TestWithParam<ResTextCase> {
  protected:
    void TearDown() override {
        gnLanguageOffset = 0;
        selectProgram(Program::Sizing);
    }
};

TEST_P(ResTextTest, FetchesByNumberAndOffset) {
    const ResTextCase& c = GetParam();
    selectProgram(c.owner);
    gnLanguageOffset = c.offset;
    EXPECT_EQ(msFctResText(c.number), c.expected);
}

constexpr auto S = Program::Sizing;
constexpr auto C = Program::Catalog;

INSTANTIATE_TEST_SUITE_P(
    Cases, ResTextTest,
    ::testing::Values(ResTextCase{S, 0, 26, "Version 5.80.040 - Professional"},
                      // 4000 is the one offset that still reads the English texts
                      ResTextCase{S, 4000, 26, "Version 5.80.040 - Professional"},
                      ResTextCase{S, 4000, 9, "Gearbox"}, ResTextCase{S, 0, 213, " error(s)."},
                      ResTextCase{S, 1000, 1, "???"}, ResTextCase{S, 0, 0, "???"},
                      ResTextCase{S, 0, 637, "???"},
                      // offset plus number beyond the 16-bit range
                      ResTextCase{S, 30000, 5000, "???"}, ResTextCase{S, 0, 70000, "???"},
                      ResTextCase{C, 0, 5, "Loading Databases. Just a moment, please..."},
                      ResTextCase{C, 0, 42, "Unable to open database."},
                      // the catalog program has no version suffix and no 4000 rule
                      ResTextCase{C, 0, 1, "Version 5.60.030"}, ResTextCase{C, 4000, 5, "???"},
                      ResTextCase{C, 0, 189, "???"}, ResTextCase{C, 30000, 5000, "???"}));

TEST(StringTable, BothTablesHoldTheirNumbers) {
    EXPECT_EQ(sizingStringTable().begin()->first, 6);
    EXPECT_EQ(sizingStringTable().rbegin()->first, 687);
    EXPECT_EQ(catalogStringTable().rbegin()->first, 220);
    EXPECT_EQ(sizingStringTable().at(42), "&Default");
}

TEST(StringTable, EscapesBecomeCharacters) {
    const auto table =
        parseStringTable("number\ttext\n1\ta\\n\\rb\\tc\\\\d\r\n2\tplain\nbad line\n");
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(1), "a\n\rb\tc\\d");
    EXPECT_EQ(table.at(2), "plain");
}

TEST(StringTable, LineBreaksOfStoredTextsAreKept) {
    EXPECT_EQ(sizingStringTable().at(297),
              "The application data template file is missing.\n\r\n\rPlease, re-install the "
              "program.");
}

}  // namespace
