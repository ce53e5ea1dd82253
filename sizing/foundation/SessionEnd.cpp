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

void commitForSessionEnd(SessionEndRequest& request, const SessionEndSteps& steps) {
    // Saving now could write the motors a search is trying in the axes.
    if (steps.busy()) {
        keepRunning(request);
        return;
    }
    // Without the turn to ask, nothing is written that the user did not choose to write.
    if (!steps.modified() || !request.allowsInteraction()) return;
    if (steps.askToSave(false) == platform::kAnswerCancel) request.cancel();
    request.release();
}
