// The catalog tree's item list over the sample catalog and small catalogs made in the test:
// labels with counts, the fill, keeping the expansion over a rebuild by entry, the selection
// resolved into names, and the rules that enable the commands by the selected level.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "catalog/data/basCatalogDeletion.h"
#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basCatalogTree.h"
#include "catalog/data/basNameEntries.h"
#include "common/basCatalogLists.h"
#include "tests/catalog/data/CatalogFixture.h"
#include "tests/catalog/data/FakeOutline.h"

using catalog_testing::CatalogTest;
using catalog_testing::FakeOutline;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";

int itemsOfType(int type) {
    int n = 0;
    for (const tTreeItem& item : gaTreeItems) n += item.Type == type;
    return n;
}

class CatalogTree : public CatalogTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        mnFctReloadCatalogs();
        mSubFillTree();
        ASSERT_TRUE(messages.shown().empty());
    }
    FakeOutline outline;
};

TEST_F(CatalogTree, SampleCatalogShowsItsManufacturersFamiliesAndMotorsWithCounts) {
    // The sample catalog: 3 manufacturers, 8 families, 49 motors; 1 + 3 + 8 + 49 = 61 items.
    EXPECT_EQ(gaTreeItems.size(), 61u);
    EXPECT_EQ(itemsOfType(1), 1);
    EXPECT_EQ(itemsOfType(2), 3);
    EXPECT_EQ(itemsOfType(3), 8);
    EXPECT_EQ(itemsOfType(4), 49);
    EXPECT_EQ(gaTreeItems[0].Text, " SampleMotors (3)");
    // Borealis Drives holds BL Servo (10 motors) and BR Ring Torque (5 motors).
    const int borealis = outline.find("Sample Borealis Drives (2)");
    ASSERT_GT(borealis, 0);
    EXPECT_EQ(outline.items[borealis + 1].label, " BL Servo (10)");
    EXPECT_EQ(outline.items[borealis + 12].label, " BR Ring Torque (5)");
    EXPECT_EQ(outline.items[borealis].indent, 2);
    EXPECT_EQ(outline.items[borealis + 1].indent, 3);
    EXPECT_EQ(outline.items[borealis + 2].indent, 4);
}

TEST_F(CatalogTree, FillExpandsTheRootAndTheCatalogsOnly) {
    ASSERT_EQ(outline.listCount(), 62);
    EXPECT_EQ(outline.items[0].label, " Quantello Catalog");
    for (int p = 0; p < outline.listCount(); ++p) EXPECT_EQ(outline.items[p].expanded, p <= 1) << p;
}

TEST_F(CatalogTree, RefreshRestoresExpansionAndSelectsTheNewItemUnderItsExpandedParent) {
    const int borealis = outline.find("Sample Borealis Drives (2)");
    outline.setExpanded(borealis, true);
    mSubSaveTreeExpansion();
    ASSERT_TRUE(mbFctAddMotorFamily(kSample, gaUserDbNames, gaUserDbs, "Sample Arcturus Motion",
                                    "AA Linear", 18));
    mSubRefreshTree("AA Linear", 0);
    const int added = outline.find("AA Linear (0)");
    ASSERT_GT(added, 0);
    EXPECT_EQ(outline.selected, added);
    // Its manufacturer opens; Borealis, one place further down now, keeps its expansion.
    EXPECT_TRUE(outline.items[outline.find("Sample Arcturus Motion (4)")].expanded);
    EXPECT_EQ(outline.find("Sample Borealis Drives (2)"), borealis + 1);
    EXPECT_TRUE(outline.items[borealis + 1].expanded);
    // Product keys carry the leaf picture after a refresh.
    EXPECT_EQ(outline.items[outline.listCount() - 1].picture, kPictureLeaf);
}

TEST_F(CatalogTree, RefreshWithAPositionSelectsItOrTheLastItem) {
    mSubSaveTreeExpansion();
    mSubRefreshTree(" ", 5);
    EXPECT_EQ(outline.selected, 5);
    mSubRefreshTree(" ", 500);
    EXPECT_EQ(outline.selected, 61);
}

