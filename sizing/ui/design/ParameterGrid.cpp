#include "sizing/ui/design/ParameterGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cmath>

#include "common/ui/CellEntry.h"
#include "common/ui/FormHelpers.h"
#include "sizing/ui/frame/MainWindowServices.h"
#include "sizing/ui/frame/RefusedKeys.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace {

constexpr int kRowHeightTwips = 270;

QColor fromRgbLong(long color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace

// Creates the editor the owner allows for a cell and hands every key and the finished edit to
// the owner's handlers; the owner writes the cells, the editor never does.
class ParameterGridDelegate : public QStyledItemDelegate {
  public:
    explicit ParameterGridDelegate(ParameterGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        const int row = grid_->toWindow(index.row());
        if (!grid_->handlers_.beforeEdit) return nullptr;
        const ParameterGrid::EditRequest request = grid_->handlers_.beforeEdit(row, index.column());
        if (!request.allowed) return nullptr;
        row_ = row;
        col_ = index.column();
        if (request.units.isEmpty()) {
            auto* editor = new QLineEdit(parent);
            editor->setObjectName("cellEditor");
            editor->setFrame(false);
            return editor;
        }
        auto* units = new QComboBox(parent);
        units->setObjectName("cellUnits");
        units->addItems(request.units);
        // Choosing a unit ends the edit at once.
        QObject::connect(units, &QComboBox::activated, units, [this, units](int) {
            auto* self = const_cast<ParameterGridDelegate*>(this);
            emit self->commitData(units);
            emit self->closeEditor(units);
        });
        return units;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const QString text = index.data().toString();
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->setText(text);
        } else if (auto* units = qobject_cast<QComboBox*>(editor)) {
            units->setCurrentIndex(units->findText(text));
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        // A message shown while the entry is stored takes the focus from the editor, and the
        // editor losing it commits again: the entry is stored once.
        if (committing_) return;
        committing_ = true;
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // An entry holding a refused key is refused whole, and a text left as the cell shows
            // it is no entry: either way the cell keeps its value.
            if (RefusedKeys::of(*line).endEntry() && cellEntryChanged(*line, index) &&
                grid_->handlers_.afterEdit)
                grid_->handlers_.afterEdit(row_, col_, line->text());
        } else if (auto* units = qobject_cast<QComboBox*>(editor)) {
            if (grid_->handlers_.unitChosen)
                grid_->handlers_.unitChosen(row_, col_, units->currentIndex(),
                                            units->currentText());
        }
        committing_ = false;
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        mSubEndRefusedKeySignal();
        QStyledItemDelegate::destroyEditor(editor, index);
    }

  protected:
    // The current cell keeps its text colour (a status colour, or the grey of a figure only its
    // selector changes): the highlight is the background alone.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant colour = index.data(Qt::ForegroundRole);
        if (colour.isValid())
            option->palette.setColor(QPalette::HighlightedText, colour.value<QBrush>().color());
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* line = qobject_cast<QLineEdit*>(object);
        if (line == nullptr || event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(object, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const int row = row_;
            const int col = col_;
            // The edit ends here and now, so the value is stored before the cursor moves on.
            emit commitData(line);
            emit closeEditor(line, QAbstractItemDelegate::NoHint);
            if (grid_->handlers_.enterPressed) grid_->handlers_.enterPressed(row, col, true);
            return true;
        }
        // A shortcut (paste, copy, undo) is a command to the editor, not a typed character; what
        // it leaves in the editor is judged whole when the entry ends.
        if (key->modifiers() & Qt::ControlModifier)
            return QStyledItemDelegate::eventFilter(object, event);
        QString typed = key->text();
        if (key->key() == Qt::Key_Backspace) {
            typed = QString::fromLatin1(kBackspaceKey);
            // The editor opens with its text selected; Backspace edits the old text from its
            // end, unless the key rule of a Data cell clears it whole.
            if (line->hasSelectedText()) line->end(false);
        }
        if (key->key() == Qt::Key_Delete) typed = QString::fromLatin1(kDeleteKey);
        const bool erase = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        if (typed.isEmpty() || !grid_->handlers_.keyPress ||
            (typed.at(0).category() == QChar::Other_Control && !erase))
            return QStyledItemDelegate::eventFilter(object, event);
        const KeyVerdict verdict = grid_->handlers_.keyPress(row_, col_, line->text(), typed);
        // A refused first key too takes the old text's place: it stands where it was typed, so
        // the cell shows what its refusal quotes.
        if (verdict.clearText) line->clear();
        if (!verdict.accepted) {
            RefusedKeys::of(*line).refuse(typed);
            return true;
        }
        return false;
    }

  private:
    ParameterGrid* grid_;
    mutable int row_ = -1;
    mutable int col_ = -1;
    mutable bool committing_ = false;
};

