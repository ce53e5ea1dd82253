// The shipped system database, loaded through the program's own loaders: the rules its rows must
// obey so that no value is ever converted with a silently wrong factor, and physical spot checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

namespace {

class ShippedSystemDatabase : public ::testing::Test {
  protected:
    void SetUp() override {
        gsSystemDatabase = gsAppPath + "Quantello.Mdb";
        ASSERT_TRUE(mbFctOpenSystemDatabase());
        ASSERT_TRUE(mbFctLoadUnitList());
        ASSERT_TRUE(mbFctLoadConversionFactors());
        ASSERT_TRUE(mbFctLoadParameterSetup());
        ASSERT_TRUE(mbFctReadFunctionalitySettings());
        EXPECT_TRUE(messages_.shown().empty());
    }
    void TearDown() override { mSubCloseSystemDatabase(); }

    static bool hasRow(int a, int b) {
        return std::any_of(gaConversionFactors.begin(), gaConversionFactors.end(),
                           [&](const tConversionFactor& row) {
                               return (row.From == a && row.To == b) ||
                                      (row.From == b && row.To == a);
                           });
    }

    testing_support::TempProgramFolder folder_;
    testing_support::ScriptedMessages messages_;
};

// The unit types whose values have units of their own in both systems.
const std::set<int> kSystemTypes = {3, 6, 9, 10, 11, 12, 13, 17};
// The unit types whose units serve both systems.
const std::set<int> kSharedTypes = {2, 5, 8, 15, 16, 19, 20, 21, 22};

TEST_F(ShippedSystemDatabase, GeneralBasicUnitsAreTheBasicRotaryUnits) {
    // The catalogue's general rows take their factors from the basic units of types 2, 5, 8,
    // while the conversions use the fixed 1, 10, 26: both must be the same units.
    EXPECT_EQ(mnFctGetBasicUnit(2), 1);
    EXPECT_EQ(mnFctGetBasicUnit(5), 10);
    EXPECT_EQ(mnFctGetBasicUnit(8), 26);
}

TEST_F(ShippedSystemDatabase, BasicUnitsMatchTheCalculationConstants) {
    // 9.81e-6 (g/cm3 x mm3 -> N), 9806.7 mm/s2 and the chain scale fix these.
    const std::map<int, std::string> expected = {
        {2, "rev"},    {3, "mm"},      {5, "rev/s"}, {6, "mm/s"}, {8, "rev/s²"},
        {9, "mm/s²"},  {10, "rev/mm"}, {11, "N"},    {12, "N·m"}, {13, "kg·m²"},
        {14, "g/cm³"}, {17, "N·m/A"},  {18, "kW"},   {22, "s"}};
    for (const auto& [type, text] : expected) {
        EXPECT_EQ(msFctGetUnitText(mnFctGetBasicUnit(type)), text) << "type " << type;
    }
    EXPECT_EQ(mnFctGetBasicUnit(11), 51);
    EXPECT_EQ(mnFctGetBasicUnit(12), 55);
    EXPECT_EQ(mnFctGetBasicUnit(13), 59);
    EXPECT_EQ(mnFctGetBasicUnit(14), 62);
    EXPECT_EQ(mnFctGetBasicUnit(10), 43);
}

TEST_F(ShippedSystemDatabase, EveryTypeHasOneBasicUnitAndOneDefaultPerClass) {
    std::map<int, int> basics;
    std::map<std::pair<int, std::string>, int> defaults;
    std::set<std::pair<int, std::string>> classes;
    for (const tUnit& unit : gaUnits) {
        classes.insert({unit.Type, unit.Class});
        if (unit.BasicUnit) ++basics[unit.Type];
        if (unit.Default) ++defaults[{unit.Type, unit.Class}];
    }
    for (const auto& key : classes) {
        EXPECT_EQ(basics[key.first], 1) << "type " << key.first;
        EXPECT_EQ(defaults[key], 1) << "type " << key.first << " class " << key.second;
    }
}

TEST_F(ShippedSystemDatabase, EveryUnitReachesItsBasicUnitByADirectRow) {
    for (const tUnit& unit : gaUnits) {
        const int basic = mnFctGetBasicUnit(unit.Type);
        ASSERT_NE(basic, -1) << unit.ID;
        if (unit.ID == basic) continue;
        EXPECT_TRUE(hasRow(unit.ID, basic)) << unit.ID << " to " << basic;
    }
}

TEST_F(ShippedSystemDatabase, EveryPairOfUnitsOfOneTypeHasExactlyOneRow) {
    // Covers the system switch (EE <-> M) and every pick within a unit list.
    for (const tUnit& a : gaUnits) {
        for (const tUnit& b : gaUnits) {
            if (a.Type != b.Type || a.ID >= b.ID) continue;
            const auto rows = std::count_if(gaConversionFactors.begin(), gaConversionFactors.end(),
                                            [&](const tConversionFactor& r) {
                                                return (r.From == a.ID && r.To == b.ID) ||
                                                       (r.From == b.ID && r.To == a.ID);
                                            });
            EXPECT_EQ(rows, 1) << a.Text << " / " << b.Text;
        }
    }
}

TEST_F(ShippedSystemDatabase, TimesStartWithTheSecondAsDefault) {
    std::vector<int> times;
    ASSERT_GT(mnFctGetUnitsOfType(22, times), 0);
    const tUnit& first = gaUnits[times.front()];
    EXPECT_EQ(first.Text, "s");
    EXPECT_TRUE(first.Default);
    EXPECT_TRUE(first.BasicUnit);
}

TEST_F(ShippedSystemDatabase, EveryParameterUnitTypeHasItsDefaults) {
    for (const tParameterSetup& row : gaParameterSetup) {
        int unset = -1;
        if (kSystemTypes.count(row.UnitID)) {
            EXPECT_NE(mnFctFindUnit(row.UnitID, unset, "EE"), -1) << "type " << row.UnitID;
            unset = -1;
            EXPECT_NE(mnFctFindUnit(row.UnitID, unset, "M"), -1) << "type " << row.UnitID;
        } else if (kSharedTypes.count(row.UnitID)) {
            EXPECT_NE(mnFctFindUnit(row.UnitID, unset, "NA"), -1) << "type " << row.UnitID;
        } else {
            // General types and values without a unit: fixed units, or none at all.
            EXPECT_TRUE(row.UnitID == 0 || row.UnitID == 1 || row.UnitID == 4 || row.UnitID == 7 ||
                        row.UnitID == 14)
                << "type " << row.UnitID;
        }
    }
}

TEST_F(ShippedSystemDatabase, PitchUnitsPairAsTheConversionsExpect) {
    // mm/rev and rev/mm, in/rev and rev/in are reciprocal partners.
    EXPECT_EQ(mnFctGetReciprocalUnit(43), 41);
    EXPECT_EQ(mnFctGetReciprocalUnit(47), 45);
    EXPECT_EQ(mnFctGetReciprocalUnit(44), 42);
    EXPECT_EQ(mnFctGetReciprocalUnit(48), 46);
    // mm/rev against rev/in and rev/mm against in/rev convert through 25.4 / x and 1 / (25.4 x).
    EXPECT_EQ(mnFctGetConversionFactor(41, 47), 0.0);
    EXPECT_EQ(mnFctGetConversionFactor(47, 41), 0.0);
    EXPECT_EQ(mnFctGetConversionFactor(43, 45), 0.0);
    EXPECT_EQ(mnFctGetConversionFactor(45, 43), 0.0);
    // Only mm/rev, rev/mm, in/rev and rev/in can be turned into the basic pitch.
    std::vector<int> pitches;
    mnFctGetUnitsOfType(10, pitches);
    std::vector<int> offered;
    for (int position : pitches) offered.push_back(gaUnits[position].ID);
    EXPECT_EQ(offered, (std::vector<int>{41, 43, 45, 47}));
    // Every linear length has a revolutions-per-length unit (a diameter gives the pitch of a
    // conveyor or roller), and that unit reaches rev/mm.
    std::vector<int> lengths;
    mnFctGetUnitsOfType(3, lengths);
    for (int position : lengths) EXPECT_NE(mnFctGetRevPerLengthUnit(gaUnits[position].ID), -1);
    for (int length = 6; length <= 9; ++length) {
        const int pitch = mnFctGetRevPerLengthUnit(length);
        const double metres = mnFctGetConversionFactor(length, 7);
        EXPECT_NEAR(mnFctGetBasicUnitFactor(10, pitch), 1.0 / metres, 1e-15) << length;
    }
}

TEST_F(ShippedSystemDatabase, FixedUnitsHaveTheirRoles) {
    EXPECT_EQ(msFctGetUnitText(1), "rev");
    EXPECT_EQ(msFctGetUnitText(7), "mm");
    EXPECT_EQ(msFctGetUnitText(8), "in");
    EXPECT_EQ(msFctGetUnitText(11), "rpm");
    EXPECT_EQ(msFctGetUnitText(14), "rad/s");
    EXPECT_EQ(msFctGetUnitText(18), "m/s");
    EXPECT_EQ(msFctGetUnitText(27), "rev/min/s");
    EXPECT_EQ(msFctGetUnitText(41), "mm/rev");
    EXPECT_EQ(msFctGetUnitText(43), "rev/mm");
    EXPECT_EQ(msFctGetUnitText(45), "in/rev");
    EXPECT_EQ(msFctGetUnitText(47), "rev/in");
    EXPECT_EQ(msFctGetUnitText(49), "kg");
    EXPECT_EQ(msFctGetUnitText(51), "N");
    EXPECT_EQ(msFctGetUnitText(55), "N·m");
    EXPECT_EQ(msFctGetUnitText(56), "lb·in");
    EXPECT_EQ(msFctGetUnitText(59), "kg·m²");
    EXPECT_EQ(msFctGetUnitText(64), "V");
    EXPECT_EQ(msFctGetUnitText(66), "A");
    EXPECT_EQ(msFctGetUnitText(72), "kW");
    EXPECT_EQ(msFctGetUnitText(73), "hp");
    EXPECT_EQ(msFctGetUnitText(94), "kg·cm²");
    // Motor catalogs keep gear ratios under the ID 20; they must show unchanged as ratios.
    EXPECT_EQ(mnFctFindUnit(20, 0, "NA"), 75);
    EXPECT_EQ(mnFctGetConversionFactor(20, 75), 1.0);
    // Every velocity unit has its acceleration partner in the list.
    for (const tUnit& unit : gaUnits) {
        if (unit.Type != 5 && unit.Type != 6) continue;
        const int acceleration = mnFctGetAccelerationUnit(unit.ID);
        ASSERT_NE(acceleration, -1) << unit.Text;
        const int type = mnFctGetUnitType(acceleration);
        EXPECT_EQ(type, unit.Type + 3) << unit.Text;
        // A velocity unit per second: the same factor to the basic unit.
        EXPECT_DOUBLE_EQ(mnFctGetBasicUnitFactor(type, acceleration),
                         mnFctGetBasicUnitFactor(unit.Type, unit.ID))
            << unit.Text;
    }
}

struct ConversionCase {
    const char* name;
    int from;
    int to;
    double expected;
    double tolerance;  // relative
};

void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class ShippedConversion : public ShippedSystemDatabase,
                          public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ShippedConversion, MatchesThePhysicalValue) {
    const ConversionCase& c = GetParam();
    EXPECT_NEAR(mnFctGetConversionFactor(c.from, c.to), c.expected, c.expected * c.tolerance);
    EXPECT_NEAR(mnFctGetConversionFactor(c.to, c.from), 1.0 / c.expected, c.tolerance / c.expected);
}

