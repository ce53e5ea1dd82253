// The parameter tables and motor commands inside the axis design window, over the vertical lift
// of "Demo.Dat" (axis 2: a brake at the motor, then a 4 mm/rev leadscrew lifting 40 kg).

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/ui/FormHelpers.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/foundation/ui/basScreenControl.h"
#include "sizing/ui/design/DesignParameterPanel.h"
#include "sizing/ui/main/DesignWindowLinks.h"
#include "sizing/ui/main/frmAnalysis.h"
#include "sizing/ui/profile/frmProfile.h"
#include "sizing/ui/select/frmSelect.h"
#include "tests/sizing/ui/design/DesignWindowFixture.h"
#include "tests/sizing/ui/design/GridDriving.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

namespace {

using testing_support::child;

constexpr int kLift = 2;
constexpr int kLeadscrewPosition = 1;

class DemoDesignWindow : public testing_support::DesignWindowTest {
  protected:
    void SetUp() override {
        DesignWindowTest::SetUp();
        unitSystem_ = gnUnitSystem;
        gnUnitSystem = 1;  // the sample is a Metric application
        ASSERT_TRUE(mbFctReadApplicationFile(gsAppPath + "Demo.Dat"));
        gaUserDbNames = {"SampleMotors.UDB"};
        ASSERT_TRUE(mbFctOpenCatalogDatabases(false));
    }

    void TearDown() override {
        mSubCloseCatalogDatabases(false);
        gaUserDbNames = {};
        gnUnitSystem = unitSystem_;
        DesignWindowTest::TearDown();
    }

    // Opens the design window of the lift's slot as the main window does.
    frmAxisDesign& openLift() {
        while (mnFctFindFreeAxisSlot(false) <= kLift) mnFctFindFreeAxisSlot(true);
        auto* window = new frmAxisDesign;
        QMdiSubWindow* frame = area.addSubWindow(window);
        axisWindows(AxisWindowKind::Design)[kLift] = window;
        window->setTag(QString::number(kLift));
        frame->resize(1100, 860);
        frame->show();
        window->Form_Activate();
        return *window;
    }

    static QTableWidget* grid(frmAxisDesign& window, const char* name) {
        return child<QTableWidget>(window, name);
    }

    testing_support::ScriptedMessages messages;

