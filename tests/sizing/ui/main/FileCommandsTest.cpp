#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <tuple>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basSystemDatabase.h"
#include "common/basUserCatalogLists.h"
#include "common/ui/frmMessageDisplay.h"
#include "platform/Db.h"
#include "platform/Files.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/foundation/SessionEnd.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/design/frmAxisDesign.h"
#include "sizing/ui/frame/MainWindowServices.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/ScriptedSession.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace fs = std::filesystem;

using testing_support::child;
using testing_support::MainWindowTest;

namespace {

constexpr const char* kChanged = "Changed title";

class FileCommands : public MainWindowTest {
  protected:
    // The demo application open, then changed.
    void startChanged() {
        queueOpenFirstRecentFile();
        start();
        ASSERT_EQ(gsAppFile, demo());
        mSubSetAxisDescription(1, kChanged);
        ASSERT_EQ(mnFctAxesModified(), 1);
        messages.clear();
    }
    std::string demo() const { return folder.file("Demo.Dat"); }
    // The title of the first axis as the file holds it (reads the file into the model).
    std::string savedTitle(const std::string& file) {
        EXPECT_TRUE(mbFctReadApplicationFile(file));
        return msFctGetAxisDescription(1);
    }
    std::string label() { return find<QLabel>("lblFilename")->text().toStdString(); }
    std::vector<std::string> recent() {
        std::vector<std::string> files;
        for (const std::string& file : gaRecentFiles)
            if (!file.empty()) files.push_back(file);
        return files;
    }
};

// The save prompt before every command that would drop a changed application.
enum class Command { New, Open, Recent, Exit };
struct PromptCase {
    Command command;
    int answer;
    const char* name;
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

class SavePrompt : public FileCommands, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(SavePrompt, DecidesWhetherTheCommandGoesOnAndWhatIsSaved) {
    const PromptCase& c = GetParam();
    fs::copy_file(demo(), folder.file("Other.Dat"));
    startChanged();
    messages.queueAnswer(c.answer);
    fileDialogAnswers = {folder.file("Other.Dat")};
    const std::array kItems{"mnuFileFunction_0", "mnuFileFunction_1", "mnuFileFunction_12",
                            "mnuFileFunction_23"};
    trigger(kItems[static_cast<std::size_t>(c.command)]);

    ASSERT_EQ(messages.codes(), (std::vector<int>{4001}));
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelQuery);
    EXPECT_EQ(messages.shown()[0].textNumber, 96);
    EXPECT_EQ(messages.shown()[0].buttons, platform::kButtonsYesNoCancel);
    if (c.answer == platform::kAnswerCancel) {
        // Nothing happens: no file dialog, the changed application stays open.
        EXPECT_TRUE(fileDialogActions.empty());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(gsAppFile, demo());
        EXPECT_EQ(msFctGetAxisDescription(1), kChanged);
        EXPECT_EQ(mnFctAxesModified(), 1);
        EXPECT_NE(savedTitle(demo()), kChanged);
        return;
    }
    switch (c.command) {
        case Command::New:
            EXPECT_EQ(mnFctGetAxisCount(), 1);
            EXPECT_TRUE(gsAppFile.empty());
            EXPECT_EQ(mnFctAxesModified(), 0);
            break;
        case Command::Open:
            EXPECT_EQ(fileDialogActions, (std::vector<int>{kDialogActionOpen}));
            EXPECT_EQ(gsAppFile, folder.file("Other.Dat"));
            EXPECT_EQ(mnFctAxesModified(), 0);
            break;
        case Command::Recent:
            // Entry 0 is the demo itself, read again from its file.
            EXPECT_EQ(gsAppFile, demo());
            EXPECT_EQ(msFctGetAxisDescription(1) == kChanged, c.answer == platform::kAnswerYes);
            break;
        case Command::Exit:
            EXPECT_FALSE(window->isVisible());
            break;
    }
    // Yes wrote the change into the file first; No left the file as it was.
    EXPECT_EQ(savedTitle(demo()) == kChanged, c.answer == platform::kAnswerYes);
}

INSTANTIATE_TEST_SUITE_P(
    Matrix, SavePrompt,
    ::testing::Values(PromptCase{Command::New, platform::kAnswerYes, "NewYes"},
                      PromptCase{Command::New, platform::kAnswerNo, "NewNo"},
                      PromptCase{Command::New, platform::kAnswerCancel, "NewCancel"},
                      PromptCase{Command::Open, platform::kAnswerYes, "OpenYes"},
                      PromptCase{Command::Open, platform::kAnswerNo, "OpenNo"},
                      PromptCase{Command::Open, platform::kAnswerCancel, "OpenCancel"},
                      PromptCase{Command::Recent, platform::kAnswerYes, "RecentYes"},
                      PromptCase{Command::Recent, platform::kAnswerNo, "RecentNo"},
                      PromptCase{Command::Recent, platform::kAnswerCancel, "RecentCancel"},
                      PromptCase{Command::Exit, platform::kAnswerYes, "ExitYes"},
                      PromptCase{Command::Exit, platform::kAnswerNo, "ExitNo"},
                      PromptCase{Command::Exit, platform::kAnswerCancel, "ExitCancel"}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return info.param.name; });

TEST_F(FileCommands, WithoutCancelThePromptOffersYesAndNoOnly) {
    startChanged();
    messages.queueAnswer(platform::kAnswerNo);
    EXPECT_EQ(window->mnFctUpdateDataToFile(false), platform::kAnswerNo);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].buttons, platform::kButtonsYesNo);
}

