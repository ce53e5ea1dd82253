/*
 * Checks how axis records are copied and compared, working on the live array gaAxes and its
 * reference copy gaAxesBaseline. Records from the builders in engine_testing go into gaAxes
 * through the add and put routines, mSubTakeBaseline copies them, and mnFctAxesModified then tells
 * whether live and copied axes differ. Both arrays are global, so tests that fill them clear the
 * live axes before and after. Entered data counts in these comparisons, while calculated results,
 * warnings and dialog state do not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "tests/sizing/engine/AxisRecordsForTests.h"

namespace {

using engine_testing::enteredAxis;
using engine_testing::fullMechanism;
using engine_testing::parameter;

// Puts an entered axis into a new slot, through the routines the file reader uses.
void addEnteredAxis(const tAxis& axis) {
    // The slot has to exist first, because mSubPutAxisRecord ignores an index outside the array.
    // The upper value is the number of axes, so after the second addition it is 2 and the record
    // goes into slot 1.
    mSubAddAxis(axis.AxisID);
    mSubPutAxisRecord(axis, mnFctGetAxisArrayUpper() - 1);
}

// Slot 0 holds axis 1 with the chain 4, 5 and slot 1 holds axis 2 with the chain 0, 4, 6. The
// baseline is taken last, so a test starts with nothing modified.
class Baseline : public ::testing::Test {
  protected:
    void SetUp() override {
        mSubClearAllAxes();
        addEnteredAxis(enteredAxis(1));
        addEnteredAxis(enteredAxis(2, {0, 4, 6}));
        mSubTakeBaseline();
    }
    void TearDown() override { mSubClearAllAxes(); }
    tAxis& live(int slot) { return gaAxes[static_cast<std::size_t>(slot)]; }
};

struct ValueCase {
    double baseline;
    double live;
    bool equal;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.baseline << " -> " << c.live << (c.equal ? " same" : " changed");
}

class ValueTolerance : public ::testing::TestWithParam<ValueCase> {};

// For a baseline of 100 the band is 100 x 1e-5 = 0.001, so 100.0009 passes and 100.002 does not.
// The negative cases need the band to come from the magnitude, since a width of -0.001 would
// accept nothing.
TEST_P(ValueTolerance, RelativeTolerance) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(mbFctCompareParameters(parameter(c.live), parameter(c.baseline)), c.equal);
}

// The band is 1e-5 of the baseline value on either side.
INSTANTIATE_TEST_SUITE_P(Cases, ValueTolerance,
                         ::testing::Values(ValueCase{100, 100.0009, true},  // 9e-6 relative
                                           ValueCase{100, 100.002, false},  // 2e-5 relative
                                           ValueCase{100, 99.9991, true},
                                           ValueCase{-100, -100.0009, true},
                                           ValueCase{-100, -100.002, false},
                                           ValueCase{0, 0.0000001, false},  // no band around zero
                                           ValueCase{0, 0, true}, ValueCase{5, 0, false},
                                           ValueCase{100, -100, false}));

// The unit still counts through UnitID, as the next test shows; only its display text is passed
// over.
TEST(ParameterComparison, UnitTextAndHelpAreNotPartOfTheValue) {
    const tParameter base = parameter(7.5);
    tParameter other = base;
    other.UnitText = "in";
    other.HelpID = 99;
    EXPECT_TRUE(mbFctCompareParameters(other, base));
}

TEST(ParameterComparison, EveryOtherFieldCounts) {
    const tParameter base = parameter(7.5, 3, 7, 1.0);
    // The factor has no tolerance: a change of 1e-12 is far inside the relative band of the value
    // and still counts.
    const std::function<void(tParameter&)> changes[] = {
        [](tParameter& p) { p.Factor = 1.0 + 1e-12; }, [](tParameter& p) { p.UnitID = 8; },
        [](tParameter& p) { p.UnitType = 10; }, [](tParameter& p) { p.Status = 0; },
        [](tParameter& p) { p.TextID = 301; }};
    for (const auto& change : changes) {
        tParameter other = base;
        change(other);
        EXPECT_FALSE(mbFctCompareParameters(other, base));
    }
}

TEST_F(Baseline, FreshBaselineIsUnmodified) { EXPECT_EQ(mnFctAxesModified(), 0); }

// The answer is 0 with no live axis, although SetUp took a baseline of two.
TEST_F(Baseline, NoAxisSlotsAreNeverModified) {
    mSubClearAllAxes();
    EXPECT_EQ(mnFctAxesModified(), 0);
}

TEST_F(Baseline, ResultsWarningsDialogStateAndSpareQuickSetupSlotAreNoChange) {
    tAxis& axis = live(0);
    axis.Results[0].Value = 12;
    axis.Mechanisms[1].Results[3].Value = 4;
    axis.LoadInertia.Value = 0.5;
    axis.Warnings.push_back({1, 10, 177});
    axis.DgeSettings.DgeStrokeInput = "400";
    axis.DgeSettings.DgeChoiceRow = 7;
    // Slot 6 is outside the comparison, whereas a change in slot 5 counts in the next test.
    axis.QuickSetupData[6].Data = 1234;
    EXPECT_EQ(mnFctAxesModified(), 0);
}

TEST_F(Baseline, EnteredChangesAreModifications) {
    // Several changes hit the last slot of a list, such as motor parameter 9 of 10 or mechanism
    // value 19 of 20, which a loop ending one short would miss. The jerk limit is compared
    // exactly: 25.0000001 differs by only 4e-9 relative.
    const std::function<void(tAxis&)> changes[] = {
        [](tAxis& a) { a.Description = "axis 1"; },  // letter case only
        [](tAxis& a) { a.ParentAxis = 2; },
        [](tAxis& a) { a.MotorParameters[9].Data = 99; },
        [](tAxis& a) { a.Drive = "D2"; },
        [](tAxis& a) { a.Mechanisms[1].MechanismData[19].Factor = 2; },
        [](tAxis& a) { a.Mechanisms[0].ProductKey = "pk-4"; },
        [](tAxis& a) { a.LoadData[5].Data = -1; },
        [](tAxis& a) { a.MotionSegments[1].Distance.Data = 26; },
        [](tAxis& a) { a.JerkLimitation = 25.0000001; },
        [](tAxis& a) { a.BrakeAppliedAtZeroSpeed = false; },
        [](tAxis& a) { a.QuickSetupData[5].UnitID = 81; },
        [](tAxis& a) { a.QuickSetupMode = 0; }};
    for (const auto& change : changes) {
        // Each round starts from a fresh axis and baseline, so the result comes from this one
        // change.
        mSubClearAllAxes();
        addEnteredAxis(enteredAxis(1));
        mSubTakeBaseline();
        change(live(0));
        EXPECT_EQ(mnFctAxesModified(), 1);
    }
}

TEST_F(Baseline, AddingAnAxisChangesTheBounds) {
    mSubAddAxis(3);
    EXPECT_EQ(mnFctAxesModified(), 1);
}

TEST_F(Baseline, DeletingAnAxisFreesItsIdentifier) {
    mSubDeleteAxis(2);
    EXPECT_EQ(mnFctAxesModified(), 1);
}

TEST_F(Baseline, FullRecordsSurviveTheCopy) {
    ASSERT_EQ(gaAxesBaseline.size(), 2u);
    const tAxis& copy = gaAxesBaseline[1];
    EXPECT_EQ(countOf(copy.Mechanisms), 3);
    EXPECT_EQ(copy.Mechanisms[2].DataNumber, 20);
    // The last value of the last mechanism, of type 6: 10 x 6 + 19 + 0.5 = 79.5.
    EXPECT_EQ(copy.Mechanisms[2].MechanismData[19].Data,
              live(1).Mechanisms[2].MechanismData[19].Data);
    EXPECT_EQ(copy.MotorDataNumber, 10);
    EXPECT_EQ(copy.LoadDataNumber, 6);
    EXPECT_TRUE(mbFctCompareAxes(live(1), copy));
    EXPECT_TRUE(mbFctCompareMechanisms(live(1).Mechanisms[2], copy.Mechanisms[2]));
    EXPECT_TRUE(mbFctCompareMotorData(live(1), copy));
    EXPECT_TRUE(mbFctCompareLoadData(live(1), copy));
}

TEST_F(Baseline, CopiesLeaveResultsBehind) {
    live(0).Results[2].Value = 3;
    live(0).Mechanisms[0].Results[1].Value = 8;
    live(0).Warnings.push_back({0, 9, 609});
    live(0).DgeSettings.DgeSizeIndex = 4;
    // Starts longer than the two live axes to show that the copy also shrinks its target.
    std::vector<tAxis> snapshot(5);
    mSubCopyAllAxes(snapshot);
    ASSERT_EQ(snapshot.size(), 2u);
    EXPECT_EQ(snapshot[0].Results[2].Value, 0);
    EXPECT_EQ(snapshot[0].Mechanisms[0].Results[1].Value, 0);
    EXPECT_EQ(countOf(snapshot[0].Warnings), 0);
    EXPECT_TRUE(snapshot[0].Warnings.empty());
    EXPECT_EQ(snapshot[0].DgeSettings.DgeSizeIndex, 0);
}

TEST_F(Baseline, PutRecordKeepsTheSlotsResults) {
    live(1).Results[4].Value = 6.5;
    live(1).Mechanisms[0].Results[0].Value = 2;
    live(1).DgeSettings.DgeGuideIndex = 3;
    // Replaces a chain of three by one mechanism. The 100 set in the record's own results must not
    // reach the slot, which keeps its 6.5.
    tAxis record = enteredAxis(2, {72});
    record.Results[4].Value = 100;
    mSubPutAxisRecord(record, 1);
    EXPECT_EQ(live(1).Results[4].Value, 6.5);
    EXPECT_EQ(live(1).DgeSettings.DgeGuideIndex, 3);
    // The chain is rebuilt: its stage results start at zero.
    ASSERT_EQ(countOf(live(1).Mechanisms), 1);
    EXPECT_EQ(live(1).Mechanisms[0].Identifier, 72);
    EXPECT_EQ(live(1).Mechanisms[0].Results[0].Value, 0);
}

TEST_F(Baseline, PutRecordOutsideTheArrayChangesNothing) {
    const tAxis record = enteredAxis(9);
    // With two axes the valid slots are 0 and 1, so 2 is the first index past the end; the put
    // does not append there.
    mSubPutAxisRecord(record, 2);
    mSubPutAxisRecord(record, -1);
    EXPECT_EQ(mnFctGetAxisArrayUpper(), 2);
    EXPECT_EQ(mnFctAxesModified(), 0);
}

TEST(MechanismListComparison, AShorterChainIsADifference) {
    tAxis first = enteredAxis(1);
    tAxis second = first;
    second.Mechanisms.pop_back();
    // Checked both ways round, because a comparison running only over the shorter chain would find
    // its one mechanism equal.
    EXPECT_FALSE(mbFctCompareMechanismLists(first, second));
    EXPECT_FALSE(mbFctCompareMechanismLists(second, first));
}

TEST(MechanismCopy, CarriesEverythingButTheResults) {
    tMechanism source = fullMechanism(68, "Gear Co");
    source.Results[0].Value = 5;
    tMechanism target;
    target.Results[0].Value = 1;
    mSubCopyMechanism(source, target);
    EXPECT_TRUE(mbFctCompareMechanisms(target, source));
    // Needs its own check, since the comparison above ignores unit texts. It ignores results too,
    // so it holds with 5 in the source and 1 in the target.
    EXPECT_EQ(target.MechanismData[19].UnitText, "mm");
    EXPECT_EQ(target.Results[0].Value, 1);
}

}  // namespace

namespace {

TEST(CountsFromCallers, NeverExceedTheRecordsSlots) {
    mSubClearAllAxes();
    tAxis record = enteredAxis(1, {4});
    // The counts exceed the 10 motor, 6 load and 20 mechanism slots. The put cuts them to the slot
    // numbers, so that a loop running up to a stored count stays inside its array.
    record.MotorDataNumber = 15;
    record.LoadDataNumber = 7;
    record.Mechanisms[0].DataNumber = 25;
    mSubAddAxis(1);
    mSubPutAxisRecord(record, 0);
    const tAxis& stored = gaAxes[0];
    EXPECT_EQ(stored.MotorDataNumber, kMotorParameterSlots);
    EXPECT_EQ(stored.LoadDataNumber, kLoadDataSlots);
    EXPECT_EQ(countOf(stored.Mechanisms), 1);
    EXPECT_EQ(stored.Mechanisms[0].DataNumber, kMechanismDataSlots);
    mSubClearAllAxes();
}

}  // namespace
