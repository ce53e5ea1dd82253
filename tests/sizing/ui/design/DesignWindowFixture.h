#pragma once

// Axis design windows over axes of the shipped parameter catalogue, inside an MDI area as the
// main window holds them, with the pictures of the built program folder.

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QPointF>
#include <memory>
#include <vector>

#include "sizing/ui/design/frmAxisDesign.h"
#include "tests/sizing/ui/design/FakeProfileWindow.h"
#include "tests/support/TempProgramFolder.h"

class ChainIconItem;
class QAction;

namespace testing_support {

class DesignWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Opens the axis design window of a new axis in the slot, whose chain holds the types.
    frmAxisDesign& openWindow(int slot, const std::vector<int>& chain = {});
    // Opens a stand-in profile window for the axis in the slot; open it before the design
    // window, which finds it on its first activation.
    FakeProfileWindow& openProfile(int slot);
    // Clicks a tool as the user does, through the button that shows it.
    static void clickTool(frmAxisDesign& window, const char* key);
    // Clicks a mechanism tool: its category first, then the tool.
    static void arm(frmAxisDesign& window, const char* category, const char* key);
    // The picture of the chain strip with that name (imgMotor, imgMechanism_3, imgCancel).
    static ChainIconItem* icon(frmAxisDesign& window, const QString& name);
    // Clicks the middle of a picture of the chain strip.
    static void clickIcon(frmAxisDesign& window, ChainIconItem* item);
    // Clicks the mechanism icon at the chain position.
    static void clickPosition(frmAxisDesign& window, int position);
    static ChainIconItem* iconAt(frmAxisDesign& window, int position);

    QMdiArea area;
};

}  // namespace testing_support
