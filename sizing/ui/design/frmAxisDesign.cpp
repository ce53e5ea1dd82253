#include "sizing/ui/design/frmAxisDesign.h"

frmAxisDesign::frmAxisDesign(QWidget* parent) : AxisWindow(AxisWindowKind::Design, 35, parent) {
    setObjectName("frmAxisDesign");
}

void frmAxisDesign::mSubWriteLoadDataToTable() { emit redrawn(); }

void frmAxisDesign::mSubWriteMechanismDataToTable(int /*nPosition*/) { emit redrawn(); }

void frmAxisDesign::mSubWriteMotorDataToTable(bool /*bIncludeBrake*/, bool /*bClearing*/,
                                              bool /*bExternalCall*/) {
    emit redrawn();
}

void frmAxisDesign::mSubUpdateToUnitSystem() {
    mSubWriteLoadDataToTable();
    mSubWriteMechanismDataToTable(-1);
    mSubWriteMotorDataToTable(true, false, true);
}
