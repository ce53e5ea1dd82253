// The parameter area of the design window over the vertical lift of "Demo.Dat", driven through
// its grids, combo and dialogs as a user drives them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/engine/basMechanismInertia.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/ui/design/DesignParameterPanel.h"
#include "sizing/ui/main/frmAnalysis.h"
#include "tests/sizing/design/DemoAxisFixture.h"
#include "tests/sizing/ui/NumberEntry.h"
#include "tests/sizing/ui/design/GridDriving.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

namespace {

using design_testing::DemoAxisTest;
using testing_support::child;
using testing_support::localeSeparator;
using testing_support::StatusLabel;
using testing_support::withLocaleSeparator;
using namespace design_testing;

class PanelTest : public DemoAxisTest {
  protected:
    PanelTest() {
        // The window's header bar, as far as the tables write to it.
        HeaderBarTools tools;
        for (QAction** action :
             {&tools.mechanism, &tools.inertia, &tools.complete, &tools.incomplete, &tools.help})
            *action = headerBar.addAction(QString());
        tools.mechanism->setObjectName("Mechanism");
        tools.inertia->setObjectName("Inertia");
        tools.complete->setObjectName("True");
        tools.incomplete->setObjectName("False");
        tools.help->setObjectName("Help");
        panel.setHeaderBarTools(tools);
        panel.resize(760, 720);
        panel.show();
        QApplication::setActiveWindow(&panel);
        panel.setAxis(kLift);
        // The leadscrew's icon clicked.
        panel.setSelection(false, kLeadscrewPosition);
        panel.mSubWriteMechanismDataToTable(kLeadscrewPosition);
    }

    // The motor's icon clicked.
    void selectMotor() {
        panel.setSelection(true, -1);
        panel.showMotorTables(true);
        panel.mSubWriteMotorDataToTable(true, false, false);
    }

    QTableWidget* grid(const char* name) { return child<QTableWidget>(panel, name); }
    QAction* tool(const char* key) { return child<QAction>(headerBar, key); }

    // Clicks the Data cell of a window row, types the keys into its editor and presses Enter.
    void typeInto(const char* gridName, int row, int dataCol,
                  const std::vector<std::string>& keys) {
        QTableWidget* table = grid(gridName);
        clickCell(table, row - 1, dataCol);
        QWidget* editor = openEditor(table);
        ASSERT_NE(qobject_cast<QLineEdit*>(editor), nullptr) << gridName << " row " << row;
        for (const std::string& key : keys) typeKey(editor, key);
        sendKey(editor, Qt::Key_Return, QStringLiteral("\r"));
    }

    // Chooses a unit in the drop-down of a Unit cell.
    void chooseUnit(const char* gridName, int row, int unitCol, const QString& unit) {
        QTableWidget* table = grid(gridName);
        clickCell(table, row - 1, unitCol);
        auto* units = qobject_cast<QComboBox*>(openEditor(table));
        ASSERT_NE(units, nullptr) << gridName << " row " << row;
        const int index = units->findText(unit);
        ASSERT_GE(index, 0) << unit.toStdString();
        units->setCurrentIndex(index);
        emit units->activated(index);
    }

    static double mechanismValue(int slot) {
        tMechanism leadscrew;
        mnFctGetMechanism(kLift, kLeadscrewPosition, leadscrew);
        return leadscrew.MechanismData[static_cast<std::size_t>(slot)].Data;
    }

    QToolBar headerBar;
    DesignParameterPanel panel;
};

// ---- Typing into the three parameter tables ----

enum class Table { Mechanism, Load, Motor };

struct TypingCase {
    const char* name;
    Table table;
    int row;
    std::vector<std::string> keys;
    double expected;
    std::string separator = ".";  // the decimal separator of the user's locale
    // What a warning quotes when the entry held a refused key and was refused whole; empty when
    // taken.
    std::string refused = "";
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class PanelTyping : public PanelTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(PanelTyping, StoresWhatTheKeysLeave) {
    const TypingCase& c = GetParam();
    gsDecimalSeparator = c.separator;
    tParameter stored;
    switch (c.table) {
        case Table::Mechanism:
            typeInto("vsfMechanism", c.row, 2, c.keys);
            EXPECT_DOUBLE_EQ(mechanismValue(c.row - 1), c.expected);
            EXPECT_EQ(grid("vsfMechanism")->item(c.row - 1, 2)->text().toStdString(),
                      msFctFormatValue(c.expected));
            break;
        case Table::Load:
            typeInto("vsfLoad", c.row, 2, c.keys);
            ASSERT_TRUE(mbFctGetLoadParameter(kLift, c.row - 1, stored));
            EXPECT_DOUBLE_EQ(stored.Data, c.expected);
            EXPECT_EQ(grid("vsfLoad")->item(c.row - 1, 2)->text().toStdString(),
                      msFctFormatValue(c.expected));
            break;
        case Table::Motor:
            selectMotor();
            typeInto("vsfMotor", c.row, 1, c.keys);
            ASSERT_TRUE(mbFctGetMotorParameter(kLift, c.row - 1, stored));
            EXPECT_DOUBLE_EQ(stored.Data, c.expected);
            EXPECT_EQ(grid("vsfMotor")->item(c.row - 1, 1)->text().toStdString(),
                      msFctFormatValue(c.expected));
            break;
    }
    if (c.refused.empty()) {
        EXPECT_TRUE(messages.shown().empty());
        return;
    }
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].textNumber, 618);
    EXPECT_EQ(messages.shown()[0].additionalText, "\"" + c.refused + "\"");
}

