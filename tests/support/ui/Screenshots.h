#pragma once

#include <string>

class QWidget;

namespace testing_support {

// Saves a picture of the window as build/screenshots/<name>.png, so every window can be looked at
// without starting the program. The window is laid out first; returns false when nothing could
// be written.
bool saveScreenshot(QWidget& window, const std::string& name);

// The same with a pop-up (an open menu, a note) drawn over the window where it stands on the
// screen; a pop-up reaching beyond the window widens the picture to show it whole.
bool saveScreenshotWithPopup(QWidget& window, QWidget& popup, const std::string& name);

}  // namespace testing_support
