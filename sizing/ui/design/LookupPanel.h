#pragma once

// The look-up panel of the axis design window: friction coefficients, material densities and
// mechanism efficiencies from the look-up database, one list at a time, each read once while the
// window lives. A double click hands the row's value to the table that opened the panel.

#include <QFrame>
#include <QRect>
#include <array>
#include <string>

class QTableWidget;
class QToolButton;

class LookupPanel : public QFrame {
    Q_OBJECT
  public:
    explicit LookupPanel(QWidget* parent = nullptr);

    // Shows the list of the kind (1 coefficient, 2 density, 3 efficiency) at the place, in its
    // parent's pixels, over whatever stands there, reading it first when it has not been read.
    // False, showing nothing, when the list cannot be read or is empty; such a list is never
    // tried again.
    // A density is taken from the column of the unit system given (1 Metric, 2 English).
    bool showKind(int nKind, const QRect& place, int nUnitSystem);
    // Hides the panel and its lists.
    void closePanel();

  signals:
    // A list row was taken: its value text as the table should receive it.
    void valueTaken(int nKind, const QString& sValue);

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    enum class ReadState { NotRead, Read, Failed };
    void takeCurrentRow(int nKind);
    int unitSystem_ = 1;
    QTableWidget* grid(int nKind) const { return grids_[static_cast<std::size_t>(nKind - 1)]; }
    // The list of the kind, made on first use.
    QTableWidget* madeGrid(int nKind);
    void setFocusColours(int nKind, bool bFocused);

    QToolButton* vseClose;
    std::array<QTableWidget*, 3> grids_{};  // null until first shown
    std::array<ReadState, 3> states_{ReadState::NotRead, ReadState::NotRead, ReadState::NotRead};
    int shown_ = 0;
};
