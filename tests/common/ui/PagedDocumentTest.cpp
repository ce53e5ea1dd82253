// The paged document: paragraphs that wrap and break pages, items placed on the current page,
// running texts with page numbers, and the same pages in the preview, in a PDF file and through
// the print dialog.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/ui/PagePreview.h"
#include "common/ui/PagedDocument.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

namespace {

// A fixed-pitch font, so line widths follow from character counts.
PageFont fixedFont() {
    PageFont font;
    font.family = "Courier New";
    font.fixedPitch = true;
    return font;
}

// One character of the fixed-pitch font, twips.
double characterWidth() { return PagedDocument::textWidth("0123456789", fixedFont()) / 10; }

// A page whose printable width holds ten and a half characters and whose printable height
// holds three lines of 300 twips: top margin 1000, bottom margin 1000, height 2900.
PagedDocument narrowDocument() {
    const double width = 10.5 * characterWidth();
    PagedDocument document(PageSetup{width + 1500, 2900, 1000, 1000, 500, 1000});
    document.setFont(fixedFont());
    return document;
}

std::vector<QString> texts(const PagedDocument& document, int page) {
    std::vector<QString> result;
    for (const PageItem& item : document.items(page))
        if (item.kind == PageItem::Kind::Text) result.push_back(item.text);
    return result;
}

// The number of page objects in a PDF file: each page is one "/Type /Page" dictionary (the
// page tree is "/Type /Pages").
int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString content = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int count = 0;
    for (auto match = page.globalMatch(content); match.hasNext(); match.next()) ++count;
    return count;
}

PagedDocument threePages() {
    PagedDocument document = narrowDocument();
    document.setRunningTexts("Sheet||Page %d", "Sheet - 1.0");
    for (int line = 0; line < 9; ++line) document.writeParagraph(QString::number(line), 300);
    return document;
}

TEST(PagedDocument, AParagraphLineSitsAtTheRunningPositionAndMovesItDown) {
    PagedDocument document = narrowDocument();
    EXPECT_EQ(document.pageCount(), 0);
    EXPECT_DOUBLE_EQ(document.y(), 1000);
    document.setIndent(200);
    document.writeParagraph("Speed", 245);
    ASSERT_EQ(document.pageCount(), 1);
    ASSERT_EQ(document.items(0).size(), 1u);
    const PageItem& line = document.items(0)[0];
    EXPECT_EQ(line.text, "Speed");
    // Left margin 1000 + indent 200; the box reaches the right margin: width - 1500 - 200.
    EXPECT_DOUBLE_EQ(line.box.left(), 1200);
    EXPECT_DOUBLE_EQ(line.box.top(), 1000);
    EXPECT_DOUBLE_EQ(line.box.width(), document.printableWidth() - 200);
    EXPECT_DOUBLE_EQ(line.box.height(), 245);
    EXPECT_TRUE(line.font.fixedPitch);
    // 1000 + 245.
    EXPECT_DOUBLE_EQ(document.y(), 1245);
}

struct FaceCase {
    const char* family;
    bool bold;
    const char* why;
};

void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.why; }

class FixedPitch : public ::testing::TestWithParam<FaceCase> {};

// Fixed pitch is what the reader sees, not a flag of the face: narrow, wide, digit, blank and
// punctuation characters take the same room in the face really used, so texts padded with
// blanks line up, whether the named face is installed or another stands in for it.
TEST_P(FixedPitch, EveryCharacterTakesTheSameRoom) {
    PageFont font;
    font.family = QString::fromLatin1(GetParam().family);
    font.bold = GetParam().bold;
    font.fixedPitch = true;
    const double narrow = PagedDocument::textWidth(QStringLiteral("iiii"), font);
    ASSERT_GT(narrow, 0);
    for (const char* text : {"MMMM", "WWWW", "0000", "1111", "    ", "....", "Ab9 "})
        EXPECT_DOUBLE_EQ(PagedDocument::textWidth(QString::fromLatin1(text), font), narrow)
            << '"' << text << "\" in "
            << QFontInfo(PagedDocument::toQFont(font)).family().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faces, FixedPitch,
                         ::testing::Values(FaceCase{"Courier New", false, "CourierNew"},
                                           FaceCase{"Courier New", true, "CourierNewBold"},
                                           FaceCase{"No Such Face Anywhere", false, "MissingFace"}),
                         [](const ::testing::TestParamInfo<FaceCase>& info) {
                             return std::string(info.param.why);
                         });