// The desktop session ends with the changed demo open: the session lets the program ask, the
// prompt offers Yes and No only, Yes saves and No leaves the file; either way the application,
// its windows and its file name stay until the session manager ends the program.
class SessionEndAnswer : public FileCommands, public ::testing::WithParamInterface<int> {};

TEST_P(SessionEndAnswer, AsksYesOrNoAndKeepsTheApplication) {
    startChanged();
    messages.queueAnswer(GetParam());
    testing_support::ScriptedSession session;
    window->mSubEndSession(session);

    ASSERT_EQ(messages.codes(), (std::vector<int>{4001}));
    EXPECT_EQ(messages.shown()[0].textNumber, 96);
    EXPECT_EQ(messages.shown()[0].buttons, platform::kButtonsYesNo);
    EXPECT_TRUE(session.asked);
    EXPECT_TRUE(session.released);
    EXPECT_FALSE(session.cancelled);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(mnFctGetAxisCount(), 3);
    EXPECT_EQ(msFctGetAxisDescription(1), kChanged);
    EXPECT_NE(axisWindow(AxisWindowKind::Design, 1), nullptr);
    EXPECT_EQ(gsAppFile, demo());
    EXPECT_EQ(savedTitle(demo()) == kChanged, GetParam() == platform::kAnswerYes);
}

INSTANTIATE_TEST_SUITE_P(Answers, SessionEndAnswer,
                         ::testing::Values(platform::kAnswerYes, platform::kAnswerNo),
                         [](const auto& info) {
                             return std::string(info.param == platform::kAnswerYes ? "Yes" : "No");
                         });

// The desktop session ends, or is checkpointed, while a command waits in its dialog: the session's
// question comes over the dialog and the answer is saved, but nothing is cleared, closed or deleted
// under the command. When the session manager then ends the program, the dialog's loop returns,
// the command finishes, and the settings are written as the program ends; a checkpoint leaves the
// application open as it was.
class SessionUnderDialog;

struct DialogCase {
    const char* name;
    // Runs the command as the user does, up to its dialog.
    std::function<void(SessionUnderDialog&)> open;
    // The button that leaves the dialog after a checkpoint; none: its close box.
    const char* leaveButton = nullptr;
};

// The selection window's question whether the other axes take its access methods too.
constexpr int kCopyDefaultsQuestion = 4008;

