/*
 * Builds the main window of the catalog program and carries out its commands on the entry selected
 * in the tree. Form_Load sets the window up and posts Form_Activate, which opens the system
 * database, reads the catalogs and fills the tree. A menu item or tool ends in one of the Click
 * handlers, which take the selection level, change the catalog and then bring the tree and the
 * open windows up to date. Tree position n belongs to gaTreeItems[n - 1], as position 0 is the
 * root. Closing runs MDIForm_Unload, which does its work once.
 */
#include "catalog/ui/MDIMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "catalog/data/basCatalogDeletion.h"
#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basCatalogTree.h"
#include "catalog/data/basIniFile.h"
#include "catalog/data/basMotorReaders.h"
#include "catalog/data/basNameEntries.h"
#include "catalog/data/basWindowSlots.h"
#include "catalog/ui/OutlineTree.h"
#include "catalog/ui/frmDatasheet.h"
#include "catalog/ui/frmMotorDataEntry.h"
#include "catalog/ui/frmMotorFamily.h"
#include "catalog/ui/frmNewDatabase.h"
#include "catalog/ui/frmOverview.h"
#include "catalog/ui/frmSelDatabases.h"
#include "common/ClsMessageSystem.h"
#include "common/HelpPage.h"
#include "common/basCatalogLists.h"
#include "common/basCatalogMotor.h"
#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUserCatalogLists.h"
#include "common/ui/ChildWindows.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/DesktopSession.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "common/ui/frmAbout.h"
#include "common/ui/frmStartup.h"
#include "common/ui/frmUnits.h"
#include "platform/Blanks.h"
#include "platform/Environment.h"
#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"

