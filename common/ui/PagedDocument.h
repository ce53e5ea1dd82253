#pragma once

// A document of printed pages, laid out in twips (1/1440 inch) from the top left corner of the
// paper: flowing paragraphs that wrap within the margins and break onto new pages, text, rules
// and pictures placed on the current page, and a running header and footer with page numbers.
// The pages are kept as lists of what is drawn where, so a report or data sheet can be checked
// without a printer, and the same pages are drawn on screen, on paper and into PDF files.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

class QFont;
class QPainter;
class QPrinter;
class QWidget;

// Twips per point and per inch.
constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;

// The character look of text.
struct PageFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Every character as wide as the next, so texts padded to a column line up.
    bool fixedPitch = false;
    QColor colour = Qt::black;
};

enum class PageAlign { Left, Centre, Right };

// The paper and its margins, in twips.
struct PageSetup {
    double width = 12240.0;  // US Letter, 8.5 x 11 inch
    double height = 15840.0;
    double left = 1440.0;
    double top = 1440.0;
    double right = 1440.0;
    double bottom = 1440.0;
};

// One thing drawn on a page. A text fills one line of its box (top left, width, line advance);
// a rule runs from the box's top left to its bottom right corner; a picture is scaled into it.
struct PageItem {
    enum class Kind { Text, Rule, Picture };
    Kind kind = Kind::Text;
    QRectF box;
    QString text;
    PageFont font;
    PageAlign align = PageAlign::Left;
    double penWidth = 0.0;  // rules, twips
    QImage picture;
};

class PagedDocument {
  public:
    explicit PagedDocument(const PageSetup& setup = {});

    // Drops every page and starts again at the top of the first page.
    void clear();

    const PageSetup& setup() const { return setup_; }
    void setPageSize(double width, double height);
    void setLeftMargin(double left);
    // Page width less the left and right margin.
    double printableWidth() const;

    const PageFont& font() const { return font_; }
    void setFont(const PageFont& font) { font_ = font; }
    // Paragraphs start this far right of the left margin.
    double indent() const { return indent_; }
    void setIndent(double indent) { indent_ = indent; }
    void setAlignment(PageAlign align) { align_ = align; }

    // The running position on the current page: where the next paragraph line goes.
    double y() const { return y_; }
    void setY(double y) { y_ = y; }
    // The page being written, from 0; -1 before anything was written.
    int currentPage() const { return static_cast<int>(pages_.size()) - 1; }

    // Writes the text as a paragraph at the running position in the current font, indent and
    // alignment, wrapped at blanks (at characters within a word that does not fit) and at line
    // breaks; each line moves the running position down by the advance (0: the font's own line
    // spacing). A line that would reach into the bottom margin starts a new page.
    void writeParagraph(const QString& text, double lineAdvance = 0.0);
    // Writes one line of text into the box on the current page; the running position stays.
    void drawText(const QRectF& box, const QString& text, PageAlign align = PageAlign::Left);
    // A straight line on the current page; the running position stays.
    void drawRule(const QPointF& from, const QPointF& to, double penWidth = 15.0);
    // A picture scaled into the rectangle on the current page; the running position stays.
    void drawPicture(const QImage& picture, const QRectF& rectangle);
    // Starts a new page; the running position goes to its top margin.
    void newPage();
    // Starts a new page unless the current one has that height left above its bottom margin,
    // so what follows stands together; a page with nothing below its top margin stays.
    void keepTogether(double height);

    // Running texts of every page, "left|centre|right" with "%d" standing for the page number;
    // they span the margins in force when they are set. Empty: none.
    void setRunningTexts(const QString& header, const QString& footer);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // What the document put on a page (from 0), in the order written.
    const std::vector<PageItem>& items(int page) const;
    // The running header and footer of a page as drawn, page number filled in.
    std::vector<PageItem> runningItems(int page) const;

    // Width of the text in the font, twips.
    static double textWidth(const QString& text, const PageFont& font);
    // The font's own line spacing, twips.
    static double lineSpacing(const PageFont& font);
    // The font as a painter draws it when one unit is one twip.
    static QFont toQFont(const PageFont& font);

    // Draws a page with the painter working in twips (the caller maps twips to its device).
    void renderPage(QPainter& painter, int page) const;

  private:
    void ensurePage();
    void addLine(const QString& line, double advance);
    std::vector<QString> wrap(const QString& text, double width) const;

    PageSetup setup_;
    PageFont font_;
    PageFont runningFont_;
    double indent_ = 0.0;
    PageAlign align_ = PageAlign::Left;
    double y_ = 0.0;
    QString header_;
    QString footer_;
    double runningLeft_ = 0.0;
    double runningRight_ = 0.0;
    std::vector<std::vector<PageItem>> pages_;
};

// Draws the pages from..to (from 1; 0 for both: every page) onto the printer, each page scaled
// to fit the printer's paper; False when the printer cannot be painted on or has no page.
[[nodiscard]] bool printDocument(const PagedDocument& document, QPrinter& printer, int fromPage = 0,
                                 int toPage = 0);

// Writes every page into a PDF file of the document's page size; False when it cannot.
[[nodiscard]] bool writeDocumentPdf(const PagedDocument& document, const QString& path);

// Asks through the print dialog where and what to print (printer, PDF file, pages) and prints
// when the user confirms; False when the dialog was cancelled or printing failed.
bool printDocumentWithDialog(const PagedDocument& document, QPrinter& printer,
                             QWidget* parent = nullptr);
