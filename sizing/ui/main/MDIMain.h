#pragma once

// The sizing program's main window: menus, tool bar, the project tree in the control bar on the
// left, the status bar, and every axis window inside it. It loads the databases and catalogs on
// its first activation, offers the start choice, keeps the application's commands and shuts the
// program down cleanly.

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/design/DesignParameterPanel.h"
#include "sizing/ui/frame/MainWindowServices.h"
#include "sizing/ui/frame/basScreenControl.h"

class QAction;
class SessionEndRequest;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QDockWidget;

class MDIMain : public QMainWindow, public RecentFileMenu, public ProjectTree {
    Q_OBJECT
  public:
    // Loads the window: waits for the start-up window, restores the placement, runs the
    // first-run steps, builds menus, tool bar and tree, and shows itself.
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;

    // The first activation: databases, catalogs, recent files and the start choice. Later calls
    // do nothing.
    void Form_Activate();
    // The start dialog's choice: 0 open the file, 1 browse, 2 new axis.
    void mSubSetAppFile(const std::string& sFilename, int nStatus);
    // Applies the tool bar and status bar options (the options dialog calls it after Okay).
    void MDIForm_Resize();

    // The save prompt: 6 saved, 7 nothing to save or No, 2 Cancel (or a save that did not
    // happen). Callers that would drop the application go on only when it is not 2.
    int mnFctUpdateDataToFile(bool bCancelButton);
    // Opens an application file and one window set per axis.
    void mSubOpenApplicationFile(std::string sFile);
    // Forgets the application: no file, no axes, no axis windows.
    void mSubClearApplication();
    // The desktop session ends or is checkpointed: a changed application is offered for saving
    // with Yes and No (commitForSessionEnd). The application and its windows stay: when the session
    // manager then ends the program, the loops return, every command finishes, and the unload
    // runs as the main window is deleted after the program's loop.
    void mSubEndSession(SessionEndRequest& request);
    // Creates the window set of the next free slot and returns the slot.
    int mnFctOpenAxis();
    // Creates one window set per axis of the model.
    void mSubOpenAllAxes();

    // Commands of the menus and the tool bar, by the item index of their menu.
    void mnuFileFunction_Click(int index);
    void mnuAxisSub_Click(int index);
    void mnuUnitsFunction_Click(int index);
    void mnuWindowsFunction_Click(int index);
    void mnuHelpFunction_Click(int index);
    void mnuLanguage_Click(int index);
    // A click on the project tree entry of that index.
    void outTree_Click(int nIndex);

    // RecentFileMenu
    void setMenuItemVisible(int nIndex, bool bVisible) override;
    void setMenuItemCaption(int nIndex, const std::string& sCaption) override;
    void setToolVisible(const std::string& sTool, bool bVisible) override;
    void setToolChecked(const std::string& sTool, bool bChecked) override;
    void setToolCaption(const std::string& sTool, const std::string& sCaption) override;
    void recalcLayout() override;

    // ProjectTree
    void clear() override;
    void addNode(const std::string& sText, int nIndent) override;
    void expandAll() override;
    bool setNodePicture(int nNode, int nPicture) override;

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Command;
    static const std::vector<Command>& commands();

    void buildCommands();
    void buildControlBar();
    void buildStatusBar();
    // Shows the file's name in the status bar.
    void showFileName(const std::string& sName);
    void mSubSetColorScheme();
    void mSubSetCaptions();
    void restorePlacement();
    WindowPlacement placement() const;
    void mnuUnits_Click();
    void newAxis();
    // Each is true when the application was written.
    bool saveApplication();
    bool saveApplicationAs();
    void openApplication();
    void exitProgram();
    // The options dialog at a tab (also for the axis windows that open it).
    void showOptions(int nTab);
    void showDatabaseRegistration();
    // Axis items 1, 2, 3 and 5 work once the first window set exists, and stay on.
    void enableAxisItems();
    void mSubEnableMainMenus(bool bEnabled);
    void mSubEnableSaveCommands();
    // Writes the settings file and closes the axis windows, the progress window and the
    // databases, once.
    void MDIForm_Unload();
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // True while a catalog search uses what these commands would tear down.
    bool refusedWhileSearching() const;

    bool firstActivation_ = true;
    bool activating_ = false;
    bool busy_ = false;
    bool exiting_ = false;
    bool unloaded_ = false;
    int startChoice_ = 0;
    std::string startFile_;

    QMdiArea* mdiArea;
    QToolBar* vseTopToolbar;
    QToolBar* MnuBand1;
    QDockWidget* picControlBar;
    QTreeWidget* outTree;
    std::vector<QTreeWidgetItem*> nodes_;
    QLabel* lblMessage;
    QLabel* lblFilename;
    QMenu* mnuWindowList;
    std::vector<QAction*> windowListActions_;
    RecentFileMenu* previousRecentMenu_;
    ProjectTree* previousTree_;
    PlacementProvider previousPlacement_;
    StatusTextSink previousStatusSink_;
    OptionsDialogRunner previousOptionsRunner_;
    DatabaseDialogRunner previousDatabaseRunner_;
    AxisWindowFactory previousFactory_;
    DesignWindowLinks previousDesignLinks_;
};
