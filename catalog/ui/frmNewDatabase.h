#pragma once

// The one-line name entry dialog: the name of a new catalog, or of a manufacturer or product key
// to add or change. It talks with its caller through gnNameEntryKind, gbNewEntryMode,
// gsNameEntryText and gbNameEntryOkay: Okay (or Enter) reports Okay and hands back the typed
// name without blanks at its ends, Cancel (or Escape) reports Cancel, the close box neither.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmNewDatabase : public QDialog {
    Q_OBJECT
  public:
    explicit frmNewDatabase(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void cmdOkay_Click();
    void cmdCancel_Click();

    QLabel* lblDatabase;
    QLineEdit* txtDatabase;
    QPushButton* vseCommand_0;
    QPushButton* vseCommand_1;
};

// Shows the name entry dialog modally (the catalog program's name entry for its data routines).
void mSubShowNameEntryDialog();
