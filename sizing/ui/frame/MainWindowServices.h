#pragma once

// What the axis windows reach of the main window: its status text (also the signal of a refused
// key) and the modal dialogs it
// owns (the options at a tab, the catalog registration). The main window installs them; without
// one installed the status text goes nowhere and no dialog opens.

#include <functional>
#include <string>

using StatusTextSink = std::function<void(const std::string&)>;
// Installs where the status text shows and returns the one it replaces.
StatusTextSink setStatusTextSink(StatusTextSink sink);
// Shows the text in the main window's status label.
void mSubSetStatusText(const std::string& sText);
// A key typed into a numeric field was not taken: a beep and, in the status label, what the
// field takes, at once and for every such key.
void mSubSignalRefusedKey();
// The entry has ended: the status label no longer says that a key was refused.
void mSubEndRefusedKeySignal();

using OptionsDialogRunner = std::function<void(int nTab)>;
OptionsDialogRunner setOptionsDialogRunner(OptionsDialogRunner runner);
// Shows the options dialog modally at the tab (0 General, 1 Safety Factors, 2 Report).
void mSubShowOptionsDialog(int nTab);

using DatabaseDialogRunner = std::function<void()>;
DatabaseDialogRunner setDatabaseDialogRunner(DatabaseDialogRunner runner);
// Shows the catalog registration dialog modally.
void mSubShowDatabaseDialog();

// Before a catalog search: when no user catalog is registered, asks whether to register one now
// and on Yes shows the registration dialog.
void mSubCheckUserDatabases();
