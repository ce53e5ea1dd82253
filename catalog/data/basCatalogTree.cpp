#include "catalog/data/basCatalogTree.h"

#include <strings.h>

#include <algorithm>

#include "catalog/data/CatalogReading.h"
#include "catalog/data/basGeneralFunctions.h"
#include "catalog/data/basIniFile.h"
#include "catalog/data/basWindowSlots.h"
#include "common/CatalogAccess.h"
#include "common/basCatalogLists.h"
#include "common/basCatalogLookups.h"
#include "common/basResText.h"
#include "platform/Blanks.h"
#include "platform/TextCase.h"

std::vector<tTreeItem> gaTreeItems;
int gnMotorLevel = 4;
std::unordered_map<std::string, bool> gaTreeExpanded;
int gnTreeNodeIndex = -1;
int gnPreviousTreeNodeIndex = -1;

namespace {

OutlineControl*& installedOutline() {
    static OutlineControl* outline = nullptr;
    return outline;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return text;
}

int itemCount() { return static_cast<int>(gaTreeItems.size()); }

void append(int type, const std::string& name, int count) {
    tTreeItem& item = gaTreeItems.emplace_back();
    item.Type = type;
    item.Text = " " + name + (count >= 0 ? " (" + std::to_string(count) + ")" : "");
}

// The catalog's file name less its dot and extension.
std::string withoutExtension(const std::string& file) {
    return file.size() > 4 ? file.substr(0, file.size() - 4) : "";
}

// The nearest item above sel of that level; -1 when there is none.
int nearestAbove(int sel, int type) {
    for (int k = sel - 1; k >= 0; --k)
        if (gaTreeItems[k].Type == type) return k;
    return -1;
}

// The name of an item: a product key's whole label, another item's label before its count.
std::string itemName(int item) {
    const tTreeItem& entry = gaTreeItems[item];
    return entry.Type == gnMotorLevel ? platform::trimBlanks(entry.Text)
                                      : msFctTextBeforeParenthesis(entry.Text);
}

// The names that lead to an item, from its catalog down to the item itself.
std::vector<std::string> itemPath(int item) {
    std::vector<std::string> path{itemName(item)};
    for (int k = item, type = gaTreeItems[item].Type; type > 1;) {
        k = nearestAbove(k, --type);
        if (k < 0) break;
        path.insert(path.begin(), itemName(k));
    }
    return path;
}

// The first item from start on whose upper-cased label begins with the name and " (".
int findLabel(int start, const std::string& name) {
    const std::string prefix = " " + upper(name) + " (";
    for (int i = start; i < itemCount(); ++i)
        if (upper(gaTreeItems[i].Text).rfind(prefix, 0) == 0) return i;
    return -1;
}

// Visits every item of the list in order with the key of its entry: the names that lead to it,
// each as spell gives it and preceded by its length, so that no two paths share a key. The
// root's key is empty.
template <typename Spell, typename Visit>
void forEachEntryKey(Spell spell, Visit visit) {
    // The keys of the items the current one hangs below, by level: a parent comes before its
    // items.
    std::vector<std::string> keys(static_cast<size_t>(std::max(gnMotorLevel, 1)) + 1);
    const int deepest = static_cast<int>(keys.size()) - 1;
    for (int i = 0; i < itemCount(); ++i) {
        const int level = std::clamp(gaTreeItems[i].Type, 1, deepest);
        const std::string name = spell(itemName(i));
        keys[level] = keys[level - 1] + std::to_string(name.size()) + ':' + name;
        visit(i, keys[level]);
    }
}

// A name as it stands, for the windows, which follow their items by their exact names.
std::string exactName(const std::string& name) { return name; }

// A name in any letter case, for what the user opened, which stays open in any letter case.
std::string caselessName(const std::string& name) { return platform::caselessKey(name); }

// Rebuilds the list from the catalogs as they are open now. The open windows keep their items by
// name over the rebuild; only a window whose item is gone closes. Without the list, no window
// can follow its item, and all close.
void rebuildKeepingWindows() {
    if (gnTreeMode != 1) {
        mSubCloseAllWindows();
        return;
    }
    std::vector<std::string> shown(gaTreeItems.size());
    forEachEntryKey(exactName, [&shown](int i, const std::string& key) { shown[i] = key; });
    mSubBuildTreeItems();
    std::unordered_map<std::string, int> rebuilt(gaTreeItems.size());
    forEachEntryKey(exactName,
                    [&rebuilt](int i, const std::string& key) { rebuilt.emplace(key, i); });
    mSubFollowTreeRebuild([&](int node) {
        if (node < 0 || node >= static_cast<int>(shown.size())) return -1;
        const auto found = rebuilt.find(shown[node]);
        return found == rebuilt.end() ? -1 : found->second;
    });
}

// Fills the tree from the list and gives the root and every entry saved before its expanded
// state again, wherever it now stands; an entry that was not there keeps the fill's state. The
// new entry named sName shows with its parent expanded. Then selects the position given (above
// 0), else the new entry.
void refillWithSavedExpansion(const std::string& sName, int nPosition) {
    mSubFillTree();
    OutlineControl* outline = installedOutline();
    if (!outline) return;
    if (const auto root = gaTreeExpanded.find(std::string()); root != gaTreeExpanded.end())
        outline->setExpanded(0, root->second);
    int added = -1;
    forEachEntryKey(caselessName, [&](int i, const std::string& key) {
        const int p = i + 1;
        const auto saved = gaTreeExpanded.find(key);
        if (saved != gaTreeExpanded.end())
            outline->setExpanded(p, saved->second);
        else if (itemName(i) == sName)
            added = p;
        if (gaTreeItems[i].Type == gnMotorLevel) outline->setPicture(p, kPictureLeaf);
    });
    if (added > 0) {
        const int parent = nearestAbove(added - 1, gaTreeItems[added - 1].Type - 1);
        if (parent >= 0) outline->setExpanded(parent + 1, true);
    }
    const int count = outline->listCount();
    if (nPosition > 0)
        outline->setListIndex(nPosition >= count ? count - 1 : nPosition);
    else if (added > 0)
        outline->setListIndex(added);
}

}  // namespace

