#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChartView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "common/ui/ChartGraph.h"
#include "platform/Environment.h"
#include "tests/support/ui/Screenshots.h"

namespace {

// A velocity-like set: up, hold, down, as a profile graph hands it over.
GraphSet trapezoid() {
    return {"Velocity", graphPaletteColour(9), {{0, 0}, {0.5, 2}, {1.5, 2}, {2, 0}}};
}

QList<QLineSeries*> drawnSeries(ChartGraph& graph) {
    auto* view = graph.findChild<QChartView*>("chartView");
    QList<QLineSeries*> series;
    for (QAbstractSeries* each : view->chart()->series())
        if (each->isVisible()) series.append(qobject_cast<QLineSeries*>(each));
    return series;
}

TEST(ChartGraph, DrawsExactlyTheSetsHandedToIt) {
    ChartGraph graph;
    graph.setGraphTitle("Velocity Profile");
    graph.setAxisTitles("Time [s]", "Velocity [rev/s]");
    GraphSet torque{"Torque", graphPaletteColour(2), {{0, 1}, {0.5, 1}, {0.5, 0}, {2, 0}}};
    graph.setSets({trapezoid(), torque});

    ASSERT_EQ(graph.sets().size(), 2u);
    const QList<QLineSeries*> series = drawnSeries(graph);
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0]->name(), "Velocity");
    EXPECT_EQ(series[0]->points(), QList<QPointF>({{0, 0}, {0.5, 2}, {1.5, 2}, {2, 0}}));
    // Equal x positions are kept: a step stays a vertical line.
    EXPECT_EQ(series[1]->points(), QList<QPointF>({{0, 1}, {0.5, 1}, {0.5, 0}, {2, 0}}));
    EXPECT_EQ(series[1]->pen().color(), QColor(0, 128, 0));

    // The axes span every point: time 0..2 s, values 0..2.
    EXPECT_LE(graph.shownXRange().minimum, 0.0);
    EXPECT_GE(graph.shownXRange().maximum, 2.0);
    EXPECT_LE(graph.shownYRange().minimum, 0.0);
    EXPECT_GE(graph.shownYRange().maximum, 2.0);

    graph.clear();
    EXPECT_TRUE(graph.sets().empty());
    EXPECT_TRUE(drawnSeries(graph).isEmpty());
    EXPECT_EQ(graph.graphTitle(), "Velocity Profile");
}

// A picture replaces the titles, the vertical range, the label spacing and every line; how the
// lines and the legend are drawn stays the graph's own.
TEST(ChartGraph, APictureReplacesWhatTheGraphShows) {
    ChartGraph graph;
    graph.setGraphTitle("Old");
    graph.setYRange(GraphRange{-5, 5});
    graph.setSets({trapezoid(), trapezoid()});
    graph.setThickLines(true);
    graph.setLegendBeside(true);

    GraphPicture picture;
    picture.title = "CS-60-04";
    picture.bottomTitle = "rpm";
    picture.leftTitle = "N·m";
    picture.xLabelSpacing = 3;
    picture.lines = {{12, "Peak\n3.8 N·m @ 1600 rpm", {{0, 3.8}, {1600, 3.8}}},
                     {10, "", {{0, 1.27}, {2000, 1.27}}}};
    graph.setPicture(picture);

    EXPECT_EQ(graph.graphTitle(), "CS-60-04");
    EXPECT_EQ(graph.bottomTitle(), "rpm");
    EXPECT_EQ(graph.leftTitle(), "N·m");
    ASSERT_EQ(graph.sets().size(), 2u);
    EXPECT_EQ(graph.sets()[0].legend, "Peak\n3.8 N·m @ 1600 rpm");
    EXPECT_EQ(graph.sets()[0].colour, graphPaletteColour(12));
    EXPECT_EQ(graph.sets()[0].points, std::vector<QPointF>({{0, 3.8}, {1600, 3.8}}));
    EXPECT_EQ(graph.sets()[1].legend, QString());
    EXPECT_EQ(graph.sets()[1].colour, graphPaletteColour(10));
    EXPECT_EQ(drawnSeries(graph).size(), 2);
    // Without a range of its own the vertical axis spans the points again: 1.27 to 3.8.
    EXPECT_GT(graph.shownYRange().minimum, -5.0);
    EXPECT_LT(graph.shownYRange().maximum, 5.0);
    EXPECT_TRUE(graph.thickLines());
    EXPECT_TRUE(graph.legendBeside());

    picture.yRange = GraphRange{0, 10};
    picture.lines.pop_back();
    graph.setPicture(picture);
    EXPECT_EQ(graph.shownYRange().minimum, 0.0);
    EXPECT_EQ(graph.shownYRange().maximum, 10.0);
    EXPECT_EQ(drawnSeries(graph).size(), 1);
}