// Exact definitions are checked to 1e-12; rounded published figures to half their last printed
// digit.
INSTANTIATE_TEST_SUITE_P(
    Units, ShippedConversion,
    ::testing::Values(
        ConversionCase{"InchToMillimetre", 8, 7, 25.4, 1e-12},
        ConversionCase{"FootToInch", 9, 8, 12.0, 1e-12},
        ConversionCase{"MetreToMillimetre", 6, 7, 1000.0, 1e-12},
        ConversionCase{"PoundInchToNewtonMetre", 56, 55, 0.1129848, 5e-7},
        ConversionCase{"RpmToRevPerSecond", 11, 10, 1.0 / 60.0, 1e-12},
        ConversionCase{"RevPerSecondToRpm", 10, 11, 60.0, 1e-12},
        ConversionCase{"RadPerSecondToRevPerSecond", 14, 10, 1.0 / (2.0 * 3.14159265358979), 1e-12},
        ConversionCase{"PoundInchSquaredToKgMetreSquared", 60, 59, 2.9264e-4, 2e-5},
        ConversionCase{"KgCentimetreSquaredToKgMetreSquared", 94, 59, 1e-4, 1e-12},
        ConversionCase{"PoundInchSecondSquaredToKgMetreSquared", 96, 59, 0.1129848, 5e-7},
        ConversionCase{"HorsepowerToKilowatt", 73, 72, 0.7457, 7e-5},
        ConversionCase{"KilogramForceToNewton", 49, 51, 9.80665, 1e-12},
        ConversionCase{"PoundForceToNewton", 52, 51, 4.4482216, 2e-8},
        ConversionCase{"PoundForceToKilogramForce", 52, 49, 0.45359237, 1e-12},
        ConversionCase{"OunceInchToPoundInch", 57, 56, 1.0 / 16.0, 1e-12},
        ConversionCase{"PoundPerCubicInchToGramPerCubicCentimetre", 63, 62, 27.6799, 2e-6},
        ConversionCase{"MetrePerSecondToInchPerSecond", 18, 19, 1000.0 / 25.4, 1e-12},
        ConversionCase{"FootPerMinuteToMillimetrePerSecond", 20, 13, 304.8 / 60.0, 1e-12},
        ConversionCase{"InchPerRevToMillimetrePerRev", 45, 41, 25.4, 1e-12},
        ConversionCase{"RevPerInchToRevPerMillimetre", 47, 43, 1.0 / 25.4, 1e-12},
        ConversionCase{"PoundInchPerAmpToNewtonMetrePerAmp", 71, 68, 0.1129848, 5e-7},
        ConversionCase{"MillisecondToSecond", 78, 77, 0.001, 1e-12}));

