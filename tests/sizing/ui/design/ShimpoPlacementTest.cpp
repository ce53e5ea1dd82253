// The servo reducer configurator opened from the axis design window: the placings it offers
// follow the chain, and the reducer it hands over lands where the user asked.

#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <optional>

#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basSystemDatabase.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/ui/vendor/frmShimpo.h"
#include "sizing/vendor/ShimpoReducer.h"
#include "tests/sizing/ui/NumberEntry.h"
#include "tests/sizing/ui/design/DesignWindowFixture.h"
#include "tests/sizing/ui/design/GridDriving.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

namespace shimpo_placement_test {

using testing_support::child;

namespace {

using testing_support::DesignWindowTest;

std::vector<int> axisChain(int axis) {
    std::vector<int> types;
    for (int position = 0; position < mnFctGetNumberOfMechanisms(axis); ++position)
        types.push_back(mnFctGetMechanismType(axis, position));
    return types;
}

class ShimpoPlacement : public DesignWindowTest {
  protected:
    // The vendor dialogs are offered where the component database is part of the program.
    void SetUp() override {
        DesignWindowTest::SetUp();
        componentDB = gbComponentDB;
        gbComponentDB = true;
    }
    void TearDown() override {
        gbComponentDB = componentDB;
        DesignWindowTest::TearDown();
    }

    // Queues the user's work in the configurator: the offered placings are noted, then the
    // tool is clicked (after the right-angle model when asked).
    void answerWith(const char* tool, bool rightAngle = false) {
        dialogs.queue([this, tool, rightAngle](QDialog& dialog) {
            offered = {child<QAction>(dialog, "Insert")->isEnabled(),
                       child<QAction>(dialog, "Append")->isEnabled(),
                       child<QAction>(dialog, "Replace")->isEnabled()};
            if (rightAngle) child<QMenu>(dialog, "MnuModel")->actions()[1]->trigger();
            child<QAction>(dialog, tool)->trigger();
        });
    }

