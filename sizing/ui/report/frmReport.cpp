#include "sizing/ui/report/frmReport.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <future>

#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basPageLabel.h"
#include "common/basResText.h"
#include "common/ui/ChartGraph.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/PagePreview.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/foundation/basVBHTML.h"
#include "sizing/report/ReportBuilder.h"
#include "sizing/report/ReportPageLayout.h"
#include "sizing/report/ReportSections.h"
#include "sizing/ui/frame/MainWindowServices.h"
#include "sizing/ui/frame/PrinterSetup.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/report/ReportGraphPages.h"
#include "sizing/ui/report/ReportPages.h"
#include "sizing/ui/report/ReportWordDocument.h"

namespace {

constexpr int kReportWindowText = 37;
constexpr int kPageLabelText = 309;
constexpr int kNoPrinterText = 418;
constexpr int kNoPrinterOnShow = 2018;
constexpr int kNoPrinterOnPrint = 2019;
constexpr int kReportNotBuiltText = 242;
constexpr int kReportNotBuiltCode = 2023;
constexpr int kReportNotPrintedText = 277;
constexpr int kReportNotPrintedCode = 2024;
constexpr int kOptionsReportTab = 2;
constexpr int kZoomStep = 5;
constexpr int kZoomMaximum = 195;
constexpr int kZoomMinimum = 5;
constexpr int kUntitledApplicationText = 203;
constexpr int kCreatingReportText = 229;

// Navigation actions of the bottom tools.
enum NavigateAction {
    kZoomIn = 0,
    kZoomOut = 1,
    kPreviousPage = 2,
    kNextPage = 3,
    kZoomDefault = 4,
    kFirstPage = 5,
    kLastPage = 6
};

// The application's name without its extension; text 203 while no file is open.
QString applicationName() {
    if (gsAppFile.empty()) return uiText(kUntitledApplicationText);
    return QFileInfo(QString::fromStdString(gsAppFile)).completeBaseName();
}

}  // namespace

