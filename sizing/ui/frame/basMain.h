#pragma once

// The start of the sizing program.

#include <functional>
#include <string>

// Starts the program: fixes the program folder and the paths derived from it, reads the command
// line, classifies the screen, empties the mechanism clipboard, reads the settings file, shows the
// start-up window unless the command line holds "-NOSPLASHSCREEN", and ends by loading the main
// window.
void Main(const std::string& sProgramFolder, const std::string& sCommandLine,
          const std::function<void()>& loadMainWindow);
