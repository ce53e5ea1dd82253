#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "common/basUnitChoices.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/ProfileForTests.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace quick_setup_transfer_test {

namespace {

using engine_testing::addAxis;
using engine_testing::basicSegment;
using engine_testing::profileAxis;
using engine_testing::SystemData;

constexpr int kAxis = 4;

// Five values in column order: v0, v1, duration, acceleration, distance.
using Five = std::vector<double>;

void expectFive(const std::vector<double>& actual, std::size_t start, const Five& expected,
                const char* what) {
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[start + i], expected[i], 1e-9 * (1 + std::fabs(expected[i])))
            << what << " element " << i;
}

Five enteredValues(int segment) {
    Five values;
    for (int column = 0; column < kKinematicColumns; ++column) {
        tParameter entry;
        mSubGetSegmentParameter(kAxis, segment, column, entry);
        values.push_back(entry.Data);
    }
    return values;
}

class QuickSetupData : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data_.loaded());
        // Basic rotary units everywhere: rev, rev/s, rev/s², s.
        gaRotaryUnits = {0, 0, 0, 0};
    }
    void TearDown() override { mSubClearAllAxes(); }
    SystemData data_;
};

TEST_F(QuickSetupData, InitBuildsTheEntriesInTheChosenRotaryUnits) {
    // Degrees, rpm, milliseconds.
    gaRotaryUnits = {1, 1, 0, 1};
    mSubAddAxis(kAxis);
    mSubSetQuickSetupMode(kAxis, kTrapezoidal);
    mSubInitQuickSetup(kAxis, false);
    EXPECT_TRUE(mbFctGetQuickSetupDefined(kAxis));
    EXPECT_EQ(mnFctGetQuickSetupMode(kAxis), kTrapezoidal);  // kept without the reset flag
    EXPECT_TRUE(mbFctQuickSetupIsEmpty(kAxis));
    const tAxis& axis = *findAxis(kAxis);
    const int units[6] = {11, 81, 2, 81, 81, 81};
    const int types[6] = {4, 22, 1, 22, 22, 22};
    const int texts[6] = {147, 139, 136, 137, 138, 148};
    for (std::size_t slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(axis.QuickSetupData[slot].UnitID, units[slot]) << "slot " << slot;
        EXPECT_EQ(axis.QuickSetupData[slot].UnitType, types[slot]) << "slot " << slot;
        EXPECT_EQ(axis.QuickSetupData[slot].TextID, texts[slot]) << "slot " << slot;
        EXPECT_EQ(axis.QuickSetupData[slot].Data, 0);
    }
    mSubInitQuickSetup(kAxis, true);
    EXPECT_EQ(mnFctGetQuickSetupMode(kAxis), kTriangular);
}

TEST_F(QuickSetupData, InitOfAnAbsentAxisDoesNothing) {
    mSubInitQuickSetup(kAxis, true);
    EXPECT_FALSE(mbFctGetQuickSetupDefined(kAxis));
}

struct TransferCase {
    const char* name;
    int mode;
    std::vector<double> entries;  // by table row of the mode
    std::vector<Five> entered;    // what the built segments keep
    std::vector<Five> solved;     // what they solve to
};

void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.name; }

class QuickSetupTransfer : public QuickSetupData,
                           public ::testing::WithParamInterface<TransferCase> {};

