/*
 * Guards the reading of application files and prepares its failures for the user. The checks throw
 * a FileFailure as soon as a stored count or value breaks its limit, before the reader indexes or
 * calculates with it. The other functions work on the shared run-time error: one records it, one
 * adds the file's path, one shows the message.
 */
#include "sizing/appfile/ApplicationFileSupport.h"

#include <cmath>
#include <optional>

#include "common/ClsMessageSystem.h"
#include "common/EntryCheck.h"
#include "platform/Db.h"
#include "platform/RunTimeError.h"
#include "sizing/engine/basVelocityProfile.h"

namespace appfile {

namespace {

// Unit factors lie well within this range; a factor outside it is damage.
constexpr double kLargestFactor = 1e15;

// The finiteness test is needed because NaN compares false with any limit and would pass. The
// limit itself is allowed.
void checkWithin(double value, double limit, const std::string& what) {
    if (!std::isfinite(value) || std::fabs(value) > limit)
        platform::throwFailure<FileFailure>(platform::err::kOverflow,
                                            "Overflow: " + what + " is " +
                                                msFctReadableNumber(value, limit) +
                                                ", beyond what an application file holds.");
}

// A count equal to the limit is valid: 5 of 5 fills slots 0 to 4. Negative counts must stop here,
// since the reader converts counts to unsigned sizes.
void checkCount(int count, int limit, const char* what) {
    if (count < 0 || count > limit)
        platform::throwFailure<FileFailure>(platform::err::kSubscriptOutOfRange,
                                            std::string("Subscript out of range: ") + what + " " +
                                                std::to_string(count) + " (0 to " +
                                                std::to_string(limit) + ").");
}

}  // namespace

FileFailure::FileFailure(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

// For these two types the run-time error is left as it stands; other exceptions are recorded under
// the general database number.
void recordFailure(const std::exception& error) {
    if (dynamic_cast<const FileFailure*>(&error) || dynamic_cast<const dao::DbError*>(&error))
        return;
    platform::setRunTimeError(platform::err::kDatabaseGeneral, error.what());
}

// Works on the error already recorded, so it must come after the recording. The number is kept,
// and a description that already holds the path is not given it twice.
void nameFileInFailure(const std::string& sPath) {
    const platform::RunTimeError error = platform::lastRunTimeError();
    if (error.description.find(sPath) != std::string::npos) return;
    platform::setRunTimeError(error.number, "'" + sPath + "': " + error.description);
}

void reportFailure(int nTextNumber, int nCode, bool bWithErrorInfo) {
    showMessage({.level = platform::kLevelCritical,
                 .textNumber = nTextNumber,
                 .code = nCode,
                 .withErrorInfo = bWithErrorInfo});
}

// Must run before the axis's motor, load and segment loops, which trust these counts as array
// bounds.
void checkAxisCounts(const tAxis& axis, const StoredListCounts& lists) {
    checkCount(axis.MotorDataNumber, kMotorParameterSlots, "motor parameters");
    checkCount(lists.mechanisms, kMaxMechanisms, "mechanisms");
    checkCount(axis.LoadDataNumber, kLoadDataSlots, "load parameters");
    checkCount(lists.segments, kProfileSegments, "profile segments");
}

// Checked per mechanism, because the count is known only once its row is read or, for older files,
// derived from its identifier.
void checkMechanismCount(const tMechanism& mechanism) {
    checkCount(mechanism.DataNumber, kMechanismDataSlots, "mechanism parameters");
}

void checkStoredParameter(const tParameter& parameter, const std::string& what) {
    checkWithin(parameter.Data, kLargestEntry, what);
    checkWithin(parameter.Factor, kLargestFactor, what + ", unit factor");
    // A tiny factor passes the check above but its inverse does not: 1e-16 gives 1e16, beyond
    // 1e15. A factor of 0 is let through without dividing.
    if (parameter.Factor != 0 && std::fabs(parameter.Factor) < 1 / kLargestFactor)
        checkWithin(1 / parameter.Factor, kLargestFactor, what + ", inverse unit factor");
    // Both parts may be within their limits while their product is not.
    checkWithin(parameter.Data * parameter.Factor, kLargestEntry, what + " in its basic unit");
    // A value this close to 0 is no entry the program takes: the calculations that divide by it
    // would overflow.
    if (const std::optional<double> below = belowEntryLimit(parameter.Data, parameter.Factor))
        platform::throwFailure<FileFailure>(
            platform::err::kOverflow, "Overflow: " + what + " is " + msFctReadableNumber(*below) +
                                          " in its basic unit, closer to 0 than an "
                                          "application file holds.");
}

void checkStoredValue(double value, const std::string& what) {
    checkWithin(value, kLargestEntry, what);
}

}  // namespace appfile
