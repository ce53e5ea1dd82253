/*
 * Shows one page of its own copy of a document through Qt's print preview widget. The preview
 * requests a paint when it is refreshed, and paintPage then draws the page that page_ names, so
 * the setters change the state first and refresh afterwards. The printer held here gives the
 * preview its paper size.
 */
#include "common/ui/PagePreview.h"

#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>
#include <algorithm>

PagePreview::PagePreview(QWidget* parent)
    : QWidget(parent), printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
    printer_->setFullPage(true);
    view_ = new QPrintPreviewWidget(printer_.get(), this);
    view_->setObjectName("preview");
    view_->setViewMode(QPrintPreviewWidget::SinglePageView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { paintPage(printer); });
    view_->setZoomFactor(zoom_ / 100.0);
}

PagePreview::~PagePreview() = default;

void PagePreview::setDocument(const PagedDocument& document) {
    document_ = document;
    const PageSetup& setup = document_.setup();
    // Twips become inches: 12240 x 15840 gives 8.5 x 11.
    printer_->setPageSize(
        QPageSize(QSizeF(setup.width / kTwipsPerInch, setup.height / kTwipsPerInch),
                  QPageSize::Inch, QString(), QPageSize::FuzzyMatch));
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    page_ = document_.pageCount() > 0 ? 1 : 0;
    view_->updatePreview();
    view_->setZoomFactor(zoom_ / 100.0);
}

void PagePreview::setPreviewPage(int page) {
    if (document_.pageCount() == 0) return;
    // The clamp needs an upper bound of at least 1, which the check for an empty document above
    // ensures.
    page_ = std::clamp(page, 1, document_.pageCount());
    view_->updatePreview();
}

void PagePreview::setZoomPercent(int percent) {
    zoom_ = percent;
    view_->setZoomFactor(zoom_ / 100.0);
}

void PagePreview::paintPage(QPrinter* printer) {
    // The preview holds the page shown alone, as a sheet of paper on the desk.
    QPainter painter(printer);
    if (page_ < 1) return;
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    // Device pixels per twip: paper 816 pixels wide for 12240 twips gives 1/15.
    const double scale = std::min(paper.width() / document_.setup().width,
                                  paper.height() / document_.setup().height);
    painter.scale(scale, scale);
    // page_ counts from 1, renderPage from 0.
    document_.renderPage(painter, page_ - 1);
}

#include "moc_PagePreview.cpp"