// Submit as the profile window runs it: solve with messages, then transfer.
TEST_P(QuickSetupTransfer, BuildsTheSegments) {
    const TransferCase& c = GetParam();
    mSubAddAxis(kAxis);
    mSubInitVelocityProfile(kAxis);
    mSubInitQuickSetup(kAxis, true);
    mSubSetQuickSetupMode(kAxis, c.mode);
    for (std::size_t row = 0; row < c.entries.size(); ++row)
        mSubSetQuickSetupValue(kAxis, static_cast<int>(row), c.entries[row]);
    std::vector<double> result;
    ASSERT_TRUE(mbFctSolveQuickSetup(kAxis, c.mode, result, true));
    mSubTransferQuickSetup(kAxis, result);
    const int built = static_cast<int>(c.entered.size());
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(kAxis), 25);
    EXPECT_EQ(mnFctGetSegmentCount(kAxis), built);
    std::vector<double> solved;
    mSubGetSolvedSegments(kAxis, -1, solved, true, false);
    for (int i = 0; i < built; ++i) {
        const auto at = static_cast<std::size_t>(i);
        expectFive(enteredValues(i), 0, c.entered[at], "entered");
        expectFive(solved, at * kSolvedValues, c.solved[at], "solved");
    }
}

// V velocity, T total time, D distance, ta/td ramp times. Entered total time: every segment keeps
// its duration; otherwise its distance (a dwell always its duration).
INSTANTIATE_TEST_SUITE_P(
    Table, QuickSetupTransfer,
    ::testing::Values(
        TransferCase{"triangle V 100 T 2",
                     kTriangular,
                     {100, 2, 0},
                     {{0, 100, 1, 0, 0}, {100, 0, 1, 0, 0}},
                     {{0, 100, 1, 100, 50}, {100, 0, 1, -100, 50}}},
        TransferCase{"triangle V 100 D 100",
                     kTriangular,
                     {100, 0, 100},
                     {{0, 100, 0, 0, 50}, {100, 0, 0, 0, 50}},
                     {{0, 100, 1, 100, 50}, {100, 0, 1, -100, 50}}},
        TransferCase{"triangle T 2 D 100",
                     kTriangular,
                     {0, 2, 100},
                     {{0, 100, 1, 0, 0}, {100, 0, 1, 0, 0}},
                     {{0, 100, 1, 100, 50}, {100, 0, 1, -100, 50}}},
        // 100 in 1: V = 200, a = 200 / 0.5 = 400.
        TransferCase{"triangle 100 in 1",
                     kTriangular,
                     {0, 1, 100},
                     {{0, 200, 0.5, 0, 0}, {200, 0, 0.5, 0, 0}},
                     {{0, 200, 0.5, 400, 50}, {200, 0, 0.5, -400, 50}}},
        TransferCase{"triangle with dwell 0.5",
                     kTriangular,
                     {100, 2, 0, 0.5},
                     {{0, 100, 1, 0, 0}, {100, 0, 1, 0, 0}, {0, 0, 0.5, 0, 0}},
                     {{0, 100, 1, 100, 50}, {100, 0, 1, -100, 50}, {0, 0, 0.5, 0, 0}}},
        // 100 in 0.4 s: V = 100 / 0.2 = 500, a = 500 / 0.2 = 2500, 50 each way.
        TransferCase{"triangle 100 in 0.4",
                     kTriangular,
                     {0, 0.4, 100},
                     {{0, 500, 0.2, 0, 0}, {500, 0, 0.2, 0, 0}},
                     {{0, 500, 0.2, 2500, 50}, {500, 0, 0.2, -2500, 50}}},
        // V 100 for 0.5 s: ramps of 0.25 s at 400 over 12.5 each. A dwell of 0 adds no segment;
        // a dwell of 1 s adds one standing segment of 1 s.
        TransferCase{"triangle under 1 s with dwell 0",
                     kTriangular,
                     {100, 0.5, 0, 0},
                     {{0, 100, 0.25, 0, 0}, {100, 0, 0.25, 0, 0}},
                     {{0, 100, 0.25, 400, 12.5}, {100, 0, 0.25, -400, 12.5}}},
        TransferCase{"triangle under 1 s with dwell 1",
                     kTriangular,
                     {100, 0.5, 0, 1},
                     {{0, 100, 0.25, 0, 0}, {100, 0, 0.25, 0, 0}, {0, 0, 1, 0, 0}},
                     {{0, 100, 0.25, 400, 12.5}, {100, 0, 0.25, -400, 12.5}, {0, 0, 1, 0, 0}}},
        // 50 at 200 without a time: T = 2 x 50 / 200 = 0.5, a = 200 / 0.25 = 800; the distances
        // are kept, the dwell its duration.
        TransferCase{"triangle V D under 1 s with dwell 1",
                     kTriangular,
                     {200, 0, 50, 1},
                     {{0, 200, 0, 0, 25}, {200, 0, 0, 0, 25}, {0, 0, 1, 0, 0}},
                     {{0, 200, 0.25, 800, 25}, {200, 0, 0.25, -800, 25}, {0, 0, 1, 0, 0}}},
        TransferCase{"triangle negative direction",
                     kTriangular,
                     {-100, 2, 0},
                     {{0, -100, 1, 0, 0}, {-100, 0, 1, 0, 0}},
                     {{0, -100, 1, 100, -50}, {-100, 0, 1, -100, -50}}},
        TransferCase{"trapezoid V 100 T 3",
                     kTrapezoidal,
                     {100, 3, 0, 0, 0, 0},
                     {{0, 100, 1, 0, 0}, {100, 100, 1, 0, 0}, {100, 0, 1, 0, 0}},
                     {{0, 100, 1, 100, 50}, {100, 100, 1, 0, 100}, {100, 0, 1, -100, 50}}},
        // 100 in 1 with 0.2 ramps: V = 125, a = 125 / 0.2 = 625, plateau 0.6 s over 75.
        TransferCase{"trapezoid 100 in 1 with 0.2 ramps",
                     kTrapezoidal,
                     {0, 1, 100, 0.2, 0.2, 0},
                     {{0, 125, 0.2, 0, 0}, {125, 125, 0.6, 0, 0}, {125, 0, 0.2, 0, 0}},
                     {{0, 125, 0.2, 625, 12.5}, {125, 125, 0.6, 0, 75}, {125, 0, 0.2, -625, 12.5}}},
        // Plateau 150 - 50 - 50 = 50 at 100: 0.5 s; no total time entered, distances kept.
        TransferCase{"trapezoid V 100 D 150 ramps 1",
                     kTrapezoidal,
                     {100, 0, 150, 1, 1, 0},
                     {{0, 100, 0, 0, 50}, {100, 100, 0, 0, 50}, {100, 0, 0, 0, 50}},
                     {{0, 100, 1, 100, 50}, {100, 100, 0.5, 0, 50}, {100, 0, 1, -100, 50}}},
        // Plateau 0.5 is within 1 % of 100.5: two segments.
        TransferCase{"trapezoid plateau within 1 %",
                     kTrapezoidal,
                     {100, 0, 100.5, 1, 1, 0},
                     {{0, 100, 0, 0, 50}, {100, 0, 0, 0, 50}},
                     {{0, 100, 1, 100, 50}, {100, 0, 1, -100, 50}}},
        TransferCase{
            "trapezoid with dwell",
            kTrapezoidal,
            {100, 3, 0, 0, 0, 2},
            {{0, 100, 1, 0, 0}, {100, 100, 1, 0, 0}, {100, 0, 1, 0, 0}, {0, 0, 2, 0, 0}},
            {{0, 100, 1, 100, 50}, {100, 100, 1, 0, 100}, {100, 0, 1, -100, 50}, {0, 0, 2, 0, 0}}},
        // Unequal ramps, all three given: T entered, D not needed.
        TransferCase{
            "trapezoid V T D unequal ramps",
            kTrapezoidal,
            {100, 3, 200, 0.5, 1.5, 0},
            {{0, 100, 0.5, 0, 0}, {100, 100, 1, 0, 0}, {100, 0, 1.5, 0, 0}},
            {{0, 100, 0.5, 200, 25}, {100, 100, 1, 0, 100}, {100, 0, 1.5, -200.0 / 3, 75}}}));

