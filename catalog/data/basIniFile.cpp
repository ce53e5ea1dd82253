/*
 * Ties the entries of the settings file to global variables through one table, which serves both
 * reading and writing. Window placement is the exception on writing: those keys ask the installed
 * provider for the current values and fall back to the variables when there is none.
 */
#include "catalog/data/basIniFile.h"

#include "common/SettingsFile.h"
#include "common/basEnvironment.h"
#include "common/basResText.h"

int gnWindowStatus = 2;
int gnWindowLeft = 0;
int gnWindowTop = 0;
int gnWindowWidth = 0;
int gnWindowHeight = 0;
// This value and the window status of 2 are repeated as defaults in the table below; keep them in
// step.
int gnControlBarWidth = 3555;
bool gbShowTaskbar = true;
bool gbShowMessageBar = true;
bool gbMaximizeDatasheets = true;
bool gbMaximizeOverviews = true;
int gnTreeMode = 1;
int gnDatasheetMode = 1;

namespace {

// An empty provider is valid and means that none is installed.
CatalogPlacementProvider& placementProvider() {
    static CatalogPlacementProvider provider;
    return provider;
}

// A placement key writes where the main window stands now, not what was read at start-up.
settings::Key placementKey(const std::string& key, int* stored, long defaultValue,
                           int CatalogWindowPlacement::*field) {
    // The entry keeps the pointer for as long as the static table lives, so stored must point to a
    // variable that lasts equally long.
    settings::Key entry = settings::integerKey("Window Size", key, stored, defaultValue);
    entry.written = [stored, field] {
        return std::to_string(placementProvider() ? placementProvider()().*field : *stored);
    };
    return entry;
}

// Every key of "Motalog.Ini", in the order the file holds them.
const settings::Table& iniTable() {
    // Built once, on first use. The keys hold pointers and functions, so later changes to the
    // variables still reach the file.
    static const settings::Table table = [] {
        using namespace settings;
        Table keys;
        keys.push_back(integerKey("System Settings", "Language", &gnLanguageOffset, 0));
        for (Key& unit : unitKeys()) keys.push_back(std::move(unit));
        for (Key& list : catalogListKeys()) keys.push_back(std::move(list));
        keys.push_back(placementKey("Status", &gnWindowStatus, 2, &CatalogWindowPlacement::status));
        keys.push_back(placementKey("Left", &gnWindowLeft, 0, &CatalogWindowPlacement::left));
        keys.push_back(placementKey("Top", &gnWindowTop, 0, &CatalogWindowPlacement::top));
        keys.push_back(placementKey("Width", &gnWindowWidth, 0, &CatalogWindowPlacement::width));
        keys.push_back(placementKey("Height", &gnWindowHeight, 0, &CatalogWindowPlacement::height));
        keys.push_back(placementKey("ControlBar Width", &gnControlBarWidth, 3555,
                                    &CatalogWindowPlacement::controlBarWidth));
        // The path is put together at each write, from gsAppPath as it stands then.
        keys.push_back(
            writtenKey("Options", "SystemDB", [] { return gsAppPath + "Quantello.Mdw"; }));
        keys.push_back(booleanKey("Options", "Show Taskbar", &gbShowTaskbar, true));
        keys.push_back(booleanKey("Options", "Show Message Bar", &gbShowMessageBar, true));
        return keys;
    }();
    return table;
}

}  // namespace

// These four have no key in the table, so each read sets them back to their defaults here.
bool mbFctReadIniFile(const std::string& sPath) {
    gbMaximizeDatasheets = true;
    gbMaximizeOverviews = true;
    gnTreeMode = 1;
    gnDatasheetMode = 1;
    return settings::readSettings(iniTable(), sPath);
}

void mSubWriteIniFile(const std::string& sPath) { settings::writeSettings(iniTable(), sPath); }

// Passing an empty provider makes later writes use the stored placement variables again.
CatalogPlacementProvider setCatalogPlacementProvider(CatalogPlacementProvider provider) {
    CatalogPlacementProvider previous = std::move(placementProvider());
    placementProvider() = std::move(provider);
    return previous;
}
