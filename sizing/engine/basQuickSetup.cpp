/*
 * Completes a move given by two or more of velocity, total time and distance, and lays the result
 * out as profile segments. Solving reads the slots in basic units, tests them, fills in default
 * ramp times, computes the missing quantity and scales the result back to display units, leaving
 * the axis itself unchanged. The transfer is a separate call that scales the solved values up
 * again with the slots' current factors, so the Quick Setup units must not change between the two.
 * It then overwrites the axis' segments and strips out what the segment solver can derive. Table
 * access goes through rows whose meaning depends on the stored mode.
 */
#include "sizing/engine/basQuickSetup.h"

#include <cmath>
#include <iterator>

#include "common/ClsMessageSystem.h"
#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

// The slots each mode's table shows, row by row.
constexpr int kTriangularRows[] = {kQuickVelocity, kQuickTotalTime, kQuickDistance,
                                   kQuickDwellTime};
// mbFctQuickSetupIsEmpty also walks this table as the full list of slots, so a slot added here
// joins its test.
constexpr int kTrapezoidalRows[] = {kQuickVelocity,         kQuickTotalTime,
                                    kQuickDistance,         kQuickAccelerationTime,
                                    kQuickDecelerationTime, kQuickDwellTime};

double slotValue(const tAxis& axis, int nSlot) {
    return basicValue(axis.QuickSetupData[static_cast<std::size_t>(nSlot)]);
}

// The slot that a row of the Quick Setup table shows in the axis' mode; -1 when none.
int quickSetupSlotOfRow(const tAxis& tAxisRecord, int nRow) {
    if (nRow < 0) return -1;
    // One row number can mean different slots: row 3 is the dwell time in the triangular table but
    // the acceleration time in the trapezoidal one. The mode therefore has to be set before rows
    // are read or written.
    if (tAxisRecord.QuickSetupMode == kTriangular)
        return nRow < static_cast<int>(std::size(kTriangularRows)) ? kTriangularRows[nRow] : -1;
    if (tAxisRecord.QuickSetupMode == kTrapezoidal)
        return nRow < static_cast<int>(std::size(kTrapezoidalRows)) ? kTrapezoidalRows[nRow] : -1;
    return -1;
}

// Null stands for both an absent axis and a row the mode lacks, which lets the row accessors below
// treat the two alike. The pointer leads into the axis itself, so writes through it take effect at
// once.
tParameter* rowEntry(int nAxisID, int nRow) {
    tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return nullptr;
    const int slot = quickSetupSlotOfRow(*axis, nRow);
    return slot < 0 ? nullptr : &axis->QuickSetupData[static_cast<std::size_t>(slot)];
}

// The move in basic units. Velocity and distance are held as magnitudes; the direction of the
// move is kept apart so that a move in the negative direction checks and completes exactly like
// its mirror image.
struct QuickMove {
    double velocity = 0;
    double totalTime = 0;
    double distance = 0;
    double accelerationTime = 0;
    double decelerationTime = 0;
    double direction = 1;
};

QuickMove readMove(const tAxis& axis) {
    QuickMove move;
    const double velocity = slotValue(axis, kQuickVelocity);
    const double distance = slotValue(axis, kQuickDistance);
    move.velocity = std::fabs(velocity);
    move.totalTime = slotValue(axis, kQuickTotalTime);
    move.distance = std::fabs(distance);
    // The velocity's sign decides; the distance's sign counts only while no velocity is entered.
    // Velocity 5 with distance -10 moves forward, velocity 0 with distance -10 moves backward.
    move.direction = velocity < 0 || (velocity == 0 && distance < 0) ? -1 : 1;
    // In triangular mode the ramp slots are not shown, so values left in them from another mode
    // are ignored and the ramp times stay 0.
    if (axis.QuickSetupMode != kTriangular) {
        move.accelerationTime = slotValue(axis, kQuickAccelerationTime);
        move.decelerationTime = slotValue(axis, kQuickDecelerationTime);
    }
    return move;
}

// The distance that velocity, total time and ramp times imply.
double impliedDistance(const QuickMove& m) {
    // The area under the velocity curve: the plateau counts in full, each ramp by half. Velocity
    // 2, total time 3 and ramps of 1 give 2 + 1 + 1 = 4.
    return m.velocity * (m.totalTime - m.accelerationTime - m.decelerationTime) +
           m.velocity * m.accelerationTime / 2 + m.velocity * m.decelerationTime / 2;
}

