// The unit look-ups over small unit lists and factor tables.

#include <gtest/gtest.h>

#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "tests/common/SystemDbFixture.h"

namespace {

// Lengths (3), rotary velocities (5), linear velocities (6), pitches (10) and an inactive unit.
const char* const kUnits = R"(
INSERT INTO UnitList VALUES
    (-1,  1, 2, 'NA', 'n',     -1, -1),
    (-1,  7, 3, 'M',  'mm',    -1, -1),
    (-1,  6, 3, 'M',  'm',      0,  0),
    (-1,  8, 3, 'EE', 'in',     0,  0),
    (-1,  9, 3, 'EE', 'ft',     0,  0),
    (-1, 11, 5, 'NA', 'n/min', -1,  0),
    (-1, 10, 5, 'NA', 'n/s',    0, -1),
    (-1, 12, 5, 'NA', 'deg/s',  0,  0),
    (-1, 13, 6, 'M',  'mm/s',  -1, -1),
    (-1, 26, 8, 'NA', 'n/s²',  -1, -1),
    (-1, 41, 10, 'M', 'mm/n',  -1,  0),
    (-1, 43, 10, 'M', 'n/mm',   0, -1),
    ( 0, 44, 10, 'M', 'n/m',    0,  0);
INSERT INTO ConversionFactors VALUES
    (8, 7, 0.03937, 0),
    (7, 8, 99, 0),
    (41, 43, -1, 1),
    (44, 43, 1, 1000),
    (10, 12, 0, 0);
)";

class UnitSystem : public SystemDbFixture {
  protected:
    void SetUp() override { loadUnits(kUnits); }
};

TEST_F(UnitSystem, IdenticalUnitsWithoutARowGiveOne) {
    EXPECT_EQ(mnFctGetConversionFactor(7, 7), 1.0);
}

TEST_F(UnitSystem, FirstRowDecidesInEitherDirection) {
    // A mechanics check of the look-up only: the row 8 -> 7 is no physical factor.
    EXPECT_DOUBLE_EQ(mnFctGetConversionFactor(8, 7), 0.03937);
    EXPECT_DOUBLE_EQ(mnFctGetConversionFactor(7, 8), 1.0 / 0.03937);
}

TEST_F(UnitSystem, PairWithoutRowGivesOne) { EXPECT_EQ(mnFctGetConversionFactor(6, 9), 1.0); }

TEST_F(UnitSystem, ReverseOfFactorZeroIsZero) {
    EXPECT_EQ(mnFctGetConversionFactor(10, 12), 0.0);
    EXPECT_EQ(mnFctGetConversionFactor(12, 10), 0.0);
}

TEST_F(UnitSystem, ReciprocalPartners) {
    EXPECT_EQ(mnFctGetReciprocalUnit(43), 41);
    EXPECT_EQ(mnFctGetReciprocalUnit(41), 43);
    EXPECT_EQ(mnFctGetReciprocalUnit(7), -1);
    EXPECT_EQ(mnFctGetConversionFactor(41, 43), -1.0);
    EXPECT_EQ(mnFctGetConversionFactor(43, 41), -1.0);
}

TEST_F(UnitSystem, RowsNamingAnInactiveUnitStillApply) {
    EXPECT_EQ(msFctGetUnitText(44), "");
    EXPECT_FALSE(mbFctIsRotaryUnit(44));
    int type = 10;
    EXPECT_DOUBLE_EQ(mnFctGetBasicUnitFactor(type, 44), 0.001);
}

TEST_F(UnitSystem, GeneralBasicUnitsAreFixed) {
    EXPECT_EQ(mnFctGetBasicUnit(1), 1);
    EXPECT_EQ(mnFctGetBasicUnit(4), 10);
    EXPECT_EQ(mnFctGetBasicUnit(7), 26);
    // Type 6 is flagged in the list; type 9 has no unit at all.
    EXPECT_EQ(mnFctGetBasicUnit(6), 13);
    EXPECT_EQ(mnFctGetBasicUnit(9), -1);
}

