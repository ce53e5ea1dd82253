/*
 * Runs the main window: it builds the menus, tool bars, axis tree and status bar and carries out
 * the start, file, axis and shutdown sequences. Menu and tool entries come from one static command
 * table whose functions lead to the click methods. The constructor installs the window behind
 * several program-wide hooks and keeps the previous ones for the destructor to put back. The first
 * activation, queued behind the first showing, opens the databases and offers a file to start
 * with. New, open, exit and a change of language ask mnFctUpdateDataToFile about unsaved work
 * first and stop when it returns 2.
 */
#include "sizing/ui/main/MDIMain.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPolygon>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/ClsMessageSystem.h"
#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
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
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/foundation/CommonDialog.h"
#include "sizing/foundation/SessionEnd.h"
#include "sizing/foundation/basCatalogRegistrations.h"
#include "sizing/foundation/basVBHTML.h"
#include "sizing/ui/design/frmAxisDesign.h"
#include "sizing/ui/frame/PrinterSetup.h"
#include "sizing/ui/frame/frmProgress.h"
#include "sizing/ui/graphs/frmGraphs.h"
#include "sizing/ui/main/DesignWindowLinks.h"
#include "sizing/ui/main/frmAxisControl.h"
#include "sizing/ui/main/frmOpenFileList.h"
#include "sizing/ui/main/frmSelDatabases.h"
#include "sizing/ui/options/frmOptions.h"
#include "sizing/ui/profile/frmProfile.h"
#include "sizing/ui/report/frmReport.h"
#include "sizing/ui/select/frmSelect.h"

namespace {

constexpr int kStartupWait = 5000;
// Positions in the File menu: the separator is item 11, the ten recent files are items 12 to 21,
// and item 22 is the next separator. The App tools count from 1, so App1 plus 11 gives item 12.
constexpr int kRecentSeparator = 11;
constexpr int kFirstRecentItem = 12;
constexpr int kRecentFiles = 10;
constexpr int kOpenLabelLength = 60;
constexpr int kSaveAsLabelLength = 80;
constexpr int kTreePictureSize = 12;
constexpr long kOpenDialogFlags = 0x28180C;
constexpr long kSaveDialogFlags = 0x28080E;
// Put into the file dialogs as the proposed name. When it comes back unchanged no file was chosen,
// so it is compared with the result and not opened or written.
const char* const kCancelledName = "*.Dat";
const QColor kStatusBarGrey(192, 192, 192);
// Text language offsets of the five language items.
constexpr std::array kLanguageOffsets{0, 1000, 3000, 2000, 5000};

// The picture of a marked tree entry: a small arrow pointing at the text.
QIcon markedEntryPicture() {
    QPixmap pixmap(kTreePictureSize, kTreePictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 90, 160));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({QPoint(2, 1), QPoint(10, 6), QPoint(2, 11)}));
    return QIcon(pixmap);
}

// A blank picture of the same size keeps the texts of marked and plain entries aligned.
QIcon plainEntryPicture() {
    QPixmap pixmap(kTreePictureSize, kTreePictureSize);
    pixmap.fill(Qt::transparent);
    return QIcon(pixmap);
}

// Keeps the frame area from drawing while axis windows are created and arranged, so that no window
// shows in a passing state; the area draws once, as arranged, when the work is done.
class FrameAreaHeld {
  public:
    // Remembers whether the area was drawing before. A holder created inside another one finds
    // drawing already off and leaves it off, so the area draws again when the outermost holder
    // ends.
    explicit FrameAreaHeld(QWidget& area) : area_(area), held_(area.updatesEnabled()) {
        area_.setUpdatesEnabled(false);
    }
    ~FrameAreaHeld() { area_.setUpdatesEnabled(held_); }
    FrameAreaHeld(const FrameAreaHeld&) = delete;
    FrameAreaHeld& operator=(const FrameAreaHeld&) = delete;

  private:
    // Held by reference, so the area has to outlive the holder.
    QWidget& area_;
    bool held_;
};

// Ends the program at once when a database reader failed (it has shown why).
bool endsProgram(bool bRead) {
    if (bRead) return false;
    platform::endProgramAtOnce(1);
    // The result tells the caller to leave its own sequence too, should the call above return.
    return true;
}

}  // namespace

// One command of the menus or tool bars: where it stands, its caption, what it runs and how it
// starts out. Separators run nothing.
struct MDIMain::Command {
    // Becomes the object name of the action, by which action() finds it again. The click methods
    // and the enabling code build the same names from an index.
    QString name;
    QString container;  // a menu or a tool band
    // A caption number of -1 marks the recent file entries: they have no literal either, and
    // mSubSetCaptions skips numbers up to 0, so a file name set as caption is not overwritten.
    int text = 0;       // string-table caption; 0 takes the literal
    QString literal;
    // Empty for separators; buildCommands then makes no connection.
    std::function<void(MDIMain&)> run;
    bool enabled = true;
    bool visible = true;
    bool separator = false;
};

