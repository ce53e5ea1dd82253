#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "platform/Environment.h"
#include "sizing/foundation/basIniFile.h"
#include "tests/support/TempProgramFolder.h"

using testing_support::readTextFile;
using testing_support::TempFolder;
using testing_support::writeTextFile;

namespace {

class IniFileTest : public ::testing::Test {
  protected:
    void SetUp() override { resetToDefaults(); }
    void TearDown() override {
        resetToDefaults();
        platform::setDecimalSeparatorOverride(std::nullopt);
        gsDecimalSeparator.clear();
        setMainWindowPlacementProvider(nullptr);
    }
    // Reading a file that does not exist puts every setting back to its default.
    void resetToDefaults() { mbFctReadIniFile(folder.file("none.ini")); }
    void useSeparator(const std::string& separator) {
        platform::setDecimalSeparatorOverride(separator);
        gsDecimalSeparator = msFctGetDecimalSeparator();
    }
    std::string path() const { return folder.file("Quantello.Ini"); }

    TempFolder folder;
};

// The keys of the file in the order they stand, as "section/key".
std::vector<std::string> keyOrder(const std::string& text) {
    std::vector<std::string> keys;
    std::istringstream lines(text);
    std::string line;
    std::string section;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.front() == '[')
            section = line.substr(1, line.find(']') - 1);
        else if (line.find('=') != std::string::npos)
            keys.push_back(section + "/" + line.substr(0, line.find('=')));
    }
    return keys;
}

TEST_F(IniFileTest, NoFileGivesEveryDefault) {
    gnUnitSystem = 1;
    gaEEUnits[3] = 4;
    gnWindowStatus = 0;
    gbShowTaskbar = false;
    gdMinInertiaFactor = 3;
    gnReportBackColor = 5;

    EXPECT_FALSE(mbFctReadIniFile(path()));
    EXPECT_EQ(gnUnitSystem, 0);
    EXPECT_EQ(gaRotaryUnits, (std::array<int, 4>{-1, -1, -1, 0}));
    EXPECT_EQ(gaEEUnits, (std::array<int, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(gaMetricUnits, gaEEUnits);
    EXPECT_EQ(gnWindowStatus, 2);
    EXPECT_TRUE(gbShowTaskbar);
    EXPECT_TRUE(gbShowMessageBar);
    EXPECT_TRUE(gbCreateBackupFile);
    EXPECT_FALSE(gbLoadDefaultAxis);
    EXPECT_TRUE(gbPromptForDeleteAxis);
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 1);
    EXPECT_DOUBLE_EQ(gdMaxTorqueFactor, 20);
    EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.01);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorWarning, 6);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorDiscard, 10);
    EXPECT_DOUBLE_EQ(gdTravelRangeWarning, 95);
    EXPECT_DOUBLE_EQ(gdTerminalVelocityWarning, 98);
    EXPECT_EQ(gnReportBackColor, 16777215);
    EXPECT_EQ(gnReportTextColor, 0);
    EXPECT_EQ(gnReportFontSize, 10);
    EXPECT_EQ(gaUserDbNames.size(), 0u);
    EXPECT_TRUE(gaUserDbNames.empty());
}

