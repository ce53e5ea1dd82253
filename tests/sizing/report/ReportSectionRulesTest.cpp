// The rules of the report's sections on small axes whose figures are worked by hand: which rows
// are written, the performance notes and their colour, the gear-motor inertias, the drive and
// power lines, and each kind of mechanism, load, quick setup, S-curve and segment block.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/report/ReportBuilder.h"
#include "sizing/report/ReportMechanismSections.h"
#include "sizing/report/ReportProfileSections.h"
#include "sizing/report/ReportSections.h"
#include "tests/sizing/engine/LeadscrewAxisForTests.h"
#include "tests/sizing/engine/RotaryAxisForTests.h"
#include "tests/sizing/engine/SystemDataForTests.h"
#include "tests/sizing/report/RecordingReportTarget.h"

namespace {

constexpr int kAxis = rotary_axis::kAxis;
// Motor parameter slots.
constexpr int kSpeed = 0;
constexpr int kRated = 1;
constexpr int kPeak = 2;
constexpr int kRotor = 3;
constexpr int kKt = 4;
constexpr int kBrake = 6;
constexpr int kGearRatio = 7;
constexpr int kGearInertia = 8;

std::string padded(int column, const std::string& line, const std::string& item) {
    return msFctPadToColumn(line, column) + item;
}

// A value row as the report lays it out: label at 6, value at 46, unit at 57.
std::string row(const std::string& label, const std::string& value, const std::string& unit) {
    return padded(57, padded(46, padded(6, "", label), value), unit);
}

// The motor of the tests: 3000 rpm, 2 N m rated, 6 N m peak, Kt 0.5 N m/A, rotor inertia
// 2 kg cm² (slots as the Metric parameter catalogue gives them: rpm, N m, kg cm², N m/A).
struct MotorFigures {
    double rotor = 2;
    double kt = 0.5;
    double brake = 0;
    double gearRatio = 0;
    double gearInertia = 0;
};

class ReportSectionRules : public ::testing::Test {
  protected:
    ReportSectionRules()
        : options_{gdMinTorqueFactor, gdMaxTorqueFactor, gdMinInertiaFactor,
                   gdMaxInertiaFactorWarning, gdMaxInertiaFactorDiscard} {
        gdMinTorqueFactor = 1;
        gdMaxTorqueFactor = 20;
        gdMinInertiaFactor = 0.01;
        gdMaxInertiaFactorWarning = 6;
        gdMaxInertiaFactorDiscard = 10;
        gnReportTextColor = 0;
        gnReportFontSize = 10;
        mSubClearAllAxes();
        // 0 -> 600 rpm in 0.1 s, 0.3 s at 600 rpm, back to 0 in 0.1 s: 100 rev/s² at the motor.
        rotary_axis::buildRotaryAxis({{0, 600, 0.1}, {600, 600, 0.3}, {600, 0, 0.1}});
    }
    ~ReportSectionRules() override {
        mSubClearAllAxes();
        gdMinTorqueFactor = options_[0];
        gdMaxTorqueFactor = options_[1];
        gdMinInertiaFactor = options_[2];
        gdMaxInertiaFactorWarning = options_[3];
        gdMaxInertiaFactorDiscard = options_[4];
        gnReportTextColor = 0;
        gbJerkLimitation = jerk_;
    }

    static void giveMotor(const MotorFigures& figures) {
        tMotor motor;
        mSubInitMotorData(motor, 10);
        motor.MotorManufacturer = "Entered";
        motor.MotorProductKey = "E-1";
        motor.MotorParameters[kSpeed].Data = 3000;
        motor.MotorParameters[kRated].Data = 2;
        motor.MotorParameters[kPeak].Data = 6;
        motor.MotorParameters[kRotor].Data = figures.rotor;
        motor.MotorParameters[kKt].Data = figures.kt;
        motor.MotorParameters[kBrake].Data = figures.brake;
        motor.MotorParameters[kGearRatio].Data = figures.gearRatio;
        motor.MotorParameters[kGearInertia].Data = figures.gearInertia;
        mSubSetMotorData(kAxis, motor, true);
        mSubCalculateAxis(kAxis);
        mSubCalculateTorqueRequirements(kAxis, false);
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& line : target.lines) result.push_back(line.text);
        return result;
    }

    engine_testing::SystemData system{engine_testing::SystemData::Source::Shipped};
    RecordingReportTarget target;
    ReportLineWriter writer{target};

  private:
    double options_[5];
    bool jerk_ = gbJerkLimitation;
};

