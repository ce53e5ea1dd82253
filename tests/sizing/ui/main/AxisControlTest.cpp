/*
 * Drives the axis dialog through the main window's menu items, which open it to open, close,
 * delete or retitle an axis. A test queues a script for the dialog and, where a question is
 * expected, an answer; it then triggers the item, and the script runs against the dialog inside
 * that call. Afterwards the test checks the engine's axis data, the five windows of the axis, the
 * tree and the messages. Scripts and answers must be queued before the trigger, and what can be
 * seen only while the dialog is up is noted in locals for later checks.
 */
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

using testing_support::child;
using testing_support::MainWindowTest;

namespace {

// The loops over this array prove that a command reached the whole window set of an axis. The
// close and open test also pairs windows by position in it.
constexpr std::array kAllKinds{AxisWindowKind::Design, AxisWindowKind::Profile,
                               AxisWindowKind::Select, AxisWindowKind::Report,
                               AxisWindowKind::Graphs};

// The index into the result is a list row, not an axis number: once axis 2 is deleted, entry 1 is
// the line of axis 3.
std::vector<std::string> lines(QDialog& dialog) {
    auto* list = child<QListWidget>(dialog, "lstAxes");
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

// Picks the list entry as a click does.
void pick(QDialog& dialog, int row) {
    auto* list = child<QListWidget>(dialog, "lstAxes");
    // Setting the row moves the current line but does not emit itemClicked, so the signal is
    // emitted by hand below. The row must exist, since item() returns null for one out of range.
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
}

// Sends the key straight to the widget and returns once it is handled, so the target needs no
// focus and the dialog's state can be read on the next line. No release follows the press.
void press(QWidget* target, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &down);
}

// The same button serves the dialog's modes under changing captions, such as "&Delete", "&Close"
// and "&Modify".
QPushButton* mainButton(QDialog& dialog) { return child<QPushButton>(dialog, "cmdCommand_0"); }

// The frame around an axis window is what gets minimised and what carries the caption. The result
// is null when the slot has no window, so callers that use it directly need an axis that still
// exists.
QWidget* frameOf(AxisWindowKind kind, int slot) {
    AxisWindow* window = axisWindow(kind, slot);
    return window ? window->parentWidget() : nullptr;
}

class AxisControlTest : public MainWindowTest {
  protected:
    // The demo application: axes 1, 2 and 3 with their windows.
    void startWithDemo() {
        // Queued first because the start dialog comes up within start().
        queueOpenFirstRecentFile();
        start();
        ASSERT_EQ(mnFctGetAxisCount(), 3);
        // Drops what starting up reported, so that a test's list of codes holds only those of its
        // own command.
        messages.clear();
    }
    std::vector<std::string> tree() {
        std::vector<std::string> texts;
        // The iterator visits a parent before its children, so entry 0 is the application and each
        // axis follows with its own entries. At six entries an axis, axis 1 stands at 1 and axis 3
        // at 1 + 2 * 6 = 13.
        QTreeWidgetItemIterator it(find<QTreeWidget>("outTree"));
        for (; *it; ++it) texts.push_back((*it)->text(0).toStdString());
        return texts;
    }
};

TEST_F(AxisControlTest, AxisItemsWaitForTheFirstWindowSet) {
    dialogs.queue([](QDialog& dialog) { dialog.reject(); });  // the start dialog, no choice
    start();
    for (const char* item : {"mnuAxisSub_1", "mnuAxisSub_2", "mnuAxisSub_3", "mnuAxisSub_5"})
        EXPECT_FALSE(find<QAction>(item)->isEnabled()) << item;
    trigger("mnuAxisSub_0");
    for (const char* item : {"mnuAxisSub_1", "mnuAxisSub_2", "mnuAxisSub_3", "mnuAxisSub_5"})
        EXPECT_TRUE(find<QAction>(item)->isEnabled()) << item;
}

TEST_F(AxisControlTest, DeleteAsksAndRemovesTheAxisWithItsWindows) {
    startWithDemo();
    mSubSetAxisDescription(2, "Gantry Y");
    // Kept outside the script because the message is compared with it after the dialog has gone.
    std::string secondLine;
    dialogs.queue([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Delete Axis");
        EXPECT_EQ(mainButton(dialog)->text(), "&Delete");
        EXPECT_FALSE(mainButton(dialog)->isEnabled());  // nothing picked yet
        EXPECT_FALSE(child<QLineEdit>(dialog, "txtTitle")->isVisible());
        const std::vector<std::string> shown = lines(dialog);
        // A failed ASSERT leaves only the script, not the test, but that is enough to guard the
        // indexing below.
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0], " 1 - " + msFctGetAxisDescription(1));
        secondLine = shown[1];
        EXPECT_EQ(secondLine, " 2 - Gantry Y");
        pick(dialog, 1);
        testing_support::saveScreenshot(dialog, "frmAxisControl-delete");
        mainButton(dialog)->click();
    });
    // The question is asked while the script clicks the main button, so its answer has to be
    // waiting before the trigger.
    messages.queueAnswer(platform::kAnswerYes);
    trigger("mnuAxisSub_3");
    ASSERT_EQ(messages.codes(), (std::vector<int>{4002}));
    const platform::MessageRequest& asked = messages.shown()[0];
    EXPECT_EQ(asked.level, platform::kLevelQuery);
    EXPECT_EQ(asked.buttons, platform::kButtonsYesNo);
    EXPECT_EQ(asked.textNumber, 110);
    EXPECT_EQ(asked.additionalText, secondLine);
    EXPECT_FALSE(mbFctAxisExists(2));
    EXPECT_EQ(mnFctGetAxisCount(), 2);
    for (AxisWindowKind kind : kAllKinds) {
        // The three checks separate the deleted axis from its neighbour: slot 2 is empty and
        // marked closed, while slot 3 keeps its window under its old number.
        EXPECT_EQ(axisWindow(kind, 2), nullptr);
        EXPECT_TRUE(axisWindowsClosed(kind)[2]);
        EXPECT_NE(axisWindow(kind, 3), nullptr);
    }
    EXPECT_EQ(tree().size(), 13u);  // the application and two axes of six entries
    EXPECT_EQ(mnFctAxesModified(), 1);

    // The axes left keep their identifiers.
    std::vector<std::string> listed;
    dialogs.queue([&listed](QDialog& dialog) { listed = lines(dialog); });
    trigger("mnuAxisSub_1");
    ASSERT_EQ(listed.size(), 2u);
    // The first four characters are blank, number, blank and hyphen, which identify the axis
    // whatever its title. Row 1 now reads 3, so deleting axis 2 renumbered nothing.
    EXPECT_EQ(listed[0].substr(0, 4), " 1 -");
    EXPECT_EQ(listed[1].substr(0, 4), " 3 -");
}

