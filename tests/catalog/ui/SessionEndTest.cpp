// The desktop session ends, or is checkpointed, while a command of the catalog program waits in
// one of its modal windows. The session's request to commit stores what the motor data entry
// window holds, and nothing is closed, cleared or deleted under the command. When the session
// manager then ends the program, the window's loop returns, the command finishes, and the
// settings file is written as the program ends; a checkpoint leaves every window as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <functional>

#include "common/basResText.h"
#include "common/ui/frmMessageDisplay.h"
#include "platform/Files.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/catalog/ui/PersonTyping.h"
#include "tests/support/ScriptedSession.h"
#include "tests/support/ui/Screenshots.h"

namespace session_end_test {

using catalog_ui_testing::activate;
using catalog_ui_testing::clickCell;
using catalog_ui_testing::clickOn;
using catalog_ui_testing::clickTab;
using catalog_ui_testing::SampleCatalogWindowTest;
using catalog_ui_testing::typed;
using catalog_ui_testing::typeKeys;
using testing_support::child;

class SessionUnderModalWindow;

struct DialogCase {
    const char* name;
    // Runs the command as the user does, up to its window, whose loop then runs.
    std::function<void(SessionUnderModalWindow&)> open;
    // What the user does in the window before the session ends; none: nothing.
    std::function<void(QDialog&)> work;
    // How the user leaves the window after a checkpoint.
    std::function<void(QDialog&)> leave;
    // The window is the motor data entry window or opened from it: edits are held there.
    bool inMotorEditor = false;
};

// The sample catalog in the main window; the motor data entry window's edits of typeIntoTheMotor
// as the catalog holds them.
class SessionEndTest : public SampleCatalogWindowTest {
  public:
    bool typedValueStored() const {
        const std::string id = sample("SELECT ID FROM MotorData WHERE ProductKey = 'AS-17S'");
        // 1234 rpm / 60 = 20.5667 rev/s.
        return std::abs(number(kSample, "SELECT MaxSpeed FROM MotorData WHERE ID = " + id) -
                        1234.0 / 60) < 1e-12 &&
               sample("SELECT Comment LIKE '% Session end.' FROM MotorData WHERE ID = " + id) ==
                   "1";
    }
};

// The deletion's question, shown in the program's message window.
constexpr int kDeleteQuestion = 4000;

class SessionUnderModalWindow : public SessionEndTest,
                                public testing_support::UnderEachSessionOutcome<DialogCase> {
  protected:
    SessionUnderModalWindow() {
        // The deletion's question comes in the program's message window, whose own loop runs;
        // the other messages are answered by the script.
        scripted_ = platform::setMessagePresenter([this](const platform::MessageRequest& request) {
            if (request.code != kDeleteQuestion) return scripted_(request);
            queueDialogLoop();
            return mnFctShowMessageWindow(request);
        });
    }
    ~SessionUnderModalWindow() override { platform::setMessagePresenter(scripted_); }

    void SetUp() override {
        SessionEndTest::SetUp();
        hang.setSingleShot(true);
        QObject::connect(&hang, &QTimer::timeout, [this] {
            loopHung = true;
            QCoreApplication::exit(0);
        });
    }

  public:
    using SampleCatalogWindowTest::action;
    using SampleCatalogWindowTest::clickTool;
    using SampleCatalogWindowTest::dialogs;
    using SampleCatalogWindowTest::position;
    using SampleCatalogWindowTest::select;

    const DialogCase& dialogCase() const { return sessionCase(); }
    std::string settingsFile() const { return folder.file("Motalog.Ini"); }

    // The next window runs its own loop, shown modally as the program shows it, until the
    // session has ended; the case's work is done in it first.
    void queueDialogLoop() {
        dialogs.queue([this](QDialog& dialog) { runUntilTheSessionEnds(dialog); });
    }

    // The child windows of the main window and the main window itself, to see that none goes.
    void noteWindows() {
        windows.emplace_back(window.get());
        for (QMdiSubWindow* frame : child<QMdiArea>(*window, "mdiArea")->subWindowList())
            windows.emplace_back(frame->widget());
    }
    // The noted windows still there and shown.
    int liveWindows() const {
        return static_cast<int>(
            std::count_if(windows.begin(), windows.end(),
                          [](const QPointer<QWidget>& w) { return w && w->isVisible(); }));
    }

    // The loop runs; from within it the user works the window, then the session manager asks
    // the program to commit its data and, for a shutdown, ends it as it does, with a quit event
    // to the application; after a checkpoint the user leaves the window. What is left once the
    // loop returns is noted.
    void runUntilTheSessionEnds(QDialog& dialog) {
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            activate(dialog);
            if (dialogCase().work) dialogCase().work(dialog);
            endTheSession(dialog);
        });
        dialog.hide();
        dialog.exec();
        windowsAfterTheLoop = liveWindows();
        settingsWrittenUnderTheCommand = platform::fileExists(settingsFile());
    }

    void endTheSession(QDialog& dialog) {
        dialogOpen = QApplication::activeModalWidget() == &dialog;
        if (shutdown())
            testing_support::saveScreenshot(
                dialog, std::string("Motalog-MDIMain-session-ends-under-") + dialogCase().name);
        shownBeforeTheCommit = shown(dialog);
        commitTheSession();
        settingsWrittenAtTheCommit = platform::fileExists(settingsFile());
        dialogShownAfterTheCommit = dialog.isVisible();
        typedValueStoredAtTheCommit = typedValueStored();
        if (shutdown()) {
            // A quit that does not end the loops leaves the program running: after a second the
            // test ends them itself and notes it.
            hang.start(1000);
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        } else {
            checkNothingChanged(dialog);
            testing_support::saveScreenshot(
                dialog, std::string("Motalog-MDIMain-after-checkpoint-under-") + dialogCase().name);
            dialogCase().leave(dialog);
        }
    }

    // What the session manager's request to commit runs in the program.
    void commitTheSession() { window->mSubEndSession(session); }

    // After a checkpoint the window is as the user left it: shown, over the main window as it
    // was, with what was typed in it where it was typed.
    void checkNothingChanged(QDialog& dialog) {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        EXPECT_EQ(shown(dialog), shownBeforeTheCommit);
        EXPECT_EQ(labels(), labelsBefore);
        EXPECT_EQ(liveWindows(), static_cast<int>(windows.size()));
    }

    // What a window shows: the text, cursor and selection of each box, the page of each index
    // tab and the entry of each list.
    static std::vector<std::string> shown(QWidget& w) {
        std::vector<std::string> seen;
        const auto note = [&seen](const QObject& control, const QString& state) {
            seen.push_back(control.objectName().toStdString() + ": " + state.toStdString());
        };
        for (const QLineEdit* box : w.findChildren<QLineEdit*>())
            note(*box, QString("%1 [%2] %3")
                           .arg(box->text())
                           .arg(box->cursorPosition())
                           .arg(box->selectedText()));
        for (const QPlainTextEdit* box : w.findChildren<QPlainTextEdit*>())
            note(*box, QString("%1 [%2 %3]")
                           .arg(box->toPlainText())
                           .arg(box->textCursor().anchor())
                           .arg(box->textCursor().position()));
        for (const QTabWidget* tabs : w.findChildren<QTabWidget*>())
            note(*tabs, QString::number(tabs->currentIndex()));
        for (const QComboBox* list : w.findChildren<QComboBox*>()) note(*list, list->currentText());
        return seen;
    }

    testing_support::ScriptedSession session;
    std::vector<QPointer<QWidget>> windows;
    std::vector<std::string> labelsBefore;
    std::vector<std::string> shownBeforeTheCommit;
    QTimer hang;
    bool loopHung = false;
    bool dialogOpen = false;
    bool dialogShownAfterTheCommit = false;
    bool settingsWrittenAtTheCommit = false;
    bool settingsWrittenUnderTheCommand = false;
    bool typedValueStoredAtTheCommit = false;
    int windowsAfterTheLoop = -1;

  private:
    platform::MessagePresenter scripted_;
};

