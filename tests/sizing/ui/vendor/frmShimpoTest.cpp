// The servo reducer configurator as a user works it: menus compose the order code, refusals
// keep it, and each hand-off tool leaves the reducer in the clipboard with its result code.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <utility>
#include <vector>

#include "common/basEnvironment.h"
#include "common/basUnitChoices.h"
#include "platform/Db.h"
#include "platform/Files.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/ui/vendor/frmShimpo.h"
#include "tests/sizing/engine/SystemDataForTests.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/ui/DialogScript.h"
#include "tests/support/ui/Screenshots.h"

using testing_support::child;

namespace {

constexpr const char* kFrameRatioRefusal =
    "Sorry! The frame/ratio combination as selected is not supported.";

class ShimpoWindow : public ::testing::Test {
  protected:
    ShimpoWindow() {
        gnUnitSystem = 0;
        mSubInitMechanismClipboard();
    }

    std::unique_ptr<frmShimpo> open() {
        auto window = std::make_unique<frmShimpo>(allowed);
        window->show();
        return window;
    }
    // The tool at that place of a position's menu, as the user picks it.
    static void pick(frmShimpo& window, const char* band, int tool) {
        child<QMenu>(window, band)->actions()[tool]->trigger();
    }
    static QString codeShown(frmShimpo& window) {
        QString code;
        for (int i = 0; i < kOrderCodePositions; ++i)
            code += child<QLabel>(window, qPrintable(QString("lblNumber_%1").arg(i)))->text();
        return code;
    }

    // The placements the design window allows; every one unless a test says otherwise.
    ReducerPlacements allowed{true, true, true};
    engine_testing::SystemData system{engine_testing::SystemData::Source::Shipped};
    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
};

struct Permission {
    bool insert, append, replace;
};

void PrintTo(const Permission& c, std::ostream* os) {
    *os << (c.insert ? "insert " : "") << (c.append ? "append " : "")
        << (c.replace ? "replace" : "");
}

class ShimpoPermissions : public ShimpoWindow, public ::testing::WithParamInterface<Permission> {};

TEST_P(ShimpoPermissions, EnableOnlyTheAllowedPlacings) {
    allowed = {GetParam().insert, GetParam().append, GetParam().replace};
    auto window = open();
    EXPECT_TRUE(child<QAction>(*window, "Okay")->isEnabled());
    EXPECT_TRUE(child<QAction>(*window, "Cancel")->isEnabled());
    EXPECT_EQ(child<QAction>(*window, "Insert")->isEnabled(), GetParam().insert);
    EXPECT_EQ(child<QAction>(*window, "Append")->isEnabled(), GetParam().append);
    EXPECT_EQ(child<QAction>(*window, "Replace")->isEnabled(), GetParam().replace);
}

INSTANTIATE_TEST_SUITE_P(Chains, ShimpoPermissions,
                         ::testing::Values(Permission{false, false, false},
                                           Permission{true, true, true},
                                           Permission{true, false, true},
                                           Permission{false, true, false}));

TEST_F(ShimpoWindow, AttachToMotorHandsTheInitialReducerOver) {
    auto window = open();
    EXPECT_EQ(codeShown(*window), "VRAFD0501450000000");
    testing_support::saveScreenshot(*window, "frmShimpo-initial");
    child<QAction>(*window, "Okay")->trigger();
    EXPECT_EQ(window->configuratorResult(), kAttachToMotor);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(gtMechanismClipboard.Identifier, kServoReducer);
    EXPECT_EQ(gtMechanismClipboard.ProductKey, "VRAFD0501450000000");
    EXPECT_EQ(gtMechanismClipboard.Manufacturer, "SHIMPO DRIVES, INC.");
    // Frame D, ratio 5 of the sample data in English units: ratio 5, 0.8925 lb in², 97 %,
    // 16.8 lb, 1100 and 1980 lb in, 4000 rpm.
    const auto& data = gtMechanismClipboard.MechanismData;
    EXPECT_DOUBLE_EQ(data[0].Data, 5);
    EXPECT_DOUBLE_EQ(data[1].Data, 0.8925);
    EXPECT_DOUBLE_EQ(data[3].Data, 97);
    EXPECT_DOUBLE_EQ(data[4].Data, 16.8);
    EXPECT_DOUBLE_EQ(data[5].Data, 1100);
    EXPECT_DOUBLE_EQ(data[6].Data, 1980);
    EXPECT_DOUBLE_EQ(data[7].Data, 4000);
    EXPECT_TRUE(messages.shown().empty());
}

struct HandOff {
    const char* tool;
    int result;
};

void PrintTo(const HandOff& c, std::ostream* os) { *os << c.tool; }

class ShimpoHandOffs : public ShimpoWindow, public ::testing::WithParamInterface<HandOff> {};

TEST_P(ShimpoHandOffs, EndWithTheirResult) {
    auto window = open();
    pick(*window, "MnuModel", 1);   // NEV
    pick(*window, "MnuRatio", 11);  // NEV 09 - Double Reduction 9:1
    child<QAction>(*window, GetParam().tool)->trigger();
    EXPECT_EQ(window->configuratorResult(), GetParam().result);
    EXPECT_EQ(gtMechanismClipboard.Identifier, kRightAngleServoReducer);
    EXPECT_EQ(gtMechanismClipboard.ProductKey, "NEVAFD0901450000000");
    EXPECT_DOUBLE_EQ(gtMechanismClipboard.MechanismData[0].Data, 9);
}

INSTANTIATE_TEST_SUITE_P(Tools, ShimpoHandOffs,
                         ::testing::Values(HandOff{"Insert", kInsertReducer},
                                           HandOff{"Append", kAppendReducer},
                                           HandOff{"Replace", kReplaceReducer}),
                         [](const auto& info) { return std::string(info.param.tool); });

TEST_F(ShimpoWindow, CancelAndTheCloseBoxHandNothingOver) {
    auto window = open();
    child<QAction>(*window, "Cancel")->trigger();
    EXPECT_EQ(window->configuratorResult(), kConfiguratorCancelled);
    EXPECT_EQ(gtMechanismClipboard.Identifier, -1);
    window = open();
    window->close();
    EXPECT_EQ(window->configuratorResult(), kConfiguratorCancelled);
    EXPECT_EQ(gtMechanismClipboard.Identifier, -1);
}

// The sample data have no frame E with ratio 3:1.
TEST_F(ShimpoWindow, FrameWithoutTheRatioIsRefusedAndTheCodeStays) {
    auto window = open();
    pick(*window, "MnuRatio", 0);  // 03
    pick(*window, "MnuFrame", 4);  // E
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, kFrameRatioRefusal);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelNone);
    EXPECT_EQ(codeShown(*window), "VRAFD0301450000000");
    EXPECT_TRUE(child<QMenu>(*window, "MnuFrame")->actions()[3]->isChecked());
    EXPECT_FALSE(child<QMenu>(*window, "MnuFrame")->actions()[4]->isChecked());
}

