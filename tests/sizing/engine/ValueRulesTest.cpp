// The values no part can have, by what a parameter stands for, and the figures of a walk that
// no later calculation can carry.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "sizing/engine/ValueRules.h"
#include "tests/sizing/engine/ChainTestSupport.h"

namespace value_rules_test {

namespace {

using chain_testing::basic;
using chain_testing::mechanism;

struct FaultCase {
    std::string name;
    tMechanism mechanism;
    int slot;
    double value;  // in the slot's own unit
    ValueFault expected;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// A winder whose roll is 100 mm across, its support rollers 50 mm; the inner diameters are given
// per case.
tMechanism winder(int type, double rollInner, double rollerInner) {
    return mechanism(type, {{0, 100}, {1, rollInner}, {5, 50}, {6, rollerInner}});
}

// The same roll with its outer diameter shown in cm (10 mm each): 10 cm = 100 mm.
tMechanism winderInCentimetres(double rollInner) {
    tMechanism m = winder(kCenterDrivenWinder, rollInner, 0);
    m.MechanismData[0] = basic(10);
    m.MechanismData[0].Factor = 10;
    return m;
}

class MechanismValueFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(MechanismValueFault, IsFoundByWhatTheParameterStandsFor) {
    const FaultCase& c = GetParam();
    EXPECT_EQ(mechanismValueFault(c.mechanism, c.slot, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MechanismValueFault,
    ::testing::Values(
        // The roll's inner diameter against its outer one, whichever is entered second.
        FaultCase{"WinderRollInnerLarger", winder(kCenterDrivenWinder, 0, 0), 1, 200,
                  ValueFault::InnerBeyondOuter},
        FaultCase{"WinderRollOuterSmaller", winder(kCenterDrivenWinder, 200, 0), 0, 100,
                  ValueFault::OuterBelowInner},
        FaultCase{"WinderRollInnerSmaller", winder(kCenterDrivenWinder, 0, 0), 1, 76,
                  ValueFault::None},
        // A thin shell is a part; only a negative wall is not.
        FaultCase{"WinderRollInnerEqual", winder(kCenterDrivenWinder, 0, 0), 1, 100,
                  ValueFault::None},
        // An outer diameter not yet entered leaves the inner one free.
        FaultCase{"WinderRollOuterNotEntered", mechanism(kCenterDrivenWinder, {}), 1, 200,
                  ValueFault::None},
        FaultCase{"SurfaceWinderRollerInnerLarger", winder(kSurfaceDrivenWinder, 0, 0), 6, 60,
                  ValueFault::InnerBeyondOuter},
        FaultCase{"NipRollDrivenRollerOuterSmaller", winder(kNipRoll, 0, 40), 5, 30,
                  ValueFault::OuterBelowInner},
        // Compared in the basic unit: 120 mm is more than 10 cm.
        FaultCase{"OuterInAnotherUnit", winderInCentimetres(0), 1, 120,
                  ValueFault::InnerBeyondOuter},
        FaultCase{"OuterInAnotherUnitLarger", winderInCentimetres(0), 1, 90, ValueFault::None},
        FaultCase{"CouplingInnerLarger", mechanism(kCoupling, {{0, 30}}), 1, 31,
                  ValueFault::InnerBeyondOuter},
        FaultCase{"BrakeInnerLarger", mechanism(kBrake, {{1, 80}}), 2, 90,
                  ValueFault::InnerBeyondOuter},
        FaultCase{"GearedTableHoleLarger", mechanism(kRotaryTableWithGear, {{5, 120}}), 6, 130,
                  ValueFault::InnerBeyondOuter},
        FaultCase{"GearedTableDiskHoleLarger", mechanism(kRotaryTableWithGear, {{14, 300}}), 15,
                  310, ValueFault::InnerBeyondOuter},
        // Efficiencies: at most 100 %; 0 stands for 100 %.
        FaultCase{"LeadscrewEfficiencyAbove", mechanism(kLeadscrew, {}), 4, 150,
                  ValueFault::EfficiencyAbove100},
        FaultCase{"GearboxEfficiencyFull", mechanism(kGearbox, {}), 0, 100, ValueFault::None},
        FaultCase{"GearboxEfficiencyZero", mechanism(kGearbox, {}), 0, 0, ValueFault::None},
        FaultCase{"RightAngleGearboxEfficiencyAbove", mechanism(kRightAngleGearbox, {}), 0, 100.5,
                  ValueFault::EfficiencyAbove100},
        FaultCase{"GenericEfficiencyAbove", mechanism(kGenericMechanism, {}), 3, 101,
                  ValueFault::EfficiencyAbove100},
        FaultCase{"BeltEfficiencyAbove", mechanism(kBeltPulley, {}), 10, 120,
                  ValueFault::EfficiencyAbove100},
        FaultCase{"ConveyorEfficiencyAbove", mechanism(kConveyor, {}), 7, 120,
                  ValueFault::EfficiencyAbove100},
        FaultCase{"RackEfficiencyAbove", mechanism(kRackPinion, {}), 6, 120,
                  ValueFault::EfficiencyAbove100},
        FaultCase{"RotaryTableEfficiencyAbove", mechanism(kRotaryTable, {}), 0, 120,
                  ValueFault::EfficiencyAbove100},
        FaultCase{"GearedTableEfficiencyAbove", mechanism(kRotaryTableWithGear, {}), 12, 120,
                  ValueFault::EfficiencyAbove100},
        FaultCase{"GearsEfficiencyAbove", mechanism(kGears, {}), 11, 120,
                  ValueFault::EfficiencyAbove100},
        FaultCase{"ServoReducerEfficiencyAbove", mechanism(kRightAngleServoReducer, {}), 3, 120,
                  ValueFault::EfficiencyAbove100},
        FaultCase{"ActuatorEfficiencyAbove", mechanism(kFestoDgeLinearActuator, {}), 3, 120,
                  ValueFault::EfficiencyAbove100},
        // The servo reducer's ratio sits where the gearbox has its efficiency: no efficiency.
        FaultCase{"ServoReducerRatio", mechanism(kServoReducer, {}), 0, 150, ValueFault::None},
        // Counts: whole numbers of 0 or more.
        FaultCase{"LoadPulleysHalf", mechanism(kBeltPulley, {}), 4, 1.5, ValueFault::CountNotWhole},
        FaultCase{"LoadPulleysTwo", mechanism(kBeltPulley, {}), 4, 2, ValueFault::None},
        FaultCase{"IdlerPulleysHalf", mechanism(kConveyor, {}), 2, 0.5, ValueFault::CountNotWhole},
        FaultCase{"SupportRollersNegative", mechanism(kCenterDrivenWinder, {}), 4, -1,
                  ValueFault::CountNotWhole},
        FaultCase{"DrivenRollersHalf", mechanism(kNipRoll, {}), 4, 2.5, ValueFault::CountNotWhole},
        FaultCase{"DriverTeethFraction", mechanism(kGears, {}), 4, 20.5, ValueFault::CountNotWhole},
        FaultCase{"DrivenTeethFraction", mechanism(kGears, {}), 9, 60.1, ValueFault::CountNotWhole},
        FaultCase{"GearedTableTeethFraction", mechanism(kRotaryTableWithGear, {}), 10, 60.1,
                  ValueFault::CountNotWhole},
        // A friction coefficient is no count.
        FaultCase{"ConveyorFriction", mechanism(kConveyor, {}), 6, 0.15, ValueFault::None}),
    [](const auto& info) { return info.param.name; });

// The hollow cylinder load: 1 inner diameter, 2 outer diameter.
TEST(LoadValueFault, TheHollowCylindersInnerDiameterStaysInsideItsOuter) {
    tAxis axis;
    axis.LoadIdentifier = kHollowCylinderLoad;
    axis.LoadDataNumber = 5;
    for (tParameter& p : axis.LoadData) p = basic(0);
    axis.LoadData[2] = basic(100);
    EXPECT_EQ(loadValueFault(axis, 1, 120), ValueFault::InnerBeyondOuter);
    EXPECT_EQ(loadValueFault(axis, 1, 80), ValueFault::None);
    axis.LoadData[1] = basic(80);
    EXPECT_EQ(loadValueFault(axis, 2, 60), ValueFault::OuterBelowInner);
    EXPECT_EQ(loadPairedSlot(kHollowCylinderLoad, 1), 2);
    // A solid cylinder has one diameter.
    axis.LoadIdentifier = kSolidCylinderLoad;
    EXPECT_EQ(loadValueFault(axis, 1, 500), ValueFault::None);
    EXPECT_EQ(loadPairedSlot(kSolidCylinderLoad, 1), -1);
}

TEST(AxisHasImpossibleValue, LooksAtEveryMechanismAndTheLoad) {
    tAxis axis = chain_testing::chainRecord(
        {mechanism(kGearbox, {{0, 95}, {2, 5}}), winder(kCenterDrivenWinder, 76, 40)});
    EXPECT_FALSE(axisHasImpossibleValue(axis));
    axis.Mechanisms[1].MechanismData[6] = basic(60);
    EXPECT_TRUE(axisHasImpossibleValue(axis));
    axis.Mechanisms[1].MechanismData[6] = basic(40);
    axis.Mechanisms[0].MechanismData[0] = basic(150);
    EXPECT_TRUE(axisHasImpossibleValue(axis));
    axis.Mechanisms[0].MechanismData[0] = basic(95);
    chain_testing::setWeightLoad(axis, 10);
    axis.LoadIdentifier = kHollowCylinderLoad;
    axis.LoadDataNumber = 5;
    axis.LoadData[1] = basic(120);
    axis.LoadData[2] = basic(100);
    EXPECT_TRUE(axisHasImpossibleValue(axis));
}

struct BeyondCase {
    std::string name;
    void (*spoil)(tAxis&);
    FiguresBeyond::Where where;
    int mechanism;
};

void PrintTo(const BeyondCase& c, std::ostream* os) { *os << c.name; }

class FiguresBeyondCalculation : public ::testing::TestWithParam<BeyondCase> {};

// A walk's figures of two mechanisms and their load; one figure spoilt per case.
TEST_P(FiguresBeyondCalculation, NamesWhereTheWalkFirstRanBeyond) {
    tAxis axis = chain_testing::chainRecord(
        {mechanism(kGearbox, {{2, 5}}), mechanism(kGearbox, {{2, 2}})}, 100);
    axis.MaxLoadVelocity.Value = 10;
    axis.Results[0].Value = 100;
    const FiguresBeyond clean = figuresBeyondCalculation(axis);
    EXPECT_EQ(clean.where, FiguresBeyond::Where::Nowhere);
    GetParam().spoil(axis);
    const FiguresBeyond found = figuresBeyondCalculation(axis);
    EXPECT_EQ(found.where, GetParam().where);
    EXPECT_EQ(found.mechanism, GetParam().mechanism);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, FiguresBeyondCalculation,
    ::testing::Values(
        BeyondCase{"InfiniteAcceleration",
                   [](tAxis& a) { a.MaxLoadAcceleration.Value = kInfinity; },
                   FiguresBeyond::Where::Profile, -1},
        BeyondCase{"NaNLoadInertia", [](tAxis& a) { a.LoadInertia.Value = std::nan(""); },
                   FiguresBeyond::Where::Load, -1},
        // The load side first: the mechanism behind carries it on.
        BeyondCase{"LoadSideMechanism",
                   [](tAxis& a) {
                       a.Mechanisms[1].Results[1].Value = 1e160;
                       a.Mechanisms[0].Results[1].Value = 1e158;
                   },
                   FiguresBeyond::Where::Mechanism, 1},
        BeyondCase{"PeakAtTheMotor", [](tAxis& a) { a.Mechanisms[0].Results[3].Value = -1e101; },
                   FiguresBeyond::Where::Mechanism, 0},
        // At the limit a figure is still one to calculate with.
        BeyondCase{"AtTheLimit", [](tAxis& a) { a.Mechanisms[0].Results[3].Value = 1e100; },
                   FiguresBeyond::Where::Nowhere, -1},
        BeyondCase{"AtTheMotorShaft", [](tAxis& a) { a.Results[1].Value = kInfinity; },
                   FiguresBeyond::Where::Mechanism, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace

}  // namespace value_rules_test
