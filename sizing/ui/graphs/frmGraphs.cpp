/*
 * Builds the graphs window of an axis and draws into it. A stacked area holds two pages: the
 * torque/speed graph with a legend panel beside it, and one chart shared by the velocity and
 * torque time graphs. Tool bar and menu actions carry a key that goes through runTool to
 * mbFctToggleGraphTool, where tools_ decides the new state; the actions are then brought in line
 * with it and mSubRedrawGraph draws what is selected. The orientation of the torque/speed graph
 * lives outside the window in gbTorqueOverSpeed, so graphs windows share it and pick up a change
 * at their next redraw.
 */
#include "sizing/ui/graphs/frmGraphs.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/ui/ChartGraph.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basJerkLimitation.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/foundation/basVBHTML.h"
#include "sizing/graphs/GraphPictures.h"
#include "sizing/select/AccessMethods.h"
#include "sizing/ui/frame/basScreenControl.h"

bool gbTorqueOverSpeed = true;

namespace {

// The key is the action's object name, the argument of runTool and the name under which tools_ is
// asked for the checked and enabled state, so a renamed key has to change in all of these places.
struct ToolText {
    const char* key;
    int text;
};

// The tool bar, in its order: six toggles and Help.
constexpr ToolText kBarTools[] = {
    {"vseVelocity", 448},   {"vseTorque", 447},     {"vseJerkLimitation", 461},
    {"vseContTorque", 449}, {"vsePeakTorque", 450}, {"vseSafetyFactor", 451},
    {"vseHelp", 453}};

// The pop-up menu, in its order; the last six act as the bar tool of the same name.
constexpr ToolText kMenuItems[] = {
    {"TorqueOverSpeed", 454}, {"SpeedOverTorque", 455}, {"Velocity", 456},   {"Torque", 457},
    {"JerkLimitation", 461},  {"ContTorque", 458},      {"PeakTorque", 459}, {"SafetyFactor", 460}};

constexpr int kTorqueGraphText = 249;
constexpr int kVelocityGraphText = 250;
constexpr int kUntitledAxisText = 204;

// Draws a slanted line from the top right to the bottom left corner, kept 3 pixels off the edges
// so that the 3 pixel pen is not cut.
QPixmap legendLine(const QColor& colour) {
    QPixmap picture(px(240), px(300));
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 3));
    painter.drawLine(QPointF(picture.width() - 3, 3), QPointF(3, picture.height() - 3));
    return picture;
}

// The menu picture beside "More Options...": three short bars.
QPixmap menuPicture() {
    QPixmap picture(px(150) + 6, px(195) + 4);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(64, 64, 64));
    // Bars and gaps are equally high, so three of each fill six sixths of the height. A height of
    // 18 gives bars of 3 pixels that start at 1, 7 and 13; the lower limit of 2 keeps them visible
    // in a small picture.
    const int bar = std::max(2, picture.height() / 6);
    for (int i = 0; i < 3; ++i)
        painter.drawRect(0, i * 2 * bar + bar / 2, picture.width() - 1, bar);
    return picture;
}

}  // namespace