// Builds the table at the first call and hands out the same one afterwards. The functions receive
// the window as an argument instead of capturing it, so the table does not depend on the lifetime
// of a particular window. Entries are added to their menu or bar in table order.
const std::vector<MDIMain::Command>& MDIMain::commands() {
    static const std::vector<Command> table = [] {
        std::vector<Command> c;
        // The index is copied into the entry's function, because the function runs long after this
        // helper is gone. The reference to c is used while the table is being built and not later.
        auto file = [&c](int index, int text, bool enabled = true, bool visible = true) {
            c.push_back({QStringLiteral("mnuFileFunction_%1").arg(index),
                         "mnuFile",
                         text,
                         {},
                         [index](MDIMain& m) { m.mnuFileFunction_Click(index); },
                         enabled,
                         visible});
        };
        auto separator = [&c](const QString& name, const QString& menu, bool visible = true) {
            c.push_back({name, menu, 0, {}, {}, true, visible, true});
        };
        file(0, 511);
        file(1, 512);
        // Save and Save As start out disabled, as there is nothing to save yet;
        // mSubEnableSaveCommands turns them on once an axis is there.
        file(2, 513, false);
        file(3, 514, false);
        separator("mnuFileFunction_4", "mnuFile");
        file(5, 516, false, false);
        file(6, 517, false, false);
        separator("mnuFileFunction_7", "mnuFile", false);
        file(8, 515);
        file(9, 111);
        file(10, 519, true, false);
        separator("mnuFileFunction_11", "mnuFile", false);
        // The ten entries start hidden and without a caption; both are set later through
        // setMenuItemCaption and setMenuItemVisible.
        for (int item = kFirstRecentItem; item < kFirstRecentItem + kRecentFiles; ++item)
            file(item, -1, true, false);
        separator("mnuFileFunction_22", "mnuFile");
        file(23, 520);

        const std::array languages{"&English", "&Deutsch", "E&spañol", "&Français", "&Italiano"};
        for (int i = 0; i < 5; ++i)
            c.push_back({QStringLiteral("mnuLanguage_%1").arg(i), "mnuLanguage", 0,
                         QString::fromUtf8(languages[static_cast<std::size_t>(i)]),
                         [i](MDIMain& m) { m.mnuLanguage_Click(i); }, i == 0, true});

        // The 0 at position 4 stands for the separator. It keeps its place in the numbering
        // because mnuAxisSub_Click uses the index as the mode of the axis dialog: caption 525
        // belongs to item 5, not 4.
        const std::array axisTexts{521, 522, 523, 524, 0, 525};
        for (int i = 0; i < 6; ++i) {
            const QString name = QStringLiteral("mnuAxisSub_%1").arg(i);
            if (i == 4) {
                separator(name, "mnuAxis");
                continue;
            }
            c.push_back({name,
                         "mnuAxis",
                         axisTexts[static_cast<std::size_t>(i)],
                         {},
                         [i](MDIMain& m) { m.mnuAxisSub_Click(i); },
                         i == 0,
                         true});
        }
        // The separator keeps number 2, so the last entry is item 3, the number
        // mnuUnitsFunction_Click tests for.
        const std::array unitTexts{527, 528, 0, 529};
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("mnuUnitsFunction_%1").arg(i);
            if (i == 2) {
                separator(name, "mnuUnits");
                continue;
            }
            c.push_back(
                {name, "mnuUnits", unitTexts[static_cast<std::size_t>(i)], {}, [i](MDIMain& m) {
                     m.mnuUnitsFunction_Click(i);
                 }});
        }
        // The captions are 531 to 534. The entries stay disabled until mnFctOpenAxis has created
        // the first axis windows.
        for (int i = 0; i < 4; ++i)
            c.push_back({QStringLiteral("mnuWindowsFunction_%1").arg(i),
                         "mnuWindowList",
                         531 + i,
                         {},
                         [i](MDIMain& m) { m.mnuWindowsFunction_Click(i); },
                         false});
        for (int i = 0; i < 2; ++i)
            c.push_back({QStringLiteral("mnuHelpFunction_%1").arg(i),
                         "mnuHelp",
                         536 + i,
                         {},
                         [i](MDIMain& m) { m.mnuHelpFunction_Click(i); }});

        // The tools call the same click methods as the menu items, so a command has one course
        // however it is started.
        c.push_back({"vseToolNew", "vseTopToolbar", 325, {}, [](MDIMain& m) {
                         m.mnuFileFunction_Click(0);
                     }});
        c.push_back({"vseToolOpen", "vseTopToolbar", 328, {}, [](MDIMain& m) {
                         m.mnuFileFunction_Click(1);
                     }});
        c.push_back({"vseToolSave",
                     "vseTopToolbar",
                     326,
                     {},
                     [](MDIMain& m) { m.mnuFileFunction_Click(2); },
                     false});
        c.push_back({"vseToolHelp", "vseTopToolbar", 453, {}, [](MDIMain& m) {
                         m.mnuHelpFunction_Click(0);
                     }});
        // App1 to App10 run File items 12 to 21 and so open the same entries of the recent list as
        // the menu does.
        for (int n = 1; n <= kRecentFiles; ++n)
            c.push_back({QStringLiteral("App%1").arg(n),
                         "MnuBand1",
                         -1,
                         {},
                         [n](MDIMain& m) { m.mnuFileFunction_Click(n + kRecentSeparator); },
                         true,
                         false});
        return c;
    }();
    return table;
}

// Follows a fixed order: child widgets first, then the stored settings, then the program-wide
// hooks, and the tree, captions and showing last. The databases are not opened here but in
// Form_Activate, after the window has appeared.
MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("MDIMain");
    setWindowIcon(programIcon());
    // Load step 1 and 2: the start-up window stays up until its time is over or OK is pressed.
    firstActivation_ = true;
    if (!gbNoSplashScreen) mSubWait(kStartupWait);

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName("mdiArea");
    // Windows reaching beyond the frame area, which never shrink below what they need, stay
    // within reach.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    // Needs the frame area to exist already, since it connects to its window activation signal and
    // to the list of its windows.
    buildCommands();
    buildControlBar();
    buildStatusBar();

    restorePlacement();
    // Read before mSubSetColorScheme below, which decides by this number. The start-up window is
    // passed in, one reason why it is unloaded at the very end.
    gnDisplayColors = mnFctGetNumberOfColors(startupWindow());
    if (gsLastUsedPath.empty()) gsLastUsedPath = gsAppPath;
    // Without a settings file this is taken as a first start: the recent list is emptied, the demo
    // file becomes its first entry and the settings file is written. Form_Activate tests the same
    // flag to set up the catalog registrations.
    if (!gbIniFileRead) {
        gaRecentFiles.fill("");
        gaRecentFiles[0] = gsAppPath + "Demo.Dat";
        mSubWriteIniFile(gsAppPath + "Quantello.Ini");
        mSubFindUserDatabases();
    }
    // The workgroup file of the former database engine has no counterpart: nothing to name.
    gsAppFile.clear();
    picControlBar->setVisible(!gbSmallScreen);
    mSubSetColorScheme();
    // Each setter returns what was installed before, and the destructor puts it back. Several of
    // the functions capture this window, so they must not stay installed after it is gone.
    previousTree_ = setProjectTree(this);
    previousRecentMenu_ = setRecentFileMenu(this);
    previousPlacement_ = setMainWindowPlacementProvider([this] { return placement(); });
    previousStatusSink_ = setStatusTextSink(
        [this](const std::string& sText) { lblMessage->setText(QString::fromStdString(sText)); });
    previousOptionsRunner_ = setOptionsDialogRunner([this](int nTab) { showOptions(nTab); });
    previousDatabaseRunner_ = setDatabaseDialogRunner([this] { showDatabaseRegistration(); });
    previousFactory_ = setAxisWindowFactory([this](AxisWindowKind kind) -> AxisWindow* {
        AxisWindow* window = nullptr;
        switch (kind) {
            case AxisWindowKind::Design:
                window = new frmAxisDesign;
                break;
            case AxisWindowKind::Profile:
                window = new frmProfile;
                break;
            case AxisWindowKind::Select:
                window = new frmSelect;
                break;
            case AxisWindowKind::Report:
                window = new frmReport;
                break;
            case AxisWindowKind::Graphs:
                window = new frmGraphs;
                break;
        }
        // The frame area wraps the window in a frame of its own, which becomes its parent widget.
        // newAxis and outTree_Click depend on that when they reach the frame through
        // parentWidget().
        QMdiSubWindow* frame = mdiArea->addSubWindow(window);
        frame->setWindowIcon(programIcon());
        return window;
    });
    previousDesignLinks_ = setDesignWindowLinks(mainDesignWindowLinks());
    followDesktopSession(*this, [this](SessionEndRequest& request) { mSubEndSession(request); });
    clear();
    // The root entry becomes node 0 with indent 0; outTree_Click counts the axes from node 1.
    addNode(msFctResText(203), 0);
    mSubSetCaptions();
    MDIForm_Resize();
    // -1 stands for no current tree entry, before any axis exists.
    gnPreviousTreeNodeIndex = -1;
    gnTreeNodeIndex = -1;
    // A stored status other than 0 opens the window maximised, in step with restorePlacement,
    // which sets a position for status 0 alone.
    if (gnWindowStatus == 0)
        show();
    else
        showMaximized();
    // The start-up window goes after the main window is shown, so there is something on the screen
    // throughout.
    unloadStartupWindow();
}

