// The settings file "Motalog.Ini": defaults, round trip, hand-edited values.

#include <gtest/gtest.h>

#include "catalog/data/CatalogReading.h"
#include "catalog/data/basIniFile.h"
#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "platform/Profile.h"
#include "tests/catalog/data/CatalogFixture.h"

using catalog_testing::CatalogTest;
using testing_support::readTextFile;
using testing_support::writeTextFile;

namespace {

class IniFile : public CatalogTest {
  protected:
    std::string ini() const { return path("Motalog.Ini"); }
    // Reads the file directly, past the globals that the reader fills. The default "<missing>"
    // tells an absent key from one with an empty value.
    std::string value(const std::string& section, const std::string& key) const {
        return platform::GetPrivateProfileString(section, key, "<missing>", ini());
    }
};

TEST_F(IniFile, MissingFileGivesEveryDefault) {
    // Both globals start away from their defaults, so the checks below prove that the read assigns
    // them even though it returns false for the missing file.
    gnLanguageOffset = 5;
    gbMaximizeOverviews = false;
    EXPECT_FALSE(mbFctReadIniFile(ini()));
    EXPECT_EQ(gnLanguageOffset, 0);
    EXPECT_EQ(gnUnitSystem, 0);
    EXPECT_EQ(gaRotaryUnits[2], -1);
    EXPECT_EQ(gaEEUnits[7], -1);
    EXPECT_EQ(gaMetricUnits[0], -1);
    EXPECT_EQ(gaUserDbNames.size(), 0u);
    EXPECT_TRUE(gaUserDbNames.empty());
    EXPECT_EQ(gnWindowStatus, 2);
    EXPECT_EQ(gnWindowWidth, 0);
    EXPECT_EQ(gnControlBarWidth, 3555);
    EXPECT_TRUE(gbShowTaskbar);
    EXPECT_TRUE(gbShowMessageBar);
    EXPECT_TRUE(gbMaximizeOverviews);
    EXPECT_TRUE(gbMaximizeDatasheets);
    EXPECT_EQ(gnTreeMode, 1);
    EXPECT_EQ(gnDatasheetMode, 1);
}

TEST_F(IniFile, FirstWriteCreatesEverySectionInOrder) {
    mSubWriteIniFile(ini());
    const std::string text = readTextFile(ini());
    const char* sections[] = {"[System Settings]",
                              "[Unit Settings]",
                              "[Manufacturer Databases]",
                              "[Distributor Databases]",
                              "[User Databases]",
                              "[Window Size]",
                              "[Options]"};
    size_t at = 0;
    for (const char* section : sections) {
        // The assertion must come before the position is stored, since a section not found would
        // give npos. Adding 1 lets the first section stand at offset 0, where 0 > 0 would fail;
        // each later one must lie behind the one before it.
        const size_t found = text.find(section);
        ASSERT_NE(found, std::string::npos) << section;
        EXPECT_GT(found + 1, at) << section;
        at = found;
    }
    EXPECT_EQ(value("Options", "SystemDB"), gsAppPath + "Quantello.Mdw");
    EXPECT_EQ(value("Window Size", "ControlBar Width"), "3555");
    EXPECT_EQ(value("Unit Settings", "M Kt"), "-1");
}

TEST_F(IniFile, EverySettingSurvivesAWriteAndARead) {
    // Language 0 goes with unit system 0 by default, so the 1 read back below can only come from
    // the file.
    gnLanguageOffset = 0;
    gnUnitSystem = 1;
    gaRotaryUnits[1] = 2;
    gaEEUnits[5] = 3;
    gaMetricUnits[6] = 1;
    gaUserDbNames = {"A.UDB", "b.Udb"};
    gaDistributorDbNames = {"Dealer.DDB"};
    gbShowMessageBar = false;
    // The window values in the file come from this provider at the time of the write, so it is
    // installed just before the write and the previous one is put back right after.
    auto previous = setCatalogPlacementProvider(
        [] { return CatalogWindowPlacement{0, 120, 240, 9600, 7200, 4000}; });
    mSubWriteIniFile(ini());
    setCatalogPlacementProvider(previous);

    // Reading a missing file resets the globals to their defaults. Without this step the checks
    // below could pass on values left over from before the write.
    mbFctReadIniFile(path("Missing.Ini"));
    EXPECT_TRUE(mbFctReadIniFile(ini()));
    EXPECT_EQ(gnUnitSystem, 1);
    EXPECT_EQ(gaRotaryUnits[1], 2);
    EXPECT_EQ(gaEEUnits[5], 3);
    EXPECT_EQ(gaMetricUnits[6], 1);
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"A.UDB", "b.Udb"}));
    EXPECT_EQ(gaDistributorDbNames, (std::vector<std::string>{"Dealer.DDB"}));
    // A list that was empty when written comes back empty, not with one blank name.
    EXPECT_EQ(gaManufacturerDbNames.size(), 0u);
    EXPECT_EQ(gnWindowStatus, 0);
    EXPECT_EQ(gnWindowLeft, 120);
    EXPECT_EQ(gnWindowHeight, 7200);
    EXPECT_EQ(gnControlBarWidth, 4000);
    EXPECT_FALSE(gbShowMessageBar);
    EXPECT_TRUE(gbShowTaskbar);
}

