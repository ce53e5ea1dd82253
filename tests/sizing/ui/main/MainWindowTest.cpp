#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/ui/frmStartup.h"
#include "platform/Files.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace main_window_test {

using testing_support::MainWindowTest;
using testing_support::readTextFile;
using testing_support::writeTextFile;

namespace {

std::vector<std::string> treeTexts(QTreeWidget& tree) {
    std::vector<std::string> texts;
    QTreeWidgetItemIterator it(&tree);
    for (; *it; ++it) texts.push_back((*it)->text(0).toStdString());
    return texts;
}

QTreeWidgetItem* treeNode(QTreeWidget& tree, int index) {
    QTreeWidgetItemIterator it(&tree);
    for (int i = 0; *it && i < index; ++i) ++it;
    return *it;
}

QMdiSubWindow* frameOf(AxisWindowKind kind, int slot) {
    AxisWindow* window = axisWindow(kind, slot);
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

TEST_F(MainWindowTest, FirstStartWritesSettingsFindsCatalogsAndOffersTheSample) {
    ASSERT_FALSE(platform::fileExists(folder.file("Quantello.Ini")));
    std::vector<std::string> offered;
    dialogs.queue([&offered](QDialog& dialog) {
        auto* list = testing_support::child<QListWidget>(dialog, "lstFiles");
        for (int i = 0; i < list->count(); ++i)
            offered.push_back(list->item(i)->text().toStdString());
        EXPECT_TRUE(testing_support::child<QPushButton>(dialog, "cmdCommand_0")->isEnabled());
        testing_support::saveScreenshot(dialog, "frmOpenFileList-first-start");
        testing_support::child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    load();
    // The load of a first start has written the settings already, before any database opened.
    EXPECT_TRUE(platform::fileExists(folder.file("Quantello.Ini")));
    EXPECT_EQ(gaRecentFiles[0], folder.file("Demo.Dat"));
    ASSERT_EQ(gaUserDbNames.size(), 1u);  // the sample catalog; the template catalog is no catalog
    EXPECT_EQ(gaUserDbNames[0], "SampleMotors.UDB");
    window->Form_Activate();

    EXPECT_EQ(dialogs.seen(), (std::vector<std::string>{"frmOpenFileList"}));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_NE(offered[0].find("Demo.Dat"), std::string::npos);
    // All motor types and every manufacturer of the user catalogs form the search scope.
    EXPECT_EQ(gaRegisteredMotorTypes.size(), 9u);
    EXPECT_EQ(gaRegisteredMotorTypes[0], "10");
    EXPECT_EQ(gaRegisteredMotorTypes[8], "18");
    EXPECT_GT(gaRegisteredManufacturers.size(), 0u);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(gsAppFile, folder.file("Demo.Dat"));
    EXPECT_EQ(mnFctGetAxisCount(), 3);
    EXPECT_EQ(mnFctAxesModified(), 0);
    EXPECT_FALSE(endedWith.has_value());
    EXPECT_TRUE(find<QLabel>("lblMessage")->text().isEmpty());
}

TEST_F(MainWindowTest, DemoApplicationShowsItsAxesInTheTree) {
    queueOpenFirstRecentFile();
    start();
    auto* tree = find<QTreeWidget>("outTree");
    const std::vector<std::string> texts = treeTexts(*tree);
    ASSERT_EQ(texts.size(), 19u);  // 1 + 6 entries per axis
    EXPECT_EQ(texts[0], "Demo.Dat");
    EXPECT_EQ(texts[1], msFctGetAxisDescription(1));
    EXPECT_EQ(texts[2], "Axis Design");
    EXPECT_EQ(texts[3], "Velocity Profile");
    EXPECT_EQ(texts[4], "Motor Selection");
    EXPECT_EQ(texts[5], "Report Generator");
    EXPECT_EQ(texts[6], "Performance Curves");
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it) EXPECT_TRUE((*it)->isExpanded() || (*it)->childCount() == 0);
    // The first axis's design window is the active, maximised one; its entry (2) is marked.
    EXPECT_EQ(gnTreeNodeIndex, 2);
    EXPECT_EQ(tree->currentItem(), treeNode(*tree, 2));
    EXPECT_TRUE(frameOf(AxisWindowKind::Design, 1)->isMaximized());
    // Collapsing an entry opens it again.
    treeNode(*tree, 7)->setExpanded(false);
    EXPECT_TRUE(treeNode(*tree, 7)->isExpanded());

    frameOf(AxisWindowKind::Design, 1)->showNormal();
    find<QAction>("mnuWindowsFunction_0")->trigger();  // cascade
    window->resize(1200, 800);
    EXPECT_TRUE(testing_support::saveScreenshot(*window, "MDIMain-Demo-tree-expanded"));
}

TEST_F(MainWindowTest, TreeClickBringsTheWindowOfTheEntryToTheFront) {
    queueOpenFirstRecentFile();
    start();
    auto* tree = find<QTreeWidget>("outTree");
    auto* mdi = find<QMdiArea>("mdiArea");
    // Entry 9: axis position 1 (the second axis), kind 2: its velocity profile window.
    QMdiSubWindow* profile = frameOf(AxisWindowKind::Profile, 2);
    profile->showMinimized();
    tree->itemClicked(treeNode(*tree, 9), 0);
    EXPECT_EQ(mdi->activeSubWindow(), profile);
    EXPECT_FALSE(profile->isMinimized());
    EXPECT_EQ(gnTreeNodeIndex, 9);
    EXPECT_EQ(tree->currentItem(), treeNode(*tree, 9));
    // The graphs window of the third axis is entry 18.
    tree->itemClicked(treeNode(*tree, 18), 0);
    EXPECT_EQ(mdi->activeSubWindow(), frameOf(AxisWindowKind::Graphs, 3));
    EXPECT_EQ(tree->currentItem(), treeNode(*tree, 18));
    // The application and axis entries do nothing.
    tree->itemClicked(treeNode(*tree, 0), 0);
    tree->itemClicked(treeNode(*tree, 7), 0);
    EXPECT_EQ(mdi->activeSubWindow(), frameOf(AxisWindowKind::Graphs, 3));
}

TEST_F(MainWindowTest, CloseBoxOfAnAxisWindowOnlyMinimisesIt) {
    queueOpenFirstRecentFile();
    start();
    QMdiSubWindow* design = frameOf(AxisWindowKind::Design, 1);
    ASSERT_TRUE(design->isMaximized());
    design->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(design->isMinimized());
    EXPECT_FALSE(gaAxisDesignFormClosed[1]);
    QMdiSubWindow* report = frameOf(AxisWindowKind::Report, 1);
    find<QMdiArea>("mdiArea")->setActiveSubWindow(report);
    report->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(report->isMinimized());
    EXPECT_NE(axisWindow(AxisWindowKind::Report, 1), nullptr);
    EXPECT_FALSE(gaReportFormClosed[1]);
    for (int i = 0; i < 4; ++i)
        find<QAction>(QStringLiteral("mnuWindowsFunction_%1").arg(i).toLatin1().constData())
            ->trigger();
    EXPECT_NE(axisWindow(AxisWindowKind::Report, 1), nullptr);
}

TEST_F(MainWindowTest, NewAxisUpToFiveThenTheLimitMessage) {
    queueNewApplication();
    start();
    EXPECT_EQ(mnFctGetAxisCount(), 1);
    EXPECT_EQ(mnFctAxesModified(), 0);  // the first axis of an application is no change
    EXPECT_EQ(gnTreeNodeIndex, 2);
    EXPECT_TRUE(find<QAction>("mnuWindowsFunction_0")->isEnabled());
    EXPECT_TRUE(find<QAction>("mnuFileFunction_2")->isEnabled());
    for (int axis = 2; axis <= 5; ++axis) trigger("mnuAxisSub_0");
    EXPECT_EQ(mnFctGetAxisCount(), 5);
    EXPECT_EQ(mnFctAxesModified(), 1);
    EXPECT_EQ(find<QMdiArea>("mdiArea")->subWindowList().size(), 25);
    EXPECT_EQ(treeTexts(*find<QTreeWidget>("outTree")).size(), 31u);
    EXPECT_EQ(gnTreeNodeIndex, 26);  // design entry of the fifth axis: 6 x 4 + 2
    EXPECT_TRUE(messages.shown().empty());

    trigger("mnuAxisSub_0");
    ASSERT_EQ(messages.codes(), (std::vector<int>{2001}));
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_EQ(messages.shown()[0].textNumber, 100);
    EXPECT_EQ(mnFctGetAxisCount(), 5);
    EXPECT_TRUE(find<QMenu>("mnuAxis")->menuAction()->isEnabled());  // menus on again
}

TEST_F(MainWindowTest, NewAxisReusesTheSlotOfAnUnloadedAxis) {
    queueOpenFirstRecentFile();
    start();
    for (AxisWindowKind kind :
         {AxisWindowKind::Design, AxisWindowKind::Profile, AxisWindowKind::Select,
          AxisWindowKind::Report, AxisWindowKind::Graphs})
        axisWindow(kind, 2)->unload();
    mSubDeleteAxis(2);
    EXPECT_TRUE(mbFctFreeAxisSlotExists());
    trigger("mnuAxisSub_0");
    EXPECT_TRUE(mbFctAxisExists(2));
    EXPECT_NE(axisWindow(AxisWindowKind::Design, 2), nullptr);
    EXPECT_EQ(gaProfileFormClosed.size(), 4u);  // slots 0 to 3; none added
}

TEST_F(MainWindowTest, MissingSystemDatabaseEndsTheProgramThroughItsMessage) {
    ASSERT_TRUE(platform::deleteFile(folder.file("Quantello.Mdb")));
    load();
    window->Form_Activate();
    EXPECT_EQ(endedWith, 1);
    EXPECT_EQ(messages.codes(), (std::vector<int>{1001}));
    EXPECT_TRUE(dialogs.seen().empty());  // no start dialog
    EXPECT_EQ(mnFctGetAxisCount(), 0);
    EXPECT_EQ(goSystemDb, nullptr);
}

TEST_F(MainWindowTest, DamagedCatalogIsReportedSkippedAndUnregistered) {
    writeTextFile(folder.file("Broken.UDB"), "not a database");
    writeTextFile(folder.file("Quantello.Ini"),
                  "[User Databases]\nNumber Of Databases=2\nDatabase1=Broken.UDB\n"
                  "Database2=SampleMotors.UDB\n");
    queueNewApplication();
    start();
    EXPECT_FALSE(endedWith.has_value());
    ASSERT_EQ(messages.codes(), (std::vector<int>{1013}));
    // The message names the catalog and says what becomes of it, not that the program ends.
    EXPECT_EQ(messages.shown()[0].textNumber, 593);
    const std::string text = messages.shown()[0].text;
    EXPECT_EQ(text.substr(text.size() - std::string("\r\nBroken.UDB").size()), "\r\nBroken.UDB");
    EXPECT_NE(text.find(msFctResText(593)), std::string::npos);
    ASSERT_EQ(gaUserDbNames.size(), 1u);
    EXPECT_EQ(gaUserDbNames[0], "SampleMotors.UDB");
    ASSERT_NE(gaUserDbs[0], nullptr);
    EXPECT_EQ(dialogs.seen(), (std::vector<std::string>{"frmOpenFileList"}));
    closeWindow();
    // The next start does not meet the damaged file any more.
    EXPECT_EQ(readTextFile(folder.file("Quantello.Ini")).find("Broken.UDB"), std::string::npos);
}

// Without a browser on the desktop, the Help menu and F1 in an axis window each say once that
// their page could not be shown, and where it is.
TEST_F(MainWindowTest, HelpWithoutABrowserSaysOnceWhereThePageIs) {
    queueOpenFirstRecentFile();
    start();
    std::vector<std::string> opened;
    const platform::UrlOpener previous = platform::setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return false;
    });
    trigger("mnuHelpFunction_0");
    auto* table = testing_support::child<QTableWidget>(*axisWindow(AxisWindowKind::Design, 1),
                                                       "vsfMotorInfo");
    window->activateWindow();
    QCoreApplication::processEvents();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F1);
    platform::setUrlOpener(previous);
    const std::vector<std::string> pages{folder.file("help/Welcome.html"),
                                         folder.file("help/AxisDesign.html")};
    ASSERT_EQ(messages.shown().size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(opened[i], "file://" + pages[i]);
        EXPECT_EQ(messages.shown()[i].level, platform::kLevelWarning);
        EXPECT_EQ(messages.shown()[i].textNumber, 129);
        EXPECT_EQ(messages.shown()[i].additionalText, pages[i]);
    }
}

