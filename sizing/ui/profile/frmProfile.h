#pragma once

// The velocity profile window: the move of the axis entered as a Quick Setup or as motion
// segments, in rotary or linear units, with the S-curve and brake options, and its velocity and
// torque over time.

#include <QString>
#include <string>
#include <vector>

#include "sizing/ui/frame/AxisWindow.h"

class ChartGraph;
class EntryGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolBar;
struct ProfileGraphData;

class frmProfile : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmProfile(QWidget* parent = nullptr);

    // Switches the brake-at-standstill option of the axis on (nonzero) or off, without redraw.
    void mSubSetBrakeOption(int nBrakeValue);

    // Fills the window's torque graph with the step or S-curve torque profile of the axis.
    void mSubDisplayTorqueGraph(bool bDrawIt);
    // Fills the window's velocity graph with the data the S-curve and shaft choices select.
    void mSubDisplayVelocityGraph(bool bDrawIt);
    // Fills a graph with the step torque profile of this window's axis.
    void mSubUpdateTorqueGraph(ChartGraph& ctlGraph, bool bDrawIt);
    // Fills a graph with a velocity profile (five values per piece).
    void mSubUpdateVelocityGraph(ChartGraph& ctlGraph, const std::vector<double>& pVelProfile,
                                 bool bDrawIt);
    // Fills a graph with an S-curve torque profile.
    void mSubUpdateJerkLimitedTorqueGraph(ChartGraph& ctlGraph, const std::vector<double>& pTorque,
                                          const std::vector<double>& pDuration, int nUnitID,
                                          bool bDrawIt);

    // Brings the motion-mode options and tools in line with the axis's load-side mechanism.
    void mSubCheckMotionMode();
    // Refills the Quick Setup table for the profile mode shown.
    void mSubSetQuickSetupTable();
    // Submits the Quick Setup: the solved move becomes the axis's segments.
    void vseTransfer_Click();
    // Redraws the tables and graphs after a change of unit system.
    void mSubUpdateScreenToUnitClass();
    void mSubUpdateToUnitSystem() override;

  protected:
    void firstActivation() override;
    void everyActivation() override;
    // The brake tool follows the axis's option; a new chain redraws the torque graph, without
    // the finishing drawing step; a switched motion mode shows the converted profile.
    void axisChanged(int nAxisID, AxisChange change) override;
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    int axis() const { return slot(); }
    void buildTools();
    void buildQuickSetup();
    void buildSegmentTable();
    void buildGraphs();
    void mSubSetProfileColors();
    void mSubSetProfileCaptions();

    // Tool bar, S-curve box and pop-up menus.
    void runTool(const QString& key);
    bool mbFctExecuteProfileTool(const QString& key);
    void toggleBrakeOption();
    void toggleJerkLimitation();
    void jerkInputChanged();
    // The entry in the percentage box ends: by Enter, which draws the graphs at once, or by
    // leaving the box.
    void jerkInputEnded(bool bByEnter);
    void showGraphMenu(bool bTorqueGraph, const QPoint& position);
    void showHelp();

    // Motion mode and reset.
    void optMotionMode_Click(int index);
    // The Quick Setup and profile tables, the motion options and tools and the graphs in the
    // axis's motion mode.
    void showMotionMode();
    void selectMotionOptionGuarded(int index);
    void mSubSelectRotaryTool();
    void mSubSelectLinearTool();
    void mSubClearProfile();
    void mSubInitProfileScreen();
    void redrawGraphs();

    // Quick Setup table.
    void mSubFormatQuickSetupTable();
    bool mbFctCalculateQuickSetup(bool bShowMessages);
    void profileModeChosen(int index);
    bool quickSetupCanEdit(int row, int column) const;
    QStringList quickSetupUnitList(int row) const;
    int mnFctGetQuickSetupUnitList(std::vector<int>& unitIndexes) const;
    bool quickSetupKey(int row, const QString& key, QLineEdit& editor);
    void quickSetupUnitChosen(int row, const QString& unitName);
    void quickSetupAfterEdit(int row, int column);
    void quickSetupCellChanged(int row, int column);
    void quickSetupClicked(int row, int column);

    // Segment table.
    void mSubSetVelProfileTable(bool bWithCalculated);
    void mSubFormatVelProfileTable(int nRows);
    void mSubWriteCalculatedSegments();
    bool segmentCanEdit(int row, int column) const;
    bool segmentKey(int row, const QString& key, QLineEdit& editor);
    void segmentAfterEdit(int row, int column);
    void segmentCheckChanged(int row, int column);
    void segmentCellChanged(int row, int column);
    void segmentClicked(int row, int column);
    void segmentEnter(int row, bool inEditor);
    void setCell(EntryGrid& grid, int row, int column, const QString& text);
    QString cellText(const EntryGrid& grid, int row, int column) const;

    void showGraph(ChartGraph& ctlGraph, const ProfileGraphData& data, bool bDrawIt);
    // The cursor of a table shows while the table has the focus, and keeps to the value cells.
    static void showSelection(QWidget& grid, bool bFocused);
    void gridFocusChanged(EntryGrid& grid, bool bFocused);

    // Window state.
    bool firstActivation_ = true;
    bool torqueGraphMenu_ = false;
    bool jerkLimitationActive_ = false;
    QString jerkPercentText_;
    bool quickSetupFirstKey_ = false;
    bool velProfileFirstKey_ = false;
    int quickSetupRows_ = 0;
    std::vector<double> quickSetupResult_;
    int velProfileRows_ = 0;
    int velProfileLastRow_ = 0;
    bool navigating_ = false;
    bool filling_ = false;
    bool guardingJerkText_ = false;
    // The percentage box holds text the user has edited since the window last filled it.
    bool jerkEdited_ = false;

    // Controls.
    QToolBar* vseVelocityTools = nullptr;
    QAction* vseVelocityClear = nullptr;
    QAction* vseVelocityRotary = nullptr;
    QAction* vseVelocityLinear = nullptr;
    QAction* vseJerkLimitation = nullptr;
    QLineEdit* vseJerkInput = nullptr;
    QAction* jerkInputTool_ = nullptr;
    QLabel* vsePercentage = nullptr;
    QAction* percentageTool_ = nullptr;
    QAction* vseBrakeOption = nullptr;
    QAction* vseVelocityHelp = nullptr;
    QMenu* MnuBand1 = nullptr;
    QAction* Dummy = nullptr;
    QAction* ClearProfile = nullptr;
    QAction* RotaryMotion = nullptr;
    QAction* LinearMotion = nullptr;
    QAction* JerkLimitation = nullptr;
    QAction* BrakeApplied = nullptr;
    QRadioButton* optMotionMode[2] = {nullptr, nullptr};
    QGroupBox* vseQuickSetup = nullptr;
    QComboBox* cboProfileMode = nullptr;
    EntryGrid* vsfQuickSetup = nullptr;
    QPushButton* vseTransfer = nullptr;
    QGroupBox* vseVelProfile = nullptr;
    EntryGrid* vsfVelProfile = nullptr;
    QWidget* vseGraphs = nullptr;
    QGroupBox* vseVelocityGraph = nullptr;
    QGroupBox* vseTorqueGraph = nullptr;
    QCheckBox* chkVelocity = nullptr;
    QCheckBox* chkTorque = nullptr;
    ChartGraph* grpVelocity = nullptr;
    ChartGraph* grpTorque = nullptr;
};
