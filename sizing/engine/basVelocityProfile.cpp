#include "sizing/engine/basVelocityProfile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basLinearFactor.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basUnitConversion.h"

namespace {

bool given(double dValue) { return dValue != 0; }

// The segments that the record really holds.
int heldSegments(const tAxis& axis) { return countOf(axis.MotionSegments); }

const tSegment* findSegment(const tAxis& axis, int nSegment) {
    if (nSegment < 0 || nSegment >= heldSegments(axis)) return nullptr;
    return &axis.MotionSegments[static_cast<std::size_t>(nSegment)];
}

tSegment* findSegment(tAxis& axis, int nSegment) {
    return const_cast<tSegment*>(findSegment(static_cast<const tAxis&>(axis), nSegment));
}

// What the profile table shows for a segment the axis does not hold: segment 0's entry with no
// value, and with a set flag in the two flag columns.
tParameter blankEntry(const tAxis& axis, int nColumn) {
    tParameter blank;
    if (const tSegment* first = findSegment(axis, 0)) blank = *segmentColumn(*first, nColumn);
    blank.Data = nColumn >= kKinematicColumns ? 1 : 0;
    return blank;
}

bool segmentFlagSet(int nAxisID, int nSegment, int nColumn) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return false;
    const tSegment* segment = findSegment(*axis, nSegment);
    return segment != nullptr && segmentColumn(*segment, nColumn)->Data == 1;
}

// A duration is a length of time: a distance or acceleration entered with the opposite sign of
// the velocities (a negative-direction move entered by its magnitude) must not turn it negative.
double durationFromFormula(int nFormula, double dV0, double dV1, double dThird) {
    return std::fabs(mnFctKinematics(nFormula, dV0, dV1, dThird));
}

// Writes the solved values of nCount segments from nFirst on, the k-th of them at 5k to 5k + 4.
// In basic units the motion values (all but the duration) are scaled by dMotionScale;
// otherwise each value is expressed in its own entry's display unit.
void writeSolvedSegments(const tAxis& axis, int nFirst, int nCount, double dMotionScale,
                         bool bBasicUnits, std::vector<double>& adSolved) {
    for (int k = 0; k < nCount; ++k) {
        const tSegment* segment = findSegment(axis, nFirst + k);
        if (segment == nullptr) continue;  // past the profile: five zeros
        double v[kSolvedValues];
        for (int column = 0; column < kSolvedValues; ++column) {
            v[column] = basicValue(*segmentColumn(*segment, column));
            if (bBasicUnits && column != kColumnDuration) v[column] *= dMotionScale;
        }
        mSubSolveSegment(v[0], v[1], v[2], v[3], v[4], false);
        for (int column = 0; column < kSolvedValues; ++column)
            adSolved[static_cast<std::size_t>(kSolvedValues * k + column)] =
                bBasicUnits ? v[column]
                            : guardedQuotient(v[column], segmentColumn(*segment, column)->Factor);
    }
}

}  // namespace

void convertToKnownUnit(tParameter& tEntry, int nUnit) {
    if (nUnit != -1) mSubConvertParameterUnit(tEntry, nUnit);
}

void moveIntoRotaryUnit(tParameter& tEntry, int nUnitType, int nSetting) {
    if (nSetting == -1) return;
    convertToKnownUnit(tEntry, mnFctFindUnit(nUnitType, nSetting, "NA"));
}

tSegment newProfileSegment() {
    std::array<tParameter, kSegmentColumns> entries{};
    fillParametersFromCatalogue(kSegmentOwner, entries);
    moveIntoRotaryUnit(entries[kColumnInitialVelocity], kUnitTypeRotaryVelocity, gaRotaryUnits[1]);
    moveIntoRotaryUnit(entries[kColumnFinalVelocity], kUnitTypeRotaryVelocity, gaRotaryUnits[1]);
    moveIntoRotaryUnit(entries[kColumnDuration], kUnitTypeTime, gaRotaryUnits[3]);
    moveIntoRotaryUnit(entries[kColumnAcceleration], kUnitTypeRotaryAcceleration, gaRotaryUnits[2]);
    moveIntoRotaryUnit(entries[kColumnDistance], kUnitTypeRotaryLength, gaRotaryUnits[0]);
    entries[kColumnLoadWeightApplied].Data = 1;
    entries[kColumnThrustForcesApplied].Data = 1;
    tSegment segment;
    for (int column = 0; column < kSegmentColumns; ++column)
        *segmentColumn(segment, column) = entries[static_cast<std::size_t>(column)];
    return segment;
}

