/*
 * Keeps one error record for the whole process, replaced as a whole by each recorded failure, so a
 * reference from lastRunTimeError() also shows later changes.
 */
#include "platform/RunTimeError.h"

namespace platform {

namespace {
RunTimeError& current() {
    static RunTimeError error;
    return error;
}
}  // namespace

const RunTimeError& lastRunTimeError() { return current(); }

void setRunTimeError(int number, const std::string& description) {
    current() = RunTimeError{number, description};
}

bool failed(int number, const std::string& description) {
    setRunTimeError(number, description);
    return false;
}

void clearRunTimeError() { current() = RunTimeError{}; }

}  // namespace platform
