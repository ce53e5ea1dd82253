#pragma once

// Sections at the head of the report text and its closing disclaimer, written through the line
// writer, with the number formatter that converts values into the report's units.

#include <string>

#include "sizing/report/ReportLineWriter.h"

// Report columns: labels and notes, section headings, row labels, values, unit texts.
constexpr int kReportLabelColumn = 0;
constexpr int kReportHeadingColumn = 2;
constexpr int kReportRowColumn = 6;
constexpr int kReportValueColumn = 46;
constexpr int kReportUnitColumn = 57;

// The report's text colour for warnings and faults, RGB(255, 0, 0).
constexpr long kReportRed = 255;

// The text a row shows where the axis gives no value.
constexpr int kNotAvailableText = 263;
// The motor parameter row of the torque constant.
constexpr int kKtRow = 4;

// Line forms every section uses. An empty line.
void writeEmptyLine(ReportLineWriter& writer);
// A bold heading at the heading column.
void writeHeading(ReportLineWriter& writer, int textID);
// A label and a name; an empty name shows emptyValue.
void writeNameRow(ReportLineWriter& writer, int labelID, std::string value,
                  const std::string& emptyValue);
// A label, a value and its unit text.
void writeValueRow(ReportLineWriter& writer, int labelID, std::string value, std::string unit);
// The unit text at the unit column with the mode; after a value that fills its field up to the
// unit column it keeps one blank before it, so value and unit never run together.
void writeUnitItem(ReportLineWriter& writer, std::string unit, int mode);

// A power line: the label (none for 0), the value and its unit text, followed by " (Motoring)"
// for a power above 0 or " (Generating)" below 0.
void writePowerLine(ReportLineWriter& writer, int labelID, double value, const std::string& unit);

// The unit class of the report: "M" in the metric unit system, otherwise "EE".
std::string msFctReportUnitClass();

// The value, held in unit nUnit, in the display unit of its type in the unit class, formatted;
// sUnitText receives the display unit's text.
std::string msFctFormatWithUnit(double nValue, int nUnitType, int nUnit, std::string& sUnitText,
                                const std::string& sUnitClass);

// The date as month-day-year with two-digit month and day and hyphens, whatever the region.
std::string msFctReportDate(int nYear, int nMonth, int nDay);

// The date line, the application file line, an empty line and the bold axis line with the
// axis' title; sAxisTag is the axis slot as the window carries it.
void writeDateFileAxisLines(ReportLineWriter& writer, int nAxisID, const std::string& sAxisTag,
                            const std::string& sDate);

// The selected motor's names and parameters as the motor record holds them.
void mSubWriteSelectedMotorSection(ReportLineWriter& writer, int nAxisID);

// The closing disclaimer in red after an empty line.
void mSubWriteDisclaimer(ReportLineWriter& writer);
