/*
 * Keeps the windows of up to five axes in parallel arrays indexed by slot, and the project tree
 * with its mark beside them. mnFctCreateAxisWindows reserves a slot by clearing its closed flags,
 * fills it through the registered factory and activates each window. Closing sets the flags again,
 * and a slot is reused once all five are set. The walks over the slots start at 1 and pass over
 * closed entries. The main window registers the tree and the factory; without a tree nothing is
 * drawn there, and without a factory no new window is made.
 */
#include "sizing/ui/frame/basScreenControl.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/ui/UpdatesHeld.h"
#include "platform/Seams.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basUnitConversion.h"

// All arrays start with the unused slot 0 alone, flagged closed. A QPointer turns null when its
// window is destroyed, so an entry can be null whatever its flag says, and users of these arrays
// have to test both.
std::vector<QPointer<AxisWindow>> gaAxisDesignForms(1);
std::vector<QPointer<AxisWindow>> gaProfileForms(1);
std::vector<QPointer<AxisWindow>> gaSelectForms(1);
std::vector<QPointer<AxisWindow>> gaReportForms(1);
std::vector<QPointer<AxisWindow>> gaGraphsForms(1);
std::vector<bool> gaAxisDesignFormClosed(1, true);
std::vector<bool> gaProfileFormClosed(1, true);
std::vector<bool> gaSelectFormClosed(1, true);
std::vector<bool> gaReportFormClosed(1, true);
std::vector<bool> gaGraphsFormClosed(1, true);

int gnTreeNodeIndex = -1;
int gnPreviousTreeNodeIndex = -1;

namespace {

constexpr int kMaxOpenAxes = 5;
constexpr std::array kAllKinds{AxisWindowKind::Design, AxisWindowKind::Profile,
                               AxisWindowKind::Select, AxisWindowKind::Report,
                               AxisWindowKind::Graphs};
// Creation order: the design window comes last so that it ends up the active one.
constexpr std::array kCreationOrder{AxisWindowKind::Graphs, AxisWindowKind::Report,
                                    AxisWindowKind::Select, AxisWindowKind::Profile,
                                    AxisWindowKind::Design};
constexpr std::array kUnloadOrder{AxisWindowKind::Profile, AxisWindowKind::Design,
                                  AxisWindowKind::Select, AxisWindowKind::Report,
                                  AxisWindowKind::Graphs};
// The text numbers of the window entries below each axis. Together with the axis title they make
// six entries per axis, the step mSubMarkTreeNode goes back by.
constexpr std::array kTreeTexts{35, 36, 329, 37, 413};
constexpr int kApplicationText = 203;
constexpr int kAxisText = 204;
// A name of up to 25 characters is shown whole; a longer one keeps its first 22 and gets three
// dots, which makes 25 again.
constexpr std::size_t kMaxFileNameShown = 25;
constexpr std::size_t kFileNameKept = 22;

ProjectTree* projectTree = nullptr;
AxisWindowFactory windowFactory;

// Any of the ten arrays would do, as they have the same size. The result is 0 while only the
// unused slot exists.
int upperSlot() { return static_cast<int>(gaProfileFormClosed.size()) - 1; }

bool slotFree(int slot) {
    for (AxisWindowKind kind : kAllKinds)
        if (!axisWindowsClosed(kind)[static_cast<std::size_t>(slot)]) return false;
    return true;
}

// The widget to maximise or activate: the sub-window around the window when it stands in an MDI
// area, else the window itself.
QWidget* frameOf(AxisWindow* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return frame;
    return window;
}

// A new window opens as an icon, as designed. Whenever it is shown as a window again, its frame
// keeps room for what the window inside needs, whoever sizes it (the user or an arrangement).
void openAsIcon(AxisWindow* window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!frame) {
        window->showMinimized();
        return;
    }
    // Taken while the window inside is still laid out: an icon's frame holds only its title.
    const QSize least = frame->minimumSizeHint();
    // Queued: the frame sets its own remembered geometry after it has announced the new state.
    QObject::connect(
        frame, &QMdiSubWindow::windowStateChanged, frame,
        [frame, least] {
            // The connection lasts as long as the frame, so this runs at each change of state. An
            // icon or a maximised frame is left alone, because the minimum is meant for the normal
            // window.
            if (frame->isMinimized() || frame->isMaximized()) return;
            frame->setMinimumSize(least);
            frame->resize(frame->size().expandedTo(least));
        },
        Qt::QueuedConnection);
    frame->showMinimized();
}

std::string treeFileName() {
    std::string name = msFctFileOfPath(gsAppFile);
    // Cut in place: GCC 12 reports a false out-of-bounds copy for substr(...) + "..." here.
    if (name.size() > kMaxFileNameShown) {
        name.resize(kFileNameKept);
        name += "...";
    }
    return name;
}

