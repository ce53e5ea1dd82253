// The linear actuator selector opened from the axis design window: the actuator it hands over
// lands at the load end of the chain, the axis load becomes its weight, and the load type stays
// fixed while the actuator ends the chain.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <optional>

#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/ui/vendor/frmFESTO_DGE.h"
#include "tests/sizing/ui/design/DesignWindowFixture.h"
#include "tests/sizing/ui/design/GridDriving.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

namespace festo_placement_test {

using testing_support::child;

namespace {

using testing_support::DesignWindowTest;

// Unit list IDs of the window's entries: millimetre and kilogram.
constexpr int kMillimetre = 7;
constexpr int kKilogram = 49;
constexpr int kKilogramCm2 = 94;

std::vector<int> axisChain(int axis) {
    std::vector<int> types;
    for (int position = 0; position < mnFctGetNumberOfMechanisms(axis); ++position)
        types.push_back(mnFctGetMechanismType(axis, position));
    return types;
}

double loadWeight(int axis) {
    tParameter weight;
    EXPECT_TRUE(mbFctGetLoadParameter(axis, 0, weight));
    return weight.Data;
}

class FestoPlacement : public DesignWindowTest {
  protected:
    // The vendor dialogs are offered where the component database is part of the program.
    void SetUp() override {
        DesignWindowTest::SetUp();
        componentDB = gbComponentDB;
        gbComponentDB = true;
        // The axes show English Engineering units.
        unitSystem = gnUnitSystem;
        gnUnitSystem = 0;
    }
    void TearDown() override {
        gbComponentDB = componentDB;
        gnUnitSystem = unitSystem;
        DesignWindowTest::TearDown();
    }

    // Queues the user's work in the selector: the ball screw actuators of size 25, the second
    // one (strokes up to 2000 mm), a stroke and a load typed, then Okay. The load the selector
    // hands over is kept in handedLoad.
    void answerOkay(const QString& stroke, const QString& load) {
        dialogs.queue([this, stroke, load](QDialog& dialog) {
            child<QRadioButton>(dialog, "optDrive_1")->click();
            auto* size = child<QComboBox>(dialog, "cboSize");
            size->setCurrentIndex(size->findText("25"));
            emit size->activated(size->currentIndex());
            child<QTableWidget>(dialog, "vsfChoices")->setCurrentCell(1, 0);
            child<QLineEdit>(dialog, "txtStrokeInput")->setText(stroke);
            child<QLineEdit>(dialog, "txtLoadInput")->setText(load);
            testing_support::saveScreenshot(dialog, "frmFESTO_DGE-before-okay");
            child<QAction>(dialog, "Okay")->trigger();
            handedLoad = static_cast<frmFESTO_DGE&>(dialog).handedOverLoad();
        });
    }
    void answerCancel() {
        dialogs.queue([this](QDialog& dialog) {
            child<QLineEdit>(dialog, "txtLoadInput")->setText("9");
            child<QAction>(dialog, "Cancel")->trigger();
            handedLoad = static_cast<frmFESTO_DGE&>(dialog).handedOverLoad();
        });
    }
    static QComboBox* loadCombo(frmAxisDesign& window) {
        return child<QComboBox>(window, "cboLoad");
    }

