#include "tests/support/TestResultRecorder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/support/TestResultFiles.h"

namespace testing_support {

namespace {

void flushAll() {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
}

// Sends the program's output to the running test's file from its start to its end, and names
// the file after the outcome once the test is over. GoogleTest's own printer writes a failure
// while the test runs, so the file holds it too.
class ResultRecorder : public ::testing::EmptyTestEventListener {
  public:
    explicit ResultRecorder(std::string folder) : folder_(std::move(folder)) {}

    void OnTestStart(const ::testing::TestInfo& test) override {
        stem_ =
            folder_ + "/" + resultFileStem(std::string(test.test_suite_name()) + "." + test.name());
        flushAll();
        const int file = ::open((stem_ + kRunningEnding).c_str(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file < 0) return;
        savedOut_ = ::dup(STDOUT_FILENO);
        savedError_ = ::dup(STDERR_FILENO);
        ::dup2(file, STDOUT_FILENO);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
        redirected_ = true;
    }

    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (!redirected_) return;
        flushAll();
        ::dup2(savedOut_, STDOUT_FILENO);
        ::dup2(savedError_, STDERR_FILENO);
        ::close(savedOut_);
        ::close(savedError_);
        redirected_ = false;
        const ::testing::TestResult& result = *test.result();
        const char* ending = result.Failed()    ? kFailedEnding
                             : result.Skipped() ? kSkippedEnding
                                                : kPassedEnding;
        std::rename((stem_ + kRunningEnding).c_str(), (stem_ + ending).c_str());
    }

  private:
    std::string folder_;
    std::string stem_;
    int savedOut_ = -1;
    int savedError_ = -1;
    bool redirected_ = false;
};

}  // namespace

void recordTestResultsWhenAsked() {
    const char* folder = std::getenv(kTestResultsVariable);
    if (folder == nullptr || *folder == '\0') return;
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResultRecorder(folder));
}

}  // namespace testing_support
