// How the main window arranges the axis windows: an opened application shows its first axis's
// design window maximised with every other window as an icon, without drawing any window in a
// passing state; Delete Axis leaves the same picture; Tile never squeezes a window below what it
// needs; and after a change of units nothing another window drew stays over the one in front.

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "common/basUnitChoices.h"
#include "common/ui/ChartGraph.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace window_arrangement_test {

using testing_support::child;
using testing_support::MainWindowTest;

namespace {

constexpr std::array kAllKinds{AxisWindowKind::Design, AxisWindowKind::Profile,
                               AxisWindowKind::Select, AxisWindowKind::Report,
                               AxisWindowKind::Graphs};

QMdiSubWindow* frameOf(AxisWindowKind kind, int slot) {
    AxisWindow* window = axisWindow(kind, slot);
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

// Counts what the frames of the axis windows draw while they are neither maximised nor icons.
class PassingStateWatch : public QObject {
  public:
    PassingStateWatch() { qApp->installEventFilter(this); }
    ~PassingStateWatch() override { qApp->removeEventFilter(this); }
    PassingStateWatch(const PassingStateWatch&) = delete;
    PassingStateWatch& operator=(const PassingStateWatch&) = delete;

    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        for (auto* widget = qobject_cast<QWidget*>(watched); widget;
             widget = widget->parentWidget()) {
            auto* frame = qobject_cast<QMdiSubWindow*>(widget);
            if (!frame) continue;
            if (!frame->isMaximized() && !frame->isMinimized()) ++paints;
            break;
        }
        return false;
    }
};

class WindowArrangement : public MainWindowTest {
  protected:
    void startWithDemo() {
        queueOpenFirstRecentFile();
        start();
        ASSERT_EQ(mnFctGetAxisCount(), 3);
        messages.clear();
    }
    QMdiArea* area() { return find<QMdiArea>("mdiArea"); }

    // The first open axis's design window in front and maximised, every other window an icon.
    void expectFirstDesignMaximisedOthersIcons(int firstSlot) {
        QMdiSubWindow* front = frameOf(AxisWindowKind::Design, firstSlot);
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(area()->activeSubWindow(), front);
        EXPECT_TRUE(front->isMaximized());
        for (QMdiSubWindow* frame : area()->subWindowList()) {
            if (frame == front) continue;
            EXPECT_TRUE(frame->isMinimized()) << frame->windowTitle().toStdString();
        }
    }

    // A frame holds at least what its window needs, and its decoration.
    static void expectRoomForItsWindow(QMdiSubWindow* frame) {
        const QSize needed = frame->widget()->minimumSize();
        EXPECT_GT(frame->width(), needed.width()) << frame->windowTitle().toStdString();
        EXPECT_GT(frame->height(), needed.height()) << frame->windowTitle().toStdString();
        EXPECT_EQ(frame->widget()->size().expandedTo(needed), frame->widget()->size())
            << frame->windowTitle().toStdString();
    }

    // Opens the windows of an axis with Axis > Open Axis, picking its line with a click.
    void openAxisWindows(int row) {
        dialogs.queue([row](QDialog& dialog) {
            auto* list = child<QListWidget>(dialog, "lstAxes");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
            child<QPushButton>(dialog, "cmdCommand_0")->click();
        });
        trigger("mnuAxisSub_1");
    }

    // What the screen shows of the frame area against what its windows draw now: the number of
    // pixels that differ.
    int stalePixels() {
        // The frame area settles its scroll bars in a second round of events.
        for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
        const QRect shownArea(area()->mapTo(window.get(), QPoint()), area()->size());
        const QImage shown = QGuiApplication::primaryScreen()
                                 ->grabWindow(window->winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32)
                                 .copy(shownArea);
        const QImage drawn =
            area()->grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(shown.size());
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != drawn.pixel(x, y)) ++differing;
        return differing;
    }
};

TEST_F(WindowArrangement, AnOpenedApplicationShowsItsFirstDesignWindowMaximised) {
    startWithDemo();
    expectFirstDesignMaximisedOthersIcons(1);
    EXPECT_EQ(area()->subWindowList().size(), 15);
    testing_support::saveScreenshot(*window, "MDIMain-Demo-just-opened");
    // Restored, a window keeps room for what it needs, though the frame area is narrower than
    // the selection window.
    for (AxisWindowKind kind : {AxisWindowKind::Design, AxisWindowKind::Select}) {
        QMdiSubWindow* frame = frameOf(kind, kind == AxisWindowKind::Design ? 1 : 2);
        frame->showNormal();
        QCoreApplication::processEvents();
        EXPECT_FALSE(frame->isMaximized());
        expectRoomForItsWindow(frame);
    }
    EXPECT_GT(frameOf(AxisWindowKind::Select, 2)->width(), area()->viewport()->width());
}

// File > Open draws no window in a passing state: it shows the finished arrangement only.
TEST_F(WindowArrangement, FileOpenDrawsNoWindowBeforeItIsArranged) {
    queueNewApplication();
    start();
    fileDialogAnswers = {folder.file("Demo.Dat")};
    PassingStateWatch watch;
    trigger("mnuFileFunction_1");
    ASSERT_EQ(mnFctGetAxisCount(), 3);
    EXPECT_EQ(watch.paints, 0);
    expectFirstDesignMaximisedOthersIcons(1);
}

