#include "sizing/engine/SegmentEntry.h"

#include <vector>

#include "common/EntryCheck.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

tParameter entryOf(int nAxisID, int nSegment, int nColumn) {
    tParameter entry;
    mSubGetSegmentParameter(nAxisID, nSegment, nColumn, entry);
    return entry;
}

double entryValue(int nAxisID, int nSegment, int nColumn) {
    return entryOf(nAxisID, nSegment, nColumn).Data;
}

}  // namespace

SegmentEntryResult enterSegmentValue(int nAxisID, int nSegment, int nColumn, double dValue) {
    SegmentEntryResult result;
    const double old = entryValue(nAxisID, nSegment, nColumn);
    if (nColumn == kColumnFinalVelocity &&
        mbFctVelocityReverses(entryValue(nAxisID, nSegment, kColumnInitialVelocity), dValue)) {
        result.outcome = SegmentEntryOutcome::ReversalZeroed;
        dValue = 0;
    }
    result.value = dValue;
    mSubSetSegmentValue(nAxisID, nSegment, nColumn, dValue);
    if (nSegment >= mnFctGetNumberOfMotionSegments(nAxisID) - 1) return result;

    const int next = nSegment + 1;
    const double nextInitial = entryValue(nAxisID, next, kColumnInitialVelocity);
    double carried = nColumn == kColumnFinalVelocity ? dValue : nextInitial;
    std::vector<double> solved;
    mSubGetSolvedSegments(nAxisID, nSegment, solved, false, false);
    // A solved velocity closer to 0 than any entry is none to carry on: stored, it would be a
    // value that no application file holds.
    const double nextFactor = entryOf(nAxisID, next, kColumnInitialVelocity).Factor;
    if (solvedSegmentCount(solved) > 0 && solvedSegment(solved, 0).v1 != 0 &&
        !belowEntryLimit(solvedSegment(solved, 0).v1, nextFactor))
        carried = solvedSegment(solved, 0).v1;

    const auto takeBack = [&](SegmentEntryOutcome outcome) {
        mSubSetSegmentValue(nAxisID, nSegment, nColumn, old);
        result.outcome = outcome;
        result.value = old;
        return result;
    };
    // The carried velocity is stored as the next segment's entry: it keeps to the limit of
    // values as a typed one does.
    result.beyond = beyondEntryLimit(carried, nextFactor);
    if (result.beyond) return takeBack(SegmentEntryOutcome::CarryBeyondLimit);
    // Only a velocity the entry changes can turn the next segment round: a profile read from a
    // file keeps what it holds until that segment is entered anew.
    if (carried != nextInitial &&
        mbFctVelocityReverses(carried, entryValue(nAxisID, next, kColumnFinalVelocity)))
        return takeBack(SegmentEntryOutcome::CarryReverses);
    mSubSetSegmentValue(nAxisID, next, kColumnInitialVelocity, carried);
    result.carried = carried;
    return result;
}
