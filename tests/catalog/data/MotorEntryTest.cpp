// The rules of the motor data entry window without the window: standard data in display units,
// unit changes of drives and curve points, the curve graph, additional data lines, and the write
// of a whole motor as one change of its catalog.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "catalog/data/MotorEntry.h"
#include "catalog/data/basDriveWriters.h"
#include "catalog/data/basMotorItemReaders.h"
#include "catalog/data/basMotorWriters.h"
#include "catalog/data/basNameEntries.h"
#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "tests/catalog/data/CatalogFixture.h"
#include "tests/support/SqlFixture.h"

namespace motor_entry_test {

using catalog_testing::CatalogTest;

namespace {

constexpr int kRevPerSecond = 10;
constexpr int kRpm = 11;
constexpr int kNewtonMetre = 55;
constexpr int kNewtonCentimetre = 58;

// The shipped unit list and factors, with the unit settings at their defaults.
void loadShippedUnits(const std::string& systemDatabase) {
    gsSystemDatabase = systemDatabase;
    ASSERT_TRUE(mbFctOpenSystemDatabase() && mbFctLoadUnitList() && mbFctLoadConversionFactors());
}

class MotorEntryUnits : public CatalogTest {
  protected:
    void SetUp() override { loadShippedUnits(path("Quantello.Mdb")); }
    void TearDown() override { mSubCloseSystemDatabase(); }
};

const tStandardDataRow& row(int gridRow) { return standardDataRows()[gridRow - 1]; }

TEST_F(MotorEntryUnits, TypedValueIsStoredAsShownInTheBasicUnit) {
    // The default speed unit is rpm: a motor of 100 rev/s shows 6000 rpm.
    ASSERT_EQ(mnFctStandardDataUnit(row(1)), kRpm);
    tMotorData motor;
    motor.MaxSpeed = 100;
    EXPECT_NEAR(mnFctStandardDataValue(motor, row(1)), 6000, 1e-9);
    // 123.456 rpm shows with two decimals as 123.46 and is stored as 123.46 / 60 rev/s.
    EXPECT_EQ(msFctTakeStandardDataEntry(motor, row(1), "123.456"), "123.46");
    EXPECT_NEAR(motor.MaxSpeed, 123.46 / 60, 1e-12);
    // Text that is no number is 0.
    EXPECT_EQ(msFctTakeStandardDataEntry(motor, row(1), ""), "0");
    EXPECT_EQ(motor.MaxSpeed, 0);
}

TEST_F(MotorEntryUnits, EveryRowReadsBackWhatWasTypedInBothUnitSystems) {
    for (int system : {0, 1}) {
        gnUnitSystem = system;
        for (int r = 1; r <= 10; ++r) {
            tMotorData motor;
            const std::string shown = msFctTakeStandardDataEntry(motor, row(r), "12.5");
            EXPECT_EQ(shown, "12.5");
            // Stored in the basic unit and shown again in the display unit: the same 12.5.
            EXPECT_NEAR(mnFctStandardDataValue(motor, row(r)), 12.5, 1e-9) << system << " " << r;
        }
    }
    gnUnitSystem = 0;
}

TEST_F(MotorEntryUnits, EachDriveIsConvertedFromItsOwnTorqueUnit) {
    std::vector<tDrive> drives(2);
    drives[0].RatedTorque = 2;  // N·m
    drives[0].MaxTorque = 6;
    drives[0].TorqueUnitID = kNewtonMetre;
    drives[1].RatedTorque = 150;  // N·cm: 1.5 N·m
    drives[1].MaxTorque = 450;    // 4.5 N·m
    drives[1].TorqueUnitID = kNewtonCentimetre;
    mSubConvertDriveTorques(drives, kNewtonMetre);
    EXPECT_NEAR(drives[0].RatedTorque, 2, 1e-12);
    EXPECT_NEAR(drives[0].MaxTorque, 6, 1e-12);
    EXPECT_NEAR(drives[1].RatedTorque, 1.5, 1e-12);
    EXPECT_NEAR(drives[1].MaxTorque, 4.5, 1e-12);
    EXPECT_EQ(drives[1].TorqueUnitID, kNewtonMetre);
}

TEST_F(MotorEntryUnits, EachPointIsConvertedFromItsOwnUnits) {
    std::vector<tMotorPerformance> points(2);
    points[0] = {0, 0, 0, false, 3000, kRpm, 1, kNewtonMetre};
    points[1] = {0, 0, 0, false, 60, kRevPerSecond, 80, kNewtonCentimetre};
    mSubConvertPointUnits(points, kRpm, kNewtonMetre);
    EXPECT_NEAR(points[0].Speed, 3000, 1e-9);
    EXPECT_NEAR(points[1].Speed, 3600, 1e-9);   // 60 rev/s x 60 s/min
    EXPECT_NEAR(points[1].Torque, 0.8, 1e-12);  // 80 N·cm / 100
    EXPECT_EQ(points[1].SpeedUnitID, kRpm);
    // A unit of -1 leaves that quantity alone.
    mSubConvertPointUnits(points, -1, kNewtonCentimetre);
    EXPECT_NEAR(points[1].Speed, 3600, 1e-9);
    EXPECT_NEAR(points[0].Torque, 100, 1e-9);
}

constexpr int kPoundInch = 56;
constexpr double kNewtonMetrePerPoundInch = 0.1129848290276167;

// A cell taken back from a grid: the held value, its unit, the unit the grid shows, the cell's
// text, and the value then held.
struct CellCase {
    const char* why;
    double held;
    int heldUnit;
    int shownUnit;
    const char* cell;
    double expected;
    bool changed;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.why; }

class TakeCellValue : public MotorEntryUnits, public ::testing::WithParamInterface<CellCase> {};

TEST_P(TakeCellValue, KeepsWhatIsLeftAsShownAndHoldsWhatIsTyped) {
    const CellCase& c = GetParam();
    double held = c.held;
    double shown = c.held;
    if (c.heldUnit > 0 && c.shownUnit > 0)
        shown *= mnFctGetConversionFactor(c.heldUnit, c.shownUnit);
    EXPECT_EQ(mbFctTakeCellValue(held, c.heldUnit, shown, c.shownUnit, c.cell), c.changed);
    if (c.changed) {
        EXPECT_NEAR(held, c.expected, 1e-12);
    } else {
        EXPECT_EQ(held, c.held);  // to the last bit
    }
}

INSTANTIATE_TEST_SUITE_P(
    MotorEntry, TakeCellValue,
    ::testing::Values(
        // 3 N·m shows as 3 / 0.1129848290276167 = 26.552 lb·in (three decimals).
        CellCase{"left as shown, rounded", 3, kNewtonMetre, kPoundInch, "26.552", 3, false},
        CellCase{"typed in the unit shown", 3, kNewtonMetre, kPoundInch, "26.55",
                 26.55 * kNewtonMetrePerPoundInch, true},
        CellCase{"emptied", 3, kNewtonMetre, kNewtonMetre, "", 0, true},
        CellCase{"typed as shown of a value shown rounded", 1.0 / 3, kNewtonMetre, kNewtonMetre,
                 "0.33", 0.33, true},
        CellCase{"the same number written otherwise", 2, kNewtonMetre, kNewtonMetre, "2.0", 2,
                 false},
        CellCase{"a value without unit", 230, 0, 0, "400", 400, true}));

TEST(NewCurvePoint, TakesTheUnitsOfTheCurvesFirstPoint) {
    const tMotorPerformance first{0, 0, 0, false, 50, kRevPerSecond, 80, kNewtonCentimetre};
    const tMotorPerformance added = mtFctNewCurvePoint({first}, kRpm, kNewtonMetre);
    EXPECT_EQ(added.SpeedUnitID, kRevPerSecond);
    EXPECT_EQ(added.TorqueUnitID, kNewtonCentimetre);
    EXPECT_EQ(added.Speed, 0);
    const tMotorPerformance firstOfAll = mtFctNewCurvePoint({}, kRpm, kNewtonMetre);
    EXPECT_EQ(firstOfAll.SpeedUnitID, kRpm);
    EXPECT_EQ(firstOfAll.TorqueUnitID, kNewtonMetre);
}

TEST(CommentToStore, OnlyAnEditedCommentLosesItsOuterBlanks) {
    EXPECT_EQ(msFctCommentToStore("  as read  ", "  as read  "), "  as read  ");
    EXPECT_EQ(msFctCommentToStore("  edited  ", "  as read  "), "edited");
}

}  // namespace

// The graph: the points in order of speed, also while the list holds a point being typed out of
// order (points of one speed in list order), the origin only where it is a point; nothing when
// there is nothing to show. The speed axis reaches the highest speed.
struct GraphCase {
    const char* why;
    std::vector<std::pair<double, double>> points;  // speed, torque
    bool drawn;
    double max;
    double min;
    double speedMax;
};

void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.why; }

