#pragma once

// The Standard Data page of the motor data entry window: the window's four selection lists and
// below them the grid of the ten measures the sizing program selects a motor by, each shown in
// the unit the unit settings choose for it. An entry is judged whole when it ends and taken into
// the motor in the unit the catalog stores; the motor is then stored at once.

#include <QWidget>

#include "catalog/data/MotorEntry.h"
#include "catalog/ui/MotorPageParts.h"

class QGroupBox;
class QLayout;
class MotorEntryGrid;

class StandardDataPage : public QWidget {
    Q_OBJECT
  public:
    // lists: the window's selection lists, shown above the grid. motor and motorRead: the shown
    // motor's standard data with the user's edits and as read, which the window holds and
    // stores, as the page asks it after each entry.
    StandardDataPage(QLayout* lists, tMotorData& motor, tMotorData& motorRead,
                     catalog_ui::MotorPageHooks hooks, QWidget* parent = nullptr);

    // Lays out the grid: a row for each measure, with its unit.
    void mSubInitializeStandardDataGrid();
    // Reads the standard data of the motor the lists have chosen and shows it; zeros when the
    // catalog holds no such motor.
    void mSubReadStandardData(const tMotorNames& chosen);

  private:
    void standardDataEdited(int row, const QString& typed);

    tMotorData& motor_;
    tMotorData& motorRead_;
    catalog_ui::MotorPageHooks hooks_;

    QGroupBox* vseMotor;
    MotorEntryGrid* vsfMotor;
};
