// The travel range in the report section of a linear mechanism, from the axis profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basGlobalFunctions.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basUnitConversion.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/report/ReportMechanismSections.h"
#include "tests/sizing/engine/SystemDataForTests.h"
#include "tests/sizing/report/RecordingReportTarget.h"

namespace report_travel_range_test {

namespace {

constexpr int kAxis = 3;
constexpr double kPi = 3.14159265358979;

class ReportTravelRange : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data_.loaded());
        gnUnitSystem = 1;
        mSubClearAllAxes();
    }
    void TearDown() override { mSubClearAllAxes(); }

    engine_testing::SystemData data_{engine_testing::SystemData::Source::Shipped};
};

// A conveyor with its 2 in drive pulley entered in inches and its idlers in millimetres, under a
// rotary profile of 0 -> 6000 rpm (100 rev/s) in 2 s: 100 revolutions of a pulley whose
// circumference is pi x 2 in = 6.2832 in = 159.5929 mm move the belt 628.3 in = 15959.29 mm,
// which the report gives with its unit.
TEST_F(ReportTravelRange, AConveyorWithPulleysInTwoUnitsGivesTheBeltsTravelWithItsUnit) {
    mSubAddAxis(kAxis);
    mSubAppendMechanism(kAxis, kConveyor);
    tMechanism conveyor;
    mnFctGetMechanism(kAxis, 0, conveyor);
    mSubConvertParameterUnit(conveyor.MechanismData[0], kUnitInch);
    conveyor.MechanismData[0].Data = 2;
    conveyor.MechanismData[3].Data = 50.8;
    ASSERT_EQ(conveyor.MechanismData[3].UnitID, kUnitMillimetre);
    mSubSetMechanism(kAxis, 0, conveyor);
    mSubInitVelocityProfile(kAxis);
    mSubSetSegmentValue(kAxis, 0, kColumnFinalVelocity, 6000);
    mSubSetSegmentValue(kAxis, 0, kColumnDuration, 2);
    mSubSetSegmentValue(kAxis, 0, kColumnAcceleration, 3000);
    mSubSetSegmentValue(kAxis, 0, kColumnDistance, 100);

    RecordingReportTarget target;
    ReportLineWriter writer{target};
    mSubWriteMechanismSection(writer, kAxis, 0);
    const auto row = std::find_if(target.lines.begin(), target.lines.end(), [](const auto& line) {
        return line.text.find("Max. Travel Range") != std::string::npos;
    });
    ASSERT_NE(row, target.lines.end());
    // Label at 6, value at 46, unit at 57.
    const std::string expected =
        msFctPadToColumn(msFctPadToColumn(msFctPadToColumn("", 6) + "Max. Travel Range", 46) +
                             msFctFormatValue(100 * kPi * 50.8),
                         57);
    EXPECT_EQ(row->text, expected + "mm");
}

}  // namespace

}  // namespace report_travel_range_test
