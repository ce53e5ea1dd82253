// The graphs window over the sample application: the torque/speed graph of the axis motor with
// the requirement envelopes, read back as numbers from the graph, its tools, pop-up menu and
// orientation, and the time graphs.

#include <QAction>
#include <QLabel>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QToolBar>
#include <cmath>

#include "common/UnitCodes.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "common/ui/ChartGraph.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/graphs/frmGraphs.h"
#include "tests/sizing/graphs/MotorRequirementForTests.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

using testing_support::child;
using testing_support::MainWindowTest;

namespace {

using Points = std::vector<QPointF>;

// One pound-inch in newton metres: 4.4482216152605 N x 0.0254 m.
constexpr double kNewtonMetresPerPoundInch = 0.112984829027617;

// The X table axis of the sample in Metric units: torques in N m, speeds in rpm.
class GraphsWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        queueOpenFirstRecentFile();
        start();
        // Every family of every manufacturer is searched, not only the customised scope of
        // the first manufacturer of each catalog, so the table's motor has its catalog curves.
        customization = gbCustomization;
        gbCustomization = false;
        trigger("mnuUnitsFunction_1");
        ASSERT_EQ(gnUnitSystem, 1);
        ASSERT_EQ(displayTorqueUnit(), kUnitNewtonMetre);
        graphs = qobject_cast<frmGraphs*>(axisWindow(AxisWindowKind::Graphs, 1));
        ASSERT_NE(graphs, nullptr);
        auto* frame = qobject_cast<QMdiSubWindow*>(graphs->parentWidget());
        frame->showNormal();
        find<QMdiArea>("mdiArea")->setActiveSubWindow(frame);
        graphs->Form_Activate();
        savedFactor = gdMinTorqueFactor;
    }
    void TearDown() override {
        gbCustomization = customization;
        gdMinTorqueFactor = savedFactor;
        gbTorqueOverSpeed = true;
    }

    ChartGraph& graph(int index) {
        return *child<ChartGraph>(*graphs, index == 0 ? "grpGraph_0" : "grpGraph_1");
    }
    QAction* tool(const char* key) { return child<QAction>(*graphs, key); }
    void show(int width, int height, const char* picture) {
        auto* frame = qobject_cast<QMdiSubWindow*>(graphs->parentWidget());
        frame->resize(width, height);
        window->resize(width + 300, height + 150);
        EXPECT_TRUE(testing_support::saveScreenshot(*graphs, picture));
    }

    frmGraphs* graphs = nullptr;
    double savedFactor = 1;
    bool customization = false;
};

void expectPoints(const GraphSet& set, const Points& expected, double tolerance = 1e-9) {
    ASSERT_EQ(set.points.size(), expected.size()) << set.legend.toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(set.points[i].x(), expected[i].x(), tolerance) << "point " << i;
        EXPECT_NEAR(set.points[i].y(), expected[i].y(), tolerance) << "point " << i;
    }
}