TEST_F(MainWindowTest, NoSplashScreenShowsTheWindowWithoutWaiting) {
    std::vector<int> waits;
    const SystemTimer previous = setSystemTimer({[&waits](int interval) {
                                                     waits.push_back(interval);
                                                     gbTimerElapsed = true;
                                                 },
                                                 [] {}});
    load("-NOSPLASHSCREEN");
    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(startupWindowShown());
    EXPECT_GT(gnDisplayColors, 1);
    EXPECT_EQ(gsDecimalSeparator, msFctGetDecimalSeparator());
    EXPECT_EQ(window->windowTitle(), "Quantello Pro");
    setSystemTimer(previous);
}

TEST_F(MainWindowTest, StartUpWindowHoldsTheMainWindowBackUntilOkay) {
    std::vector<int> waits;
    bool shownDuringWait = false;
    int timerStops = 0;
    const SystemTimer previous =
        setSystemTimer({[&](int interval) {
                            waits.push_back(interval);
                            QTimer::singleShot(0, [&] {
                                shownDuringWait = startupWindowShown();
                                startupWindow().findChild<QPushButton*>("cmdOkay")->click();
                            });
                        },
                        [&] { ++timerStops; }});
    // The switch counts only as written.
    load("-nosplashscreen");
    EXPECT_EQ(waits, (std::vector<int>{5000}));
    EXPECT_TRUE(shownDuringWait);
    EXPECT_EQ(timerStops, 1);  // OK disarmed the timer
    EXPECT_FALSE(startupWindowShown());
    EXPECT_TRUE(window->isVisible());
    setSystemTimer(previous);
}

