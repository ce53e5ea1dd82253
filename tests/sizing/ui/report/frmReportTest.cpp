// The report window inside the main window over the sample application "Demo.Dat": Show builds
// the pages of the axis (or shows the check text), the tools zoom and page through the preview,
// Print goes through the print dialog onto a PDF file, Options and Help open what they name.

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/ui/ChartGraph.h"
#include "common/ui/PagePreview.h"
#include "platform/Seams.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basJerkLimitation.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/report/ReportBuilder.h"
#include "sizing/report/ReportSections.h"
#include "sizing/ui/frame/MainWindowServices.h"
#include "sizing/ui/frame/PrinterSetup.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/graphs/frmGraphs.h"
#include "sizing/ui/profile/frmProfile.h"
#include "sizing/ui/report/ReportGraphPages.h"
#include "sizing/ui/report/frmReport.h"
#include "sizing/ui/select/frmSelect.h"
#include "tests/sizing/graphs/MotorRequirementForTests.h"
#include "tests/sizing/report/RecordingReportTarget.h"
#include "tests/sizing/ui/AxisWindowChecks.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/RtfReader.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace {

using testing_support::child;

TEST(frmReport, CaptionTreeEntryCloseBoxAndUnload) {
    testing_support::checkAxisWindow<frmReport>(AxisWindowKind::Report, 37, 5);
}

// The tools of the bottom band that Show switches.
const char* const kBottomTools[] = {"vseToolZoomIn",  "vseToolZoomOut", "vseToolZoomDefault",
                                    "FirstPage",      "LastPage",       "vseToolPrevPage",
                                    "vseToolNextPage"};

// A page of the document drawn as the preview draws it, onto white paper of that size.
QImage pageImage(const PagedDocument& document, int page, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(size.width() / document.setup().width, size.height() / document.setup().height);
    document.renderPage(painter, page);
    return image;
}

// The mean difference of two pictures of one size, per colour channel, 0 to 255.
double meanDifference(const QImage& first, const QImage& second) {
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) return 255;
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    }
    return total / (3.0 * a.width() * a.height());
}

class ReportWindowTest : public testing_support::MainWindowTest {
  protected:
    ReportWindowTest() : largeScreen_(gbLargeScreen) {
        queueOpenFirstRecentFile();
        start();
        report = qobject_cast<frmReport*>(axisWindow(AxisWindowKind::Report, 1));
        if (report == nullptr) throw std::runtime_error("no report window in slot 1");
        // Room for a page at the default zoom and both tool bands in the screenshots.
        window->resize(1100, 1150);
        report->parentWidget()->showMaximized();
        QCoreApplication::processEvents();
    }
    ~ReportWindowTest() override {
        setPrinterDeviceLookup(previousLookup_);
        gbLargeScreen = largeScreen_;
    }

    QAction* tool(const char* key) { return child<QAction>(*report, key); }
    void click(const char* key) { tool(key)->trigger(); }
    PagePreview& preview() { return *child<PagePreview>(*report, "vsPrinter"); }
    QTextEdit& checkText() { return *child<QTextEdit>(*report, "txtReport"); }
    QString pageLabel() { return child<QLabel>(*report, "vsePage")->text(); }
    std::string label(int page, int count) {
        // "Page   of ": the page from the second blank, then the count and two blanks.
        std::string text = msFctResText(309);
        const std::string digits = std::to_string(page);
        text.replace(5, digits.size(), digits);
        return text + std::to_string(count) + "  ";
    }
    // Stands in a desktop without any printer.
    void withoutPrinter() {
        previousLookup_ = setPrinterDeviceLookup([] { return std::string(); });
    }

    frmReport* report = nullptr;

  private:
    bool largeScreen_;
    PrinterDeviceLookup previousLookup_;
};

TEST_F(ReportWindowTest, OpensFromItsEntryInTheProjectTree) {
    auto* tree = find<QTreeWidget>("outTree");
    // The application, axis 1, then its five windows: design, profile, selection, report.
    QTreeWidgetItem* entry = tree->topLevelItem(0)->child(0)->child(3);
    ASSERT_NE(entry, nullptr);
    tree->scrollToItem(entry);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(entry).center());
    QCoreApplication::processEvents();
    QMdiSubWindow* active = find<QMdiArea>("mdiArea")->activeSubWindow();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->widget(), report);
    EXPECT_EQ(gnTreeNodeIndex, 5);
}

TEST_F(ReportWindowTest, BeforeShowTheCheckBoxIsShownAndThePreviewToolsAreOff) {
    EXPECT_TRUE(checkText().isVisibleTo(report));
    EXPECT_FALSE(preview().isVisibleTo(report));
    for (const char* key : kBottomTools) EXPECT_FALSE(tool(key)->isEnabled()) << key;
    EXPECT_EQ(tool("vseToolShow")->text().toStdString(), msFctResText(39));
    EXPECT_EQ(tool("vseToolPrint")->text().toStdString(), msFctResText(199));
    EXPECT_EQ(tool("vseToolZoomIn")->toolTip().toStdString(), msFctResText(301));
    EXPECT_EQ(tool("LastPage")->toolTip().toStdString(), msFctResText(542));
    EXPECT_TRUE(pageLabel().isEmpty());
}

