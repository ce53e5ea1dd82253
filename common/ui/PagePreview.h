#pragma once

// The on-screen preview of a paged document: one page at a time at a zoom in percent of its
// printed size, with the page shown chosen by the window that holds it.

#include <QWidget>
#include <memory>

#include "common/ui/PagedDocument.h"

class QPrinter;
class QPrintPreviewWidget;

class PagePreview : public QWidget {
    Q_OBJECT

  public:
    explicit PagePreview(QWidget* parent = nullptr);
    ~PagePreview() override;

    // Shows the document from its first page; the zoom stays.
    void setDocument(const PagedDocument& document);
    const PagedDocument& document() const { return document_; }

    int pageCount() const { return document_.pageCount(); }
    // The page shown, from 1; 0 when the document has no page.
    int previewPage() const { return page_; }
    // Shows that page, kept within the document's pages.
    void setPreviewPage(int page);

    int zoomPercent() const { return zoom_; }
    void setZoomPercent(int percent);

  private:
    void paintPage(QPrinter* printer);

    PagedDocument document_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_;
    int page_ = 0;
    int zoom_ = 100;
};
