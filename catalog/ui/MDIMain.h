#pragma once

// The main window of the catalog program: the catalog tree in a panel on the left whose width
// the user drags, the hosted overview and data sheet windows on the right, the menus, the tool
// bar and a one-line status bar. Its commands create, rename and delete catalogs,
// manufacturers, families and product keys through the name dialogs and the catalog writers.

#include <QMainWindow>
#include <memory>

#include "catalog/data/CatalogReading.h"
#include "catalog/data/basWindowSlots.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QSplitter;
class QTreeWidgetItem;
class OutlineTree;
class SessionEndRequest;
class frmDatasheet;

class MDIMain : public QMainWindow {
    Q_OBJECT
  public:
    MDIMain();
    ~MDIMain() override;

    // The load: waits for the start-up window, prepares the settings file on a first run, sets
    // colours, captions and the panel width, shows the window, closes the start-up window and
    // queues the first activation.
    void Form_Load();
    // The first activation: opens the system database (False, after its message, when it or one
    // of its tables fails: the program must end, without the unload), the catalogs and the tree;
    // asks for catalogs when none is registered. Later activations do nothing.
    bool Form_Activate();

    // Menu commands by item index, as the menus and tools run them.
    void mnuFileFunction_Click(int nIndex);
    void mnuDataFunction_Click(int nIndex);
    void mnuViewFunction_Click(int nIndex);
    void mnuUnitsFunction_Click(int nIndex);
    void mnuWindowFunction_Click(int nIndex);
    void mnuHelpFunction_Click(int nIndex);

    // The desktop session ends or is checkpointed: the motor data entry window, when open, stores
    // its motor as its Close does and stays open; a store that failed stops the session from
    // ending where the user may be asked, so that the edits still in the window are not lost.
    // Nothing else is closed or written: when the session manager then ends the program, the
    // loops return, every command finishes, and the unload runs as the main window is deleted.
    void mSubEndSession(SessionEndRequest& request);

    // Enables the Print tool and menu item while a data sheet is the active child window.
    void mSubCheckPrintButton();
    // Sets the status text.
    void setStatusText(const QString& text);

    // A new family overview or data sheet in the child window area, for the slot tables.
    std::shared_ptr<SlotWindow> newOverviewWindow();
    std::shared_ptr<SlotWindow> newDatasheetWindow();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool firstActivation();
    // Writes the settings file and closes the child windows and the databases, once.
    void MDIForm_Unload();
    void buildMenus();
    void buildToolBar();
    void buildPanels();
    void connectTree();
    void mSubEnableTool(int nTool, bool bEnabled);
    void applyEnablingRules();
    void outTree_DblClick(QTreeWidgetItem* item);
    // A double click's opening or closing of a catalog, manufacturer or family (level type) and
    // the pictures that follow it.
    void toggleTreeNode(int index, int type);
    void viewEntry(int level);
    // Follows a reading of the catalogs: the tree is rebuilt with its branches as they were
    // opened and its selection on the same entry, and every overview and data sheet reads again
    // what it shows.
    void readCatalogsAgain();
    void mnuFile_Print();
    // The active child window when it is a data sheet; null otherwise.
    frmDatasheet* activeDatasheet() const;
    void relayoutOverviews();
    // Widens the tree panel, within its limits, until every name of the tree shows whole; a
    // wider panel stays as it is.
    void fitTreePanel();

    void newEntry(int level);
    void deleteEntry(int level);
    void modifyEntry(int level);
    // The Modify Data tool: the motor data entry window on a selected product key, else the
    // Modify command.
    void modifyData();
    // Shows the motor data entry window modally, fixing the first nLockLevel of its lists
    // (catalog, manufacturer, family, product key) at the tree's selection.
    void openMotorDataEntry(int nLockLevel);

    void mnuFile_Open();
    void mnuWindow_Open();
    void mnuUnits_Open();

    QAction* menuItem(const char* group, int index) const;

    OutlineTree* outTree;
    QSplitter* splitter;
    QWidget* picControlBar;
    QWidget* vseControlBar_0;
    QWidget* vseControlBar_1;
    QMdiArea* mdiArea;
    QWidget* picStatusBar;
    QLabel* lblMessage;
    QLabel* imgLogo;
    std::vector<QAction*> tools_;
    QAction* windowListSeparator_ = nullptr;
    std::vector<QAction*> listedWindows_;
    bool firstActivation_ = true;
    // The name dialogs' captions: those of a new entry after New Entry, of adding or changing one
    // after Modify (and before either); the motor data entry window's dialogs take them too.
    bool newEntryMode_ = false;
    bool activating_ = false;
    bool unloaded_ = false;
    CatalogReadingFollower readingFollower_{[this] { readCatalogsAgain(); }};
};

// Makes the catalog program's windows serve its data routines: the name entry dialog and the
// overview and data sheet windows.
void installCatalogWindows();
