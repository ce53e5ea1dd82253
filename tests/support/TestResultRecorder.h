#pragma once

namespace testing_support {

// When QUANTELLO_TEST_RESULTS names a folder, each test of this run writes what it prints and
// what fails into a file of its own there (see TestResultFiles.h); otherwise does nothing. Call
// after GoogleTest is initialised.
void recordTestResultsWhenAsked();

}  // namespace testing_support
