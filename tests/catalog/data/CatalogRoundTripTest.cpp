// A catalog made from the template, filled the way the motor data entry window fills it, and
// read back through every reader.

#include <gtest/gtest.h>

#include <functional>

#include "catalog/data/basDriveWriters.h"
#include "catalog/data/basMotorItemReaders.h"
#include "catalog/data/basMotorReaders.h"
#include "catalog/data/basMotorWriters.h"
#include "catalog/data/basNameEntries.h"
#include "common/basCatalogLists.h"
#include "common/basCatalogLookups.h"
#include "platform/Files.h"
#include "tests/catalog/data/CatalogFixture.h"

using catalog_testing::CatalogTest;

namespace {

// These ids are stored beside the values, so a speed goes in as plain rpm together with 11,
// without conversion.
constexpr int kRpm = 11;
constexpr int kNewtonMetre = 55;

// An ID of -1 marks a drive that has no row yet, which the writer adds. A drive read back carries
// the ID of its row, and writing it again edits that row.
tDrive drive(int id, const std::string& name, double volts, double rated, double peak) {
    tDrive d;
    d.ID = id;
    d.Name = name;
    d.SupplyVoltage = volts;
    d.RatedTorque = rated;
    d.MaxTorque = peak;
    d.TorqueUnitID = kNewtonMetre;
    return d;
}

// A curve point as the window builds it: the drive's voltage, the curve shown, rpm and N·m.
tMotorPerformance point(double volts, bool peak, double rpm, double torque) {
    // DriveID is left alone here, because the writer receives the drive as a separate argument and
    // stores it with the points.
    tMotorPerformance p;
    p.BusVoltage = volts;
    p.PeakCurve = peak;
    p.Speed = rpm;
    p.SpeedUnitID = kRpm;
    p.Torque = torque;
    p.TorqueUnitID = kNewtonMetre;
    return p;
}

tMotorAddData line(const std::string& data, const std::string& value, const std::string& unit,
                   int unitType, int unitId) {
    // The values fill the struct by position, so their order must match its fields. The tests give
    // a line either free unit text with both ids at -1, or a unit type and unit id with empty
    // text.
    return {data, value, unit, unitType, unitId};
}

// Every test starts from one catalog with two manufacturers, two families under Acme Motion and
// two motors under AC Line, none of which has drives, curves or data lines yet.
class CatalogRoundTrip : public CatalogTest {
  protected:
    void SetUp() override {
        // This also opens the catalog and fills gaUserDbNames and gaUserDbs, which all later calls
        // use to find the database by its file name. It must therefore come before the first
        // writer.
        file = createCatalog("Servo");
        ASSERT_TRUE(mbFctAddManufacturer(file, gaUserDbNames, gaUserDbs, "Acme Motion"));
        // The quote marks check that a name containing them is stored and read back unchanged.
        ASSERT_TRUE(mbFctAddManufacturer(file, gaUserDbNames, gaUserDbs, "Brio \"Drives\""));
        ASSERT_TRUE(
            mbFctAddMotorFamily(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", 18));
        ASSERT_TRUE(
            mbFctAddMotorFamily(file, gaUserDbNames, gaUserDbs, "Acme Motion", "Steppers", 15));
        // K20 is added before K10 on purpose, so a list that starts with K10 proves sorting and
        // not mere insertion order.
        ASSERT_TRUE(
            mbFctAddProductKey(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "K20"));
        ASSERT_TRUE(
            mbFctAddProductKey(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "K10"));
    }

    // Stores drives D2 and D1 and returns the ID of D1, learnt through the requested position.
    int storeDrives() {
        // The position goes in as an index into the list below, where 1 is D1, and comes back as
        // the ID of that drive's row. D2 is stored first so that reading D1 first shows the
        // sorting by name.
        int position = 1;
        EXPECT_TRUE(mnFctWriteMotorDrives(
            file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "K10",
            std::vector<tDrive>{drive(-1, "D2", 400, 1.3, 3.9), drive(-1, "D1", 230, 1.27, 3.8)},
            std::vector<int>{}, position));
        return position;
    }

    std::string file;
};

TEST_F(CatalogRoundTrip, CreatesTheCatalogFromTheTemplateAndRegistersIt) {
    // The name was typed without an extension, and the program added ".UDB" to it.
    EXPECT_EQ(file, "Servo.UDB");
    EXPECT_TRUE(platform::fileExists(path("Servo.UDB")));
    EXPECT_EQ(gaUserDbNames.size(), 1u);
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"Servo.UDB"}));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CatalogRoundTrip, ListsManufacturersFamiliesAndMotorsInNameOrder) {
    std::vector<std::string> names;
    std::vector<int> ids;
    ASSERT_EQ(mnFctReadManufacturers(file, gaUserDbNames, gaUserDbs, names, ids), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"Acme Motion", "Brio \"Drives\""}));
    // The two lists run in parallel, so ids[0] belongs to names[0]. The next reading overwrites
    // both, which is why the manufacturer's ID is copied out here.
    const int acme = ids[0];
    ASSERT_EQ(mnFctReadFamilies(file, gaUserDbNames, gaUserDbs, acme, names, ids), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"AC Line", "Steppers"}));
    ASSERT_EQ(mnFctReadMotors(file, gaUserDbNames, gaUserDbs, acme, ids[0], names, ids), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"K10", "K20"}));
    // The count finds the manufacturer and family by name, here typed in another letter case than
    // stored.
    EXPECT_EQ(mnFctCountFamilyMotors(file, gaUserDbNames, gaUserDbs, "acme motion", "ac line"), 2);
}

