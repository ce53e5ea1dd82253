#pragma once

// The motor family dialog: a family's name and its motor type. It shows the name and type it is
// given, its caption that of a new family or of adding or changing one; Okay with a name hands back
// the name (without blanks at its ends) and the chosen type, while Okay with blanks only says that
// a name is needed and keeps the dialog open; Cancel, Escape and the close box hand back what it
// was given.

#include <QDialog>
#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A family's name and motor type, as given to the motor family dialog and handed back by it.
struct FamilyEntry {
    std::string name;
    int motorType = 10;
};

class frmMotorFamily : public QDialog {
    Q_OBJECT
  public:
    // The dialog showing a family's name and motor type (10, a generic motor, for a new family),
    // with the caption of a new entry or of adding or changing one.
    frmMotorFamily(const FamilyEntry& shown, bool bNewEntry, QWidget* parent = nullptr);

    // Shows the dialog modally and gives the name and type it hands back.
    static FamilyEntry ask(const FamilyEntry& shown, bool bNewEntry, QWidget* parent);
    // What the dialog hands back so far: what it was given until Okay takes a typed name.
    const FamilyEntry& entry() const { return entry_; }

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
    int chosenMotorType_ = 10;
    FamilyEntry entry_;
};

// The motor type of each option, top to bottom.
extern const std::array<int, 9> kMotorFamilyTypes;
