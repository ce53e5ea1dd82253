// The rotary or linear type of a general length, velocity or acceleration.

#include <gtest/gtest.h>

#include "common/UnitCodes.h"

namespace {

struct KindCase {
    const char* name;
    int unitType;
    bool linear;
    int expected;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class UnitTypeOfKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(UnitTypeOfKind, GivesTheTypeOfTheKind) {
    const KindCase& c = GetParam();
    EXPECT_EQ(unitTypeOfKind(c.unitType, c.linear), c.expected);
}

// The type numbers are those of the unit list: 1, 4, 7 general; 2, 5, 8 rotary; 3, 6, 9 linear.
INSTANTIATE_TEST_SUITE_P(
    Types, UnitTypeOfKind,
    ::testing::Values(
        // The three general types take the kind asked for.
        KindCase{"GeneralLengthRotary", 1, false, 2}, KindCase{"GeneralLengthLinear", 1, true, 3},
        KindCase{"GeneralVelocityRotary", 4, false, 5},
        KindCase{"GeneralVelocityLinear", 4, true, 6},
        KindCase{"GeneralAccelerationRotary", 7, false, 8},
        KindCase{"GeneralAccelerationLinear", 7, true, 9},
        // A type of one kind keeps it, also when the other kind is asked for.
        KindCase{"RotaryVelocityStays", 5, true, 5}, KindCase{"LinearLengthStays", 3, false, 3},
        KindCase{"LinearAccelerationStays", 9, false, 9},
        // Types without a rotary and a linear kind, and no type at all, come back unchanged.
        KindCase{"PitchStays", 10, true, 10}, KindCase{"TimeStays", 22, false, 22},
        KindCase{"TorqueStays", 12, true, 12}, KindCase{"NoUnitStays", 0, true, 0},
        KindCase{"UnsetStays", -1, false, -1}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