TEST_F(ReportWindowTest, ShowBuildsTheReportWithItsTwoGraphPages) {
    gbLargeScreen = false;
    click("vseToolShow");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(report->mbFctReportShown());
    EXPECT_TRUE(preview().isVisibleTo(report));
    EXPECT_FALSE(checkText().isVisibleTo(report));
    const PagedDocument& document = report->document();
    const int pages = document.pageCount();
    // The text, then the page of the two time graphs and the page of the torque/speed graph.
    ASSERT_GE(pages, 3);
    EXPECT_EQ(preview().pageCount(), pages);
    EXPECT_EQ(preview().previewPage(), 1);
    EXPECT_EQ(preview().zoomPercent(), 70);
    for (const char* key :
         {"vseToolZoomIn", "vseToolZoomOut", "vseToolZoomDefault", "vseToolNextPage", "LastPage"})
        EXPECT_TRUE(tool(key)->isEnabled()) << key;
    EXPECT_FALSE(tool("vseToolPrevPage")->isEnabled());
    EXPECT_FALSE(tool("FirstPage")->isEnabled());
    EXPECT_EQ(pageLabel().toStdString(), label(1, pages));

    // The three pictures were written for this axis and stand on the last two pages.
    for (const std::string& file : maFctReportGraphFiles()) {
        const QImage picture(QString::fromStdString(file));
        EXPECT_EQ(picture.size(), reportGraphPictureDots()) << file;
    }
    const auto pictures = [&document](int page) {
        int count = 0;
        for (const PageItem& item : document.items(page))
            count += item.kind == PageItem::Kind::Picture ? 1 : 0;
        return count;
    };
    EXPECT_EQ(pictures(pages - 2), 2);
    EXPECT_EQ(pictures(pages - 1), 1);
    const std::string title =
        msFctGetAxisDescription(1).empty() ? msFctResText(204) + " 1" : msFctGetAxisDescription(1);
    EXPECT_EQ(report->graphCaptions().velocity, title + " - " + msFctResText(250));
    EXPECT_EQ(report->graphCaptions().torque, title + " - " + msFctResText(249));

    EXPECT_TRUE(testing_support::saveScreenshot(*report->parentWidget(), "frmReport-page-1"));
    click("LastPage");
    EXPECT_TRUE(testing_support::saveScreenshot(*report->parentWidget(), "frmReport-last-page"));
    click("vseToolPrevPage");
    EXPECT_EQ(preview().previewPage(), pages - 1);
    EXPECT_TRUE(testing_support::saveScreenshot(*report->parentWidget(), "frmReport-graph-page"));
}

// The plain-text copy is the report text of the axis as the builder writes it for the window's
// tag and today's date, and the graph pages add exactly one empty line to it.
TEST_F(ReportWindowTest, TheStatusBarSaysCreatingReportWhileTheReportIsBuilt) {
    auto* status = find<QLabel>("lblMessage");
    std::vector<std::string> shown;
    int pagesWhenShown = -1;
    StatusTextSink mainWindow;
    mainWindow = setStatusTextSink([&](const std::string& text) {
        mainWindow(text);
        shown.push_back(status->text().toStdString());
        if (shown.size() == 1) pagesWhenShown = report->document().pageCount();
    });
    click("vseToolShow");
    setStatusTextSink(mainWindow);
    // Shown in the main window's status bar before the pages exist, emptied once they do.
    EXPECT_EQ(shown, (std::vector<std::string>{msFctResText(229), ""}));
    EXPECT_EQ(msFctResText(229), "Creating Report...");
    EXPECT_EQ(pagesWhenShown, 0);
    EXPECT_GE(report->document().pageCount(), 3);
    EXPECT_TRUE(status->text().isEmpty());
}

TEST_F(ReportWindowTest, ThePageCounterStandsApartFromHelp) {
    click("vseToolShow");
    QCoreApplication::processEvents();  // the bar lays out the counter it was given
    auto* bar = child<QToolBar>(*report, "vseTopReportTools");
    const QWidget* help = bar->widgetForAction(tool("vseToolHelp"));
    const auto* counter = child<QLabel>(*report, "vsePage");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(counter->isVisible());
    const QRect helpBox(help->mapTo(bar, QPoint(0, 0)), help->size());
    const QRect counterBox(counter->mapTo(bar, QPoint(0, 0)), counter->size());
    // At the bar's far end, at least the width of the Help button away from it.
    EXPECT_GE(counterBox.left() - helpBox.right(), helpBox.width());
    EXPECT_LE(bar->width() - counterBox.right(), helpBox.width());
}

TEST_F(ReportWindowTest, TheCopyIsTheAxissReportTextAndOneEmptyLine) {
    click("vseToolShow");
    RecordingReportTarget lines;
    ReportLineWriter writer(lines);
    ReportBuildRequest request;
    request.nAxisID = 1;
    request.sAxisTag = "1";
    const QDate today = QDate::currentDate();
    request.sDate = msFctReportDate(today.year(), today.month(), today.day());
    mSubBuildReport(writer, request);
    ASSERT_GT(writer.reportCopy().size(), 1000u);
    EXPECT_EQ(report->reportCopy(), writer.reportCopy() + "\r\n");
}

// The report colour the options set reaches the lines of the next build only.
TEST_F(ReportWindowTest, ANewTextColourShowsFromTheNextBuild) {
    const long colour = gnReportTextColor;
    gnReportTextColor = 0;
    click("vseToolShow");
    // The opening lines, then the notice line: the first line with a text.
    const auto firstTextColour = [this] {
        for (const PageItem& item : report->document().items(0)) {
            if (item.kind == PageItem::Kind::Text && !item.text.trimmed().isEmpty())
                return item.font.colour;
        }
        return QColor();
    };
    EXPECT_EQ(firstTextColour(), QColor(Qt::black));
    gnReportTextColor = 0x800000;  // navy: blue in the high byte
    EXPECT_EQ(firstTextColour(), QColor(Qt::black));
    click("vseToolShow");
    EXPECT_EQ(firstTextColour(), QColor(0, 0, 128));
    gnReportTextColor = colour;
}

// Each axis of the sample at both font sizes the options offer.
class ReportLinesFit : public ReportWindowTest,
                       public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ReportLinesFit, NoReportLineIsCutOrWrappedOnThePage) {
    const auto [slot, fontSize] = GetParam();
    const int previousSize = gnReportFontSize;
    gnReportFontSize = fontSize;
    auto* window = qobject_cast<frmReport*>(axisWindow(AxisWindowKind::Report, slot));
    ASSERT_NE(window, nullptr);
    child<QAction>(*window, "vseToolShow")->trigger();
    gnReportFontSize = previousSize;
    ASSERT_TRUE(window->mbFctReportShown());
    const PagedDocument& document = window->document();
    ASSERT_GE(document.pageCount(), 3);
    // Every line of the plain-text copy is one line on the pages: a wrapped line would give
    // more text lines than the copy holds (the pages add only the two captions).
    int textLines = 0;
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const PageItem& item : document.items(page)) {
            if (item.kind != PageItem::Kind::Text) continue;
            ++textLines;
            EXPECT_DOUBLE_EQ(item.font.pointSize, fontSize);
            EXPECT_LE(item.box.right(), document.setup().width - document.setup().right + 1e-6);
            EXPECT_LE(PagedDocument::textWidth(item.text, item.font), item.box.width())
                << item.text.toStdString();
        }
    }
    const QStringList copy = QString::fromStdString(window->reportCopy()).split("\r\n");
    // The copy ends with CR LF, so its last piece is empty.
    EXPECT_EQ(textLines, copy.size() - 1 + 2);
}

