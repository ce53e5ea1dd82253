#pragma once

#include <functional>

class QDialog;

namespace platform {

// Connects the platform seams to the real desktop: message boxes, mouse pointer, screen and
// the desktop's handler for addresses and documents. Programs call it once after creating
// their QApplication.
void installQtPlatform();

// Runs a dialog modally and returns its result; the dialog has left the screen when it returns,
// also when the program's end stopped its loop. A test installs a driver that plays the user:
// it gets the dialog shown but not yet run, works its widgets and closes it.
int runModalDialog(QDialog& dialog);
using DialogDriver = std::function<void(QDialog&)>;
DialogDriver setDialogDriver(DialogDriver driver);

}  // namespace platform