TEST_F(IniFileTest, WrittenSettingsReadBackAndKeepTheirOrder) {
    useSeparator(",");
    gsAppPath = folder.path();
    gnUnitSystem = 1;
    gaRotaryUnits[1] = 2;
    gaMetricUnits[7] = 3;
    gsLastUsedPath = "/home/engineer/jobs/";
    gaRecentFiles[0] = "/home/engineer/jobs/Line 4.dat";
    gaUserDbNames = {"Sample.UDB", "Own.udb"};
    gaRegisteredMotorTypes = {"10"};
    gnWindowStatus = 0;
    gnWindowWidth = 9600;
    gbLoadDefaultAxis = true;
    gdMinInertiaFactor = 0.05;
    gdMaxTorqueFactor = 12.5;
    gnReportTextColor = 8388608;  // RGB(0, 0, 128)
    mSubWriteIniFile(path());

    const std::string text = readTextFile(path());
    // A point in every locale: the file reads the same under any other.
    EXPECT_NE(text.find("Min. Inertia Factor=0.05\n"), std::string::npos);
    EXPECT_NE(text.find("Load Default Axis=True\n"), std::string::npos);
    EXPECT_NE(text.find("SystemDB=" + folder.path() + "Quantello.Mdw\n"), std::string::npos);
    EXPECT_NE(text.find("Last App 2=\n"), std::string::npos);  // empty values stay as keys
    const std::vector<std::string> keys = keyOrder(text);
    // 14 system, 20 unit, 3 catalog counts and 2 names, 1 + 2 registration, 5 window, 2 vendor
    // catalogs, 16 options.
    ASSERT_EQ(keys.size(), 65u);
    EXPECT_EQ(keys.front(), "System Settings/Language");
    EXPECT_EQ(keys[14], "Unit Settings/Units");
    EXPECT_EQ(keys[34], "Manufacturer Databases/Number Of Databases");
    EXPECT_EQ(keys[37], "User Databases/Database1");
    EXPECT_EQ(keys.back(), "Options/Report Font Size");

    resetToDefaults();
    EXPECT_TRUE(mbFctReadIniFile(path()));
    EXPECT_EQ(gnUnitSystem, 1);
    EXPECT_EQ(gaRotaryUnits[1], 2);
    EXPECT_EQ(gaMetricUnits[7], 3);
    EXPECT_EQ(gsLastUsedPath, "/home/engineer/jobs/");
    EXPECT_EQ(gaRecentFiles[0], "/home/engineer/jobs/Line 4.dat");
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"Sample.UDB", "Own.udb"}));
    EXPECT_EQ(gaRegisteredMotorTypes, (std::vector<std::string>{"10"}));
    EXPECT_EQ(gnWindowStatus, 0);
    EXPECT_EQ(gnWindowWidth, 9600);
    EXPECT_TRUE(gbLoadDefaultAxis);
    EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.05);
    EXPECT_DOUBLE_EQ(gdMaxTorqueFactor, 12.5);
    EXPECT_EQ(gnReportTextColor, 8388608);
}

// A manufacturer registered under a name that holds a line break (read from a catalog another tool
// wrote) breaks no line of the settings file: before, "Manufacturer2=Zeile1" was followed by a
// stray line "Zeile2". The name is written empty; every other key and name reads back as written.
TEST_F(IniFileTest, ARegisteredNameWithALineBreakBreaksNoLineOfTheFile) {
    gaRegisteredManufacturers = {"Acme", "Zeile1\nZeile2", "Walkers"};
    gaRegisteredMotorTypes = {"10", "18"};
    mSubWriteIniFile(path());
    const std::string text = readTextFile(path());
    EXPECT_EQ(text.find("Zeile"), std::string::npos);
    EXPECT_NE(text.find("Manufacturer2=\n"), std::string::npos);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        EXPECT_TRUE(line.empty() || line.front() == '[' || line.find('=') != std::string::npos)
            << line;
    resetToDefaults();
    EXPECT_TRUE(mbFctReadIniFile(path()));
    EXPECT_EQ(gaRegisteredManufacturers, (std::vector<std::string>{"Acme", "", "Walkers"}));
    EXPECT_EQ(gaRegisteredMotorTypes, (std::vector<std::string>{"10", "18"}));
}

