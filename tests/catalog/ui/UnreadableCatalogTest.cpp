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
// engine found it; a deletion or a new manufacturer on it then says that the file no longer
// exists and where it was looked for, not that it is no catalog or damaged; no question is asked
// and the list keeps it until the user takes it off.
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
    for (const char* command : {"vseToolDelete", "vseToolNewEntry"}) {
        SCOPED_TRACE(command);
        messages.clear();
        clickTreeItem(gone);
        clickTool(command);
        EXPECT_TRUE(dialogs.seen().empty());
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].textNumber, 187);
        EXPECT_EQ(messages.shown()[0].code, 2035);
        EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
        EXPECT_EQ(messages.shown()[0].additionalText, folder.file("Gone.UDB"));
    }
    EXPECT_FALSE(fs::exists(folder.file("Gone.UDB")));
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"Gone.UDB", kSample}));
    picture(messages.shown()[0], "catalog-file-gone");
}

}  // namespace

}  // namespace unreadable_catalog_test
