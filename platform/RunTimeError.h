#pragma once

#include <string>

namespace platform {

// The error of the last failing platform operation, as messages show it ("number - description").
struct RunTimeError {
    int number = 0;
    std::string description;
};

// Error numbers the programs react to; they keep the values engineers know from the old program.
namespace err {
constexpr int kOverflow = 6;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kFileNotFound = 53;
constexpr int kDeviceIO = 57;
constexpr int kFileAlreadyExists = 58;
constexpr int kDiskFull = 61;
constexpr int kPermissionDenied = 70;
constexpr int kPathFileAccess = 75;
constexpr int kPathNotFound = 76;
constexpr int kInvalidFileFormat = 321;
constexpr int kInvalidUseOfNull = 94;
constexpr int kNoCurrentRecord = 3021;
constexpr int kDuplicateValue = 3022;
constexpr int kCouldNotFindFile = 3024;
constexpr int kCannotRunQuery = 3061;
constexpr int kTableNotFound = 3078;
constexpr int kSyntaxError = 3131;
constexpr int kCouldNotUpdateLocked = 3218;
constexpr int kItemNotFound = 3265;
constexpr int kFieldRequired = 3314;
constexpr int kZeroLengthString = 3315;
constexpr int kValidationRule = 3317;
constexpr int kNotADatabase = 3343;
constexpr int kDatabaseGeneral = 3000;
}  // namespace err

// The error recorded last; number 0 means none.
const RunTimeError& lastRunTimeError();

// Records a failure so that a later message can show what went wrong.
void setRunTimeError(int number, const std::string& description);

// Records the failure and returns false, for a routine that answers whether it succeeded:
// `return failed(err::kFileNotFound, ...);`.
[[nodiscard]] bool failed(int number, const std::string& description);

// Records the failure and throws it as an Error(number, description), for a routine whose
// callers catch failures at their boundary.
template <class Error>
[[noreturn]] void throwFailure(int number, const std::string& description) {
    setRunTimeError(number, description);
    throw Error(number, description);
}

// Forgets the recorded failure.
void clearRunTimeError();

}  // namespace platform
