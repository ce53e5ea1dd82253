// The catalog program's Units, Setup: the shared units dialog with the catalog program's texts,
// opened from the menu; its choices reach the unit settings and the settings file, and every
// open window is redrawn afterwards, also when the dialog was cancelled.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <memory>
#include <vector>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basWindowSlots.h"
#include "common/basEnvironment.h"
#include "common/basUnitChoices.h"
#include "platform/Files.h"
#include "tests/catalog/ui/CatalogWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

using catalog_ui_testing::CatalogWindowTest;
using testing_support::child;

namespace {

// An open overview or data sheet that counts how often it re-read the catalog.
struct CountingWindow : SlotWindow {
    int refreshes = 0;
    void setTag(int) override {}
    int windowState() const override { return 0; }
    void setWindowState(int) override {}
    void activate() override {}
    void unload() override {}
    void refreshFromCatalog() override { ++refreshes; }
};

class UnitsSetup : public CatalogWindowTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile("SampleMotors.UDB");
        auto make = [this] {
            auto made = std::make_shared<CountingWindow>();
            windows.push_back(made);
            return made;
        };
        setSlotWindowFactories(make, make);
        startMainWindow();
        ASSERT_TRUE(messages.shown().empty());
        // One overview and one data sheet are open while the units change.
        ASSERT_GE(mnFctOpenOverview(1), 1);
        ASSERT_GE(mnFctOpenDatasheet(2), 1);
        ASSERT_EQ(windows.size(), 2u);
    }
    void TearDown() override {
        mSubResetWindowSlots();
        setSlotWindowFactories(nullptr, nullptr);
    }

    void chooseSetup() { action("mnuUnitsFunction_3").trigger(); }

    std::vector<std::shared_ptr<CountingWindow>> windows;
};

QString labelText(QDialog& dialog, const char* name) { return child<QLabel>(dialog, name)->text(); }

TEST_F(UnitsSetup, ShowsTheCatalogProgramsTexts) {
    dialogs.queue([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Units - Setup...");
        auto* system = child<QComboBox>(dialog, "cboUnit");
        ASSERT_EQ(system->count(), 2);
        EXPECT_EQ(system->itemText(0), "US Standard");
        EXPECT_EQ(system->itemText(1), "Metric");
        auto* tabs = child<QTabWidget>(dialog, "tabMain");
        EXPECT_EQ(tabs->tabText(0), "&US Standard");
        EXPECT_EQ(tabs->tabText(1), "&Metric");
        EXPECT_EQ(labelText(dialog, "lblSelectedUnit"), "Selected Unit");
        const char* rotary[] = {"Rotary Length", "Rotary Velocity", "Rotary Acceleration"};
        for (int k = 0; k < 3; ++k) {
            const std::string name = "lblGeneralUnits_" + std::to_string(k);
            EXPECT_EQ(labelText(dialog, name.c_str()), rotary[k]);
        }
        const char* quantities[] = {"Linear Length",
                                    "Linear Velocity",
                                    "Linear Acceleration",
                                    "Pitch / Lead",
                                    "Weight",
                                    "Torque",
                                    "Inertia",
                                    "Kt"};
        for (int k = 0; k < 8; ++k) {
            const std::string us = "lblUSLabel_" + std::to_string(k);
            const std::string metric = "lblMetricLabel_" + std::to_string(k);
            EXPECT_EQ(labelText(dialog, us.c_str()), quantities[k]);
            EXPECT_EQ(labelText(dialog, metric.c_str()), quantities[k]);
        }
        EXPECT_EQ(child<QPushButton>(dialog, "cmdCommand_0")->text(), "Okay");
        EXPECT_EQ(child<QPushButton>(dialog, "cmdCommand_1")->text(), "Cancel");
        EXPECT_EQ(child<QPushButton>(dialog, "cmdCommand_2")->text(), "&Default");
        EXPECT_EQ(labelText(dialog, "lblHelp"), "Press F1 for Help");
        EXPECT_TRUE(testing_support::saveScreenshot(dialog, "Motalog-frmUnits"));
        child<QPushButton>(dialog, "cmdCommand_1")->click();
    });
    ASSERT_TRUE(action("mnuUnitsFunction_3").isEnabled());
    chooseSetup();
    ASSERT_EQ(dialogs.seen(), std::vector<std::string>{"frmUnits"});
}

TEST_F(UnitsSetup, OkayStoresTheChoicesAndRedrawsEveryWindow) {
    ASSERT_EQ(gnUnitSystem, 0);
    int chosen = -1;
    dialogs.queue([&chosen](QDialog& dialog) {
        child<QComboBox>(dialog, "cboUnit")->setCurrentIndex(1);
        auto* torque = child<QComboBox>(dialog, "cboMetricUnits_5");
        ASSERT_GT(torque->count(), 1);
        chosen = torque->count() - 1;
        torque->setCurrentIndex(chosen);
        child<QPushButton>(dialog, "cmdCommand_0")->click();
    });
    chooseSetup();
    ASSERT_GE(chosen, 1);
    EXPECT_EQ(gnUnitSystem, 1);
    EXPECT_EQ(gaMetricUnits[5], chosen);
    // The main window's command redraws each open window once; the dialog itself redraws none.
    for (const auto& w : windows) EXPECT_EQ(w->refreshes, 1);
    // The new system's item is the one the menu now offers no more.
    emit child<QMenu>(*window, "mnuUnits")->aboutToShow();
    EXPECT_TRUE(action("mnuUnitsFunction_0").isEnabled());
    EXPECT_FALSE(action("mnuUnitsFunction_1").isEnabled());
    // The settings file keeps the choices at exit.
    const std::string ini = folder.file("Motalog.Ini");
    closeMainWindow();
    const std::string text = testing_support::readTextFile(ini);
    EXPECT_NE(text.find("Units=1"), std::string::npos);
    EXPECT_NE(text.find("M Torque=" + std::to_string(chosen)), std::string::npos);
}

TEST_F(UnitsSetup, CancelChangesNothingButStillRedraws) {
    // Choices the dialog shows as they are (a stored -1 would be resolved into its position).
    gaRotaryUnits.fill(0);
    gaEEUnits.fill(0);
    gaMetricUnits.fill(0);
    const auto englishBefore = gaEEUnits;
    const auto metricBefore = gaMetricUnits;
    const auto rotaryBefore = gaRotaryUnits;
    dialogs.queue([](QDialog& dialog) {
        child<QComboBox>(dialog, "cboUnit")->setCurrentIndex(1);
        auto* torque = child<QComboBox>(dialog, "cboUSUnits_5");
        torque->setCurrentIndex(torque->count() - 1);
        child<QPushButton>(dialog, "cmdCommand_2")->click();  // Default, then Cancel
        child<QPushButton>(dialog, "cmdCommand_1")->click();
    });
    chooseSetup();
    EXPECT_EQ(gnUnitSystem, 0);
    EXPECT_EQ(gaEEUnits, englishBefore);
    EXPECT_EQ(gaMetricUnits, metricBefore);
    EXPECT_EQ(gaRotaryUnits, rotaryBefore);
    for (const auto& w : windows) EXPECT_EQ(w->refreshes, 1);
}

}  // namespace
