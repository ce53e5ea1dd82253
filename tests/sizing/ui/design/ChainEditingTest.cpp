/*
 * Drives the design window's toolbar and chain icons the way a user would and checks that the
 * drive chain changes in step. Each test opens a window on an axis, arms a kind of mechanism or
 * selects an icon, then runs a chain command. Results are read from two sides, the window's own
 * list and pictures and the engine's record of the axis, which have to agree after each edit. The
 * clipboard is shared by the windows, so a Copy or Cut in one shows in the others. Refused
 * commands leave the chain alone and blink a cancel mark, and in linear motion mode some commands
 * first ask a question that the tests answer from a script.
 */
#include <QAction>
#include <QTimer>

#include "common/basResText.h"
#include "platform/Seams.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/ui/design/ChainIconItem.h"
#include "tests/sizing/ui/design/DesignWindowFixture.h"
#include "tests/support/ScriptedMessages.h"

namespace {

using testing_support::DesignWindowTest;

// Reads the chain from the engine, position by position from 0, without going through the window.
// Comparing it with chainTypes() therefore shows whether an edit reached both layers. An axis
// without mechanisms gives an empty vector.
std::vector<int> axisChain(int axis) {
    std::vector<int> types;
    for (int position = 0; position < mnFctGetNumberOfMechanisms(axis); ++position)
        types.push_back(mnFctGetMechanismType(axis, position));
    return types;
}

// True only when all four tools are enabled. A false result can mean that just one is disabled, so
// tests that expect disabled tools ask for each by its key. Append is left out of the list.
bool chainToolsEnabled(frmAxisDesign& window) {
    bool all = true;
    for (const char* key : {"vseToolInsert", "vseToolCut", "vseToolReplace", "vseToolCopy"})
        all = all && window.tool(key)->isEnabled();
    return all;
}

using ChainEditing = DesignWindowTest;

TEST_F(ChainEditing, AppendBuildsMotorGearboxLeadscrewOnBothLayers) {
    frmAxisDesign& window = openWindow(1);
    arm(window, "Reduction", "Gearbox");
    EXPECT_EQ(window.armedMechanism(), kGearbox);
    clickTool(window, "vseToolAppend");
    arm(window, "Loads", "Leadscrew");
    clickTool(window, "vseToolAppend");

    EXPECT_EQ(window.chainTypes(), (std::vector<int>{kGearbox, kLeadscrew}));
    EXPECT_EQ(axisChain(1), window.chainTypes());
    // The digit in a picture's name is its variant: both stay at 1 behind a plain motor, while a
    // belt pulley or a surface winder in the chain brings up variant 2.
    EXPECT_EQ(window.chainPictureFiles(), (std::vector<QString>{"Gearbox1.svg", "Leadscrew1.svg"}));
    // The new last mechanism is selected; the motor was deselected by the first append.
    EXPECT_EQ(window.selectedPosition(), 1);
    EXPECT_FALSE(window.isMotorSelected());
    EXPECT_TRUE(iconAt(window, 1)->bordered());
    EXPECT_FALSE(iconAt(window, 0)->bordered());
    EXPECT_TRUE(chainToolsEnabled(window));
    // The armed kind stays armed for the next command.
    EXPECT_EQ(window.armedMechanism(), kLeadscrew);
}

TEST_F(ChainEditing, AlternateCodesFromAFileShowTheirBaseKindsPictures) {
    // 50 is a belt-pulley that reverses, 53 a leadscrew.
    frmAxisDesign& window = openWindow(1, {50, 53});
    // The chain keeps the codes 50 and 53 as they came; only the choice of picture goes back to
    // the base kind. The leadscrew gets variant 2 because it stands behind a belt pulley.
    EXPECT_EQ(window.chainTypes(), (std::vector<int>{50, 53}));
    EXPECT_EQ(window.chainPictureFiles(),
              (std::vector<QString>{"BeltPulley1.svg", "Leadscrew2.svg"}));
    // Copying one leaves the clipboard tool's picture and tip as they were.
    clickPosition(window, 0);
    clickTool(window, "vseToolCopy");
    EXPECT_EQ(mnFctGetClipboardMechanismType(), 50);
    // The tip is text 13 alone. Copying a gearbox would add a colon and the kind's name.
    EXPECT_EQ(window.tool("Buffer")->toolTip().toStdString(), msFctResText(13));
}

TEST_F(ChainEditing, IconsOverlapTheirLeftNeighbour) {
    frmAxisDesign& window = openWindow(1, {kGearbox, kCoupling, kLeadscrew});
    ChainIconItem* motor = icon(window, "imgMotor");
    // 30 twips are 2 pixels: every picture starts 2 pixels before its left neighbour ends.
    EXPECT_NEAR(iconAt(window, 0)->pos().x(), motor->pos().x() + motor->drawSize().width() - 2,
                1.0 / 15);
    for (int position = 1; position < 3; ++position) {
        ChainIconItem* left = iconAt(window, position - 1);
        // With 15 twips to the pixel, 1/15 allows an error of one twip. The extra 1e-9 keeps a
        // difference of exactly one twip from failing through floating-point rounding.
        EXPECT_NEAR(iconAt(window, position)->pos().x(),
                    left->pos().x() + left->drawSize().width() - 2, 1.0 / 15 + 1e-9);
        EXPECT_DOUBLE_EQ(iconAt(window, position)->drawSize().height(), motor->drawSize().height());
    }
}

TEST_F(ChainEditing, SevenMechanismsAtMost) {
    // Six couplings leave room for exactly one more, so the first Append reaches the limit and the
    // second one goes past it.
    frmAxisDesign& window = openWindow(1, std::vector<int>(6, kCoupling));
    arm(window, "Misc", "Coupling");
    clickTool(window, "vseToolAppend");
    ASSERT_EQ(window.chainTypes().size(), 7u);

    // An eighth is refused by Append and by Insert, with the blink and nothing changed.
    clickTool(window, "vseToolAppend");
    EXPECT_TRUE(icon(window, "imgCancel")->isVisible());
    // Insert works at the selected position, so a mechanism has to be selected for the limit to be
    // what refuses it.
    clickPosition(window, 2);
    clickTool(window, "vseToolInsert");
    EXPECT_EQ(window.chainTypes().size(), 7u);
    EXPECT_EQ(mnFctGetNumberOfMechanisms(1), 7);

    // Replace is not limited.
    // The third mechanism is still selected.
    arm(window, "Misc", "Disk");
    clickTool(window, "vseToolReplace");
    EXPECT_EQ(window.chainTypes()[2], kDisk);
    EXPECT_EQ(mnFctGetMechanismType(1, 2), kDisk);
}

TEST_F(ChainEditing, PlacementRefusalBlinksSixTicksAndChangesNothing) {
    frmAxisDesign& window = openWindow(1, {kGearbox, kLeadscrew});
    arm(window, "Reduction", "Gearbox");
    // The gearbox would land behind the leadscrew, which is an end kind. The chain has only two
    // mechanisms, so its length is not the reason for the refusal.
    clickTool(window, "vseToolAppend");
    ChainIconItem* cancel = icon(window, "imgCancel");
    auto* timer = window.findChild<QTimer*>("tmrSystem");
    EXPECT_EQ(axisChain(1), (std::vector<int>{kGearbox, kLeadscrew}));
    EXPECT_EQ(timer->interval(), 200);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(cancel->isVisible());
    // Shown 0-200, 400-600 and 800-1000 ms; the sixth tick stops the timer.
    for (bool visible : {false, true, false, true, false, false}) {
        // Calling the tick handler directly steps through the blink without waiting for six
        // intervals of 200 ms.
        window.tmrSystem_Timer();
        EXPECT_EQ(cancel->isVisible(), visible);
    }
    EXPECT_FALSE(timer->isActive());
}

TEST_F(ChainEditing, ARefusalDuringTheBlinkKeepsItsTickCount) {
    frmAxisDesign& window = openWindow(1, {kGearbox, kLeadscrew});
    arm(window, "Reduction", "Gearbox");
    clickTool(window, "vseToolAppend");
    ChainIconItem* cancel = icon(window, "imgCancel");
    window.tmrSystem_Timer();
    ASSERT_FALSE(cancel->isVisible());
    // The second refusal comes after one tick, with the mark hidden. It shows the mark again but
    // does not restart the count; a restarted count would leave the timer running after the five
    // ticks below.
    clickTool(window, "vseToolAppend");
    EXPECT_TRUE(cancel->isVisible());
    // Ticks 2 to 5 toggle from the shown mark, the sixth stops: five ticks after the first.
    for (bool visible : {false, true, false, true, false}) {
        window.tmrSystem_Timer();
        EXPECT_EQ(cancel->isVisible(), visible);
    }
    EXPECT_FALSE(window.findChild<QTimer*>("tmrSystem")->isActive());
}

TEST_F(ChainEditing, InsertingABeltPulleyAtTheFrontTurnsTheIconsBehindIt) {
    frmAxisDesign& window = openWindow(1, {kGearbox, kLeadscrew});
    clickPosition(window, 0);
    arm(window, "Reduction", "BeltPulley");
    // Insert puts the new mechanism at the selected position 0, so the gearbox moves to 1 and the
    // leadscrew to 2.
    clickTool(window, "vseToolInsert");
    EXPECT_EQ(axisChain(1), (std::vector<int>{kBeltPulley, kGearbox, kLeadscrew}));
    EXPECT_EQ(window.chainPictureFiles(),
              (std::vector<QString>{"BeltPulley1.svg", "Gearbox2.svg", "Leadscrew2.svg"}));
    // The new mechanism is the selection; the one that was selected is not marked any more.
    EXPECT_EQ(window.selectedPosition(), 0);
    EXPECT_TRUE(iconAt(window, 0)->bordered());
    EXPECT_FALSE(iconAt(window, 1)->bordered());
    // An end kind can never be inserted.
    arm(window, "Loads", "Conveyor");
    clickTool(window, "vseToolInsert");
    EXPECT_EQ(window.chainTypes().size(), 3u);
}

TEST_F(ChainEditing, SurfaceWinderMirrorsTheMotor) {
    frmAxisDesign& window = openWindow(1, {kGearbox});
    EXPECT_EQ(window.motorPictureFile(), "RotaryMotor1.svg");
    arm(window, "Loads", "Winder2");
    clickTool(window, "vseToolAppend");
    // Appending at the load end changes pictures further up the chain as well: the motor and the
    // gearbox both go from variant 1 to 2, so an edit has to refresh more than the new icon.
    EXPECT_EQ(window.motorPictureFile(), "RotaryMotor2.svg");
    EXPECT_EQ(window.chainPictureFiles(),
              (std::vector<QString>{"Gearbox2.svg", "WinderSurface.svg"}));
}

TEST_F(ChainEditing, ClickingSelectsAndDeselects) {
    frmAxisDesign& window = openWindow(1, {kGearbox, kLeadscrew});
    // A newly opened window starts with the motor selected, even when the axis already has a
    // chain.
    ASSERT_TRUE(window.isMotorSelected());
    clickPosition(window, 1);
    EXPECT_FALSE(window.isMotorSelected());
    EXPECT_EQ(window.selectedPosition(), 1);
    EXPECT_TRUE(chainToolsEnabled(window));
    // A second click on the selected icon clears the selection, which then reads -1 and disables
    // the tools that need a position.
    clickPosition(window, 1);
    EXPECT_EQ(window.selectedPosition(), -1);
    EXPECT_FALSE(iconAt(window, 1)->bordered());
    EXPECT_FALSE(window.tool("vseToolInsert")->isEnabled());
    EXPECT_FALSE(window.tool("vseToolCopy")->isEnabled());

    clickPosition(window, 0);
    // Motor and mechanism exclude each other as the selection: choosing the motor takes the border
    // off the gearbox.
    clickIcon(window, icon(window, "imgMotor"));
    EXPECT_TRUE(window.isMotorSelected());
    EXPECT_EQ(window.selectedPosition(), -1);
    EXPECT_FALSE(iconAt(window, 0)->bordered());
    clickIcon(window, icon(window, "imgMotor"));
    EXPECT_FALSE(window.isMotorSelected());
}

TEST_F(ChainEditing, CuttingTheLastSelectsTheNewLastAndTheOnlyEmptiesTheSelection) {
    frmAxisDesign& window = openWindow(1, {kGearbox, kCoupling});
    clickPosition(window, 1);
    clickTool(window, "vseToolCut");
    EXPECT_EQ(axisChain(1), (std::vector<int>{kGearbox}));
    EXPECT_EQ(mnFctGetClipboardMechanismType(), kCoupling);
    EXPECT_EQ(window.selectedPosition(), 0);
    EXPECT_TRUE(iconAt(window, 0)->bordered());
    // No click is needed before this second Cut, because the first one moved the selection from
    // the removed position 1 to the new last position 0.
    clickTool(window, "vseToolCut");
    EXPECT_TRUE(window.chainTypes().empty());
    EXPECT_EQ(mnFctGetNumberOfMechanisms(1), 0);
    EXPECT_EQ(mnFctGetClipboardMechanismType(), kGearbox);
    EXPECT_EQ(window.selectedPosition(), -1);
    EXPECT_FALSE(window.tool("vseToolCut")->isEnabled());
}

TEST_F(ChainEditing, CopyCutAndPasteAcrossTwoAxes) {
    frmAxisDesign& first = openWindow(1, {kGearbox, kLeadscrew});
    frmAxisDesign& second = openWindow(2);
    // The gearbox's ratio (slot 2) is set to tell it from a fresh one.
    mSubSetMechanismParameterValue(1, 0, 2, 7.5);
    clickPosition(first, 0);
    clickTool(first, "vseToolCopy");
    EXPECT_EQ(mnFctGetClipboardMechanismType(), kGearbox);
    // The tip is made of text 13, a colon and the name of the kind held: text 9 for the gearbox,
    // text 10 for the leadscrew further down.
    const std::string gearboxTip = msFctResText(13) + ": " + msFctResText(9);
    EXPECT_EQ(second.tool("Buffer")->toolTip().toStdString(), gearboxTip);
    EXPECT_EQ(first.tool("Buffer")->toolTip().toStdString(), gearboxTip);
    // The clipboard tool shows the picture of the gearbox tool.
    EXPECT_EQ(second.tool("Buffer")->icon().cacheKey(), second.tool("Gearbox")->icon().cacheKey());

    // Pasting gives the other axis a full copy, parameters included.
    arm(second, "Loads", "Buffer");
    // 111 is the code of the armed clipboard tool, not of a mechanism. Append replaces it with the
    // stored mechanism, so the axis ends up holding kGearbox.
    EXPECT_EQ(second.armedMechanism(), 111);
    clickTool(second, "vseToolAppend");
    tMechanism pasted;
    mnFctGetMechanism(2, 0, pasted);
    EXPECT_EQ(pasted.Identifier, kGearbox);
    EXPECT_DOUBLE_EQ(pasted.MechanismData[2].Data, 7.5);

    // Cut in the first window shows the leadscrew on the clipboard tool of both.
    clickPosition(first, 1);
    clickTool(first, "vseToolCut");
    EXPECT_EQ(mnFctGetClipboardMechanismType(), kLeadscrew);
    EXPECT_EQ(second.tool("Buffer")->toolTip().toStdString(),
              msFctResText(13) + ": " + msFctResText(10));

    // A window opened later shows the clipboard from its first activation.
    frmAxisDesign& third = openWindow(3);
    EXPECT_EQ(third.tool("Buffer")->toolTip().toStdString(),
              msFctResText(13) + ": " + msFctResText(10));
}

TEST_F(ChainEditing, EmptyClipboardArmedIsRefused) {
    frmAxisDesign& window = openWindow(1, {kGearbox});
    arm(window, "Misc", "Buffer");
    clickTool(window, "vseToolAppend");
    EXPECT_EQ(window.chainTypes().size(), 1u);
    EXPECT_TRUE(icon(window, "imgCancel")->isVisible());
}

TEST_F(ChainEditing, ReplacingWithTheSameKindResetsItsParameters) {
    frmAxisDesign& window = openWindow(1, {kGearbox});
    mSubSetMechanismParameterValue(1, 0, 2, 7.5);
    // A newly initialised gearbox supplies the expected ratio, so the test does not depend on what
    // the default happens to be.
    tMechanism fresh;
    mSubInitMechanism(fresh, kGearbox);
    clickPosition(window, 0);
    arm(window, "Reduction", "Gearbox");
    clickTool(window, "vseToolReplace");
    tMechanism replaced;
    mnFctGetMechanism(1, 0, replaced);
    EXPECT_DOUBLE_EQ(replaced.MechanismData[2].Data, fresh.MechanismData[2].Data);
    EXPECT_TRUE(iconAt(window, 0)->bordered());
    EXPECT_EQ(window.selectedPosition(), 0);
}

TEST_F(ChainEditing, CategoryChoiceDisarmsAndSpecialNeedsTheComponentDatabase) {
    frmAxisDesign& window = openWindow(1);
    arm(window, "Reduction", "Gears");
    EXPECT_TRUE(window.tool("Gears")->isChecked());
    clickTool(window, "Reduction");
    // Choosing a category drops the armed kind, and -1 stands for nothing armed.
    EXPECT_EQ(window.armedMechanism(), -1);
    EXPECT_FALSE(window.tool("Gears")->isChecked());
    EXPECT_TRUE(window.tool("Reduction")->isChecked());
    EXPECT_FALSE(window.tool("Loads")->isChecked());
    EXPECT_FALSE(window.tool("Special")->isVisible());
}

// The linear-device question before a linear load-side device goes in linear motion mode.
class LinearDevice : public DesignWindowTest {
  protected:
    // Opens the profile window first so that it is there to count notices, then the design window
    // with its chain, and sets linear mode last, once the chain exists.
    frmAxisDesign& openLinearAxis(const std::vector<int>& chain) {
        profile = &openProfile(1);
        frmAxisDesign& window = openWindow(1, chain);
        mSubSetMotionMode(1, kLinearMotion);
        return window;
    }
    testing_support::ScriptedMessages messages;
    // Null until openLinearAxis() has run, so a test must call that before it reads the counters.
    testing_support::FakeProfileWindow* profile = nullptr;
};

TEST_F(LinearDevice, DeclinedCutChangesNothing) {
    frmAxisDesign& window = openLinearAxis({kGearbox, kLeadscrew});
    clickPosition(window, 1);
    // The answer has to be queued before the click, because the question is asked while the
    // command runs.
    messages.queueAnswer(platform::kAnswerNo);
    clickTool(window, "vseToolCut");
    ASSERT_EQ(messages.codes(), (std::vector<int>{4003}));
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelQuery);
    EXPECT_EQ(axisChain(1), (std::vector<int>{kGearbox, kLeadscrew}));
    EXPECT_EQ(mnFctGetMotionMode(1), kLinearMotion);
    EXPECT_EQ(profile->torqueGraphRedraws, 0);
}