namespace {

// The main window the overview and data sheet windows open in.
MDIMain* liveMainWindow = nullptr;

// How long the main window waits for the start-up window at most.
constexpr int kStartupWait = 5000;
// The tree panel's width stays within these limits while it is dragged.
constexpr int kMinControlBar = 2000;
// Both limits are in twips, like the width kept in the settings; px() turns them into pixels
// before the panel gets them.
constexpr int kMaxControlBar = 5000;

// Selection levels.
constexpr int kRoot = 1;
// These levels are compared with what mnFctGetSelectionLevel returns. The kinds passed for
// deletion and the Type of a tree item count differently: a product key is level 6 here but kind 4
// in deleteEntry, and a family is level 4 but Type 3.
constexpr int kCatalog = 2;
constexpr int kManufacturer = 3;
constexpr int kFamily = 4;
constexpr int kProductKey = 6;

// Tools by number.
enum Tool {
    kToolExpandTree,
    kToolDatabase,
    kToolNewEntry,
    kToolDelete,
    kToolModifyData,
    kToolViewData,
    kToolPrint,
    kToolHelp
};

struct ToolSpec {
    const char* name;
    const char* caption;
    const char* tip;
    bool enabled;
    QStyle::StandardPixmap icon;
};

// The order must follow the Tool enum: buildToolBar adds the tools in this order, and
// mSubEnableTool takes the enum value as the index. The flag is the state before anything is
// selected in the tree.
constexpr ToolSpec kTools[] = {
    {"vseToolExpandTree", "Expand Tree", "Expand the tree view", true,
     QStyle::SP_ToolBarVerticalExtensionButton},
    {"vseToolDatabase", "Database", "Access the database", true, QStyle::SP_DriveHDIcon},
    {"vseToolNewEntry", "New Entry", "Add new item (according to selected tree branch)", false,
     QStyle::SP_FileDialogNewFolder},
    {"vseToolDelete", "Delete", "Delete Item", false, QStyle::SP_TrashIcon},
    {"vseToolModifyData", "Modify Data", "Modify item as selected in the tree view", false,
     QStyle::SP_FileDialogDetailedView},
    {"vseToolViewData", "View Data", "View item as selected in the tree view", false,
     QStyle::SP_FileDialogContentsView},
    {"vseToolPrint", "Print", "Print datasheet", false, QStyle::SP_DialogSaveButton},
    {"vseToolHelp", "Help", "Help on Quantello Motalog", true, QStyle::SP_DialogHelpButton},
};

// An item's object name is made of items and its index in captions, such as mnuDataFunction_3 for
// Modify. A caption of "-" makes a separator, which takes an index like the others.
struct MenuSpec {
    const char* name;
    const char* caption;
    const char* items;
    std::vector<const char*> captions;
};

// The index of a caption is the case its Click handler runs. In the File menu the separators are 1
// and 3, so Print is 2 and Exit is 4; inserting a line means renumbering the handler, the tool
// table and the enabling calls.
const MenuSpec kMenus[] = {
    {"mnuFile",
     "&File",
     "mnuFileFunction",
     {"&Add/Remove Databases...", "-", "&Print", "-", "E&xit"}},
    {"mnuData",
     "&Data",
     "mnuDataFunction",
     {"&Database", "&New Entry...", "&Delete", "&Modify...", "&View..."}},
    {"mnuView", "&View", "mnuViewFunction", {"&Expand Tree"}},
    {"mnuUnits", "&Units", "mnuUnitsFunction", {"&US Standard", "&Metric", "-", "&Setup"}},
    {"mnuWindow",
     "&Window",
     "mnuWindowFunction",
     {"&Cascade", "Tile &Horizontally", "Tile &Vertically", "&Arrange Icons", "-", "C&lose All",
      "&Minimize All"}},
    {"mnuHelp", "&Help", "mnuHelpFunction", {"&Contents...", "&About Quantello..."}},
};

int twips(int pixels) { return pixels * platform::kTwipsPerPixel; }

// A name of blanks only comes back from the name dialogs as "": no entry may be named so, and
// the entry keeps its name, with a beep.
bool blankNameRefused(const std::string& name) {
    if (!name.empty()) return false;
    QApplication::beep();
    return true;
}

// Holds the wait pointer while a command works.
class Hourglass {
  public:
    // The destructor ends the wait on every way out of a scope, early returns included. It sets
    // the default pointer and not the one before, so a nested Hourglass would end the outer wait
    // too soon.
    Hourglass() { platform::setMousePointer(platform::kPointerHourglass); }
    ~Hourglass() { platform::setMousePointer(platform::kPointerDefault); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

}  // namespace

// The order matters: the toolbar looks up menu actions, so the menus come first, and connectTree
// needs the tree that buildPanels makes. The node indexes start at -1, meaning that no tree node
// has been opened yet.
MDIMain::MDIMain() {
    setObjectName("MDIMain");
    setWindowIcon(programIcon());
    buildPanels();
    buildMenus();
    buildToolBar();
    connectTree();
    setCatalogOutline(outTree);
    gnPreviousTreeNodeIndex = -1;
    gnTreeNodeIndex = -1;
    liveMainWindow = this;
    followDesktopSession(*this, [this](SessionEndRequest& request) { mSubEndSession(request); });
}

// The placement provider captures this window, so it must be taken back before the window is gone,
// but only after the unload, whose settings file still asks it for the placement. The outline is
// withdrawn because the tree is destroyed with the window.
MDIMain::~MDIMain() {
    // The program's end, when the session manager ended it without closing this window.
    MDIForm_Unload();
    if (liveMainWindow == this) liveMainWindow = nullptr;
    setCatalogPlacementProvider(nullptr);
    setCatalogOutline(nullptr);
}

void MDIMain::buildPanels() {
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName("splitter");
    splitter->setChildrenCollapsible(false);

    picControlBar = new QWidget(splitter);
    picControlBar->setObjectName("picControlBar");
    picControlBar->setMinimumWidth(px(kMinControlBar));
    picControlBar->setMaximumWidth(px(kMaxControlBar));
    paintBackground(*picControlBar, QColor(0xC0, 0xC0, 0xC0));
    auto* panels = new QVBoxLayout(picControlBar);
    panels->setContentsMargins(px(60), 0, px(60), 0);
    vseControlBar_0 = new QWidget(picControlBar);
    vseControlBar_0->setObjectName("vseControlBar_0");
    vseControlBar_0->setMinimumHeight(px(1905));
    auto* upper = new QVBoxLayout(vseControlBar_0);
    imgLogo = new QLabel(vseControlBar_0);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(programLogo(px(1185)));
    // Kept hidden: the dialogs copy the logo from here.
    imgLogo->hide();
    upper->addWidget(imgLogo, 0, Qt::AlignCenter);
    vseControlBar_1 = new QWidget(picControlBar);
    vseControlBar_1->setObjectName("vseControlBar_1");
    auto* lower = new QVBoxLayout(vseControlBar_1);
    lower->setContentsMargins(px(15), px(15), px(15), px(15));
    outTree = new OutlineTree(vseControlBar_1);
    // The root line sits at position 0 and has no counterpart in gaTreeItems, which is why code
    // using a tree position subtracts 1 to reach the item.
    outTree->addItem(msFctResText(4));
    lower->addWidget(outTree);
    panels->addWidget(vseControlBar_0);
    panels->addWidget(vseControlBar_1, 1);

    mdiArea = new QMdiArea(splitter);
    mdiArea->setObjectName("mdiArea");
    // A window that cannot shrink to the area, or that the user moved out of it, stays within
    // reach.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    splitter->addWidget(picControlBar);
    splitter->addWidget(mdiArea);
    splitter->setStretchFactor(1, 1);
    // Qt sends splitterMoved when the handle is dragged, not when setSizes is called, so
    // fitTreePanel has to lay the overviews out itself.
    connect(splitter, &QSplitter::splitterMoved, this, [this] { relayoutOverviews(); });
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] { mSubCheckPrintButton(); });
    setCentralWidget(splitter);

    picStatusBar = new QWidget(this);
    picStatusBar->setObjectName("picStatusBar");
    paintBackground(*picStatusBar, QColor(0x80, 0x80, 0x80));
    picStatusBar->setMinimumHeight(px(315));
    auto* status = new QHBoxLayout(picStatusBar);
    status->setContentsMargins(px(165), 0, 0, 0);
    lblMessage = new QLabel(picStatusBar);
    lblMessage->setObjectName("lblMessage");
    status->addWidget(lblMessage, 1);
    statusBar()->addWidget(picStatusBar, 1);
    statusBar()->setSizeGripEnabled(false);
}