// The figures of the test axis, worked by hand. The load of 100 kg cm² behind the 4:1 gearbox is
// 100 / 4² = 6.25 kg cm² at the motor; 600 rpm at the load is 2400 rpm = 40 rev/s at the motor,
// reached in 0.1 s: 400 rev/s². Without the motor the ramps take 6.25e-4 kg m² x 400 x 2 pi =
// 1.5708 N m, with the 2 kg cm² rotor 8.25e-4 x 400 x 2 pi = 2.0735 N m; the run takes nothing.
// RMS over 0.5 s: 1.5708 x sqrt(0.2 / 0.5) = 0.993459 N m.

// ---- motor performance notes --------------------------------------------------------------

struct NotesCase {
    const char* name;
    bool motor;  // the axis has the motor that meets every requirement
    bool brakeOK;
    bool peakCurveFails;
    bool ratedCurveFails;
    double minTorqueFactor;
    std::vector<int> expectedTexts;  // each note's text number, in order; 0 the safety factor
    bool red;
};

void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.name; }

class PerformanceNotes : public ReportSectionRules,
                         public ::testing::WithParamInterface<NotesCase> {};

TEST_P(PerformanceNotes, NotesCountAndColour) {
    const NotesCase& c = GetParam();
    if (c.motor) giveMotor({});
    FoundMotorList comparison;
    tFoundMotor& compared = appendFoundMotor(comparison);
    compared.ProductKey = c.motor ? "E-1" : "";
    compared.BrakeOK = c.brakeOK;
    compared.HasPeakCurve = true;
    compared.PeakCurveOK = !c.peakCurveFails;
    compared.HasRatedCurve = true;
    compared.RatedCurveOK = !c.ratedCurveFails;
    gdMinTorqueFactor = c.minTorqueFactor;

    mSubWriteMotorPerformanceSection(writer, kAxis, comparison);
    std::string expected;
    for (int id : c.expectedTexts) {
        if (!expected.empty()) expected += "\r\n";
        expected += "  " + (id == 0 ? msFctResText(429) + " " + msFctFormatValue(c.minTorqueFactor)
                                    : msFctResText(id));
    }
    ASSERT_EQ(target.lines.size(), 3u);
    EXPECT_EQ(target.lines[1].text, "  Motor Performance :");
    EXPECT_TRUE(target.lines[1].style.bold);
    EXPECT_EQ(target.lines[2].text, expected);
    EXPECT_EQ(target.lines[2].style.color, c.red ? 255 : 0);
    // The colour is the report's own again for the lines that follow.
    EXPECT_EQ(gnReportTextColor, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerformanceNotes,
    ::testing::Values(
        // 264: meets all; normal colour.
        NotesCase{"MeetsAll", true, true, false, false, 1, {264}, false},
        // 368 alone, even with both curves failing.
        NotesCase{"BrakeMismatch", true, false, true, true, 1.5, {368}, true},
        // The peak curve note replaces the meets-all text; no safety factor line at 1.
        NotesCase{"PeakCurveFails", true, true, true, false, 1, {428}, true},
        // Both curves and the safety factor note at 1.5.
        NotesCase{"BothCurvesFail", true, true, true, true, 1.5, {428, 427, 0}, true},
        // The analysis fault (254 "No Motor Defined") stays and the curve note follows it.
        NotesCase{"NoMotorAndPeakCurve", false, true, true, false, 1, {254, 428}, true},
        // Without a compared motor's brake agreement no curve note is added.
        NotesCase{"NoMotorNoBrakeAgreement", false, false, true, false, 1, {254}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- gear-motor, motor load, system and drive data ----------------------------------------

// A gear motor of ratio 20 with rotor 2, brake 0.5 and gear 0.5 kg cm²: (2 + 0.5) / 20² =
// 0.00625; + 0.5 = 0.50625; the load 6.25 / 400 = 0.015625; + 0.5 = 0.515625; ratio
// 0.515625 / 2.5 = 0.20625. The motor load data then have no ratio row.
TEST_F(ReportSectionRules, GearMotorRowsWorkedByHand) {
    giveMotor({2, 0.5, 0.5, 20, 0.5});
    mSubWriteGearMotorSection(writer, kAxis);
    const std::vector<std::string> expected = {
        "",
        "  Gear Motor Calculations :",
        row(msFctResText(371), "0.00625", "kg·cm²"),
        row(msFctResText(370), "0.50625", "kg·cm²"),
        row(msFctResText(372), "0.015625", "kg·cm²"),
        row(msFctResText(373), "0.515625", "kg·cm²"),
        padded(46, padded(6, "", "Ratio Load/Rotor Inertia"), "0.20625")};
    EXPECT_EQ(texts(), expected);

    target.lines.clear();
    mSubWriteMotorLoadSection(writer, kAxis);
    for (const std::string& line : texts())
        EXPECT_EQ(line.find("Ratio Load/Rotor Inertia"), std::string::npos) << line;
}

// The total inertia of the system data stands at the shaft the load is reflected to, as the
// torques with the motor count it: 6.25 + 2.5 / 20² + 0.5 = 6.75625 kg cm² (printed 6.7563),
// not the 2.5 kg cm² of rotor and brake added unreflected.
TEST_F(ReportSectionRules, GearMotorTotalInertiaAsTheTorquesCountIt) {
    giveMotor({2, 0.5, 0.5, 20, 0.5});
    mSubWriteMotorLoadSection(writer, kAxis);
    const std::vector<std::string> lines = texts();
    const auto total =
        std::find(lines.begin(), lines.end(), row("Total Inertia", "6.7563", "kg·cm²"));
    EXPECT_NE(total, lines.end()) << ::testing::PrintToString(lines);
}

// Without a gear the ratio row stands in the motor load data with ": 1": 6.25 / 2 = 3.125.
TEST_F(ReportSectionRules, MotorLoadDataWithoutGearWorkedByHand) {
    giveMotor({});
    mSubWriteGearMotorSection(writer, kAxis);
    EXPECT_TRUE(target.lines.empty());
    mSubWriteMotorLoadSection(writer, kAxis);
    const std::vector<std::string> lines = texts();
    const std::vector<std::string> head = {"",
                                           "  Motor Load Data :",
                                           row("Max. Velocity", "2400", "rpm"),
                                           row("Constant Torque", "0", "N·m"),
                                           row("RMS Torque", "0.993459", "N·m"),
                                           row("Peak Torque", "1.5708", "N·m"),
                                           row("Load Inertia", "6.25", "kg·cm²"),
                                           row("Ratio Load/Rotor Inertia", "3.125", ": 1"),
                                           "",
                                           "  System Data (incl. Rotor Inertia) :",
                                           row("RMS Torque", "1.3114", "N·m"),
                                           row("Peak Torque", "2.0735", "N·m"),
                                           row("Total Inertia", "8.25", "kg·cm²")};
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
}

// With the motor the ramps take 2.0735 N m; RMS 2.0735 x sqrt(0.4) = 1.3114 N m. Kt 0.5 N m/A:
// back EMF 0.5 x 40 x 2 pi = 125.66 V, currents 1.3114 / 0.5 = 2.6227 A and 4.1469 A; power
// 2.0735 x 2400 / 9550 = 0.521077 kW motoring while accelerating, generating while braking.
TEST_F(ReportSectionRules, DriveAndPowerSupplyDataWorkedByHand) {
    giveMotor({});
    mSubWriteMotorLoadSection(writer, kAxis);
    const std::vector<std::string> lines = texts();
    const std::vector<std::string> tail = {
        "",
        "  Drive/Amplifier & Power Supply Selection Data :",
        row("Max. Back EMF", "125.66", "V"),
        row("RMS Current", "2.6227", "A"),
        row("Peak Current", "4.1469", "A"),
        row("Max. Power", "0.521077", "kW") + " (Motoring)",
        padded(57, padded(46, "", "-0.521077"), "kW") + " (Generating)"};
    ASSERT_GE(lines.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(lines.end() - tail.size(), lines.end()), tail);
    // The heading stays with its first row, "Max. Power" with the unlabelled line under it.
    const std::size_t heading = lines.size() - tail.size() + 1;
    EXPECT_TRUE(target.lines[heading].style.keepWithNext);
    EXPECT_FALSE(target.lines[heading + 1].style.keepWithNext);
    EXPECT_TRUE(target.lines[lines.size() - 2].style.keepWithNext);
    EXPECT_FALSE(target.lines[lines.size() - 1].style.keepWithNext);
}

// Braking in 0.2 s instead of 0.1 s: 200 rev/s² at the motor, 8.25e-4 kg m² x 200 x 2 pi =
// 1.03673 N m, -1.03673 x 2400 / 9550 = -0.260538 kW. The mirrored move, 0 -> -600 rpm and back,
// needs the same torques, positive where the motor drives, so its power lines are the same:
// motoring while speeding up, generating while braking, and the regenerative peak is the braking.
TEST_F(ReportSectionRules, AMirroredMoveGivesTheSamePowerLines) {
    for (const double direction : {1.0, -1.0}) {
        mSubClearAllAxes();
        target.lines.clear();
        rotary_axis::buildRotaryAxis({{0, 600 * direction, 0.1},
                                      {600 * direction, 600 * direction, 0.3},
                                      {600 * direction, 0, 0.2}});
        giveMotor({});
        mSubWriteMotorLoadSection(writer, kAxis);
        const std::vector<std::string> lines = texts();
        const std::vector<std::string> power = {
            row("Max. Power", "0.521077", "kW") + " (Motoring)",
            padded(57, padded(46, "", "-0.260538"), "kW") + " (Generating)"};
        ASSERT_GE(lines.size(), power.size());
        EXPECT_EQ(std::vector<std::string>(lines.end() - power.size(), lines.end()), power)
            << "direction " << direction;

        target.lines.clear();
        mSubWriteSegmentSection(writer, kAxis);
        const std::vector<std::string> blocks = texts();
        ASSERT_EQ(blocks.size(), 1u + 3 * 14);
        EXPECT_EQ(blocks[1 + 12], row("System Power", "0.521077", "kW") + " (Motoring)")
            << "direction " << direction;
        EXPECT_EQ(blocks[1 + 2 * 14 + 12], row("System Power", "-0.260538", "kW") + " (Generating)")
            << "direction " << direction;
    }
}

TEST_F(ReportSectionRules, WithoutKtOnlyThePowerLinesFollow) {
    giveMotor({2, 0});
    mSubWriteMotorLoadSection(writer, kAxis);
    const std::vector<std::string> lines = texts();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 3], "      No Kt available");
    EXPECT_EQ(lines[lines.size() - 2].rfind("      Max. Power", 0), 0u);
}

TEST_F(ReportSectionRules, WithoutRotorInertiaNoSystemOrDriveData) {
    giveMotor({0});
    mSubWriteMotorLoadSection(writer, kAxis);
    const std::vector<std::string> lines = texts();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.back(), row("Load Inertia", "6.25", "kg·cm²"));
}

// The comparison of the axis motor walks the chain, which resets the stored torques; the motor
// load data must still show what the axis needs, not 0.
TEST_F(ReportSectionRules, MotorLoadDataShowTheRequirementsAfterAChainWalk) {
    giveMotor({});
    mSubCalculateAxis(kAxis);
    mSubWriteMotorLoadSection(writer, kAxis);
    const std::vector<std::string> lines = texts();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[4], row("RMS Torque", "0.993459", "N·m"));
    EXPECT_EQ(lines[5], row("Peak Torque", "1.5708", "N·m"));
}

