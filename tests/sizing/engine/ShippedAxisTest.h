#pragma once

#include <gtest/gtest.h>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace engine_testing {

// A test on axes entered with the shipped units and parameter catalogue. Afterwards the axes are
// gone and the mechanism clipboard, which receives every removed mechanism, is empty again.
class ShippedAxisTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(data_.loaded()); }
    void TearDown() override {
        mSubClearAllAxes();
        mSubInitMechanismClipboard();
    }

  private:
    SystemData data_{SystemData::Source::Shipped};
};

}  // namespace engine_testing