// Each action carries its group and index into one shared handler, which picks the Click method by
// the group's name; a group not compared there would do nothing. The File, Window and Units menus
// refresh their items each time they are about to show.
void MDIMain::buildMenus() {
    for (const MenuSpec& spec : kMenus) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(spec.caption));
        menu->setObjectName(spec.name);
        for (size_t i = 0; i < spec.captions.size(); ++i) {
            QAction* action = std::string(spec.captions[i]) == "-"
                                  ? menu->addSeparator()
                                  : menu->addAction(QString::fromLatin1(spec.captions[i]));
            action->setObjectName(QString("%1_%2").arg(spec.items).arg(i));
            const std::string group = spec.items;
            const int index = static_cast<int>(i);
            connect(action, &QAction::triggered, this, [this, group, index] {
                if (group == "mnuFileFunction") mnuFileFunction_Click(index);
                if (group == "mnuDataFunction") mnuDataFunction_Click(index);
                if (group == "mnuViewFunction") mnuViewFunction_Click(index);
                if (group == "mnuUnitsFunction") mnuUnitsFunction_Click(index);
                if (group == "mnuWindowFunction") mnuWindowFunction_Click(index);
                if (group == "mnuHelpFunction") mnuHelpFunction_Click(index);
            });
        }
        if (std::string(spec.name) == "mnuFile")
            connect(menu, &QMenu::aboutToShow, this, &MDIMain::mnuFile_Open);
        if (std::string(spec.name) == "mnuWindow") {
            // The open child windows are listed below their own separator.
            windowListSeparator_ = menu->addSeparator();
            windowListSeparator_->setObjectName("mnuWindowListSeparator");
            windowListSeparator_->setVisible(false);
            connect(menu, &QMenu::aboutToShow, this, &MDIMain::mnuWindow_Open);
        }
        if (std::string(spec.name) == "mnuUnits")
            connect(menu, &QMenu::aboutToShow, this, &MDIMain::mnuUnits_Open);
    }
    menuItem("mnuFileFunction", 2)->setEnabled(false);
    for (int i = 1; i <= 4; ++i) menuItem("mnuDataFunction", i)->setEnabled(false);
    for (int i = 0; i <= 6; ++i) menuItem("mnuWindowFunction", i)->setEnabled(false);
}

// The commands stand in the same order as kTools, one menu item for each tool. A tool triggers its
// menu action, so both run the same code; Modify Data alone has its own slot, since it skips the
// question for a new product key.
void MDIMain::buildToolBar() {
    QToolBar* band = addToolBar("Toolbar");
    band->setObjectName("vseTopToolbar");
    band->setMovable(false);
    band->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const std::pair<const char*, int> commands[] = {{"mnuViewFunction", 0}, {"mnuDataFunction", 0},
                                                    {"mnuDataFunction", 1}, {"mnuDataFunction", 2},
                                                    {"mnuDataFunction", 3}, {"mnuDataFunction", 4},
                                                    {"mnuFileFunction", 2}, {"mnuHelpFunction", 0}};
    for (size_t i = 0; i < std::size(kTools); ++i) {
        const ToolSpec& spec = kTools[i];
        QAction* tool = band->addAction(style()->standardIcon(spec.icon), spec.caption);
        tool->setObjectName(spec.name);
        tool->setToolTip(spec.tip);
        tool->setEnabled(spec.enabled);
        QAction* command = menuItem(commands[i].first, commands[i].second);
        if (i == kToolModifyData)
            connect(tool, &QAction::triggered, this, &MDIMain::modifyData);
        else
            connect(tool, &QAction::triggered, command, &QAction::trigger);
        tools_.push_back(tool);
    }
}

void MDIMain::connectTree() {
    // Both signals are needed: a click on the item that is already current changes nothing, yet
    // the commands must match the selection after it, too.
    connect(outTree, &QTreeWidget::currentItemChanged, this, [this] { applyEnablingRules(); });
    connect(outTree, &QTreeWidget::itemClicked, this, [this] { applyEnablingRules(); });
    connect(outTree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { outTree_DblClick(item); });
    // The keyboard's way to what a double click does.
    connect(outTree, &OutlineTree::returnPressed, this,
            [this](QTreeWidgetItem* item) { outTree_DblClick(item); });
}

// Finds an action by the name buildMenus gave it and returns null for any other pair. The callers
// use the result unchecked, so the groups and indexes they pass must exist in kMenus.
QAction* MDIMain::menuItem(const char* group, int index) const {
    return findChild<QAction*>(QString("%1_%2").arg(group).arg(index));
}

void MDIMain::mSubEnableTool(int nTool, bool bEnabled) {
    if (nTool >= 0 && nTool < static_cast<int>(tools_.size())) tools_[nTool]->setEnabled(bEnabled);
}

// Tool and menu item of a command get the same state here, so neither offers what the other
// refuses. It has to run again whenever the selection or the tree changes.
void MDIMain::applyEnablingRules() {
    const tCommandStates states = mtFctCommandStates(mnFctGetSelectionLevel());
    mSubEnableTool(kToolNewEntry, states.NewEntry);
    mSubEnableTool(kToolViewData, states.View);
    mSubEnableTool(kToolModifyData, states.Modify);
    mSubEnableTool(kToolDelete, states.Delete);
    menuItem("mnuDataFunction", 1)->setEnabled(states.NewEntry);
    menuItem("mnuDataFunction", 2)->setEnabled(states.Delete);
    menuItem("mnuDataFunction", 3)->setEnabled(states.Modify);
    menuItem("mnuDataFunction", 4)->setEnabled(states.View);
}

