// Registering catalog files of the program folder and taking them off again.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/basCatalogLists.h"
#include "common/basCatalogLookups.h"
#include "common/basEnvironment.h"
#include "sizing/foundation/basCatalogRegistrations.h"
#include "sizing/foundation/basIniFile.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"

namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;

class CatalogRegistration : public ::testing::Test {
  protected:
    CatalogRegistration() {
        gaUserDbNames = {"SampleMotors.UDB"};
        gaManufacturerDbNames = {};
        gaDistributorDbNames = {};
        EXPECT_TRUE(mbFctOpenCatalogDatabases(false));
        gaRegisteredManufacturers = {};
    }
    ~CatalogRegistration() override {
        mSubCloseCatalogDatabases(false);
        gaUserDbNames = gaManufacturerDbNames = gaDistributorDbNames = {};
        mbFctReadIniFile(folder.file("none.ini"));
        gbUserManufacturersLoaded = gbUserFamiliesLoaded = false;
    }
    // A second catalog with the same rows as the sample.
    void copySample(const std::string& name) {
        fs::copy_file(folder.file("SampleMotors.UDB"), folder.file(name));
    }
    Names sampleManufacturers() {
        Names names;
        std::vector<int> ids;
        const int count =
            mnFctReadManufacturers("SampleMotors.UDB", gaUserDbNames, gaUserDbs, names, ids);
        names.resize(static_cast<std::size_t>(count));
        return names;
    }

    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
};

TEST_F(CatalogRegistration, AvailableFilesLeaveOutTemplatesAndRegisteredNames) {
    copySample("Maker.MFD");
    copySample("Other.MFD");
    copySample("Dealer.DDB");
    gaManufacturerDbNames = {"Other.MFD"};
    EXPECT_EQ(maFctAvailableCatalogFiles(), (Names{"Maker.MFD", "Dealer.DDB"}));
    // A manufacturer file registered in the user list counts as registered too.
    gaUserDbNames = {"SampleMotors.UDB", "Maker.MFD"};
    EXPECT_EQ(maFctAvailableCatalogFiles(), (Names{"Dealer.DDB"}));
    // Names are compared in their exact spelling.
    gaUserDbNames = {"samplemotors.udb"};
    EXPECT_EQ(maFctAvailableCatalogFiles(), (Names{"Maker.MFD", "Dealer.DDB", "SampleMotors.UDB"}));
}

TEST_F(CatalogRegistration, AddedFilesOfEveryKindGoIntoTheUserList) {
    copySample("Maker.MFD");
    EXPECT_EQ(mnFctAddCatalogFiles({"Maker.MFD"}, true), 1);
    EXPECT_EQ(gaUserDbNames.size(), 2u);
    EXPECT_EQ(gaUserDbNames, (Names{"SampleMotors.UDB", "Maker.MFD"}));
    EXPECT_EQ(gaManufacturerDbNames.size(), 0u);
    // Once an axis has its windows, adding reopens nothing; Done does.
    EXPECT_EQ(gaUserDbs.size(), 1u);  // the sample's connection alone
    EXPECT_EQ(gaRegisteredManufacturers.size(), 0u);
    EXPECT_TRUE(maFctAvailableCatalogFiles().empty());
}

TEST_F(CatalogRegistration, AddBeforeAnyAxisReopensAndWidensTheSearchScopeDuplicatesIncluded) {
    copySample("Copy.UDB");
    const Names sample = sampleManufacturers();
    ASSERT_FALSE(sample.empty());
    gaRegisteredManufacturers = sample;
    EXPECT_EQ(mnFctAddCatalogFiles({"Copy.UDB"}, false), 1);
    ASSERT_EQ(gaUserDbs.size(), 2u);
    ASSERT_NE(gaUserDbs[1], nullptr);  // opened at once
    // The copy holds the sample's manufacturers: each is now listed twice.
    Names expected = sample;
    expected.insert(expected.end(), sample.begin(), sample.end());
    EXPECT_EQ(gaRegisteredManufacturers.size(), expected.size());
    EXPECT_EQ(gaRegisteredManufacturers, expected);
    EXPECT_TRUE(messages.shown().empty());
}