TEST_F(IniFileTest, HandEditedBadValuesTakeTheirDefaults) {
    useSeparator(".");
    writeTextFile(path(),
                  "[System Settings]\nLanguage=x\n"
                  "[User Databases]\nNumber Of Databases=2\nDatabase1=Sample.UDB\n"
                  "[Registered Manufacturers]\nNumber Of Entries=-3\n"
                  "[Window Size]\nStatus=0\nWidth=40000\nHeight=7200 twips\n"
                  "[Options]\nShow Taskbar=true\nShow Message Bar=False\n"
                  "Min. Torque Factor=1,5\nMax. Torque Factor=abc\nMin. Inertia Factor=0.02\n"
                  "Max. Inertia Factor Warning=1.5,2\n"
                  "Report Back Color=\nReport Text Color=255.6\nReport Font Size=99999\n");
    EXPECT_TRUE(mbFctReadIniFile(path()));
    EXPECT_EQ(gnLanguageOffset, 0);
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"Sample.UDB", ""}));
    EXPECT_EQ(gaRegisteredManufacturers.size(), 0u);
    EXPECT_EQ(gnWindowStatus, 0);
    EXPECT_EQ(gnWindowWidth, 0);      // outside the 16-bit range
    EXPECT_EQ(gnWindowHeight, 7200);  // the leading number counts
    EXPECT_FALSE(gbShowTaskbar);      // only "True" is true
    EXPECT_FALSE(gbShowMessageBar);
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 1.5);  // written under a comma locale
    EXPECT_DOUBLE_EQ(gdMaxTorqueFactor, 20);   // not a number
    EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.02);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorWarning, 6);  // two separators: no number
    EXPECT_EQ(gnReportBackColor, 16777215);
    EXPECT_EQ(gnReportTextColor, 256);  // leading number, rounded
    EXPECT_EQ(gnReportFontSize, 10);
}

// The largest count a settings file can hold (a 16-bit whole number) in every list: the file
// is read once and written once however many keys it has, so start-up and exit stay quick.
TEST_F(IniFileTest, ListsOfTheLargestCountAreReadAndWrittenBack) {
    constexpr int kLargest = 32767;
    std::string text;
    for (const char* section : {"Registered Manufacturers", "Registered Motor Types"})
        text += std::string("[") + section + "]\nNumber Of Entries=32767\n";
    for (const char* section :
         {"Manufacturer Databases", "Distributor Databases", "User Databases"})
        text += std::string("[") + section + "]\nNumber Of Databases=32767\n";
    for (int i = 1; i <= kLargest; ++i)
        text += "Database" + std::to_string(i) + "=U" + std::to_string(i) + ".UDB\n";
    writeTextFile(path(), text);

    ASSERT_TRUE(mbFctReadIniFile(path()));
    ASSERT_EQ(static_cast<int>(gaUserDbNames.size()), kLargest);
    EXPECT_EQ(gaUserDbNames[0], "U1.UDB");
    EXPECT_EQ(gaUserDbNames[kLargest - 1], "U32767.UDB");
    EXPECT_EQ(static_cast<int>(gaManufacturerDbNames.size()), kLargest);
    EXPECT_EQ(gaManufacturerDbNames[kLargest - 1], "");
    EXPECT_EQ(static_cast<int>(gaRegisteredMotorTypes.size()), kLargest);

    gaUserDbNames[kLargest - 1] = "Last.UDB";
    mSubWriteIniFile(path());
    resetToDefaults();
    ASSERT_TRUE(mbFctReadIniFile(path()));
    EXPECT_EQ(static_cast<int>(gaUserDbNames.size()), kLargest);
    EXPECT_EQ(gaUserDbNames[kLargest - 2], "U32766.UDB");
    EXPECT_EQ(gaUserDbNames[kLargest - 1], "Last.UDB");
    EXPECT_EQ(static_cast<int>(gaDistributorDbNames.size()), kLargest);
    EXPECT_EQ(static_cast<int>(gaRegisteredManufacturers.size()), kLargest);
}