TEST_F(AxisControlTest, NoToTheQuestionKeepsTheAxisAndTheDialog) {
    startWithDemo();
    bool openAfterNo = false;
    dialogs.queue([&](QDialog& dialog) {
        pick(dialog, 0);
        mainButton(dialog)->click();
        // Read inside the script, straight after the refused question, because the dialog is
        // finished by the time the trigger returns.
        openAfterNo = dialog.isVisible();
    });
    messages.queueAnswer(platform::kAnswerNo);
    trigger("mnuAxisSub_3");
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(mnFctGetAxisCount(), 3);
    EXPECT_NE(axisWindow(AxisWindowKind::Design, 1), nullptr);
}

TEST_F(AxisControlTest, WithoutThePromptDeleteRemovesAtOnce) {
    startWithDemo();
    // No answer is queued here; the empty message list below shows that nothing was asked.
    gbPromptForDeleteAxis = false;
    dialogs.queue([](QDialog& dialog) {
        pick(dialog, 2);
        mainButton(dialog)->click();
    });
    trigger("mnuAxisSub_3");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(mbFctAxisExists(3));
    EXPECT_EQ(axisWindow(AxisWindowKind::Graphs, 3), nullptr);
}

TEST_F(AxisControlTest, EscapeInDeleteModeIsCancelNeverDelete) {
    startWithDemo();
    gbPromptForDeleteAxis = false;  // Escape would delete at once if it pressed the main button
    // Neither Rejected (0) nor Accepted (1), so a script that never ran cannot pass for a cancel.
    int result = -1;
    dialogs.queue([&result](QDialog& dialog) {
        // The main button is disabled until a line is picked; without this pick, Escape could not
        // delete in any case and the test would prove nothing.
        pick(dialog, 0);
        press(child<QListWidget>(dialog, "lstAxes"), Qt::Key_Escape);
        result = dialog.result();
    });
    trigger("mnuAxisSub_3");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(mnFctGetAxisCount(), 3);
    EXPECT_NE(axisWindow(AxisWindowKind::Design, 1), nullptr);
}

