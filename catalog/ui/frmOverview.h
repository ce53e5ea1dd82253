#pragma once

// The motors of one family of a user catalog side by side: a header with the family's name and
// the range of its rated and peak torques, and a grid of every product key with its standard
// data in display units. A double click on a motor opens its data sheet.

#include <string>

#include "catalog/ui/SlotForm.h"

class MDIMain;
class QFrame;
class QLabel;
class QTableWidget;

class frmOverview : public SlotForm {
    Q_OBJECT
  public:
    explicit frmOverview(QWidget* parent = nullptr);
    ~frmOverview() override;

    // Fills the whole window anew: with True the family is first taken from the tree's
    // selection, with False the family shown is read again.
    void mSubUpdateScreen(bool bGetInfoFromTree);
    // Sets up the grid's header and column widths for the panel's width; with True it first
    // empties every cell.
    void mSubInitializeMotorDataGrid(bool bClear);

    void refreshFromCatalog() override;
    void followRename(const tCatalogRename& tRename) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void takeShownItem() override;
    void firstActivation() override;
    void releaseSlot() override;

  private:
    void mSubFillMotorDataGrid();
    // Gives the grid's columns their shares of the panel's width.
    void fitColumns();
    void readTreeSelection();
    void vsfMotor_DblClick();
    std::string slotCaption() const;

    QFrame* vseControl_0;
    QLabel* lblMotorFamily_0;
    QFrame* linLine;
    QLabel* lblMotorFamily_1;
    QLabel* lblMotorFamily_2;
    QFrame* vseControl_1;
    QTableWidget* vsfMotor;

    bool firstActivation_ = true;
    std::string databaseFile_;
    std::string manufacturer_;
    std::string motorFamily_;
};
