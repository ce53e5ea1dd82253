/*
 * Checks the text, column layout and style of the lines that the report's section functions write.
 * Each fixture test sets up global state or an axis, lets a section function write through a
 * ReportLineWriter, and compares the lines caught by a RecordingReportTarget with strings built
 * here by column. The axes, file name, unit system and text colour are program-wide globals, so a
 * test must set them before it calls the section function.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/report/ReportSections.h"
#include "tests/sizing/report/RecordingReportTarget.h"

namespace report_sections_test {

namespace {

constexpr int kAxis = 2;

// Calls nest from the inside out: each one pads the line built so far and appends one more item.
std::string at(int column, const std::string& line, const std::string& item) {
    return msFctPadToColumn(line, column) + item;
}

// A value row as the report lays it out: label at 6, value at 46, unit at 57.
std::string valueRow(const std::string& label, const std::string& value, const std::string& unit) {
    // With an empty unit the expected row still ends in the padding up to column 57, so those
    // blanks take part in the comparison.
    return at(57, at(46, at(6, "", label), value), unit);
}

tParameter motorParameter(double data, const std::string& unitText) {
    tParameter p;
    p.Data = data;
    p.UnitText = unitText;
    p.Factor = 1;
    return p;
}

// Gives each test an axis table holding just kAxis, plus a writer with its own recording target.
class ReportSectionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Axes left by an earlier test are dropped first, so kAxis starts without a title or
        // motor.
        mSubClearAllAxes();
        mSubAddAxis(kAxis);
        savedAppFile = gsAppFile;
        savedUnitSystem = gnUnitSystem;
        gnReportTextColor = 0;
        gnReportFontSize = 10;
    }
    void TearDown() override {
        mSubClearAllAxes();
        gsAppFile = savedAppFile;
        gnUnitSystem = savedUnitSystem;
        gnReportTextColor = 0;
    }
    // Drops the styles so that whole sections compare as plain strings; tests that care about bold
    // or colour read target.lines directly.
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& line : target.lines) result.push_back(line.text);
        return result;
    }

    // Must stay declared before writer: members are initialised in declaration order, and writer
    // is constructed from target.
    RecordingReportTarget target;
    ReportLineWriter writer{target};
    std::string savedAppFile;
    int savedUnitSystem = 0;
};

TEST(ReportDate, MonthDayYearWithTwoDigitMonthAndDay) {
    EXPECT_EQ(msFctReportDate(2026, 3, 7), "03-07-2026");
    EXPECT_EQ(msFctReportDate(1999, 12, 31), "12-31-1999");
}

TEST_F(ReportSectionsTest, UnitClassFollowsTheUnitSystem) {
    gnUnitSystem = 1;
    EXPECT_EQ(msFctReportUnitClass(), "M");
    gnUnitSystem = 0;
    EXPECT_EQ(msFctReportUnitClass(), "EE");
}

TEST_F(ReportSectionsTest, DateFileAndAxisLinesWithTitle) {
    gsAppFile = "/home/eng/Demo.Dat";
    mSubSetAxisDescription(kAxis, "Feed axis");
    // The blanks around the axis number are there on purpose: the expected line has "Axis : 2"
    // without them.
    writeDateFileAxisLines(writer, kAxis, " 2 ", "03-07-2026");
    EXPECT_EQ(texts(), (std::vector<std::string>{"Date : 03-07-2026", "File : /home/eng/Demo.Dat",
                                                 "", "Axis : 2 - Feed axis"}));
    EXPECT_FALSE(target.lines[0].style.bold);
    EXPECT_TRUE(target.lines[3].style.bold);
}

// Without a description the " - " separator goes too, leaving just the axis number.
TEST_F(ReportSectionsTest, NoFileAndNoTitleLeaveTheLabelsAlone) {
    gsAppFile.clear();
    writeDateFileAxisLines(writer, kAxis, "2", "12-31-1999");
    // "File : " is 7 characters, past column 6: nothing follows it.
    EXPECT_EQ(texts(), (std::vector<std::string>{"Date : 12-31-1999", "File : ", "", "Axis : 2"}));
}

TEST_F(ReportSectionsTest, LongFilePathIsShortenedToSeventyCharacters) {
    // The path is 102 characters long (three folders of 30, their slashes and "/Demo.Dat"), well
    // over the limit of 70.
    gsAppFile = "/" + std::string(30, 'a') + "/" + std::string(30, 'b') + "/" +
                std::string(30, 'c') + "/Demo.Dat";
    writeDateFileAxisLines(writer, kAxis, "2", "01-01-2026");
    int length = 70;
    EXPECT_EQ(target.lines.at(1).text, "File : " + msFctShortenPath(gsAppFile, length));
    // The expected text above comes from msFctShortenPath itself, so this checks the limit
    // independently: 7 characters of label plus 70 of path.
    EXPECT_LE(target.lines.at(1).text.size(), 7u + 70u);
}

TEST_F(ReportSectionsTest, AxisWithoutMotorShowsNotAvailableAndZeros) {
    mSubWriteSelectedMotorSection(writer, kAxis);
    const std::string na = msFctResText(263);
    // Name rows have no unit, so they use at() with the 6 blanks of indent spelled out in the
    // label; number rows use valueRow().
    const std::vector<std::string> expected{
        "",
        "  Selected Motor :",
        at(46, "      Manufacturer", na),
        at(46, "      Product Family", na),
        at(46, "      Product Key", na),
        at(46, "      Drive Module", na),
        "",
        // The five rows always written, 0 without a unit; weight, brake and gear rows left out.
        valueRow("Rated Speed", "0", ""),
        valueRow("Rated Torque", "0", ""),
        valueRow("Max. (Peak) Torque", "0", ""),
        valueRow("Rotor Inertia", "0", ""),
        valueRow("Kt", "0", ""),
    };
    EXPECT_EQ(texts(), expected);
    EXPECT_TRUE(target.lines[1].style.bold);
    EXPECT_FALSE(target.lines[2].style.bold);
}

TEST_F(ReportSectionsTest, MotorNamesAndParametersInTheMotorsOwnUnits) {
    tMotor motor;
    motor.MotorIdentifier = 10;
    motor.MotorManufacturer = "Motor Works";
    motor.MotorProductFamily = "MW";
    motor.MotorProductKey = "MW-100";
    motor.Drive = "";
    // Matches the nine entries of the parameter list below; keep the two in step.
    motor.MotorDataNumber = 9;
    const std::vector<tParameter> parameters{
        motorParameter(3000, "rpm"),      motorParameter(1.5, "Nm"),    motorParameter(4.5, "Nm"),
        motorParameter(0.00012, "kgm^2"), motorParameter(0.75, "Nm/A"), motorParameter(0, "kg"),
        motorParameter(0.00002, "kgm^2"), motorParameter(0, ""),        motorParameter(0, "kgm^2")};
    // Position decides the meaning: 0 to 4 are the five rows always written, 5 is the weight, 6
    // the brake inertia, 7 the gear ratio and 8 the gear inertia.
    for (std::size_t i = 0; i < parameters.size(); ++i) motor.MotorParameters[i] = parameters[i];
    mSubSetMotorData(kAxis, motor, false);

    mSubWriteSelectedMotorSection(writer, kAxis);
    const std::vector<std::string> expected{
        "",
        "  Selected Motor :",
        at(46, "      Manufacturer", "Motor Works"),
        at(46, "      Product Family", "MW"),
        at(46, "      Product Key", "MW-100"),
        at(46, "      Drive Module", msFctResText(263)),
        "",
        valueRow("Rated Speed", msFctFormatValue(3000), "rpm"),
        valueRow("Rated Torque", msFctFormatValue(1.5), "Nm"),
        valueRow("Max. (Peak) Torque", msFctFormatValue(4.5), "Nm"),
        valueRow("Rotor Inertia", msFctFormatValue(0.00012), "kgm^2"),
        valueRow("Kt", msFctFormatValue(0.75), "Nm/A"),
        // Weight, gear ratio and gear inertia are 0 and left out; the brake inertia is shown.
        valueRow("Brake Inertia", msFctFormatValue(0.00002), "kgm^2"),
    };
    EXPECT_EQ(texts(), expected);
    // The section opens with an empty line, so the copied text begins directly with a line break.
    EXPECT_EQ(writer.reportCopy().substr(0, 2), "\r\n");
}

// The value text handed to the writer, and what the row must hold from column 46 on.
struct UnitSpacingCase {
    std::string value;
    std::string line;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UnitSpacingCase; failures then show the value.
void PrintTo(const UnitSpacingCase& c, std::ostream* os) { *os << c.value; }

class ReportUnitSpacing : public ReportSectionsTest,
                          public ::testing::WithParamInterface<UnitSpacingCase> {};

// Values stand at column 46 in a field of 11 characters up to the unit column 57.
TEST_P(ReportUnitSpacing, AFullValueKeepsOneBlankBeforeItsUnit) {
    writeValueRow(writer, 188, GetParam().value, "N·m");
    ASSERT_EQ(texts().size(), 1u);
    // A 10-character value ends at column 56, so a blank puts the unit at 57. With 11 characters
    // the unit moves to 58, and with 13 to 60.
    EXPECT_EQ(texts()[0], at(46, at(6, "", "Peak Torque"), GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReportUnitSpacing,
    ::testing::Values(
        // 10 characters: the unit stands at its column, one blank after the value.
        UnitSpacingCase{"-0.0057948", "-0.0057948 N·m"},
        // 11 characters fill the field up to the unit column: one blank all the same.
        UnitSpacingCase{"-0.00579484", "-0.00579484 N·m"},
        // A longer value still keeps the unit apart.
        UnitSpacingCase{"123456789.012", "123456789.012 N·m"}));

TEST_F(ReportSectionsTest, AFullPowerValueKeepsItsUnitAndNoteApart) {
    // The expected text contains a decimal point, so the separator is fixed before the number is
    // formatted.
    gsDecimalSeparator = ".";
    // -0.00242716 is written with 8 decimals: 11 characters.
    writePowerLine(writer, 0, -0.00242716, "kW");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], at(46, "", "-0.00242716 kW") + msFctResText(288));
    // Pins the leading blank of the note: the line above joins it straight to the unit, so this
    // blank alone keeps them apart.
    EXPECT_EQ(msFctResText(288), " (Generating)");
}

TEST_F(ReportSectionsTest, AHeadingStaysWithTheLineAfterIt) {
    writeHeading(writer, 273);
    // A second line is needed to show that the keep-with-next mark does not carry over from the
    // heading.
    writeValueRow(writer, 188, "1", "N·m");
    ASSERT_EQ(target.lines.size(), 2u);
    EXPECT_TRUE(target.lines[0].style.keepWithNext);
    EXPECT_TRUE(target.lines[0].style.bold);
    // The mark is the heading's only: it is cleared with the line.
    EXPECT_FALSE(target.lines[1].style.keepWithNext);
}

TEST_F(ReportSectionsTest, DisclaimerIsRedAfterAnEmptyLine) {
    // Differs from the fixture's 0, so the last check can tell restoring the previous colour from
    // resetting it to 0.
    gnReportTextColor = 0x800000;
    mSubWriteDisclaimer(writer);
    ASSERT_GE(target.lines.size(), 3u);
    EXPECT_EQ(target.lines[0].text, "");
    std::string joined;
    // Starts at 1 to skip the empty line. The wrapped lines are rejoined with one blank at each
    // break, so the comparison below shows that wrapping neither lost nor changed a word.
    for (std::size_t i = 1; i < target.lines.size(); ++i) {
        EXPECT_EQ(target.lines[i].style.color, kReportRed);
        EXPECT_LE(target.lines[i].text.size(), 80u);
        joined += (i > 1 ? " " : "") + target.lines[i].text;
    }
    // The two texts joined: text 28 starts with the blank between the sentences.
    EXPECT_EQ(joined, msFctResText(27) + msFctResText(28));
    EXPECT_EQ(gnReportTextColor, 0x800000);
}

}  // namespace

}  // namespace report_sections_test