// In the English Engineering class the torques and inertias are converted into its default
// units, the motor speed stays in rpm: 0.993459 N m x 8.850746 lb in/N m = 8.79288 lb in,
// 6.25e-4 kg m² x 3417.17 lb in²/kg m² = 2.13573 lb in².
TEST_F(ReportSectionRules, MotorLoadDataInTheEnglishUnitClass) {
    giveMotor({});
    gnUnitSystem = 0;
    mSubWriteMotorLoadSection(writer, kAxis);
    const std::vector<std::string> lines = texts();
    ASSERT_GE(lines.size(), 7u);
    const auto value = [&lines](std::size_t i) { return std::stod(lines[i].substr(46, 11)); };
    const auto unit = [&lines](std::size_t i) { return lines[i].substr(57); };
    EXPECT_NEAR(value(2), 2400, 1e-9);
    EXPECT_EQ(unit(2), "rpm");
    EXPECT_NEAR(value(4), 8.79288, 5e-5);
    EXPECT_EQ(unit(4), "lb·in");
    EXPECT_NEAR(value(6), 2.13573, 5e-5);
    EXPECT_EQ(unit(6), "lb·in²");
}

// A gear motor without rotor and brake inertia has no load to rotor ratio: no division by 0.
TEST_F(ReportSectionRules, GearMotorRatioWithoutMotorInertiaIsNotAvailable) {
    giveMotor({0, 0.5, 0, 20, 0.5});
    mSubWriteGearMotorSection(writer, kAxis);
    ASSERT_EQ(target.lines.size(), 7u);
    EXPECT_EQ(texts().back(), padded(46, padded(6, "", "Ratio Load/Rotor Inertia"), "N/A"));
    EXPECT_EQ(texts()[4], row(msFctResText(372), "0.015625", "kg·cm²"));
}