// The lift's leadscrew: row 2 screw length 400 mm, row 8 thrust force (may be negative), row 9
// table weight 8 kg. The load: row 1 weight 40 kg. The motor: row 2 rated torque 1.27 N·m.
// A key the filter refuses never leaves the others standing for another number: the entry is
// refused whole, quoted as typed, and the row keeps its value. The first Backspace or Delete
// clears the old value as the first digit replaces it (an empty cell stores 0); later ones edit
// what was typed.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelTyping,
    ::testing::Values(
        TypingCase{"MechanismValid", Table::Mechanism, 2, {"3", "5", "0"}, 350},
        TypingCase{"MechanismInvalidKey", Table::Mechanism, 2, {"3", "a", "5"}, 400, ".", "3a5"},
        TypingCase{"MechanismMinusWhereAllowed", Table::Mechanism, 8, {"-", "2", "0"}, -20},
        TypingCase{"MechanismMinusRefused", Table::Mechanism, 9, {"-", "5"}, 8, ".", "-5"},
        TypingCase{"MechanismEmpty", Table::Mechanism, 2, {"\b", "\b", "\b"}, 0},
        TypingCase{"MechanismBackspaceThenDigit", Table::Mechanism, 2, {"\b", "7"}, 7},
        TypingCase{"MechanismExponent",
                   Table::Mechanism,
                   2,
                   {"2", ".", "5", "e", "-", "3"},
                   400,
                   ".",
                   "2.5e-3"},
        TypingCase{"LoadValid", Table::Load, 1, {"5", "5"}, 55},
        TypingCase{"LoadInvalidKey", Table::Load, 1, {"5", "x", "5"}, 40, ".", "5x5"},
        TypingCase{"LoadMinusRefused", Table::Load, 1, {"-", "7"}, 40, ".", "-7"},
        TypingCase{"LoadEmpty", Table::Load, 1, {"\b", "\b"}, 0},
        TypingCase{"LoadFirstBackspaceClears", Table::Load, 1, {"\b"}, 0},
        TypingCase{"LoadFirstDeleteClears", Table::Load, 1, {"\x7f"}, 0},
        TypingCase{"LoadBackspaceAfterADigitEditsIt", Table::Load, 1, {"5", "6", "\b"}, 5},
        TypingCase{"MotorValid", Table::Motor, 2, {"1", ".", "5"}, 1.5},
        TypingCase{
            "MotorSecondSeparator", Table::Motor, 2, {"1", ".", ".", "5"}, 1.27, ".", "1..5"},
        TypingCase{"MotorMinusRefused", Table::Motor, 2, {"-", "2"}, 1.27, ".", "-2"},
        TypingCase{"MotorEmpty", Table::Motor, 2, {"\b", "\b", "\b", "\b"}, 0},
        // A separator without a digit is no number: refused, never 0 in place of the value.
        TypingCase{"MotorLoneSeparator", Table::Motor, 2, {"."}, 1.27, ".", "."},
        TypingCase{"LoadLoneSeparator", Table::Load, 1, {"."}, 40, ".", "."},
        TypingCase{"MotorLoneSeparatorGerman", Table::Motor, 2, {","}, 1.27, ",", ","},
        // A German user types the decimal comma; the point is no key of a number there.
        TypingCase{"MotorValidGerman", Table::Motor, 2, {"1", ",", "5"}, 1.5, ","},
        TypingCase{"MotorPointRefusedGerman", Table::Motor, 2, {"1", ".", "5"}, 1.27, ",", "1.5"},
        TypingCase{"MechanismSecondSeparatorGerman",
                   Table::Mechanism,
                   2,
                   {"2", ",", ",", "5"},
                   400,
                   ",",
                   "2,,5"}),
    [](const auto& info) { return info.param.name; });

