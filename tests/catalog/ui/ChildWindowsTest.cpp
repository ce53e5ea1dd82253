// The overview and data sheet windows inside the catalog program's main window, worked with the
// mouse: the Window menu that lists them and arranges them in four different ways, the Print
// command that follows the active window, and the windows that stay open when the catalog
// changes elsewhere.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basWindowSlots.h"
#include "catalog/ui/frmDatasheet.h"
#include "catalog/ui/frmOverview.h"
#include "platform/Files.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace child_windows_test {

using catalog_ui_testing::CatalogWindowTest;
using catalog_ui_testing::typeAndOkay;
using testing_support::child;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";

class ChildWindows : public CatalogWindowTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        startMainWindow();
        ASSERT_TRUE(messages.shown().empty());
        // A desktop-sized frame, every tree item in reach.
        window->showNormal();
        window->resize(1280, 800);
        clickTool("vseToolExpandTree");
        QApplication::processEvents();
    }

    QMdiArea& area() const { return *child<QMdiArea>(*window, "mdiArea"); }

    // Opens the window of a tree item with a double click (a family with View Data, as a
    // double click on a family opens it in the tree) and lets it fill itself.
    void open(const std::string& label) {
        const int at = position(label);
        ASSERT_GT(at, 0) << label;
        if (label.find('(') == std::string::npos) {
            doubleClickTreeItem(at);
        } else {
            clickTreeItem(at);
            clickTool("vseToolViewData");
        }
        QApplication::processEvents();
    }

    // The child windows' captions, in the order they were opened.
    std::vector<std::string> captions() const {
        std::vector<std::string> result;
        for (QMdiSubWindow* frame : area().subWindowList())
            result.push_back(frame->windowTitle().toStdString());
        return result;
    }

    QMdiSubWindow* frame(const std::string& caption) const {
        for (QMdiSubWindow* found : area().subWindowList())
            if (found->windowTitle().toStdString() == caption) return found;
        return nullptr;
    }

    // Opens two family overviews and a data sheet.
    void openThree() {
        open("AD Torque (4)");
        open("AS Step (6)");
        open("AX-040");
        ASSERT_EQ(captions(), (std::vector<std::string>{"AD Torque (4)", "AS Step (6)", "AX-040"}));
    }

    // Opens three family overviews and four data sheets, the first maximised as a user who
    // reads it opens it; the next ones open maximised too.
    void openSeven() {
        open("AD Torque (4)");
        frame("AD Torque (4)")->showMaximized();
        for (const char* label :
             {"AS Step (6)", "AX Servo (8)", "AX-040", "AD-130", "AS-17S", "AX-010"})
            open(label);
        ASSERT_EQ(captions().size(), 7u);
    }

    // Runs an item of the Window menu with the mouse.
    void windowCommand(const char* item) { clickMenuItem(openMenu("mnuWindow"), item); }

    // Every window is whole inside the area, none over another and none below the size it
    // needs; they stand in bands in their order: vertically columns from the left, each filled
    // from the top, horizontally rows from the top, each filled from the left.
    void expectTiledInside(bool horizontally) const {
        const QRect space = area().viewport()->rect();
        // Rows are columns with the two axes exchanged.
        auto along = [horizontally](const QRect& r) {
            return horizontally ? QRect(r.top(), r.left(), r.height(), r.width()) : r;
        };
        const QList<QMdiSubWindow*> frames = area().subWindowList();
        for (int i = 0; i < frames.size(); ++i) {
            const QRect place = frames[i]->geometry();
            const QString title = frames[i]->windowTitle();
            EXPECT_TRUE(space.contains(place)) << title.toStdString();
            const QSize least = frames[i]->minimumSize().expandedTo(frames[i]->minimumSizeHint());
            EXPECT_GE(place.width(), least.width()) << title.toStdString();
            EXPECT_GE(place.height(), least.height()) << title.toStdString();
            for (int j = i + 1; j < frames.size(); ++j)
                EXPECT_FALSE(place.intersects(frames[j]->geometry()))
                    << title.toStdString() << " / " << frames[j]->windowTitle().toStdString();
            const QRect here = along(place);
            if (i == 0) {
                EXPECT_EQ(here.topLeft(), QPoint(0, 0));
                continue;
            }
            const QRect before = along(frames[i - 1]->geometry());
            const bool sameBand = here.left() == before.left();
            if (sameBand) {
                EXPECT_EQ(here.width(), before.width()) << title.toStdString();
                EXPECT_EQ(here.top(), before.bottom() + 1) << title.toStdString();
            } else {
                EXPECT_EQ(here.left(), before.right() + 1) << title.toStdString();
                EXPECT_EQ(here.top(), 0) << title.toStdString();
            }
        }
        QApplication::processEvents();
        EXPECT_FALSE(area().horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area().verticalScrollBar()->isVisible());
    }

    std::vector<QRect> geometries() const {
        std::vector<QRect> result;
        for (QMdiSubWindow* found : area().subWindowList()) result.push_back(found->geometry());
        return result;
    }
};