    testing_support::DialogScript dialogs;
    testing_support::ScriptedMessages messages;
    std::vector<bool> offered;  // Insert, Append, Replace
    bool componentDB = false;
};

TEST_F(ShimpoPlacement, AttachToMotorOnAnEmptyAxisMakesTheOnlyMechanism) {
    frmAxisDesign& window = openWindow(1);
    answerWith("Okay");
    arm(window, "Special", "Shimpo");
    EXPECT_EQ(dialogs.seen(), std::vector<std::string>{"frmShimpo"});
    // Nothing selected: neither Insert nor Replace is offered.
    EXPECT_EQ(offered, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(window.chainTypes(), std::vector<int>{kServoReducer});
    EXPECT_EQ(axisChain(1), window.chainTypes());
    tMechanism placed;
    mnFctGetMechanism(1, 0, placed);
    EXPECT_EQ(placed.ProductKey, "VRAFD0501450000000");
    EXPECT_DOUBLE_EQ(placed.MechanismData[0].Data, 5);
    // The reducer also waits in the clipboard of every design window.
    EXPECT_EQ(gtMechanismClipboard.Identifier, kServoReducer);
    EXPECT_TRUE(window.tool("Buffer")->isEnabled());
}

TEST_F(ShimpoPlacement, AttachToMotorGoesInFrontOfTheFirstMechanism) {
    frmAxisDesign& window = openWindow(1, {kCoupling, kLeadscrew});
    answerWith("Okay");
    arm(window, "Special", "Shimpo");
    EXPECT_EQ(window.chainTypes(), (std::vector<int>{kServoReducer, kCoupling, kLeadscrew}));
    EXPECT_EQ(axisChain(1), window.chainTypes());
}

TEST_F(ShimpoPlacement, InsertPutsTheRightAngleReducerBeforeTheSelection) {
    frmAxisDesign& window = openWindow(1, {kCoupling, kLeadscrew});
    clickPosition(window, 1);
    answerWith("Insert", true);
    arm(window, "Special", "Shimpo");
    EXPECT_EQ(offered, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(window.chainTypes(),
              (std::vector<int>{kCoupling, kRightAngleServoReducer, kLeadscrew}));
    EXPECT_EQ(axisChain(1), window.chainTypes());
}

TEST_F(ShimpoPlacement, ReplaceTakesThePlaceOfTheSelection) {
    frmAxisDesign& window = openWindow(1, {kGearbox, kLeadscrew});
    clickPosition(window, 0);
    answerWith("Replace");
    arm(window, "Special", "Shimpo");
    EXPECT_EQ(window.chainTypes(), (std::vector<int>{kServoReducer, kLeadscrew}));
    EXPECT_EQ(axisChain(1), window.chainTypes());
}

TEST_F(ShimpoPlacement, CancelChangesNothing) {
    frmAxisDesign& window = openWindow(1, {kCoupling});
    answerWith("Cancel");
    arm(window, "Special", "Shimpo");
    EXPECT_EQ(window.chainTypes(), std::vector<int>{kCoupling});
    EXPECT_EQ(gtMechanismClipboard.Identifier, -1);
}

TEST_F(ShimpoPlacement, SevenMechanismsKeepTheReducerInTheClipboard) {
    frmAxisDesign& window = openWindow(1, std::vector<int>(7, kCoupling));
    clickPosition(window, 2);
    answerWith("Okay");
    arm(window, "Special", "Shimpo");
    // No room to append or insert; replacing stays possible.
    EXPECT_EQ(offered, (std::vector<bool>{false, false, true}));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.shown()[0].text.find("Unable to attach reducer to motor."),
              std::string::npos);
    EXPECT_EQ(window.chainTypes(), std::vector<int>(7, kCoupling));
    EXPECT_EQ(gtMechanismClipboard.Identifier, kServoReducer);
    EXPECT_EQ(window.armedMechanism(), 111);
}

// ---- The placed reducer's rows, typed into in the machine's locale and a German one ----

using testing_support::TypingLocale;

class ConfiguredReducerRows : public ShimpoPlacement,
                              public ::testing::WithParamInterface<TypingLocale> {
  protected:
    // Clicks the Data cell of a row (as the grid's model counts it) and types the keys at once,
    // into the editor when one opens, else into the grid; Enter ends the entry. Gives whether an
    // editor opened.
    static bool type(QTableWidget* table, int row, const QString& keys) {
        design_testing::clickCell(table, row, 2);
        QWidget* editor = design_testing::openEditor(table);
        QWidget* target = editor != nullptr ? editor : table;
        for (const QChar key : keys) design_testing::typeKey(target, QString(key).toStdString());
        design_testing::sendKey(target, Qt::Key_Return, QStringLiteral("\r"));
        return editor != nullptr;
    }
    static tMechanism placed(int position) {
        tMechanism mechanism;
        mnFctGetMechanism(1, position, mechanism);
        return mechanism;
    }

    testing_support::TypingInLocale locale_{GetParam()};
};

// The reducer the configurator placed is one row of the vendor data with its order code: its
// ratio, inertia, losses, weight and ratings are grey and open no editor, so a ratio of 10 typed
// over the 9:1 reducer leaves it the 9:1 reducer whose figures and key the report prints. Its
// maker and order code are the configurator's too. The efficiency, which its look-up list
// adjusts, stays the user's; a servo reducer of the tool bar is the user's throughout.
TEST_P(ConfiguredReducerRows, ChangeOnlyInTheConfigurator) {
    frmAxisDesign& window = openWindow(1, {kCoupling});
    dialogs.queue([](QDialog& dialog) {
        child<QMenu>(dialog, "MnuRatio")->actions()[2]->trigger();  // 09 - Single Reduction 9:1
        child<QAction>(dialog, "Append")->trigger();
    });
    arm(window, "Special", "Shimpo");
    ASSERT_EQ(axisChain(1), (std::vector<int>{kCoupling, kServoReducer}));

    // The vendor data's row of frame D with ratio 9, as the configurator hands it over.
    ShimpoDatabase vendor;
    ASSERT_TRUE(vendor.mbFctOpenShimpoDatabase(gsAppPath + "Shimpo.mdb"));
    const std::optional<ShimpoReducerData> row = vendor.read("D", "09");
    ASSERT_TRUE(row.has_value());
    const tMechanism catalog = reducerMechanism("VR", "VRAFD0901450000000", *row);
    ASSERT_EQ(catalog.MechanismData[0].Data, 9);

    // The appended reducer is the selected mechanism, its rows on show.
    if (window.selectedPosition() != 1) clickPosition(window, 1);
    ASSERT_EQ(window.selectedPosition(), 1);
    auto* table = child<QTableWidget>(window, "vsfMechanism");
    const QString sep = locale_.separator();
    const std::string picture = std::string("frmAxisDesign-configured-reducer") +
                                (GetParam() == TypingLocale::German ? "-German" : "");
    testing_support::saveScreenshot(window, picture);
    // Model rows 0 ratio, 1 inertia, 2 losses, 4 weight, 5 and 6 the torques, 7 the speed.
    for (int slot : {0, 1, 2, 4, 5, 6, 7}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(type(table, slot, "10"));
        EXPECT_FALSE(type(table, slot, "1" + sep + "5"));
        EXPECT_EQ(table->item(slot, 2)->foreground().color(), QColor(128, 128, 128));
    }
    const tMechanism reducer = placed(1);
    EXPECT_EQ(reducer.ProductKey, catalog.ProductKey);
    EXPECT_EQ(reducer.Manufacturer, catalog.Manufacturer);
    for (int slot : {0, 1, 2, 4, 5, 6, 7}) {
        const auto at = static_cast<std::size_t>(slot);
        EXPECT_EQ(reducer.MechanismData[at].Data, catalog.MechanismData[at].Data) << slot;
        EXPECT_EQ(reducer.MechanismData[at].UnitID, catalog.MechanismData[at].UnitID) << slot;
        EXPECT_EQ(table->item(slot, 2)->text().toStdString(),
                  msFctFormatValue(catalog.MechanismData[at].Data))
            << slot;
    }

    // The maker and the order code take no typing either.
    auto* info = child<QTableWidget>(window, "vsfMechInfo");
    for (int infoRow : {0, 1}) {
        design_testing::clickCell(info, infoRow, 1);
        EXPECT_EQ(design_testing::openEditor(info), nullptr) << infoRow;
        EXPECT_EQ(info->item(infoRow, 1)->foreground().color(), QColor(128, 128, 128));
    }
    EXPECT_EQ(info->item(1, 1)->text(), QStringLiteral("VRAFD0901450000000"));

    // The efficiency (model row 3, with its list) takes 95.5 %.
    EXPECT_EQ(table->item(3, 0)->text(), QStringLiteral("?"));
    EXPECT_TRUE(type(table, 3, "95" + sep + "5"));
    EXPECT_EQ(placed(1).MechanismData[3].Data, 95.5);
    EXPECT_EQ(table->item(3, 2)->text().toStdString(), msFctFormatValue(95.5));
    EXPECT_TRUE(messages.shown().empty());
    testing_support::saveScreenshot(window, picture + "-typed");

    // The servo reducer of the tool bar, entered by hand, takes a ratio of 10.
    frmAxisDesign& byHand = openWindow(2, {kServoReducer});
    if (byHand.selectedPosition() != 0) clickPosition(byHand, 0);
    ASSERT_EQ(byHand.selectedPosition(), 0);
    auto* handTable = child<QTableWidget>(byHand, "vsfMechanism");
    EXPECT_TRUE(type(handTable, 0, "1" + sep + "5"));
    tMechanism handReducer;
    mnFctGetMechanism(2, 0, handReducer);
    EXPECT_EQ(handReducer.MechanismData[0].Data, 1.5);
    EXPECT_NE(handTable->item(0, 2)->foreground().color(), QColor(128, 128, 128));
}

// A servo reducer of the tool bar for which the user types the configurator's maker and an order
// code is still the user's: its ratio, inertia and ratings take what is typed after them.
TEST_P(ConfiguredReducerRows, AMakerTypedLikeTheConfiguratorsLeavesTheReducerTheUsers) {
    frmAxisDesign& window = openWindow(1, {kServoReducer});
    if (window.selectedPosition() != 0) clickPosition(window, 0);
    ASSERT_EQ(window.selectedPosition(), 0);
    auto* info = child<QTableWidget>(window, "vsfMechInfo");
    const auto typeInfo = [info](int row, const std::string& text) {
        design_testing::clickCell(info, row, 1);
        QWidget* editor = design_testing::openEditor(info);
        QWidget* target = editor != nullptr ? editor : info;
        for (const char key : text) design_testing::typeKey(target, std::string(1, key));
        design_testing::sendKey(target, Qt::Key_Return, QStringLiteral("\r"));
        return editor != nullptr;
    };
    EXPECT_TRUE(typeInfo(0, kShimpoManufacturer));
    EXPECT_TRUE(typeInfo(1, "VRAFD0501450000000"));
    ASSERT_EQ(placed(0).Manufacturer, kShimpoManufacturer);
    ASSERT_EQ(placed(0).ProductKey, "VRAFD0501450000000");

    auto* table = child<QTableWidget>(window, "vsfMechanism");
    const QString sep = locale_.separator();
    EXPECT_TRUE(type(table, 0, "1" + sep + "5"));
    EXPECT_TRUE(type(table, 1, "0" + sep + "25"));
    EXPECT_TRUE(type(table, 5, "40"));
    const tMechanism reducer = placed(0);
    EXPECT_EQ(reducer.MechanismData[0].Data, 1.5);
    EXPECT_EQ(reducer.MechanismData[1].Data, 0.25);
    EXPECT_EQ(reducer.MechanismData[5].Data, 40);
    for (int slot : {0, 1, 5})
        EXPECT_NE(table->item(slot, 2)->foreground().color(), QColor(128, 128, 128)) << slot;
    for (int infoRow : {0, 1})
        EXPECT_NE(info->item(infoRow, 1)->foreground().color(), QColor(128, 128, 128)) << infoRow;
    EXPECT_TRUE(messages.shown().empty());
    testing_support::saveScreenshot(window,
                                    std::string("frmAxisDesign-reducer-maker-typed") +
                                        (GetParam() == TypingLocale::German ? "-German" : ""));
}

INSTANTIATE_TEST_SUITE_P(Locales, ConfiguredReducerRows,
                         ::testing::Values(TypingLocale::Machine, TypingLocale::German),
                         testing_support::typingLocaleName);

}  // namespace

}  // namespace shimpo_placement_test
