#pragma once

// How a program's main window takes part in the desktop session. The session manager first asks
// the program to commit its data, at the end of the session and at a checkpoint alike, and only
// then, for an end, tells it to quit. A command may be waiting in one of the program's dialogs
// all the while: the commit saves and asks, but closes, clears and deletes nothing, and the quit
// ends the program's loops, the innermost first, without closing a window, so that every command
// finishes before the program unloads once its loop has returned. A session manager that goes
// away (it crashed, or was killed) takes the session with it, not the program: the connection to
// it is dropped and the program goes on as if it had been started without one.

#include <QObject>
#include <functional>

#include "common/SessionEndRequest.h"

// Runs commit on the session manager's request to commit, for as long as the window lives,
// makes the session manager's quit end the program's loops rather than close its windows, and
// keeps the program running when its connection to the session manager breaks.
void followDesktopSession(QObject& mainWindow, std::function<void(SessionEndRequest&)> commit);