// The system switch: every parameter of the catalogue converts between the units of the two
// systems by a direct row (or they are the same unit).
TEST_F(ShippedSystemDatabase, ParameterUnitsOfBothSystemsConvertDirectly) {
    for (const tParameterSetup& row : gaParameterSetup) {
        if (row.UnitID == 0) continue;
        ASSERT_NE(row.EEUnitID, -1) << "owner " << row.MechID << " type " << row.UnitID;
        ASSERT_NE(row.MetricUnitID, -1) << "owner " << row.MechID << " type " << row.UnitID;
        if (row.EEUnitID != row.MetricUnitID) {
            EXPECT_TRUE(hasRow(row.EEUnitID, row.MetricUnitID))
                << row.EEUnitID << "/" << row.MetricUnitID;
        }
        EXPECT_FALSE(row.EEUnitText.empty()) << "owner " << row.MechID << " type " << row.UnitID;
    }
}

// Slots per owner and the unit type of the slots the calculations read by position.
struct OwnerCase {
    int owner;
    std::vector<int> unitTypes;
};

void PrintTo(const OwnerCase& c, std::ostream* os) { *os << "owner " << c.owner; }

class ShippedOwner : public ShippedSystemDatabase,
                     public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(ShippedOwner, SlotsInOrder) {
    std::vector<int> types;
    for (const tParameterSetup& row : gaParameterSetup) {
        if (row.MechID == GetParam().owner) types.push_back(row.UnitID);
    }
    EXPECT_EQ(types, GetParam().unitTypes);
}

