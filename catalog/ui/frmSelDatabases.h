#pragma once

// The registration dialog: which catalog files of the program folder the catalog program opens.
// Available lists the catalog files not registered yet, Selected the registered ones; Add and
// Remove move files between them (Remove leaves the file on disk), New makes a user catalog from
// the template, Done reopens the catalogs and rebuilds the tree. The close box keeps the changed
// lists but reopens nothing.

#include <QDialog>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;

class frmSelDatabases : public QDialog {
    Q_OBJECT
  public:
    explicit frmSelDatabases(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void mSubFillDatabaseLists();
    void mSubAddSelectedDatabases();
    void mSubRemoveSelectedDatabases();
    void cmdNew_Click();
    void cmdDone_Click();

    std::array<QLabel*, 2> lblText{};
    std::array<QListWidget*, 2> lstDatabases{};
    QPushButton* vseCommand_0;
    QPushButton* vseCommand_2;
    QPushButton* vseCommand_3;
    QPushButton* vseCommand_4;
    bool firstActivation_ = true;
};
