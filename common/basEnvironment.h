#pragma once

// The program environment fixed at start-up: the program folder and the files found there, the
// command-line switch, the screen class, the display colours and the locale's decimal
// separator, and the timed wait that holds the main window back behind the start-up window.

#include <functional>
#include <string>

// The program's folder, always ending in "/"; every shipped file is found there.
extern std::string gsAppPath;
// The folder of the mechanism and motor pictures and the report header picture.
extern std::string gsImagesPath;
// The system database with the unit list, conversion factors and parameter catalogue.
extern std::string gsSystemDatabase;
// The template every application file starts from.
extern std::string gsTempDatabase;
// The open application file; empty while the application has no file.
extern std::string gsAppFile;

// The command line asked for no start-up window (and no wait for it).
extern bool gbNoSplashScreen;
// The screen is at least 801 x 601 pixels.
extern bool gbLargeScreen;
// The screen is smaller than 641 x 481 pixels.
extern bool gbSmallScreen;
// The settings file existed when it was read; false on a first run.
extern bool gbIniFileRead;
// True while the five windows of a new axis are being created.
extern bool gbBuildingAxisWindows;
// The merged manufacturer and family lists of the user catalogs are built.
extern bool gbUserManufacturersLoaded;
extern bool gbUserFamiliesLoaded;

// Ends mSubWait; set by the system timer or by the start-up window's OK button.
extern bool gbTimerElapsed;
// Number of colours of the display; above 256 the windows use the grey colour scheme.
extern long gnDisplayColors;
// The locale's decimal separator, used by every number shown or typed.
extern std::string gsDecimalSeparator;

// Sets gbNoSplashScreen: the command line holds "-NOSPLASHSCREEN" (letter case as written).
void mSubReadCommandLine(const std::string& sCommandLine);

// True when the screen is at least that many pixels wide and at least that many high.
bool mbFctScreenAtLeast(int nWidth, int nHeight);

// Returns when gbTimerElapsed becomes true, letting window events run meanwhile; starts the
// system timer with the interval first.
void mSubWait(int nInterval);

// The one-shot timer that ends a wait: start arms it for an interval, and its expiry sets
// gbTimerElapsed; stop disarms it. The program's own timer serves unless another is installed.
struct SystemTimer {
    std::function<void(int nInterval)> start;
    std::function<void()> stop;
};
// Installs a timer (an empty one restores the program's own) and returns the one it replaces.
SystemTimer setSystemTimer(SystemTimer timer);
// Disarms the system timer (the start-up window's OK does so when it ends the wait).
void mSubStopSystemTimer();

// Colours of a display of that many bits per pixel and colour planes: 2 to the power of their
// product, the exponent capped at 24.
long mnFctColorCount(int nBitsPerPixel, int nPlanes);

// The decimal separator of the user's locale; "." when it cannot be read.
std::string msFctGetDecimalSeparator();
