#pragma once

// Drives the design window's grids as a user does: keys into an editor, clicks on cells.

#include <QString>
#include <string>

class QTableWidget;
class QWidget;

namespace design_testing {

void sendKey(QWidget* target, int key, const QString& text);
// A key as the editor receives it: "\b" is Backspace, "\x7f" Delete, any other text its own
// character.
void typeKey(QWidget* target, const std::string& key);
// A click on the cell of a grid row (the row as the grid's model counts it, from 0).
void clickCell(QTableWidget* grid, int modelRow, int col);
void doubleClickCell(QTableWidget* grid, int modelRow, int col);
// The editor open on the grid's current cell; null when none is.
QWidget* openEditor(QTableWidget* grid);

}  // namespace design_testing
