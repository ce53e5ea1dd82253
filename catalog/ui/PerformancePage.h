#pragma once

// The Performance page of the motor data entry window: the speed/torque curve of one drive of
// the motor, continuous or peak, as a grid of points in the units chosen above it and as a
// graph. The curve shown is held until another curve or drive is chosen, when it is stored; the
// window stores it with the motor too. A point keeps its row while it is entered and takes its
// place in order of speed once its row is left. Copy From takes the curve of another motor.

#include <QWidget>
#include <vector>

#include "catalog/data/MotorEntry.h"
#include "catalog/ui/MotorPageParts.h"

class ChartGraph;
class QComboBox;
class QPushButton;
class QRadioButton;
class MotorEntryGrid;
class RowDeleteButtons;

class PerformancePage : public QWidget {
    Q_OBJECT
  public:
    // drives: the shown motor's drives, held by the window, whose curves the page shows.
    PerformancePage(std::vector<tDrive>& drives, RowDeleteButtons& deleteButtons,
                    catalog_ui::MotorPageHooks hooks, QWidget* parent = nullptr);

    void mSubInitPerformanceGrid();
    // Another motor is shown: the page is filled again when it is next shown.
    void motorChanged() { performanceLoaded_ = false; }
    // The page comes into view: filled on its first view, the curve is held for the drive chosen.
    void pageShown();
    // The unit settings changed: the page is filled again and shows its curve in the new units.
    void unitsChanged();
    // Puts a curve held in order of speed, a point still being entered too.
    void orderHeldCurve();
    // Puts the curve held, in its stored units, into the edits the window stores; in the order
    // the grid shows it when the window is to stay as the user sees it.
    void addEditsTo(tMotorEdits& edits, bool inShownOrder) const;
    // The window stored the edits: the curve they stored counts as read.
    void editsStored(const tMotorEdits& edits) { pointsRead_ = edits.PointsRead; }
    // A drive is about to change: the curve held is stored first, and the page is filled again
    // from the catalog when next shown. A curve that cannot be stored stays held.
    void keepHeldCurveBeforeDriveEdit();
    // A drive was removed: a curve held for it goes with it, and the drive list follows.
    void forgetDrive(int driveID);

    // True when the page shows the peak curve.
    bool mbGetPeakPerformanceFlag() const;
    // Takes the points of a copied curve as the curve shown, in the units the page shows.
    void mSubCopyPerformanceProfile(const std::vector<tMotorPerformance>& aPoints);

  signals:
    // A curve the user changed was stored.
    void curveStored();

  private:
    void mSubLoadPerformance(bool bLoaded);
    void fillDrivesList();
    std::vector<tMotorPerformance> shownPoints() const;
    void mSubFillPerformanceGrid();
    void mSubGetPointsFromGrid();
    void mSubDrawPerformanceGraph();
    void pointCellEdited(int row, int column, const QString& text);
    // Puts the curve in order of speed; for each point's old place, its new one.
    std::vector<int> orderPoints();
    void pointRowChanged(int row, int column, int previousRow);
    void speedUnitChosen();
    void curveTorqueUnitChosen();
    void curveChanged();
    void driveChosen();
    void clearPerformance();
    void deletePoint();
    void copyPerformance();
    double selectedDriveVoltage() const;
    int selectedDriveID() const;
    bool writeHeldCurve();

    std::vector<tDrive>& drives_;
    catalog_ui::MotorPageHooks hooks_;
    bool performanceLoaded_ = false;              // the page has been filled for the motor shown
    std::vector<tMotorPerformance> performance_;  // in their stored units, shown in those chosen
    std::vector<tMotorPerformance> pointsRead_;
    bool peakCurve_ = false;
    int performanceDriveID_ = 0;
    std::vector<int> curveTorqueUnits_;
    std::vector<int> speedUnits_;
    std::vector<int> driveListIDs_;  // drive ID behind each entry of cboDrives
    // Where the point of each grid row stands after the last edit took the grid back: a point
    // typed below the first empty row moves up into it.
    std::vector<int> pointRowAfterTake_;

    QComboBox* cboDrives;
    QRadioButton* optPeak[2];
    QComboBox* cboSpeed;
    QComboBox* cboTorque;
    MotorEntryGrid* vsfPerformance;
    ChartGraph* grpGraph;
    QPushButton* vseCopyPerformance;
    QPushButton* vseClearPerformance;
    QPushButton* vseDeletePerformance;
};
