#pragma once

// The main window's file dialog as the program logic prepares and reads it: properties set,
// the dialog shown, the chosen file name read back. The window layer installs the real dialog;
// tests install their own.

#include <functional>
#include <string>

// Flags of the file dialog.
constexpr long kDialogOverwritePrompt = 2;
constexpr long kDialogHideReadOnly = 4;
constexpr long kDialogNoChangeDir = 8;
constexpr long kDialogPathMustExist = 2048;
constexpr long kDialogExplorer = 524288;
constexpr long kDialogLongNames = 2097152;

// Actions of the file dialog.
constexpr int kDialogActionOpen = 1;
constexpr int kDialogActionSaveAs = 2;

struct CommonDialog {
    long Flags = 0;
    bool CancelError = false;
    std::string DefaultExt;  // added to a name typed without an extension
    std::string FileName;    // proposed name in, chosen full path out (unchanged on cancel)
    std::string Filter;      // description and pattern pairs separated by "|"
    std::string InitDir;     // folder the dialog starts in
    std::string DialogTitle;
    // A chosen path the caller refuses (none when empty): the dialog closes on it without asking
    // to replace a file of that name, and the caller says why it is refused.
    std::function<bool(const std::string& path)> Refuses;
};

// Shows the dialog for the action; true when the user chose a file.
using FileDialogRunner = std::function<bool(CommonDialog& dialog, int action)>;
// Installs the dialog and returns the one it replaces.
FileDialogRunner setFileDialogRunner(FileDialogRunner runner);
// Shows the installed dialog; without one nothing is chosen.
bool mbFctShowFileDialog(CommonDialog& dialog, int action);