class CurveGraph : public ::testing::TestWithParam<GraphCase> {};

TEST_P(CurveGraph, DrawsThePointsInOrderOfSpeedWithoutALineFromTheOrigin) {
    const GraphCase& c = GetParam();
    std::vector<tMotorPerformance> points;
    for (auto [speed, torque] : c.points) {
        tMotorPerformance p;
        p.Speed = speed;
        p.Torque = torque;
        points.push_back(p);
    }
    const tCurveGraph graph = mtFctCurveGraph(points);
    EXPECT_EQ(graph.Drawn, c.drawn) << c.why;
    EXPECT_EQ(graph.TorqueMax, c.max) << c.why;
    EXPECT_EQ(graph.TorqueMin, c.min) << c.why;
    if (!c.drawn) {
        EXPECT_TRUE(graph.Speeds.empty());
        return;
    }
    EXPECT_EQ(graph.SpeedMax, c.speedMax) << c.why;
    std::vector<std::pair<double, double>> bySpeed = c.points;
    std::stable_sort(bySpeed.begin(), bySpeed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_EQ(graph.Speeds.size(), bySpeed.size());
    ASSERT_EQ(graph.Torques.size(), bySpeed.size());
    for (size_t i = 0; i < bySpeed.size(); ++i) {
        EXPECT_EQ(graph.Speeds[i], bySpeed[i].first) << i;
        EXPECT_EQ(graph.Torques[i], bySpeed[i].second) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    MotorEntry, CurveGraph,
    ::testing::Values(
        GraphCase{"no point", {}, false, 0, 0, 0},
        GraphCase{"speeds summing to 0", {{0, 5}}, false, 0, 0, 0},
        GraphCase{"all torques 0", {{1000, 0}, {2000, 0}}, false, 0, 0, 0},
        GraphCase{"a point typed out of order is drawn in its speed's place",
                  {{1000, 3}, {5000, 1}, {3000, 2.5}},
                  true,
                  3,
                  0,
                  5000},
        GraphCase{"points of one speed in list order",
                  {{2000, 1.5}, {500, 3}, {2000, 2}},
                  true,
                  3,
                  0,
                  2000},
        GraphCase{"falling curve", {{1000, 3}, {3000, 2.5}, {5000, 1}}, true, 3, 0, 5000},
        GraphCase{"a curve from standstill starts at its own torque",
                  {{0, 4}, {2000, 4}, {3000, 2}},
                  true,
                  4,
                  0,
                  3000},
        GraphCase{"the origin is drawn where it is a point", {{0, 0}, {1000, 3}}, true, 3, 0, 1000},
        GraphCase{"a stored negative torque lowers the axis",
                  {{1000, 2}, {2000, -1.5}},
                  true,
                  2,
                  -1.5,
                  2000}));

// The duplicate speed rule compares the texts the grid shows, over the rows that hold a point.
struct SpeedCase {
    const char* why;
    int row;
    const char* typed;
    bool refused;
};

void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.why; }

class SpeedTaken : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTaken, ComparesTheTextsOfRowsHoldingAPoint) {
    // Rows: 0 (0, 5), 1 (1500, 4), 2 (0, 0) empty, 3 (0, 0) empty.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"0", "5"}, {"1500", "4"}, {"0", "0"}, {"0", "0"}};
    const SpeedCase& c = GetParam();
    EXPECT_EQ(mbFctSpeedTaken(rows, c.row, c.typed), c.refused) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    MotorEntry, SpeedTaken,
    ::testing::Values(SpeedCase{"a speed another point has", 2, "1500", true},
                      SpeedCase{"the same speed written otherwise", 2, "1500.0", false},
                      SpeedCase{"the row's own speed", 1, "1500", false},
                      SpeedCase{"0 into an empty row stays empty", 2, "0", false},
                      SpeedCase{"0 into a row with a torque, 0 being taken", 1, "0", true},
                      SpeedCase{"a new speed", 3, "2000", false}));