// Ramp times of a move entered without them: thirds of the total time for a trapezoid, halves for
// a triangle (both stay 0 while the total time is not given).
void applyDefaultTimes(QuickMove& m, int nProfileMode) {
    // Testing the acceleration time alone is enough, because failedTest has already turned away a
    // move with just one of the two ramp times.
    if (m.accelerationTime != 0) return;
    m.accelerationTime = nProfileMode == kTrapezoidal ? m.totalTime / 3 : m.totalTime / 2;
    m.decelerationTime = m.accelerationTime;
}

// The text number of the first failed test, 0 when the entries are consistent. Fills in the
// default ramp times on the way.
int failedTest(QuickMove& m, int nStoredMode, int nProfileMode) {
    // The stored mode tells whether ramp times could be entered at all; then both must be given or
    // neither. The profile mode only shapes the defaults further down.
    if (nStoredMode != kTriangular && (m.accelerationTime == 0) != (m.decelerationTime == 0))
        return 156;
    // Each comparison adds 1 for a given quantity. Two are needed to determine the move; a third
    // is allowed but must agree with them.
    const int givenCount = (m.velocity != 0) + (m.totalTime != 0) + (m.distance != 0);
    if (givenCount < 2) return 157;
    // The ramps alone must not need more than the whole distance: velocity 4 with ramps of 1 and 1
    // covers 4, which fails for a distance of 3.
    if (m.distance != 0 && m.velocity * (m.accelerationTime + m.decelerationTime) / 2 > m.distance)
        return 158;
    if (m.totalTime > 0 && m.accelerationTime + m.decelerationTime > m.totalTime) return 159;
    // The defaults come after the ramp tests, which judge entered times only, and before the
    // comparison below, which needs ramp times to work out the implied distance.
    applyDefaultTimes(m, nProfileMode);
    // Only a move with all three quantities can contradict itself. The implied distance may be off
    // by one percent, so for a distance of 100 anything from 99 to 101 passes, which leaves room
    // for rounded entries.
    if (m.distance > 0 && m.velocity > 0 && m.totalTime > 0) {
        const double implied = impliedDistance(m);
        if (implied < 0.99 * m.distance || implied > 1.01 * m.distance) return 160;
    }
    return 0;
}

// Completes the one missing quantity of a consistent move.
void completeMove(QuickMove& m, int nProfileMode) {
    // Only velocity and distance were entered, and without a total time the defaults could not be
    // set. With ramps of a third each the distance is 2/3 of velocity times time, with halves it
    // is 1/2. Velocity 2 and distance 4 give a total time of 3 with ramps of 1, or 4 with ramps of
    // 2.
    if (m.totalTime == 0 && m.accelerationTime == 0) {
        if (nProfileMode == kTrapezoidal) {
            m.totalTime = guardedQuotient(3 * m.distance, 2 * m.velocity);
            m.accelerationTime = m.totalTime / 3;
        } else {
            m.totalTime = guardedQuotient(2 * m.distance, m.velocity);
            m.accelerationTime = m.totalTime / 2;
        }
        m.decelerationTime = m.accelerationTime;
    } else if (m.totalTime == 0) {
        // Ramp times are known but the total time is not, so what the ramps leave of the distance
        // is run at full velocity. Velocity 2, ramps of 1 and distance 6 leave a plateau of 4,
        // hence 1 + 1 + 2 = 4.
        double plateau =
            m.distance - m.velocity * m.accelerationTime / 2 - m.velocity * m.decelerationTime / 2;
        // A remainder of up to one percent of the distance counts as no plateau, so that a nearly
        // triangular move gets no sliver of constant velocity.
        if (plateau <= 0.01 * m.distance) plateau = 0;
        m.totalTime =
            m.accelerationTime + m.decelerationTime + guardedQuotient(plateau, m.velocity);
    }
    // The inverse of impliedDistance: each ramp counts as half its time at full velocity. Distance
    // 4, total time 3 and ramps of 1 give 4 / (1 + 0.5 + 0.5) = 2.
    if (m.velocity == 0)
        m.velocity =
            guardedQuotient(m.distance, (m.totalTime - m.accelerationTime - m.decelerationTime) +
                                            m.accelerationTime / 2 + m.decelerationTime / 2);
    // Comes last because it needs the total time, the velocity and the ramp times. At most one of
    // velocity and distance can be missing here.
    if (m.distance == 0) m.distance = impliedDistance(m);
}