// A picture's note is written across the plot, inside it, one line a line break, on the screen
// and in an image file alike; a picture without one, or clear(), takes it away.
TEST(ChartGraph, APicturesNoteStandsInsideThePlot) {
    ChartGraph graph;
    graph.resize(600, 400);
    graph.show();
    GraphPicture picture;
    picture.leftTitle = "N·m";
    picture.bottomTitle = "s";
    picture.lines = {{2, "", {}}};
    graph.setPicture(picture);
    const QImage plain = graph.toImage(QSize(600, 400));
    picture.note =
        "Parameter(s) missing: Segment No.1\r\n        Duration\r\n\r\nThere are 1 error(s).";
    graph.setPicture(picture);
    QCoreApplication::processEvents();
    const QString note =
        "Parameter(s) missing: Segment No.1\n        Duration\n\nThere are 1 error(s).";
    EXPECT_EQ(graph.note(), note);
    const std::vector<QString> drawn = graph.drawnTexts();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), note), drawn.end());
    QChart* chart = graph.findChild<QChartView*>("chartView")->chart();
    const QRectF plot = chart->mapRectToScene(chart->plotArea());
    const QGraphicsTextItem* shown = nullptr;
    for (QGraphicsItem* item : chart->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->toPlainText() == note) shown = text;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(plot.contains(shown->sceneBoundingRect())) << "note outside the plot";
    EXPECT_NE(graph.toImage(QSize(600, 400)), plain) << "no note in the image";

    picture.note.clear();
    graph.setPicture(picture);
    EXPECT_TRUE(graph.note().isEmpty());
    EXPECT_EQ(graph.toImage(QSize(600, 400)), plain) << "the note stayed in the image";
    picture.note = "Unable to calculate.";
    graph.setPicture(picture);
    graph.clear();
    EXPECT_TRUE(graph.note().isEmpty());
    const std::vector<QString> left = graph.drawnTexts();
    EXPECT_EQ(std::find(left.begin(), left.end(), QString("Unable to calculate.")), left.end());
}

TEST(ChartGraph, FixedRangesHoldAndPointsThatAreNotNumbersAreLeftOut) {
    ChartGraph graph;
    graph.setYRange(GraphRange{-5, 5});
    graph.setSets({{"", graphPaletteColour(1), {{0, 1}, {1, std::nan("")}, {2, 3}}}});
    EXPECT_EQ(graph.shownYRange().minimum, -5.0);
    EXPECT_EQ(graph.shownYRange().maximum, 5.0);
    EXPECT_EQ(drawnSeries(graph)[0]->points(), QList<QPointF>({{0, 1}, {2, 3}}));
    // The model keeps what it was given; only the drawing leaves the gap.
    EXPECT_EQ(graph.sets()[0].points.size(), 3u);
}

