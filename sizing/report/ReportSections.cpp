/*
 * Supplies the line forms that report sections are built from, and uses them for the head of the
 * report, the selected motor and the disclaimer. A row is built from left to right: label and
 * value are added to the pending line, and the last piece, sent in output mode, ends it. A helper
 * that adds must therefore be followed by one that outputs, or the next row joins the same line.
 * Formats such as bold are set on the writer before the line they belong to is output.
 */
#include "sizing/report/ReportSections.h"

#include <array>
#include <cstdio>
#include <utility>

#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/basUnitFormat.h"
#include "common/basUnitSystem.h"
#include "platform/Blanks.h"
#include "sizing/engine/basAxisAccessors.h"

namespace {

constexpr int kDateText = 182;
constexpr int kFileText = 183;
constexpr int kAxisText = 184;
constexpr int kSelectedMotorText = 216;
constexpr int kDisclaimerText = 27;
constexpr int kDisclaimerFollowUpText = 28;
// The file line's path is shortened to this many characters.
constexpr int kReportPathLength = 70;

// One row of the motor table: the index by which the motor record is asked, the text number of its
// label, and whether the row disappears when its value is not above 0.
struct MotorParameterRow {
    int index;
    int labelID;
    bool onlyWhenAboveZero;
};

// Rated speed, rated torque, peak torque, rotor inertia and Kt always; weight, brake inertia,
// gear ratio and gear inertia only for motors that have them.
constexpr std::array<MotorParameterRow, 9> kMotorParameterRows{{{0, 251, false},
                                                                {1, 252, false},
                                                                {2, 253, false},
                                                                {3, 220, false},
                                                                {4, 53, false},
                                                                {5, 50, true},
                                                                {6, 361, true},
                                                                {7, 362, true},
                                                                {8, 363, true}}};

}  // namespace

void writeEmptyLine(ReportLineWriter& writer) {
    std::string empty;
    writer.mSubWriteReportLine(kReportLabelColumn, empty, 0, kReportLineOutput);
}

void writeHeading(ReportLineWriter& writer, int textID) {
    std::string text;
    writer.setLineBold(true);
    writer.setLineKeepWithNext(true);
    writer.mSubWriteReportLine(kReportHeadingColumn, text, textID, kReportLineOutput);
}

void writeNameRow(ReportLineWriter& writer, int labelID, std::string value,
                  const std::string& emptyValue) {
    std::string label;
    writer.mSubWriteReportLine(kReportRowColumn, label, labelID, kReportLineAdd);
    // Only an empty string is replaced; a name made of blanks is printed as it stands.
    if (value.empty()) value = emptyValue;
    writer.mSubWriteReportLine(kReportValueColumn, value, 0, kReportLineOutput);
}

void writeValueRow(ReportLineWriter& writer, int labelID, std::string value, std::string unit) {
    std::string label;
    writer.mSubWriteReportLine(kReportRowColumn, label, labelID, kReportLineAdd);
    writer.mSubWriteReportLine(kReportValueColumn, value, 0, kReportLineAdd);
    writeUnitItem(writer, std::move(unit), kReportLineOutput);
}

void writeUnitItem(ReportLineWriter& writer, std::string unit, int mode) {
    if (!unit.empty() && writer.pendingLine().size() >= static_cast<std::size_t>(kReportUnitColumn))
        unit.insert(0, " ");
    writer.mSubWriteReportLine(kReportUnitColumn, unit, 0, mode);
}

void writePowerLine(ReportLineWriter& writer, int labelID, double value, const std::string& unit) {
    std::string text;
    // With label 0 nothing is added here, and the value becomes the first piece this function
    // writes.
    if (labelID != 0) writer.mSubWriteReportLine(kReportRowColumn, text, labelID, kReportLineAdd);
    text = msFctFormatValue(value);
    writer.mSubWriteReportLine(kReportValueColumn, text, 0, kReportLineAdd);
    // The unit is only added, because one of the three branches below ends the line. A power of
    // exactly 0 gets no note and ends it with empty text.
    writeUnitItem(writer, unit, kReportLineAdd);
    // The variable still holds the formatted number, which must not be passed on with the note or
    // the closing call.
    text.clear();
    // The unit column is reached already, so the note follows the unit text directly.
    if (value > 0)
        writer.mSubWriteReportLine(kReportUnitColumn, text, 287, kReportLineOutput);
    else if (value < 0)
        writer.mSubWriteReportLine(kReportUnitColumn, text, 288, kReportLineOutput);
    else
        writer.mSubWriteReportLine(kReportLabelColumn, text, 0, kReportLineOutput);
}

