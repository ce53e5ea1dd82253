#pragma once

// The numbered slots of the motor family overviews (at most 10) and motor data sheets (at most
// 25) that the main window hosts: which tree item each open window shows, so a second request
// for the same item activates the open window instead of opening another.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A name changed in a catalog: the catalog's file, the names of the renamed item and of the
// items above it as they were, its level (2 manufacturer, 3 motor family, 4 product key) and
// its new name.
struct tCatalogRename {
    std::string Database;
    std::string Manufacturer;
    std::string Family;
    std::string ProductKey;
    int Level = 0;
    std::string NewName;
};

// The motor a family overview asks a new data sheet to show instead of the tree's selection: the
// catalog's file, the manufacturer, the motor family and the product key.
struct DatasheetRequest {
    std::string database;
    std::string manufacturer;
    std::string family;
    std::string productKey;
};

// What the slot tables need of a hosted window.
class SlotWindow {
  public:
    virtual ~SlotWindow() = default;
    // Takes the slot number; the window loads and shows itself.
    virtual void setTag(int nSlot) = 0;
    // Takes the motor a data sheet is asked to show, before it takes its slot. A window of
    // another kind is asked for none.
    virtual void takeRequest(const DatasheetRequest& /*request*/) {}
    // 0 normal, 1 minimised, 2 maximised.
    virtual int windowState() const = 0;
    virtual void setWindowState(int nState) = 0;
    virtual void activate() = 0;
    // Closes the window; its own unload frees its slot.
    virtual void unload() = 0;
    // Reads the catalog again after a change: an overview its family, a data sheet its motor.
    // A window with nothing to re-read passes it over.
    virtual void refreshFromCatalog() {}
    // Takes the new name of a renamed item that the window shows or lies under.
    virtual void followRename(const tCatalogRename& /*rename*/) {}
};

// One slot: whether its window was closed (the slot is then free) and the tree item it shows
// (an index into gaTreeItems).
struct tWindowSlot {
    bool Closed = false;
    int Node = 0;
};

// The slot tables, indexed from 1 (element 0 is never used); both arrays of a kind have the
// same size.
extern std::vector<tWindowSlot> gaOverviewSlots;
extern std::vector<std::shared_ptr<SlotWindow>> gaOverviewForms;
extern std::vector<tWindowSlot> gaDatasheetSlots;
extern std::vector<std::shared_ptr<SlotWindow>> gaDatasheetForms;

// Makes the windows of each kind; the window layer installs them. Without one nothing opens.
using SlotWindowFactory = std::function<std::shared_ptr<SlotWindow>()>;
void setSlotWindowFactories(SlotWindowFactory overview, SlotWindowFactory datasheet);

// Opens a window for the tree item in a free slot and returns the slot; with every slot in use
// warns (texts 160 and 43, codes 2010 and 2003) and returns -1. A data sheet opened with a
// request shows the requested motor, else the tree's selection.
int mnFctOpenOverview(int nNode);
int mnFctOpenDatasheet(int nNode, const std::optional<DatasheetRequest>& request = std::nullopt);

// Brings every open window of the tree item to the front (a minimised one restored, maximised
// when new windows of its kind open maximised); True when there was one.
bool mbFctActivateOverview(int nNode);
bool mbFctActivateDatasheet(int nNode);

// The number of open windows of each kind.
int mnFctCountOverviews();
int mnFctCountDatasheets();

// Closes every open window, data sheets first; every slot becomes free.
void mSubCloseAllWindows();
// After the tree items were built anew: every open window takes the new index of the item it
// shows, as nNewNode gives it for its old index; a window whose item is gone (-1) is closed.
void mSubFollowTreeRebuild(const std::function<int(int nOldNode)>& nNewNode);
// Minimises every open window, data sheets first.
void mSubMinimizeAllWindows();

// Every open overview, then every open data sheet, re-reads the catalog, slots in ascending order.
void mSubRefreshAllWindows();

// The names a window shows after a rename, letter case aside as the catalog compares names:
// the renamed one takes its new name when the window shows that item or one below it. True
// when a name changed.
bool mbFctFollowRename(const tCatalogRename& tRename, const std::string& sDatabase,
                       std::string& sManufacturer, std::string& sFamily, std::string& sProductKey);
// Every open overview, then every open data sheet, takes the rename.
void mSubFollowRenameInAllWindows(const tCatalogRename& tRename);

// What a window's unload does to its slot: marks it closed and drops the window.
void mSubReleaseOverviewSlot(int nSlot);
void mSubReleaseDatasheetSlot(int nSlot);

// Forgets every slot of both kinds (a new run of the main window).
void mSubResetWindowSlots();
