#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

#include "common/basEnvironment.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/ui/UnitCombo.h"
#include "common/ui/frmUnits.h"
#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

using testing_support::child;

namespace {

// The units dialog over the shipped unit list, with the unit choices reset around each test.
class UnitsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gsSystemDatabase = folder.file("Quantello.Mdb");
        ASSERT_TRUE(mbFctOpenSystemDatabase() && mbFctLoadUnitList() &&
                    mbFctLoadConversionFactors());
        gnUnitSystem = 0;
        gaRotaryUnits.fill(-1);
        gaEEUnits.fill(-1);
        gaMetricUnits.fill(-1);
        ASSERT_TRUE(mbFctLoadParameterSetup());
        previousEnder = platform::setProgramEnder([this](int code) { endedWith = code; });
    }
    void TearDown() override {
        platform::setProgramEnder(previousEnder);
        mSubCloseSystemDatabase();
        gnUnitSystem = 0;
    }

    // Runs the dialog modally with the step playing the user; returns how often the system
    // change was announced.
    int run(testing_support::DialogScript::Step step) {
        int announced = 0;
        dialogs.queue(std::move(step));
        frmUnits dialog(Program::Sizing, [&announced] { ++announced; });
        platform::runModalDialog(dialog);
        return announced;
    }

    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
    testing_support::DialogScript dialogs;
    platform::ProgramEnder previousEnder;
    std::optional<int> endedWith;
};

// The position of the unit marked default among the units of a type and class.
int defaultPosition(int type, const std::string& unitClass) {
    QComboBox combo;
    int index = -1;
    mbFctFillUnitCombo(combo, type, unitClass, index);
    return index;
}

TEST_F(UnitsDialogTest, OpensWithEveryChoiceResolvedAndTheSystemPage) {
    gnUnitSystem = 1;
    gaEEUnits[5] = -1;
    const int torque = defaultPosition(12, "EE");
    ASSERT_GE(torque, 0);
    run([&](QDialog& dialog) {
        EXPECT_EQ(child<QComboBox>(dialog, "cboUnit")->currentIndex(), 1);
        EXPECT_EQ(child<QTabWidget>(dialog, "tabMain")->currentIndex(), 1);
        EXPECT_EQ(child<QComboBox>(dialog, "cboUSUnits_5")->currentIndex(), torque);
        EXPECT_GT(child<QComboBox>(dialog, "cboGeneralUnits_1")->count(), 1);
        EXPECT_GT(child<QComboBox>(dialog, "cboMetricUnits_6")->count(), 1);
        child<QTabWidget>(dialog, "tabMain")->setCurrentIndex(0);
        EXPECT_TRUE(testing_support::saveScreenshot(dialog, "frmUnits-opened"));
        child<QPushButton>(dialog, "cmdCommand_1")->click();
    });
    // The stored default became the default unit's position, although the dialog was cancelled.
    EXPECT_EQ(gaEEUnits[5], torque);
    EXPECT_EQ(gnUnitSystem, 1);
}

TEST_F(UnitsDialogTest, PickingASystemTurnsTheTabOnly) {
    run([](QDialog& dialog) {
        auto* system = child<QComboBox>(dialog, "cboUnit");
        system->setCurrentIndex(1);
        system->activated(1);
        EXPECT_EQ(child<QTabWidget>(dialog, "tabMain")->currentIndex(), 1);
        dialog.reject();  // Escape
    });
    EXPECT_EQ(gnUnitSystem, 0);
}

TEST_F(UnitsDialogTest, OkayWithAnotherSystemStoresAndAnnouncesTheChange) {
    const int announced = run([](QDialog& dialog) {
        child<QComboBox>(dialog, "cboUnit")->setCurrentIndex(1);
        child<QComboBox>(dialog, "cboMetricUnits_5")->setCurrentIndex(0);
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(gnUnitSystem, 1);
    EXPECT_EQ(gaMetricUnits[5], 0);
    EXPECT_FALSE(endedWith.has_value());
}

TEST_F(UnitsDialogTest, OkayWithinTheSameSystemStoresWithoutAnnouncing) {
    int chosen = -1;
    const int announced = run([&chosen](QDialog& dialog) {
        auto* torque = child<QComboBox>(dialog, "cboUSUnits_5");
        chosen = torque->count() - 1;
        torque->setCurrentIndex(chosen);
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(gnUnitSystem, 0);
    EXPECT_EQ(gaEEUnits[5], chosen);
}

TEST_F(UnitsDialogTest, DefaultThenCancelLeavesTheChoices) {
    gaMetricUnits[0] = 0;
    const auto stored = gaMetricUnits;
    run([](QDialog& dialog) {
        child<QPushButton>(dialog, "cmdCommand_2")->click();
        EXPECT_EQ(child<QComboBox>(dialog, "cboMetricUnits_0")->currentIndex(),
                  defaultPosition(3, "M"));
        EXPECT_TRUE(dialog.isVisible());  // Default keeps the dialog open
        child<QPushButton>(dialog, "cmdCommand_1")->click();
    });
    EXPECT_EQ(gaMetricUnits[0], stored[0]);
}

TEST_F(UnitsDialogTest, ParameterCatalogueThatCannotBeReadEndsTheProgram) {
    run([](QDialog& dialog) {
        mSubCloseSystemDatabase();  // the catalogue is read from the open system database
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    EXPECT_EQ(endedWith, 1);
}

// Filling a unit list: a position past the list takes the default; a type without units of the
// class leaves it empty.
TEST_F(UnitsDialogTest, FillUnitComboTakesTheDefaultForAnUnknownPosition) {
    QComboBox combo;
    int index = 99;
    EXPECT_TRUE(mbFctFillUnitCombo(combo, 12, "M", index));
    EXPECT_EQ(index, defaultPosition(12, "M"));
    EXPECT_EQ(combo.currentIndex(), index);
    index = 0;
    EXPECT_FALSE(mbFctFillUnitCombo(combo, 12, "NA", index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(combo.count(), 0);
}

}  // namespace
