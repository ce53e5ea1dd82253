#include <gtest/gtest.h>

#include <QChartView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QLineSeries>
#include <QTemporaryDir>
#include <cmath>

#include "common/ui/ChartGraph.h"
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

TEST(ChartGraph, AFlatLineGetsRoomAroundIt) {
    ChartGraph graph;
    graph.setSets({{"Rated", graphPaletteColour(4), {{0, 7}, {3000, 7}}}});
    EXPECT_LT(graph.shownYRange().minimum, 7.0);
    EXPECT_GT(graph.shownYRange().maximum, 7.0);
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