void MDIMain::setStatusText(const QString& text) { lblMessage->setText(text); }

std::shared_ptr<SlotWindow> MDIMain::newOverviewWindow() {
    return hostSlotForm(*mdiArea, new frmOverview);
}

std::shared_ptr<SlotWindow> MDIMain::newDatasheetWindow() {
    return hostSlotForm(*mdiArea, new frmDatasheet(*this));
}

// The data sheets in the area are passed over by the cast; only overviews have columns to fit to a
// new width.
void MDIMain::relayoutOverviews() {
    for (QMdiSubWindow* child : mdiArea->subWindowList())
        if (auto* overview = qobject_cast<frmOverview*>(child->widget()))
            overview->mSubInitializeMotorDataGrid(false);
}

// Everything that needs no catalog is done here. The first settings file is written before the
// placement provider is set, and the start-up window goes only after the main window is shown, so
// the screen is not left empty between them.
void MDIMain::Form_Load() {
    firstActivation_ = true;
    mSubWait(kStartupWait);
    gnDisplayColors =
        mnFctGetNumberOfColors(startupWindowShown() ? static_cast<QWidget&>(startupWindow())
                                                    : static_cast<QWidget&>(*this));
    if (!gbIniFileRead) mSubWriteIniFile(gsAppPath + "Motalog.Ini");
    // The workgroup file and its account have no meaning for the database files: nothing to
    // set up for the engine.
    if (mbFctUseGreyScheme()) {
        paintBackground(*mdiArea, kGreyWindow);
        mdiArea->setBackground(kGreyWindow);
        paintBackground(*outTree, kGreyWindow);
        paintBackground(*vseControlBar_0, kGreyWindow);
        paintBackground(*vseControlBar_1, kGreyWindow);
        paintBackground(*picStatusBar, QColor(180, 180, 180));
    }
    setWindowTitle(QString::fromStdString(msFctResText(3)));
    outTree->setLabel(0, msFctResText(4));
    gsDecimalSeparator = msFctGetDecimalSeparator();
    statusBar()->setVisible(gbShowMessageBar);
    // A stored width outside the limits is pulled in: 8000 becomes 5000 and 500 becomes 2000. The
    // area beside the panel gets at least one pixel, even in a window narrower than the panel.
    const int width = std::clamp(gnControlBarWidth, kMinControlBar, kMaxControlBar);
    splitter->setSizes({px(width), std::max(1, this->width() - px(width))});
    gnPreviousTreeNodeIndex = -1;
    gnTreeNodeIndex = -1;
    showMaximized();
    // From now on the settings file stores where the window stands; a first run's file, written
    // above, keeps the placement defaults.
    setCatalogPlacementProvider([this] {
        CatalogWindowPlacement placement;
        // The state is 1 for minimized, 2 for maximized and 0 otherwise. The frame stored with it
        // is the normal one, so a window closed while maximized still remembers the size it
        // returns to; without a valid normal frame the present one is taken.
        placement.status = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
        const QRect frame = normalGeometry().isValid() ? normalGeometry() : geometry();
        placement.left = twips(frame.left());
        placement.top = twips(frame.top());
        placement.width = twips(frame.width());
        placement.height = twips(frame.height());
        placement.controlBarWidth = twips(picControlBar->width());
        return placement;
    });
    unloadStartupWindow();
    // The zero timer runs the activation from the event loop, after Form_Load has returned. That
    // is also what lets exit(1) end the program, since exit has no effect before the loop runs.
    QTimer::singleShot(0, this, [this] {
        if (!Form_Activate()) QCoreApplication::exit(1);
    });
}

// Returns false only when the start failed; a repeated or nested call returns true and does
// nothing. After a failure the window counts as unloaded, so neither closing nor destroying it
// writes settings.
bool MDIMain::Form_Activate() {
    // An activation raised while the first one lets events run is part of it: the catalogs
    // open once.
    if (!firstActivation_ || activating_) return true;
    activating_ = true;
    const bool activated = firstActivation();
    activating_ = false;
    // The program must end, without its unload: no settings written, nothing closed. The
    // unload counts as done.
    if (!activated) unloaded_ = true;
    return activated;
}

bool MDIMain::firstActivation() {
    platform::doEvents();
    setStatusText(QString::fromStdString(msFctResText(5)));
    platform::doEvents();
    {
        // The block ends the wait pointer before the dialog for choosing databases may open
        // further down.
        Hourglass wait;
        // The steps run in this order and the first that fails ends the start; the catalogs are
        // then not read, and firstActivation_ stays set.
        if (!mbFctOpenSystemDatabase() || !mbFctLoadUnitList() || !mbFctLoadConversionFactors() ||
            !mbFctLoadParameterSetup())
            return false;
        mnFctReloadCatalogs();
        mSubFillTree();
        platform::doEvents();
    }
    setStatusText(QString());
    firstActivation_ = false;
    fitTreePanel();
    applyEnablingRules();
    // Without a single catalog there is nothing to work on, so the dialog for adding databases
    // opens by itself.
    if (gaUserDbNames.empty()) mnuFileFunction_Click(0);
    return true;
}