TEST_F(UnitSystem, BasicUnitFactorLooksUpAnUnknownType) {
    EXPECT_DOUBLE_EQ(mnFctGetBasicUnitFactor(-1, 8), 0.03937);
    EXPECT_EQ(mnFctGetUnitType(8), 3);
    EXPECT_EQ(mnFctGetBasicUnitFactor(-1, 99), 1.0);
    EXPECT_EQ(mnFctGetUnitType(99), -1);
    EXPECT_EQ(mnFctGetBasicUnitFactor(3, 7), 1.0);
}

TEST_F(UnitSystem, UnitsOfTheGeneralTypesIncludeTheirKinds) {
    std::vector<int> list;
    EXPECT_EQ(mnFctGetUnitsOfType(1, list), 5);  // rev, mm, m, in, ft
    EXPECT_EQ(list.front(), 0);
    EXPECT_EQ(mnFctGetUnitsOfType(4, list), 4);  // three rotary and one linear velocity
    EXPECT_EQ(mnFctGetUnitsOfType(7, list), 0);  // rev/s2 is type 8: type 7 offers only type 7
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(mnFctGetUnitsOfType(3, list), 4);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(UnitSystem, FindUnitResolvesTheDefault) {
    int setting = -1;
    EXPECT_EQ(mnFctFindUnit(3, setting, "M"), 7);
    EXPECT_EQ(mnFctResolveUnitSetting(3, setting, "M"), 0);
    setting = 1;
    EXPECT_EQ(mnFctResolveUnitSetting(3, setting, "M"), 1);
    EXPECT_EQ(mnFctFindUnit(3, setting, "M"), 6);
    EXPECT_EQ(mnFctFindUnit(5, 0, "NA"), 11);
}

// A hand-edited choice past the end of the list, or below -1, counts as no choice: the Default
// unit of the type and class (mm, the first metric length), its position written back.
TEST_F(UnitSystem, FindUnitTakesTheDefaultForAChoiceOutsideTheList) {
    for (const int choice : {2, 7, -5}) {
        EXPECT_EQ(mnFctFindUnit(3, choice, "M"), 7) << "choice " << choice;
        EXPECT_EQ(mnFctResolveUnitSetting(3, choice, "M"), 0) << "choice " << choice;
    }
}

TEST_F(UnitSystem, FindUnitWithoutDefaultOrBeyondTheList) {
    int setting = -1;
    EXPECT_EQ(mnFctFindUnit(3, setting, "EE"), -1);
    EXPECT_EQ(mnFctResolveUnitSetting(3, setting, "EE"), -1);
    setting = 2;
    EXPECT_EQ(mnFctFindUnit(3, setting, "EE"), -1);
    // The class is compared exactly.
    EXPECT_EQ(mnFctFindUnit(3, 0, "m"), -1);
}

TEST_F(UnitSystem, UnitText) {
    EXPECT_EQ(msFctGetUnitText(11), "rpm");
    EXPECT_EQ(msFctGetUnitText(-1), "");
    EXPECT_EQ(msFctGetUnitText(1234), "");
}

TEST_F(UnitSystem, LinearAndRotaryUnits) {
    EXPECT_TRUE(mbFctIsLinearUnit(8));
    EXPECT_TRUE(mbFctIsLinearUnit(13));
    EXPECT_FALSE(mbFctIsLinearUnit(11));
    EXPECT_TRUE(mbFctIsRotaryUnit(11));
    EXPECT_TRUE(mbFctIsRotaryUnit(26));
    EXPECT_FALSE(mbFctIsRotaryUnit(41));
    EXPECT_FALSE(mbFctIsLinearUnit(1234));
}

// Two units are of one kind when both are linear or both rotary; a pitch or an unknown unit is of
// neither kind, not even with itself.
TEST_F(UnitSystem, UnitsOfTheSameKind) {
    const struct {
        int a, b;
        bool same;
    } cases[] = {
        {7, 13, true},    // mm and mm/s: both linear
        {1, 11, true},    // n and rpm: both rotary
        {11, 26, true},   // rpm and n/s²
        {13, 11, false},  // mm/s against rpm
        {1, 8, false},    // n against in
        {41, 41, false},  // a pitch is neither
        {1234, 1234, false},
    };
    for (const auto& c : cases) EXPECT_EQ(sameUnitKind(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST_F(UnitSystem, SettingIndexAndSelectedUnit) {
    gaRotaryUnits = {1, 2, 3, 0};
    gaEEUnits = {10, 11, 12, 13, 14, 15, 16, 17};
    gaMetricUnits = {20, 21, 22, 23, 24, 25, 26, 27};
    EXPECT_EQ(mnFctGetUnitSettingIndex(5, 0), 2);
    EXPECT_EQ(mnFctGetUnitSettingIndex(12, 1), 25);
    EXPECT_EQ(mnFctGetUnitSettingIndex(12, 0), 15);
    EXPECT_EQ(mnFctGetUnitSettingIndex(17, 3), 27);
    EXPECT_EQ(mnFctGetUnitSettingIndex(22, 1), -1);
    EXPECT_EQ(mnFctGetUnitSettingIndex(4, 1), -1);

    gnUnitSystem = 1;
    EXPECT_EQ(mnFctSelectedUnit(12), 25);
    EXPECT_EQ(mnFctSelectedUnit(22), 0);
    EXPECT_EQ(mnFctSelectedUnit(8), 3);
    EXPECT_EQ(mnFctSelectedUnit(4), 0);
    // Any system other than 1 is English Engineering.
    gnUnitSystem = 2;
    EXPECT_EQ(mnFctSelectedUnit(12), 15);
    EXPECT_EQ(mnFctSelectedUnit(3), 10);
}

struct PairCase {
    const char* name;
    int (*lookup)(int);
    int argument;
    int expected;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name << "(" << c.argument << ")"; }

class UnitPairing : public ::testing::TestWithParam<PairCase> {};

TEST_P(UnitPairing, FixedByNumber) {
    EXPECT_EQ(GetParam().lookup(GetParam().argument), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, UnitPairing,
    ::testing::Values(PairCase{"acceleration", mnFctGetAccelerationUnit, 10, 26},
                      PairCase{"acceleration", mnFctGetAccelerationUnit, 15, 31},
                      PairCase{"acceleration", mnFctGetAccelerationUnit, 16, -1},
                      PairCase{"acceleration", mnFctGetAccelerationUnit, 17, -1},
                      PairCase{"acceleration", mnFctGetAccelerationUnit, 18, 33},
                      PairCase{"acceleration", mnFctGetAccelerationUnit, 25, 40},
                      PairCase{"acceleration", mnFctGetAccelerationUnit, 26, -1},
                      PairCase{"revPerLength", mnFctGetRevPerLengthUnit, 6, 44},
                      PairCase{"revPerLength", mnFctGetRevPerLengthUnit, 7, 43},
                      PairCase{"revPerLength", mnFctGetRevPerLengthUnit, 8, 47},
                      PairCase{"revPerLength", mnFctGetRevPerLengthUnit, 9, 48},
                      PairCase{"revPerLength", mnFctGetRevPerLengthUnit, 10, -1},
                      PairCase{"pitchLength", mnFctGetPitchLengthUnit, 41, 7},
                      PairCase{"pitchLength", mnFctGetPitchLengthUnit, 44, 6},
                      PairCase{"pitchLength", mnFctGetPitchLengthUnit, 45, 8},
                      PairCase{"pitchLength", mnFctGetPitchLengthUnit, 48, 9},
                      PairCase{"pitchLength", mnFctGetPitchLengthUnit, 49, -1}));

TEST(RevPerLengthUnit, OnlyTheFourRevolutionsPerLengthUnits) {
    for (int unit = 40; unit <= 49; ++unit) {
        const bool expected = unit == 43 || unit == 44 || unit == 47 || unit == 48;
        EXPECT_EQ(mbFctIsRevPerLengthUnit(unit), expected) << unit;
    }
}

}  // namespace
