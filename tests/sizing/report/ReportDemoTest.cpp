// The whole report text of each axis of the sample application against the text kept in
// golden/demo-axis-<n>.txt. The date is fixed so the text is stable. To write the golden files
// anew on purpose (after a deliberate change of the report), run the test once with
// QUANTELLO_WRITE_REPORT_GOLDEN=1 in the environment and review the difference before
// committing it; the test never rewrites them by itself otherwise.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "platform/Blanks.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/report/ReportBuilder.h"
#include "sizing/select/AccessMethods.h"
#include "tests/sizing/engine/StoredRequirementsForTests.h"
#include "tests/sizing/report/SampleReportFixture.h"
#include "tests/support/SqlFixture.h"

namespace {

std::string goldenPath(int axis) {
    return std::string(REPORT_GOLDEN_DIR) + "/demo-axis-" + std::to_string(axis) + ".txt";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One value row of a report text: the section it stands in (the last heading, mechanism title or
// segment line above it), its label, value and unit text.
struct ReportRow {
    std::string section;
    std::string label;
    double value = 0;
    std::string unit;
};

// Value rows have their value at column 46 (at most 11 characters) and the unit from column 57.
std::vector<ReportRow> valueRows(const std::string& text) {
    std::vector<ReportRow> rows;
    std::string section;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string head = platform::trimBlanks(line);
        if (line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ') section = head;
        if (head.rfind("Segment No.", 0) == 0) section = head;
        if (line.size() <= 46 || line.rfind("      ", 0) != 0) continue;
        const std::string value = platform::trimBlanks(line.substr(46, 11));
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        if (value.empty() || *end != '\0') continue;
        rows.push_back({section, platform::trimBlanks(line.substr(6, 40)), number,
                        line.size() > 57 ? platform::trimBlanks(line.substr(57)) : std::string()});
    }
    return rows;
}

// The factor from the basic unit of a quantity to the unit a row names: rev/s to rpm, kg m2 to
// kg cm2; the torques (N m), voltages, currents and powers are shown in their basic units.
double fromBasic(const std::string& unit) {
    if (unit == "rpm") return 60.0;
    if (unit == "kg·cm²") return 1e4;
    return 1.0;
}

// The value expected in a row, compared with the tolerance of the six significant figures the
// report prints.
void expectRow(const ReportRow& row, double expected) {
    EXPECT_NEAR(row.value, expected, 5e-5 * std::fabs(expected) + 5e-8)
        << row.section << " / " << row.label;
}

double basic(double value, int unit) { return value * mnFctGetBasicUnitFactor(-1, unit); }

class ReportDemo : public SampleReportFixture, public ::testing::WithParamInterface<int> {
  protected:
    // The report as the report window builds it, with the selection window's widest access
    // methods (every manufacturer and motor type of the sample catalog).
    std::string report(int axis) {
        return buildReport(axis, catalog_testing::sampleCatalogTriples);
    }
};

TEST_P(ReportDemo, PlainTextCopyMatchesTheGoldenText) {
    const int axis = GetParam();
    ASSERT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
    // The file line shows the path; the golden text holds it as "Demo.Dat" alone.
    gsAppFile = "Demo.Dat";
    const std::string text = report(axis);
    const char* write = std::getenv("QUANTELLO_WRITE_REPORT_GOLDEN");
    if (write != nullptr && std::string(write) == "1") {
        std::ofstream(goldenPath(axis), std::ios::binary) << text;
        GTEST_SKIP() << "golden text written: " << goldenPath(axis);
    }
    const std::string golden = readFile(goldenPath(axis));
    ASSERT_FALSE(golden.empty()) << goldenPath(axis);
    EXPECT_EQ(text, golden);
}

// Built with no window at all, where the report rates the axis's motor in the access defaults
// (no selection window has chosen others), the text is the golden one.
TEST_P(ReportDemo, WithoutAnyWindowTheTextIsTheGoldenText) {
    const int axis = GetParam();
    ASSERT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
    gsAppFile = "Demo.Dat";
    const std::string golden = readFile(goldenPath(axis));
    ASSERT_FALSE(golden.empty()) << goldenPath(axis);
    EXPECT_EQ(buildReport(axis), golden);
}

// Every number of the golden text, read back from it, against the engine: the entered data
// against the records of the axis, the calculated ones against the engine's getters in basic
// units. The main figures worked by hand:
// - X table (axis 1): 0.5 m/s on a 10 mm lead is 50 rev/s = 3000 rpm; the 25 kg load and the
//   15 kg table give 40 x (0.01 / 2 pi)² = 1.01321 kg cm², / 0.9 = 1.12579, plus the screw
//   pi / 32 x 7850 x 0.5 x 0.016^4 = 0.25254 kg cm² (0.25262 with the screw formula's
//   g of 9.81 over 9.80665): 1.3784 kg cm² at the screw; back EMF 0.095 N m/A x 3000 x 2 pi / 60
//   rad/s = 29.845 V; RMS current 0.38669 / 0.095 = 4.0704 A.
// - Lift (axis 2): 0.1 m/s on a 4 mm lead is 1500 rpm; 0.945998 N m x 1500 / 9550 = 0.148586 kW;
//   back EMF 0.47 x 157.08 rad/s = 73.827 V.
// - Conveyor (axis 3): 0.4 m/s / 0.04 m = 10 rad/s = 95.493 rpm, 954.93 rpm behind the 10:1
//   gearbox, so 0.68 N m/A gives 68 V; friction 0.3 x 34 kg x 9.80665 = 100.03 N on the 40 mm
//   pulley radius, / 0.9 = 4.4457 N m, / 10 / 0.95 = 0.467966 N m at the motor; the ramp of
//   0.4 m/s in 0.25 s is 1.6 m/s² over 50 mm; 0.802973 N m x 954.93 / 9550 = 0.0802914 kW.
TEST_P(ReportDemo, EveryNumberOfTheGoldenTextIsTheEngines) {
    const int axis = GetParam();
    ASSERT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
    const std::vector<ReportRow> rows = valueRows(readFile(goldenPath(axis)));
    ASSERT_GT(rows.size(), 50u);

    tMotor motor;
    mnFctGetMotorData(axis, motor);
    const auto motorBasic = [&motor](int slot) {
        const tParameter& p = motor.MotorParameters[static_cast<std::size_t>(slot)];
        return p.Data * p.Factor;
    };
    const double rotor = motorBasic(3) + motorBasic(6);
    const double kt = motorBasic(4);

    // Requirements without and with the motor, in basic units, each from its fresh calculation.
    std::vector<double> without;
    std::vector<double> with;
    int unit = -1;
    mSubCalculateAxis(axis);
    const double constantTorque = basic(mnFctGetAxisResult(axis, 2, unit), unit);
    mSubCalculateTorqueRequirements(axis, false);
    ASSERT_TRUE(engine_testing::storedRequirements(axis, without, false));
    mSubCalculateTorqueRequirements(axis, true);
    ASSERT_TRUE(engine_testing::storedRequirements(axis, with, true));
    std::vector<double> power;
    std::vector<double> motorSpeeds;
    int powerUnit = -1;
    mSubGetSegmentPower(axis, power, powerUnit, motorSpeeds);
    const std::vector<double> torques =
        motorTorqueProfile(axis, {.internalUnit = true, .jerk = false, .withMotor = true}).torques;
    std::vector<double> solved;
    mSubGetSolvedSegments(axis, -1, solved, false, false);
    mSubCalculateAxis(axis);

    const std::map<std::string, int> motorSlots = {
        {"Rated Speed", 0},   {"Rated Torque", 1}, {"Max. (Peak) Torque", 2},
        {"Rotor Inertia", 3}, {"Kt", 4},           {"Weight", 5},
        {"Brake Inertia", 6}, {"Gear Ratio", 7},   {"Gear Inertia", 8}};
    const std::map<std::string, int> mechanismResults = {{"Max. Input Velocity", 0},
                                                         {"Total Inertia", 1},
                                                         {"Mechanism Inertia", 4},
                                                         {"Constant Torque", 2},
                                                         {"Peak Torque", 3}};
    const std::map<std::string, int> quickSetupRows = {{"Velocity", 0},   {"Total Time", 1},
                                                       {"Distance", 2},   {"Accel. Time", 3},
                                                       {"Decel.Time", 4}, {"Dwell Time", 5}};
    const std::vector<std::string> segmentLabels = {"Initial Velocity", "Final Velocity",
                                                    "Duration", "Acceleration", "Distance"};
    const double maxMotoring = *std::max_element(power.begin(), power.end());
    const double maxGenerating = std::min(0.0, *std::min_element(power.begin(), power.end()));

    int mechanism = -1;
    int mechanismRow = 0;
    int loadRow = 0;
    int checked = 0;
    for (const ReportRow& row : rows) {
        ++checked;
        const std::string& sec = row.section;
        const double f = fromBasic(row.unit);
        if (sec == "Selected Motor :") {
            expectRow(
                row,
                motor.MotorParameters[static_cast<std::size_t>(motorSlots.at(row.label))].Data);
        } else if (sec == "Motor Load Data :") {
            if (row.label == "Max. Velocity") expectRow(row, without[0] * f);
            if (row.label == "Constant Torque") expectRow(row, constantTorque);
            if (row.label == "RMS Torque") expectRow(row, without[2]);
            if (row.label == "Peak Torque") expectRow(row, without[3]);
            if (row.label == "Load Inertia") expectRow(row, without[1] * f);
            if (row.label == "Ratio Load/Rotor Inertia") expectRow(row, without[1] / rotor);
        } else if (sec == "System Data (incl. Rotor Inertia) :") {
            if (row.label == "RMS Torque") expectRow(row, with[2]);
            if (row.label == "Peak Torque") expectRow(row, with[3]);
            if (row.label == "Total Inertia") expectRow(row, (rotor + without[1]) * f);
        } else if (sec == "Drive/Amplifier & Power Supply Selection Data :") {
            if (row.label == "Max. Back EMF") expectRow(row, kt * without[0] * 2 * M_PI);
            if (row.label == "RMS Current") expectRow(row, with[2] / kt);
            if (row.label == "Peak Current") expectRow(row, with[3] / kt);
            if (row.label == "Max. Power") expectRow(row, maxMotoring);
            if (row.label.empty()) expectRow(row, maxGenerating);
        } else if (sec.rfind("Mechanism No.", 0) == 0) {
            const int number = std::stoi(sec.substr(14)) - 1;
            if (number != mechanism) {
                mechanism = number;
                mechanismRow = 0;
            }
            tMechanism record;
            const int count = mnFctGetMechanism(axis, mechanism, record);
            if (mechanismRow < count) {
                expectRow(row, record.MechanismData[static_cast<std::size_t>(mechanismRow)].Data);
                EXPECT_EQ(row.unit,
                          record.MechanismData[static_cast<std::size_t>(mechanismRow)].UnitText);
            } else if (row.label == "Max. Travel Range") {
                expectRow(row, mnFctGetTravelRange(axis, unit));
            } else {
                const double result =
                    mnFctGetMechanismResult(axis, mechanism, mechanismResults.at(row.label), unit);
                expectRow(row, basic(result, unit) * f);
            }
            ++mechanismRow;
        } else if (sec == "Load Parameters :") {
            tParameter p;
            ASSERT_TRUE(mbFctGetLoadParameter(axis, loadRow++, p)) << row.label;
            expectRow(row, p.Data);
        } else if (sec == "Quick Setup Data :") {
            tParameter p;
            mSubGetQuickSetupParameter(axis, quickSetupRows.at(row.label), p);
            expectRow(row, p.Data);
        } else if (sec == "S-Curve :") {
            bool active = false;
            expectRow(row, mnFctGetJerkLimitation(axis, active));
        } else if (sec.rfind("Segment No.", 0) == 0) {
            const int s = std::stoi(sec.substr(12)) - 1;
            const auto at = static_cast<std::size_t>(s);
            const auto column = std::find(segmentLabels.begin(), segmentLabels.end(), row.label);
            if (column != segmentLabels.end())
                expectRow(
                    row, solved[5 * at + static_cast<std::size_t>(column - segmentLabels.begin())]);
            if (row.label == "System (Total) Torque") expectRow(row, torques[at]);
            if (row.label == "Max. Velocity at Motor Shaft") expectRow(row, motorSpeeds[at]);
            if (row.label == "System Current") expectRow(row, std::fabs(torques[at]) / kt);
            if (row.label == "System Power") expectRow(row, power[at]);
        } else {
            --checked;
            ADD_FAILURE() << "unchecked row " << sec << " / " << row.label;
        }
    }
    EXPECT_EQ(checked, static_cast<int>(rows.size()));
}

INSTANTIATE_TEST_SUITE_P(DemoAxes, ReportDemo, ::testing::Values(1, 2, 3));

// The line of notes under the heading "Motor Performance :" (the copy ends its lines with CR LF).
std::string performanceNotesLine(const std::string& text) {
    const std::string heading = "  " + msFctResText(272) + "\r\n";
    const std::size_t at = text.find(heading);
    if (at == std::string::npos) return {};
    const std::size_t start = at + heading.size();
    return text.substr(start, text.find("\r\n", start) - start);
}

using ReportAccessMethods = SampleReportFixture;

// The report rates the axis motor in the axis's access methods. The X table's CS-60-04 with its
// peak curve cut to a tenth (0.38 N·m at most, under the 0.687538 N·m the axis needs with the
// motor at its peak): searched in its family, the notes say that the peak curve fails; with the
// family's mark taken off in the axis's access methods, the motor is judged from its record
// without curves, as the selection window's overview then judges it, and meets all requirements.
TEST_F(ReportAccessMethods, ThePerformanceNotesRateTheMotorInTheFamiliesTheAxisSearches) {
    testing_support::createDatabase(
        programFile("SampleMotors.UDB"),
        "UPDATE MotorPerformance SET Torque = Torque / 10 WHERE PeakCurve <> 0 AND MotorID IN "
        "(SELECT ID FROM MotorData WHERE ProductKey = 'CS-60-04');");
    ASSERT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
    ASSERT_EQ(msFctGetMotorProductKey(1), "CS-60-04");
    EXPECT_EQ(performanceNotesLine(buildReport(1)), "  " + msFctResText(428));
    const FoundMotorList searched = reportComparison(1);
    ASSERT_EQ(foundMotorCount(searched), 1);
    EXPECT_TRUE(searched.front().HasPeakCurve);

    tAccessMethods defaults;
    mSubLoadDefaultAccessMethods(defaults, false);
    std::vector<AccessRow> rows = accessRows(defaults);
    int unticked = 0;
    for (AccessRow& row : rows) {
        if (row.family != "CS Compact Servo") continue;
        row.familyChecked = false;
        ++unticked;
    }
    ASSERT_EQ(unticked, 1);
    storeAxisAccessRows(1, rows);
    EXPECT_EQ(performanceNotesLine(buildReport(1)), "  " + msFctResText(264));
    const FoundMotorList entered = reportComparison(1);
    ASSERT_EQ(foundMotorCount(entered), 1);
    EXPECT_FALSE(entered.front().HasPeakCurve);
    EXPECT_FALSE(entered.front().HasRatedCurve);
}

}  // namespace
