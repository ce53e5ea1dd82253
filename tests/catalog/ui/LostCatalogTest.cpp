// A catalog whose file is deleted, write-protected or overwritten with other bytes while the
// catalog program has it open, whose folder takes no new file, or whose disk is full: every write
// says which file and why, and that nothing in it has been changed; the motor data entry window
// warns when it shows a write-protected catalog, lets the user look through it, and Close and the
// close box leave after saying that the changes cannot be stored; no deletion is offered on it.
// A full disk keeps the window once, and what was typed is stored once room is made. Nothing is
// stored and no failure reads as a success. The tests may run as root, whom permissions do not
// stop.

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
#include "tests/support/CatalogLoss.h"
#include "tests/support/FullDisk.h"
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

using Loss = testing_support::CatalogLoss;

std::string lossName(const ::testing::TestParamInfo<Loss>& info) {
    return testing_support::catalogLossName(info.param);
}

class LostCatalog : public SampleCatalogWindowTest {
  protected:
    void SetUp() override {
        SampleCatalogWindowTest::SetUp();
        path = folder.file(kSample);
        before = testing_support::readTextFile(path);
    }
    // The program's end, which writes its settings there, finds the folder as it was made.
    ~LostCatalog() override {
        fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
    }

    // Makes the loss; what the file then holds is what must stay in it.
    void lose(Loss loss) {
        testing_support::inflictCatalogLoss(loss, path, disk);
        before = testing_support::readTextFile(path);
    }
    // The catalog as it was: every byte of a file still there, and no journal left beside it;
    // no file where one was deleted.
    void expectNothingStored(Loss loss) const {
        if (loss == Loss::Deleted) {
            EXPECT_FALSE(fs::exists(path));
            return;
        }
        EXPECT_EQ(testing_support::readTextFile(path), before);
        EXPECT_FALSE(fs::exists(path + "-journal"));
    }

