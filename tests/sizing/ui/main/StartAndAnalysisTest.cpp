/*
 * Tests the start dialog with its recent file list, and the report text and window of the axis
 * analysis. The start dialog tests go through one helper that fills the global recent list, runs
 * the dialog modally with a step acting as the user, and returns what the dialog reported. The
 * analysis tests start the main window on a scripted choice, then compare the report with the
 * result of the axis check. A step has to be queued before its dialog runs, because the modal call
 * returns only once the dialog is finished.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/basResText.h"
#include "platform/ui/QtPlatform.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/main/frmAnalysis.h"
#include "sizing/ui/main/frmOpenFileList.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

using testing_support::child;

namespace {

struct Choice {
    std::string file;
    // Stays -1 if the dialog reports nothing, so a missing report cannot pass for a button, which
    // the tests expect to give 0, 1 or 2.
    int status = -1;
};

// Runs the start dialog over the recent list with the step playing the user.
Choice runStartDialog(const std::array<std::string, 10>& recent,
                      testing_support::DialogScript::Step step) {
    gaRecentFiles = recent;
    testing_support::DialogScript dialogs;
    dialogs.queue(std::move(step));
    Choice choice;
    // The callback writes to the local choice by reference, so the dialog has to report before
    // this function returns.
    frmOpenFileList dialog([&choice](const std::string& file, int status) {
        choice = {file, status};
    });
    platform::runModalDialog(dialog);
    // The recent list is global and outlives the test, so it is emptied to keep these paths out of
    // later ones.
    gaRecentFiles.fill("");
    return choice;
}

TEST(StartDialog, ThreeRecentFilesFirstChosenOkayReportsIt) {
    // 79 characters, well over the 60 allowed for a list line below, so the dialog has to shorten
    // it.
    const std::string longPath =
        "/home/engineer/projects/packaging-line-2026/station-12/axes/ConveyorAndLift.Dat";
    std::vector<std::string> shown;
    const Choice choice =
        runStartDialog({longPath, "/data/Press.Dat", "/data/Feed.Dat"}, [&](QDialog& dialog) {
            auto* list = child<QListWidget>(dialog, "lstFiles");
            for (int i = 0; i < list->count(); ++i)
                shown.push_back(list->item(i)->text().toStdString());
            EXPECT_EQ(list->currentRow(), 0);
            auto* okay = child<QPushButton>(dialog, "cmdCommand_0");
            EXPECT_TRUE(okay->isEnabled());
            EXPECT_TRUE(okay->isDefault());
            EXPECT_EQ(dialog.windowTitle().toStdString(), msFctResText(446));
            EXPECT_TRUE(testing_support::saveScreenshot(dialog, "frmOpenFileList-three-files"));
            okay->click();
        });
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_LE(shown[0].size(), 60u);  // shortened for the list
    EXPECT_EQ(shown[1], "/data/Press.Dat");
    EXPECT_EQ(choice.file, longPath);  // the full path is reported
    EXPECT_EQ(choice.status, 0);
}

TEST(StartDialog, NoRecentFileLeavesOnlyBrowseAndNew) {
    const Choice choice = runStartDialog({}, [](QDialog& dialog) {
        auto* list = child<QListWidget>(dialog, "lstFiles");
        EXPECT_EQ(list->count(), 0);
        EXPECT_FALSE(child<QPushButton>(dialog, "cmdCommand_0")->isEnabled());
        EXPECT_TRUE(child<QPushButton>(dialog, "cmdCommand_1")->isDefault());
        child<QPushButton>(dialog, "cmdCommand_0")->click();  // does nothing
        EXPECT_TRUE(dialog.isVisible());
        child<QPushButton>(dialog, "cmdCommand_1")->click();
    });
    EXPECT_EQ(choice.file, "");
    EXPECT_EQ(choice.status, 1);
}

TEST(StartDialog, ListStopsAtTheFirstGap) {
    // The third slot is empty, so the list holds 2 lines and not 3, although the fourth slot is
    // filled.
    const Choice choice =
        runStartDialog({"/a/One.Dat", "/a/Two.Dat", "", "/a/Four.Dat"}, [](QDialog& dialog) {
            EXPECT_EQ(child<QListWidget>(dialog, "lstFiles")->count(), 2);
            child<QPushButton>(dialog, "cmdCommand_2")->click();
        });
    EXPECT_EQ(choice.status, 2);
}

TEST(StartDialog, EscapeDoesNotCloseIt) {
    runStartDialog({"/a/One.Dat"}, [](QDialog& dialog) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the next line already sees its effect.
        QCoreApplication::sendEvent(&dialog, &escape);
        EXPECT_TRUE(dialog.isVisible());
    });
}

// The analysis window over the sample application's axes.
class AnalysisWindowTest : public testing_support::MainWindowTest {};

TEST_F(AnalysisWindowTest, ShowsTheCheckAndTheMotorAnalysisOfTheFirstAxis) {
    queueOpenFirstRecentFile();
    start();
    std::string expected = msFctAxisAnalysisReport(1);
    std::string check;
    ASSERT_TRUE(mbFctCheckAxis(1, check));  // the sample's axes are correct
    // rfind from position 0 can match only at the start, so a result of 0 means the report begins
    // with the check text.
    EXPECT_EQ(expected.rfind(check, 0), 0u);
    EXPECT_NE(expected.find(msFctResText(272)), std::string::npos);
    dialogs.queue([&](QDialog& dialog) {
        auto* text = child<QPlainTextEdit>(dialog, "txtAnalysis");
        EXPECT_TRUE(text->isReadOnly());
        // The text box gives line ends as \n, so the \r\n of the report is converted before the
        // first 20 characters are compared.
        EXPECT_EQ(
            text->toPlainText().toStdString().substr(0, 20),
            QString::fromStdString(expected).replace("\r\n", "\n").toStdString().substr(0, 20));
        EXPECT_TRUE(child<QPushButton>(dialog, "cmdClose")->isDefault());
        dialog.resize(700, 500);
        EXPECT_TRUE(testing_support::saveScreenshot(dialog, "frmAnalysis-Demo-first-axis"));
        child<QPushButton>(dialog, "cmdClose")->click();
    });
    frmAnalysis analysis(1, window.get());
    platform::runModalDialog(analysis);
    EXPECT_EQ(dialogs.seen().back(), "frmAnalysis");
}

TEST_F(AnalysisWindowTest, AxisWithErrorsShowsTheCheckTextAlone) {
    queueNewApplication();
    start();  // one new, empty axis: nothing entered yet
    std::string check;
    ASSERT_FALSE(mbFctCheckAxis(1, check));
    // A failed check ends the report: text 272, present for a correct axis, must be missing here.
    EXPECT_EQ(msFctAxisAnalysisReport(1), check);
    EXPECT_EQ(msFctAxisAnalysisReport(1).find(msFctResText(272)), std::string::npos);
}

}  // namespace
