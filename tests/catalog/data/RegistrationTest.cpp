// Registering and unregistering catalog files, and what the registration dialog lists.

#include <gtest/gtest.h>

#include "catalog/data/basCatalogFiles.h"
#include "common/basCatalogLists.h"
#include "common/basGlobalFunctions.h"
#include "platform/Files.h"
#include "tests/catalog/data/CatalogFixture.h"

using catalog_testing::CatalogTest;

namespace {

using Names = std::vector<std::string>;

TEST_F(CatalogTest, UnregisteredFilesLeaveOutTemplatesAndRegisteredNames) {
    ASSERT_TRUE(platform::copyFile(path("Template.Udb"), path("Extra.udb"), false));
    EXPECT_EQ(maFctUnregisteredDatabaseFiles(), (Names{"Extra.udb", "SampleMotors.UDB"}));
    mSubRegisterDatabaseFile("SampleMotors.UDB");
    EXPECT_EQ(maFctUnregisteredDatabaseFiles(), (Names{"Extra.udb"}));
    EXPECT_EQ(maFctRegisteredDatabaseFiles(), (Names{"SampleMotors.UDB"}));
}

// A file whose name differs from a registered one only in letter case is that catalog for the
// lists, an umlaut as much as A to Z: it is not offered for registration beside it.
TEST_F(CatalogTest, ACaseVariantOfARegisteredNameIsNotOffered) {
    for (const char* file :
         {"Walk Motoren Süd.UDB", "WALK MOTOREN SÜD.udb", "Nord.UDB", "NORD.UDB", "Ost.UDB"})
        ASSERT_TRUE(platform::copyFile(path("Template.Udb"), path(file), false));
    mSubRegisterDatabaseFile("Walk Motoren Süd.UDB");
    mSubRegisterDatabaseFile("Nord.UDB");
    EXPECT_EQ(maFctUnregisteredDatabaseFiles(), (Names{"Ost.UDB", "SampleMotors.UDB"}));
    EXPECT_EQ(mnFctFindInList("walk motoren süd.udb", gaUserDbNames), 0);
}

TEST_F(CatalogTest, UnregisterRemovesTheNameAndLeavesTheFile) {
    mSubRegisterDatabaseFile("SampleMotors.UDB");
    mSubRegisterDatabaseFile("B.UDB");
    EXPECT_TRUE(mbFctUnregisterDatabaseFile("SampleMotors.UDB"));
    EXPECT_EQ(gaUserDbNames.size(), 1u);
    EXPECT_EQ(gaUserDbNames, (Names{"B.UDB"}));
    EXPECT_TRUE(platform::fileExists(path("SampleMotors.UDB")));
}

// A name filed under another list than its extension names (a hand-edited settings file) is not
// removed; the list its extension names keeps its count and its last name.
TEST_F(CatalogTest, UnregisterLowersTheCountOnlyWhenItRemovedAName) {
    mSubRegisterDatabaseFile("A.UDB");
    mSubRegisterDatabaseFile("B.UDB");
    EXPECT_FALSE(mbFctUnregisterDatabaseFile("Elsewhere.UDB"));
    EXPECT_EQ(gaUserDbNames.size(), 2u);
    EXPECT_EQ(gaUserDbNames, (Names{"A.UDB", "B.UDB"}));
    EXPECT_FALSE(mbFctUnregisterDatabaseFile("Notes.txt"));
    EXPECT_EQ(gaUserDbNames.size(), 2u);
}

}  // namespace
