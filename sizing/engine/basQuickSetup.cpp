#include "sizing/engine/basQuickSetup.h"

#include <cmath>
#include <iterator>

#include "common/ClsMessageSystem.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

// The slots each mode's table shows, row by row.
constexpr int kTriangularRows[] = {kQuickVelocity, kQuickTotalTime, kQuickDistance,
                                   kQuickDwellTime};
constexpr int kTrapezoidalRows[] = {kQuickVelocity,         kQuickTotalTime,
                                    kQuickDistance,         kQuickAccelerationTime,
                                    kQuickDecelerationTime, kQuickDwellTime};

double slotValue(const tAxis& axis, int nSlot) {
    return basicValue(axis.QuickSetupData[static_cast<std::size_t>(nSlot)]);
}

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
    move.direction = velocity < 0 || (velocity == 0 && distance < 0) ? -1 : 1;
    if (axis.QuickSetupMode != kTriangular) {
        move.accelerationTime = slotValue(axis, kQuickAccelerationTime);
        move.decelerationTime = slotValue(axis, kQuickDecelerationTime);
    }
    return move;
}

// The distance that velocity, total time and ramp times imply.
double impliedDistance(const QuickMove& m) {
    return m.velocity * (m.totalTime - m.accelerationTime - m.decelerationTime) +
           m.velocity * m.accelerationTime / 2 + m.velocity * m.decelerationTime / 2;
}

// Ramp times of a move entered without them: thirds of the total time for a trapezoid, halves for
// a triangle (both stay 0 while the total time is not given).
void applyDefaultTimes(QuickMove& m, int nProfileMode) {
    if (m.accelerationTime != 0) return;
    m.accelerationTime = nProfileMode == kTrapezoidal ? m.totalTime / 3 : m.totalTime / 2;
    m.decelerationTime = m.accelerationTime;
}

// The text number of the first failed test, 0 when the entries are consistent. Fills in the
// default ramp times on the way.
int failedTest(QuickMove& m, int nStoredMode, int nProfileMode) {
    if (nStoredMode != kTriangular && (m.accelerationTime == 0) != (m.decelerationTime == 0))
        return 156;
    const int givenCount = (m.velocity != 0) + (m.totalTime != 0) + (m.distance != 0);
    if (givenCount < 2) return 157;
    if (m.distance != 0 && m.velocity * (m.accelerationTime + m.decelerationTime) / 2 > m.distance)
        return 158;
    if (m.totalTime > 0 && m.accelerationTime + m.decelerationTime > m.totalTime) return 159;
    applyDefaultTimes(m, nProfileMode);
    if (m.distance > 0 && m.velocity > 0 && m.totalTime > 0) {
        const double implied = impliedDistance(m);
        if (implied < 0.99 * m.distance || implied > 1.01 * m.distance) return 160;
    }
    return 0;
}

// Completes the one missing quantity of a consistent move.
void completeMove(QuickMove& m, int nProfileMode) {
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
        double plateau = m.distance - m.velocity * m.accelerationTime / 2 -
                         m.velocity * m.decelerationTime / 2;
        if (plateau <= 0.01 * m.distance) plateau = 0;
        m.totalTime = m.accelerationTime + m.decelerationTime + guardedQuotient(plateau, m.velocity);
    }
    if (m.velocity == 0)
        m.velocity = guardedQuotient(m.distance, (m.totalTime - m.accelerationTime -
                                                  m.decelerationTime) +
                                                     m.accelerationTime / 2 +
                                                     m.decelerationTime / 2);
    if (m.distance == 0) m.distance = impliedDistance(m);
}

void showQuickSetupWarning(int nText) {
    struct Message {
        int text;
        int code;
    };
    static constexpr Message kMessages[] = {
        {156, 2003}, {157, 2004}, {158, 2005}, {159, 2006}, {160, 2007}};
    for (const Message& message : kMessages) {
        if (message.text != nText) continue;
        goMessageSystem.nMessageLevel = 48;
        goMessageSystem.nButtonCode = 1;
        goMessageSystem.nErrorCode = message.code;
        goMessageSystem.bShowVBErrorInfo = false;
        goMessageSystem.nMsgTextResource = message.text;
        goMessageSystem.nFctDisplay();
    }
}

void writeSolved(const tAxis& axis, const QuickMove& m, std::vector<double>& adSolved) {
    const double values[] = {m.velocity * m.direction, m.totalTime, m.distance * m.direction,
                             m.accelerationTime, m.decelerationTime};
    for (int slot = 0; slot < 5; ++slot)
        adSolved[static_cast<std::size_t>(slot)] =
            guardedQuotient(values[slot], axis.QuickSetupData[static_cast<std::size_t>(slot)].Factor);
}

}  // namespace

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
        const bool shown = !triangular || (slot != kQuickAccelerationTime &&
                                           slot != kQuickDecelerationTime);
        if (shown && axis->QuickSetupData[static_cast<std::size_t>(slot)].Data != 0) return false;
    }
    return true;
}

int quickSetupSlotOfRow(const tAxis& tAxisRecord, int nRow) {
    if (nRow < 0) return -1;
    if (tAxisRecord.QuickSetupMode == kTriangular)
        return nRow < static_cast<int>(std::size(kTriangularRows)) ? kTriangularRows[nRow] : -1;
    if (tAxisRecord.QuickSetupMode == kTrapezoidal)
        return nRow < static_cast<int>(std::size(kTrapezoidalRows)) ? kTrapezoidalRows[nRow] : -1;
    return -1;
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
    adSolved.assign(kQuickSetupSolvedSize, 0.0);
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return false;
    QuickMove move = readMove(*axis);
    const int failed = failedTest(move, axis->QuickSetupMode, nProfileMode);
    if (failed != 0) {
        if (bShowMessages) showQuickSetupWarning(failed);
        return false;
    }
    completeMove(move, nProfileMode);
    writeSolved(*axis, move, adSolved);
    return true;
}
