#pragma once

// The dialog that takes over the speed/torque curve of another motor of the same catalog and
// manufacturer as the motor data entry window shows: the user picks family, product key and
// drive; Okay hands the curve of the kind the window shows to the window.

#include <QDialog>
#include <string>
#include <vector>

#include "catalog/data/CatalogRecords.h"

class QComboBox;
class QLabel;
class QPushButton;
class frmMotorDataEntry;

class frmCopyPerformance : public QDialog {
    Q_OBJECT
  public:
    frmCopyPerformance(frmMotorDataEntry& editor, QWidget* parent = nullptr);

  private:
    void familyChosen();
    bool mbFctFillSourceProductKeys();
    void productKeyChosen();
    void driveChosen();
    void readCurve(int driveId);
    void okay();

    frmMotorDataEntry& editor_;
    std::string sourceDatabase_;
    std::string sourceManufacturer_;
    int sourceManufacturerID_ = 0;
    std::vector<std::string> sourceFamilyNames_;
    std::vector<int> sourceFamilyIDs_;
    std::vector<std::string> sourceProductKeys_;
    std::vector<int> sourceProductKeyIDs_;
    std::vector<tDrive> sourceDrives_;
    // The curve chosen: its points in ascending speed, in their own units.
    std::vector<tMotorPerformance> curve_;

    QComboBox* cboProductFamily;
    QComboBox* cboProductKey;
    QComboBox* cboDrives;
    QLabel* lblMotor[3];
    QPushButton* cmdOkay;
    QPushButton* cmdCancel;
};
