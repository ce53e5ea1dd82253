#pragma once

// One grid of the axis design window's parameter area: a table whose rows are numbered as the
// design window counts them (row 0 is the header of a grid with a header), whose cells are
// edited in place through a text editor or a unit drop-down, and whose editing events go to the
// handlers its owner installs.

#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <string>
#include <vector>

#include "common/EntryCheck.h"

class ParameterGrid : public QTableWidget {
    Q_OBJECT
  public:
    // sHeader: the header format ("|" between columns, "<" left, "^" centred); empty for a grid
    // without a header. aWidths: each column's share of the width (0: the rest).
    ParameterGrid(const QString& sName, const QString& sHeader, std::vector<double> aWidths,
                  QWidget* parent = nullptr);

    // What the owner allows when an edit of a cell begins.
    struct EditRequest {
        bool allowed = false;
        QStringList units;  // a unit drop-down when not empty
    };
    // The owner's handlers; every row is a window row.
    struct Handlers {
        std::function<EditRequest(int row, int col)> beforeEdit;
        std::function<KeyVerdict(int row, int col, const QString& text, const QString& key)>
            keyPress;
        std::function<void(int row, int col, const QString& text)> afterEdit;
        std::function<void(int row, int col, int choice, const QString& unit)> unitChosen;
        // Enter in the cell editor (bInEditor) or on the grid.
        std::function<void(int row, int col, bool bInEditor)> enterPressed;
        std::function<void(int row, int col)> rowColChange;
        std::function<void(int row, int col)> clicked;
        std::function<void()> focusGained;
        std::function<void()> focusLost;
        // The grid took a new size.
        std::function<void()> resized;
    };
    // The handlers, for the owner to install.
    Handlers& handlers() { return handlers_; }

    // Clears every cell and prepares rows for nRows parameters: a grid with a header gets as
    // many rows as its height calls for (exactly nRows with a scroll bar, or a full grid of
    // empty rows), one without exactly nRows.
    void prepare(int nRows);
    void setText(int nRow, int nCol, const QString& sText);
    QString text(int nRow, int nCol) const;
    // Text colour of a cell, as RGB = blue x 65536 + green x 256 + red.
    void setTextColor(int nRow, int nCol, long nColor);
    // The current window row; -1 when there is none.
    int currentRowNumber() const;
    // Moves the cursor (row -1: no current row).
    void moveTo(int nRow, int nCol);
    // Starts editing the current cell.
    void startEdit();
    // The first visible window row, and scrolling so that a row is the first visible one.
    int firstVisibleRow() const;
    void setFirstVisibleRow(int nRow);
    // The number of window rows that fit below the header.
    int visibleRows() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class ParameterGridDelegate;
    int toModel(int row) const { return row - headerRows_; }
    int toWindow(int row) const { return row < 0 ? -1 : row + headerRows_; }
    void applyWidths();
    void setHighlight(bool bFocused);

    Handlers handlers_;
    int headerRows_;
    std::vector<double> widths_;
};
