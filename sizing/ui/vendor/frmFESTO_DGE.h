#pragma once

// The linear actuator selector: the DGE actuators of the vendor file narrowed by drive, size
// and stroke, the chosen variant's ordering code with its options and stroke, its inertia from
// the application data, and the actuator handed to the axis design window as a type 74
// mechanism through the mechanism clipboard; the dialog returns the applied load with it.

#include <QDialog>
#include <array>
#include <optional>
#include <vector>

#include "sizing/vendor/FestoDgeActuator.h"
#include "sizing/vendor/FestoDgeCatalog.h"
#include "sizing/vendor/FestoDgeOrderCode.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

class frmFESTO_DGE : public QDialog {
    Q_OBJECT
  public:
    explicit frmFESTO_DGE(QWidget* parent = nullptr);
    ~frmFESTO_DGE() override;

    // Shows the selector modally and gives the applied load of the actuator it left in the
    // mechanism clipboard, in the weight unit of the current unit system; nothing when it
    // handed none over.
    static std::optional<double> select(QWidget* parent);
    // The applied load of the actuator handed over; nothing until one is.
    const std::optional<double>& handedOverLoad() const { return handedOverLoad_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void chooseDrive(int index);
    void chooseSize();
    void chooseStroke();
    void refreshChoices();
    void fillFilterLists();
    void showChosenActuator();
    void showOptionSlots();
    void recalculateInertia();
    // The chosen actuator's inertia in kg·cm² for the entered stroke, carrying the given load.
    double actuatorInertia(const tActuatorData& actuator, double dLoadKg);
    // Each commit takes the box's text only as a plain number (no minus), else refuses it whole
    // with a warning, shows the box's last value again and gives False.
    bool takeBoxText(QLineEdit* box);
    bool commitStroke();
    bool commitNumber(QLineEdit* box, bool angle);
    void transferActuator();
    void openOnlineCatalog();
    // The selected row shows one colour while the grid has the focus and another without it.
    void showChoicesFocus(bool bFocused);
    void sizeChoiceColumns();
    const tActuatorData* chosenActuator() const;

    FestoDgeDatabase database_;
    ActuatorFilters filters_;
    // The actuators matching the filters, in Index order: the grid's rows.
    std::vector<tActuatorData> actuators_;
    std::string driveFunction_;
    bool refilling_ = false;
    // True while a box's text is judged: the warning of a refusal takes the focus, which would
    // commit the box again.
    bool judging_ = false;
    std::optional<double> handedOverLoad_;

    QLabel* lblCatalog = nullptr;
    QFrame* ActiveBar1 = nullptr;
    std::array<QLabel*, 9> lblData{};
    QLineEdit* txtStroke = nullptr;
    std::array<QRadioButton*, 3> optDrive{};
    QComboBox* cboSize = nullptr;
    QComboBox* cboStroke = nullptr;
    QGroupBox* fraChoices = nullptr;
    QTableWidget* vsfChoices = nullptr;
    QComboBox* cboDriveHead = nullptr;
    QComboBox* cboGuide = nullptr;
    QComboBox* cboDriveShaftLeft = nullptr;
    QComboBox* cboDriveShaftRight = nullptr;
    QComboBox* cboSlide = nullptr;
    QCheckBox* chkAddDriveHead = nullptr;
    QComboBox* cboAddSlide = nullptr;
    QLineEdit* txtStrokeInput = nullptr;
    QComboBox* cboStrokeInput = nullptr;
    QLineEdit* txtLoadInput = nullptr;
    QLineEdit* txtInertia = nullptr;
    QLineEdit* txtThrustForce = nullptr;
    QLineEdit* txtAngle = nullptr;
};
