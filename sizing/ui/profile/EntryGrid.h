#pragma once

// An entry grid as the profile window's two tables use it: the window decides which cells may be
// edited, filters every key typed into a value editor (the first accepted key of an edit replaces
// the text), offers a drop-down of units where a cell asks for one, and hears of each finished
// edit and of Enter inside and outside the editor. Rows and columns are the table's own
// (row 0 is the first row below the header).

#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>

class QLineEdit;

class EntryGrid : public QTableWidget {
    Q_OBJECT
  public:
    // What the grid asks of its window.
    struct Hooks {
        // Before an edit: false refuses it.
        std::function<bool(int row, int column)> canEdit;
        // The units a drop-down editor offers; an empty list makes a text editor.
        std::function<QStringList(int row, int column)> unitList;
        // The edit has started (the first-key rule begins).
        std::function<void(int row, int column)> editStarted;
        // A key typed into a text editor, before it lands: false refuses it. Backspace and
        // Delete come with an empty key. The hook may empty the editor first.
        std::function<bool(int row, const QString& key, QLineEdit& editor)> keyFilter;
        // A drop-down editor closes on a choice (before the cell changes).
        std::function<void(int row, int column, const QString& choice)> validateEdit;
        // The edit has been written to the cell.
        std::function<void(int row, int column)> afterEdit;
        // Enter in the editor (after the edit ends) and outside it.
        std::function<void(int row)> enterInEditor;
        std::function<void(int row)> enterOutsideEditor;
    };

    EntryGrid(int rows, int columns, QWidget* parent = nullptr);
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    const Hooks& hooks() const { return hooks_; }
    // Starts an edit of the current cell when the window allows it.
    void startEdit();
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Hooks hooks_;
};

// The editors of an entry grid: a line edit whose keys pass the grid's filter, or a drop-down
// list of units.
class EntryGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit EntryGridDelegate(EntryGrid& grid);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

  protected:
    // A key the grid's filter refuses beeps and says what the cell takes, at once, and stands in
    // the editor where it was typed; the entry it is part of is then refused whole when it ends.
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    EntryGrid& grid_;
    mutable bool committing_ = false;
};
