// The parameter tables and motor commands inside the axis design window, over the vertical lift
// of "Demo.Dat" (axis 2: a brake at the motor, then a 4 mm/rev leadscrew lifting 40 kg).

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/frmMessageDisplay.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/ui/design/DesignParameterPanel.h"
#include "sizing/ui/frame/AxisNotifier.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/main/DesignWindowLinks.h"
#include "sizing/ui/main/frmAnalysis.h"
#include "sizing/ui/profile/frmProfile.h"
#include "sizing/ui/select/frmSelect.h"
#include "tests/sizing/ui/NumberEntry.h"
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

// ---- Keys typed into the tables as a user types them, in the machine's locale and a German one

using testing_support::TypingLocale;

class TypedEntries : public DemoDesignWindow, public ::testing::WithParamInterface<TypingLocale> {
  protected:
    // Clicks the Data cell of a row (as the grid's model counts it; column 1 in the motor table,
    // 2 in the others) and types the keys at once
    // into the editor that opens; Enter ends the entry when asked.
    QWidget* type(frmAxisDesign& window, const char* gridName, int row, const QString& keys,
                  bool enter = true, int column = 2) {
        QTableWidget* table = grid(window, gridName);
        design_testing::clickCell(table, row, column);
        QWidget* editor = design_testing::openEditor(table);
        if (editor == nullptr) return nullptr;
        QTest::keyClicks(editor, keys);
        if (enter) QTest::keyClick(editor, Qt::Key_Return);
        return editor;
    }
    static double loadWeight() {
        tParameter weight;
        mbFctGetLoadParameter(kLift, 0, weight);
        return weight.Data;
    }
    static double leadscrewValue(int slot) {
        tMechanism leadscrew;
        mnFctGetMechanism(kLift, kLeadscrewPosition, leadscrew);
        return leadscrew.MechanismData[static_cast<std::size_t>(slot)].Data;
    }
    static double motorValue(int slot) {
        tParameter value;
        mbFctGetMotorParameter(kLift, slot, value);
        return value.Data;
    }
    // The value a cell of the lift's tables stands for (the row as the grid's model counts it).
    static double stored(const char* gridName, int row) {
        const std::string name = gridName;
        if (name == "vsfMotor") return motorValue(row);
        return name == "vsfLoad" ? loadWeight() : leadscrewValue(row);
    }
    // The editor open in a grid, if any, closed without storing what it holds.
    static void closeOpenEditor(QTableWidget* table) {
        if (QWidget* open = design_testing::openEditor(table))
            QTest::keyClick(open, Qt::Key_Escape);
    }
    static bool marked(const QWidget& editor, const QTableWidget& table) {
        return editor.palette().color(QPalette::Base) != table.palette().color(QPalette::Base);
    }
    std::string pictureName(const char* state) const {
        return std::string("frmAxisDesign-") + state +
               (GetParam() == TypingLocale::German ? "-German" : "");
    }

    testing_support::TypingInLocale locale_{GetParam()};
    const QString separator_ = locale_.separator();
};

// A key the table refuses (a letter, a minus where the value may not be negative, a point where
// the decimal separator is a comma) never leaves the others standing for another number: the
// entry is refused whole with the warning a refused paste gets, quoting what was typed, and the
// row keeps its value. An entry without a refused key is taken as typed.
TEST_P(TypedEntries, NoRefusedKeyLeavesAnotherNumber) {
    frmAxisDesign& window = openLift();
    clickPosition(window, kLeadscrewPosition);
    const QString sep = separator_;
    struct Typed {
        const char* grid;
        int row;  // the load's weight (40 kg) or the leadscrew's thrust, which may be negative
        QString keys;
        QString refused;  // what the warning quotes; empty when the entry is taken
        double stored;
    };
    const std::vector<Typed> entries{
        // Not 2.53 kg: the "e" and the "-" were refused.
        {"vsfLoad", 0, "2" + sep + "5e-3", "2" + sep + "5e-3", 40},
        // Not 7 kg: no weight is negative.
        {"vsfLoad", 0, "-7", "-7", 40},
        // Not 85 kg where the separator is a comma; 8.5 kg where it is the point.
        {"vsfLoad", 0, "8.5", sep == "." ? "" : "8.5", sep == "." ? 8.5 : 40},
        {"vsfLoad", 0, "8" + sep + "5", "", 8.5},
        {"vsfMechanism", 7, "-7", "", -7},
    };
    for (const Typed& entry : entries) {
        SCOPED_TRACE(entry.keys.toStdString());
        messages.clear();
        ASSERT_NE(type(window, entry.grid, entry.row, entry.keys), nullptr);
        const double stored =
            entry.grid == std::string("vsfLoad") ? loadWeight() : leadscrewValue(entry.row);
        EXPECT_EQ(stored, entry.stored);
        EXPECT_EQ(grid(window, entry.grid)->item(entry.row, 2)->text().toStdString(),
                  msFctFormatValue(entry.stored));
        testing_support::expectEntryVerdict(messages, entry.refused);
    }
}