TEST_F(LinearDevice, YesSwitchesTheProfileToRotaryBeforeTheReplace) {
    frmAxisDesign& window = openLinearAxis({kGearbox, kLeadscrew});
    // A 5 mm lead, which the switch converts the profile with.
    mSubSetMechanismParameterValue(1, 1, 3, 5);
    clickPosition(window, 1);
    arm(window, "Reduction", "Gearbox");
    messages.queueAnswer(platform::kAnswerYes);
    // The switch to rotary has to come before the exchange: once the gearbox has taken the
    // leadscrew's place, the 5 mm lead needed for the conversion is gone.
    clickTool(window, "vseToolReplace");
    EXPECT_EQ(messages.codes(), (std::vector<int>{4003}));
    // The axis went rotary, and its profile window was told so.
    EXPECT_EQ(profile->motionModeNotices, 1);
    EXPECT_EQ(mnFctGetMotionMode(1), kRotaryMotion);
    EXPECT_EQ(axisChain(1), (std::vector<int>{kGearbox, kGearbox}));
    EXPECT_EQ(profile->torqueGraphRedraws, 1);
}

TEST_F(LinearDevice, NoQuestionForADeviceBeforeTheLastOrInRotaryMode) {
    frmAxisDesign& window = openLinearAxis({kConveyor, kBrake});
    clickPosition(window, 0);
    arm(window, "Reduction", "Gearbox");
    clickTool(window, "vseToolReplace");
    // The axis is still linear here, but the conveyor at position 0 is not the last device, so
    // replacing it raises no question.
    EXPECT_TRUE(messages.codes().empty());
    EXPECT_EQ(axisChain(1), (std::vector<int>{kGearbox, kBrake}));
    mSubSetMotionMode(1, kRotaryMotion);
    clickPosition(window, 1);
    clickTool(window, "vseToolCut");
    EXPECT_TRUE(messages.codes().empty());
}

