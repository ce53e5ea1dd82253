#include "common/ui/ChartGraph.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QImageWriter>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPixmap>
#include <QResizeEvent>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "common/GraphScale.h"

namespace {

// The chart view hands the right mouse button to the graph's owner instead of the chart.
class GraphView : public QChartView {
  public:
    GraphView(QChart* chart, ChartGraph* graph) : QChartView(chart), graph_(graph) {}

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        emit graph_->contextMenuRequested(event->globalPos());
        event->accept();
    }

  private:
    ChartGraph* graph_;
};

// The values the points span along one axis; empty when there is none. A single value is
// given room around it by the scale.
std::optional<GraphRange> spanOf(const std::vector<GraphSet>& sets, bool alongX) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const GraphSet& set : sets) {
        for (const QPointF& point : set.points) {
            const double value = alongX ? point.x() : point.y();
            if (!std::isfinite(value)) continue;
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    if (!std::isfinite(low)) return std::nullopt;
    return GraphRange{low, high};
}

// Room for one label along an axis, in pixels: x labels stand side by side, y labels above one
// another. At most ten steps, at least two, whatever the room.
int stepsFor(int pixels, int pixelsPerLabel) { return std::clamp(pixels / pixelsPerLabel, 2, 10); }
constexpr int kPixelsPerXLabel = 70;
constexpr int kPixelsPerYLabel = 40;
// What the titles, axis labels and legend take from the widget before the plot.
constexpr int kFurniturePixels = 80;
// The chart's room either side of an x label.
constexpr double kLabelPaddingPixels = 5;
// The white border around the drawing. The chart's own 20 pixels leave a graph of the height a
// tiled window gives it too little room for its tick labels and axis titles, which it then cuts
// to "...".
constexpr int kChartMarginPixels = 6;
// The least room, in lines of the graph's font, in which both axis titles and two tick labels
// along each axis are drawn whole.
constexpr int kLeastWidthLines = 11;
constexpr int kLeastHeightLines = 10;

// The steps along the x and the y axis a graph of that size has room for.
std::pair<int, int> stepsAt(const QSize& size) {
    return {stepsFor(size.width() - kFurniturePixels, kPixelsPerXLabel),
            stepsFor(size.height() - kFurniturePixels, kPixelsPerYLabel)};
}

bool sameRange(const std::optional<GraphRange>& a, const std::optional<GraphRange>& b) {
    if (!a || !b) return !a && !b;
    return a->minimum == b->minimum && a->maximum == b->maximum;
}

// True when the axis shows exactly these labels at these values.
bool sameTicks(QCategoryAxis& axis, const std::vector<GraphTick>& ticks) {
    const QStringList labels = axis.categoriesLabels();
    if (labels.size() != static_cast<qsizetype>(ticks.size())) return false;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const QString& label = labels[static_cast<qsizetype>(i)];
        if (label != ticks[i].label || axis.endValue(label) != ticks[i].value) return false;
    }
    return true;
}

// The characters of the axis's label font that fit in the room the chart gives each label of an
// axis nPixels long with nLabels labels side by side: an equal share of its length, less the
// chart's padding either side of a label. Measured in digits, the widest characters of a label.
int labelCharacters(const QCategoryAxis& axis, int nPixels, std::size_t nLabels) {
    const double share =
        static_cast<double>(nPixels) / static_cast<double>(std::max<std::size_t>(nLabels, 1));
    const double digit = QFontMetricsF(axis.labelsFont()).horizontalAdvance(QLatin1Char('0'));
    return static_cast<int>((share - 2 * kLabelPaddingPixels) / std::max(digit, 1.0));
}

