#pragma once

// The catalog tree of the main window: the item list behind it (every user catalog with its
// manufacturers, motor families and product keys, depth first, labelled with their counts),
// filling the tree from the list, keeping the expansion over a rebuild, and turning the selected
// item into the names of its catalog, manufacturer, family and product key.

#include <string>
#include <unordered_map>
#include <vector>

// One item of the list: its label as shown and its level (1 catalog, 2 manufacturer, 3 motor
// family, 4 product key), which is also its indent in the tree.
struct tTreeItem {
    std::string Text;
    int Type = 0;
};

// The items, exactly; item i shows at tree position i + 1, position 0 is the root.
extern std::vector<tTreeItem> gaTreeItems;
// The level of product key items (4 after every build).
extern int gnMotorLevel;
// The expanded state of the root and of every entry as saved before a change, each entry by the
// names that lead to it, letter case aside: a rebuild finds it wherever the change moved it.
extern std::unordered_map<std::string, bool> gaTreeExpanded;
// The items shown with the open picture: expanded last by a double click, and the one before.
extern int gnTreeNodeIndex;
extern int gnPreviousTreeNodeIndex;

// Pictures of a tree position.
enum TreePicture { kPictureClosed = 0, kPictureOpen = 1, kPictureLeaf = 2 };

// The tree control as the list works with it: positions in one flat list, each with its label,
// indent, expanded state and picture; the selected position (-1 none, 0 the root).
class OutlineControl {
  public:
    virtual ~OutlineControl() = default;
    virtual void clear() = 0;
    virtual void addItem(const std::string& label) = 0;
    virtual int listCount() const = 0;
    virtual std::string label(int position) const = 0;
    virtual void setLabel(int position, const std::string& label) = 0;
    virtual void setIndent(int position, int indent) = 0;
    virtual bool expanded(int position) const = 0;
    virtual void setExpanded(int position, bool expanded) = 0;
    virtual int picture(int position) const = 0;
    virtual void setPicture(int position, int picture) = 0;
    virtual int listIndex() const = 0;
    virtual void setListIndex(int position) = 0;
};

// The main window installs its tree; returns the one it replaces. Without one the list is still
// built and nothing is shown.
OutlineControl* setCatalogOutline(OutlineControl* outline);

// Closes the overview and data sheet windows, reopens every listed catalog and rebuilds the list.
int mnFctReloadCatalogs();
// Rebuilds the list from the open user catalogs.
void mSubBuildTreeItems();
// Fills the tree from the list: the root and every catalog expanded, nothing else.
void mSubFillTree();
// Remembers the expanded state of the root and of every entry.
void mSubSaveTreeExpansion();
// Reloads and refills, gives every entry still listed its saved expanded state (a new one keeps
// the fill's) and selects the position given (above 0), else the new entry named sName, whose
// parent is then expanded.
void mSubRefreshTree(const std::string& sName, int nPosition);
// The same for a reading of the catalogs, which has just opened them anew: rebuilds the list from
// the catalogs as they are open, the open windows kept on their items, refills the tree and gives
// every entry its saved expanded state. Selects nothing.
void mSubRefreshTreeFromOpenCatalogs();
// The names of the selected item and of the items above it. nLevel tells what is selected: 1
// catalog, 2 manufacturer, 3 family, 0 product key. The catalog comes without its extension.
void mSubGetTreeSelection(int nLevel, std::string& sDatabase, std::string& sManufacturer,
                          std::string& sFamily, std::string& sProductKey);
// The tree position of a motor's item, found by its names in any letter case; -1 when absent.
int mnFctFindTreeItem(const std::string& sDatabase, const std::string& sManufacturer,
                      const std::string& sFamily, const std::string& sProductKey);
// The names that lead to the item at the tree position, from its catalog down to the item
// itself; none for the root and for a position outside the list.
std::vector<std::string> maFctTreeItemPath(int nPosition);
// The tree position of the item the names lead to, in any letter case; where the list no longer
// holds it, that of the nearest item above it still there, and 0 (the root) when none is.
int mnFctTreeItemPosition(const std::vector<std::string>& aPath);

// What is selected in the tree: 1 root or nothing, 2 catalog, 3 manufacturer, 4 motor family,
// 6 product key, 0 anything else.
int mnFctGetSelectionLevel();

// Which of the level-dependent commands (New Entry, Delete, Modify, View) the selection allows.
struct tCommandStates {
    bool NewEntry = false;
    bool Delete = false;
    bool Modify = false;
    bool View = false;
};
tCommandStates mtFctCommandStates(int nSelectionLevel);

// The listed file name of a user catalog shown in the tree under that name (without
// extension), whatever the letter case of its listed name or extension; the name with ".UDB"
// when it is not listed.
std::string msFctUserCatalogFile(const std::string& sTreeName);
