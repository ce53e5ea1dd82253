#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "sizing/foundation/ProgressDisplay.h"
#include "sizing/ui/frame/ProgressWindowDisplay.h"
#include "sizing/ui/frame/frmProgress.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/WindowLayout.h"

using testing_support::child;

namespace {

QLabel* motors(QWidget& window) { return child<QLabel>(window, "lblMotors"); }
QPushButton* cancel(QWidget& window) { return child<QPushButton>(window, "cmdCancel"); }
// How far the bar is filled, in twips of the panel's inner width.
int barWidth(QWidget& window) { return child<QProgressBar>(window, "lblProgressBar")->value(); }

TEST(ProgressWindow, TicksWidenTheBarAndShowTheCount) {
    frmProgress window;
    EXPECT_EQ(cancel(window)->text(), "Cancel");
    window.mSubInitializeProgressBar(100);
    EXPECT_EQ(barWidth(window), 15);
    EXPECT_FALSE(window.mbFctProgressBarTick(true, 0));
    EXPECT_EQ(motors(window)->text(), " 0 Motor(s) Found.");
    for (int tick = 2; tick <= 100; ++tick) window.mbFctProgressBarTick(true, 3);
    // (8775 - 60) / 100 = 87.15, rounded to 87 per tick: 15 + 100 x 87.
    EXPECT_EQ(barWidth(window), 8715);
    EXPECT_EQ(motors(window)->text(), " 3 Motor(s) Found.");
}

TEST(ProgressWindow, NoRecordsGiveNoStep) {
    frmProgress window;
    window.mSubInitializeProgressBar(0);
    for (int tick = 0; tick < 5; ++tick) window.mbFctProgressBarTick(true, 0);
    EXPECT_EQ(barWidth(window), 15);
}

TEST(ProgressWindow, SameCountLeavesTheLabel) {
    frmProgress window;
    window.mSubInitializeProgressBar(10);
    window.mbFctProgressBarTick(true, 2);
    motors(window)->setText("unchanged");
    window.mbFctProgressBarTick(true, 2);
    EXPECT_EQ(motors(window)->text(), "unchanged");
}

TEST(ProgressWindow, CancelIsServedAtTheNextTick) {
    frmProgress window;
    window.show();
    window.mSubInitializeProgressBar(10);
    EXPECT_FALSE(window.mbFctProgressBarTick(true, 0));
    // The user presses Cancel while the search reads its next motor.
    QTimer::singleShot(0, cancel(window), &QPushButton::click);
    EXPECT_TRUE(window.mbFctProgressBarTick(true, 1));
    EXPECT_TRUE(window.isVisible());  // the window stays; the search stops itself

    // A tick without update after Cancel answers True and changes nothing.
    const int width = barWidth(window);
    motors(window)->setText("kept");
    EXPECT_TRUE(window.mbFctProgressBarTick(false, 5));
    EXPECT_EQ(barWidth(window), width);
    EXPECT_EQ(motors(window)->text(), "kept");

    // The next search starts without the old Cancel.
    window.mSubInitializeProgressBar(10);
    EXPECT_FALSE(window.mbFctProgressBarTick(true, 0));
}

TEST(ProgressWindow, OneWindowReused) {
    frmProgress& window = progressWindow();
    EXPECT_EQ(&progressWindow(), &window);
    unloadProgressWindow();
}

TEST(ProgressWindow, ServesTheSearchAsItsProgressDisplay) {
    installProgressWindow();
    ProgressDisplay& display = progressDisplay();
    display.show(" Sample Arcturus Motion - AX Servo");
    frmProgress& window = progressWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), " Sample Arcturus Motion - AX Servo");
    display.mSubInitializeProgressBar(4);
    EXPECT_FALSE(display.mbFctProgressBarTick(true, 2));
    EXPECT_EQ(motors(window)->text(), " 2 Motor(s) Found.");
    QTimer::singleShot(0, cancel(window), &QPushButton::click);
    EXPECT_TRUE(display.mbFctProgressBarTick(true, 2));
    // The window may go between searches; the display finds a new one.
    unloadProgressWindow();
    display.mSubInitializeProgressBar(1);
    EXPECT_FALSE(display.mbFctProgressBarTick(false, 0));
    unloadProgressWindow();
    setProgressDisplay(nullptr);
}

// At its smallest size and at 1600 x 1000 pixels the bar, the count and Cancel each have their
// own room and show their whole text; both sizes are saved as pictures to look at.
TEST(ProgressWindow, ControlsFitWithoutOverlapAtEverySize) {
    frmProgress window;
    window.setWindowTitle(" Sample Arcturus Motion - AX Servo");
    window.mSubInitializeProgressBar(4);
    window.mbFctProgressBarTick(true, 12345);
    window.mbFctProgressBarTick(true, 12345);
    EXPECT_EQ(window.size(), window.minimumSize());
    EXPECT_EQ(testing_support::layoutFaults(window), std::vector<std::string>{});
    ASSERT_TRUE(testing_support::saveSizedScreenshots(window, "frmProgress"));
    window.resize(1600, 1000);
    EXPECT_EQ(testing_support::layoutFaults(window), std::vector<std::string>{});
    // Cancel stays in the middle of the window, whatever its width.
    QPushButton* button = cancel(window);
    EXPECT_NEAR(button->geometry().center().x(), window.width() / 2, 2);
}

}  // namespace
