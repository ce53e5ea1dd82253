// A failure is recorded for the message that shows it, whether the routine answers false or
// throws.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/RunTimeError.h"

namespace {

// An error type of the kind the database and the application file throw.
class NumberedError : public std::runtime_error {
  public:
    NumberedError(int number, const std::string& description)
        : std::runtime_error(description), number(number) {}
    int number;
};

class RunTimeErrors : public ::testing::Test {
  protected:
    void TearDown() override { platform::clearRunTimeError(); }
};

TEST_F(RunTimeErrors, FailedRecordsTheFailureAndAnswersFalse) {
    EXPECT_FALSE(platform::failed(platform::err::kFileNotFound, "File not found: a.txt"));
    EXPECT_EQ(platform::lastRunTimeError().number, platform::err::kFileNotFound);
    EXPECT_EQ(platform::lastRunTimeError().description, "File not found: a.txt");
}

TEST_F(RunTimeErrors, ThrowFailureRecordsTheFailureItThrows) {
    try {
        platform::throwFailure<NumberedError>(platform::err::kNoCurrentRecord,
                                              "No current record.");
        FAIL() << "nothing was thrown";
    } catch (const NumberedError& error) {
        EXPECT_EQ(error.number, platform::err::kNoCurrentRecord);
        EXPECT_STREQ(error.what(), "No current record.");
    }
    EXPECT_EQ(platform::lastRunTimeError().number, platform::err::kNoCurrentRecord);
    EXPECT_EQ(platform::lastRunTimeError().description, "No current record.");
}

// The failure recorded last is the one thrown again from the record itself.
TEST_F(RunTimeErrors, ThrowFailureTakesTheRecordedFailureAgain) {
    platform::setRunTimeError(platform::err::kDiskFull, "Disk full: b.dat");
    const platform::RunTimeError& recorded = platform::lastRunTimeError();
    EXPECT_THROW(platform::throwFailure<NumberedError>(recorded.number, recorded.description),
                 NumberedError);
    EXPECT_EQ(platform::lastRunTimeError().number, platform::err::kDiskFull);
    EXPECT_EQ(platform::lastRunTimeError().description, "Disk full: b.dat");
}

}  // namespace