void showQuickSetupWarning(int nText) {
    struct Warning {
        int text;
        int code;
    };
    static constexpr Warning kWarnings[] = {
        {156, 2003}, {157, 2004}, {158, 2005}, {159, 2006}, {160, 2007}};
    for (const Warning& warning : kWarnings) {
        // A text number without an entry in the table shows nothing.
        if (warning.text != nText) continue;
        showMessage({.level = platform::kLevelWarning,
                     .buttons = platform::kButtonsOkCancel,
                     .textNumber = warning.text,
                     .code = warning.code});
    }
}

// Puts the sign back that readMove took off, on velocity and distance but not on the times. The
// vector must already hold kQuickSetupSolvedSize entries, which solveQuickSetup sees to.
void writeSolved(const tAxis& axis, const QuickMove& m, std::vector<double>& adSolved) {
    const double values[] = {m.velocity * m.direction, m.totalTime, m.distance * m.direction,
                             m.accelerationTime, m.decelerationTime};
    for (int slot = 0; slot < kQuickSetupSolvedSize; ++slot)
        adSolved[static_cast<std::size_t>(slot)] = guardedQuotient(
            values[slot], axis.QuickSetupData[static_cast<std::size_t>(slot)].Factor);
}

// One segment the transfer builds, in basic units.
struct BuiltSegment {
    // layOutMove fills these by position, and writeBuiltSegment hands them to the segment columns
    // in the same order.
    double v0, v1, t, a, d;
};

// Ramp up, plateau when the move has one, ramp down and the dwell when one is entered.
std::vector<BuiltSegment> layOutMove(double V, double T, double D, double ta, double td,
                                     double dwell) {
    const double rampUp = V * ta / 2;
    const double rampDown = V * td / 2;
    // Velocity and distance arrive signed here, so a backward move has negative ramp distances and
    // a negative plateau, and the tolerance test must compare magnitudes. Velocity 2, total time
    // 3, distance 4 and ramps of 1 leave a plateau of 2 lasting 1.
    double plateau = D - rampUp - rampDown;
    if (std::fabs(plateau) <= 0.01 * std::fabs(D)) plateau = 0;
    double plateauTime = T - ta - td;
    if (plateauTime <= 0.01 * T) plateauTime = 0;
    std::vector<BuiltSegment> built{{0, V, ta, guardedQuotient(V, ta), rampUp}};
    // The distance alone decides whether there is a plateau segment; the plateau time only fills
    // it. A move thus has two segments, three with a plateau or a dwell, four with both.
    if (plateau != 0) built.push_back({V, V, plateauTime, 0, plateau});
    built.push_back({V, 0, td, -guardedQuotient(V, td), rampDown});
    if (dwell != 0) built.push_back({0, 0, dwell, 0, 0});
    return built;
}

// Exactly the built segments' room: a longer profile is cut to 25 segments, a shorter one (from
// an older file) grows by new empty segments.
void fitProfile(tAxis& axis, int nBuilt) {
    int count = countOf(axis.MotionSegments);
    if (count > kProfileSegments) count = kProfileSegments;
    // This only ever shortens the list. Growth goes through newProfileSegment, not through
    // default-constructed records.
    axis.MotionSegments.resize(static_cast<std::size_t>(count));
    while (count < nBuilt) {
        axis.MotionSegments.push_back(newProfileSegment());
        ++count;
    }
}

// Empties every segment's kinematic entries and puts them into the basic unit of the motion
// mode's kind, so that the built values can be written as they are.
void emptyIntoBasicUnits(tAxis& axis) {
    const bool linear = axis.MotionMode == kLinearMotion;
    for (tSegment& segment : axis.MotionSegments) {
        // The entries are zeroed before their units change, so no old value is carried through the
        // conversion. This covers all segments, including those beyond the built ones, which
        // therefore end up empty.
        for (int column = 0; column < kKinematicColumns; ++column)
            segmentColumn(segment, column)->Data = 0;
        // mnFctGetBasicUnit goes by the unit type, so the general types are first narrowed to the
        // linear or rotary kind. The duration is the same for both and keeps its type.
        segment.InitialVelocity.UnitType = unitTypeOfKind(kUnitTypeGeneralVelocity, linear);
        segment.FinalVelocity.UnitType = unitTypeOfKind(kUnitTypeGeneralVelocity, linear);
        segment.Acceleration.UnitType = unitTypeOfKind(kUnitTypeGeneralAcceleration, linear);
        segment.Distance.UnitType = unitTypeOfKind(kUnitTypeGeneralLength, linear);
        for (int column = 0; column < kKinematicColumns; ++column) {
            tParameter& entry = *segmentColumn(segment, column);
            convertToKnownUnit(entry, mnFctGetBasicUnit(entry.UnitType));
        }
    }
}

