#pragma once

// The motor selection window: the requirements of the axis and the catalog motors that meet them.

#include "sizing/foundation/ui/AxisWindow.h"

class frmSelect : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmSelect(QWidget* parent = nullptr);

    // Rewrites the requirement overview in the units of the current unit system.
    void mSubUpdateReqOverviewTable();
    // Redraws the requirement overview after a setting it shows has changed (units, options).
    void refreshRequirementOverview();
    void mSubUpdateToUnitSystem() override;
};