// L length, W weight or force, D density, J inertia, T torque, P pitch, V velocity,
// E efficiency, R ratio, A angle, N no unit.
constexpr int L = 3, W = 11, D = 14, J = 13, T = 12, P = 10, V = 4, E = 19, R = 20, A = 21, N = 0;
const std::vector<int> kMotor = {5, T, T, J, 17, W, J, R, J, W};
const std::vector<int> kGearbox = {E, J, R, W};
const std::vector<int> kServoReducer = {R, J, T, E, W, T, T, V};
const std::vector<int> kWinder = {L, L, L, D, N, L, L, L, D, W, T};
const std::vector<int> kActuator = {J, L, P, E, N, W, T, W, V, T, A};

INSTANTIATE_TEST_SUITE_P(
    Owners, ShippedOwner,
    ::testing::Values(
        OwnerCase{0, {L, W, L, D, N, L, W, L, D, W, E, T}},
        OwnerCase{1, {L, W, N, L, W, W, N, E, W, A, J}}, OwnerCase{2, {L, L, L, W, D}},
        OwnerCase{3, {L, L, W, D}}, OwnerCase{4, kGearbox},
        OwnerCase{5, {L, L, D, P, E, N, T, W, W, A, J, V}},
        OwnerCase{6, {L, L, W, L, D, P, E, N, W, A, J}}, OwnerCase{7, {E, J, R, W, L, L, D, V}},
        OwnerCase{9, {L, L, L, D, N, L, L, L, D, W, T}}, OwnerCase{10, kMotor},
        OwnerCase{11, kMotor}, OwnerCase{12, kMotor}, OwnerCase{13, kMotor}, OwnerCase{14, kMotor},
        OwnerCase{15, kMotor}, OwnerCase{16, kMotor}, OwnerCase{17, kMotor}, OwnerCase{18, kMotor},
        OwnerCase{20, {W}}, OwnerCase{21, {L, L, D, W}}, OwnerCase{22, {L, L, L, D, W}},
        OwnerCase{23, {L, L, L, D}}, OwnerCase{24, {J}}, OwnerCase{30, {4, 4, 22, 7, 1, N, N}},
        OwnerCase{40, {4, 22, 1, 22, 22, 22}}, OwnerCase{61, kWinder}, OwnerCase{62, kWinder},
        OwnerCase{65, {J, T, R, E}}, OwnerCase{66, kGearbox},
        OwnerCase{67, {L, L, D, W, N, L, L, L, D, W, N, R, E, T, L, L, L, D, W}},
        OwnerCase{68, {L, L, D, W, N, L, L, D, W, N, R, E, T}}, OwnerCase{69, kServoReducer},
        OwnerCase{70, kServoReducer}, OwnerCase{71, kActuator}, OwnerCase{72, {J, L, L, L, W, D}},
        OwnerCase{74, kActuator}));