// The axis with round ticks over the fixed range, else over the values; it reaches out to the
// ticks next to them. The labels are the category ends, each at its value; along an axis of
// labels side by side (nPixels long), written short enough to fit their room.
void setAxis(QCategoryAxis& axis, const QString& title, std::optional<GraphRange> fixed,
             std::optional<GraphRange> span, int steps, double leastStep,
             std::optional<int> nPixels) {
    axis.setTitleText(title);
    const GraphRange values = fixed ? *fixed : span.value_or(GraphRange{});
    const GraphScale scale = mFctRoundScale(values.minimum, values.maximum, steps, leastStep);
    const int room = nPixels ? labelCharacters(axis, *nPixels, scale.ticks.size())
                             : std::numeric_limits<int>::max();
    const std::vector<std::string> labels = msFctTickLabels(scale, room);
    std::vector<GraphTick> ticks;
    for (std::size_t i = 0; i < scale.ticks.size(); ++i)
        ticks.push_back({scale.ticks[i], QString::fromStdString(labels[i])});
    // An axis that already shows this scale stays as it is: rebuilt, it would lay itself out
    // again for every label.
    if (axis.labelsPosition() == QCategoryAxis::AxisLabelsPositionOnValue &&
        axis.min() == scale.minimum && axis.max() == scale.maximum &&
        axis.startValue() == scale.minimum && sameTicks(axis, ticks))
        return;
    for (const QString& label : axis.categoriesLabels()) axis.remove(label);
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis.setRange(scale.minimum, scale.maximum);
    axis.setStartValue(scale.minimum);
    for (const GraphTick& tick : ticks) axis.append(tick.label, tick.value);
}

std::vector<GraphTick> ticksOf(QCategoryAxis* axis) {
    std::vector<GraphTick> ticks;
    if (axis == nullptr) return ticks;
    for (const QString& label : axis->categoriesLabels())
        ticks.push_back({axis->endValue(label), label});
    return ticks;
}

}  // namespace

QColor graphPaletteColour(int index) {
    static const std::array<QColor, 16> palette = {
        QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
    const int wrapped = ((index % 16) + 16) % 16;
    return palette[static_cast<std::size_t>(wrapped)];
}

ChartGraph::ChartGraph(QWidget* parent) : QWidget(parent), chart_(new QChart) {
    chartView = new GraphView(chart_, this);
    chartView->setObjectName("chartView");
    chartView->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chartView);
    redraw();
}

ChartGraph::~ChartGraph() = default;

void ChartGraph::setGraphTitle(const QString& title) {
    title_ = title;
    if (outOfSight())
        pending_ = true;
    else
        chart_->setTitle(title_);
}

void ChartGraph::setAxisTitles(const QString& bottom, const QString& left) {
    if (bottom == bottomTitle_ && left == leftTitle_) return;
    bottomTitle_ = bottom;
    leftTitle_ = left;
    redraw();
}

void ChartGraph::setYRange(std::optional<GraphRange> range) {
    if (sameRange(range, yRange_)) return;
    yRange_ = range;
    redraw();
}

void ChartGraph::setXRange(std::optional<GraphRange> range) {
    if (sameRange(range, xRange_)) return;
    xRange_ = range;
    redraw();
}

void ChartGraph::setXLabelSpacing(int nEvery) {
    if (nEvery == xLabelSpacing_) return;
    xLabelSpacing_ = nEvery;
    redraw();
}

QSize ChartGraph::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {kLeastWidthLines * line, kLeastHeightLines * line};
}

void ChartGraph::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only the number of ticks follows the size; the view scales the rest by itself.
    if (stepsAt(event->size()) != stepsAt(event->oldSize())) redraw();
}

void ChartGraph::setThickLines(bool thick) {
    if (thick == thickLines_) return;
    thickLines_ = thick;
    redraw();
}

void ChartGraph::setLegendVisible(bool visible) {
    if (visible == legendVisible_) return;
    legendVisible_ = visible;
    redraw();
}

void ChartGraph::setLegendBeside(bool beside) {
    if (beside == legendBeside_) return;
    legendBeside_ = beside;
    redraw();
}

void ChartGraph::setSets(std::vector<GraphSet> sets) {
    sets_ = std::move(sets);
    redraw();
}

void ChartGraph::setPicture(const GraphPicture& picture) {
    title_ = QString::fromStdString(picture.title);
    bottomTitle_ = QString::fromStdString(picture.bottomTitle);
    leftTitle_ = QString::fromStdString(picture.leftTitle);
    yRange_ = picture.yRange;
    xLabelSpacing_ = picture.xLabelSpacing;
    note_ =
        QString::fromStdString(picture.note).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    sets_.clear();
    for (const GraphLine& line : picture.lines) {
        GraphSet set;
        set.legend = QString::fromStdString(line.legend);
        set.colour = graphPaletteColour(line.colour);
        for (const GraphPoint& point : line.points) set.points.emplace_back(point.x, point.y);
        sets_.push_back(std::move(set));
    }
    redraw();
}

void ChartGraph::clear() {
    sets_.clear();
    note_.clear();
    redraw();
}