MDIMain::~MDIMain() {
    // Does nothing when closing the window has already unloaded everything. The hooks are still in
    // place while the axis windows go and are handed back afterwards.
    MDIForm_Unload();
    setProjectTree(previousTree_);
    setRecentFileMenu(previousRecentMenu_);
    setMainWindowPlacementProvider(previousPlacement_);
    setStatusTextSink(previousStatusSink_);
    setOptionsDialogRunner(previousOptionsRunner_);
    setDatabaseDialogRunner(previousDatabaseRunner_);
    setAxisWindowFactory(previousFactory_);
    setDesignWindowLinks(previousDesignLinks_);
}

void MDIMain::buildCommands() {
    const std::array<std::pair<const char*, int>, 5> menus{{{"mnuFile", 510},
                                                            {"mnuAxis", 538},
                                                            {"mnuUnits", 526},
                                                            {"mnuWindowList", 530},
                                                            {"mnuHelp", 535}}};
    // These menus have to exist before the loop over the commands, which looks up each entry's
    // menu by its object name.
    for (const auto& [name, caption] : menus) {
        QMenu* created = menuBar()->addMenu(uiText(caption));
        created->setObjectName(name);
    }
    // The language menu does not stand in the menu bar; it is hung under File item 10 when the
    // loop reaches that entry.
    auto* language = new QMenu(this);
    language->setObjectName("mnuLanguage");
    // An action group is exclusive by default, so checking one language takes the check mark off
    // the others.
    auto* languages = new QActionGroup(this);
    vseTopToolbar = addToolBar(QStringLiteral("vseTopToolbar"));
    vseTopToolbar->setObjectName("vseTopToolbar");
    vseTopToolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    MnuBand1 = addToolBar(QStringLiteral("MnuBand1"));
    MnuBand1->setObjectName("MnuBand1");
    MnuBand1->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Creates one action per entry and places it by its container: the language menu, one of the
    // two tool bars, or else a menu of the menu bar.
    for (const Command& command : commands()) {
        auto* created = new QAction(this);
        created->setObjectName(command.name);
        created->setSeparator(command.separator);
        created->setEnabled(command.enabled);
        created->setVisible(command.visible);
        if (!command.literal.isEmpty()) created->setText(command.literal);
        if (command.run) {
            const auto run = command.run;
            connect(created, &QAction::triggered, this, [this, run] { run(*this); });
        }
        if (command.container == "mnuLanguage") {
            created->setCheckable(true);
            languages->addAction(created);
            language->addAction(created);
        } else if (command.container == "vseTopToolbar") {
            vseTopToolbar->addAction(created);
        } else if (command.container == "MnuBand1") {
            MnuBand1->addAction(created);
        } else {
            menu(command.container)->addAction(created);
        }
        if (command.name == "mnuFileFunction_10") created->setMenu(language);
    }
    action("mnuLanguage_0")->setChecked(true);
    QMenu* units = menu("mnuUnits");
    // The enabled state of the unit items is worked out each time the menu opens, so a change of
    // gnUnitSystem needs no notice to the menu.
    connect(units, &QMenu::aboutToShow, this, [this] { mnuUnits_Click(); });
    mnuWindowList = menu("mnuWindowList");
    mnuWindowList->addSeparator()->setObjectName("mnuWindowListSeparator");
    // The windows are listed when the menu opens, behind the separator, so that the list follows
    // windows opened and closed in the meantime.
    connect(mnuWindowList, &QMenu::aboutToShow, this,
            [this] { listChildWindows(*mnuWindowList, *mdiArea, windowListActions_); });
    // Qt also sends this signal with a null frame when no window is active any more; such a call
    // is passed over.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* frame) {
        // A window set being created activates its windows itself, one after another.
        if (!frame || gbBuildingAxisWindows) return;
        if (auto* window = qobject_cast<AxisWindow*>(frame->widget())) window->Form_Activate();
    });
}

