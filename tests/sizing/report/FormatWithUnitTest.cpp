#include <gtest/gtest.h>

#include <string>

#include "common/basGlobalFunctions.h"
#include "common/basUnitChoices.h"
#include "sizing/report/ReportSections.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace {

using engine_testing::kPitchSetting43;
using engine_testing::kPitchSetting47;
using engine_testing::SystemData;

TEST(FormatWithUnit, ConvertsIntoTheChosenUnitOfTheClass) {
    SystemData data;
    ASSERT_TRUE(data.loaded());
    std::string text = "old";
    // Pitch type 10 held in mm/rev (unit 41), shown in rev/in: 5 mm/rev = 25.4 / 5 rev/in.
    gaEEUnits[3] = kPitchSetting47;
    EXPECT_EQ(msFctFormatWithUnit(5, 10, 41, text, "EE"), msFctFormatValue(25.4 / 5));
    EXPECT_EQ(text, "rev/in");
    // In rev/mm of the metric class: 1 / 5 = 0.2.
    gaMetricUnits[3] = kPitchSetting43;
    EXPECT_EQ(msFctFormatWithUnit(5, 10, 41, text, "M"), msFctFormatValue(0.2));
    EXPECT_EQ(text, "rev/mm");
}

}  // namespace