// ---- What enters a Data cell besides the keys the filter takes ----

TEST_F(PanelTest, ARefusedKeyIsSignalledAtOnceAndItsEntryRefusedWhole) {
    const QString separator = localeSeparator();
    StatusLabel status;
    QTableWidget* load = grid("vsfLoad");
    clickCell(load, 0, 2);
    QWidget* editor = openEditor(load);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "2" + separator + "5");
    EXPECT_TRUE(status.texts.empty());
    // "2.5e-3" meant: the "e" is refused and said at once, while the user still types.
    QTest::keyClicks(editor, "e");
    EXPECT_EQ(status.shown(), msFctResText(617));
    status.texts.clear();
    QTest::keyClicks(editor, "-");  // no minus in the load table: said again
    EXPECT_EQ(status.shown(), msFctResText(617));
    QTest::keyClicks(editor, "3");
    // The editor is marked from the first refused key on, and shows each key where it was typed.
    EXPECT_NE(editor->palette().color(QPalette::Base), load->palette().color(QPalette::Base));
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), "2" + separator + "5e-3");
    QTest::keyClick(editor, Qt::Key_Return);
    // The keys let in would stand for 2.53 kg: the entry is refused whole, quoted as typed, and
    // the weight stays 40 kg. The ended entry clears the status label.
    tParameter weight;
    ASSERT_TRUE(mbFctGetLoadParameter(kLift, 0, weight));
    EXPECT_DOUBLE_EQ(weight.Data, 40);
    EXPECT_EQ(load->item(0, 2)->text(), "40");
    EXPECT_EQ(status.shown(), "");
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].additionalText, ("\"2" + separator + "5e-3\"").toStdString());
    messages.clear();

    // A key that opens the editor goes through the same filter.
    load->setFocus();
    load->setCurrentCell(0, 2);
    status.texts.clear();
    QTest::keyClicks(load, "x");
    EXPECT_EQ(status.shown(), msFctResText(617));
    QWidget* opened = openEditor(load);
    ASSERT_NE(opened, nullptr);
    QTest::keyClicks(opened, "7");
    QTest::keyClick(opened, Qt::Key_Return);
    ASSERT_TRUE(mbFctGetLoadParameter(kLift, 0, weight));
    EXPECT_DOUBLE_EQ(weight.Data, 40);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].additionalText, "\"x7\"");

    // A new entry starts afresh: unmarked, and taken when no key of it is refused.
    messages.clear();
    clickCell(load, 0, 2);
    QWidget* again = openEditor(load);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->palette().color(QPalette::Base), load->palette().color(QPalette::Base));
    QTest::keyClicks(again, "7");
    QTest::keyClick(again, Qt::Key_Return);
    ASSERT_TRUE(mbFctGetLoadParameter(kLift, 0, weight));
    EXPECT_DOUBLE_EQ(weight.Data, 7);
    EXPECT_TRUE(messages.shown().empty());
}

