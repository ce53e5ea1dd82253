#pragma once

// The sizing program's settings file "Quantello.Ini" and the list of recently used application
// files. The file is read once at start-up into the globals below and written back when the
// main window closes (and once on a first run).

#include <array>
#include <functional>
#include <string>
#include <vector>

// Section "System Settings".
extern std::string gsWordPath;      // kept for the word processor; read and written back only
extern std::string gsLastUsedPath;  // folder of the last application file
extern std::string gsLastDocPath;   // folder of the last report document
// The ten most recent application files, newest first; empty entries only at the end.
extern std::array<std::string, 10> gaRecentFiles;

// Manufacturers and motor types selected by default for the motor search; each list holds exactly
// its entries.
extern std::vector<std::string> gaRegisteredManufacturers;
extern std::vector<std::string> gaRegisteredMotorTypes;

// The main window's placement in twips; status 0 normal, 1 minimised, 2 maximised.
extern int gnWindowStatus;
extern int gnWindowLeft;
extern int gnWindowTop;
extern int gnWindowWidth;
extern int gnWindowHeight;

// Section "Options".
extern bool gbShowTaskbar;          // the main window shows its top tool bar
extern bool gbShowMessageBar;       // the main window shows its status bar
extern bool gbCreateBackupFile;     // saving an application keeps a backup copy first
extern bool gbLoadDefaultAxis;      // start with a new axis instead of the recent-file list
extern bool gbPromptForDeleteAxis;  // deleting an axis asks first
// Torque safety factors and inertia ratio limits of the motor search and comparison.
extern double gdMinTorqueFactor;
extern double gdMaxTorqueFactor;
extern double gdMinInertiaFactor;
extern double gdMaxInertiaFactorWarning;
extern double gdMaxInertiaFactorDiscard;
// Percent of a device's length and terminal velocity from which the stages warn; 0 or less
// switches the warning off.
extern double gdTravelRangeWarning;
extern double gdTerminalVelocityWarning;
extern long gnReportBackColor;  // edited in the options dialog only
extern long gnReportTextColor;  // text colour of the report
extern int gnReportFontSize;    // font size of the report

// Section "Vendor Catalogs": the web addresses of the vendors' online catalogs; none is shipped,
// an empty one tells the user where to set it.
extern std::string gsShimpoCatalogAddress;
extern std::string gsFestoCatalogAddress;

// The default of an option as its settings key declares it (0 for a global that is no option).
double mdFctOptionDefault(const double& dOption);
long mnFctOptionDefault(const long& nOption);
int mnFctOptionDefault(const int& nOption);

// Fills every setting from the file; missing keys and unreadable values take their defaults.
// True when the file existed.
bool mbFctReadIniFile(const std::string& sPath);

// Writes every setting, and the main window's current placement, to the file.
void mSubWriteIniFile(const std::string& sPath);

// Puts the path first in the recent-file list, without a duplicate, keeping at most ten.
void mSubAddRecentFile(const std::string& sPath);

// Shows the recent files in the main window's File menu from item nFirst (a separator, then one
// item per file) and as its tools "App1" to "App10".
void mSubUpdateRecentFileMenu(int nFirst);

// What the main window offers to show the recent files: the items of its File menu by index,
// the tools of its menu bar band "MnuBand1" by name.
class RecentFileMenu {
  public:
    virtual ~RecentFileMenu() = default;
    virtual void setMenuItemVisible(int nIndex, bool bVisible) = 0;
    virtual void setMenuItemCaption(int nIndex, const std::string& sCaption) = 0;
    virtual void setToolVisible(const std::string& sTool, bool bVisible) = 0;
    virtual void setToolChecked(const std::string& sTool, bool bChecked) = 0;
    virtual void setToolCaption(const std::string& sTool, const std::string& sCaption) = 0;
    // Lets the tool bar lay its tools out again.
    virtual void recalcLayout() = 0;
};
// The main window registers its menu (nullptr when it goes); returns the one it replaces.
RecentFileMenu* setRecentFileMenu(RecentFileMenu* menu);

// The main window's placement as the settings file stores it.
struct WindowPlacement {
    int status = 2;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// The main window tells where it stands; without it the stored placement is written back.
using PlacementProvider = std::function<WindowPlacement()>;
PlacementProvider setMainWindowPlacementProvider(PlacementProvider provider);