INSTANTIATE_TEST_SUITE_P(SampleAxes, ReportLinesFit,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(8, 10)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Axis" + std::to_string(std::get<0>(info.param)) + "At" +
                                    std::to_string(std::get<1>(info.param)) + "Points";
                         });

// Each axis of the sample at both font sizes: a page break never parts a heading from what it
// heads, nor the second power line (a value under "Max. Power" without a label of its own)
// from the first.
class ReportPageBreaks : public ReportLinesFit {};

TEST_P(ReportPageBreaks, NoHeadingEndsAPageAndNoUnlabelledLineStartsOne) {
    const auto [slot, fontSize] = GetParam();
    const int previousSize = gnReportFontSize;
    gnReportFontSize = fontSize;
    auto* window = qobject_cast<frmReport*>(axisWindow(AxisWindowKind::Report, slot));
    ASSERT_NE(window, nullptr);
    child<QAction>(*window, "vseToolShow")->trigger();
    gnReportFontSize = previousSize;
    ASSERT_TRUE(window->mbFctReportShown());
    const PagedDocument& document = window->document();
    // A value without a label stands at the value column, column 46, after blanks alone.
    const QString unlabelled(kReportValueColumn, ' ');
    for (int page = 0; page + 1 < document.pageCount(); ++page) {
        const std::vector<PageItem>& items = document.items(page);
        ASSERT_FALSE(items.empty());
        const PageItem& last = items.back();
        // Headings are the bold lines; the last page's picture captions stand above pictures.
        EXPECT_FALSE(last.kind == PageItem::Kind::Text && last.font.bold &&
                     !last.text.trimmed().isEmpty())
            << "page " << page + 1 << " ends with " << last.text.toStdString();
        for (const PageItem& item : document.items(page + 1)) {
            if (item.kind != PageItem::Kind::Text || item.text.trimmed().isEmpty()) continue;
            EXPECT_FALSE(item.text.startsWith(unlabelled))
                << "page " << page + 2 << " starts with " << item.text.toStdString();
            break;
        }
    }
    // The first page of axis 2 at 10 points used to end with the heading of the drive data.
    if (slot == 2 && fontSize == 10) {
        window->parentWidget()->showMaximized();
        QCoreApplication::processEvents();
        EXPECT_TRUE(testing_support::saveScreenshot(*window->parentWidget(),
                                                    "frmReport-axis-2-page-1-heading-moved-on"));
        child<QAction>(*window, "vseToolNextPage")->trigger();
        EXPECT_TRUE(testing_support::saveScreenshot(*window->parentWidget(),
                                                    "frmReport-axis-2-page-2-heading-on-top"));
    }
}

INSTANTIATE_TEST_SUITE_P(SampleAxes, ReportPageBreaks,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(8, 10)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Axis" + std::to_string(std::get<0>(info.param)) + "At" +
                                    std::to_string(std::get<1>(info.param)) + "Points";
                         });

TEST_F(ReportWindowTest, ZoomStepsByFiveBetweenFiveAndHundredNinetyFive) {
    gbLargeScreen = true;
    click("vseToolShow");
    EXPECT_EQ(preview().zoomPercent(), 95);
    // 95 + 19 x 5 = 190, one more step gives 195, and further steps stay there.
    for (int i = 0; i < 19; ++i) click("vseToolZoomIn");
    EXPECT_EQ(preview().zoomPercent(), 190);
    click("vseToolZoomIn");
    EXPECT_EQ(preview().zoomPercent(), 195);
    click("vseToolZoomIn");
    EXPECT_EQ(preview().zoomPercent(), 195);
    // 195 - 37 x 5 = 10, then 5, and no further.
    for (int i = 0; i < 37; ++i) click("vseToolZoomOut");
    EXPECT_EQ(preview().zoomPercent(), 10);
    click("vseToolZoomOut");
    EXPECT_EQ(preview().zoomPercent(), 5);
    click("vseToolZoomOut");
    EXPECT_EQ(preview().zoomPercent(), 5);
    click("vseToolZoomDefault");
    EXPECT_EQ(preview().zoomPercent(), 95);
    gbLargeScreen = false;
    click("vseToolZoomDefault");
    EXPECT_EQ(preview().zoomPercent(), 70);
    // Zooming leaves the page and its label alone.
    EXPECT_EQ(preview().previewPage(), 1);
    EXPECT_EQ(pageLabel().toStdString(), label(1, preview().pageCount()));
}

TEST_F(ReportWindowTest, PageToolsMoveThroughThePagesAndFollowTheEnds) {
    click("vseToolShow");
    const int pages = preview().pageCount();
    ASSERT_GE(pages, 3);
    const auto expectEnds = [&](bool atFirst, bool atLast) {
        EXPECT_EQ(tool("vseToolPrevPage")->isEnabled(), !atFirst);
        EXPECT_EQ(tool("FirstPage")->isEnabled(), !atFirst);
        EXPECT_EQ(tool("vseToolNextPage")->isEnabled(), !atLast);
        EXPECT_EQ(tool("LastPage")->isEnabled(), !atLast);
    };
    click("vseToolNextPage");
    EXPECT_EQ(preview().previewPage(), 2);
    EXPECT_EQ(pageLabel().toStdString(), label(2, pages));
    expectEnds(false, pages == 2);
    for (int page = 3; page <= pages - 1; ++page) click("vseToolNextPage");
    EXPECT_EQ(preview().previewPage(), pages - 1);
    click("vseToolNextPage");
    EXPECT_EQ(preview().previewPage(), pages);
    expectEnds(false, true);
    click("vseToolPrevPage");
    EXPECT_EQ(preview().previewPage(), pages - 1);
    expectEnds(false, false);
    click("FirstPage");
    EXPECT_EQ(preview().previewPage(), 1);
    expectEnds(true, false);
    EXPECT_EQ(pageLabel().toStdString(), label(1, pages));
    click("LastPage");
    EXPECT_EQ(preview().previewPage(), pages);
    expectEnds(false, true);
    EXPECT_EQ(pageLabel().toStdString(), label(pages, pages));
}