class SessionUnderDialog : public FileCommands,
                           public testing_support::UnderEachSessionOutcome<DialogCase> {
  protected:
    SessionUnderDialog() {
        // The vendor configurators are offered where the component database is part of the
        // program.
        componentDB_ = gbComponentDB;
        // The selection window's question comes in the program's message window, whose own
        // loop runs; the other messages are answered by the script.
        scripted_ = platform::setMessagePresenter([this](const platform::MessageRequest& request) {
            if (request.code != kCopyDefaultsQuestion) return scripted_(request);
            queueDialogLoop();
            return mnFctShowMessageWindow(request);
        });
    }
    ~SessionUnderDialog() override {
        platform::setMessagePresenter(scripted_);
        gbComponentDB = componentDB_;
    }

  public:
    using MainWindowTest::trigger;
    std::string settingsFile() const { return folder.file("Quantello.Ini"); }

    using MainWindowTest::axis;
    // Clicks the tool button of a window's tool, as the user does.
    static void clickTool(QWidget& window, QAction& tool) {
        for (QToolButton* button : window.findChildren<QToolButton*>()) {
            if (button->defaultAction() == &tool && button->isVisible()) {
                button->click();
                return;
            }
        }
        ASSERT_TRUE(tool.isVisible() && tool.isEnabled()) << tool.objectName().toStdString();
        tool.trigger();
    }
    void clickTool(QWidget& window, const char* name) {
        clickTool(window, *child<QAction>(window, name));
    }
    void clickDesignTool(const char* key) {
        auto& design = static_cast<frmAxisDesign&>(axis(AxisWindowKind::Design));
        QAction* tool = design.tool(key);
        ASSERT_NE(tool, nullptr) << key;
        clickTool(design, *tool);
    }
    // The next dialog runs its own loop, shown modally as the program shows it, until the
    // session has ended.
    void queueDialogLoop() {
        dialogs.queue([this](QDialog& dialog) {
            runUntilTheSessionEnds([&dialog] {
                dialog.hide();
                dialog.exec();
            });
        });
    }

    // Every axis window with the window of its slot, to see that none goes.
    void noteWindows() {
        for (int slot = 1; slot <= mnFctGetAxisCount(); ++slot)
            for (int kind = 0; kind < kAxisWindowKinds; ++kind)
                windows.emplace_back(axisWindow(static_cast<AxisWindowKind>(kind), slot));
    }
    int liveWindows() const {
        return static_cast<int>(
            std::count_if(windows.begin(), windows.end(),
                          [](const QPointer<AxisWindow>& w) { return !w.isNull(); }));
    }

    // The loop runs; from within it the session manager asks the program to commit its data
    // and then, for a shutdown, ends it as it does, with a quit event to the application; after a
    // checkpoint the user leaves the dialog. What is left once the loop returns is noted.
    void runUntilTheSessionEnds(const std::function<void()>& loop) {
        QTimer::singleShot(0, [this] { endTheSession(); });
        loop();
        windowsAfterTheLoop = liveWindows();
    }
    void endTheSession() {
        QWidget* modal = QApplication::activeModalWidget();
        dialogOpen = modal != nullptr;
        if (modal && shutdown())
            testing_support::saveScreenshot(
                *modal, std::string("MDIMain-session-ends-under-") + std::get<0>(GetParam()).name);
        messages.queueAnswer(platform::kAnswerYes);
        window->mSubEndSession(session);
        settingsWrittenInTheSessionEnd = platform::fileExists(settingsFile());
        if (shutdown()) {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        } else if (modal) {
            leave(*modal);
        }
    }

    // The user leaves the dialog as the case says.
    void leave(QWidget& dialog) {
        if (const char* button = std::get<0>(GetParam()).leaveButton)
            child<QPushButton>(dialog, button)->click();
        else
            dialog.close();
    }

    testing_support::ScriptedSession session;
    std::vector<QPointer<AxisWindow>> windows;
    bool dialogOpen = false;
    bool settingsWrittenInTheSessionEnd = false;
    int windowsAfterTheLoop = -1;

  private:
    platform::MessagePresenter scripted_;
    bool componentDB_ = false;
};

TEST_P(SessionUnderDialog, FinishesTheCommandAndWritesTheSettingsOnlyWhenTheProgramEnds) {
    startChanged();
    gbComponentDB = true;
    // The first start wrote the settings file; it must come again from the program's end.
    ASSERT_TRUE(platform::deleteFile(settingsFile()));
    noteWindows();
    ASSERT_EQ(liveWindows(), 3 * kAxisWindowKinds);
    const std::vector<tAxis> axesBefore = gaAxes;
    bool commandReturned = false;
    const auto command = [this, &commandReturned] {
        std::get<0>(GetParam()).open(*this);
        commandReturned = true;
    };
    if (shutdown()) {
        // The application's own loop, which the session manager's quit ends.
        QTimer::singleShot(0, command);
        QApplication::exec();
    } else {
        command();
    }

    ASSERT_TRUE(dialogOpen) << "the dialog did not open";
    EXPECT_TRUE(commandReturned);
    // The session's question came over the dialog and Yes saved the application.
    EXPECT_EQ(messages.codes().back(), 4001);
    EXPECT_TRUE(session.asked);
    EXPECT_TRUE(session.released);
    EXPECT_FALSE(session.cancelled);
    EXPECT_FALSE(settingsWrittenInTheSessionEnd);
    // Every window was still there when the dialog's loop returned to its command.
    EXPECT_EQ(windowsAfterTheLoop, 3 * kAxisWindowKinds);
    if (shutdown()) {
        // The program deletes its main window once its loop has ended; that is its unload.
        window.reset();
        EXPECT_TRUE(platform::fileExists(settingsFile()));
    } else {
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(gsAppFile, demo());
        EXPECT_EQ(liveWindows(), 3 * kAxisWindowKinds);
        std::size_t i = 0;
        for (int slot = 1; slot <= 3; ++slot)
            for (int kind = 0; kind < kAxisWindowKinds; ++kind)
                EXPECT_EQ(axisWindow(static_cast<AxisWindowKind>(kind), slot), windows[i++]);
        ASSERT_EQ(gaAxes.size(), axesBefore.size());
        for (std::size_t axis = 0; axis < axesBefore.size(); ++axis)
            EXPECT_TRUE(mbFctCompareAxes(gaAxes[axis], axesBefore[axis])) << axis;
        EXPECT_EQ(mnFctAxesModified(), 0);
        EXPECT_FALSE(platform::fileExists(settingsFile()));
        testing_support::saveScreenshot(
            *window, std::string("MDIMain-after-checkpoint-under-") + std::get<0>(GetParam()).name);
    }
    EXPECT_EQ(savedTitle(demo()), kChanged);
}

