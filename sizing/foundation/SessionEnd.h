#pragma once

// What the program does when the desktop session ends or is checkpointed with it running: it asks
// whether to save a changed application (Yes or No; the session is ending, so there is nothing to
// go back to) and saves it. It clears, closes and deletes nothing: the session manager ends the
// program afterwards, or lets the session go on (a checkpoint), and a command of the program may
// still be waiting in one of its dialogs.

#include <functional>

#include "common/SessionEndRequest.h"

// The main window's part in the end of the session.
struct SessionEndSteps {
    // Work under way that the end must not tear down: a window set being built, or a catalog
    // search that holds the catalogs and tries its motors in the axes.
    std::function<bool()> busy;
    // True when the application holds changes not saved.
    std::function<bool()> modified;
    // The save prompt, with Cancel or without; answers 6 saved, 7 No, 2 when nothing was saved
    // after all (a failed save, a Save As dialog left without a name).
    std::function<int(bool bCancelButton)> askToSave;
};

// Commits the application for the ending session: a changed application is offered for saving
// with Yes and No while the user may be asked. Busy, or after a Yes whose save did not happen,
// the end is stopped where the user may be asked. The application, its windows and its file name
// stay as they are either way; what the session does next is the session manager's to decide.
void commitForSessionEnd(SessionEndRequest& request, const SessionEndSteps& steps);