TEST_F(ReportWindowTest, AxisWithErrorsShowsTheCheckTextInstead) {
    click("vseToolShow");
    ASSERT_TRUE(preview().isVisibleTo(report));
    // An empty profile the quick setup cannot solve fails the check.
    mSubInitVelocityProfile(1);
    mSubInitQuickSetup(1, true);
    std::string expected;
    ASSERT_FALSE(mbFctCheckAxis(1, expected));
    click("vseToolShow");
    EXPECT_FALSE(report->mbFctReportShown());
    EXPECT_TRUE(checkText().isVisibleTo(report));
    EXPECT_FALSE(preview().isVisibleTo(report));
    EXPECT_EQ(checkText().toPlainText().toStdString(),
              QString::fromStdString(expected).replace("\r\n", "\n").toStdString());
    EXPECT_EQ(checkText().lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_TRUE(pageLabel().isEmpty());
    for (const char* key : kBottomTools) EXPECT_FALSE(tool(key)->isEnabled()) << key;
    EXPECT_TRUE(testing_support::saveScreenshot(*report->parentWidget(), "frmReport-check-text"));
}

TEST_F(ReportWindowTest, WithoutPrinterShowAndPrintWarnAndBuildNothing) {
    withoutPrinter();
    click("vseToolShow");
    click("vseToolPrint");
    EXPECT_EQ(messages.codes(), (std::vector<int>{2018, 2019}));
    for (const platform::MessageRequest& shown : messages.shown()) {
        EXPECT_EQ(shown.level, platform::kLevelWarning);
        EXPECT_EQ(shown.textNumber, 418);
    }
    // No print dialog opened after the start dialog.
    EXPECT_EQ(dialogs.seen(), (std::vector<std::string>{"frmOpenFileList"}));
    EXPECT_EQ(report->document().pageCount(), 0);
    EXPECT_FALSE(report->mbFctReportShown());
    EXPECT_TRUE(checkText().isVisibleTo(report));
}

// The PDF of the sample's first axis written through Print: the print dialog answered with a
// PDF file; its pages are those of the preview, on Letter paper.
TEST_F(ReportWindowTest, PrintWritesThePreviewsPagesThroughThePrintDialog) {
    click("vseToolShow");
    const int pages = preview().pageCount();
    const QString folder = QStringLiteral(QUANTELLO_SCREENSHOT_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pdf = folder + "/report-demo-axis-1.pdf";
    QFile::remove(pdf);
    report->printer().setOutputFormat(QPrinter::PdfFormat);
    report->printer().setOutputFileName(folder + "/print.pdf");
    // The dialog proposes the application's name in the application's folder.
    const QString proposed = QString::fromStdString(this->folder.path()) + "Demo.pdf";
    QString shown;
    // Cancelled: nothing is printed.
    dialogs.queue([&shown](QDialog& dialog) {
        shown = child<QLineEdit>(dialog, "filename")->text();
        dialog.reject();
    });
    click("vseToolPrint");
    EXPECT_EQ(QDir::cleanPath(shown).toStdString(), QDir::cleanPath(proposed).toStdString());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(proposed));
    // The user names another file in the dialog.
    dialogs.queue([&pdf](QDialog& dialog) {
        child<QLineEdit>(dialog, "filename")->setText(pdf);
        dialog.accept();
    });
    click("vseToolPrint");
    EXPECT_EQ(dialogs.seen(),
              (std::vector<std::string>{"frmOpenFileList", "dlgPrint", "dlgPrint"}));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromLatin1(file.readAll());
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("/Type\\s*/Pages.*?/Count\\s+(\\d+)"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(content);
    ASSERT_TRUE(count.hasMatch());
    EXPECT_EQ(count.captured(1).toInt(), pages);
    // Letter paper, 8.5 x 11 inch: 612 x 792 points.
    EXPECT_TRUE(content.contains(
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[0 0 612(\\.0+)? 792(\\.0+)?\\]"))));
    file.close();

    // Read back, the first page is the preview's first page and no other.
    QPdfDocument printed;
    ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
    EXPECT_EQ(printed.pageCount(), pages);
    const QSize paper(612, 792);  // one dot per point
    // The rendered page is transparent where nothing is drawn: it is laid on white paper.
    QImage first(paper, QImage::Format_RGB32);
    first.fill(Qt::white);
    QPainter(&first).drawImage(0, 0, printed.render(0, paper));
    const double same = meanDifference(first, pageImage(report->document(), 0, paper));
    const double other = meanDifference(first, pageImage(report->document(), pages - 1, paper));
    // Two rasterisers smooth edges differently, by well under 2 levels of 255 on average over
    // the page (about 0.5 here); another page of the report differs by several levels.
    EXPECT_LT(same, 2.0);
    EXPECT_GT(other, 4 * same);

    // The preview stays as it was.
    EXPECT_EQ(preview().pageCount(), pages);
    EXPECT_TRUE(preview().isVisibleTo(report));
    // The program's printer goes back to the desktop's printing for the tests after this one.
    report->printer().setOutputFileName(QString());
    report->printer().setOutputFormat(QPrinter::NativeFormat);
}

// The screw's lead taken away shows the check's errors; put back, Print prints the report, and
// the view then shows what was printed, its pages and their tools, no longer the errors of the
// earlier check.
TEST_F(ReportWindowTest, PrintShowsWhatItPrintedInPlaceOfTheErrorsOfAnEarlierCheck) {
    mSubSetMechanismParameterValue(1, 1, 3, 0);  // the leadscrew's lead
    click("vseToolShow");
    ASSERT_TRUE(checkText().isVisibleTo(report));
    ASSERT_TRUE(checkText().toPlainText().startsWith("Parameter(s) missing"))
        << checkText().toPlainText().toStdString();
    mSubSetMechanismParameterValue(1, 1, 3, 10);
    const testing_support::TempFolder output;
    const QString pdf = QString::fromStdString(output.file("printed.pdf"));
    report->printer().setOutputFormat(QPrinter::PdfFormat);
    dialogs.queue([&pdf](QDialog& dialog) {
        child<QLineEdit>(dialog, "filename")->setText(pdf);
        dialog.accept();
    });
    messages.clear();
    click("vseToolPrint");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(preview().isVisibleTo(report));
    EXPECT_FALSE(checkText().isVisibleTo(report));
    EXPECT_TRUE(report->mbFctReportShown());
    const int pages = report->document().pageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(preview().pageCount(), pages);
    EXPECT_EQ(pageLabel().toStdString(), label(1, pages));
    EXPECT_TRUE(tool("vseToolNextPage")->isEnabled());
    EXPECT_TRUE(tool("vseToolZoomIn")->isEnabled());
    EXPECT_FALSE(tool("vseToolPrevPage")->isEnabled());
    // The pages shown are those on paper.
    QPdfDocument printed;
    ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
    EXPECT_EQ(printed.pageCount(), pages);
    const QSize paper(612, 792);
    QImage first(paper, QImage::Format_RGB32);
    first.fill(Qt::white);
    QPainter(&first).drawImage(0, 0, printed.render(0, paper));
    EXPECT_LT(meanDifference(first, pageImage(report->document(), 0, paper)), 2.0);
    EXPECT_TRUE(testing_support::saveScreenshot(*report->parentWidget(),
                                                "frmReport-printed-after-the-axis-was-mended"));
    // At the zoom Show gives the pages.
    const int zoom = preview().zoomPercent();
    click("vseToolShow");
    EXPECT_EQ(preview().zoomPercent(), zoom);
    report->printer().setOutputFileName(QString());
    report->printer().setOutputFormat(QPrinter::NativeFormat);
}

void expectSamePoints(const ChartGraph& shown, const ChartGraph& expected) {
    ASSERT_EQ(shown.sets().size(), expected.sets().size());
    ASSERT_FALSE(expected.sets().empty());
    for (std::size_t i = 0; i < expected.sets().size(); ++i) {
        EXPECT_EQ(shown.sets()[i].points, expected.sets()[i].points) << "set " << i;
        EXPECT_EQ(shown.sets()[i].legend, expected.sets()[i].legend) << "set " << i;
    }
}

// The pictures come from the routines of the axis's profile and graphs windows: the torque
// picture with the S-curve takes the torques with the motor's own inertia whatever the profile
// window shows; without it, the profile window's own step torques.
class ReportPictures : public ReportWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReportPictures, AreDrawnThroughTheAxissProfileAndGraphsWindows) {
    const bool sCurve = GetParam();
    bool active = false;
    const double share = mnFctGetJerkLimitation(1, active);
    mSubStoreJerkLimitation(1, sCurve && share <= 0 ? 50 : share, sCurve);
    click("vseToolShow");
    ASSERT_GE(report->document().pageCount(), 3);
    auto* profile = qobject_cast<frmProfile*>(axisWindow(AxisWindowKind::Profile, 1));
    auto* graphs = qobject_cast<frmGraphs*>(axisWindow(AxisWindowKind::Graphs, 1));
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(graphs, nullptr);
    EXPECT_EQ(report->mnFctFindProfileWindow(), 1);

    ChartGraph torque;
    if (sCurve) {
        std::vector<double> torques;
        std::vector<double> durations;
        int unit = 0;
        mSubGetTorqueGraphData(1, torques, durations, unit, true);
        profile->mSubUpdateJerkLimitedTorqueGraph(torque, torques, durations, unit, false);
    } else {
        profile->mSubUpdateTorqueGraph(torque, false);
    }
    const ChartGraph& shownTorque = *child<ChartGraph>(*report, "grpGraph_1");
    expectSamePoints(shownTorque, torque);
    EXPECT_EQ(shownTorque.sets().front().colour, graphPaletteColour(2));
    EXPECT_TRUE(shownTorque.thickLines());

    ChartGraph performance;
    graphs->mSubUpdatePerformanceGraph(performance, -1, true, true, true, true, true);
    const ChartGraph& shownPerformance = *child<ChartGraph>(*report, "grpGraph_0");
    expectSamePoints(shownPerformance, performance);
    EXPECT_TRUE(shownPerformance.legendVisible());
    // Long legends with the application's figures stand beside the graph, figures on a line of
    // their own.
    EXPECT_TRUE(shownPerformance.legendBeside());
    EXPECT_TRUE(std::any_of(shownPerformance.sets().begin(), shownPerformance.sets().end(),
                            [](const GraphSet& set) { return set.legend.contains('\n'); }));
    EXPECT_FALSE(shownTorque.legendBeside());

    // The files hold exactly what the two graphs draw.
    const QSize dots = reportGraphPictureDots();
    EXPECT_EQ(QImage(QString::fromStdString(msFctReportGraphFile(kTorqueGraphPicture)))
                  .convertToFormat(QImage::Format_RGB32),
              shownTorque.toImage(dots).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(QImage(QString::fromStdString(msFctReportGraphFile(kPerformanceGraphPicture)))
                  .convertToFormat(QImage::Format_RGB32),
              shownPerformance.toImage(dots).convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(SCurve, ReportPictures, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("On") : std::string("Off");
                         });

// The report's torque/speed picture of a motor whose curves end at about half the required peak
// torque reaches the application's peak and RMS torque, so the page shows by how much the motor
// falls short.
TEST_F(ReportWindowTest, TheTorqueSpeedPictureShowsARequirementAboveTheMotorsCurves) {
    catalog_testing::giveMotorFallingShort(1);
    const catalog_testing::MotorRequirement need = catalog_testing::engineRequirement(1);
    click("vseToolShow");
    ASSERT_TRUE(report->mbFctReportShown());
    const ChartGraph& shown = *child<ChartGraph>(*report, "grpGraph_0");
    ASSERT_EQ(shown.sets().size(), 4u);
    // The figures in N m, the graph in the user's torque unit.
    const double factor =
        gdMinTorqueFactor * mnFctGetConversionFactor(kUnitNewtonMetre, displayTorqueUnit());
    const double peak = need.peakTorque * factor;
    ASSERT_GT(peak, shown.sets()[0].points[0].y());
    EXPECT_GE(shown.shownYRange().maximum, peak);
    EXPECT_GE(shown.shownYRange().maximum, need.rmsTorque * factor);
    click("LastPage");
    EXPECT_TRUE(testing_support::saveScreenshot(*report->parentWidget(),
                                                "frmReport-requirement-above-the-motor-curves"));
}

TEST_F(ReportWindowTest, TheLastBuildOfAnyAxisOwnsThePictureFilesAndCaptions) {
    click("vseToolShow");
    auto* second = qobject_cast<frmReport*>(axisWindow(AxisWindowKind::Report, 2));
    ASSERT_NE(second, nullptr);
    child<QAction>(*second, "vseToolShow")->trigger();
    ASSERT_GE(second->document().pageCount(), 3);
    EXPECT_EQ(second->graphCaptions().velocity,
              msFctGetAxisDescription(2) + " - " + msFctResText(250));
    const QImage torque(QString::fromStdString(msFctReportGraphFile(kTorqueGraphPicture)));
    const QSize dots = reportGraphPictureDots();
    EXPECT_EQ(torque.convertToFormat(QImage::Format_RGB32),
              child<ChartGraph>(*second, "grpGraph_1")
                  ->toImage(dots)
                  .convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(torque.convertToFormat(QImage::Format_RGB32),
              child<ChartGraph>(*report, "grpGraph_1")
                  ->toImage(dots)
                  .convertToFormat(QImage::Format_RGB32));
}

// The report comes from the axis and its sizing: with the axis's other windows closed, its
// text and its three pictures are those built with them open.
TEST_F(ReportWindowTest, WithoutTheAxissOtherWindowsTheReportIsTheSame) {
    click("vseToolShow");
    ASSERT_TRUE(report->mbFctReportShown());
    const std::string text = report->reportCopy();
    std::vector<QImage> pictures;
    for (const std::string& file : maFctReportGraphFiles())
        pictures.push_back(
            QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32));
    ASSERT_FALSE(child<ChartGraph>(*report, "grpGraph_0")->sets().empty());
    ASSERT_FALSE(child<ChartGraph>(*report, "grpGraph_1")->sets().empty());

    for (AxisWindowKind kind : {AxisWindowKind::Design, AxisWindowKind::Profile,
                                AxisWindowKind::Select, AxisWindowKind::Graphs})
        axisWindow(kind, 1)->unload();
    EXPECT_GT(report->mnFctFindProfileWindow(), 1);
    click("vseToolShow");
    ASSERT_TRUE(report->mbFctReportShown());
    EXPECT_EQ(report->reportCopy(), text);
    const std::vector<std::string> files = maFctReportGraphFiles();
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(QImage(QString::fromStdString(files[i])).convertToFormat(QImage::Format_RGB32),
                  pictures[i])
            << files[i];
    EXPECT_GE(report->document().pageCount(), 3);
}

// One pound-inch, the torque unit of the English Engineering units the program starts in:
// 4.4482216152605 N x 0.0254 m.
constexpr double kNewtonMetresPerPoundInch = 0.112984829027617;

std::vector<QPointF> firstSet(const ChartGraph& graph) {
    return graph.sets().empty() ? std::vector<QPointF>{} : graph.sets().front().points;
}

// Shows an axis window in the main window as a window and makes it the active one, as a click on
// it does.
void bringUp(QMdiArea& area, AxisWindow& window) {
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    frame->showNormal();
    area.setActiveSubWindow(frame);
    QCoreApplication::processEvents();
}

// Clicks the check box of a grid cell where the user sees it, at the left of the cell.
void clickCheckBox(QTableWidget& grid, QTableWidgetItem& item) {
    grid.scrollToItem(&item);
    const QRect cell = grid.visualItemRect(&item);
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int box = grid.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &grid);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + margin + box / 2, cell.center().y()));
}

void clickTab(QTabWidget& tabs, int index) {
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center());
}

// With the S-curve off the report's torque picture counts the motor's inertia exactly when the
// axis's "Include Motor Inertia" is ticked, as the profile window's torque graph does, and keeps
// to that choice with the profile window gone. The X table's first segment reaches 3000 rpm in
// 0.1 s: the load needs 0.596432 N·m there (the report's Peak Torque of the load data), the
// rotor's 0.29 kg·cm² another 0.29e-4 x (3000 x 2π / 60) / 0.1 = 0.0911062 N·m, 0.687538 N·m in
// all (the System Data's Peak Torque); in lb·in 5.27887 and 6.08522.
TEST_F(ReportWindowTest, TheTorquePictureCountsTheMotorInertiaAsTheAxisChose) {
    bool sCurve = true;
    mnFctGetJerkLimitation(1, sCurve);
    ASSERT_FALSE(sCurve);
    auto* profile = qobject_cast<frmProfile*>(axisWindow(AxisWindowKind::Profile, 1));
    ASSERT_NE(profile, nullptr);
    const ChartGraph& shown = *child<ChartGraph>(*profile, "grpTorque");
    const ChartGraph& picture = *child<ChartGraph>(*report, "grpGraph_1");
    const auto startsAt = [](const ChartGraph& graph, double newtonMetres) {
        ASSERT_FALSE(firstSet(graph).empty());
        const double expected = newtonMetres / kNewtonMetresPerPoundInch;
        EXPECT_NEAR(firstSet(graph).front().y(), expected, 1e-5 * expected);
    };
    click("vseToolShow");
    startsAt(picture, 0.687538);
    startsAt(shown, 0.687538);

    bringUp(*find<QMdiArea>("mdiArea"), *profile);
    auto* box = child<QCheckBox>(*profile, "chkTorque");
    ASSERT_TRUE(box->isChecked());
    QStyleOptionButton option;
    option.initFrom(box);
    QTest::mouseClick(
        box, Qt::LeftButton, {},
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center());
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(axisIncludesMotorInertia(1));
    startsAt(shown, 0.596432);
    EXPECT_TRUE(
        testing_support::saveScreenshot(*profile, "frmProfile-torque-without-motor-inertia"));

    report->parentWidget()->showMaximized();
    find<QMdiArea>("mdiArea")->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(report->parentWidget()));
    click("vseToolShow");
    startsAt(picture, 0.596432);
    EXPECT_EQ(firstSet(picture), firstSet(shown));
    click("LastPage");
    click("vseToolPrevPage");
    EXPECT_TRUE(testing_support::saveScreenshot(*report->parentWidget(),
                                                "frmReport-torque-picture-without-motor-inertia"));

    // The same report with the axis's other windows gone.
    const std::vector<QPointF> drawn = firstSet(picture);
    const std::string text = report->reportCopy();
    const QString file = QString::fromStdString(msFctReportGraphFile(kTorqueGraphPicture));
    const QImage written = QImage(file).convertToFormat(QImage::Format_RGB32);
    for (AxisWindowKind kind : {AxisWindowKind::Design, AxisWindowKind::Profile,
                                AxisWindowKind::Select, AxisWindowKind::Graphs})
        axisWindow(kind, 1)->unload();
    click("vseToolShow");
    ASSERT_TRUE(report->mbFctReportShown());
    EXPECT_EQ(firstSet(picture), drawn);
    EXPECT_EQ(report->reportCopy(), text);
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), written);
}