const DialogCase kSessionDialogs[] = {
    {"ReportPrint",
     [](SessionUnderDialog& t) {
         t.queueDialogLoop();
         t.clickTool(t.axis(AxisWindowKind::Report), "vseToolPrint");
     }},
    {"SelectionSetDatabases",
     [](SessionUnderDialog& t) {
         AxisWindow& select = t.axis(AxisWindowKind::Select);
         child<QTabWidget>(select, "tabMain")->setCurrentIndex(1);
         t.queueDialogLoop();
         child<QPushButton>(select, "cmdCommand_1")->click();
     }},
    {"PickMotor",
     [](SessionUnderDialog& t) {
         t.queueDialogLoop();
         t.clickDesignTool("Database");
     }},
    {"ServoReducer",
     [](SessionUnderDialog& t) {
         t.clickDesignTool("Special");
         t.queueDialogLoop();
         t.clickDesignTool("Shimpo");
     }},
    {"LinearActuator",
     [](SessionUnderDialog& t) {
         t.clickDesignTool("Special");
         t.queueDialogLoop();
         t.clickDesignTool("FESTO");
     }},
    {"Options",
     [](SessionUnderDialog& t) {
         t.queueDialogLoop();
         t.clickTool(t.axis(AxisWindowKind::Report), "vseToolOptions");
     }},
    {"AxisControl",
     [](SessionUnderDialog& t) {
         t.queueDialogLoop();
         t.trigger("mnuAxisSub_1");
     }},
    {"MessageBox",
     [](SessionUnderDialog& t) {
         AxisWindow& select = t.axis(AxisWindowKind::Select);
         child<QTabWidget>(select, "tabMain")->setCurrentIndex(1);
         child<QPushButton>(select, "cmdCommand_0")->click();
     },
     "cmdCommand_2"},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, SessionUnderDialog, SessionUnderDialog::casesOf(kSessionDialogs),
                         SessionUnderDialog::caseName);

