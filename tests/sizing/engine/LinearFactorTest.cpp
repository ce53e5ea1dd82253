#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "common/basUnitChoices.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basLinearFactor.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basUnitConversion.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace linear_factor_test {

namespace {

using engine_testing::SystemData;

constexpr double kPi = 3.14159265358979;

struct FactorCase {
    const char* name;
    int type;
    int slot;  // the pitch or diameter slot
    int unit;  // its display unit
    double value;
    int idlerUnit;  // conveyors: the unit of the idler diameter (slot 3)
    double factor;
    int factorUnit;
    double basicFactor;  // in rev/mm, the basic pitch unit
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

class RevolutionsPerLength
    : public ::testing::TestWithParam<std::tuple<SystemData::Source, FactorCase>> {
  protected:
    SystemData data{std::get<0>(GetParam())};
};

TEST_P(RevolutionsPerLength, FromPitchOrDiameter) {
    ASSERT_TRUE(data.loaded());
    const FactorCase& c = std::get<1>(GetParam());
    tMechanism mechanism;
    mSubInitMechanism(mechanism, c.type);
    tParameter& entry = mechanism.MechanismData[static_cast<std::size_t>(c.slot)];
    mSubConvertParameterUnit(entry, c.unit);
    entry.Data = c.value;
    if (c.type == kConveyor) mSubConvertParameterUnit(mechanism.MechanismData[3], c.idlerUnit);

    double factor = 0;
    int unit = 0;
    ASSERT_TRUE(mbFctGetMechanismLinearFactor(mechanism, factor, unit, false));
    EXPECT_NEAR(factor, c.factor, 1e-12 * c.factor);
    EXPECT_EQ(unit, c.factorUnit);
    ASSERT_TRUE(mbFctGetMechanismLinearFactor(mechanism, factor, unit, true));
    EXPECT_NEAR(factor, c.basicFactor, 1e-12 * c.basicFactor);
    EXPECT_EQ(unit, 43);
}

// Units: 7 mm, 8 in; 41 mm/rev, 43 rev/mm, 45 in/rev, 47 rev/in (1 rev/in = 1/25.4 rev/mm).
INSTANTIATE_TEST_SUITE_P(
    Cases, RevolutionsPerLength,
    ::testing::Combine(
        ::testing::Values(SystemData::Source::Fixture, SystemData::Source::Shipped),
        ::testing::Values(
            FactorCase{"leadscrew_5_mm_per_rev", kLeadscrew, 3, 41, 5, 0, 0.2, 43, 0.2},
            FactorCase{"leadscrew_0_2_rev_per_mm", kLeadscrew, 3, 43, 0.2, 0, 0.2, 43, 0.2},
            FactorCase{"leadscrew_0_5_in_per_rev", kLeadscrew, 3, 45, 0.5, 0, 2, 47, 2 / 25.4},
            FactorCase{"leadscrew_4_rev_per_in", kLeadscrew, 3, 47, 4, 0, 4, 47, 4 / 25.4},
            FactorCase{"rack_100_mm_per_rev", kRackPinion, 5, 41, 100, 0, 0.01, 43, 0.01},
            FactorCase{"rack_4_in_per_rev", kRackPinion, 5, 45, 4, 0, 0.25, 47, 0.25 / 25.4},
            FactorCase{"actuator_10_mm_per_rev", kLinearActuator, 2, 41, 10, 0, 0.1, 43, 0.1},
            FactorCase{"actuator_2_rev_per_in", kLinearActuator, 2, 47, 2, 0, 2, 47, 2 / 25.4},
            // One pulley revolution moves the belt by the circumference pi x D.
            FactorCase{"conveyor_50_mm", kConveyor, 0, 7, 50, 7, 1 / (kPi * 50), 43,
                       1 / (kPi * 50)},
            FactorCase{"conveyor_2_in", kConveyor, 0, 8, 2, 8, 1 / (kPi * 2), 47,
                       1 / (kPi * 2) / 25.4},
            // Pulley and idlers in different units: the pulley in the basic length, 2 in = 50.8 mm,
            // so revolutions per mm.
            FactorCase{"conveyor_2_in_idlers_in_mm", kConveyor, 0, 8, 2, 7, 1 / (kPi * 50.8), 43,
                       1 / (kPi * 50.8)})),
    [](const auto& info) {
        return std::string(engine_testing::sourceName(std::get<0>(info.param))) + "_" +
               std::get<1>(info.param).name;
    });

class LinearFactor : public ::testing::Test {
  protected:
    void SetUp() override { mSubClearAllAxes(); }
    void TearDown() override { mSubClearAllAxes(); }
    SystemData data;
};

TEST_F(LinearFactor, RollsAndWindersUseTheirDiameterInItsDisplayUnit) {
    struct Roll {
        int type;
        int slot;
    };
    for (const Roll roll :
         {Roll{kNipRoll, 0}, Roll{kCenterDrivenWinder, 0}, Roll{kSurfaceDrivenWinder, 5}}) {
        tMechanism mechanism;
        mechanism.Identifier = roll.type;
        tParameter& diameter = mechanism.MechanismData[static_cast<std::size_t>(roll.slot)];
        diameter.UnitType = 3;
        diameter.UnitID = 8;
        diameter.Factor = 25.4;
        diameter.Data = 4;
        double factor = 0;
        int unit = 0;
        EXPECT_TRUE(mbFctGetMechanismLinearFactor(mechanism, factor, unit, false));
        EXPECT_NEAR(factor, 1 / (kPi * 4), 1e-15);
        EXPECT_EQ(unit, 47);
    }
}

TEST_F(LinearFactor, ZeroPitchOrDiameterGivesZero) {
    tMechanism screw;
    mSubInitMechanism(screw, kLeadscrew);
    mSubConvertParameterUnit(screw.MechanismData[3], 41);
    double factor = -5;
    int unit = 0;
    EXPECT_TRUE(mbFctGetMechanismLinearFactor(screw, factor, unit, false));
    EXPECT_EQ(factor, 0);
    EXPECT_EQ(unit, 41);

    mSubAddAxis(1);
    mSubAppendMechanism(1, kConveyor);
    EXPECT_FALSE(mbFctGetLinearFactor(1, factor, unit, true));
    EXPECT_EQ(factor, 0);
    EXPECT_EQ(unit, 43);
}

TEST_F(LinearFactor, RotaryLoadSideOrNoChainHasNone) {
    double factor = 0;
    int unit = 0;
    mSubAddAxis(1);
    EXPECT_FALSE(mbFctGetLinearFactor(1, factor, unit, false));
    EXPECT_EQ(factor, -1);
    EXPECT_EQ(mnFctGetLoadSideLinearFactor(gaAxes[0]), 0);

    mSubAppendMechanism(1, kGearbox);
    EXPECT_FALSE(mbFctGetLinearFactor(1, factor, unit, false));
    EXPECT_EQ(factor, -1);
    EXPECT_EQ(unit, -1);
    EXPECT_EQ(mnFctGetLoadSideLinearFactor(gaAxes[0]), -1);

    EXPECT_FALSE(mbFctGetLinearFactor(8, factor, unit, false));
    EXPECT_EQ(factor, -1);
}

TEST_F(LinearFactor, LoadSideMechanismDecides) {
    mSubAddAxis(1);
    mSubAppendMechanism(1, kGearbox);
    mSubAppendMechanism(1, kLeadscrew);
    tMechanism screw;
    mnFctGetMechanism(1, 1, screw);
    mSubConvertParameterUnit(screw.MechanismData[3], 45);
    screw.MechanismData[3].Data = 0.2;  // in/rev: 5 rev/in
    mSubSetMechanism(1, 1, screw);
    double factor = 0;
    int unit = 0;
    EXPECT_TRUE(mbFctGetLinearFactor(1, factor, unit, false));
    EXPECT_DOUBLE_EQ(factor, 5);
    EXPECT_EQ(unit, 47);
    EXPECT_DOUBLE_EQ(mnFctGetLoadSideLinearFactor(gaAxes[0]), 5 / 25.4);
}

}  // namespace

}  // namespace linear_factor_test
