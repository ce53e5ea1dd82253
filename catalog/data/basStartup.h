#pragma once

// How the catalog program starts: it fixes its folder and the system database path, measures
// the screen, reads its settings file and then hands over to its windows.

#include <functional>
#include <string>

// The motor data entry window shows its Performance tab; always True.
extern bool gbShowPerformanceTab;

// The start of the catalog program. Sets gsAppPath to the program folder with one trailing
// "/", gsSystemDatabase, gbLargeScreen (at least 801 x 601 pixels), gbIniFileRead from reading
// "Motalog.Ini", and gbShowPerformanceTab; then runs showWindows, which shows the start-up
// window and loads the main window.
void Main(const std::string& sProgramFolder, const std::function<void()>& showWindows);
