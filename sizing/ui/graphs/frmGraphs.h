#pragma once

// The graphs window of an axis: one graph at a time, the velocity or the torque over time, or
// the motor's torque/speed curves against the application's requirement envelopes, chosen by
// the window's toggle tools and its pop-up menu.

#include <QString>
#include <array>
#include <vector>

#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/foundation/GraphsTools.h"
#include "sizing/ui/frame/AxisWindow.h"

class ChartGraph;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;

// Every torque/speed graph plots torque over speed (else speed over torque). Set once at start
// and by the orientation items; a new graphs window leaves the others' orientation alone.
extern bool gbTorqueOverSpeed;

class frmGraphs : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmGraphs(QWidget* parent = nullptr);

    // Shows and draws the torque/speed graph; nSafetyFactor 0 without, 1 with the safety
    // factor, any other value as the window's tool says. bShowLegend puts the legend in the
    // graph instead of the window's legend panel.
    void mSubDisplayPerformanceGraph(int nGraphicMode, int nSafetyFactor, bool bTorqueOverSpeed,
                                     bool bShowLegend);
    // Fills any graph with the torque/speed graph of this window's axis. nGraphicMode 0 and 2
    // draw thick lines, 1 thin ones, any other value leaves them; bIncludeLegend writes the
    // legend into the graph, else into this window's legend panel.
    void mSubUpdatePerformanceGraph(ChartGraph& ctlGraph, int nGraphicMode, bool bSafetyFactor,
                                    bool bTorqueOverSpeed, bool bIncludeLegend,
                                    bool bGraphContTorque, bool bGraphPeakTorque);
    // The profile window switched the S-curve: the time graphs follow it.
    void mSubSetJerkLimitation(bool bActive);
    // Draws what the window's tools select, in the current units.
    void mSubUpdateToUnitSystem() override;

    const GraphsToolState& tools() const { return tools_; }

  protected:
    void firstActivation() override;
    void everyActivation() override;
    void captionChanged() override;
    // The S-curve tool follows the axis's S-curve when it was switched.
    void axisChanged(int nAxisID, AxisChange change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool mbFctToggleGraphTool(const QString& key);
    void runTool(const QString& key);
    void showPopupMenu(bool fromTimeGraph);
    void mSubRedrawGraph();
    void drawTimeGraph(const QString& title);
    void clearTimeGraph();
    void showLegendRows(const std::array<bool, 4>& shown, const std::array<QString, 4>& texts);
    bool hasProfileWindow() const;
    std::vector<SearchTriple> searchTriples() const;

    GraphsToolState tools_;
    QToolBar* vseTools = nullptr;
    QMenu* MnuBand1 = nullptr;
    QStackedWidget* graphArea = nullptr;
    std::array<ChartGraph*, 2> grpGraph{};
    QFrame* vseLegend = nullptr;
    QLabel* imgMenu = nullptr;
    QLabel* lblMoreOptions = nullptr;
    std::array<QLabel*, 4> LineLegend{};
    std::array<QLabel*, 4> lblLegend{};
};
