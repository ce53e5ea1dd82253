/*
 * Passes the progress calls of the program logic on to the progress window. installProgressWindow
 * registers one adapter through setProgressDisplay, and from then on each call on it goes to the
 * window progressWindow() gives at that moment.
 */
#include "sizing/ui/frame/ProgressWindowDisplay.h"

#include "common/ui/FormHelpers.h"
#include "platform/Seams.h"
#include "sizing/foundation/ProgressDisplay.h"
#include "sizing/ui/frame/frmProgress.h"

namespace {

// Reaches the window afresh on every call: the main window may unload it between searches.
class ProgressWindowDisplay : public ProgressDisplay {
  public:
    void show(const std::string& sCaption) override {
        frmProgress& window = progressWindow();
        window.show();
        window.activateWindow();
        window.setWindowTitle(uiText(sCaption));
        // Pending events run here, so the window can appear before the caller carries on.
        platform::doEvents();
    }
    void mSubInitializeProgressBar(int nMaxRecords) override {
        progressWindow().mSubInitializeProgressBar(nMaxRecords);
    }
    bool mbFctProgressBarTick(bool bUpdate, int nMotorsFound) override {
        return progressWindow().mbFctProgressBarTick(bUpdate, nMotorsFound);
    }
    void hide() override { hideProgressWindow(); }
};

}  // namespace

void installProgressWindow() {
    // Static, because setProgressDisplay is given only its address: the object has to outlive this
    // call.
    static ProgressWindowDisplay display;
    setProgressDisplay(&display);
}
