/*
 * Fills the program's globals in the order they depend on each other, the folder first because the
 * image, database and settings paths are built from it. The windows come last, when the settings
 * have been read.
 */
#include "sizing/ui/frame/basMain.h"

#include "common/basEnvironment.h"
#include "common/ui/frmStartup.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/foundation/basIniFile.h"

void Main(const std::string& sProgramFolder, const std::string& sCommandLine,
          const std::function<void()>& loadMainWindow) {
    gsAppPath = sProgramFolder;
    // The paths below are plain concatenations, so the folder must end in a slash. The test for
    // empty comes first because back() needs a character.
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