void MDIMain::buildControlBar() {
    picControlBar = new QDockWidget(this);
    picControlBar->setObjectName("picControlBar");
    picControlBar->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget in place of the title bar makes the docked panel look like a fixed part of
    // the window.
    picControlBar->setTitleBarWidget(new QWidget(picControlBar));
    auto* bar = new QWidget(picControlBar);
    auto* layout = new QVBoxLayout(bar);
    layout->setContentsMargins(px(60), 0, 0, 0);
    auto* top = new QFrame(bar);
    top->setObjectName("vseControlBar_0");
    top->setFrameShape(QFrame::StyledPanel);
    top->setMinimumHeight(px(1905));
    auto* treePanel = new QFrame(bar);
    treePanel->setObjectName("vseControlBar_1");
    treePanel->setFrameShape(QFrame::StyledPanel);
    auto* treeLayout = new QVBoxLayout(treePanel);
    treeLayout->setContentsMargins(1, 1, 1, 1);
    outTree = new QTreeWidget(treePanel);
    outTree->setObjectName("outTree");
    outTree->setHeaderHidden(true);
    outTree->setIndentation(px(240));
    treeLayout->addWidget(outTree);
    layout->addWidget(top);
    layout->addWidget(treePanel, 1);
    bar->setMinimumWidth(px(2325));
    picControlBar->setWidget(bar);
    addDockWidget(Qt::LeftDockWidgetArea, picControlBar);
    // Hidden at first; the constructor shows it after the settings are known, unless gbSmallScreen
    // is set.
    picControlBar->hide();

    connect(outTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // outTree_Click works out axis and window from the position, so the item clicked is turned
        // into its index in nodes_, which has the order in which the entries were added.
        for (std::size_t i = 0; i < nodes_.size(); ++i)
            if (nodes_[i] == item) outTree_Click(static_cast<int>(i));
    });
    // The tree always stays fully expanded.
    connect(outTree, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* item) { item->setExpanded(true); });
}

// The message panel on the left receives the program's status texts through the sink set in the
// constructor; the panel beside it shows the file name and takes the remaining width.
void MDIMain::buildStatusBar() {
    QStatusBar* picStatusBar = statusBar();
    picStatusBar->setObjectName("picStatusBar");
    picStatusBar->setSizeGripEnabled(false);
    paintBackground(*picStatusBar, kStatusBarGrey);
    lblMessage = new QLabel(picStatusBar);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setFrameShape(QFrame::Panel);
    lblMessage->setFrameShadow(QFrame::Sunken);
    lblMessage->setMinimumWidth(px(3915));
    lblFilename = new QLabel(picStatusBar);
    lblFilename->setObjectName("lblFilename");
    lblFilename->setFrameShape(QFrame::Panel);
    lblFilename->setFrameShadow(QFrame::Sunken);
    picStatusBar->addWidget(lblMessage);
    picStatusBar->addWidget(lblFilename, 1);
}

void MDIMain::restorePlacement() {
    if (gnWindowStatus != 0) return;  // maximised as designed, also after a minimised exit
    // The stored values are in twips and are turned into pixels here; placement() does the
    // reverse, so position and size come back on a later start.
    setGeometry(static_cast<int>(platform::twipsToPixels(gnWindowLeft)),
                static_cast<int>(platform::twipsToPixels(gnWindowTop)),
                static_cast<int>(platform::twipsToPixels(gnWindowWidth)),
                static_cast<int>(platform::twipsToPixels(gnWindowHeight)));
}

WindowPlacement MDIMain::placement() const {
    WindowPlacement stored;
    // Uses the coding that gnWindowStatus is tested by: 0 normal, 1 minimised, 2 maximised.
    stored.status = isMinimized() ? 1 : (isMaximized() ? 2 : 0);
    // For a minimised or maximised window the rectangle it would return to is stored, not the one
    // on the screen. Where Qt has no valid normal rectangle the current one is taken.
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    stored.left = static_cast<int>(platform::pixelsToTwips(normal.x()));
    stored.top = static_cast<int>(platform::pixelsToTwips(normal.y()));
    stored.width = static_cast<int>(platform::pixelsToTwips(normal.width()));
    stored.height = static_cast<int>(platform::pixelsToTwips(normal.height()));
    return stored;
}

void MDIMain::mSubSetColorScheme() {
    // With 256 colours or fewer the window keeps its default colours.
    if (gnDisplayColors <= 256) return;
    mdiArea->setBackground(kGreyWindow);
    paintBackground(*outTree, kGreyWindow);
    if (auto* treePanel = findChild<QWidget*>("vseControlBar_1"))
        paintBackground(*treePanel, kGreyWindow);
}

// Sets all captions from the string table again, at the start and after a change of language.
// Entries with a literal caption and the recent files are left as they are.
void MDIMain::mSubSetCaptions() {
    setWindowTitle(uiText(31));
    gsDecimalSeparator = msFctGetDecimalSeparator();
    for (const Command& command : commands()) {
        if (command.text <= 0) continue;
        if (QAction* found = action(command.name)) found->setText(uiText(command.text));
    }
    // The same names and numbers as in buildCommands: a menu added there needs an entry here as
    // well, or its title stays in the old language.
    const std::array<std::pair<const char*, int>, 5> menus{{{"mnuFile", 510},
                                                            {"mnuAxis", 538},
                                                            {"mnuUnits", 526},
                                                            {"mnuWindowList", 530},
                                                            {"mnuHelp", 535}}};
    for (const auto& [name, caption] : menus) menu(name)->setTitle(uiText(caption));
}

// Shows or hides the tool bars and the status bar as the settings say. It is called at the start
// and handed to the options dialog, so changed settings can take effect at once.
void MDIMain::MDIForm_Resize() {
    vseTopToolbar->setVisible(gbShowTaskbar);
    MnuBand1->setVisible(gbShowTaskbar);
    statusBar()->setVisible(gbShowMessageBar);
}

// The work is queued with a zero delay, so the window finishes handling its activation before
// databases are opened and dialogs shown. It may be queued more than once; Form_Activate lets one
// run through.
bool MDIMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && firstActivation_)
        QTimer::singleShot(0, this, &MDIMain::Form_Activate);
    return QMainWindow::event(event);
}

void MDIMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Not every desktop activates a window that shows itself; the first activation runs anyway.
    if (firstActivation_) QTimer::singleShot(0, this, &MDIMain::Form_Activate);
}

