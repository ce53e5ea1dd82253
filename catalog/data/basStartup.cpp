/*
 * Fills the program's globals in the order they depend on each other: the folder first, since both
 * file paths are joined to it, and the window callback last, so windows find everything set.
 */
#include "catalog/data/basStartup.h"

#include "catalog/data/basIniFile.h"
#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "platform/Files.h"

bool gbShowPerformanceTab = false;

void Main(const std::string& sProgramFolder, const std::function<void()>& showWindows) {
    gsAppPath = platform::normalizeSeparators(sProgramFolder);
    if (gsAppPath.empty() || gsAppPath.back() != '/') gsAppPath += '/';
    gsSystemDatabase = gsAppPath + "Quantello.Mdb";
    gbLargeScreen = mbFctScreenAtLeast(801, 601);
    gbIniFileRead = mbFctReadIniFile(gsAppPath + "Motalog.Ini");
    gbShowPerformanceTab = true;
    if (showWindows) showWindows();
}
