/*
 * Counts torque and motion mode changes in two counters that nothing here resets, whatever axis ID
 * arrives; other changes pass uncounted.
 */
#include "tests/sizing/ui/design/FakeProfileWindow.h"

namespace testing_support {

FakeProfileWindow::FakeProfileWindow() : AxisWindow(AxisWindowKind::Profile, 36) {}

void FakeProfileWindow::axisChanged(int /*nAxisID*/, AxisChange change) {
    if (change == AxisChange::Torques) ++torqueGraphRedraws;
    if (change == AxisChange::MotionMode) ++motionModeNotices;
}

}  // namespace testing_support

#include "moc_FakeProfileWindow.cpp"