TEST_F(AxisControlTest, CloseMinimisesTheFiveWindowsAndOpenRestoresThem) {
    startWithDemo();
    std::vector<AxisWindow*> before;
    // The pointers are noted before closing, to show later that opening restores these same
    // windows and does not create new ones.
    for (AxisWindowKind kind : kAllKinds) before.push_back(axisWindow(kind, 2));
    dialogs.queue([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Close Axis");
        EXPECT_EQ(mainButton(dialog)->text(), "&Close");
        pick(dialog, 1);
        mainButton(dialog)->click();
    });
    trigger("mnuAxisSub_2");
    for (AxisWindowKind kind : kAllKinds) {
        EXPECT_TRUE(frameOf(kind, 2)->isMinimized());
        EXPECT_FALSE(axisWindowsClosed(kind)[2]);  // closing never unloads
    }
    dialogs.queue([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Open Axis");
        pick(dialog, 1);
        press(child<QListWidget>(dialog, "lstAxes"), Qt::Key_Return);  // Enter: main button
    });
    trigger("mnuAxisSub_1");
    for (std::size_t k = 0; k < kAllKinds.size(); ++k) {
        EXPECT_FALSE(frameOf(kAllKinds[k], 2)->isMinimized());
        EXPECT_EQ(axisWindow(kAllKinds[k], 2), before[k]);  // the same windows
    }
}

TEST_F(AxisControlTest, DoneCommitsEveryEditedTitleToAxisCaptionsAndTree) {
    startWithDemo();
    // Fixed titles make the expected lines independent of what the demo file holds.
    mSubSetAxisDescription(1, "Feed");
    mSubSetAxisDescription(2, "Lift");
    dialogs.queue([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Set / Modify Title");
        EXPECT_EQ(mainButton(dialog)->text(), "&Modify");
        auto* title = child<QLineEdit>(dialog, "txtTitle");
        auto* done = child<QPushButton>(dialog, "cmdCommand_2");
        EXPECT_TRUE(title->isVisible());
        EXPECT_TRUE(done->isVisible());
        // The box is shown in this mode from the start but takes text only once Modify has been
        // pressed for a picked line.
        EXPECT_FALSE(title->isEnabled());
        pick(dialog, 0);
        mainButton(dialog)->click();
        EXPECT_TRUE(title->isEnabled());
        EXPECT_EQ(title->text(), "Feed");
        title->setText("Feed X");
        testing_support::saveScreenshot(dialog, "frmAxisControl-modify-title");
        // Return moves the text into the list line and ends the edit; the axis itself is written
        // when Done is pressed.
        press(title, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());  // Enter in the title box keeps the dialog open
        EXPECT_EQ(lines(dialog)[0], " 1 - Feed X");
        EXPECT_FALSE(title->isEnabled());
        // An edit of the second axis that another pick ends is not kept.
        pick(dialog, 1);
        mainButton(dialog)->click();
        title->setText("Lost");
        pick(dialog, 2);
        EXPECT_EQ(lines(dialog)[1], " 2 - Lift");
        // An edit still open when Done is pressed is kept.
        mainButton(dialog)->click();
        title->setText("Rotary table");
        // Row 2 is still being edited here, so Done has to take over the box's text as well as the
        // titles already in the list.
        done->click();
    });
    trigger("mnuAxisSub_5");
    EXPECT_EQ(msFctGetAxisDescription(1), "Feed X");
    EXPECT_EQ(msFctGetAxisDescription(2), "Lift");
    EXPECT_EQ(msFctGetAxisDescription(3), "Rotary table");
    EXPECT_EQ(frameOf(AxisWindowKind::Design, 1)->windowTitle(), "Axis Design - Feed X");
    EXPECT_EQ(frameOf(AxisWindowKind::Graphs, 3)->windowTitle(),
              "Performance Curves - Rotary table");
    const std::vector<std::string> entries = tree();
    EXPECT_EQ(entries[1], "Feed X");
    EXPECT_EQ(entries[13], "Rotary table");
}

TEST_F(AxisControlTest, CancelDropsTheEditedTitles) {
    startWithDemo();
    const std::string before = msFctGetAxisDescription(1);
    dialogs.queue([](QDialog& dialog) {
        pick(dialog, 0);
        mainButton(dialog)->click();
        auto* title = child<QLineEdit>(dialog, "txtTitle");
        title->setText("Changed");
        // Return has already put the new title in the list, so this shows that Cancel also drops
        // finished edits, not just an open one.
        press(title, Qt::Key_Return);
        child<QPushButton>(dialog, "cmdCommand_1")->click();
    });
    trigger("mnuAxisSub_5");
    EXPECT_EQ(msFctGetAxisDescription(1), before);
    EXPECT_EQ(frameOf(AxisWindowKind::Design, 1)->windowTitle().toStdString(),
              "Axis Design - " + before);
}