struct WrapCase {
    const char* text;
    std::vector<QString> lines;
    const char* why;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.why; }

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, LinesBreakAtBlanksWithinTheWidth) {
    PagedDocument document = narrowDocument();
    document.writeParagraph(GetParam().text, 300);
    EXPECT_EQ(texts(document, 0), GetParam().lines) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    TenCharactersALine, Wrapping,
    ::testing::Values(
        WrapCase{"aaaa bbbb cccc dddd", {"aaaa bbbb", "cccc dddd"}, "9 characters fit, 14 not"},
        WrapCase{"ab      cd", {"ab      cd"}, "blanks padding a column stay"},
        WrapCase{"abcdefghijklmnop", {"abcdefghij", "klmnop"}, "a long word is cut"},
        WrapCase{"one\r\ntwo\nthree", {"one", "two", "three"}, "line breaks of any kind"},
        WrapCase{"", {""}, "an empty paragraph is an empty line"},
        WrapCase{"aaaaaaaa   bbbb", {"aaaaaaaa", "bbbb"}, "blanks at a break go"}));

TEST(PagedDocument, ALineThatWouldReachTheBottomMarginStartsANewPage) {
    PagedDocument document = narrowDocument();
    for (int line = 0; line < 5; ++line) document.writeParagraph(QString::number(line), 300);
    // 1000 + 3 x 300 = 1900 = 2900 - 1000: three lines fill a page.
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(texts(document, 0), (std::vector<QString>{"0", "1", "2"}));
    EXPECT_EQ(texts(document, 1), (std::vector<QString>{"3", "4"}));
    EXPECT_DOUBLE_EQ(document.items(1)[0].box.top(), 1000);
    EXPECT_DOUBLE_EQ(document.items(1)[1].box.top(), 1300);
    EXPECT_DOUBLE_EQ(document.y(), 1600);
    EXPECT_EQ(document.currentPage(), 1);
}

TEST(PagedDocument, LinesKeptTogetherStartANewPageWhenTheRestIsTooShort) {
    PagedDocument document = narrowDocument();
    document.keepTogether(600);  // nothing written yet: the first page takes anything
    EXPECT_EQ(document.pageCount(), 1);
    EXPECT_DOUBLE_EQ(document.y(), 1000);
    document.writeParagraph("0", 300);
    // 1300 + 600 = 1900: two more lines still fit on the page.
    document.keepTogether(600);
    EXPECT_EQ(document.pageCount(), 1);
    document.writeParagraph("1", 300);
    // 1600 + 600 = 2200 reaches into the bottom margin at 1900: a new page.
    document.keepTogether(600);
    document.writeParagraph("2", 300);
    document.writeParagraph("3", 300);
    ASSERT_EQ(document.pageCount(), 2);
    EXPECT_EQ(texts(document, 0), (std::vector<QString>{"0", "1"}));
    EXPECT_EQ(texts(document, 1), (std::vector<QString>{"2", "3"}));
    // A height taller than a whole page stays on a page that is still empty.
    PagedDocument tall = narrowDocument();
    tall.newPage();
    tall.keepTogether(5000);
    EXPECT_EQ(tall.pageCount(), 1);
}

