// Opening and closing the registered catalogs, as both programs do it.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/CatalogAccess.h"
#include "common/basCatalogLists.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "platform/Db.h"
#include "platform/Files.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"

namespace {

// The two tables every catalog has: without them it lists nothing.
constexpr const char* kCatalogTables =
    "CREATE TABLE MotorFamilies (ID INTEGER PRIMARY KEY);"
    "CREATE TABLE MotorData (ID INTEGER PRIMARY KEY);";

class CatalogLists : public ::testing::Test {
  protected:
    CatalogLists() {
        for (const char* name : {"A.UDB", "b.udb", "Maker.MFD"})
            testing_support::createDatabase(folder.file(name), kCatalogTables);
        gaUserDbNames = {"A.UDB", "", "Missing.UDB", "B.UDB", "../A.UDB"};
        gaManufacturerDbNames = {"Maker.MFD"};
    }
    ~CatalogLists() override {
        mSubCloseCatalogDatabases(false);
        gaUserDbNames = gaManufacturerDbNames = {};
        selectProgram(Program::Sizing);
    }

    static bool isOpen(const CatalogDatabases& databases, size_t index) {
        return index < databases.size() && databases[index] && databases[index]->isOpen();
    }

    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
};

TEST_F(CatalogLists, CatalogProgramDropsEmptyNamesAndOpensPastAFailure) {
    selectProgram(Program::Catalog);
    EXPECT_FALSE(mbFctOpenCatalogDatabases(true));
    EXPECT_EQ(gaUserDbNames,
              (std::vector<std::string>{"A.UDB", "Missing.UDB", "B.UDB", "../A.UDB"}));
    // One message naming every catalog that failed, one a line (before, only the first); the
    // ones listed after a failure still open, a name given in another letter case than its
    // file's included.
    ASSERT_EQ(messages.codes(), std::vector<int>{1002});
    EXPECT_EQ(messages.shown()[0].textNumber, 42);
    EXPECT_EQ(messages.shown()[0].title, "Critical Message - 1002");
    EXPECT_EQ(messages.shown()[0].additionalText, "Missing.UDB\r\n../A.UDB");
    EXPECT_TRUE(isOpen(gaUserDbs, 0));
    EXPECT_FALSE(isOpen(gaUserDbs, 1));
    EXPECT_TRUE(isOpen(gaUserDbs, 2));
    // A listed name that leads out of the program folder is never opened.
    EXPECT_FALSE(isOpen(gaUserDbs, 3));
    EXPECT_EQ(gaUserDbs.size(), 4u);  // one place for each name
    EXPECT_TRUE(isOpen(gaManufacturerDbs, 0));
}

// A listed name with a path part is never opened, even where the file it leads to is a catalog:
// one in a subfolder, or the program folder's own, reached by a way out and back in; "\" is a
// separator too.
TEST_F(CatalogLists, ANameWithAPathPartIsNeverOpenedWhereItLeadsToACatalog) {
    std::filesystem::create_directory(folder.file("sub"));
    testing_support::createDatabase(folder.file("sub/C.UDB"), kCatalogTables);
    const std::string programFolder =
        std::filesystem::path(folder.path()).parent_path().filename().string();
    const std::vector<std::string> names = {"sub/C.UDB",
                                            "sub\\C.UDB",
                                            "./A.UDB",
                                            ".\\A.UDB",
                                            "sub/../A.UDB",
                                            "../" + programFolder + "/A.UDB",
                                            "..\\" + programFolder + "\\A.UDB"};
    selectProgram(Program::Catalog);
    gaUserDbNames = names;
    EXPECT_FALSE(mbFctOpenCatalogDatabases(true));
    ASSERT_EQ(gaUserDbNames, names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_FALSE(isOpen(gaUserDbs, i)) << names[i];
        EXPECT_EQ(catalog_access::catalogFilePath(names[i]), "") << names[i];
    }
}

// A listed file that still cannot be opened is not reported again at the next opening; a file
// that opened in between is reported anew when it fails again.
TEST_F(CatalogLists, AFailureIsReportedOnceWhileItLasts) {
    selectProgram(Program::Catalog);
    EXPECT_FALSE(mbFctOpenCatalogDatabases(true));
    EXPECT_FALSE(mbFctOpenCatalogDatabases(true));
    EXPECT_EQ(messages.codes(), std::vector<int>{1002});
    std::filesystem::copy_file(folder.file("A.UDB"), folder.file("Missing.UDB"));
    EXPECT_FALSE(mbFctOpenCatalogDatabases(true));  // "../A.UDB" still fails, unreported
    EXPECT_EQ(messages.codes(), std::vector<int>{1002});
    std::filesystem::remove(folder.file("Missing.UDB"));
    EXPECT_FALSE(mbFctOpenCatalogDatabases(true));
    EXPECT_EQ(messages.codes(), (std::vector<int>{1002, 1002}));
    EXPECT_EQ(messages.shown()[1].additionalText, "Missing.UDB");
}

TEST_F(CatalogLists, SizingProgramDropsNamesWhoseFileIsMissing) {
    EXPECT_TRUE(mbFctOpenCatalogDatabases(true));
    EXPECT_EQ(gaUserDbNames.size(), 2u);
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"A.UDB", "B.UDB"}));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(isOpen(gaUserDbs, 1));
}

