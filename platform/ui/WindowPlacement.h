#pragma once

// Where top-level windows stand on the desktop. Controls inside a window are placed by its
// layouts; only the window itself is placed on the screen.

class QWidget;

namespace platform {

// Moves the window to the middle of the primary screen.
void centreOnScreen(QWidget& window);

}  // namespace platform
