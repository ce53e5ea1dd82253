// Reading a motor's speed/torque curve by the names the user picked, from the sample catalog, and
// what a curve read tells besides its points: whether the catalog could be read at all.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sizing/catalog/basPerformanceCurves.h"
#include "tests/sizing/catalog/SearchTesting.h"

namespace {

using catalog_testing::CatalogTest;

constexpr const char* kSample = "SampleMotors.UDB";
constexpr const char* kMaker = "Sample Arcturus Motion";
constexpr const char* kFamily = "AX Servo";

class CurveByName : public CatalogTest {
  protected:
    CurveByName() { openCatalogs({kSample}); }

    static int read(const std::string& key, const std::string& drive, double voltage, bool peak,
                    PerformanceCurve& curve) {
        return mnFctReadPerformanceCurveByName(kSample, gaUserDbNames, gaUserDbs, kMaker, kFamily,
                                               key, drive, voltage, curve, peak);
    }
};

struct Point {
    double rpm;
    double torque;  // N m
};

void expectCurve(const PerformanceCurve& curve, int count, const std::vector<Point>& expected) {
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    for (int i = 0; i < count; ++i) {
        const tPerformancePoint& p = curve[static_cast<std::size_t>(i)];
        EXPECT_NEAR(p.Speed, expected[i].rpm, 1e-9) << "point " << i;
        EXPECT_EQ(p.SpeedUnitID, 11) << "point " << i;  // rpm
        // The catalog stores the torques rounded to four decimals.
        EXPECT_NEAR(p.Torque, expected[i].torque, 5e-5) << "point " << i;
        EXPECT_EQ(p.TorqueUnitID, 55) << "point " << i;  // N m
    }
}

// AX-040 (6000 rpm, 1.27 N m rated, 3.82 N m peak, 230 V). Its 230 V drive gives the full
// figures: the peak curve at 0, 0.4, 0.6, 0.8 and 1 of 6000 rpm with 1, 1, 0.85, 0.55 and 0.3 of
// 3.82 N m; the continuous curve at 0, 0.5, 0.75, 0.9, 1 with 1, 1, 0.95, 0.85, 0.7 of 1.27 N m.
// The 115 V drive reaches half the speeds and 0.8 of the peak torque (3.06 N m).
TEST_F(CurveByName, PeakAndContinuousCurvesOfEachDrive) {
    PerformanceCurve curve;
    int n = read("AX-040", "AXD-040 230V", 0, true, curve);
    expectCurve(curve, n, {{0, 3.82}, {2400, 3.82}, {3600, 3.247}, {4800, 2.101}, {6000, 1.146}});
    n = read("AX-040", "AXD-040 230V", 0, false, curve);
    expectCurve(curve, n, {{0, 1.27}, {3000, 1.27}, {4500, 1.2065}, {5400, 1.0795}, {6000, 0.889}});
    n = read("AX-040", "AXD-040 115V", 0, true, curve);
    expectCurve(curve, n, {{0, 3.06}, {1200, 3.06}, {1800, 2.601}, {2400, 1.683}, {3000, 0.918}});
    // At the drive's own bus voltage the same curve; at another voltage none.
    EXPECT_EQ(read("AX-040", "AXD-040 115V", 115, true, curve), 5);
    EXPECT_EQ(read("AX-040", "AXD-040 115V", 230, true, curve), 0);
}

// Names that lead nowhere read no curve: another motor's drive, an unknown key, an unknown drive.
TEST_F(CurveByName, NamesThatLeadNowhereReadNothing) {
    PerformanceCurve curve;
    EXPECT_EQ(read("AX-040", "AXD-100 230V", 0, true, curve), 0);
    EXPECT_EQ(read("AX-999", "AXD-040 230V", 0, true, curve), 0);
    EXPECT_EQ(read("AX-040", "-", 0, true, curve), 0);
    EXPECT_EQ(mnFctReadPerformanceCurveByName("Other.UDB", gaUserDbNames, gaUserDbs, kMaker,
                                              kFamily, "AX-040", "AXD-040 230V", 0, curve, true),
              0);
}

// The status tells a catalog that holds no such motor or is not open from one that was read.
TEST_F(CurveByName, TheStatusTellsWhyThereIsNoCurve) {
    PerformanceCurve curve;
    const auto byName = [&](const std::string& database, const std::string& key,
                            const std::string& drive) {
        return readPerformanceCurveByName(database, gaUserDbNames, gaUserDbs, kMaker, kFamily, key,
                                          drive, 0, true, curve);
    };
    CurveRead read = byName(kSample, "AX-040", "AXD-040 230V");
    EXPECT_EQ(read.status, ReadStatus::Read);
    EXPECT_EQ(read.points, 5);
    EXPECT_EQ(curvePointCount(curve), 5);
    EXPECT_TRUE(read.rowsExist);
    // A drive of another motor: the catalog was read and holds no curve for the pair.
    read = byName(kSample, "AX-040", "AXD-100 230V");
    EXPECT_EQ(read.status, ReadStatus::Read);
    EXPECT_EQ(read.points, 0);
    EXPECT_FALSE(read.rowsExist);
    EXPECT_TRUE(curve.empty());
    EXPECT_EQ(byName(kSample, "AX-999", "AXD-040 230V").status, ReadStatus::NotFound);
    EXPECT_EQ(byName("Other.UDB", "AX-040", "AXD-040 230V").status, ReadStatus::NotOpen);
    EXPECT_EQ(
        readPerformanceCurve("Other.UDB", gaUserDbNames, gaUserDbs, 1, 1, 0, true, curve).status,
        ReadStatus::NotOpen);
}

// A catalog whose curve table is older than the curves holds no curve; a curve query that fails
// on a table that has the columns is a failed read. The table holds one peak curve of motor 1,
// drive 1, where it can.
struct CurveTableCase {
    const char* name;
    const char* table;
    ReadStatus status;
    int points;
};

void PrintTo(const CurveTableCase& c, std::ostream* os) { *os << c.name; }

class CurveTable : public CatalogTest, public ::testing::WithParamInterface<CurveTableCase> {};

TEST_P(CurveTable, ReadsOrTellsWhyNot) {
    makeCatalog("Curves.UDB", std::string("DROP TABLE MotorPerformance;") + GetParam().table);
    openCatalogs({"Curves.UDB"});
    PerformanceCurve curve;
    const CurveRead read =
        readPerformanceCurve("Curves.UDB", gaUserDbNames, gaUserDbs, 1, 1, 0, true, curve);
    EXPECT_EQ(read.status, GetParam().status);
    EXPECT_EQ(read.points, GetParam().points);
    EXPECT_EQ(curvePointCount(curve), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, CurveTable,
    ::testing::Values(
        CurveTableCase{"Current",
                       "CREATE TABLE MotorPerformance (MotorID INTEGER, DriveID INTEGER, "
                       "BusVoltage DOUBLE, PeakCurve YESNO, Speed DOUBLE, SpeedUnitID INTEGER, "
                       "Torque DOUBLE, TorqueUnitID INTEGER);"
                       "INSERT INTO MotorPerformance VALUES (1, 1, 230, 1, 0, 11, 2, 55), "
                       "(1, 1, 230, 1, 3000, 11, 1, 55);",
                       ReadStatus::Read, 2},
        CurveTableCase{"NoCurveTable", "", ReadStatus::Read, 0},
        CurveTableCase{"NoDriveColumn",
                       "CREATE TABLE MotorPerformance (MotorID INTEGER, Speed DOUBLE, "
                       "Torque DOUBLE);",
                       ReadStatus::Read, 0},
        // The curve query orders equal speeds by row number, which such a table does not have.
        CurveTableCase{"TableWithoutRowNumbers",
                       "CREATE TABLE MotorPerformance (MotorID INTEGER, DriveID INTEGER, "
                       "BusVoltage DOUBLE, PeakCurve YESNO, Speed DOUBLE, SpeedUnitID INTEGER, "
                       "Torque DOUBLE, TorqueUnitID INTEGER, PRIMARY KEY (MotorID, DriveID, "
                       "Speed)) WITHOUT ROWID;"
                       "INSERT INTO MotorPerformance VALUES (1, 1, 230, 1, 0, 11, 2, 55);",
                       ReadStatus::Unreadable, 0}),
    [](const ::testing::TestParamInfo<CurveTableCase>& info) { return info.param.name; });

}  // namespace