// A unit change that would carry a value past the limit of values is refused with the limit
// warning, naming the value it would give; the row keeps its unit and value, so no later save
// is refused for it. 1e12 kg·m² (at the limit) are 1e16 kg·cm²; 2e9 kg (1.96e10 N) are 2e12 g.
TEST_F(PanelTest, AUnitChangePastTheLimitIsRefusedAndTheRowKeepsItsUnit) {
    selectMotor();
    chooseUnit("vsfMotor", 4, 2, "kg·m²");  // rotor inertia
    typeInto("vsfMotor", 4, 1, {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    tParameter inertia;
    ASSERT_TRUE(mbFctGetMotorParameter(kLift, 3, inertia));
    ASSERT_EQ(inertia.Data, 1e12);
    ASSERT_TRUE(messages.shown().empty());
    chooseUnit("vsfMotor", 4, 2, "kg·cm²");
    ASSERT_EQ(messages.codes(), std::vector<int>{3004});
    EXPECT_EQ(messages.shown()[0].textNumber, 619);
    EXPECT_EQ(messages.shown()[0].additionalText, "1e+16");
    ASSERT_TRUE(mbFctGetMotorParameter(kLift, 3, inertia));
    EXPECT_EQ(inertia.Data, 1e12);
    EXPECT_EQ(inertia.UnitText, "kg·m²");
    EXPECT_EQ(grid("vsfMotor")->item(3, 1)->text().toStdString(), msFctFormatValue(1e12));
    EXPECT_EQ(grid("vsfMotor")->item(3, 2)->text(), "kg·m²");

    messages.clear();
    typeInto("vsfLoad", 1, 2, {"2", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    chooseUnit("vsfLoad", 1, 3, "g");
    ASSERT_EQ(messages.codes(), std::vector<int>{3004});
    EXPECT_EQ(messages.shown()[0].additionalText, "2000000000000");
    tParameter weight;
    ASSERT_TRUE(mbFctGetLoadParameter(kLift, 0, weight));
    EXPECT_EQ(weight.Data, 2e9);
    EXPECT_EQ(weight.UnitText, "kg");
    EXPECT_EQ(grid("vsfLoad")->item(0, 3)->text(), "kg");
}

struct PasteCase {
    const char* name;
    Table table;
    int row;
    QString pasted;  // "#" stands for the decimal separator of the locale
    int code;        // of the refusal; 0 when the text is taken
    double stored;   // the row's value afterwards
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PanelPaste : public PanelTest, public ::testing::WithParamInterface<PasteCase> {
  protected:
    double storedValue(Table table, int row) {
        tParameter parameter;
        switch (table) {
            case Table::Mechanism:
                return mechanismValue(row - 1);
            case Table::Load:
                mbFctGetLoadParameter(kLift, row - 1, parameter);
                return parameter.Data;
            case Table::Motor:
                mbFctGetMotorParameter(kLift, row - 1, parameter);
                return parameter.Data;
        }
        return 0;
    }
};

TEST_P(PanelPaste, TakesOnlyAPlainNumberOfTheRowsKindWithinTheLimit) {
    const PasteCase& c = GetParam();
    const QString pasted = withLocaleSeparator(c.pasted);
    if (c.table == Table::Motor) selectMotor();
    const char* gridName = c.table == Table::Mechanism ? "vsfMechanism"
                           : c.table == Table::Load    ? "vsfLoad"
                                                       : "vsfMotor";
    const int dataCol = c.table == Table::Motor ? 1 : 2;
    QTableWidget* table = grid(gridName);
    const QString before = table->item(c.row - 1, dataCol)->text();
    QApplication::clipboard()->setText(pasted);
    clickCell(table, c.row - 1, dataCol);
    QWidget* editor = openEditor(table);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);

    EXPECT_DOUBLE_EQ(storedValue(c.table, c.row), c.stored);
    if (c.code == 0) {
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(table->item(c.row - 1, dataCol)->text().toStdString(),
                  msFctFormatValue(c.stored));
        return;
    }
    // Refused whole: one warning naming the entry, the cell as it was.
    ASSERT_EQ(messages.codes(), std::vector<int>{c.code});
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_LT(messages.shown()[0].additionalText.size(), 50u);  // readable, not 310 digits
    EXPECT_EQ(table->item(c.row - 1, dataCol)->text(), before);
}

// The lift: leadscrew row 8 thrust force (may be negative), row 9 table weight 8 kg; load row 1
// weight 40 kg; motor row 2 rated torque 1.27 N m. A weight's basic unit is the newton
// (9.80665 N/kg), so 2e11 kg is 1.96e12 N, beyond the limit of 1e12 though it has 12 digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelPaste,
    ::testing::Values(
        PasteCase{"MechanismPlain", Table::Mechanism, 9, "12#5", 0, 12.5},
        PasteCase{"MechanismNegativeWhereAllowed", Table::Mechanism, 8, "-20", 0, -20},
        PasteCase{"MechanismExponent", Table::Mechanism, 9, "2#5e-3", 3003, 8},
        PasteCase{"LoadNegative", Table::Load, 1, "-7", 3003, 40},
        PasteCase{"LoadThirteenDigits", Table::Load, 1, "1000000000001", 3004, 40},
        PasteCase{"LoadBeyondInNewtons", Table::Load, 1, "200000000000", 3004, 40},
        PasteCase{"LoadBeyondTheLargestDouble", Table::Load, 1, "1" + QString(309, '0'), 3004, 40},
        PasteCase{"MotorTrailingLetters", Table::Motor, 2, "12abc", 3003, 1.27},
        PasteCase{"MotorPlain", Table::Motor, 2, "2#5", 0, 2.5}),
    [](const auto& info) { return info.param.name; });

TEST_F(PanelTest, EnterMovesToTheNextRowAndFromTheLastBackToTheFirst) {
    QTableWidget* mechanism = grid("vsfMechanism");
    typeInto("vsfMechanism", 2, 2, {"3"});
    EXPECT_EQ(mechanism->currentRow(), 2);  // window row 3
    EXPECT_EQ(mechanism->currentColumn(), 2);
    typeInto("vsfMechanism", 12, 2, {"5"});  // the leadscrew's last row
    EXPECT_EQ(mechanism->currentRow(), 0);   // window row 1
}

TEST_F(PanelTest, MechanismEditAsksForTheDataEntryMark) {
    std::vector<int> positions;
    QObject::connect(&panel, &DesignParameterPanel::dataEntryChanged,
                     [&positions](int position) { positions.push_back(position); });
    typeInto("vsfMechanism", 1, 2, {"0"});
    EXPECT_EQ(positions, std::vector<int>{kLeadscrewPosition});
}

TEST_F(PanelTest, MotorEditsTellTheProfileAndSelectionWindows) {
    std::vector<int> brakeOptions;
    std::vector<std::string> labels;
    DesignWindowLinks links;
    links.setBrakeOption = [&brakeOptions](int, int option) { brakeOptions.push_back(option); };
    links.updateMotorLabel = [&labels](int, const std::string& key) { labels.push_back(key); };
    const DesignWindowLinks previous = setDesignWindowLinks(links);
    selectMotor();
    typeInto("vsfMotor", 7, 1, {"0", ".", "1"});  // brake inertia
    typeInto("vsfMotor", 2, 1, {"2"});            // any row: the option follows row 7
    typeInto("vsfMotor", 7, 1, {"0"});
    // The product key goes to the axis and to the selection window's label.
    clickCell(grid("vsfMotorInfo"), 1, 1);
    QWidget* editor = openEditor(grid("vsfMotorInfo"));
    ASSERT_NE(editor, nullptr);
    for (const char* key : {"\b", "\b", "9"}) typeKey(editor, key);
    sendKey(editor, Qt::Key_Return, QStringLiteral("\r"));
    setDesignWindowLinks(previous);

    EXPECT_EQ(brakeOptions, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(labels, std::vector<std::string>{"AX-09"});
    EXPECT_EQ(msFctGetMotorProductKey(kLift), "AX-09");
}

TEST_F(PanelTest, WithoutASelectedMechanismTheFocusGoesToTheLoadTable) {
    panel.setSelection(false, -1);
    panel.mSubFormatMechanismTable(19);
    grid("vsfMechanism")->setFocus();
    EXPECT_TRUE(grid("vsfLoad")->hasFocus());
}

TEST_F(PanelTest, LeavingTheLoadTableChecksTheLoadEachTime) {
    // A steel cylinder 100 mm long and 100 mm across weighs about 6.2 kg (7.85 g/cm³ x 785 cm³),
    // not the 50 kg entered.
    ASSERT_TRUE(mbFctSetLoadType(kLift, kSolidCylinderLoad));
    for (auto [slot, value] : {std::pair{0, 100.0}, {1, 100.0}, {2, 7.85}, {3, 50.0}})
        mSubSetLoadParameterValue(kLift, slot, value);
    panel.mSubWriteLoadDataToTable();
    const std::string warning = msFctCheckLoadParameters(kLift, false);
    ASSERT_FALSE(warning.empty());
    for (int pass = 0; pass < 2; ++pass) {
        grid("vsfLoad")->setFocus();
        child<QComboBox>(panel, "cboLoad")->setFocus();
    }
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_NE(messages.shown()[0].additionalText.find(warning), std::string::npos);
}

TEST_F(PanelTest, TablesShowTheAxisWithStatusColoursAndLookupMarks) {
    QTableWidget* mechanism = grid("vsfMechanism");
    tMechanism leadscrew;
    ASSERT_EQ(mnFctGetMechanism(kLift, kLeadscrewPosition, leadscrew), 12);
    for (int slot = 0; slot < 12; ++slot) {
        const tParameter& p = leadscrew.MechanismData[static_cast<std::size_t>(slot)];
        EXPECT_EQ(mechanism->item(slot, 2)->text().toStdString(), msFctFormatValue(p.Data));
        EXPECT_EQ(mechanism->item(slot, 3)->text().toStdString(), p.UnitText);
        const long colour = mnFctSeriesColor(p.Status);
        EXPECT_EQ(mechanism->item(slot, 2)->foreground().color(),
                  QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    }
    // Density (row 3), efficiency (row 5) and the table guide's friction (row 6) offer lists.
    for (int row = 1; row <= 12; ++row)
        EXPECT_EQ(mechanism->item(row - 1, 0)->text(),
                  row == 3 || row == 5 || row == 6 ? QStringLiteral("?") : QString())
            << row;
    EXPECT_EQ(tool("Mechanism")->text().toStdString(), msFctResText(10));
    EXPECT_EQ(grid("vsfMechInfo")->item(0, 0)->text().toStdString(), msFctResText(261));
    // Weight Only: one row, 40 kg.
    EXPECT_EQ(child<QComboBox>(panel, "cboLoad")->currentIndex(), 1);
    EXPECT_EQ(grid("vsfLoad")->item(0, 2)->text(), QStringLiteral("40"));
    EXPECT_EQ(grid("vsfLoad")->item(0, 3)->text(), QStringLiteral("kg"));
}

TEST_F(PanelTest, InertiaToolShowsTheEngineFigure) {
    const double inertia = mnFctGetMechanismInertia(kLift, kLeadscrewPosition);
    ASSERT_GT(inertia, 0);
    const int unit = mnFctFindUnit(13, mnFctSelectedUnit(13), "M");
    const std::string expected = msFctFormatValue(inertia * mnFctGetConversionFactor(59, unit)) +
                                 " " + msFctGetUnitText(unit);
    EXPECT_EQ(tool("Inertia")->text().toStdString(), expected);
    EXPECT_TRUE(tool("Inertia")->isVisible());
}

// ---- Units ----

TEST_F(PanelTest, UnitChangeKeepsThePhysicalValue) {
    // 20 mm = 0.78740157... in, and back to 20 mm within 1e-9.
    chooseUnit("vsfMechanism", 1, 3, QStringLiteral("in"));
    EXPECT_NEAR(mechanismValue(0), 20 / 25.4, 1e-12);
    EXPECT_EQ(grid("vsfMechanism")->item(0, 3)->text(), QStringLiteral("in"));
    EXPECT_EQ(grid("vsfMechanism")->item(0, 2)->text().toStdString(), msFctFormatValue(20 / 25.4));
    chooseUnit("vsfMechanism", 1, 3, QStringLiteral("mm"));
    EXPECT_NEAR(mechanismValue(0), 20, 1e-9);
    EXPECT_EQ(grid("vsfMechanism")->item(0, 3)->text(), QStringLiteral("mm"));
}

TEST_F(PanelTest, RotaryLinearUnitChangeGoesThroughThePitch) {
    // Terminal velocity (row 12): 600 rpm at 4 mm/rev is 10 rev/s x 4 mm = 40 mm/s.
    typeInto("vsfMechanism", 12, 2, {"6", "0", "0"});
    chooseUnit("vsfMechanism", 12, 3, QStringLiteral("mm/s"));
    EXPECT_NEAR(mechanismValue(11), 40, 1e-9);
    EXPECT_EQ(grid("vsfMechanism")->item(11, 3)->text(), QStringLiteral("mm/s"));
    // Without a pitch the change back is refused and the row keeps its value and unit.
    typeInto("vsfMechanism", 4, 2, {"\b"});
    chooseUnit("vsfMechanism", 12, 3, QStringLiteral("rpm"));
    EXPECT_EQ(messages.codes(), std::vector<int>{2002});
    EXPECT_NEAR(mechanismValue(11), 40, 1e-9);
    EXPECT_EQ(grid("vsfMechanism")->item(11, 3)->text(), QStringLiteral("mm/s"));
}

TEST_F(PanelTest, UnitCellOfASingleUnitRowNeverOpens) {
    // The friction coefficient (row 6) has no unit.
    clickCell(grid("vsfMechanism"), 5, 3);
    EXPECT_EQ(openEditor(grid("vsfMechanism")), nullptr);
}

// ---- Look-up lists ----

TEST_F(PanelTest, LookupPickWritesTheValueAndRecalculates) {
    QTableWidget* mechanism = grid("vsfMechanism");
    clickCell(mechanism, 2, 0);  // "?" of the screw density
    auto* panelBox = child<QWidget>(panel, "vseListBox");
    ASSERT_TRUE(panelBox->isVisible());
    QTableWidget* densities = grid("vsfDensity");
    ASSERT_TRUE(densities->isVisible());
    EXPECT_EQ(mechanism->currentRow(), 2);  // the cursor waits on the row's Data cell
    EXPECT_EQ(mechanism->currentColumn(), 2);
    testing_support::saveScreenshot(panel, "frmAxisDesign-parameters-lookup-open");

    int aluminium = -1;
    for (int r = 0; r < densities->rowCount(); ++r)
        if (densities->item(r, 0)->text() == QStringLiteral("Aluminium")) aluminium = r;
    ASSERT_GE(aluminium, 0);
    const QString before = tool("Inertia")->text();
    doubleClickCell(densities, aluminium, 0);

    EXPECT_DOUBLE_EQ(mechanismValue(2), 2.7);  // g/cm³ in a Metric application
    EXPECT_EQ(mechanism->item(2, 2)->text().toStdString(), msFctFormatValue(2.7));
    EXPECT_FALSE(panelBox->isVisible());
    const double inertia = mnFctGetMechanismInertia(kLift, kLeadscrewPosition);
    const int unit = mnFctFindUnit(13, mnFctSelectedUnit(13), "M");
    EXPECT_EQ(tool("Inertia")->text().toStdString(),
              msFctFormatValue(inertia * mnFctGetConversionFactor(59, unit)) + " " +
                  msFctGetUnitText(unit));
    EXPECT_NE(tool("Inertia")->text(), before);
}

// A density is taken in the unit its row shows, whatever the application's unit system: the list
// gives Aluminium as 2.70 g/cm³ and 0.0975 lb/in³, so a row in g/cm³ of a US application gets
// 2.7, not the 0.0975 that would make the screw 28 times too light.
struct DensityPickCase {
    const char* name;
    int unitSystem;
    const char* rowUnit;
    double taken;
};

void PrintTo(const DensityPickCase& c, std::ostream* os) { *os << c.name; }

class DensityPick : public PanelTest, public ::testing::WithParamInterface<DensityPickCase> {
  protected:
    ~DensityPick() override { gnUnitSystem = 1; }
};

TEST_P(DensityPick, TakesTheFigureOfTheRowsUnit) {
    const DensityPickCase& c = GetParam();
    chooseUnit("vsfMechanism", 3, 3, QString::fromUtf8(c.rowUnit));
    gnUnitSystem = c.unitSystem;
    clickCell(grid("vsfMechanism"), 2, 0);  // "?" of the screw density
    QTableWidget* densities = grid("vsfDensity");
    ASSERT_TRUE(densities->isVisible());
    int aluminium = -1;
    for (int r = 0; r < densities->rowCount(); ++r)
        if (densities->item(r, 0)->text() == QStringLiteral("Aluminium")) aluminium = r;
    ASSERT_GE(aluminium, 0);
    doubleClickCell(densities, aluminium, 0);
    EXPECT_DOUBLE_EQ(mechanismValue(2), c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    Units, DensityPick,
    ::testing::Values(DensityPickCase{"MetricRowOfAMetricApplication", 1, "g/cm³", 2.7},
                      DensityPickCase{"MetricRowOfAUsApplication", 2, "g/cm³", 2.7},
                      DensityPickCase{"UsRowOfAMetricApplication", 1, "lb/in³", 0.0975},
                      DensityPickCase{"UsRowOfAUsApplication", 2, "lb/in³", 0.0975}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, EscapeInAListClosesItWithoutChangingAValue) {
    clickCell(grid("vsfMechanism"), 4, 0);  // "?" of the efficiency
    QTableWidget* efficiencies = grid("vsfEfficiency");
    ASSERT_TRUE(efficiencies->isVisible());
    sendKey(efficiencies, Qt::Key_Escape, QString());
    EXPECT_FALSE(child<QWidget>(panel, "vseListBox")->isVisible());
    EXPECT_DOUBLE_EQ(mechanismValue(4), 35);
}

// ---- Load type ----

TEST_F(PanelTest, WeightOnlyRefusedOnARotaryAxisKeepsTheLoad) {
    constexpr int kTurntable = 4;
    mSubAddAxis(kTurntable);
    mSubAppendMechanism(kTurntable, kGearbox);
    ASSERT_TRUE(mbFctSetLoadType(kTurntable, kSolidCylinderLoad));
    mSubSetLoadParameterValue(kTurntable, 1, 120);
    DesignParameterPanel turntable;
    turntable.setAxis(kTurntable);
    auto* load = child<QComboBox>(turntable, "cboLoad");
    ASSERT_EQ(load->currentIndex(), 2);

    load->setCurrentIndex(1);
    emit load->activated(1);

    EXPECT_EQ(messages.codes(), std::vector<int>{3001});
    EXPECT_EQ(load->currentIndex(), 2);  // back on the stored load type
    EXPECT_EQ(mnFctGetLoadIdentifier(kTurntable), kSolidCylinderLoad);
    EXPECT_EQ(child<QTableWidget>(turntable, "vsfLoad")->item(1, 2)->text(), QStringLiteral("120"));
}

TEST_F(PanelTest, ChosenLoadTypeStartsWithFreshRows) {
    auto* load = child<QComboBox>(panel, "cboLoad");
    load->setCurrentIndex(2);
    emit load->activated(2);
    EXPECT_EQ(mnFctGetLoadIdentifier(kLift), kSolidCylinderLoad);
    QTableWidget* rows = grid("vsfLoad");
    for (int r = 0; r < 4; ++r) EXPECT_EQ(rows->item(r, 2)->text(), QStringLiteral("0")) << r;
    EXPECT_EQ(rows->item(2, 0)->text(), QStringLiteral("?"));  // the density offers its list
}

// ---- Motor commands ----

TEST_F(PanelTest, PickedMotorFillsTheMotorTableInTheAxisUnits) {
    selectMotor();
    int brakeOption = -1;
    DesignWindowLinks links;
    links.setBrakeOption = [&brakeOption](int, int option) { brakeOption = option; };
    const DesignWindowLinks previous = setDesignWindowLinks(links);

    testing_support::DialogScript script;
    script.queue([](QDialog& dialog) {
        testing_support::saveScreenshot(dialog, "frmPickMotor");
        auto* family = child<QComboBox>(dialog, "cboProductFamily");
        const int servo = family->findText(QStringLiteral("AX Servo"));
        ASSERT_GE(servo, 0);
        family->setCurrentIndex(servo);
        emit family->activated(servo);
        auto* motors = child<QListWidget>(dialog, "lstMotors");
        const auto found = motors->findItems(QStringLiteral("AX-075"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        motors->setCurrentItem(found[0]);
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    panel.pickMotorFromCatalog();
    setDesignWindowLinks(previous);

    ASSERT_EQ(script.seen(), std::vector<std::string>{"frmPickMotor"});
    tMotor motor;
    ASSERT_EQ(mnFctGetMotorData(kLift, motor), 10);
    EXPECT_EQ(motor.MotorProductKey, "AX-075");
    // AX-075 from the catalog: 5000 rpm, 2.39 N·m rated, 7.16 N·m peak, 0.87 kg·cm².
    const double basic[] = {5000.0 / 60, 2.39, 7.16, 0.87e-4};
    QTableWidget* table = grid("vsfMotor");
    for (int slot = 0; slot < 4; ++slot) {
        const tParameter& p = motor.MotorParameters[static_cast<std::size_t>(slot)];
        EXPECT_NEAR(p.Data * p.Factor, basic[slot], 1e-9 * basic[slot]) << slot;
        EXPECT_EQ(table->item(slot, 1)->text().toStdString(), msFctFormatValue(p.Data)) << slot;
        EXPECT_EQ(table->item(slot, 2)->text().toStdString(), p.UnitText) << slot;
    }
    EXPECT_EQ(table->item(6, 1)->text(), QStringLiteral("0"));  // no brake in the axis motor
    EXPECT_EQ(brakeOption, 1);  // but the catalog motor has one: the profile is told
    EXPECT_EQ(grid("vsfMotorInfo")->item(1, 1)->text(), QStringLiteral("AX-075"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PanelTest, EscapeInThePickDialogLeavesTheMotor) {
    testing_support::DialogScript script;
    script.queue([](QDialog& dialog) {
        auto* motors = child<QListWidget>(dialog, "lstMotors");
        ASSERT_GT(motors->count(), 0);  // a motor is shown as chosen
        sendKey(&dialog, Qt::Key_Escape, QString());
    });
    panel.pickMotorFromCatalog();
    tMotor motor;
    ASSERT_GT(mnFctGetMotorData(kLift, motor), 0);
    EXPECT_EQ(motor.MotorProductKey, "AX-040");
}

TEST_F(PanelTest, ClearMotorLeavesAnEmptyGenericMotor) {
    selectMotor();
    panel.mSubClearMotor();
    tMotor motor;
    ASSERT_GT(mnFctGetMotorData(kLift, motor), 0);
    EXPECT_EQ(motor.MotorIdentifier, kGenericMotor);
    EXPECT_EQ(motor.MotorProductKey, "");
    EXPECT_EQ(grid("vsfMotor")->item(0, 1)->text(), QStringLiteral("0"));
    EXPECT_EQ(grid("vsfMotorInfo")->item(1, 1)->text(), QString());
}

TEST_F(PanelTest, AnalyzeShowsTheEngineCheckText) {
    DesignWindowLinks links;
    links.showAnalysis = mSubShowAnalysisWindow;
    const DesignWindowLinks previous = setDesignWindowLinks(links);
    QString shown;
    testing_support::DialogScript script;
    script.queue([&shown](QDialog& dialog) {
        shown = child<QPlainTextEdit>(dialog, "txtAnalysis")->toPlainText();
        dialog.accept();
    });
    panel.analyzeAxis();
    setDesignWindowLinks(previous);
    ASSERT_EQ(script.seen(), std::vector<std::string>{"frmAnalysis"});
    QString expected = QString::fromStdString(msFctAxisAnalysisReport(kLift));
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, expected);
}

TEST_F(PanelTest, ScreenshotsOfTheLiftsTables) {
    testing_support::saveScreenshot(panel, "frmAxisDesign-parameters-leadscrew");
    selectMotor();
    testing_support::saveScreenshot(panel, "frmAxisDesign-parameters-motor");
    EXPECT_EQ(grid("vsfMotor")->item(0, 1)->text(), QStringLiteral("6000"));
}

}  // namespace