TEST_F(ShippedSystemDatabase, EveryRowBelongsToAKnownOwnerWithinCapacity) {
    std::map<int, int> slots;
    for (const tParameterSetup& row : gaParameterSetup) ++slots[row.MechID];
    for (const auto& [owner, count] : slots) {
        const bool motor = owner >= 10 && owner <= 18;
        const bool load = owner >= 20 && owner <= 24;
        const int capacity = motor ? 10 : load ? 6 : owner == 30 || owner == 40 ? 7 : 20;
        EXPECT_LE(count, capacity) << "owner " << owner;
    }
    EXPECT_EQ(slots.size(), 36u);
}

TEST_F(ShippedSystemDatabase, LabelsAndHelpTopicsExist) {
    std::map<int, int> slot;
    for (const tParameterSetup& row : gaParameterSetup) {
        EXPECT_NE(msFctResText(row.TextID), "???")
            << "owner " << row.MechID << " text " << row.TextID;
        // Help ids are the owner's help topic x 100 plus the slot.
        EXPECT_GE(row.HelpID / 100, 1);
        EXPECT_LE(row.HelpID / 100, 17);
        EXPECT_EQ(row.HelpID % 100, slot[row.MechID]++) << "owner " << row.MechID;
    }
}

// The general edition: every catalog and manufacturer is searched, with every feature on.
TEST_F(ShippedSystemDatabase, GeneralEditionWithEveryFeatureSwitchedOn) {
    EXPECT_FALSE(gbCustomization);
    EXPECT_TRUE(gbJerkLimitation);
    EXPECT_TRUE(gbHoldingBrake);
    EXPECT_TRUE(gbComponentDB);
}

