// Deleting catalog items with everything below them, checked by SQL over every table.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "catalog/data/basCatalogDeletion.h"
#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basIniFile.h"
#include "common/basCatalogLists.h"
#include "common/basResText.h"
#include "platform/Db.h"
#include "platform/Files.h"
#include "tests/catalog/data/CatalogFixture.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/SqlFixture.h"

using catalog_testing::CatalogTest;

namespace {

// Two manufacturers; Acme has families Servo (motors A1, A2) and Step (S1), Brio has a family
// also named Servo (B1). Every motor has drives D1 and D2, a curve of two points for each and
// two data lines.
class Deletion : public CatalogTest {
  protected:
    void SetUp() override {
        file = createCatalog("Plant");
        testing_support::createDatabase(
            path(file),
            "BEGIN;"
            "INSERT INTO ManufacturerInfo (Name) VALUES ('Acme'), ('Brio');"
            "INSERT INTO MotorFamilies (Name, Manufacturer, MotorTypeID) VALUES "
            "  ('Servo', 1, 18), ('Step', 1, 15), ('Servo', 2, 18);"
            "INSERT INTO MotorData (Manufacturer, MotorFamily, ProductKey) VALUES "
            "  (1, 1, 'A1'), (1, 1, 'A2'), (1, 2, 'S1'), (2, 3, 'B1');"
            "INSERT INTO Drives (Name, MotorID) SELECT d.Name, m.ID FROM MotorData m, "
            "  (SELECT 'D1' AS Name UNION ALL SELECT 'D2') d;"
            "INSERT INTO MotorPerformance (MotorID, DriveID, PeakCurve, Speed) "
            "  SELECT MotorID, ID, -1, s.Speed FROM Drives, (SELECT 0 AS Speed UNION ALL "
            "  SELECT 3000) s;"
            "INSERT INTO MotorAddData (ID, \"Data\") SELECT ID, l.Data FROM MotorData, "
            "  (SELECT 'IP' AS Data UNION ALL SELECT 'Flange') l;"
            "COMMIT;");
        // Filled by another program: the catalog program reads it anew.
        reopen();
        ASSERT_EQ(orphanRows(file), 0);
        ASSERT_EQ(rows("MotorPerformance"), 4 * 2 * 2);
    }

    int rows(const std::string& table) { return count(file, "SELECT count(*) FROM " + table); }
    std::string keys() {
        return testing_support::queryText(
            path(file),
            "SELECT group_concat(ProductKey) FROM (SELECT ProductKey FROM MotorData "
            "ORDER BY ProductKey)");
    }

