// Listed catalogs that the program finds gone or damaged when it starts: each is named once, as a
// catalog that cannot be opened, and a command on it says what became of its file instead of
// taking it for an empty catalog or calling a missing file damaged.

#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/data/basCatalogFiles.h"
#include "common/basCatalogLists.h"
#include "common/basResText.h"
#include "common/ui/frmMessageDisplay.h"
#include "platform/RunTimeError.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/Screenshots.h"

namespace unreadable_catalog_test {

using catalog_ui_testing::CatalogWindowTest;
using catalog_ui_testing::typeAndOkay;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";

void picture(const platform::MessageRequest& shown, const std::string& state) {
    frmMessageDisplay box(shown);
    EXPECT_TRUE(testing_support::saveScreenshot(box, "Motalog-frmMessageDisplay-" + state));
}

// A copy of the sample catalog whose page holding the first rows of the table is overwritten
// with other bytes, as a disk fault leaves it: the file still opens as a database and holds the
// catalog's tables, but that table cannot be read.
class DamagedAtStart : public CatalogWindowTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        const std::string path = folder.file("Damaged.UDB");
        fs::copy_file(folder.file(kSample), path);
        const int root = std::stoi(testing_support::queryText(
            path,
            std::string("SELECT rootpage FROM sqlite_master WHERE name = '") + GetParam() + "'"));
        const int page = std::stoi(testing_support::queryText(path, "PRAGMA page_size"));
        testing_support::overwriteInPlace(path, static_cast<std::size_t>((root - 1) * page),
                                          static_cast<std::size_t>(page));
        mSubRegisterDatabaseFile("Damaged.UDB");
        mSubRegisterDatabaseFile(kSample);
    }
};

// Named once at the start, as a catalog that cannot be opened is (before, a damaged table left it
// listed as "Damaged (0)" without a word, or with motors missing); the tree lists it empty and a
// reload after a change to another catalog does not name it again.
TEST_P(DamagedAtStart, IsNamedOnceAsACatalogThatCannotBeOpened) {
    startMainWindow();
    ASSERT_EQ(messages.shown().size(), 1u);
    const platform::MessageRequest& shown = messages.shown()[0];
    EXPECT_EQ(shown.code, 1002);
    EXPECT_EQ(shown.additionalText, "Damaged.UDB");
    EXPECT_EQ(shown.text.rfind(std::to_string(platform::err::kNotADatabase) + " - ", 0), 0u)
        << shown.text;
    clickTool("vseToolExpandTree");
    ASSERT_GE(position("Damaged (0)"), 0);
    ASSERT_GE(position("SampleMotors (3)"), 0);
    clickTreeItem(position("SampleMotors (3)"));
    dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "Zenith"); });
    action("mnuDataFunction_1").trigger();
    EXPECT_GE(position("Zenith (0)"), 0);
    EXPECT_EQ(messages.shown().size(), 1u);
    if (std::string(GetParam()) == "ManufacturerInfo") picture(shown, "damaged-at-start");
}

INSTANTIATE_TEST_SUITE_P(Tables, DamagedAtStart,
                         ::testing::Values("ManufacturerInfo", "MotorData"));

// A listed catalog whose file was gone when the program started: named at the start as the
// engine found it; a new manufacturer on it then says that the file no longer exists and where it
// was looked for, not that it is no catalog or damaged. Delete takes its name off the list, as the
// deletion of a catalog does, and says so; no question is asked, as nothing of it is left to lose.
// Before, Delete said the file no longer exists and the tree kept the name.
TEST_F(CatalogWindowTest, AListedCatalogWithoutItsFileIsSaidToBeGone) {
    mSubRegisterDatabaseFile("Gone.UDB");
    mSubRegisterDatabaseFile(kSample);
    startMainWindow();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].code, 1002);
    EXPECT_EQ(messages.shown()[0].text.rfind(
                  std::to_string(platform::err::kCouldNotFindFile) + " - Could not find file", 0),
              0u);
    const int gone = position("Gone (0)");
    ASSERT_GE(gone, 0);
    messages.clear();
    clickTreeItem(gone);
    clickTool("vseToolNewEntry");
    EXPECT_TRUE(dialogs.seen().empty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].textNumber, 187);
    EXPECT_EQ(messages.shown()[0].code, 2035);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_EQ(messages.shown()[0].additionalText, folder.file("Gone.UDB"));
    picture(messages.shown()[0], "catalog-file-gone");
    messages.clear();
    clickTreeItem(gone);
    clickTool("vseToolDelete");
    EXPECT_TRUE(dialogs.seen().empty());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].textNumber, 202);
    EXPECT_EQ(messages.shown()[0].code, 2038);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelInformation);
    EXPECT_EQ(messages.shown()[0].additionalText, folder.file("Gone.UDB"));
    EXPECT_FALSE(fs::exists(folder.file("Gone.UDB")));
    EXPECT_EQ(gaUserDbNames, std::vector<std::string>{kSample});
    EXPECT_EQ(position("Gone (0)"), -1);
    EXPECT_GE(position("SampleMotors (3)"), 0);
    picture(messages.shown()[0], "catalog-file-gone-taken-off");
}

// Every listed catalog that cannot be opened at the start is named in the one message, a line each
// (before, only the first was named, and the others stood in the tree as empty catalogs without a
// word); each is listed empty and the others open.
TEST_F(CatalogWindowTest, EveryCatalogThatCannotBeOpenedIsNamedAtTheStart) {
    testing_support::writeTextFile(folder.file("Broken.UDB"), "not a database");
    for (const char* name : {"Gone.UDB", "Broken.UDB", kSample}) mSubRegisterDatabaseFile(name);
    startMainWindow();
    ASSERT_EQ(messages.shown().size(), 1u);
    const platform::MessageRequest& shown = messages.shown()[0];
    EXPECT_EQ(shown.code, 1002);
    EXPECT_EQ(shown.textNumber, 42);
    EXPECT_EQ(shown.additionalText, "Broken.UDB\r\nGone.UDB");  // in the list's order
    clickTool("vseToolExpandTree");
    EXPECT_GE(position("Gone (0)"), 0);
    EXPECT_GE(position("Broken (0)"), 0);
    EXPECT_GE(position("SampleMotors (3)"), 0);
    picture(shown, "catalogs-not-opened-at-start");
}

}  // namespace

}  // namespace unreadable_catalog_test