frmGraphs::frmGraphs(QWidget* parent) : AxisWindow(AxisWindowKind::Graphs, 413, parent) {
    setObjectName("frmGraphs");
    setWindowIcon(programIcon());
    paintBackground(*this, Qt::white);

    vseTools = new QToolBar(this);
    vseTools->setObjectName("vseTools");
    vseTools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    paintBackground(*vseTools, kGreyButton);
    for (const ToolText& tool : kBarTools) {
        QAction* action = vseTools->addAction(uiText(tool.text));
        action->setObjectName(tool.key);
        // Help is a plain command without a state; mbFctToggleGraphTool tests the same property to
        // leave its check mark alone.
        action->setCheckable(std::string_view(tool.key) != "vseHelp");
        // The connection is to triggered, which Qt emits for a user's choice but not for
        // setChecked. The check marks set in mbFctToggleGraphTool therefore do not come back here
        // as new commands.
        connect(action, &QAction::triggered, this,
                [this, key = QString(tool.key)] { runTool(key); });
    }
    // The S-curve tool is there only where the program offers S-curve profiles.
    vseTools->findChild<QAction*>("vseJerkLimitation")->setVisible(gbJerkLimitation);

    MnuBand1 = new QMenu(this);
    MnuBand1->setObjectName("MnuBand1");
    for (const ToolText& item : kMenuItems) {
        QAction* action = MnuBand1->addAction(uiText(item.text));
        action->setObjectName(item.key);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, key = QString(item.key)] { runTool(key); });
    }

    for (std::size_t i = 0; i < grpGraph.size(); ++i) {
        // Created without a parent: the performance page's layout takes the first chart and the
        // stacked area the second, and each then belongs to the widget it was placed in.
        grpGraph[i] = new ChartGraph;
        grpGraph[i]->setObjectName(QString("grpGraph_%1").arg(i));
        grpGraph[i]->setMinimumSize(px(4410), px(2040));
    }
    // The time graph opens the menu from its own context menu. On the torque/speed page the same
    // menu is reached through the picture and the label in the legend panel.
    connect(grpGraph[1], &ChartGraph::contextMenuRequested, this, [this] { showPopupMenu(true); });

    vseLegend = new QFrame;
    vseLegend->setObjectName("vseLegend");
    // showLegendRows works out the height of the wrapped texts for this width, so the panel must
    // not be stretched by the layout.
    vseLegend->setFixedWidth(px(3000));
    paintBackground(*vseLegend, Qt::white);
    auto* legendLayout = new QGridLayout(vseLegend);
    imgMenu = pictureLabel(menuPicture(), "imgMenu");
    imgMenu->setToolTip("Click here for more options...");
    imgMenu->setCursor(Qt::PointingHandCursor);
    // A label has no click signal, so the window watches the mouse events of this picture and of
    // the text beside it in eventFilter.
    imgMenu->installEventFilter(this);
    lblMoreOptions = new QLabel(uiText(548));
    lblMoreOptions->setObjectName("lblMoreOptions");
    lblMoreOptions->setCursor(Qt::PointingHandCursor);
    lblMoreOptions->installEventFilter(this);
    legendLayout->addWidget(imgMenu, 0, 0);
    legendLayout->addWidget(lblMoreOptions, 0, 1);
    legendLayout->setRowMinimumHeight(1, px(300));
    for (std::size_t i = 0; i < 4; ++i) {
        LineLegend[i] = pictureLabel(legendLine(graphPaletteColour(kPerformanceLineColours[i])),
                                     qPrintable(QString("LineLegend_%1").arg(i)));
        lblLegend[i] =
            wrappedLabel(qPrintable(QString("lblLegend_%1").arg(i)), Qt::AlignLeft, 9.75 / 8.25);
        lblLegend[i]->setText("-");
        // Grid row 0 holds the menu picture and its text and row 1 a gap, so the four legend lines
        // stand in rows 2 to 5 and row 6 below takes the spare height.
        const int row = static_cast<int>(i) + 2;
        legendLayout->addWidget(LineLegend[i], row, 0, Qt::AlignTop);
        legendLayout->addWidget(lblLegend[i], row, 1, Qt::AlignTop);
    }
    legendLayout->setRowStretch(6, 1);
    legendLayout->setColumnStretch(1, 1);

    auto* performancePage = new QWidget;
    auto* performanceLayout = new QHBoxLayout(performancePage);
    performanceLayout->setContentsMargins(0, 0, 0, 0);
    performanceLayout->addWidget(grpGraph[0], 1);
    performanceLayout->addWidget(vseLegend);

    graphArea = new QStackedWidget;
    graphArea->setObjectName("graphArea");
    // The torque/speed page has to be added first: mSubDisplayPerformanceGraph selects it by its
    // index 0.
    graphArea->addWidget(performancePage);
    graphArea->addWidget(grpGraph[1]);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(vseTools);
    layout->addWidget(graphArea, 1);
    resize(px(10605), px(8175));

    // Every new graphs window starts the shared orientation upright again.
    gbTorqueOverSpeed = true;
    // With an empty key nothing is redrawn; the call brings the check marks and enabled states in
    // line with tools_. It comes last because it walks the actions of both the tool bar and the
    // menu and reads the orientation set just above.
    mbFctToggleGraphTool("");
}

// Takes the axis's S-curve state straight into tools_ instead of toggling the tool, so no redraw
// is started here; the empty key then shows the state on the actions.
void frmGraphs::firstActivation() {
    if (gbJerkLimitation) {
        bool active = false;
        mnFctGetJerkLimitation(slot(), active);
        tools_.jerkLimitation = active;
    }
    mbFctToggleGraphTool("");
}

void frmGraphs::everyActivation() {
    // While drawing on activation is held back, the window keeps its old picture and the redraw is
    // left to a later activation or command.
    if (!activationDrawingHeld()) mSubRedrawGraph();
}

void frmGraphs::captionChanged() {
    // The time graphs carry the axis title in their own title.
    if (tools_.timeGraphSelected()) mSubRedrawGraph();
}

void frmGraphs::mSubSetJerkLimitation(bool bActive) {
    // The tool can only be flipped, so it is touched just when it differs. A second call with the
    // same value would otherwise switch the S-curve back.
    if (bActive != tools_.jerkLimitation) mbFctToggleGraphTool("vseJerkLimitation");
}

