#include "catalog/ui/frmOverview.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "catalog/data/DatasheetContent.h"
#include "catalog/data/basCatalogTree.h"
#include "catalog/data/basMotorReaders.h"
#include "common/basCatalogLists.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Blanks.h"
#include "platform/Environment.h"
#include "platform/Seams.h"

namespace {

constexpr int kColumns = 7;
// The grid's colours on displays with more than 256 colours: the cells, the header cells and
// the selected cells.
const QColor kGridBackground(245, 245, 245);
const QColor kGridFixed(225, 225, 225);
const QColor kGridSelected(204, 255, 153);

Qt::Alignment columnAlignment(int column) {
    return (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
}

// Header texts wrap onto a second line where the column is narrow.
int headerAlignment(int column) { return int(columnAlignment(column)) | Qt::TextWordWrap; }

}  // namespace

frmOverview::frmOverview(QWidget* parent) : SlotForm(parent) {
    setObjectName("frmOverview");
    setWindowIcon(programIcon());

    vseControl_0 = new QFrame(this);
    vseControl_0->setObjectName("vseControl_0");
    vseControl_0->setFrameShape(QFrame::StyledPanel);
    lblMotorFamily_0 = new QLabel(QString::fromStdString(msFctResText(57)), vseControl_0);
    lblMotorFamily_0->setObjectName("lblMotorFamily_0");
    linLine = new QFrame(vseControl_0);
    linLine->setObjectName("linLine");
    linLine->setFrameShape(QFrame::HLine);
    linLine->setFrameShadow(QFrame::Sunken);
    lblMotorFamily_1 = new QLabel(vseControl_0);
    lblMotorFamily_1->setObjectName("lblMotorFamily_1");
    QFont title = lblMotorFamily_1->font();
    title.setPointSizeF(12);
    title.setBold(true);
    lblMotorFamily_1->setFont(title);
    lblMotorFamily_1->setStyleSheet("color: rgb(0, 0, 128);");
    lblMotorFamily_2 = new QLabel(vseControl_0);
    lblMotorFamily_2->setObjectName("lblMotorFamily_2");
    // A fixed-pitch font, so the values of the two range lines align.
    QFont ranges = fixedPitchFont(QStringLiteral("Courier New"));
    ranges.setPointSizeF(9.75);
    lblMotorFamily_2->setFont(ranges);
    // The designed height of the panel is its least; the family's name and its two range lines
    // take more where the desktop's fonts need it.
    auto* panel = new QHBoxLayout(vseControl_0);
    const QMargins margins = panel->contentsMargins();
    panel->addStrut(px(1335) - margins.top() - margins.bottom());
    auto* header = new QVBoxLayout;
    panel->addLayout(header);
    header->addWidget(lblMotorFamily_0);
    header->addWidget(linLine);
    auto* named = new QVBoxLayout;
    named->setContentsMargins(px(180), 0, 0, 0);
    named->addWidget(lblMotorFamily_1);
    named->addWidget(lblMotorFamily_2);
    header->addLayout(named);
    header->addStretch(1);

    vseControl_1 = new QFrame(this);
    vseControl_1->setObjectName("vseControl_1");
    vsfMotor = new QTableWidget(vseControl_1);
    vsfMotor->setObjectName("vsfMotor");
    vsfMotor->setColumnCount(kColumns);
    vsfMotor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsfMotor->setSelectionMode(QAbstractItemView::SingleSelection);
    vsfMotor->setSelectionBehavior(QAbstractItemView::SelectRows);
    vsfMotor->verticalHeader()->hide();
    vsfMotor->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter |
                                                      Qt::Alignment(Qt::TextWordWrap));
    vsfMotor->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    vsfMotor->verticalHeader()->setDefaultSectionSize(px(270));
    vsfMotor->horizontalHeader()->setFixedHeight(px(660));
    auto* grid = new QVBoxLayout(vseControl_1);
    grid->setContentsMargins(px(30), px(30), px(30), px(30));
    grid->addWidget(vsfMotor);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(15), px(30), px(15), px(15));
    layout->addWidget(vseControl_0);
    layout->addWidget(vseControl_1, 1);

    if (mbFctUseGreyScheme()) {
        paintBackground(*this, kGreyWindow);
        paintBackground(*vseControl_0, kGreyWindow);
        paintBackground(*vseControl_1, kGreyWindow);
    }
    vseControl_1->installEventFilter(this);
    connect(vsfMotor, &QTableWidget::cellDoubleClicked, this, [this] { vsfMotor_DblClick(); });
    resize(px(9945), px(7590));
}

frmOverview::~frmOverview() = default;

std::string frmOverview::slotCaption() const {
    if (tag() < 1 || tag() >= static_cast<int>(gaOverviewSlots.size())) return "";
    const int node = gaOverviewSlots[tag()].Node;
    if (node < 0 || node >= static_cast<int>(gaTreeItems.size())) return "";
    return platform::trimBlanks(gaTreeItems[node].Text);
}

void frmOverview::readTreeSelection() {
    std::string database, key;
    mSubGetTreeSelection(3, database, manufacturer_, motorFamily_, key);
    databaseFile_ = msFctUserCatalogFile(database);
}

