#pragma once

// What a motor's data sheet and its family's overview show, as text in the current display
// units: the rows of the data sheet's table with their show and "-" rules, the overview's
// column headers, cells, torque ranges and column widths. The windows lay these texts out.

#include <string>
#include <vector>

#include "catalog/data/CatalogRecords.h"

// Columns of a data sheet table line, in characters of the fixed-pitch font.
constexpr int kSheetValueColumn = 27;
constexpr int kSheetUnitColumn = 36;
// Titles are cut to this many characters.
constexpr int kSheetTitleLength = 35;

// One line of the data sheet's table: label, value and unit.
struct SheetRow {
    std::string label;
    std::string value;
    std::string unit;
    bool operator==(const SheetRow&) const = default;
};

// The unit class of converted values in a unit system: "M" for Metric (1), "EE" otherwise.
std::string unitClassOf(int nUnitSystem);

// The standard data rows of a motor in their order, each only where its value calls for it,
// converted into the display units of the unit system.
std::vector<SheetRow> datasheetStandardRows(const tMotorData& motor, int nUnitSystem);

// The additional data lines as rows: the typed unit, else the listed unit's text.
std::vector<SheetRow> datasheetAddDataRows(const std::vector<tMotorAddData>& lines);

// A table line: each text with its ampersand runs collapsed, the value at column 27 and the
// unit at 36 (an empty text adds nothing; a longer text before a column is not cut).
std::string sheetTableLine(const SheetRow& row);

// The first 35 characters of a title.
std::string sheetTitle(const std::string& text);

// How far a written line moves the running position at a font size, twips; -1 for a size the
// data sheet does not use.
int sheetLineAdvance(double nPointSize);

// The overview's seven column headers, columns 1 to 6 with their display unit in brackets.
std::vector<std::string> overviewHeaders(int nUnitSystem);

// The overview's seven cells of a motor: product key, then values in display units.
std::vector<std::string> overviewCells(const tMotorData& motor, int nUnitSystem);

// The two torque range lines, rated then peak, each label padded to 25 characters.
std::string overviewTorqueRanges(double nMinRated, double nMaxRated, double nMinPeak,
                                 double nMaxPeak, int nUnitSystem);

// The overview's column widths, twips, for a grid panel of that width.
std::vector<int> overviewColumnWidths(int nPanelWidth);

// Rows of the overview grid, the header row included: at least 30.
int overviewRowCount(int nMotors);
