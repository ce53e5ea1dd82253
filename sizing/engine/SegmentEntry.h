#pragma once

// A value entered into a kinematic entry of a segment of the profile table. A segment's final
// velocity, typed or solved, becomes the next segment's initial velocity; an entry that would make
// a segment's velocity reverse, directly or through the velocity it carries on, is never taken,
// and neither is one whose carried velocity passes the limit of values.

#include <optional>

// What an entry came to.
enum class SegmentEntryOutcome {
    Taken,
    // A final velocity of the opposite sign to its segment's initial velocity: 0 is stored in
    // its place and carried on (message 630 with 631, code 3002).
    ReversalZeroed,
    // The velocity carried on would run the next segment against the sign of its final velocity:
    // the entry is taken back (message 630 with 631, code 3002).
    CarryReverses,
    // The velocity carried on would pass the limit of values: the entry is taken back (message
    // 619, code 3004).
    CarryBeyondLimit,
};

struct SegmentEntryResult {
    SegmentEntryOutcome outcome = SegmentEntryOutcome::Taken;
    // The entry's value afterwards: the old one when the entry was taken back.
    double value = 0;
    // The next segment's initial velocity when the entry carried one on.
    std::optional<double> carried;
    // The number past the limit of values (CarryBeyondLimit).
    std::optional<double> beyond;
};

// Stores the value of the kinematic entry (table column 0 to 4) of the segment and carries the
// segment's final velocity on to the next segment: a typed final velocity as it is, then the
// final velocity the segment solves to when it is not 0 and no closer to 0 than the smallest
// entry. The axis's last segment carries nothing. A taken-back entry leaves the axis as it was.
SegmentEntryResult enterSegmentValue(int nAxisID, int nSegment, int nColumn, double dValue);