namespace {

// A legend of several lines is shown as rich text, each line on its own.
QString legendLabel(const QString& legend) {
    if (!legend.contains('\n')) return legend;
    return legend.toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
}

// Marks the chart's item that writes the note across the plot.
constexpr int kNoteKey = 0;
// The note's room from the plot's edges, in pixels.
constexpr double kNotePadding = 8;

// The note wrapped to the plot's width, in its middle, or from its top when taller than it.
void placeNote(QGraphicsTextItem& note, const QRectF& plot) {
    note.setTextWidth(std::max(plot.width() - 2 * kNotePadding, 1.0));
    const double height = note.boundingRect().height();
    note.setPos(plot.left() + kNotePadding,
                plot.top() + std::max(kNotePadding, (plot.height() - height) / 2));
}

// Writes the text across the chart's plot; an empty text writes nothing. The plot settles only
// once the chart is laid out, so the note follows it whenever it moves.
void showNote(QChart& chart, const QString& text) {
    QGraphicsTextItem* note = nullptr;
    for (QGraphicsItem* item : chart.childItems())
        if (item->data(kNoteKey).toBool()) note = static_cast<QGraphicsTextItem*>(item);
    if (note == nullptr) {
        if (text.isEmpty()) return;
        note = new QGraphicsTextItem(&chart);
        note->setData(kNoteKey, true);
        note->setZValue(std::numeric_limits<double>::max());
        QObject::connect(&chart, &QChart::plotAreaChanged, note,
                         [note](const QRectF& plot) { placeNote(*note, plot); });
    }
    note->setPlainText(text);
    note->setVisible(!text.isEmpty());
    placeNote(*note, chart.plotArea());
}

}  // namespace

// A chart lays itself out anew after every change, the costliest part of drawing it: inside a
// window out of sight (an icon, a page not shown) only the last state is drawn, once it comes
// into sight. A graph of its own, without a window around it, is drawn at once.
bool ChartGraph::outOfSight() const { return parentWidget() && !isVisible(); }

void ChartGraph::redraw() {
    if (outOfSight()) {
        pending_ = true;
        return;
    }
    pending_ = false;
    fill(*chart_, size());
}

void ChartGraph::drawPending() const {
    if (!pending_) return;
    pending_ = false;
    fill(*chart_, size());
}

void ChartGraph::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    drawPending();
}

// Builds the whole drawing from the graph's state, so the window and an image file never
// disagree about what the graph holds. Axes and lines are reused, not replaced: the chart
// removes the drawing of a deleted line only later, and a picture taken before would show it.
void ChartGraph::fill(QChart& chart, const QSize& size) const {
    chart.setTitle(title_);
    // A legend without an entry would only take room from the plot and its labels.
    const bool anyLegend = std::any_of(sets_.begin(), sets_.end(),
                                       [](const GraphSet& set) { return !set.legend.isEmpty(); });
    chart.legend()->setVisible(legendVisible_ && anyLegend);
    chart.legend()->setAlignment(legendBeside_ ? Qt::AlignRight : Qt::AlignBottom);

    QCategoryAxis* xAxis = nullptr;
    QCategoryAxis* yAxis = nullptr;
    if (const auto axes = chart.axes(Qt::Horizontal); !axes.isEmpty())
        xAxis = qobject_cast<QCategoryAxis*>(axes.front());
    if (const auto axes = chart.axes(Qt::Vertical); !axes.isEmpty())
        yAxis = qobject_cast<QCategoryAxis*>(axes.front());
    if (!xAxis) {
        xAxis = new QCategoryAxis;
        chart.addAxis(xAxis, Qt::AlignBottom);
    }
    if (!yAxis) {
        yAxis = new QCategoryAxis;
        chart.addAxis(yAxis, Qt::AlignLeft);
    }
    const auto [xSteps, ySteps] = stepsAt(size);
    setAxis(*yAxis, leftTitle_, yRange_, spanOf(sets_, false), ySteps, 0.0, std::nullopt);
    // The x labels share the plot's width: the widget's, less the titles and borders and the y
    // labels beside the plot.
    const QFontMetricsF yFont(yAxis->labelsFont());
    double yLabels = 0;
    for (const QString& label : yAxis->categoriesLabels())
        yLabels = std::max(yLabels, yFont.horizontalAdvance(label));
    setAxis(*xAxis, bottomTitle_, xRange_, spanOf(sets_, true), xSteps,
            xLabelSpacing_ > 1 ? xLabelSpacing_ : 0.0,
            size.width() - kFurniturePixels - static_cast<int>(std::ceil(yLabels)));
    // The last x label stands centred on the right end of the plot: the border beside it makes
    // room for the half of it beyond that end, so that it is drawn whole.
    const QStringList xLabels = xAxis->categoriesLabels();
    const double lastLabel =
        xLabels.isEmpty() ? 0
                          : QFontMetricsF(xAxis->labelsFont()).horizontalAdvance(xLabels.back());
    chart.setMargins(
        QMargins(kChartMarginPixels, kChartMarginPixels,
                 std::max(kChartMarginPixels, static_cast<int>(std::ceil(lastLabel / 2))),
                 kChartMarginPixels));

    QList<QAbstractSeries*> lines = chart.series();
    // Lines beyond the sets stay in the chart, empty and hidden, for a later set.
    for (qsizetype i = static_cast<qsizetype>(sets_.size()); i < lines.size(); ++i) {
        auto* spare = static_cast<QLineSeries*>(lines[i]);
        spare->clear();
        spare->setVisible(false);
        for (QLegendMarker* marker : chart.legend()->markers(spare)) marker->setVisible(false);
    }
    while (lines.size() < static_cast<qsizetype>(sets_.size())) {
        auto* series = new QLineSeries;
        chart.addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        lines.append(series);
    }
    for (std::size_t i = 0; i < sets_.size(); ++i) {
        const GraphSet& set = sets_[i];
        auto* series = static_cast<QLineSeries*>(lines[static_cast<qsizetype>(i)]);
        series->setName(legendLabel(set.legend));
        QPen pen(set.colour);
        pen.setWidthF(thickLines_ ? 2.5 : 1.2);
        series->setPen(pen);
        series->setPointsVisible(set.markers);
        QList<QPointF> points;
        for (const QPointF& point : set.points) {
            if (std::isfinite(point.x()) && std::isfinite(point.y())) points.append(point);
        }
        series->replace(points);
        series->setVisible(true);
        for (QLegendMarker* marker : chart.legend()->markers(series))
            marker->setVisible(!set.legend.isEmpty());
    }
    showNote(chart, note_);
}

