#include "sizing/ui/profile/frmProfile.h"

frmProfile::frmProfile(QWidget* parent) : AxisWindow(AxisWindowKind::Profile, 36, parent) {
    setObjectName("frmProfile");
}

void frmProfile::mSubUpdateScreenToUnitClass() { emit redrawn(); }

void frmProfile::mSubUpdateToUnitSystem() { mSubUpdateScreenToUnitClass(); }
