#pragma once

// The pick-motor dialog: one motor of the user catalogs, chosen by walking down catalog,
// manufacturer, motor family and product key. OK hands the choice over in the globals below;
// Cancel, Escape and the close box leave them as they were.

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

// The motor chosen in the dialog; the caller empties the product key before it opens the dialog
// and takes an empty product key afterwards as nothing picked.
extern std::string gsPickedDatabase;
extern std::string gsPickedManufacturer;
extern std::string gsPickedProductFamily;
extern std::string gsPickedProductKey;
// The motor type of the chosen family; -1 when it cannot be read.
extern int gnPickedMotorTypeID;

class frmPickMotor : public QDialog {
    Q_OBJECT
  public:
    explicit frmPickMotor(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void fillCatalogs();
    void fillManufacturers();
    void fillFamilies();
    void fillMotors();
    void pickAndClose();

    bool firstActivation_ = true;
    // The IDs behind the manufacturer and family lists, in list order.
    std::vector<int> manufacturerIDs_;
    std::vector<int> familyIDs_;

    QComboBox* cboDatabase_;
    QComboBox* cboManufacturer_;
    QComboBox* cboProductFamily_;
    QListWidget* lstMotors_;
    QPushButton* cmdOkay_;
    QPushButton* cmdCancel_;
};
