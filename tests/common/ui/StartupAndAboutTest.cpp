#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/frmAbout.h"
#include "common/ui/frmStartup.h"
#include "platform/ui/QtPlatform.h"
#include "tests/support/ui/DialogScript.h"

using testing_support::child;

namespace {

QLabel* label(QWidget& window, const char* name) { return child<QLabel>(window, name); }
QPushButton* okay(QWidget& window) { return child<QPushButton>(window, "cmdOkay"); }
QTimer* timer(QWidget& window) { return child<QTimer>(window, "tmrSystem"); }
// How far the bar is filled, in twips of its designed full width.
int barWidth(QWidget& window) { return child<QProgressBar>(window, "lblProgress")->value(); }

TEST(StartupWindow, LoadShowsTextsAndStartsTheBar) {
    frmStartup window;
    EXPECT_EQ(label(window, "lblVersion")->text(), "Version 5.80.040 - Professional");
    EXPECT_EQ(label(window, "lblCopyright")->text(),
              uiText(msFctResText(271) + "\n\n" + msFctResText(300)));
    EXPECT_EQ(label(window, "lblVeltrane")->text(), uiText(msFctResText(34)));
    EXPECT_EQ(okay(window)->text(), "OK");
    EXPECT_TRUE(okay(window)->isDefault());
    EXPECT_EQ(okay(window)->palette().color(QPalette::Button), QColor(205, 205, 205));
    EXPECT_EQ(window.size(), QSize(433, 320));  // 6495 x 4800 twips
    EXPECT_FALSE(child<QProgressBar>(window, "lblProgress")->isHidden());
    EXPECT_EQ(barWidth(window), 90);
    EXPECT_TRUE(timer(window)->isActive());
    EXPECT_EQ(timer(window)->interval(), 200);
}

TEST(StartupWindow, BarFillsInTwentyThreeSteps) {
    frmStartup window;
    window.stepProgress();
    EXPECT_EQ(barWidth(window), 275);  // 6315 / 23 = 274.57, rounded
    for (int tick = 2; tick <= 23; ++tick) window.stepProgress();
    EXPECT_EQ(barWidth(window), 6315);  // full after 4.6 s
    EXPECT_TRUE(timer(window)->isActive());
    window.stepProgress();  // the 24th tick passes the full width and stops the timer
    EXPECT_EQ(barWidth(window), 6315);
    EXPECT_FALSE(timer(window)->isActive());
}

TEST(StartupWindow, OkayEndsTheWaitAndFillsTheBarAtTheNextTick) {
    int stops = 0;
    const SystemTimer previous = setSystemTimer({[](int) {}, [&stops] { ++stops; }});
    frmStartup window;
    for (int tick = 0; tick < 5; ++tick) window.stepProgress();  // 1 s
    gbTimerElapsed = false;
    okay(window)->click();
    EXPECT_TRUE(gbTimerElapsed);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(barWidth(window), 1373);  // 6315 / 23 x 5, rounded
    window.stepProgress();
    EXPECT_EQ(barWidth(window), 6315);
    EXPECT_FALSE(timer(window)->isActive());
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
    EXPECT_EQ(okay(window)->text(), "Okay");
    EXPECT_EQ(okay(window)->palette().color(QPalette::Button), QColor(205, 205, 205));
    EXPECT_EQ(label(window, "lblVersion")->text(), "Version 5.80.040 - Professional");
    EXPECT_EQ(label(window, "lblDisclaimer")->text(), uiText(msFctResText(27) + msFctResText(28)));
    EXPECT_TRUE(label(window, "lblDisclaimer")
                    ->text()
                    .startsWith("This software package is made available"));
    // The statement names the rights holder and warns against copying.
    EXPECT_EQ(label(window, "lblStatement")->text(),
              uiText(msFctResText(271) + "\n" + msFctResText(300)));
    EXPECT_FALSE(label(window, "lblStatement")->text().isEmpty());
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
