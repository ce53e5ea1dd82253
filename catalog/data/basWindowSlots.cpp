/*
 * Runs overviews and data sheets through one set of helpers: each public function picks the
 * SlotTable of its kind and passes it on. Opening takes the lowest closed slot or grows both
 * vectors together, then has the installed factory make the window. A closed slot stays in the
 * vectors for reuse, so slot numbers held by other windows remain valid until the reset. A
 * window's unload may call back into the release functions, so the closing loops hold the window
 * themselves and look its slot up again afterwards.
 */
#include "catalog/data/basWindowSlots.h"

#include "catalog/data/basIniFile.h"
#include "common/ClsMessageSystem.h"
#include "platform/TextCase.h"

std::vector<tWindowSlot> gaOverviewSlots;
std::vector<std::shared_ptr<SlotWindow>> gaOverviewForms;
std::vector<tWindowSlot> gaDatasheetSlots;
std::vector<std::shared_ptr<SlotWindow>> gaDatasheetForms;

namespace {

constexpr int kNormal = 0;
constexpr int kMinimized = 1;
constexpr int kMaximized = 2;

// Holds references, so a SlotTable passed by value still changes the global vectors, and maximize
// reads the setting as it is at the moment of use.
struct SlotTable {
    std::vector<tWindowSlot>& slots;
    std::vector<std::shared_ptr<SlotWindow>>& forms;
    int limit;
    const bool& maximize;
    int fullText;
    int fullCode;
    SlotWindowFactory& factory;
};

// The static lives inside the function so that it exists at its first use; setSlotWindowFactories
// assigns through the returned reference.
SlotWindowFactory& overviewFactory() {
    static SlotWindowFactory factory;
    return factory;
}

SlotWindowFactory& datasheetFactory() {
    static SlotWindowFactory factory;
    return factory;
}

SlotTable overviews() {
    return {gaOverviewSlots,  gaOverviewForms, 10, gbMaximizeOverviews, 160, 2010,
            overviewFactory()};
}

SlotTable datasheets() {
    return {gaDatasheetSlots,  gaDatasheetForms, 25, gbMaximizeDatasheets, 43, 2003,
            datasheetFactory()};
}

// The number of slots made so far (the upper bound; element 0 is unused).
int slotCount(const SlotTable& table) {
    // Without the empty test a cleared table would count -1, and findFreeSlot would hand out slot
    // 0.
    return table.slots.empty() ? 0 : static_cast<int>(table.slots.size()) - 1;
}

// Claims a slot, or returns -1 when the table has reached its limit with none closed. On an empty
// table the vectors grow to size 2 and slot 1 comes back; with slots 1 to 3 all open they grow to
// 5 and slot 4 comes back.
int findFreeSlot(SlotTable table) {
    const int count = slotCount(table);
    for (int slot = 1; slot <= count; ++slot) {
        if (table.slots[slot].Closed) {
            // Marked as in use at once, so that the next search cannot hand out the same slot.
            table.slots[slot].Closed = false;
            return slot;
        }
    }
    if (count >= table.limit) return -1;
    table.slots.resize(static_cast<size_t>(count) + 2);
    table.forms.resize(static_cast<size_t>(count) + 2);
    table.slots[count + 1] = tWindowSlot{};
    return count + 1;
}

int openWindow(SlotTable table, int node,
               const std::optional<DatasheetRequest>& request = std::nullopt) {
    const int slot = findFreeSlot(table);
    if (slot < 0) {
        showMessage({.level = platform::kLevelWarning,
                     .textNumber = table.fullText,
                     .code = table.fullCode});
        return -1;
    }
    // A reused slot still carries the tree item of its former window until this line replaces it.
    table.slots[slot].Node = node;
    if (!table.forms[slot] && table.factory) table.forms[slot] = table.factory();
    if (table.forms[slot]) {
        // The request has to come before setTag, because the window loads and shows itself on
        // taking its slot number.
        if (request) table.forms[slot]->takeRequest(*request);
        table.forms[slot]->setTag(slot);
        if (table.maximize) table.forms[slot]->setWindowState(kMaximized);
    }
    return slot;
}

// Does not stop at the first match, as several slots may show the same tree item. False tells the
// caller that no window was there to activate.
bool activateWindow(SlotTable table, int node) {
    bool found = false;
    for (int slot = 1; slot <= slotCount(table); ++slot) {
        const tWindowSlot& entry = table.slots[slot];
        const std::shared_ptr<SlotWindow> window = table.forms[slot];
        if (entry.Closed || entry.Node != node || !window) continue;
        window->activate();
        // Only a minimised window changes its state; one already visible keeps its size.
        if (window->windowState() == kMinimized)
            window->setWindowState(table.maximize ? kMaximized : kNormal);
        found = true;
    }
    return found;
}

int countWindows(const SlotTable& table) {
    int open = 0;
    for (int slot = 1; slot <= slotCount(table); ++slot)
        if (!table.slots[slot].Closed) ++open;
    return open;
}

void closeWindows(SlotTable table) {
    for (int slot = 1; slot <= slotCount(table); ++slot) {
        if (table.slots[slot].Closed) continue;
        // The window's unload may release the slot itself; hold it until the call returns.
        const std::shared_ptr<SlotWindow> window = table.forms[slot];
        if (window) window->unload();
        // Repeats what releaseSlot does if the unload called it, which then changes nothing, and
        // also frees a slot that held no window.
        table.slots[slot].Closed = true;
        table.forms[slot].reset();
    }
}

// Each open slot is mapped exactly once from its old index, so exchanged items come out right:
// with 5 becoming 7 and 7 becoming 5, slots showing 5 and 7 end up with 7 and 5.
void followRebuild(SlotTable table, const std::function<int(int)>& newNode) {
    for (int slot = 1; slot <= slotCount(table); ++slot) {
        tWindowSlot& entry = table.slots[slot];
        if (entry.Closed) continue;
        const int node = newNode(entry.Node);
        if (node >= 0) {
            entry.Node = node;
            continue;
        }
        // The window's unload may release the slot itself; hold it until the call returns.
        const std::shared_ptr<SlotWindow> window = table.forms[slot];
        if (window) window->unload();
        table.slots[slot].Closed = true;
        table.forms[slot].reset();
    }
}

void minimizeWindows(SlotTable table) {
    for (int slot = 1; slot <= slotCount(table); ++slot)
        if (!table.slots[slot].Closed && table.forms[slot])
            table.forms[slot]->setWindowState(kMinimized);
}

void refreshWindows(SlotTable table) {
    for (int slot = 1; slot <= slotCount(table); ++slot)
        if (!table.slots[slot].Closed && table.forms[slot]) table.forms[slot]->refreshFromCatalog();
}

void followRename(SlotTable table, const tCatalogRename& rename) {
    for (int slot = 1; slot <= slotCount(table); ++slot)
        if (!table.slots[slot].Closed && table.forms[slot]) table.forms[slot]->followRename(rename);
}

// A number outside the table is ignored, such as one a window still holds after
// mSubResetWindowSlots has emptied the vectors.
void releaseSlot(SlotTable table, int slot) {
    if (slot < 1 || slot > slotCount(table)) return;
    table.slots[slot].Closed = true;
    table.forms[slot].reset();
}

}  // namespace

