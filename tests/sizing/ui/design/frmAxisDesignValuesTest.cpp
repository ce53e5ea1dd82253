// Values no part can have, typed into the axis design window's mechanism table as a user types
// them, in the machine's locale and a German one: a winder's roll wider inside than outside, an
// efficiency above 100 %, half a support roller, a gear ratio too close to 0 to divide by.

#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "common/basGlobalFunctions.h"
#include "common/basUnitChoices.h"
#include "common/ui/frmMessageDisplay.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "tests/sizing/ui/NumberEntry.h"
#include "tests/sizing/ui/design/DesignWindowFixture.h"
#include "tests/sizing/ui/design/GridDriving.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

namespace frm_axis_design_values_test {

namespace {

using testing_support::TypingLocale;

constexpr int kSlot = 1;

// A new Metric axis: a gearbox driving a center-driven winder.
class ImpossibleEntries : public testing_support::DesignWindowTest,
                          public ::testing::WithParamInterface<TypingLocale> {
  protected:
    void SetUp() override {
        DesignWindowTest::SetUp();
        unitSystem_ = gnUnitSystem;
        gnUnitSystem = 1;
    }
    void TearDown() override {
        gnUnitSystem = unitSystem_;
        DesignWindowTest::TearDown();
    }

    frmAxisDesign& openWinder() {
        frmAxisDesign& window = openWindow(kSlot, {kGearbox, kCenterDrivenWinder});
        window.resize(1100, 860);
        return window;
    }
    static QTableWidget* mechanismGrid(frmAxisDesign& window) {
        return testing_support::child<QTableWidget>(window, "vsfMechanism");
    }
    // Clicks the Data cell of a mechanism row (window row = slot + 1) and types the keys at once
    // into the editor that opens; "#" is the locale's decimal separator. Enter ends the entry.
    void type(frmAxisDesign& window, int slot, const QString& keys) {
        QTableWidget* table = mechanismGrid(window);
        design_testing::clickCell(table, slot, 2);
        QWidget* editor = design_testing::openEditor(table);
        ASSERT_NE(editor, nullptr) << "slot " << slot;
        QTest::keyClicks(editor, QString(keys).replace('#', locale_.separator()));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    static double stored(int position, int slot) {
        tMechanism mechanism;
        mnFctGetMechanism(kSlot, position, mechanism);
        return mechanism.MechanismData[static_cast<std::size_t>(slot)].Data;
    }
    // One refusal said, the row keeping its value as the cell shows it.
    void expectRefused(frmAxisDesign& window, int position, int slot, int code, int text,
                       const std::string& named, double kept) {
        ASSERT_EQ(messages.codes(), std::vector<int>{code}) << "slot " << slot;
        EXPECT_EQ(messages.shown()[0].textNumber, text);
        EXPECT_EQ(messages.shown()[0].additionalText, named);
        EXPECT_EQ(stored(position, slot), kept);
        EXPECT_EQ(mechanismGrid(window)->item(slot, 2)->text().toStdString(),
                  msFctFormatValue(kept));
    }
    std::string pictureName(const char* state) const {
        return std::string("frmAxisDesign-") + state +
               (GetParam() == TypingLocale::German ? "-German" : "");
    }
    // The warning as the message window shows it, over the design window.
    void savePictureOfTheWarning(frmAxisDesign& window, const char* state) {
        ASSERT_FALSE(messages.shown().empty());
        frmMessageDisplay warning(messages.shown()[0]);
        warning.show();
        warning.move(window.mapToGlobal(window.rect().center()) - warning.rect().center());
        EXPECT_TRUE(testing_support::saveScreenshotWithPopup(window, warning, pictureName(state)));
    }

    testing_support::TypingInLocale locale_{GetParam()};
    testing_support::ScriptedMessages messages;

  private:
    int unitSystem_ = 0;
};

constexpr int kWinder = 1;
constexpr int kRollOuter = 0;
constexpr int kRollInner = 1;
constexpr int kSupportRollers = 4;
constexpr int kRollWidth = 2;

// Typed second, either diameter of the roll is refused where the inner one would be the larger:
// the roll would weigh less than nothing. The words name both diameters.
TEST_P(ImpossibleEntries, AWinderWiderInsideThanOutsideIsRefusedWithAWord) {
    frmAxisDesign& window = openWinder();
    clickPosition(window, kWinder);
    type(window, kRollOuter, "100");
    ASSERT_EQ(stored(kWinder, kRollOuter), 100);
    type(window, kRollInner, "200");
    expectRefused(window, kWinder, kRollInner, 3005, 642,
                  "Roll Inner Diameter 200 mm, Roll Outer Diameter (Max.) 100 mm", 0);
    savePictureOfTheWarning(window, "refused-winder");

    messages.clear();
    type(window, kRollInner, "76#5");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(stored(kWinder, kRollInner), 76.5);
    // Now the outer diameter may not come below it.
    type(window, kRollOuter, "50");
    expectRefused(window, kWinder, kRollOuter, 3005, 642,
                  testing_support::localNumbers(
                      std::string("Roll Outer Diameter (Max.) 50 mm, Roll Inner Diameter 76.5 mm")),
                  100);
    EXPECT_TRUE(testing_support::saveScreenshot(window, pictureName("refused-winder-kept")));
}

TEST_P(ImpossibleEntries, AnEfficiencyAbove100AndHalfARollerAreRefused) {
    frmAxisDesign& window = openWinder();
    clickPosition(window, 0);
    type(window, 0, "150");  // the gearbox's efficiency
    expectRefused(window, 0, 0, 3005, 640, "\"150\"", 0);
    messages.clear();
    type(window, 0, "100");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(stored(0, 0), 100);

    clickPosition(window, kWinder);
    type(window, kSupportRollers, "1#5");
    expectRefused(window, kWinder, kSupportRollers, 3005, 641,
                  "\"1" + locale_.separator().toStdString() + "5\"", 0);
    messages.clear();
    type(window, kSupportRollers, "2");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(stored(kWinder, kSupportRollers), 2);
}

// A gear ratio typed as "0." and 79 zeros and "1" (1e-80) reflects the load with 1e160 and the
// RMS torque is infinite; a roll width of 1e-13 mm likewise is no entry.
TEST_P(ImpossibleEntries, AValueTooCloseToZeroIsRefusedWithAWord) {
    frmAxisDesign& window = openWinder();
    clickPosition(window, 0);
    type(window, 2, "0#" + QString(79, '0') + "1");
    expectRefused(window, 0, 2, 3004, 643, "1e-80", 0);
    messages.clear();
    type(window, 2, "0#000000000001");  // 1e-12: the smallest entry
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(stored(0, 2), 1e-12);

    messages.clear();
    clickPosition(window, kWinder);
    type(window, kRollWidth, "0#0000000000001");
    expectRefused(window, kWinder, kRollWidth, 3004, 643, "1e-13", 0);
}

INSTANTIATE_TEST_SUITE_P(Locales, ImpossibleEntries,
                         ::testing::Values(TypingLocale::Machine, TypingLocale::German),
                         testing_support::typingLocaleName);

}  // namespace

}  // namespace frm_axis_design_values_test