void writeBuiltSegment(tSegment& segment, const BuiltSegment& built) {
    // The order here must match the column numbers of segmentColumn.
    const double values[kKinematicColumns] = {built.v0, built.v1, built.t, built.a, built.d};
    for (int column = 0; column < kKinematicColumns; ++column) {
        tParameter& entry = *segmentColumn(segment, column);
        entry.Data = guardedQuotient(values[column], entry.Factor);
    }
}

// Every segment into the Quick Setup's display units, back under the general unit types.
void moveIntoQuickSetupUnits(tAxis& axis) {
    const int velocityUnit = axis.QuickSetupData[kQuickVelocity].UnitID;
    // The Quick Setup has no acceleration entry, so that unit is derived from the velocity's.
    const int accelerationUnit = mnFctGetAccelerationUnit(velocityUnit);
    for (tSegment& segment : axis.MotionSegments) {
        convertToKnownUnit(segment.InitialVelocity, velocityUnit);
        convertToKnownUnit(segment.FinalVelocity, velocityUnit);
        convertToKnownUnit(segment.Acceleration, accelerationUnit);
        convertToKnownUnit(segment.Duration, axis.QuickSetupData[kQuickTotalTime].UnitID);
        convertToKnownUnit(segment.Distance, axis.QuickSetupData[kQuickDistance].UnitID);
        // The general types return only after the conversions, which run while the entries still
        // carry the linear or rotary type.
        segment.InitialVelocity.UnitType = kUnitTypeGeneralVelocity;
        segment.FinalVelocity.UnitType = kUnitTypeGeneralVelocity;
        segment.Acceleration.UnitType = kUnitTypeGeneralAcceleration;
        segment.Distance.UnitType = kUnitTypeGeneralLength;
    }
}

// Leaves in the built segments only what the segment solver needs to find the rest: the total
// time when it was entered, else the distance; a dwell its duration.
void keepDeterminingEntries(tAxis& axis, int nBuilt) {
    // These look at what the user entered, not at the solved values, which by now hold all the
    // quantities.
    const bool timeEntered = axis.QuickSetupData[kQuickTotalTime].Data != 0;
    const bool distanceEntered = axis.QuickSetupData[kQuickDistance].Data != 0;
    for (int i = 0; i < nBuilt; ++i) {
        tSegment& segment = axis.MotionSegments[static_cast<std::size_t>(i)];
        segment.Acceleration.Data = 0;
        // A dwell stands still at both ends and so always keeps its duration, the one thing that
        // describes it.
        const bool moving = segment.InitialVelocity.Data != 0 || segment.FinalVelocity.Data != 0;
        if (moving && !timeEntered) segment.Duration.Data = 0;
        // The distance stays only where it was entered and no duration is left to determine the
        // segment. With velocity 2 and distance 4 entered as a triangle, each ramp keeps its
        // distance of 2 and loses its duration; with a total time entered it is the other way
        // round.
        if (!(distanceEntered && segment.Duration.Data == 0)) segment.Distance.Data = 0;
    }
}

}  // namespace

void mSubInitQuickSetup(int nAxisID, bool bResetMode) {
    tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return;
    if (bResetMode) axis->QuickSetupMode = kTriangular;
    axis->QuickSetupDefined = true;
    // Fresh catalogue entries replace the old ones, so earlier values are lost even when the mode
    // is kept.
    fillParametersFromCatalogue(kQuickSetupOwner, axis->QuickSetupData);
    for (int slot = kQuickVelocity; slot <= kQuickDwellTime; ++slot) {
        tParameter& entry = axis->QuickSetupData[static_cast<std::size_t>(slot)];
        if (slot == kQuickVelocity)
            moveIntoRotaryUnit(entry, kUnitTypeRotaryVelocity, gaRotaryUnits[1]);
        else if (slot == kQuickDistance)
            moveIntoRotaryUnit(entry, kUnitTypeRotaryLength, gaRotaryUnits[0]);
        else
            moveIntoRotaryUnit(entry, kUnitTypeTime, gaRotaryUnits[3]);
    }
}