void MDIMain::Form_Activate() {
    // firstActivation_ ends the start for good and activating_ covers the time it runs. Events are
    // processed and a dialog is shown below, and both can bring further activations while the
    // first one is still at work.
    if (!firstActivation_ || activating_) return;
    activating_ = true;
    platform::doEvents();
    platform::setMousePointer(platform::kPointerHourglass);
    mSubResetAxisSlots();
    lblMessage->setText(uiText(88));
    platform::doEvents();
    // The steps run from left to right, and the first one that fails keeps the later ones from
    // running.
    if (endsProgram(mbFctOpenSystemDatabase()) || endsProgram(mbFctLoadUnitList()) ||
        endsProgram(mbFctLoadConversionFactors()) || endsProgram(mbFctLoadParameterSetup()) ||
        endsProgram(mbFctReadFunctionalitySettings()))
        return;
    // A registered catalog that cannot be opened has been reported; it is left out and taken
    // off the list, so it cannot stop this start or the next one.
    if (!mbFctOpenCatalogDatabases(true)) mSubDropUnopenedCatalogs();
    // Without a settings file there are no registrations to go by, so the manufacturers found are
    // collected and the default set is registered.
    if (!gbIniFileRead) {
        mSubCollectUserManufacturers();
        mSubSetDefaultRegistrations();
    }
    mSubUpdateRecentFileMenu(kRecentSeparator);
    mSubInitMechanismClipboard();
    lblMessage->clear();
    platform::setMousePointer(platform::kPointerDefault);
    // Either starts with a new axis straight away or lets the user choose in the file list.
    if (gbLoadDefaultAxis) {
        mnuAxisSub_Click(0);
    } else {
        firstActivation_ = false;
        // Set before the dialog opens: when it is closed without a choice, choice 0 with an empty
        // name remains and nothing is opened.
        startChoice_ = 0;
        startFile_.clear();
        frmOpenFileList dialog(
            [this](const std::string& file, int status) { mSubSetAppFile(file, status); }, this);
        platform::runModalDialog(dialog);
        // 0 opens the file named in the list, 1 leads to the file dialog, 2 starts a new axis, and
        // other values leave the window empty.
        switch (startChoice_) {
            case 0:
                // A dialog closed without a choice leaves no file to open.
                if (!startFile_.empty()) mSubOpenApplicationFile(startFile_);
                break;
            case 1:
                mnuFileFunction_Click(1);
                break;
            case 2:
                mnuAxisSub_Click(0);
                break;
            default:
                break;
        }
    }
    if (gbCustomization) action("mnuFileFunction_8")->setVisible(false);
    platform::doEvents();
    platform::setMousePointer(platform::kPointerDefault);
    firstActivation_ = false;
    activating_ = false;
}

// Called by the start dialog to hand over its result; the file is not opened until the dialog has
// closed and Form_Activate reads the two values.
void MDIMain::mSubSetAppFile(const std::string& sFilename, int nStatus) {
    startChoice_ = nStatus;
    startFile_ = sFilename;
}

// True while the catalogs are in use. The commands test it ahead of the save question, so the user
// is not asked about saving for a command that will not run.
bool MDIMain::refusedWhileSearching() const { return mbFctCatalogsInUse(); }

void MDIMain::closeEvent(QCloseEvent* event) {
    // exitProgram has already asked about saving and cleared the axes before it closes the window.
    // Just a close that comes from elsewhere goes through these steps here.
    if (!exiting_) {
        // The user closes the window.
        if (isMinimized()) showNormal();
        // busy_ is set while mnFctOpenAxis creates windows and processes events in between. A
        // close arriving then is refused, as it would remove windows that are still being built.
        if (busy_ || refusedWhileSearching() || mnFctUpdateDataToFile(true) == 2) {
            event->ignore();
            return;
        }
        mSubClearApplication();
    }
    MDIForm_Unload();
    event->accept();
}

void MDIMain::MDIForm_Unload() {
    // Both closeEvent and the destructor come here; the flag makes the second call do nothing, so
    // the settings are not written and the databases not closed twice.
    if (unloaded_) return;
    unloaded_ = true;
    mSubWriteIniFile(gsAppPath + "Quantello.Ini");
    // The windows go before the databases, so none of them is still open when the databases close.
    mSubUnloadAllAxisWindows();
    platform::doEvents();
    unloadProgressWindow();
    mSubCloseSystemDatabase();
    mSubCloseCatalogDatabases(false);
}

// Finds an action by its object name at any depth below the window and gives null for an unknown
// name. Callers whose names come from outside test for that.
QAction* MDIMain::action(const QString& name) const { return findChild<QAction*>(name); }

QMenu* MDIMain::menu(const QString& name) const { return findChild<QMenu*>(name); }

void MDIMain::mnuFileFunction_Click(int index) {
    // Item 14, for example, opens entry 2 of the recent list, the third one.
    if (index >= kFirstRecentItem && index < kFirstRecentItem + kRecentFiles) {
        // The file clicked, taken before the save question: a Save As there puts its new name
        // first in the list, and the clicked place then holds another file.
        const std::string file = gaRecentFiles[static_cast<std::size_t>(index - kFirstRecentItem)];
        if (refusedWhileSearching() || mnFctUpdateDataToFile(true) == 2) return;
        mSubOpenApplicationFile(file);
        return;
    }
    switch (index) {
        case 0:
            if (refusedWhileSearching() || mnFctUpdateDataToFile(true) == 2) return;
            // The menus are off while the old axes go and the new one is built, as events are
            // processed in between and another command could start.
            mSubEnableMainMenus(false);
            // Entry 2 of the tree is the first window of the first axis: entry 0 is the root and
            // entry 1 the axis itself.
            gnPreviousTreeNodeIndex = 2;
            gnTreeNodeIndex = 2;
            mSubClearApplication();
            newAxis();
            mSubEnableSaveCommands();
            mSubEnableMainMenus(true);
            return;
        case 1:
            openApplication();
            return;
        case 2:
            saveApplication();
            return;
        case 3:
            saveApplicationAs();
            return;
        case 6:
            mbFctShowPrintSetup(this);
            return;
        case 8:
            showDatabaseRegistration();
            return;
        case 9:
            showOptions(frmOptions::kMiscTab);
            return;
        case 23:
            exitProgram();
            return;
        default:
            return;
    }
}