// Settings written under one locale and read under the other keep their values: a point written
// by any run reads where the comma is the separator, and a comma written before reads where the
// point is. Before, either fell back to its default (a safety factor of 1.5 became 1).
TEST_F(IniFileTest, SettingsWrittenUnderOneLocaleKeepTheirValuesUnderTheOther) {
    for (const auto& [written, read] : {std::pair{".", ","}, std::pair{",", "."}}) {
        SCOPED_TRACE(std::string(written) + " then " + read);
        useSeparator(written);
        gdMinTorqueFactor = 1.5;
        gdMinInertiaFactor = 0.05;
        gdTravelRangeWarning = 90;
        mSubWriteIniFile(path());
        useSeparator(read);
        resetToDefaults();
        ASSERT_TRUE(mbFctReadIniFile(path()));
        EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 1.5);
        EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.05);
        EXPECT_DOUBLE_EQ(gdTravelRangeWarning, 90);
    }
    // A file a comma locale wrote before reads the same under the point.
    writeTextFile(path(), "[Options]\nMin. Torque Factor=1,25\n");
    useSeparator(".");
    resetToDefaults();
    ASSERT_TRUE(mbFctReadIniFile(path()));
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 1.25);
}

TEST_F(IniFileTest, WritingKeepsTheOrderOfAHandEditedFile) {
    writeTextFile(path(),
                  "[Options]\nReport Font Size=12\n; note\nShow Taskbar=False\n"
                  "[System Settings]\nLast Doc Path=/docs/\nLanguage=0\nOwn Key=kept\n");
    mbFctReadIniFile(path());
    gnReportFontSize = 11;
    mSubWriteIniFile(path());
    const std::vector<std::string> keys = keyOrder(readTextFile(path()));
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 5)),
              (std::vector<std::string>{"Options/Report Font Size", "Options/Show Taskbar",
                                        "Options/SystemDB", "Options/Show Message Bar",
                                        "Options/Create Backup File"}));
    const std::string text = readTextFile(path());
    EXPECT_NE(text.find("Report Font Size=11\n; note\nShow Taskbar=False\n"), std::string::npos);
    EXPECT_NE(text.find("Own Key=kept"), std::string::npos);
}

TEST_F(IniFileTest, UnitsDefaultFollowsTheLanguage) {
    writeTextFile(path(), "[System Settings]\nLanguage=1000\n");
    mbFctReadIniFile(path());
    EXPECT_EQ(gnUnitSystem, 1);
}

TEST_F(IniFileTest, PlacementComesFromTheMainWindow) {
    setMainWindowPlacementProvider([] { return WindowPlacement{0, 150, 300, 9000, 6000}; });
    mSubWriteIniFile(path());
    setMainWindowPlacementProvider(nullptr);
    mbFctReadIniFile(path());
    EXPECT_EQ(gnWindowStatus, 0);
    EXPECT_EQ(gnWindowLeft, 150);
    EXPECT_EQ(gnWindowTop, 300);
    EXPECT_EQ(gnWindowWidth, 9000);
    EXPECT_EQ(gnWindowHeight, 6000);
}

std::vector<std::string> recentFiles() {
    std::vector<std::string> files;
    for (const std::string& file : gaRecentFiles)
        if (!file.empty()) files.push_back(file);
    return files;
}

TEST_F(IniFileTest, RecentFilesNewestFirstWithoutDuplicates) {
    for (const char* file : {"a", "b", "c", "d"}) mSubAddRecentFile(file);
    EXPECT_EQ(recentFiles(), (std::vector<std::string>{"d", "c", "b", "a"}));
    mSubAddRecentFile("b");  // third: moves to the front, the others keep their order
    EXPECT_EQ(recentFiles(), (std::vector<std::string>{"b", "d", "c", "a"}));
    mSubAddRecentFile("b");
    EXPECT_EQ(recentFiles(), (std::vector<std::string>{"b", "d", "c", "a"}));
    mSubAddRecentFile("B");  // letter case counts
    EXPECT_EQ(recentFiles().size(), 5u);
    for (int i = 0; i < 6; ++i) mSubAddRecentFile("f" + std::to_string(i));
    EXPECT_EQ(recentFiles().size(), 10u);
    // Eleven distinct files: "a", the oldest, is dropped.
    EXPECT_EQ(gaRecentFiles.back(), "c");
    EXPECT_EQ(std::count(gaRecentFiles.begin(), gaRecentFiles.end(), "a"), 0);
}

