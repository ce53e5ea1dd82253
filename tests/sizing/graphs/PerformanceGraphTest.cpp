// The torque/speed graph of an axis as numbers: the motor's catalog curves in the user's units,
// the requirement envelopes from the engine, the orientation, the safety factor and the stepper
// and fallback cases.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/graphs/PerformanceGraph.h"
#include "tests/sizing/catalog/DamagedCatalogForTests.h"
#include "tests/sizing/catalog/SearchTesting.h"
#include "tests/sizing/graphs/MotorRequirementForTests.h"

namespace {

using catalog_testing::CatalogTest;
using Points = std::vector<std::array<double, 2>>;

void expectPoints(const PerformanceSet& set, const Points& expected, double tolerance = 1e-9) {
    ASSERT_EQ(set.points.size(), expected.size()) << set.legend;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(set.points[i][0], expected[i][0], tolerance) << set.legend << " point " << i;
        EXPECT_NEAR(set.points[i][1], expected[i][1], tolerance) << set.legend << " point " << i;
    }
}

// The X table of the sample application: CS-60-04 on its 48 V drive, searched in the sample
// catalog. Metric with the default units: torques in N m, speeds in rpm.
class PerformanceGraphTest : public CatalogTest {
  protected:
    PerformanceGraphTest() {
        openCatalogs({"SampleMotors.UDB"});
        gnUnitSystem = 1;
        EXPECT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
        triples = catalog_testing::sampleCatalogTriples();
        EXPECT_EQ(displayTorqueUnit(), kUnitNewtonMetre);
        EXPECT_EQ(mnFctFindUnit(kUnitTypeRotaryVelocity, mnFctSelectedUnit(kUnitTypeRotaryVelocity),
                                "NA"),
                  kUnitRevPerMinute);
    }

    static constexpr int kTable = 1;
    std::vector<SearchTriple> triples;
};

// CS-60-04 / CSD-60-04 48V in the catalog: peak 3.8 N m to 1600 rpm, 3.23 at 2400, 2.09 at
// 3200, 1.14 at 4000; continuous 1.27 to 2000 rpm, 1.2065 at 3000, 1.0795 at 3600, 0.889 at
// 4000. Five points each, so every line has n = 5 + 1 = 6 points.
TEST_F(PerformanceGraphTest, CatalogCurvesAndEnginesEnvelopesOfTheTableAxis) {
    tMotor motor;
    mnFctGetMotorData(kTable, motor);
    ASSERT_EQ(motor.MotorProductKey, "CS-60-04");
    ASSERT_EQ(motor.Drive, "CSD-60-04 48V");

    const PerformanceGraph graph = buildPerformanceGraph(kTable, triples, {});
    const catalog_testing::MotorRequirement need = catalog_testing::engineRequirement(kTable);
    ASSERT_GT(need.peakTorque, 0);
    ASSERT_GT(need.rmsTorque, 0);

    EXPECT_EQ(graph.title, "CS-60-04");
    EXPECT_EQ(graph.leftTitle, msFctGetUnitText(kUnitNewtonMetre));
    EXPECT_EQ(graph.bottomTitle, msFctGetUnitText(kUnitRevPerMinute));
    EXPECT_EQ(graph.announcedSets, 4);
    EXPECT_EQ(graph.pointCount, 6);
    ASSERT_TRUE(graph.hasData);
    ASSERT_EQ(graph.sets.size(), 4u);

    expectPoints(graph.sets[0],
                 {{0, 3.8}, {1600, 3.8}, {2400, 3.23}, {3200, 2.09}, {4000, 1.14}, {4000, 0}});
    expectPoints(
        graph.sets[1],
        {{0, 1.27}, {2000, 1.27}, {3000, 1.2065}, {3600, 1.0795}, {4000, 0.889}, {4000, 0}});
    expectPoints(graph.sets[2], {{0, need.peakTorque},
                                 {need.peakSpeed, need.peakTorque},
                                 {need.peakSpeed, 0},
                                 {need.peakSpeed, 0},
                                 {need.peakSpeed, 0},
                                 {need.peakSpeed, 0}});
    expectPoints(graph.sets[3], {{0, need.rmsTorque},
                                 {need.maxSpeed, need.rmsTorque},
                                 {need.maxSpeed, 0},
                                 {need.maxSpeed, 0},
                                 {need.maxSpeed, 0},
                                 {need.maxSpeed, 0}});

    // Dark blue, dark green, red (the application's peak, apart from the motor's), green.
    const std::array<int, 4> colours{1, 2, 12, 10};
    const std::array<int, 4> legends{414, 415, 416, 417};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(graph.sets[i].colour, colours[i]);
        EXPECT_EQ(graph.sets[i].legend, msFctResText(legends[i]));
        EXPECT_TRUE(graph.legendShown[i]);
    }
    EXPECT_EQ(graph.sets[2].detail.find(msFctGetUnitText(kUnitNewtonMetre) + " @ "),
              graph.sets[2].detail.find(' ') + 1);
    EXPECT_EQ(graph.legendText[3], graph.sets[3].legend + "\r\n" + graph.sets[3].detail);

    // The vertical axis reaches the largest torque; labels every tenth of the largest speed.
    EXPECT_NEAR(graph.yMaximum, 3.8, 1e-6);
    EXPECT_EQ(graph.yMinimum, 0);
    const double widest = std::max(4000.0, need.maxSpeed);
    EXPECT_EQ(graph.labelEvery, static_cast<int>(static_cast<float>(widest) / 10));
}