void mSubTransferQuickSetup(int nAxisID, const std::vector<double>& adSolved) {
    tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return;
    double move[5] = {};
    // Multiplying by the factor undoes the division in writeSolved. A vector that is too short
    // leaves the remaining quantities at 0.
    for (std::size_t slot = 0; slot < kQuickSetupSolvedSize && slot < adSolved.size(); ++slot)
        move[slot] = adSolved[slot] * axis->QuickSetupData[slot].Factor;
    // The solver does not return the dwell, so it is read from the axis.
    const double dwell = basicValue(axis->QuickSetupData[kQuickDwellTime]);
    const std::vector<BuiltSegment> built =
        layOutMove(move[0], move[1], move[2], move[3], move[4], dwell);
    const int builtCount = static_cast<int>(built.size());
    // The order matters: the segments must exist before they are written, their units must be
    // basic when the built values go in, and the display units follow afterwards. Stripping comes
    // last because it tells moving segments from dwells by the velocities just written.
    fitProfile(*axis, builtCount);
    emptyIntoBasicUnits(*axis);
    for (int i = 0; i < builtCount; ++i)
        writeBuiltSegment(axis->MotionSegments[static_cast<std::size_t>(i)],
                          built[static_cast<std::size_t>(i)]);
    moveIntoQuickSetupUnits(*axis);
    keepDeterminingEntries(*axis, builtCount);
}

bool mbFctGetQuickSetupDefined(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis != nullptr && axis->QuickSetupDefined;
}

int mnFctGetQuickSetupMode(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr ? -1 : axis->QuickSetupMode;
}

void mSubSetQuickSetupMode(int nAxisID, int nMode) {
    if (tAxis* axis = findAxis(nAxisID)) axis->QuickSetupMode = nMode;
}

bool mbFctQuickSetupIsEmpty(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr || !axis->QuickSetupDefined) return true;
    // Any mode but the triangle shows the ramp times too.
    const bool triangular = axis->QuickSetupMode == kTriangular;
    for (int slot : kTrapezoidalRows) {
        // Ramp times left over from another mode do not count in triangular mode, as the user
        // cannot see them; a dwell time alone is enough to make the setup non-empty.
        const bool shown =
            !triangular || (slot != kQuickAccelerationTime && slot != kQuickDecelerationTime);
        if (shown && axis->QuickSetupData[static_cast<std::size_t>(slot)].Data != 0) return false;
    }
    return true;
}

void mSubGetQuickSetupParameter(int nAxisID, int nRow, tParameter& tParameterOut) {
    if (const tParameter* entry = rowEntry(nAxisID, nRow)) tParameterOut = *entry;
}

void mSubSetQuickSetupParameter(int nAxisID, int nRow, const tParameter& tParameterIn) {
    if (tParameter* entry = rowEntry(nAxisID, nRow)) *entry = tParameterIn;
}

void mSubSetQuickSetupValue(int nAxisID, int nRow, double dValue) {
    if (tParameter* entry = rowEntry(nAxisID, nRow)) entry->Data = dValue;
}

bool mbFctSolveQuickSetup(int nAxisID, int nProfileMode, std::vector<double>& adSolved,
                          bool bShowMessages) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) {
        adSolved.assign(kQuickSetupSolvedSize, 0.0);
        return false;
    }
    return solveQuickSetup(*axis, nProfileMode, adSolved, bShowMessages);
}

bool solveQuickSetup(const tAxis& axis, int profileMode, std::vector<double>& solved,
                     bool showMessages) {
    // Zeroed before the tests, so a failed solve cannot leave an earlier result in the caller's
    // vector.
    solved.assign(kQuickSetupSolvedSize, 0.0);
    QuickMove move = readMove(axis);
    // The stored mode and the profile mode may differ: a triangular setup solved with the
    // trapezoidal profile gets ramps of a third of the total time.
    const int failed = failedTest(move, axis.QuickSetupMode, profileMode);
    if (failed != 0) {
        if (showMessages) showQuickSetupWarning(failed);
        return false;
    }
    completeMove(move, profileMode);
    writeSolved(axis, move, solved);
    return true;
}
