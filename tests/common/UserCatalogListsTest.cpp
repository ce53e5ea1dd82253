// The manufacturer and family lists over all user catalogs and the look-ups the search scope is
// built from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basUserCatalogLists.h"
#include "platform/Files.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"

namespace {

// First catalog: Beta with two families, alpha with one, and a maker named with a quote.
constexpr const char* kFirstRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Beta'), (2, 'alpha'), (3, 'Quote "Q" Ltd');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES
  (1, 'B Servo', 1, 18), (2, 'B Step', 1, 15), (3, 'a Drive', 2, 17), (4, 'Q "Best"', 3, 12),
  (5, '', 1, 10);
)sql";

// Second catalog: Beta again (a family it shares with the first under another type, and a new
// one, stored before it), and Alpha, which differs from alpha by its letter case only.
constexpr const char* kSecondRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (7, 'Alpha'), (8, 'Beta');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES
  (3, 'B Torque', 8, 17), (4, 'B Servo', 8, 11), (5, 'A Servo', 7, 18);
)sql";

class UserCatalogLists : public ::testing::Test {
  protected:
    UserCatalogLists() {
        makeCatalog("First.UDB", kFirstRows);
        makeCatalog("Second.UDB", kSecondRows);
        gaUserDbNames = {"First.UDB", "Second.UDB"};
        EXPECT_TRUE(mbFctOpenCatalogDatabases(false));
        gbUserManufacturersLoaded = false;
        gbUserFamiliesLoaded = false;
    }
    ~UserCatalogLists() override {
        mSubCloseCatalogDatabases(false);
        gaUserDbNames = {};
        gbUserManufacturersLoaded = false;
        gbUserFamiliesLoaded = false;
    }

    // A user catalog made from the template with the given rows.
    void makeCatalog(const std::string& name, const std::string& rows) {
        ASSERT_TRUE(platform::copyFile(folder.file("Template.Udb"), folder.file(name), false));
        testing_support::createDatabase(folder.file(name), rows);
    }

    testing_support::TempProgramFolder folder;
};

struct Family {
    int manufacturer;
    std::string name;
    int motorType;
    bool operator==(const Family&) const = default;
};

// The families of one manufacturer of gaUserManufacturers, in list order.
std::vector<Family> familiesOf(const std::string& manufacturer);

std::vector<Family> families() {
    std::vector<Family> result;
    for (size_t i = 0; i < gaUserFamilies.size(); ++i)
        result.push_back({gaUserFamilies[i].ManufacturerIndex, gaUserFamilies[i].ProductFamily,
                          gaUserFamilies[i].MotorTypeID});
    return result;
}

std::vector<Family> familiesOf(const std::string& manufacturer) {
    std::vector<Family> result;
    for (const Family& family : families())
        if (gaUserManufacturers[family.manufacturer] == manufacturer) result.push_back(family);
    return result;
}

TEST_F(UserCatalogLists, ManufacturersOnceEachSortedWithoutRegardToCase) {
    mSubCollectUserManufacturers();
    EXPECT_TRUE(gbUserManufacturersLoaded);
    EXPECT_EQ(gaUserManufacturers.size(), 4u);
    // alpha and Alpha are two names; sorted without regard to case they stand together.
    EXPECT_EQ(gaUserManufacturers,
              (std::vector<std::string>{"alpha", "Alpha", "Beta", "Quote \"Q\" Ltd"}));
}

TEST_F(UserCatalogLists, FamiliesGroupedByManufacturerFirstCatalogWinning) {
    mSubCollectUserManufacturers();
    mSubCollectUserFamilies();
    EXPECT_TRUE(gbUserFamiliesLoaded);
    // Names are looked up as the catalogs compare text, without regard to case: alpha and Alpha
    // each find the families of both.
    EXPECT_EQ(families(), (std::vector<Family>{
                              {0, "a Drive", 17},
                              {0, "A Servo", 18},
                              {1, "a Drive", 17},
                              {1, "A Servo", 18},
                              // B Servo keeps the first catalog's type 18, not the second's 11.
                              {2, "B Servo", 18},
                              {2, "B Step", 15},
                              {2, "B Torque", 17},
                              {3, "Q \"Best\"", 12},
                          }));
}

TEST_F(UserCatalogLists, BuiltOnceUntilTheFlagsAreCleared) {
    mSubCollectUserManufacturers();
    mSubCollectUserFamilies();
    gaUserDbNames = {"Second.UDB", "First.UDB"};
    mSubCloseCatalogDatabases(false);
    mbFctOpenCatalogDatabases(false);
    mSubCollectUserManufacturers();
    mSubCollectUserFamilies();
    EXPECT_EQ(familiesOf("Beta")[0], (Family{2, "B Servo", 18}));
    gbUserManufacturersLoaded = false;
    gbUserFamiliesLoaded = false;
    mSubCollectUserManufacturers();
    mSubCollectUserFamilies();
    // Now the second catalog comes first: its families of Beta lead, with its type for B Servo.
    EXPECT_EQ(familiesOf("Beta"),
              (std::vector<Family>{{2, "B Torque", 17}, {2, "B Servo", 11}, {2, "B Step", 15}}));
}