TEST_F(MainWindowTest, PlacementComesFromAndGoesToTheSettings) {
    writeTextFile(folder.file("Quantello.Ini"),
                  "[Window Size]\nStatus=0\nLeft=1500\nTop=1500\nWidth=12000\nHeight=9000\n"
                  "[Options]\nShow Taskbar=False\nShow Message Bar=False\n");
    load();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->size(), QSize(800, 600));  // 12000 x 9000 twips at 15 twips a pixel
    EXPECT_FALSE(find<QToolBar>("vseTopToolbar")->isVisible());
    EXPECT_FALSE(find<QStatusBar>("picStatusBar")->isVisible());
    window->resize(900, 700);
    closeWindow();
    const std::string written = readTextFile(folder.file("Quantello.Ini"));
    EXPECT_NE(written.find("Status=0"), std::string::npos);
    EXPECT_NE(written.find("Width=13500"), std::string::npos);   // 900 pixels
    EXPECT_NE(written.find("Height=10500"), std::string::npos);  // 700 pixels
}

TEST_F(MainWindowTest, MinimisedExitOpensMaximisedNextTime) {
    writeTextFile(folder.file("Quantello.Ini"), "[Window Size]\nStatus=1\n");
    load();
    EXPECT_TRUE(window->isMaximized());
}

