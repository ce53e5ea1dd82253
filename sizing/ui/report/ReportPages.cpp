#include "sizing/ui/report/ReportPages.h"

#include "sizing/report/ReportPageLayout.h"

namespace {
constexpr double kScreenDotsPerInch = 96.0;
constexpr double kInchesPerMeter = 1.0 / 0.0254;
}  // namespace

QColor reportColor(long nColor) {
    return QColor(static_cast<int>(nColor & 0xFF), static_cast<int>((nColor >> 8) & 0xFF),
                  static_cast<int>((nColor >> 16) & 0xFF));
}

PageFont reportPageFont(const ReportLineStyle& style) {
    PageFont font;
    font.family = QString::fromLatin1(kReportFontFamily);
    font.fixedPitch = true;
    font.pointSize = style.pointSize > 0 ? style.pointSize : 10;
    font.bold = style.bold;
    font.italic = style.italic;
    font.underline = false;
    font.colour = reportColor(style.color);
    return font;
}

bool ReportPageTarget::mbFctOutputPreviewLine(const std::string& sLine,
                                              const ReportLineStyle& style) {
    const PageFont font = reportPageFont(style);
    document_.setFont(font);
    // The line and the first line after it, which is written in the same size.
    if (style.keepWithNext) document_.keepTogether(2 * PagedDocument::lineSpacing(font));
    document_.writeParagraph(QString::fromStdString(sLine));
    return true;
}

void mSubSetReportPageTexts(PagedDocument& document) {
    document.setRunningTexts(QString::fromStdString(msFctReportPageNumberText()),
                             QString::fromStdString(msFctReportVersionText()));
}

QSizeF reportPictureSize(const QImage& picture) {
    const auto dotsPerInch = [](int dotsPerMeter) {
        return dotsPerMeter > 0 ? dotsPerMeter / kInchesPerMeter : kScreenDotsPerInch;
    };
    return {picture.width() * kTwipsPerInch / dotsPerInch(picture.dotsPerMeterX()),
            picture.height() * kTwipsPerInch / dotsPerInch(picture.dotsPerMeterY())};
}

void mSubPlaceHeaderPicture(PagedDocument& document, const QImage& imgReportHeader) {
    document.setLeftMargin(kReportPictureMargin);
    const PageSetup& setup = document.setup();
    const QSizeF size = reportPictureSize(imgReportHeader);
    const ReportHeaderLayout layout =
        mFctReportHeaderLayout(setup.width, setup.right, setup.top, size.width(), size.height());
    document.drawPicture(imgReportHeader,
                         QRectF(QPointF(layout.pictureLeft, layout.pictureTop),
                                QPointF(layout.pictureRight, layout.pictureBottom)));
    document.setLeftMargin(kReportTextMargin);
    document.drawRule(QPointF(layout.ruleLeft, layout.ruleY),
                      QPointF(layout.ruleRight, layout.ruleY));
}