// A graph inside a window out of sight (an icon, a page not shown) draws only what it holds
// last, once it comes into sight; what it reports as shown is what it holds all the same.
TEST(ChartGraph, AGraphOutOfSightDrawsItsLastSetsWhenShown) {
    QWidget window;
    window.resize(640, 480);
    auto* graph = new ChartGraph(&window);
    graph->resize(640, 480);
    graph->setGraphTitle("Velocity Profile");
    graph->setSets({{"First", graphPaletteColour(4), {{0, 7}, {3000, 7}}}});
    graph->setSets({trapezoid()});
    EXPECT_LE(graph->shownXRange().minimum, 0.0);
    EXPECT_GE(graph->shownXRange().maximum, 2.0);

    graph->setLegendVisible(false);
    graph->setSets({trapezoid(), {"Torque", graphPaletteColour(2), {{0, 1}, {2, 1}}}});
    window.show();
    const QList<QLineSeries*> series = drawnSeries(*graph);
    ASSERT_EQ(series.size(), 2);
    EXPECT_EQ(series[0]->name(), "Velocity");
    EXPECT_EQ(series[0]->points(), QList<QPointF>({{0, 0}, {0.5, 2}, {1.5, 2}, {2, 0}}));
    EXPECT_EQ(series[1]->points(), QList<QPointF>({{0, 1}, {2, 1}}));
    auto* view = graph->findChild<QChartView*>("chartView");
    EXPECT_EQ(view->chart()->title(), "Velocity Profile");
    EXPECT_FALSE(view->chart()->legend()->isVisible());

    // Hidden again, a change waits; shown, it is drawn.
    window.hide();
    graph->setGraphTitle("Torque");
    graph->clear();
    window.show();
    EXPECT_TRUE(drawnSeries(*graph).isEmpty());
    EXPECT_EQ(view->chart()->title(), "Torque");
}

TEST(ChartGraph, AFlatLineGetsRoomAroundIt) {
    ChartGraph graph;
    graph.setSets({{"Rated", graphPaletteColour(4), {{0, 7}, {3000, 7}}}});
    EXPECT_LT(graph.shownYRange().minimum, 7.0);
    EXPECT_GT(graph.shownYRange().maximum, 7.0);
}

// A time graph as small as its widget lets it be, in the window that shows it: every tick label
// and both axis titles are drawn whole, none cut to "...".
class SmallTimeGraph : public ::testing::TestWithParam<QSize> {};

TEST_P(SmallTimeGraph, DrawsItsTickLabelsAndTitlesWhole) {
    QWidget window;
    auto* graph = new ChartGraph(&window);
    graph->setAxisTitles("s", "lb\u00b7in");
    graph->setSets({{"",
                     graphPaletteColour(2),
                     {{0, 0}, {0.05, 11}, {0.1, 0}, {0.6, 3.6}, {0.65, -10}, {0.7, 0}, {1.1, 0}}}});
    const QSize size = GetParam().expandedTo(graph->minimumSizeHint());
    graph->resize(size);
    window.resize(size);
    window.show();
    QCoreApplication::processEvents();
    const std::vector<QString> texts = graph->drawnTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "s"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "lb\u00b7in"), texts.end());
    std::size_t labels = 0;
    for (const QString& text : texts) {
        EXPECT_FALSE(text.endsWith("...")) << text.toStdString();
        labels += text.front().isDigit() || text.front() == '-' ? 1 : 0;
    }
    // The labels of both axes: at least two ticks each.
    EXPECT_GE(labels, 4u);
}

