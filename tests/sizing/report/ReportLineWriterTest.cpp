#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/basResText.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/report/ReportLineWriter.h"
#include "tests/sizing/report/RecordingReportTarget.h"

namespace {

const std::string kFiftyCharacterLabel(50, 'L');

class ReportLineWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gnReportFontSize = 10;
        gnReportTextColor = 0;
    }
    void TearDown() override {
        gnReportFontSize = 10;
        gnReportTextColor = 0;
    }
    // Writes one item with the given mode.
    void write(int column, std::string text, int mode) {
        writer.mSubWriteReportLine(column, text, 0, mode);
    }

    RecordingReportTarget target;
    ReportLineWriter writer{target};
};

// --- column assembly ---------------------------------------------------------------------------

struct ColumnItem {
    int column;
    std::string text;
};

struct ColumnCase {
    const char* name;
    std::vector<ColumnItem> items;  // the last one completes the line
    std::string expected;
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

class ReportColumnTest : public ReportLineWriterTest,
                         public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(ReportColumnTest, ItemsStartAtTheirColumnOrDirectlyBehindTheLine) {
    const ColumnCase& c = GetParam();
    for (std::size_t i = 0; i < c.items.size(); ++i)
        write(c.items[i].column, c.items[i].text,
              i + 1 == c.items.size() ? kReportLineOutput : kReportLineAdd);
    ASSERT_EQ(target.lines.size(), 1u);
    EXPECT_EQ(target.lines[0].text, c.expected);
    EXPECT_EQ(writer.reportCopy(), c.expected + "\r\n");
    EXPECT_EQ(writer.pendingLine(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ReportColumnTest,
    ::testing::Values(
        // "Motor" is 5 characters, one blank brings the value to column 6.
        ColumnCase{"PaddedToColumn", {{0, "Motor"}, {6, "X1"}}, "Motor X1"},
        // Columns 2, 46 and 57 as the content uses them: 2 + 4 + 40 blanks, then 7 + 4 blanks.
        ColumnCase{"ReportColumns",
                   {{2, "Load"}, {46, "12.500"}, {57, "kg"}},
                   "  Load" + std::string(40, ' ') + "12.500" + std::string(5, ' ') + "kg"},
        // A label of 50 characters already passes column 46: the value follows without a blank.
        ColumnCase{"LongLabelIsFollowedDirectly",
                   {{0, kFiftyCharacterLabel}, {46, "7"}},
                   kFiftyCharacterLabel + "7"},
        // Exactly at the column: no blank is added.
        ColumnCase{"LineEndingAtTheColumn", {{0, "ABCDEF"}, {6, "G"}}, "ABCDEFG"},
        ColumnCase{"TwoAmpersandsBecomeOne", {{0, "Gear && Belt"}}, "Gear & Belt"},
        ColumnCase{"FourAmpersandsBecomeOne", {{0, "A&&&&B"}}, "A&B"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportLineWriterTest, EmptyLineReachesBothTargets) {
    write(0, "", kReportLineOutput);
    ASSERT_EQ(target.lines.size(), 1u);
    EXPECT_EQ(target.lines[0].text, "");
    EXPECT_EQ(writer.reportCopy(), "\r\n");
}

TEST_F(ReportLineWriterTest, LineCompletedAtColumnMinusOneIsForThePagesOnly) {
    writer.setLineBold(true);
    writer.setLineItalic(true);
    write(0, "Velocity", kReportLineAdd);
    write(kReportPreviewOnly, " caption", kReportLineOutput);
    ASSERT_EQ(target.lines.size(), 1u);
    EXPECT_EQ(target.lines[0].text, "Velocity caption");
    EXPECT_TRUE(target.lines[0].style.bold);
    EXPECT_EQ(writer.reportCopy(), "");
    // The attributes go with the line all the same.
    EXPECT_FALSE(writer.lineBold());
    EXPECT_FALSE(writer.lineItalic());
}

TEST_F(ReportLineWriterTest, AttributesApplyToOneLineOnly) {
    gnReportFontSize = 8;
    gnReportTextColor = 0x800000;  // RGB(0, 0, 128)
    writer.setLineBold(true);
    write(0, "Selected motor", kReportLineOutput);
    writer.setLineItalic(true);
    write(0, "Note", kReportLineOutput);
    write(0, "Plain", kReportLineOutput);
    ASSERT_EQ(target.lines.size(), 3u);
    EXPECT_TRUE(target.lines[0].style.bold);
    EXPECT_FALSE(target.lines[0].style.italic);
    EXPECT_FALSE(target.lines[1].style.bold);
    EXPECT_TRUE(target.lines[1].style.italic);
    EXPECT_FALSE(target.lines[2].style.bold);
    EXPECT_FALSE(target.lines[2].style.italic);
    for (const auto& line : target.lines) {
        EXPECT_EQ(line.style.pointSize, 8);
        EXPECT_EQ(line.style.color, 0x800000);
    }
}

TEST_F(ReportLineWriterTest, ModeZeroDropsTheLineAndOtherModesWriteNothing) {
    write(0, "dropped", kReportLineAdd);
    write(0, "", kReportLineClear);
    EXPECT_EQ(writer.pendingLine(), "");
    write(0, "kept", kReportLineAdd);
    write(0, "ignored", 3);
    EXPECT_EQ(writer.pendingLine(), "kept");
    EXPECT_TRUE(target.lines.empty());
    EXPECT_EQ(writer.reportCopy(), "");
}

TEST_F(ReportLineWriterTest, CallerReceivesTheLookedUpTextWithAmpersandsCollapsed) {
    std::string text = "replaced";
    writer.mSubWriteReportLine(0, text, 298, kReportLineOutput);
    EXPECT_EQ(text, msFctResText(298));
    EXPECT_EQ(target.lines.at(0).text, msFctResText(298));

    std::string ampersands = "Nut && Screw";
    writer.mSubWriteReportLine(0, ampersands, 0, kReportLineAdd);
    EXPECT_EQ(ampersands, "Nut & Screw");
}

TEST_F(ReportLineWriterTest, RefusedLineIsNotCopiedAndKeepsItsAttributes) {
    target.refuse = true;
    writer.setLineBold(true);
    write(0, "lost", kReportLineOutput);
    EXPECT_EQ(writer.reportCopy(), "");
    EXPECT_TRUE(writer.lineBold());
    // The next call works as usual.
    target.refuse = false;
    write(0, "", kReportLineClear);
    write(0, "next", kReportLineOutput);
    ASSERT_EQ(target.lines.size(), 1u);
    EXPECT_EQ(target.lines[0].text, "next");
    EXPECT_EQ(writer.reportCopy(), "next\r\n");
}

// --- opening lines and running texts -----------------------------------------------------------

TEST_F(ReportLineWriterTest, OpeningLinesLeaveRoomForThePictureThenTheNotice) {
    writer.mSubWritePageHeader();
    // Six empty lines, the notice, one empty line.
    ASSERT_EQ(target.lines.size(), 8u);
    for (int i : {0, 1, 2, 3, 4, 5, 7}) EXPECT_EQ(target.lines[i].text, "") << i;
    EXPECT_EQ(target.lines[6].text, "Motor sizing report prepared with Quantello Pro");
    EXPECT_EQ(writer.reportCopy(),
              "\r\n\r\n\r\n\r\n\r\n\r\nMotor sizing report prepared with Quantello Pro\r\n\r\n");
}

TEST(ReportPageTexts, ProgramNameWithPageNumberAndWithVersion) {
    EXPECT_EQ(msFctReportPageNumberText(), "Quantello Report Generator||Page %d");
    EXPECT_EQ(msFctReportVersionText(), "Quantello Report Generator - " + msFctResText(26));
}

// --- wrapped texts -----------------------------------------------------------------------------

// Words of the given lengths joined by single blanks.
std::string words(const std::vector<int>& lengths) {
    std::string text;
    char letter = 'a';
    for (int length : lengths) {
        if (!text.empty()) text += ' ';
        text += std::string(static_cast<std::size_t>(length), letter);
        letter = letter == 'z' ? 'a' : static_cast<char>(letter + 1);
    }
    return text;
}

struct WrapCase {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> expected;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class ReportWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(ReportWrapTest, BreaksAtTheLastBlankBeforeTheWidth) {
    const WrapCase& c = GetParam();
    const std::vector<std::string> lines = maFctWrapReportText(c.text, c.width);
    EXPECT_EQ(lines, c.expected);
    for (const auto& line : lines) EXPECT_LE(line.size(), static_cast<std::size_t>(c.width));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReportWrapTest,
    ::testing::Values(
        // 39 + 1 + 40 = 80 characters: not longer than the width, one line.
        WrapCase{"ExactlyTheWidth", words({39, 40}), 80, {words({39, 40})}},
        // 81 characters with blanks at positions 40 and 79: broken at 79, the last blank
        // before position 80; the rest starts with the blank and is written without it.
        WrapCase{
            "OneCharacterOver", words({39, 38, 2}), 80, {words({39, 38}), std::string(2, 'c')}},
        // A blank at position 80 itself does not count: 79 + 1 + 1 = 81 characters, and the
        // only blank stands at 80, so the text is cut at the width and the blank dropped.
        WrapCase{"BlankAtTheWidthIsNoBreak", words({79, 1}), 80, {std::string(79, 'a'), "b"}},
        // A word longer than the line is cut at the width (65 for large fonts): 150 = 65 + 65
        // + 20 characters.
        WrapCase{"WordLongerThanTheLine",
                 std::string(150, 'x'),
                 65,
                 {std::string(65, 'x'), std::string(65, 'x'), std::string(20, 'x')}},
        // After a break the rest starts with a blank and then a word too long for a line:
        // 10 + 1 + 100 characters; first "aaaaaaaaaa", then " b..." cut at 80 -> 79 b's
        // (the leading blank is dropped), then the 21 b's left.
        WrapCase{"LongWordAfterABreak",
                 words({10, 100}),
                 80,
                 {std::string(10, 'a'), std::string(79, 'b'), std::string(21, 'b')}},
        // A run of blanks: "abc", four blanks, "defghijk" is 15 characters for a width of 10.
        // The last blank before position 10 stands at 7, so the line is the first 6 characters,
        // "abc   ", written without its trailing blanks; the rest " defghijk" without its
        // leading one.
        WrapCase{"RunOfBlanksLeavesNoTrailingBlanks", "abc    defghijk", 10, {"abc", "defghijk"}},
        // A one-letter first word breaks at its blank (position 2): "a"; the rest, a blank and
        // 15 b's, has no blank after its first character, so it is cut at the width: 9 b's
        // (the leading blank dropped), then the 6 b's left.
        WrapCase{"OneLetterThenAWordLongerThanTheLine",
                 words({1, 15}),
                 10,
                 {"a", std::string(9, 'b'), std::string(6, 'b')}},
        // Blanks on both sides of a line that fits: "  abc def   " is 12 characters for a width
        // of 20, written as "abc def", neither the two leading nor the three trailing blanks.
        WrapCase{"LineWithBlanksOnBothSides", "  abc def   ", 20, {"abc def"}},
        // Blanks on both sides of every piece: "  ab    cdefgh   " is 17 characters for a width
        // of 10. The last blank before position 10 stands at 8, so the first line is
        // "  ab   ", the first 7 characters, written as "ab"; the rest " cdefgh   " fits and is
        // written as "cdefgh".
        WrapCase{"WrappedLinesWithBlanksOnBothSides", "  ab    cdefgh   ", 10, {"ab", "cdefgh"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportWrapWidth, EightyCharactersUpToTenPointsSixtyFiveAbove) {
    EXPECT_EQ(mnFctReportWrapWidth(8), 80);
    EXPECT_EQ(mnFctReportWrapWidth(10), 80);
    EXPECT_EQ(mnFctReportWrapWidth(11), 65);
}

TEST_F(ReportLineWriterTest, WrappedTextKeepsItsColourAndTheReportColourReturns) {
    constexpr long kRed = 255;  // RGB(255, 0, 0)
    gnReportTextColor = 0x800000;
    writer.setLineBold(true);
    std::string text = words({39, 38, 2});
    writer.mSubWriteWrappedText(text, kRed, true);
    write(0, "after", kReportLineOutput);

    ASSERT_EQ(target.lines.size(), 4u);
    // The empty leading line takes the attribute set before the call.
    EXPECT_EQ(target.lines[0].text, "");
    EXPECT_TRUE(target.lines[0].style.bold);
    EXPECT_FALSE(target.lines[1].style.bold);
    for (int i : {0, 1, 2}) EXPECT_EQ(target.lines[i].style.color, kRed) << i;
    EXPECT_EQ(target.lines[3].text, "after");
    EXPECT_EQ(target.lines[3].style.color, 0x800000);
    EXPECT_EQ(gnReportTextColor, 0x800000);
    EXPECT_EQ(writer.reportCopy(), "\r\n" + words({39, 38}) + "\r\ncc\r\nafter\r\n");
}

TEST_F(ReportLineWriterTest, LargeFontWrapsAtSixtyFiveCharacters) {
    gnReportFontSize = 12;
    // 70 characters, blanks at 31 and 62: longer than 65, broken at 62.
    std::string text = words({30, 30, 8});
    writer.mSubWriteWrappedText(text, 0, false);
    ASSERT_EQ(target.lines.size(), 2u);
    EXPECT_EQ(target.lines[0].text, words({30, 30}));
    EXPECT_EQ(target.lines[1].text, std::string(8, 'c'));
}

}  // namespace
