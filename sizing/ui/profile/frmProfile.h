#pragma once

// The velocity profile window: the segments of the axis's motion and its velocity and torque
// graphs.

#include "sizing/foundation/ui/AxisWindow.h"

class frmProfile : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmProfile(QWidget* parent = nullptr);

    // Redraws the tables and graphs in the current units.
    void mSubUpdateScreenToUnitClass();
    void mSubUpdateToUnitSystem() override;
};