// The refusal as the user sees it: while typing, the editor turns pale red at the first refused
// key; Enter brings the warning, and the cell shows the value it kept.
TEST_P(TypedEntries, ARefusedEntryAsTheUserSeesIt) {
    const long previousColors = gnDisplayColors;
    gnDisplayColors = 16777216;  // the grey scheme of any current display
    frmAxisDesign& window = openLift();
    clickPosition(window, kLeadscrewPosition);
    QWidget* editor = type(window, "vsfLoad", 0, "2" + separator_ + "5e-3", false);
    ASSERT_NE(editor, nullptr);
    // The refused keys stand where they were typed: the cell shows what the warning quotes.
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "2" + separator_ + "5e-3");
    EXPECT_NE(editor->palette().color(QPalette::Base),
              grid(window, "vsfLoad")->palette().color(QPalette::Base));
    EXPECT_TRUE(testing_support::saveScreenshot(window, pictureName("refused-key")));
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(grid(window, "vsfLoad")->item(0, 2)->text(), "40");
    // The warning as the message window shows it, over the design window.
    frmMessageDisplay warning(messages.shown()[0]);
    warning.show();
    warning.move(window.mapToGlobal(window.rect().center()) - warning.rect().center());
    EXPECT_TRUE(
        testing_support::saveScreenshotWithPopup(window, warning, pictureName("refused-entry")));
    gnDisplayColors = previousColors;
}

// As the first digit typed into a clicked cell replaces its value, the first Backspace or Delete
// clears it whole (an empty cell stores 0); later ones edit what was typed. The leadscrew's
// diameter is 20 mm.
TEST_P(TypedEntries, AFirstBackspaceOrDeleteClearsTheClickedValue) {
    frmAxisDesign& window = openLift();
    clickPosition(window, kLeadscrewPosition);
    QTableWidget* table = grid(window, "vsfMechanism");
    const struct {
        const char* name;
        std::vector<int> keys;  // Qt key codes; digits as their characters
        double stored;
    } cases[] = {
        {"Backspace", {Qt::Key_Backspace}, 0},
        {"Delete then digits", {Qt::Key_Delete, Qt::Key_2, Qt::Key_5}, 25},
        {"digits, Backspace, digit", {Qt::Key_2, Qt::Key_5, Qt::Key_Backspace, Qt::Key_6}, 26}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        design_testing::clickCell(table, 0, 2);
        QWidget* editor = design_testing::openEditor(table);
        ASSERT_NE(editor, nullptr);
        for (int key : entry.keys) QTest::keyClick(editor, static_cast<Qt::Key>(key));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(leadscrewValue(0), entry.stored);
        EXPECT_EQ(table->item(0, 2)->text().toStdString(), msFctFormatValue(entry.stored));
    }
    EXPECT_TRUE(messages.shown().empty());
}