// The motor comparison of the report and the curves of the graphs window take the families the
// axis's selection window searches. The X table's CS-60-04 with its peak curve cut to a tenth
// (at most 0.38 N·m, under the 0.687538 N·m the axis needs with it): searched in its family, the
// overview marks its peak curve, the graphs window draws that curve and the report notes that it
// fails. With its family's mark taken off in Access Methods the overview judges the motor from
// its record without curves, the graph draws the flat line of its record (3.8 N·m from 0 to
// 4000 rpm, 33.6328 lb·in) and the report notes no curve either, also with those windows gone.
TEST_F(ReportWindowTest, TheCurvesAndTheMotorComparisonTakeTheAxissAccessMethods) {
    testing_support::createDatabase(
        folder.file("SampleMotors.UDB"),
        "UPDATE MotorPerformance SET Torque = Torque / 10 WHERE PeakCurve <> 0 AND MotorID IN "
        "(SELECT ID FROM MotorData WHERE ProductKey = 'CS-60-04');");
    ASSERT_EQ(msFctGetMotorProductKey(1), "CS-60-04");
    auto& area = *find<QMdiArea>("mdiArea");
    auto* selection = qobject_cast<frmSelect*>(axisWindow(AxisWindowKind::Select, 1));
    auto* graphs = qobject_cast<frmGraphs*>(axisWindow(AxisWindowKind::Graphs, 1));
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(graphs, nullptr);
    const ChartGraph& curves = *child<ChartGraph>(*graphs, "grpGraph_0");
    const ChartGraph& picture = *child<ChartGraph>(*report, "grpGraph_0");
    const QLabel& peakMark = *child<QLabel>(*selection, "imgResult_1");
    const std::string peakNote = msFctResText(428);

    bringUp(area, *selection);
    EXPECT_FALSE(peakMark.pixmap().isNull());
    bringUp(area, *graphs);
    ASSERT_EQ(firstSet(curves).size(), 6u);  // five catalog points and the drop to zero
    EXPECT_NEAR(firstSet(curves).front().y(), 0.38 / kNewtonMetresPerPoundInch, 1e-9);
    click("vseToolShow");
    EXPECT_NE(report->reportCopy().find(peakNote), std::string::npos);

    bringUp(area, *selection);
    auto& tabs = *child<QTabWidget>(*selection, "tabMain");
    clickTab(tabs, 1);
    auto& grid = *child<QTableWidget>(*selection, "vsfManufacturers");
    QTableWidgetItem* family = nullptr;
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.item(row, 1) && grid.item(row, 1)->text().trimmed() == "CS Compact Servo")
            family = grid.item(row, 1);
    ASSERT_NE(family, nullptr);
    ASSERT_EQ(family->checkState(), Qt::Checked);
    clickCheckBox(grid, *family);
    EXPECT_EQ(family->checkState(), Qt::Unchecked);
    EXPECT_TRUE(testing_support::saveScreenshot(*selection, "frmSelect-motor-family-unticked"));
    clickTab(tabs, 0);
    EXPECT_TRUE(peakMark.pixmap().isNull());
    EXPECT_TRUE(child<QLabel>(*selection, "imgResult_0")->pixmap().isNull());

    bringUp(area, *graphs);
    const double peak = 3.8 / kNewtonMetresPerPoundInch;
    const std::vector<QPointF> flat{{0, peak}, {4000, peak}, {4000, 0}, {4000, 0}};
    ASSERT_EQ(firstSet(curves).size(), flat.size());
    for (std::size_t i = 0; i < flat.size(); ++i) {
        EXPECT_NEAR(firstSet(curves)[i].x(), flat[i].x(), 1e-6) << i;
        EXPECT_NEAR(firstSet(curves)[i].y(), flat[i].y(), 1e-6) << i;
    }
    EXPECT_TRUE(testing_support::saveScreenshot(*graphs, "frmGraphs-motor-family-unticked"));

    report->parentWidget()->showMaximized();
    area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(report->parentWidget()));
    click("vseToolShow");
    const std::string text = report->reportCopy();
    EXPECT_EQ(text.find(peakNote), std::string::npos);
    EXPECT_NE(text.find("  " + msFctResText(264)), std::string::npos);
    EXPECT_EQ(firstSet(picture), firstSet(curves));

    selection->unload();
    graphs->unload();
    click("vseToolShow");
    EXPECT_EQ(report->reportCopy(), text);
    ASSERT_EQ(firstSet(picture).size(), flat.size());
    EXPECT_NEAR(firstSet(picture)[1].y(), peak, 1e-6);
}