void frmGraphs::axisChanged(int nAxisID, AxisChange change) {
    if (change != AxisChange::JerkLimitation) return;
    // The notice tells what kind of thing changed but not its new value, so the value is fetched
    // from the axis.
    bool active = false;
    mnFctGetJerkLimitation(nAxisID, active);
    mSubSetJerkLimitation(active);
}

void frmGraphs::mSubUpdateToUnitSystem() {
    // What the tools show is what is drawn, also after a change of units.
    mSubRedrawGraph();
}

// Passes the key to tools_, then refreshes every action of bar and menu, since one tool can change
// the state of others. Returns whether tools_ took the key; runTool relies on a false result to go
// on and try the key as a menu item.
bool frmGraphs::mbFctToggleGraphTool(const QString& key) {
    const bool handled = tools_.toggle(key.toStdString());
    for (QAction* action : vseTools->actions()) {
        const std::string name = action->objectName().toStdString();
        if (action->isCheckable()) action->setChecked(tools_.checked(name, gbTorqueOverSpeed));
        action->setEnabled(tools_.enabled(name));
    }
    for (QAction* action : MnuBand1->actions()) {
        const std::string name = action->objectName().toStdString();
        action->setChecked(tools_.checked(name, gbTorqueOverSpeed));
        action->setEnabled(tools_.enabled(name));
    }
    // Redraws after the actions show the new state, and not for an empty key, a key tools_ did not
    // take, or Help, as none of these changes what is drawn.
    if (!key.isEmpty() && handled && key != "vseHelp") mSubRedrawGraph();
    if (key == "vseHelp") mSubShowHelpTopic("PerformanceGraphs.htm");
    return handled;
}

// Tries the key as a bar tool first, then as an orientation item, and last as a menu name that
// needs the bar's prefix: "Velocity" is passed on as "vseVelocity". An unknown key does nothing.
void frmGraphs::runTool(const QString& key) {
    if (mbFctToggleGraphTool(key)) return;
    if (key == "TorqueOverSpeed" || key == "SpeedOverTorque") {
        // The two items set the orientation rather than flip it, so choosing the current one again
        // changes nothing.
        gbTorqueOverSpeed = key == "TorqueOverSpeed";
        mSubDisplayPerformanceGraph(0, -1, gbTorqueOverSpeed, false);
        // Qt has already flipped the check mark of the item clicked. Computing the marks anew
        // restores it when the current orientation was chosen again, and clears the mark of the
        // other item when it was not.
        mbFctToggleGraphTool("");
        return;
    }
    for (const char* item :
         {"Velocity", "Torque", "JerkLimitation", "ContTorque", "PeakTorque", "SafetyFactor"}) {
        if (key == item) {
            mbFctToggleGraphTool("vse" + key);
            return;
        }
    }
}

void frmGraphs::showPopupMenu(bool fromTimeGraph) {
    // Over a time graph the S-curve item is offered with the S-curve tool.
    if (fromTimeGraph && gbJerkLimitation)
        MnuBand1->findChild<QAction*>("JerkLimitation")->setVisible(tools_.timeGraphSelected());
    // popup returns at once, without waiting for a choice; the choice arrives later through the
    // triggered signal of the item.
    MnuBand1->popup(QCursor::pos());
}

bool frmGraphs::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == imgMenu || watched == lblMoreOptions) &&
        event->type() == QEvent::MouseButtonRelease) {
        showPopupMenu(false);
        // The release is used up here. All other events go on to the base class, which may have
        // filters of its own.
        return true;
    }
    return AxisWindow::eventFilter(watched, event);
}

bool frmGraphs::hasProfileWindow() const {
    // The pointers turn null when their window is deleted, so closed windows are passed over. A
    // profile window belongs to this axis when both carry the same tag.
    for (const QPointer<AxisWindow>& window : gaProfileForms) {
        if (window && window->Tag() == Tag()) return true;
    }
    return false;
}

std::vector<SearchTriple> frmGraphs::searchTriples() const { return axisAccessTriples(slot()); }

void frmGraphs::mSubRedrawGraph() {
    if (tools_.performanceGraphSelected()) {
        mSubDisplayPerformanceGraph(0, -1, gbTorqueOverSpeed, false);
        // Returns without a signal of its own, because mSubDisplayPerformanceGraph emits redrawn
        // itself; the time graphs below emit it at the end.
        return;
    }
    const int axis = slot();
    QString title = QString::fromStdString(msFctGetAxisDescription(axis));
    // An axis without a description is named by its number, so axis 2 gets the general text
    // followed by " 2".
    if (title.isEmpty()) title = uiText(kUntitledAxisText) + " " + QString::number(axis);
    // The time graphs are drawn while the axis has its profile window.
    if (tools_.timeGraphSelected() && hasProfileWindow())
        drawTimeGraph(title);
    else
        clearTimeGraph();
    // The chart is filled or cleared before its page comes to the front, so the picture of an
    // earlier selection does not show in between.
    graphArea->setCurrentWidget(grpGraph[1]);
    emit redrawn();
}