    std::string file;
};

TEST_F(Deletion, MotorTakesItsDrivesCurvesAndDataLines) {
    mSubDeleteCatalogItem("a1", 4, file, "acme", "servo");
    EXPECT_EQ(keys(), "A2,B1,S1");
    EXPECT_EQ(rows("Drives"), 3 * 2);
    EXPECT_EQ(rows("MotorPerformance"), 3 * 2 * 2);
    EXPECT_EQ(rows("MotorAddData"), 3 * 2);
    EXPECT_EQ(orphanRows(file), 0);
}

TEST_F(Deletion, FamilyGoesOnlyUnderItsOwnManufacturer) {
    mSubDeleteCatalogItem("Servo", 3, file, "Acme", "");
    EXPECT_EQ(keys(), "B1,S1");
    EXPECT_EQ(rows("MotorFamilies"), 2);
    EXPECT_EQ(rows("Drives"), 2 * 2);
    EXPECT_EQ(orphanRows(file), 0);
}

TEST_F(Deletion, ManufacturerTakesEveryFamilyAndMotorBelowIt) {
    mSubDeleteCatalogItem("Acme", 2, file, "", "");
    EXPECT_EQ(keys(), "B1");
    EXPECT_EQ(rows("ManufacturerInfo"), 1);
    EXPECT_EQ(rows("MotorFamilies"), 1);
    EXPECT_EQ(rows("MotorPerformance"), 2 * 2);
    EXPECT_EQ(rows("MotorAddData"), 2);
    EXPECT_EQ(orphanRows(file), 0);
}

TEST_F(Deletion, NamesThatResolveToNothingDeleteNothing) {
    mSubDeleteCatalogItem("Servo", 3, file, "Gone", "");
    mSubDeleteCatalogItem("A1", 4, file, "Acme", "Step");
    mSubDeleteCatalogItem("Acme", 2, "Other.UDB", "", "");
    EXPECT_EQ(keys(), "A1,A2,B1,S1");
    EXPECT_EQ(rows("MotorPerformance"), 4 * 2 * 2);
}

// A step that fails partway (here the curve points refuse to go) takes the whole deletion back:
// the manufacturer, its families, motors, drives and data lines all stay, and the user is told.
TEST_F(Deletion, FailureMidwayLeavesEverythingAsItWas) {
    testing_support::createDatabase(path(file),
                                    "CREATE TRIGGER refuse BEFORE DELETE ON MotorPerformance "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    reopen();
    for (const int level : {2, 3, 4}) {
        const char* item = level == 2 ? "Acme" : level == 3 ? "Servo" : "A1";
        mSubDeleteCatalogItem(item, level, file, "Acme", "Servo");
        EXPECT_EQ(keys(), "A1,A2,B1,S1") << "level " << level;
        EXPECT_EQ(rows("ManufacturerInfo"), 2) << "level " << level;
        EXPECT_EQ(rows("MotorFamilies"), 3) << "level " << level;
        EXPECT_EQ(rows("Drives"), 4 * 2) << "level " << level;
        EXPECT_EQ(rows("MotorAddData"), 4 * 2) << "level " << level;
        EXPECT_EQ(rows("MotorPerformance"), 4 * 2 * 2) << "level " << level;
        ASSERT_EQ(messages.shown().size(), 1u) << "level " << level;
        EXPECT_EQ(messages.shown()[0].textNumber, 168);
        EXPECT_EQ(messages.shown()[0].code, 1018);
        EXPECT_EQ(messages.shown()[0].additionalText, item);
        messages.clear();
    }
}

TEST_F(Deletion, CatalogFileLeavesDiskListAndOpenCatalogs) {
    // Registered as typed; the tree passes the catalog name followed by ".UDB".
    createCatalog("Another.udb");
    ASSERT_EQ(gaUserDbNames, (std::vector<std::string>{"Another.udb", "Plant.UDB"}));
    mSubDeleteCatalogItem("Another.UDB", 1, "Another.UDB", "", "");
    EXPECT_FALSE(platform::fileExists(path("Another.udb")));
    EXPECT_EQ(gaUserDbNames.size(), 1u);
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"Plant.UDB"}));
    ASSERT_EQ(gaUserDbs.size(), 1u);
    EXPECT_TRUE(gaUserDbs[0] && gaUserDbs[0]->isOpen());
    EXPECT_TRUE(messages.shown().empty());
}

// A catalog that another program holds open in write-ahead log mode (a database browser set it;
// the setting stays in the file) has that program's log and shared-memory file beside it. Deleted,
// it takes them along: a new catalog of that name, made from a template in that mode too, would
// otherwise take the deleted catalog's changes for its own.
TEST_F(Deletion, ACatalogFileTakesTheLogBesideItAlong) {
    const std::string another = createCatalog("Another");
    const std::string target = path(another);
    testing_support::createDatabase(target, "PRAGMA journal_mode = WAL;");
    testing_support::OtherProgram other(target);
    ASSERT_EQ(other.run("INSERT INTO ManufacturerInfo (Name) VALUES ('In the log');"), "");
    reopen();
    mSubDeleteCatalogItem(another, 1, another, "", "");
    ASSERT_FALSE(platform::fileExists(target));
    for (const char* side : {"-wal", "-shm"}) EXPECT_FALSE(platform::fileExists(target + side));
    testing_support::createDatabase(path("Template.Udb"), "PRAGMA journal_mode = WAL;");
    ASSERT_EQ(createCatalog("Another"), another);
    EXPECT_EQ(count(another, "SELECT count(*) FROM ManufacturerInfo"), 0);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Deletion, ListedNameWithAFolderPartNeverDeletesOutsideTheProgramFolder) {
    testing_support::TempFolder outside;
    testing_support::createDatabase(outside.file("Victim.UDB"), "CREATE TABLE t (a);");
    const std::string folderName =
        std::filesystem::path(outside.path()).parent_path().filename().string();
    const std::string listed = "../" + folderName + "/Victim.UDB";
    // A hand-edited settings file lists a catalog outside the program folder.
    testing_support::writeTextFile(path("Motalog.Ini"),
                                   "[User Databases]\nNumber Of Databases=2\n"
                                   "Database1=Plant.UDB\nDatabase2=" +
                                       listed + "\n");
    mbFctReadIniFile(path("Motalog.Ini"));
    mSubDeleteCatalogItem(listed, 1, listed, "", "");
    EXPECT_TRUE(platform::fileExists(outside.file("Victim.UDB")));
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"Plant.UDB"}));
}

