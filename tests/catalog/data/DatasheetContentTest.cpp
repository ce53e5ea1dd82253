// What the data sheet and the family overview show: the standard data rows with their show and
// "-" rules in display units, table lines at their columns, titles, line advances, the page
// label, and the overview's headers, torque ranges, column widths and row count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/data/DatasheetContent.h"
#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "tests/catalog/data/CatalogFixture.h"

using catalog_testing::CatalogTest;

void PrintTo(const SheetRow& row, std::ostream* out) {
    *out << "{" << row.label << " | " << row.value << " | " << row.unit << "}";
}

namespace {

// Stored units: N (weight), N·m (torque), kg·m² (inertia); display units by default: kg, N·m,
// kg·cm² in Metric and lb, lb·in, lb·in² in US Standard; speeds in rpm in both.
constexpr double kNewtonPerKg = 9.80665;
constexpr double kNewtonMetrePerPoundInch = 0.112984829027617;
constexpr double kNewtonPerPound = 4.4482216152605;

class DatasheetContent : public CatalogTest {
  protected:
    void SetUp() override {
        gsSystemDatabase = gsAppPath + "Quantello.Mdb";
        gsDecimalSeparator = ".";
        ASSERT_TRUE(mbFctOpenSystemDatabase());
        ASSERT_TRUE(mbFctLoadUnitList());
        ASSERT_TRUE(mbFctLoadConversionFactors());
        gnUnitSystem = 1;
    }
    void TearDown() override {
        gnUnitSystem = 0;
        mSubCloseSystemDatabase();
    }
};

// A servo with a brake: 6000 rpm = 100 rev/s; 0.051 kg·cm² = 0.051e-4 kg·m²; 0.5 kg and
// 0.15 kg in newtons.
tMotorData servoWithBrake() {
    tMotorData motor;
    motor.ProductKey = "AX-010";
    motor.MaxSpeed = 100;
    motor.NominalTorque = 0.32;
    motor.MaxTorque = 0.95;
    motor.Inertia = 0.051e-4;
    motor.Kt = 0.33;
    motor.Weight = 0.5 * kNewtonPerKg;
    motor.BrakeInertia = 0.003e-4;
    motor.BrakeWeight = 0.15 * kNewtonPerKg;
    return motor;
}

struct RowsCase {
    const char* name;
    tMotorData motor;
    int unitSystem;
    std::vector<SheetRow> rows;
};

void PrintTo(const RowsCase& c, std::ostream* out) { *out << c.name; }

class StandardRows : public DatasheetContent, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(StandardRows, ShowTheirRowsInDisplayUnits) {
    gnUnitSystem = GetParam().unitSystem;
    EXPECT_EQ(datasheetStandardRows(GetParam().motor, GetParam().unitSystem), GetParam().rows);
}

tMotorData zeroMotor() { return tMotorData{}; }

tMotorData withGearInertiaOnly() {
    tMotorData motor;
    motor.GearInertia = 0.5e-4;  // 0.5 kg·cm²
    return motor;
}

tMotorData withTinyWeight() {
    tMotorData motor;
    motor.Weight = 1e-9;  // 1.02e-10 kg: below the smallest shown value
    return motor;
}

tMotorData inPoundUnits() {
    tMotorData motor;
    motor.MaxSpeed = 50;                             // 3000 rpm
    motor.NominalTorque = kNewtonMetrePerPoundInch;  // 1 lb·in
    motor.MaxTorque = 3 * kNewtonMetrePerPoundInch;  // 3 lb·in
    motor.Weight = 2 * kNewtonPerPound;              // 2 lb
    motor.BusVoltage = 48;
    motor.TemperatureRise = 60;
    return motor;
}

INSTANTIATE_TEST_SUITE_P(
    Motors, StandardRows,
    ::testing::Values(
        RowsCase{"ServoWithBrake",
                 servoWithBrake(),
                 1,
                 {{"Rated Speed", "6000", "rpm"},
                  {"Rated Torque", "0.32", "N\u00b7m"},
                  {"Max. (Peak) Torque", "0.95", "N\u00b7m"},
                  {"Rotor Inertia", "0.051", "kg\u00b7cm\u00b2"},
                  {"Kt", "0.33", "N\u00b7m/A"},
                  {"Weight", "0.5", "kg"},
                  {"Brake Inertia", "0.003", "kg\u00b7cm\u00b2"},
                  {"Brake Weight", "0.15", "kg"}}},
        // Zero rated values print "0", zero peak torque and Kt "-"; weight, brake, gear, bus
        // voltage and temperature rise rows are absent.
        RowsCase{"AllZero",
                 zeroMotor(),
                 1,
                 {{"Rated Speed", "0", "rpm"},
                  {"Rated Torque", "0", "N\u00b7m"},
                  {"Max. (Peak) Torque", "-", "N\u00b7m"},
                  {"Rotor Inertia", "0", "kg\u00b7cm\u00b2"},
                  {"Kt", "-", "N\u00b7m/A"}}},
        // A gear inertia alone brings both gear rows, the ratio as "0".
        RowsCase{"GearInertiaOnly",
                 withGearInertiaOnly(),
                 1,
                 {{"Rated Speed", "0", "rpm"},
                  {"Rated Torque", "0", "N\u00b7m"},
                  {"Max. (Peak) Torque", "-", "N\u00b7m"},
                  {"Rotor Inertia", "0", "kg\u00b7cm\u00b2"},
                  {"Kt", "-", "N\u00b7m/A"},
                  {"Gear Ratio", "0", ":1"},
                  {"Gear Inertia", "0.5", "kg\u00b7cm\u00b2"}}},
        // A positive weight that formats to "0" prints "-".
        RowsCase{"TinyWeight",
                 withTinyWeight(),
                 1,
                 {{"Rated Speed", "0", "rpm"},
                  {"Rated Torque", "0", "N\u00b7m"},
                  {"Max. (Peak) Torque", "-", "N\u00b7m"},
                  {"Rotor Inertia", "0", "kg\u00b7cm\u00b2"},
                  {"Kt", "-", "N\u00b7m/A"},
                  {"Weight", "-", "kg"}}},
        // US Standard units; bus voltage in volts and temperature rise in degrees as stored.
        RowsCase{"PoundUnits",
                 inPoundUnits(),
                 0,
                 {{"Rated Speed", "3000", "rpm"},
                  {"Rated Torque", "1", "lb\u00b7in"},
                  {"Max. (Peak) Torque", "3", "lb\u00b7in"},
                  {"Rotor Inertia", "0", "lb\u00b7in\u00b2"},
                  {"Kt", "-", "lb\u00b7in/A"},
                  {"Bus Voltage", "48", "V"},
                  {"Weight", "2", "lb"},
                  {"Temperature Rise", "60", "\u00b0C"}}}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return info.param.name; });

TEST_F(DatasheetContent, AddDataRowsTakeTheTypedUnitElseTheListedOne) {
    const std::vector<tMotorAddData> lines{{"Protection class", "IP65", "", -1, -1},
                                           {"Holding torque", "2", "", 12, 55},
                                           {"Cable", "3", "m (PUR)", 1, 55}};
    const std::vector<SheetRow> expected{{"Protection class", "IP65", ""},
                                         {"Holding torque", "2", "N\u00b7m"},
                                         {"Cable", "3", "m (PUR)"}};
    EXPECT_EQ(datasheetAddDataRows(lines), expected);
}

struct LineCase {
    SheetRow row;
    const char* line;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.line; }

class TableLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(TableLines, ValueAtColumn27AndUnitAt36) {
    EXPECT_EQ(sheetTableLine(GetParam().row), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TableLines,
    ::testing::Values(
        // 11 characters + 16 blanks = 27; "6000" + 5 blanks = 36.
        LineCase{{"Rated Speed", "6000", "rpm"}, "Rated Speed                6000     rpm"},
        // A label of 29 characters pushes the value directly behind it.
        LineCase{{"A label of twenty-nine chars.", "7", "V"},
                 "A label of twenty-nine chars.7      V"},
        LineCase{{"Standard Drive", "-", ""}, "Standard Drive             -"},
        // Runs of ampersands collapse in every column.
        LineCase{{"R&&D", "A&&B", "x&&y"}, "R&D                        A&B      x&y"},
        LineCase{{"Protection class", "IP65", ""}, "Protection class           IP65"}));

TEST(SheetTitle, IsCutTo35Characters) {
    EXPECT_EQ(sheetTitle("Sample Arcturus Motion"), "Sample Arcturus Motion");
    EXPECT_EQ(sheetTitle(std::string(40, 'M')), std::string(35, 'M'));
    // 34 letters and a two-byte "ü" are 35 characters and stay whole.
    EXPECT_EQ(sheetTitle(std::string(34, 'a') + "\u00fc" + "b"), std::string(34, 'a') + "\u00fc");
}

TEST(SheetLineAdvance, FollowsTheFontSize) {
    EXPECT_EQ(sheetLineAdvance(10), 245);
    EXPECT_EQ(sheetLineAdvance(9.75), 245);
    EXPECT_EQ(sheetLineAdvance(12), 275);
    EXPECT_EQ(sheetLineAdvance(18), 320);
    EXPECT_EQ(sheetLineAdvance(20), 360);
    EXPECT_EQ(sheetLineAdvance(20.25), 360);
    EXPECT_EQ(sheetLineAdvance(14), -1);
}

TEST_F(DatasheetContent, OverviewHeadersCarryTheDisplayUnits) {
    const std::vector<std::string> metric{"Product Key",
                                          "Rated Speed [rpm]",
                                          "Torque [N\u00b7m]",
                                          "Max. (Peak) Torque [N\u00b7m]",
                                          "Inertia [kg\u00b7cm\u00b2]",
                                          "Kt [N\u00b7m/A]",
                                          "Weight [kg]"};
    EXPECT_EQ(overviewHeaders(1), metric);
    gnUnitSystem = 0;
    EXPECT_EQ(overviewHeaders(0)[2], "Torque [lb\u00b7in]");
    EXPECT_EQ(overviewHeaders(0)[6], "Weight [lb]");
}

TEST_F(DatasheetContent, OverviewCellsShowZerosAsTheyAre) {
    EXPECT_EQ(overviewCells(servoWithBrake(), 1),
              (std::vector<std::string>{"AX-010", "6000", "0.32", "0.95", "0.051", "0.33", "0.5"}));
    // No "-" in the overview.
    EXPECT_EQ(overviewCells(zeroMotor(), 1),
              (std::vector<std::string>{"", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(DatasheetContent, TorqueRangesAlignTheirValues) {
    // "Rated Torque:" is 13 characters and gets 12 blanks, "Max. (Peak) Torque:" 19 and 6.
    EXPECT_EQ(overviewTorqueRanges(0.16, 6.37, 0.48, 19.1, 1),
              "Rated Torque:            0.16...6.37 N\u00b7m\r\n"
              "Max. (Peak) Torque:      0.48...19.1 N\u00b7m");
    gnUnitSystem = 0;
    // 1 and 3 lb·in.
    EXPECT_EQ(overviewTorqueRanges(kNewtonMetrePerPoundInch, 3 * kNewtonMetrePerPoundInch, 0, 0, 0),
              "Rated Torque:            1...3 lb\u00b7in\r\n"
              "Max. (Peak) Torque:      0...0 lb\u00b7in");
}

TEST(OverviewColumnWidths, FollowThePanelWidth) {
    // w = 9885 - 210 = 9675: 0.345 w = 3337.9, and 0.1 w = 967.5 > 960 gives 0.11 w = 1064.25.
    EXPECT_EQ(overviewColumnWidths(9885),
              (std::vector<int>{3338, 1064, 1064, 1064, 1064, 1064, 1064}));
    // w = 7790: 0.345 w = 2687.55; 0.1 w = 779 is not above 960.
    EXPECT_EQ(overviewColumnWidths(8000), (std::vector<int>{2688, 960, 960, 960, 960, 960, 960}));
}

TEST(OverviewRowCount, IsAtLeastThirty) {
    EXPECT_EQ(overviewRowCount(0), 30);
    EXPECT_EQ(overviewRowCount(12), 30);
    EXPECT_EQ(overviewRowCount(29), 30);
    EXPECT_EQ(overviewRowCount(30), 31);
    EXPECT_EQ(overviewRowCount(40), 41);
}

}  // namespace
