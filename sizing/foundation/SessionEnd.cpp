#include "sizing/foundation/SessionEnd.h"

#include "platform/Seams.h"

namespace {

// Stops the end where the session lets the program ask the user, so the application is kept.
void keepRunning(SessionEndRequest& request) {
    if (!request.allowsInteraction()) return;
    request.cancel();
    request.release();
}

}  // namespace

bool mbFctEndSession(SessionEndRequest& request, const SessionEndSteps& steps) {
    // Saving now could write the motors a search is trying in the axes.
    if (steps.busy()) {
        keepRunning(request);
        return false;
    }
    // Without the turn to ask, nothing is written that the user did not choose to write.
    if (steps.modified() && request.allowsInteraction()) {
        const int saved = steps.askToSave(false);
        if (saved == platform::kAnswerCancel) request.cancel();
        request.release();
        if (saved == platform::kAnswerCancel) return false;
    }
    return true;
}
