#include "sizing/ui/graphs/frmGraphs.h"

bool gbTorqueOverSpeed = true;

frmGraphs::frmGraphs(QWidget* parent) : AxisWindow(AxisWindowKind::Graphs, 413, parent) {
    setObjectName("frmGraphs");
}

void frmGraphs::mSubDisplayPerformanceGraph(int /*nGraphicMode*/, int /*nSafetyFactor*/,
                                            bool /*bTorqueOverSpeed*/, bool /*bShowLegend*/) {
    emit redrawn();
}

void frmGraphs::mSubUpdateToUnitSystem() {
    mSubDisplayPerformanceGraph(0, -1, gbTorqueOverSpeed, false);
}
