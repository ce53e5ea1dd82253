#pragma once

// The one-line name entry dialog: the name of a new catalog, or of a manufacturer or product key
// to add or change. Its captions follow the kind of name asked for and whether it is asked for a
// new entry or for adding or changing one. Okay (or
// Enter) reports Okay and hands back the typed name without blanks at its ends; with blanks only it
// says that a name is needed and stays open. Cancel (or Escape) reports Cancel, the close box
// neither.

#include <QDialog>
#include <string>

#include "catalog/data/basCatalogFiles.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmNewDatabase : public QDialog {
    Q_OBJECT
  public:
    // The dialog asking for a kind of name (a NameEntryKind), its box showing a name, with the
    // captions of a new entry or of adding or changing one.
    frmNewDatabase(int kind, const std::string& shown, bool bNewEntry, QWidget* parent = nullptr);

    // Shows the dialog modally and gives how it was left.
    static NameEntry ask(int kind, const std::string& shown, bool bNewEntry);
    // How the dialog was left so far: Okay with the name shown until the user decides.
    const NameEntry& entry() const { return entry_; }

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
    NameEntry entry_;
};