// A rotor inertia parameter without a factor cannot take the base values into its unit; the
// rows come from the basic inertia unit instead of a division by 0: 0.5 kg cm² brake / 400 =
// 0.00125 kg cm², the load 0.015625 kg cm².
TEST_F(ReportSectionRules, GearMotorRowsOfARotorInertiaWithoutFactor) {
    tMotor motor;
    mSubInitMotorData(motor, 10);
    motor.MotorParameters[kRotor].Data = 2;
    motor.MotorParameters[kRotor].Factor = 0;
    motor.MotorParameters[kBrake].Data = 0.5;
    motor.MotorParameters[kGearRatio].Data = 20;
    mSubSetMotorData(kAxis, motor, true);
    mSubWriteGearMotorSection(writer, kAxis);
    ASSERT_EQ(target.lines.size(), 7u);
    EXPECT_EQ(texts()[2], row(msFctResText(371), "0.00125", "kg·cm²"));
    EXPECT_EQ(texts()[4], row(msFctResText(372), "0.015625", "kg·cm²"));
}

struct PowerCase {
    std::vector<double> power;
    double motoring;
    double generating;
};

void PrintTo(const PowerCase& c, std::ostream* os) {
    for (double p : c.power) *os << p << " ";
    *os << "kW";
}

class PowerLines : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerLines, LargestMotoringAndGenerating) {
    const PowerExtremes e = powerExtremes(GetParam().power);
    EXPECT_DOUBLE_EQ(e.motoring, GetParam().motoring);
    EXPECT_DOUBLE_EQ(e.generating, GetParam().generating);
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerLines,
                         ::testing::Values(PowerCase{{0.5, 0, 0.2}, 0.5, 0},
                                           PowerCase{{-0.5, -0.7, 0}, 0, -0.7},
                                           PowerCase{{0.3, -0.1, 0.4, -0.2}, 0.4, -0.2},
                                           PowerCase{{}, 0, 0}));