TEST_F(MainWindowTest, LoadDefaultAxisSkipsTheStartDialog) {
    writeTextFile(folder.file("Quantello.Ini"), "[Options]\nLoad Default Axis=True\n");
    start();
    EXPECT_TRUE(dialogs.seen().empty());
    EXPECT_EQ(mnFctGetAxisCount(), 1);
    EXPECT_TRUE(frameOf(AxisWindowKind::Design, 1)->isMaximized());
}

TEST_F(MainWindowTest, UnitsMenuConvertsEveryAxisAndRedrawsEveryWindow) {
    queueOpenFirstRecentFile();
    start();
    ASSERT_EQ(gnUnitSystem, 0);
    // English Engineering again puts every value into that system's chosen units, the start of
    // the round trip.
    trigger("mnuUnitsFunction_0");
    const std::vector<tAxis> before = gaAxes;
    std::map<AxisWindow*, int> redraws;
    // The counting ends with the test: windows still redraw while the main window closes.
    QObject counting;
    for (QMdiSubWindow* frame : find<QMdiArea>("mdiArea")->subWindowList()) {
        auto* axisWindow = qobject_cast<AxisWindow*>(frame->widget());
        redraws[axisWindow] = 0;
        QObject::connect(axisWindow, &AxisWindow::redrawn, &counting,
                         [&redraws, axisWindow] { ++redraws[axisWindow]; });
    }
    ASSERT_EQ(redraws.size(), 15u);

    // The menu offers only the other system.
    find<QMenu>("mnuUnits")->aboutToShow();
    EXPECT_FALSE(find<QAction>("mnuUnitsFunction_0")->isEnabled());
    EXPECT_TRUE(find<QAction>("mnuUnitsFunction_1")->isEnabled());
    trigger("mnuUnitsFunction_1");
    EXPECT_EQ(gnUnitSystem, 1);
    for (const auto& [redrawnWindow, count] : redraws) EXPECT_GE(count, 1);
    // Some value of the sample now stands in a metric unit.
    bool anyChanged = false;
    for (std::size_t a = 0; a < gaAxes.size(); ++a)
        for (std::size_t p = 0; p < gaAxes[a].LoadData.size(); ++p)
            anyChanged = anyChanged || gaAxes[a].LoadData[p].UnitID != before[a].LoadData[p].UnitID;
    EXPECT_TRUE(anyChanged);

    find<QMenu>("mnuUnits")->aboutToShow();
    EXPECT_TRUE(find<QAction>("mnuUnitsFunction_0")->isEnabled());
    trigger("mnuUnitsFunction_0");
    // Back in English units every value is what it was (exact factors, so 1e-9 relative).
    ASSERT_EQ(gaAxes.size(), before.size());
    const auto compare = [](const auto& now, const auto& was) {
        for (std::size_t p = 0; p < now.size(); ++p) {
            EXPECT_EQ(now[p].UnitID, was[p].UnitID);
            EXPECT_NEAR(now[p].Data, was[p].Data, 1e-9 * std::max(1.0, std::abs(was[p].Data)));
        }
    };
    for (std::size_t a = 0; a < gaAxes.size(); ++a) {
        compare(gaAxes[a].LoadData, before[a].LoadData);
        compare(gaAxes[a].MotorParameters, before[a].MotorParameters);
        ASSERT_EQ(gaAxes[a].Mechanisms.size(), before[a].Mechanisms.size());
        for (std::size_t m = 0; m < gaAxes[a].Mechanisms.size(); ++m)
            compare(gaAxes[a].Mechanisms[m].MechanismData, before[a].Mechanisms[m].MechanismData);
    }
}

