#include <gtest/gtest.h>

#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "platform/Environment.h"

namespace {

// Sets the locale's separator the way the main window does at start-up, and restores it after.
class WithSeparator {
  public:
    explicit WithSeparator(const std::string& separator) {
        platform::setDecimalSeparatorOverride(separator);
        gsDecimalSeparator = msFctGetDecimalSeparator();
    }
    ~WithSeparator() {
        platform::setDecimalSeparatorOverride(std::nullopt);
        gsDecimalSeparator.clear();
    }
};

struct FormatCase {
    double value;
    const char* separator;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " with '" << c.separator << "'";
}

class FormatValueTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatValueTest, DecimalsByMagnitude) {
    WithSeparator separator(GetParam().separator);
    EXPECT_EQ(msFctFormatValue(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, FormatValueTest,
    ::testing::Values(FormatCase{0, ".", "0"}, FormatCase{12, ".", "12"},  // no trailing point
                      FormatCase{0.5, ".", "0.5"},                         // 6 places below 1
                      FormatCase{3.14159265, ".", "3.1416"},               // 4 places below 10
                      FormatCase{1, ".", "1"},                // a bound belongs to the band above
                      FormatCase{12.34567, ".", "12.346"},    // 3 places below 100
                      FormatCase{1234.5678, ".", "1234.57"},  // 2 places below 10000
                      FormatCase{12345.67, ".", "12345.7"},   // 1 place below 100000
                      FormatCase{123456.7, ".", "123457"},    // none from 100000
                      FormatCase{0.00001234, ".", "0.00001234"},  // 8 places below 0.1
                      FormatCase{0.00000004, ".", "0"},           // below 1e-7 shows as 0
                      FormatCase{-0.00000004, ".", "0"}, FormatCase{-2.5, ".", "-2.5"},
                      FormatCase{-0.25, ".", "-0.25"},
                      FormatCase{9.99999, ".", "10"},  // rounding carries, band stays
                      FormatCase{1234.5678, ",", "1234,57"}, FormatCase{-0.5, ",", "-0,5"},
                      FormatCase{250, ",", "250"}));

TEST(FormatValue, EmptySeparatorKeepsThePoint) {
    // Before the main window reads the locale the separator is empty; a settings file written
    // then must still hold a readable number.
    gsDecimalSeparator.clear();
    EXPECT_EQ(msFctFormatValue(0.01), "0.01");
}

struct ValCase {
    const char* text;
    const char* separator;
    double expected;
};

void PrintTo(const ValCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\" with '" << c.separator << "'";
}

class LocaleValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(LocaleValTest, ReadsTheLeadingNumber) {
    WithSeparator separator(GetParam().separator);
    EXPECT_DOUBLE_EQ(mnFctLocaleVal(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LocaleValTest,
    ::testing::Values(ValCase{"1,5", ",", 1.5}, ValCase{"1.5", ",", 1.5},
                      ValCase{"1,234.5", ",", 1.234},  // the second point ends the number
                      ValCase{"12.5 mm", ".", 12.5}, ValCase{"abc", ".", 0}, ValCase{"", ".", 0},
                      ValCase{" -3.25", ".", -3.25}, ValCase{"1 2", ".", 12},  // blanks are skipped
                      ValCase{"-.5", ".", -0.5}, ValCase{"2.5e3", ".", 2500}, ValCase{"7e", ".", 7},
                      ValCase{"1,5", ".", 1}));

TEST(LocaleVal, RoundTripsTheDisplayText) {
    for (const char* separator : {".", ","}) {
        WithSeparator scoped(separator);
        for (double value : {0.01, 6.0, 95.0, -1234.57, 0.00001234})
            EXPECT_DOUBLE_EQ(mnFctLocaleVal(msFctFormatValue(value)), value) << separator;
    }
}

struct KeyCase {
    const char* text;
    const char* key;
    bool accepted;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "'" << c.key << "' into \"" << c.text << "\"";
}

class NumericKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumericKeyTest, FiltersTypedCharacters) {
    WithSeparator separator(",");
    EXPECT_EQ(mbFctIsNumericKey(GetParam().text, GetParam().key), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(Keys, NumericKeyTest,
                         ::testing::Values(KeyCase{"", "-", true}, KeyCase{"3", "-", false},
                                           KeyCase{"3", ",", true}, KeyCase{"3,1", ",", false},
                                           KeyCase{"3", ".", false}, KeyCase{"3", "7", true},
                                           KeyCase{"3", "a", false}));

struct PlainCase {
    const char* text;
    const char* separator;
    bool negativeAllowed;
    bool plain;
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" with '" << c.separator << "'"
        << (c.negativeAllowed ? ", minus" : "");
}

class PlainNumberTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumberTest, WholeTextAsTheNumericFieldsTakeIt) {
    WithSeparator separator(GetParam().separator);
    EXPECT_EQ(mbFctIsPlainNumber(GetParam().text, GetParam().negativeAllowed), GetParam().plain);
}

// What the key filter can leave (digits, one separator, a leading minus where allowed, or no
// digit at all) is plain; an exponent, a letter, a second separator or a misplaced minus is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainNumberTest,
    ::testing::Values(PlainCase{"12", ".", false, true}, PlainCase{"12.5", ".", false, true},
                      PlainCase{"12,5", ",", false, true}, PlainCase{"12.5", ",", false, false},
                      PlainCase{"", ".", false, true}, PlainCase{".", ".", false, true},
                      PlainCase{"-", ".", true, true}, PlainCase{"-3", ".", true, true},
                      PlainCase{"-3", ".", false, false}, PlainCase{"3-", ".", true, false},
                      PlainCase{" 7 ", ".", false, true}, PlainCase{"1 000", ".", false, false},
                      PlainCase{"2.5e-3", ".", false, false}, PlainCase{"1.2.3", ".", false, false},
                      PlainCase{"+4", ".", false, false}, PlainCase{"4a", ".", false, false}));

TEST(IntegerHelpers, QuotientAndModulo) {
    EXPECT_EQ(mnFctModulo(-1, 7), 6);
    EXPECT_EQ(mnFctModulo(14, 7), 0);
    EXPECT_EQ(mnFctModulo(15, 7), 1);
    EXPECT_EQ(mnFctModulo(0, 6), 0);
    EXPECT_EQ(mnFctIntegerQuotient(-1, 6), 0);
    EXPECT_EQ(mnFctIntegerQuotient(13, 6), 2);
    EXPECT_EQ(mnFctIntegerQuotient(5, 6), 0);
}

TEST(IntegerHelpers, DivisorNotPositiveEndsAtOnce) {
    // Repeated subtraction would never end for these divisors.
    EXPECT_EQ(mnFctIntegerQuotient(13, 0), 0);
    EXPECT_EQ(mnFctIntegerQuotient(13, -6), 0);
    EXPECT_EQ(mnFctModulo(13, 0), 0);
    EXPECT_EQ(mnFctModulo(13, -7), 0);
}

TEST(SeriesColor, ByStatus) {
    EXPECT_EQ(mnFctSeriesColor(0), 1);                       // RGB(1, 0, 0)
    EXPECT_EQ(mnFctSeriesColor(1), 120 * 256 + 60 * 65536);  // RGB(0, 120, 60)
    EXPECT_EQ(mnFctSeriesColor(2), 60 * 256 + 120 * 65536);  // RGB(0, 60, 120)
    EXPECT_EQ(mnFctSeriesColor(3), 160 + 160 * 65536);       // RGB(160, 0, 160)
    EXPECT_EQ(mnFctSeriesColor(7), 0);
}

TEST(StringLists, FindAndTest) {
    const StringList list = {"Alpha", "beta", "Beta"};
    EXPECT_TRUE(mbFctIsInList("Beta", list));
    EXPECT_FALSE(mbFctIsInList("BETA", list));
    EXPECT_EQ(mnFctFindInList("BETA", list), 1);
    EXPECT_EQ(mnFctFindInList("gamma", list), -1);
    // An empty text is no item of a list without one.
    EXPECT_FALSE(mbFctIsInList("", list));
    EXPECT_EQ(mnFctFindInList("", list), -1);
    EXPECT_FALSE(mbFctIsInList("x", StringList{}));
    EXPECT_EQ(mnFctFindInList("x", StringList{}), -1);
}

TEST(StringLists, RemoveMovesLaterItemsUp) {
    StringList list = {"a", "b", "c"};
    mSubRemoveFromList("b", list);
    EXPECT_EQ(list, (StringList{"a", "c"}));
    mSubRemoveFromList("C", list);  // letter case counts
    EXPECT_EQ(list, (StringList{"a", "c"}));
    StringList empty;
    mSubRemoveFromList("a", empty);
    EXPECT_TRUE(empty.empty());
}

TEST(StringLists, SortNumericAndText) {
    StringList numbers = {"10", "9", "100"};
    mSubSortList(numbers, 0, true);
    EXPECT_EQ(numbers, (StringList{"9", "10", "100"}));
    StringList texts = {"b", "A", "a"};
    mSubSortList(texts, -1, false);
    EXPECT_EQ(texts, (StringList{"A", "a", "b"}));  // equal upper-case texts keep their order
    StringList partly = {"c", "b", "a"};
    mSubSortList(partly, 2, false);
    EXPECT_EQ(partly, (StringList{"b", "c", "a"}));
    StringList tooMany = {"b", "a"};
    mSubSortList(tooMany, 9, false);
    EXPECT_EQ(tooMany, (StringList{"a", "b"}));
}

TEST(Paths, FolderAndFile) {
    EXPECT_EQ(msFctFolderOfPath("/home/jobs/Axis.dat"), "/home/jobs/");
    EXPECT_EQ(msFctFileOfPath("/home/jobs/Axis.dat"), "Axis.dat");
    EXPECT_EQ(msFctFolderOfPath("C:\\Jobs/sub\\Axis.dat"), "C:\\Jobs/sub\\");
    EXPECT_EQ(msFctFileOfPath("C:\\Jobs\\Axis.dat"), "Axis.dat");
    EXPECT_EQ(msFctFolderOfPath("Axis.dat"), "Axis.dat");
    EXPECT_EQ(msFctFileOfPath("Axis.dat"), "Axis.dat");
}

struct ShortenCase {
    const char* path;
    int max;
    const char* expected;
};

void PrintTo(const ShortenCase& c, std::ostream* os) { *os << c.path << " to " << c.max; }

class ShortenPathTest : public ::testing::TestWithParam<ShortenCase> {};

TEST_P(ShortenPathTest, LeavesOutMiddleFolders) {
    int max = GetParam().max;
    const std::string shortened = msFctShortenPath(GetParam().path, max);
    EXPECT_EQ(shortened, GetParam().expected);
    EXPECT_LE(shortened.size(), static_cast<size_t>(max));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ShortenPathTest,
    ::testing::Values(
        ShortenCase{"C:\\Programs\\Sizing\\Apps\\MyAxis.dat", 20, "C:\\...\\MyAxis.dat"},
        ShortenCase{"C:\\Programs\\Sizing\\Apps\\MyAxis.dat", 10, "C:\\...\\MyAxis.dat"},
        ShortenCase{"C:\\Programs\\Sizing\\Apps\\MyAxis.dat", 30, "C:\\Programs\\...\\MyAxis.dat"},
        ShortenCase{"/home/engineer/jobs/plant/line4/Axis.dat", 30, "/home/engineer/.../Axis.dat"},
        ShortenCase{"/home/engineer/jobs/plant/line4/Axis.dat", 20, "/home/.../Axis.dat"},
        ShortenCase{"/homefolder/engineer/jobs/Axis.dat", 20, "/.../Axis.dat"},
        ShortenCase{"/opt/AVeryLongApplicationFileNameIndeed.dat", 20, "/.../AVeryLongApp..."},
        ShortenCase{"/short/Axis.dat", 20, "/short/Axis.dat"}));

TEST(Paths, ShortenRaisesTheCallersMaximum) {
    int max = 10;
    msFctShortenPath("C:\\x.dat", max);
    EXPECT_EQ(max, 20);
}

TEST(CollapseAmpersands, RunsBecomeOne) {
    EXPECT_EQ(msFctCollapseAmpersands("Save &&&As"), "Save &As");
    EXPECT_EQ(msFctCollapseAmpersands("A && B & C"), "A & B & C");
    EXPECT_EQ(msFctCollapseAmpersands("plain"), "plain");
}

struct PadCase {
    const char* line;
    int column;
    const char* padded;
};

void PrintTo(const PadCase& c, std::ostream* out) { *out << '"' << c.line << "\" to " << c.column; }

class PadToColumn : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadToColumn, FillsWithBlanksUpToTheColumnOnly) {
    EXPECT_EQ(msFctPadToColumn(GetParam().line, GetParam().column), GetParam().padded);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PadToColumn,
    ::testing::Values(
        // 5 characters padded to column 8: three blanks.
        PadCase{"Speed", 8, "Speed   "},
        // Already at the column: the next text follows without a blank.
        PadCase{"Max. (Peak) Torque", 18, "Max. (Peak) Torque"},
        // Longer than the column: never cut.
        PadCase{"A label longer than the column", 5, "A label longer than the column"},
        PadCase{"", 3, "   "},
        // "°C" is two characters in three bytes: two blanks make four characters.
        PadCase{"\u00b0C", 4, "\u00b0C  "}));

}  // namespace
