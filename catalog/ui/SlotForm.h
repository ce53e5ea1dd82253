#pragma once

// The overview and data sheet windows as the slot tables hold them: a form hosted in a child
// window of the main window that takes its slot number, fills itself, re-reads the catalog and
// follows renames, and frees its slot when it closes.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "catalog/data/basWindowSlots.h"

class QMdiArea;
class QMdiSubWindow;

class SlotForm : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    // The slot number, as the window's tag; 0 before it has one.
    int tag() const { return tag_; }
    // Takes the slot and the item to show; the window fills itself as soon as pending events
    // have run (its first activation).
    void takeSlot(int nSlot);
    // Takes the motor a data sheet is asked to show; a window of another kind shows none.
    virtual void takeRequest(const DatasheetRequest& /*request*/) {}
    // Reads the catalog again in the current units.
    virtual void refreshFromCatalog() = 0;
    // Takes the new name of an item it shows or lies under.
    virtual void followRename(const tCatalogRename& tRename) = 0;

  protected:
    // Takes the names of what the window shows from the request or the tree's selection as they
    // stand when the window is opened.
    virtual void takeShownItem() = 0;
    // Fills the window with the item taken.
    virtual void firstActivation() = 0;
    // Frees the slot of the window's kind.
    virtual void releaseSlot() = 0;
    void closeEvent(QCloseEvent* event) override;

  private:
    int tag_ = 0;
    bool released_ = false;
};

// Hosts a form in a new child window of the area, for the slot tables.
std::shared_ptr<SlotWindow> hostSlotForm(QMdiArea& area, SlotForm* form);
