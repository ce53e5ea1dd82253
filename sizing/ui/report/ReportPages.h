#pragma once

// The report's lines and page furniture placed on a paged document: every line one paragraph
// in a fixed-pitch face, the header picture with its rule on the first page, and the running
// page texts.

#include <QImage>

#include "common/ui/PagedDocument.h"
#include "sizing/report/ReportLineWriter.h"

// The face of every report line; the columns are made of blanks, so it must be fixed-pitch
// (any fixed-pitch family stands in where it is not installed).
inline constexpr const char* kReportFontFamily = "Courier New";

// Sends the line writer's lines to the document as paragraphs in their own look.
class ReportPageTarget : public ReportLineTarget {
  public:
    explicit ReportPageTarget(PagedDocument& document) : document_(document) {}
    bool mbFctOutputPreviewLine(const std::string& sLine, const ReportLineStyle& style) override;

  private:
    PagedDocument& document_;
};

// The look of a report line in the document.
PageFont reportPageFont(const ReportLineStyle& style);

// An RGB colour as the settings file holds it (red in the low byte).
QColor reportColor(long nColor);

// Both running page texts on every page: the page number at the top, the version at the foot.
void mSubSetReportPageTexts(PagedDocument& document);

// Draws the header picture centred at the top of the current page with a rule below it, and
// moves the left margin to the report text's margin for every page that follows.
void mSubPlaceHeaderPicture(PagedDocument& document, const QImage& imgReportHeader);

// The picture's size in twips at its own resolution (96 dots per inch when it has none).
QSizeF reportPictureSize(const QImage& picture);