// False when the tree lacks one of the two entries. The call stands before "&& ok", so the new
// entry is marked even if clearing the old one failed. While windows are being built the pictures
// stay as they are, but the previous index still moves on.
bool markOnce() {
    bool ok = true;
    if (gnPreviousTreeNodeIndex != -1 && !gbBuildingAxisWindows && projectTree)
        ok = projectTree->setNodePicture(gnPreviousTreeNodeIndex, 0) && ok;
    if (gnTreeNodeIndex != -1) {
        if (!gbBuildingAxisWindows && projectTree)
            ok = projectTree->setNodePicture(gnTreeNodeIndex, 2) && ok;
        gnPreviousTreeNodeIndex = gnTreeNodeIndex;
    }
    return ok;
}

}  // namespace

// The kind's numeric value is the index, so the order of this list, and of the one in
// axisWindowsClosed, must follow the enumeration.
std::vector<QPointer<AxisWindow>>& axisWindows(AxisWindowKind kind) {
    static const std::array<std::vector<QPointer<AxisWindow>>*, kAxisWindowKinds> arrays{
        &gaAxisDesignForms, &gaProfileForms, &gaSelectForms, &gaReportForms, &gaGraphsForms};
    return *arrays[static_cast<std::size_t>(kind)];
}

std::vector<bool>& axisWindowsClosed(AxisWindowKind kind) {
    static const std::array<std::vector<bool>*, kAxisWindowKinds> arrays{
        &gaAxisDesignFormClosed, &gaProfileFormClosed, &gaSelectFormClosed, &gaReportFormClosed,
        &gaGraphsFormClosed};
    return *arrays[static_cast<std::size_t>(kind)];
}

// Slot 0, a negative number and a number past the end give null, as does a slot whose window has
// been destroyed.
AxisWindow* axisWindow(AxisWindowKind kind, int nSlot) {
    auto& windows = axisWindows(kind);
    if (nSlot <= 0 || nSlot >= static_cast<int>(windows.size())) return nullptr;
    return windows[static_cast<std::size_t>(nSlot)].data();
}

// Only the records are dropped: no window is unloaded here.
void mSubResetAxisSlots() {
    for (AxisWindowKind kind : kAllKinds) {
        axisWindows(kind).assign(1, nullptr);
        axisWindowsClosed(kind).assign(1, true);
    }
}

// Open axes are counted by their design windows alone, but a slot is free only when all five
// windows are closed. With slots 1 to 3, where slot 2 has just its report open, two axes count as
// open, slot 2 is passed over and the result is 4.
int mnFctFindFreeAxisSlot(bool bReserve) {
    const int upper = upperSlot();
    int open = 0;
    for (int slot = 1; slot <= upper; ++slot)
        if (!gaAxisDesignFormClosed[static_cast<std::size_t>(slot)]) ++open;
    if (open >= kMaxOpenAxes) return -1;
    for (int slot = 1; slot <= upper; ++slot) {
        if (!slotFree(slot)) continue;
        if (bReserve)
            for (AxisWindowKind kind : kAllKinds)
                axisWindowsClosed(kind)[static_cast<std::size_t>(slot)] = false;
        return slot;
    }
    // Each of the ten arrays grows by one entry, which keeps their sizes equal. Without a
    // reservation the returned number lies past the end and is not yet a valid index.
    if (bReserve) {
        for (AxisWindowKind kind : kAllKinds) {
            axisWindows(kind).emplace_back();
            axisWindowsClosed(kind).push_back(false);
        }
    }
    return upper + 1;
}

int mnFctCreateAxisWindows() {
    // As long as this is set, markOnce changes no picture in the tree, even though each window is
    // activated below.
    gbBuildingAxisWindows = true;
    const int slot = mnFctFindFreeAxisSlot(true);
    platform::setMousePointer(platform::kPointerHourglass);
    // The windows inside the main window are drawn once, when the set is complete, not at
    // every yield while each of them is built and filled.
    std::optional<UpdatesHeld> drawing;
    for (AxisWindowKind kind : kCreationOrder) {
        auto& windows = axisWindows(kind);
        // A window still alive in a reused slot is taken again; the factory is asked only when
        // there is none.
        AxisWindow* window = windows[static_cast<std::size_t>(slot)].data();
        if (!window && windowFactory) window = windowFactory(kind);
        if (window) {
            // The MDI area is reached through a window's frame, so the hold begins with the first
            // window that has one. It ends when the function returns and "drawing" is destroyed.
            if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
                !drawing && frame && frame->mdiArea())
                drawing.emplace(*frame->mdiArea());
            windows[static_cast<std::size_t>(slot)] = window;
            window->setTag(QString::number(slot));
            openAsIcon(window);
            // A new graphs window draws nothing while it is built into the set.
            if (kind == AxisWindowKind::Graphs) window->holdActivationDrawing(true);
            window->Form_Activate();
        }
        platform::doEvents();
        // Read from the array again, because the events just run may have destroyed the window;
        // the QPointer then gives null.
        if (AxisWindow* built = windows[static_cast<std::size_t>(slot)].data();
            built && kind == AxisWindowKind::Graphs)
            built->holdActivationDrawing(false);
    }
    gbBuildingAxisWindows = false;
    platform::setMousePointer(platform::kPointerDefault);
    return slot;
}

