/*
 * Builds a motor's data sheet as a paged document, which the preview shows and the printer
 * receives. The motor's four names are settled when the window opens, and the first activation
 * then builds the sheet from them. Each build starts a new document_, writes the header and the
 * motor's sections from top to bottom, and hands the result to the preview. The writing methods
 * share the document's font, indent and running position, so a section that changes font or indent
 * has to put them back for the next one.
 */
#include "catalog/ui/frmDatasheet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include "catalog/data/DatasheetContent.h"
#include "catalog/data/basCatalogTree.h"
#include "catalog/data/basIniFile.h"
#include "catalog/data/basMotorItemReaders.h"
#include "catalog/ui/MDIMain.h"
#include "common/basCatalogLists.h"
#include "common/basCatalogMotor.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basPageLabel.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/PagePreview.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Blanks.h"
#include "platform/Seams.h"

namespace {

// The sheet's paper and margins, twips: US Letter; the body starts right of the header's
// left margin, so the titles and rules stand clear of the paper's edge.
constexpr double kPaperWidth = 12240;
// A twip is 1/1440 inch: 12240 by 15840 makes 8.5 by 11 inches.
constexpr double kPaperHeight = 15840;
constexpr double kHeaderLeftMargin = 720;
constexpr double kBodyLeftMargin = 1650;
constexpr double kRightMargin = 720;
constexpr double kTopMargin = 1300;
constexpr double kBottomMargin = 1300;
constexpr double kPictureWidth = 9000;
constexpr double kPictureHeight = 1095;
// Rules reach this far beyond the text on both sides.
constexpr double kRuleOverhang = 50;
// Both default zooms, 60 and 85, are multiples of this step, so stepping from them meets 195 and 5
// exactly and does not pass them.
constexpr int kZoomStep = 5;
constexpr int kZoomMaximum = 195;
constexpr int kZoomMinimum = 5;

}  // namespace

frmDatasheet::frmDatasheet(MDIMain& main, QWidget* parent)
    : SlotForm(parent),
      main_(main),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName("frmDatasheet");
    setWindowIcon(programIcon());
    vseControl = new QLabel(this);
    vseControl->setObjectName("vseControl");
    vseControl->setMinimumHeight(px(345));
    vseControl->setMinimumWidth(px(1800));
    vseBottonReportTools = new QToolBar(this);
    vseBottonReportTools->setObjectName("vseBottonReportTools");
    // The key serves as object name and as the text vseTool_Click tells the tools apart by, so the
    // two must stay the same. Tools start disabled, as there is no page to act on until the first
    // build.
    auto addTool = [this](const char* key, const char* caption) {
        QAction* tool = vseBottonReportTools->addAction(QString::fromLatin1(caption));
        tool->setObjectName(key);
        tool->setEnabled(false);
        const QString name = QString::fromLatin1(key);
        connect(tool, &QAction::triggered, this, [this, name] { vseTool_Click(name); });
        return tool;
    };
    vseToolZoomIn = addTool("vseToolZoomIn", "Zoom In");
    vseToolZoomOut = addTool("vseToolZoomOut", "Zoom Out");
    vseToolZoomDefault = addTool("vseToolZoomDefault", "Zoom Default");
    vseToolPrevPage = addTool("vseToolPrevPage", "Prev. Page");
    vseToolNextPage = addTool("vseToolNextPage", "Next Page");
    vsPrinter = new PagePreview(this);
    vsPrinter->setObjectName("vsPrinter");
    vsPrinter->setZoomPercent(defaultZoom());
    reportHeaderPicture_ = reportHeaderPicture();

    auto* top = new QHBoxLayout;
    top->addWidget(vseControl, 1);
    top->addWidget(vseBottonReportTools);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(vsPrinter, 1);
    if (mbFctUseGreyScheme()) paintBackground(*this, kGreyWindow);
    resize(px(8745), px(9165));
}

// Defined here, where QPrinter is a complete type, as the unique_ptr needs to delete it; the
// header only declares the class.
frmDatasheet::~frmDatasheet() = default;