void MDIMain::showDatabaseRegistration() {
    // A running search reads the catalogs that registration closes and reopens.
    if (refusedWhileSearching()) return;
    frmSelDatabases dialog(this);
    platform::runModalDialog(dialog);
}

void MDIMain::showOptions(int nTab) {
    // The dialog receives MDIForm_Resize as a callback, through which it can have the tool bars
    // and the status bar shown or hidden while it is open.
    frmOptions dialog([this] { MDIForm_Resize(); }, this);
    platform::doEvents();
    dialog.selectTab(nTab);
    platform::runModalDialog(dialog);
}

void MDIMain::openApplication() {
    if (refusedWhileSearching() || mnFctUpdateDataToFile(true) == 2) return;
    // An empty listing means that the folder is gone or holds no files; the dialog then starts in
    // the program's folder.
    if (platform::listFiles(gsLastUsedPath, "*.*").empty()) gsLastUsedPath = gsAppPath;
    CommonDialog dialog;
    dialog.Flags = kOpenDialogFlags;
    dialog.DefaultExt = "Dat";
    dialog.FileName = kCancelledName;
    dialog.Filter = msFctResText(97);
    dialog.InitDir = gsLastUsedPath;
    dialog.DialogTitle = msFctResText(387);
    mbFctShowFileDialog(dialog, kDialogActionOpen);
    // Passed on without a test: a cancelled dialog returns the proposed name, which
    // mSubOpenApplicationFile ignores.
    mSubOpenApplicationFile(dialog.FileName);
}

// The name is taken by value: a caller may pass an entry of the recent list, which the open
// reorders.
void MDIMain::mSubOpenApplicationFile(std::string sFile) {
    if (sFile == kCancelledName || sFile.empty()) return;
    // The folder is remembered before reading, so the next dialog starts there even when the file
    // turns out to be unreadable.
    gsLastUsedPath = msFctFolderOfPath(sFile);
    // The reader replaces the axes only once it has read the whole file. A missing, damaged or
    // foreign file is reported and leaves the open application, its windows and its name as
    // they were, so choosing a wrong file never costs the user the work in front of them.
    if (!mbFctReadApplicationFile(sFile)) {
        mSubBuildProjectTree();
        return;
    }
    // Lasts until the end of the method, so the old windows going and the new ones being created
    // and arranged are drawn as one change.
    const FrameAreaHeld held(*mdiArea);
    mSubUnloadAllAxisWindows();
    gsAppFile = sFile;
    mSubAddRecentFile(sFile);
    mSubUpdateRecentFileMenu(kRecentSeparator);
    int length = kOpenLabelLength;
    showFileName(msFctShortenPath(sFile, length));
    // From here until the axes stand the menus are off, since creating the windows processes
    // events.
    mSubEnableMainMenus(false);
    mSubOpenAllAxes();
    // The axis windows complete on opening what a file leaves open (a Quick Setup it holds
    // none of): the file as the user sees it is the unchanged one.
    mSubTakeBaseline();
    mSubEnableSaveCommands();
    mSubEnableMainMenus(true);
    mSubActivateFirstAxis(true);
}

// Returns true when a file was written. mnFctUpdateDataToFile depends on this to stop a command
// whose save did not happen.
bool MDIMain::saveApplication() {
    if (gsAppFile.empty()) return saveApplicationAs();
    if (!mbFctWriteApplicationFile(gsAppFile)) return false;
    mSubTakeBaseline();
    return true;
}

bool MDIMain::saveApplicationAs() {
    if (platform::listFiles(gsLastUsedPath, "*.*").empty()) gsLastUsedPath = gsAppPath;
    CommonDialog dialog;
    dialog.Flags = kSaveDialogFlags;
    dialog.DefaultExt = "Dat";
    dialog.FileName = kCancelledName;
    dialog.Filter = msFctResText(97);
    dialog.InitDir = gsLastUsedPath;
    dialog.DialogTitle = msFctResText(388);
    mbFctShowFileDialog(dialog, kDialogActionSaveAs);
    if (dialog.FileName == kCancelledName) return false;
    // The name, label, tree and recent list take the new file only once it has been written,
    // so they never offer a file that does not exist.
    if (!mbFctWriteApplicationFile(dialog.FileName)) return false;
    gsAppFile = dialog.FileName;
    int length = kSaveAsLabelLength;
    showFileName(msFctShortenPath(gsAppFile, length));
    mSubBuildProjectTree();
    gsLastUsedPath = msFctFolderOfPath(gsAppFile);
    mSubAddRecentFile(gsAppFile);
    mSubUpdateRecentFileMenu(kRecentSeparator);
    // What was just written becomes the unchanged state, so the next command does not ask about
    // saving.
    mSubTakeBaseline();
    return true;
}

void MDIMain::exitProgram() {
    if (refusedWhileSearching() || mnFctUpdateDataToFile(true) == 2) return;
    mSubClearApplication();
    // Set before close(), which runs closeEvent at once; without it the user would meet the save
    // question path a second time.
    exiting_ = true;
    close();
}

// Supplies the steps for the end of the desktop session, whether the program is busy, whether axes
// changed and how to ask for saving; commitForSessionEnd decides on their order.
void MDIMain::mSubEndSession(SessionEndRequest& request) {
    SessionEndSteps steps;
    steps.busy = [this] { return busy_ || refusedWhileSearching(); };
    steps.modified = [] { return mnFctAxesModified() != 0; };
    steps.askToSave = [this](bool bCancelButton) { return mnFctUpdateDataToFile(bCancelButton); };
    commitForSessionEnd(request, steps);
}

// Returns the user's answer, or No without a question when nothing has changed, so that callers
// simply go on. bCancelButton leaves out the Cancel button, but a failed save still returns the
// cancel answer.
int MDIMain::mnFctUpdateDataToFile(bool bCancelButton) {
    if (mnFctAxesModified() == 0) return platform::kAnswerNo;
    int result = showMessage(
        {.level = platform::kLevelQuery,
         .buttons = bCancelButton ? platform::kButtonsYesNoCancel : platform::kButtonsYesNo,
         .textNumber = 96,
         .code = 4001});
    // A save that wrote nothing (failed, or its dialog cancelled) cancels the caller's command.
    if (result == platform::kAnswerYes && !saveApplication()) result = platform::kAnswerCancel;
    return result;
}