TEST_F(PerformanceGraphTest, SpeedOverTorqueSwapsEveryPointAndTheTitles) {
    const PerformanceGraph upright = buildPerformanceGraph(kTable, triples, {});
    PerformanceGraphOptions options;
    options.torqueOverSpeed = false;
    const PerformanceGraph swapped = buildPerformanceGraph(kTable, triples, options);
    EXPECT_EQ(swapped.leftTitle, upright.bottomTitle);
    EXPECT_EQ(swapped.bottomTitle, upright.leftTitle);
    ASSERT_EQ(swapped.sets.size(), upright.sets.size());
    for (std::size_t s = 0; s < swapped.sets.size(); ++s) {
        ASSERT_EQ(swapped.sets[s].points.size(), upright.sets[s].points.size());
        for (std::size_t p = 0; p < swapped.sets[s].points.size(); ++p) {
            EXPECT_EQ(swapped.sets[s].points[p][0], upright.sets[s].points[p][1]);
            EXPECT_EQ(swapped.sets[s].points[p][1], upright.sets[s].points[p][0]);
        }
    }
    // The top of the vertical axis is now the largest speed; labels follow the largest torque
    // (3.8 N m, not above 20: every unit).
    EXPECT_NEAR(swapped.yMaximum,
                std::max(4000.0, catalog_testing::engineRequirement(kTable).maxSpeed), 1e-3);
    EXPECT_EQ(swapped.labelEvery, 1);
}

TEST_F(PerformanceGraphTest, SafetyFactorRaisesOnlyTheEnvelopes) {
    gdMinTorqueFactor = 1.5;
    const PerformanceGraph with = buildPerformanceGraph(kTable, triples, {});
    PerformanceGraphOptions options;
    options.safetyFactor = false;
    const PerformanceGraph without = buildPerformanceGraph(kTable, triples, options);
    ASSERT_EQ(with.sets.size(), 4u);
    for (std::size_t s = 0; s < 2; ++s) EXPECT_EQ(with.sets[s].points, without.sets[s].points);
    for (std::size_t s = 2; s < 4; ++s) {
        EXPECT_NEAR(with.sets[s].points[0][1], 1.5 * without.sets[s].points[0][1], 1e-12);
        EXPECT_EQ(with.sets[s].points[1][0], without.sets[s].points[1][0]);
    }
    // A factor of 1 draws the same graph with or without it.
    gdMinTorqueFactor = 1;
    EXPECT_EQ(buildPerformanceGraph(kTable, triples, {}).sets[2].points, without.sets[2].points);
}