void mSubInitVelocityProfile(int nAxisID) {
    tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return;
    axis->MotionMode = kRotaryMotion;
    axis->BrakeAppliedAtZeroSpeed = true;
    const tSegment blank = newProfileSegment();
    axis->MotionSegments.assign(kProfileSegments, tSegment{});
    for (tSegment& segment : axis->MotionSegments) mSubCopySegment(blank, segment);
}

void mSubGetSolvedSegments(int nAxisID, int nSegment, std::vector<double>& adSolved,
                           bool bBasicUnits, bool bAtMotor) {
    adSolved.clear();
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return;
    solvedSegmentsOfRecord(*axis, nSegment, adSolved, bBasicUnits, bAtMotor);
}

void solvedSegmentsOfRecord(const tAxis& tAxisRecord, int nSegment, std::vector<double>& adSolved,
                            bool bBasicUnits, bool bAtMotor) {
    const bool all = nSegment == -1;
    const int count = all ? countOf(tAxisRecord.MotionSegments) : 1;
    adSolved.assign(static_cast<std::size_t>(kSolvedValues * count), 0.0);
    // A linear axis always scales by the factor; without a positive one it moves nothing, the
    // same rule as the chain walk's (the axis check refuses such an axis).
    double linearFactor = 1;
    if (tAxisRecord.MotionMode == kLinearMotion) {
        int unit = -1;
        loadSideLinearFactor(tAxisRecord, linearFactor, unit, true);
        linearFactor = std::max(linearFactor, 0.0);
    }
    const double maxLoadVelocity = tAxisRecord.MaxLoadVelocity.Value;
    const double motorRatio =
        maxLoadVelocity > 0 ? tAxisRecord.Results[kMotorVelocityResult].Value / maxLoadVelocity : 1;
    const double scale = linearFactor * (bAtMotor ? motorRatio : 1);
    writeSolvedSegments(tAxisRecord, all ? 0 : nSegment, count, scale, bBasicUnits, adSolved);
}

bool mbFctVelocityReverses(double dV0, double dV1) {
    return (dV0 > 0 && dV1 < 0) || (dV0 < 0 && dV1 > 0);
}

bool mbFctSegmentStepsVelocity(const tAxis& tAxisRecord, int nSegment) {
    if (findSegment(tAxisRecord, nSegment) == nullptr) return false;
    // Only whether the velocities differ and the duration is 0 counts: no unit scale changes that.
    std::vector<double> solved(kSolvedValues, 0.0);
    writeSolvedSegments(tAxisRecord, nSegment, 1, 1.0, true, solved);
    const SolvedSegment segment = solvedSegment(solved, 0);
    return segment.v1 != segment.v0 && segment.duration == 0;
}

void mSubGetSolvedProfile(const tAxis& tAxisRecord, std::vector<double>& adSolved) {
    const int count = countOf(tAxisRecord.MotionSegments);
    adSolved.assign(static_cast<std::size_t>(kSolvedValues * count), 0.0);
    const double linearFactor = tAxisRecord.MotionMode == kLinearMotion
                                    ? std::max(mnFctGetLoadSideLinearFactor(tAxisRecord), 0.0)
                                    : 1;
    writeSolvedSegments(tAxisRecord, 0, count, linearFactor, true, adSolved);
}

tParameter* segmentColumn(tSegment& tSegmentRecord, int nColumn) {
    return const_cast<tParameter*>(
        segmentColumn(static_cast<const tSegment&>(tSegmentRecord), nColumn));
}

const tParameter* segmentColumn(const tSegment& tSegmentRecord, int nColumn) {
    switch (nColumn) {
        case kColumnInitialVelocity:
            return &tSegmentRecord.InitialVelocity;
        case kColumnFinalVelocity:
            return &tSegmentRecord.FinalVelocity;
        case kColumnDuration:
            return &tSegmentRecord.Duration;
        case kColumnAcceleration:
            return &tSegmentRecord.Acceleration;
        case kColumnDistance:
            return &tSegmentRecord.Distance;
        case kColumnLoadWeightApplied:
            return &tSegmentRecord.LoadWeightApplied;
        case kColumnThrustForcesApplied:
            return &tSegmentRecord.ThrustForcesApplied;
        default:
            return nullptr;
    }
}

int mnFctGetNumberOfMotionSegments(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr ? 0 : countOf(axis->MotionSegments);
}

int mnFctGetSegmentCount(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr ? 0 : mnFctCountProfileSegments(*axis);
}

int mnFctCountProfileSegments(const tAxis& tAxisRecord) {
    for (int i = heldSegments(tAxisRecord) - 1; i >= 0; --i)
        if (!mbFctSegmentIsEmpty(tAxisRecord, i)) return i + 1;
    return 0;
}