TEST_F(MainWindowTest, ExitWithoutChangesAsksNothingAndWritesTheSettings) {
    queueOpenFirstRecentFile();
    start();
    platform::deleteFile(folder.file("Quantello.Ini"));
    trigger("mnuFileFunction_23");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(platform::fileExists(folder.file("Quantello.Ini")));
    EXPECT_EQ(mnFctGetAxisCount(), 0);
    EXPECT_EQ(goSystemDb, nullptr);
    EXPECT_EQ(gaUserDbs[0], nullptr);
    EXPECT_EQ(axisWindow(AxisWindowKind::Design, 1), nullptr);
}

TEST_F(MainWindowTest, ExitWithChangesAnswersTheSavePrompt) {
    queueOpenFirstRecentFile();
    start();
    mSubSetAxisDescription(1, "Changed title");
    // Cancel keeps everything.
    messages.queueAnswer(platform::kAnswerCancel);
    trigger("mnuFileFunction_23");
    ASSERT_EQ(messages.codes(), (std::vector<int>{4001}));
    EXPECT_EQ(messages.shown()[0].buttons, platform::kButtonsYesNoCancel);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(mnFctGetAxisCount(), 3);
    // No leaves without writing the file.
    messages.clear();
    messages.queueAnswer(platform::kAnswerNo);
    trigger("mnuFileFunction_23");
    EXPECT_EQ(messages.codes(), (std::vector<int>{4001}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(mbFctReadApplicationFile(folder.file("Demo.Dat")));
    EXPECT_NE(msFctGetAxisDescription(1), "Changed title");
}

TEST_F(MainWindowTest, ExitWithYesSavesTheApplicationFirst) {
    queueOpenFirstRecentFile();
    start();
    mSubSetAxisDescription(1, "Saved title");
    messages.queueAnswer(platform::kAnswerYes);
    trigger("mnuFileFunction_23");
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(mbFctReadApplicationFile(folder.file("Demo.Dat")));
    EXPECT_EQ(msFctGetAxisDescription(1), "Saved title");
}

TEST_F(MainWindowTest, YesForAnUntitledApplicationThenCancelledSaveAsKeepsTheProgram) {
    queueNewApplication();
    start();
    trigger("mnuAxisSub_0");  // a second axis makes the application modified
    messages.queueAnswer(platform::kAnswerYes);
    fileDialogAnswers = {""};
    window->close();  // the close box
    EXPECT_EQ(fileDialogActions, (std::vector<int>{kDialogActionSaveAs}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(mnFctAxesModified(), 1);
}

TEST_F(MainWindowTest, CommandsWaitWhileACatalogSearchRuns) {
    queueOpenFirstRecentFile();
    start();
    {
        CatalogsInUse search;
        trigger("mnuFileFunction_23");
        window->close();
        trigger("mnuFileFunction_0");
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(mnFctGetAxisCount(), 3);
        EXPECT_NE(axisWindow(AxisWindowKind::Select, 1), nullptr);
    }
    trigger("mnuFileFunction_23");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, BrowseChoiceRunsFileOpen) {
    dialogs.queue([](QDialog& dialog) {
        testing_support::child<QPushButton>(dialog, "cmdCommand_1")->click();
    });
    fileDialogAnswers = {folder.file("Demo.Dat")};
    start();
    EXPECT_EQ(fileDialogActions, (std::vector<int>{kDialogActionOpen}));
    EXPECT_EQ(mnFctGetAxisCount(), 3);
    EXPECT_EQ(find<QLabel>("lblFilename")->text().toStdString(), [&] {
        int length = 60;
        return msFctShortenPath(folder.file("Demo.Dat"), length);
    }());
}

TEST_F(MainWindowTest, RecentFileToolOpensItsEntry) {
    queueNewApplication();
    start();
    ASSERT_TRUE(find<QAction>("App1")->isVisible());
    ASSERT_TRUE(find<QAction>("mnuFileFunction_12")->isVisible());
    trigger("App1");
    EXPECT_EQ(gsAppFile, folder.file("Demo.Dat"));
    EXPECT_EQ(mnFctGetAxisCount(), 3);
}

}  // namespace

}  // namespace main_window_test