void frmGraphs::drawTimeGraph(const QString& title) {
    // One chart serves both time graphs. tools_.velocity decides between velocity and torque for
    // the picture here and for the title below, so both have to read the same flag.
    grpGraph[1]->setPicture(axisTimeGraphPicture(slot(), tools_.velocity, tools_.jerkLimitation));
    // The step torque graph yields once to pending events, as the profile window's does.
    if (!tools_.velocity && !tools_.jerkLimitation) QCoreApplication::processEvents();
    grpGraph[1]->setGraphTitle(title + " - " +
                               uiText(tools_.velocity ? kVelocityGraphText : kTorqueGraphText));
    grpGraph[1]->setThickLines(true);
}

// Takes back titles and thick lines along with the curves; otherwise an empty chart would still
// carry the title of the graph drawn before.
void frmGraphs::clearTimeGraph() {
    grpGraph[1]->clear();
    grpGraph[1]->setGraphTitle("");
    grpGraph[1]->setAxisTitles("", "");
    grpGraph[1]->setThickLines(false);
}

void frmGraphs::mSubDisplayPerformanceGraph(int nGraphicMode, int nSafetyFactor,
                                            bool bTorqueOverSpeed, bool bShowLegend) {
    const bool safetyFactor =
        nSafetyFactor == 0 ? false : (nSafetyFactor == 1 ? true : tools_.safetyFactor);
    graphArea->setCurrentIndex(0);
    vseLegend->setVisible(!bShowLegend);
    // Lets the page change and the shown or hidden legend be laid out before the chart is filled.
    // User input is left out, so a click cannot start another drawing in the middle of this one.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    mSubUpdatePerformanceGraph(*grpGraph[0], nGraphicMode, safetyFactor, bTorqueOverSpeed,
                               bShowLegend, tools_.continuousCurve, tools_.peakCurve);
    emit redrawn();
}

void frmGraphs::mSubUpdatePerformanceGraph(ChartGraph& ctlGraph, int nGraphicMode,
                                           bool bSafetyFactor, bool bTorqueOverSpeed,
                                           bool bIncludeLegend, bool bGraphContTorque,
                                           bool bGraphPeakTorque) {
    PerformanceGraphOptions options;
    options.safetyFactor = bSafetyFactor;
    options.torqueOverSpeed = bTorqueOverSpeed;
    options.continuousCurve = bGraphContTorque;
    options.peakCurve = bGraphPeakTorque;
    // The picture and the legend rows below both come from this one result, so the curves and
    // their texts match.
    const PerformanceGraph graph = buildPerformanceGraph(slot(), searchTriples(), options);
    ctlGraph.setPicture(performanceGraphPicture(graph, bIncludeLegend));
    ctlGraph.setLegendVisible(bIncludeLegend);
    if (nGraphicMode == 0 || nGraphicMode == 2) ctlGraph.setThickLines(true);
    if (nGraphicMode == 1) ctlGraph.setThickLines(false);

    // The panel belongs to this window even when ctlGraph is a chart from elsewhere: a call
    // without a legend in the graph rewrites the rows here.
    if (!bIncludeLegend) {
        std::array<QString, 4> texts;
        for (std::size_t i = 0; i < 4; ++i) texts[i] = uiText(graph.legendText[i]);
        showLegendRows(graph.legendShown, texts);
    }
}

void frmGraphs::showLegendRows(const std::array<bool, 4>& shown,
                               const std::array<QString, 4>& texts) {
    for (std::size_t i = 0; i < 4; ++i) {
        LineLegend[i]->setVisible(shown[i]);
        lblLegend[i]->setVisible(shown[i]);
        // A hidden row keeps its old text, which does no harm as the text is set again whenever
        // the row is shown.
        if (shown[i]) lblLegend[i]->setText(texts[i]);
    }
    // Layouts take no heed of the height wrapped lines need: the legend keeps room for all of
    // them at its fixed width, so the window cannot be made too short to show them.
    QLayout* rows = vseLegend->layout();
    // The layout keeps the sizes it worked out earlier, so they are dropped and computed again
    // with the new texts before the height is asked for.
    rows->invalidate();
    rows->activate();
    vseLegend->setMinimumHeight(rows->totalHeightForWidth(vseLegend->width()));
}

#include "moc_frmGraphs.cpp"