TEST_F(ReportWindowTest, APictureThatCannotBeWrittenLeavesItsPlaceEmptyAndTheBuildFailed) {
    click("vseToolShow");
    EXPECT_TRUE(report->mbFctReportShown());
    // A folder in the way of the torque picture: it can be neither written nor read back.
    const QString torque = QString::fromStdString(msFctReportGraphFile(kTorqueGraphPicture));
    ASSERT_TRUE(QFile::remove(torque));
    ASSERT_TRUE(QDir().mkpath(torque));
    click("vseToolShow");
    EXPECT_FALSE(report->mbFctReportShown());
    const PagedDocument& document = report->document();
    ASSERT_GE(document.pageCount(), 3);
    int pictures = 0;
    for (const PageItem& item : document.items(document.pageCount() - 2))
        pictures += item.kind == PageItem::Kind::Picture ? 1 : 0;
    EXPECT_EQ(pictures, 1);
    QDir(torque).removeRecursively();
}

// Print builds the report anew and prints it on the printer the dialog names. A build that fails
// (a folder in the way of the torque picture) is not printed, and a printer that refuses the
// document (a PDF file in a folder that does not exist) does not pass as printed: either way the
// user is told, nothing is written, and the view stays as Print found it.
struct PrintFailure {
    const char* name;
    bool pictureBlocked;
    const char* file;
    int textNumber;
    int code;
};

