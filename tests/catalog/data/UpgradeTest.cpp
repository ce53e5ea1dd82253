// Older catalogs, built by hand without the drive supply voltage and the curve columns, read as
// they are and are brought up to date by the writers.

#include <gtest/gtest.h>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basDriveWriters.h"
#include "catalog/data/basIniFile.h"
#include "catalog/data/basMotorItemReaders.h"
#include "catalog/data/basMotorReaders.h"
#include "catalog/data/basMotorWriters.h"
#include "catalog/data/basNameEntries.h"
#include "common/basCatalogLists.h"
#include "tests/catalog/data/CatalogFixture.h"
#include "tests/support/SqlFixture.h"

using catalog_testing::CatalogTest;
using catalog_testing::olderCatalogSql;

namespace {

// Builds a catalog with an older table layout, runs the catalog's readers and writers on it, and
// checks both the values they return and the columns the tables have afterwards. A test first
// calls makeOlderCatalog, which creates the file and opens it through the shared lists
// gaUserDbNames and gaUserDbs; the readers and writers then find it there by its name. Reads must
// leave the layout alone, while a write that needs a newer column adds it and keeps the rows
// already stored. Tests that build the catalog more than once undo the registration and delete the
// file between passes.
constexpr const char* kFile = "Old.UDB";

// The motor used throughout is "Old Maker", "Old Servo", "OLD-1". The SQL supplies it when rows
// are asked for; otherwise the test has to add the three names itself before it writes a drive or
// a curve.
class Upgrade : public CatalogTest {
  protected:
    // The order matters: the file must exist and be registered before reopen() opens the listed
    // catalogs. extraSql runs after the older tables are made, so it can alter them.
    void makeOlderCatalog(bool withRows, const std::string& extraSql = "") {
        testing_support::createDatabase(path(kFile), olderCatalogSql(withRows) + extraSql);
        mSubRegisterDatabaseFile(kFile);
        reopen();
    }

    bool hasColumn(const std::string& table, const std::string& column) {
        return count(kFile, "SELECT count(*) FROM pragma_table_info('" + table +
                                "') WHERE name = '" + column + "'") == 1;
    }

    std::vector<tMotorPerformance> curve(bool peak, int driveId) {
        std::vector<tMotorPerformance> points;
        // The reader's own result is dropped: the tests judge by the points, and a curve that
        // cannot be read leaves the vector empty.
        mnFctReadMotorPerformance(kFile, gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo",
                                  "OLD-1", points, peak, driveId);
        return points;
    }

