/*
 * Shows one of three look-up lists in a small panel laid over a host widget and hands back the
 * value of a double-clicked row. showKind makes and fills a list on its first use, places the
 * panel and gives the list the focus. A double click runs takeCurrentRow, which turns the row into
 * text for the unit system given to showKind, emits it and closes the panel. The close button and
 * Escape close it without a value. Lists are only hidden on closing, so a later opening reuses the
 * rows already read.
 */
#include "sizing/ui/design/LookupPanel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "common/ui/FormHelpers.h"
#include "sizing/design/DesignTableRules.h"
#include "sizing/foundation/basLookupTables.h"

namespace {

// A list grid as the look-up readers fill it: row 0 is the header the grid already shows.
class ListGridFill : public LookupGrid {
  public:
    explicit ListGridFill(QTableWidget& grid) : grid_(grid) {}
    // The reader counts the header as a row, so 12 rows make 11 here and a count of 0 stays 0.
    // This must come before the texts, since the grid takes no item outside its row count.
    void setRows(int nRows) override { grid_.setRowCount(std::max(nRows - 1, 0)); }
    // Reader row 1 lands in grid row 0, and texts for the header row are dropped. The grid owns
    // the new items.
    void setTextMatrix(int nRow, int nCol, const std::string& sText) override {
        if (nRow < 1) return;
        grid_.setItem(nRow - 1, nCol, new QTableWidgetItem(QString::fromStdString(sText)));
    }

  private:
    QTableWidget& grid_;
};

// Widths are shares of the usable list width, one for each column; fill returns false when the
// table could not be read.
struct ListKind {
    const char* name;
    int headerText;
    std::vector<double> widths;
    bool (*fill)(LookupGrid&);
};

// The order is the kind number less one, and the same index is used for the grids and read states.
// Another kind also needs the range check in showKind widened.
const ListKind kKinds[] = {
    {"vsfCoefficient", 294, {0.65, 0.35}, mbFctFillCoefficientTable},
    {"vsfDensity", 295, {0.5, 0.25, 0.25}, mbFctFillDensityTable},
    {"vsfEfficiency", 296, {0.7, 0.3}, mbFctFillEfficiencyTable},
};

QTableWidget* makeListGrid(const ListKind& kind, QWidget* parent) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(kind.name);
    const QStringList headers = QString::fromStdString(msFctResText(kind.headerText)).split('|');
    grid->setColumnCount(static_cast<int>(headers.size()));
    QStringList labels;
    // The designed header keeps room with underscores for a close button drawn over its first
    // cell; here the button has a row of its own, so the header reads without them.
    static const QRegularExpression placeholder(QStringLiteral("^_+"));
    // The first character of each header part goes first, because the pattern matches underscores
    // only at the start of the text.
    for (const QString& header : headers)
        labels << QString(header).remove(0, 1).remove(placeholder).trimmed();
    grid->setHorizontalHeaderLabels(labels);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setDefaultSectionSize(px(270) + 4);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->hide();
    return grid;
}

}  // namespace

LookupPanel::LookupPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("vseListBox");
    setFrameShape(QFrame::Panel);
    setAutoFillBackground(true);
    setMinimumWidth(px(4680));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    vseClose = new QToolButton(this);
    vseClose->setObjectName("vseClose");
    vseClose->setText(QStringLiteral("x"));
    vseClose->setFixedSize(px(270), px(270));
    layout->addWidget(vseClose, 0, Qt::AlignLeft);
    connect(vseClose, &QToolButton::clicked, this, &LookupPanel::closePanel);
    hide();
}

// A list is made when it is first shown: most design windows never show one, and every grid
// made costs the opening of an axis as much as a table the window shows.
QTableWidget* LookupPanel::madeGrid(int nKind) {
    const auto index = static_cast<std::size_t>(nKind - 1);
    if (grids_[index]) return grids_[index];
    QTableWidget* list = makeListGrid(kKinds[index], this);
    list->installEventFilter(this);
    // The cast holds because the constructor installs a QVBoxLayout. The stretch of 1 gives the
    // list the height left below the button.
    static_cast<QVBoxLayout*>(layout())->addWidget(list, 1);
    connect(list, &QTableWidget::cellDoubleClicked, this,
            [this, nKind](int, int) { takeCurrentRow(nKind); });
    grids_[index] = list;
    return list;
}

