/*
 * Fills the set of callbacks through which a design window reaches the analysis, profile and
 * select windows.
 */
#include "sizing/ui/main/DesignWindowLinks.h"

#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/main/frmAnalysis.h"
#include "sizing/ui/profile/frmProfile.h"
#include "sizing/ui/select/frmSelect.h"

namespace {

frmSelect* selectWindow(int axis) {
    // The cast gives null when the axis has no such window, so callers test the result.
    return qobject_cast<frmSelect*>(axisWindow(AxisWindowKind::Select, axis));
}

}  // namespace

// The callbacks look up the window by axis on each call instead of keeping a pointer, so they stay
// usable when windows are closed and created again.
DesignWindowLinks mainDesignWindowLinks() {
    DesignWindowLinks links;
    links.showAnalysis = mSubShowAnalysisWindow;
    links.setBrakeOption = [](int axis, int option) {
        if (auto* profile = qobject_cast<frmProfile*>(axisWindow(AxisWindowKind::Profile, axis)))
            profile->mSubSetBrakeOption(option);
    };
    links.updateSelectedMotor = [](int axis, bool bOnlyOverResults) {
        frmSelect* window = selectWindow(axis);
        if (window == nullptr) return;
        if (bOnlyOverResults && !window->showsSearchResults()) return;
        window->mSubUpdateSelectedMotor();
    };
    links.updateMotorLabel = [](int axis, const std::string& sProductKey) {
        if (frmSelect* window = selectWindow(axis)) window->mSubUpdateMotorLabel(sProductKey);
    };
    return links;
}