// Every unit's size in the basic unit of its group, from its definition: inch 25.4 mm and foot
// 12 in exactly, pound 0.45359237 kg, kilogram-force 9.80665 N, a revolution 2 pi rad. Length per
// revolution (mm/rev and its kin) is a group of its own, sized in mm/rev; it reaches the basic
// pitch only through its reciprocal partner.
struct UnitSize {
    int id;
    const char* group;
    double size;
};

constexpr double kTwoPi = 2 * 3.14159265358979323846;
constexpr double kInch = 25.4;
constexpr double kFoot = 12 * kInch;
constexpr double kPoundForce = 0.45359237 * 9.80665;       // N
constexpr double kPoundInch = kPoundForce * kInch / 1000;  // N m
constexpr double kPound = 0.45359237;                      // kg

const UnitSize kUnitSizes[] = {{1, "rev", 1},
                               {2, "rev", 1.0 / 360},
                               {3, "rev", 1 / kTwoPi},
                               {7, "mm", 1},
                               {6, "mm", 1000},
                               {8, "mm", kInch},
                               {9, "mm", kFoot},
                               {10, "rev/s", 1},
                               {11, "rev/s", 1.0 / 60},
                               {12, "rev/s", 1.0 / 360},
                               {14, "rev/s", 1 / kTwoPi},
                               {13, "mm/s", 1},
                               {18, "mm/s", 1000},
                               {15, "mm/s", 1000.0 / 60},
                               {19, "mm/s", kInch},
                               {20, "mm/s", kFoot / 60},
                               {21, "mm/s", kFoot},
                               {26, "rev/s2", 1},
                               {27, "rev/s2", 1.0 / 60},
                               {28, "rev/s2", 1.0 / 360},
                               {30, "rev/s2", 1 / kTwoPi},
                               {29, "mm/s2", 1},
                               {33, "mm/s2", 1000},
                               {31, "mm/s2", 1000.0 / 60},
                               {34, "mm/s2", kInch},
                               {35, "mm/s2", kFoot / 60},
                               {36, "mm/s2", kFoot},
                               {43, "rev/mm", 1},
                               {47, "rev/mm", 1 / kInch},
                               {41, "mm/rev", 1},
                               {45, "mm/rev", kInch},
                               {51, "N", 1},
                               {49, "N", 9.80665},
                               {50, "N", 9.80665 / 1000},
                               {52, "N", kPoundForce},
                               {53, "N", kPoundForce / 16},
                               {55, "N m", 1},
                               {58, "N m", 0.01},
                               {81, "N m", 0.001},
                               {56, "N m", kPoundInch},
                               {57, "N m", kPoundInch / 16},
                               {80, "N m", kPoundInch * 12},
                               {59, "kg m2", 1},
                               {94, "kg m2", 1e-4},
                               {95, "kg m2", 1e-7},
                               {60, "kg m2", kPound* kInch* kInch * 1e-6},
                               {61, "kg m2", kPound* kInch* kInch * 1e-6 / 16},
                               {96, "kg m2", kPoundInch},
                               {97, "kg m2", kPoundInch / 16},
                               {98, "kg m2", kPound* kFoot* kFoot * 1e-6},
                               {62, "g/cm3", 1},
                               {63, "g/cm3", 453.59237 / (2.54 * 2.54 * 2.54)},
                               {68, "N m/A", 1},
                               {69, "N m/A", 0.01},
                               {71, "N m/A", kPoundInch},
                               {70, "N m/A", kPoundInch / 16},
                               // Mechanical horsepower: 550 ft lbf/s.
                               {72, "kW", 1},
                               {73, "kW", 550 * kFoot / 1000 * kPoundForce / 1000},
                               {77, "s", 1},
                               {78, "s", 0.001}};

