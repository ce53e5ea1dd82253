// The catalog program's own helpers, its number display and its start.

#include <gtest/gtest.h>

#include "catalog/data/basGeneralFunctions.h"
#include "catalog/data/basStartup.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basProgram.h"
#include "platform/Environment.h"
#include "tests/catalog/data/CatalogFixture.h"

using catalog_testing::CatalogTest;

namespace {

struct LabelCase {
    std::string label;
    std::string name;
};

// GoogleTest finds this overload through the argument's namespace and uses it to name a case in
// its output; the quotes make the blanks at a label's ends, and an empty label, visible.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << '"' << c.label << '"'; }

class LabelName : public ::testing::TestWithParam<LabelCase> {};

// The cut is at the last "(", and blanks at both ends go: " ABC (Europe) (3)" loses "(3)" and
// keeps "ABC (Europe)". A label without a parenthesis is only trimmed, and "(5)" leaves an empty
// name.
TEST_P(LabelName, IsTheTextBeforeTheLastParenthesis) {
    EXPECT_EQ(msFctTextBeforeParenthesis(GetParam().label), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelName,
                         ::testing::Values(LabelCase{" Servo (2)", "Servo"},
                                           LabelCase{" ABC (Europe) (3)", "ABC (Europe)"},
                                           LabelCase{" K-100 ", "K-100"}, LabelCase{"(5)", ""},
                                           LabelCase{"", ""}));

TEST(SortStringArray, IgnoresCaseAndKeepsEqualItemsInOrder) {
    std::vector<std::string> list = {"b.Udb", "A.Udb", "a.udb", "1.Udb"};
    mSubSortStringArray(list, 4);
    EXPECT_EQ(list, (std::vector<std::string>{"1.Udb", "A.Udb", "a.udb", "b.Udb"}));
    std::vector<std::string> all = {"b", "a", "c"};
    // A count of 0 sorts the whole list, while a count of 1 below leaves two items in their wrong
    // order.
    mSubSortStringArray(all, 0);
    EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c"}));
    std::vector<std::string> one = {"b", "a"};
    mSubSortStringArray(one, 1);
    EXPECT_EQ(one, (std::vector<std::string>{"b", "a"}));
}

struct FormatCase {
    double value;
    std::string text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value; }

// The selected program is global and outlives a test, so the destructor selects Sizing again for
// the tests that follow.
class CatalogFormat : public ::testing::TestWithParam<FormatCase> {
  protected:
    CatalogFormat() { selectProgram(Program::Catalog); }
    ~CatalogFormat() override { selectProgram(Program::Sizing); }
};

// Decimals shrink as the value grows: 3.14159265 keeps four, 1234.567 two, 10000.06 one and
// 100000.4 none. Trailing zeros are dropped, so 12.5 stays "12.5".
TEST_P(CatalogFormat, ShowsDecimalsByMagnitude) {
    gsDecimalSeparator = ".";
    EXPECT_EQ(msFctFormatValue(GetParam().value), GetParam().text);
}

// The catalog program shows at most 6 decimals below 1 (the sizing program 8 below 0.1).
INSTANTIATE_TEST_SUITE_P(
    Values, CatalogFormat,
    ::testing::Values(FormatCase{0, "0"}, FormatCase{0.00000005, "0"}, FormatCase{0.5, "0.5"},
                      FormatCase{0.00001234, "0.000012"}, FormatCase{3.14159265, "3.1416"},
                      FormatCase{12.5, "12.5"}, FormatCase{250, "250"},
                      FormatCase{1234.567, "1234.57"}, FormatCase{10000.06, "10000.1"},
                      FormatCase{100000.4, "100000"}, FormatCase{-2.5, "-2.5"}));

TEST(CatalogFormatSeparator, UsesTheLocaleSeparator) {
    selectProgram(Program::Catalog);
    gsDecimalSeparator = ",";
    // EXPECT rather than ASSERT lets a failure run on to the lines that restore the separator and
    // the program.
    EXPECT_EQ(msFctFormatValue(0.5), "0,5");
    gsDecimalSeparator = ".";
    selectProgram(Program::Sizing);
}

class Startup : public CatalogTest {
  protected:
    ~Startup() override { platform::setScreenProvider(previousScreen); }
    // The initializer removes the current provider and keeps it, so the destructor can put it back
    // after the test has installed its own.
    platform::ScreenProvider previousScreen = platform::setScreenProvider(nullptr);
};

TEST_F(Startup, FixesFolderPathsScreenAndSettingsThenShowsTheWindows) {
    struct Case {
        int width, height;
        bool large;
    };
    // 800 x 600 is still a small screen; 801 x 601 is the first size tried that counts as large.
    for (const Case c : {Case{800, 600, false}, Case{801, 601, true}, Case{1024, 768, true}}) {
        platform::setScreenProvider([c] { return platform::ScreenInfo{c.width, c.height, 24}; });
        std::string folder = path("");
        folder.pop_back();  // no trailing "/"
        bool windowsShown = false;
        Main(folder, [&] { windowsShown = true; });
        EXPECT_EQ(gsAppPath, path(""));
        EXPECT_EQ(gsSystemDatabase, path("Quantello.Mdb"));
        EXPECT_EQ(gbLargeScreen, c.large) << c.width << " x " << c.height;
        // No settings file exists in the folder yet, so this loop has to run before the file is
        // written below.
        EXPECT_FALSE(gbIniFileRead);
        EXPECT_TRUE(gbShowPerformanceTab);
        EXPECT_TRUE(windowsShown);
    }
    testing_support::writeTextFile(path("Motalog.Ini"), "");
    // An empty settings file counts as read, a null callback is accepted, and a folder that
    // already ends in "/" gets no second one.
    Main(path(""), nullptr);
    EXPECT_EQ(gsAppPath, path(""));
    EXPECT_TRUE(gbIniFileRead);
}

}  // namespace
