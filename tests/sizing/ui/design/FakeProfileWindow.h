#pragma once

// A stand-in for the velocity profile window of an axis, as far as the axis design window uses
// it: its rotary option, whose click switches the axis to rotary motion, and its torque graph,
// which it counts as redrawn whenever its axis's torques change.

#include <QRadioButton>

#include "sizing/engine/basMotionMode.h"
#include "sizing/ui/frame/AxisWindow.h"

namespace testing_support {

class FakeProfileWindow : public AxisWindow {
    Q_OBJECT
  public:
    FakeProfileWindow();
    void mSubUpdateToUnitSystem() override {}

    int torqueGraphRedraws = 0;
    int rotaryClicks = 0;

  protected:
    void axisChanged(int nAxisID, AxisChange change) override;
};

}  // namespace testing_support