TEST_F(ChildWindows, WindowMenuListsTheOpenWindowsAndBringsTheChosenOneBack) {
    openThree();
    frame("AD Torque (4)")->showMinimized();
    area().setActiveSubWindow(frame("AX-040"));
    QMenu& menu = openMenu("mnuWindow");
    ASSERT_TRUE(menu.isVisible());
    testing_support::saveScreenshotWithPopup(*window, menu, "Motalog-MDIMain-window-menu");
    const char* listed[] = {"childWindow_1", "childWindow_2", "childWindow_3"};
    const char* texts[] = {"&1 AD Torque (4)", "&2 AS Step (6)", "&3 AX-040"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(action(listed[i]).text().toStdString(), texts[i]);
        // The active window is the checked one.
        EXPECT_EQ(action(listed[i]).isChecked(), i == 2) << texts[i];
    }
    // The minimised overview comes back as the active window.
    clickMenuItem(menu, "childWindow_1");
    EXPECT_EQ(area().currentSubWindow(), frame("AD Torque (4)"));
    EXPECT_FALSE(frame("AD Torque (4)")->isMinimized());
    // Opened again the menu lists each window once.
    QMenu& again = openMenu("mnuWindow");
    EXPECT_TRUE(action("childWindow_1").isChecked());
    EXPECT_EQ(again.findChildren<QAction*>(QRegularExpression("^childWindow_")).size(), 3);
    again.close();
}

TEST_F(ChildWindows, TheFourArrangementsEachDoTheirOwn) {
    openThree();
    const QRect space = area().viewport()->rect();

    windowCommand("mnuWindowFunction_1");  // Tile Horizontally: one band above the other
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-tile-horizontally");
    expectTiledInside(true);

    windowCommand("mnuWindowFunction_2");  // Tile Vertically: side by side
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-tile-vertically");
    expectTiledInside(false);

    windowCommand("mnuWindowFunction_0");  // Cascade: each a step below and right of the last
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-cascade");
    const std::vector<QRect> cascade = geometries();
    EXPECT_LT(cascade[0].top(), cascade[1].top());
    EXPECT_LT(cascade[1].left(), cascade[2].left());

    // Arrange Icons lines the minimised windows up along the bottom, left to right, and
    // leaves the others where they are.
    frame("AD Torque (4)")->showMinimized();
    frame("AX-040")->showMinimized();
    const QRect kept = frame("AS Step (6)")->geometry();
    windowCommand("mnuWindowFunction_3");
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-arrange-icons");
    const QRect first = frame("AD Torque (4)")->geometry();
    const QRect second = frame("AX-040")->geometry();
    EXPECT_EQ(first.left(), 0);
    EXPECT_EQ(second.left(), first.right() + 1);
    EXPECT_EQ(first.bottom(), space.bottom());
    EXPECT_EQ(second.bottom(), space.bottom());
    EXPECT_EQ(frame("AS Step (6)")->geometry(), kept);
}

// Four windows on a desktop-sized frame with the tree panel wide for its names: side by side
// they would not all fit, so they share columns, and every window with its buttons stays
// inside the area, the overviews' columns laid out for their tiles.
TEST_F(ChildWindows, FourWindowsTiledStayInsideTheArea) {
    // A frame as large as a 1600 x 1000 desktop gives it; the first window maximised, as a
    // user who reads it opens it, and the next ones open so too.
    window->resize(1600, 1000);
    QApplication::processEvents();
    open("AD Torque (4)");
    frame("AD Torque (4)")->showMaximized();
    open("AS Step (6)");
    open("AX-040");
    open("AD-130");
    ASSERT_EQ(captions().size(), 4u);

    windowCommand("mnuWindowFunction_2");
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-four-windows-tile-vertically");
    expectTiledInside(false);
    // Each overview's columns are laid out for its tile: beside the product keys the figures
    // begin inside the grid, not beyond its right edge as at the width it opened with.
    for (const char* family : {"AD Torque (4)", "AS Step (6)"}) {
        auto* grid = child<QTableWidget>(*frame(family)->widget(), "vsfMotor");
        EXPECT_EQ(grid->horizontalScrollBar()->value(), 0) << family;
        EXPECT_LT(grid->columnViewportPosition(2), grid->viewport()->width()) << family;
    }

    windowCommand("mnuWindowFunction_1");
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-four-windows-tile-horizontally");
    expectTiledInside(true);
}

