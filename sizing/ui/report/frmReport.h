#pragma once

// The report window: the printable report of the axis.

#include "sizing/foundation/ui/AxisWindow.h"

class frmReport : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmReport(QWidget* parent = nullptr);

    // The report holds no values in units of its own, so there is nothing to redraw.
    void mSubUpdateScreenToUnitClass();
    void mSubUpdateToUnitSystem() override;
};
