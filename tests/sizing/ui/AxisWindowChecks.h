#pragma once

// What every axis window does before its contents exist: its caption from the axis title or
// slot, its tree entry on activation, a close box that only minimises, and its unload that
// marks its slot closed.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "common/basResText.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace testing_support {

// Slot 2 holds the window; axis 1 comes first, so axis 2 is the second axis (position 1).
template <typename Window>
void checkAxisWindow(AxisWindowKind kind, int nameText, int treeOffset) {
    mSubClearAllAxes();
    mSubAddAxis(1);
    mSubAddAxis(2);
    mSubResetAxisSlots();
    ASSERT_EQ(mnFctFindFreeAxisSlot(true), 1);
    ASSERT_EQ(mnFctFindFreeAxisSlot(true), 2);
    QMdiArea area;
    auto* window = new Window;
    QMdiSubWindow* frame = area.addSubWindow(window);
    axisWindows(kind)[2] = window;
    window->setTag("2");
    area.show();
    frame->show();

    window->Form_Activate();
    EXPECT_EQ(window->kind(), kind);
    EXPECT_EQ(window->slot(), 2);
    EXPECT_EQ(frame->windowTitle().toStdString(), msFctResText(nameText) + " - 2");
    EXPECT_EQ(gnTreeNodeIndex, 6 + treeOffset);

    // The caption is set on the first activation; a title given later shows after the next
    // caption update.
    mSubSetAxisDescription(2, "Lift");
    window->mSubSetFormCaption();
    EXPECT_EQ(frame->windowTitle().toStdString(), msFctResText(nameText) + " - Lift");

    int redraws = 0;
    QObject counting;
    QObject::connect(window, &AxisWindow::redrawn, &counting, [&redraws] { ++redraws; });
    window->mSubUpdateToUnitSystem();
    EXPECT_GE(redraws, 1);

    frame->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->isMinimized());
    EXPECT_FALSE(axisWindowsClosed(kind)[2]);

    window->unload();
    EXPECT_TRUE(axisWindowsClosed(kind)[2]);
    EXPECT_EQ(axisWindow(kind, 2), nullptr);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    mSubClearAllAxes();
    mSubResetAxisSlots();
}

}  // namespace testing_support