TEST_F(ShimpoWindow, HandOffWithoutARowIsRefusedAndTheWindowStays) {
    {
        auto db = dao::Database::open(gsAppPath + "Shimpo.mdb");
        db->execute("DELETE FROM Data WHERE FrameSize = 'D' AND Ratio = 5");
    }
    auto window = open();
    child<QAction>(*window, "Okay")->trigger();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text, kFrameRatioRefusal);
    EXPECT_EQ(window->configuratorResult(), kConfiguratorCancelled);
    EXPECT_EQ(gtMechanismClipboard.Identifier, -1);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ShimpoWindow, WithoutTheDataFileOnlyCancelEndsIt) {
    ASSERT_TRUE(platform::deleteFile(gsAppPath + "Shimpo.mdb"));
    auto window = open();
    ASSERT_EQ(messages.codes(), std::vector<int>{1016});
    pick(*window, "MnuFrame", 2);
    child<QAction>(*window, "Okay")->trigger();
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_EQ(messages.shown()[1].text, kFrameRatioRefusal);
    EXPECT_EQ(messages.shown()[2].text, kFrameRatioRefusal);
    EXPECT_TRUE(window->isVisible());
    child<QAction>(*window, "Cancel")->trigger();
    EXPECT_EQ(window->configuratorResult(), kConfiguratorCancelled);
}

// The menu buttons above the code read the names of their positions, spelt right.
TEST_F(ShimpoWindow, MenuButtonsNameTheirPositions) {
    auto window = open();
    const std::vector<std::pair<const char*, const char*>> buttons{
        {"cboModel", "Model"},       {"cboInput", "Input"},
        {"cboFrame", "Frame"},       {"cboRatio", "Ratio"},
        {"cboBacklash", "Backlash"}, {"cboMotorAttachment", "Motor Attachment"},
        {"cboBushing", "Bushing"},   {"cboModifications", "Modifications"}};
    for (const auto& [key, caption] : buttons) {
        const auto* button = child<QToolButton>(*window, key);
        EXPECT_EQ(button->text(), caption) << key;
        EXPECT_TRUE(button->isVisible()) << key;
    }
}

TEST_F(ShimpoWindow, ModificationLettersAndTheirWarnings) {
    auto window = open();
    for (int tool : {11, 5, 14})  // T, I, B
        pick(*window, "MnuModifications", tool);
    EXPECT_EQ(child<QLabel>(*window, "lblNumber_7")->text(), "ITB");
    pick(*window, "MnuModifications", 2);  // N: no position left
    EXPECT_EQ(messages.codes(), std::vector<int>{2021});
    EXPECT_EQ(child<QLabel>(*window, "lblNumber_7")->text(), "ITB");
    EXPECT_FALSE(child<QMenu>(*window, "MnuModifications")->actions()[2]->isChecked());
    testing_support::saveScreenshot(*window, "frmShimpo-modifications");
}

TEST_F(ShimpoWindow, OnlineCatalogWithoutAnAddressSaysWhereToSetIt) {
    gsShimpoCatalogAddress.clear();
    auto window = open();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(child<QLabel>(*window, "lblCatalog"), &release);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].textNumber, 607);
}

}  // namespace