class QuickSetupTransferProfile : public QuickSetupData {
  protected:
    // A solved triangle of 100 rev/s for 2 s, with a dwell of 0.5 s.
    std::vector<double> solvedTriangle() {
        mSubInitQuickSetup(kAxis, true);
        mSubSetQuickSetupValue(kAxis, 0, 100);
        mSubSetQuickSetupValue(kAxis, 1, 2);
        mSubSetQuickSetupValue(kAxis, 3, 0.5);
        std::vector<double> result;
        EXPECT_TRUE(mbFctSolveQuickSetup(kAxis, kTriangular, result, false));
        return result;
    }
};

TEST_F(QuickSetupTransferProfile, LaterSegmentsAreEmptiedAndFlagsKept) {
    tAxis axis = profileAxis(kAxis, {});
    for (int i = 0; i < 25; ++i) {
        axis.MotionSegments[static_cast<std::size_t>(i)] = basicSegment(7, 7, 7, 7, 7);
        axis.MotionSegments[static_cast<std::size_t>(i)].LoadWeightApplied.Data = 0;
    }
    addAxis(axis);
    mSubTransferQuickSetup(kAxis, solvedTriangle());
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(kAxis), 25);
    EXPECT_EQ(mnFctGetSegmentCount(kAxis), 3);
    for (int i = 0; i < 25; ++i) {
        EXPECT_FALSE(mbFctGetLoadWeightApplied(kAxis, i)) << "segment " << i;
        EXPECT_TRUE(mbFctGetThrustForcesApplied(kAxis, i)) << "segment " << i;
    }
    for (int i = 3; i < 25; ++i) EXPECT_EQ(enteredValues(i), Five(5, 0.0)) << "segment " << i;
}

