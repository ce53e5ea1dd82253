#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>

#include "common/ui/ChildWindows.h"

namespace {

// Twelve windows, as five axes with their windows open easily give: the first nine are reached
// by their digit, the tenth to twelfth have no key of their own rather than the key "1" of the
// first.
TEST(ChildWindowList, OnlySingleDigitNumbersAreAccessKeys) {
    QMdiArea area;
    for (int i = 1; i <= 12; ++i) {
        auto* window = new QWidget;
        window->setWindowTitle(QStringLiteral("Window %1").arg(i));
        area.addSubWindow(window);
    }
    QMenu menu;
    std::vector<QAction*> listed;
    listChildWindows(menu, area, listed);
    ASSERT_EQ(listed.size(), 12u);
    EXPECT_EQ(listed[0]->text(), "&1 Window 1");
    EXPECT_EQ(listed[8]->text(), "&9 Window 9");
    EXPECT_EQ(listed[9]->text(), "10 Window 10");
    EXPECT_EQ(listed[11]->text(), "12 Window 12");
}

}  // namespace
