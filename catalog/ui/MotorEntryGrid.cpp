#include "catalog/ui/MotorEntryGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "catalog/ui/NameDialogParts.h"
#include "common/EntryCheck.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/ui/CellEntry.h"
#include "common/ui/FormHelpers.h"

namespace {

constexpr int kDeleteButtonDelayMs = 200;

// What a numeric cell's text lacks to be a number, said while it is typed: no measure of a motor
// is negative, and anything else that makes no number is named with the separator of the locale.
QString noNumberNote(const std::string& typed) {
    if (trimBlanks(typed).starts_with('-')) return uiText(127);
    return uiText(106).replace("%s", QString::fromStdString(gsDecimalSeparator));
}

}  // namespace

CellEditDelegate::CellEditDelegate(QObject* parent, EntryFactor factor,
                                   std::function<void(int, int, const QString&)> edited)
    : QStyledItemDelegate(parent), factor_(std::move(factor)), edited_(std::move(edited)) {}

QWidget* CellEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName("cellEditor");
    editor->setProperty("row", index.row());
    editor->setProperty("column", index.column());
    if (factor_(index.row(), index.column())) noteNoNumberAtOnce(*editor);
    return editor;
}

void CellEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    line->setText(index.data().toString());
    line->selectAll();
}

bool CellEditDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    const bool enter = editor && event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    if (!enter) return QStyledItemDelegate::eventFilter(object, event);
    const int row = editor->property("row").toInt();
    const int column = editor->property("column").toInt();
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (entered_) entered_(row, column);
    return true;
}

void CellEditDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                    const QModelIndex& index) const {
    // An edit is taken once, even when what it does closes its editor a second time.
    if (taking_) return;
    taking_ = true;
    const QString typed = static_cast<QLineEdit*>(editor)->text();
    if (entryTaken(index, typed)) edited_(index.row(), index.column(), typed);
    taking_ = false;
}

void CellEditDelegate::noteNoNumberAtOnce(QLineEdit& editor) {
    QObject::connect(
        &editor, &QLineEdit::textEdited, &editor,
        [&editor, wasNumber = true, length = qsizetype(0)](const QString& now) mutable {
            const bool number = mbFctIsPlainNumber(now.toStdString(), false);
            const bool deleting = !wasNumber && now.size() < length;
            wasNumber = number;
            length = now.size();
            if (number)
                QToolTip::hideText();
            else if (!deleting)
                catalog_ui::noteAt(editor, *editor.parentWidget(), noNumberNote(now.toStdString()));
        });
}

bool CellEditDelegate::entryTaken(const QModelIndex& index, const QString& typed) const {
    const std::optional<double> factor = factor_(index.row(), index.column());
    if (!factor || !cellEntryChanged(typed, index)) return true;
    QToolTip::hideText();
    double value = 0;
    return mbFctTakeEntry(typed.toStdString(), false, *factor, value);
}

MotorEntryGrid::MotorEntryGrid(const char* name, int rows, const QStringList& titles,
                               std::initializer_list<int> stretching)
    : QTableWidget(rows, titles.size()) {
    setObjectName(name);
    setHorizontalHeaderLabels(titles);
    verticalHeader()->setVisible(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int column = 0; column < titles.size(); ++column) {
        const bool stretch =
            std::find(stretching.begin(), stretching.end(), column) != stretching.end();
        horizontalHeader()->setSectionResizeMode(
            column, stretch ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A click opens the cell's editor at once, below; moving the cursor from code never does.
    // The view's own opening on a click into the selected row is left out: it waits a double
    // click interval, refuses every other opening meanwhile and then takes the keys typed.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The editor opens where the click put the cursor: on the cell clicked, or where the point
    // it showed went when leaving a row put the curve in order.
    connect(this, &QTableWidget::cellClicked, this, [this] {
        QTableWidgetItem* item = currentItem();
        if (!item || !(item->flags() & Qt::ItemIsEditable)) return;
        // The highlight goes where the cursor is, should the click have marked the row clicked.
        setCurrentItem(item);
        editItem(item);
    });
    // A click into the cell just left, soon after the click before it, comes as a double click:
    // its editor opens without the cursor; the cursor goes there too.
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { setCurrentCell(row, column); });
    verticalHeader()->setDefaultSectionSize(px(270));
    verticalHeader()->setMinimumSectionSize(px(270));
    installEventFilter(this);
}

QStringList MotorEntryGrid::gridTitles(int number) {
    QStringList titles = QString::fromStdString(msFctResText(number)).split('|');
    for (QString& title : titles)
        if (!title.isEmpty() && QString("<^>").contains(title[0])) title.remove(0, 1);
    return titles;
}

void MotorEntryGrid::setCell(int row, int column, const QString& value, bool editable) {
    QTableWidgetItem* at = item(row, column);
    if (!at) {
        at = new QTableWidgetItem;
        setItem(row, column, at);
    }
    at->setText(value);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) flags |= Qt::ItemIsEditable;
    at->setFlags(flags);
}