bool mbFctProfileIsEmpty(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr || mbFctAllSegmentsEmpty(*axis);
}

bool mbFctAllSegmentsEmpty(const tAxis& tAxisRecord) {
    return mnFctCountProfileSegments(tAxisRecord) == 0;
}

bool mbFctSegmentIsEmpty(const tAxis& tAxisRecord, int nSegment) {
    const tSegment* segment = findSegment(tAxisRecord, nSegment);
    if (segment == nullptr) return true;
    for (int column = 0; column < kKinematicColumns; ++column)
        if (segmentColumn(*segment, column)->Data != 0) return false;
    return true;
}

void mSubGetSegmentParameter(int nAxisID, int nSegment, int nColumn, tParameter& tParameterOut) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr || nColumn < 0 || nColumn >= kSegmentColumns) return;
    const tSegment* segment = findSegment(*axis, nSegment);
    tParameterOut =
        segment != nullptr ? *segmentColumn(*segment, nColumn) : blankEntry(*axis, nColumn);
}

void mSubSetSegmentValue(int nAxisID, int nSegment, int nColumn, double dValue) {
    tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return;
    tSegment* segment = findSegment(*axis, nSegment);
    if (segment == nullptr) return;
    if (tParameter* entry = segmentColumn(*segment, nColumn)) entry->Data = dValue;
}

bool mbFctGetLoadWeightApplied(int nAxisID, int nSegment) {
    return segmentFlagSet(nAxisID, nSegment, kColumnLoadWeightApplied);
}

bool mbFctGetThrustForcesApplied(int nAxisID, int nSegment) {
    return segmentFlagSet(nAxisID, nSegment, kColumnThrustForcesApplied);
}

double mnFctKinematics(int nFormula, double x, double y, double z) {
    switch (nFormula) {
        case 1:
            return guardedQuotient(y - x, z);
        case 2:
            return ((y - x) / 2 + x) * z;
        case 3:
            return x + z * y;
        case 4:
            return x * y + z * y * y / 2;
        case 5:
            return guardedQuotient(y - x, z);
        case 6:
            return guardedQuotient(z, (y - x) / 2 + x);
        case 7:
            return y == 0 ? 0 : 2 * z / y - x;
        default:
            return 0;
    }
}

void mSubSolveSegment(double& dV0, double& dV1, double& dDuration, double& dAcceleration,
                      double& dDistance, bool bKeepSign) {
    double& v0 = dV0;
    double& v1 = dV1;
    double& t = dDuration;
    double& a = dAcceleration;
    double& d = dDistance;
    // The first rule whose condition holds completes the segment; the order decides which of
    // several entered values wins.
    if (v1 != v0 && given(t)) {
        a = mnFctKinematics(1, v0, v1, t);
        d = mnFctKinematics(2, v0, v1, t);
    } else if (given(t) && given(v0) && given(v1) && v0 == v1) {
        a = 0;
        d = mnFctKinematics(2, v0, v1, t);
    } else if (given(t) && given(a)) {
        v1 = mnFctKinematics(3, v0, t, a);
        d = mnFctKinematics(4, v0, t, a);
    } else if (given(a) && given(d) && v1 != v0) {
        t = durationFromFormula(5, v0, v1, a);
    } else if (given(d) && v1 != v0) {
        t = durationFromFormula(6, v0, v1, d);
        a = mnFctKinematics(1, v0, v1, t);
    } else if (given(d) && given(v0) && given(v1) && v0 == v1) {
        t = durationFromFormula(6, v0, v1, d);
        a = 0;
    } else if (given(d) && given(t)) {
        v1 = mnFctKinematics(7, v0, t, d);
        a = mnFctKinematics(1, v0, v1, t);
    } else if (v1 != v0 && given(a)) {
        t = durationFromFormula(5, v0, v1, a);
        d = mnFctKinematics(2, v0, v1, t);
    }
    if (bKeepSign || a == 0) return;
    a = std::fabs(v1) >= std::fabs(v0) ? std::fabs(a) : -std::fabs(a);
}

int solvedSegmentCount(const std::vector<double>& adSolved) {
    return static_cast<int>(adSolved.size() / kSolvedValues);
}

SolvedSegment solvedSegment(const std::vector<double>& adSolved, int nIndex) {
    const auto at = static_cast<std::size_t>(nIndex) * kSolvedValues;
    return {adSolved[at], adSolved[at + 1], adSolved[at + 2], adSolved[at + 3], adSolved[at + 4]};
}