    // The shown message as the user sees it, with the cause, the file and the notes after it.
    void expectCause(size_t index, Loss loss, std::vector<int> notes) const {
        ASSERT_GT(messages.shown().size(), index);
        const platform::MessageRequest& shown = messages.shown()[index];
        EXPECT_EQ(shown.textNumber, testing_support::catalogLossCause(loss).text);
        EXPECT_EQ(shown.code, testing_support::catalogLossCause(loss).code);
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

    // Made before the program opens the catalog, so that its file is on it.
    testing_support::FullDisk disk;
    std::string path;
    std::string before;
};

class LostCatalogForGood : public LostCatalog, public ::testing::WithParamInterface<Loss> {};

// The window opened on a catalog made write-protected, or whose folder was made to take no new
// file, since the program opened it: a warning first; a look at every page and at another motor
// says nothing more; an edit is refused with the cause, the edit staying in the window; the close
// box then leaves, saying the changes cannot be stored. (Before, a protected folder gave the
// writer's failure without file or cause, and the window held the user once more.)
TEST_P(LostCatalogForGood, TheEditorWarnsOfAProtectedCatalogAndItsCloseBoxLeaves) {
    const Loss loss = GetParam();
    lose(loss);
    inMotorEditor("AS-17S", [this, loss](QDialog& w) {
        ASSERT_EQ(messages.shown().size(), 1u);
        expectCause(0, loss, {182});
        for (int p : {1, 2, 3, 4, 0}) clickTab(w, "tabMotorData", p);
        EXPECT_EQ(messages.shown().size(), 1u);
        auto& standard = *child<QTableWidget>(w, "vsfMotor");
        clickCell(standard, 0, 1);
        typeKeys("2000");
        pressEnter();
        ASSERT_EQ(messages.shown().size(), 2u);
        expectCause(1, loss, {181, 128});
        EXPECT_EQ(catalog_ui_testing::cellText(standard, 0, 1), "2000");
        w.close();
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(messages.shown().size(), 3u);
        expectCause(2, loss, {181, 180});
    });
    expectNothingStored(loss);
    // Shown after the window has gone, so that the pictures take no focus from it.
    const std::string state =
        loss == Loss::WriteProtected ? "catalog-write-protected" : "catalog-folder-protected";
    picture(0, state);
    picture(2, state + "-closes");
}

INSTANTIATE_TEST_SUITE_P(Losses, LostCatalogForGood,
                         ::testing::Values(Loss::WriteProtected, Loss::FolderProtected), lossName);

// The disk full under the window: an entry says so, naming the file, and stays in the window; a
// full disk may pass, so Close keeps the window once, saying so; with room made, the next Close
// stores what was typed. Before, each failure gave the writer's text alone.
TEST_F(LostCatalog, AFullDiskKeepsTheEditOnceAndItIsStoredOnceThereIsRoom) {
    inMotorEditor("AS-17S", [this](QDialog& w) {
        EXPECT_TRUE(messages.shown().empty());
        lose(Loss::DiskFull);
        auto& standard = *child<QTableWidget>(w, "vsfMotor");
        clickCell(standard, 0, 1);
        typeKeys("2000");
        pressEnter();
        ASSERT_EQ(messages.shown().size(), 1u);
        expectCause(0, Loss::DiskFull, {181, 128});
        EXPECT_EQ(catalog_ui_testing::cellText(standard, 0, 1), "2000");
        clickOn(w, "vseCommand_0");
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(messages.shown().size(), 2u);
        expectCause(1, Loss::DiskFull, {181, 188});
        expectNothingStored(Loss::DiskFull);
        disk.makeRoom();
        clickOn(w, "vseCommand_0");
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(messages.shown().size(), 2u);
    });
    // 2000 rpm / 60 rev/s.
    EXPECT_NEAR(number(kSample, "SELECT MaxSpeed FROM MotorData WHERE ProductKey = 'AS-17S'"),
                2000.0 / 60, 1e-12);
    picture(0, "catalog-disk-full-entry");
    picture(1, "catalog-disk-full-close-kept");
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
class LostCatalogDeletion : public LostCatalog, public ::testing::WithParamInterface<Loss> {};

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

// No item of the lost catalog is offered for deletion, the catalog itself included (unless its
// file is gone: its name then comes off the list): the cause is said instead of the question
// (which could count nothing of a catalog it cannot read), the catalog keeps its file and the tree
// stays as it was.
TEST_P(LostCatalogDeletion, NoDeletionIsOffered) {
    const std::vector<std::string> tree = labels();
    lose(GetParam());
    std::vector<const char*> nodes = {"AS-17S", "AS Step (6)", "SampleMotors (3)"};
    if (GetParam() == Loss::Deleted) nodes.pop_back();
    for (const char* node : nodes) {
        SCOPED_TRACE(node);
        messages.clear();
        clickTreeItem(position(node));
        clickTool("vseToolDelete");
        ASSERT_EQ(messages.shown().size(), 1u);
        expectCause(0, GetParam(), {181});
        EXPECT_EQ(labels(), tree);
    }
    expectNothingStored(GetParam());
    EXPECT_EQ(gaUserDbNames, std::vector<std::string>{kSample});
    if (GetParam() == Loss::Overwritten) picture(0, "delete-on-damaged-catalog");
    if (GetParam() == Loss::WriteProtected) picture(0, "delete-write-protected-catalog");
    if (GetParam() == Loss::FolderProtected) picture(0, "delete-in-protected-folder");
}

INSTANTIATE_TEST_SUITE_P(Losses, LostCatalogInMainWindow,
                         ::testing::Values(Loss::Deleted, Loss::WriteProtected, Loss::Overwritten,
                                           Loss::FolderProtected, Loss::DiskFull),
                         lossName);
// A full disk is no cause to refuse a deletion before trying it: that comes below.
INSTANTIATE_TEST_SUITE_P(Losses, LostCatalogDeletion,
                         ::testing::Values(Loss::Deleted, Loss::WriteProtected, Loss::Overwritten,
                                           Loss::FolderProtected),
                         lossName);

// The catalog file deleted while the program has it open: Delete on the catalog takes its name off
// the list and says so, as it would after deleting the file itself (before, it said the file no
// longer exists and the tree kept the name); no file comes back.
TEST_F(LostCatalog, DeletingACatalogWhoseFileIsGoneTakesItsNameOffTheList) {
    lose(Loss::Deleted);
    clickTreeItem(position("SampleMotors (3)"));
    clickTool("vseToolDelete");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].textNumber, 202);
    EXPECT_EQ(messages.shown()[0].code, 2038);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelInformation);
    EXPECT_EQ(messages.shown()[0].additionalText, path);
    EXPECT_TRUE(gaUserDbNames.empty());
    EXPECT_TRUE(labels().empty());
    expectNothingStored(Loss::Deleted);
}

// A deletion on a full disk is asked and tried: it fails saying the disk is full and that nothing
// in the catalog has been changed, and the tree keeps the item; once room is made it goes through.
TEST_F(LostCatalog, ADeletionOnAFullDiskSaysSoAndGoesThroughOnceThereIsRoom) {
    const std::vector<std::string> tree = labels();
    lose(Loss::DiskFull);
    clickTreeItem(position("AS-17S"));
    messages.queueAnswer(platform::kAnswerYes);
    clickTool("vseToolDelete");
    ASSERT_EQ(messages.codes(), (std::vector<int>{4000, 2037}));
    expectCause(1, Loss::DiskFull, {181});
    EXPECT_EQ(labels(), tree);
    expectNothingStored(Loss::DiskFull);
    picture(1, "catalog-disk-full");
    disk.makeRoom();
    messages.clear();
    clickTreeItem(position("AS-17S"));
    messages.queueAnswer(platform::kAnswerYes);
    clickTool("vseToolDelete");
    EXPECT_EQ(messages.codes(), std::vector<int>{4000});
    EXPECT_EQ(position("AS-17S"), -1);
    EXPECT_EQ(sample("SELECT count(*) FROM MotorData WHERE ProductKey = 'AS-17S'"), "0");
}