TEST_F(CatalogRoundTrip, StandardDataReadBackWithTheStandardDriveName) {
    // The drive must be stored before the standard data, because the motor refers to its standard
    // drive by ID and the reader turns that ID into the name.
    const int d1 = storeDrives();
    ASSERT_GT(d1, 0);
    tMotorData motor;
    motor.StandardDrive = d1;
    // A 400 W servo in basic units: 6000 rpm = 100 rev/s, 0.26 kg·cm² = 2.6e-5 kg·m²,
    // 1.3 kg x 9.80665 = 12.748645 N.
    motor.MaxSpeed = 100;
    motor.NominalTorque = 1.27;
    motor.MaxTorque = 3.82;
    motor.Inertia = 2.6e-5;
    motor.Kt = 0.47;
    motor.Weight = 12.748645;
    motor.BrakeInertia = 6e-7;
    // 0.25 kg x 9.80665 = 2.4516625 N.
    motor.BrakeWeight = 2.4516625;
    motor.Comment = "Line one\r\nLine two";
    ASSERT_TRUE(mbFctWriteMotorData(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "K10",
                                    motor));

    tMotorData read;
    read.ProductKey = "K10";
    ASSERT_TRUE(
        mbFctReadMotorData(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "k10", read));
    // The motor was asked for as "k10", so this also shows that the product key is matched in any
    // letter case.
    EXPECT_EQ(read.Drive, "D1");
    EXPECT_EQ(read.StandardDrive, d1);
    // The measures are compared exactly: they are stored and read as doubles in basic units, so a
    // conversion or rounding on the way would show up here.
    EXPECT_EQ(read.MaxSpeed, 100);
    EXPECT_EQ(read.Inertia, 2.6e-5);
    EXPECT_EQ(read.Weight, 12.748645);
    EXPECT_EQ(read.BrakeWeight, 2.4516625);
    EXPECT_EQ(read.GearRatio, 0);
    EXPECT_EQ(read.Comment, "Line one\r\nLine two");

    // K20 has no standard data yet: it reads with every measure 0 and no standard drive.
    tMotorData empty;
    ASSERT_TRUE(
        mbFctReadMotorData(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "K20", empty));
    // A dash stands for no standard drive.
    EXPECT_EQ(empty.Drive, "-");
    EXPECT_EQ(empty.NominalTorque, 0);

    std::vector<tMotorData> family;
    ASSERT_EQ(
        mnFctReadFamilyMotors(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", family), 2);
    // K10 leads the family although K20 was added first.
    EXPECT_EQ(family[0].ProductKey, "K10");
    EXPECT_EQ(family[0].Kt, 0.47);
    EXPECT_EQ(family.size(), 2u);

    // K20's empty torques sort first and count as 0.
    double minRated, maxRated, minPeak, maxPeak;
    ASSERT_TRUE(mbFctReadTorqueRange(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                     minRated, maxRated, minPeak, maxPeak));
    // K10 is rated at 1.27 and K20 has no torque, so the range of rated torques runs from 0 to
    // 1.27.
    EXPECT_EQ(minRated, 0);
    EXPECT_EQ(maxRated, 1.27);
    EXPECT_EQ(maxPeak, 3.82);
}

TEST_F(CatalogRoundTrip, DrivesWithVoltagesReadBackInNameOrderAndEditInPlace) {
    const int d1 = storeDrives();
    std::vector<tDrive> drives;
    ASSERT_EQ(mnFctReadMotorDrives(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "K10",
                                   drives),
              2);
    // The drives went in as D2, D1 and come out as D1, D2, so from here on index 1 means D2.
    EXPECT_EQ(drives[0].Name, "D1");
    EXPECT_EQ(drives[0].ID, d1);
    EXPECT_EQ(drives[0].SupplyVoltage, 230);
    EXPECT_EQ(drives[1].Name, "D2");
    EXPECT_EQ(drives[1].MaxTorque, 3.9);

    // Saving the reloaded list again edits the same rows and adds none.
    drives[1].SupplyVoltage = 480;
    // With -1 no drive's ID is asked for, and the writer leaves the value untouched.
    int position = -1;
    ASSERT_TRUE(mnFctWriteMotorDrives(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                      "K10", drives, std::vector<int>{}, position));
    EXPECT_EQ(position, -1);
    EXPECT_EQ(count(file, "SELECT count(*) FROM Drives"), 2);
    double volts = 0;
    // The name is the return value, and the voltage of the same drive comes back through the last
    // argument.
    EXPECT_EQ(msFctGetDriveName(file, gaUserDbNames, gaUserDbs, drives[1].ID, volts), "D2");
    EXPECT_EQ(volts, 480);

    const int d3 = mnFctAddDrive(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "K10",
                                 drive(-1, "D3", 48, 1.0, 2.0));
    // The new drive gets a row of its own, with an ID above that of D2.
    EXPECT_GT(d3, drives[1].ID);
}

TEST_F(CatalogRoundTrip, CurvesAreReplacedPerDriveAndKindAndReadInSpeedOrder) {
    const int d1 = storeDrives();
    // A curve is identified by its drive and by whether it is the peak one, and each write hands
    // over the whole curve.
    const auto write = [&](bool peak, int driveId, std::vector<tMotorPerformance> points) {
        return mbFctWriteMotorPerformance(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                          "K10", points, peak, driveId);
    };
    // The speeds are given as 6000, 0, 3000, so the writer is seen to accept points in any order.
    ASSERT_TRUE(write(
        true, d1,
        {point(230, true, 6000, 1.1), point(230, true, 0, 3.8), point(230, true, 3000, 3.8)}));
    ASSERT_TRUE(write(false, d1, {point(230, false, 0, 1.27), point(230, false, 6000, 0.9)}));
    // Writing the peak curve again replaces it and leaves the continuous one alone.
    ASSERT_TRUE(write(
        true, d1,
        {point(230, true, 0, 3.8), point(230, true, 2400, 3.8), point(230, true, 6000, 1.1)}));

    std::vector<tMotorPerformance> points;
    // Three points and not six show that the second write replaced the first. The middle speed of
    // 2400, where the first curve had 3000, shows which of the two was kept.
    ASSERT_EQ(mnFctReadMotorPerformance(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                        "K10", points, true, d1),
              3);
    EXPECT_EQ(points[1].Speed, 2400);
    EXPECT_EQ(points[2].Torque, 1.1);
    EXPECT_TRUE(points[0].PeakCurve);
    // The points were built without a drive, so this ID comes from the argument of the write.
    EXPECT_EQ(points[0].DriveID, d1);
    EXPECT_EQ(points[0].BusVoltage, 230);
    EXPECT_EQ(mnFctReadMotorPerformance(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                        "K10", points, false, d1),
              2);

    // A new supply voltage reaches both curves of that drive only.
    ASSERT_TRUE(mbFctWriteBusVoltage(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                     "K10", 115, d1));
    // Three peak points and two continuous points make 5.
    EXPECT_EQ(count(file, "SELECT count(*) FROM MotorPerformance WHERE BusVoltage = 115"), 5);

    // An empty list removes the curve.
    ASSERT_TRUE(write(false, d1, {}));
    EXPECT_EQ(mnFctReadMotorPerformance(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                        "K10", points, false, d1),
              0);
    // The list still held the points of the reading before, so a reader that finds nothing must
    // empty it.
    EXPECT_TRUE(points.empty());
}

TEST_F(CatalogRoundTrip, AdditionalDataLinesReplaceAllLinesOfTheMotor) {
    const auto write = [&](std::vector<tMotorAddData> lines) {
        return mbFctWriteMotorAddData(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                      "K10", lines);
    };
    ASSERT_TRUE(write({line("Protection", "IP65", "", -1, -1), line("Length", "118", "", 3, 6),
                       line("Brake current", "0.3", "A", -1, -1)}));
    // The second write leaves out Protection. Were lines merged or appended, the motor would end
    // up with three or five of them instead of two.
    ASSERT_TRUE(
        write({line("Brake current", "0.3", "A", -1, -1), line("Length", "118", "", 3, 6)}));
    std::vector<tMotorAddData> lines;
    ASSERT_EQ(mnFctReadMotorAddData(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "K10",
                                    lines),
              2);
    EXPECT_EQ(lines[0].Data, "Brake current");
    EXPECT_EQ(lines[0].UnitText, "A");
    // The -1 ids come back as written, which keeps a free unit text such as "A" apart from a line
    // like Length that names its unit by type 3 and unit 6.
    EXPECT_EQ(lines[0].UnitTypeID, -1);
    EXPECT_EQ(lines[1].UnitTypeID, 3);
    EXPECT_EQ(lines[1].UnitID, 6);
    EXPECT_EQ(count(file, "SELECT count(*) FROM MotorAddData"), 2);
}

TEST_F(CatalogRoundTrip, RemovedDriveTakesItsCurvePointsAlong) {
    const int d1 = storeDrives();
    std::vector<tDrive> drives;
    mnFctReadMotorDrives(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "K10", drives);
    const int d2 = drives[1].ID;
    // Both drives get one peak point, so the test can tell removing the points of D1 from removing
    // all points of the motor.
    for (int id : {d1, d2})
        ASSERT_TRUE(mbFctWriteMotorPerformance(
            file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "K10",
            std::vector<tMotorPerformance>{point(230, true, 0, 3.8)}, true, id));
    int position = -1;
    // The first list holds the drives to keep and the second the IDs of the rows to delete.
    ASSERT_TRUE(mnFctWriteMotorDrives(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                      "K10", std::vector<tDrive>{drives[1]}, std::vector<int>{d1},
                                      position));
    EXPECT_EQ(count(file, "SELECT count(*) FROM Drives"), 1);
    EXPECT_EQ(
        count(file, "SELECT count(*) FROM MotorPerformance WHERE DriveID = " + std::to_string(d2)),
        1);
    // A point left behind by D1 would count here, because its DriveID would name a drive that is
    // gone.
    EXPECT_EQ(orphanRows(file), 0);
}

TEST_F(CatalogRoundTrip, WritersOfAMotorThatDoesNotExistReportAndWriteNothing) {
    // Each case pairs a write that must fail with the code of the message it must show.
    struct Writer {
        std::function<bool()> write;
        int code;
    };
    const std::vector<Writer> writers = {
        {[&] {
             return mbFctWriteMotorAddData(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                           "NONE",
                                           std::vector<tMotorAddData>{line("a", "b", "", -1, -1)});
         },
         1010},
        {[&] {
             return mbFctWriteMotorPerformance(
                 file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line", "NONE",
                 std::vector<tMotorPerformance>{point(1, true, 0, 1)}, true, 0);
         },
         1012},
        {[&] {
             // Index 0 asks for the ID of the only drive in the list, which never gets a row.
             int position = 0;
             return mnFctWriteMotorDrives(file, gaUserDbNames, gaUserDbs, "Acme Motion", "AC Line",
                                          "NONE", std::vector<tDrive>{drive(-1, "D", 1, 1, 1)},
                                          std::vector<int>{}, position);
         },
         1011},
        {[&] {
             // This case needs a family that does not exist: with a known family, an unknown
             // product key is not an error but adds the motor.
             tMotorData motor;
             return mbFctWriteMotorData(file, gaUserDbNames, gaUserDbs, "Acme Motion", "No Family",
                                        "K1", motor);
         },
         1009},
    };
    for (const Writer& writer : writers) {
        // Without clearing, the codes of earlier writers would still be in the list and the
        // comparison with a single code would fail.
        messages.clear();
        EXPECT_FALSE(writer.write());
        EXPECT_EQ(messages.codes(), std::vector<int>{writer.code});
    }
    // SetUp puts no rows in these three tables, so a sum of 0 proves that none of the writers left
    // anything behind.
    EXPECT_EQ(count(file, "SELECT count(*) FROM MotorAddData") +
                  count(file, "SELECT count(*) FROM MotorPerformance") +
                  count(file, "SELECT count(*) FROM Drives"),
              0);
    // K10 and K20 from SetUp are still the only motors.
    EXPECT_EQ(count(file, "SELECT count(*) FROM MotorData"), 2);
}

TEST_F(CatalogRoundTrip, StandardDataOfANewProductKeyAddTheMotorRow) {
    tMotorData motor;
    // The motor has no drives yet, so -1 stands for no standard drive. The writer stores that as 0
    // and also changes it in the caller's struct, which is checked after the write.
    motor.StandardDrive = -1;
    motor.NominalTorque = 2.39;
    ASSERT_TRUE(mbFctWriteMotorData(file, gaUserDbNames, gaUserDbs, "Acme Motion", "Steppers", "S1",
                                    motor));
    EXPECT_EQ(motor.StandardDrive, 0);
    tMotorData read;
    ASSERT_TRUE(
        mbFctReadMotorData(file, gaUserDbNames, gaUserDbs, "Acme Motion", "Steppers", "S1", read));
    EXPECT_EQ(read.NominalTorque, 2.39);
    EXPECT_EQ(read.Drive, "-");
    EXPECT_EQ(orphanRows(file), 0);
}

TEST_F(CatalogRoundTrip, AListedNameInAnyLetterCaseFindsTheCatalog) {
    // The tree rebuilds file names as the catalog name followed by ".UDB".
    gaUserDbNames[0] = "servo.udb";
    EXPECT_TRUE(mbFctAddManufacturer("SERVO.UDB", gaUserDbNames, gaUserDbs, "Corvid"));
    std::vector<std::string> names;
    std::vector<int> ids;
    // The two manufacturers from SetUp and Corvid make 3, so both spellings reached the same
    // catalog.
    EXPECT_EQ(mnFctReadManufacturers("Servo.UDB", gaUserDbNames, gaUserDbs, names, ids), 3);
    // A file that is not listed reads as 0 entries, and the three names from the reading before
    // are cleared.
    EXPECT_EQ(mnFctReadManufacturers("Other.UDB", gaUserDbNames, gaUserDbs, names, ids), 0);
    EXPECT_TRUE(names.empty());
}

}  // namespace
