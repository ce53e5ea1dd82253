#include "catalog/data/DatasheetContent.h"

#include <cmath>

#include "common/UnitCodes.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitFormat.h"
#include "common/basUnitSystem.h"

namespace {

// One standard data row: its label text, how its value reads and when it shows.
struct StandardRow {
    int text;
    double tMotorData::*field;
    int unitType;  // 0: the stored value as it stands
    int storedUnit;
    bool unitSystemClass;  // false: class "NA"
    bool zeroAsDash;       // a value text of exactly "0" prints "-"
    enum Show { Always, Positive, GearPresent } show;
};

constexpr StandardRow kStandardRows[] = {
    {61, &tMotorData::MaxSpeed, 5, 10, false, false, StandardRow::Always},
    {62, &tMotorData::NominalTorque, 12, 55, true, false, StandardRow::Always},
    {63, &tMotorData::MaxTorque, 12, 55, true, true, StandardRow::Always},
    {65, &tMotorData::Inertia, 13, 59, true, false, StandardRow::Always},
    {66, &tMotorData::Kt, 17, 68, true, true, StandardRow::Always},
    {175, &tMotorData::BusVoltage, 0, kUnitVolt, false, false, StandardRow::Positive},
    {67, &tMotorData::Weight, 11, 51, true, true, StandardRow::Positive},
    {161, &tMotorData::BrakeInertia, 13, 59, true, false, StandardRow::Positive},
    {167, &tMotorData::BrakeWeight, 11, 51, true, false, StandardRow::Positive},
    {162, &tMotorData::GearRatio, 20, 20, false, false, StandardRow::GearPresent},
    {163, &tMotorData::GearInertia, 13, 59, true, false, StandardRow::GearPresent},
    {176, &tMotorData::TemperatureRise, 0, 0, false, false, StandardRow::Positive},
};

bool shows(const StandardRow& row, const tMotorData& motor) {
    switch (row.show) {
        case StandardRow::Positive:
            return motor.*row.field > 0;
        case StandardRow::GearPresent:
            return motor.GearRatio > 0 || motor.GearInertia > 0;
        default:
            return true;
    }
}

// The columns of the overview grid after the product key.
struct OverviewColumn {
    int text;
    double tMotorData::*field;
    int unitType;
    int storedUnit;
    bool unitSystemClass;
};

constexpr OverviewColumn kOverviewColumns[] = {
    {61, &tMotorData::MaxSpeed, 5, 10, false},  {82, &tMotorData::NominalTorque, 12, 55, true},
    {63, &tMotorData::MaxTorque, 12, 55, true}, {83, &tMotorData::Inertia, 13, 59, true},
    {66, &tMotorData::Kt, 17, 68, true},        {67, &tMotorData::Weight, 11, 51, true},
};

std::string inUnit(double value, int unitType, int storedUnit, bool unitSystemClass, int unitSystem,
                   std::string& unit) {
    return msFctFormatInUnit(value, unitType, storedUnit, unit,
                             unitSystemClass ? unitClassOf(unitSystem) : "NA");
}

// Characters of a UTF-8 text.
size_t characterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string rangeLine(int text, double low, double high, int unitSystem) {
    std::string unit;
    const std::string from = inUnit(low, kUnitTypeTorque, kUnitNewtonMetre, true, unitSystem, unit);
    const std::string to = inUnit(high, kUnitTypeTorque, kUnitNewtonMetre, true, unitSystem, unit);
    return msFctPadToColumn(msFctResText(text) + ":", 25) + from + "..." + to + " " + unit;
}

}  // namespace

std::string unitClassOf(int nUnitSystem) { return nUnitSystem == 1 ? "M" : "EE"; }

std::vector<SheetRow> datasheetStandardRows(const tMotorData& motor, int nUnitSystem) {
    std::vector<SheetRow> rows;
    for (const StandardRow& spec : kStandardRows) {
        if (!shows(spec, motor)) continue;
        SheetRow row;
        row.label = msFctResText(spec.text);
        const double value = motor.*spec.field;
        if (spec.unitType == 0) {
            row.value = msFctFormatValue(value);
            row.unit = spec.storedUnit == kUnitVolt ? msFctGetUnitText(kUnitVolt) : "\u00b0C";
        } else {
            row.value = inUnit(value, spec.unitType, spec.storedUnit, spec.unitSystemClass,
                               nUnitSystem, row.unit);
        }
        if (spec.zeroAsDash && row.value == "0") row.value = "-";
        rows.push_back(row);
    }
    return rows;
}

std::vector<SheetRow> datasheetAddDataRows(const std::vector<tMotorAddData>& lines) {
    std::vector<SheetRow> rows;
    for (const tMotorAddData& line : lines) {
        const std::string unit =
            line.UnitText.empty() ? msFctGetUnitText(line.UnitID) : line.UnitText;
        rows.push_back({line.Data, line.Value, unit});
    }
    return rows;
}

std::string sheetTableLine(const SheetRow& row) {
    std::string line = msFctCollapseAmpersands(row.label);
    if (!row.value.empty())
        line = msFctPadToColumn(line, kSheetValueColumn) + msFctCollapseAmpersands(row.value);
    if (!row.unit.empty())
        line = msFctPadToColumn(line, kSheetUnitColumn) + msFctCollapseAmpersands(row.unit);
    return line;
}

std::string sheetTitle(const std::string& text) {
    if (characterCount(text) <= kSheetTitleLength) return text;
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters == kSheetTitleLength) return text.substr(0, i);
        ++characters;
    }
    return text;
}

int sheetLineAdvance(double nPointSize) {
    if (nPointSize == 10 || nPointSize == 9.75) return 245;
    if (nPointSize == 12) return 275;
    if (nPointSize == 18) return 320;
    if (nPointSize == 20 || nPointSize == 20.25) return 360;
    return -1;
}

std::vector<std::string> overviewHeaders(int nUnitSystem) {
    std::vector<std::string> headers{msFctResText(55)};
    for (const OverviewColumn& column : kOverviewColumns) {
        std::string unit;
        inUnit(0, column.unitType, column.storedUnit, column.unitSystemClass, nUnitSystem, unit);
        headers.push_back(msFctResText(column.text) + " [" + unit + "]");
    }
    return headers;
}

std::vector<std::string> overviewCells(const tMotorData& motor, int nUnitSystem) {
    std::vector<std::string> cells{motor.ProductKey};
    for (const OverviewColumn& column : kOverviewColumns) {
        std::string unit;
        cells.push_back(inUnit(motor.*column.field, column.unitType, column.storedUnit,
                               column.unitSystemClass, nUnitSystem, unit));
    }
    return cells;
}

std::string overviewTorqueRanges(double nMinRated, double nMaxRated, double nMinPeak,
                                 double nMaxPeak, int nUnitSystem) {
    return rangeLine(62, nMinRated, nMaxRated, nUnitSystem) + "\r\n" +
           rangeLine(63, nMinPeak, nMaxPeak, nUnitSystem);
}

std::vector<int> overviewColumnWidths(int nPanelWidth) {
    const double w = std::lround(nPanelWidth - 210.0);
    const int data = 0.1 * w > 960 ? static_cast<int>(std::lround(0.11 * w)) : 960;
    std::vector<int> widths{static_cast<int>(std::lround(0.345 * w))};
    widths.insert(widths.end(), 6, data);
    return widths;
}

int overviewRowCount(int nMotors) { return nMotors >= 30 ? nMotors + 1 : 30; }
