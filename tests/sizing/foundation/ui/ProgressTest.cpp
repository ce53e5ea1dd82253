/*
 * Checks the progress window twice: directly as a widget, and through the ProgressDisplay
 * interface that a search calls. In both cases a run starts with mSubInitializeProgressBar, which
 * takes the number of records, and then ticks once per record. Each tick passes the motor count
 * and returns whether Cancel has been pressed. The window and the installed display are shared
 * between callers, so the tests that use them unload or reset them at the end.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "sizing/foundation/ProgressDisplay.h"
#include "sizing/foundation/ui/ProgressWindowDisplay.h"
#include "sizing/foundation/ui/frmProgress.h"

namespace {

TEST(ProgressWindow, TicksWidenTheBarAndShowTheCount) {
    frmProgress window;
    EXPECT_EQ(window.cmdCancel->text(), "Cancel");
    window.mSubInitializeProgressBar(100);
    EXPECT_EQ(window.progressWidth(), 15);
    EXPECT_FALSE(window.mbFctProgressBarTick(true, 0));
    EXPECT_EQ(window.lblMotors->text(), " 0 Motor(s) Found.");
    // Starts at 2 because the call that expected " 0 Motor(s) Found." was already the first of the
    // 100 ticks.
    for (int tick = 2; tick <= 100; ++tick) window.mbFctProgressBarTick(true, 3);
    // (8775 - 60) / 100 = 87.15, rounded to 87 per tick: 15 + 100 x 87.
    EXPECT_EQ(window.progressWidth(), 8715);
    EXPECT_EQ(window.lblMotors->text(), " 3 Motor(s) Found.");
}

TEST(ProgressWindow, NoRecordsGiveNoStep) {
    frmProgress window;
    // A total of 0 leaves nothing to divide the bar's range by, so the width must stay at its
    // starting 15 however many ticks follow.
    window.mSubInitializeProgressBar(0);
    for (int tick = 0; tick < 5; ++tick) window.mbFctProgressBarTick(true, 0);
    EXPECT_EQ(window.progressWidth(), 15);
}

TEST(ProgressWindow, SameCountLeavesTheLabel) {
    frmProgress window;
    window.mSubInitializeProgressBar(10);
    window.mbFctProgressBarTick(true, 2);
    // A marker text shows whether the second tick, with the count still 2, writes the label again.
    window.lblMotors->setText("unchanged");
    window.mbFctProgressBarTick(true, 2);
    EXPECT_EQ(window.lblMotors->text(), "unchanged");
}

TEST(ProgressWindow, CancelIsServedAtTheNextTick) {
    frmProgress window;
    window.show();
    window.mSubInitializeProgressBar(10);
    EXPECT_FALSE(window.mbFctProgressBarTick(true, 0));
    // The user presses Cancel while the search reads its next motor.
    QTimer::singleShot(0, window.cmdCancel, &QPushButton::click);
    // The zero timer fires only when events are processed, so True here shows that an updating
    // tick lets the pending click run before it answers.
    EXPECT_TRUE(window.mbFctProgressBarTick(true, 1));
    EXPECT_TRUE(window.isVisible());  // the window stays; the search stops itself

    // A tick without update after Cancel answers True and changes nothing.
    const int width = window.progressWidth();
    window.lblMotors->setText("kept");
    // The count 5 differs from the last one, 1, so an update would have replaced "kept".
    EXPECT_TRUE(window.mbFctProgressBarTick(false, 5));
    EXPECT_EQ(window.progressWidth(), width);
    EXPECT_EQ(window.lblMotors->text(), "kept");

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
    EXPECT_EQ(window.lblMotors->text(), " 2 Motor(s) Found.");
    QTimer::singleShot(0, window.cmdCancel, &QPushButton::click);
    // The count is still 2, so Cancel is noticed even when the label has nothing new to show.
    EXPECT_TRUE(display.mbFctProgressBarTick(true, 2));
    // The window may go between searches; the display finds a new one.
    unloadProgressWindow();
    display.mSubInitializeProgressBar(1);
    EXPECT_FALSE(display.mbFctProgressBarTick(false, 0));
    unloadProgressWindow();
    // Clears the installed display so that it does not carry over into later tests.
    setProgressDisplay(nullptr);
}

}  // namespace