// How the user leaves the motor data entry window: its Close button or the window's close box.
enum class WayOut { CloseButton, CloseBox };

class LostCatalogInEditor : public LostCatalog, public ::testing::WithParamInterface<WayOut> {
  protected:
    void leave(QDialog& w) const {
        if (GetParam() == WayOut::CloseButton)
            clickOn(w, "vseCommand_0");
        else
            w.close();
    }
};

// The catalog overwritten with other bytes while the window shows one of its motors: an entry
// says that the file is not a catalog, or damaged, and keeps the entry in the window; the window
// then leaves after saying that the changes cannot be stored, instead of holding the user with an
// edit that can never be stored (before, every way out said that the motor could not be written
// and kept the modal window, so that the program had to be ended).
TEST_P(LostCatalogInEditor, AnOverwrittenCatalogLetsTheWindowGo) {
    inMotorEditor("AS-17S", [this](QDialog& w) {
        EXPECT_TRUE(messages.shown().empty());
        lose(Loss::Overwritten);
        auto& standard = *child<QTableWidget>(w, "vsfMotor");
        clickCell(standard, 0, 1);
        typeKeys("2000");
        pressEnter();
        ASSERT_EQ(messages.shown().size(), 1u);
        expectCause(0, Loss::Overwritten, {181, 128});
        EXPECT_EQ(catalog_ui_testing::cellText(standard, 0, 1), "2000");
        leave(w);
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(messages.shown().size(), 2u);
        expectCause(1, Loss::Overwritten, {181, 180});
    });
    expectNothingStored(Loss::Overwritten);
    EXPECT_TRUE(window->isEnabled());
    if (GetParam() == WayOut::CloseBox) {
        picture(0, "catalog-damaged");
        picture(1, "catalog-damaged-closes");
    }
}

INSTANTIATE_TEST_SUITE_P(WaysOut, LostCatalogInEditor,
                         ::testing::Values(WayOut::CloseButton, WayOut::CloseBox),
                         [](const ::testing::TestParamInfo<WayOut>& info) {
                             return std::string(info.param == WayOut::CloseButton ? "CloseButton"
                                                                                  : "CloseBox");
                         });

// The window opened on a motor of a catalog overwritten since the program opened it: it says the
// file is not a catalog, or damaged, and that changes made in it cannot be stored; its close box
// leaves.
TEST_F(LostCatalog, TheEditorWarnsOfAnOverwrittenCatalogAndLeaves) {
    lose(Loss::Overwritten);
    inMotorEditor("AS-17S", [this](QDialog& w) {
        ASSERT_EQ(messages.shown().size(), 1u);
        expectCause(0, Loss::Overwritten, {182});
        w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(messages.shown().size(), 1u);
    });
    expectNothingStored(Loss::Overwritten);
}

// A store that fails for a cause that may pass (here the catalog refuses the row, as a full disk
// or a lock would) keeps the window once, saying that a second Close leaves without the changes;
// the second Close does so. Nothing is stored.
TEST_F(LostCatalog, AStoreThatFailsForAnotherCauseKeepsTheWindowOnlyOnce) {
    inMotorEditor("AS-17S", [this](QDialog& w) {
        sampleSql(
            "CREATE TRIGGER refuse BEFORE UPDATE ON MotorData BEGIN SELECT RAISE(ABORT, "
            "'refused'); END");
        before = testing_support::readTextFile(path);
        auto& standard = *child<QTableWidget>(w, "vsfMotor");
        clickCell(standard, 0, 1);
        typeKeys("2000");
        pressEnter();
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].code, 1009);
        clickOn(w, "vseCommand_0");
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(messages.shown().size(), 2u);
        EXPECT_EQ(messages.shown()[1].code, 1009);
        EXPECT_EQ(messages.shown()[1].additionalText, "AS-17S\r\n\r\n" + msFctResText(188));
        EXPECT_EQ(catalog_ui_testing::cellText(standard, 0, 1), "2000");
        w.close();
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(messages.shown().size(), 3u);
        EXPECT_EQ(messages.shown()[2].code, 1009);
        EXPECT_EQ(messages.shown()[2].additionalText, "AS-17S\r\n\r\n" + msFctResText(180));
    });
    EXPECT_EQ(testing_support::readTextFile(path), before);
    picture(1, "close-kept-once");
}

}  // namespace

}  // namespace lost_catalog_test
