#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/frmAbout.h"
#include "common/ui/frmStartup.h"
#include "platform/ui/QtPlatform.h"
#include "tests/support/ui/DialogScript.h"

namespace {

TEST(StartupWindow, LoadShowsTextsAndStartsTheBar) {
    frmStartup window;
    EXPECT_EQ(window.lblVersion->text(), "Version 5.80.040 - Professional");
    EXPECT_EQ(window.lblCopyright->text(), uiText(msFctResText(271) + "\n\n" + msFctResText(300)));
    EXPECT_EQ(window.lblVeltrane->text(), uiText(msFctResText(34)));
    EXPECT_EQ(window.cmdOkay->text(), "OK");
    EXPECT_TRUE(window.cmdOkay->isDefault());
    EXPECT_EQ(window.cmdOkay->palette().color(QPalette::Button), QColor(205, 205, 205));
    EXPECT_EQ(window.size(), QSize(433, 320));  // 6495 x 4800 twips
    EXPECT_FALSE(window.lblProgress->isHidden());
    EXPECT_EQ(window.progressWidth(), 90);
    EXPECT_TRUE(window.tmrSystem->isActive());
    EXPECT_EQ(window.tmrSystem->interval(), 200);
}

TEST(StartupWindow, BarFillsInTwentyThreeSteps) {
    frmStartup window;
    window.tmrSystem_Timer();
    EXPECT_EQ(window.progressWidth(), 275);  // 6315 / 23 = 274.57, rounded
    for (int tick = 2; tick <= 23; ++tick) window.tmrSystem_Timer();
    EXPECT_EQ(window.progressWidth(), 6315);  // full after 4.6 s
    EXPECT_TRUE(window.tmrSystem->isActive());
    window.tmrSystem_Timer();  // the 24th tick passes the full width and stops the timer
    EXPECT_EQ(window.progressWidth(), 6315);
    EXPECT_FALSE(window.tmrSystem->isActive());
}

TEST(StartupWindow, OkayEndsTheWaitAndFillsTheBarAtTheNextTick) {
    int stops = 0;
    const SystemTimer previous = setSystemTimer({[](int) {}, [&stops] { ++stops; }});
    frmStartup window;
    for (int tick = 0; tick < 5; ++tick) window.tmrSystem_Timer();  // 1 s
    gbTimerElapsed = false;
    window.cmdOkay->click();
    EXPECT_TRUE(gbTimerElapsed);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(window.progressWidth(), 1373);  // 6315 / 23 x 5, rounded
    window.tmrSystem_Timer();
    EXPECT_EQ(window.progressWidth(), 6315);
    EXPECT_FALSE(window.tmrSystem->isActive());
    setSystemTimer(previous);
}

TEST(StartupWindow, OneWindowUntilUnloaded) {
    frmStartup& window = startupWindow();
    EXPECT_EQ(&startupWindow(), &window);
    EXPECT_FALSE(startupWindowShown());
    window.show();
    EXPECT_TRUE(startupWindowShown());
    unloadStartupWindow();
    EXPECT_FALSE(startupWindowShown());
}

TEST(DisplayColors, FromTheWindowsDepth) {
    frmStartup window;
    EXPECT_EQ(mnFctGetNumberOfColors(window), mnFctColorCount(window.depth(), 1));
    EXPECT_GE(mnFctGetNumberOfColors(window), 2);
}

TEST(Wait, EndsWhenTheSystemTimerExpires) {
    int interval = 0;
    const SystemTimer previous =
        setSystemTimer({[&interval](int ms) {
                            interval = ms;
                            QTimer::singleShot(0, [] { gbTimerElapsed = true; });
                        },
                        [] {}});
    mSubWait(5000);
    EXPECT_TRUE(gbTimerElapsed);
    EXPECT_EQ(interval, 5000);
    setSystemTimer(previous);
}

TEST(Wait, ProgramTimerEndsAShortWait) {
    // The program's own one-shot timer; a short interval keeps the test quick.
    mSubWait(1);
    EXPECT_TRUE(gbTimerElapsed);
}

TEST(AboutWindow, ShowsVersionDisclaimerAndStatement) {
    gnDisplayColors = 65536;
    frmAbout window;
    EXPECT_EQ(window.cmdOkay->text(), "Okay");
    EXPECT_EQ(window.cmdOkay->palette().color(QPalette::Button), QColor(205, 205, 205));
    EXPECT_EQ(window.lblVersion->text(), "Version 5.80.040 - Professional");
    EXPECT_EQ(window.lblDisclaimer->text(), uiText(msFctResText(27) + msFctResText(28)));
    EXPECT_TRUE(window.lblDisclaimer->text().startsWith("This software package is made available"));
    // The statement names the rights holder and warns against copying.
    EXPECT_EQ(window.lblStatement->text(), uiText(msFctResText(271) + "\n" + msFctResText(300)));
    EXPECT_FALSE(window.lblStatement->text().isEmpty());
    EXPECT_EQ(window.size(), QSize(432, 308));  // 6480 x 4620 twips
    gnDisplayColors = 0;
}

TEST(AboutWindow, OkayCloses) {
    testing_support::DialogScript script;
    script.queue(
        [](QDialog& dialog) { testing_support::child<QPushButton>(dialog, "cmdOkay")->click(); });
    frmAbout window;
    EXPECT_EQ(platform::runModalDialog(window), QDialog::Accepted);
    EXPECT_EQ(script.seen(), (std::vector<std::string>{"frmAbout"}));
}

}  // namespace
