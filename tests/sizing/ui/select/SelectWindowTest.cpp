// The motor selection window inside the main window over the sample application "Demo.Dat" and
// the sample catalog: Auto Select, Calculate, Cancel, the sort views, the requirement overview
// and the access methods, driven through the window's own tools and grids.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUserCatalogLists.h"
#include "platform/Db.h"
#include "platform/Files.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/foundation/ProgressDisplay.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/select/AccessMethods.h"
#include "sizing/select/MotorSearch.h"
#include "sizing/select/basResultOrders.h"
#include "sizing/ui/design/frmAxisDesign.h"
#include "sizing/ui/frame/AxisNotifier.h"
#include "sizing/ui/frame/ProgressWindowDisplay.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/frame/frmProgress.h"
#include "sizing/ui/main/DesignWindowLinks.h"
#include "sizing/ui/select/frmSelect.h"
#include "tests/sizing/ui/main/MainWindowFixture.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/LocaleNumbers.h"
#include "tests/support/ui/Screenshots.h"
#include "tests/support/ui/WindowLayout.h"

namespace {

using testing_support::child;

// Cancels from a given tick of the progress bar on and lets the test act at every tick, as a
// window event arriving during the search would.
class CancellingProgress : public ProgressDisplay {
  public:
    CancellingProgress() : previous_(setProgressDisplay(this)) {}
    ~CancellingProgress() override { setProgressDisplay(previous_); }
    CancellingProgress(const CancellingProgress&) = delete;
    CancellingProgress& operator=(const CancellingProgress&) = delete;

    void show(const std::string&) override {}
    void mSubInitializeProgressBar(int) override { cancelled_ = false; }
    void hide() override {}
    bool mbFctProgressBarTick(bool bUpdate, int) override {
        if (!bUpdate) return cancelled_;
        ++ticks;
        if (onTick) onTick();
        if (cancelAtTick > 0 && ticks >= cancelAtTick) cancelled_ = true;
        return cancelled_;
    }

    int cancelAtTick = 0;
    int ticks = 0;
    std::function<void()> onTick;

