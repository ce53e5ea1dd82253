// The servo reducer configurator opened from the axis design window: the placings it offers
// follow the chain, and the reducer it hands over lands where the user asked.

#include <QAction>
#include <QMenu>

#include "common/basSystemDatabase.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/ui/vendor/frmShimpo.h"
#include "tests/sizing/ui/design/DesignWindowFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/ui/DialogScript.h"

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

}  // namespace

}  // namespace shimpo_placement_test