struct CurveChoice {
    const char* name;
    bool continuous;
    bool peak;
    std::vector<PerformanceLine> lines;
    int announced;
    int points;
};

void PrintTo(const CurveChoice& c, std::ostream* os) { *os << c.name; }

class CurveChoices : public PerformanceGraphTest,
                     public ::testing::WithParamInterface<CurveChoice> {};

TEST_P(CurveChoices, GiveTheirLinesAndLegendRows) {
    const CurveChoice& choice = GetParam();
    PerformanceGraphOptions options;
    options.continuousCurve = choice.continuous;
    options.peakCurve = choice.peak;
    const PerformanceGraph graph = buildPerformanceGraph(kTable, triples, options);
    EXPECT_EQ(graph.announcedSets, choice.announced);
    EXPECT_EQ(graph.pointCount, choice.points);
    std::vector<PerformanceLine> lines;
    for (const PerformanceSet& set : graph.sets) lines.push_back(set.line);
    EXPECT_EQ(lines, choice.lines);
    for (int row = 0; row < kPerformanceLines; ++row) {
        const bool present =
            std::find(lines.begin(), lines.end(), static_cast<PerformanceLine>(row)) != lines.end();
        EXPECT_EQ(graph.legendShown[static_cast<std::size_t>(row)], present) << "row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurveChoices,
    ::testing::Values(CurveChoice{"Both",
                                  true,
                                  true,
                                  {PerformanceLine::MotorPeak, PerformanceLine::MotorContinuous,
                                   PerformanceLine::PeakEnvelope, PerformanceLine::RmsEnvelope},
                                  4,
                                  6},
                      CurveChoice{"ContinuousOnly",
                                  true,
                                  false,
                                  {PerformanceLine::MotorContinuous, PerformanceLine::RmsEnvelope},
                                  2,
                                  6},
                      CurveChoice{"PeakOnly",
                                  false,
                                  true,
                                  {PerformanceLine::MotorPeak, PerformanceLine::PeakEnvelope},
                                  2,
                                  6},
                      // Neither: no line at all, and the least number of points.
                      CurveChoice{"Neither", false, false, {}, 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A stepper has one curve: its continuous curve is named as the stepper's, and no peak curve is
// drawn although four sets are announced.
TEST_F(PerformanceGraphTest, StepperDrawsOneMotorCurve) {
    tMotor motor;
    mnFctGetMotorData(kTable, motor);
    motor.MotorIdentifier = kStepperMotor;
    mSubSetMotorData(kTable, motor, false);
    const PerformanceGraph graph = buildPerformanceGraph(kTable, triples, {});
    EXPECT_EQ(graph.announcedSets, 4);
    ASSERT_EQ(graph.sets.size(), 3u);
    EXPECT_EQ(graph.sets[0].line, PerformanceLine::MotorContinuous);
    EXPECT_EQ(graph.sets[0].colour, 2);
    EXPECT_EQ(graph.sets[0].legend, msFctResText(620));
    EXPECT_EQ(graph.sets[1].colour, 12);  // red: the application's peak torque
    EXPECT_EQ(graph.sets[2].colour, 10);
    EXPECT_FALSE(graph.legendShown[0]);
}

// A motor the catalogs searched do not hold: flat lines from the motor record, from speed 0 to
// its maximum speed at its maximum (peak) and rated (continuous) torque.
TEST_F(PerformanceGraphTest, MotorWithoutCurvesDrawsTheFlatLines) {
    tMotor motor;
    mnFctGetMotorData(kTable, motor);
    const double speed =
        motor.MotorParameters[0].Data *
        mnFctGetConversionFactor(motor.MotorParameters[0].UnitID, kUnitRevPerMinute);
    const double rated =
        motor.MotorParameters[1].Data *
        mnFctGetConversionFactor(motor.MotorParameters[1].UnitID, kUnitNewtonMetre);
    const double peak = motor.MotorParameters[2].Data *
                        mnFctGetConversionFactor(motor.MotorParameters[2].UnitID, kUnitNewtonMetre);
    // CS-60-04: 4000 rpm, 1.27 N m rated, 3.8 N m peak.
    ASSERT_NEAR(speed, 4000, 1e-6);
    ASSERT_NEAR(rated, 1.27, 1e-9);
    ASSERT_NEAR(peak, 3.8, 1e-9);

    const PerformanceGraph graph = buildPerformanceGraph(kTable, {}, {});
    EXPECT_EQ(graph.pointCount, 4);
    expectPoints(graph.sets[0], {{0, peak}, {speed, peak}, {speed, 0}, {speed, 0}}, 1e-6);
    expectPoints(graph.sets[1], {{0, rated}, {speed, rated}, {speed, 0}, {speed, 0}}, 1e-6);
}

// A motor too weak for the table axis, without catalog curves. Whatever the orientation and
// safety factor, the corners of both envelopes stand inside the vertical scale and the labels
// follow the widest speed, so the graph shows by how much the motor falls short instead of
// cutting the requirement off.
struct FallingShort {
    const char* name;
    bool torqueOverSpeed;
    double safetyFactor;
};

void PrintTo(const FallingShort& c, std::ostream* os) { *os << c.name; }

class MotorFallingShort : public PerformanceGraphTest,
                          public ::testing::WithParamInterface<FallingShort> {};

TEST_P(MotorFallingShort, KeepsTheApplicationsPointsInsideTheScale) {
    const FallingShort& c = GetParam();
    gdMinTorqueFactor = c.safetyFactor;
    catalog_testing::giveMotorFallingShort(kTable);
    tMotor motor;
    mnFctGetMotorData(kTable, motor);
    const catalog_testing::MotorRequirement need = catalog_testing::engineRequirement(kTable);
    ASSERT_GT(need.peakTorque, motor.MotorParameters[2].Data);

    PerformanceGraphOptions options;
    options.torqueOverSpeed = c.torqueOverSpeed;
    const PerformanceGraph graph = buildPerformanceGraph(kTable, triples, options);
    ASSERT_TRUE(graph.hasData);
    ASSERT_EQ(graph.sets.size(), 4u);
    // The motor's lines end below the requirement: the peak line at its 0.50 share.
    const double motorTop =
        c.torqueOverSpeed ? graph.sets[0].points[0][1] : graph.sets[0].points[0][0];
    EXPECT_NEAR(motorTop, motor.MotorParameters[2].Data, 1e-9);
    const double peak = need.peakTorque * c.safetyFactor;
    const double rms = need.rmsTorque * c.safetyFactor;
    const double torqueTop = std::max(peak, rms);
    const double speedTop = std::max(need.peakSpeed, need.maxSpeed);
    const double vertical = c.torqueOverSpeed ? torqueTop : speedTop;
    const double horizontal = c.torqueOverSpeed ? speedTop : torqueTop;
    // The top of the scale is the furthest application point (kept as a single-precision number).
    EXPECT_NEAR(graph.yMaximum, vertical, 1e-6 * vertical);
    EXPECT_EQ(graph.yMinimum, 0);
    EXPECT_EQ(graph.labelEvery,
              horizontal > 20 ? static_cast<int>(static_cast<float>(horizontal) / 10) : 1);
    // Every point of every line lies inside the scale.
    for (const PerformanceSet& set : graph.sets)
        for (const auto& point : set.points)
            EXPECT_LE(point[1], graph.yMaximum * (1 + 1e-6)) << set.legend;
}

INSTANTIATE_TEST_SUITE_P(
    Orientations, MotorFallingShort,
    ::testing::Values(FallingShort{"TorqueOverSpeed", true, 1.0},
                      FallingShort{"TorqueOverSpeedWithSafetyFactor", true, 1.5},
                      FallingShort{"SpeedOverTorque", false, 1.0},
                      FallingShort{"SpeedOverTorqueWithSafetyFactor", false, 1.5}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalog holding only a peak curve, in lb in and rad/s-free rpm, for a motor whose record
// gives its rated torque in N m: the continuous line falls back to the record, and each line is
// converted from its own units (1 lb in = 0.112984829 N m).
TEST_F(PerformanceGraphTest, EachCurveIsConvertedFromItsOwnUnits) {
    makeCatalog("Units.UDB", R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Unit Motors');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES (1, 'Servo', 1, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, BrakeInertia, Voltage) VALUES
  (1, 1, 1, 'U-1', 50, 2, 6, 5e-5, 0, 0);
INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, Speed, SpeedUnitID,
                              Torque, TorqueUnitID) VALUES
  (1, 0, NULL, -1, 0, 11, 50, 56), (1, 0, NULL, -1, 1000, 11, 50, 56),
  (1, 0, NULL, -1, 3000, 11, 20, 56);
)sql");
    openCatalogs({"Units.UDB"});
    tMotor motor;
    mnFctGetMotorData(kTable, motor);
    motor.MotorManufacturer = "Unit Motors";
    motor.MotorProductFamily = "Servo";
    motor.MotorProductKey = "U-1";
    motor.Drive = "-";
    motor.MotorParameters[0].Data = 3000;
    motor.MotorParameters[0].UnitID = kUnitRevPerMinute;
    motor.MotorParameters[1].Data = 2;
    motor.MotorParameters[1].UnitID = kUnitNewtonMetre;
    mSubSetMotorData(kTable, motor, false);

    const PerformanceGraph graph =
        buildPerformanceGraph(kTable, {{"Units.UDB", "Unit Motors", "Servo"}}, {});
    const double lbIn = 0.1129848290276167;
    ASSERT_EQ(graph.pointCount, 4);
    expectPoints(graph.sets[0], {{0, 50 * lbIn}, {1000, 50 * lbIn}, {3000, 20 * lbIn}, {3000, 0}},
                 1e-7);
    expectPoints(graph.sets[1], {{0, 2}, {3000, 2}, {3000, 0}, {3000, 0}}, 1e-9);
}

// A motor whose catalog curve holds a point no motor can have (no number, beyond any motor,
// closer to 0 than any entry, infinite) has no curve to draw: flat lines from the motor record,
// as for a motor without curves, and the scale stays finite.
class DamagedCurve : public PerformanceGraphTest,
                     public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedCurve, DrawsTheMotorRecordsFlatLines) {
    makeCatalog("Damaged.UDB", catalog_testing::kDamagedRows);
    openCatalogs({"Damaged.UDB"});
    tMotor motor;
    mnFctGetMotorData(kTable, motor);
    motor.MotorManufacturer = catalog_testing::kDamagedManufacturer;
    motor.MotorProductFamily = catalog_testing::kDamagedFamily;
    motor.MotorProductKey = GetParam();
    motor.Drive = "-";
    mSubSetMotorData(kTable, motor, false);

    // CS-60-04's record: 4000 rpm, 1.27 N m rated, 3.8 N m peak.
    const PerformanceGraph graph = buildPerformanceGraph(
        kTable,
        {{"Damaged.UDB", catalog_testing::kDamagedManufacturer, catalog_testing::kDamagedFamily}},
        {});
    ASSERT_TRUE(graph.hasData);
    EXPECT_TRUE(std::isfinite(graph.yMaximum));
    ASSERT_EQ(graph.pointCount, 4);
    ASSERT_EQ(graph.sets.size(), 4u);
    expectPoints(graph.sets[0], {{0, 3.8}, {4000, 3.8}, {4000, 0}, {4000, 0}}, 1e-6);
    expectPoints(graph.sets[1], {{0, 1.27}, {4000, 1.27}, {4000, 0}, {4000, 0}}, 1e-6);
    for (const PerformanceSet& set : graph.sets)
        for (const auto& point : set.points)
            EXPECT_TRUE(std::isfinite(point[0]) && std::isfinite(point[1])) << set.legend;
}

INSTANTIATE_TEST_SUITE_P(Curves, DamagedCurve,
                         ::testing::Values("I-NAN-CURVE", "J-HUGE-CURVE", "K-TINY-CURVE",
                                           "L-INFINITE-CURVE"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
