#pragma once

// The motor selection window: the requirements of the axis and the catalog motors that meet them.
// Tab "Selection" shows the requirement overview of one motor and the list of found motors; tab
// "Access Methods" chooses the motor types, manufacturers and families a search visits.

#include <array>
#include <string>
#include <vector>

#include "sizing/catalog/basFoundMotor.h"
#include "sizing/select/AccessMethods.h"
#include "sizing/select/SelectionOverview.h"
#include "sizing/ui/frame/AxisWindow.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QToolBar;
class QToolButton;

class frmSelect : public AxisWindow {
    Q_OBJECT
  public:
    explicit frmSelect(QWidget* parent = nullptr);

    // The search triples of the access methods: (catalog, manufacturer, family) per checked
    // family, as the grids keep them with the axis (axisAccessTriples).
    std::vector<SearchTriple> mnFctProvideDatabaseList() const;
    // Fills the motor technology filter of customised installations.
    void mSubFillMotorTechnologyCombobox();
    // Sets both holding-brake boxes (nonzero checked) without passing the change on.
    void mSubSetBrakeOption(int nBrakeValue);
    // Loads the registered defaults unless this window belongs to the calling axis.
    void mSubUpdateAccessMethods(int nCallingAxis);
    // Loads the registered defaults (manufacturers only unless asked) and refills the grids.
    void mSubUpdateAccessMethodsScreen(bool bUpdateMotorTypes);
    // Shows the product key of the axis motor above the overview while the overview shows the
    // axis motor (the selected-motor view); over search results the label names the found motor
    // the overview shows.
    void mSubUpdateMotorLabel(const std::string& sMotorLabel);
    // Rewrites the requirement overview in the units of the current unit system.
    void mSubUpdateReqOverviewTable();
    // Redraws the requirement overview after a setting it shows has changed (units, options).
    void refreshRequirementOverview();
    // Switches to the selected-motor view and rebuilds it.
    void mSubUpdateSelectedMotor();
    // True while the window shows search results rather than the selected motor.
    bool showsSearchResults() const { return !selectedView_; }
    // The record of the last judgement of the axis motor (the selected-motor view): one record,
    // or none when the motor was not judged.
    const FoundMotorList& comparedMotor() const { return comparedMotor_; }
    void mSubUpdateToUnitSystem() override;

    // Runs a command: 0 Select, 1 Auto Select, 2 Calculate, 3 Safety Factors, 4 Set As Default,
    // 5 Set Databases.
    void mSubExecuteCommand(int nCommand);

  protected:
    void firstActivation() override;
    void laterActivation() override;
    // The brake boxes follow the axis's brake option.
    void axisChanged(int nAxisID, AxisChange change) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildSelectionPage(QWidget* page);
    void buildAccessPage(QWidget* page);
    void buildToolBar();
    void mSubSetSelectCaptions();
    void mSubSetSelectColors();

    // Commands.
    void selectMotor();
    void autoSelect();
    void calculate();
    void setAsDefault();
    void setDatabases();
    bool mbFctAccessMethodsMissing();
    // How a search of the window ended.
    enum class SearchEnd {
        AxisCheckFailed,  // nothing was searched
        Searched,
        CatalogsUnread,  // some catalog could not be read: its motors are not in the list
    };
    // Runs the search and says what it found; bTakesOptimum: the command takes the optimum
    // over, so a list without one matches nothing.
    SearchEnd mSubSearchMotors(bool bTakesOptimum);
    void takeOverIntoDesignWindow();
    void onToolClicked(const QString& sTool);

    // Views and tools.
    void showSelectedMotorView();
    void showSearchResultView();
    void mSubSetBottomToolState(int nCode);
    void mSubSetViewButtons(int nMode);
    void mSubSwapToolStates(bool bRestore);
    void onTabChanged(int nTab);

    // Motor list.
    void mSubInitMotorList();
    // Column widths of the motor list from its width.
    void sizeMotorListColumns();
    int mnFctFillMotorList(bool bQuiet);
    void mSubHighlightMotorRows();
    void colourRow(int nRow, const QColor& colour);
    void jumpToMotor(int nIndex);
    void sortList(int nView);
    void showListMenu();
    // The current row counted from 1 as the list shows it; 0 none.
    int currentListRow() const;
    void setCurrentListRow(int nRow);
    bool recordIndexValid(int nIndex) const;
    // The colour of the highlighted row of the motor list.
    void setHighlightColour(const QColor& colour);

    // Overview.
    // Writes the overview's cells and names the motor whose figures they are above them (empty
    // when they show no motor).
    void writeOverview(const RequirementOverview& overview, const std::string& motorName);
    void writeCompareRow(const MotorComparison& comparison);
    // Judges the axis motor as the selected-motor view shows it; warns when its catalog could
    // not be read, so that an unjudged motor is not taken for one that failed.
    MotorComparison judgeAxisMotor(int nAxisID);

    // Access methods.
    void mSubFillMotorTypeGrid();
    void mSubFillManufacturerGrid();
    void mSubReadAccessMethodGrids();
    void mSubFillVoltageCombobox();
    void mSubCopyDefaultsToAllAxes();
    void onManufacturerItemChanged(QTableWidgetItem* item);
    void onMotorTypeItemChanged(QTableWidgetItem* item);
    bool mbFctMatchesMotorTechnology(const std::string& sFamily) const;
    std::vector<double> wantedVoltages() const;

    // Brake boxes.
    bool brakeWanted() const;
    void onBrakeClicked(int nBox);

    QTabWidget* tabMain;
    QLabel* lblMotor;
    std::array<QLabel*, 11> vseLabel{};
    std::array<QLabel*, 14> lblData{};
    std::array<QLabel*, 2> imgResult{};
    QGroupBox* vseTable_2;
    QToolButton* imgMenu;
    std::array<QRadioButton*, 2> optShowMode{};
    std::array<QCheckBox*, 2> chkBrake{};
    QTableWidget* vsfMotorList;
    QComboBox* cboVoltage;
    QLabel* lblMotorTechnologies;
    QComboBox* cboMotorTechnologies;
    QGroupBox* vseTable_3;
    QGroupBox* vseTable_4;
    QGroupBox* vseTable_5;
    std::array<QLabel*, 2> lblOptions{};
    QTableWidget* vsfMotorTypes;
    QTableWidget* vsfManufacturers;
    std::array<QPushButton*, 2> cmdCommand{};
    QToolBar* ActiveBar1;
    QMenu* MnuBand1;

    bool firstActivation_ = true;
    bool selectedView_ = true;   // the selected-motor view (else the search results)
    bool listClearing_ = false;  // the motor list is being rebuilt
    bool gridFilling_ = false;   // the access grids are being filled
    bool brakeGuard_ = false;    // the brake boxes are being set together
    int previousTab_ = 0;
    FoundMotorList foundMotors_;
    FoundMotorList comparedMotor_;
    // What the last search rated against, kept when its list is cleared; none before a search.
    RatingReferences searchReferences_;
    int optimumMotor_ = -1;
    int selectedMotor_ = -1;
    int sortView_ = kSortByRating;
    std::array<bool, 5> savedToolStates_{};
    tAccessMethods access_;
    std::vector<AccessRow> accessRows_;
    std::vector<int> technologyIds_;
    std::vector<std::string> technologyNames_;
};