// Letters typed into a clicked cell take the place of its value as a first digit does: the
// refusal quotes what was typed, never the value the cell showed, and the cell keeps that value.
// The motor table shows first (the rated speed, 6000 rpm), the leadscrew's table and the load's
// once the leadscrew is chosen; the load's weight is given 0.3 kg first.
TEST_P(TypedEntries, ARefusedEntryQuotesOnlyWhatWasTyped) {
    frmAxisDesign& window = openLift();
    const struct {
        const char* grid;
        int row;
        int column;
        bool leadscrew;  // shown once the leadscrew is chosen
    } cells[] = {{"vsfMotor", 0, 1, false}, {"vsfMechanism", 0, 2, true}, {"vsfLoad", 0, 2, true}};
    ASSERT_NE(type(window, "vsfLoad", 0, "0" + separator_ + "3"), nullptr);
    ASSERT_EQ(loadWeight(), 0.3);
    for (const auto& c : cells) {
        SCOPED_TRACE(c.grid);
        if (c.leadscrew) clickPosition(window, kLeadscrewPosition);
        const QString shown = grid(window, c.grid)->item(c.row, c.column)->text();
        messages.clear();
        ASSERT_NE(type(window, c.grid, c.row, "abc", true, c.column), nullptr);
        testing_support::expectEntryVerdict(messages, "abc");
        EXPECT_EQ(grid(window, c.grid)->item(c.row, c.column)->text(), shown);
    }
    EXPECT_EQ(loadWeight(), 0.3);
    EXPECT_EQ(leadscrewValue(0), 20);
}

// How the user closes an editor opened on a cell without typing into it.
enum class Untouched { Enter, Tab, ClickOnAnotherRow, DoubleClickThenEnter };

// A cell shows its value rounded to its width: the leadscrew's Screw Diameter typed as
// 20.1234567 mm shows 20.123, the motor's rated torque of 1.23456789 N·m shows 1.2346, the load's
// weight of 123456.78 kg shows 123457 and of 0.123456789 kg 0.123457. An editor opened on such a
// cell, by a click or a double click, and closed with nothing typed (Enter, Tab, a click on
// another row) enters nothing: the value keeps every digit, the cell its text, and nothing is
// said. The shown text typed anew is an entry, and the value becomes what was typed.
TEST_P(TypedEntries, AnEditorClosedUntouchedKeepsEveryDigitOfTheValue) {
    frmAxisDesign& window = openLift();
    const struct {
        const char* grid;
        int row;
        int column;
        QString typed;  // "#" stands for the locale's decimal separator
        double value;
        QString shown;
        bool leadscrew;  // shown once the leadscrew is chosen
    } cells[] = {
        {"vsfMotor", 1, 1, "1#23456789", 1.23456789, "1#2346", false},
        {"vsfMechanism", 0, 2, "20#1234567", 20.1234567, "20#123", true},
        {"vsfLoad", 0, 2, "123456#78", 123456.78, "123457", true},
        {"vsfLoad", 0, 2, "0#123456789", 0.123456789, "0#123457", true},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.typed.toStdString());
        if (c.leadscrew) clickPosition(window, kLeadscrewPosition);
        QTableWidget* table = grid(window, c.grid);
        const QString shown = testing_support::withLocaleSeparator(c.shown);
        for (const Untouched way : {Untouched::Enter, Untouched::Tab, Untouched::ClickOnAnotherRow,
                                    Untouched::DoubleClickThenEnter}) {
            SCOPED_TRACE(static_cast<int>(way));
            ASSERT_NE(type(window, c.grid, c.row, testing_support::withLocaleSeparator(c.typed),
                           true, c.column),
                      nullptr);
            ASSERT_EQ(stored(c.grid, c.row), c.value);
            ASSERT_EQ(table->item(c.row, c.column)->text(), shown);
            if (way == Untouched::DoubleClickThenEnter)
                design_testing::doubleClickCell(table, c.row, c.column);
            else
                design_testing::clickCell(table, c.row, c.column);
            QWidget* editor = design_testing::openEditor(table);
            ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
            EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), shown);
            if (way == Untouched::Tab) {
                QTest::keyClick(editor, Qt::Key_Tab);
            } else if (way == Untouched::ClickOnAnotherRow) {
                // The parameter's name in the next row: the cursor goes there, no editor opens.
                design_testing::clickCell(table, c.row + 1, c.column - 1);
            } else {
                QTest::keyClick(editor, Qt::Key_Return);
            }
            closeOpenEditor(table);
            EXPECT_EQ(stored(c.grid, c.row), c.value);
            EXPECT_EQ(table->item(c.row, c.column)->text(), shown);
        }
        // The shown text typed is an entry all the same: the value becomes what was typed.
        ASSERT_NE(type(window, c.grid, c.row, shown, true, c.column), nullptr);
        EXPECT_DOUBLE_EQ(stored(c.grid, c.row), QString(c.shown).replace('#', '.').toDouble());
    }
    EXPECT_TRUE(messages.shown().empty());
}