// Once an axis has its windows, a catalog added joins the search scope when the catalogs have
// been reopened, as one added before any axis does at once; a name taken off the list again
// before that adds nothing.
TEST_F(CatalogRegistration, AddedWhileAxesAreOpenWidensTheSearchScopeOnceReopened) {
    copySample("Copy.UDB");
    copySample("Dropped.UDB");
    testing_support::createDatabase(folder.file("Copy.UDB"),
                                    "UPDATE ManufacturerInfo SET Name = 'Copy ' || Name;");
    const Names sample = sampleManufacturers();
    ASSERT_EQ(sample.size(), 3u);
    ASSERT_EQ(mnFctAddCatalogFiles({"Copy.UDB", "Dropped.UDB"}, true), 2);
    EXPECT_TRUE(gaRegisteredManufacturers.empty());
    ASSERT_EQ(mnFctRemoveCatalogFiles({"Dropped.UDB"}), 1);
    mSubReopenCatalogs();
    mSubRegisterCatalogManufacturers({"Copy.UDB", "Dropped.UDB"});
    Names expected;
    for (const std::string& name : sample) expected.push_back("Copy " + name);
    EXPECT_EQ(gaRegisteredManufacturers, expected);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(CatalogRegistration, ACatalogThatCannotBeOpenedIsReportedAndNotKept) {
    testing_support::writeTextFile(folder.file("Broken.UDB"), "not a catalog");
    copySample("Good.UDB");
    EXPECT_EQ(mnFctAddCatalogFiles({"Broken.UDB", "Good.UDB"}, false), 2);
    EXPECT_EQ(messages.codes(), (std::vector<int>{1013}));
    EXPECT_EQ(gaUserDbNames, (Names{"SampleMotors.UDB", "Good.UDB"}));
    ASSERT_EQ(gaUserDbs.size(), 2u);
    EXPECT_NE(gaUserDbs[0], nullptr);
    EXPECT_NE(gaUserDbs[1], nullptr);
    // The same after an axis is open: Done's reopening drops it.
    messages.clear();
    mnFctAddCatalogFiles({"Broken.UDB"}, true);
    EXPECT_EQ(gaUserDbNames.size(), 3u);
    gbUserManufacturersLoaded = gbUserFamiliesLoaded = true;
    mSubReopenCatalogs();
    EXPECT_EQ(messages.codes(), (std::vector<int>{1013}));
    EXPECT_EQ(gaUserDbNames, (Names{"SampleMotors.UDB", "Good.UDB"}));
    EXPECT_FALSE(gbUserManufacturersLoaded);
    EXPECT_FALSE(gbUserFamiliesLoaded);
}

TEST_F(CatalogRegistration, RemoveTriesTheUserListFirstAndTakesEachNameOnce) {
    gaUserDbNames = {"SampleMotors.UDB", "Shared.MFD"};
    gaManufacturerDbNames = {"Shared.MFD", "Maker.MFD"};
    gaDistributorDbNames = {"Dealer.DDB"};
    EXPECT_EQ(mnFctRemoveCatalogFiles({"Shared.MFD"}), 1);
    EXPECT_EQ(gaUserDbNames, (Names{"SampleMotors.UDB"}));
    EXPECT_EQ(gaManufacturerDbNames, (Names{"Shared.MFD", "Maker.MFD"}));
    EXPECT_EQ(mnFctRemoveCatalogFiles({"Dealer.DDB", "Maker.MFD", "Unknown.UDB"}), 2);
    EXPECT_EQ(gaManufacturerDbNames.size(), 1u);
    EXPECT_EQ(gaManufacturerDbNames, (Names{"Shared.MFD"}));
    EXPECT_EQ(gaDistributorDbNames.size(), 0u);
    EXPECT_EQ(gaDistributorDbNames, Names{});
    EXPECT_EQ(gaUserDbNames.size(), 1u);
}

}  // namespace
