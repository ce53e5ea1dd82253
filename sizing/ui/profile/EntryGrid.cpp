#include "sizing/ui/profile/EntryGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "common/ui/CellEntry.h"
#include "sizing/ui/frame/MainWindowServices.h"
#include "sizing/ui/frame/RefusedKeys.h"

namespace {

constexpr const char* kRowProperty = "entryRow";
constexpr const char* kColumnProperty = "entryColumn";

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

EntryGrid::EntryGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
    setItemDelegate(new EntryGridDelegate(*this));
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
}

void EntryGrid::startEdit() {
    if (QTableWidgetItem* cell = currentItem()) editItem(cell);
}

void EntryGrid::keyPressEvent(QKeyEvent* event) {
    if (!isEditing() && isEnter(event->key())) {
        if (hooks_.enterOutsideEditor) hooks_.enterOutsideEditor(currentRow());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

EntryGridDelegate::EntryGridDelegate(EntryGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

QWidget* EntryGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
    const EntryGrid::Hooks& hooks = grid_.hooks();
    const int row = index.row();
    const int column = index.column();
    if (hooks.canEdit && !hooks.canEdit(row, column)) return nullptr;
    const QStringList units = hooks.unitList ? hooks.unitList(row, column) : QStringList();
    QWidget* editor = nullptr;
    if (units.isEmpty()) {
        editor = new QLineEdit(parent);
    } else {
        auto* list = new QComboBox(parent);
        list->addItems(units);
        // A choice ends the edit at once, as a drop-down cell does.
        connect(list, &QComboBox::activated, this, [this, list] {
            emit const_cast<EntryGridDelegate*>(this)->commitData(list);
            emit const_cast<EntryGridDelegate*>(this)->closeEditor(list);
        });
        editor = list;
    }
    editor->setProperty(kRowProperty, row);
    editor->setProperty(kColumnProperty, column);
    if (hooks.editStarted) hooks.editStarted(row, column);
    return editor;
}

void EntryGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::DisplayRole).toString();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
        line->deselect();
        line->end(false);
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        list->setCurrentText(text);
    }
}

void EntryGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    // A message shown while the entry is stored takes the focus from the editor, and the editor
    // losing it commits again: the entry is stored once.
    if (committing_) return;
    const QScopedValueRollback<bool> committing(committing_, true);
    const EntryGrid::Hooks& hooks = grid_.hooks();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // An entry holding a refused key is refused whole, and a text left as the cell shows it
        // is no entry: either way the cell keeps its value.
        if (!RefusedKeys::of(*line).endEntry() || !cellEntryChanged(*line, index)) return;
        model->setData(index, line->text());
    } else if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // The window converts the value and writes the unit cell itself.
        if (hooks.validateEdit)
            hooks.validateEdit(index.row(), index.column(), list->currentText());
    }
    if (hooks.afterEdit) hooks.afterEdit(index.row(), index.column());
}

bool EntryGridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line == nullptr || event->type() != QEvent::KeyPress) {
        return QStyledItemDelegate::eventFilter(object, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const int row = line->property(kRowProperty).toInt();
    const EntryGrid::Hooks& hooks = grid_.hooks();
    if (isEnter(key->key())) {
        emit commitData(line);
        emit closeEditor(line, QAbstractItemDelegate::NoHint);
        if (hooks.enterInEditor) hooks.enterInEditor(row);
        return true;
    }
    // A shortcut (paste, copy, undo) is a command to the editor, not a typed character; what it
    // leaves in the editor is judged whole when the entry ends.
    if (!hooks.keyFilter || (key->modifiers() & Qt::ControlModifier))
        return QStyledItemDelegate::eventFilter(object, event);
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        return !hooks.keyFilter(row, QString(), *line);
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        return QStyledItemDelegate::eventFilter(object, event);
    }
    if (hooks.keyFilter(row, text, *line)) return false;
    // The key stands where it was typed, so the cell shows what its refusal quotes.
    RefusedKeys::of(*line).refuse(text);
    return true;
}

void EntryGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    mSubEndRefusedKeySignal();
    QStyledItemDelegate::destroyEditor(editor, index);
}

#include "moc_EntryGrid.cpp"
