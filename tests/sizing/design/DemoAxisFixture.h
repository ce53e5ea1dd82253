#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/sizing/engine/SystemDataForTests.h"
#include "tests/support/ScriptedMessages.h"

namespace design_testing {

// The sample application "Demo.Dat" read into the axis model in Metric units, with the shipped
// system data of a temporary program folder, the sample user catalog open and every message
// answered by the test; numbers are typed and shown with a decimal point, whatever the machine's
// locale (the windows' separator and the one the look-up lists take from the system). Axis 2 is the
// vertical lift: a brake at the motor, then a leadscrew of 4 mm/rev lifting a 40 kg load (Weight
// Only).
class DemoAxisTest : public ::testing::Test {
  public:
    static constexpr int kLift = 2;
    static constexpr int kBrakePosition = 0;
    static constexpr int kLeadscrewPosition = 1;

  protected:
    DemoAxisTest();
    ~DemoAxisTest() override;

    std::string separator_;
    engine_testing::SystemData system{engine_testing::SystemData::Source::Shipped};
    testing_support::ScriptedMessages messages;
};

}  // namespace design_testing
