#pragma once

// The report window of an axis: Show checks the axis and shows its report as printed pages (or
// the check's list of errors), Print prints it through the print dialog; the tools zoom the
// preview, move between its pages, open the report options and the help topic.

#include <QImage>
#include <QString>
#include <array>
#include <future>
#include <string>
#include <vector>

#include "common/ui/PagedDocument.h"
#include "sizing/ui/frame/AxisWindow.h"
#include "sizing/ui/report/ReportGraphPages.h"

class ChartGraph;
class PagePreview;
class QAction;
class QLabel;
class QPrinter;
class QTextEdit;
class QToolBar;
struct ReportDocumentContent;

class frmReport : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmReport(QWidget* parent = nullptr);
    ~frmReport() override;

    // The report holds no values in units of its own, so there is nothing to redraw: the report
    // is built anew only by Show and Print.
    void mSubUpdateScreenToUnitClass();
    void mSubUpdateToUnitSystem() override;

    // Printer test, then the report shown (or the check text when the axis has errors).
    void mSubShowReportChecked();
    // Printer test, the print dialog, then the report built and printed on the printer chosen;
    // the view stays as it was unless the axis check fails.
    void mSubPrintReport();

    // The slot index (from 1) of the profile window of this window's axis; past the last slot
    // when there is none. The graphs window of the axis shares the slot.
    int mnFctFindProfileWindow() const;

    // True when the last Show built the report pages (a printer, a passed axis check and every
    // graph picture written and read back).
    bool mbFctReportShown() const { return reportShown_; }
    // The document shown; the plain-text copy of the last build, CR LF after every line.
    const PagedDocument& document() const { return document_; }
    const std::string& reportCopy() const { return reportCopy_; }
    // The captions of the graph pictures as the last build made them.
    const ReportGraphCaptions& graphCaptions() const { return graphCaptions_; }
    // The printer Print prints on (the program's printer).
    QPrinter& printer();

  protected:
    void firstActivation() override;

  private:
    void runTool(const QString& key);
    bool mbFctPrinterInstalled(int nCode);
    void mSubShowReport();
    // The report's pages in the preview, with the page tools and the page label they call for.
    void showPages();
    void disablePageTools();
    // Builds the whole report of the axis into the document: the header picture, the text and
    // the graph pages; the plain-text copy, the captions and the picture files go with it.
    // False when a graph picture could not be written.
    [[nodiscard]] bool buildReport(PagedDocument& document);
    // Shows the report anew for the word-processor document and hands over what the build
    // left: the plain-text copy, the captions and the picture files. False when no report was
    // built (no printer, a failed axis check or a picture that could not be written).
    [[nodiscard]] bool mbFctRebuildForDocument(ReportDocumentContent& content);
    void showCheckText(const std::string& sCheckText);
    void mSubNavigatePreview(int nAction);
    void mSubSetPageLabel(bool bHide);
    void mSubShowReportOptions();
    void mSubShowHelp();
    // Fills a hidden graph from the axis and its sizing, keeps its picture for the pages and
    // starts writing it to the file; the result tells whether the file was written.
    std::future<bool> mSubSaveGraphBitmap(int nGraphKind, const std::string& sGraphFile);
    void mSubInitReportWindow();
    void mSubSetReportColors();
    int defaultZoom() const;

    QToolBar* vseTopReportTools;
    QToolBar* vseBottonReportTools;
    QAction* vseToolShow;
    QAction* vseToolPrint;
    QAction* vseToolWordDoc;
    QAction* vseToolOptions;
    QAction* vseToolHelp;
    QLabel* vsePage;
    QAction* pageTool_;
    QAction* vseToolZoomIn;
    QAction* vseToolZoomOut;
    QAction* vseToolZoomDefault;
    QAction* FirstPage;
    QAction* LastPage;
    QAction* vseToolPrevPage;
    QAction* vseToolNextPage;
    PagePreview* vsPrinter;
    QTextEdit* txtReport;
    std::array<ChartGraph*, 2> grpGraph{};
    QImage headerPicture_;

    PagedDocument document_;
    ReportGraphPictures pictures_;
    ReportGraphCaptions graphCaptions_;
    std::string reportCopy_;
    bool reportShown_ = false;
};