void mSubActivateFirstAxis(bool bMaximize) {
    for (int slot = 1; slot <= upperSlot(); ++slot) {
        // The first slot with its design window flagged open decides. The search ends there, even
        // when no window is found in it.
        if (gaAxisDesignFormClosed[static_cast<std::size_t>(slot)]) continue;
        AxisWindow* window = axisWindow(AxisWindowKind::Design, slot);
        if (!window) return;
        QWidget* frame = frameOf(window);
        if (bMaximize) frame->showMaximized();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
        window->setFocus();
        return;
    }
}

bool mbFctFreeAxisSlotExists() {
    for (int slot = 1; slot <= upperSlot(); ++slot)
        if (slotFree(slot)) return true;
    return false;
}

void mSubUnloadAllAxisWindows() {
    for (int slot = 1; slot <= upperSlot(); ++slot) {
        for (AxisWindowKind kind : kUnloadOrder) {
            const auto index = static_cast<std::size_t>(slot);
            if (axisWindowsClosed(kind)[index]) continue;
            if (AxisWindow* window = axisWindow(kind, slot)) window->unload();
            // Set here whether or not the unload has done so, which also frees an entry whose
            // window is already gone.
            axisWindowsClosed(kind)[index] = true;
        }
    }
}

void mSubMarkAxisWindowClosed(AxisWindowKind kind, int nSlot) {
    auto& closed = axisWindowsClosed(kind);
    // Slot 0 and numbers outside the array are ignored.
    if (nSlot > 0 && nSlot < static_cast<int>(closed.size()))
        closed[static_cast<std::size_t>(nSlot)] = true;
}

void mSubBuildProjectTree() {
    if (projectTree) {
        const std::string fileName = treeFileName();
        std::vector<int> ids;
        mnFctGetAxisIDs(ids);
        projectTree->clear();
        // Without a project file name the root entry shows the application's text.
        projectTree->addNode(fileName.empty() ? msFctResText(kApplicationText) : fileName, 0);
        for (int id : ids) {
            std::string title = msFctGetAxisDescription(id);
            if (title.empty()) title = msFctResText(kAxisText) + " " + std::to_string(id);
            projectTree->addNode(title, 1);
            for (int text : kTreeTexts) projectTree->addNode(msFctResText(text), 2);
        }
        projectTree->expandAll();
    }
    // The entries are new, so the mark is put on again. Without a tree this only carries the
    // remembered index on.
    mSubMarkTreeNode();
}

void mSubMarkTreeNode() {
    if (markOnce()) return;
    // The marked entry lay beyond the tree (its axis was closed): try one axis higher up.
    if (gnPreviousTreeNodeIndex == -1 || gnTreeNodeIndex == -1) return;
    // One axis takes six entries, its title and five windows. markOnce has just made both indexes
    // equal, so 15 becomes 9 for both, the same kind of window one axis higher.
    gnPreviousTreeNodeIndex -= 6;
    gnTreeNodeIndex -= 6;
    markOnce();
}

void mSubUpdateAllWindowsToUnits() {
    // The axes are converted before the windows are updated, so that the windows find the new
    // values.
    mSubConvertAxesToUnitSystem();
    for (AxisWindowKind kind : kAllKinds) {
        const auto& closed = axisWindowsClosed(kind);
        for (int slot = 1; slot < static_cast<int>(closed.size()); ++slot) {
            if (closed[static_cast<std::size_t>(slot)]) continue;
            if (AxisWindow* window = axisWindow(kind, slot)) window->mSubUpdateToUnitSystem();
        }
    }
}

// The tree is not owned here. Each use tests the pointer for null, so the main window can take its
// tree away by registering nullptr.
ProjectTree* setProjectTree(ProjectTree* tree) { return std::exchange(projectTree, tree); }

AxisWindowFactory setAxisWindowFactory(AxisWindowFactory factory) {
    return std::exchange(windowFactory, std::move(factory));
}

namespace {

// A grid without a scroll bar is given this many rows with its header, all it could ever show.
constexpr int kFullGridRows = 50;

}  // namespace

// The room below the header is rounded to the nearest whole row. With rows of 20, a header of 24,
// a frame width of 1 and a height of 210, the room is 184 and 9 rows fit: 12 data rows give a
// scroll bar and 12 rows, while 9 data rows give no bar and 49 rows.
void mSubSizeGridRows(QTableWidget& grid, int nRows) {
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    // Guards the division below; the grid is then left as it is.
    if (rowHeight <= 0) return;
    const int header = grid.horizontalHeader()->isVisible() ? grid.horizontalHeader()->height() : 0;
    const int room = grid.height() - header - 2 * grid.frameWidth();
    const auto fit = static_cast<int>(std::lround(static_cast<double>(room) / rowHeight));
    const bool scrolls = fit > 0 && fit < nRows;
    grid.setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int rows = scrolls ? nRows : kFullGridRows - 1;
    const int before = grid.rowCount();
    grid.setRowCount(rows);
    // setRowCount adds rows without items, and item() would return null for their cells. The grid
    // owns the new items. When it shrinks or keeps its size, the loop does nothing.
    for (int r = before; r < rows; ++r)
        for (int c = 0; c < grid.columnCount(); ++c) grid.setItem(r, c, new QTableWidgetItem());
}