// A curve typed out of order is put in order of speed; points of one speed keep their order,
// and each point's new place is handed back.
TEST(PointOrder, SpeedsAscendAndPointsOfOneSpeedKeepTheirOrder) {
    std::vector<tMotorPerformance> points;
    for (auto [speed, torque] :
         std::vector<std::pair<double, double>>{{300, 1}, {0, 2}, {150, 3}, {300, 4}, {600, 5}}) {
        tMotorPerformance p;
        p.Speed = speed;
        p.Torque = torque;
        points.push_back(p);
    }
    EXPECT_EQ(maFctSortPointsBySpeed(points), (std::vector<int>{2, 0, 1, 3, 4}));
    std::vector<double> torques;
    for (const tMotorPerformance& p : points) torques.push_back(p.Torque);
    EXPECT_EQ(torques, (std::vector<double>{2, 3, 1, 4, 5}));
    std::vector<tMotorPerformance> none;
    EXPECT_TRUE(maFctSortPointsBySpeed(none).empty());
}

// A point is entered once it has a speed and a torque; until then its row does not move.
TEST(PointOrder, APointIsEnteredWithASpeedAndATorque) {
    const auto point = [](double speed, double torque) {
        tMotorPerformance p;
        p.Speed = speed;
        p.Torque = torque;
        return p;
    };
    EXPECT_TRUE(mbFctPointEntered(point(2500, 4.45)));
    EXPECT_FALSE(mbFctPointEntered(point(2500, 0)));  // its torque still to be typed
    EXPECT_FALSE(mbFctPointEntered(point(0, 4.45)));  // a torque typed first
    EXPECT_FALSE(mbFctPointEntered(point(0, 0)));
}

