#include <gtest/gtest.h>

#include "tests/support/TestResultRecorder.h"

// The logic tests' program: GoogleTest's own main, which also leaves each test's result in a
// file of its own when ctest runs the whole program once for all its tests.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing_support::recordTestResultsWhenAsked();
    return RUN_ALL_TESTS();
}
