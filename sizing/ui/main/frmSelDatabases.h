#pragma once

// The catalog registration dialog of the sizing program: the catalog files of the program
// folder that are not registered (Available) and the registered ones (Selected). Add registers
// the picked files in the user list, Remove takes the picked ones off their list; Done reopens
// the catalogs, adds the manufacturers of the catalogs added to the search scope and has every
// open motor selection window reload its lists. The close box keeps the changed lists and
// reopens nothing.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

class frmSelDatabases : public QDialog {
    Q_OBJECT
  public:
    explicit frmSelDatabases(QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void mSubFillDatabaseLists();
    void mSubAddSelectedDatabases();
    void mSubRemoveSelectedDatabases();
    void cmdDone_Click();

    bool firstActivation_ = true;
    // Catalogs added while an axis has its windows: they join the search scope at Done.
    std::vector<std::string> addedLater_;
    std::array<QListWidget*, 2> lstDatabases{};
    std::array<QPushButton*, 4> cmdCommand{};
};