void MDIMain::fitTreePanel() {
    // What the panel holds beside the tree's items: its margins, frames and a vertical scroll
    // bar, which a long tree shows once it is expanded.
    QScrollBar* bar = outTree->verticalScrollBar();
    // With a panel of 200 pixels, a viewport of 170 and a hidden scroll bar of 17, the panel needs
    // 200 - 170 + 17 = 47 beside the items. A widest item of 250 then asks for 297, cut to the
    // upper limit if need be. The panel is only ever widened here: a wanted width of 200 or less
    // changes nothing.
    const int besides = picControlBar->width() - outTree->viewport()->width() +
                        (bar->isVisible() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const int wanted = std::min(px(kMaxControlBar), outTree->widestItemWidth() + besides);
    if (wanted <= picControlBar->width()) return;
    splitter->setSizes({wanted, std::max(1, splitter->width() - wanted)});
    relayoutOverviews();
}

void MDIMain::closeEvent(QCloseEvent* event) {
    MDIForm_Unload();
    event->accept();
}

// The flag is set first, so that a close followed by the destructor, or a call arriving during the
// work, does nothing more. The settings are written while the windows are still open, and the
// windows close before the databases they show.
void MDIMain::MDIForm_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    mSubWriteIniFile(gsAppPath + "Motalog.Ini");
    mSubCloseAllWindows();
    mSubCloseCatalogDatabases(true);
}

void MDIMain::mSubEndSession(SessionEndRequest& request) {
    // The editor is found because openMotorDataEntry makes it a child of this window. Without a
    // visible one there are no edits to rescue and the session may end.
    auto* editor = findChild<frmMotorDataEntry*>();
    if (!editor || !editor->isVisible()) return;
    // Storing asks nothing; only a store that fails has something to say.
    const bool mayAsk = request.allowsInteraction();
    // The store stands first in the condition, so it is tried even when the session manager allows
    // no questions. Only a failed store with interaction allowed cancels the end of the session;
    // release then gives the permission back in either case.
    if (!editor->storeHeldEdits() && mayAsk) request.cancel();
    if (mayAsk) request.release();
}

// The root and positions without an item are ignored. A motor brings its open data sheet to the
// front or opens a new one; other entries expand or collapse.
void MDIMain::outTree_DblClick(QTreeWidgetItem* item) {
    const int index = outTree->positionOf(item);
    if (index <= 0 || index - 1 >= static_cast<int>(gaTreeItems.size())) return;
    const int type = gaTreeItems[index - 1].Type;
    if (type == gnMotorLevel) {
        if (!mbFctActivateDatasheet(index - 1)) mnFctOpenDatasheet(index - 1);
        return;
    }
    outTree->changeMany([this, index, type] { toggleTreeNode(index, type); });
}

void MDIMain::toggleTreeNode(int index, int type) {
    const bool expand = !outTree->expanded(index);
    outTree->setExpanded(index, expand);
    if (!expand) {
        outTree->setPicture(index, kPictureClosed);
        return;
    }
    // Only one node shows the open picture, the one expanded last. The previous node is closed
    // before the new one is opened, so that expanding the same node again, where both indexes are
    // equal, ends with the open picture.
    gnTreeNodeIndex = index;
    if (gnPreviousTreeNodeIndex != -1) outTree->setPicture(gnPreviousTreeNodeIndex, kPictureClosed);
    outTree->setPicture(index, kPictureOpen);
    gnPreviousTreeNodeIndex = gnTreeNodeIndex;
    // A family's motors follow it directly in the list, so the loop starts one row below and stops
    // at the first item that is not a motor, or at the end of the list.
    if (type == 3)
        for (int p = index + 1; p < outTree->listCount() && gaTreeItems[p - 1].Type == gnMotorLevel;
             ++p)
            outTree->setPicture(p, kPictureLeaf);
}

void MDIMain::mnuFile_Open() { mSubCheckPrintButton(); }

// The current subwindow is asked for, not the active one: Qt reports no active subwindow while the
// application itself is inactive, but still knows the current one.
frmDatasheet* MDIMain::activeDatasheet() const {
    QMdiSubWindow* active = mdiArea->currentSubWindow();
    return active ? qobject_cast<frmDatasheet*>(active->widget()) : nullptr;
}

void MDIMain::mSubCheckPrintButton() {
    // Only a data sheet prints; the tool runs the menu item, so both follow the active window.
    const bool printable = activeDatasheet() != nullptr;
    mSubEnableTool(kToolPrint, printable);
    menuItem("mnuFileFunction", 2)->setEnabled(printable);
}

// Arranging or closing all makes sense from two windows on, so one window leaves these items
// disabled. Index 4 is the separator and is left out.
void MDIMain::mnuWindow_Open() {
    const bool several = mnFctCountOverviews() + mnFctCountDatasheets() > 1;
    for (int i : {0, 1, 2, 3, 5, 6}) menuItem("mnuWindowFunction", i)->setEnabled(several);
    auto* menu = findChild<QMenu*>("mnuWindow");
    windowListSeparator_->setVisible(!mdiArea->subWindowList().isEmpty());
    listChildWindows(*menu, *mdiArea, listedWindows_);
}