  private:
    int unitSystem_ = 0;
};

TEST_F(DemoDesignWindow, MotorAndLeadscrewTablesOfTheLift) {
    frmAxisDesign& window = openLift();
    // The first activation selects the motor: its tables show the file's AX-040.
    ASSERT_TRUE(window.isMotorSelected());
    EXPECT_EQ(grid(window, "vsfMotor")->item(0, 1)->text(), QStringLiteral("6000"));
    EXPECT_EQ(grid(window, "vsfMotorInfo")->item(1, 1)->text(), QStringLiteral("AX-040"));
    EXPECT_EQ(grid(window, "vsfLoad")->item(0, 2)->text(), QStringLiteral("40"));
    EXPECT_TRUE(grid(window, "vsfMotor")->isVisible());
    testing_support::saveScreenshot(window, "frmAxisDesign-vertical-axis-motor");

    clickPosition(window, kLeadscrewPosition);
    ASSERT_EQ(window.selectedPosition(), kLeadscrewPosition);
    EXPECT_TRUE(grid(window, "vsfMechanism")->isVisible());
    EXPECT_FALSE(grid(window, "vsfMotor")->isVisible());
    EXPECT_EQ(grid(window, "vsfMechanism")->item(0, 2)->text(), QStringLiteral("20"));
    EXPECT_EQ(grid(window, "vsfMechanism")->item(3, 3)->text(), QStringLiteral("mm/rev"));
    EXPECT_EQ(window.tool("Mechanism")->text().toStdString(), msFctResText(10));
    EXPECT_FALSE(window.tool("Inertia")->text().isEmpty());
    EXPECT_TRUE(window.tool("True")->isVisible() != window.tool("False")->isVisible());
    testing_support::saveScreenshot(window, "frmAxisDesign-vertical-axis-leadscrew");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DemoDesignWindow, ParameterRowsFollowTheWindowsHeight) {
    frmAxisDesign& window = openLift();
    clickPosition(window, kLeadscrewPosition);
    tMechanism leadscrew;
    const int used = mnFctGetMechanism(kLift, kLeadscrewPosition, leadscrew);
    ASSERT_EQ(used, 12);  // diameter, length, density, lead, ..., terminal velocity
    QTableWidget* table = grid(window, "vsfMechanism");
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    // Too low for the 12 rows: exactly 12 rows and a scroll bar to reach them.
    frame->resize(1100, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->rowCount(), used);
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    testing_support::saveScreenshot(window, "frmAxisDesign-leadscrew-rows-scroll");
    // Tall enough: the rows below the leadscrew's stay empty and fill the table; no scroll bar.
    frame->resize(1100, 1400);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->rowCount(), 49);
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(table->item(used - 1, 1)->text().toStdString(),
              msFctResText(leadscrew.MechanismData[static_cast<std::size_t>(used - 1)].TextID));
    EXPECT_TRUE(table->item(used, 1)->text().isEmpty());
    testing_support::saveScreenshot(window, "frmAxisDesign-leadscrew-rows-full");
    // And back.
    frame->resize(1100, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->rowCount(), used);
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// Where a widget stands in the design window, in pixels.
QRect placeIn(const QWidget& window, const QWidget& widget) {
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

// The line just under a table row (the row as the table's model counts it), in the window.
int lineUnderRow(const QWidget& window, QTableWidget* table, int modelRow) {
    const QRect row = table->visualRect(table->model()->index(modelRow, 0));
    return table->viewport()->mapTo(&window, row.bottomLeft()).y() + 1;
}

// The panel stands within the window's room down to 420 twips above its bottom edge, unless
// that would leave it below its least height of 800 twips.
void expectWithinTheRoom(const QWidget& window, const QRect& panel) {
    const int room = window.height() - px(420);
    EXPECT_TRUE(panel.y() + panel.height() <= room || panel.height() == px(800))
        << panel.y() << " + " << panel.height() << " against " << room;
    EXPECT_GE(panel.height(), px(800));
}

TEST_F(DemoDesignWindow, LookupListOpensUnderTheRowThatAskedForIt) {
    frmAxisDesign& window = openLift();
    clickPosition(window, kLeadscrewPosition);
    QTableWidget* table = grid(window, "vsfMechanism");
    design_testing::clickCell(table, 4, 0);  // "?" of the efficiency
    auto* box = child<QWidget>(window, "vseListBox");
    ASSERT_TRUE(box->isVisible());
    QTableWidget* efficiencies = grid(window, "vsfEfficiency");
    ASSERT_TRUE(efficiencies->isVisible());
    testing_support::saveScreenshot(window, "frmAxisDesign-lookup-open");
    const QRect panel = placeIn(window, *box);
    // Over the table from its left edge, its top on the line just under the efficiency row.
    EXPECT_EQ(panel.y(), lineUnderRow(window, table, 4));
    EXPECT_EQ(panel.x(), placeIn(window, *table).x());
    expectWithinTheRoom(window, panel);
    // The row that asked stays in sight above the panel; the rows before it too.
    EXPECT_LE(lineUnderRow(window, table, 4), panel.y());
    // The header names the list's columns as they are.
    EXPECT_EQ(efficiencies->horizontalHeaderItem(0)->text(), QStringLiteral("Mechanism"));
    EXPECT_EQ(efficiencies->horizontalHeaderItem(1)->text(), QStringLiteral("Efficiency"));

    int ballScrew = -1;
    for (int r = 0; r < efficiencies->rowCount(); ++r)
        if (efficiencies->item(r, 0)->text() == QStringLiteral("Ball screw")) ballScrew = r;
    ASSERT_GE(ballScrew, 0);
    design_testing::doubleClickCell(efficiencies, ballScrew, 0);
    // " 90 %" gives 90.
    EXPECT_EQ(grid(window, "vsfMechanism")->item(4, 2)->text(), QStringLiteral("90"));
    tMechanism leadscrew;
    mnFctGetMechanism(kLift, kLeadscrewPosition, leadscrew);
    EXPECT_EQ(leadscrew.MechanismData[4].Data, 90);
    EXPECT_FALSE(box->isVisible());
}

// A rotary table with gear has 18 parameters: its last one, the density of the gear (row 18),
// is reached by scrolling the table.
TEST_F(DemoDesignWindow, LookupListOpensUnderAScrolledRow) {
    constexpr int kTurntable = 4;
    frmAxisDesign& window = openWindow(kTurntable, {kRotaryTableWithGear});
    qobject_cast<QMdiSubWindow*>(window.parentWidget())->resize(1100, 760);
    QCoreApplication::processEvents();
    clickPosition(window, 0);
    QTableWidget* table = grid(window, "vsfMechanism");
    ASSERT_GE(table->rowCount(), 18);
    ASSERT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    table->scrollToBottom();
    QCoreApplication::processEvents();
    ASSERT_GT(table->rowAt(0), 0);  // scrolled: the first rows are out of sight
    ASSERT_EQ(table->item(17, 0)->text(), QStringLiteral("?"));
    design_testing::clickCell(table, 17, 0);
    auto* box = child<QWidget>(window, "vseListBox");
    ASSERT_TRUE(box->isVisible());
    QTableWidget* densities = grid(window, "vsfDensity");
    ASSERT_TRUE(densities->isVisible());
    testing_support::saveScreenshot(window, "frmAxisDesign-lookup-under-scrolled-row");
    const QRect panel = placeIn(window, *box);
    EXPECT_EQ(panel.y(), lineUnderRow(window, table, 17));
    EXPECT_EQ(panel.x(), placeIn(window, *table).x());
    expectWithinTheRoom(window, panel);
    EXPECT_EQ(densities->horizontalHeaderItem(0)->text(), QStringLiteral("Material"));

    int steel = -1;
    for (int r = 0; r < densities->rowCount(); ++r)
        if (densities->item(r, 0)->text().startsWith(QStringLiteral("Steel"))) steel = r;
    ASSERT_GE(steel, 0);
    const double metric = mnFctLocaleVal(densities->item(steel, 1)->text().toStdString());
    design_testing::doubleClickCell(densities, steel, 0);
    tMechanism turntable;
    mnFctGetMechanism(kTurntable, 0, turntable);
    // The value goes into row 18 (parameter 17), the row that asked, in g/cm³.
    EXPECT_DOUBLE_EQ(turntable.MechanismData[17].Data, metric);
    EXPECT_EQ(table->item(17, 2)->text().toStdString(), msFctFormatValue(metric));
}

TEST_F(DemoDesignWindow, LoadLookupListStandsBesideTheLoadTableLevelWithItsTop) {
    frmAxisDesign& window = openLift();
    auto* load = child<QComboBox>(window, "cboLoad");
    const int cylinder = 2;  // Solid Cylinder: its density in row 3
    load->setCurrentIndex(cylinder);
    emit load->activated(cylinder);
    ASSERT_EQ(mnFctGetLoadIdentifier(kLift), kSolidCylinderLoad);
    QTableWidget* table = grid(window, "vsfLoad");
    design_testing::clickCell(table, 2, 0);
    auto* box = child<QWidget>(window, "vseListBox");
    ASSERT_TRUE(box->isVisible());
    testing_support::saveScreenshot(window, "frmAxisDesign-load-lookup-open");
    const QRect panel = placeIn(window, *box);
    const QRect rows = placeIn(window, *table);
    EXPECT_EQ(panel.y(), rows.y());
    // Beside the table, not over it: every row of the load stays in sight.
    EXPECT_LE(panel.right(), rows.left());
    expectWithinTheRoom(window, panel);
}

TEST_F(DemoDesignWindow, PickingAMotorWhileAMechanismIsSelectedShowsTheMotor) {
    frmAxisDesign& window = openLift();
    clickPosition(window, kLeadscrewPosition);
    testing_support::DialogScript script;
    script.queue([](QDialog& dialog) {
        auto* motors = child<QListWidget>(dialog, "lstMotors");
        auto* family = child<QComboBox>(dialog, "cboProductFamily");
        const int servo = family->findText(QStringLiteral("AX Servo"));
        ASSERT_GE(servo, 0);
        family->setCurrentIndex(servo);
        emit family->activated(servo);
        const auto found = motors->findItems(QStringLiteral("AX-020"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        motors->setCurrentItem(found[0]);
        emit motors->itemDoubleClicked(found[0]);  // a double click picks it
    });
    clickTool(window, "Database");
    EXPECT_TRUE(window.isMotorSelected());
    EXPECT_EQ(grid(window, "vsfMotorInfo")->item(1, 1)->text(), QStringLiteral("AX-020"));
    EXPECT_EQ(msFctGetMotorProductKey(kLift), "AX-020");
}

TEST_F(DemoDesignWindow, AnalyzeAndClearMotorFromTheTopToolBar) {
    frmAxisDesign& window = openLift();
    const DesignWindowLinks previous = setDesignWindowLinks(mainDesignWindowLinks());
    QString shown;
    testing_support::DialogScript script;
    script.queue([&shown](QDialog& dialog) {
        shown = child<QPlainTextEdit>(dialog, "txtAnalysis")->toPlainText();
        dialog.accept();
    });
    clickTool(window, "vseToolAnalyze");
    setDesignWindowLinks(previous);
    QString expected = QString::fromStdString(msFctAxisAnalysisReport(kLift));
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(shown, expected);

    clickTool(window, "ClearMotor");
    EXPECT_EQ(msFctGetMotorProductKey(kLift), "");
    EXPECT_EQ(grid(window, "vsfMotorInfo")->item(1, 1)->text(), QString());
    EXPECT_EQ(grid(window, "vsfMotor")->item(0, 1)->text(), QStringLiteral("0"));
}

TEST_F(DemoDesignWindow, MotorLabelReachesTheSelectionWindowOfTheAxis) {
    openLift();
    auto* select = new frmSelect;
    area.addSubWindow(select);
    axisWindows(AxisWindowKind::Select)[kLift] = select;
    select->setTag(QString::number(kLift));
    mainDesignWindowLinks().updateMotorLabel(kLift, "AX-09");
    EXPECT_EQ(child<QLabel>(*select, "lblMotor")->text(), QStringLiteral("AX-09"));
    // Another axis has no selection window: nothing happens.
    mainDesignWindowLinks().updateMotorLabel(kLift + 1, "AX-10");
}

TEST_F(DemoDesignWindow, BrakeOptionReachesTheProfileWindowOfTheAxis) {
    openLift();
    auto* profile = new frmProfile;
    area.addSubWindow(profile);
    axisWindows(AxisWindowKind::Profile)[kLift] = profile;
    profile->setTag(QString::number(kLift));
    mainDesignWindowLinks().setBrakeOption(kLift, 1);
    EXPECT_TRUE(findAxis(kLift)->BrakeAppliedAtZeroSpeed);
    mainDesignWindowLinks().setBrakeOption(kLift, 0);
    EXPECT_FALSE(findAxis(kLift)->BrakeAppliedAtZeroSpeed);
}

TEST_F(DemoDesignWindow, LinearActuatorToolIsOfferedOnlyWithTheComponentDatabase) {
    ASSERT_FALSE(gbComponentDB);
    frmAxisDesign& window = openLift();
    ASSERT_NE(window.tool("FESTO"), nullptr);
    EXPECT_FALSE(window.tool("FESTO")->isVisible());
    EXPECT_FALSE(window.tool("FESTO")->isEnabled());
}

}  // namespace