void setSlotWindowFactories(SlotWindowFactory overview, SlotWindowFactory datasheet) {
    overviewFactory() = std::move(overview);
    datasheetFactory() = std::move(datasheet);
}

int mnFctOpenOverview(int nNode) { return openWindow(overviews(), nNode); }
int mnFctOpenDatasheet(int nNode, const std::optional<DatasheetRequest>& request) {
    return openWindow(datasheets(), nNode, request);
}
bool mbFctActivateOverview(int nNode) { return activateWindow(overviews(), nNode); }
bool mbFctActivateDatasheet(int nNode) { return activateWindow(datasheets(), nNode); }
int mnFctCountOverviews() { return countWindows(overviews()); }
int mnFctCountDatasheets() { return countWindows(datasheets()); }

void mSubCloseAllWindows() {
    closeWindows(datasheets());
    closeWindows(overviews());
}

void mSubFollowTreeRebuild(const std::function<int(int)>& nNewNode) {
    followRebuild(datasheets(), nNewNode);
    followRebuild(overviews(), nNewNode);
}

void mSubMinimizeAllWindows() {
    minimizeWindows(datasheets());
    minimizeWindows(overviews());
}

void mSubRefreshAllWindows() {
    refreshWindows(overviews());
    refreshWindows(datasheets());
}

// Compares from the top level down and stops at the renamed level, changing that one name in
// place. When family "A" becomes "B", a data sheet of motor "X" in "A" gets the family "B" and
// keeps its key, while a window of another family returns False untouched.
bool mbFctFollowRename(const tCatalogRename& tRename, const std::string& sDatabase,
                       std::string& sManufacturer, std::string& sFamily, std::string& sProductKey) {
    if (!platform::sameTextIgnoringCase(sDatabase, tRename.Database) ||
        !platform::sameTextIgnoringCase(sManufacturer, tRename.Manufacturer))
        return false;
    if (tRename.Level == 2) {
        sManufacturer = tRename.NewName;
        return true;
    }
    if (!platform::sameTextIgnoringCase(sFamily, tRename.Family)) return false;
    if (tRename.Level == 3) {
        sFamily = tRename.NewName;
        return true;
    }
    // A level other than 2, 3 or 4 changes nothing.
    if (tRename.Level != 4 || !platform::sameTextIgnoringCase(sProductKey, tRename.ProductKey))
        return false;
    sProductKey = tRename.NewName;
    return true;
}

void mSubFollowRenameInAllWindows(const tCatalogRename& tRename) {
    followRename(overviews(), tRename);
    followRename(datasheets(), tRename);
}

void mSubReleaseOverviewSlot(int nSlot) { releaseSlot(overviews(), nSlot); }
void mSubReleaseDatasheetSlot(int nSlot) { releaseSlot(datasheets(), nSlot); }

// The windows are closed before the vectors are cleared, so that each one goes through its own
// unload instead of merely being dropped. Numbering then starts again at slot 1.
void mSubResetWindowSlots() {
    mSubCloseAllWindows();
    gaOverviewSlots.clear();
    gaOverviewForms.clear();
    gaDatasheetSlots.clear();
    gaDatasheetForms.clear();
}
