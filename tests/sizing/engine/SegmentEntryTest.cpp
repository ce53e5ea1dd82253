// An entry into a segment of the profile table: the final velocity it gives the segment is carried
// on to the next one, and no entry makes a segment's velocity reverse, neither its own nor the
// next one's through the velocity carried on. Entries in basic units (factor 1); segments as
// (v0, v1, duration, acceleration, distance), 0 standing for "not entered".

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "sizing/engine/SegmentEntry.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/ProfileForTests.h"

namespace segment_entry_test {
namespace {

using engine_testing::addAxis;
using engine_testing::basicSegment;
using engine_testing::profileAxis;

constexpr int kAxis = 4;

struct EntryCase {
    const char* name;
    tSegment first;   // the segment entered
    tSegment second;  // the one after it
    int column;
    double typed;
    SegmentEntryOutcome outcome;
    double value;                   // the entry afterwards
    std::optional<double> carried;  // the second segment's initial velocity when carried on
    double secondInitial;           // ... as stored afterwards
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class SegmentEntry : public ::testing::TestWithParam<EntryCase> {
  protected:
    void TearDown() override { mSubClearAllAxes(); }
};

double stored(int segment, int column) {
    tParameter entry;
    mSubGetSegmentParameter(kAxis, segment, column, entry);
    return entry.Data;
}

TEST_P(SegmentEntry, CarriesTheFinalVelocityAndNeverReversesASegment) {
    const EntryCase& c = GetParam();
    addAxis(profileAxis(kAxis, {c.first, c.second}));
    const SegmentEntryResult result = enterSegmentValue(kAxis, 0, c.column, c.typed);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(stored(0, c.column), c.value);
    EXPECT_EQ(result.carried, c.carried);
    EXPECT_EQ(stored(1, kColumnInitialVelocity), c.secondInitial);
    // Whatever the entry came to, neither segment runs against itself.
    std::vector<double> solved;
    mSubGetSolvedSegments(kAxis, -1, solved, true, false);
    for (int segment = 0; segment < 2; ++segment) {
        const SolvedSegment s = solvedSegment(solved, segment);
        EXPECT_FALSE(mbFctVelocityReverses(s.v0, s.v1)) << "segment " << segment;
    }
    EXPECT_EQ(result.beyond.has_value(), c.outcome == SegmentEntryOutcome::CarryBeyondLimit);
}

using enum SegmentEntryOutcome;

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentEntry,
    ::testing::Values(
        // 100 typed as the final velocity of a segment from standstill: the next one starts at it.
        EntryCase{"TypedFinalVelocityIsCarried", basicSegment(0, 0, 1, 0, 0),
                  basicSegment(0, 0, 0, 0, 0), kColumnFinalVelocity, 100, Taken, 100, 100, 100},
        // -50 after an initial 80 would reverse the segment itself: 0 takes its place and is
        // carried on.
        EntryCase{"TypedReversalBecomesZero", basicSegment(80, 0, 1, 0, 0),
                  basicSegment(80, 0, 1, 0, 0), kColumnFinalVelocity, -50, ReversalZeroed, 0, 0, 0},
        // 0.05 carried into a segment that ends at -0.1 would run it from 0.05 to -0.1.
        EntryCase{"CarriedVelocityAgainstTheNextFinalIsTakenBack", basicSegment(0, 0, 1, 0, 0),
                  basicSegment(0, -0.1, 1, 0, 0), kColumnFinalVelocity, 0.05, CarryReverses, 0,
                  std::nullopt, 0},
        EntryCase{"NegativeCarryAgainstAPositiveFinal", basicSegment(0, 0, 1, 0, 0),
                  basicSegment(0, 0.1, 1, 0, 0), kColumnFinalVelocity, -0.05, CarryReverses, 0,
                  std::nullopt, 0},
        // An acceleration of 0.05 for 1 s from standstill solves to a final velocity of 0.05,
        // carried on as a typed one is: against -0.1 the acceleration is taken back too.
        EntryCase{"SolvedVelocityAgainstTheNextFinalIsTakenBack", basicSegment(0, 0, 1, 0, 0),
                  basicSegment(0, -0.1, 1, 0, 0), kColumnAcceleration, 0.05, CarryReverses, 0,
                  std::nullopt, 0},
        // Into a segment that ends at standstill or runs on the same way, the carry is taken.
        EntryCase{"CarryIntoAStop", basicSegment(0, 0, 1, 0, 0), basicSegment(0, 0, 1, 0, 0),
                  kColumnFinalVelocity, 0.05, Taken, 0.05, 0.05, 0.05},
        EntryCase{"CarryTheSameWay", basicSegment(0, 0, 1, 0, 0), basicSegment(0, 0.2, 1, 0, 0),
                  kColumnFinalVelocity, 0.05, Taken, 0.05, 0.05, 0.05},
        // 1e-7 for 1e-6 s from standstill ends at 1e-13, closer to 0 than any entry: no
        // velocity to carry, and none that a saved file would refuse. The next one keeps its 0.
        EntryCase{"AVelocityCloserToZeroThanAnyEntryIsNotCarried", basicSegment(0, 0, 1e-6, 0, 0),
                  basicSegment(0, 0, 1, 0, 0), kColumnAcceleration, 1e-7, Taken, 1e-7, 0, 0},
        // 1e6 s at an acceleration of 1e9 end at 1e15, beyond the limit of values: taken back.
        EntryCase{"CarriedVelocityBeyondTheLimitIsTakenBack", basicSegment(0, 0, 1e6, 0, 0),
                  basicSegment(0, 0, 0, 0, 0), kColumnAcceleration, 1e9, CarryBeyondLimit, 0,
                  std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A segment that reverses already (as a file may hold it) is left as it is by an entry that
// carries it the velocity it starts with: only a changed velocity is judged.
TEST_F(SegmentEntry, AnUnchangedCarryLeavesTheNextSegmentAsItWas) {
    addAxis(
        profileAxis(kAxis, {basicSegment(0, 0.05, 1, 0, 0), basicSegment(0.05, -0.1, 1, 0, 0)}));
    const SegmentEntryResult result = enterSegmentValue(kAxis, 0, kColumnDuration, 2);
    EXPECT_EQ(result.outcome, SegmentEntryOutcome::Taken);
    EXPECT_EQ(stored(0, kColumnDuration), 2);
    EXPECT_EQ(result.carried, 0.05);
}

// The axis's last segment carries nothing, so nothing it is given reverses another.
TEST_F(SegmentEntry, TheLastSegmentCarriesNothing) {
    addAxis(profileAxis(kAxis, {basicSegment(0, 0, 1, 0, 0)}, 1));
    const SegmentEntryResult result = enterSegmentValue(kAxis, 0, kColumnFinalVelocity, 0.05);
    EXPECT_EQ(result.outcome, SegmentEntryOutcome::Taken);
    EXPECT_EQ(stored(0, kColumnFinalVelocity), 0.05);
    EXPECT_EQ(result.carried, std::nullopt);
    EXPECT_EQ(mnFctGetNumberOfMotionSegments(kAxis), 1);
}

TEST(VelocityReversal, OnlyFromOneDirectionIntoTheOther) {
    EXPECT_TRUE(mbFctVelocityReverses(0.05, -0.1));
    EXPECT_TRUE(mbFctVelocityReverses(-1, 1e-9));
    EXPECT_FALSE(mbFctVelocityReverses(0, -0.1));  // from standstill
    EXPECT_FALSE(mbFctVelocityReverses(0.05, 0));  // into standstill
    EXPECT_FALSE(mbFctVelocityReverses(-2, -1));
    EXPECT_FALSE(mbFctVelocityReverses(0, 0));
}

}  // namespace
}  // namespace segment_entry_test