TEST_F(QuickSetupTransferProfile, LongerProfileIsCutTo25) {
    addAxis(profileAxis(kAxis, {}, 30));
    mSubTransferQuickSetup(kAxis, solvedTriangle());
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(kAxis), 25);
    EXPECT_EQ(findAxis(kAxis)->MotionSegments.size(), 25u);
}

// A profile of one segment (read from an older file) grows to the three segments the transfer
// builds instead of writing past its end.
TEST_F(QuickSetupTransferProfile, ShorterProfileGrowsToTheBuiltSegments) {
    addAxis(profileAxis(kAxis, {basicSegment(0, 1, 1, 0, 0)}, 1));
    mSubTransferQuickSetup(kAxis, solvedTriangle());
    ASSERT_EQ(mnFctGetNumberOfMotionSegments(kAxis), 3);
    ASSERT_EQ(findAxis(kAxis)->MotionSegments.size(), 3u);
    EXPECT_EQ(enteredValues(0), (Five{0, 100, 1, 0, 0}));
    EXPECT_EQ(enteredValues(1), (Five{100, 0, 1, 0, 0}));
    EXPECT_EQ(enteredValues(2), (Five{0, 0, 0.5, 0, 0}));
    EXPECT_TRUE(mbFctGetLoadWeightApplied(kAxis, 2));  // a new segment has both flags set
}

TEST_F(QuickSetupTransferProfile, NoProfileYetGrowsToo) {
    mSubAddAxis(kAxis);
    mSubTransferQuickSetup(kAxis, solvedTriangle());
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(kAxis), 3);
    EXPECT_EQ(mnFctGetSegmentCount(kAxis), 3);
}

// A solved array handed in without ramp times (or cut short) builds ramps of zero duration
// whose acceleration is 0, never a division by zero.
TEST_F(QuickSetupTransferProfile, ZeroRampTimesAreGuarded) {
    mSubAddAxis(kAxis);
    mSubInitVelocityProfile(kAxis);
    mSubInitQuickSetup(kAxis, true);
    for (const std::vector<double>& handedIn :
         {std::vector<double>{100, 2, 200, 0, 0, 0}, std::vector<double>{100, 2}}) {
        mSubTransferQuickSetup(kAxis, handedIn);
        for (const tSegment& segment : findAxis(kAxis)->MotionSegments)
            for (int column = 0; column < kKinematicColumns; ++column)
                EXPECT_TRUE(std::isfinite(segmentColumn(segment, column)->Data));
        std::vector<double> solved;
        mSubGetSolvedSegments(kAxis, -1, solved, true, false);
        for (double value : solved) EXPECT_TRUE(std::isfinite(value));
    }
}

