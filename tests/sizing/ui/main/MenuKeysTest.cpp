// The menus of the main window opened with their Alt keys after Window > Tile, while the window in
// front reacts to losing the focus to the menu.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <vector>

#include "common/ui/ChartGraph.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace menu_keys_test {

using testing_support::child;
using testing_support::MainWindowTest;

namespace {

struct MenuKey {
    Qt::Key key;
    const char* menu;
};

class MenuKeys : public MainWindowTest, public ::testing::WithParamInterface<MenuKey> {
  protected:
    // Clicks the entry of an axis window in the project tree: the axis at its position in the
    // file (0 first), the window by its place below the axis (0 design ... 4 graphs).
    void clickTreeEntry(int axisPosition, int windowPlace) {
        auto* tree = find<QTreeWidget>("outTree");
        QTreeWidgetItem* entry = tree->topLevelItem(0)->child(axisPosition)->child(windowPlace);
        tree->scrollToItem(entry);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(entry).center());
    }
};

// The largest torque of the axis's S-curve profile as the engine computes it, in the unit the
// graph shows.
double engineTorquePeak(int axis, bool withMotor) {
    std::vector<double> torque;
    std::vector<double> duration;
    int unit = -1;
    mSubGetTorqueGraphData(axis, torque, duration, unit, withMotor);
    return torque.empty() ? 0 : *std::max_element(torque.begin(), torque.end());
}

double drawnPeak(const ChartGraph& graph) {
    double largest = 0;
    if (!graph.sets().empty())
        for (const QPointF& point : graph.sets().front().points)
            largest = std::max(largest, point.y());
    return largest;
}

}  // namespace

// The second axis of the demo file has an S-curve of 20 %. With its profile window in front after
// Tile, the user types 30 into the percentage box and opens a menu with its Alt key; the next key
// (Escape) is already waiting while the box is being left. The menu opens and closes again, the
// axis takes the new percentage and the graphs show it.
TEST_P(MenuKeys, AMenuOpenedWhileTheSCurveBoxIsLeftOpensAndClosesCleanly) {
    queueOpenFirstRecentFile();
    start();
    ASSERT_EQ(mnFctGetAxisCount(), 3);
    const int axis = 2;
    clickTreeEntry(1, 1);
    trigger("mnuWindowsFunction_1");
    AxisWindow* profile = axisWindow(AxisWindowKind::Profile, axis);
    ASSERT_NE(profile, nullptr);
    auto* box = child<QLineEdit>(*profile, "vseJerkInput");
    bool active = false;
    ASSERT_EQ(mnFctGetJerkLimitation(axis, active), 20);
    ASSERT_TRUE(active);
    auto* torqueGraph = child<ChartGraph>(*profile, "grpTorque");
    const double peakAt20 = drawnPeak(*torqueGraph);

    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    while (!box->text().isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "30");
    QSignalSpy redrawn(profile, &AxisWindow::redrawn);
    QMenu* menu = find<QMenu>(GetParam().menu);
    QSignalSpy opened(menu, &QMenu::aboutToShow);
    // The user's next key, already waiting when the menu starts to open.
    QTimer::singleShot(0, box, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
    });
    QTest::keyClick(box, GetParam().key, Qt::AltModifier);
    QCoreApplication::processEvents();

    EXPECT_EQ(opened.count(), 1);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(mnFctGetJerkLimitation(axis, active), 30);
    EXPECT_TRUE(active);
    EXPECT_GE(redrawn.count(), 1);
    const bool withMotor = child<QCheckBox>(*profile, "chkTorque")->isChecked();
    // A larger share of S-curve raises the peak torque of the same moves.
    EXPECT_GT(drawnPeak(*torqueGraph), peakAt20);
    EXPECT_NEAR(drawnPeak(*torqueGraph), engineTorquePeak(axis, withMotor), 1e-9);
    testing_support::saveScreenshot(*window, "MDIMain-tiled-after-menu-key");
}

INSTANTIATE_TEST_SUITE_P(UnitsAndAxis, MenuKeys,
                         ::testing::Values(MenuKey{Qt::Key_U, "mnuUnits"},
                                           MenuKey{Qt::Key_A, "mnuAxis"}),
                         [](const auto& info) { return std::string(info.param.menu); });

}  // namespace menu_keys_test