// Drives read again after a write keep the places the page showed them in: A and B stored, C and
// D added by the write (IDs 7 and 8, in the order they were typed), B removed meanwhile.
struct DriveOrderCase {
    const char* why;
    std::vector<std::pair<int, std::string>> shown;  // ID (-1 new), name
    std::vector<std::pair<int, std::string>> read;   // in name order, as the catalog reads them
    std::vector<std::string> kept;
};

void PrintTo(const DriveOrderCase& c, std::ostream* os) { *os << c.why; }

class DriveOrder : public ::testing::TestWithParam<DriveOrderCase> {};

TEST_P(DriveOrder, DrivesReadAgainKeepTheirPlaces) {
    const DriveOrderCase& c = GetParam();
    const auto drives = [](const std::vector<std::pair<int, std::string>>& list) {
        std::vector<tDrive> result;
        for (const auto& [id, name] : list) {
            tDrive d;
            d.ID = id;
            d.Name = name;
            result.push_back(d);
        }
        return result;
    };
    std::vector<tDrive> read = drives(c.read);
    mSubKeepShownDriveOrder(read, drives(c.shown));
    std::vector<std::string> names;
    for (const tDrive& d : read) names.push_back(d.Name);
    EXPECT_EQ(names, c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    MotorEntry, DriveOrder,
    ::testing::Values(DriveOrderCase{"stored drives in the order shown",
                                     {{5, "Z 400V"}, {3, "A 230V"}},
                                     {{3, "A 230V"}, {5, "Z 400V"}},
                                     {"Z 400V", "A 230V"}},
                      DriveOrderCase{"drives added by the write take the new drives' places",
                                     {{5, "Z 400V"}, {-1, "D 48V"}, {3, "A 230V"}, {-1, "C 24V"}},
                                     {{3, "A 230V"}, {8, "C 24V"}, {7, "D 48V"}, {5, "Z 400V"}},
                                     {"Z 400V", "D 48V", "A 230V", "C 24V"}},
                      DriveOrderCase{"a drive removed leaves no gap",
                                     {{5, "Z 400V"}, {4, "B 115V"}, {3, "A 230V"}},
                                     {{3, "A 230V"}, {5, "Z 400V"}},
                                     {"Z 400V", "A 230V"}},
                      DriveOrderCase{"a drive the page did not show comes last",
                                     {{5, "Z 400V"}},
                                     {{3, "A 230V"}, {5, "Z 400V"}},
                                     {"Z 400V", "A 230V"}}));

// A drive name is taken when another drive of the motor bears it in any letter case.
TEST(DriveNames, AnotherDrivesNameIsTakenLetterCaseAside) {
    std::vector<tDrive> drives(2);
    drives[0].Name = "AXD 115V";
    drives[1].Name = "AXD 230V";
    EXPECT_TRUE(mbFctDriveNameTaken(drives, 0, "axd 230v"));   // the other drive's
    EXPECT_TRUE(mbFctDriveNameTaken(drives, 4, "AXD 115V"));   // a new row's
    EXPECT_FALSE(mbFctDriveNameTaken(drives, 1, "AXD 230V"));  // its own
    EXPECT_FALSE(mbFctDriveNameTaken(drives, 4, "AXD 400V"));
    EXPECT_FALSE(mbFctDriveNameTaken(drives, 4, ""));
}

// List lines: value at column 28, unit at column 37, nothing cut; ampersands collapse on the
// line only.
TEST(AddDataLine, PadsToTheColumnsAndNeverCuts) {
    tMotorAddData row{"Length", "112", "mm", -1, -1};
    EXPECT_EQ(msFctAddDataLine(row, ""),
              std::string("Length") + std::string(22, ' ') + "112" + std::string(6, ' ') + "mm");
    // A name of 28 characters is followed directly by its value.
    row.Data = std::string(28, 'N');
    row.Value = "123456789";
    EXPECT_EQ(msFctAddDataLine(row, ""), std::string(28, 'N') + "123456789mm");
    // A chosen unit shows its text when no typed unit is given.
    row = {"Flange", "60", "", 3, 7};
    EXPECT_EQ(msFctAddDataLine(row, "mm"),
              "Flange" + std::string(22, ' ') + "60" + std::string(7, ' ') + "mm");
}

TEST(AddDataLine, CollapsesAmpersandsOnTheLineAndLeavesTheRow) {
    const tMotorAddData row{"R&&D code", "A&&B", "", -1, -1};
    const std::string line = msFctAddDataLine(row, "");
    EXPECT_EQ(line.substr(0, 8), "R&D code");
    EXPECT_EQ(line.substr(28), "A&B" + std::string(6, ' '));
    EXPECT_EQ(row.Data, "R&&D code");
    EXPECT_EQ(row.Value, "A&&B");
}

namespace {

// A motor with two stored drives, its standard data and bus voltage set by SQL.
class MotorWrite : public CatalogTest {
  protected:
    void SetUp() override {
        loadShippedUnits(path("Quantello.Mdb"));
        file = createCatalog("Entry");
        ASSERT_TRUE(mbFctAddManufacturer(file, gaUserDbNames, gaUserDbs, "Acme"));
        ASSERT_TRUE(mbFctAddMotorFamily(file, gaUserDbNames, gaUserDbs, "Acme", "Line", 18));
        ASSERT_TRUE(mbFctAddProductKey(file, gaUserDbNames, gaUserDbs, "Acme", "Line", "K1"));
        edits.Names = {file, "Acme", "Line", "K1"};
        tMotorData zeroes;
        ASSERT_TRUE(
            mbFctWriteMotorData(file, gaUserDbNames, gaUserDbs, "Acme", "Line", "K1", zeroes));
        sql("UPDATE MotorData SET MaxSpeed = 1.0 / 3, BusVoltage = 325, TemperatureRise = 100");
        ASSERT_TRUE(mbFctReadMotorData(file, gaUserDbNames, gaUserDbs, "Acme", "Line", "K1",
                                       edits.Standard));
        edits.StandardRead = edits.Standard;
        for (const char* name : {"D1", "D2"}) {
            tDrive d;
            d.Name = name;
            d.SupplyVoltage = 230;
            d.TorqueUnitID = kNewtonMetre;
            d.ID = mnFctAddDrive(file, gaUserDbNames, gaUserDbs, "Acme", "Line", "K1", d);
            ASSERT_GT(d.ID, 0);
            edits.Drives.push_back(d);
        }
        edits.DrivesLoaded = true;
    }

    void TearDown() override { mSubCloseSystemDatabase(); }
    void sql(const std::string& text) { gaUserDbs[0]->execute(text); }
    std::string value(const std::string& query) {
        return testing_support::queryText(path(file), query);
    }
    tMotorPerformance point(double rpm, double torque) {
        return {0, 0, 230, false, rpm, kRpm, torque, kNewtonMetre};
    }

    std::string file;
    tMotorEdits edits;
};

}  // namespace

TEST_F(MotorWrite, UneditedValuesAndColumnsWithoutRowsStayExact) {
    const double third = edits.Standard.MaxSpeed;
    ASSERT_EQ(third, 1.0 / 3);
    // An edit of another row; the speed shows rounded (20 rpm) but is not re-rounded.
    msFctTakeStandardDataEntry(edits.Standard, row(2), "1.25");
    ASSERT_TRUE(mbFctWriteMotorEdits(edits));
    tMotorData back;
    ASSERT_TRUE(mbFctReadMotorData(file, gaUserDbNames, gaUserDbs, "Acme", "Line", "K1", back));
    EXPECT_EQ(back.MaxSpeed, third);
    EXPECT_EQ(value("SELECT BusVoltage FROM MotorData"), "325.0");
    EXPECT_EQ(value("SELECT TemperatureRise FROM MotorData"), "100.0");
}

TEST_F(MotorWrite, AFailingStepLeavesTheWholeMotorAsItWas) {
    // The curve write is refused by the catalog itself.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON MotorPerformance "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    edits.Drives[0].Name = "Renamed";
    edits.RemovedDriveIDs = {edits.Drives[1].ID};
    edits.Drives.pop_back();
    gnUnitSystem = 1;  // rated torque in N·m, the unit the catalog stores
    msFctTakeStandardDataEntry(edits.Standard, row(2), "9");
    edits.AddDataLoaded = true;
    edits.AddData = {{"Flange", "60", "mm", -1, -1}};
    edits.PerformanceLoaded = true;
    edits.PerformanceDriveID = edits.Drives[0].ID;
    edits.Points = {point(1000, 2)};
    const tMotorEdits before = edits;
    EXPECT_FALSE(mbFctWriteMotorEdits(edits));
    expectMessage(140, 1012);
    // Drives, standard data and additional data written before the failure are undone.
    EXPECT_EQ(value("SELECT group_concat(Name) FROM (SELECT Name FROM Drives ORDER BY Name)"),
              "D1,D2");
    EXPECT_EQ(value("SELECT NominalTorque FROM MotorData"), "0.0");
    EXPECT_EQ(value("SELECT count(*) FROM MotorAddData"), "0");
    EXPECT_EQ(edits.Drives[0].Name, before.Drives[0].Name);
    EXPECT_EQ(edits.RemovedDriveIDs, before.RemovedDriveIDs);
    // The catalog takes the same write once the obstacle is gone.
    sql("DROP TRIGGER refuse");
    messages.clear();
    EXPECT_TRUE(mbFctWriteMotorEdits(edits));
    EXPECT_EQ(value("SELECT group_concat(Name) FROM Drives"), "Renamed");
    EXPECT_EQ(value("SELECT NominalTorque FROM MotorData"), "9.0");
    EXPECT_EQ(value("SELECT count(*) FROM MotorPerformance"), "1");
}

TEST_F(MotorWrite, TheCurveOfARemovedDriveIsNotStored) {
    const int gone = edits.Drives[1].ID;
    edits.PerformanceLoaded = true;
    edits.PerformanceDriveID = gone;
    edits.Points = {point(1000, 2), point(2000, 1.5)};
    edits.RemovedDriveIDs = {gone};
    edits.Drives.pop_back();
    ASSERT_TRUE(mbFctWriteMotorEdits(edits));
    EXPECT_EQ(value("SELECT count(*) FROM MotorPerformance"), "0");
    EXPECT_EQ(orphanRows(file), 0);
}

TEST_F(MotorWrite, ThePendingStandardDriveIsResolvedOnceAndCleared) {
    edits.Standard.StandardDrive = 0;
    edits.NewStandardDriveRow = 1;
    ASSERT_TRUE(mbFctWriteMotorEdits(edits));
    EXPECT_EQ(edits.Standard.StandardDrive, edits.Drives[1].ID);
    EXPECT_EQ(edits.NewStandardDriveRow, -1);
    EXPECT_EQ(value("SELECT StandardDrive FROM MotorData"), std::to_string(edits.Drives[1].ID));
    // A later write with no standard drive keeps none.
    edits.Standard.StandardDrive = 0;
    ASSERT_TRUE(mbFctWriteMotorEdits(edits));
    EXPECT_EQ(value("SELECT StandardDrive FROM MotorData"), "0");
}

// The sizing program's search passes over a drive with a continuous curve and no peak curve,
// unless the motor is a stepper: those drives are named.
TEST_F(MotorWrite, DrivesWithAContinuousCurveAloneAreNamed) {
    auto store = [&](const tDrive& drive, bool peak) {
        std::vector<tMotorPerformance> curve{point(0, 2), point(3000, 1.5)};
        for (tMotorPerformance& p : curve) p.PeakCurve = peak;
        ASSERT_TRUE(mbFctWriteMotorPerformance(file, gaUserDbNames, gaUserDbs, "Acme", "Line", "K1",
                                               curve, peak, drive.ID));
    };
    EXPECT_TRUE(maFctDrivesWithoutPeakCurve(edits.Names).empty());  // no curve at all yet
    store(edits.Drives[0], false);
    store(edits.Drives[1], false);
    store(edits.Drives[1], true);
    EXPECT_EQ(maFctDrivesWithoutPeakCurve(edits.Names), std::vector<std::string>{"D1"});
    // A stepper motor's drives are searched with the continuous curve.
    sql("UPDATE MotorFamilies SET MotorTypeID = 15");
    EXPECT_TRUE(maFctDrivesWithoutPeakCurve(edits.Names).empty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MotorWrite, PagesLeftAsReadAreNotWrittenAgain) {
    edits.DrivesRead = edits.Drives;
    edits.AddDataLoaded = true;
    edits.AddData = edits.AddDataRead = {{"Flange", "60", "mm", -1, -1}};
    edits.PerformanceLoaded = true;
    edits.PerformanceDriveID = edits.Drives[0].ID;
    edits.Points = edits.PointsRead = {point(0, 2), point(1000, 1.5)};
    // The catalog refuses any change of drives, lines and points from now on.
    for (const char* table : {"Drives", "MotorAddData", "MotorPerformance"})
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            sql(std::string("CREATE TRIGGER refuse") + change + table + " BEFORE " + change +
                " ON " + table + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_TRUE(mbFctWriteMotorEdits(edits));
    EXPECT_TRUE(mbFctWriteHeldCurve(edits));
    EXPECT_TRUE(messages.shown().empty());
    // One changed point makes the curve's write, which the catalog now refuses.
    edits.Points[1].Torque = 1.25;
    EXPECT_FALSE(mbFctWriteHeldCurve(edits));
    expectMessage(140, 1012);
}

// Standard data left as read are not written either: a look at a motor of a catalog that takes no
// change stores nothing and says nothing; an edit is refused with the cause.
TEST_F(MotorWrite, ALookStoresNothingEvenWhereTheCatalogTakesNoChange) {
    edits.DrivesRead = edits.Drives;
    std::filesystem::permissions(path(file), std::filesystem::perms::owner_read);
    EXPECT_TRUE(mbFctWriteMotorEdits(edits));
    EXPECT_TRUE(messages.shown().empty());
    edits.Standard.Comment = "Edited";
    EXPECT_FALSE(mbFctWriteMotorEdits(edits));
    expectMessage(184, 2022);
    EXPECT_EQ(value("SELECT Comment FROM MotorData"), "");
}

// Whether a write stores drives or the held curve follows what the user changed of them; the
// standard data and the additional lines do not count.
TEST_F(MotorWrite, StoresDrivesOrCurveOnlyWhereTheyChanged) {
    edits.DrivesRead = edits.Drives;
    edits.PerformanceLoaded = true;
    edits.PerformanceDriveID = edits.Drives[0].ID;
    edits.Points = edits.PointsRead = {point(0, 2), point(1000, 1.5)};
    edits.Standard.MaxSpeed = 4000;
    edits.AddDataLoaded = true;
    edits.AddData = {{"Flange", "60", "mm", -1, -1}};
    EXPECT_FALSE(mbFctStoresDrivesOrCurve(edits));
    // A curve put in order of speed differs from the one read in the order of its points.
    tMotorEdits reordered = edits;
    std::swap(reordered.Points[0], reordered.Points[1]);
    EXPECT_TRUE(mbFctStoresDrivesOrCurve(reordered));
    tMotorEdits renamed = edits;
    renamed.Drives[1].Name = "D3";
    EXPECT_TRUE(mbFctStoresDrivesOrCurve(renamed));
    tMotorEdits removedDrive = edits;
    removedDrive.RemovedDriveIDs = {edits.Drives[1].ID};
    EXPECT_TRUE(mbFctStoresDrivesOrCurve(removedDrive));
    // The held curve of a drive removed goes with the drive, unwritten.
    tMotorEdits curveOfRemoved = edits;
    curveOfRemoved.DrivesLoaded = false;
    curveOfRemoved.RemovedDriveIDs = {edits.PerformanceDriveID};
    curveOfRemoved.Points[1].Torque = 1.25;
    EXPECT_FALSE(mbFctStoresDrivesOrCurve(curveOfRemoved));
    EXPECT_TRUE(messages.shown().empty());
}

// Letter case aside for every letter: a drive "ÜBERLAST 400V" is the drive "Überlast 400V".
TEST(DriveNames, ANameDifferingInTheCaseOfAnUmlautIsTaken) {
    std::vector<tDrive> drives(1);
    drives[0].Name = "Überlast 400V";
    EXPECT_TRUE(mbFctDriveNameTaken(drives, 1, "ÜBERLAST 400V"));
    EXPECT_TRUE(mbFctDriveNameTaken(drives, 1, "überlast 400v"));
    EXPECT_FALSE(mbFctDriveNameTaken(drives, 1, "Uberlast 400V"));
}

TEST_F(MotorWrite, WhatWasWrittenCountsAsRead) {
    edits.PerformanceLoaded = true;
    edits.PerformanceDriveID = edits.Drives[0].ID;
    edits.Points = {point(0, 2)};
    ASSERT_TRUE(mbFctWriteMotorEdits(edits));
    EXPECT_EQ(edits.PointsRead, edits.Points);
    EXPECT_EQ(edits.DrivesRead, edits.Drives);
    EXPECT_EQ(value("SELECT count(*) FROM MotorPerformance"), "1");
}

}  // namespace motor_entry_test