int frmDatasheet::defaultZoom() const { return gbLargeScreen ? 85 : 60; }

void frmDatasheet::takeRequest(const DatasheetRequest& request) { request_ = request; }

// A waiting request wins over the tree and is used once: after the reset a further call takes the
// tree's selection. takeRequest must therefore come before takeShownItem.
void frmDatasheet::determineMotor() {
    if (request_) {
        databaseFile_ = request_->database;
        manufacturer_ = request_->manufacturer;
        motorFamily_ = request_->family;
        productKey_ = request_->productKey;
        request_.reset();
        return;
    }
    std::string database;
    mSubGetTreeSelection(0, database, manufacturer_, motorFamily_, productKey_);
    databaseFile_ = msFctUserCatalogFile(database);
}

// The motor is taken as the window opens: the request it was opened with, else the tree's
// selection as it stands then.
void frmDatasheet::takeShownItem() { determineMotor(); }

// Runs its body once. It builds with bRefresh true because the request is used up by now: false
// would take the tree's selection and replace the motor an overview asked for.
void frmDatasheet::firstActivation() {
    if (!firstActivation_) return;
    platform::doEvents();
    // Slots count from 1 here. The slot leads to a tree item whose text becomes the caption; if
    // either position is out of range, the caption stays as it is.
    if (tag() >= 1 && tag() < static_cast<int>(gaDatasheetSlots.size())) {
        const int node = gaDatasheetSlots[tag()].Node;
        if (node >= 0 && node < static_cast<int>(gaTreeItems.size()))
            setWindowTitle(QString::fromStdString(platform::trimBlanks(gaTreeItems[node].Text)));
    }
    // The motor was determined when the window opened.
    mSubCreateDatasheet(true);
    main_.mSubCheckPrintButton();
    firstActivation_ = false;
}

void frmDatasheet::releaseSlot() {
    mSubReleaseDatasheetSlot(tag());
    main_.mSubCheckPrintButton();
}

// With true the sheet keeps its own motor, even if the tree's selection has moved on.
void frmDatasheet::refreshFromCatalog() { mSubCreateDatasheet(true); }

// The kept names must follow the rename, or the next read would look for the old ones. The sheet's
// text is not rebuilt here and changes with the next build.
void frmDatasheet::followRename(const tCatalogRename& tRename) {
    if (!mbFctFollowRename(tRename, databaseFile_, manufacturer_, motorFamily_, productKey_))
        return;
    // The caption is the product key's tree label, which the rename changed too.
    if (tRename.Level == 4) setWindowTitle(QString::fromStdString(productKey_));
}

void frmDatasheet::mSubCreateDatasheet(bool bRefresh) {
    // Disabled before events are processed below, so that no click reaches the pages while the
    // document is being replaced.
    for (QAction* tool :
         {vseToolZoomIn, vseToolZoomOut, vseToolZoomDefault, vseToolNextPage, vseToolPrevPage})
        tool->setEnabled(false);
    platform::setMousePointer(platform::kPointerHourglass);
    vsPrinter->setZoomPercent(defaultZoom());
    main_.setStatusText(uiText(53));
    platform::doEvents();

    // Replacing the whole document drops the old pages. It starts with the header's left margin;
    // mSubWriteSheetHeader moves it to the body's.
    document_ = PagedDocument(PageSetup{kPaperWidth, kPaperHeight, kHeaderLeftMargin, kTopMargin,
                                        kRightMargin, kBottomMargin});
    document_.setRunningTexts(uiText(50), uiText(51) + uiText(1));
    mSubResetSheetFont();
    mSubWriteSheetHeader();
    // In any other mode the sheet consists of the header alone.
    if (gnDatasheetMode == 1) mSubWriteMotorSheet(bRefresh);
    vsPrinter->setDocument(document_);

    platform::doEvents();
    platform::setMousePointer(platform::kPointerDefault);
    main_.setStatusText(QString());
    // Prev. Page stays disabled after a build, which counts on the preview starting at page one.
    if (document_.pageCount() > 1) vseToolNextPage->setEnabled(true);
    if (document_.pageCount() >= 1) {
        for (QAction* tool : {vseToolZoomIn, vseToolZoomOut, vseToolZoomDefault})
            tool->setEnabled(true);
        mSubShowPageNumber();
    } else {
        vseControl->clear();
    }
}