void MDIMain::mnuUnits_Open() {
    menuItem("mnuUnitsFunction", 0)->setEnabled(gnUnitSystem != 0);
    menuItem("mnuUnitsFunction", 1)->setEnabled(gnUnitSystem != 1);
}

void MDIMain::mnuFileFunction_Click(int nIndex) {
    switch (nIndex) {
        case 0: {
            // These commands depend on a selection in the tree, which the dialog may fill anew.
            mSubEnableTool(kToolNewEntry, false);
            mSubEnableTool(kToolViewData, false);
            mSubEnableTool(kToolModifyData, false);
            frmSelDatabases dialog(this);
            platform::runModalDialog(dialog);
            // Its Done filled the tree with the catalogs chosen, whose names are to show whole.
            fitTreePanel();
            break;
        }
        case 2:
            mnuFile_Print();
            break;
        case 4:
            close();
            break;
        default:
            break;
    }
}

void MDIMain::mnuFile_Print() {
    // With an overview or nothing active the command does nothing.
    if (frmDatasheet* sheet = activeDatasheet()) sheet->mSubPrintDatasheet();
}

// A family differs from a double click: it opens its overview, or activates one already open,
// where the double click would only expand the branch. Other levels do what the double click does.
void MDIMain::viewEntry(int level) {
    const int position = outTree->listIndex();
    if (level == kFamily) {
        if (!mbFctActivateOverview(position - 1)) mnFctOpenOverview(position - 1);
        return;
    }
    if (QTreeWidgetItem* item = outTree->itemAt(position)) outTree_DblClick(item);
}

// The level is read once, before a dialog or a rebuilt tree can change the selection.
// newEntryMode_ must be set before the call that follows, because the name dialogs and the motor
// editor receive it.
void MDIMain::mnuDataFunction_Click(int nIndex) {
    const int level = mnFctGetSelectionLevel();
    switch (nIndex) {
        case 0:
            openMotorDataEntry(0);
            mSubRefreshAllWindows();
            break;
        case 1:
            newEntryMode_ = true;
            newEntry(level);
            mSubRefreshAllWindows();
            break;
        case 2:
            deleteEntry(level);
            break;
        case 3:
            newEntryMode_ = false;
            modifyEntry(level);
            break;
        case 4:
            viewEntry(level);
            break;
        default:
            break;
    }
}

// Adds a child to the selected entry: a catalog below the root, a manufacturer in a catalog, a
// family below a manufacturer, a product key in a family. The expansion is saved while the old
// tree still stands, and the tree is rebuilt only if the entry was really added.
void MDIMain::newEntry(int level) {
    std::string database, manufacturer, family, key;
    if (level == kRoot) {
        std::string file;
        if (!mbFctCreateDatabase(file)) return;
        mSubSaveTreeExpansion();
        // Drops the last four characters, the dot and a three-letter extension: Motors.abc has
        // ten, so the first six, Motors, remain as the catalog's name.
        mSubRefreshTree(file.substr(0, file.size() - 4), 0);
    } else if (level == kCatalog) {
        mSubGetTreeSelection(1, database, manufacturer, family, key);
        if (!mbFctCatalogOpened(msFctUserCatalogFile(database))) return;
        const NameEntry entry = frmNewDatabase::ask(kNameOfManufacturer, "", newEntryMode_);
        if (entry.okay && !entry.name.empty()) {
            const std::string& name = entry.name;
            mSubSaveTreeExpansion();
            if (mbFctAddManufacturer(msFctUserCatalogFile(database), gaUserDbNames, gaUserDbs,
                                     name))
                mSubRefreshTree(name, 0);
        }
    } else if (level == kManufacturer) {
        const FamilyEntry entry = frmMotorFamily::ask(FamilyEntry{}, newEntryMode_, this);
        if (entry.name.empty()) return;
        const std::string& name = entry.name;
        mSubSaveTreeExpansion();
        mSubGetTreeSelection(2, database, manufacturer, family, key);
        if (mbFctAddMotorFamily(msFctUserCatalogFile(database), gaUserDbNames, gaUserDbs,
                                manufacturer, name, entry.motorType))
            mSubRefreshTree(name, 0);
    } else if (level == kFamily) {
        const NameEntry entry = frmNewDatabase::ask(kNameOfProductKey, "", newEntryMode_);
        if (entry.okay && !entry.name.empty()) {
            const std::string& name = entry.name;
            mSubSaveTreeExpansion();
            mSubGetTreeSelection(3, database, manufacturer, family, key);
            if (mbFctAddProductKey(msFctUserCatalogFile(database), gaUserDbNames, gaUserDbs,
                                   manufacturer, family, name)) {
                mSubRefreshTree(name, 0);
                applyEnablingRules();
                // A new product key has no motor data yet, so the editor opens on it at once.
                openMotorDataEntry(4);
            }
        }
    }
}

