#pragma once

// The graphs window: the torque/speed performance graph of the axis and its motor.

#include "sizing/foundation/ui/AxisWindow.h"

// The graphs plot torque over speed (else speed over torque).
extern bool gbTorqueOverSpeed;

class frmGraphs : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmGraphs(QWidget* parent = nullptr);

    // Shows and redraws the torque/speed graph; nSafetyFactor 0 off, 1 on, other: as it is.
    void mSubDisplayPerformanceGraph(int nGraphicMode, int nSafetyFactor, bool bTorqueOverSpeed,
                                     bool bShowLegend);
    void mSubUpdateToUnitSystem() override;
};