// Seven windows opened as a user opens them, the first maximised and the next ones so too:
// Cascade restores them and steps them from the corner, each below and right of the one before,
// every one whole inside the area and its caption showing.
TEST_F(ChildWindows, SevenWindowsCascadeInsideTheArea) {
    openSeven();
    windowCommand("mnuWindowFunction_0");
    QApplication::processEvents();
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-cascade-seven-windows");
    const QRect space = area().viewport()->rect();
    const std::vector<QRect> places = geometries();
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_TRUE(space.contains(places[i])) << captions()[i];
        EXPECT_FALSE(area().subWindowList()[static_cast<int>(i)]->isMaximized()) << captions()[i];
        if (i == 0) continue;
        EXPECT_EQ(places[i].size(), places[0].size()) << captions()[i];
        EXPECT_GT(places[i].top(), places[i - 1].top()) << captions()[i];
        EXPECT_GT(places[i].left(), places[i - 1].left()) << captions()[i];
    }
    EXPECT_FALSE(area().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area().verticalScrollBar()->isVisible());
}

// With windows minimised, Cascade and Tile place the others above them: the minimised ones,
// lined up along the bottom, stay in sight.
TEST_F(ChildWindows, CascadeAndTileLeaveTheMinimisedWindowsInSight) {
    openSeven();
    windowCommand("mnuWindowFunction_0");
    frame("AS Step (6)")->showMinimized();
    frame("AD-130")->showMinimized();
    const QRect space = area().viewport()->rect();
    for (const char* command : {"mnuWindowFunction_0", "mnuWindowFunction_1"}) {
        SCOPED_TRACE(command);
        windowCommand(command);
        QApplication::processEvents();
        if (std::string(command) == "mnuWindowFunction_0")
            testing_support::saveScreenshot(*window, "Motalog-MDIMain-cascade-above-icons");
        for (const char* icon : {"AS Step (6)", "AD-130"}) {
            const QRect place = frame(icon)->geometry();
            EXPECT_TRUE(frame(icon)->isMinimized()) << icon;
            EXPECT_EQ(place.bottom(), space.bottom()) << icon;
            for (QMdiSubWindow* other : area().subWindowList()) {
                if (other->isMinimized()) continue;
                EXPECT_TRUE(space.contains(other->geometry()))
                    << other->windowTitle().toStdString();
                EXPECT_FALSE(place.intersects(other->geometry()))
                    << icon << " / " << other->windowTitle().toStdString();
            }
        }
    }
}

// Minimize All minimises every window, the maximised one among them, and lines them up along
// the bottom of the area.
TEST_F(ChildWindows, MinimizeAllMinimisesTheMaximisedWindowToo) {
    openSeven();
    ASSERT_TRUE(area().currentSubWindow()->isMaximized());
    windowCommand("mnuWindowFunction_6");
    QApplication::processEvents();
    testing_support::saveScreenshot(*window, "Motalog-MDIMain-minimize-all");
    const QRect space = area().viewport()->rect();
    for (QMdiSubWindow* found : area().subWindowList()) {
        const std::string caption = found->windowTitle().toStdString();
        EXPECT_TRUE(found->isMinimized()) << caption;
        EXPECT_FALSE(found->isMaximized()) << caption;
        EXPECT_TRUE(space.contains(found->geometry())) << caption;
    }
    // Two windows never share a place.
    const std::vector<QRect> places = geometries();
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(places[i].intersects(places[j]))
                << captions()[i] << " / " << captions()[j];
}