// CS-60-04 on CSD-60-04 48V from the sample catalog: its peak curve 3.8 N m to 1600 rpm, 3.23
// at 2400, 2.09 at 3200, 1.14 at 4000; continuous 1.27 to 2000 rpm, 1.2065 at 3000, 1.0795 at
// 3600, 0.889 at 4000; six points a line (five catalog points and the drop to zero).
TEST_F(GraphsWindowTest, TableAxisShowsTheCatalogCurvesAndTheRequirement) {
    const catalog_testing::MotorRequirement need = catalog_testing::engineRequirement(1);
    const double factor = gdMinTorqueFactor;
    ASSERT_EQ(child<QStackedWidget>(*graphs, "graphArea")->currentIndex(), 0);
    const std::vector<GraphSet>& sets = graph(0).sets();
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(graph(0).graphTitle(), "CS-60-04");
    expectPoints(sets[0],
                 {{0, 3.8}, {1600, 3.8}, {2400, 3.23}, {3200, 2.09}, {4000, 1.14}, {4000, 0}});
    expectPoints(
        sets[1],
        {{0, 1.27}, {2000, 1.27}, {3000, 1.2065}, {3600, 1.0795}, {4000, 0.889}, {4000, 0}});
    const double peak = need.peakTorque * factor;
    const double rms = need.rmsTorque * factor;
    expectPoints(sets[2], {{0, peak},
                           {need.peakSpeed, peak},
                           {need.peakSpeed, 0},
                           {need.peakSpeed, 0},
                           {need.peakSpeed, 0},
                           {need.peakSpeed, 0}});
    expectPoints(sets[3], {{0, rms},
                           {need.maxSpeed, rms},
                           {need.maxSpeed, 0},
                           {need.maxSpeed, 0},
                           {need.maxSpeed, 0},
                           {need.maxSpeed, 0}});
    EXPECT_EQ(sets[0].colour, graphPaletteColour(1));
    EXPECT_EQ(sets[3].colour, graphPaletteColour(10));
    EXPECT_EQ(graph(0).leftTitle().toStdString(), msFctGetUnitText(kUnitNewtonMetre));
    EXPECT_EQ(graph(0).bottomTitle().toStdString(), msFctGetUnitText(kUnitRevPerMinute));

    // The legend stands in the window's panel, the envelopes with their values.
    EXPECT_FALSE(graph(0).legendVisible());
    EXPECT_EQ(child<QLabel>(*graphs, "lblLegend_0")->text().toStdString(), msFctResText(414));
    EXPECT_TRUE(child<QLabel>(*graphs, "lblLegend_2")
                    ->text()
                    .startsWith(QString::fromStdString(msFctResText(416)) + "\n"));
    show(900, 560, "frmGraphs-torque-over-speed");
}

// The motor's peak curve and the application's peak torque are told apart by colour alone, in
// the graph and in the legend beside it.
TEST_F(GraphsWindowTest, MotorPeakAndApplicationPeakHaveClearlyDifferentColours) {
    const std::vector<GraphSet>& sets = graph(0).sets();
    ASSERT_EQ(sets.size(), 4u);
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
    };
    // Dark blue against blue lies 127 apart on the 0 to 255 scale of each channel, too close
    // for a thin line; a clear difference is most of a full channel.
    EXPECT_GE(distance(sets[0].colour, sets[2].colour), 200);
    // Each legend sample is drawn in its line's colour (the middle of the sample's stroke).
    for (std::size_t row : {0u, 2u}) {
        const QImage sample = child<QLabel>(*graphs, qPrintable(QString("LineLegend_%1").arg(row)))
                                  ->pixmap()
                                  .toImage();
        const QColor middle = sample.pixelColor(sample.width() / 2, sample.height() / 2);
        EXPECT_LE(distance(middle, sets[row].colour), 8) << "legend row " << row;
    }
}

// The speed axis runs to the catalog curves' 4000 rpm: the label spacing int(4000 / 10) = 400
// rounds up to ticks 500 rpm apart from 0; the torques get round ticks written with the
// decimal separator of the locale the program runs in.
TEST_F(GraphsWindowTest, AxesTickAtRoundValuesInTheLocalesNumbers) {
    show(900, 560, "frmGraphs-round-ticks");
    const std::vector<GraphTick> speeds = graph(0).shownXTicks();
    ASSERT_GE(speeds.size(), 2u);
    EXPECT_EQ(speeds.front().value, 0.0);
    EXPECT_EQ(speeds.front().label, "0");
    for (std::size_t i = 1; i < speeds.size(); ++i)
        EXPECT_NEAR(speeds[i].value - speeds[i - 1].value, 500, 1e-9) << "tick " << i;
    EXPECT_GE(speeds.back().value, 4000);
    const std::vector<GraphTick> torques = graph(0).shownYTicks();
    ASSERT_GE(torques.size(), 3u);
    EXPECT_EQ(torques.front().value, 0.0);
    // Torques up to 3.8 N m: steps below 1, written with a separator.
    const double step = torques[1].value - torques[0].value;
    EXPECT_LT(step, 1.0);
    EXPECT_TRUE(torques[1].label.contains(QString::fromStdString(gsDecimalSeparator)))
        << torques[1].label.toStdString();
    // Read back as a user's entry is, the label is the tick's value.
    EXPECT_NEAR(mnFctLocaleVal(torques[1].label.toStdString()), torques[1].value, 1e-12);
}

