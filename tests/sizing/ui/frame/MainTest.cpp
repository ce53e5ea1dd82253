/*
 * Checks what Main leaves in the program's globals: the folder paths, the mechanism clipboard and
 * the screen class flags. Each test calls Main directly with -NOSPLASHSCREEN and no main window
 * callback, then reads the globals back. The fixture swaps the system timer before each test and
 * puts it back afterwards, since that timer and the globals outlive a single test.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/ui/frmStartup.h"
#include "platform/Environment.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/frame/basMain.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/DialogScript.h"

using testing_support::ScriptedMessages;
using testing_support::TempFolder;

namespace {

// Plays the start-up: the system timer records the wait it is armed for and, instead of running
// 5 s, lets the user press OK on the start-up window as soon as events run.
class MainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previousTimer = setSystemTimer(
            {[this](int interval) {
                 waits.push_back(interval);
                 // The zero delay puts the click off until events run, after this callback has
                 // returned.
                 QTimer::singleShot(0, [this] {
                     // Read before the click, which may change whether the window is up.
                     shownDuringWait = startupWindowShown();
                     testing_support::child<QPushButton>(startupWindow(), "cmdOkay")->click();
                 });
             },
             [this] { ++timerStops; }});
    }
    void TearDown() override {
        // The installed callbacks capture this fixture, so they must be gone before it is
        // destroyed.
        setSystemTimer(previousTimer);
        unloadStartupWindow();
        mbFctReadIniFile(folder.file("none.ini"));
        gsAppPath.clear();
    }

    // Runs Main with the stand-in for the main window, noting whether the start-up window was up.
    void start(const std::string& folderPath, const std::string& commandLine) {
        Main(folderPath, commandLine, [this] { shownWhenLoading = startupWindowShown(); });
    }

    TempFolder folder;
    ScriptedMessages messages;
    SystemTimer previousTimer;
    std::vector<int> waits;
    int timerStops = 0;
    bool shownDuringWait = false;
    bool shownWhenLoading = false;
};

TEST_F(MainTest, ProgramFolderAndDerivedPaths) {
    std::string withoutSlash = folder.path();
    // The folder's path ends in "/"; dropping it checks that Main adds it back.
    withoutSlash.pop_back();
    Main(withoutSlash, "-NOSPLASHSCREEN", nullptr);
    EXPECT_EQ(gsAppPath, folder.path());
    Main(folder.path(), "-NOSPLASHSCREEN", nullptr);
    EXPECT_EQ(gsAppPath, folder.path());  // no second "/"
    EXPECT_EQ(gsImagesPath, folder.path() + "Images/");
    EXPECT_EQ(gsSystemDatabase, folder.path() + "Quantello.Mdb");
    EXPECT_EQ(gsTempDatabase, folder.path() + "DATATEMP.MDB");
}

TEST_F(MainTest, EmptiesTheMechanismClipboard) {
    // Any value but -1 would do, so that the -1 below can only come from Main.
    gtMechanismClipboard.Identifier = 3;
    Main(folder.path(), "-NOSPLASHSCREEN", nullptr);
    EXPECT_EQ(mnFctGetClipboardMechanismType(), -1);
    EXPECT_EQ(gtMechanismClipboard.Identifier, -1);
}

TEST_F(MainTest, ScreenClasses) {
    const auto previous = platform::setScreenProvider([] {
        return platform::ScreenInfo{800, 600, 24};
    });
    Main(folder.path(), "-NOSPLASHSCREEN", nullptr);
    // 800 x 600 falls between the two classes, so neither flag is set.
    EXPECT_FALSE(gbLargeScreen);
    EXPECT_FALSE(gbSmallScreen);
    platform::setScreenProvider([] { return platform::ScreenInfo{640, 480, 24}; });
    Main(folder.path(), "-NOSPLASHSCREEN", nullptr);
    EXPECT_TRUE(gbSmallScreen);
    // The checks above are EXPECTs, which don't end the test on failure, so the provider is put
    // back even then.
    platform::setScreenProvider(previous);
}

}  // namespace