TEST_F(FileCommands, AnUnchangedApplicationIsNotPromptedFor) {
    queueOpenFirstRecentFile();
    start();
    EXPECT_EQ(window->mnFctUpdateDataToFile(true), platform::kAnswerNo);
    trigger("mnuFileFunction_0");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(FileCommands, NoToThePromptThenCancelledOpenKeepsTheChangedApplication) {
    startChanged();
    messages.queueAnswer(platform::kAnswerNo);
    fileDialogAnswers = {""};
    trigger("vseToolOpen");
    EXPECT_EQ(fileDialogActions, (std::vector<int>{kDialogActionOpen}));
    EXPECT_EQ(msFctGetAxisDescription(1), kChanged);
    EXPECT_EQ(mnFctAxesModified(), 1);
    EXPECT_EQ(gsAppFile, demo());
}

// A file the reader refuses is reported and changes nothing of the open application.
struct RefusedFile {
    const char* name;
    int code;
    std::function<void(const std::string& demo, const std::string& path)> make;
};

void PrintTo(const RefusedFile& c, std::ostream* os) { *os << c.name; }

class RefusedOpen : public FileCommands, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedOpen, IsReportedAndLeavesTheOpenApplicationAsItWas) {
    fs::create_directory(folder.file("elsewhere"));
    const std::string path = folder.file("elsewhere/Refused.Dat");
    GetParam().make(demo(), path);
    queueOpenFirstRecentFile();
    start();
    const std::vector<tAxis> before = gaAxes;
    const std::string labelBefore = label();
    const std::vector<std::string> recentBefore = recent();
    AxisWindow* design = axisWindow(AxisWindowKind::Design, 1);
    fileDialogAnswers = {path};
    trigger("mnuFileFunction_1");
    ASSERT_EQ(messages.codes(), (std::vector<int>{GetParam().code}));
    EXPECT_EQ(gsAppFile, demo());
    EXPECT_EQ(label(), labelBefore);
    EXPECT_EQ(recent(), recentBefore);
    ASSERT_EQ(gaAxes.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(mbFctCompareAxes(gaAxes[i], before[i]));
    EXPECT_EQ(mnFctAxesModified(), 0);
    EXPECT_EQ(axisWindow(AxisWindowKind::Design, 1), design);
    EXPECT_EQ(find<QTreeWidget>("outTree")->topLevelItem(0)->text(0), "Demo.Dat");
    // The dialogs start in the refused file's folder next time.
    EXPECT_EQ(gsLastUsedPath, folder.file("elsewhere/"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOpen,
    ::testing::Values(RefusedFile{"Damaged", 1006,
                                  [](const std::string&, const std::string& path) {
                                      testing_support::writeTextFile(path,
                                                                     "Axis 1: belt drive, 3 kg\n");
                                  }},
                      RefusedFile{"OtherMaker", 1015,
                                  [](const std::string& demo, const std::string& path) {
                                      fs::copy_file(demo, path);
                                      testing_support::createDatabase(
                                          path, "UPDATE ProjectInfo SET CompanyMarker = 'XY-P1'");
                                  }},
                      RefusedFile{"Missing", 1006, [](const std::string&, const std::string&) {}}),
    [](const ::testing::TestParamInfo<RefusedFile>& info) { return info.param.name; });

TEST_F(FileCommands, SaveAsThenSaveRoundTripWithABackupOnTheSecondSave) {
    queueNewApplication();
    start();
    mSubSetAxisDescription(1, "Round trip");
    const std::string mine = folder.file("Mine.Dat");
    fileDialogAnswers = {mine};
    trigger("vseToolSave");  // an application without a file: Save works as Save As
    EXPECT_EQ(fileDialogActions, (std::vector<int>{kDialogActionSaveAs}));
    EXPECT_EQ(gsAppFile, mine);
    EXPECT_EQ(label(), [&] {
        int length = 80;
        return msFctShortenPath(mine, length);
    }());
    EXPECT_EQ(find<QTreeWidget>("outTree")->topLevelItem(0)->text(0), "Mine.Dat");
    EXPECT_EQ(gaRecentFiles[0], mine);
    EXPECT_EQ(gsLastUsedPath, folder.path());
    EXPECT_EQ(mnFctAxesModified(), 0);
    EXPECT_FALSE(platform::fileExists(folder.file("Mine.bak")));  // nothing to keep yet

    mSubSetAxisDescription(1, "Second save");
    trigger("mnuFileFunction_2");
    EXPECT_EQ(fileDialogActions.size(), 1u);  // no dialog: the file has its name
    EXPECT_EQ(mnFctAxesModified(), 0);
    ASSERT_TRUE(platform::fileExists(folder.file("Mine.bak")));
    EXPECT_EQ(savedTitle(folder.file("Mine.bak")), "Round trip");
    EXPECT_EQ(savedTitle(mine), "Second save");
}

// The tree shows a file name of up to 25 characters whole, a longer one as its first 22 and "...".
TEST_F(FileCommands, TheTreeCutsAFileNameLongerThan25Characters) {
    queueNewApplication();
    start();
    fileDialogAnswers = {folder.file("Axes of the long line.Dat"),  // 25 characters
                         folder.file("Axes of the longer line.Dat")};
    trigger("mnuFileFunction_3");
    EXPECT_EQ(find<QTreeWidget>("outTree")->topLevelItem(0)->text(0), "Axes of the long line.Dat");
    trigger("mnuFileFunction_3");
    // "Axes of the longer lin" is the first 22 of the 27 characters.
    EXPECT_EQ(find<QTreeWidget>("outTree")->topLevelItem(0)->text(0), "Axes of the longer lin...");
}

TEST_F(FileCommands, AFailedSaveAsLeavesNameLabelTreeAndRecentListAsTheyWere) {
    startChanged();
    const std::string labelBefore = label();
    const std::vector<std::string> recentBefore = recent();
    // A folder the program may not write into. Tests may run with rights that ignore
    // permissions, so a folder also stands where the save stages its copy.
    const std::string locked = folder.file("locked/");
    fs::create_directory(locked);
    fs::create_directory(locked + "New.Dat.saving");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    fileDialogAnswers = {locked + "New.Dat"};
    trigger("mnuFileFunction_3");
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(messages.codes(), (std::vector<int>{1005}));
    EXPECT_FALSE(platform::fileExists(locked + "New.Dat"));
    EXPECT_EQ(gsAppFile, demo());
    EXPECT_EQ(label(), labelBefore);
    EXPECT_EQ(recent(), recentBefore);
    EXPECT_EQ(find<QTreeWidget>("outTree")->topLevelItem(0)->text(0), "Demo.Dat");
    EXPECT_EQ(mnFctAxesModified(), 1);
}

TEST_F(FileCommands, RecentListKeepsTheNewestFirstOnceEachAndTenAtMost) {
    queueNewApplication();
    start();
    std::vector<std::string> files;
    for (int i = 1; i <= 11; ++i) {
        files.push_back(folder.file("App" + std::to_string(i) + ".Dat"));
        fs::copy_file(demo(), files.back());
    }
    for (const std::string& file : files) window->mSubOpenApplicationFile(file);
    // Opening the third file again moves it to the front without a second entry.
    window->mSubOpenApplicationFile(files[2]);
    std::vector<std::string> expected{files[2]};
    for (int i = 10; i >= 1; --i)
        if (i != 2) expected.push_back(files[static_cast<std::size_t>(i)]);
    expected.resize(10);  // App1 and the demo have dropped off the end
    EXPECT_EQ(recent(), expected);
    for (int n = 1; n <= 10; ++n) {
        int length = 60;
        const QString caption = QString::fromStdString(
            msFctShortenPath(expected[static_cast<std::size_t>(n - 1)], length));
        EXPECT_EQ(
            find<QAction>(QStringLiteral("mnuFileFunction_%1").arg(n + 11).toLatin1())->text(),
            caption);
        EXPECT_TRUE(find<QAction>(QStringLiteral("App%1").arg(n).toLatin1())->isVisible());
    }
    // Tool "App3" opens entry 2, as File item 14 does.
    trigger("App3");
    EXPECT_EQ(gsAppFile, expected[2]);
    EXPECT_EQ(gaRecentFiles[0], expected[2]);
}

// The second recent file moves to the front as it opens; the status bar and the tree name it,
// not the file that took its place in the list.
TEST_F(FileCommands, ALaterRecentFileShowsItsOwnName) {
    const std::string other = folder.file("Other.Dat");
    fs::copy_file(demo(), other);
    queueOpenFirstRecentFile();
    start();
    fileDialogAnswers = {other};
    trigger("mnuFileFunction_1");
    ASSERT_EQ(recent(), (std::vector<std::string>{other, demo()}));
    trigger("mnuFileFunction_13");
    EXPECT_EQ(gsAppFile, demo());
    EXPECT_EQ(recent(), (std::vector<std::string>{demo(), other}));
    int length = 60;
    EXPECT_EQ(label(), msFctShortenPath(demo(), length));
    EXPECT_EQ(find<QTreeWidget>("outTree")->topLevelItem(0)->text(0), "Demo.Dat");
}

// A recent file clicked while an untitled application holds changes: Yes saves it under a new
// name, which goes first in the list and moves the other entries down, and then the file that was
// clicked opens, whatever entry now stands where it stood.
struct ClickedRecent {
    const char* name;
    const char* item;    // the menu item or tool clicked
    const char* saveAs;  // the name given in Save As
    const char* opened;  // the file clicked
};

void PrintTo(const ClickedRecent& c, std::ostream* os) { *os << c.name; }

class RecentAfterSaveAs : public FileCommands,
                          public ::testing::WithParamInterface<ClickedRecent> {};

TEST_P(RecentAfterSaveAs, OpensTheFileClicked) {
    const ClickedRecent& c = GetParam();
    // Each file's first axis is titled by the file's name.
    for (const char* stem : {"Multi", "Conv"}) {
        const std::string file = folder.file(std::string(stem) + ".Dat");
        fs::copy_file(demo(), file);
        testing_support::createDatabase(
            file, std::string("UPDATE AxisData SET Description = '") + stem + "' WHERE Number = 1");
    }
    queueNewApplication();
    start();
    for (const char* name : {"Multi.Dat", "Conv.Dat"})
        window->mSubOpenApplicationFile(folder.file(name));
    ASSERT_EQ(recent(), (std::vector<std::string>{folder.file("Conv.Dat"), folder.file("Multi.Dat"),
                                                  demo()}));
    trigger("mnuFileFunction_0");
    ASSERT_TRUE(gsAppFile.empty());
    mSubSetAxisDescription(1, kChanged);
    messages.clear();
    messages.queueAnswer(platform::kAnswerYes);
    fileDialogAnswers = {folder.file(c.saveAs)};

    trigger(c.item);

    EXPECT_EQ(messages.codes(), (std::vector<int>{4001}));
    EXPECT_EQ(fileDialogActions, (std::vector<int>{kDialogActionSaveAs}));
    EXPECT_EQ(gsAppFile, folder.file(c.opened));
    EXPECT_EQ(msFctGetAxisDescription(1), fs::path(c.opened).stem().string());
    EXPECT_EQ(mnFctAxesModified(), 0);
    int length = 60;
    EXPECT_EQ(label(), msFctShortenPath(folder.file(c.opened), length));
    ASSERT_FALSE(recent().empty());
    EXPECT_EQ(recent().front(), folder.file(c.opened));
    EXPECT_EQ(recent()[1], folder.file(c.saveAs));
    EXPECT_EQ(savedTitle(folder.file(c.saveAs)), kChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RecentAfterSaveAs,
    ::testing::Values(
        // The new name takes the clicked place itself.
        ClickedRecent{"FirstEntry", "mnuFileFunction_12", "New.Dat", "Conv.Dat"},
        ClickedRecent{"SecondEntry", "mnuFileFunction_13", "New.Dat", "Multi.Dat"},
        ClickedRecent{"SecondEntryByTool", "App2", "New.Dat", "Multi.Dat"},
        // Saved over a file further down the list: it moves up past the clicked entry.
        ClickedRecent{"SavedOverALaterEntry", "mnuFileFunction_13", "Demo.Dat", "Multi.Dat"}),
    [](const ::testing::TestParamInfo<ClickedRecent>& info) { return info.param.name; });

TEST_F(FileCommands, OptionsOpenOnTheirFirstTabAndOkayHidesTheToolBarAtOnce) {
    queueNewApplication();
    start();
    ASSERT_TRUE(find<QToolBar>("vseTopToolbar")->isVisible());
    int tab = -1;
    dialogs.queue([&tab](QDialog& dialog) {
        tab = child<QTabWidget>(dialog, "tabMain")->currentIndex();
        child<QCheckBox>(dialog, "chkOptions_0")->click();
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    trigger("mnuFileFunction_9");
    EXPECT_EQ(dialogs.seen().back(), "frmOptions");
    EXPECT_EQ(tab, 0);
    EXPECT_FALSE(gbShowTaskbar);
    EXPECT_FALSE(find<QToolBar>("vseTopToolbar")->isVisible());
}

TEST_F(FileCommands, AxisWindowsOpenTheOptionsAtATabAndTheRegistrationThroughTheMainWindow) {
    queueNewApplication();
    start();
    int tab = -1;
    dialogs.queue(
        [&tab](QDialog& dialog) { tab = child<QTabWidget>(dialog, "tabMain")->currentIndex(); });
    mSubShowOptionsDialog(2);
    EXPECT_EQ(tab, 2);  // the Report tab, as the report window asks
    mSubShowDatabaseDialog();
    EXPECT_EQ(dialogs.seen(),
              (std::vector<std::string>{"frmOpenFileList", "frmOptions", "frmSelDatabases"}));
}

TEST_F(FileCommands, PrintSetupShowsThePrinterDialogAndCancelChangesNothing) {
    queueNewApplication();
    start();
    bool printDialog = false;
    dialogs.queue([&printDialog](QDialog& dialog) {
        printDialog = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
        dialog.reject();
    });
    window->mnuFileFunction_Click(6);
    EXPECT_EQ(dialogs.seen().back(), "CMDialog");
    EXPECT_TRUE(printDialog);
    EXPECT_TRUE(messages.shown().empty());
    // The item stays hidden, as designed.
    EXPECT_FALSE(find<QAction>("mnuFileFunction_6")->isVisible());
}

// Catalog registration from the File menu.
class Registration : public FileCommands {
  protected:
    void SetUp() override {
        fs::copy_file(folder.file("SampleMotors.UDB"), folder.file("Maker.MFD"));
    }
    // A user catalog that appears after the first start has listed the folder's catalogs.
    void addExtraCatalog() {
        fs::copy_file(folder.file("SampleMotors.UDB"), folder.file("Extra.UDB"));
    }
    static std::vector<std::string> items(QDialog& dialog, const char* list) {
        auto* widget = child<QListWidget>(dialog, list);
        std::vector<std::string> names;
        for (int i = 0; i < widget->count(); ++i)
            names.push_back(widget->item(i)->text().toStdString());
        return names;
    }
    static void pickNamed(QDialog& dialog, const char* list, const std::string& name) {
        auto* widget = child<QListWidget>(dialog, list);
        for (int i = 0; i < widget->count(); ++i)
            widget->item(i)->setSelected(widget->item(i)->text().toStdString() == name);
    }
};

TEST_F(Registration, AddBeforeAnyAxisOpensTheCatalogAtOnce) {
    dialogs.queue([](QDialog& dialog) { dialog.reject(); });  // no start choice
    start();
    addExtraCatalog();
    std::vector<std::string> available;
    std::vector<std::string> selected;
    dialogs.queue([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Add/Remove Database");
        EXPECT_EQ(items(dialog, "lstDatabases_0"),
                  (std::vector<std::string>{"Extra.UDB", "Maker.MFD"}));
        EXPECT_EQ(items(dialog, "lstDatabases_1"), (std::vector<std::string>{"SampleMotors.UDB"}));
        testing_support::saveScreenshot(dialog, "frmSelDatabases");
        pickNamed(dialog, "lstDatabases_0", "Maker.MFD");
        child<QPushButton>(dialog, "cmdCommand_2")->click();
        available = items(dialog, "lstDatabases_0");
        selected = items(dialog, "lstDatabases_1");
        // Open at once: before Done and before any axis.
        EXPECT_NE(gaUserDbs.size() > 1 ? gaUserDbs[1] : nullptr, nullptr);
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    const int scopeBefore = static_cast<int>(gaRegisteredManufacturers.size());
    trigger("mnuFileFunction_8");
    EXPECT_EQ(available, (std::vector<std::string>{"Extra.UDB"}));
    EXPECT_EQ(selected, (std::vector<std::string>{"Maker.MFD", "SampleMotors.UDB"}));
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"SampleMotors.UDB", "Maker.MFD"}));
    EXPECT_EQ(gaManufacturerDbNames.size(), 0u);
    // The copy's manufacturers join the search scope, though the sample's are there already.
    EXPECT_EQ(gaRegisteredManufacturers.size(), static_cast<std::size_t>(2 * scopeBefore));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(Registration, DoneReopensTheCatalogsAndRefreshesEverySelectionWindow) {
    queueOpenFirstRecentFile();
    start();
    addExtraCatalog();
    // The new catalog's makers have names of their own, so the refreshed lists show them.
    testing_support::createDatabase(folder.file("Extra.UDB"),
                                    "UPDATE ManufacturerInfo SET Name = 'Renamed ' || Name");
    dialogs.queue([](QDialog& dialog) {
        pickNamed(dialog, "lstDatabases_0", "Extra.UDB");
        emit child<QListWidget>(dialog, "lstDatabases_0")
            ->itemDoubleClicked(child<QListWidget>(dialog, "lstDatabases_0")->item(0));
        // An axis is open: the new catalog waits for Done.
        EXPECT_EQ(gaUserDbs.size(), 1u);
        pickNamed(dialog, "lstDatabases_1", "SampleMotors.UDB");
        child<QPushButton>(dialog, "cmdCommand_3")->click();
        EXPECT_EQ(items(dialog, "lstDatabases_1"), (std::vector<std::string>{"Extra.UDB"}));
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    trigger("mnuFileFunction_8");
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"Extra.UDB"}));
    ASSERT_EQ(gaUserDbs.size(), 1u);
    ASSERT_NE(gaUserDbs[0], nullptr);
    EXPECT_EQ(fs::path(gaUserDbs[0]->path()).filename(), "Extra.UDB");
    // Every open selection window lists the makers of the catalogs now registered.
    ASSERT_GT(gaUserManufacturers.size(), 0u);
    for (int i = 0; i < static_cast<int>(gaUserManufacturers.size()); ++i)
        EXPECT_EQ(gaUserManufacturers[static_cast<std::size_t>(i)].rfind("Renamed ", 0), 0u);
    for (int slot = 1; slot <= 3; ++slot) {
        auto* grid =
            child<QTableWidget>(*axisWindow(AxisWindowKind::Select, slot), "vsfManufacturers");
        ASSERT_NE(grid->item(0, 0), nullptr);
        // The grid sets its names off by one blank.
        EXPECT_TRUE(grid->item(0, 0)->text().trimmed().startsWith("Renamed ")) << slot;
    }
}

// A catalog added while the sample's axes are open is searched as one registered before them:
// at Done its makers stand ticked in every axis's Access Methods with their families ticked by
// the axis's motor types, and Auto Select on the X table lists its motors without a box ticked
// by hand.
TEST_F(Registration, ACatalogAddedWhileAxesAreOpenIsSearchedByAutoSelect) {
    queueOpenFirstRecentFile();
    start();
    addExtraCatalog();
    testing_support::createDatabase(folder.file("Extra.UDB"),
                                    "UPDATE ManufacturerInfo SET Name = 'Added ' || Name");
    dialogs.queue([](QDialog& dialog) {
        pickNamed(dialog, "lstDatabases_0", "Extra.UDB");
        child<QPushButton>(dialog, "cmdCommand_2")->click();
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    trigger("mnuFileFunction_8");
    ASSERT_EQ(gaUserDbNames, (std::vector<std::string>{"SampleMotors.UDB", "Extra.UDB"}));
    for (int slot = 1; slot <= 3; ++slot) {
        auto* grid =
            child<QTableWidget>(*axisWindow(AxisWindowKind::Select, slot), "vsfManufacturers");
        int makers = 0;
        int families = 0;
        bool added = false;
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QTableWidgetItem* maker = grid->item(row, 0);
            if (maker && !maker->text().trimmed().isEmpty()) {
                added = maker->text().trimmed().startsWith("Added ");
                makers += added && maker->checkState() == Qt::Checked ? 1 : 0;
            }
            const QTableWidgetItem* family = grid->item(row, 1);
            if (added && family && !family->text().trimmed().isEmpty())
                families += family->checkState() == Qt::Checked ? 1 : 0;
        }
        // The sample's three makers with their eight families, each of a motor type ticked.
        EXPECT_EQ(makers, 3) << "axis " << slot;
        EXPECT_EQ(families, 8) << "axis " << slot;
    }

    auto* selection = axisWindow(AxisWindowKind::Select, 1);
    child<QAction>(*selection, "vseAccessCatalog")->trigger();
    child<QAction>(*selection, "vseToolAutoSelect")->trigger();
    for (int code : messages.codes()) {
        EXPECT_TRUE(code < 4005 || code > 4007) << code;
    }
    auto* list = child<QTableWidget>(*selection, "vsfMotorList");
    int fromAdded = 0;
    int fromSample = 0;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QTableWidgetItem* maker = list->item(row, 2);
        if (!maker) continue;
        if (maker->text().startsWith("Added "))
            ++fromAdded;
        else if (maker->text().startsWith("Sample "))
            ++fromSample;
    }
    // The added catalog is a renamed copy of the sample: the same motors under both names.
    EXPECT_GT(fromSample, 0);
    EXPECT_EQ(fromAdded, fromSample);
    testing_support::saveScreenshot(*selection, "frmSelect-auto-select-with-an-added-catalog");
}

TEST_F(Registration, TheCloseBoxKeepsTheListsButReopensNothing) {
    queueOpenFirstRecentFile();
    start();
    dialogs.queue([](QDialog& dialog) {
        pickNamed(dialog, "lstDatabases_1", "SampleMotors.UDB");
        child<QPushButton>(dialog, "cmdCommand_3")->click();
        dialog.reject();
    });
    trigger("mnuFileFunction_8");
    EXPECT_EQ(gaUserDbNames.size(), 0u);
    // The name went with its connection, so the lists stay paired.
    EXPECT_EQ(gaUserDbs.size(), 0u);
}

}  // namespace