OutlineControl* setCatalogOutline(OutlineControl* outline) {
    OutlineControl* previous = installedOutline();
    installedOutline() = outline;
    return previous;
}

int mnFctReloadCatalogs() {
    reopenCatalogs();
    rebuildKeepingWindows();
    return 0;
}

void mSubBuildTreeItems() {
    gaTreeItems.clear();
    for (const std::string& file : gaUserDbNames) {
        std::vector<std::string> manufacturers, families, keys;
        std::vector<int> manufacturerIds, familyIds, motorIds;
        const int m =
            mnFctReadManufacturers(file, gaUserDbNames, gaUserDbs, manufacturers, manufacturerIds);
        append(1, withoutExtension(file), m);
        for (int j = 0; j < m; ++j) {
            const int f = mnFctReadFamilies(file, gaUserDbNames, gaUserDbs, manufacturerIds[j],
                                            families, familyIds);
            append(2, manufacturers[j], f);
            for (int l = 0; l < f; ++l) {
                const int k = mnFctReadMotors(file, gaUserDbNames, gaUserDbs, manufacturerIds[j],
                                              familyIds[l], keys, motorIds);
                append(3, families[l], k);
                for (int n = 0; n < k; ++n) append(4, keys[n], -1);
            }
        }
    }
    gnMotorLevel = 4;
}

void mSubFillTree() {
    OutlineControl* outline = installedOutline();
    if (!outline) return;
    outline->clear();
    outline->addItem(" " + msFctResText(4));
    outline->setExpanded(0, true);
    for (int i = 0; i < itemCount(); ++i) {
        outline->addItem(gaTreeItems[i].Text);
        outline->setIndent(i + 1, gaTreeItems[i].Type);
        if (gaTreeItems[i].Type == 1) outline->setExpanded(i + 1, true);
    }
}

void mSubSaveTreeExpansion() {
    OutlineControl* outline = installedOutline();
    if (!outline) return;
    gaTreeExpanded.clear();
    gaTreeExpanded.reserve(gaTreeItems.size() + 1);
    gaTreeExpanded.emplace(std::string(), outline->expanded(0));
    forEachEntryKey(caselessName, [outline](int i, const std::string& key) {
        gaTreeExpanded.emplace(key, outline->expanded(i + 1));
    });
}

void mSubRefreshTree(const std::string& sName, int nPosition) {
    mnFctReloadCatalogs();
    refillWithSavedExpansion(sName, nPosition);
}