TEST(PagedDocument, PlacedItemsGoOnTheCurrentPageAndLeaveTheRunningPosition) {
    PagedDocument document = narrowDocument();
    QImage picture(40, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    document.drawPicture(picture, QRectF(1000, 1000, 400, 100));
    document.drawRule(QPointF(950, 1200), QPointF(1800, 1200));
    document.drawText(QRectF(1000, 1300, 800, 245), "Right", PageAlign::Right);
    EXPECT_DOUBLE_EQ(document.y(), 1000);
    ASSERT_EQ(document.items(0).size(), 3u);
    EXPECT_EQ(document.items(0)[0].kind, PageItem::Kind::Picture);
    EXPECT_EQ(document.items(0)[0].box, QRectF(1000, 1000, 400, 100));
    EXPECT_EQ(document.items(0)[1].kind, PageItem::Kind::Rule);
    EXPECT_EQ(document.items(0)[1].box.topLeft(), QPointF(950, 1200));
    EXPECT_EQ(document.items(0)[1].box.bottomRight(), QPointF(1800, 1200));
    EXPECT_EQ(document.items(0)[2].align, PageAlign::Right);
    document.newPage();
    EXPECT_EQ(document.pageCount(), 2);
    EXPECT_TRUE(document.items(1).empty());
}

TEST(PagedDocument, RunningTextsCarryTheirPageNumber) {
    const PagedDocument document = threePages();
    ASSERT_EQ(document.pageCount(), 3);
    const std::vector<PageItem> second = document.runningItems(1);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].text, "Sheet");
    EXPECT_EQ(second[0].align, PageAlign::Left);
    EXPECT_EQ(second[1].text, "Page 2");
    EXPECT_EQ(second[1].align, PageAlign::Right);
    EXPECT_EQ(second[2].text, "Sheet - 1.0");
    // The header above the top margin, the footer below the bottom margin (at 1900).
    EXPECT_LT(second[0].box.bottom(), 1000);
    EXPECT_GT(second[2].box.top(), 1900);
    EXPECT_TRUE(document.runningItems(3).empty());
}

TEST(PagedDocument, APdfHoldsEveryPage) {
    QTemporaryDir folder;
    const QString path = folder.filePath("sheet.pdf");
    ASSERT_TRUE(writeDocumentPdf(threePages(), path));
    EXPECT_EQ(pdfPageCount(path), 3);
    // Each page as large as the document's: 2900 twips = 145 points high.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"));
    const auto match = box.match(QString::fromLatin1(file.readAll()));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_NEAR(match.captured(2).toDouble(), 145, 0.5);
    EXPECT_NEAR(match.captured(1).toDouble(), threePages().setup().width / kTwipsPerPoint, 0.5);
}

TEST(PagedDocument, NothingIsPrintedOfADocumentWithoutPages) {
    QTemporaryDir folder;
    const QString path = folder.filePath("empty.pdf");
    EXPECT_FALSE(writeDocumentPdf(PagedDocument(), path));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PagedDocument, ThePrintDialogPrintsWhenConfirmedOnly) {
    testing_support::DialogScript dialogs;
    QTemporaryDir folder;
    const QString path = folder.filePath("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    dialogs.queue([](QDialog& dialog) { dialog.reject(); });
    EXPECT_FALSE(printDocumentWithDialog(threePages(), printer));
    EXPECT_FALSE(QFile::exists(path));
    dialogs.queue([](QDialog& dialog) {
        ASSERT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
        dialog.accept();
    });
    EXPECT_TRUE(printDocumentWithDialog(threePages(), printer));
    EXPECT_EQ(pdfPageCount(path), 3);
    EXPECT_EQ(dialogs.seen(), (std::vector<std::string>{"dlgPrint", "dlgPrint"}));
}

TEST(PagePreview, ShowsOnePageAtATimeAtItsZoom) {
    PagePreview preview;
    EXPECT_EQ(preview.previewPage(), 0);
    preview.setZoomPercent(85);
    preview.setDocument(threePages());
    EXPECT_EQ(preview.pageCount(), 3);
    EXPECT_EQ(preview.previewPage(), 1);
    preview.setPreviewPage(2);
    EXPECT_EQ(preview.previewPage(), 2);
    preview.setPreviewPage(7);
    EXPECT_EQ(preview.previewPage(), 3);
    preview.setPreviewPage(0);
    EXPECT_EQ(preview.previewPage(), 1);
    EXPECT_EQ(preview.zoomPercent(), 85);
    preview.resize(500, 400);
    EXPECT_TRUE(testing_support::saveScreenshot(preview, "PagePreview-page-1"));
}

}  // namespace