const UnitSize* sizeOf(int id) {
    for (const UnitSize& unit : kUnitSizes)
        if (unit.id == id) return &unit;
    return nullptr;
}

// Every pair of units of a group converts by the ratio of their sizes, in both directions, so a
// wrong row anywhere, or a wrong size stated for a unit, fails; every loaded unit of a type with
// more than one unit has its size stated above.
TEST_F(ShippedSystemDatabase, EveryPairConvertsByTheRatioOfItsSizes) {
    std::map<int, int> unitsOfType;
    for (const tUnit& unit : gaUnits) ++unitsOfType[unit.Type];
    for (const tUnit& unit : gaUnits) {
        if (unitsOfType[unit.Type] > 1) {
            EXPECT_NE(sizeOf(unit.ID), nullptr) << unit.ID;
        }
    }
    int pairs = 0;
    for (const UnitSize& a : kUnitSizes) {
        for (const UnitSize& b : kUnitSizes) {
            if (a.id == b.id || std::string(a.group) != b.group) continue;
            const double expected = a.size / b.size;
            EXPECT_NEAR(mnFctGetConversionFactor(a.id, b.id), expected, 1e-12 * expected)
                << a.id << " -> " << b.id;
            ++pairs;
        }
    }
    // n (n - 1) ordered pairs per group: 6 + 12 + 12 + 30 + 12 + 30 + 2 + 2 + 20 + 30 + 56 + 2 +
    // 12 + 2 + 2.
    EXPECT_EQ(pairs, 230);
    // Each unit against the basic unit of its type.
    for (const UnitSize& unit : kUnitSizes) {
        if (std::string(unit.group) == "mm/rev") continue;
        int type = -1;
        EXPECT_NEAR(mnFctGetBasicUnitFactor(type, unit.id), unit.size, 1e-12 * unit.size)
            << unit.id;
    }
}

// A stored unit choice is a position in the list of its type and class: the lists keep their
// order.
TEST_F(ShippedSystemDatabase, UnitListsKeepTheirOrder) {
    const std::map<std::pair<int, std::string>, std::vector<int>> expected = {
        {{2, "NA"}, {1, 2, 3}},
        {{3, "M"}, {7, 6}},
        {{3, "EE"}, {8, 9}},
        {{5, "NA"}, {10, 11, 12, 14}},
        {{6, "M"}, {13, 18, 15}},
        {{6, "EE"}, {19, 20, 21}},
        {{8, "NA"}, {26, 27, 28, 30}},
        {{9, "M"}, {29, 33, 31}},
        {{9, "EE"}, {34, 35, 36}},
        {{10, "M"}, {41, 43}},
        {{10, "EE"}, {45, 47}},
        {{11, "M"}, {51, 49, 50}},
        {{11, "EE"}, {52, 53}},
        {{12, "M"}, {55, 58, 81}},
        {{12, "EE"}, {56, 57, 80}},
        {{13, "M"}, {59, 94, 95}},
        {{13, "EE"}, {60, 61, 96, 97, 98}},
        {{14, "M"}, {62}},
        {{14, "EE"}, {63}},
        {{15, "NA"}, {64}},
        {{16, "NA"}, {66}},
        {{17, "M"}, {68, 69}},
        {{17, "EE"}, {71, 70}},
        {{18, "M"}, {72}},
        {{18, "EE"}, {73}},
        {{19, "NA"}, {74}},
        {{20, "NA"}, {75}},
        {{21, "NA"}, {76}},
        {{22, "NA"}, {77, 78}}};
    std::map<std::pair<int, std::string>, std::vector<int>> lists;
    for (const tUnit& unit : gaUnits) lists[{unit.Type, unit.Class}].push_back(unit.ID);
    EXPECT_EQ(lists, expected);
    // The position of each in its list is what mnFctFindUnit answers for it.
    for (const auto& [key, ids] : expected)
        for (int position = 0; position < static_cast<int>(ids.size()); ++position)
            EXPECT_EQ(mnFctFindUnit(key.first, position, key.second), ids[position]);
}

}  // namespace
