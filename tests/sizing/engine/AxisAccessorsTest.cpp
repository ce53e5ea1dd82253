/*
 * Tests the accessors that read and edit one axis through its ID: its mechanism chain, motor,
 * load, names and view choices. They work on global state, namely the axis array gaAxes, the
 * baseline that mnFctAxesModified compares it with, and a single mechanism clipboard, so the
 * fixture resets the array and the clipboard around each test. Axes are addressed by ID, but
 * mechanisms and parameter slots by an index from 0. Most tests build a chain from type codes,
 * edit it and read it back; some look straight into gaAxes for what the accessors do not show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basParameterRecords.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace {

using engine_testing::SystemData;

class Accessors : public ::testing::Test {
  protected:
    // The clipboard is a global of its own, so it is reset besides the axes; tests that expect its
    // type to be -1 rely on that.
    void SetUp() override {
        mSubClearAllAxes();
        mSubInitMechanismClipboard();
        // The order of the two calls fixes the slots: axis 1 lands in gaAxes[0] and axis 2 in
        // gaAxes[1], which the direct array checks below depend on.
        mSubAddAxis(1);
        mSubAddAxis(2);
    }
    // Leaves the globals empty for whichever suite runs next in the same program.
    void TearDown() override {
        mSubClearAllAxes();
        mSubInitMechanismClipboard();
    }
    // The chain of an axis as its type codes, motor side first.
    static std::vector<int> chain(int axisID) {
        // Stays empty for an axis without mechanisms and for an absent one, since both report a
        // count of 0.
        std::vector<int> types;
        for (int i = 0; i < mnFctGetNumberOfMechanisms(axisID); ++i)
            types.push_back(mnFctGetMechanismType(axisID, i));
        return types;
    }
    // Appends to whatever the axis already holds; it does not clear the chain first.
    static void build(int axisID, std::initializer_list<int> types) {
        for (int type : types) mSubAppendMechanism(axisID, type);
    }
    // As a fixture member it is constructed before SetUp adds the axes and destroyed only after
    // TearDown.
    SystemData data;
};

TEST_F(Accessors, AppendBuildsFromTheMotorTowardsTheLoad) {
    build(1, {4, 6});
    EXPECT_EQ(chain(1), (std::vector<int>{4, 6}));
    tMechanism rack;
    // The return value is the number of parameters the type uses, the same 11 that
    // ReplaceRebuildsInPlace finds in DataNumber; the TextID checked next is a separate field.
    EXPECT_EQ(mnFctGetMechanism(1, 1, rack), 11);
    EXPECT_EQ(rack.TextID, 11);
    EXPECT_EQ(mnFctGetLastMechanismType(1), 6);
    EXPECT_TRUE(mbFctLastMechanismIsLinear(1));
}

TEST_F(Accessors, InsertAtTheFrontShiftsTheChain) {
    build(1, {4, 5, 6});
    // Marks the record of type 6, so that finding the name at index 3 afterwards proves the whole
    // record moved and not just its type code.
    mSubSetMechanismManufacturer(1, 2, "Rack Co");
    mSubInsertMechanism(1, kDisk, 0);
    EXPECT_EQ(chain(1), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(msFctGetMechanismManufacturer(1, 3), "Rack Co");
}

TEST_F(Accessors, InsertOnePastTheEndOrAtMinusOneAppends) {
    build(1, {4, 5, 6});
    // With three mechanisms, index 3 is the position just behind the last. The disk makes the
    // count four, and -1 then puts the brake at index 4.
    mSubInsertMechanism(1, kDisk, 3);
    mSubInsertMechanism(1, kBrake, -1);
    EXPECT_EQ(chain(1), (std::vector<int>{4, 5, 6, 3, 72}));
    // Only -1 has the special meaning; any lower index is refused and the count stays at five.
    mSubInsertMechanism(1, kDisk, -2);
    EXPECT_EQ(chain(1).size(), 5u);
}

TEST_F(Accessors, InsertKeepsTheResultsAtTheirPositions) {
    build(1, {4, 5});
    // Results belong to a position, not to a mechanism: type 5 moves from index 1 to 2, yet the 7
    // stays at index 1, now beside the inserted disk.
    gaAxes[0].Mechanisms[1].Results[0].Value = 7;
    mSubInsertMechanism(1, kDisk, 1);
    EXPECT_EQ(chain(1), (std::vector<int>{4, 3, 5}));
    EXPECT_EQ(gaAxes[0].Mechanisms[1].Results[0].Value, 7);
    EXPECT_EQ(gaAxes[0].Mechanisms[2].Results[0].Value, 0);
}

TEST_F(Accessors, DeleteIsACut) {
    build(1, {4, 5, 6});
    // A value to recognise the mechanism by once it is on the clipboard.
    mSubSetMechanismParameterValue(1, 1, 3, 5);
    mSubDeleteMechanism(1, 1);
    EXPECT_EQ(chain(1), (std::vector<int>{4, 6}));
    EXPECT_EQ(countOf(gaAxes[0].Mechanisms), 2);
    EXPECT_EQ(gaAxes[0].Mechanisms.size(), 2u);
    // Deleting puts the removed mechanism on the clipboard with its parameters, replacing what was
    // there.
    EXPECT_EQ(mnFctGetClipboardMechanismType(), 5);
    EXPECT_EQ(gtMechanismClipboard.DataNumber, 12);
    EXPECT_EQ(gtMechanismClipboard.MechanismData[3].Data, 5);
}

TEST_F(Accessors, DeletingTheOnlyMechanismEmptiesTheChain) {
    build(1, {5});
    mSubDeleteMechanism(1, 0);
    EXPECT_EQ(mnFctGetNumberOfMechanisms(1), 0);
    // With no mechanism left there is no last type, so callers get -1 and must not use it as a
    // type code.
    EXPECT_EQ(mnFctGetLastMechanismType(1), -1);
    EXPECT_FALSE(mbFctLastMechanismIsLinear(1));
}

TEST_F(Accessors, DeleteOutsideTheChainChangesNothing) {
    build(1, {4});
    // Index 1 is one past the end and -1 means the end for an insertion, but a deletion accepts
    // neither.
    mSubDeleteMechanism(1, 1);
    mSubDeleteMechanism(1, -1);
    EXPECT_EQ(chain(1), (std::vector<int>{4}));
    // A refused deletion must not touch the clipboard either, or the user's last cut would be
    // lost.
    EXPECT_EQ(mnFctGetClipboardMechanismType(), -1);
}

TEST_F(Accessors, ReplaceRebuildsInPlace) {
    build(1, {4, 5});
    mSubSetMechanismManufacturer(1, 1, "Screw Co");
    mSubReplaceMechanism(1, kRackPinion, 1);
    // Index 2 lies behind the chain of two; unlike an insertion, a replacement there does not
    // append.
    mSubReplaceMechanism(1, kRackPinion, 2);
    EXPECT_EQ(chain(1), (std::vector<int>{4, 6}));
    // The record is built anew for its type, so the name entered for the old mechanism is gone.
    EXPECT_EQ(msFctGetMechanismManufacturer(1, 1), "");
    EXPECT_EQ(gaAxes[0].Mechanisms[1].DataNumber, 11);
}

TEST_F(Accessors, TheChainStopsAtSevenMechanisms) {
    // The differing type at the end would reveal an insertion that pushed the last mechanism out.
    build(1, {4, 4, 4, 4, 4, 4, 5});
    mSubAppendMechanism(1, kDisk);
    mSubInsertMechanism(1, kDisk, 0);
    mSubInsertMechanism(1, kDisk, 7);
    EXPECT_EQ(chain(1), (std::vector<int>{4, 4, 4, 4, 4, 4, 5}));
    // Replacing and cutting work on a full chain.
    mSubReplaceMechanism(1, kDisk, 0);
    // Index 6 is the seventh and last mechanism, the 5; the disk from the replacement stays in
    // front.
    mSubDeleteMechanism(1, 6);
    EXPECT_EQ(chain(1), (std::vector<int>{3, 4, 4, 4, 4, 4}));
}

TEST_F(Accessors, CutInOneAxisPastesIntoAnother) {
    build(1, {4, 5});
    mSubSetMechanismManufacturer(1, 1, "Screw Co");
    mSubSetMechanismProductKey(1, 1, "BS-16");
    mSubSetMechanismParameterValue(1, 1, 3, 0.2);
    tMechanism cut;
    // The copy has to be taken before the deletion, because afterwards axis 1 has no mechanism at
    // index 1 to compare with.
    mnFctGetMechanism(1, 1, cut);
    mSubDeleteMechanism(1, 1);

    // The design window pastes by inserting a placeholder and storing the clipboard into it.
    build(2, {66});
    // mSubSetMechanism stores into an existing position, so the placeholder first makes room at
    // index 1.
    mSubInsertMechanism(2, kNoMechanism, 1);
    tMechanism pasted;
    mSubGetClipboardMechanism(pasted);
    mSubSetMechanism(2, 1, pasted);
    tMechanism inAxis2;
    EXPECT_EQ(mnFctGetMechanism(2, 1, inAxis2), 12);
    EXPECT_TRUE(mbFctCompareMechanisms(inAxis2, cut));
    EXPECT_EQ(chain(2), (std::vector<int>{66, 5}));
    EXPECT_EQ(chain(1), (std::vector<int>{4}));
}

TEST_F(Accessors, CopyLeavesTheSourceAndPastesTwice) {
    build(1, {68});
    mSubCopyMechanismToClipboard(1, 0);
    build(2, {4});
    // Two rounds show that reading the clipboard does not empty it; each one fills the placeholder
    // it has just appended, at count - 1.
    for (int i = 0; i < 2; ++i) {
        mSubAppendMechanism(2, kNoMechanism);
        tMechanism pasted;
        mSubGetClipboardMechanism(pasted);
        mSubSetMechanism(2, mnFctGetNumberOfMechanisms(2) - 1, pasted);
    }
    EXPECT_EQ(chain(1), (std::vector<int>{68}));
    EXPECT_EQ(chain(2), (std::vector<int>{4, 68, 68}));
}

TEST_F(Accessors, BrakeCountsOnlyAtTheMotor) {
    // Code 72 is the brake, here at index 1, behind the mechanism on the motor side.
    build(1, {4, 72});
    EXPECT_FALSE(mbFctAxisHasBrakeElement(1));
    // The chain is now 72, 4, 72, and the brake at index 0 is the one that counts.
    mSubInsertMechanism(1, kBrake, 0);
    EXPECT_TRUE(mbFctAxisHasBrakeElement(1));
    EXPECT_FALSE(mbFctAxisHasBrakeElement(2));
}

TEST_F(Accessors, MotorParameterValueReportsAChange) {
    tMotor motor;
    mSubInitMotorData(motor, 10);
    mSubSetMotorData(1, motor, false);
    EXPECT_TRUE(mbFctSetMotorParameterValue(1, 1, 2.5));
    // The same value again is no change, hence false. False also comes back for a slot that does
    // not exist, so it does not tell the two cases apart.
    EXPECT_FALSE(mbFctSetMotorParameterValue(1, 1, 2.5));
    tParameter rated;
    ASSERT_TRUE(mbFctGetMotorParameter(1, 1, rated));
    EXPECT_EQ(rated.Data, 2.5);
    // The motor was set up with ten parameters, so slots 0 to 9 exist and 10 is the first one
    // refused.
    EXPECT_FALSE(mbFctSetMotorParameterValue(1, 10, 1));
    EXPECT_FALSE(mbFctSetMotorParameterValue(1, -1, 1));
}

TEST_F(Accessors, MotorWithoutParametersLeavesTheCallersRecord) {
    tMotor mine;
    mine.MotorProductKey = "keep";
    mine.MotorIdentifier = 12;
    // Axis 1 exists but has no motor parameters, axis 9 does not exist; both return 0 and leave
    // the record as it was, so callers must look at the count before using it.
    EXPECT_EQ(mnFctGetMotorData(1, mine), 0);
    EXPECT_EQ(mnFctGetMotorData(9, mine), 0);
    EXPECT_EQ(mine.MotorProductKey, "keep");
    EXPECT_EQ(mine.MotorIdentifier, 12);
}

TEST_F(Accessors, MotorRoundTripsWithItsTypeText) {
    tMotor motor;
    mSubInitMotorData(motor, 10);
    // mSubSetMotorData stores the record as a whole and keeps the blanks, whereas
    // mSubSetMotorManufacturer trims them.
    motor.MotorManufacturer = " Motor Works ";
    motor.MotorProductKey = "MW-1";
    motor.MotorParameters[3].Data = 0.0002;
    mSubSetMotorData(1, motor, false);
    EXPECT_TRUE(gaAxes[0].MotorDefined);
    EXPECT_EQ(msFctGetMotorManufacturer(1), " Motor Works ");  // stored as given
    tMotor back;
    EXPECT_EQ(mnFctGetMotorData(1, back), 10);
    EXPECT_EQ(back.MotorTextID, 255);
    EXPECT_EQ(back.MotorParameters[3].Data, 0.0002);

    mSubClearMotorData(1);
    EXPECT_FALSE(gaAxes[0].MotorDefined);
    EXPECT_EQ(gaAxes[0].MotorIdentifier, -1);
    EXPECT_EQ(mnFctGetMotorData(1, back), 0);
}

TEST_F(Accessors, MotorIntoTheBaselineIsNoModification) {
    mSubTakeBaseline();
    tMotor generic;
    mSubInitMotorData(generic, 10);
    // With true the motor goes into the live axis and the baseline alike, so the two still agree;
    // with false only the live axis changes.
    mSubSetMotorData(2, generic, true);
    EXPECT_EQ(mnFctAxesModified(), 0);
    mSubSetMotorData(1, generic, false);
    EXPECT_EQ(mnFctAxesModified(), 1);
}

TEST_F(Accessors, MotorIntoAMissingBaselineSlotStaysLive) {
    mSubTakeBaseline();
    // Added after the baseline was taken, so the baseline has two slots and none for index 2. The
    // motor is stored live and the baseline does not grow.
    mSubAddAxis(3);
    tMotor generic;
    mSubInitMotorData(generic, 10);
    mSubSetMotorData(3, generic, true);
    EXPECT_EQ(gaAxes[2].MotorIdentifier, 10);
    EXPECT_EQ(gaAxesBaseline.size(), 2u);
}

TEST_F(Accessors, OnlyTheNameSettersTrim) {
    build(1, {4});
    mSubSetMechanismManufacturer(1, 0, "  Gear Co  ");
    mSubSetMechanismProductKey(1, 0, " G-1 ");
    mSubSetMotorManufacturer(1, "  Motor Works ");
    mSubSetMotorProductKey(1, " MW-1");
    // The same text as the mechanism manufacturer above, to show that a description keeps its
    // outer blanks.
    mSubSetAxisDescription(1, "  Gear Co  ");
    EXPECT_EQ(msFctGetMechanismManufacturer(1, 0), "Gear Co");
    EXPECT_EQ(msFctGetMechanismProductKey(1, 0), "G-1");
    EXPECT_EQ(msFctGetMotorManufacturer(1), "Motor Works");
    EXPECT_EQ(msFctGetMotorProductKey(1), "MW-1");
    EXPECT_EQ(msFctGetAxisDescription(1), "  Gear Co  ");
}

TEST_F(Accessors, LoadParametersWithinTheirCount) {
    ASSERT_TRUE(mbFctSetLoadType(1, 21));
    mSubSetLoadParameterValue(1, 3, 12.5);
    tParameter weight;
    ASSERT_TRUE(mbFctGetLoadParameter(1, 3, weight));
    EXPECT_EQ(weight.Data, 12.5);
    weight.Data = 20;
    mSubSetLoadParameter(1, 3, weight);
    // Slot 3 is the last one this load type uses. Slots 4 and 5 exist in LoadData, but both
    // setters refuse them and they stay 0.
    mSubSetLoadParameter(1, 4, weight);
    mSubSetLoadParameterValue(1, 5, 1);
    EXPECT_FALSE(mbFctGetLoadParameter(1, 4, weight));
    EXPECT_EQ(gaAxes[0].LoadData[3].Data, 20);
    EXPECT_EQ(gaAxes[0].LoadData[4].Data, 0);
    EXPECT_EQ(gaAxes[0].LoadData[5].Data, 0);
}

TEST_F(Accessors, MechanismSlotsBeyondTheCountButWithinTheRecord) {
    build(1, {4});
    // Mechanism slots are bounded by the size of the record, not by the type's parameter count as
    // load slots are, so slot 19 takes the value.
    mSubSetMechanismParameterValue(1, 0, 19, 3);
    mSubSetMechanismParameterValue(1, 0, 20, 3);
    mSubSetMechanismParameterValue(1, 0, -1, 3);
    EXPECT_EQ(gaAxes[0].Mechanisms[0].MechanismData[19].Data, 3);
}

TEST_F(Accessors, FestoDgeStateRoundTrips) {
    // All numbers differ, so two swapped fields would show; 50000 would not survive in a signed
    // 16-bit field.
    mSubSetFestoDgeSettings(1, {2, 3, 4, 50000, 5, 6, 7, 8, 9, 1, 10, "400", 11});
    // Starts from values that were not stored, so a field the getter skips would be noticed.
    tFestoDgeSettings d{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, "none", -1};
    mSubGetFestoDgeSettings(1, d);
    EXPECT_EQ((std::vector<long>{d.DgeDriveOption, d.DgeSizeIndex, d.DgeStrokeIndex, d.DgeChoiceRow,
                                 d.DgeDriveHeadIndex, d.DgeDriveShaftLeftIndex,
                                 d.DgeDriveShaftRightIndex, d.DgeGuideIndex, d.DgeSlideIndex,
                                 d.DgeAddDriveHead, d.DgeAddSlideIndex, d.DgeStrokeInputIndex}),
              (std::vector<long>{2, 3, 4, 50000, 5, 6, 7, 8, 9, 1, 10, 11}));
    EXPECT_EQ(d.DgeStrokeInput, "400");
    // For an absent axis the getter leaves the caller's settings alone.
    mSubGetFestoDgeSettings(9, d);
    EXPECT_EQ(d.DgeDriveOption, 2);
    EXPECT_EQ(d.DgeStrokeInput, "400");
}

// The windows' view choices: a new axis counts the motor's inertia in its torque graphs (the
// profile window's box as designed) and has had no selection window; each axis keeps its own,
// they are no modification of the application and no copy carries them.
TEST_F(Accessors, ViewChoicesStartAsDesignedAndStayWithTheirAxis) {
    // Filled beforehand to prove that the getter empties the list even when it returns false.
    std::vector<tAccessFamily> families{{"stale", "stale"}};
    EXPECT_TRUE(axisIncludesMotorInertia(1));
    EXPECT_FALSE(axisAccessFamilies(1, families));
    EXPECT_TRUE(families.empty());

    mSubTakeBaseline();
    setAxisIncludesMotorInertia(1, false);
    setAxisAccessFamilies(1, {{"Maker", "Servo"}, {"Maker", "Step"}});
    EXPECT_FALSE(axisIncludesMotorInertia(1));
    EXPECT_TRUE(axisIncludesMotorInertia(2));
    ASSERT_TRUE(axisAccessFamilies(1, families));
    ASSERT_EQ(families.size(), 2u);
    EXPECT_EQ(families[1].Manufacturer, "Maker");
    EXPECT_EQ(families[1].ProductFamily, "Step");
    EXPECT_FALSE(axisAccessFamilies(2, families));
    EXPECT_EQ(mnFctAxesModified(), 0);
    std::vector<tAxis> snapshot;
    mSubCopyAllAxes(snapshot);
    ASSERT_FALSE(snapshot.empty());
    // The live axis 1 holds false and a chosen list by now, but the copy shows the initial
    // choices.
    EXPECT_TRUE(snapshot[0].ViewChoices.IncludeMotorInertia);
    EXPECT_FALSE(snapshot[0].ViewChoices.AccessChosen);

    // A window that searches nothing has still chosen: no family, not the defaults.
    setAxisAccessFamilies(2, {});
    EXPECT_TRUE(axisAccessFamilies(2, families));
    EXPECT_TRUE(families.empty());

    // A new axis under a deleted axis's number starts afresh.
    mSubDeleteAxis(1);
    mSubAddAxis(1);
    EXPECT_TRUE(axisIncludesMotorInertia(1));
    EXPECT_FALSE(axisAccessFamilies(1, families));
}

TEST_F(Accessors, AbsentAxisGivesNeutralResults) {
    // SetUp adds only axes 1 and 2.
    const int absent = 7;
    tParameter p;
    tMechanism m;
    EXPECT_EQ(msFctGetAxisDescription(absent), "");
    EXPECT_EQ(mnFctGetNumberOfMechanisms(absent), 0);
    EXPECT_EQ(mnFctGetMechanismType(absent, 0), -1);
    EXPECT_EQ(mnFctGetLastMechanismType(absent), -1);
    EXPECT_FALSE(mbFctLastMechanismIsLinear(absent));
    EXPECT_FALSE(mbFctAxisHasBrakeElement(absent));
    EXPECT_EQ(mnFctGetLoadIdentifier(absent), -1);
    EXPECT_EQ(mnFctGetLoadDataNumber(absent), 0);
    EXPECT_FALSE(mbFctGetMotorParameter(absent, 0, p));
    EXPECT_EQ(msFctGetMotorManufacturer(absent), "");
    EXPECT_EQ(msFctGetMotorProductFamily(absent), "");
    EXPECT_EQ(msFctGetMotorProductKey(absent), "");
    EXPECT_EQ(msFctGetDrive(absent), "");
    EXPECT_FALSE(mbFctGetLoadParameter(absent, 0, p));
    EXPECT_EQ(mnFctGetMechanism(absent, 0, m), 0);
    EXPECT_EQ(msFctGetMechanismManufacturer(absent, 0), "");
    EXPECT_EQ(msFctGetMechanismProductKey(absent, 0), "");
    // Setters and chain editing change nothing anywhere.
    mSubTakeBaseline();
    // The baseline was taken just before, so a single stray write to axis 1 or 2 by these calls
    // would make the modification check below fail.
    mSubSetAxisDescription(absent, "x");
    mSubAppendMechanism(absent, 4);
    mSubInsertMechanism(absent, 4, 0);
    mSubDeleteMechanism(absent, 0);
    mSubReplaceMechanism(absent, 4, 0);
    mSubClearMotorData(absent);
    mSubSetMotorManufacturer(absent, "x");
    mSubSetMotorData(absent, tMotor{}, true);
    setAxisIncludesMotorInertia(absent, true);
    setAxisAccessFamilies(absent, {{"Maker", "Servo"}});
    EXPECT_EQ(mnFctAxesModified(), 0);
    // Differs from a new axis, which starts with true.
    EXPECT_FALSE(axisIncludesMotorInertia(absent));
    std::vector<tAccessFamily> families;
    EXPECT_FALSE(axisAccessFamilies(absent, families));
    EXPECT_EQ(mnFctGetClipboardMechanismType(), -1);
    // An index outside the chain of an axis in use behaves the same.
    EXPECT_EQ(mnFctGetMechanismType(1, 0), -1);
    EXPECT_EQ(msFctGetMechanismManufacturer(1, 5), "");
    EXPECT_EQ(mnFctGetMechanism(1, -1, m), 0);
}

}  // namespace
