#pragma once

// The motor selection window: the requirements of the axis and the catalog motors that meet them.

#include "sizing/foundation/ui/AxisWindow.h"

class frmSelect : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmSelect(QWidget* parent = nullptr);

    // Rewrites the requirement overview in the units of the current unit system.
    void mSubUpdateReqOverviewTable();
    void mSubUpdateToUnitSystem() override;
};
