/*
 * Lays out text, rules and pictures as lists of page items in twips and later replays those lists
 * through a QPainter. Writing appends to the last page, and a paragraph line also moves the
 * running position y_, which decides where pages break. Each text item keeps a copy of the font
 * and alignment it was written with, so later settings affect only what follows. Running headers
 * and footers are not stored with the pages but built when a page is drawn. Text is measured with
 * fonts sized at one pixel per twip and drawn by a painter scaled to match, so lines wrap as they
 * print.
 */
#include "common/ui/PagedDocument.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <tuple>

#include "common/ui/FormHelpers.h"
#include "platform/ui/QtPlatform.h"

namespace {

Qt::Alignment horizontal(PageAlign align) {
    switch (align) {
        case PageAlign::Centre:
            return Qt::AlignHCenter;
        case PageAlign::Right:
            return Qt::AlignRight;
        default:
            return Qt::AlignLeft;
    }
}

// The position after the blanks from index on.
qsizetype skipBlanks(const QString& text, qsizetype index) {
    while (index < text.size() && text[index] == ' ') ++index;
    return index;
}

// The text without the blanks at its end.
QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    return text.left(end);
}

// Paper of the document's size on the printer, drawn from the paper's edge.
void preparePrinter(const PagedDocument& document, QPrinter& printer) {
    const PageSetup& setup = document.setup();
    const QPageSize size(QSizeF(setup.width / kTwipsPerInch, setup.height / kTwipsPerInch),
                         QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
    printer.setFullPage(true);
    printer.setPageOrientation(setup.width > setup.height ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
    printer.setPageSize(size);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

}  // namespace

PagedDocument::PagedDocument(const PageSetup& setup) : setup_(setup) {
    runningFont_.pointSize = 8.0;
    // Sets y_ to the top margin; left at its initial 0, the first paragraph would start at the
    // paper's edge.
    clear();
}

// Fonts, indent, margins and running texts stay in force. No page exists afterwards until
// something is written.
void PagedDocument::clear() {
    pages_.clear();
    y_ = setup_.top;
}

// One paper size serves the whole document: items already written keep their positions, while
// later page breaks and the drawing scale follow the new size.
void PagedDocument::setPageSize(double width, double height) {
    setup_.width = width;
    setup_.height = height;
}

void PagedDocument::setLeftMargin(double left) { setup_.left = left; }

double PagedDocument::printableWidth() const { return setup_.width - setup_.left - setup_.right; }

// Leaves y_ alone, so a position set before the first write still holds.
void PagedDocument::ensurePage() {
    if (pages_.empty()) pages_.emplace_back();
}

void PagedDocument::newPage() {
    pages_.emplace_back();
    y_ = setup_.top;
}

void PagedDocument::keepTogether(double height) {
    ensurePage();
    // On Letter paper with one inch margins the limit is 15840 - 1440 = 14400. At y 13000 a height
    // of 1400 just fits and 1500 starts a new page. Only y_ tells whether the page is in use, so
    // items placed by drawText, drawRule or drawPicture do not count. Without the second test, a
    // block too tall for any page would leave an empty page behind.
    if (y_ + height > setup_.height - setup_.bottom && y_ > setup_.top) newPage();
}

void PagedDocument::writeParagraph(const QString& text, double lineAdvance) {
    const double advance = lineAdvance > 0 ? lineAdvance : lineSpacing(font_);
    // Empty text still gives one empty line, so it moves the running position by one advance. The
    // width used for wrapping must stay the same as that of the box in addLine.
    for (const QString& line : wrap(text, printableWidth() - indent_)) addLine(line, advance);
}

void PagedDocument::addLine(const QString& line, double advance) {
    ensurePage();
    // A page that holds nothing below its top margin takes the line even when it is too tall.
    if (y_ + advance > setup_.height - setup_.bottom && y_ > setup_.top) newPage();
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.box = QRectF(setup_.left + indent_, y_, printableWidth() - indent_, advance);
    item.text = line;
    item.font = font_;
    item.align = align_;
    pages_.back().push_back(item);
    y_ += advance;
}

std::vector<QString> PagedDocument::wrap(const QString& text, double width) const {
    std::vector<QString> lines;
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    for (const QString& segment : text.split(lineBreak)) {
        qsizetype start = 0;
        // An empty segment never enters the loop below, so its blank line is added here.
        if (segment.isEmpty()) lines.emplace_back();
        while (start < segment.size()) {
            const QString rest = segment.mid(start);
            // Blanks at the end do not count towards the width, so padding alone never causes a
            // wrap.
            if (textWidth(withoutTrailingBlanks(rest), font_) <= width) {
                lines.push_back(rest);
                break;
            }
            // The longest start of the rest that ends before a blank and fits.
            qsizetype cut = -1;
            // If "one two" fits but "one two three" does not, cut moves from 3 to 7; the line
            // becomes "one two" and the next one starts at 8, past the blank.
            for (qsizetype p = segment.indexOf(' ', start + 1); p >= 0;
                 p = segment.indexOf(' ', p + 1)) {
                if (textWidth(withoutTrailingBlanks(segment.mid(start, p - start)), font_) > width)
                    break;
                cut = p;
            }
            if (cut > start) {
                lines.push_back(withoutTrailingBlanks(segment.mid(start, cut - start)));
                start = skipBlanks(segment, cut);
                continue;
            }
            // A word wider than the line is cut between characters; at least one goes.
            qsizetype count = 1;
            // Even where the width takes no character at all, count stays 1 and start moves on,
            // which is what ends the outer loop.
            while (start + count < segment.size() &&
                   textWidth(segment.mid(start, count + 1), font_) <= width)
                ++count;
            lines.push_back(segment.mid(start, count));
            start = skipBlanks(segment, start + count);
        }
    }
    return lines;
}

void PagedDocument::drawText(const QRectF& box, const QString& text, PageAlign align) {
    ensurePage();
    PageItem item;
    item.kind = PageItem::Kind::Text;
    item.box = box;
    item.text = text;
    // The current font applies, but the alignment comes from the argument and not from
    // setAlignment. The text is neither wrapped nor moved to another page.
    item.font = font_;
    item.align = align;
    pages_.back().push_back(item);
}

void PagedDocument::drawRule(const QPointF& from, const QPointF& to, double penWidth) {
    ensurePage();
    PageItem item;
    item.kind = PageItem::Kind::Rule;
    // A rule running up or to the left gives the box a negative size; its two corners still return
    // the original points.
    item.box = QRectF(from, to);
    item.penWidth = penWidth;
    pages_.back().push_back(item);
}

void PagedDocument::drawPicture(const QImage& picture, const QRectF& rectangle) {
    ensurePage();
    PageItem item;
    item.kind = PageItem::Kind::Picture;
    item.box = rectangle;
    item.picture = picture;
    pages_.back().push_back(item);
}

void PagedDocument::setRunningTexts(const QString& header, const QString& footer) {
    header_ = header;
    footer_ = footer;
    // Only the side edges are fixed here. The vertical places come from the margins in force when
    // a page is drawn, and the texts also appear on pages written earlier.
    runningLeft_ = setup_.left;
    runningRight_ = setup_.width - setup_.right;
}

const std::vector<PageItem>& PagedDocument::items(int page) const {
    static const std::vector<PageItem> none;
    if (page < 0 || page >= pageCount()) return none;
    return pages_[static_cast<size_t>(page)];
}

std::vector<PageItem> PagedDocument::runningItems(int page) const {
    std::vector<PageItem> result;
    if (page < 0 || page >= pageCount()) return result;
    const double spacing = lineSpacing(runningFont_);
    // The header sits in the middle of the top margin, the footer in that of the bottom one.
    const double headerTop = std::max(0.0, setup_.top / 2 - spacing / 2);
    // With Letter paper, one inch margins and a spacing of 180, the header starts at 720 - 90 =
    // 630 and the footer at 15840 - 720 - 90 = 15030.
    const double footerTop = setup_.height - setup_.bottom / 2 - spacing / 2;
    const PageAlign aligns[] = {PageAlign::Left, PageAlign::Centre, PageAlign::Right};
    for (const auto& [text, top] : {std::pair{header_, headerTop}, std::pair{footer_, footerTop}}) {
        const QStringList parts = text.split('|');
        for (qsizetype i = 0; i < std::min<qsizetype>(parts.size(), 3); ++i) {
            // An empty part still holds its place: "|Page %d" leaves the left side blank and
            // centres "Page 3" on page index 2. Parts after the third are dropped.
            if (parts[i].isEmpty()) continue;
            PageItem item;
            item.kind = PageItem::Kind::Text;
            item.box = QRectF(runningLeft_, top, runningRight_ - runningLeft_, spacing);
            item.text = QString(parts[i]).replace(QStringLiteral("%d"), QString::number(page + 1));
            item.font = runningFont_;
            item.align = aligns[i];
            result.push_back(item);
        }
    }
    return result;
}

namespace {

// A page font with its measures.
struct MeasuredFont {
    QFont font;
    QFontMetricsF metrics;
    // Asked of the metrics, the spacing looks the face up again every time.
    double lineSpacing;
};

// Sizes are rounded to whole twips: 8.25 points become 165 pixels. The lower bound of 1 is there
// because Qt accepts only pixel sizes above zero.
QFont makeFont(const PageFont& font) {
    QFont result = font.fixedPitch ? fixedPitchFont(font.family) : QFont(font.family);
    // One pixel is one twip where pages are drawn, so sizes stay exact at any zoom.
    result.setPixelSize(std::max(1, qRound(font.pointSize * kTwipsPerPoint)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

// Each look of text is made and measured once: finding the face of a new font for every line
// measured and drawn cost more than laying out the line. A document uses a handful of looks.
const MeasuredFont& measuredFont(const PageFont& font) {
    using Look = std::tuple<QString, double, bool, bool, bool, bool>;
    // Kept to the end of the process: fonts must not outlive the application's font database,
    // which goes before static objects are destroyed.
    static auto* made = new std::map<Look, MeasuredFont>;
    // The colour is left out because it changes no measure; renderPage sets it through the pen.
    const Look look{font.family, font.pointSize, font.bold,
                    font.italic, font.underline, font.fixedPitch};
    auto found = made->find(look);
    if (found == made->end()) {
        const QFont qfont = makeFont(font);
        const QFontMetricsF metrics(qfont);
        found = made->emplace(look, MeasuredFont{qfont, metrics, metrics.lineSpacing()}).first;
    }
    // Map entries do not move when others are added, so the reference stays valid.
    return found->second;
}

}  // namespace

QFont PagedDocument::toQFont(const PageFont& font) { return measuredFont(font).font; }

double PagedDocument::textWidth(const QString& text, const PageFont& font) {
    return measuredFont(font).metrics.horizontalAdvance(text);
}

double PagedDocument::lineSpacing(const PageFont& font) { return measuredFont(font).lineSpacing; }

void PagedDocument::renderPage(QPainter& painter, int page) const {
    std::vector<PageItem> all = runningItems(page);
    const std::vector<PageItem>& own = items(page);
    // Running texts come first, so the page's own items are drawn over them.
    all.insert(all.end(), own.begin(), own.end());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem& item : all) {
        switch (item.kind) {
            case PageItem::Kind::Text:
                painter.setFont(toQFont(item.font));
                painter.setPen(item.font.colour);
                painter.drawText(
                    item.box,
                    horizontal(item.align) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                    item.text);
                break;
            case PageItem::Kind::Rule:
                painter.setPen(QPen(Qt::black, item.penWidth));
                painter.drawLine(item.box.topLeft(), item.box.bottomRight());
                break;
            case PageItem::Kind::Picture:
                painter.drawImage(item.box, item.picture);
                break;
        }
    }
    painter.restore();
}

bool printDocument(const PagedDocument& document, QPrinter& printer, int fromPage, int toPage) {
    const int count = document.pageCount();
    const int first = fromPage > 0 ? fromPage : 1;
    // With five pages, a request for 3 to 9 prints 3 to 5, and one starting at 6 prints nothing
    // and returns false.
    const int last = toPage > 0 ? std::min(toPage, count) : count;
    if (count == 0 || first > last) return false;
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const PageSetup& setup = document.setup();
    // The smaller ratio keeps the proportions and the whole page on the paper: a Letter page on A4
    // is limited by the width.
    const double scale = std::min(paper.width() / setup.width, paper.height() / setup.height);
    for (int page = first; page <= last; ++page) {
        // Beginning the painter has already opened the first sheet, so a new one is asked for only
        // from the second page on.
        if (page > first && !printer.newPage()) return false;
        // Without the save and restore, the scale would multiply from page to page.
        painter.save();
        painter.scale(scale, scale);
        document.renderPage(painter, page - 1);
        painter.restore();
    }
    return painter.end();
}

bool writeDocumentPdf(const PagedDocument& document, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    preparePrinter(document, printer);
    return printDocument(document, printer);
}

bool printDocumentWithDialog(const PagedDocument& document, QPrinter& printer, QWidget* parent) {
    if (document.pageCount() == 0) return false;
    // Done before the dialog opens, so it starts from the document's paper. If the user picks
    // another, printDocument scales to it.
    preparePrinter(document, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("dlgPrint");
    dialog.setMinMax(1, document.pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (platform::runModalDialog(dialog) != QDialog::Accepted) return false;
    // The printer's page numbers count only when a range was chosen; otherwise two zeros ask for
    // every page.
    const bool range = printer.printRange() == QPrinter::PageRange;
    return printDocument(document, printer, range ? printer.fromPage() : 0,
                         range ? printer.toPage() : 0);
}