// An overview refreshed while a maximised data sheet covers it (the units changed) lays out its
// columns for the width it is shown at: brought to the front, maximised, every figure shows
// whole, none cut to "0,...".
TEST_F(ChildWindows, AnOverviewRefreshedBehindAMaximisedWindowFitsItsColumnsWhenShown) {
    open("AS Step (6)");
    frame("AS Step (6)")->showMaximized();
    open("AX-040");
    ASSERT_TRUE(frame("AX-040")->isMaximized());
    clickMenuItem(openMenu("mnuUnits"), "mnuUnitsFunction_1");  // Metric: the overview re-reads
    clickMenuItem(openMenu("mnuWindow"), "childWindow_1");
    QApplication::processEvents();
    QMdiSubWindow* overview = frame("AS Step (6)");
    ASSERT_EQ(area().currentSubWindow(), overview);
    EXPECT_TRUE(overview->isMaximized());
    testing_support::saveScreenshot(*window, "Motalog-frmOverview-refreshed-behind-a-window");
    auto* grid = child<QTableWidget>(*overview->widget(), "vsfMotor");
    int widths = 0;
    for (int column = 0; column < grid->columnCount(); ++column) {
        widths += grid->columnWidth(column);
        for (int row = 0; row < grid->rowCount(); ++row) {
            const QTableWidgetItem* cell = grid->item(row, column);
            if (!cell) continue;
            // The text with the cell's margins on both sides.
            EXPECT_LE(grid->fontMetrics().horizontalAdvance(cell->text()) + 8,
                      grid->columnWidth(column))
                << cell->text().toStdString() << " in column " << column;
        }
    }
    // The columns share the grid's width: none beyond it, no room left over.
    EXPECT_LE(widths, grid->viewport()->width());
    EXPECT_GT(widths, grid->viewport()->width() * 9 / 10);
}

TEST_F(ChildWindows, PrintFollowsTheActiveWindow) {
    QMenu& file = openMenu("mnuFile");
    EXPECT_FALSE(action("mnuFileFunction_2").isEnabled());
    file.close();
    open("AX-040");
    EXPECT_TRUE(action("vseToolPrint").isEnabled());
    open("AS Step (6)");
    // An overview cannot print: neither the tool nor the menu item offers it.
    EXPECT_FALSE(action("vseToolPrint").isEnabled());
    QMenu& again = openMenu("mnuFile");
    EXPECT_FALSE(action("mnuFileFunction_2").isEnabled());
    again.close();
    clickMenuItem(openMenu("mnuWindow"), "childWindow_1");  // the data sheet again
    EXPECT_TRUE(action("vseToolPrint").isEnabled());
    EXPECT_TRUE(action("mnuFileFunction_2").isEnabled());
    frame("AX-040")->close();
    QApplication::processEvents();
    EXPECT_FALSE(action("vseToolPrint").isEnabled());
}

// A new catalog and a deletion close only the windows of what is gone; the others stay and
// show what is left of their items.
TEST_F(ChildWindows, ACatalogChangeClosesOnlyTheWindowsOfWhatIsGone) {
    openThree();
    open("AD-130");
    ASSERT_EQ(captions().size(), 4u);

    select(0);
    dialogs.queue([](QDialog& dialog) { typeAndOkay(dialog, "Spare"); });
    clickTool("vseToolNewEntry");
    ASSERT_TRUE(platform::fileExists(folder.file("Spare.UDB")));
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"AD Torque (4)", "AS Step (6)", "AX-040", "AD-130"}));

    // Deleting a motor closes its data sheet; its family's overview counts one motor less.
    select(position("AD-130"));
    messages.queueAnswer(platform::kAnswerYes);
    clickTool("vseToolDelete");
    EXPECT_EQ(captions(), (std::vector<std::string>{"AD Torque (3)", "AS Step (6)", "AX-040"}));
    auto* overview = qobject_cast<frmOverview*>(frame("AD Torque (3)")->widget());
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(child<QTableWidget>(*overview, "vsfMotor")->item(0, 0)->text(), "AD-175");

    // Deleting a family closes its overview and nothing else.
    select(position("AS Step (6)"));
    messages.queueAnswer(platform::kAnswerYes);
    clickTool("vseToolDelete");
    EXPECT_EQ(captions(), (std::vector<std::string>{"AD Torque (3)", "AX-040"}));
    EXPECT_EQ(mnFctCountOverviews(), 1);
    EXPECT_EQ(mnFctCountDatasheets(), 1);

    // The windows kept still answer for their tree items: a double click on the motor
    // brings its open data sheet back instead of opening a second one.
    open("AX-040");
    EXPECT_EQ(mnFctCountDatasheets(), 1);
    EXPECT_EQ(area().currentSubWindow(), frame("AX-040"));
}

}  // namespace

}  // namespace child_windows_test
