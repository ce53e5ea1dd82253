#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/appfile/AppFileTesting.h"
#include "tests/sizing/appfile/DemoRecipe.h"
#include "tests/support/SqlFixture.h"

using appfile_testing::AppFileTest;

namespace {

class DemoApplication : public AppFileTest {
  protected:
    void SetUp() override {
        AppFileTest::SetUp();
        ASSERT_TRUE(mbFctReadApplicationFile(gsAppPath + "Demo.Dat"));
    }
};

// The shipped file holds exactly what the engine makes of the entries, as if the program had
// saved it: same parameters, units, labels and help numbers as the catalogue gives today.
TEST_F(DemoApplication, HoldsTheAxesAsTheProgramBuildsThem) {
    EXPECT_TRUE(messages.shown().empty());
    std::vector<tAxis> shipped;
    mSubCopyAllAxes(shipped);
    appfile_testing::enterDemoApplication();
    ASSERT_EQ(shipped.size(), 3u);
    // The motors are the catalog search's choice, taken from the sample catalog (the catalog
    // search tests check them); the entries here are everything else.
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        EXPECT_TRUE(shipped[i].MotorDefined) << "axis " << i + 1;
        EXPECT_EQ(shipped[i].MotorDataNumber, 10) << "axis " << i + 1;
        mSubCopyMotorBlock(shipped[i], gaAxes[i]);
    }
    ASSERT_EQ(gaAxes.size(), 3u);
    for (std::size_t i = 0; i < shipped.size(); ++i)
        appfile_testing::expectSameEnteredData(shipped[i], gaAxes[i]);
}

// A file may hold what no part can have: written by a program that took it, or changed by hand.
// It still opens, so that the user can mend it; the axis check names the entry, and nothing is
// calculated with it. The lift's leadscrew at 150 %, the conveyor with half an idler pulley, the
// coupling bored through.
struct FileValueCase {
    const char* name;
    const char* sql;
    int axis;
    const char* named;
};

void PrintTo(const FileValueCase& c, std::ostream* os) { *os << c.name; }

class ImpossibleValueInTheFile : public AppFileTest,
                                 public ::testing::WithParamInterface<FileValueCase> {};

TEST_P(ImpossibleValueInTheFile, OpensAndIsNamedByTheAxisCheck) {
    const FileValueCase& c = GetParam();
    const std::string copy = file("Changed.dat");
    std::filesystem::copy_file(gsAppPath + "Demo.Dat", copy);
    testing_support::createDatabase(copy, c.sql);
    ASSERT_TRUE(mbFctReadApplicationFile(copy));
    EXPECT_TRUE(messages.shown().empty());
    std::string report;
    EXPECT_FALSE(mbFctCheckAxis(c.axis, report));
    EXPECT_NE(report.find(c.named), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Demo, ImpossibleValueInTheFile,
    ::testing::Values(
        // The leadscrew's efficiency (type 5, text 68).
        FileValueCase{"EfficiencyOf150",
                      "UPDATE DataType SET Data = 150 WHERE MechanismID = 5 AND TextID = 68", 2,
                      "Parameter(s) not possible: Mechanism No.2 - Leadscrew\r\n"
                      "        Efficiency: more than 100 %"},
        // The conveyor's idler pulleys (type 1, text 73): one and a half.
        FileValueCase{"HalfAnIdlerPulley",
                      "UPDATE DataType SET Data = 1.5 WHERE MechanismID = 1 AND TextID = 73", 3,
                      "Parameter(s) not possible: Mechanism No.2 - Conveyor\r\n"
                      "        Number of Idler Pulleys: not a whole number of 0 or more"},
        // The coupling of axis 1 (type 2, text 82) bored out beyond its outer diameter.
        FileValueCase{"CouplingBoredThrough",
                      "UPDATE DataType SET Data = 1000 WHERE MechanismID = 2 AND TextID = 82", 1,
                      "Parameter(s) not possible: Mechanism No.1 - Coupling\r\n"
                      "        Inner Diameter: larger than Outer Diameter"}),
    [](const auto& info) { return std::string(info.param.name); });

// How each axis moves its load, worked out by hand from the entries; in revolutions at the
// load-side mechanism, which is how the engine measures a linear move.
struct MoveCase {
    int axis;
    double revolutionsPerMillimetre;  // of the load-side mechanism
    double netDistance;               // mm
    double travel;                    // mm, both directions counted
    double peakVelocity;              // mm/s
    double cycleTime;                 // s
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << "axis " << c.axis; }

class DemoMove : public DemoApplication, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(DemoMove, MovesAsDesigned) {
    const MoveCase& c = GetParam();
    std::vector<double> solved;
    mSubGetSolvedProfile(gaAxes[static_cast<std::size_t>(c.axis - 1)], solved);
    double net = 0, travel = 0, peak = 0, time = 0;
    for (std::size_t k = 0; k + kSolvedValues <= solved.size(); k += kSolvedValues) {
        const double v0 = solved[k], v1 = solved[k + 1], t = solved[k + 2], a = solved[k + 3],
                     d = solved[k + 4];
        // Every segment is one constant acceleration, which the engine counts as a change of
        // speed whatever the direction: |v1| = |v0| + a t, d = (v0 + v1) t / 2.
        EXPECT_NEAR(std::abs(v1), std::abs(v0) + a * t, 1e-9 * (1 + std::abs(v1)))
            << "segment " << k / kSolvedValues;
        EXPECT_NEAR(d, (v0 + v1) * t / 2, 1e-9 * (1 + std::abs(d)))
            << "segment " << k / kSolvedValues;
        net += d;
        travel += std::abs(d);
        peak = std::max({peak, std::abs(v0), std::abs(v1)});
        time += t;
    }
    const double k = c.revolutionsPerMillimetre;
    EXPECT_NEAR(net, c.netDistance * k, 1e-9 * c.travel * k);
    EXPECT_NEAR(travel, c.travel * k, 1e-9 * c.travel * k);
    EXPECT_NEAR(peak, c.peakVelocity * k, 1e-9 * c.peakVelocity * k);
    EXPECT_NEAR(time, c.cycleTime, 1e-9 * c.cycleTime);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, DemoMove,
    ::testing::Values(
        // 10 mm lead: 300 mm stroke; ramps of 0.1 s at 0.5 m/s take 2 x 25 mm, the 250 mm between
        // take 0.5 s: 0.7 s moving and 0.4 s dwell.
        MoveCase{1, 1.0 / 10, 300, 300, 500, 1.1},
        // 4 mm lead: up 200 mm (12.5 + 175 + 12.5) in 2.25 s, 1 s held, down again, 1 s held.
        MoveCase{2, 1.0 / 4, 0, 400, 100, 6.5},
        // 80 mm pulley, pi x 80 mm per turn: 500 mm at 0.4 m/s with 0.25 s ramps is
        // 50 + 400 + 50 mm in 1.5 s, then 0.5 s dwell.
        MoveCase{3, 1.0 / (std::numbers::pi * 80), 500, 500, 400, 2.0}));

}  // namespace