void MDIMain::showFileName(const std::string& sName) {
    lblFilename->setText(QString::fromStdString(sName));
    // The main window takes its least width from the status bar's own least width only, so
    // that is kept wide enough for the message panel and the name beside it.
    QLayout* panels = statusBar()->layout();
    // The sizes worked out for the previous name are dropped first, otherwise the minimum below
    // would still fit the old text.
    panels->invalidate();
    panels->activate();
    statusBar()->setMinimumWidth(panels->minimumSize().width());
}

// Removes file name, axes and windows without asking; callers put the save question first.
void MDIMain::mSubClearApplication() {
    gsAppFile.clear();
    showFileName("");
    mSubClearAllAxes();
    mSubUnloadAllAxisWindows();
}

// Switches the five menus and the tools together. The menus are switched as a whole, so the state
// of their single items survives.
void MDIMain::mSubEnableMainMenus(bool bEnabled) {
    for (const char* name : {"mnuAxis", "mnuFile", "mnuHelp", "mnuUnits", "mnuWindowList"})
        menu(name)->menuAction()->setEnabled(bEnabled);
    for (const char* name : {"vseToolNew", "vseToolOpen", "vseToolSave", "vseToolHelp"})
        if (QAction* tool = action(name)) tool->setEnabled(bEnabled);
    // The save tool follows the save commands while the menus are on.
    if (bEnabled) action("vseToolSave")->setEnabled(action("mnuFileFunction_2")->isEnabled());
}

void MDIMain::mSubEnableSaveCommands() {
    // The Save tool is included, since it is an action of its own and does not follow the menu
    // item by itself.
    for (const char* name :
         {"mnuFileFunction_2", "mnuFileFunction_3", "mnuFileFunction_5", "vseToolSave"})
        action(name)->setEnabled(true);
}

// Creates the windows for an axis that already exists in the data and returns its slot. newAxis
// calls it after adding the axis, mSubOpenAllAxes once for each axis read from the file.
int MDIMain::mnFctOpenAxis() {
    busy_ = true;
    const int slot = mnFctCreateAxisWindows();
    platform::doEvents();
    // The first axis alone sets the unchanged state: a fresh application with one untouched axis
    // then does not ask to be saved, while an axis added later does not reset what counts as
    // changed.
    if (mnFctGetAxisCount() == 1) mSubTakeBaseline();
    for (int i = 0; i < 4; ++i)
        action(QStringLiteral("mnuWindowsFunction_%1").arg(i))->setEnabled(true);
    platform::doEvents();
    busy_ = false;
    return slot;
}

void MDIMain::mSubOpenAllAxes() {
    const int count = mnFctGetAxisCount();
    for (int i = 0; i < count; ++i) {
        // Only five axes can have windows; the axes of a larger file beyond them stay unshown.
        if (mnFctFindFreeAxisSlot(false) == -1) break;
        mnFctOpenAxis();
    }
    mSubBuildProjectTree();
    mSubEnableSaveCommands();
    enableAxisItems();
}

void MDIMain::newAxis() {
    mSubEnableMainMenus(false);
    const int slot = mnFctFindFreeAxisSlot(false);
    if (slot == -1) {
        // All slots are taken: the user is told so and no axis is added. The menus are turned on
        // again below in either case.
        showMessage({.level = platform::kLevelWarning, .textNumber = 100, .code = 2001});
    } else {
        const FrameAreaHeld held(*mdiArea);
        // The axis has to be in the data before its windows are created, and the tree is built
        // after both.
        mSubAddAxis(slot);
        mnFctOpenAxis();
        mSubBuildProjectTree();
        if (AxisWindow* design = axisWindow(AxisWindowKind::Design, slot)) {
            // The maximised state and the activation belong to the frame around the design window,
            // not to the window itself.
            if (auto* frame = qobject_cast<QMdiSubWindow*>(design->parentWidget())) {
                frame->showMaximized();
                mdiArea->setActiveSubWindow(frame);
            }
            design->setFocus();
        }
        mSubEnableSaveCommands();
        enableAxisItems();
    }
    mSubEnableMainMenus(true);
}

void MDIMain::mnuAxisSub_Click(int index) {
    if (index == 0) {
        newAxis();
        return;
    }
    // Items 1, 2, 3 and 5 open the axis control dialog in the mode of their index.
    constexpr std::array kCaptions{0, 101, 102, 103, 0, 104};
    // Item 4 is the separator and has no dialog; the 0 entries in the list above keep the captions
    // in step with the index, so item 5 gets caption 104.
    if (index < 1 || index > 5 || index == 4) return;
    // Deleting is the one mode held back while a search uses the catalogs.
    if (index == frmAxisControl::kDeleteAxis && refusedWhileSearching()) return;
    // This pointer turns null if the dialog deletes the window, which is how the loss is noticed
    // afterwards.
    QPointer<QMdiSubWindow> front = mdiArea->activeSubWindow();
    const bool frontMaximised = front && front->isMaximized();
    // Kept apart from the pointer: after the dialog a null pointer alone could also mean that
    // there was no window in front to begin with.
    const bool hadFront = front;
    frmAxisControl dialog(this);
    dialog.setWindowTitle(uiText(kCaptions[static_cast<std::size_t>(index)]));
    // The tag tells the dialog its mode.
    dialog.setTag(QString::number(index));
    platform::runModalDialog(dialog);
    // A deleted axis may take the window in front with it: the windows are then arranged as
    // after opening an application, the first axis's design window in front, maximised when the
    // window in front was.
    if (hadFront && !front) mSubActivateFirstAxis(frontMaximised);
}

void MDIMain::enableAxisItems() {
    for (int item : {1, 2, 3, 5})
        action(QStringLiteral("mnuAxisSub_%1").arg(item))->setEnabled(true);
}

void MDIMain::mnuUnits_Click() {
    // Offers the unit system that is not in use: with gnUnitSystem at 0 the first item is off and
    // the second on.
    action("mnuUnitsFunction_0")->setEnabled(gnUnitSystem != 0);
    action("mnuUnitsFunction_1")->setEnabled(gnUnitSystem == 0);
}

