// One catalog motor read by the names picked for it, as both programs read it.

#include <gtest/gtest.h>

#include <string>

#include "common/basCatalogLists.h"
#include "common/basCatalogMotor.h"
#include "platform/Files.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"

namespace {

// Two makers with a family of the same name; motors with a standard drive, none (0 and -1), and
// one whose standard drive was removed.
constexpr const char* kRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'First'), (2, 'Second');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES
  (1, 'Servo', 1, 18), (2, 'Servo', 2, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, StandardDrive, MaxSpeed,
                       NominalTorque, MaxTorque, Inertia, Kt, Weight, BrakeInertia, BrakeWeight,
                       GearRatio, GearInertia, Comment) VALUES
  (1, 1, 1, 'M-DRIVE', 5, 50, 2, 6, 1e-4, 0.8, 29.4, 1e-5, 4.9, 0, 0, 'With drive'),
  (2, 1, 1, 'M-NONE', 0, 50, 2, 6, 1e-4, 0.8, 29.4, 0, 0, 5, 2e-6, NULL),
  (3, 1, 1, 'M-NEGATIVE', -1, 50, 2, 6, 1e-4, 0.8, 29.4, 0, 0, 0, 0, ''),
  (4, 1, 1, 'M-REMOVED', 9, 50, 2, 6, 1e-4, 0.8, 29.4, 0, 0, 0, 0, ''),
  (5, 2, 2, 'S-ONLY', 0, 50, 2, 6, 1e-4, 0.8, 29.4, 0, 0, 0, 0, '');
INSERT INTO Drives (ID, Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID, SupplyVoltage)
VALUES (5, 'D-230', 1, 2, 6, 55, 230);
)sql";

// Gives each test its own program folder holding one user catalog, Pick.UDB, registered and opened
// through the global lists. Tests look motors up by catalog, maker and key, and find the result in
// the shared motor member, which successive reads in one test overwrite.
class CatalogMotor : public ::testing::Test {
  protected:
    CatalogMotor() {
        // The copy has to come first: kRows only inserts, so its tables must already be there from
        // the template.
        EXPECT_TRUE(
            platform::copyFile(folder.file("Template.Udb"), folder.file("Pick.UDB"), false));
        testing_support::createDatabase(folder.file("Pick.UDB"), kRows);
        gaUserDbNames = {"Pick.UDB"};
        EXPECT_TRUE(mbFctOpenCatalogDatabases(false));
    }
    // The lists are globals that outlive the fixture. Closing here, in the destructor body,
    // releases the catalog before the folder member is destroyed, and emptying the names keeps
    // Pick.UDB out of the next test.
    ~CatalogMotor() override {
        mSubCloseCatalogDatabases(false);
        gaUserDbNames = {};
    }

    // The family is fixed to "Servo", which both makers have, so the maker alone decides which
    // family's motors are searched.
    bool read(const std::string& catalog, const std::string& maker, const std::string& key) {
        return mbFctReadMotorData(catalog, gaUserDbNames, gaUserDbs, maker, "Servo", key, motor);
    }

    testing_support::TempProgramFolder folder;
    tMotorData motor;
};

TEST_F(CatalogMotor, StandardDataAndTheStandardDrivesName) {
    // Catalog and key are written in another letter case than "Pick.UDB" and "M-DRIVE", so this
    // also shows that neither lookup depends on case. StandardDrive 5 leads to the Drives row with
    // ID 5, D-230.
    ASSERT_TRUE(read("pick.udb", "First", "m-drive"));
    EXPECT_EQ(motor.Drive, "D-230");
    EXPECT_EQ(motor.StandardDrive, 5);
    EXPECT_DOUBLE_EQ(motor.MaxSpeed, 50);
    EXPECT_DOUBLE_EQ(motor.NominalTorque, 2);
    EXPECT_DOUBLE_EQ(motor.MaxTorque, 6);
    EXPECT_DOUBLE_EQ(motor.Inertia, 1e-4);
    EXPECT_DOUBLE_EQ(motor.Kt, 0.8);
    EXPECT_DOUBLE_EQ(motor.Weight, 29.4);
    EXPECT_DOUBLE_EQ(motor.BrakeInertia, 1e-5);
    EXPECT_DOUBLE_EQ(motor.BrakeWeight, 4.9);
    EXPECT_EQ(motor.Comment, "With drive");
}

