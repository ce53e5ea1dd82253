#pragma once

// The motor family dialog: a family's name and its motor type. It reads gsNameEntryText,
// gnMotorTypeID and gbNewEntryMode when it opens; Okay with a name hands back the name (without
// blanks at its ends) and the chosen type; Cancel, Escape and the close box change nothing.

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmMotorFamily : public QDialog {
    Q_OBJECT
  public:
    explicit frmMotorFamily(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void cmdOkay_Click();
    void optMotorType_Click(int index);

    QLabel* lblDatabase;
    QLineEdit* txtDatabase;
    QGroupBox* fraFrame;
    std::array<QRadioButton*, 9> optMotorType{};
    QPushButton* vseCommand_0;
    QPushButton* vseCommand_1;
    int mnChosenMotorType = 10;
};

// The motor type of each option, top to bottom.
extern const std::array<int, 9> kMotorFamilyTypes;
