#pragma once

// The parameter area of the axis design window: the motor tables (info and parameters), which
// lie over the mechanism tables and show while the motor is selected; the load type combo and
// the load table; the look-up panel. It writes the shown component's name and the mechanism's
// own inertia on the window's header bar. Every value shown comes from the axis and every edit
// goes back into it through the engine. It also carries the motor commands of the window's top
// tool bar.

#include <QWidget>
#include <functional>
#include <string>

class QAction;
class QRect;
class QComboBox;
class QGroupBox;
class QStackedWidget;
class LookupPanel;
class ParameterGrid;

// How the design window reaches the other windows of its axis and the analysis window; the main
// window installs them. An absent link does nothing.
struct DesignWindowLinks {
    std::function<void(int nAxisID)> showAnalysis{};
    // The profile window's brake option: 1 when the motor has a brake, else 0.
    std::function<void(int nAxisID, int nOption)> setBrakeOption{};
    // The selection window switches to the axis motor; with bOnlyOverResults only when it shows
    // search results.
    std::function<void(int nAxisID, bool bOnlyOverResults)> updateSelectedMotor{};
    // The selection window's motor label.
    std::function<void(int nAxisID, const std::string& sProductKey)> updateMotorLabel{};
};
// Installs the links; returns the ones replaced.
DesignWindowLinks setDesignWindowLinks(DesignWindowLinks links);

// The tools of the window's header bar the tables write to.
struct HeaderBarTools {
    QAction* mechanism = nullptr;  // name of the shown mechanism or motor
    QAction* inertia = nullptr;    // own inertia of the shown mechanism
    QAction* complete = nullptr;   // data-entry marks
    QAction* incomplete = nullptr;
    QAction* help = nullptr;  // help on the shown mechanism
};

class DesignParameterPanel : public QWidget {
    Q_OBJECT
  public:
    explicit DesignParameterPanel(QWidget* parent = nullptr);

    // The header bar tools the tables write to.
    void setHeaderBarTools(const HeaderBarTools& tools) { header_ = tools; }
    // The axis the panel shows; its first call lays out the tables and writes the load.
    void setAxis(int nAxisID);
    // The chain selection: the motor, or the mechanism at a position (-1: none). The window
    // keeps it current; the tables are rewritten by the writers alone.
    void setSelection(bool bMotorSelected, int nPosition);
    // Shows the motor tables (over the mechanism tables) or the mechanism tables.
    void showMotorTables(bool bShow);
    // Takes the current row away from the load table.
    void clearLoadRow();
    // The widget the look-up panel opens over (the design window); without one, this panel.
    void setLookupHost(QWidget* host);

    // Empty tables prepared for n parameter rows (the motor's and the mechanism's with their
    // info grids and header bar tools).
    void mSubFormatMotorTable(int n);
    void mSubFormatMechanismTable(int n);
    void mSubFormatLoadTable(int n);
    // Fills the motor tables from the axis motor; without bIncludeBrake the brake inertia row
    // reads 0, with bClearing an empty motor is not copied into the baseline, and with
    // bExternalCall nothing happens while the motor tables are hidden.
    void mSubWriteMotorDataToTable(bool bIncludeBrake, bool bClearing, bool bExternalCall);
    // Fills the mechanism tables from the mechanism at the position (-1: the selected one).
    void mSubWriteMechanismDataToTable(int nPosition);
    // Fills the load table from the axis load; the combo shows the stored load type.
    void mSubWriteLoadDataToTable();
    // The load type can be chosen (true) or is fixed by the chain (false).
    void setLoadTypeEnabled(bool bEnabled);
    // The load of a placed linear actuator: the load type becomes Weight Only as if the user
    // chose it, and when the axis takes it the weight becomes dLoad (in the weight unit of the
    // current unit system).
    void takeActuatorLoad(double dLoad);
    // The header bar's inertia: the own inertia of the mechanism at the position (-1: none).
    void mSubShowMechanismInertia(int nPosition);

    // The axis analysis window for this axis.
    void analyzeAxis();
    // Replaces the axis motor by an empty one and shows it.
    void mSubClearMotor();
    // The pick-motor dialog; a picked motor becomes the axis motor (without its brake).
    void pickMotorFromCatalog();

  signals:
    // A motor was picked while a mechanism is selected: the window selects the motor icon.
    void motorIconWanted();
    // The mechanism at the position was shown or a value of it stored: its data-entry mark may
    // have changed.
    void dataEntryChanged(int nPosition);

  private:
    QWidget* buildMotorPage();
    QWidget* buildMechanismPage();
    QGroupBox* buildLoadBox();
    void connectMotorGrids();
    void connectMechanismGrids();
    void connectLoadGrid();
    void connectInfoGrid(ParameterGrid* grid, bool bMotor);

    // The editing rules shared by the three parameter tables.
    bool dataEditAllowed(int table, int nRow, int nCol) const;
    void enterNavigation(ParameterGrid* grid, int nUsedRows, int nRow, int nCol, bool bScroll,
                         int nDataCol);
    void takeLookupValue(int nKind, const QString& sValue);
    int showLookupList(bool bForMechanism, int nRow, bool bShow);
    // Where the look-up panel of the table row stands, in its host's pixels.
    QRect lookupPlace(bool bForMechanism, int nRow) const;
    // The unit of a parameter row of the mechanism or load table (row from 1); 0 when none.
    int rowUnit(bool bForMechanism, int nRow) const;
    void hideLookupList();

    // Stores a value taken into the Data cell of a row and shows it formatted.
    void mechanismAfterEdit(int nRow, double dValue);
    void loadAfterEdit(int nRow, double dValue);
    // Only a changed motor value reaches the selection window and the profile's brake option.
    void motorAfterEdit(int nRow, double dValue);
    void loadTypeChosen(int nItem);
    // Shows the axis's stored load type in the load combo without changing the load.
    void showStoredLoadType();
    void setBrakeOptionFromTable();
    void writeParameterRow(ParameterGrid* grid, int nRow, int nFirstCol,
                           const struct tParameter& p);

    int axis_ = 0;
    bool firstActivation_ = true;
    bool motorSelected_ = false;
    int position_ = -1;

    // Used rows of the three tables.
    int motorRows_ = 0;
    int mechanismRows_ = 0;
    int loadRows_ = 0;
    bool mechanismFirstKey_ = false;
    bool loadFirstKey_ = false;
    bool motorFirstKey_ = false;
    int editMechanismRow_ = 0;
    int editMechanismPosition_ = -1;
    int editMotorRow_ = 0;
    bool mechanismSkipRowColChange_ = false;
    bool loadSkipRowColChange_ = false;
    bool lookupForMechanism_ = false;
    int lookupRow_ = 0;

    HeaderBarTools header_;
    QStackedWidget* upperPages_;
    QGroupBox* vseMotor;
    QGroupBox* vseMechanism;
    QGroupBox* vseLoad;
    ParameterGrid* vsfMotorInfo;
    ParameterGrid* vsfMotor;
    ParameterGrid* vsfMechInfo;
    ParameterGrid* vsfMechanism;
    ParameterGrid* vsfLoad;
    QComboBox* cboLoad;
    LookupPanel* vseListBox;
};