frmReport::frmReport(QWidget* parent)
    : AxisWindow(AxisWindowKind::Report, kReportWindowText, parent) {
    setObjectName("frmReport");
    setWindowIcon(programIcon());

    vseTopReportTools = new QToolBar(this);
    vseTopReportTools->setObjectName("vseTopReportTools");
    vseBottonReportTools = new QToolBar(this);
    vseBottonReportTools->setObjectName("vseBottonReportTools");
    auto addTool = [this](QToolBar* band, const char* key) {
        QAction* tool = band->addAction(QString());
        tool->setObjectName(key);
        const QString name = QString::fromLatin1(key);
        connect(tool, &QAction::triggered, this, [this, name] { runTool(name); });
        return tool;
    };
    vseToolShow = addTool(vseTopReportTools, "vseToolShow");
    vseToolPrint = addTool(vseTopReportTools, "vseToolPrint");
    vseToolWordDoc = addTool(vseTopReportTools, "vseToolWordDoc");
    vseToolOptions = addTool(vseTopReportTools, "vseToolOptions");
    vseToolHelp = addTool(vseTopReportTools, "vseToolHelp");
    // The page counter stands at the bar's far end, apart from the commands.
    auto* gap = new QWidget(this);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    vseTopReportTools->addWidget(gap);
    vsePage = new QLabel(this);
    vsePage->setObjectName("vsePage");
    pageTool_ = vseTopReportTools->addWidget(vsePage);
    vseToolZoomIn = addTool(vseBottonReportTools, "vseToolZoomIn");
    vseToolZoomOut = addTool(vseBottonReportTools, "vseToolZoomOut");
    vseToolZoomDefault = addTool(vseBottonReportTools, "vseToolZoomDefault");
    FirstPage = addTool(vseBottonReportTools, "FirstPage");
    LastPage = addTool(vseBottonReportTools, "LastPage");
    vseToolPrevPage = addTool(vseBottonReportTools, "vseToolPrevPage");
    vseToolNextPage = addTool(vseBottonReportTools, "vseToolNextPage");
    for (QAction* tool : {vseToolZoomIn, vseToolZoomOut, vseToolZoomDefault, FirstPage, LastPage,
                          vseToolPrevPage, vseToolNextPage})
        tool->setEnabled(false);

    txtReport = new QTextEdit(this);
    txtReport->setObjectName("txtReport");
    txtReport->setReadOnly(true);
    // The check text shows in a fixed-pitch face, any one standing in for the named one; its
    // long sentences wrap at the window's width.
    txtReport->setFont(fixedPitchFont(QStringLiteral("Courier New")));
    vsPrinter = new PagePreview(this);
    vsPrinter->setObjectName("vsPrinter");
    vsPrinter->setVisible(false);

    // The two graphs the report's pictures are drawn in; never shown.
    for (std::size_t i = 0; i < grpGraph.size(); ++i) {
        grpGraph[i] = new ChartGraph(this);
        grpGraph[i]->setObjectName(QString("grpGraph_%1").arg(i));
        grpGraph[i]->setVisible(false);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(vseTopReportTools);
    layout->addWidget(vseBottonReportTools);
    layout->addWidget(txtReport, 1);
    layout->addWidget(vsPrinter, 1);

    mSubSetReportColors();
    mSubInitReportWindow();
    headerPicture_ = reportHeaderPicture();
    resize(px(13455), px(9675));
}

frmReport::~frmReport() = default;

void frmReport::mSubSetReportColors() {
    if (!mbFctUseGreyScheme()) return;
    paintBackground(*this, kGreyWindow);
    paintBackground(*vseTopReportTools, kGreyButton);
    paintBackground(*vseBottonReportTools, kGreyButton);
    paintBackground(*txtReport, kGreyFramed);
}

void frmReport::mSubInitReportWindow() {
    vseToolShow->setText(uiText(39));
    vseToolPrint->setText(uiText(199));
    vseToolWordDoc->setText(uiText(38));
    vseToolOptions->setText(uiText(112));
    vseToolHelp->setText(uiText(453));
    const std::pair<QAction*, int> tips[] = {
        {vseToolZoomIn, 301}, {vseToolZoomOut, 302},  {vseToolZoomDefault, 308}, {FirstPage, 541},
        {LastPage, 542},      {vseToolPrevPage, 303}, {vseToolNextPage, 304}};
    for (const auto& [tool, number] : tips) {
        tool->setText(uiText(number));
        tool->setToolTip(uiText(number));
    }
    mSubSetPageLabel(true);
}

void frmReport::mSubUpdateScreenToUnitClass() { emit redrawn(); }

void frmReport::mSubUpdateToUnitSystem() { mSubUpdateScreenToUnitClass(); }

QPrinter& frmReport::printer() { return programPrinter(); }

void frmReport::firstActivation() { platform::doEvents(); }

int frmReport::defaultZoom() const { return gbLargeScreen ? 95 : 70; }

void frmReport::runTool(const QString& key) {
    if (key == "vseToolShow")
        mSubShowReportChecked();
    else if (key == "vseToolPrint")
        mSubPrintReport();
    else if (key == "vseToolWordDoc")
        mSubCreateWordDocument(this, [this](ReportDocumentContent& content) {
            return mbFctRebuildForDocument(content);
        });
    else if (key == "vseToolOptions")
        mSubShowReportOptions();
    else if (key == "vseToolHelp")
        mSubShowHelp();
    else if (key == "vseToolZoomIn")
        mSubNavigatePreview(kZoomIn);
    else if (key == "vseToolZoomOut")
        mSubNavigatePreview(kZoomOut);
    else if (key == "vseToolZoomDefault")
        mSubNavigatePreview(kZoomDefault);
    else if (key == "vseToolPrevPage")
        mSubNavigatePreview(kPreviousPage);
    else if (key == "vseToolNextPage")
        mSubNavigatePreview(kNextPage);
    else if (key == "FirstPage")
        mSubNavigatePreview(kFirstPage);
    else if (key == "LastPage")
        mSubNavigatePreview(kLastPage);
}

bool frmReport::mbFctPrinterInstalled(int nCode) {
    if (!msFctPrinterDeviceName().empty()) return true;
    showMessage({.level = platform::kLevelWarning,
                 .buttons = platform::kButtonsOk,
                 .textNumber = kNoPrinterText,
                 .code = nCode});
    return false;
}

void frmReport::mSubShowReportChecked() {
    reportShown_ = false;
    if (mbFctPrinterInstalled(kNoPrinterOnShow)) mSubShowReport();
}

void frmReport::showCheckText(const std::string& sCheckText) {
    vsPrinter->setVisible(false);
    txtReport->setVisible(true);
    platform::doEvents();
    txtReport->setPlainText(QString::fromStdString(sCheckText));
}

void frmReport::mSubShowReport() {
    const int axis = slot();
    disablePageTools();
    std::string checkText;
    if (!mbFctCheckAxis(axis, checkText)) {
        showCheckText(checkText);
        mSubSetPageLabel(true);
        return;
    }
    vsPrinter->setVisible(true);
    txtReport->setVisible(false);
    platform::setMousePointer(platform::kPointerHourglass);
    mSubNavigatePreview(kZoomDefault);
    platform::doEvents();

    reportShown_ = buildReport(document_);
    showPages();
    platform::setMousePointer(platform::kPointerDefault);
}

void frmReport::disablePageTools() {
    for (QAction* tool : {vseToolZoomIn, vseToolZoomOut, vseToolZoomDefault, FirstPage, LastPage,
                          vseToolPrevPage, vseToolNextPage})
        tool->setEnabled(false);
}

void frmReport::showPages() {
    disablePageTools();
    vsPrinter->setDocument(document_);
    platform::doEvents();
    const int pages = document_.pageCount();
    if (pages > 1) {
        vseToolNextPage->setEnabled(true);
        LastPage->setEnabled(true);
    }
    if (pages >= 1) {
        for (QAction* tool : {vseToolZoomIn, vseToolZoomOut, vseToolZoomDefault})
            tool->setEnabled(true);
        mSubSetPageLabel(false);
    } else {
        mSubSetPageLabel(true);
    }
}

bool frmReport::buildReport(PagedDocument& document) {
    const int axis = slot();
    // The status bar tells what the wait is for while the report is built.
    mSubSetStatusText(msFctResText(kCreatingReportText));
    platform::doEvents();
    document = PagedDocument(reportPageSetup());
    mSubSetReportPageTexts(document);
    mSubPlaceHeaderPicture(document, headerPicture_);
    ReportPageTarget target(document);
    ReportLineWriter writer(target);

    ReportBuildRequest request;
    request.nAxisID = axis;
    request.sAxisTag = Tag().toStdString();
    const QDate today = QDate::currentDate();
    request.sDate = msFctReportDate(today.year(), today.month(), today.day());
    mSubBuildReport(writer, request);

    graphCaptions_ = reportGraphCaptions(axis);
    // The pictures are drawn one after the other; their files are written side by side, and
    // all of them before the pages take the pictures.
    std::array<std::future<bool>, kReportGraphPictures> writing;
    for (int kind = 0; kind < kReportGraphPictures; ++kind)
        writing[static_cast<std::size_t>(kind)] =
            mSubSaveGraphBitmap(kind, msFctReportGraphFile(kind));
    bool written = true;
    for (int kind = 0; kind < kReportGraphPictures; ++kind) {
        if (writing[static_cast<std::size_t>(kind)].get()) continue;
        // No older picture may stand in for this axis's one.
        pictures_[static_cast<std::size_t>(kind)] = QImage();
        QFile::remove(QString::fromStdString(msFctReportGraphFile(kind)));
        written = false;
    }
    const PageSetup& setup = document.setup();
    const QSizeF header = reportPictureSize(headerPicture_);
    const ReportHeaderLayout layout = mFctReportHeaderLayout(setup.width, setup.right, setup.top,
                                                             header.width(), header.height());
    const bool placed =
        mbFctPlaceGraphPages(document, writer, layout.pictureLeft, graphCaptions_, pictures_);
    reportCopy_ = writer.reportCopy();
    platform::doEvents();
    mSubSetStatusText("");
    return written && placed;
}

bool frmReport::mbFctRebuildForDocument(ReportDocumentContent& content) {
    mSubShowReportChecked();
    if (!reportShown_) return false;
    content.sReportCopy = reportCopy_;
    content.sVelocityCaption = graphCaptions_.velocity;
    content.sTorqueCaption = graphCaptions_.torque;
    content.aPictureFiles = maFctReportGraphFiles();
    return true;
}

int frmReport::mnFctFindProfileWindow() const {
    const int upperBound = static_cast<int>(gaProfileForms.size()) - 1;
    for (int i = 1; i <= upperBound; ++i) {
        if (gaProfileForms[i] && gaProfileForms[i]->Tag() == Tag()) return i;
    }
    return upperBound + 1;
}

std::future<bool> frmReport::mSubSaveGraphBitmap(int nGraphKind, const std::string& sGraphFile) {
    // The pictures come from the axis and its sizing, the same whatever windows are open.
    ChartGraph& graph = nGraphKind == kPerformanceGraphPicture ? *grpGraph[0] : *grpGraph[1];
    graph.setXRange(std::nullopt);
    graph.setLegendVisible(true);
    // The torque/speed legend texts carry the application's figures: a row below the picture
    // would cut them short.
    graph.setLegendBeside(nGraphKind == kPerformanceGraphPicture);
    graph.setPicture(reportGraphPicture(slot(), nGraphKind));
    graph.setThickLines(true);
    const QImage picture = graph.toImage(reportGraphPictureDots());
    pictures_[static_cast<std::size_t>(std::clamp(nGraphKind, 0, kReportGraphPictures - 1))] =
        picture;
    return std::async(std::launch::async, [picture, file = QString::fromStdString(sGraphFile)] {
        return ChartGraph::writeImage(picture, file);
    });
}

void frmReport::mSubPrintReport() {
    if (!mbFctPrinterInstalled(kNoPrinterOnPrint)) return;
    QPrinter& target = printer();
    // The dialog shows the report's paper; which pages exist is known only once it is built.
    const PageSetup setup = reportPageSetup();
    target.setFullPage(true);
    target.setPageSize(QPageSize(QSizeF(setup.width / kTwipsPerInch, setup.height / kTwipsPerInch),
                                 QPageSize::Inch, QString(), QPageSize::FuzzyMatch));
    target.setPageOrientation(setup.width > setup.height ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
    target.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // A report written to a file is proposed under the application's name, beside its file.
    target.setDocName(applicationName());
    if (target.outputFormat() == QPrinter::PdfFormat && !gsAppFile.empty())
        target.setOutputFileName(QString::fromStdString(msFctFolderOfPath(gsAppFile)) +
                                 applicationName() + ".pdf");
    QPrintDialog dialog(&target, this);
    dialog.setObjectName("dlgPrint");
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (platform::runModalDialog(dialog) != QDialog::Accepted) return;

    std::string checkText;
    if (!mbFctCheckAxis(slot(), checkText)) {
        showCheckText(checkText);
        return;
    }
    platform::setMousePointer(platform::kPointerHourglass);
    platform::doEvents();
    PagedDocument printed;
    // A report with a picture missing is not put on paper as if it were whole.
    const bool built = buildReport(printed);
    const bool range = target.printRange() == QPrinter::PageRange;
    const bool done = built && printDocument(printed, target, range ? target.fromPage() : 0,
                                             range ? target.toPage() : 0);
    if (done) {
        // The view shows what was printed, whatever it showed before: an older report, or the
        // errors of a check the axis has passed since.
        document_ = std::move(printed);
        reportShown_ = true;
        // Pages in place of the check's text come at the zoom Show gives them.
        if (!vsPrinter->isVisibleTo(this)) mSubNavigatePreview(kZoomDefault);
        vsPrinter->setVisible(true);
        txtReport->setVisible(false);
        showPages();
    }
    platform::doEvents();
    platform::setMousePointer(platform::kPointerDefault);
    if (!done)
        showMessage({.level = platform::kLevelWarning,
                     .textNumber = built ? kReportNotPrintedText : kReportNotBuiltText,
                     .code = built ? kReportNotPrintedCode : kReportNotBuiltCode});
}

void frmReport::mSubNavigatePreview(int nAction) {
    const int zoom = vsPrinter->zoomPercent();
    const int pages = vsPrinter->pageCount();
    switch (nAction) {
        case kZoomIn:
            if (zoom < kZoomMaximum) vsPrinter->setZoomPercent(zoom + kZoomStep);
            return;
        case kZoomOut:
            if (zoom > kZoomMinimum) vsPrinter->setZoomPercent(zoom - kZoomStep);
            return;
        case kZoomDefault:
            vsPrinter->setZoomPercent(defaultZoom());
            return;
        case kPreviousPage:
        case kFirstPage:
            vsPrinter->setPreviewPage(nAction == kFirstPage ? 1 : vsPrinter->previewPage() - 1);
            if (vsPrinter->previewPage() == 1) {
                vseToolPrevPage->setEnabled(false);
                FirstPage->setEnabled(false);
            }
            vseToolNextPage->setEnabled(pages > 1);
            LastPage->setEnabled(pages > 1);
            break;
        case kNextPage:
        case kLastPage:
            vsPrinter->setPreviewPage(nAction == kLastPage ? pages : vsPrinter->previewPage() + 1);
            if (vsPrinter->previewPage() == pages) {
                vseToolNextPage->setEnabled(false);
                LastPage->setEnabled(false);
            }
            vseToolPrevPage->setEnabled(pages > 1);
            FirstPage->setEnabled(pages > 1);
            break;
        default:
            return;
    }
    mSubSetPageLabel(false);
}

void frmReport::mSubSetPageLabel(bool bHide) {
    if (bHide) {
        vsePage->setText(QString());
        pageTool_->setVisible(false);
    } else {
        vsePage->setText(QString::fromStdString(msFctPageLabel(
            msFctResText(kPageLabelText), vsPrinter->previewPage(), vsPrinter->pageCount())));
        pageTool_->setVisible(true);
    }
    vseTopReportTools->update();
}

void frmReport::mSubShowReportOptions() {
    platform::doEvents();
    // The report colour and font size the dialog sets apply from the next build on.
    mSubShowOptionsDialog(kOptionsReportTab);
}

void frmReport::mSubShowHelp() { mSubShowHelpTopic("ReportGenerator.htm"); }

#include "moc_frmReport.cpp"