// ---- non-horizontal note ------------------------------------------------------------------

// The note follows the mounting angle of the load-side mechanism, which decides how gravity
// and the brake at standstill enter the torques.
struct NoteCase {
    double angle;
    bool brakeAtStandstill;
    int expectedText;  // 0: no note
};

void PrintTo(const NoteCase& c, std::ostream* os) {
    *os << c.angle << " degrees" << (c.brakeAtStandstill ? ", brake at standstill" : "");
}

class NonHorizontalNote : public ReportSectionRules,
                          public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NonHorizontalNote, NoteFollowsTheMountingAngle) {
    constexpr int kLift = 3;
    leadscrew_axis::build(kLift, GetParam().angle);
    mSubSetBrakeAppliedAtZeroSpeed(kLift, GetParam().brakeAtStandstill);
    mSubWriteNonHorizontalNote(writer, kLift);
    if (GetParam().expectedText == 0) {
        EXPECT_TRUE(target.lines.empty());
        return;
    }
    const std::string text = msFctResText(506) + " " + msFctResText(GetParam().expectedText);
    std::string wrapped;
    for (std::size_t i = 2; i < target.lines.size(); ++i) {
        wrapped += (i > 2 ? " " : "") + target.lines[i].text;
        EXPECT_EQ(target.lines[i].style.color, 255);
    }
    ASSERT_GE(target.lines.size(), 3u);
    EXPECT_EQ(target.lines[0].text, "");
    EXPECT_EQ(target.lines[1].text, "Note:");
    EXPECT_TRUE(target.lines[1].style.bold);
    EXPECT_EQ(wrapped, text);
}

INSTANTIATE_TEST_SUITE_P(Cases, NonHorizontalNote,
                         ::testing::Values(NoteCase{0, true, 0}, NoteCase{90, true, 507},
                                           NoteCase{30, false, 508}));

// ---- mechanism sections -------------------------------------------------------------------

TEST_F(ReportSectionRules, RotaryMechanismHasNoOutputData) {
    mSubSetMechanismManufacturer(kAxis, 0, "Acme Gears");
    mSubCalculateAxis(kAxis);
    mSubWriteMechanismSections(writer, kAxis);
    const std::vector<std::string> lines = texts();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[1], "  Mechanism No. 1 : Gearbox");
    EXPECT_TRUE(target.lines[1].style.bold);
    EXPECT_EQ(lines[2], padded(46, padded(6, "", "Manufacturer"), "Acme Gears"));
    EXPECT_EQ(lines[3], padded(46, padded(6, "", "Product Key"), "-"));
    EXPECT_EQ(lines[7], row("Ratio", "4", ":1"));
    EXPECT_EQ(lines[10], "      Calculated Input Shaft Load Data :");
    EXPECT_TRUE(target.lines[10].style.bold);
    // 2400 rpm at its input, the 6.25 kg cm² load, 1.5708 N m on the ramps.
    EXPECT_EQ(lines[11], row("Max. Input Velocity", "2400", "rpm"));
    EXPECT_EQ(lines[12], row("Total Inertia", "6.25", "kg·cm²"));
    EXPECT_EQ(lines[15], row("Peak Torque", "1.5708", "N·m"));
}

// Every kind of mechanism as the first of a chain: its type name in the title, one row per
// parameter it declares with the parameter's own label, and the output data of the linear kinds
// (the travel range) and of the two servo reducers (the output shaft torques).
class EveryMechanismKind : public ReportSectionRules, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMechanismKind, TitleParameterRowsAndOutputData) {
    const int type = GetParam();
    constexpr int kChain = 4;
    mSubAddAxis(kChain);
    mSubAppendMechanism(kChain, type);
    mSubInitVelocityProfile(kChain);
    mSubCalculateAxis(kChain);
    mSubWriteMechanismSection(writer, kChain, 0);
    const std::vector<std::string> lines = texts();
    tMechanism record;
    const int count = std::min(mnFctGetMechanism(kChain, 0, record), 20);

