#pragma once

// Driving the catalog program's windows as a person does on a real display: clicks where a
// control is, keys to whatever has the focus right after, numbers in the locale's separator.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <string>

#include "tests/support/ui/LocaleNumbers.h"

namespace catalog_ui_testing {

// A number as a person types it where the test runs: the locale's decimal separator.
inline QString typed(const char* number) { return testing_support::localNumbers(number); }

// Makes a window the active one, as it is for a person who types into it.
inline void activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
}

// Clicks a cell: a press and a release on the cell's place in the grid.
inline void clickCell(QTableWidget& grid, int row, int column) {
    QTableWidgetItem* item = grid.item(row, column);
    ASSERT_NE(item, nullptr);
    grid.scrollToItem(item);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(item).center());
}

// Types keys as a keyboard does: each to the widget that has the focus when it is pressed; a
// letter beyond ASCII ("ü") as a German keyboard gives it, its key with its text.
inline void typeKeys(const QString& keys) {
    for (const QChar key : keys) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        if (key.unicode() < 0x80)
            QTest::keyClicks(target, QString(key));
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key.toUpper().unicode()),
                                QString(key), Qt::NoModifier);
    }
}

inline void pressEnter() {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key_Return);
}

// Clicks a cell, types into it and ends the edit with Enter.
inline void typeIntoCell(QTableWidget& grid, int row, int column, const QString& keys) {
    clickCell(grid, row, column);
    typeKeys(keys);
    pressEnter();
}

// Clicks the tab of a page of the window's index tab.
inline void clickTab(QWidget& window, const char* tabs, int index) {
    auto* tab = window.findChild<QTabWidget*>(tabs);
    ASSERT_NE(tab, nullptr) << tabs;
    QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(index).center());
    ASSERT_EQ(tab->currentIndex(), index);
}

// Clicks the middle of a control, as a user does; it must be enabled.
inline void clickOn(QWidget& window, const char* control) {
    auto* widget = window.findChild<QWidget*>(control);
    ASSERT_NE(widget, nullptr) << control;
    ASSERT_TRUE(widget->isEnabled()) << control;
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

inline std::string cellText(const QTableWidget& grid, int row, int column) {
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? item->text().toStdString() : std::string();
}

}  // namespace catalog_ui_testing