  private:
    ProgressDisplay* previous_;
    bool cancelled_ = false;
};

class SelectWindowTest : public testing_support::MainWindowTest {
  protected:
    SelectWindowTest() : SelectWindowTest([](testing_support::TempProgramFolder&) {}) {}
    // Starts once the program folder is prepared as the test needs it.
    explicit SelectWindowTest(
        const std::function<void(testing_support::TempProgramFolder&)>& prepare) {
        // A standard installation: the access methods are the user's to choose.
        testing_support::createDatabase(folder.file("Quantello.Mdb"),
                                        "UPDATE FunctionalitySettings SET Customization = 0;");
        prepare(folder);
        queueOpenFirstRecentFile();
        start();
    }
    static frmSelect* selection(int slot) {
        return qobject_cast<frmSelect*>(axisWindow(AxisWindowKind::Select, slot));
    }
    static void tool(frmSelect* window, const char* name) {
        child<QAction>(*window, name)->trigger();
    }
    static QTableWidget* list(frmSelect* window) {
        return child<QTableWidget>(*window, "vsfMotorList");
    }
    static std::string cell(frmSelect* window, int row, int column) {
        const QTableWidgetItem* item = list(window)->item(row - 1, column);
        return item ? item->text().toStdString() : std::string();
    }
    // The search the window runs with the registered defaults: every manufacturer and motor
    // type of the sample catalog.
    static MotorSearchResult expectedSearch(int axis) {
        tAccessMethods access;
        mSubLoadDefaultAccessMethods(access, false);
        MotorSearchRequest request;
        request.axis = axis;
        request.triples = accessTriples(access);
        return runMotorSearch(request);
    }
    // Switches to the search results, as the Access Databases tool does, and runs Auto Select.
    static void autoSelect(frmSelect* window) {
        tool(window, "vseAccessCatalog");
        tool(window, "vseToolAutoSelect");
    }
};

// A figure of the requirement overview: the number, written with the locale's decimal
// separator, and the unit text after it. The window rounds to at least five significant digits and
// the expected figures carry five or six, so they agree to 1e-4 of their size.
void expectFigure(QWidget& window, int cell, double expected, const std::string& unit) {
    const QString text = child<QLabel>(window, ("lblData_" + std::to_string(cell)).c_str())->text();
    const qsizetype blank = text.indexOf(' ');
    ASSERT_GT(blank, 0) << "cell " << cell << ": " << text.toStdString();
    const std::optional<double> value = testing_support::shownNumber(text.left(blank));
    ASSERT_TRUE(value) << "cell " << cell << ": " << text.toStdString();
    EXPECT_NEAR(*value, expected, 1e-4 * std::fabs(expected)) << "cell " << cell;
    EXPECT_EQ(text.mid(blank + 1).toStdString(), unit) << "cell " << cell;
}

// The overview of a sample axis against the motor it ships with, its optimum, here in the sample's
// Metric units (rpm, N·m, kg·cm²). The axis figures are those of the sample's report, which the
// report tests check against the engine and partly work by hand (3000 rpm of the X table from
// 0.5 m/s on a 10 mm lead, 1500 rpm of the lift from 0.1 m/s on 4 mm, 954.93 rpm of the conveyor
// behind its 10:1 gearbox; the X table's 1.7173 kg·cm² load): the speed, and the RMS and peak
// torque the axis needs with the motor's own inertia. The motor figures are the catalog's.
struct OverviewFigures {
    double speed, rms, peak;          // the axis needs
    double maxSpeed, rated, maximum;  // the motor gives
    double rotor, load;               // inertias; the rotor's with its brake where one is wanted
};

const OverviewFigures kDemoOverview[] = {
    {3000, 0.38669, 0.687538, 4000, 1.27, 3.8, 0.29, 1.7173},  // X table, CS-60-04
    // The lift wants its holding brake: 0.26 + 0.006 kg·cm² of the brake.
    {1500, 0.509015, 0.955975, 6000, 1.27, 3.06, 0.266, 1.1692},   // lift, AX-040
    {954.93, 0.448208, 0.850831, 5000, 3.18, 7.64, 1.51, 6.8652},  // conveyor, AX-100
};

// The program starts in English Engineering units: torques in lb·in (one is 4.4482216152605 N x
// 0.0254 m = 0.112984829 N·m) and inertias in lb·in² (one is 0.45359237 kg x 2.54² cm² =
// 2.92639653 kg·cm²); speeds stay in rpm.
constexpr double kNewtonMetresPerPoundInch = 4.4482216152605 * 0.0254;
constexpr double kKilogramSquareCentimetresPerPoundSquareInch = 0.45359237 * 2.54 * 2.54;

void expectOverview(QWidget& window, const OverviewFigures& f) {
    const double torque = 1 / kNewtonMetresPerPoundInch;
    const double inertia = 1 / kKilogramSquareCentimetresPerPoundSquareInch;
    expectFigure(window, 0, f.speed, "rpm");
    expectFigure(window, 1, f.rms * torque, "lb\u00b7in");
    expectFigure(window, 2, f.peak * torque, "lb\u00b7in");
    expectFigure(window, 3, f.maxSpeed, "rpm");
    expectFigure(window, 4, f.rated * torque, "lb\u00b7in");
    expectFigure(window, 5, f.maximum * torque, "lb\u00b7in");
    // What the motor gives over what the axis needs, in percent.
    expectFigure(window, 6, 100 * f.maxSpeed / f.speed, "%");
    expectFigure(window, 7, 100 * f.rated / f.rms, "%");
    expectFigure(window, 8, 100 * f.maximum / f.peak, "%");
    expectFigure(window, 9, f.rotor * inertia, "lb\u00b7in\u00b2");
    expectFigure(window, 10, f.load * inertia, "lb\u00b7in\u00b2");
    expectFigure(window, 11, f.load / f.rotor, ": 1");
}

class AutoSelectEachAxis : public SelectWindowTest, public ::testing::WithParamInterface<int> {};

// Each axis of the sample carries the optimum of the sample catalog; an emptied axis gets it
// back by Auto Select, in the engine's record that the design window's motor table shows.
TEST_P(AutoSelectEachAxis, TakesTheOptimumIntoTheAxis) {
    const int slot = GetParam();
    frmSelect* window = selection(slot);
    ASSERT_NE(window, nullptr);
    const std::string shipped = msFctGetMotorProductKey(slot);
    ASSERT_FALSE(shipped.empty());
    const MotorSearchResult expected = expectedSearch(slot);
    ASSERT_GE(expected.optimum, 0);
    const tFoundMotor& optimum = expected.found[static_cast<std::size_t>(expected.optimum)];
    EXPECT_EQ(optimum.ProductKey, shipped);

    mSubClearMotorData(slot);
    auto* design = qobject_cast<frmAxisDesign*>(axisWindow(AxisWindowKind::Design, slot));
    ASSERT_NE(design, nullptr);
    design->mSubWriteMotorDataToTable(false, false, true);
    const auto shownKey = [design] {
        const QTableWidgetItem* key = child<QTableWidget>(*design, "vsfMotorInfo")->item(1, 1);
        return key ? key->text().trimmed().toStdString() : std::string();
    };
    ASSERT_EQ(shownKey(), "");
    autoSelect(window);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(msFctGetMotorProductKey(slot), optimum.ProductKey);
    EXPECT_EQ(child<QLabel>(*window, "lblMotor")->text().toStdString(), optimum.ProductKey);
    // The design window's motor table shows it.
    EXPECT_EQ(shownKey(), optimum.ProductKey);
    const int n = foundMotorCount(expected.found);
    EXPECT_EQ(child<QGroupBox>(*window, "vseTable_2")->title().toStdString(),
              std::to_string(n) + " " + msFctResText(365) + "   ");
    // The optimum is the current row, coloured, and first in the rating view here.
    const int row = list(window)->currentRow() + 1;
    EXPECT_EQ(row, optimum.RatingPosition + 1);
    EXPECT_EQ(cell(window, row, 3), optimum.ProductKey);
    EXPECT_EQ(cell(window, row, 1), msFctResText(383));
    EXPECT_EQ(list(window)->item(row - 1, 2)->background().color(), QColor(204, 255, 153));
    EXPECT_TRUE(child<QAction>(*window, "vseToolSelect")->isEnabled());
    EXPECT_TRUE(child<QAction>(*window, "vseSelectedMotor")->isEnabled());

    // The overview shows the optimum's row against what the axis needs.
    expectOverview(*window, kDemoOverview[slot - 1]);
    EXPECT_EQ(child<QLabel>(*window, "lblData_6")->palette().color(QPalette::WindowText),
              QColor(0, 128, 0));
    EXPECT_EQ(child<QLabel>(*window, "lblData_11")->palette().color(QPalette::WindowText),
              QColor(0, 128, 0));

    // Without the focus the highlighted optimum row shows the optimum colour.
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(list(window), &focusOut);
    EXPECT_EQ(list(window)->palette().color(QPalette::Inactive, QPalette::Highlight),
              QColor(204, 255, 153));
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(list(window), &focusIn);
    EXPECT_EQ(list(window)->palette().color(QPalette::Active, QPalette::Highlight),
              QColor(224, 224, 224));
    QApplication::sendEvent(list(window), &focusOut);

    if (slot == 1) {
        for (const std::string& fault : testing_support::layoutFaults(*window))
            ADD_FAILURE() << fault;
        testing_support::saveScreenshot(*window, "frmSelect-after-auto-select-selection");
        child<QTabWidget>(*window, "tabMain")->setCurrentIndex(1);
        testing_support::saveScreenshot(*window, "frmSelect-after-auto-select-access-methods");
        for (const std::string& fault : testing_support::layoutFaults(*window))
            ADD_FAILURE() << fault;
        // The access tab keeps the bottom tools off until the selection tab is back.
        EXPECT_FALSE(child<QAction>(*window, "vseToolAutoSelect")->isEnabled());
        child<QTabWidget>(*window, "tabMain")->setCurrentIndex(0);
        EXPECT_TRUE(child<QAction>(*window, "vseToolAutoSelect")->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(DemoAxes, AutoSelectEachAxis, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "axis_" + std::to_string(info.param); });

// Cancel part way through a Calculate: the list holds what was found and rated, the axis keeps
// its motor, and nothing started meanwhile (another search, another window's judgement of its
// motor) can overwrite the motor the search put aside.
// Every column of the motor list within the list's width, the Rating column with its header
// and figures whole, at any size of the window; every motor type name whole on the Access
// Methods tab.
TEST_F(SelectWindowTest, ListColumnsShowTheirTextsWholeWithoutSidewaysScrolling) {
    frmSelect* window = selection(1);
    ASSERT_NE(window, nullptr);
    QWidget* frame = window->parentWidget();
    frame->showNormal();
    frame->resize(800, 620);
    QCoreApplication::processEvents();
    autoSelect(window);
    QTableWidget* motors = list(window);
    ASSERT_GT(motors->rowCount(), 0);
    const auto expectFits = [motors](const char* size) {
        QCoreApplication::processEvents();
        int total = 0;
        for (int c = 0; c < motors->columnCount(); ++c) total += motors->columnWidth(c);
        EXPECT_LE(total, motors->viewport()->width()) << size;
        EXPECT_FALSE(motors->horizontalScrollBar()->isVisible()) << size;
        EXPECT_LE(motors->horizontalHeader()->sectionSizeHint(5), motors->columnWidth(5)) << size;
        EXPECT_LE(static_cast<QAbstractItemView*>(motors)->sizeHintForColumn(5),
                  motors->columnWidth(5))
            << size;
        // Manufacturer and product key keep their shares, 30 % against 20 %.
        EXPECT_NEAR(motors->columnWidth(2), 1.5 * motors->columnWidth(3), 2) << size;
    };
    expectFits("800 x 620");
    testing_support::saveScreenshot(*window, "frmSelect-motor-list-columns");
    frame->resize(1100, 700);
    expectFits("1100 x 700");
    frame->resize(800, 620);
    expectFits("back at 800 x 620");

    child<QTabWidget>(*window, "tabMain")->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QTableWidget* types = child<QTableWidget>(*window, "vsfMotorTypes");
    for (int c = 0; c < types->columnCount(); ++c)
        EXPECT_LE(static_cast<QAbstractItemView*>(types)->sizeHintForColumn(c),
                  types->columnWidth(c))
            << "column " << c;
    testing_support::saveScreenshot(*window, "frmSelect-access-methods-motor-types");
}

TEST_F(SelectWindowTest, CancelMidSearchLeavesTheAxisMotor) {
    frmSelect* window = selection(1);
    frmSelect* other = selection(2);
    const std::string before = msFctGetMotorProductKey(1);
    const std::string otherBefore = msFctGetMotorProductKey(2);
    const int complete = foundMotorCount(expectedSearch(1).found);
    tool(window, "vseAccessCatalog");
    CancellingProgress progress;
    progress.cancelAtTick = 4;
    progress.onTick = [&] {
        window->mSubExecuteCommand(1);        // refused while the search runs
        other->mSubUpdateReqOverviewTable();  // would back up axis 2's motor
    };
    tool(window, "vseToolCalculate");
    EXPECT_EQ(progress.ticks, 4);
    const int found = std::stoi(child<QGroupBox>(*window, "vseTable_2")->title().toStdString());
    EXPECT_GT(found, 0);
    EXPECT_LT(found, complete);
    EXPECT_EQ(msFctGetMotorProductKey(1), before);
    EXPECT_EQ(msFctGetMotorProductKey(2), otherBefore);
}

// The three sort views order the rows by rating, rated torque and manufacturer; none changes
// the axis motor or moves the optimum's colour away from its record.
TEST_F(SelectWindowTest, SortViewsOrderTheListAndKeepTheAxisMotor) {
    frmSelect* window = selection(3);
    autoSelect(window);
    const std::string axisMotor = msFctGetMotorProductKey(3);
    const MotorSearchResult expected = expectedSearch(3);
    FoundMotorList records = expected.found;
    const int n = foundMotorCount(records);
    ASSERT_GT(n, 3);

    struct View {
        const char* tool;
        int view;
    };
    for (const View& v :
         {View{"SortTorque", kSortByTorque}, View{"SortManufacturer", kSortByManufacturer},
          View{"SortRating", kSortByRating}}) {
        tool(window, v.tool);
        if (v.view == kSortByTorque) mSubOrderByTorque(records);
        if (v.view == kSortByManufacturer) mSubOrderByManufacturer(records);
        for (int row = 1; row <= n; ++row) {
            const tFoundMotor& r =
                records[static_cast<std::size_t>(mnFctRecordAtPosition(records, v.view, row - 1))];
            EXPECT_EQ(cell(window, row, 3) + "/" + cell(window, row, 4),
                      r.ProductKey + "/" + r.Drive)
                << v.tool << " row " << row;
            const bool isOptimum =
                r.ProductKey == axisMotor &&
                r.Drive == expected.found[static_cast<std::size_t>(expected.optimum)].Drive;
            EXPECT_EQ(list(window)->item(row - 1, 0)->background().color() == QColor(204, 255, 153),
                      isOptimum)
                << v.tool << " row " << row;
        }
        for (int row = 2; row <= n; ++row) {
            if (v.view == kSortByRating) {
                EXPECT_GE(mnFctLocaleVal(cell(window, row - 1, 5)),
                          mnFctLocaleVal(cell(window, row, 5)));
            }
            if (v.view == kSortByManufacturer) {
                EXPECT_LE(cell(window, row - 1, 2), cell(window, row, 2));
            }
        }
        EXPECT_EQ(msFctGetMotorProductKey(3), axisMotor);
    }
}

// Calculate in the selected-motor view judges a motor typed in by hand: its own figures, from
// the axis values (no catalog names it), against the axis' requirements.
TEST_F(SelectWindowTest, CalculateJudgesAMotorEnteredByHand) {
    frmSelect* window = selection(1);
    tMotor motor;
    mnFctGetMotorData(1, motor);
    motor.MotorManufacturer = "Workshop";
    motor.MotorProductFamily = "Own";
    motor.MotorProductKey = "W-1";
    motor.MotorParameters[1].Data *= 2;  // twice the rated torque
    mSubSetMotorData(1, motor, false);
    tool(window, "vseSelectedMotor");
    tool(window, "vseToolCalculate");

    EXPECT_EQ(window->comparedMotor().front().ProductKey, "W-1");
    EXPECT_EQ(window->comparedMotor().front().DatabaseFile, "");
    // The X table's CS-60-04 with 2 x 1.27 = 2.54 N·m rated: the same inertia, so the same
    // requirements; 2.54 / 0.38669 = 656.86 % of the RMS torque needed.
    OverviewFigures entered = kDemoOverview[0];
    entered.rated = 2.54;
    expectOverview(*window, entered);
    EXPECT_EQ(cell(window, 1, 3), "W-1");
    // Within every limit: 6.57 times the torque needed is below the Max. Torque Factor of 20, and
    // the inertia ratio 5.92 below the warning limit 6.
    EXPECT_EQ(cell(window, 1, 1), msFctResText(383));
    // No curve: both curve boxes are empty.
    EXPECT_TRUE(child<QLabel>(*window, "imgResult_0")->pixmap().isNull());
    testing_support::saveScreenshot(*window, "frmSelect-selected-motor-entered");
}

// Set As Default makes the access methods the registered defaults, offers them to the other
// open windows, and the settings file keeps them.
TEST_F(SelectWindowTest, AccessMethodDefaultsSurviveSaveAndReopen) {
    frmSelect* window = selection(1);
    child<QTabWidget>(*window, "tabMain")->setCurrentIndex(1);
    auto* types = child<QTableWidget>(*window, "vsfMotorTypes");
    types->item(1, 1)->setCheckState(Qt::Unchecked);  // Stepper Motor (15)
    auto* makers = child<QTableWidget>(*window, "vsfManufacturers");
    // The steppers' families lose their marks at once.
    bool stepperChecked = false;
    for (int r = 0; r < makers->rowCount(); ++r)
        if (makers->item(r, 1) && makers->item(r, 1)->text().contains("Step"))
            stepperChecked |= makers->item(r, 1)->checkState() == Qt::Checked;
    EXPECT_FALSE(stepperChecked);
    // The search scope follows at once: the two stepper families are out of the eight.
    EXPECT_EQ(window->mnFctProvideDatabaseList().size(), 6u);
    messages.queueAnswer(platform::kAnswerYes);
    child<QPushButton>(*window, "cmdCommand_0")->click();
    ASSERT_EQ(messages.codes(), (std::vector<int>{4008}));
    EXPECT_EQ(gaRegisteredMotorTypes.size(), 8u);
    // Another open window took the new defaults.
    EXPECT_EQ(child<QTableWidget>(*selection(2), "vsfMotorTypes")->item(1, 1)->checkState(),
              Qt::Unchecked);

    const std::string ini = folder.file("Saved.ini");
    mSubWriteIniFile(ini);
    gaRegisteredMotorTypes = {};
    ASSERT_TRUE(mbFctReadIniFile(ini));
    ASSERT_EQ(gaRegisteredMotorTypes.size(), 8u);
    for (int i = 0; i < static_cast<int>(gaRegisteredMotorTypes.size()); ++i)
        EXPECT_NE(gaRegisteredMotorTypes[static_cast<std::size_t>(i)], "15");
}

// Without any manufacturer chosen Auto Select asks; Cancel stops it, Yes opens the access tab.
TEST_F(SelectWindowTest, MissingManufacturersAskAndCancelStops) {
    frmSelect* window = selection(2);
    const std::string before = msFctGetMotorProductKey(2);
    auto* makers = child<QTableWidget>(*window, "vsfManufacturers");
    for (int r = 0; r < makers->rowCount(); ++r)
        if (makers->item(r, 0) && (makers->item(r, 0)->flags() & Qt::ItemIsUserCheckable))
            makers->item(r, 0)->setCheckState(Qt::Unchecked);
    tool(window, "vseAccessCatalog");
    messages.queueAnswer(platform::kAnswerCancel);
    tool(window, "vseToolAutoSelect");
    EXPECT_EQ(messages.codes(), (std::vector<int>{4006}));
    EXPECT_EQ(msFctGetMotorProductKey(2), before);
    EXPECT_EQ(child<QTabWidget>(*window, "tabMain")->currentIndex(), 0);

    messages.clear();
    messages.queueAnswer(platform::kAnswerYes);
    tool(window, "vseToolAutoSelect");
    EXPECT_EQ(messages.codes(), (std::vector<int>{4006}));
    EXPECT_EQ(child<QTabWidget>(*window, "tabMain")->currentIndex(), 1);
    EXPECT_EQ(msFctGetMotorProductKey(2), before);
}

// The selected-motor view of a catalog motor whose catalog's curves cannot be read (the curve
// query orders by row number, which a table without row numbers lacks): the window warns that
// the motor is not judged and shows no verdict, rather than a verdict without the curves.
TEST_F(SelectWindowTest, UnreadableCurvesWarnAndJudgeNothing) {
    frmSelect* window = selection(1);
    const std::string key = msFctGetMotorProductKey(1);
    ASSERT_FALSE(key.empty());
    testing_support::createDatabase(
        folder.file("SampleMotors.UDB"),
        "DROP TABLE MotorPerformance; CREATE TABLE MotorPerformance (MotorID INTEGER, "
        "DriveID INTEGER, BusVoltage DOUBLE, PeakCurve YESNO, Speed DOUBLE, SpeedUnitID INTEGER, "
        "Torque DOUBLE, TorqueUnitID INTEGER, PRIMARY KEY (MotorID, DriveID, Speed)) "
        "WITHOUT ROWID;");
    messages.clear();
    tool(window, "vseSelectedMotor");
    ASSERT_EQ(messages.codes(), (std::vector<int>{2018}));
    EXPECT_EQ(messages.shown().front().textNumber, 546);
    EXPECT_EQ(foundMotorCount(window->comparedMotor()), 0);
    EXPECT_EQ(cell(window, 1, 1), "");  // no verdict
    EXPECT_TRUE(child<QLabel>(*window, "lblData_6")->text().isEmpty());
    EXPECT_EQ(msFctGetMotorProductKey(1), key);
    testing_support::saveScreenshot(*window, "frmSelect-selected-motor-unreadable");
}

// The sample catalog overwritten with other bytes while the program has it open: Auto Select
// names the file it could not read instead of saying that no motor matches, and the axis keeps
// its motor, since no motor was looked at; Calculate says the same.
TEST_F(SelectWindowTest, ACatalogThatCannotBeReadIsNamedAndTheAxisKeepsItsMotor) {
    frmSelect* window = selection(1);
    const std::string key = msFctGetMotorProductKey(1);
    ASSERT_FALSE(key.empty());
    const std::string path = folder.file("SampleMotors.UDB");
    testing_support::overwriteInPlace(path);
    messages.clear();
    autoSelect(window);
    ASSERT_EQ(messages.codes(), (std::vector<int>{2025}));
    EXPECT_EQ(messages.shown().front().textNumber, 636);
    EXPECT_EQ(messages.shown().front().additionalText, path);
    EXPECT_EQ(msFctGetMotorProductKey(1), key);
    testing_support::saveScreenshot(*window, "frmSelect-catalog-cannot-be-read");
    messages.clear();
    tool(window, "vseToolCalculate");
    EXPECT_EQ(messages.codes(), (std::vector<int>{2025}));
    EXPECT_EQ(msFctGetMotorProductKey(1), key);
}

// Beside the sample catalog a copy of it, found with it at the first run and registered after
// it, its makers renamed (and sorted after the sample's) and, where it is to match nothing, its
// motors a hundred times weaker. The sample catalog, which holds the axis motor, is then
// overwritten while the program runs, so that the first place of the search reads nothing.
struct UnreadFirst {
    const char* name;
    bool otherMatches;  // a motor of the copy meets the requirements
    int textNumber;
};

void PrintTo(const UnreadFirst& c, std::ostream* os) { *os << c.name; }

class UnreadCatalogFirst : public SelectWindowTest,
                           public ::testing::WithParamInterface<UnreadFirst> {
  protected:
    UnreadCatalogFirst()
        : SelectWindowTest([](testing_support::TempProgramFolder& folder) {
              ASSERT_TRUE(platform::copyFile(folder.file("SampleMotors.UDB"),
                                             folder.file("Zed.UDB"), false));
              std::string rows = "UPDATE ManufacturerInfo SET Name = 'Zed ' || Name;";
              if (!GetParam().otherMatches)
                  rows +=
                      "UPDATE MotorData SET MaxTorque = MaxTorque / 100, "
                      "NominalTorque = NominalTorque / 100;"
                      "UPDATE MotorPerformance SET Torque = Torque / 100;";
              testing_support::createDatabase(folder.file("Zed.UDB"), rows);
          }) {}
};

// Auto Select names the file it could not read; where no motor of the copy matches, it says
// that the result leaves that catalog out instead of saying that no motor matches, and the
// axis keeps its motor, which comes from the catalog not looked at. A matching motor of the
// copy is taken. Calculate says the same and changes no motor.
TEST_P(UnreadCatalogFirst, IsNamedAndTheAxisKeepsItsMotorUnlessAReadMotorMatches) {
    const UnreadFirst& c = GetParam();
    ASSERT_EQ(gaUserDbNames, (std::vector<std::string>{"SampleMotors.UDB", "Zed.UDB"}));
    frmSelect* window = selection(1);
    const std::string key = msFctGetMotorProductKey(1);
    tMotor motor;
    mnFctGetMotorData(1, motor);
    ASSERT_EQ(motor.MotorManufacturer.rfind("Sample ", 0), 0u) << motor.MotorManufacturer;
    const std::vector<SearchTriple> triples = axisAccessTriples(1);
    ASSERT_FALSE(triples.empty());
    EXPECT_EQ(triples.front().database, "SampleMotors.UDB");
    const std::string path = folder.file("SampleMotors.UDB");
    testing_support::overwriteInPlace(path);
    messages.clear();
    autoSelect(window);
    ASSERT_EQ(messages.codes(), (std::vector<int>{2025}));
    EXPECT_EQ(messages.shown().front().textNumber, c.textNumber);
    EXPECT_EQ(messages.shown().front().additionalText, path);
    mnFctGetMotorData(1, motor);
    const int listed = std::stoi(child<QGroupBox>(*window, "vseTable_2")->title().toStdString());
    if (c.otherMatches) {
        EXPECT_GT(listed, 0);
        EXPECT_EQ(motor.MotorManufacturer.rfind("Zed ", 0), 0u) << motor.MotorManufacturer;
    } else {
        EXPECT_EQ(listed, 0);
        EXPECT_EQ(msFctGetMotorProductKey(1), key);
        EXPECT_TRUE(child<QAction>(*window, "vseSelectedMotor")->isEnabled());
    }
    testing_support::saveScreenshot(*window, std::string("frmSelect-unread-first-") + c.name);
    const std::string taken = msFctGetMotorProductKey(1);
    messages.clear();
    tool(window, "vseToolCalculate");
    ASSERT_EQ(messages.codes(), (std::vector<int>{2025}));
    EXPECT_EQ(messages.shown().front().textNumber, c.textNumber);
    EXPECT_EQ(msFctGetMotorProductKey(1), taken);
}

INSTANTIATE_TEST_SUITE_P(Catalogs, UnreadCatalogFirst,
                         ::testing::Values(UnreadFirst{"NoOtherMotorMatches", false, 670},
                                           UnreadFirst{"AnOtherMotorMatches", true, 636}),
                         [](const auto& info) { return std::string(info.param.name); });

// Has the catalogs the program opens meanwhile wait only briefly for another program's lock.
class ShortLockWait {
  public:
    ShortLockWait() : previous_(dao::setBusyWait(std::chrono::milliseconds(50))) {}
    ~ShortLockWait() { dao::setBusyWait(previous_); }
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;

  private:
    std::chrono::milliseconds previous_;
};

// The program started with that wait, before the catalogs open.
class SelectWindowLockTest : private ShortLockWait, public SelectWindowTest {};

// The sample catalog held locked by another program longer than the wait for it: Auto Select
// names the file as held locked, not as damaged, and the axis keeps its motor; once the other
// program has let it go, the search reads it as before.
TEST_F(SelectWindowLockTest, ACatalogHeldLockedIsNamedAsSuchAndNotAsDamaged) {
    frmSelect* window = selection(1);
    const std::string key = msFctGetMotorProductKey(1);
    ASSERT_FALSE(key.empty());
    const std::string path = folder.file("SampleMotors.UDB");
    {
        testing_support::OtherProgram other(path);
        ASSERT_EQ(other.run("BEGIN EXCLUSIVE;"), "");
        messages.clear();
        autoSelect(window);
        ASSERT_EQ(messages.codes(), (std::vector<int>{2025}));
        EXPECT_EQ(messages.shown().front().textNumber, 685);
        EXPECT_EQ(messages.shown().front().additionalText, path);
        EXPECT_EQ(msFctGetMotorProductKey(1), key);
        testing_support::saveScreenshot(*window, "frmSelect-catalog-held-locked");
    }
    messages.clear();
    autoSelect(window);
    EXPECT_TRUE(messages.codes().empty());
    EXPECT_EQ(msFctGetMotorProductKey(1), "CS-60-04");
}

// The label above the overview names the motor whose figures the overview shows: a clicked row's
// motor over the search results, the axis motor in the selected-motor view, none on an empty row.
TEST_F(SelectWindowTest, MotorLabelNamesTheMotorTheOverviewShows) {
    frmSelect* window = selection(1);
    autoSelect(window);
    const std::string axisMotor = msFctGetMotorProductKey(1);
    ASSERT_EQ(axisMotor, "CS-60-04");
    const QLabel* label = child<QLabel>(*window, "lblMotor");
    const MotorSearchResult expected = expectedSearch(1);
    int other = 0;
    for (int row = 1; row <= foundMotorCount(expected.found) && other == 0; ++row)
        if (!cell(window, row, 3).empty() && cell(window, row, 3) != axisMotor) other = row;
    ASSERT_GT(other, 0);
    const std::string otherKey = cell(window, other, 3);
    double otherMaxSpeed = 0;
    for (const tFoundMotor& found : expected.found)
        if (found.ProductKey == otherKey) otherMaxSpeed = found.MaxSpeed;
    ASSERT_GT(otherMaxSpeed, 0);

    QTableWidget* motors = list(window);
    motors->scrollToItem(motors->item(other - 1, 3));
    QTest::mouseClick(motors->viewport(), Qt::LeftButton, {},
                      motors->visualItemRect(motors->item(other - 1, 3)).center());
    ASSERT_EQ(motors->currentRow() + 1, other);
    EXPECT_EQ(label->text().toStdString(), otherKey);
    // The catalog holds speeds in revolutions per second; the overview shows rpm.
    expectFigure(*window, 3, 60 * otherMaxSpeed, "rpm");
    testing_support::saveScreenshot(*window, "frmSelect-clicked-row");
    // The axis motor's product key edited in the design window does not rename the motor shown.
    mainDesignWindowLinks().updateMotorLabel(1, "CS-60-05");
    EXPECT_EQ(label->text().toStdString(), otherKey);

    // A row without a motor: the overview shows no motor, and the label names none.
    const int empty = foundMotorCount(expected.found) + 1;
    ASSERT_LE(empty, motors->rowCount());
    motors->scrollToBottom();
    const QRect emptyRow(motors->columnViewportPosition(3), motors->rowViewportPosition(empty - 1),
                         motors->columnWidth(3), motors->rowHeight(empty - 1));
    QTest::mouseClick(motors->viewport(), Qt::LeftButton, {}, emptyRow.center());
    ASSERT_EQ(motors->currentRow() + 1, empty);
    EXPECT_EQ(child<QLabel>(*window, "lblData_3")->text().toStdString(), "-");
    EXPECT_EQ(label->text().toStdString(), "");

    tool(window, "vseSelectedMotor");
    EXPECT_EQ(label->text().toStdString(), axisMotor);
    expectFigure(*window, 3, kDemoOverview[0].maxSpeed, "rpm");
}

// Auto Select on an axis that fails its check warns and takes nothing over: the axis keeps
// the motor it has, not the optimum of the list shown before.
TEST_F(SelectWindowTest, FailedAxisCheckTakesNothingOver) {
    frmSelect* window = selection(1);
    autoSelect(window);
    ASSERT_FALSE(msFctGetMotorProductKey(1).empty());
    tMotor motor;
    mnFctGetMotorData(1, motor);
    motor.MotorProductKey = "W-1";
    mSubSetMotorData(1, motor, false);
    mSubSetMechanismParameterValue(1, 0, 0, 0);
    std::string report;
    ASSERT_FALSE(mbFctCheckAxis(1, report));
    messages.clear();
    tool(window, "vseToolAutoSelect");
    EXPECT_EQ(messages.codes(), (std::vector<int>{2015}));
    EXPECT_EQ(msFctGetMotorProductKey(1), "W-1");
    EXPECT_FALSE(child<QAction>(*window, "vseToolSelect")->isEnabled());
}

// Select takes the current row's motor into the axis and colours its row; selecting the
// optimum afterwards takes the colour off the row selected before.
TEST_F(SelectWindowTest, SelectTakesTheCurrentRowAndMovesItsColour) {
    frmSelect* window = selection(1);
    autoSelect(window);
    const int optimumRow = list(window)->currentRow() + 1;
    const int other = optimumRow == 1 ? 2 : 1;
    list(window)->setCurrentCell(other - 1, 0);
    messages.clear();
    tool(window, "vseToolSelect");
    EXPECT_EQ(msFctGetMotorProductKey(1), cell(window, other, 3));
    EXPECT_EQ(child<QLabel>(*window, "lblMotor")->text().toStdString(), cell(window, other, 3));
    EXPECT_EQ(list(window)->item(other - 1, 2)->background().color(), QColor(204, 200, 153));
    EXPECT_EQ(list(window)->item(optimumRow - 1, 2)->background().color(), QColor(204, 255, 153));

    list(window)->setCurrentCell(optimumRow - 1, 0);
    tool(window, "vseToolSelect");
    EXPECT_EQ(msFctGetMotorProductKey(1), cell(window, optimumRow, 3));
    EXPECT_NE(list(window)->item(other - 1, 2)->background().color(), QColor(204, 200, 153));
    EXPECT_EQ(list(window)->item(optimumRow - 1, 2)->background().color(), QColor(204, 255, 153));

    // No data row: a beep only.
    list(window)->setCurrentCell(30, 0);
    tool(window, "vseToolSelect");
    EXPECT_EQ(msFctGetMotorProductKey(1), cell(window, optimumRow, 3));
}

// With a Max. Torque Factor of 1 no motor's torques lie in range and none qualifies: the first
// row is the fallback, the search warns with its analysis, Calculate leaves the axis motor and
// a sort neither warns nor changes it.
TEST_F(SelectWindowTest, FallbackWarnsOnSearchOnlyAndNeverChangesTheAxis) {
    const double factor = gdMaxTorqueFactor;
    gdMaxTorqueFactor = 1;
    frmSelect* window = selection(3);
    const std::string before = msFctGetMotorProductKey(3);
    tool(window, "vseAccessCatalog");
    child<QRadioButton>(*window, "optShowMode_0")->click();  // Show All Motors
    messages.clear();
    tool(window, "vseToolCalculate");
    EXPECT_EQ(messages.codes(), (std::vector<int>{2017}));
    EXPECT_EQ(list(window)->currentRow(), 0);
    EXPECT_EQ(msFctGetMotorProductKey(3), before);
    messages.clear();
    tool(window, "SortTorque");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(msFctGetMotorProductKey(3), before);
    gdMaxTorqueFactor = factor;
}

// The selected-motor view of an axis without a motor shows the requirements alone and hands
// over to the search results, ready for Auto Select.
TEST_F(SelectWindowTest, SelectedMotorViewWithoutAMotorTurnsToTheSearch) {
    frmSelect* window = selection(2);
    mSubClearMotorData(2);
    window->mSubUpdateSelectedMotor();
    EXPECT_EQ(child<QLabel>(*window, "lblData_3")->text().toStdString(), "-");
    EXPECT_EQ(child<QLabel>(*window, "lblData_9")->text().toStdString(), "-");
    EXPECT_TRUE(child<QLabel>(*window, "lblData_6")->text().isEmpty());
    EXPECT_FALSE(child<QLabel>(*window, "lblData_0")->text().isEmpty());
    EXPECT_TRUE(child<QAction>(*window, "vseToolAutoSelect")->isEnabled());
    EXPECT_FALSE(child<QAction>(*window, "vseToolSelect")->isEnabled());
    EXPECT_TRUE(child<QAction>(*window, "vseAccessCatalog")->isChecked());
    EXPECT_FALSE(child<QAction>(*window, "vseSelectedMotor")->isEnabled());
}

// An axis that comes with its motor opens in the selected-motor view, where neither Select nor
// Auto Select can act on a search: both are off until Access Databases turns to the search, so a
// click on them can neither pass unanswered nor empty the axis motor.
TEST_F(SelectWindowTest, SelectedMotorViewOffersSelectAndAutoSelectOnlyAfterAccessDatabases) {
    frmSelect* window = selection(1);
    const std::string axisMotor = msFctGetMotorProductKey(1);
    ASSERT_FALSE(axisMotor.empty());
    auto* bar = child<QToolBar>(*window, "ActiveBar1");
    const auto press = [window, bar](const char* name) {
        QWidget* button = bar->widgetForAction(child<QAction>(*window, name));
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
    EXPECT_TRUE(child<QAction>(*window, "vseSelectedMotor")->isChecked());
    EXPECT_FALSE(child<QAction>(*window, "vseToolSelect")->isEnabled());
    EXPECT_FALSE(child<QAction>(*window, "vseToolAutoSelect")->isEnabled());
    EXPECT_TRUE(child<QAction>(*window, "vseAccessCatalog")->isEnabled());
    testing_support::saveScreenshot(*window, "frmSelect-opened-with-axis-motor");
    press("vseToolAutoSelect");
    press("vseToolSelect");
    EXPECT_EQ(msFctGetMotorProductKey(1), axisMotor);
    EXPECT_EQ(child<QLabel>(*window, "lblMotor")->text().toStdString(), axisMotor);

    press("vseAccessCatalog");
    EXPECT_TRUE(child<QAction>(*window, "vseToolAutoSelect")->isEnabled());
    EXPECT_FALSE(child<QAction>(*window, "vseToolSelect")->isEnabled());
    press("vseToolAutoSelect");
    EXPECT_TRUE(child<QAction>(*window, "vseToolSelect")->isEnabled());
    EXPECT_EQ(msFctGetMotorProductKey(1), axisMotor);  // the sample's motor is the optimum
    EXPECT_TRUE(messages.shown().empty());
}

// The two holding-brake boxes always agree and hand the choice to the profile window; the
// profile window's setting changes both.
TEST_F(SelectWindowTest, BrakeBoxesMirrorEachOther) {
    frmSelect* window = selection(1);
    auto* access = child<QCheckBox>(*window, "chkBrake_0");
    auto* selectionBox = child<QCheckBox>(*window, "chkBrake_1");
    ASSERT_TRUE(gbHoldingBrake);
    EXPECT_TRUE(selectionBox->isVisibleTo(window));
    const bool before = access->isChecked();
    selectionBox->click();
    EXPECT_EQ(access->isChecked(), !before);
    EXPECT_EQ(selectionBox->isChecked(), !before);
    // The profile window took the choice over into the axis.
    EXPECT_EQ(mbFctGetBrakeAppliedAtZeroSpeed(1), !before);
    window->mSubSetBrakeOption(before ? 1 : 0);
    EXPECT_EQ(access->isChecked(), before);
    EXPECT_EQ(selectionBox->isChecked(), before);
}

// The brake boxes and the profile window's brake tool show the axis's one option: a click on
// either changes the axis and the other follows; the windows of another axis stay as they were.
TEST_F(SelectWindowTest, TheBrakeBoxesAndTheProfileWindowsBrakeToolFollowEachOther) {
    frmSelect* window = selection(1);
    frmSelect* other = selection(2);
    ASSERT_NE(other, nullptr);
    AxisWindow* profile = axisWindow(AxisWindowKind::Profile, 1);
    ASSERT_NE(profile, nullptr);
    profile->Form_Activate();
    auto* brakeTool = child<QAction>(*profile, "vseBrakeOption");
    auto* box = child<QCheckBox>(*window, "chkBrake_1");
    const bool otherBox = child<QCheckBox>(*other, "chkBrake_1")->isChecked();
    const bool before = box->isChecked();

    box->click();
    EXPECT_EQ(mbFctGetBrakeAppliedAtZeroSpeed(1), !before);
    EXPECT_EQ(brakeTool->isChecked(), !before);
    brakeTool->trigger();
    EXPECT_EQ(mbFctGetBrakeAppliedAtZeroSpeed(1), before);
    EXPECT_EQ(box->isChecked(), before);
    EXPECT_EQ(child<QCheckBox>(*window, "chkBrake_0")->isChecked(), before);
    EXPECT_EQ(child<QCheckBox>(*other, "chkBrake_1")->isChecked(), otherBox);
}

// The motor Auto Select takes is handed to the axis's design window with the brake as the boxes
// say, so that its motor table shows the brake's inertia only with it.
TEST_F(SelectWindowTest, TheTakenMotorIsHandedOnWithTheBrakeAsTheBoxesSay) {
    frmSelect* window = selection(1);
    std::vector<std::pair<int, AxisChange>> heard;
    QObject listening;
    QObject::connect(&axisNotifier(), &AxisNotifier::axisChanged, &listening,
                     [&heard](int nAxisID, AxisChange change) {
                         if (change == AxisChange::MotorTakenWithBrake ||
                             change == AxisChange::MotorTakenWithoutBrake)
                             heard.emplace_back(nAxisID, change);
                     });
    auto* box = child<QCheckBox>(*window, "chkBrake_1");
    for (const bool brake : {true, false}) {
        if (box->isChecked() != brake) box->click();
        heard.clear();
        autoSelect(window);
        EXPECT_EQ(msFctGetMotorProductKey(1), "CS-60-04");
        const AxisChange expected =
            brake ? AxisChange::MotorTakenWithBrake : AxisChange::MotorTakenWithoutBrake;
        EXPECT_EQ(heard, (std::vector<std::pair<int, AxisChange>>{{1, expected}})) << brake;
    }
}

// The Access Methods tab holds the five bottom tools off and gives them back as they were;
// Safety Factors and Help stay. Access Databases empties the list: Select then takes nothing
// although the rows are still shown.
TEST_F(SelectWindowTest, TabsKeepTheToolsAndAccessDatabasesEmptiesTheList) {
    frmSelect* window = selection(1);
    autoSelect(window);
    const char* tools[] = {"vseToolSelect", "vseToolAutoSelect", "vseToolCalculate",
                           "vseAccessCatalog", "vseSelectedMotor"};
    child<QAction>(*window, "vseToolCalculate")->setEnabled(false);
    std::vector<bool> before;
    for (const char* name : tools) before.push_back(child<QAction>(*window, name)->isEnabled());
    auto* tabs = child<QTabWidget>(*window, "tabMain");
    tabs->setCurrentIndex(1);
    for (const char* name : tools) EXPECT_FALSE(child<QAction>(*window, name)->isEnabled());
    EXPECT_TRUE(child<QAction>(*window, "vseToolSafetyFactors")->isEnabled());
    EXPECT_TRUE(child<QAction>(*window, "vseToolHelp")->isEnabled());
    tabs->setCurrentIndex(0);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(child<QAction>(*window, tools[i])->isEnabled(), before[i]) << tools[i];
    child<QAction>(*window, "vseToolCalculate")->setEnabled(true);

    const std::string axisMotor = msFctGetMotorProductKey(1);
    tool(window, "vseAccessCatalog");
    EXPECT_FALSE(cell(window, 3, 3).empty());
    list(window)->setCurrentCell(2, 0);
    tool(window, "vseToolSelect");
    EXPECT_EQ(msFctGetMotorProductKey(1), axisMotor);
}

// Help opens the page of the tab shown: the selection or the selection methods.
TEST_F(SelectWindowTest, HelpFollowsTheTab) {
    frmSelect* window = selection(1);
    std::vector<std::string> opened;
    const platform::UrlOpener previous = platform::setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    tool(window, "vseToolHelp");
    child<QTabWidget>(*window, "tabMain")->setCurrentIndex(1);
    tool(window, "vseToolHelp");
    platform::setUrlOpener(previous);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("Motor_Selection"), std::string::npos);
    EXPECT_NE(opened[1].find("Selection Methods"), std::string::npos);
}

// The program as shipped, with its own progress window.
class ShippedSelectWindowTest : public testing_support::MainWindowTest {
  protected:
    ShippedSelectWindowTest() {
        installProgressWindow();
        queueOpenFirstRecentFile();
        start();
    }
    ~ShippedSelectWindowTest() override {
        unloadProgressWindow();
        setProgressDisplay(nullptr);
    }
    std::vector<QWidget*> visibleTopLevelWindows() const {
        std::vector<QWidget*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible()) shown.push_back(widget);
        return shown;
    }
};

// Every manufacturer of every registered catalog is searched: the sample axis 1 keeps the
// Corvid motor it was sized with, and the list holds the motors of all three sample makers.
TEST_F(ShippedSelectWindowTest, AutoSelectSearchesEveryManufacturer) {
    auto* window = qobject_cast<frmSelect*>(axisWindow(AxisWindowKind::Select, 1));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(msFctGetMotorProductKey(1), "CS-60-04");
    // The user chooses catalogs and access methods.
    EXPECT_TRUE(find<QAction>("mnuFileFunction_8")->isVisible());
    EXPECT_TRUE(child<QTabWidget>(*window, "tabMain")->tabBar()->isVisibleTo(window));

    child<QAction>(*window, "vseAccessCatalog")->trigger();
    child<QAction>(*window, "vseToolAutoSelect")->trigger();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(msFctGetMotorProductKey(1), "CS-60-04");
    auto* motors = child<QTableWidget>(*window, "vsfMotorList");
    std::set<std::string> makers;
    for (int r = 0; r < motors->rowCount() && motors->item(r, 2); ++r)
        makers.insert(motors->item(r, 2)->text().toStdString());
    EXPECT_EQ(makers, (std::set<std::string>{"Sample Arcturus Motion", "Sample Borealis Drives",
                                             "Sample Corvid Electric"}));
    testing_support::saveScreenshot(*window, "frmSelect-demo-axis-1-after-auto-select-shipped");
}

// The progress window goes when its search ends: afterwards the main window is the only window
// on the screen, after Auto Select as after Calculate.
TEST_F(ShippedSelectWindowTest, NoProgressWindowStaysAfterASearch) {
    auto* window = qobject_cast<frmSelect*>(axisWindow(AxisWindowKind::Select, 1));
    ASSERT_NE(window, nullptr);
    child<QAction>(*window, "vseAccessCatalog")->trigger();
    for (const char* command : {"vseToolAutoSelect", "vseToolCalculate"}) {
        child<QAction>(*window, command)->trigger();
        EXPECT_EQ(visibleTopLevelWindows(), (std::vector<QWidget*>{this->window.get()})) << command;
    }
    EXPECT_TRUE(messages.shown().empty());
}

// A customised installation (its system database switches the mode on): no tab captions, the
// motor technology filter instead of the show modes, and each registered catalog searched with
// the families of its first manufacturer.
class CustomisedSelectWindowTest : public testing_support::MainWindowTest {
  protected:
    CustomisedSelectWindowTest() {
        testing_support::createDatabase(folder.file("Quantello.Mdb"),
                                        "UPDATE FunctionalitySettings SET Customization = -1;");
        queueOpenFirstRecentFile();
        start();
    }
};

TEST_F(CustomisedSelectWindowTest, SearchesTheFirstManufacturerOfEachCatalog) {
    ASSERT_TRUE(gbCustomization);
    auto* window = qobject_cast<frmSelect*>(axisWindow(AxisWindowKind::Select, 1));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(child<QTabWidget>(*window, "tabMain")->tabBar()->isVisibleTo(window));
    EXPECT_FALSE(child<QRadioButton>(*window, "optShowMode_0")->isVisibleTo(window));
    auto* technologies = child<QComboBox>(*window, "cboMotorTechnologies");
    EXPECT_TRUE(technologies->isVisibleTo(window));
    EXPECT_EQ(technologies->itemText(0).toStdString(), " " + msFctResText(592));
    const std::vector<SearchTriple> triples = window->mnFctProvideDatabaseList();
    ASSERT_EQ(triples.size(), 3u);  // Arcturus: servo, step and torque families
    for (const SearchTriple& t : triples) EXPECT_EQ(t.manufacturer, "Sample Arcturus Motion");

    child<QAction>(*window, "vseAccessCatalog")->trigger();
    child<QAction>(*window, "vseToolAutoSelect")->trigger();
    auto* motors = child<QTableWidget>(*window, "vsfMotorList");
    ASSERT_NE(motors->item(0, 2), nullptr);
    for (int r = 0; r < motors->rowCount() && motors->item(r, 2); ++r)
        EXPECT_EQ(motors->item(r, 2)->text().toStdString(), "Sample Arcturus Motion");
    testing_support::saveScreenshot(*window, "frmSelect-customised-after-auto-select");
}

}  // namespace