// The motor data entry window on AS-17S: a comment typed on the Comment page, ending in a blank
// that the catalog does not store, and 1234 typed into the rated speed's cell. Left open, the
// cell's entry is typed last and still open; else it is entered first, stored as it is entered,
// and the comment is typed last.
void typeIntoTheMotor(QDialog& w, bool entryLeftOpen) {
    auto& grid = *child<QTableWidget>(w, "vsfMotor");
    if (!entryLeftOpen) {
        catalog_ui_testing::typeIntoCell(grid, 0, 1, typed("1234"));
    }
    clickTab(w, "tabMotorData", 2);
    // A click below the comment's text puts the cursor after it.
    QWidget* comment = child<QPlainTextEdit>(w, "txtComment")->viewport();
    QTest::mouseClick(comment, Qt::LeftButton, {}, comment->rect().center());
    typeKeys(" Session end. ");
    if (entryLeftOpen) {
        clickTab(w, "tabMotorData", 0);
        clickCell(grid, 0, 1);
        typeKeys(typed("1234"));
    }
}

// The message window's button that answers No.
void answerNo(QDialog& w) {
    for (QPushButton* button : w.findChildren<QPushButton*>())
        if (button->isVisible() && button->text().remove('&') == "No") {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no No button";
}

TEST_P(SessionUnderModalWindow, FinishesTheCommandStoresTheEditsAndWritesTheSettingsAtTheEnd) {
    // A family overview and a data sheet open in the main window, which must outlive the command.
    select(position("CS Compact Servo (5)"));
    action("mnuDataFunction_4").trigger();
    select(position("CS Compact Servo (5)") + 1);
    action("mnuDataFunction_4").trigger();
    QApplication::processEvents();
    if (platform::fileExists(settingsFile())) {
        ASSERT_TRUE(platform::deleteFile(settingsFile()));
    }
    noteWindows();
    ASSERT_EQ(liveWindows(), 3);
    labelsBefore = labels();
    bool commandReturned = false;
    const auto command = [this, &commandReturned] {
        dialogCase().open(*this);
        commandReturned = true;
    };
    if (shutdown()) {
        // The application's own loop, which the session manager's quit ends.
        QTimer::singleShot(0, command);
        QApplication::exec();
        hang.stop();
    } else {
        command();
    }

    ASSERT_TRUE(dialogOpen) << "the window did not open";
    EXPECT_FALSE(loopHung) << "the session manager's quit did not end the window's loop";
    EXPECT_TRUE(commandReturned);
    EXPECT_TRUE(dialogShownAfterTheCommit);
    EXPECT_FALSE(settingsWrittenAtTheCommit);
    EXPECT_FALSE(settingsWrittenUnderTheCommand);
    // Every window was still there when the loop returned to its command.
    EXPECT_EQ(windowsAfterTheLoop, 3);
    // Only the motor data entry window holds edits to store, and its store asked the session
    // for the turn to say why, had it failed.
    EXPECT_EQ(session.asked, dialogCase().inMotorEditor);
    EXPECT_EQ(session.released, dialogCase().inMotorEditor);
    EXPECT_FALSE(session.cancelled);
    if (std::string(dialogCase().name) == "MotorDataEntry") {
        EXPECT_TRUE(typedValueStoredAtTheCommit);
        EXPECT_TRUE(typedValueStored());
    }
    if (shutdown()) {
        // The program deletes its main window once its loop has ended; that is its unload.
        window.reset();
        EXPECT_TRUE(platform::fileExists(settingsFile()));
    } else {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(liveWindows(), 3);
        EXPECT_FALSE(platform::fileExists(settingsFile()));
    }
    // Nothing was added or deleted that the user did not choose.
    if (window) {
        EXPECT_EQ(labels(), labelsBefore);
    }
    EXPECT_EQ(sample("SELECT count(*) FROM MotorData WHERE ProductKey = 'AS-17S'"), "1");
}

// Opens the motor data entry window on AS-17S with the Modify Data tool.
void openMotorDataEntry(SessionUnderModalWindow& t, std::function<void(QDialog&)> inWindow) {
    t.select(t.position("AS-17S"));
    t.dialogs.queue(std::move(inWindow));
    t.clickTool("vseToolModifyData");
}

// New Entry on a tree item: its name dialog, a name typed into it and not yet taken; Cancel
// leaves it after a checkpoint.
DialogCase newEntryCase(const char* name, const char* item, const char* typedName) {
    return {name,
            [item](SessionUnderModalWindow& t) {
                t.select(t.position(item));
                t.queueDialogLoop();
                t.clickTool("vseToolNewEntry");
            },
            [typedName](QDialog& w) {
                QTest::mouseClick(child<QLineEdit>(w, "txtDatabase"), Qt::LeftButton);
                typeKeys(typedName);
            },
            [](QDialog& w) { clickOn(w, "vseCommand_1"); }};
}

const DialogCase kSessionDialogs[] = {
    {"MotorDataEntry",
     [](SessionUnderModalWindow& t) {
         openMotorDataEntry(t, [&t](QDialog& w) { t.runUntilTheSessionEnds(w); });
     },
     [](QDialog& w) { typeIntoTheMotor(w, true); }, [](QDialog& w) { clickOn(w, "vseCommand_0"); },
     true},
    {"CopyPerformance",
     [](SessionUnderModalWindow& t) {
         openMotorDataEntry(t, [&t](QDialog& w) {
             activate(w);
             clickTab(w, "tabMotorData", 4);
             t.queueDialogLoop();
             clickOn(w, "vseCopyPerformance");
         });
     },
     nullptr, [](QDialog& w) { clickOn(w, "cmdCancel"); }, true},
    newEntryCase("NewManufacturer", "SampleMotors (3)", "Typed Maker"),
    newEntryCase("NewFamily", "Sample Corvid Electric (3)", "Typed Family"),
    {"Registration",
     [](SessionUnderModalWindow& t) {
         t.queueDialogLoop();
         t.action("mnuFileFunction_0").trigger();
     },
     nullptr, [](QDialog& w) { clickOn(w, "vseCommand_0"); }},
    {"MessageWindow",
     [](SessionUnderModalWindow& t) {
         t.select(t.position("AS-17S"));
         t.clickTool("vseToolDelete");
     },
     nullptr, answerNo},
};

INSTANTIATE_TEST_SUITE_P(ModalWindows, SessionUnderModalWindow,
                         SessionUnderModalWindow::casesOf(kSessionDialogs),
                         SessionUnderModalWindow::caseName);

// The session manager ends the program without asking it to commit first (xsm's Shutdown
// Immediately) while the motor data entry window is open with a comment typed, an entry still
// open in a cell or not. The quit stops the window's loop; the window leaves the screen, an
// entry taken as it loses the focus, and stores what it holds as Close does; the command
// finishes. The window runs as the program runs it, without a test's dialog driver.
class QuitWithoutCommit : public SessionEndTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QuitWithoutCommit, StoresWhatTheMotorDataEntryWindowHolds) {
    const platform::DialogDriver scripted = platform::setDialogDriver(nullptr);
    QPointer<QDialog> editor;
    QTimer shown;
    shown.setInterval(0);
    QObject::connect(&shown, &QTimer::timeout, [&shown, &editor] {
        editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!editor) return;
        shown.stop();
        activate(*editor);
        typeIntoTheMotor(*editor, GetParam());
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    });
    shown.start();
    bool commandReturned = false;
    QTimer::singleShot(0, [this, &commandReturned] {
        select(position("AS-17S"));
        clickTool("vseToolModifyData");
        commandReturned = true;
    });
    // The application's own loop, which the session manager's quit ends.
    QApplication::exec();
    platform::setDialogDriver(scripted);
    ASSERT_FALSE(shown.isActive()) << "the window did not open";
    EXPECT_TRUE(commandReturned);
    EXPECT_TRUE(editor.isNull());
    EXPECT_TRUE(typedValueStored());
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Entry, QuitWithoutCommit, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "LeftOpen" : "Entered");
                         });

