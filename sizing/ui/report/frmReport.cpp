#include "sizing/ui/report/frmReport.h"

frmReport::frmReport(QWidget* parent) : AxisWindow(AxisWindowKind::Report, 37, parent) {
    setObjectName("frmReport");
}

void frmReport::mSubUpdateScreenToUnitClass() { emit redrawn(); }

void frmReport::mSubUpdateToUnitSystem() { mSubUpdateScreenToUnitClass(); }