TEST_F(CatalogTree, SelectionResolvesIntoTheNamesAbove) {
    const int family = outline.find("CH Hybrid Step (7)");
    ASSERT_GT(family, 0);
    std::string database = "kept", manufacturer, familyName, key = "x";
    outline.selected = family + 1;
    mSubGetTreeSelection(0, database, manufacturer, familyName, key);
    EXPECT_EQ(database, "SampleMotors");
    EXPECT_EQ(manufacturer, "Sample Corvid Electric");
    EXPECT_EQ(familyName, "CH Hybrid Step");
    EXPECT_EQ(key, outline.items[family + 1].label.substr(1));
    EXPECT_EQ(mnFctFindTreeItem(kSample, manufacturer, familyName, key), family + 1);
    outline.selected = family;
    mSubGetTreeSelection(3, database, manufacturer, familyName, key);
    EXPECT_EQ(familyName, "CH Hybrid Step");
    EXPECT_EQ(key, "");
}

TEST_F(CatalogTree, SelectionLevelsAndTheCommandsTheyEnable) {
    struct Case {
        int position;
        int level;
        tCommandStates states;  // New Entry, Delete, Modify, View
    };
    const int makerPos = outline.find("Sample Arcturus Motion (3)");
    const Case cases[] = {
        {-1, 1, {true, false, false, false}},        {0, 1, {true, false, false, false}},
        {1, 2, {true, true, false, false}},          {makerPos, 3, {true, true, true, false}},
        {makerPos + 1, 4, {true, true, true, true}}, {makerPos + 2, 6, {false, true, true, true}},
    };
    for (const Case& c : cases) {
        outline.selected = c.position;
        EXPECT_EQ(mnFctGetSelectionLevel(), c.level) << c.position;
        const tCommandStates states = mtFctCommandStates(c.level);
        EXPECT_EQ(states.NewEntry, c.states.NewEntry) << c.level;
        EXPECT_EQ(states.Delete, c.states.Delete) << c.level;
        EXPECT_EQ(states.Modify, c.states.Modify) << c.level;
        EXPECT_EQ(states.View, c.states.View) << c.level;
    }
    const tCommandStates none = mtFctCommandStates(0);
    EXPECT_FALSE(none.NewEntry || none.Delete || none.Modify || none.View);
}

// A catalog listed as typed ("motors.udb") is found from its tree name in any letter case, so
// every command on it reaches the catalog instead of failing quietly.
TEST_F(CatalogTree, TreeNameFindsTheListedFileInAnyLetterCase) {
    createCatalog("motors.udb");
    EXPECT_EQ(msFctUserCatalogFile("motors"), "motors.udb");
    EXPECT_EQ(msFctUserCatalogFile("MOTORS"), "motors.udb");
    EXPECT_EQ(msFctUserCatalogFile("Unlisted"), "Unlisted.UDB");
    EXPECT_TRUE(
        mbFctAddManufacturer(msFctUserCatalogFile("motors"), gaUserDbNames, gaUserDbs, "Acme"));
    EXPECT_EQ(count("motors.udb", "SELECT count(*) FROM ManufacturerInfo"), 1);
}

// An entry is found again by the names that lead to it once the list was built anew from a
// catalog changed under it: at its new place, in any letter case, or, where it is gone, as the
// nearest entry above it still there.
struct FoundAgain {
    const char* name;
    const char* selected;
    const char* change;
    const char* foundAs;
};

void PrintTo(const FoundAgain& c, std::ostream* os) { *os << c.name; }

class TreeEntryFoundAgain : public CatalogTree, public ::testing::WithParamInterface<FoundAgain> {};