TEST_F(IniFileTest, AnEntryOfTheListItselfMovesToTheFront) {
    for (const char* file : {"a", "b", "c", "d"}) mSubAddRecentFile(file);
    // Opening a recent file passes the list's own entry, which the move overwrites.
    mSubAddRecentFile(gaRecentFiles[2]);
    EXPECT_EQ(recentFiles(), (std::vector<std::string>{"b", "d", "c", "a"}));
}

// Records what the recent-file routines show, as the main window's menu and tools would.
class FakeMenu : public RecentFileMenu {
  public:
    std::map<int, bool> itemVisible;
    std::map<int, std::string> itemCaption;
    std::map<std::string, bool> toolVisible;
    std::map<std::string, bool> toolChecked;
    std::map<std::string, std::string> toolCaption;
    int layouts = 0;

    void setMenuItemVisible(int index, bool visible) override { itemVisible[index] = visible; }
    void setMenuItemCaption(int index, const std::string& caption) override {
        itemCaption[index] = caption;
    }
    void setToolVisible(const std::string& tool, bool visible) override {
        toolVisible[tool] = visible;
    }
    void setToolChecked(const std::string& tool, bool checked) override {
        toolChecked[tool] = checked;
    }
    void setToolCaption(const std::string& tool, const std::string& caption) override {
        toolCaption[tool] = caption;
    }
    void recalcLayout() override { ++layouts; }

    std::vector<int> visibleItems() const {
        std::vector<int> items;
        for (const auto& [index, visible] : itemVisible)
            if (visible) items.push_back(index);
        return items;
    }
};

class RecentMenuTest : public IniFileTest {
  protected:
    void SetUp() override {
        IniFileTest::SetUp();
        menu.toolChecked["App1"] = true;
        setRecentFileMenu(&menu);
    }
    void TearDown() override {
        setRecentFileMenu(nullptr);
        IniFileTest::TearDown();
    }
    FakeMenu menu;
};

TEST_F(RecentMenuTest, ShowsEachFileAsMenuItemAndTool) {
    mSubAddRecentFile("/home/engineer/projects/packaging/line4/conveyors/Infeed Axis.dat");
    mSubAddRecentFile("/jobs/Demo.Dat");
    mSubUpdateRecentFileMenu(11);
    EXPECT_EQ(menu.visibleItems(), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(menu.itemCaption[12], "/jobs/Demo.Dat");
    EXPECT_EQ(menu.itemCaption[13], "/home/engineer/projects/packaging/line4/.../Infeed Axis.dat");
    EXPECT_EQ(menu.toolCaption["App2"], menu.itemCaption[13]);
    EXPECT_TRUE(menu.toolVisible["App1"]);
    EXPECT_TRUE(menu.toolVisible["App2"]);
    EXPECT_FALSE(menu.toolVisible["App3"]);
    EXPECT_FALSE(menu.toolChecked["App1"]);
    EXPECT_EQ(menu.layouts, 1);
}

TEST_F(RecentMenuTest, NoFilesHidesTheSeparator) {
    mSubUpdateRecentFileMenu(11);
    EXPECT_TRUE(menu.visibleItems().empty());
    EXPECT_EQ(menu.itemVisible.size(), 11u);  // items 11 to 21 hidden
    EXPECT_EQ(menu.toolVisible.size(), 10u);
}

TEST_F(RecentMenuTest, AGapStopsTheList) {
    writeTextFile(path(), "[System Settings]\nLast App 1=\nLast App 2=/jobs/Demo.Dat\n");
    mbFctReadIniFile(path());
    mSubUpdateRecentFileMenu(11);
    EXPECT_EQ(menu.visibleItems(), (std::vector<int>{11}));
}

}  // namespace