// Prints the document itself, so the preview's zoom and page have no effect on paper.
void frmDatasheet::mSubPrintDatasheet() { printDocumentWithDialog(document_, *printer_, this); }

void frmDatasheet::mSubShowPageNumber() {
    vseControl->setText(QString::fromStdString(
        msFctPageLabel(msFctResText(52), vsPrinter->previewPage(), vsPrinter->pageCount())));
}

void frmDatasheet::vseTool_Click(const QString& key) {
    if (key == "vseToolZoomIn") {
        if (vsPrinter->zoomPercent() < kZoomMaximum)
            vsPrinter->setZoomPercent(vsPrinter->zoomPercent() + kZoomStep);
    } else if (key == "vseToolZoomOut") {
        if (vsPrinter->zoomPercent() > kZoomMinimum)
            vsPrinter->setZoomPercent(vsPrinter->zoomPercent() - kZoomStep);
    } else if (key == "vseToolZoomDefault") {
        vsPrinter->setZoomPercent(defaultZoom());
    } else if (key == "vseToolPrevPage") {
        // No range check is made here: the tools are disabled at the ends instead. With three
        // pages, Next Page leads from 1 to 2 and enables Prev. Page, then to 3, where it disables
        // itself.
        vsPrinter->setPreviewPage(vsPrinter->previewPage() - 1);
        if (vsPrinter->previewPage() == 1) vseToolPrevPage->setEnabled(false);
        if (vsPrinter->pageCount() > 1) vseToolNextPage->setEnabled(true);
        mSubShowPageNumber();
    } else if (key == "vseToolNextPage") {
        vsPrinter->setPreviewPage(vsPrinter->previewPage() + 1);
        if (vsPrinter->previewPage() == vsPrinter->pageCount()) vseToolNextPage->setEnabled(false);
        if (vsPrinter->pageCount() > 1) vseToolPrevPage->setEnabled(true);
        mSubShowPageNumber();
    }
}

void frmDatasheet::setFontSize(double size, bool bold) {
    PageFont font;
    // A table row is written as one string, so its columns can line up only in a font of fixed
    // pitch.
    font.family = QStringLiteral("Courier New");
    font.fixedPitch = true;
    font.pointSize = size;
    font.bold = bold;
    document_.setFont(font);
}

void frmDatasheet::mSubResetSheetFont() { setFontSize(10, false); }

// An empty string writes a blank line, which callers use as spacing. Set the font first, since it
// decides the advance.
void frmDatasheet::mSubWriteSheetLine(const std::string& line) {
    // Every wrapped line of a paragraph moves down by the advance of the font size, so rules
    // placed from the running position stay clear of the text above and below them.
    document_.writeParagraph(QString::fromStdString(line),
                             sheetLineAdvance(document_.font().pointSize));
}

// Restores the caller's indent, but sets the font to the plain 10 points whatever it was before; a
// caller using another size must set it again.
void frmDatasheet::mSubWriteSheetTitle(const std::string& title) {
    const double indent = document_.indent();
    setFontSize(18, true);
    document_.setIndent(document_.printableWidth() / 7);
    mSubWriteSheetLine(sheetTitle(title));
    document_.setIndent(indent);
    mSubResetSheetFont();
}

// Starts at the current indent, so a rule drawn inside an indented table begins with the table;
// the right end is always 12240 - 720 + 50 = 11570. As the running position stays, callers write a
// blank line to carry the text past the rule.
void frmDatasheet::mSubDrawSheetRule(double distance) {
    const PageSetup& setup = document_.setup();
    const double y = document_.y() + distance;
    document_.drawRule(QPointF(setup.left + document_.indent() - kRuleOverhang, y),
                       QPointF(setup.width - setup.right + kRuleOverhang, y));
}

