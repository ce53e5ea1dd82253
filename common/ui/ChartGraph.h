#pragma once

// The program's line graph: sets of points at free x positions, each with its colour and legend
// text, under a title and two axis titles. The profile graphs, the torque/speed graph, the
// report's pictures and the catalog program's curve page all draw through it, so what a graph
// shows is always the sets handed to it, readable back for checks, and the same drawing can be
// written to an image file at any size.

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "common/GraphPicture.h"

class QChart;
class QChartView;
class QImage;
class QResizeEvent;
class QShowEvent;
class QSize;

// One line of a graph, drawn through its points in their order (equal x positions give a
// vertical step, so step graphs are given as points, not as a style).
struct GraphSet {
    QString legend;  // a line break starts a second line of the legend entry
    QColor colour;
    std::vector<QPointF> points;
    bool markers = false;  // a mark at every point, for sparse points a reader should see
};

// A labelled tick of an axis as drawn.
struct GraphTick {
    double value = 0.0;
    QString label;
};

// The sixteen colours the program's graph and grid colour numbers stand for: 0 black, 1 dark
// blue, 2 dark green, 3 dark cyan, 4 dark red, 5 dark magenta, 6 brown, 7 light grey, 8 dark
// grey, 9 blue, 10 green, 11 cyan, 12 red, 13 magenta, 14 yellow, 15 white. Other numbers wrap.
QColor graphPaletteColour(int index);

class ChartGraph : public QWidget {
    Q_OBJECT

  public:
    explicit ChartGraph(QWidget* parent = nullptr);
    ~ChartGraph() override;

    void setGraphTitle(const QString& title);
    void setAxisTitles(const QString& bottom, const QString& left);
    void setYRange(std::optional<GraphRange> range);
    void setXRange(std::optional<GraphRange> range);
    // Labels along x no closer than nEvery units when nEvery is above 1: long axes are thinned
    // to about ten labels. 1 or less leaves the spacing to the room the graph has.
    void setXLabelSpacing(int nEvery);
    void setThickLines(bool thick);
    // Shows the legend when some set has a legend text.
    void setLegendVisible(bool visible);
    // The legend one entry per line beside the graph, for long legend texts; else in one row
    // below it.
    void setLegendBeside(bool beside);

    // Replaces every set and redraws; an empty list leaves an empty graph with its titles.
    void setSets(std::vector<GraphSet> sets);
    // Shows the picture: its titles, vertical range, label spacing, lines and note replace the
    // graph's, drawn once; the lines' thickness and the legend's place stay as they are.
    void setPicture(const GraphPicture& picture);
    // Clears the lines and the note.
    void clear();

    const std::vector<GraphSet>& sets() const { return sets_; }
    const QString& graphTitle() const { return title_; }
    const QString& bottomTitle() const { return bottomTitle_; }
    const QString& leftTitle() const { return leftTitle_; }
    // The text written across the plot, one line a line break; empty when there is none.
    const QString& note() const { return note_; }
    bool thickLines() const { return thickLines_; }
    bool legendVisible() const { return legendVisible_; }
    bool legendBeside() const { return legendBeside_; }

    // The graph drawn at that size on white, whatever size the window shows it at.
    QImage toImage(const QSize& size) const;
    // Writes that picture to the file; the format follows the file's extension (PNG, BMP, JPG).
    [[nodiscard]] bool saveImage(const QString& path, const QSize& size) const;
    // Writes a picture of a graph to the file as saveImage does.
    [[nodiscard]] static bool writeImage(const QImage& image, const QString& path);

    // The axes as they stand after the last redraw, for checks of what a reader sees; a graph
    // out of sight is drawn first.
    GraphRange shownXRange() const;
    GraphRange shownYRange() const;
    // The labelled ticks of the axes, from the lowest, as drawn.
    std::vector<GraphTick> shownXTicks() const;
    std::vector<GraphTick> shownYTicks() const;
    // The titles and tick labels as the window draws them now; a text without room for it is
    // drawn cut short, ending in "...".
    std::vector<QString> drawnTexts() const;
    // Room for the axis titles and the tick labels whole: smaller, the chart would cut them to
    // "...".
    QSize minimumSizeHint() const override;

  signals:
    // The right mouse button over the graph, at that global position: windows open their
    // pop-up menu there.
    void contextMenuRequested(const QPoint& globalPosition);

  protected:
    // The ticks follow the room the graph has.
    void resizeEvent(QResizeEvent* event) override;
    // A graph inside a window out of sight is drawn when it comes into sight.
    void showEvent(QShowEvent* event) override;

  private:
    bool outOfSight() const;
    void redraw();
    // Draws what changed while the graph was out of sight.
    void drawPending() const;
    // The drawing at that size: the number of ticks depends on it.
    void fill(QChart& chart, const QSize& size) const;

    QChart* chart_ = nullptr;
    QChartView* chartView = nullptr;
    std::vector<GraphSet> sets_;
    QString title_;
    QString bottomTitle_;
    QString leftTitle_;
    QString note_;
    std::optional<GraphRange> xRange_;
    std::optional<GraphRange> yRange_;
    int xLabelSpacing_ = 0;
    bool thickLines_ = false;
    bool legendVisible_ = true;
    bool legendBeside_ = false;
    // Changed while out of sight and not drawn yet.
    mutable bool pending_ = false;
};
