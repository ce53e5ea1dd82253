#pragma once

// The window slots of the axes: one slot holds the five windows of one axis and its number is
// the axis identifier. Slot 0 exists and is never used; at most five axes have open windows.
// The module also builds and marks the main window's project tree.

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "sizing/ui/frame/AxisWindow.h"

class QTableWidget;

// The windows of each kind by slot, and their closed flags (true: closed or never opened). All
// ten arrays always have the same size.
extern std::vector<QPointer<AxisWindow>> gaAxisDesignForms;
extern std::vector<QPointer<AxisWindow>> gaProfileForms;
extern std::vector<QPointer<AxisWindow>> gaSelectForms;
extern std::vector<QPointer<AxisWindow>> gaReportForms;
extern std::vector<QPointer<AxisWindow>> gaGraphsForms;
extern std::vector<bool> gaAxisDesignFormClosed;
extern std::vector<bool> gaProfileFormClosed;
extern std::vector<bool> gaSelectFormClosed;
extern std::vector<bool> gaReportFormClosed;
extern std::vector<bool> gaGraphsFormClosed;

// The tree entry of the active axis window and the entry marked before it; -1 none.
extern int gnTreeNodeIndex;
extern int gnPreviousTreeNodeIndex;

// The windows of a kind by slot, and their closed flags.
std::vector<QPointer<AxisWindow>>& axisWindows(AxisWindowKind kind);
std::vector<bool>& axisWindowsClosed(AxisWindowKind kind);
// The window of that kind in the slot; null when there is none.
AxisWindow* axisWindow(AxisWindowKind kind, int nSlot);

// Makes slot 0 the only slot of all ten arrays (the main window's first activation).
void mSubResetAxisSlots();
// The first slot whose five windows are closed, else the next number past the end; reserves it
// when asked. -1 when five axis design windows are open.
int mnFctFindFreeAxisSlot(bool bReserve);
// Reserves the next free slot, creates its graphs, report, selection, profile and axis design
// windows in that order, each opening as an icon, tags and activates each, and returns the slot.
int mnFctCreateAxisWindows();
// Gives the focus to the axis design window of the first open slot, maximised when asked.
void mSubActivateFirstAxis(bool bMaximize);
// True when some slot has all five windows closed.
bool mbFctFreeAxisSlotExists();
// Unloads every open axis window, kind by kind within a slot.
void mSubUnloadAllAxisWindows();
// Marks the window of that kind in the slot as closed (its unload does so).
void mSubMarkAxisWindowClosed(AxisWindowKind kind, int nSlot);

// Rebuilds the project tree: the application, each axis and its five windows, all expanded.
void mSubBuildProjectTree();
// Moves the tree mark from the entry marked before to the active window's entry.
void mSubMarkTreeNode();

// Rows of a parameter grid for n data rows: when fewer than n but at least one row fit under its
// header, the grid gets exactly n rows and a vertical scroll bar; otherwise 49 rows below the
// header and no scroll bar, so empty rows fill its visible area. Rows it adds hold empty cells.
void mSubSizeGridRows(QTableWidget& grid, int nRows);

// Converts every axis to the units of the current unit system and redraws every open axis
// window, kind by kind.
void mSubUpdateAllWindowsToUnits();

// The main window's project tree as the slots drive it.
class ProjectTree {
  public:
    virtual ~ProjectTree() = default;
    virtual void clear() = 0;
    // Appends an entry with its indent level (0 application, 1 axis, 2 window).
    virtual void addNode(const std::string& sText, int nIndent) = 0;
    virtual void expandAll() = 0;
    // Shows picture 0 (plain) or 2 (marked) on the entry; false when there is no such entry.
    virtual bool setNodePicture(int nNode, int nPicture) = 0;
};
// The main window registers its tree (nullptr when it goes); returns the one it replaces.
ProjectTree* setProjectTree(ProjectTree* tree);

// Creates an empty window of that kind inside the main window; the main window installs it.
using AxisWindowFactory = std::function<AxisWindow*(AxisWindowKind kind)>;
AxisWindowFactory setAxisWindowFactory(AxisWindowFactory factory);