    ASSERT_GE(lines.size(), 7u + count);
    EXPECT_EQ(lines[1], "  Mechanism No. 1 : " + msFctResText(mechanismTypeTextID(type)));
    std::size_t first = 2;
    // Warnings the calculation raised stand before the manufacturer row.
    while (first < lines.size() && lines[first].rfind("      Manufacturer", 0) != 0) ++first;
    ASSERT_LT(first, lines.size());
    for (int k = 0; k < count; ++k) {
        const tParameter& p = record.MechanismData[static_cast<std::size_t>(k)];
        EXPECT_EQ(
            lines[first + 3 + static_cast<std::size_t>(k)],
            row(p.TextID != 0 ? msFctResText(p.TextID) : "", msFctFormatValue(p.Data), p.UnitText))
            << "parameter " << k;
    }
    EXPECT_EQ(lines[first + 3 + static_cast<std::size_t>(count)], "");
    EXPECT_EQ(lines[first + 4 + static_cast<std::size_t>(count)],
              "      Calculated Input Shaft Load Data :");

    const bool linear = mbFctIsLinearMechanism(type);
    const bool reducer = type == kServoReducer || type == kRightAngleServoReducer;
    const std::size_t inputEnd = first + 10 + static_cast<std::size_t>(count);
    ASSERT_EQ(lines.size(), inputEnd + (linear ? 3 : 0) + (reducer ? 4 : 0));
    if (linear) {
        EXPECT_EQ(lines.back().rfind("      Max. Travel Range", 0), 0u);
    }
    if (reducer) {
        EXPECT_EQ(lines.back().rfind("      Peak Torque at Output Shaft", 0), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryMechanismKind,
                         ::testing::Values(kBeltPulley, kConveyor, kCoupling, kDisk, kGearbox,
                                           kLeadscrew, kRackPinion, kRotaryTable, kNipRoll,
                                           kCenterDrivenWinder, kSurfaceDrivenWinder,
                                           kGenericMechanism, kRightAngleGearbox,
                                           kRotaryTableWithGear, kGears, kServoReducer,
                                           kRightAngleServoReducer, kLinearActuator, kBrake,
                                           kFestoDgeLinearActuator));

// The parameter rows a mechanism record declares, never more than its 20 slots.
class MechanismParameterRows : public ReportSectionRules,
                               public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MechanismParameterRows, RowsUpToTheSlotsThereAre) {
    findMechanism(*findAxis(kAxis), 0)->DataNumber = GetParam().first;
    mSubWriteMechanismSection(writer, kAxis, 0);
    const std::vector<std::string> lines = texts();
    // Empty line, title, two name rows and an empty line come first; then the rows, an empty
    // line and the input shaft heading.
    const auto heading =
        std::find(lines.begin(), lines.end(), "      Calculated Input Shaft Load Data :");
    ASSERT_NE(heading, lines.end());
    EXPECT_EQ(heading - lines.begin() - 6, GetParam().second);
    EXPECT_EQ(*(heading - 1), "");
}

INSTANTIATE_TEST_SUITE_P(Counts, MechanismParameterRows,
                         ::testing::Values(std::pair{0, 0}, std::pair{4, 4}, std::pair{25, 20}));

TEST_F(ReportSectionRules, WarningsAreRedBlocksEachAfterAnEmptyLine) {
    mSubCalculateAxis(kAxis);
    mSubAddAxisWarning(*findAxis(kAxis), 0, 174);
    mSubAddAxisWarning(*findAxis(kAxis), 0, 175);
    mSubWriteMechanismSection(writer, kAxis, 0);
    const std::vector<std::string> lines = texts();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], msFctGetMechanismWarning(kAxis, 0, 0));
    EXPECT_EQ(target.lines[3].style.color, 255);
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], msFctGetMechanismWarning(kAxis, 0, 1));
    EXPECT_EQ(target.lines[5].style.color, 255);
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7].rfind("      Manufacturer", 0), 0u);
    EXPECT_EQ(target.lines[7].style.color, 0);
}

TEST_F(ReportSectionRules, ServoReducerReportsItsOutputTorques) {
    mSubAppendMechanism(kAxis, kServoReducer);
    mSubCalculateAxis(kAxis);
    mSubWriteMechanismSection(writer, kAxis, 1);
    const std::vector<std::string> lines = texts();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "");
    EXPECT_EQ(lines[lines.size() - 3], "      Calculated Output Data :");
    EXPECT_EQ(lines[lines.size() - 2].rfind("      RMS Torque at Output Shaft", 0), 0u);
    EXPECT_EQ(lines[lines.size() - 1].rfind("      Peak Torque at Output Shaft", 0), 0u);
}