std::string msFctReportUnitClass() { return gnUnitSystem == 1 ? "M" : "EE"; }

std::string msFctFormatWithUnit(double nValue, int nUnitType, int nUnit, std::string& sUnitText,
                                const std::string& sUnitClass) {
    // The shared formatter converts reciprocal partners by their own rule; multiplying by the
    // table's marker factor would print a negated value.
    return msFctFormatInUnit(nValue, nUnitType, nUnit, sUnitText, sUnitClass);
}

std::string msFctReportDate(int nYear, int nMonth, int nDay) {
    char text[16];
    // Month 3 and day 7 print as 03-07 followed by the year in at least four digits. The size
    // given to snprintf cuts a longer result instead of writing past the buffer.
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", nMonth, nDay, nYear);
    return text;
}

void writeDateFileAxisLines(ReportLineWriter& writer, int nAxisID, const std::string& sAxisTag,
                            const std::string& sDate) {
    std::string text;
    writer.mSubWriteReportLine(kReportLabelColumn, text, kDateText, kReportLineAdd);
    text = sDate;
    writer.mSubWriteReportLine(kReportRowColumn, text, 0, kReportLineOutput);

    writer.mSubWriteReportLine(kReportLabelColumn, text, kFileText, kReportLineAdd);
    int maxLength = kReportPathLength;
    // Without an application file the path is not shortened and the line shows its label alone.
    text = gsAppFile.empty() ? std::string() : msFctShortenPath(gsAppFile, maxLength);
    writer.mSubWriteReportLine(kReportRowColumn, text, 0, kReportLineOutput);

    writeEmptyLine(writer);

    writer.mSubWriteReportLine(kReportLabelColumn, text, kAxisText, kReportLineAdd);
    text = platform::trimBlanks(sAxisTag);
    writer.mSubWriteReportLine(kReportRowColumn, text, 0, kReportLineAdd);
    // Bold is set while the line is still pending and before either way of ending it, so the line
    // is bold with or without a title.
    writer.setLineBold(true);
    std::string title = msFctGetAxisDescription(nAxisID);
    // An axis without a title ends its line here, so that no hyphen is left standing after the
    // tag.
    if (title.empty()) {
        writer.mSubWriteReportLine(kReportLabelColumn, title, 0, kReportLineOutput);
        return;
    }
    // The line is already past column 0, so the separator and the title follow the tag directly.
    text = " - ";
    writer.mSubWriteReportLine(kReportLabelColumn, text, 0, kReportLineAdd);
    writer.mSubWriteReportLine(kReportLabelColumn, title, 0, kReportLineOutput);
}

void mSubWriteSelectedMotorSection(ReportLineWriter& writer, int nAxisID) {
    const std::string manufacturer = msFctGetMotorManufacturer(nAxisID);
    const std::string family = msFctGetMotorProductFamily(nAxisID);
    const std::string productKey = msFctGetMotorProductKey(nAxisID);
    const std::string drive = msFctGetDrive(nAxisID);

    writeEmptyLine(writer);
    writeHeading(writer, kSelectedMotorText);
    // One text stands in for all four names, and the rows appear even when no motor or drive is
    // chosen.
    const std::string notAvailable = msFctResText(kNotAvailableText);
    writeNameRow(writer, 261, manufacturer, notAvailable);
    writeNameRow(writer, 437, family, notAvailable);
    writeNameRow(writer, 262, productKey, notAvailable);
    writeNameRow(writer, 397, drive, notAvailable);
    writeEmptyLine(writer);

    // A motor without a parameter row shows nothing for it: repeating the previous row's value
    // under another label would print a wrong figure.
    for (const MotorParameterRow& row : kMotorParameterRows) {
        tParameter parameter;
        const bool found = mbFctGetMotorParameter(nAxisID, row.index, parameter);
        // Such a row is skipped both when the motor lacks it and when its value is 0 or less. The
        // other rows are always written, and one that is not found prints 0 without a unit.
        if (row.onlyWhenAboveZero && !(found && parameter.Data > 0)) continue;
        writeValueRow(writer, row.labelID, msFctFormatValue(found ? parameter.Data : 0.0),
                      found ? parameter.UnitText : std::string());
    }
}

void mSubWriteDisclaimer(ReportLineWriter& writer) {
    // The two texts are joined with nothing between them and wrapped as one, so any space or line
    // break at the joint has to come from the texts themselves.
    std::string text = msFctResText(kDisclaimerText) + msFctResText(kDisclaimerFollowUpText);
    writer.mSubWriteWrappedText(text, kReportRed, true);
}
