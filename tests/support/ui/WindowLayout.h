#pragma once

#include <string>
#include <vector>

class QWidget;

namespace testing_support {

// What is wrong with the window as it stands now: a visible control that reaches outside the
// widget holding it, two visible controls of one parent that overlap, or a text that does not
// fit its label or button. Empty when every control has its own room. What a scroll area holds
// may reach beyond its view, and the windows of an MDI area are left to their own checks.
std::vector<std::string> layoutFaults(QWidget& window);

// The faults of the window at the size it opened at and at its smallest size (its minimum size or
// what its layout needs, whichever is larger), each fault starting with "opened: " or
// "smallest: ". Pictures of both are saved as build/screenshots/<name>-opened.png and
// <name>-min.png. A window inside an MDI frame is sized through its frame.
// At both sizes every other page of the window's tabs and page stacks is shown in turn and
// checked the same way, its faults starting with "opened, <page>: " or "smallest, <page>: " and
// its pictures saved as <name>-<page>-opened.png and <name>-<page>-min.png. <page> is the words
// of the page's tab joined by "_", else the page's name; a page within a page is
// <page>-<inner page>. The window ends on the pages it showed.
std::vector<std::string> layoutFaultsOpenedAndSmallest(QWidget& window, const std::string& name);

// Shows the window at its minimum size and at 1600 x 1000 pixels and saves both pictures as
// build/screenshots/<name>-min.png and <name>-1600x1000.png; leaves the window at its minimum
// size. Returns false when a picture could not be written.
bool saveSizedScreenshots(QWidget& window, const std::string& name);

}  // namespace testing_support
