#pragma once

// The units dialog: the unit system and, for each quantity, the unit in which the program shows
// and takes values. Okay stores the choices and re-reads the parameter catalogue; in the sizing
// program a change of the unit system then converts and redraws every axis.

#include <QDialog>
#include <array>
#include <functional>

#include "common/basProgram.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

class frmUnits : public QDialog {
    Q_OBJECT
  public:
    // unitSystemChanged runs after Okay when the unit system differs from the one before.
    explicit frmUnits(Program program, std::function<void()> unitSystemChanged = {},
                      QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void mSubFillUnitCombos();
    void mSubResetUnitCombos();
    void mSubStoreUnitSettings();
    void fillUnitCombos(bool bDefaults);
    void showSelectedSystemPage();
    void cmdCommand_Click(int index);

    Program program_;
    std::function<void()> unitSystemChanged_;
    bool firstActivation_ = true;
    QComboBox* cboUnit;
    std::array<QComboBox*, 3> cboGeneralUnits{};
    std::array<QComboBox*, 8> cboUSUnits{};
    std::array<QComboBox*, 8> cboMetricUnits{};
    QTabWidget* tabMain;
    std::array<QPushButton*, 3> cmdCommand{};
};
