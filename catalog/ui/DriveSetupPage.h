#pragma once

// The Drive Setup page of the motor data entry window: the motor's drives in a grid, their
// torques in the unit chosen above it, and the standard drive. A drive added is stored at once;
// the others are stored with the motor. A drive name is refused where the catalog could not tell
// it from another drive of the motor.

#include <QWidget>
#include <string>
#include <vector>

#include "catalog/data/MotorEntry.h"
#include "catalog/ui/MotorPageParts.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class MotorEntryGrid;
class RowDeleteButtons;

class DriveSetupPage : public QWidget {
    Q_OBJECT
  public:
    // motor: the shown motor's standard data, which names its standard drive; drives: the shown
    // motor's drives, in the units they are stored in; both held by the window.
    DriveSetupPage(tMotorData& motor, std::vector<tDrive>& drives, RowDeleteButtons& deleteButtons,
                   catalog_ui::MotorPageHooks hooks, QWidget* parent = nullptr);

    void mSubInitDrivesGrid();
    // Reads the drives of the shown motor and shows them; bLoaded: the page was shown already,
    // so the torque unit list stays and the drives keep the places the user saw them in.
    void mSubLoadDrives(bool bLoaded);
    // Another motor is shown: a standard drive chosen for the motor left is forgotten.
    void forgetNewStandardDrive() { newStandardDriveRow_ = -1; }
    // Puts the drives, as held and as read, with those removed and the standard drive chosen,
    // into the edits the window stores.
    void addEditsTo(tMotorEdits& edits) const;
    // The window stored the edits: the standard drive chosen has its ID now.
    void editsStored(const tMotorEdits& edits) { newStandardDriveRow_ = edits.NewStandardDriveRow; }

  signals:
    // A drive was added to the catalog as it was entered.
    void drivesStored();
    // An edit of a drive is about to be taken.
    void driveEditing();
    // A drive was removed from the grid: its ID (0 or less for one not stored yet).
    void driveRemoved(int driveID);

  private:
    std::vector<tDrive> shownDrives() const;
    void mSubFillDrivesGrid();
    void mSubGetDrivesFromGrid();
    void driveCellEdited(int row, int column, const QString& text);
    void torqueUnitChosen();
    void deleteDrive();
    void setAsStandard();
    void showStandardDrive(const std::string& name, double voltage, bool withZeroVoltage);

    tMotorData& motor_;
    std::vector<tDrive>& drives_;  // in their stored units, shown in the unit chosen
    catalog_ui::MotorPageHooks hooks_;
    std::vector<tDrive> drivesRead_;
    std::vector<int> removedDriveIDs_;
    int newStandardDriveRow_ = -1;
    std::vector<int> torqueUnits_;

    QLabel* lblLabel_8;  // the standard drive's name and voltage
    QGroupBox* vseDrives;
    QComboBox* cboTorqueUnit;
    MotorEntryGrid* vsfDrives;
    QPushButton* vseSetStandard;
    QPushButton* vseDeleteDrive;
};