    std::vector<tMotorPerformance> newCurve(double volts) {
        std::vector<tMotorPerformance> points(2);
        points[0].BusVoltage = points[1].BusVoltage = volts;
        // Both points are marked as peak, to agree with the peak argument of true that the callers
        // pass to the writer.
        points[0].PeakCurve = points[1].PeakCurve = true;
        points[1].Speed = 2000;
        return points;
    }
};

TEST_F(Upgrade, OlderCatalogReadsWithoutTheNewColumns) {
    makeOlderCatalog(true);
    std::vector<tDrive> drives;
    ASSERT_EQ(mnFctReadMotorDrives(kFile, gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo",
                                   "OLD-1", drives),
              1);
    // A missing column reads as 0 rather than as a failure.
    EXPECT_EQ(drives[0].SupplyVoltage, 0);
    // Points that know no curve show on both curves of the motor without a drive, and a drive's
    // curve cannot be asked for.
    EXPECT_EQ(curve(true, 0).size(), 2u);
    EXPECT_EQ(curve(false, 0).size(), 2u);
    EXPECT_EQ(curve(true, 0)[0].Speed, 0);
    EXPECT_EQ(curve(true, 1).size(), 0u);
    // Reading the drive and the curves has not upgraded the table.
    EXPECT_FALSE(hasColumn("Drives", "SupplyVoltage"));
}

TEST_F(Upgrade, DriveWritersAddTheSupplyVoltageEvenToAnEmptyTable) {
    for (bool withRows : {true, false}) {
        SCOPED_TRACE(withRows ? "with rows" : "without rows");
        makeOlderCatalog(withRows);
        // The same three names as in the catalog with rows, so that the calls below fit both
        // passes.
        if (!withRows) {
            ASSERT_TRUE(mbFctAddManufacturer(kFile, gaUserDbNames, gaUserDbs, "Old Maker"));
            ASSERT_TRUE(
                mbFctAddMotorFamily(kFile, gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo", 18));
            ASSERT_TRUE(mbFctAddProductKey(kFile, gaUserDbNames, gaUserDbs, "Old Maker",
                                           "Old Servo", "OLD-1"));
        }
        tDrive drive;
        drive.Name = "New Drive";
        drive.SupplyVoltage = 400;
        const int id = mnFctAddDrive(kFile, gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo",
                                     "OLD-1", drive);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(hasColumn("Drives", "SupplyVoltage"));
        // Starts at 0, so that the 400 expected below can only have come from the catalog.
        double volts = 0;
        EXPECT_EQ(msFctGetDriveName(kFile, gaUserDbNames, gaUserDbs, id, volts), "New Drive");
        EXPECT_EQ(volts, 400);
        EXPECT_TRUE(messages.shown().empty());
        // Both passes use the same file name. The connection is closed before the file is deleted,
        // and the settings are read anew before the next pass registers the name again.
        mSubCloseCatalogDatabases(false);
        std::remove(path(kFile).c_str());
        mbFctReadIniFile(path("Missing.Ini"));
    }
}

TEST_F(Upgrade, CurveWriterKeepsTheOlderPointsOnBothCurves) {
    makeOlderCatalog(true);
    ASSERT_TRUE(mbFctWriteMotorPerformance(kFile, gaUserDbNames, gaUserDbs, "Old Maker",
                                           "Old Servo", "OLD-1", newCurve(230), true, 1));
    for (const char* column : {"DriveID", "BusVoltage", "PeakCurve"})
        EXPECT_TRUE(hasColumn("MotorPerformance", column)) << column;
    // The two older points now belong to the motor without a drive, on both curves.
    EXPECT_EQ(curve(true, 0).size(), 2u + 2u);
    const auto continuous = curve(false, 0);
    // Stops the test here if the points are missing, since both are indexed below.
    ASSERT_EQ(continuous.size(), 2u);
    EXPECT_EQ(continuous[0].Torque, 1.2);
    EXPECT_EQ(continuous[1].Speed, 3000);
    EXPECT_EQ(curve(true, 1).size(), 2u);
    EXPECT_EQ(orphanRows(kFile), 0);

    // Writing the curve of the motor without a drive replaces the upgraded points too.
    ASSERT_TRUE(mbFctWriteMotorPerformance(kFile, gaUserDbNames, gaUserDbs, "Old Maker",
                                           "Old Servo", "OLD-1", {}, false, 0));
    // The list written was empty, which takes the continuous curve from two points to none.
    EXPECT_EQ(curve(false, 0).size(), 0u);
}

TEST_F(Upgrade, EmptyAndHalfUpgradedCurveTablesAreUpgraded) {
    struct Case {
        const char* name;
        bool withRows;
        std::string extraSql;
    };
    // The second case already has one of the three columns. SQLite refuses to add a column twice,
    // so the writer has to look for each one separately.
    const Case cases[] = {
        {"empty table", false, ""},
        {"bus voltage only", true, "ALTER TABLE MotorPerformance ADD COLUMN BusVoltage DOUBLE;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeOlderCatalog(c.withRows, c.extraSql);
        if (!c.withRows) {
            mbFctAddManufacturer(kFile, gaUserDbNames, gaUserDbs, "Old Maker");
            mbFctAddMotorFamily(kFile, gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo", 18);
            mbFctAddProductKey(kFile, gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo", "OLD-1");
        }
        EXPECT_TRUE(mbFctWriteMotorPerformance(kFile, gaUserDbNames, gaUserDbs, "Old Maker",
                                               "Old Servo", "OLD-1", newCurve(48), true, 7));
        // No drive numbered 7 is added here; the points are stored and found again by that number
        // alone.
        EXPECT_EQ(curve(true, 7).size(), 2u);
        EXPECT_EQ(curve(true, 7)[0].BusVoltage, 48);
        EXPECT_TRUE(messages.shown().empty());
        mSubCloseCatalogDatabases(false);
        std::remove(path(kFile).c_str());
        mbFctReadIniFile(path("Missing.Ini"));
    }
}

TEST_F(Upgrade, RemovingADriveInAnOlderCatalogLeavesLaterSavesWorking) {
    makeOlderCatalog(true);
    std::vector<tDrive> none;
    int position = -1;
    ASSERT_TRUE(mnFctWriteMotorDrives(kFile, gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo",
                                      "OLD-1", none, {1}, position));
    // An empty list to write together with the ID 1 to remove leaves no drive, although the older
    // curve table has no DriveID column to look for that drive's points by.
    EXPECT_EQ(count(kFile, "SELECT count(*) FROM Drives"), 0);
    // Points that knew no drive are the motor's own and stay.
    EXPECT_EQ(count(kFile, "SELECT count(*) FROM MotorPerformance"), 2);
    // The next save of the motor runs through.
    tMotorData motor;
    motor.NominalTorque = 1.3;
    EXPECT_TRUE(mbFctWriteMotorData(kFile, gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo",
                                    "OLD-1", motor));
    // Drive 1 is already gone, and removing it once more still counts as success.
    EXPECT_TRUE(mnFctWriteMotorDrives(kFile, gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo",
                                      "OLD-1", none, {1}, position));
    EXPECT_TRUE(mbFctWriteBusVoltage(kFile, gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo",
                                     "OLD-1", 48, 1));
    // The messages are not cleared during this test, so this covers the removal and all the saves
    // after it.
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