TEST_F(ReportSectionRules, LinearMechanismReportsTheTravelRangeOnly) {
    constexpr int kLift = 3;
    leadscrew_axis::build(kLift, 0);
    mSubCalculateAxis(kLift);
    mSubWriteMechanismSection(writer, kLift, 1);
    const std::vector<std::string> lines = texts();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 2], "      Calculated Output Data :");
    // The quick setup moves 200 mm.
    EXPECT_EQ(lines.back(), row("Max. Travel Range", "200", "mm"));
}

TEST_F(ReportSectionRules, AxisWithoutMechanismsWritesNoMechanismSection) {
    mSubAddAxis(2);
    mSubWriteMechanismSections(writer, 2);
    EXPECT_TRUE(target.lines.empty());
}

// ---- load, quick setup, S-curve and segments ----------------------------------------------

TEST_F(ReportSectionRules, EnteredInertiaLoadHasNoInertiaRow) {
    mSubWriteLoadSection(writer, kAxis);
    const std::vector<std::string> expected = {
        "  Load Parameters :", padded(46, padded(6, "", "Type"), "Enter Inertia"),
        row("Inertia", "100", "kg·cm²"), ""};
    EXPECT_EQ(texts(), expected);
}

// A solid cylinder of 10 kg and 100 mm diameter: 10 x 0.05² / 2 = 0.0125 kg m² = 125 kg cm².
TEST_F(ReportSectionRules, BodyLoadAddsItsInertiaAfterAnEmptyLine) {
    ASSERT_TRUE(mbFctSetLoadType(kAxis, kSolidCylinderLoad));
    tParameter p;
    for (int k = 0; k < mnFctGetLoadDataNumber(kAxis); ++k) {
        ASSERT_TRUE(mbFctGetLoadParameter(kAxis, k, p));
        if (p.TextID == 50) mSubSetLoadParameterValue(kAxis, k, 10);
        if (p.TextID != 50 && p.UnitType == 3 && p.UnitText == "mm")
            mSubSetLoadParameterValue(kAxis, k, 100);
    }
    mSubWriteLoadSection(writer, kAxis);
    const std::vector<std::string> lines = texts();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(lines[lines.size() - 2], row("Load Inertia", "125", "kg·cm²"));
    EXPECT_EQ(lines.back(), "");
}

// A solid cylinder without its data: the insufficient-data warning after an empty line, keeping
// one of its two closing line breaks.
TEST_F(ReportSectionRules, InsufficientLoadDataAreWarnedInRed) {
    ASSERT_TRUE(mbFctSetLoadType(kAxis, kSolidCylinderLoad));
    mSubWriteLoadSection(writer, kAxis);
    ASSERT_GE(target.lines.size(), 3u);
    EXPECT_EQ(target.lines[1].text, "");
    EXPECT_EQ(target.lines[2].text, "Warning : Insufficient load parameters.\r\n");
    EXPECT_EQ(target.lines[2].style.color, 255);
    // The load check's own warning follows directly, then a line of two blanks.
    ASSERT_GE(target.lines.size(), 5u);
    EXPECT_EQ(target.lines[3].text, msFctCheckLoadParameters(kAxis, false));
    EXPECT_EQ(target.lines[3].style.color, 255);
    EXPECT_EQ(target.lines[4].text, "  ");
    EXPECT_EQ(target.lines[4].style.color, 0);
}

// A load a mechanism carries is named by that mechanism, so the label never runs into the next
// row.
TEST_F(ReportSectionRules, LoadTypeOfAMechanismIsNamed) {
    findAxis(kAxis)->LoadIdentifier = kRotaryTable;
    mSubWriteLoadSection(writer, kAxis);
    const std::vector<std::string> lines = texts();
    const std::string type = padded(6, "", "Type");
    const auto at = std::find_if(lines.begin(), lines.end(), [&type](const std::string& line) {
        return line.rfind(type, 0) == 0;
    });
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*at, padded(46, type, msFctResText(mechanismTypeTextID(kRotaryTable))));
}

