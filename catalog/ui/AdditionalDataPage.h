#pragma once

// The Add. Data page of the motor data entry window: the lines of additional data the data sheet
// shows, each a parameter, its data and a unit typed in, chosen from the units of a quantity or
// none. Lines are added, changed and removed in the page; the window stores them with the motor.

#include <QWidget>
#include <vector>

#include "catalog/data/MotorEntry.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class AdditionalDataPage : public QWidget {
    Q_OBJECT
  public:
    explicit AdditionalDataPage(QWidget* parent = nullptr);

    // Fills the list of unit types and shows the units of the first.
    void fillUnitTypes();
    // Reads the additional data of the motor of those names and shows it, no line chosen.
    void mSubReadAdditionalData(const tMotorNames& names);
    // Puts the lines the page holds, and the lines as read, into the edits the window stores.
    void addEditsTo(tMotorEdits& edits) const;
    // The window stored the edits: the lines they stored count as read.
    void editsStored(const tMotorEdits& edits);

  protected:
    // A description box selects its text when it gets the focus; Enter moves on to the next box.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void mSubFillAddDataList();
    void unitTypeChosen(int entry);
    void mSubFillAddDataUnitCombo();
    void mSubShowAddDataUnit(int nUnitType, int nUnitID);
    void unitOptionChosen(int option);
    int chosenUnitOption() const;
    bool entryChecked(tMotorAddData& row);
    void submitAddData();
    void modifyAddData();
    void cancelAddData();
    void deleteAddData();
    void setAddDataState(bool modifying, bool rowChosen);

    std::vector<tMotorAddData> addData_;
    std::vector<tMotorAddData> addDataRead_;
    int addDataUnitType_ = 0;
    int addDataUnit_ = -1;
    std::vector<int> addDataUnits_;

    QLineEdit* txtDescription[3];
    QRadioButton* optUnitSetup[3];
    QWidget* fraUnitSetup;
    QComboBox* cboUnitSetup[2];
    QPushButton* vseSubmit;
    QPushButton* vseModify[2];
    QPushButton* vseDelete;
    QListWidget* lstData;
};
