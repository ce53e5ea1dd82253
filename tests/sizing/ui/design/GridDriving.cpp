/*
 * Builds mouse and key events and delivers them synchronously, so the grid has handled them when a
 * call returns. Clicks go to the viewport at the centre of a cell; keys go to the widget the
 * caller names, usually the editor found after a click.
 */
#include "tests/sizing/ui/design/GridDriving.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

namespace design_testing {

namespace {

void mouseOnViewport(QTableWidget* grid, QEvent::Type type, const QPoint& at) {
    // The buttons state is the one after the event, so a release reports none held.
    QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &event);
}

}  // namespace

void sendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

void typeKey(QWidget* target, const std::string& key) {
    if (key == "\b") {
        sendKey(target, Qt::Key_Backspace, QStringLiteral("\b"));
        return;
    }
    if (key == "\x7f") {
        sendKey(target, Qt::Key_Delete, QStringLiteral("\x7f"));
        return;
    }
    const QString text = QString::fromStdString(key);
    const QChar c = text.at(0);
    // Qt's letter codes match upper-case characters: "a" sends 0x41, Qt::Key_A, with the text
    // still "a".
    int code = c.toUpper().unicode();
    if (c == '-') code = Qt::Key_Minus;
    if (c == '.') code = Qt::Key_Period;
    sendKey(target, code, text);
}

void clickCell(QTableWidget* grid, int modelRow, int col) {
    // Scrolling comes first, as the cell's rectangle is in viewport coordinates and moves with it.
    grid->scrollToItem(grid->item(modelRow, col));
    const QPoint at = grid->visualItemRect(grid->item(modelRow, col)).center();
    mouseOnViewport(grid, QEvent::MouseButtonPress, at);
    mouseOnViewport(grid, QEvent::MouseButtonRelease, at);
}

void doubleClickCell(QTableWidget* grid, int modelRow, int col) {
    grid->scrollToItem(grid->item(modelRow, col));
    const QPoint at = grid->visualItemRect(grid->item(modelRow, col)).center();
    mouseOnViewport(grid, QEvent::MouseButtonPress, at);
    mouseOnViewport(grid, QEvent::MouseButtonRelease, at);
    // Qt delivers a double click in place of the second press, after one full click.
    mouseOnViewport(grid, QEvent::MouseButtonDblClick, at);
    mouseOnViewport(grid, QEvent::MouseButtonRelease, at);
}

QWidget* openEditor(QTableWidget* grid) { return grid->indexWidget(grid->currentIndex()); }

}  // namespace design_testing