bool LookupPanel::showKind(int nKind, const QRect& place, int nUnitSystem) {
    if (nKind < 1 || nKind > 3) return false;
    unitSystem_ = nUnitSystem;
    ReadState& state = states_[static_cast<std::size_t>(nKind - 1)];
    // A failed read is remembered, so that kind is not tried again by this panel.
    if (state == ReadState::Failed) return false;
    QTableWidget* list = madeGrid(nKind);
    // Filling comes before the other lists are hidden, so a failed read leaves whatever list is
    // showing in place.
    if (state == ReadState::NotRead) {
        ListGridFill fill(*list);
        const bool read = kKinds[nKind - 1].fill(fill);
        state = read ? ReadState::Read : ReadState::Failed;
        if (!read) return false;
    }
    for (QTableWidget* other : grids_)
        if (other) other->hide();
    // The list takes what the close button's row leaves of the place.
    setGeometry(place);
    list->scrollToTop();
    list->show();
    // The columns share the list's designed width, less its scroll bar.
    const std::vector<double>& widths = kKinds[nKind - 1].widths;
    const int width =
        px(4560) - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2 * list->frameWidth();
    // The last column is left out because it stretches over the rest. With 300 usable pixels,
    // shares of 0.5, 0.25 and 0.25 set 150 and 75, and the third column takes what remains.
    for (std::size_t c = 0; c + 1 < widths.size(); ++c)
        list->setColumnWidth(static_cast<int>(c), static_cast<int>(width * widths[c]));
    shown_ = nKind;
    show();
    raise();
    vseClose->raise();
    // The list needs the focus for Escape to reach the event filter.
    list->setFocus();
    return true;
}

void LookupPanel::closePanel() {
    for (QTableWidget* list : grids_)
        if (list) list->hide();
    shown_ = 0;
    hide();
}

void LookupPanel::takeCurrentRow(int nKind) {
    QTableWidget* list = grid(nKind);
    const int row = list->currentRow();
    if (row < 0) return;
    // A cell without an item reads as empty text, which covers the third column of the two-column
    // lists.
    const auto cell = [list, row](int col) {
        const QTableWidgetItem* item = list->item(row, col);
        return item == nullptr ? std::string() : item->text().toStdString();
    };
    const std::string value = lookupValueText(nKind, cell(1), cell(2), unitSystem_);
    // The value goes out before the panel closes, so directly connected slots run while it is
    // still open.
    emit valueTaken(nKind, QString::fromStdString(value));
    closePanel();
}

// Lists not made yet are null and match no object. Escape is consumed here, while focus changes
// only recolour and then go on to the list.
bool LookupPanel::eventFilter(QObject* object, QEvent* event) {
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        if (object != grids_[i]) continue;
        const int kind = static_cast<int>(i) + 1;
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            closePanel();
            return true;
        }
        if (event->type() == QEvent::FocusIn) setFocusColours(kind, true);
        if (event->type() == QEvent::FocusOut) setFocusColours(kind, false);
    }
    return QFrame::eventFilter(object, event);
}

// Without focus the highlight takes the base colour, so the current row looks unselected though it
// stays current. The header colour comes from the Button role, which is never changed here, so
// repeated calls give the same result.
void LookupPanel::setFocusColours(int nKind, bool bFocused) {
    QTableWidget* list = grid(nKind);
    QPalette listColours = list->palette();
    const QColor header = listColours.color(QPalette::Button);
    listColours.setColor(QPalette::Highlight,
                         bFocused ? header : listColours.color(QPalette::Base));
    listColours.setColor(QPalette::HighlightedText, listColours.color(QPalette::Text));
    list->setPalette(listColours);
    QPalette panelColours = palette();
    panelColours.setColor(QPalette::Window, bFocused ? QColor(128, 128, 128) : header);
    setPalette(panelColours);
}

#include "moc_LookupPanel.cpp"
