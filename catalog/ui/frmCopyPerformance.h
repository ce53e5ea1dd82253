#pragma once

// The dialog that takes over the speed/torque curve of another motor of the same catalog and
// manufacturer as the motor data entry window shows: the user picks family, product key and
// drive; Okay closes it with the curve of the kind the window shows, which the window then takes.

#include <QDialog>
#include <string>
#include <vector>

#include "catalog/data/CatalogRecords.h"

class QComboBox;
class QLabel;
class QPushButton;

// Where the dialog offers curves: the catalog and the manufacturer of the motor the window
// shows, that manufacturer's families with the position of the one shown (-1: none), and the
// kind of curve the window shows.
struct CurveCopyScope {
    std::string database;
    std::string manufacturer;
    int manufacturerID = 0;
    std::vector<std::string> familyNames;
    std::vector<int> familyIDs;
    int familyIndex = -1;
    bool peakCurve = false;
};

class frmCopyPerformance : public QDialog {
    Q_OBJECT
  public:
    explicit frmCopyPerformance(const CurveCopyScope& scope, QWidget* parent = nullptr);

    // The curve chosen: its points in ascending speed, in their own units.
    const std::vector<tMotorPerformance>& curve() const { return curve_; }

  private:
    void familyChosen();
    bool mbFctFillSourceProductKeys();
    void productKeyChosen();
    void driveChosen();
    void readCurve(int driveId);

    std::string sourceDatabase_;
    std::string sourceManufacturer_;
    int sourceManufacturerID_ = 0;
    std::vector<std::string> sourceFamilyNames_;
    std::vector<int> sourceFamilyIDs_;
    std::vector<std::string> sourceProductKeys_;
    std::vector<int> sourceProductKeyIDs_;
    std::vector<tDrive> sourceDrives_;
    bool peakCurve_ = false;
    // The curve chosen: its points in ascending speed, in their own units.
    std::vector<tMotorPerformance> curve_;

    QComboBox* cboProductFamily;
    QComboBox* cboProductKey;
    QComboBox* cboDrives;
    QLabel* lblMotor[3];
    QPushButton* cmdOkay;
    QPushButton* cmdCancel;
};