namespace {

QCategoryAxis* shownAxis(const QChart& chart, Qt::Orientation orientation) {
    const auto axes = chart.axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front());
}

GraphRange rangeOf(const QCategoryAxis* axis) {
    return axis ? GraphRange{axis->min(), axis->max()} : GraphRange{};
}

}  // namespace

GraphRange ChartGraph::shownXRange() const {
    drawPending();
    return rangeOf(shownAxis(*chart_, Qt::Horizontal));
}

GraphRange ChartGraph::shownYRange() const {
    drawPending();
    return rangeOf(shownAxis(*chart_, Qt::Vertical));
}

std::vector<GraphTick> ChartGraph::shownXTicks() const {
    drawPending();
    return ticksOf(shownAxis(*chart_, Qt::Horizontal));
}

std::vector<GraphTick> ChartGraph::shownYTicks() const {
    drawPending();
    return ticksOf(shownAxis(*chart_, Qt::Vertical));
}

std::vector<QString> ChartGraph::drawnTexts() const {
    drawPending();
    std::vector<QString> texts;
    for (const QGraphicsItem* item : chartView->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (text && text->isVisible() && !text->toPlainText().isEmpty())
            texts.push_back(text->toPlainText());
    }
    return texts;
}

QImage ChartGraph::toImage(const QSize& size) const {
    // A chart of its own in a view never shown: the window's graph keeps its size and state.
    auto* chart = new QChart;
    fill(*chart, size);
    QChartView view(chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(size);
    QImage image = view.grab().toImage();
    if (image.size() != size) image = image.scaled(size);
    return image;
}

bool ChartGraph::saveImage(const QString& path, const QSize& size) const {
    return writeImage(toImage(size), path);
}

bool ChartGraph::writeImage(const QImage& image, const QString& path) {
    if (image.isNull()) return false;
    QImageWriter writer(path);
    // An opaque picture goes into a PNG file as three bytes a dot either way; handed over in
    // that form, the file is the same and written in about two thirds of the time.
    if (!image.hasAlphaChannel() &&
        QFileInfo(path).suffix().compare("png", Qt::CaseInsensitive) == 0)
        return writer.write(image.convertToFormat(QImage::Format_RGB888));
    return writer.write(image);
}

#include "moc_ChartGraph.cpp"
