#include <gtest/gtest.h>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basUserCatalogLists.h"
#include "sizing/foundation/basCatalogRegistrations.h"
#include "sizing/foundation/basIniFile.h"
#include "tests/support/TempProgramFolder.h"

using testing_support::TempFolder;
using testing_support::writeTextFile;

namespace {

class CatalogRegistrationsTest : public ::testing::Test {
  protected:
    void SetUp() override { gsAppPath = folder.path(); }
    void TearDown() override {
        gsAppPath.clear();
        gaUserDbNames.assign(1, "");
        gaUserManufacturers.assign(1, "");
        mbFctReadIniFile(folder.file("none.ini"));
    }
    TempFolder folder;
};

TEST_F(CatalogRegistrationsTest, FindsTheUserCatalogsButNotTheTemplateInAnyCase) {
    for (const char* name : {"Motors.UDB", "TEMPLATE.UDB", "other.udb", "Notes.txt", "Maker.MFD"})
        writeTextFile(folder.file(name), "x");
    gaUserDbNames = {"Old.UDB"};
    mSubFindUserDatabases();
    ASSERT_EQ(gaUserDbNames.size(), 2u);  // the list is rebuilt, not appended to
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"Motors.UDB", "other.udb"}));
}

TEST_F(CatalogRegistrationsTest, DefaultScopeIsEveryMotorTypeAndEveryUserManufacturer) {
    gaUserManufacturers = {"Alpha Drives", "Beta Motion", "Gamma"};
    mSubSetDefaultRegistrations();
    EXPECT_EQ(gaRegisteredMotorTypes.size(), 9u);
    EXPECT_EQ(gaRegisteredMotorTypes,
              (std::vector<std::string>{"10", "11", "12", "13", "14", "15", "16", "17", "18"}));
    EXPECT_EQ(gaRegisteredManufacturers.size(), 3u);
    EXPECT_EQ(gaRegisteredManufacturers,
              (std::vector<std::string>{"Alpha Drives", "Beta Motion", "Gamma"}));
}

}  // namespace