TEST_F(GraphsWindowTest, SpeedOverTorqueSwapsThePointsAndStays) {
    const std::vector<GraphSet> upright = graph(0).sets();
    child<QAction>(*graphs, "SpeedOverTorque")->trigger();
    EXPECT_FALSE(gbTorqueOverSpeed);
    const std::vector<GraphSet>& swapped = graph(0).sets();
    ASSERT_EQ(swapped.size(), upright.size());
    for (std::size_t s = 0; s < swapped.size(); ++s) {
        ASSERT_EQ(swapped[s].points.size(), upright[s].points.size());
        for (std::size_t p = 0; p < swapped[s].points.size(); ++p)
            EXPECT_EQ(swapped[s].points[p], upright[s].points[p].transposed());
    }
    EXPECT_EQ(graph(0).leftTitle().toStdString(), msFctGetUnitText(kUnitRevPerMinute));
    EXPECT_TRUE(child<QAction>(*graphs, "SpeedOverTorque")->isChecked());
    EXPECT_FALSE(child<QAction>(*graphs, "TorqueOverSpeed")->isChecked());
    show(900, 560, "frmGraphs-speed-over-torque");

    // A unit change redraws in the chosen orientation: torques along the x axis, now in the
    // English units' lb·in, speeds up the y axis. The peak curve starts at 3.8 N m at standstill,
    // 3.8 / 0.112984829 = 33.6328 lb·in, and holds it to 1600 rpm.
    trigger("mnuUnitsFunction_0");
    ASSERT_EQ(displayTorqueUnit(), kUnitPoundInch);
    const std::vector<GraphSet>& english = graph(0).sets();
    ASSERT_FALSE(english.empty());
    ASSERT_GE(english[0].points.size(), 2u);
    EXPECT_NEAR(english[0].points[0].x(), 3.8 / kNewtonMetresPerPoundInch, 1e-6);
    EXPECT_NEAR(english[0].points[0].y(), 0, 1e-9);
    EXPECT_NEAR(english[0].points[1].x(), 3.8 / kNewtonMetresPerPoundInch, 1e-6);
    EXPECT_NEAR(english[0].points[1].y(), 1600, 1e-9);
    EXPECT_EQ(graph(0).leftTitle().toStdString(),
              msFctGetUnitText(mnFctFindUnit(kUnitTypeRotaryVelocity,
                                             mnFctSelectedUnit(kUnitTypeRotaryVelocity), "NA")));
}

TEST_F(GraphsWindowTest, ANewAxisStartsItsGraphsWithTorqueOverSpeed) {
    child<QAction>(*graphs, "SpeedOverTorque")->trigger();
    ASSERT_FALSE(gbTorqueOverSpeed);
    std::vector<int> before;
    mnFctGetAxisIDs(before);
    trigger("mnuAxisSub_0");  // Axis > New
    std::vector<int> after;
    mnFctGetAxisIDs(after);
    ASSERT_EQ(after.size(), before.size() + 1);
    auto* added = qobject_cast<frmGraphs*>(axisWindow(AxisWindowKind::Graphs, after.back()));
    ASSERT_NE(added, nullptr);
    // Every torque/speed graph is drawn upright again, and the new window's menu says so.
    EXPECT_TRUE(gbTorqueOverSpeed);
    EXPECT_TRUE(child<QAction>(*added, "TorqueOverSpeed")->isChecked());
    EXPECT_FALSE(child<QAction>(*added, "SpeedOverTorque")->isChecked());
}