TEST_F(UserCatalogLists, NoCatalogGivesEmptyListsAndSetsTheFlags) {
    gaUserDbNames = {};
    mSubCollectUserManufacturers();
    mSubCollectUserFamilies();
    EXPECT_EQ(gaUserManufacturers.size(), 0u);
    EXPECT_TRUE(gaUserFamilies.empty());
    EXPECT_TRUE(gbUserManufacturersLoaded);
    EXPECT_TRUE(gbUserFamiliesLoaded);
}

TEST_F(UserCatalogLists, CollectingFamiliesAppendsEachNameOnce) {
    std::vector<std::string> names;
    std::vector<int> types;
    EXPECT_EQ(
        mnFctCollectFamilies("first.udb", gaUserDbNames, gaUserDbs, names, types, "Beta", false),
        2);
    EXPECT_EQ(
        mnFctCollectFamilies("Second.UDB", gaUserDbNames, gaUserDbs, names, types, "Beta", true),
        3);
    EXPECT_EQ(names, (std::vector<std::string>{"B Servo", "B Step", "B Torque"}));
    EXPECT_EQ(types, (std::vector<int>{18, 15, 17}));
    // Every family of the catalog for an empty manufacturer name; unnamed families never.
    EXPECT_EQ(mnFctCollectFamilies("First.UDB", gaUserDbNames, gaUserDbs, names, types, "", false),
              4);
    // A maker the catalog does not hold, or a catalog not listed, adds nothing.
    EXPECT_EQ(
        mnFctCollectFamilies("First.UDB", gaUserDbNames, gaUserDbs, names, types, "Nobody", false),
        0);
    EXPECT_EQ(
        mnFctCollectFamilies("Other.UDB", gaUserDbNames, gaUserDbs, names, types, "Beta", false),
        0);
    EXPECT_TRUE(names.empty());
}

TEST_F(UserCatalogLists, CatalogHoldingAFamily) {
    EXPECT_EQ(mnFctFindFamilyDatabase(gaUserDbNames, gaUserDbs, "Beta", "B Servo"), 0);
    EXPECT_EQ(mnFctFindFamilyDatabase(gaUserDbNames, gaUserDbs, "Beta", "B Torque"), 1);
    EXPECT_EQ(mnFctFindFamilyDatabase(gaUserDbNames, gaUserDbs, "Quote \"Q\" Ltd", "Q \"Best\""),
              0);
    EXPECT_EQ(mnFctFindFamilyDatabase(gaUserDbNames, gaUserDbs, "Alpha", "B Servo"), -1);
}

// A family that no readable catalog holds is put down to the first catalog that could not be
// read, so that the search names that catalog instead of passing over the family.
TEST_F(UserCatalogLists, AFamilyNoReadableCatalogHoldsGoesToTheCatalogThatCannotBeRead) {
    testing_support::overwriteInPlace(folder.file("First.UDB"));
    // A readable catalog that holds the family is taken first.
    EXPECT_EQ(mnFctFindFamilyDatabase(gaUserDbNames, gaUserDbs, "Beta", "B Torque"), 1);
    EXPECT_EQ(mnFctFindFamilyDatabase(gaUserDbNames, gaUserDbs, "Beta", "B Servo"), 1);
    EXPECT_EQ(mnFctFindFamilyDatabase(gaUserDbNames, gaUserDbs, "Quote \"Q\" Ltd", "Q \"Best\""),
              0);
    EXPECT_EQ(mnFctFindFamilyDatabase(gaUserDbNames, gaUserDbs, "Alpha", "None"), 0);
}

TEST_F(UserCatalogLists, MotorTypeOfAFamily) {
    EXPECT_EQ(mnFctGetFamilyMotorType("Second.UDB", gaUserDbNames, gaUserDbs, "Beta", "B Servo"),
              11);
    EXPECT_EQ(mnFctGetFamilyMotorType("First.UDB", gaUserDbNames, gaUserDbs, "Quote \"Q\" Ltd",
                                      "Q \"Best\""),
              12);
    EXPECT_EQ(mnFctGetFamilyMotorType("First.UDB", gaUserDbNames, gaUserDbs, "Beta", "None"), -1);
    EXPECT_EQ(mnFctGetFamilyMotorType("Other.UDB", gaUserDbNames, gaUserDbs, "Beta", "B Servo"),
              -1);
}

TEST(MotorTypeName, TextsOfTheMotorTypes) {
    EXPECT_EQ(msFctMotorTypeName(10), "Generic Motor");
    EXPECT_EQ(msFctMotorTypeName(18), "AC Servo Brushless Motor");
    EXPECT_EQ(msFctMotorTypeName(17), "Direct Drive Motor");
    EXPECT_EQ(msFctMotorTypeName(200), msFctMotorTypeName(17));
    EXPECT_EQ(msFctMotorTypeName(0), "");
    EXPECT_EQ(msFctMotorTypeName(19), "");
}

}  // namespace