// The sizing program goes on without catalogs it cannot open: one message names each of them
// and says that they are left out of the search and unregistered, which dropping them does.
TEST_F(CatalogLists, SizingProgramNamesEveryCatalogItCouldNotOpenInOneMessage) {
    testing_support::writeTextFile(folder.file("Broken.UDB"), "not a database");
    testing_support::writeTextFile(folder.file("Empty.MFD"), "");
    gaUserDbNames = {"Broken.UDB", "A.UDB"};
    gaManufacturerDbNames = {"Empty.MFD", "Maker.MFD"};
    EXPECT_FALSE(mbFctOpenCatalogDatabases(true));
    ASSERT_EQ(messages.codes(), std::vector<int>{1013});
    const platform::MessageRequest& shown = messages.shown()[0];
    EXPECT_EQ(shown.level, platform::kLevelCritical);
    EXPECT_EQ(shown.title, "Critical Message - 1013");
    EXPECT_EQ(shown.textNumber, 593);
    const std::string said = msFctResText(593);
    EXPECT_NE(said.find("left out of the motor search"), std::string::npos);
    EXPECT_NE(said.find("taken off the registered catalogs"), std::string::npos);
    EXPECT_EQ(said.find("abort"), std::string::npos);
    // The engine's reason for the first, then the text, then every catalog by name.
    const std::string tail = "\r\n\r\n" + said + "\r\n\r\nEmpty.MFD\r\nBroken.UDB";
    ASSERT_GE(shown.text.size(), tail.size());
    EXPECT_EQ(shown.text.substr(shown.text.size() - tail.size()), tail);
    // The reason is the first catalog's.
    EXPECT_LT(shown.text.find("Empty.MFD"), shown.text.size() - tail.size());
    mSubDropUnopenedCatalogs();
    EXPECT_EQ(gaUserDbNames, std::vector<std::string>{"A.UDB"});
    EXPECT_EQ(gaManufacturerDbNames, std::vector<std::string>{"Maker.MFD"});
}

TEST_F(CatalogLists, ClosingClosesEveryCatalogAndOnRequestTheSystemDatabase) {
    mbFctOpenCatalogDatabases(true);
    std::shared_ptr<dao::Database> held = gaUserDbs[0];
    gsSystemDatabase = folder.file("Quantello.Mdb");
    ASSERT_TRUE(mbFctOpenSystemDatabase());
    mSubCloseCatalogDatabases(false);
    EXPECT_FALSE(held->isOpen());
    EXPECT_FALSE(gaUserDbs[0]);
    EXPECT_TRUE(goSystemDb);
    mSubCloseCatalogDatabases(true);
    EXPECT_FALSE(goSystemDb);
}

// The file a listed name's connection was opened from; empty when the name finds none.
std::string fileFound(const std::string& name) {
    dao::Database* db = catalog_access::findCatalog(name, gaUserDbNames, gaUserDbs);
    return db ? db->path() : std::string();
}

TEST_F(CatalogLists, DroppingAMissingCatalogKeepsEachNameWithItsConnection) {
    gaUserDbNames = {"A.UDB", "b.udb"};
    ASSERT_TRUE(mbFctOpenCatalogDatabases(false));
    ASSERT_TRUE(platform::deleteFile(folder.file("A.UDB")));
    mSubCompactDatabaseLists();
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"b.udb"}));
    EXPECT_EQ(fileFound("b.udb"), folder.file("b.udb"));
    EXPECT_EQ(fileFound("A.UDB"), "");
}

