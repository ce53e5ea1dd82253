// A catalog whose file is deleted or write-protected while the catalog program has it open: every
// write says which file and why, and that nothing in it has been changed; the motor data entry
// window warns when it shows a write-protected catalog, lets the user look through it, and Close
// and the close box leave after saying that the changes cannot be stored. Nothing is stored and
// no failure reads as a success. The tests may run as root, whom permissions do not stop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <functional>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/ui/frmMotorDataEntry.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/ui/frmMessageDisplay.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/ui/Screenshots.h"

namespace lost_catalog_test {

using catalog_ui_testing::clickCell;
using catalog_ui_testing::clickOn;
using catalog_ui_testing::clickTab;
using catalog_ui_testing::pressEnter;
using catalog_ui_testing::SampleCatalogWindowTest;
using catalog_ui_testing::typeAndOkay;
using catalog_ui_testing::typeKeys;
using testing_support::child;
namespace fs = std::filesystem;

namespace {

// What becomes of the catalog file while the program has it open.
enum class Loss { Deleted, WriteProtected };

void PrintTo(Loss loss, std::ostream* os) {
    *os << (loss == Loss::Deleted ? "deleted" : "write-protected");
}

std::string lossName(const ::testing::TestParamInfo<Loss>& info) {
    return info.param == Loss::Deleted ? "Deleted" : "WriteProtected";
}

class LostCatalog : public SampleCatalogWindowTest {
  protected:
    void SetUp() override {
        SampleCatalogWindowTest::SetUp();
        path = folder.file(kSample);
        before = testing_support::readTextFile(path);
    }

    void lose(Loss loss) const {
        if (loss == Loss::Deleted)
            fs::remove(path);
        else
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    }
    // The catalog as it was: every byte of a write-protected file, no file where one was deleted.
    void expectNothingStored(Loss loss) const {
        if (loss == Loss::Deleted)
            EXPECT_FALSE(fs::exists(path));
        else
            EXPECT_EQ(testing_support::readTextFile(path), before);
    }

    // The shown message as the user sees it, with the cause, the file and the notes after it.
    void expectCause(size_t index, Loss loss, std::vector<int> notes) const {
        ASSERT_GT(messages.shown().size(), index);
        const platform::MessageRequest& shown = messages.shown()[index];
        EXPECT_EQ(shown.textNumber, loss == Loss::Deleted ? 183 : 184);
        EXPECT_EQ(shown.code, loss == Loss::Deleted ? 2021 : 2022);
        EXPECT_EQ(shown.level, platform::kLevelWarning);
        std::string extra = path;
        for (int note : notes) extra += "\r\n\r\n" + msFctResText(note);
        EXPECT_EQ(shown.additionalText, extra);
    }
    // A picture of a shown message's box; the box takes the focus while it is drawn.
    void picture(size_t index, const std::string& state) const {
        frmMessageDisplay box(messages.shown().at(index));
        EXPECT_TRUE(testing_support::saveScreenshot(box, "Motalog-frmMessageDisplay-" + state));
    }

    std::string path;
    std::string before;
};

// The window opened on a catalog made write-protected since the program opened it: a warning
// first; a look at every page and at another motor says nothing more; an edit is refused with
// the cause, the edit staying in the window; the close box then leaves, saying the changes
// cannot be stored.
TEST_F(LostCatalog, TheEditorWarnsOfAWriteProtectedCatalogAndItsCloseBoxLeaves) {
    lose(Loss::WriteProtected);
    inMotorEditor("AS-17S", [this](QDialog& w) {
        ASSERT_EQ(messages.shown().size(), 1u);
        expectCause(0, Loss::WriteProtected, {182});
        for (int p : {1, 2, 3, 4, 0}) clickTab(w, "tabMotorData", p);
        EXPECT_EQ(messages.shown().size(), 1u);
        auto& standard = *child<QTableWidget>(w, "vsfMotor");
        clickCell(standard, 0, 1);
        typeKeys("2000");
        pressEnter();
        ASSERT_EQ(messages.shown().size(), 2u);
        expectCause(1, Loss::WriteProtected, {181, 128});
        EXPECT_EQ(catalog_ui_testing::cellText(standard, 0, 1), "2000");
        w.close();
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(messages.shown().size(), 3u);
        expectCause(2, Loss::WriteProtected, {181, 180});
    });
    expectNothingStored(Loss::WriteProtected);
    // Shown after the window has gone, so that the pictures take no focus from it.
    picture(0, "catalog-write-protected");
    picture(2, "catalog-write-protected-closes");
}

// The catalog file deleted while the window shows one of its motors: Close after an edit says the
// file no longer exists and leaves; no file comes back in its place.
TEST_F(LostCatalog, CloseLeavesAMotorOfADeletedCatalogAfterSayingSo) {
    inMotorEditor("AS-17S", [this](QDialog& w) {
        EXPECT_TRUE(messages.shown().empty());
        clickTab(w, "tabMotorData", 2);
        QWidget* comment = child<QPlainTextEdit>(w, "txtComment")->viewport();
        QTest::mouseClick(comment, Qt::LeftButton, {}, comment->rect().center());
        typeKeys(" Edited.");
        lose(Loss::Deleted);
        clickOn(w, "vseCommand_0");
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(messages.shown().size(), 1u);
        expectCause(0, Loss::Deleted, {181, 180});
    });
    expectNothingStored(Loss::Deleted);
    picture(0, "catalog-no-longer-exists");
}

class LostCatalogInMainWindow : public LostCatalog, public ::testing::WithParamInterface<Loss> {};

// New entries and a rename from the main window on the lost catalog: each is refused with the
// cause alone, no engine words and no other failure text, and the tree stays as it was.
TEST_P(LostCatalogInMainWindow, NewEntriesAndRenamesSayTheCause) {
    const std::vector<std::string> tree = labels();
    lose(GetParam());
    struct Command {
        const char* node;
        const char* action;
        const char* name;
    };
    const Command commands[] = {{"SampleMotors (3)", "mnuDataFunction_1", "Zenith"},
                                {"Sample Arcturus Motion (3)", "mnuDataFunction_1", "New Line"},
                                {"AS Step (6)", "mnuDataFunction_1", "AS-99"},
                                {"AS Step (6)", "mnuDataFunction_3", "AS Stepper"}};
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        messages.clear();
        clickTreeItem(position(c.node));
        const std::string name = c.name;
        dialogs.queue([name](QDialog& dialog) { typeAndOkay(dialog, name); });
        action(c.action).trigger();
        ASSERT_EQ(messages.shown().size(), 1u);
        expectCause(0, GetParam(), {181});
        EXPECT_EQ(labels(), tree);
    }
    expectNothingStored(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Losses, LostCatalogInMainWindow,
                         ::testing::Values(Loss::Deleted, Loss::WriteProtected), lossName);

}  // namespace

}  // namespace lost_catalog_test