// Deleting the axis in front (its line picked with a click) leaves the next axis's design window
// maximised in front and the other windows as icons.
TEST_F(WindowArrangement, DeleteAxisLeavesTheNextDesignWindowMaximised) {
    startWithDemo();
    dialogs.queue([](QDialog& dialog) {
        auto* list = child<QListWidget>(dialog, "lstAxes");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(0)).center());
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    messages.queueAnswer(platform::kAnswerYes);
    PassingStateWatch watch;
    trigger("mnuAxisSub_3");
    ASSERT_EQ(messages.codes(), (std::vector<int>{4002}));
    ASSERT_EQ(mnFctGetAxisCount(), 2);
    EXPECT_FALSE(mbFctAxisExists(1));
    EXPECT_EQ(area()->subWindowList().size(), 10);
    expectFirstDesignMaximisedOthersIcons(2);
    EXPECT_EQ(watch.paints, 0);
    testing_support::saveScreenshot(*window, "MDIMain-Demo-after-delete-axis");
}

// Tile lays the open windows out in bands, none smaller than its window needs and none over
// another; what does not fit is reached with the frame area's scroll bar. Maximised again, the
// design window shows its whole motor table.
TEST_F(WindowArrangement, TileNeverSqueezesAWindowAndMaximisingShowsItWhole) {
    startWithDemo();
    openAxisWindows(0);
    // The profile window maximised: Tile restores it into its band.
    frameOf(AxisWindowKind::Profile, 1)->showMaximized();
    trigger("mnuWindowsFunction_1");
    QCoreApplication::processEvents();
    std::vector<QMdiSubWindow*> tiled;
    for (QMdiSubWindow* frame : area()->subWindowList())
        if (!frame->isMinimized()) tiled.push_back(frame);
    ASSERT_EQ(tiled.size(), 5u);
    for (std::size_t i = 0; i < tiled.size(); ++i) {
        expectRoomForItsWindow(tiled[i]);
        for (std::size_t j = i + 1; j < tiled.size(); ++j)
            EXPECT_FALSE(tiled[i]->geometry().intersects(tiled[j]->geometry()))
                << tiled[i]->windowTitle().toStdString() << " / "
                << tiled[j]->windowTitle().toStdString();
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(area()->verticalScrollBar()->isVisible());

    QMdiSubWindow* design = frameOf(AxisWindowKind::Design, 1);
    design->showMaximized();
    area()->setActiveSubWindow(design);
    const auto* motor = child<QTableWidget>(*design->widget(), "vsfMotorInfo");
    ASSERT_NE(motor->item(1, 1), nullptr);
    EXPECT_EQ(motor->item(1, 1)->text().trimmed(), "CS-60-04");
    EXPECT_EQ(stalePixels(), 0);
}

// The axis's windows tiled with the S-curve on: the time graphs of the profile and graphs windows
// get the room their tick labels and axis titles need, none drawn cut to "...".
TEST_F(WindowArrangement, TiledTimeGraphsDrawTheirLabelsWhole) {
    startWithDemo();
    // Half of each ramp jerk-limited: the ramps keep a constant middle.
    mSubStoreJerkLimitation(1, 50, false);
    openAxisWindows(0);
    QMdiSubWindow* profile = frameOf(AxisWindowKind::Profile, 1);
    ASSERT_NE(profile, nullptr);
    area()->setActiveSubWindow(profile);
    child<QAction>(*profile->widget(), "vseJerkLimitation")->trigger();
    // The graphs window shows its torque graph over time.
    child<QAction>(*axisWindow(AxisWindowKind::Graphs, 1), "vseTorque")->trigger();
    trigger("mnuWindowsFunction_1");
    QCoreApplication::processEvents();
    ASSERT_FALSE(profile->isMinimized());
    const std::pair<AxisWindowKind, const char*> graphs[] = {
        {AxisWindowKind::Profile, "grpVelocity"},
        {AxisWindowKind::Profile, "grpTorque"},
        {AxisWindowKind::Graphs, "grpGraph_1"}};
    for (const auto& [kind, name] : graphs) {
        const auto* graph = child<ChartGraph>(*axisWindow(kind, 1), name);
        ASSERT_TRUE(graph->isVisible()) << name;
        const std::vector<QString> texts = graph->drawnTexts();
        EXPECT_GE(texts.size(), 6u) << name;  // two titles, two ticks on each axis at least
        for (const QString& text : texts)
            EXPECT_FALSE(text.endsWith("...")) << name << ": " << text.toStdString();
    }
    testing_support::saveScreenshot(*profile->widget(), "frmProfile-tiled-s-curve");
    profile->showMaximized();
    QCoreApplication::processEvents();
    testing_support::saveScreenshot(*profile->widget(), "frmProfile-s-curve-torque-graph");
}

// Units > Metric with windows open behind the maximised one: the screen shows exactly what the
// windows draw, nothing of the windows behind over the one in front.
TEST_F(WindowArrangement, MetricLeavesNothingOfTheWindowsBehindOverTheOneInFront) {
    startWithDemo();
    openAxisWindows(1);
    QMdiSubWindow* design = frameOf(AxisWindowKind::Design, 1);
    area()->setActiveSubWindow(design);
    design->showMaximized();
    for (AxisWindowKind kind : kAllKinds) ASSERT_FALSE(frameOf(kind, 2)->isMinimized());
    QCoreApplication::processEvents();
    trigger("mnuUnitsFunction_1");
    ASSERT_EQ(gnUnitSystem, 1);
    EXPECT_EQ(stalePixels(), 0);
}

}  // namespace

}  // namespace window_arrangement_test
