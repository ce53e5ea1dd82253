/*
 * Puts the catalog program into a known state before a test and back after it, and offers helpers
 * that make, reopen and query catalogs on disk. The settings, the open catalogs and the name entry
 * dialog are shared by the whole process, so whatever the constructor or a test sets up must be
 * undone in the destructor. Counts are read from the catalog file by SQL rather than through the
 * catalog readers, so they check the writers independently.
 */
#include "tests/catalog/data/CatalogFixture.h"

#include "catalog/data/CatalogReading.h"
#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basIniFile.h"
#include "common/basCatalogLists.h"
#include "common/basProgram.h"
#include "tests/support/SqlFixture.h"

namespace catalog_testing {

// The members are constructed before this body runs, so the folder already exists when its path is
// asked for.
CatalogTest::CatalogTest() {
    selectProgram(Program::Catalog);
    // A settings file that does not exist gives every setting and catalog list its default.
    mbFctReadIniFile(folder.file("Missing.Ini"));
}

CatalogTest::~CatalogTest() {
    // The databases close first, while their folder still exists: folder is a member and is
    // destroyed only after this body ends.
    mSubCloseCatalogDatabases(false);
    setNameEntryDialog(nullptr);
    mbFctReadIniFile(folder.file("Missing.Ini"));
    selectProgram(Program::Sizing);
}

std::string CatalogTest::createCatalog(const std::string& typedName) {
    // The lambda keeps its own copy of the name and answers as if the user had confirmed it. The
    // dialog set before is put back right after the call, so it answers later questions again.
    auto previous = setNameEntryDialog([typedName](int, const std::string&) {
        return NameEntry{true, typedName};
    });
    std::string file;
    const bool created = mbFctCreateDatabase(file);
    setNameEntryDialog(previous);
    // An ASSERT cannot be used in a function that returns a value, so a failure is recorded here
    // and the test goes on.
    EXPECT_TRUE(created) << typedName;
    reopen();
    return file;
}

void CatalogTest::reopen() { reopenCatalogs(); }

void CatalogTest::expectMessage(int text, int code) const {
    if (text == 0) {
        EXPECT_TRUE(messages.shown().empty());
        return;
    }
    // The size is asserted before element 0 is read. A failed ASSERT leaves only this helper, not
    // the test that called it.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].textNumber, text);
    EXPECT_EQ(messages.shown()[0].code, code);
}

int CatalogTest::count(const std::string& catalogFile, const std::string& sql) const {
    // The leading 0 turns an empty result into 0 instead of an exception, and leaves a count as it
    // is: "12" becomes "012", which stoi reads in base ten as 12.
    return std::stoi("0" + testing_support::queryText(folder.file(catalogFile), sql));
}

int CatalogTest::orphanRows(const std::string& catalogFile) const {
    // A motor counts once even if both its references are broken, and its family must belong to
    // the same manufacturer. A curve point's drive is checked only when DriveID is above 0, and
    // must then belong to the point's motor.
    return count(catalogFile,
                 "SELECT "
                 "(SELECT count(*) FROM MotorFamilies WHERE Manufacturer NOT IN "
                 "  (SELECT ID FROM ManufacturerInfo)) + "
                 "(SELECT count(*) FROM MotorData WHERE Manufacturer NOT IN "
                 "  (SELECT ID FROM ManufacturerInfo) OR MotorFamily NOT IN "
                 "  (SELECT ID FROM MotorFamilies WHERE MotorFamilies.Manufacturer = "
                 "   MotorData.Manufacturer)) + "
                 "(SELECT count(*) FROM Drives WHERE MotorID NOT IN (SELECT ID FROM MotorData)) + "
                 "(SELECT count(*) FROM MotorPerformance WHERE MotorID NOT IN "
                 "  (SELECT ID FROM MotorData) OR (DriveID > 0 AND DriveID NOT IN "
                 "  (SELECT ID FROM Drives WHERE Drives.MotorID = MotorPerformance.MotorID))) + "
                 "(SELECT count(*) FROM MotorAddData WHERE ID NOT IN (SELECT ID FROM MotorData))");
}

std::string olderCatalogSql(bool withRows) {
    std::string sql =
        "CREATE TABLE ManufacturerInfo (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT);"
        "CREATE TABLE MotorFamilies (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, "
        "  Manufacturer INTEGER, MotorTypeID INTEGER);"
        "CREATE TABLE MotorData (ID INTEGER PRIMARY KEY AUTOINCREMENT, Manufacturer INTEGER, "
        "  MotorFamily INTEGER, ProductKey TEXT, StandardDrive INTEGER, MaxSpeed DOUBLE, "
        "  NominalTorque DOUBLE, MaxTorque DOUBLE, Inertia DOUBLE, Kt DOUBLE, Weight DOUBLE, "
        "  BrakeInertia DOUBLE, BrakeWeight DOUBLE, GearRatio DOUBLE, GearInertia DOUBLE, "
        "  Comment TEXT);"
        "CREATE TABLE Drives (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, MotorID INTEGER, "
        "  RatedTorque DOUBLE, MaxTorque DOUBLE, TorqueUnitID INTEGER);"
        "CREATE TABLE MotorPerformance (MotorID INTEGER, Speed DOUBLE, SpeedUnitID INTEGER, "
        "  Torque DOUBLE, TorqueUnitID INTEGER);"
        "CREATE TABLE MotorAddData (ID INTEGER, Data TEXT, Value TEXT, UnitText TEXT, "
        "  UnitTypeID INTEGER, UnitID INTEGER);";
    if (!withRows) return sql;
    // The rows refer to one another by the literal ID 1, which holds only in newly created tables.
    return sql +
           "INSERT INTO ManufacturerInfo (Name) VALUES ('Old Maker');"
           "INSERT INTO MotorFamilies (Name, Manufacturer, MotorTypeID) VALUES ('Old Servo', 1, "
           "18);"
           "INSERT INTO MotorData (Manufacturer, MotorFamily, ProductKey, StandardDrive, "
           "  NominalTorque, MaxTorque) VALUES (1, 1, 'OLD-1', 1, 1.2, 3.6);"
           "INSERT INTO Drives (Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID) "
           "  VALUES ('Old Drive', 1, 1.2, 3.6, 55);"
           // The motor's curve, stored before points knew their drive or curve.
           "INSERT INTO MotorPerformance VALUES (1, 3000, 11, 1.0, 55);"
           "INSERT INTO MotorPerformance VALUES (1, 0, 11, 1.2, 55);";
}

}  // namespace catalog_testing