// A key the tables refuse stands in the editor where it was typed, so the cell shows the very
// text the warning quotes: a number written with the other locale's separator, "1.2.3" where the
// separator is the comma and "1,2,3" where it is the point, stays as typed, is refused whole and
// the row keeps its value. A refused key deleted again is no longer part of the entry, nor marked.
TEST_P(TypedEntries, TheCellShowsTheTextItsRefusalQuotes) {
    frmAxisDesign& window = openLift();
    const QString other = separator_ == "," ? "." : ",";
    const struct {
        const char* grid;
        int row;
        int column;
        bool leadscrew;  // shown once the leadscrew is chosen
    } cells[] = {{"vsfMotor", 1, 1, false}, {"vsfMechanism", 0, 2, true}, {"vsfLoad", 0, 2, true}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.grid);
        if (c.leadscrew) clickPosition(window, kLeadscrewPosition);
        QTableWidget* table = grid(window, c.grid);
        const QString shown = table->item(c.row, c.column)->text();
        const double value = stored(c.grid, c.row);
        messages.clear();
        const QString typed = "1" + other + "2" + other + "3";
        auto* editor =
            qobject_cast<QLineEdit*>(type(window, c.grid, c.row, typed, false, c.column));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), typed);
        EXPECT_TRUE(marked(*editor, *table));
        QTest::keyClick(editor, Qt::Key_Return);
        testing_support::expectEntryVerdict(messages, typed);
        EXPECT_EQ(stored(c.grid, c.row), value);
        EXPECT_EQ(table->item(c.row, c.column)->text(), shown);

        // The other separator typed and taken back, then the locale's: 4.5 is taken.
        messages.clear();
        editor =
            qobject_cast<QLineEdit*>(type(window, c.grid, c.row, "4" + other, false, c.column));
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, separator_ + "5");
        EXPECT_EQ(editor->text(), "4" + separator_ + "5");
        EXPECT_FALSE(marked(*editor, *table));
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(stored(c.grid, c.row), 4.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, TypedEntries,
                         ::testing::Values(TypingLocale::Machine, TypingLocale::German),
                         testing_support::typingLocaleName);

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

// A motor the selection window put into the axis is written into the motor table: the brake's
// inertia only when the selection counted the brake, else 0. Other axes' motors and other
// changes leave the table as it is.
TEST_F(DemoDesignWindow, AMotorTheSelectionTookIsWrittenIntoTheMotorTable) {
    frmAxisDesign& window = openLift();
    ASSERT_TRUE(window.isMotorSelected());
    QTableWidget* motor = grid(window, "vsfMotor");
    QTableWidget* info = grid(window, "vsfMotorInfo");
    constexpr int kBrakeInertia = 6;
    ASSERT_TRUE(mbFctSetMotorParameterValue(kLift, kBrakeInertia, 0.12));
    mSubSetMotorProductKey(kLift, "AX-075");

    notifyAxisChanged(kLift + 1, AxisChange::MotorTakenWithBrake);
    notifyAxisChanged(kLift, AxisChange::Torques);
    EXPECT_EQ(info->item(1, 1)->text(), QStringLiteral("AX-040"));

    notifyAxisChanged(kLift, AxisChange::MotorTakenWithBrake);
    EXPECT_EQ(info->item(1, 1)->text(), QStringLiteral("AX-075"));
    EXPECT_EQ(motor->item(kBrakeInertia, 1)->text().toStdString(), msFctFormatValue(0.12));
    notifyAxisChanged(kLift, AxisChange::MotorTakenWithoutBrake);
    EXPECT_EQ(motor->item(kBrakeInertia, 1)->text(), QStringLiteral("0"));
}

TEST_F(DemoDesignWindow, LinearActuatorToolIsOfferedOnlyWithTheComponentDatabase) {
    ASSERT_FALSE(gbComponentDB);
    frmAxisDesign& window = openLift();
    ASSERT_NE(window.tool("FESTO"), nullptr);
    EXPECT_FALSE(window.tool("FESTO")->isVisible());
    EXPECT_FALSE(window.tool("FESTO")->isEnabled());
}

}  // namespace