void frmOverview::takeShownItem() { readTreeSelection(); }

void frmOverview::firstActivation() {
    if (!firstActivation_) return;
    platform::doEvents();
    setWindowTitle(QString::fromStdString(slotCaption()));
    platform::setMousePointer(platform::kPointerHourglass);
    // The family was taken from the tree when the window opened.
    mSubUpdateScreen(false);
    firstActivation_ = false;
    platform::setMousePointer(platform::kPointerDefault);
}

void frmOverview::releaseSlot() { mSubReleaseOverviewSlot(tag()); }

void frmOverview::refreshFromCatalog() {
    // The caption is the family's tree label, whose count follows the catalog.
    if (!firstActivation_) setWindowTitle(QString::fromStdString(slotCaption()));
    mSubUpdateScreen(false);
}

void frmOverview::followRename(const tCatalogRename& tRename) {
    std::string noKey;
    if (!mbFctFollowRename(tRename, databaseFile_, manufacturer_, motorFamily_, noKey)) return;
    // The caption is the family's tree label, which a rename of the family changed too.
    if (tRename.Level == 3) setWindowTitle(QString::fromStdString(slotCaption()));
}

void frmOverview::mSubUpdateScreen(bool bGetInfoFromTree) {
    const std::string caption = windowTitle().toStdString();
    lblMotorFamily_1->setText(
        QString::fromStdString(platform::trimBlanks(caption.substr(0, caption.find(" (")))));
    if (bGetInfoFromTree) readTreeSelection();
    double minRated = 0, maxRated = 0, minPeak = 0, maxPeak = 0;
    mbFctReadTorqueRange(databaseFile_, gaUserDbNames, gaUserDbs, manufacturer_, motorFamily_,
                         minRated, maxRated, minPeak, maxPeak);
    lblMotorFamily_2->setText(
        uiText(overviewTorqueRanges(minRated, maxRated, minPeak, maxPeak, gnUnitSystem)));
    mSubInitializeMotorDataGrid(true);
    mSubFillMotorDataGrid();
}

void frmOverview::mSubInitializeMotorDataGrid(bool bClear) {
    if (bClear) vsfMotor->clearContents();
    if (mbFctUseGreyScheme()) {
        vsfMotor->setStyleSheet(
            QString("QTableWidget { background-color: %1; }"
                    "QTableWidget::item:selected { background-color: %2; color: black; }"
                    "QHeaderView::section { background-color: %3; }")
                .arg(kGridBackground.name(), kGridSelected.name(), kGridFixed.name()));
    }
    const std::vector<std::string> headers = overviewHeaders(gnUnitSystem);
    for (int column = 0; column < kColumns; ++column) {
        auto* item = new QTableWidgetItem(QString::fromStdString(headers[column]));
        item->setData(Qt::TextAlignmentRole, headerAlignment(column));
        vsfMotor->setHorizontalHeaderItem(column, item);
    }
    fitColumns();
    if (vsfMotor->rowCount() > 0) vsfMotor->setCurrentCell(0, 0);
}

void frmOverview::fitColumns() {
    const std::vector<int> widths =
        overviewColumnWidths(vseControl_1->width() * platform::kTwipsPerPixel);
    for (int column = 0; column < kColumns; ++column)
        vsfMotor->setColumnWidth(column, px(widths[column]));
}

bool frmOverview::eventFilter(QObject* watched, QEvent* event) {
    // The columns share the panel's width as it is when shown: a window filled or refreshed
    // while another covered it, at another size, lays them out again once it has its own.
    if (watched == vseControl_1 && event->type() == QEvent::Resize) fitColumns();
    return SlotForm::eventFilter(watched, event);
}

void frmOverview::mSubFillMotorDataGrid() {
    std::vector<tMotorData> motors;
    const int count = mnFctReadFamilyMotors(databaseFile_, gaUserDbNames, gaUserDbs, manufacturer_,
                                            motorFamily_, motors);
    vsfMotor->setRowCount(overviewRowCount(count) - 1);
    for (int row = 0; row < count && row < static_cast<int>(motors.size()); ++row) {
        const std::vector<std::string> cells = overviewCells(motors[row], gnUnitSystem);
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[column]));
            item->setTextAlignment(columnAlignment(column));
            vsfMotor->setItem(row, column, item);
        }
    }
    vsfMotor->setCurrentCell(0, 0);
}

void frmOverview::vsfMotor_DblClick() {
    const QTableWidgetItem* cell = vsfMotor->item(vsfMotor->currentRow(), 0);
    if (!cell || cell->text().isEmpty()) return;
    const std::string key = cell->text().toStdString();
    const int position = mnFctFindTreeItem(databaseFile_, manufacturer_, motorFamily_, key);
    if (position < 1) return;
    const int node = position - 1;
    if (mbFctActivateDatasheet(node)) return;
    mnFctOpenDatasheet(node, DatasheetRequest{databaseFile_, manufacturer_, motorFamily_, key});
}

#include "moc_frmOverview.cpp"