namespace {

// Asks whether to delete the item, saying what goes with it, so that no motor is lost unawares;
// an item that cannot be deleted is refused with the cause before anything is asked.
bool deletionConfirmed(const std::string& item, int kind, const std::string& file,
                       const std::string& manufacturer, const std::string& family) {
    // A file that is not a catalog is not the program's to delete.
    if (kind == 1 && !mbFctCatalogOpened(item)) return false;
    const std::optional<tDeletionContents> contents =
        mtFctContentsToDelete(item, kind, file, manufacturer, family);
    if (!contents) return false;
    // Only Yes confirms; any other answer leaves the item alone.
    return showMessage({.level = platform::kLevelQuery,
                        .buttons = platform::kButtonsYesNo,
                        .textNumber = 165,
                        .extraText = item + "\r\n\r\n" + msFctDeletionContentsText(*contents, kind),
                        .code = 4000}) == platform::kAnswerYes;
}

}  // namespace

void MDIMain::deleteEntry(int level) {
    int after = outTree->listIndex() - 1;
    // The position above the deleted row is where the selection should go: row 5 gives 4. Row 1
    // would give the root, so it stays at 1 as long as there are items.
    if (after < 1) after = gaTreeItems.empty() ? 0 : 1;
    std::string database, manufacturer, family, key, item;
    int kind = 0;
    switch (level) {
        case kCatalog:
            // The first argument is the depth to read: 1 for the catalog, 2 and 3 down to
            // manufacturer and family, and 0 for the product key.
            mSubGetTreeSelection(1, database, manufacturer, family, key);
            item = msFctUserCatalogFile(database);
            kind = 1;
            break;
        case kManufacturer:
            mSubGetTreeSelection(2, database, manufacturer, family, key);
            item = manufacturer;
            kind = 2;
            break;
        case kFamily:
            mSubGetTreeSelection(3, database, manufacturer, family, key);
            item = family;
            kind = 3;
            break;
        case kProductKey:
            mSubGetTreeSelection(0, database, manufacturer, family, key);
            item = key;
            kind = 4;
            break;
        default:
            return;  // nothing of a catalog is selected: nothing to delete
    }
    // A catalog whose file is gone has lost all it held: only its name is left to take off the
    // list, and nothing to ask about.
    const bool fileGone = kind == 1 && mbFctCatalogFileGone(item);
    if (!fileGone &&
        !deletionConfirmed(item, kind, msFctUserCatalogFile(database), manufacturer, family))
        return;
    mSubSaveTreeExpansion();
    mSubDeleteCatalogItem(item, kind, msFctUserCatalogFile(database), manufacturer, family);
    mSubRefreshTree(" ", after);
    applyEnablingRules();
    // The windows kept over the delete show what is left of their items.
    mSubRefreshAllWindows();
}

void MDIMain::readCatalogsAgain() {
    // The same row may now hold another entry: the selection stays with its entry, or goes to
    // the nearest one above it, so that no command is offered for an entry the user did not
    // choose.
    const int selected = outTree->listIndex();
    // The path names the entry by its texts and is read before the rebuild, as the position may
    // mean something else afterwards. It is empty where the position belongs to no entry, and the
    // position itself is then kept.
    const std::vector<std::string> path = maFctTreeItemPath(selected);
    mSubSaveTreeExpansion();
    // The reading has just opened the catalogs anew: the tree is rebuilt from them as they are.
    mSubRefreshTreeFromOpenCatalogs();
    outTree->setListIndex(path.empty() ? selected : mnFctTreeItemPosition(path));
    applyEnablingRules();
    mSubRefreshAllWindows();
}

