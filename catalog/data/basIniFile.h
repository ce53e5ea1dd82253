#pragma once

// The catalog program's settings file "Motalog.Ini": the language, the unit settings, the three
// catalog lists, the main window's placement and two options. The file is read once at start-up
// and written on a first run and at exit; between them the settings live in these globals and
// in those of the unit choices and catalog lists.

#include <functional>
#include <string>

// Placement of the main window in twips and its state (0 normal, 1 minimised, 2 maximised), and
// the width of its tree panel, as read at start-up.
extern int gnWindowStatus;
extern int gnWindowLeft;
extern int gnWindowTop;
extern int gnWindowWidth;
extern int gnWindowHeight;
extern int gnControlBarWidth;

// Options: the tool bar setting (kept for the file) and whether the status bar shows.
extern bool gbShowTaskbar;
extern bool gbShowMessageBar;

// Set by every read, kept in no key: new data sheets and overviews open maximised, and the tree
// and the data sheet work in their only mode, 1.
extern bool gbMaximizeDatasheets;
extern bool gbMaximizeOverviews;
extern int gnTreeMode;
extern int gnDatasheetMode;

// Reads every setting from the file, taking the default of each key the file lacks or holds in
// an unreadable form. True when the file exists.
bool mbFctReadIniFile(const std::string& sPath);

// Writes every setting to the file in the order of its keys, creating what is missing and
// leaving every other line of the file as it was. The placement written is where the main
// window stands now.
void mSubWriteIniFile(const std::string& sPath);

// The main window's placement and tree panel width as the settings file stores them.
struct CatalogWindowPlacement {
    int status = 2;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int controlBarWidth = 3555;
};
// The main window tells where it stands; without it the placement read at start-up is written
// back. Returns the provider it replaces.
using CatalogPlacementProvider = std::function<CatalogWindowPlacement()>;
CatalogPlacementProvider setCatalogPlacementProvider(CatalogPlacementProvider provider);
