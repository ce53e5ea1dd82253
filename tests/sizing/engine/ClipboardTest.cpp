#include <gtest/gtest.h>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "tests/sizing/engine/AxisRecordsForTests.h"

namespace {

using engine_testing::enteredAxis;
using engine_testing::fullMechanism;
using engine_testing::parameter;

class Clipboard : public ::testing::Test {
  protected:
    void SetUp() override {
        mSubClearAllAxes();
        mSubInitMechanismClipboard();
        mSubAddAxis(1);
        mSubPutAxisRecord(enteredAxis(1, {4, 5, 6}), 0);
    }
    void TearDown() override {
        mSubClearAllAxes();
        mSubInitMechanismClipboard();
    }
};

TEST(ClipboardAtStart, IsEmpty) { EXPECT_EQ(mnFctGetClipboardMechanismType(), -1); }

TEST_F(Clipboard, InitResetsEverySlot) {
    mSubStoreClipboardMechanism(fullMechanism(5));
    mSubInitMechanismClipboard();
    EXPECT_EQ(mnFctGetClipboardMechanismType(), -1);
    tMechanism out = fullMechanism(6);
    mSubGetClipboardMechanism(out);
    EXPECT_EQ(out.Identifier, -1);
    EXPECT_EQ(out.DataNumber, 0);
    EXPECT_EQ(out.Manufacturer, "");
    for (const tParameter& slot : out.MechanismData) {
        EXPECT_EQ(slot.Data, 0);
        EXPECT_EQ(slot.UnitType, -1);
        EXPECT_EQ(slot.UnitID, -1);
        EXPECT_EQ(slot.Factor, 0);
        EXPECT_EQ(slot.Status, 1);
        EXPECT_EQ(slot.TextID, 0);
    }
}

TEST_F(Clipboard, ClearOnlyMarksItEmpty) {
    mSubStoreClipboardMechanism(fullMechanism(5));
    mSubClearMechanismClipboard();
    EXPECT_EQ(mnFctGetClipboardMechanismType(), -1);
    EXPECT_EQ(gtMechanismClipboard.DataNumber, 20);
}

TEST_F(Clipboard, CopyTakesTheMechanismWithoutResults) {
    gaAxes[0].Mechanisms[2].Results[1].Value = 9;
    mSubCopyMechanismToClipboard(1, 2);
    EXPECT_EQ(mnFctGetClipboardMechanismType(), 6);
    EXPECT_TRUE(mbFctCompareMechanisms(gtMechanismClipboard, gaAxes[0].Mechanisms[2]));
    EXPECT_EQ(gtMechanismClipboard.Results[1].Value, 0);
}

TEST_F(Clipboard, CopyOutsideTheChainOrOfAnAbsentAxisChangesNothing) {
    mSubStoreClipboardMechanism(fullMechanism(68));
    mSubCopyMechanismToClipboard(1, 3);
    mSubCopyMechanismToClipboard(1, -1);
    mSubCopyMechanismToClipboard(7, 0);
    EXPECT_EQ(mnFctGetClipboardMechanismType(), 68);
}

TEST_F(Clipboard, MotorBackupRestoresTheWholeBlock) {
    tMotorBlock backup;
    mSubSaveMotorData(1, backup);
    const tAxis before = gaAxes[0];
    tAxis& axis = gaAxes[0];
    // What a catalog search does to the axis motor.
    axis.MotorDefined = false;
    axis.MotorIdentifier = 15;
    axis.MotorManufacturer = "Other";
    axis.MotorProductFamily = "";
    axis.MotorProductKey = "X";
    axis.Drive = "";
    axis.MotorDataNumber = 4;
    for (tParameter& p : axis.MotorParameters) p = parameter(-3, 13, 60);
    mSubRestoreMotorData(1, backup);
    EXPECT_TRUE(mbFctCompareMotorData(gaAxes[0], before));
    EXPECT_EQ(gaAxes[0].MotorParameters[9].UnitText, before.MotorParameters[9].UnitText);
    EXPECT_EQ(gaAxes[0].MotorParameters[9].HelpID, before.MotorParameters[9].HelpID);
    EXPECT_EQ(gaAxes[0].MotorParameters[9].Data, before.MotorParameters[9].Data);
}

TEST_F(Clipboard, RestoreTakesMotorDefinedFromTheBackup) {
    tMotorBlock backup;
    mSubSaveMotorData(1, backup);
    backup.MotorDefined = false;
    mSubRestoreMotorData(1, backup);
    EXPECT_FALSE(gaAxes[0].MotorDefined);
    EXPECT_EQ(gaAxes[0].MotorIdentifier, 10);
}

TEST_F(Clipboard, BackupOfAnAbsentAxisDoesNothing) {
    tMotorBlock backup;
    mSubSaveMotorData(1, backup);
    mSubSaveMotorData(4, backup);
    EXPECT_EQ(backup.MotorIdentifier, 10);
    gaAxes[0].MotorIdentifier = 12;
    mSubRestoreMotorData(4, backup);
    EXPECT_EQ(gaAxes[0].MotorIdentifier, 12);
}

}  // namespace
