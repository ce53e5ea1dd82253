#include "sizing/ui/select/frmSelect.h"

frmSelect::frmSelect(QWidget* parent) : AxisWindow(AxisWindowKind::Select, 329, parent) {
    setObjectName("frmSelect");
}

void frmSelect::mSubUpdateReqOverviewTable() { emit redrawn(); }

void frmSelect::refreshRequirementOverview() { mSubUpdateReqOverviewTable(); }

void frmSelect::mSubUpdateToUnitSystem() { mSubUpdateReqOverviewTable(); }