TEST_F(ReportSectionRules, QuickSetupRowsFollowTheMode) {
    // The test axis was entered segment by segment.
    mSubWriteQuickSetupSection(writer, kAxis);
    EXPECT_TRUE(target.lines.empty());

    constexpr int kLift = 3;
    leadscrew_axis::build(kLift, 0);
    mSubWriteQuickSetupSection(writer, kLift);
    std::vector<std::string> labels;
    for (const std::string& line : texts()) labels.push_back(line.substr(0, 46));
    const std::vector<std::string> trapezoidal = {"  Quick Setup Data :",
                                                  padded(46, padded(6, "", "Mode"), ""),
                                                  padded(46, padded(6, "", "Velocity"), ""),
                                                  padded(46, padded(6, "", "Total Time"), ""),
                                                  padded(46, padded(6, "", "Distance"), ""),
                                                  padded(46, padded(6, "", "Accel. Time"), ""),
                                                  padded(46, padded(6, "", "Decel.Time"), ""),
                                                  padded(46, padded(6, "", "Dwell Time"), ""),
                                                  ""};
    EXPECT_EQ(labels, trapezoidal);
    EXPECT_EQ(texts()[1], padded(46, padded(6, "", "Mode"), "Trapezoidal"));

    target.lines.clear();
    mSubSetQuickSetupMode(kLift, 0);
    mSubWriteQuickSetupSection(writer, kLift);
    labels.clear();
    for (const std::string& line : texts()) labels.push_back(line.substr(0, 46));
    const std::vector<std::string> triangular = {"  Quick Setup Data :",
                                                 padded(46, padded(6, "", "Mode"), ""),
                                                 padded(46, padded(6, "", "Velocity"), ""),
                                                 padded(46, padded(6, "", "Total Time"), ""),
                                                 padded(46, padded(6, "", "Distance"), ""),
                                                 padded(46, padded(6, "", "Dwell Time"), ""),
                                                 ""};
    EXPECT_EQ(labels, triangular);
    EXPECT_EQ(texts()[1], padded(46, padded(6, "", "Mode"), "Triangular"));
}

struct SCurveCase {
    bool feature;
    bool active;
    std::vector<std::string> expected;
};

void PrintTo(const SCurveCase& c, std::ostream* os) {
    *os << (c.feature ? "offered" : "not offered") << (c.active ? ", active" : ", inactive");
}

class SCurveSection : public ReportSectionRules,
                      public ::testing::WithParamInterface<SCurveCase> {};

TEST_P(SCurveSection, SettingOnlyWhenOfferedAndActive) {
    gbJerkLimitation = GetParam().feature;
    mSubStoreJerkLimitation(kAxis, 25, GetParam().active);
    mSubWriteSCurveSection(writer, kAxis);
    EXPECT_EQ(texts(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SCurveSection,
    ::testing::Values(SCurveCase{false, true, {}}, SCurveCase{true, false, {}},
                      SCurveCase{true, true, {"  S-Curve :", row("Setting", "25", "%"), ""}}));

TEST_F(ReportSectionRules, SegmentBlocksWorkedByHand) {
    giveMotor({});
    mSubWriteSegmentSection(writer, kAxis);
    const std::vector<std::string> lines = texts();
    // Heading and three blocks of 14 lines (the profile's trailing empty segments are left out).
    ASSERT_EQ(lines.size(), 1u + 3 * 14);
    EXPECT_EQ(lines[0], "  Velocity Profile :");
    EXPECT_EQ(lines[1], "      Segment No. 1");
    EXPECT_TRUE(target.lines[1].style.bold);
    EXPECT_TRUE(target.lines[1].style.italic);
    const std::vector<std::string> first = {
        row("Initial Velocity", "0", "rpm"), row("Final Velocity", "600", "rpm"),
        row("Duration", "0.1", "s"),
        // 600 rpm in 0.1 s.
        row("Acceleration", "6000", "rev/min/s"),
        // 10 rev/s x 0.1 s / 2.
        row("Distance", "0.5", "rev"), "      Load Weight Is Applied",
        "      Thrust Forces Are Applied", "", row("System (Total) Torque", "2.0735", "N·m"),
        row("Max. Velocity at Motor Shaft", "2400", "rpm"),
        // 2.0735 / 0.5.
        row("System Current", "4.1469", "A"), row("System Power", "0.521077", "kW") + " (Motoring)",
        ""};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 15), first);
    // The run needs no torque: its power line ends after the unit.
    EXPECT_EQ(lines[1 + 14 + 12], row("System Power", "0", "kW"));
    EXPECT_EQ(lines[1 + 2 * 14 + 12], row("System Power", "-0.521077", "kW") + " (Generating)");
}

TEST_F(ReportSectionRules, SegmentBlocksWithoutKtHaveNoCurrent) {
    giveMotor({2, 0});
    mSubWriteSegmentSection(writer, kAxis);
    ASSERT_EQ(target.lines.size(), 1u + 3 * 13);
    for (const std::string& line : texts())
        EXPECT_EQ(line.find("System Current"), std::string::npos);
}

TEST_F(ReportSectionRules, EmptyProfileWritesNoSegmentSection) {
    mSubAddAxis(2);
    mSubWriteSegmentSection(writer, 2);
    EXPECT_TRUE(target.lines.empty());
}

}  // namespace