// A Replace that will be refused asks nothing and leaves the motion mode as it was.
struct RefusedReplace {
    const char* name;
    std::vector<int> chain;
    const char* category;  // nullptr: nothing armed
    const char* key;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const RefusedReplace& c, std::ostream* os) { *os << c.name; }

class RefusedReplaceTest : public LinearDevice,
                           public ::testing::WithParamInterface<RefusedReplace> {};

TEST_P(RefusedReplaceTest, LeavesTheMotionModeAlone) {
    const RefusedReplace& c = GetParam();
    frmAxisDesign& window = openLinearAxis(c.chain);
    // The question concerns the last device, so the Replace is tried there, where a permitted one
    // would ask.
    const int last = static_cast<int>(c.chain.size()) - 1;
    clickPosition(window, last);
    if (c.category) arm(window, c.category, c.key);
    // A Yes stands ready so that a question asked too early would really switch the axis to rotary
    // and be caught by the checks below.
    messages.queueAnswer(platform::kAnswerYes);
    clickTool(window, "vseToolReplace");
    EXPECT_TRUE(messages.codes().empty());
    EXPECT_EQ(mnFctGetMotionMode(1), kLinearMotion);
    EXPECT_EQ(profile->motionModeNotices, 0);
    EXPECT_EQ(axisChain(1), c.chain);
    EXPECT_TRUE(icon(window, "imgCancel")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedReplaceTest,
    ::testing::Values(RefusedReplace{"NothingArmed", {kGearbox, kLeadscrew}, nullptr, nullptr},
                      RefusedReplace{"EmptyClipboard", {kGearbox, kLeadscrew}, "Loads", "Buffer"},
                      // An end kind before the last position refuses an inner kind there.
                      RefusedReplace{
                          "PlacementRefused", {kLeadscrew, kRackPinion}, "Reduction", "Gearbox"}),
    [](const ::testing::TestParamInfo<RefusedReplace>& info) {
        // GoogleTest builds the test's name from this, so case names must be unique and made of
        // letters and digits only.
        return std::string(info.param.name);
    });

}  // namespace