ParameterGrid::ParameterGrid(const QString& sName, const QString& sHeader,
                             std::vector<double> aWidths, QWidget* parent)
    : QTableWidget(parent), headerRows_(sHeader.isEmpty() ? 0 : 1), widths_(std::move(aWidths)) {
    setObjectName(sName);
    setColumnCount(static_cast<int>(widths_.size()));
    setItemDelegate(new ParameterGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(px(kRowHeightTwips) + 4);
    // The columns share the grid's width, so only rows ever scroll.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (headerRows_ == 0) {
        // The info grids show their two rows whole.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFixedHeight(2 * verticalHeader()->defaultSectionSize() + 2 * frameWidth());
    }
    horizontalHeader()->setVisible(headerRows_ == 1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    if (headerRows_ == 1) {
        const QStringList parts = sHeader.split('|');
        for (int c = 0; c < parts.size() && c < columnCount(); ++c) {
            QString label = parts[c];
            Qt::Alignment align = Qt::AlignLeft;
            if (label.startsWith('^')) align = Qt::AlignHCenter;
            if (label.startsWith('<') || label.startsWith('^')) label.remove(0, 1);
            auto* item = new QTableWidgetItem(label.trimmed());
            item->setTextAlignment(align | Qt::AlignVCenter);
            setHorizontalHeaderItem(c, item);
        }
    }
    setHighlight(false);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (handlers_.rowColChange) handlers_.rowColChange(toWindow(row), col);
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (handlers_.clicked) handlers_.clicked(toWindow(row), col);
    });
}

void ParameterGrid::prepare(int nRows) {
    clearContents();
    setRowCount(0);
    if (headerRows_ == 0) {
        setRowCount(std::max(nRows, 0));
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c) setItem(r, c, new QTableWidgetItem());
    } else {
        mSubSizeGridRows(*this, std::max(nRows, 0));
    }
    applyWidths();
}

void ParameterGrid::setText(int nRow, int nCol, const QString& sText) {
    QTableWidgetItem* cell = item(toModel(nRow), nCol);
    if (cell != nullptr) cell->setText(sText);
}

QString ParameterGrid::text(int nRow, int nCol) const {
    const QTableWidgetItem* cell = item(toModel(nRow), nCol);
    return cell == nullptr ? QString() : cell->text();
}

void ParameterGrid::setTextColor(int nRow, int nCol, long nColor) {
    QTableWidgetItem* cell = item(toModel(nRow), nCol);
    if (cell != nullptr) cell->setForeground(fromRgbLong(nColor));
}

int ParameterGrid::currentRowNumber() const { return toWindow(currentRow()); }

void ParameterGrid::moveTo(int nRow, int nCol) {
    if (nRow < headerRows_) {
        setCurrentCell(-1, -1);
        return;
    }
    if (toModel(nRow) >= rowCount()) return;
    setCurrentCell(toModel(nRow), nCol);
}

void ParameterGrid::startEdit() {
    if (QTableWidgetItem* cell = currentItem()) editItem(cell);
}

int ParameterGrid::firstVisibleRow() const {
    const int row = rowAt(0);
    return toWindow(row < 0 ? 0 : row);
}

void ParameterGrid::setFirstVisibleRow(int nRow) {
    const int row = toModel(nRow);
    if (row < 0 || row >= rowCount()) return;
    verticalScrollBar()->setValue(row);
    scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

int ParameterGrid::visibleRows() const {
    const int height = verticalHeader()->defaultSectionSize();
    return height <= 0 ? 0 : viewport()->height() / height;
}

void ParameterGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (handlers_.enterPressed)
            handlers_.enterPressed(currentRowNumber(), currentColumn(), false);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void ParameterGrid::focusInEvent(QFocusEvent* event) {
    setHighlight(true);
    QTableWidget::focusInEvent(event);
    if (handlers_.focusGained) handlers_.focusGained();
}

void ParameterGrid::focusOutEvent(QFocusEvent* event) {
    QTableWidget::focusOutEvent(event);
    // The cell editor lives inside the grid: the grid is left only when the focus goes elsewhere.
    QWidget* next = QApplication::focusWidget();
    if (next != nullptr && isAncestorOf(next)) return;
    setHighlight(false);
    if (handlers_.focusLost) handlers_.focusLost();
}

void ParameterGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    applyWidths();
    if (handlers_.resized) handlers_.resized();
}

void ParameterGrid::applyWidths() {
    const int width = viewport()->width();
    for (std::size_t c = 0; c + 1 < widths_.size(); ++c)
        if (widths_[c] > 0)
            setColumnWidth(static_cast<int>(c), static_cast<int>(std::lround(width * widths_[c])));
}

void ParameterGrid::setHighlight(bool bFocused) {
    QPalette colours = palette();
    // The cells stay white whatever colour scheme the window around them takes.
    colours.setColor(QPalette::Base, Qt::white);
    const QColor highlight = bFocused ? QColor(224, 224, 224) : colours.color(QPalette::Base);
    colours.setColor(QPalette::Highlight, highlight);
    colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
    setPalette(colours);
}

#include "moc_ParameterGrid.cpp"