    testing_support::DialogScript dialogs;
    testing_support::ScriptedMessages messages;
    bool componentDB = false;
    int unitSystem = 0;
    std::optional<double> handedLoad;
};

TEST_F(FestoPlacement, OkayOnAnEmptyAxisPlacesTheActuatorWithItsLoad) {
    frmAxisDesign& window = openWindow(1);
    answerOkay("500", "10");
    arm(window, "Special", "FESTO");

    EXPECT_EQ(dialogs.seen(), std::vector<std::string>{"frmFESTO_DGE"});
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(window.chainTypes(), std::vector<int>{kFestoDgeLinearActuator});
    EXPECT_EQ(axisChain(1), window.chainTypes());
    tMechanism placed;
    mnFctGetMechanism(1, 0, placed);
    EXPECT_EQ(placed.Manufacturer, "FESTO");
    EXPECT_EQ(placed.ProductKey, "902225 DGE-25-500-SP-A-KF-L-R");
    // The stroke in the axis's unit: 500 mm = 500 / 25.4 in = 19.685 in.
    const tParameter& stroke = placed.MechanismData[1];
    EXPECT_EQ(stroke.UnitText, "in");
    EXPECT_NEAR(stroke.Data, 500 / 25.4, 1e-9);
    EXPECT_NEAR(stroke.Data, 500 * mnFctGetConversionFactor(kMillimetre, stroke.UnitID), 1e-9);
    // The actuator's own inertia, without the load: standard 0.13 + 0.045 x 0.5 m = 0.1525
    // kg cm²; with 1 lb in² = 0.45359237 kg x 6.4516 cm² = 2.9263966 kg cm² that is
    // 0.0521119 lb in².
    const tParameter& inertia = placed.MechanismData[0];
    EXPECT_EQ(inertia.UnitText, "lb·in²");
    EXPECT_NEAR(inertia.Data, 0.1525 / (0.45359237 * 6.4516), 1e-6);
    // The selected mechanism is the actuator; the clipboard keeps it for the other windows.
    EXPECT_EQ(window.selectedPosition(), 0);
    EXPECT_EQ(gtMechanismClipboard.Identifier, kFestoDgeLinearActuator);
    EXPECT_EQ(window.armedMechanism(), kArmedClipboard);
    EXPECT_TRUE(window.tool("Buffer")->isEnabled());
    EXPECT_EQ(window.tool("Buffer")->toolTip().toStdString(),
              msFctResText(13) + ": " + msFctResText(632));
    for (const char* key : {"vseToolInsert", "vseToolCut", "vseToolReplace", "vseToolCopy"})
        EXPECT_TRUE(window.tool(key)->isEnabled()) << key;

    // The load is the actuator's: Weight Only, 10 kg = 10 / 0.45359237 lb = 22.046 lb.
    EXPECT_EQ(mnFctGetLoadIdentifier(1), kWeightOnlyLoad);
    ASSERT_TRUE(handedLoad);
    EXPECT_NEAR(*handedLoad, 10 / 0.45359237, 1e-6);
    EXPECT_DOUBLE_EQ(loadWeight(1), *handedLoad);
    tParameter weight;
    ASSERT_TRUE(mbFctGetLoadParameter(1, 0, weight));
    EXPECT_EQ(weight.UnitText, "lb");
    EXPECT_NEAR(weight.Data, 10 * mnFctGetConversionFactor(kKilogram, weight.UnitID), 1e-9);
    EXPECT_EQ(loadCombo(window)->currentIndex(), 1);
    EXPECT_FALSE(loadCombo(window)->isEnabled());
    testing_support::saveScreenshot(window, "frmAxisDesign-festo-placed");
}

// Row 6 of the unfiltered choices, the size 18 ball screw 901118 (group 3.1, lead 8 mm/rev, 80 %,
// inertia 0.028 kg cm² + 0.011 kg cm² per metre of stroke + 0.016 kg cm² per kg of load), with a
// stroke of 300 mm and a load of 20 kg. The selector shows the inertia with the load,
// 0.028 + 0.011 x 0.3 + 0.016 x 20 = 0.3513 kg cm²; the actuator itself has 0.0313 kg cm².
// The load becomes the axis load, which the actuator reflects through its lead at 80 %:
// 20 kg x (8 mm / 2π)² / 0.8 = 20 x 1.6211389e-6 / 0.8 = 4.0528473e-5 kg m² = 0.40528473 kg cm².
// At the actuator's input 0.0313 + 0.40528473 = 0.43658473 kg cm², with 1 lb in² = 2.9263965
// kg cm² that is 0.14918856 lb in² (the load counted twice would give 0.258537 lb in²).
TEST_F(FestoPlacement, TheLoadCountsOnceAtTheActuatorInput) {
    frmAxisDesign& window = openWindow(1);
    double shown = 0;
    dialogs.queue([&shown](QDialog& dialog) {
        child<QTableWidget>(dialog, "vsfChoices")->setCurrentCell(5, 0);
        auto* stroke = child<QComboBox>(dialog, "cboStrokeInput");
        stroke->setCurrentIndex(stroke->findText("300"));
        emit stroke->activated(stroke->currentIndex());
        child<QLineEdit>(dialog, "txtLoadInput")->setText("20");
        child<QAction>(dialog, "Okay")->trigger();
        shown = mnFctLocaleVal(child<QLineEdit>(dialog, "txtInertia")->text().toStdString());
    });
    arm(window, "Special", "FESTO");

    tMechanism placed;
    mnFctGetMechanism(1, 0, placed);
    EXPECT_EQ(placed.ProductKey, "901118 DGE-18-300-SP-A-L");
    EXPECT_NEAR(shown, 0.3513, 1e-12);
    const tParameter& own = placed.MechanismData[0];
    EXPECT_NEAR(own.Data * mnFctGetConversionFactor(own.UnitID, kKilogramCm2), 0.0313, 1e-12);

    // A one-second dwell with the load applied is profile enough for the chain to carry it.
    if (findAxis(1)->MotionSegments.empty()) mSubInitVelocityProfile(1);
    mSubSetSegmentValue(1, 0, kColumnDuration, 1);
    mSubCalculateAxis(1);
    int unit = -1;
    const double atInput = mnFctGetMechanismResult(1, 0, 1, unit);
    // The engine's g of 9806.7 mm/s² against 9.80665 N per kg shifts the sixth digit.
    EXPECT_NEAR(atInput * mnFctGetConversionFactor(unit, own.UnitID), 0.14918856, 2e-6);
}

// The actuator's catalog figures, its stroke and the inertia worked out from that stroke are one
// product with its key: the design table shows them grey and opens no editor on them, so a new
// stroke typed there cannot leave the inertia (0.13 + 0.045 kg·cm² per metre, for 500 mm) and
// the "-500-" of the key behind. The selector's inertia box is its result and takes no typing.
// The application's figures, and the efficiency and friction with their look-up lists, stay
// the user's.
TEST_F(FestoPlacement, TheProductFiguresChangeOnlyInTheSelector) {
    frmAxisDesign& window = openWindow(1);
    QString inertiaShown;
    dialogs.queue([&inertiaShown](QDialog& dialog) {
        child<QRadioButton>(dialog, "optDrive_1")->click();
        auto* size = child<QComboBox>(dialog, "cboSize");
        size->setCurrentIndex(size->findText("25"));
        emit size->activated(size->currentIndex());
        child<QTableWidget>(dialog, "vsfChoices")->setCurrentCell(1, 0);
        auto* stroke = child<QLineEdit>(dialog, "txtStrokeInput");
        QTest::mouseClick(stroke, Qt::LeftButton);
        stroke->selectAll();
        QTest::keyClicks(stroke, "500");
        QTest::keyClick(stroke, Qt::Key_Return);
        auto* inertia = child<QLineEdit>(dialog, "txtInertia");
        EXPECT_TRUE(inertia->isReadOnly());
        inertiaShown = inertia->text();
        QTest::mouseClick(inertia, Qt::LeftButton);
        QTest::keyClicks(inertia, "9");
        EXPECT_EQ(inertia->text(), inertiaShown);
        child<QAction>(dialog, "Okay")->trigger();
    });
    arm(window, "Special", "FESTO");
    ASSERT_EQ(axisChain(1), std::vector<int>{kFestoDgeLinearActuator});
    // No load: the box shows the actuator's own 0.13 + 0.045 x 0.5 = 0.1525 kg·cm².
    EXPECT_NEAR(mnFctLocaleVal(inertiaShown.toStdString()), 0.1525, 1e-12);
    tMechanism placed;
    mnFctGetMechanism(1, 0, placed);
    const tMechanism before = placed;
    EXPECT_EQ(placed.ProductKey, "902225 DGE-25-500-SP-A-KF-L-R");

    auto* table = child<QTableWidget>(window, "vsfMechanism");
    // Rows 1 and 2 (model rows 0 and 1) are the inertia and the stroke.
    for (int row : {0, 1}) {
        design_testing::clickCell(table, row, 2);
        EXPECT_EQ(design_testing::openEditor(table), nullptr) << "row " << row;
        for (const char* key : {"3", "0", "0"}) design_testing::typeKey(table, key);
        design_testing::sendKey(table, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(table->item(row, 2)->foreground().color(), QColor(128, 128, 128));
    }
    mnFctGetMechanism(1, 0, placed);
    for (int slot = 0; slot < placed.DataNumber; ++slot)
        EXPECT_EQ(placed.MechanismData[static_cast<std::size_t>(slot)].Data,
                  before.MechanismData[static_cast<std::size_t>(slot)].Data)
            << "slot " << slot;
    EXPECT_EQ(placed.ProductKey, before.ProductKey);
    EXPECT_NEAR(mnFctLocaleVal(table->item(1, 2)->text().toStdString()), 500 / 25.4, 1e-3);

    // The thrust force (row 8) and the efficiency (row 4) take what is typed.
    for (int row : {8, 4}) {
        design_testing::clickCell(table, row - 1, 2);
        QWidget* editor = design_testing::openEditor(table);
        ASSERT_NE(editor, nullptr) << "row " << row;
        for (const char* key : {"8", "5"}) design_testing::typeKey(editor, key);
        design_testing::sendKey(editor, Qt::Key_Return, QStringLiteral("\r"));
        mnFctGetMechanism(1, 0, placed);
        EXPECT_EQ(placed.MechanismData[static_cast<std::size_t>(row - 1)].Data, 85)
            << "row " << row;
    }
    EXPECT_EQ(table->item(3, 0)->text(), QStringLiteral("?"));  // the efficiencies' list
    testing_support::saveScreenshot(window, "frmAxisDesign-festo-product-figures");
}

TEST_F(FestoPlacement, ALeadscrewAtTheEndIsReplacedWithoutTheQuestion) {
    mSubAddAxis(1);
    mSubSetMotionMode(1, kLinearMotion);
    frmAxisDesign& window = openWindow(1, {kCoupling, kLeadscrew});
    clickPosition(window, 0);
    answerOkay("800", "4");
    arm(window, "Special", "FESTO");

    // No linear-device question: the actuator is the linear device now.
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(window.chainTypes(), (std::vector<int>{kCoupling, kFestoDgeLinearActuator}));
    EXPECT_EQ(axisChain(1), window.chainTypes());
    EXPECT_EQ(mnFctGetMotionMode(1), kLinearMotion);
    EXPECT_EQ(window.selectedPosition(), 1);
    EXPECT_EQ(mnFctGetLoadIdentifier(1), kWeightOnlyLoad);
    ASSERT_TRUE(handedLoad);
    EXPECT_DOUBLE_EQ(loadWeight(1), *handedLoad);
    EXPECT_FALSE(loadCombo(window)->isEnabled());
}

TEST_F(FestoPlacement, BehindARotaryMechanismTheActuatorIsAppended) {
    frmAxisDesign& other = openWindow(2);
    frmAxisDesign& window = openWindow(1, {kGearbox});
    answerOkay("500", "10");
    arm(window, "Special", "FESTO");

    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(window.chainTypes(), (std::vector<int>{kGearbox, kFestoDgeLinearActuator}));
    EXPECT_EQ(axisChain(1), window.chainTypes());
    EXPECT_EQ(mnFctGetLoadIdentifier(1), kWeightOnlyLoad);
    EXPECT_FALSE(loadCombo(window)->isEnabled());
    // The other design window offers the actuator from its clipboard tool; its own chain and
    // load stay as they were.
    EXPECT_TRUE(other.tool("Buffer")->isEnabled());
    EXPECT_EQ(other.tool("Buffer")->toolTip().toStdString(),
              msFctResText(13) + ": " + msFctResText(632));
    EXPECT_TRUE(other.chainTypes().empty());
    EXPECT_EQ(mnFctGetLoadIdentifier(2), kNoLoad);
    EXPECT_TRUE(loadCombo(other)->isEnabled());
}

TEST_F(FestoPlacement, SevenMechanismsKeepTheActuatorInTheClipboard) {
    frmAxisDesign& window = openWindow(1, std::vector<int>(7, kCoupling));
    answerOkay("500", "10");
    arm(window, "Special", "FESTO");

    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              "There are too many mechanisms in the axis setup.\r\n\r\nThe FESTO DGE Actuator "
              "has been stored into the clipboard.");
    EXPECT_EQ(messages.shown()[0].buttons, platform::kButtonsOk);
    EXPECT_EQ(window.chainTypes(), std::vector<int>(7, kCoupling));
    EXPECT_EQ(axisChain(1), window.chainTypes());
    EXPECT_EQ(gtMechanismClipboard.Identifier, kFestoDgeLinearActuator);
    EXPECT_EQ(window.armedMechanism(), kArmedClipboard);
    // The load stays as it was, and so does its combo.
    EXPECT_EQ(mnFctGetLoadIdentifier(1), kNoLoad);
    EXPECT_TRUE(loadCombo(window)->isEnabled());
}

TEST_F(FestoPlacement, CancelChangesNothing) {
    mSubAddAxis(1);
    ASSERT_TRUE(mbFctSetLoadType(1, kSolidCylinderLoad));
    mSubSetLoadParameterValue(1, 0, 3.5);
    frmAxisDesign& window = openWindow(1, {kCoupling, kLeadscrew});
    answerCancel();
    arm(window, "Special", "FESTO");

    EXPECT_EQ(dialogs.seen(), std::vector<std::string>{"frmFESTO_DGE"});
    EXPECT_FALSE(handedLoad);
    EXPECT_EQ(window.chainTypes(), (std::vector<int>{kCoupling, kLeadscrew}));
    EXPECT_EQ(axisChain(1), window.chainTypes());
    EXPECT_EQ(gtMechanismClipboard.Identifier, -1);
    EXPECT_EQ(window.armedMechanism(), -1);
    EXPECT_EQ(mnFctGetLoadIdentifier(1), kSolidCylinderLoad);
    EXPECT_DOUBLE_EQ(loadWeight(1), 3.5);
    EXPECT_TRUE(loadCombo(window)->isEnabled());
}

TEST_F(FestoPlacement, TheLoadTypeOpensAgainWhenTheActuatorIsCut) {
    frmAxisDesign& window = openWindow(1);
    answerOkay("500", "10");
    arm(window, "Special", "FESTO");
    ASSERT_FALSE(loadCombo(window)->isEnabled());

    // The placed actuator is the selection.
    ASSERT_EQ(window.selectedPosition(), 0);
    clickTool(window, "vseToolCut");
    EXPECT_TRUE(window.chainTypes().empty());
    EXPECT_TRUE(loadCombo(window)->isEnabled());

    // Pasted back from the clipboard it closes the load type again.
    clickTool(window, "Loads");
    clickTool(window, "Buffer");
    clickTool(window, "vseToolAppend");
    EXPECT_EQ(window.chainTypes(), std::vector<int>{kFestoDgeLinearActuator});
    EXPECT_FALSE(loadCombo(window)->isEnabled());
}

TEST_F(FestoPlacement, AnAxisOpenedWithTheActuatorAtTheEndKeepsItsLoadType) {
    frmAxisDesign& window = openWindow(1, {kCoupling, kFestoDgeLinearActuator});
    EXPECT_FALSE(loadCombo(window)->isEnabled());
}

TEST_F(FestoPlacement, ARefusedPlacementLeavesARefusedLoadAsEntered) {
    mSubAddAxis(1);
    ASSERT_TRUE(mbFctSetLoadType(1, kSolidCylinderLoad));
    mSubSetLoadParameterValue(1, 0, 3.5);
    frmAxisDesign& window = openWindow(1, {kRotaryTable});
    answerOkay("500", "10");
    arm(window, "Special", "FESTO");

    // The rotary table ends the chain: the actuator waits in the clipboard.
    EXPECT_EQ(window.chainTypes(), std::vector<int>{kRotaryTable});
    EXPECT_EQ(gtMechanismClipboard.Identifier, kFestoDgeLinearActuator);
    // Weight Only is refused by the load type's own check, and the cylinder keeps its value
    // instead of taking the actuator's weight.
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].textNumber, 420);
    EXPECT_EQ(mnFctGetLoadIdentifier(1), kSolidCylinderLoad);
    EXPECT_DOUBLE_EQ(loadWeight(1), 3.5);
    EXPECT_TRUE(loadCombo(window)->isEnabled());
}

}  // namespace

}  // namespace festo_placement_test
