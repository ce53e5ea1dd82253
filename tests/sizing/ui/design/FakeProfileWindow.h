#pragma once

// A stand-in for the velocity profile window of an axis, as far as the axis design window uses
// it: it counts its torque graph as redrawn whenever its axis's torques change, and the notices
// that its axis switched its motion mode.

#include "sizing/ui/frame/AxisWindow.h"

namespace testing_support {

class FakeProfileWindow : public AxisWindow {
    Q_OBJECT
  public:
    FakeProfileWindow();
    void mSubUpdateToUnitSystem() override {}

    int torqueGraphRedraws = 0;
    int motionModeNotices = 0;

  protected:
    void axisChanged(int nAxisID, AxisChange change) override;
};

}  // namespace testing_support