void PrintTo(const PrintFailure& c, std::ostream* os) { *os << c.name; }

class PrintFailureTest : public ReportWindowTest,
                         public ::testing::WithParamInterface<PrintFailure> {};

TEST_P(PrintFailureTest, PrintsNothingAndSaysSo) {
    const PrintFailure& c = GetParam();
    click("vseToolShow");
    ASSERT_TRUE(report->mbFctReportShown());
    const QString torque = QString::fromStdString(msFctReportGraphFile(kTorqueGraphPicture));
    if (c.pictureBlocked) {
        ASSERT_TRUE(QFile::remove(torque));
        ASSERT_TRUE(QDir().mkpath(torque));
    }
    const testing_support::TempFolder output;
    const QString pdf = QString::fromStdString(output.file(c.file));
    report->printer().setOutputFormat(QPrinter::PdfFormat);
    dialogs.queue([&pdf](QDialog& dialog) {
        child<QLineEdit>(dialog, "filename")->setText(pdf);
        dialog.accept();
    });
    click("vseToolPrint");
    if (c.pictureBlocked) QDir(torque).removeRecursively();
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_EQ(messages.shown()[0].textNumber, c.textNumber);
    EXPECT_EQ(messages.shown()[0].code, c.code);
    EXPECT_TRUE(preview().isVisibleTo(report));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PrintFailureTest,
    ::testing::Values(PrintFailure{"ReportNotBuilt", true, "printed.pdf", 242, 2023},
                      PrintFailure{"PrinterRefuses", false, "missing/printed.pdf", 277, 2024}),
    [](const auto& info) { return std::string(info.param.name); });

