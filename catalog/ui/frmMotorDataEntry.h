#pragma once

// The motor data entry window: four lists choose one motor of a user catalog (catalog,
// manufacturer, family, product key) and five pages edit it: standard data, additional data,
// comment, drives and the speed/torque curves of each drive. Leaving a motor writes it as one
// change of its catalog, and only what the user changed: drives and curve points are held in the
// units they are stored in and only shown in the units chosen. The close box leaves as Close
// does. When that write fails the motor stays shown with the user's edits, unless its catalog
// takes no change any more (its file deleted or write-protected): closing then leaves after
// saying that the changes cannot be stored. Rows do not move under the user: a curve point keeps
// its row until it is entered, and the drives keep the order the user saw them in.
// The window keeps the lists, the tabs, the Comment page, storing and closing; the other pages
// are parts of their own (StandardDataPage, AdditionalDataPage, DriveSetupPage, PerformancePage).

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "catalog/data/CatalogReading.h"
#include "catalog/data/CatalogRows.h"
#include "catalog/data/MotorEntry.h"

class AdditionalDataPage;
class DriveSetupPage;
class PerformancePage;
class QComboBox;
class QLayout;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class RowDeleteButtons;
class StandardDataPage;
struct CurveCopyScope;

class frmMotorDataEntry : public QDialog {
    Q_OBJECT
  public:
    // The window with the first nLockLevel (0 to 4) of its lists fixed (catalog, manufacturer,
    // family, product key), whose name dialogs take the captions of a new entry or of adding or
    // changing one, as the main window's last New Entry or Modify left them.
    frmMotorDataEntry(int nLockLevel, bool bNewEntryMode, QWidget* parent = nullptr);
    ~frmMotorDataEntry() override;

    // The file name of the catalog chosen in the database list; "" when there is none.
    std::string msFctGetCurrentDatabaseFilename() const;
    // The ID and name of the chosen manufacturer; 0 (and the name untouched) when none.
    int mnFctGetCurrentManufacturerInfo(std::string& sManufacturer) const;
    // The families of the chosen manufacturer with their IDs and the chosen family's position.
    int mnFctGetProductFamilies(std::vector<std::string>& aNames, std::vector<int>& aIDs,
                                int& nCurrentIndex) const;
    // Writes the shown motor; False after a failure the writer has shown (nothing was stored).
    bool mSubWriteCurrentMotor();
    // Stores what the window holds as its Close does, an entry still open in a grid taken as
    // leaving its cell takes it, and stays as it is: open, on its page, the entry still open.
    // False after a failure the writer has shown; the edits are then still in the window.
    bool storeHeldEdits();

  protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildWindow();
    QLayout* buildLists();
    QWidget* buildCommentPage();
    void setCaptions();
    void connectControls();

    // Frame: first activation, the four lists and their selection chain, pages, New, closing.
    void firstActivation();
    void mSubFillDatabases(const std::string& sName);
    bool mbFctFillManufacturers(const std::string& sName);
    bool mbFctFillFamilies(const std::string& sName);
    bool mbFctFillProductKeys(const std::string& sName);
    void fillList(QComboBox& list, const std::vector<std::string>& names, int count,
                  const std::string& sName);
    void upperListChanged(int level);
    void productKeyChanged();
    void keepShownMotorAfterFailure(QComboBox& list, int shownPosition);
    // Writes the shown motor; False after a failure, shown with the note given after it. Kept
    // shown, the curve's grid keeps its rows where a point being entered stands out of order.
    bool writeShownMotor(int failureNote, bool keepShown = false);
    // Writes the shown motor as the window leaves it; False when that failed. When drives or
    // curves of the motor were stored while it was shown, it warns of the drives the sizing
    // program's search passes over.
    bool leaveMotor(int failureNote);
    // Why the catalog chosen takes no change now (mtFctCatalogBlock).
    catalog_rows::tCatalogBlock chosenCatalogBlock() const;
    // Warns when the catalog chosen takes no change: its file no longer exists, is
    // write-protected or is no catalog any more. A catalog changed by another program, which the
    // window has just read, is read again with every window, so that its edits are taken.
    void warnWhenCatalogTakesNoChange(const catalog_rows::tCatalogBlock& block);
    // Reads the shown motor again, with its lists and the page shown, writing nothing: its
    // catalog was read again, and what the window holds of it may name rows that now hold other
    // motors' data. A motor the catalog no longer holds is said to be gone, and the window
    // closes: no other motor takes its place under the user's typing.
    void readShownAgain();
    // Says that the catalog no longer holds the motor of those names, and closes the window.
    void leaveGoneMotor(const tMotorNames& names);
    void clearPageFlags();
    void setWindowCaption();
    void mSubSetNewButtons();
    void tabSwitched(int page);
    void newEntry(int button);
    void closeWithWrite();
    void unitSetup();
    tMotorNames shownNames() const;
    // The names the four lists have chosen now.
    tMotorNames chosenNames() const;
    // The names of the tree's selection as far as it goes: empty below the selected level.
    tMotorNames treeSelection() const;
    // Where Copy From offers curves: the catalog, manufacturer and families the lists show.
    CurveCopyScope curveCopyScope() const;

    // Comment page.
    void mSubReadComment();

    // Window state.
    // How many of the lists stay fixed, from the catalog list down.
    int lockLevel_ = 0;
    // The name dialogs take the captions of a new entry (True) or of adding or changing one.
    bool newEntryMode_ = false;
    bool firstActivation_ = true;
    bool addDataLoaded_ = false;
    bool commentLoaded_ = false;
    bool drivesLoaded_ = false;
    bool motorWritten_ = false;
    bool newCommandRefill_ = false;
    int shownDatabase_ = 0;
    int shownManufacturer_ = 0;
    int shownFamily_ = 0;
    int shownProductKey_ = 0;
    std::vector<std::string> manufacturerNames_;
    std::vector<int> manufacturerIDs_;
    std::vector<std::string> familyNames_;
    std::vector<int> familyIDs_;
    std::vector<std::string> productKeyNames_;
    std::vector<int> productKeyIDs_;

    tMotorData motor_;         // the shown motor's standard data as read, with the edits made
    tMotorData motorRead_;     // the shown motor's standard data as read or last stored
    std::string commentRead_;  // the shown motor's comment as read or last stored
    // The shown motor's drives in their stored units: the Drive Setup page edits them, the
    // Performance page shows their curves.
    std::vector<tDrive> drives_;
    bool drivesOrCurveStored_ = false;  // drives or curves of the shown motor stored since shown
    bool closeRefused_ = false;         // a Close has been kept back once by a failed store
    bool writing_ = false;              // the shown motor is being written
    bool closed_ = false;               // the window has been closed (Close, its close box)

    // Controls.
    QTabWidget* tabMotorData;
    QComboBox* cboDatabase;
    QComboBox* cboManufacturer;
    QComboBox* cboProductFamily;
    QComboBox* cboProductKey;
    QPushButton* vseNew[4];
    StandardDataPage* standardData_;
    AdditionalDataPage* additionalData_;
    QPlainTextEdit* txtComment;
    DriveSetupPage* driveSetup_;
    PerformancePage* performance_;
    QPushButton* vseUnitSetup;
    QPushButton* vseCommand_0;
    RowDeleteButtons* deleteButtons_;
    CatalogReadingFollower readingFollower_{[this] { readShownAgain(); }};
};