TEST_F(GraphsWindowTest, SafetyFactorToolRaisesTheEnvelopesOnly) {
    gdMinTorqueFactor = 1.5;
    tool("vseContTorque")->trigger();  // off and on again: a redraw with the new factor
    tool("vseContTorque")->trigger();
    const std::vector<GraphSet> with = graph(0).sets();
    tool("vseSafetyFactor")->trigger();
    EXPECT_FALSE(graphs->tools().safetyFactor);
    const std::vector<GraphSet>& without = graph(0).sets();
    ASSERT_EQ(with.size(), 4u);
    EXPECT_EQ(with[0].points, without[0].points);
    EXPECT_NEAR(with[2].points[0].y(), 1.5 * without[2].points[0].y(), 1e-9);
    EXPECT_NEAR(with[3].points[0].y(), 1.5 * without[3].points[0].y(), 1e-9);
}

TEST_F(GraphsWindowTest, MotorOutsideTheCatalogsDrawsFlatLines) {
    mSubSetMotorProductKey(1, "NOT-IN-ANY-CATALOG");
    tool("vsePeakTorque")->trigger();  // peak off: continuous curve and RMS envelope only
    const std::vector<GraphSet>& sets = graph(0).sets();
    ASSERT_EQ(sets.size(), 2u);
    // The motor record: 4000 rpm at 1.27 N m rated.
    expectPoints(sets[0], {{0, 1.27}, {4000, 1.27}, {4000, 0}, {4000, 0}}, 1e-6);
    EXPECT_FALSE(child<QLabel>(*graphs, "lblLegend_0")->isVisibleTo(graphs));
    EXPECT_TRUE(child<QLabel>(*graphs, "lblLegend_1")->isVisibleTo(graphs));
}

// A motor whose curves end at about half the required peak torque: the scale reaches the
// application's peak and RMS torque, so the graph shows by how much the motor falls short.
TEST_F(GraphsWindowTest, ARequirementAboveTheMotorsCurvesStaysInsideTheScale) {
    catalog_testing::giveMotorFallingShort(1);
    const catalog_testing::MotorRequirement need = catalog_testing::engineRequirement(1);
    // Off and on again: the graph is drawn anew for the motor.
    tool("vsePeakTorque")->trigger();
    tool("vsePeakTorque")->trigger();
    const std::vector<GraphSet>& sets = graph(0).sets();
    ASSERT_EQ(sets.size(), 4u);
    const double peak = need.peakTorque * gdMinTorqueFactor;
    ASSERT_GT(peak, sets[0].points[0].y());
    const GraphRange shown = graph(0).shownYRange();
    EXPECT_GE(shown.maximum, peak);
    EXPECT_GE(shown.maximum, need.rmsTorque * gdMinTorqueFactor);
    EXPECT_LE(graph(0).shownXRange().minimum, 0);
    EXPECT_GE(graph(0).shownXRange().maximum, need.maxSpeed);
    show(900, 560, "frmGraphs-requirement-above-the-motor-curves");
}