TEST_F(QuickSetupTransferProfile, SegmentsTakeTheQuickSetupDisplayUnits) {
    // Quick Setup in rpm, ms and degrees: 6000 rpm for 2000 ms moves 100 rev = 36000 deg.
    gaRotaryUnits = {1, 1, 0, 1};
    mSubAddAxis(kAxis);
    mSubInitVelocityProfile(kAxis);
    mSubInitQuickSetup(kAxis, true);
    mSubSetQuickSetupValue(kAxis, 0, 6000);
    mSubSetQuickSetupValue(kAxis, 2, 36000);
    std::vector<double> result;
    ASSERT_TRUE(mbFctSolveQuickSetup(kAxis, kTriangular, result, false));
    mSubTransferQuickSetup(kAxis, result);
    const tSegment& segment = findAxis(kAxis)->MotionSegments[0];
    EXPECT_EQ(segment.FinalVelocity.UnitID, 11);
    EXPECT_EQ(segment.Acceleration.UnitID, 27);  // rpm/s, the partner of rpm
    EXPECT_EQ(segment.Duration.UnitID, 81);
    EXPECT_EQ(segment.Distance.UnitID, 2);
    EXPECT_EQ(segment.FinalVelocity.UnitType, 4);
    EXPECT_EQ(segment.Acceleration.UnitType, 7);
    EXPECT_EQ(segment.Distance.UnitType, 1);
    EXPECT_EQ(segment.Duration.UnitType, 22);
    expectFive(enteredValues(0), 0, {0, 6000, 0, 0, 18000}, "entered");
    std::vector<double> solved;
    // Display units: 6000 rpm reached in 1000 ms is 6000 rpm/s.
    mSubGetSolvedSegments(kAxis, 0, solved, false, false);
    expectFive(solved, 0, {0, 6000, 1000, 6000, 18000}, "solved");
}

TEST_F(QuickSetupTransferProfile, LinearModeUsesLinearUnits) {
    // Metric linear units: mm/s (fixture unit 12), mm/s² (28), mm (7).
    gnUnitSystem = 1;
    mSubAddAxis(kAxis);
    mSubInitVelocityProfile(kAxis);
    mSubInitQuickSetup(kAxis, true);
    mSubSetMotionMode(kAxis, kLinearMotion);
    tAxis axis = *findAxis(kAxis);
    axis.QuickSetupData[kQuickVelocity].UnitID = 12;
    axis.QuickSetupData[kQuickVelocity].Factor = 1;
    axis.QuickSetupData[kQuickDistance].UnitID = 7;
    axis.QuickSetupData[kQuickDistance].Factor = 1;
    mSubPutAxisRecord(axis, 0);
    mSubSetQuickSetupValue(kAxis, 0, 50);
    mSubSetQuickSetupValue(kAxis, 1, 2);
    std::vector<double> result;
    ASSERT_TRUE(mbFctSolveQuickSetup(kAxis, kTriangular, result, false));
    mSubTransferQuickSetup(kAxis, result);
    const tSegment& segment = findAxis(kAxis)->MotionSegments[1];
    EXPECT_EQ(segment.InitialVelocity.UnitID, 12);
    EXPECT_EQ(segment.Acceleration.UnitID, 28);
    EXPECT_EQ(segment.Distance.UnitID, 7);
    EXPECT_EQ(segment.InitialVelocity.Data, 50);
    EXPECT_EQ(findAxis(kAxis)->MotionSegments[5].Distance.UnitID, 7);  // every segment moves
}

}  // namespace

}  // namespace quick_setup_transfer_test