TEST_P(TreeEntryFoundAgain, ByItsNamesAfterTheCatalogChanged) {
    const int selected = outline.find(GetParam().selected);
    ASSERT_GT(selected, 0);
    const std::vector<std::string> path = maFctTreeItemPath(selected);
    ASSERT_FALSE(path.empty());
    gaUserDbs[0]->execute(GetParam().change);
    mSubRefreshTree(" ", 0);
    EXPECT_EQ(mnFctTreeItemPosition(path), outline.find(GetParam().foundAs));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TreeEntryFoundAgain,
    ::testing::Values(
        FoundAgain{"MotorAboveRemoved", "AX-010",
                   "DELETE FROM MotorData WHERE ProductKey = 'AX-005'", "AX-010"},
        FoundAgain{"MotorAddedAbove", "AX-010",
                   "INSERT INTO MotorData (Manufacturer, MotorFamily, ProductKey) SELECT "
                   "Manufacturer, MotorFamily, 'AX-007' FROM MotorData WHERE ProductKey = 'AX-005'",
                   "AX-010"},
        FoundAgain{"FamilyAboveRemoved", "AX Servo (8)",
                   "DELETE FROM MotorFamilies WHERE Name = 'AS Step'", "AX Servo (8)"},
        FoundAgain{"MotorRemoved", "AX-010", "DELETE FROM MotorData WHERE ProductKey = 'AX-010'",
                   "AX Servo (7)"},
        FoundAgain{"FamilyRenamed", "AX-010",
                   "UPDATE MotorFamilies SET Name = 'AX Prime' WHERE Name = 'AX Servo'",
                   "Sample Arcturus Motion (3)"},
        FoundAgain{"LetterCaseChanged", "AX Servo (8)",
                   "UPDATE MotorFamilies SET Name = 'AX SERVO' WHERE Name = 'AX Servo'",
                   "AX SERVO (8)"},
        FoundAgain{"ManufacturerRemoved", "BL-060-04",
                   "DELETE FROM ManufacturerInfo WHERE Name = 'Sample Borealis Drives'",
                   "SampleMotors (2)"}),
    [](const ::testing::TestParamInfo<FoundAgain>& info) { return info.param.name; });

// The labels of the open positions, without their leading blank, the root's included.
std::vector<std::string> openLabels(const FakeOutline& outline) {
    std::vector<std::string> open;
    for (const FakeOutline::Position& position : outline.items)
        if (position.expanded) open.push_back(position.label.substr(1));
    return open;
}

// What changes the catalogs between the save of the expansion and the rebuild: another program,
// or a command that then refreshes the tree with the name of what it added.
struct KeptOpen {
    const char* name;
    std::function<void()> change;
    const char* added;  // the refresh's name: the new entry's, " " for none
    std::vector<std::string> open;
    const char* selected;  // nullptr: nothing selected
};

void PrintTo(const KeptOpen& k, std::ostream* os) { *os << k.name; }

class ExpansionOverRebuild : public CatalogTree, public ::testing::WithParamInterface<KeptOpen> {};

void changeSample(const char* sql) { gaUserDbs[0]->execute(sql); }