void mSubRefreshTreeFromOpenCatalogs() {
    rebuildKeepingWindows();
    refillWithSavedExpansion(" ", 0);
}

void mSubGetTreeSelection(int nLevel, std::string& sDatabase, std::string& sManufacturer,
                          std::string& sFamily, std::string& sProductKey) {
    sManufacturer.clear();
    sFamily.clear();
    sProductKey.clear();
    OutlineControl* outline = installedOutline();
    if (!outline || gnTreeMode != 1) return;
    const int sel = outline->listIndex() - 1;
    if (sel < 0 || sel >= itemCount()) return;
    int t = gaTreeItems[sel].Type;
    // The name part of the nearest item above of the level one higher than t.
    auto nameAbove = [&](std::string& out) {
        const int k = nearestAbove(sel, t - 1);
        if (k >= 0) out = msFctTextBeforeParenthesis(gaTreeItems[k].Text);
        --t;
    };
    const std::string own = msFctTextBeforeParenthesis(gaTreeItems[sel].Text);
    if (nLevel == 0) {
        sProductKey = platform::trimBlanks(gaTreeItems[sel].Text);
        nameAbove(sFamily);
    } else if (nLevel == 3) {
        sFamily = own;
    }
    if (nLevel == 0 || nLevel == 3)
        nameAbove(sManufacturer);
    else if (nLevel == 2)
        sManufacturer = own;
    if (nLevel == 0 || nLevel == 2 || nLevel == 3)
        nameAbove(sDatabase);
    else
        sDatabase = own;
}

int mnFctFindTreeItem(const std::string& sDatabase, const std::string& sManufacturer,
                      const std::string& sFamily, const std::string& sProductKey) {
    int at = findLabel(0, withoutExtension(sDatabase));
    if (at < 0) return -1;
    at = findLabel(at + 1, sManufacturer);
    if (at < 0) return -1;
    at = findLabel(at + 1, sFamily);
    if (at < 0) return -1;
    const std::string key = upper(sProductKey);
    for (int i = at + 1; i < itemCount(); ++i)
        if (upper(platform::trimBlanks(gaTreeItems[i].Text)) == key) return i + 1;
    return -1;
}

std::vector<std::string> maFctTreeItemPath(int nPosition) {
    if (nPosition < 1 || nPosition > itemCount()) return {};
    return itemPath(nPosition - 1);
}

int mnFctTreeItemPosition(const std::vector<std::string>& aPath) {
    // One walk down the list, holding the names that lead to each item: a parent comes before
    // the items below it.
    std::vector<std::string> path;
    size_t deepest = 0;
    int found = 0;
    for (int i = 0; i < itemCount() && deepest < aPath.size(); ++i) {
        const size_t depth = static_cast<size_t>(std::max(1, gaTreeItems[i].Type));
        path.resize(depth);
        path[depth - 1] = itemName(i);
        if (depth <= deepest || depth > aPath.size()) continue;
        if (!std::equal(path.begin(), path.end(), aPath.begin(), platform::sameTextIgnoringCase))
            continue;
        deepest = depth;
        found = i + 1;
    }
    return found;
}

int mnFctGetSelectionLevel() {
    if (gnTreeMode != 1) return 0;
    OutlineControl* outline = installedOutline();
    const int index = outline ? outline->listIndex() : -1;
    if (index <= 0) return 1;
    if (index - 1 >= itemCount()) return 0;
    switch (gaTreeItems[index - 1].Type) {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 6;
        default:
            return 0;
    }
}

tCommandStates mtFctCommandStates(int nSelectionLevel) {
    switch (nSelectionLevel) {
        case 1:
            return {true, false, false, false};
        case 2:
            return {true, true, false, false};
        case 3:
            return {true, true, true, false};
        case 4:
            return {true, true, true, true};
        case 6:
            return {false, true, true, true};
        default:
            return {};
    }
}

std::string msFctUserCatalogFile(const std::string& sTreeName) {
    for (const std::string& file : gaUserDbNames) {
        const std::string base = withoutExtension(file);
        if (platform::sameTextIgnoringCase(base, sTreeName) &&
            strcasecmp(file.substr(file.size() - 4).c_str(), ".UDB") == 0)
            return file;
    }
    return sTreeName + ".UDB";
}
