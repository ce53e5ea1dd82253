#include "sizing/foundation/ui/basMain.h"

#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/ui/frmStartup.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/foundation/basIniFile.h"

namespace {

// How long the main window waits for the start-up window at most.
constexpr int kStartupWait = 5000;
constexpr int kVersion = 26;
constexpr int kProgramTitle = 31;
constexpr int kNoMainWindow = 30;

}  // namespace

void Main(const std::string& sProgramFolder, const std::string& sCommandLine,
          const std::function<void()>& loadMainWindow) {
    gsAppPath = sProgramFolder;
    if (gsAppPath.empty() || gsAppPath.back() != '/') gsAppPath += "/";
    gsImagesPath = gsAppPath + "Images/";
    mSubReadCommandLine(sCommandLine);
    gsSystemDatabase = gsAppPath + "Quantello.Mdb";
    gsTempDatabase = gsAppPath + "DATATEMP.MDB";
    gbLargeScreen = mbFctScreenAtLeast(801, 601);
    gbBuildingAxisWindows = false;
    gbUserFamiliesLoaded = false;
    gbUserManufacturersLoaded = false;
    gbSmallScreen = !mbFctScreenAtLeast(641, 481);
    mSubClearMechanismClipboard();
    gbIniFileRead = mbFctReadIniFile(gsAppPath + "Quantello.Ini");
    if (!gbNoSplashScreen) startupWindow().show();
    if (loadMainWindow) loadMainWindow();
}

void startWithoutMainWindow() {
    if (!gbNoSplashScreen) mSubWait(kStartupWait);
    gnDisplayColors = mnFctGetNumberOfColors(startupWindow());
    gsDecimalSeparator = msFctGetDecimalSeparator();
    showMessage({.level = platform::kLevelInformation,
                 .extraText = msFctResText(kVersion) + "\r\n\r\n" + msFctResText(kNoMainWindow),
                 .title = msFctResText(kProgramTitle)});
    unloadStartupWindow();
}