// The entries the user opened are open again after the rebuild, found by their names wherever
// the change moved them; no other entry opens, but for the parent of a new entry, which shows it
// (before, the saved states went back to the same rows, which now held other entries, and a new
// entry's name opened the parent of every entry whose name began with it).
TEST_P(ExpansionOverRebuild, KeepsTheSameEntriesOpen) {
    for (const char* label : {"Sample Borealis Drives (2)", "BR Ring Torque (5)",
                              "Sample Corvid Electric (3)", "CH Hybrid Step (7)"})
        outline.setExpanded(outline.find(label), true);
    mSubSaveTreeExpansion();
    GetParam().change();
    mSubRefreshTree(GetParam().added, 0);
    EXPECT_EQ(openLabels(outline), GetParam().open);
    const char* selected = GetParam().selected;
    EXPECT_EQ(outline.selected, selected ? outline.find(selected) : -1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ExpansionOverRebuild,
    ::testing::Values(
        KeptOpen{"ManufacturerRemovedAbove",
                 [] {
                     changeSample(
                         "DELETE FROM ManufacturerInfo WHERE Name = 'Sample Arcturus "
                         "Motion'");
                 },
                 " ",
                 {"Quantello Catalog", "SampleMotors (2)", "Sample Borealis Drives (2)",
                  "BR Ring Torque (5)", "Sample Corvid Electric (3)", "CH Hybrid Step (7)"},
                 nullptr},
        KeptOpen{"FamilyAddedAbove",
                 [] {
                     changeSample(
                         "INSERT INTO MotorFamilies (Name, Manufacturer, MotorTypeID) SELECT 'BA "
                         "Linear', ID, 18 FROM ManufacturerInfo WHERE Name = 'Sample Borealis "
                         "Drives'");
                 },
                 " ",
                 {"Quantello Catalog", "SampleMotors (3)", "Sample Borealis Drives (3)",
                  "BR Ring Torque (5)", "Sample Corvid Electric (3)", "CH Hybrid Step (7)"},
                 nullptr},
        KeptOpen{"OpenFamilyRemoved",
                 [] { changeSample("DELETE FROM MotorFamilies WHERE Name = 'BR Ring Torque'"); },
                 " ",
                 {"Quantello Catalog", "SampleMotors (3)", "Sample Borealis Drives (1)",
                  "Sample Corvid Electric (3)", "CH Hybrid Step (7)"},
                 nullptr},
        KeptOpen{"LetterCaseChangedBelowARemovedMotor",
                 [] {
                     changeSample("DELETE FROM MotorData WHERE ProductKey = 'BL-060-04'");
                     changeSample(
                         "UPDATE MotorFamilies SET Name = 'CH HYBRID STEP' WHERE Name = "
                         "'CH Hybrid Step'");
                 },
                 " ",
                 {"Quantello Catalog", "SampleMotors (3)", "Sample Borealis Drives (2)",
                  "BR Ring Torque (5)", "Sample Corvid Electric (3)", "CH HYBRID STEP (7)"},
                 nullptr},
        KeptOpen{
            "FamilyAboveDeleted",
            [] { mSubDeleteCatalogItem("BL Servo", 3, kSample, "Sample Borealis Drives", ""); },
            " ",
            {"Quantello Catalog", "SampleMotors (3)", "Sample Borealis Drives (1)",
             "BR Ring Torque (5)", "Sample Corvid Electric (3)", "CH Hybrid Step (7)"},
            nullptr},
        KeptOpen{"NewFamilyNamedLikeTheStartOfOthers",
                 [] {
                     ASSERT_TRUE(mbFctAddMotorFamily(kSample, gaUserDbNames, gaUserDbs,
                                                     "Sample Arcturus Motion", "AX", 18));
                 },
                 "AX",
                 {"Quantello Catalog", "SampleMotors (3)", "Sample Arcturus Motion (4)",
                  "Sample Borealis Drives (2)", "BR Ring Torque (5)", "Sample Corvid Electric (3)",
                  "CH Hybrid Step (7)"},
                 "AX (0)"},
        // The motor data entry window opens on the key selected: on the new motor, not on the
        // last one whose key begins alike (AX-075).
        KeptOpen{
            "NewProductKeyNamedLikeTheStartOfOthers",
            [] {
                ASSERT_TRUE(mbFctAddProductKey(kSample, gaUserDbNames, gaUserDbs,
                                               "Sample Arcturus Motion", "AX Servo", "AX-0"));
            },
            "AX-0",
            {"Quantello Catalog", "SampleMotors (3)", "AX Servo (9)", "Sample Borealis Drives (2)",
             "BR Ring Torque (5)", "Sample Corvid Electric (3)", "CH Hybrid Step (7)"},
            "AX-0"}),
    [](const ::testing::TestParamInfo<KeptOpen>& info) { return info.param.name; });

// Opened whole with Expand Tree, then the second catalog closed: another program's change to the
// first catalog moves the second one up to a row that was open before, and it stays closed all
// the same, while every entry of the first stays open.
TEST_F(CatalogTree, ACatalogTheUserClosedStaysClosed) {
    std::filesystem::copy_file(path(kSample), path("Alpha.UDB"));
    mSubRegisterDatabaseFile("Alpha.UDB");
    mnFctReloadCatalogs();
    mSubFillTree();
    ASSERT_EQ(gaUserDbNames.front(), "Alpha.UDB");
    for (int p = 0; p < outline.listCount(); ++p) outline.setExpanded(p, true);
    outline.setExpanded(outline.find("SampleMotors (3)"), false);
    mSubSaveTreeExpansion();
    gaUserDbs.front()->execute(
        "DELETE FROM ManufacturerInfo WHERE Name = 'Sample Arcturus Motion'");
    mSubRefreshTree(" ", 0);
    const int second = outline.find("SampleMotors (3)");
    ASSERT_GT(second, 0);
    EXPECT_FALSE(outline.items[second].expanded);
    for (int p = 0; p < second; ++p) EXPECT_TRUE(outline.items[p].expanded) << outline.label(p);
}

// The root and positions outside the list lead to no entry, and no names lead to the root.
TEST_F(CatalogTree, NoEntryHasNoPath) {
    for (int position : {-1, 0, outline.listCount()})
        EXPECT_TRUE(maFctTreeItemPath(position).empty()) << position;
    EXPECT_EQ(mnFctTreeItemPosition({}), 0);
    EXPECT_EQ(mnFctTreeItemPosition({"Unlisted"}), 0);
}

}  // namespace
