#pragma once

// The grids of the motor data entry window's pages: the Standard Data grid, the drive grid and the
// point grid. A click opens a cell's editor at once; Enter moves the cursor on by the grid's own
// rule, in the editor and outside it. The Delete buttons of the drive and point grids act on the
// grid's cursor row and follow the grid's focus.

#include <QObject>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QPushButton;
class QTimer;

// Opens a plain text editor in a cell and hands every committed edit to the window, which
// decides what the cell then shows. A numeric cell's editor shows every key typed or text pasted
// as it is: a key that makes the text no plain number is said at once, and the whole entry is
// judged when it ends, refused with a warning (the cell keeps its value) unless it is a plain
// number within the limit of values in the cell's unit.
class CellEditDelegate : public QStyledItemDelegate {
  public:
    // The factor from a cell's unit to its basic unit, for a numeric cell; none for a text cell.
    using EntryFactor = std::function<std::optional<double>(int, int)>;

    CellEditDelegate(QObject* parent, EntryFactor factor,
                     std::function<void(int, int, const QString&)> edited);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Enter takes the edit, closes the editor and then moves the cursor as the grid's rule says,
    // all before the next event: nothing else can move the cursor while the edit is taken.
    bool eventFilter(QObject* object, QEvent* event) override;
    void setEnterMove(std::function<void(int, int)> entered) { entered_ = std::move(entered); }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override;

  private:
    // Says at once when a key or a paste makes the text no plain number; taking keys off a text
    // that is no number yet says nothing new.
    static void noteNoNumberAtOnce(QLineEdit& editor);
    // A numeric cell's text left as the cell shows it is no entry; any other is judged whole.
    bool entryTaken(const QModelIndex& index, const QString& typed) const;

    EntryFactor factor_;
    std::function<void(int, int, const QString&)> edited_;
    std::function<void(int, int)> entered_;
    mutable bool taking_ = false;
};

// A grid whose columns share its width: the stretching columns take what the others, sized to
// their contents, leave.
class MotorEntryGrid : public QTableWidget {
    Q_OBJECT
  public:
    MotorEntryGrid(const char* name, int rows, const QStringList& titles,
                   std::initializer_list<int> stretching);

    // The column titles of a grid format text ("<Drive|<Supply Voltage"): alignment marks
    // dropped.
    static QStringList gridTitles(int number);

    void setCell(int row, int column, const QString& value, bool editable);
    QString cell(int row, int column) const;
    // Where Enter moves the cursor: the Standard Data grid down its value column, the drive
    // grid along a row and on to the next row, the point grid from speed to torque and on to the
    // next row's speed; from the last row back to the first.
    std::pair<int, int> cellAfterEnter(int row, int column) const;
    // Moves the cursor to the row of an entry just added, in the column it is in, once the edit
    // being taken has closed its editor; a cell being edited by then keeps the cursor.
    void moveToRowLater(int row);
    // Enter in a cell's editor moves the cursor as cellAfterEnter says.
    void moveOnEnter(CellEditDelegate& delegate);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The Delete buttons of the row grids act on the grid's cursor row: each is enabled while its
// grid, or the editor a click opened in one of its cells, has the focus, and shortly after both
// lost it (the one timer tmrSystem), so that a click on it still lands.
class RowDeleteButtons : public QObject {
  public:
    explicit RowDeleteButtons(QObject* parent);
    // Follows the grid's focus for its Delete button.
    void follow(QTableWidget& grid, QPushButton& remove);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct RowGrid {
        QTableWidget* grid;
        QPushButton* remove;
    };
    void followRowGridFocus(QObject* watched, bool focusIn);
    void systemTimerTick();

    std::vector<RowGrid> grids_;
    QTimer* tmrSystem;
    // The grid whose button the timer's tick disables; -1 for none.
    int timerTag_ = -1;
};
