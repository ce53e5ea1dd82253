#pragma once

// The pick-motor dialog: one motor of the user catalogs, chosen by walking down catalog,
// manufacturer, motor family and product key. OK hands the choice back to the caller; Cancel,
// Escape and the close box hand back nothing.

#include <QDialog>
#include <optional>
#include <vector>

#include "sizing/design/DesignTableRules.h"

class QComboBox;
class QListWidget;
class QPushButton;

class frmPickMotor : public QDialog {
    Q_OBJECT
  public:
    explicit frmPickMotor(QWidget* parent = nullptr);

    // Shows the dialog modally and gives the motor chosen with OK; nothing when it was left
    // another way or OK found no motor in the list.
    static std::optional<PickedMotor> pick(QWidget* parent);
    // The motor chosen with OK; nothing until then.
    const std::optional<PickedMotor>& picked() const { return picked_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void fillCatalogs();
    void fillManufacturers();
    void fillFamilies();
    void fillMotors();
    void pickAndClose();

    bool firstActivation_ = true;
    std::optional<PickedMotor> picked_;
    // The IDs behind the manufacturer and family lists, in list order.
    std::vector<int> manufacturerIDs_;
    std::vector<int> familyIDs_;

    QComboBox* cboDatabase;
    QComboBox* cboManufacturer;
    QComboBox* cboProductFamily;
    QListWidget* lstMotors;
    QPushButton* cmdCommand_0;  // OK
    QPushButton* cmdCommand_1;  // Cancel
};
