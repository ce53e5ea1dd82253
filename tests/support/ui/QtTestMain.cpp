#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/TestResultRecorder.h"

// Window tests run headless against one application object for the whole test program, and
// leave each test's result in a file of its own when ctest runs the whole program once for all
// its tests.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing_support::recordTestResultsWhenAsked();
    return RUN_ALL_TESTS();
}