TEST_F(GraphsWindowTest, TimeGraphsReplaceTheCurvesAndTheToolsFollow) {
    tool("vseVelocity")->trigger();
    EXPECT_EQ(child<QStackedWidget>(*graphs, "graphArea")->currentWidget(), &graph(1));
    EXPECT_TRUE(tool("vseVelocity")->isChecked());
    EXPECT_FALSE(tool("vseContTorque")->isChecked());
    EXPECT_FALSE(tool("vseSafetyFactor")->isEnabled());
    EXPECT_TRUE(tool("vseJerkLimitation")->isEnabled());
    EXPECT_FALSE(child<QAction>(*graphs, "TorqueOverSpeed")->isEnabled());
    EXPECT_EQ(graph(1).graphTitle().toStdString(),
              msFctGetAxisDescription(1) + " - " + msFctResText(250));
    ASSERT_FALSE(graph(1).sets().empty());
    EXPECT_EQ(graph(1).sets()[0].colour, graphPaletteColour(9));
    show(900, 560, "frmGraphs-velocity");

    tool("vseTorque")->trigger();
    EXPECT_FALSE(tool("vseVelocity")->isChecked());
    EXPECT_EQ(graph(1).graphTitle().toStdString(),
              msFctGetAxisDescription(1) + " - " + msFctResText(249));
    ASSERT_FALSE(graph(1).sets().empty());
    EXPECT_EQ(graph(1).sets()[0].colour, graphPaletteColour(2));
    show(900, 560, "frmGraphs-torque");

    // Torque off again: nothing selected, an empty untitled graph.
    tool("vseTorque")->trigger();
    EXPECT_TRUE(graph(1).sets().empty());
    EXPECT_TRUE(graph(1).graphTitle().isEmpty());
    EXPECT_TRUE(tool("vseSafetyFactor")->isEnabled());

    // A curve brings the torque/speed graph back.
    tool("vsePeakTorque")->trigger();
    EXPECT_EQ(child<QStackedWidget>(*graphs, "graphArea")->currentIndex(), 0);
    EXPECT_EQ(graph(0).sets().size(), 2u);
}

TEST_F(GraphsWindowTest, SCurveSwitchFromTheProfileWindowRedrawsOnlyOnAChange) {
    int redraws = 0;
    QObject counting;
    QObject::connect(graphs, &AxisWindow::redrawn, &counting, [&redraws] { ++redraws; });
    const bool active = graphs->tools().jerkLimitation;
    graphs->mSubSetJerkLimitation(active);
    EXPECT_EQ(redraws, 0);
    graphs->mSubSetJerkLimitation(!active);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(graphs->tools().jerkLimitation, !active);
    EXPECT_EQ(tool("vseJerkLimitation")->isChecked(), !active);
}

// The profile window's S-curve tool switches this window's S-curve tool with the axis; its
// brake tool leaves it as the window has it, also where the window chose otherwise.
TEST_F(GraphsWindowTest, TheProfileWindowsSCurveToolSwitchesItsGraphsWindowToo) {
    AxisWindow* profile = axisWindow(AxisWindowKind::Profile, 1);
    ASSERT_NE(profile, nullptr);
    profile->Form_Activate();
    bool sCurve = true;
    mnFctGetJerkLimitation(1, sCurve);
    ASSERT_EQ(graphs->tools().jerkLimitation, sCurve);
    tool("vseTorque")->trigger();

    child<QAction>(*profile, "vseJerkLimitation")->trigger();
    EXPECT_EQ(graphs->tools().jerkLimitation, !sCurve);
    EXPECT_EQ(tool("vseJerkLimitation")->isChecked(), !sCurve);
    tool("vseJerkLimitation")->trigger();
    EXPECT_EQ(graphs->tools().jerkLimitation, sCurve);
    child<QAction>(*profile, "vseBrakeOption")->trigger();
    EXPECT_EQ(graphs->tools().jerkLimitation, sCurve);
    child<QAction>(*profile, "vseJerkLimitation")->trigger();
    EXPECT_EQ(graphs->tools().jerkLimitation, sCurve);
}

TEST_F(GraphsWindowTest, PopUpMenuFromTheTimeGraphAndFromMoreOptions) {
    tool("vseTorque")->trigger();
    emit graph(1).contextMenuRequested(QPoint(50, 50));
    auto* menu = child<QMenu>(*graphs, "MnuBand1");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(child<QAction>(*graphs, "JerkLimitation")->isVisible(), gbJerkLimitation);
    menu->hide();
    // The menu's items act as the tools.
    child<QAction>(*graphs, "ContTorque")->trigger();
    EXPECT_TRUE(graphs->tools().continuousCurve);
    EXPECT_FALSE(graphs->tools().torque);
}

}  // namespace