TEST_F(CatalogLists, RemovingANameTakesItsOwnConnectionAlong) {
    gaUserDbNames = {"A.UDB", "b.udb"};
    ASSERT_TRUE(mbFctOpenCatalogDatabases(false));
    EXPECT_FALSE(mbFctRemoveCatalogEntry(CatalogKind::User, "a.udb"));  // exact spelling only
    EXPECT_FALSE(mbFctRemoveCatalogEntry(CatalogKind::Manufacturer, "A.UDB"));
    ASSERT_TRUE(mbFctRemoveCatalogEntry(CatalogKind::User, "A.UDB"));
    EXPECT_EQ(gaUserDbNames.size(), 1u);
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"b.udb"}));
    // The first place now holds b.udb's own connection; left in place, A.UDB's connection
    // would sit there and b.udb would find no catalog at all.
    EXPECT_EQ(fileFound("b.udb"), folder.file("b.udb"));
    EXPECT_EQ(gaUserDbs.size(), 1u);
    EXPECT_EQ(maFctRegisteredDatabaseFiles(), (std::vector<std::string>{"Maker.MFD", "b.udb"}));
}

TEST_F(CatalogLists, CatalogFilesOfTheFolderComeByKindWithoutTheTemplates) {
    // Only the names count here, not what the files hold.
    for (const char* name : {"TEMPLATE.DDB", "Dist.ddb", "Template.mfd"})
        testing_support::writeTextFile(folder.file(name), "x");
    std::vector<std::string> names;
    std::vector<CatalogKind> kinds;
    for (const CatalogFile& file : maFctCatalogFilesInFolder()) {
        names.push_back(file.name);
        kinds.push_back(file.kind);
    }
    // The program folder brings the sample catalog and the user template with it.
    EXPECT_EQ(names, (std::vector<std::string>{"Maker.MFD", "Dist.ddb", "A.UDB", "b.udb",
                                               "SampleMotors.UDB"}));
    EXPECT_EQ(kinds,
              (std::vector<CatalogKind>{CatalogKind::Manufacturer, CatalogKind::Distributor,
                                        CatalogKind::User, CatalogKind::User, CatalogKind::User}));
}

TEST_F(CatalogLists, AConnectionOfAnotherFileIsNeverHandedOut) {
    gaUserDbNames = {"A.UDB", "b.udb"};
    ASSERT_TRUE(mbFctOpenCatalogDatabases(false));
    // The names change places without the catalogs being opened again.
    gaUserDbNames = {"b.udb", "A.UDB"};
    EXPECT_EQ(fileFound("b.udb"), "");
    EXPECT_EQ(fileFound("A.UDB"), "");
    ASSERT_TRUE(mbFctOpenCatalogDatabases(false));
    EXPECT_EQ(fileFound("A.UDB"), folder.file("A.UDB"));
}

TEST_F(CatalogLists, CatalogsInUseAreNeitherClosedNorReopened) {
    gaUserDbNames = {"A.UDB"};
    ASSERT_TRUE(mbFctOpenCatalogDatabases(false));
    std::shared_ptr<dao::Database> held = gaUserDbs[0];
    {
        CatalogsInUse inUse;
        EXPECT_TRUE(mbFctCatalogsInUse());
        mSubCloseCatalogDatabases(false);
        EXPECT_TRUE(held->isOpen());
        EXPECT_FALSE(mbFctOpenCatalogDatabases(false));
        EXPECT_EQ(gaUserDbs[0], held);
    }
    EXPECT_FALSE(mbFctCatalogsInUse());
    mSubCloseCatalogDatabases(false);
    EXPECT_FALSE(held->isOpen());
}

// A file that cannot list a motor is refused at open like any other unreadable catalog.
struct UnreadableCase {
    const char* name;
    const char* sql;  // the catalog's schema; null leaves the file empty
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableCatalog : public CatalogLists,
                          public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableCatalog, IsRefusedWithTheOpenFailureMessage) {
    const std::string path = folder.file("Broken.UDB");
    if (GetParam().sql)
        testing_support::createDatabase(path, GetParam().sql);
    else
        testing_support::writeTextFile(path, "");
    gaUserDbNames = {"Broken.UDB", "A.UDB"};
    EXPECT_FALSE(mbFctOpenCatalogDatabases(false));
    ASSERT_EQ(messages.codes(), std::vector<int>{1013});
    EXPECT_EQ(messages.shown()[0].textNumber, 593);
    EXPECT_FALSE(isOpen(gaUserDbs, 0));
    EXPECT_TRUE(isOpen(gaUserDbs, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableCatalog,
    ::testing::Values(
        UnreadableCase{"EmptyFile", nullptr},
        UnreadableCase{"NoMotorTable", "CREATE TABLE MotorFamilies (ID INTEGER PRIMARY KEY);"},
        UnreadableCase{"NoFamilyTable", "CREATE TABLE MotorData (ID INTEGER PRIMARY KEY);"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

}  // namespace
