/*
 * Holds the start-up state as globals and runs the timed wait. mSubWait clears gbTimerElapsed,
 * arms a timer and processes Qt events until the flag is true again, whoever sets it. The timer is
 * an installed one if it has a start function, otherwise the program's own QTimer.
 */
#include "common/basEnvironment.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "platform/Environment.h"

std::string gsAppPath;
std::string gsImagesPath;
std::string gsSystemDatabase;
std::string gsTempDatabase;
std::string gsAppFile;

bool gbNoSplashScreen = false;
bool gbLargeScreen = false;
bool gbSmallScreen = false;
bool gbIniFileRead = false;
bool gbBuildingAxisWindows = false;
bool gbUserManufacturersLoaded = false;
bool gbUserFamiliesLoaded = false;

bool gbTimerElapsed = true;
long gnDisplayColors = 0;
std::string gsDecimalSeparator;

namespace {

// Created on first use with the application object as its parent, so callers make sure that a
// QCoreApplication exists before they get here.
QTimer& programTimer() {
    static QTimer* timer = [] {
        auto* created = new QTimer(QCoreApplication::instance());
        created->setSingleShot(true);
        QObject::connect(created, &QTimer::timeout, [] { gbTimerElapsed = true; });
        return created;
    }();
    return *timer;
}

SystemTimer programSystemTimer() {
    return {[](int interval) { programTimer().start(interval); }, [] { programTimer().stop(); }};
}

SystemTimer& installedTimer() {
    static SystemTimer timer;
    return timer;
}

SystemTimer currentTimer() {
    // The start function alone decides: a SystemTimer without one counts as not installed.
    return installedTimer().start ? installedTimer() : programSystemTimer();
}

}  // namespace

void mSubReadCommandLine(const std::string& sCommandLine) {
    gbNoSplashScreen = sCommandLine.find("-NOSPLASHSCREEN") != std::string::npos;
}

bool mbFctScreenAtLeast(int nWidth, int nHeight) {
    const platform::ScreenInfo screen = platform::screenInfo();
    return screen.widthPixels >= nWidth && screen.heightPixels >= nHeight;
}

void mSubWait(int nInterval) {
    gbTimerElapsed = false;
    // Without an event loop nothing could ever end the wait.
    if (!QCoreApplication::instance()) {
        // The flag was just cleared, so it is set again to leave no wait pending.
        gbTimerElapsed = true;
        return;
    }
    // The flag is cleared before the timer starts; the other way round, an expiry during start
    // would be lost and the loop would go on waiting.
    currentTimer().start(nInterval);
    while (!gbTimerElapsed) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

SystemTimer setSystemTimer(SystemTimer timer) {
    SystemTimer previous = std::move(installedTimer());
    installedTimer() = std::move(timer);
    return previous;
}

void mSubStopSystemTimer() {
    if (installedTimer().start) {
        // An installed timer without a stop function is left running, and the program's own timer
        // is not touched in its place.
        if (installedTimer().stop) installedTimer().stop();
        return;
    }
    if (QCoreApplication::instance()) programTimer().stop();
}

long mnFctColorCount(int nBitsPerPixel, int nPlanes) {
    // Negative inputs count as 0, and the product is formed as long. For example, 8 bits and 1
    // plane give 256, 32 bits and 1 plane are capped at 16777216, and 0 bits give 1.
    const long product = static_cast<long>(std::max(nBitsPerPixel, 0)) * std::max(nPlanes, 0);
    return 1L << std::min(product, 24L);
}

std::string msFctGetDecimalSeparator() { return platform::localeDecimalSeparator(); }