// What the deletion question counts below each item. Every motor has two drives with a peak
// curve each; A1's drive D1 also gets a continuous curve here, a third curve of A1.
TEST_F(Deletion, ContentsCountWhatGoesWithEachItem) {
    testing_support::createDatabase(
        path(file),
        "INSERT INTO MotorPerformance (MotorID, DriveID, PeakCurve, Speed) SELECT MotorID, ID, 0, "
        "s.Speed FROM Drives, (SELECT 0 AS Speed UNION ALL SELECT 2000) s WHERE Name = 'D1' AND "
        "MotorID = (SELECT ID FROM MotorData WHERE ProductKey = 'A1');");
    reopen();
    struct Case {
        const char* item;
        int level;
        const char* manufacturer;
        const char* family;
        tDeletionContents expected;
    };
    const Case cases[] = {
        // A1: its 2 drives, 2 additional data rows and 2 peak curves plus the continuous one.
        {"A1", 4, "Acme", "Servo", {0, 0, 0, 2, 2, 3}},
        // Acme's Servo: A1 and A2, 2 drives and 2 additional data rows each, 3 + 2 curves.
        {"Servo", 3, "Acme", "", {0, 0, 2, 4, 4, 5}},
        // Acme: Servo and Step, motors A1, A2, S1.
        {"Acme", 2, "", "", {0, 2, 3, 6, 6, 7}},
        // The whole catalog: 2 makers, 3 families, 4 motors with 8 drives, 8 additional data
        // rows and 9 curves.
        {"", 1, "", "", {2, 3, 4, 8, 8, 9}},
        // A family that is not there holds nothing.
        {"Gone", 3, "Acme", "", {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::optional<tDeletionContents> read = mtFctDeletionContents(
            c.level == 1 ? file : c.item, c.level, file, c.manufacturer, c.family);
        ASSERT_TRUE(read.has_value()) << c.item;
        const tDeletionContents& got = *read;
        EXPECT_EQ(got.Manufacturers, c.expected.Manufacturers) << c.item;
        EXPECT_EQ(got.Families, c.expected.Families) << c.item;
        EXPECT_EQ(got.Motors, c.expected.Motors) << c.item;
        EXPECT_EQ(got.Drives, c.expected.Drives) << c.item;
        EXPECT_EQ(got.AddData, c.expected.AddData) << c.item;
        EXPECT_EQ(got.Curves, c.expected.Curves) << c.item;
    }
    EXPECT_EQ(msFctDeletionContentsText({0, 0, 2, 4, 4, 5}, 3),
              "Deleted with it:\r\nMotors: 2\r\nDrives: 4\r\nAdditional data rows: "
              "4\r\nPerformance curves: 5");
    EXPECT_EQ(msFctDeletionContentsText({0, 0, 0, 2, 1, 3}, 4),
              "Deleted with it:\r\nDrives: 2\r\nAdditional data rows: 1\r\nPerformance "
              "curves: 3");
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace

namespace deletion_test {

namespace fs = std::filesystem;

// What became of the catalog file under the open program: write-protected, overwritten in place
// with other bytes, or emptied in place; each with the text and code of its cause.
struct Blocked {
    const char* name;
    std::function<void(const std::string&)> apply;
    int text;
    int code;
};

void PrintTo(const Blocked& b, std::ostream* os) { *os << b.name; }

class DeletionRefused : public Deletion, public ::testing::WithParamInterface<Blocked> {
  protected:
    void expectCauseShown() const {
        ASSERT_GE(messages.shown().size(), 1u);
        const auto& shown = messages.shown()[0];
        EXPECT_EQ(shown.textNumber, GetParam().text);
        EXPECT_EQ(shown.code, GetParam().code);
        EXPECT_EQ(shown.additionalText, path(file) + "\r\n\r\n" + msFctResText(181));
    }
};

// No item of a catalog that takes no change is offered for deletion: the question is not asked,
// the cause is told instead, and no count of nothing stands for contents that cannot be read.
TEST_P(DeletionRefused, NoItemIsOfferedAndNothingIsCounted) {
    GetParam().apply(path(file));
    const std::string before = testing_support::readTextFile(path(file));
    struct Item {
        const char* item;
        int level;
        const char* manufacturer;
        const char* family;
    };
    const Item items[] = {
        {"", 1, "", ""}, {"Acme", 2, "", ""}, {"Servo", 3, "Acme", ""}, {"A1", 4, "Acme", "Servo"}};
    for (const Item& i : items) {
        SCOPED_TRACE(i.level);
        messages.clear();
        const std::string item = i.level == 1 ? file : i.item;
        EXPECT_FALSE(mtFctContentsToDelete(item, i.level, file, i.manufacturer, i.family));
        EXPECT_EQ(messages.shown().size(), 1u);
        expectCauseShown();
    }
    EXPECT_EQ(testing_support::readTextFile(path(file)), before);
}

// The whole catalog asked for directly keeps its file and its place in the list, as every row of
// it is kept: its protection, or the damage, is told with the file.
TEST_P(DeletionRefused, TheWholeCatalogKeepsItsFile) {
    GetParam().apply(path(file));
    const std::string before = testing_support::readTextFile(path(file));
    mSubDeleteCatalogItem(file, 1, file, "", "");
    expectCauseShown();
    EXPECT_TRUE(fs::exists(path(file)));
    EXPECT_EQ(testing_support::readTextFile(path(file)), before);
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{file}));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, DeletionRefused,
    ::testing::Values(
        Blocked{"WriteProtected",
                [](const std::string& p) {
                    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read);
                },
                184, 2022},
        Blocked{"Overwritten", [](const std::string& p) { testing_support::overwriteInPlace(p); },
                185, 2034},
        Blocked{"Emptied", [](const std::string& p) { fs::resize_file(p, 0); }, 185, 2034}),
    [](const ::testing::TestParamInfo<Blocked>& info) { return info.param.name; });

// A listed catalog whose file was gone before the program opened it: a command on it says that
// the file no longer exists, where it was looked for, instead of calling it damaged.
TEST_F(Deletion, AListedCatalogWithoutItsFileIsSaidToBeGone) {
    testing_support::createDatabase(path("Damaged.UDB"), "CREATE TABLE t (a);");
    mSubRegisterDatabaseFile("Gone.UDB");
    mSubRegisterDatabaseFile("Damaged.UDB");
    reopen();
    messages.clear();
    EXPECT_FALSE(mbFctCatalogOpened("Gone.UDB"));
    EXPECT_FALSE(mbFctCatalogOpened("Damaged.UDB"));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].textNumber, 187);
    EXPECT_EQ(messages.shown()[0].code, 2035);
    EXPECT_EQ(messages.shown()[0].additionalText, path("Gone.UDB"));
    EXPECT_EQ(messages.shown()[1].textNumber, 44);
    EXPECT_EQ(messages.shown()[1].code, 2013);
    EXPECT_EQ(messages.shown()[1].additionalText, "Damaged.UDB");
}

}  // namespace deletion_test