void MDIMain::modifyEntry(int level) {
    std::string database, manufacturer, family, key;
    const int position = outTree->listIndex();
    // The visible label and the text in gaTreeItems are changed together, so that later reads of
    // the selection find the new name without a rebuild of the tree.
    auto relabel = [&](const std::string& label) {
        outTree->setLabel(position, label);
        gaTreeItems[position - 1].Text = label;
    };
    if (level == kManufacturer) {
        mSubGetTreeSelection(2, database, manufacturer, family, key);
        const NameEntry entry =
            frmNewDatabase::ask(kNameOfManufacturer, manufacturer, newEntryMode_);
        const std::string& name = entry.name;
        // The checks run from left to right: a cancelled dialog causes no beep, and an unchanged
        // name never reaches the catalog.
        if (entry.okay && !blankNameRefused(name) && name != manufacturer &&
            mbFctRenameManufacturer(msFctUserCatalogFile(database), gaUserDbNames, gaUserDbs,
                                    manufacturer, name)) {
            // The label keeps its family count: the families did not change.
            const std::string label = platform::trimBlanks(gaTreeItems[position - 1].Text);
            // The last " (" is sought, since a name may contain one itself: from "Alpha (old) (3)"
            // only " (3)" is kept, and renaming to Beta gives " Beta (3)". A label without a count
            // gets the name alone.
            const size_t count = label.rfind(" (");
            relabel(" " + name + (count == std::string::npos ? "" : label.substr(count)));
            mSubFollowRenameInAllWindows(
                {msFctUserCatalogFile(database), manufacturer, "", "", 2, name});
        }
    } else if (level == kFamily) {
        mSubGetTreeSelection(3, database, manufacturer, family, key);
        const std::string file = msFctUserCatalogFile(database);
        const int oldType =
            mnFctGetFamilyMotorType(file, gaUserDbNames, gaUserDbs, manufacturer, family);
        const FamilyEntry entry = frmMotorFamily::ask({family, oldType}, newEntryMode_, this);
        const std::string& name = entry.name;
        // Tested before the blank check, so leaving name and type as they were ends without a
        // beep. A new type under the old name still goes on to the catalog.
        if (name == family && entry.motorType == oldType) return;
        if (blankNameRefused(name)) return;
        if (mbFctModifyMotorFamily(file, gaUserDbNames, gaUserDbs, manufacturer, family, name,
                                   entry.motorType)) {
            // Counted under the new name, because the family is no longer found under the old one
            // after a rename.
            const int count =
                mnFctCountFamilyMotors(file, gaUserDbNames, gaUserDbs, manufacturer, name);
            relabel(" " + name + " (" + std::to_string(count) + ")");
            mSubFollowRenameInAllWindows({file, manufacturer, family, "", 3, name});
        }
    } else if (level == kProductKey) {
        mSubGetTreeSelection(0, database, manufacturer, family, key);
        const std::string file = msFctUserCatalogFile(database);
        const NameEntry entry = frmNewDatabase::ask(kNameOfProductKey, key, newEntryMode_);
        if (!entry.okay) return;
        const std::string& newKey = entry.name;
        if (!blankNameRefused(newKey) && newKey != key) {
            // A change of letter case alone finds the motor itself, which is no duplicate.
            if (mbFctProductKeyTaken(file, gaUserDbNames, gaUserDbs, manufacturer, family, key,
                                     newKey)) {
                showMessage({.level = platform::kLevelWarning,
                             .textNumber = 95,
                             .extraText = newKey,
                             .code = 2011});
                return;
            }
            if (mbFctRenameProductKey(file, gaUserDbNames, gaUserDbs, manufacturer, family, key,
                                      newKey)) {
                relabel(" " + newKey);
                mSubFollowRenameInAllWindows({file, manufacturer, family, key, 4, newKey});
                // The overviews and data sheets show the new key while the editor is open too.
                mSubRefreshAllWindows();
            }
        }
        // The editor also opens when the key was left unchanged or a blank one was refused; only a
        // cancelled dialog or a key already taken ends before it.
        openMotorDataEntry(4);
    } else {
        return;
    }
    mSubRefreshAllWindows();
}

void MDIMain::modifyData() {
    // The tool says Modify Data: on a product key it goes straight to the motor's data. Its
    // name is changed through Data, Modify..., whose box asks for it first.
    if (mnFctGetSelectionLevel() != kProductKey) {
        mnuDataFunction_Click(3);
        return;
    }
    // This way bypasses mnuDataFunction_Click, which otherwise clears the flag; left from an
    // earlier New Entry it would open the editor in the wrong mode.
    newEntryMode_ = false;
    openMotorDataEntry(4);
    mSubRefreshAllWindows();
}

// The lock level is 0 when the database is opened as a whole and 4 when a product key is given.
// The call returns only when the editor is closed, so callers can refresh the windows right after
// it.
void MDIMain::openMotorDataEntry(int nLockLevel) {
    frmMotorDataEntry editor(nLockLevel, newEntryMode_, this);
    platform::runModalDialog(editor);
}

void MDIMain::mnuViewFunction_Click(int nIndex) {
    if (nIndex != 0) return;
    outTree->changeMany([this] {
        for (int p = 0; p < outTree->listCount(); ++p) outTree->setExpanded(p, true);
    });
    // The user asked to see every item: each shows its name whole.
    fitTreePanel();
}

// Index 2 is the separator. Choosing a system changes only the global setting; the windows pick it
// up in the refresh at the end.
void MDIMain::mnuUnitsFunction_Click(int nIndex) {
    if (nIndex == 0) gnUnitSystem = 0;
    if (nIndex == 1) gnUnitSystem = 1;
    if (nIndex == 3) {
        // The dialog only stores the choices; every window is redrawn below, also after Cancel.
        frmUnits units(Program::Catalog, {}, this);
        platform::runModalDialog(units);
    }
    mSubRefreshAllWindows();
}

void MDIMain::mnuWindowFunction_Click(int nIndex) {
    switch (nIndex) {
        case 0:
            cascadeChildWindows(*mdiArea);
            break;
        case 1:
        case 2:
            // Each overview's columns follow its new width by themselves.
            tileChildWindows(*mdiArea, nIndex == 1);
            break;
        case 3:
            arrangeChildIcons(*mdiArea);
            break;
        case 5:
            mSubCloseAllWindows();
            break;
        case 6:
            mSubMinimizeAllWindows();
            break;
        default:
            break;
    }
}

void MDIMain::mnuHelpFunction_Click(int nIndex) {
    if (nIndex == 0) showHelpPage("Welcome");
    if (nIndex == 1) {
        frmAbout about(this);
        platform::runModalDialog(about);
    }
}

// The factories look the main window up when they are called, not when they are installed. They
// may therefore be set before it exists, and they give null once it is destroyed.
void installCatalogWindows() {
    // A catalog's name has the one caption of a new catalog.
    setNameEntryDialog(
        [](int kind, const std::string& shown) { return frmNewDatabase::ask(kind, shown, true); });
    setSlotWindowFactories(
        [] { return liveMainWindow ? liveMainWindow->newOverviewWindow() : nullptr; },
        [] { return liveMainWindow ? liveMainWindow->newDatasheetWindow() : nullptr; });
}

#include "moc_MDIMain.cpp"