// Values that a user may type by hand: a language without a unit system, a number too large, a
// fraction, and switches in other spellings.
TEST_F(IniFile, HandEditedValues) {
    writeTextFile(ini(),
                  "[System Settings]\nLanguage=1000\n"
                  "[Window Size]\nControlBar Width=40000\nLeft=1440.5\n"
                  "[Options]\nShow Taskbar=true\nShow Message Bar=-1\n");
    EXPECT_TRUE(mbFctReadIniFile(ini()));
    // Any language but English defaults to the Metric system.
    EXPECT_EQ(gnUnitSystem, 1);
    // A width beyond 16 bits would hide the tree panel: the default stands instead.
    EXPECT_EQ(gnControlBarWidth, 3555);
    // The fraction is dropped: 1440.5 gives 1440, not 1441.
    EXPECT_EQ(gnWindowLeft, 1440);
    // Neither "true" in small letters nor -1 switches an option on. A missing key would give True,
    // so text that is present but not recognised differs from no text at all.
    EXPECT_FALSE(gbShowTaskbar);
    EXPECT_FALSE(gbShowMessageBar);
    mSubWriteIniFile(ini());
    // The write replaces the typed "true" with the value as it was understood.
    EXPECT_EQ(value("Options", "Show Taskbar"), "False");
}

// The number of databases decides how many entries are read. Three are announced and Database2 is
// absent, so the list holds "b.Udb", "" and "A.Udb"; the manufacturer list announces one, so
// "Stale.MFD" is passed over.
TEST_F(IniFile, GapsInAListAreDroppedAtTheReloadAndStaleEntriesStayInTheFile) {
    writeTextFile(ini(),
                  "[User Databases]\nNumber Of Databases=3\nDatabase1=b.Udb\n"
                  "Database3=A.Udb\n[Manufacturer Databases]\nNumber Of Databases=1\n"
                  "Database1=M.MFD\nDatabase2=Stale.MFD\n");
    mbFctReadIniFile(ini());
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"b.Udb", "", "A.Udb"}));
    EXPECT_EQ(gaManufacturerDbNames, (std::vector<std::string>{"M.MFD"}));
    // After the reload the empty name is gone and the rest are in sorted order, which is why
    // "A.Udb" moves to Database1.
    reopenCatalogs();
    EXPECT_EQ(gaUserDbNames.size(), 2u);
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"A.Udb", "b.Udb"}));
    mSubWriteIniFile(ini());
    EXPECT_EQ(value("User Databases", "Number Of Databases"), "2");
    EXPECT_EQ(value("User Databases", "Database1"), "A.Udb");
    // A write sets the count and the entries up to it but deletes nothing beyond. With two names
    // left, Database3 still holds its old text, and the count of 2 keeps a later read from taking
    // it.
    EXPECT_EQ(value("User Databases", "Database3"), "A.Udb");
    EXPECT_EQ(value("Manufacturer Databases", "Database2"), "Stale.MFD");
}

}  // namespace