// The request to commit while the motor data entry window holds a comment not yet stored. The
// store asks the session for the turn first, since a failure has something to say; a store that
// fails, with the turn, stops the session from ending, so that the edits still in the window are
// not lost with the program. The window stays open with its edits either way, and Close then
// stores them.
struct CommitCase {
    const char* name;
    bool turn;       // the session lets the program ask
    bool refused;    // the catalog refuses the change
    bool cancelled;  // the session's end is stopped
};

void PrintTo(const CommitCase& c, std::ostream* os) { *os << c.name; }

class CommitUnderTheEditor : public SessionEndTest,
                             public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitUnderTheEditor, StoresTheMotorAndStopsTheEndOnlyAfterAFailure) {
    const CommitCase& c = GetParam();
    testing_support::ScriptedSession session(c.turn);
    inMotorEditor("AS-17S", [this, &c, &session](QDialog& w) {
        clickTab(w, "tabMotorData", 2);
        QWidget* comment = child<QPlainTextEdit>(w, "txtComment")->viewport();
        QTest::mouseClick(comment, Qt::LeftButton, {}, comment->rect().center());
        typeKeys(" Committed.");
        if (c.refused)
            sampleSql(
                "CREATE TRIGGER refuse BEFORE UPDATE ON MotorData BEGIN SELECT "
                "RAISE(ABORT, 'refused'); END");
        window->mSubEndSession(session);
        EXPECT_TRUE(session.asked);
        EXPECT_EQ(session.released, c.turn);
        EXPECT_EQ(session.cancelled, c.cancelled);
        EXPECT_EQ(sample("SELECT Comment LIKE '% Committed.' FROM MotorData WHERE ProductKey = "
                         "'AS-17S'") == "1",
                  !c.refused);
        // A failure is said, with the words that the changes are still in the window.
        ASSERT_EQ(messages.shown().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_TRUE(messages.shown()[0].additionalText.ends_with(msFctResText(128)));
            sampleSql("DROP TRIGGER refuse");
        }
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(child<QPlainTextEdit>(w, "txtComment")->toPlainText().endsWith(" Committed."));
        clickOn(w, "vseCommand_0");
    });
    EXPECT_EQ(
        sample("SELECT Comment LIKE '% Committed.' FROM MotorData WHERE ProductKey = 'AS-17S'"),
        "1");
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, CommitUnderTheEditor,
    ::testing::Values(CommitCase{"Stored", true, false, false},
                      CommitCase{"Refused", true, true, true},
                      // Storing asks nothing, so it goes on without the turn; the failure is
                      // said all the same, but only a session that gave the turn is stopped.
                      CommitCase{"StoredWithoutTurn", false, false, false},
                      CommitCase{"RefusedWithoutTurn", false, true, false}),
    [](const ::testing::TestParamInfo<CommitCase>& info) { return std::string(info.param.name); });

}  // namespace session_end_test