TEST_F(CatalogMotor, MotorsWithoutAStandardDrive) {
    ASSERT_TRUE(read("Pick.UDB", "First", "M-NONE"));
    // StandardDrive 0 and -1 both mean no drive and give "-", whereas 9, an ID without a Drives
    // row, gives an empty name.
    EXPECT_EQ(motor.Drive, "-");
    EXPECT_EQ(motor.Comment, "");  // an empty comment, the measures still read
    EXPECT_DOUBLE_EQ(motor.GearRatio, 5);
    EXPECT_DOUBLE_EQ(motor.GearInertia, 2e-6);
    ASSERT_TRUE(read("Pick.UDB", "First", "M-NEGATIVE"));
    EXPECT_EQ(motor.Drive, "-");
    // A standard drive that was removed leaves the name empty; the motor is still read.
    ASSERT_TRUE(read("Pick.UDB", "First", "M-REMOVED"));
    EXPECT_EQ(motor.Drive, "");
}

TEST_F(CatalogMotor, NamesThatLeadNowhere) {
    // A leftover value, so that the checks after the failed read prove the motor was reset and not
    // left as it was.
    motor.Weight = 99;
    // The key exists under a family of that name of another maker only.
    EXPECT_FALSE(read("Pick.UDB", "First", "S-ONLY"));
    EXPECT_EQ(motor.Weight, 0);
    EXPECT_EQ(motor.Drive, "");
    // Only the unlisted catalog name makes this fail: the next line finds the same maker and key
    // in Pick.UDB.
    EXPECT_FALSE(read("Other.UDB", "Second", "S-ONLY"));
    EXPECT_TRUE(read("Pick.UDB", "Second", "S-ONLY"));
}

TEST_F(CatalogMotor, AMissingMotorIsToldApartFromACatalogThatCannotBeRead) {
    // Calls the status form directly, since read() returns only true or false and cannot tell the
    // failures apart.
    const auto status = [&](const std::string& catalog, const std::string& key) {
        return readCatalogMotorData(catalog, gaUserDbNames, gaUserDbs, "First", "Servo", key,
                                    motor);
    };
    EXPECT_EQ(status("Pick.UDB", "M-DRIVE"), ReadStatus::Read);
    EXPECT_EQ(status("Pick.UDB", "NO-SUCH-KEY"), ReadStatus::NotFound);
    EXPECT_EQ(status("Other.UDB", "M-DRIVE"), ReadStatus::NotOpen);
    // The catalog stays open but its motor table is gone.
    gaUserDbs[0]->execute("ALTER TABLE MotorData RENAME TO MotorDataGone");
    // The connection is still listed and open, so this is neither NotOpen nor NotFound.
    EXPECT_EQ(status("Pick.UDB", "M-DRIVE"), ReadStatus::Unreadable);
    EXPECT_FALSE(read("Pick.UDB", "First", "M-DRIVE"));
}

TEST_F(CatalogMotor, DriveNameByItsID) {
    // No drive has -1 volts, so the value shows whether the call wrote to it: ID 5 sets 230, while
    // the unknown ID 6 leaves -1 standing.
    double volts = -1;
    EXPECT_EQ(msFctGetDriveName("Pick.UDB", gaUserDbNames, gaUserDbs, 5, volts), "D-230");
    EXPECT_EQ(volts, 230);
    volts = -1;
    EXPECT_EQ(msFctGetDriveName("Pick.UDB", gaUserDbNames, gaUserDbs, 6, volts), "");
    EXPECT_EQ(volts, -1);
}

}  // namespace