QString MotorEntryGrid::cell(int row, int column) const {
    const QTableWidgetItem* at = item(row, column);
    return at ? at->text() : QString();
}

std::pair<int, int> MotorEntryGrid::cellAfterEnter(int row, int column) const {
    const int rows = rowCount();
    const int last = columnCount() - 1;
    const QString name = objectName();
    if (name == "vsfMotor") return {(row + 1) % rows, 1};
    if (column < last && name == "vsfDrives") return {row, column + 1};
    if (column < last && name == "vsfPerformance") return {row, column + 1};
    return {(row + 1) % rows, name == "vsfDrives" ? 0 : 1};
}

void MotorEntryGrid::moveToRowLater(int row) {
    QTimer::singleShot(0, this, [this, row] {
        if (!indexWidget(currentIndex())) setCurrentCell(row, std::max(0, currentColumn()));
    });
}

void MotorEntryGrid::moveOnEnter(CellEditDelegate& delegate) {
    delegate.setEnterMove([this](int row, int column) {
        const auto [nextRow, nextColumn] = cellAfterEnter(row, column);
        setCurrentCell(nextRow, nextColumn);
    });
}

bool MotorEntryGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter in a cell's editor reaches the grid too; the editor's own move serves it.
        if (enter && !indexWidget(currentIndex())) {
            const auto [row, column] = cellAfterEnter(std::max(0, currentRow()), currentColumn());
            setCurrentCell(row, column);
            return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

RowDeleteButtons::RowDeleteButtons(QObject* parent) : QObject(parent) {
    tmrSystem = new QTimer(this);
    tmrSystem->setObjectName("tmrSystem");
    tmrSystem->setSingleShot(true);
    tmrSystem->setInterval(kDeleteButtonDelayMs);
    connect(tmrSystem, &QTimer::timeout, this, &RowDeleteButtons::systemTimerTick);
}

void RowDeleteButtons::follow(QTableWidget& grid, QPushButton& remove) {
    grids_.push_back({&grid, &remove});
    grid.installEventFilter(this);
}

bool RowDeleteButtons::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        followRowGridFocus(watched, event->type() == QEvent::FocusIn);
    return QObject::eventFilter(watched, event);
}

void RowDeleteButtons::followRowGridFocus(QObject* watched, bool focusIn) {
    int tag = -1;
    for (int i = 0; i < static_cast<int>(grids_.size()); ++i) {
        auto* widget = qobject_cast<QWidget*>(watched);
        QTableWidget* rows = grids_[i].grid;
        if (watched == rows || (widget && rows->isAncestorOf(widget))) tag = i;
    }
    if (tag < 0) return;
    QTableWidget* grid = grids_[tag].grid;
    if (focusIn) {
        grids_[tag].remove->setEnabled(true);
        // Back in the grid before the tick: the button stays.
        if (timerTag_ == tag) {
            tmrSystem->stop();
            timerTag_ = -1;
        }
        return;
    }
    // The focus goes to a cell's editor, or from it back into its grid: it stays with the grid,
    // and the editor is followed until it loses the focus too.
    QWidget* now = QApplication::focusWidget();
    if (now && grid->isAncestorOf(now)) {
        now->installEventFilter(this);
        return;
    }
    if (now == grid && watched != grid) return;
    timerTag_ = tag;
    tmrSystem->start();
}

void RowDeleteButtons::systemTimerTick() {
    tmrSystem->stop();
    if (timerTag_ >= 0) grids_[timerTag_].remove->setEnabled(false);
    timerTag_ = -1;
}

#include "moc_MotorEntryGrid.cpp"