// The least the widget allows, wide and low, narrow and high.
INSTANTIATE_TEST_SUITE_P(Sizes, SmallTimeGraph,
                         ::testing::Values(QSize(1, 1), QSize(700, 1), QSize(1, 300)),
                         [](const auto& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

// Steps between the ticks, each of the form 1, 2, 2.5 or 5 times a power of ten.
void expectRoundEvenTicks(const std::vector<GraphTick>& ticks, double step) {
    ASSERT_GE(ticks.size(), 2u);
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_NEAR(ticks[i].value - ticks[i - 1].value, step, 1e-9 * step) << "tick " << i;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                std::abs(mantissa - 2.5) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
        << "step " << step;
}

class ChartGraphTicks : public ::testing::Test {
  protected:
    ChartGraphTicks() : separator_(gsDecimalSeparator) { gsDecimalSeparator = "."; }
    ~ChartGraphTicks() override {
        platform::setDecimalSeparatorOverride(std::nullopt);
        gsDecimalSeparator = separator_;
    }

  private:
    std::string separator_;
};

TEST_F(ChartGraphTicks, RoundTicksWithZeroWheneverTheAxisSpansIt) {
    ChartGraph graph;
    graph.resize(640, 480);
    // Torques from -0.7 to 2.3 over 2 s.
    graph.setSets({{"", graphPaletteColour(2), {{0, -0.7}, {0.5, 2.3}, {2, 0}}}});
    // 480 px leave room for 10 labels above one another: 3.0 / 10 = 0.3 rounds up to 0.5;
    // the axis reaches -1.0 and 2.5, the ticks next to the values.
    const std::vector<GraphTick> y = graph.shownYTicks();
    expectRoundEvenTicks(y, 0.5);
    EXPECT_DOUBLE_EQ(y.front().value, -1.0);
    EXPECT_DOUBLE_EQ(y.back().value, 2.5);
    EXPECT_EQ(graph.shownYRange().minimum, -1.0);
    EXPECT_EQ(graph.shownYRange().maximum, 2.5);
    EXPECT_EQ(y[2].value, 0.0);
    EXPECT_EQ(y[2].label, "0.0");
    EXPECT_EQ(y[1].label, "-0.5");
    // 640 px: (640 - 80) / 70 = 8 labels side by side, 2 / 8 = 0.25.
    const std::vector<GraphTick> x = graph.shownXTicks();
    expectRoundEvenTicks(x, 0.25);
    EXPECT_EQ(x.front().value, 0.0);
    EXPECT_EQ(x.front().label, "0.00");
    EXPECT_EQ(x.back().label, "2.00");

    // A fixed range gets round ticks all the same: 0 .. 3.8 in ten steps of at least 0.38, so
    // 0.5 apart, the axis reaching to the tick 4.0 above it.
    graph.setYRange(GraphRange{0, 3.8});
    const std::vector<GraphTick> fixed = graph.shownYTicks();
    expectRoundEvenTicks(fixed, 0.5);
    EXPECT_EQ(fixed.front().value, 0.0);
    EXPECT_DOUBLE_EQ(fixed.back().value, 4.0);
    EXPECT_EQ(graph.shownYRange().minimum, 0.0);
    EXPECT_DOUBLE_EQ(graph.shownYRange().maximum, 4.0);
}

TEST_F(ChartGraphTicks, TheLabelSpacingThinsALongAxis) {
    ChartGraph graph;
    graph.resize(1600, 400);
    graph.setSets({{"", graphPaletteColour(2), {{0, 1}, {100, 2}}}});
    // The room allows ten steps of 10; labels at least 12 apart round up to 20.
    graph.setXLabelSpacing(12);
    expectRoundEvenTicks(graph.shownXTicks(), 20);
    // A spacing of 1 leaves the steps to the room: a short axis keeps its fine ticks.
    graph.setXLabelSpacing(1);
    graph.setSets({{"", graphPaletteColour(2), {{0, 1}, {0.5, 2}}}});
    expectRoundEvenTicks(graph.shownXTicks(), 0.05);
}

TEST_F(ChartGraphTicks, LabelsFollowTheLocalesDecimalSeparator) {
    platform::setDecimalSeparatorOverride(",");
    gsDecimalSeparator = msFctGetDecimalSeparator();  // as the main windows read it
    ChartGraph graph;
    graph.resize(640, 480);
    graph.setSets({{"", graphPaletteColour(2), {{0, 0}, {2, 2.3}}}});
    const std::vector<GraphTick> y = graph.shownYTicks();
    expectRoundEvenTicks(y, 0.25);
    EXPECT_EQ(y[1].label, "0,25");
    EXPECT_EQ(graph.shownXTicks()[1].label, "0,25");
    // The labels are the axis' own: what the chart draws.
    auto* view = graph.findChild<QChartView*>("chartView");
    const auto axes = view->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    auto* axis = qobject_cast<QCategoryAxis*>(axes.front());
    ASSERT_NE(axis, nullptr);
    EXPECT_TRUE(axis->categoriesLabels().contains("0,25"));
}

// A time axis of 1e12 s, in a graph of the size a window shows: ticks whose digits would not fit
// the room of a label side by side are written with an exponent, and every label is drawn whole.
TEST_F(ChartGraphTicks, ALongAxisIsLabelledWhole) {
    QWidget window;
    auto* graph = new ChartGraph(&window);
    graph->setAxisTitles("s", "rpm");
    graph->setSets({{"", graphPaletteColour(1), {{0, 0}, {999999999999, 1e12}}}});
    graph->resize(800, 300);
    window.resize(800, 300);
    window.show();
    QCoreApplication::processEvents();
    const std::vector<GraphTick> x = graph->shownXTicks();
    ASSERT_GE(x.size(), 3u);
    EXPECT_EQ(x.front().label, "0");
    EXPECT_EQ(x.back().label, "1e+12");
    for (std::size_t i = 1; i < x.size(); ++i)
        EXPECT_TRUE(x[i].label.contains("e+")) << x[i].label.toStdString();
    // The values stand above one another, where the axis takes the room its labels need: they
    // keep their digits.
    EXPECT_EQ(graph->shownYTicks().back().label, "1000000000000");
    for (const QString& text : graph->drawnTexts())
        EXPECT_FALSE(text.endsWith("...")) << text.toStdString();
    EXPECT_TRUE(testing_support::saveScreenshot(window, "ChartGraph-long-time-axis"));
}

TEST(ChartGraph, PaletteNumbersAreTheSixteenColours) {
    EXPECT_EQ(graphPaletteColour(0), QColor(0, 0, 0));
    EXPECT_EQ(graphPaletteColour(1), QColor(0, 0, 128));
    EXPECT_EQ(graphPaletteColour(9), QColor(0, 0, 255));
    EXPECT_EQ(graphPaletteColour(10), QColor(0, 255, 0));
    EXPECT_EQ(graphPaletteColour(15), QColor(255, 255, 255));
    EXPECT_EQ(graphPaletteColour(17), graphPaletteColour(1));
}

TEST(ChartGraph, ImageFileHasTheAskedSizeWhateverTheWindowShows) {
    ChartGraph graph;
    graph.resize(300, 200);
    graph.setGraphTitle("Torque");
    graph.setAxisTitles("Time [s]", "Torque [Nm]");
    graph.setSets({trapezoid()});
    QTemporaryDir dir;
    const QString file = dir.filePath("graph.png");
    ASSERT_TRUE(graph.saveImage(file, QSize(640, 400)));
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(640, 400));
    EXPECT_EQ(graph.size(), QSize(300, 200));
    // Something other than the white page was drawn: the line, axes and titles.
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (qGray(image.pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, 100);
    EXPECT_FALSE(graph.saveImage(dir.filePath("missing/graph.png"), QSize(64, 64)));

    graph.resize(640, 400);
    testing_support::saveScreenshot(graph, "ChartGraph-trapezoid");
}

TEST(ChartGraph, RightButtonAsksForThePopUpMenu) {
    ChartGraph graph;
    graph.resize(300, 200);
    graph.show();
    QPoint asked;
    QObject::connect(&graph, &ChartGraph::contextMenuRequested,
                     [&](const QPoint& where) { asked = where; });
    auto* view = graph.findChild<QChartView*>("chartView");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), QPoint(110, 210));
    QCoreApplication::sendEvent(view->viewport(), &event);
    EXPECT_EQ(asked, QPoint(110, 210));
}

}  // namespace
