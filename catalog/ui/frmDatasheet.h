#pragma once

// One motor of a user catalog as a printable data sheet: a header picture, the manufacturer,
// family and product key as titles, the standard drive and standard data in display units, the
// additional data, the comment and a disclaimer, previewed a page at a time at a zoom and
// printed through the print dialog.

#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "catalog/ui/SlotForm.h"
#include "common/ui/PagedDocument.h"

class MDIMain;
class PagePreview;
class QAction;
class QLabel;
class QPrinter;
class QToolBar;

class frmDatasheet : public SlotForm {
    Q_OBJECT
  public:
    explicit frmDatasheet(MDIMain& main, QWidget* parent = nullptr);
    ~frmDatasheet() override;

    // Builds the document anew: with bRefresh False the motor is first taken from an overview's
    // request or the tree's selection; with True the motor shown is read again.
    void mSubCreateDatasheet(bool bRefresh);
    // Asks through the print dialog and prints the document when the user confirms.
    void mSubPrintDatasheet();

    // The document as built last.
    const PagedDocument& document() const { return document_; }
    // The printer the sheet goes to; its choices last while the window is open.
    QPrinter& printer() { return *printer_; }

    // The motor of an overview's double click, shown instead of the tree's selection.
    void takeRequest(const DatasheetRequest& request) override;
    void refreshFromCatalog() override;
    void followRename(const tCatalogRename& tRename) override;

  protected:
    void takeShownItem() override;
    void firstActivation() override;
    void releaseSlot() override;

  private:
    void vseTool_Click(const QString& key);
    void mSubShowPageNumber();
    void mSubResetSheetFont();
    void mSubWriteSheetLine(const std::string& text);
    void mSubWriteSheetTitle(const std::string& text);
    // A rule across the body at that distance below the running position, which stays.
    void mSubDrawSheetRule(double distance);
    void mSubWriteSheetHeader();
    void mSubWriteMotorSheet(bool bRefresh);
    void determineMotor();
    void setFontSize(double size, bool bold);
    int defaultZoom() const;

    MDIMain& main_;
    QLabel* vseControl;
    QToolBar* vseBottonReportTools;
    QAction* vseToolZoomIn;
    QAction* vseToolZoomOut;
    QAction* vseToolZoomDefault;
    QAction* vseToolPrevPage;
    QAction* vseToolNextPage;
    PagePreview* vsPrinter;
    QImage reportHeaderPicture_;
    std::unique_ptr<QPrinter> printer_;
    PagedDocument document_;

    bool firstActivation_ = true;
    // Taken by the first determination of the motor.
    std::optional<DatasheetRequest> request_;
    std::string databaseFile_;
    std::string manufacturer_;
    std::string motorFamily_;
    std::string productKey_;
};