namespace {

using VendorHandOff = testing_support::DesignWindowTest;

TEST_F(VendorHandOff, PermissionAsksQuietlyAndTheClipboardArmsWithoutItsCheckMark) {
    frmAxisDesign& window = openWindow(1, {kGearbox, kLeadscrew});
    // The servo reducer may not follow the leadscrew; asking for the permission does not blink.
    EXPECT_FALSE(window.mbFctCheckMechanismPlacement(kServoReducer, 2, false, false));
    EXPECT_FALSE(icon(window, "imgCancel")->isVisible());
    // Position 1 lies between the gearbox and the leadscrew, where the reducer is allowed;
    // position 2 above would be behind the leadscrew.
    EXPECT_TRUE(window.mbFctCheckMechanismPlacement(kServoReducer, 1, true, false));

    tMechanism reducer;
    mSubInitMechanism(reducer, kServoReducer);
    // Fills the clipboard through the engine, without a Copy in any window, before it is armed.
    mSubStoreClipboardMechanism(reducer);
    window.armClipboard();
    EXPECT_EQ(window.armedMechanism(), 111);
    EXPECT_FALSE(window.tool("Buffer")->isChecked());
    clickPosition(window, 1);
    // Runs the command by its key instead of clicking the tool. The armed 111 becomes the stored
    // servo reducer, which goes in at position 1 and pushes the leadscrew to 2.
    window.mSubExecuteChainCommand("vseToolInsert");
    EXPECT_EQ(axisChain(1), (std::vector<int>{kGearbox, kServoReducer, kLeadscrew}));
}

}  // namespace