void frmDatasheet::mSubWriteSheetHeader() {
    document_.setLeftMargin(kHeaderLeftMargin);
    const PageSetup& setup = document_.setup();
    // Centres the picture between the margins, which is why the narrower header margin must be in
    // force for this calculation.
    const double left = setup.left + document_.printableWidth() / 2 - kPictureWidth / 2;
    const QRectF picture(left, setup.top, kPictureWidth, kPictureHeight);
    document_.drawPicture(reportHeaderPicture_, picture);
    document_.setLeftMargin(kBodyLeftMargin);
    // The picture ends at 1300 + 1095 = 2395, which puts the rule at 2495.
    const double ruleY = picture.bottom() + 100;
    document_.drawRule(QPointF(kBodyLeftMargin - kRuleOverhang, ruleY),
                       QPointF(setup.width - setup.right + kRuleOverhang, ruleY));
    // Moves the body text clear of picture and rule. The count suits the 10 point font set before
    // the header; a smaller font or a taller picture would need more lines.
    for (int line = 0; line < 7; ++line) mSubWriteSheetLine("");
}

void frmDatasheet::mSubWriteMotorSheet(bool bRefresh) {
    mSubResetSheetFont();
    // Must come before the titles, which print the names it sets.
    if (!bRefresh) determineMotor();
    mSubWriteSheetLine(msFctResText(54));
    mSubWriteSheetTitle(manufacturer_);
    mSubWriteSheetLine("");
    mSubWriteSheetLine(msFctResText(57));
    mSubWriteSheetTitle(motorFamily_);
    mSubWriteSheetLine("");
    mSubWriteSheetLine(msFctResText(55));
    mSubWriteSheetTitle(productKey_);
    mSubDrawSheetRule(150);
    mSubWriteSheetLine("");
    mSubWriteSheetLine(msFctResText(56));

    tMotorData motor;
    // Read anew for each build, so edits stored since the last one appear. If the motor is not
    // found, the titles stay and a message takes the place of the data; the indent is still
    // unchanged here, so nothing needs restoring.
    if (!mbFctReadMotorData(databaseFile_, gaUserDbNames, gaUserDbs, manufacturer_, motorFamily_,
                            productKey_, motor)) {
        mSubWriteSheetTitle(msFctResText(68));
        return;
    }
    const double indent = document_.indent();
    // The standard drive, the standard data and the additional data share this indent and the bold
    // 12 points.
    document_.setIndent(document_.printableWidth() / 7);
    setFontSize(12, true);
    mSubWriteSheetLine(sheetTableLine({msFctResText(60), motor.Drive, ""}));
    mSubDrawSheetRule(150);
    mSubWriteSheetLine("");
    for (const SheetRow& row : datasheetStandardRows(motor, gnUnitSystem))
        mSubWriteSheetLine(sheetTableLine(row));

    std::vector<tMotorAddData> lines;
    mnFctReadMotorAddData(databaseFile_, gaUserDbNames, gaUserDbs, manufacturer_, motorFamily_,
                          productKey_, lines);
    // Without additional data its rule and spacing are left out too, so no empty section shows.
    if (!lines.empty()) {
        mSubDrawSheetRule(100);
        mSubWriteSheetLine("");
        for (const SheetRow& row : datasheetAddDataRows(lines))
            mSubWriteSheetLine(sheetTableLine(row));
    }
    // Put back before the next rule, so that it spans the full body again and the closing texts
    // return to the plain font.
    document_.setIndent(indent);
    mSubResetSheetFont();
    mSubDrawSheetRule(100);

    mSubWriteSheetLine("");
    mSubWriteSheetLine(msFctResText(86));
    mSubWriteSheetLine("");
    // The blank line belongs to the comment: without one, the closing text follows directly and no
    // double gap appears.
    if (!motor.Comment.empty()) {
        mSubWriteSheetLine(motor.Comment);
        mSubWriteSheetLine("");
    }
    mSubWriteSheetLine(msFctResText(104));
}

#include "moc_frmDatasheet.cpp"