// The word-processor document of the sample's first axis: the report shown anew, then its text,
// captions and pictures in the document, which the desktop opens.
TEST_F(ReportWindowTest, WordDocumentToolWritesTheReportBuiltNow) {
    std::vector<std::string> opened;
    const platform::UrlOpener previous = platform::setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const testing_support::TempFolder documents;
    const std::string document = documents.file("Axis 1 report.Doc");
    fileDialogAnswers = {document};
    ASSERT_TRUE(tool("vseToolWordDoc")->isEnabled());
    click("vseToolWordDoc");
    platform::setUrlOpener(previous);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(opened, (std::vector<std::string>{"file://" + document}));
    // The report was shown by the command.
    EXPECT_TRUE(report->mbFctReportShown());
    EXPECT_TRUE(preview().isVisibleTo(report));

    const testing_support::RtfContent rtf =
        testing_support::readRtf(testing_support::readTextFile(document));
    EXPECT_EQ(rtf.count(testing_support::RtfItem::PageBreak), 3);
    EXPECT_EQ(rtf.count(testing_support::RtfItem::Picture), 3);
    // The text page holds the copy's lines without the empty ones at its ends.
    QStringList lines = QString::fromStdString(report->reportCopy()).split("\r\n");
    while (!lines.isEmpty() && lines.front().isEmpty()) lines.removeFirst();
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    const auto textPage = rtf.page(1);
    ASSERT_EQ(textPage.size(), static_cast<std::size_t>(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(textPage[static_cast<std::size_t>(i)].text, lines[i].toStdString()) << i;
    const auto graphs = rtf.page(2);
    ASSERT_GE(graphs.size(), 4u);
    EXPECT_EQ(graphs.front().text, report->graphCaptions().velocity);
    EXPECT_TRUE(graphs.front().bold);
    EXPECT_EQ(graphs[graphs.size() - 2].text, report->graphCaptions().torque);
    // The pictures are the files this build wrote.
    EXPECT_EQ(graphs.back().image.convertToFormat(QImage::Format_RGB32),
              QImage(QString::fromStdString(msFctReportGraphFile(kTorqueGraphPicture)))
                  .convertToFormat(QImage::Format_RGB32));
}

// An axis whose check fails gives no document, not one from an older build.
TEST_F(ReportWindowTest, WordDocumentOfAnAxisWithErrorsIsNotWritten) {
    click("vseToolShow");
    ASSERT_TRUE(report->mbFctReportShown());
    mSubInitVelocityProfile(1);
    mSubInitQuickSetup(1, true);
    const testing_support::TempFolder documents;
    const std::string document = documents.file("Axis 1 report.Doc");
    fileDialogAnswers = {document};
    click("vseToolWordDoc");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(document)));
    EXPECT_EQ(messages.codes(), (std::vector<int>{2022}));
    EXPECT_TRUE(checkText().isVisibleTo(report));
}

TEST_F(ReportWindowTest, OptionsOpenAtTheReportTabAndHelpOpensItsTopic) {
    int shownTab = -1;
    dialogs.queue([&shownTab](QDialog& dialog) {
        shownTab = child<QTabWidget>(dialog, "tabMain")->currentIndex();
        dialog.reject();
    });
    click("vseToolOptions");
    EXPECT_EQ(shownTab, 2);

    std::vector<std::string> opened;
    const platform::UrlOpener previous = platform::setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    click("vseToolHelp");
    platform::setUrlOpener(previous);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened.front().find("help/ReportGenerator.html"), std::string::npos);
}

}  // namespace
