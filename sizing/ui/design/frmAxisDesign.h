#pragma once

// The axis design window: the chain of mechanisms between motor and load, the motor and the
// load of one axis, with their parameter tables.

#include "sizing/foundation/ui/AxisWindow.h"

class frmAxisDesign : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmAxisDesign(QWidget* parent = nullptr);

    // Rewrites the load table from the axis's load record.
    void mSubWriteLoadDataToTable();
    // Rewrites the table of the mechanism at the chain position (-1: the selected one).
    void mSubWriteMechanismDataToTable(int nPosition);
    // Rewrites the motor table; bExternalCall marks a call from outside the window.
    void mSubWriteMotorDataToTable(bool bIncludeBrake, bool bClearing, bool bExternalCall);
    void mSubUpdateToUnitSystem() override;
};