TEST_F(AxisControlTest, EscapeWhileTypingATitleEndsOnlyTheEdit) {
    startWithDemo();
    bool openAfterFirstEscape = false;
    int result = -1;
    dialogs.queue([&](QDialog& dialog) {
        pick(dialog, 0);
        mainButton(dialog)->click();
        auto* title = child<QLineEdit>(dialog, "txtTitle");
        title->setText("Typed");
        press(title, Qt::Key_Escape);
        // The first Escape must do three things at once: leave the dialog open, disable the box
        // and empty it.
        openAfterFirstEscape = dialog.isVisible() && !title->isEnabled() && title->text().isEmpty();
        // With no edit open, the same key sent to the list rejects the dialog.
        press(child<QListWidget>(dialog, "lstAxes"), Qt::Key_Escape);
        result = dialog.result();
    });
    trigger("mnuAxisSub_5");
    EXPECT_TRUE(openAfterFirstEscape);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_NE(msFctGetAxisDescription(1), "Typed");
}

TEST_F(AxisControlTest, AnUntitledAxisEndsItsLineAndOpensAnEmptyTitleBox) {
    startWithDemo();
    mSubSetAxisDescription(3, "");
    dialogs.queue([](QDialog& dialog) {
        // The separator keeps its trailing blank even when no title follows it.
        EXPECT_EQ(lines(dialog)[2], " 3 - ");
        pick(dialog, 2);
        mainButton(dialog)->click();
        EXPECT_TRUE(child<QLineEdit>(dialog, "txtTitle")->text().isEmpty());
    });
    trigger("mnuAxisSub_5");
    EXPECT_EQ(msFctGetAxisDescription(3), "");
}

// The dialog as it opens on the desktop: active, the list holding the focus, and so a line
// drawn as the current one before any click.
void openAsOnTheDesktop(QDialog& dialog) {
    // A widget gets the keyboard focus only in an active window, and the focus is what makes row 0
    // current here. The ASSERTs below leave this helper only, so the calling script runs on after
    // a failure.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* list = child<QListWidget>(dialog, "lstAxes");
    ASSERT_TRUE(list->hasFocus());
    ASSERT_EQ(list->currentRow(), 0);
}

TEST_F(AxisControlTest, TheLineDrawnAsCurrentIsTheOneModifyTakes) {
    startWithDemo();
    mSubSetAxisDescription(1, "Feed");
    bool drawnSelected = false;
    dialogs.queue([&](QDialog& dialog) {
        openAsOnTheDesktop(dialog);
        auto* list = child<QListWidget>(dialog, "lstAxes");
        // Noted before the button is pressed, as it is the opening state that matters. No pick()
        // is made in this test, so Modify works only if the line drawn as current counts as
        // picked.
        drawnSelected = list->item(0)->isSelected();
        testing_support::saveScreenshot(dialog, "frmAxisControl-title-as-opened");
        // Modify on the line that looks picked, the new title typed at once, then Done.
        QTest::mouseClick(mainButton(dialog), Qt::LeftButton);
        auto* title = child<QLineEdit>(dialog, "txtTitle");
        EXPECT_EQ(title->text().toStdString(), "Feed");
        QTest::keyClicks(title, "Feeder X");  // the box's text is selected: it is replaced
        QTest::mouseClick(child<QPushButton>(dialog, "cmdCommand_2"), Qt::LeftButton);
    });
    trigger("mnuAxisSub_5");
    EXPECT_TRUE(drawnSelected);
    EXPECT_EQ(msFctGetAxisDescription(1), "Feeder X");
    EXPECT_EQ(frameOf(AxisWindowKind::Design, 1)->windowTitle().toStdString(),
              "Axis Design - Feeder X");
}

TEST_F(AxisControlTest, DeleteOnTheLineDrawnAsCurrentNamesAndDeletesThatAxis) {
    startWithDemo();
    mSubSetAxisDescription(1, "Feed");
    dialogs.queue([](QDialog& dialog) {
        openAsOnTheDesktop(dialog);
        QTest::mouseClick(mainButton(dialog), Qt::LeftButton);
    });
    messages.queueAnswer(platform::kAnswerYes);
    trigger("mnuAxisSub_3");
    ASSERT_EQ(messages.codes(), (std::vector<int>{4002}));
    // The question has to name the axis that is then deleted, although no line was clicked.
    EXPECT_EQ(messages.shown()[0].additionalText, " 1 - Feed");
    EXPECT_FALSE(mbFctAxisExists(1));
    EXPECT_EQ(mnFctGetAxisCount(), 2);
    EXPECT_EQ(axisWindow(AxisWindowKind::Design, 1), nullptr);
}

}  // namespace