void MDIMain::mnuUnitsFunction_Click(int index) {
    if (index == 0 || index == 1) {
        // The index of the first two items is the number of the unit system itself.
        gnUnitSystem = index;
        mSubUpdateAllWindowsToUnits();
        return;
    }
    if (index == 3) {
        // The dialog receives the refresh as a callback, so open windows can show changed units
        // without waiting for the dialog to close.
        frmUnits dialog(
            Program::Sizing, [] { mSubUpdateAllWindowsToUnits(); }, this);
        platform::runModalDialog(dialog);
    }
}

void MDIMain::mnuWindowsFunction_Click(int index) {
    switch (index) {
        case 0:
            cascadeChildWindows(*mdiArea);
            return;
        case 1:
            tileChildWindows(*mdiArea, true);
            return;
        case 2:
            tileChildWindows(*mdiArea, false);
            return;
        case 3:
            arrangeChildIcons(*mdiArea);
            return;
        default:
            return;
    }
}

void MDIMain::mnuHelpFunction_Click(int index) {
    if (index == 0) {
        mSubShowHelpTopic("Welcome.htm");
        return;
    }
    if (index == 1) {
        frmAbout about(this);
        platform::runModalDialog(about);
    }
}

void MDIMain::mnuLanguage_Click(int index) {
    if (index < 0 || index >= static_cast<int>(kLanguageOffsets.size())) return;
    const int offset = kLanguageOffsets[static_cast<std::size_t>(index)];
    // Choosing the current language again must not reach the lines below, which close the open
    // application.
    if (offset == gnLanguageOffset) return;
    // The change of language clears all axes, so the save question comes first and a cancel leaves
    // language and work as they are.
    if (mnFctUpdateDataToFile(true) == 2) return;
    gnPreviousTreeNodeIndex = -1;
    gnTreeNodeIndex = -1;
    mSubClearApplication();
    mSubBuildProjectTree();
    action(QStringLiteral("mnuLanguage_%1").arg(index))->setChecked(true);
    gnLanguageOffset = offset;
    mSubSetCaptions();
}

void MDIMain::outTree_Click(int nIndex) {
    if (nIndex <= 0) return;
    std::vector<int> ids;
    const int count = mnFctGetAxisIDs(ids);
    // Each axis takes six entries, its own and five windows, after the root at 0. Entry 9 gives (9
    // - 1) / 6 = 1, the second axis, and a remainder of 2, its second window kind; a remainder of
    // 0 is the axis entry, which opens nothing.
    const int position = mnFctIntegerQuotient(nIndex - 1, 6);
    const int kind = mnFctModulo(nIndex - 1, 6);
    if (kind == 0 || position >= count) return;
    AxisWindow* window =
        axisWindow(static_cast<AxisWindowKind>(kind - 1), ids[static_cast<std::size_t>(position)]);
    if (!window) return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        // Activating a minimised frame would leave it minimised, so it is restored first.
        if (frame->isMinimized()) frame->showNormal();
        mdiArea->setActiveSubWindow(frame);
    }
    window->setFocus();
}

void MDIMain::setMenuItemVisible(int nIndex, bool bVisible) {
    if (QAction* item = action(QStringLiteral("mnuFileFunction_%1").arg(nIndex)))
        item->setVisible(bVisible);
}

void MDIMain::setMenuItemCaption(int nIndex, const std::string& sCaption) {
    if (QAction* item = action(QStringLiteral("mnuFileFunction_%1").arg(nIndex)))
        item->setText(QString::fromStdString(sCaption));
}

void MDIMain::setToolVisible(const std::string& sTool, bool bVisible) {
    if (QAction* tool = action(QString::fromStdString(sTool))) tool->setVisible(bVisible);
}

void MDIMain::setToolChecked(const std::string& sTool, bool bChecked) {
    if (QAction* tool = action(QString::fromStdString(sTool))) {
        // Qt ignores setChecked on an action that is not checkable, so this has to come first.
        tool->setCheckable(true);
        tool->setChecked(bChecked);
    }
}

void MDIMain::setToolCaption(const std::string& sTool, const std::string& sCaption) {
    if (QAction* tool = action(QString::fromStdString(sTool)))
        tool->setText(QString::fromStdString(sCaption));
}

void MDIMain::recalcLayout() { MnuBand1->adjustSize(); }

void MDIMain::clear() {
    outTree->clear();
    // Clearing the tree deletes its items; the list must be emptied with it or it would hold
    // pointers to deleted items.
    nodes_.clear();
}

void MDIMain::addNode(const std::string& sText, int nIndent) {
    QTreeWidgetItem* parentItem = nullptr;
    // The parent is the entry added last whose indent is one less. After entries of indent 0, 1,
    // 2, 2, a new one of indent 1 goes under the first. Entries of indent 0, or without a matching
    // parent, stand at the top level.
    for (auto it = nodes_.rbegin(); it != nodes_.rend() && nIndent > 0; ++it) {
        if (static_cast<int>((*it)->data(0, Qt::UserRole).toInt()) == nIndent - 1) {
            parentItem = *it;
            break;
        }
    }
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(outTree);
    item->setText(0, QString::fromStdString(sText));
    // The indent is stored with the item because the search above reads it from earlier entries.
    item->setData(0, Qt::UserRole, nIndent);
    item->setIcon(0, plainEntryPicture());
    // The position in this list is the node number used by outTree_Click and setNodePicture, so
    // entries have to be added from top to bottom as they appear.
    nodes_.push_back(item);
}

void MDIMain::expandAll() { outTree->expandAll(); }

// Picture 2 marks an entry and makes it the current one; other numbers give the plain picture.
// Marking one entry does not unmark another. Returns false for a number outside the tree.
bool MDIMain::setNodePicture(int nNode, int nPicture) {
    if (nNode < 0 || nNode >= static_cast<int>(nodes_.size())) return false;
    QTreeWidgetItem* item = nodes_[static_cast<std::size_t>(nNode)];
    item->setIcon(0, nPicture == 2 ? markedEntryPicture() : plainEntryPicture());
    // Changes the selection without a click signal, so the window belonging to the entry is not
    // activated from here.
    if (nPicture == 2) outTree->setCurrentItem(item);
    return true;
}

#include "moc_MDIMain.cpp"
