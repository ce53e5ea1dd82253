#include "sizing/appfile/ApplicationFileSupport.h"

#include "common/ClsMessageSystem.h"
#include "platform/Db.h"
#include "platform/RunTimeError.h"
#include "sizing/engine/basVelocityProfile.h"

namespace appfile {

namespace {

void checkCount(int count, int limit, const char* what) {
    if (count < 0 || count > limit)
        fail(platform::err::kSubscriptOutOfRange, std::string("Subscript out of range: ") + what +
                                                      " " + std::to_string(count) + " (0 to " +
                                                      std::to_string(limit) + ").");
}

}  // namespace

FileFailure::FileFailure(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

void fail(int number, const std::string& description) {
    platform::setRunTimeError(number, description);
    throw FileFailure(number, description);
}

void recordFailure(const std::exception& error) {
    if (dynamic_cast<const FileFailure*>(&error) || dynamic_cast<const dao::DbError*>(&error))
        return;
    platform::setRunTimeError(platform::err::kDatabaseGeneral, error.what());
}

void reportFailure(int nTextNumber, int nCode, bool bWithErrorInfo) {
    showMessage({.level = platform::kLevelCritical,
                 .textNumber = nTextNumber,
                 .code = nCode,
                 .withErrorInfo = bWithErrorInfo});
}

void checkAxisCounts(const tAxis& axis, const StoredListCounts& lists) {
    checkCount(axis.MotorDataNumber, kMotorParameterSlots, "motor parameters");
    checkCount(lists.mechanisms, kMaxMechanisms, "mechanisms");
    checkCount(axis.LoadDataNumber, kLoadDataSlots, "load parameters");
    checkCount(lists.segments, kProfileSegments, "profile segments");
}

void checkMechanismCount(const tMechanism& mechanism) {
    checkCount(mechanism.DataNumber, kMechanismDataSlots, "mechanism parameters");
}

}  // namespace appfile
