#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "sizing/foundation/basIniFile.h"
#include "tests/sizing/engine/ChainTestSupport.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace stage_rules_test {

// The rules the stages share and their checks, each on one stage run on its own. Units as in
// the hand-calculated cases: mm, N, g/cm³, chain scale (N mm, 1000 x kg m²), rev/s.

namespace {

using namespace chain_testing;

const Handed kLoadSide{2000, 10, 5, 50};

std::vector<int> warningNumbers(const tAxis& axis) {
    std::vector<int> numbers;
    for (const tAxisWarning& w : axis.Warnings) numbers.push_back(w.MessageNumber);
    return numbers;
}

// The warning options at their defaults for every test, whatever a test changes.
class StageRules : public ::testing::Test {
  protected:
    void SetUp() override {
        gdTerminalVelocityWarning = 98;
        gdTravelRangeWarning = 95;
    }
    void TearDown() override { SetUp(); }
};

TEST_F(StageRules, AnEfficiencyOfZeroCountsAsFullEfficiency) {
    // Ratio 10, own 1e-4 (0.1): J = 10 / 100 + 0.1, T = 2000 / 10, speeds times 10.
    tAxis axis = chainRecord({mechanism(kGearbox, {{1, 1e-4}, {2, 10}})});
    const Handed out = runStage(axis, 0, kLoadSide);
    EXPECT_NEAR(out.inertia, 0.2, near(0.2));
    EXPECT_NEAR(out.torque, 200, near(200));
    EXPECT_NEAR(out.velocity, 50, near(50));
    EXPECT_NEAR(out.acceleration, 500, near(500));
}

TEST_F(StageRules, ALowerEfficiencyRaisesInertiaAndTorqueAtTheMotor) {
    // 80 %: J = 10 / 100 / 0.8 + 0.1 = 0.225, T = 2000 / 8 = 250.
    tAxis axis = chainRecord({mechanism(kGearbox, {{0, 80}, {1, 1e-4}, {2, 10}})});
    const Handed out = runStage(axis, 0, kLoadSide);
    EXPECT_NEAR(out.inertia, 0.225, near(0.225));
    EXPECT_NEAR(out.torque, 250, near(250));
}

// A ratio, lead or diameter of 0 reflects nothing from the load side; the stage's own
// contributions stay and nothing becomes infinite.
struct ZeroCase {
    std::string name;
    tMechanism mechanism;
    double loadWeight;
    Handed out;
};

void PrintTo(const ZeroCase& c, std::ostream* os) { *os << c.name; }

std::vector<ZeroCase> zeroCases() {
    tMechanism leadscrew = steelLeadscrew();
    leadscrew.MechanismData[3] = pitch(0, 41, -1);
    leadscrew.MechanismData[6] = basic(0.2);    // preload
    leadscrew.MechanismData[10] = basic(1e-4);  // added inertia
    tMechanism actuator = mechanism(kLinearActuator, {{0, 3e-5}, {1, 1000}, {4, 0.1}, {9, 5}});
    actuator.MechanismData[2] = pitch(0, 41, -1);
    return {
        // Own inertia 0.1 alone; no torque passes a gearbox without a ratio.
        {"GearboxWithoutRatio", mechanism(kGearbox, {{1, 1e-4}}), 0, {0, 0.1, 0, 0}},
        // The internal losses (50 N mm) remain.
        {"ServoReducerWithoutRatio",
         mechanism(kServoReducer, {{1, 1e-4}, {2, 0.05}}),
         0,
         {50, 0.1, 0, 0}},
        // No teeth, diameters or ratio: only the added torque 300 N mm.
        {"GearsWithoutRatio", mechanism(kGears, {{12, 0.3}}), 0, {300, 0, 0, 0}},
        {"GearedTableWithoutRatio",
         mechanism(kRotaryTableWithGear, {{13, 0.3}}),
         0,
         {300, 0, 0, 0}},
        {"RotaryTableWithoutRatio", mechanism(kRotaryTable, {{1, 1e-4}}), 0, {0, 0.1, 0, 0}},
        // Screw π 10⁴ 500 ρ' / 2g = 0.0616745026 plus the added 0.1 turn with the motor;
        // without a lead the load passes no torque, preload included.
        {"LeadscrewWithoutLead", leadscrew, 980.665, {0, 0.1616745026, 5, 50}},
        {"ActuatorWithoutLead", actuator, 980.665, {0, 0.03, 5, 50}},
        // Both pulley diameters 0 give ratio 1: the load passes at full efficiency.
        {"BeltWithoutDiameters", mechanism(kBeltPulley, {}), 0, {2000, 10, 5, 50}},
    };
}

class ZeroDivisor : public ::testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroDivisor, ReflectsNothingAndStaysFinite) {
    const ZeroCase& c = GetParam();
    tAxis axis = chainRecord({c.mechanism}, c.loadWeight);
    const Handed out = runStage(axis, 0, kLoadSide);
    EXPECT_NEAR(out.torque, c.out.torque, near(c.out.torque));
    EXPECT_NEAR(out.inertia, c.out.inertia, near(c.out.inertia));
    EXPECT_NEAR(out.velocity, c.out.velocity, near(c.out.velocity));
    EXPECT_NEAR(out.acceleration, c.out.acceleration, near(c.out.acceleration));
    for (const tQuantity& result : axis.Mechanisms[0].Results)
        EXPECT_TRUE(std::isfinite(result.Value));
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroDivisor, ::testing::ValuesIn(zeroCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(StageRules, GenericWithoutRatioPassesTheLoadTorqueWithoutItsEfficiency) {
    // 50 %: J = 10 / 0.5 = 20, T = 2000 + 0 (added), speeds unchanged.
    tAxis axis = chainRecord({mechanism(kGenericMechanism, {{3, 50}})});
    const Handed out = runStage(axis, 0, kLoadSide);
    EXPECT_NEAR(out.inertia, 20, near(20));
    EXPECT_NEAR(out.torque, 2000, near(2000));
    EXPECT_NEAR(out.velocity, 5, near(5));
}

// The band between an entered and a computed weight: within 1 % of the entered one the entry
// is used, beyond it the computed one with the stage's warning.
struct BandCase {
    std::string name;
    int type;
    double enteredFactor;  // entered weight as a multiple of the computed one
    double usedFactor;     // weight used, as a multiple of the computed one
    std::vector<int> warnings;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

// Disk 100 x 20 steel (W = 12.09646689 N, J = W 50² / 2g) and coupling 50/10 x 60 steel
// (W = 8.709456163 N, J = W (25² + 5²) / 2g); the entered weight sits in slot 2 or 3.
tMechanism bandMechanism(int type, double weight) {
    if (type == kDisk) return mechanism(kDisk, {{0, 100}, {1, 20}, {2, weight}, {3, 7.85}});
    return mechanism(kCoupling, {{0, 50}, {1, 10}, {2, 60}, {3, weight}, {4, 7.85}});
}

double bandComputedWeight(int type) { return type == kDisk ? 12.09646689 : 8.709456163; }
double bandInertiaPerWeight(int type) {
    return type == kDisk ? 2500 / 19613.4 : (625.0 + 25.0) / 19613.4;
}

class WeightBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(WeightBand, EntryWithinOnePercentWinsOtherwiseTheComputedWeight) {
    const BandCase& c = GetParam();
    const double computed = bandComputedWeight(c.type);
    tAxis axis = chainRecord({bandMechanism(c.type, computed * c.enteredFactor)});
    const Handed out = runStage(axis, 0, kLoadSide);
    const double expected = 10 + computed * c.usedFactor * bandInertiaPerWeight(c.type);
    EXPECT_NEAR(out.inertia, expected, 1e-8 * expected);
    EXPECT_EQ(warningNumbers(axis), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeightBand,
    ::testing::Values(BandCase{"DiskComputed", kDisk, 0, 1, {}},
                      BandCase{"DiskHalfPercentAbove", kDisk, 1.005, 1.005, {}},
                      BandCase{"DiskTwoPercentAbove", kDisk, 1.02, 1, {172}},
                      BandCase{"CouplingOnePercentAbove", kCoupling, 1.0099, 1.0099, {}},
                      BandCase{"CouplingOneAndAHalfPercentAbove", kCoupling, 1.015, 1, {485}}),
    [](const auto& info) { return info.param.name; });

TEST_F(StageRules, MissingDimensionsAndWeightRaiseIncompleteData) {
    tAxis disk = chainRecord({mechanism(kDisk, {})});
    EXPECT_NEAR(runStage(disk, 0, kLoadSide).inertia, 10, near(10));
    EXPECT_EQ(warningNumbers(disk), std::vector<int>{173});

    tAxis coupling = chainRecord({mechanism(kCoupling, {})});
    runStage(coupling, 0, kLoadSide);
    EXPECT_EQ(warningNumbers(coupling), std::vector<int>{486});
}

TEST_F(StageRules, TwoInconsistentDisksListTwoWarningsWithTheirIndices) {
    const tMechanism disk = mechanism(kDisk, {{0, 100}, {1, 20}, {2, 20}, {3, 7.85}});
    tAxis axis = chainRecord({disk, disk});
    seed(kLoadSide);
    mSubCalculateMechanismStage(axis, 1, true, true, true);
    mSubCalculateMechanismStage(axis, 0, true, true, true);
    ASSERT_EQ(countOf(axis.Warnings), 2);
    EXPECT_EQ(axis.Warnings[0].MechanismIndex, 1);
    EXPECT_EQ(axis.Warnings[1].MechanismIndex, 0);
    EXPECT_EQ(axis.Warnings[0].MessageNumber, 172);
    EXPECT_EQ(axis.Warnings[0].MechanismTextID, 1000 + kDisk);
}

TEST_F(StageRules, BeltPulleyWarningsComeMotorPulleyFirst) {
    // Motor pulley weight entered far off (404), load pulley without any data (407).
    tAxis axis =
        chainRecord({mechanism(kBeltPulley, {{0, 40}, {1, 100}, {2, 20}, {3, 7.85}, {4, 1}})});
    runStage(axis, 0, kLoadSide);
    EXPECT_EQ(warningNumbers(axis), (std::vector<int>{404, 407}));
}

TEST_F(StageRules, GearsCheckTheirRatioAgainstTheTeeth) {
    // 20:60 teeth make 3.
    tAxis consistent = chainRecord({steelGears(3, 98)});
    EXPECT_NEAR(runStage(consistent, 0, kLoadSide).velocity, 15, near(15));
    EXPECT_TRUE(consistent.Warnings.empty());

    tAxis off = chainRecord({steelGears(3.1, 98)});
    EXPECT_NEAR(runStage(off, 0, kLoadSide).velocity, 15, near(15));  // the teeth win
    EXPECT_EQ(warningNumbers(off), std::vector<int>{571});

    tAxis nothing = chainRecord({mechanism(kGears, {})});
    runStage(nothing, 0, kLoadSide);
    EXPECT_EQ(warningNumbers(nothing), (std::vector<int>{572, 575, 577}));
}

TEST_F(StageRules, GearedTableTakesAnEnteredRatioAsItStands) {
    // Ratio 4 against 20:60 teeth: used as entered, without a warning.
    tAxis axis = chainRecord({gearedTable(4)});
    EXPECT_NEAR(runStage(axis, 0, kLoadSide).velocity, 20, near(20));
    EXPECT_TRUE(axis.Warnings.empty());
}

TEST_F(StageRules, BrakeKeepsItsEnteredInertiaAgainstItsWeight) {
    // Ring 50/10 x 20 steel: W = π 20 ρ' (25² - 5²) = 2.903152054 N, J = W 650 / 2g =
    // 0.09621222406. An entered 1e-4 kg m² (0.1) lies within 1 % and loses to it; 2e-4 wins.
    const std::vector<std::pair<int, double>> ring = {{1, 50}, {2, 10}, {3, 20}, {5, 7.85}};
    auto brake = [&](double inertia, double weight) {
        tMechanism m = mechanism(kBrake, {{0, inertia}, {4, weight}});
        for (const auto& [k, v] : ring) m.MechanismData[k] = basic(v);
        return chainRecord({m});
    };
    tAxis within = brake(0.0000962, 0);
    EXPECT_NEAR(runStage(within, 0, kLoadSide).inertia, 10.09621222406, 1e-9);
    EXPECT_TRUE(within.Warnings.empty());

    tAxis entered = brake(2e-4, 0);
    EXPECT_NEAR(runStage(entered, 0, kLoadSide).inertia, 10.2, near(10.2));
    EXPECT_EQ(warningNumbers(entered), std::vector<int>{629});

    // A weight 10 % off with no inertia: the computed weight and its inertia.
    tAxis weightOff = brake(0, 2.903152054 * 1.1);
    EXPECT_NEAR(runStage(weightOff, 0, kLoadSide).inertia, 10.09621222406, 1e-9);
    EXPECT_EQ(warningNumbers(weightOff), std::vector<int>{627});

    tAxis nothing = chainRecord({mechanism(kBrake, {})});
    runStage(nothing, 0, kLoadSide);
    EXPECT_EQ(warningNumbers(nothing), std::vector<int>{628});
}

TEST_F(StageRules, ServoReducerAtTheLoadStoresNoOutputTorqueButChecksItsSpeed) {
    // Maximum input speed 20 rev/s; ratio 5 x 5 rev/s = 25 exceeds it. The ratings are tiny,
    // yet with nothing behind the reducer there is no output torque to check.
    tAxis axis = chainRecord({mechanism(kServoReducer, {{0, 5}, {5, 1e-9}, {6, 1e-9}, {7, 20}})});
    runStage(axis, 0, kLoadSide);
    EXPECT_EQ(warningNumbers(axis), std::vector<int>{611});
    EXPECT_EQ(axis.Mechanisms[0].Results[5].Value, 0);
    EXPECT_EQ(axis.Mechanisms[0].Results[6].Value, 0);
}

struct TerminalCase {
    std::string name;
    double velocity;  // rev/s into the stage
    double option;    // gdTerminalVelocityWarning
    std::vector<int> warnings;
};

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }

// The terminal velocity's unit is looked up in the shipped unit list.
class TerminalVelocity : public StageRules, public ::testing::WithParamInterface<TerminalCase> {
  protected:
    engine_testing::SystemData data_{engine_testing::SystemData::Source::Shipped};
};

// A leadscrew of lead 10 mm/rev whose terminal velocity is 100 mm/s, that is 10 rev/s.
TEST_P(TerminalVelocity, WarnsAboveAndCloseToTheLimit) {
    ASSERT_TRUE(data_.loaded());
    const TerminalCase& c = GetParam();
    gdTerminalVelocityWarning = c.option;
    tMechanism screw = mechanism(kLeadscrew, {});
    screw.MechanismData[3] = pitch(10, 41, -1);
    screw.MechanismData[11] = pitch(100, 13, 1);  // mm/s
    tAxis axis = chainRecord({screw});
    runStage(axis, 0, {0, 0, c.velocity, 0});
    EXPECT_EQ(warningNumbers(axis), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Cases, TerminalVelocity,
                         ::testing::Values(TerminalCase{"Below", 9.7, 98, {}},
                                           TerminalCase{"AtTheOptionShare", 9.8, 98, {175}},
                                           TerminalCase{"Equal", 10, 98, {175}},
                                           TerminalCase{"JustAbove", 10.000001, 98, {174}},
                                           TerminalCase{"OptionOff", 12, 0, {}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StageRules, RotaryTableChecksItsInputSpeed) {
    // Ratio 5, maximum 20 rev/s at the input: 5 x 5 = 25 exceeds it.
    tAxis axis = chainRecord({mechanism(kRotaryTable, {{2, 5}, {7, 20}})});
    runStage(axis, 0, kLoadSide);
    EXPECT_EQ(warningNumbers(axis), std::vector<int>{174});
}

TEST_F(StageRules, WithoutTheLoadARotaryStageHandsOnOnlyItsOwnPart) {
    // Gearbox ratio 10, own 0.1, as the load-side stage of a segment without the load.
    tAxis axis = chainRecord({mechanism(kGearbox, {{1, 1e-4}, {2, 10}})});
    const Handed out = runStage(axis, 0, kLoadSide, false, true, false);
    EXPECT_NEAR(out.inertia, 0.1, near(0.1));
    EXPECT_EQ(out.torque, 0);
}

TEST_F(StageRules, WithoutTheLoadALeadscrewStillMovesItsTable) {
    // Table 98.0665 N on lead 0.1 rev/mm, friction 0.1: the load's 980.665 N drop out.
    // J = 98.0665 / g / (0.1² 4π²) = 0.02533016676; T = 9.80665 / (0.1 x 2π) = 15.60776823.
    tMechanism screw = mechanism(kLeadscrew, {{5, 0.1}, {8, 98.0665}});
    screw.MechanismData[3] = pitch(10, 41, -1);
    tAxis axis = chainRecord({screw}, 980.665);
    const Handed out = runStage(axis, 0, kLoadSide, false, true, false);
    EXPECT_NEAR(out.inertia, 0.02533016676, near(0.02533016676));
    EXPECT_NEAR(out.torque, 15.60776823, near(15.60776823));
}

TEST_F(StageRules, AVerticalLeadscrewLiftsTheWholeWeightWithoutFriction) {
    // 90°: cos = 1.8e-15 leaves practically no friction; T = 980.665 / (0.1 x 2π) =
    // 1560.776823 N mm. Horizontal with friction 0.1 it is a tenth of that.
    auto screwAt = [](double angle) {
        tMechanism screw = mechanism(kLeadscrew, {{5, 0.1}, {9, angle}});
        screw.MechanismData[3] = pitch(10, 41, -1);
        return chainRecord({screw}, 980.665);
    };
    tAxis vertical = screwAt(90);
    EXPECT_NEAR(runStage(vertical, 0, kLoadSide).torque, 1560.776823, 1e-6);
    tAxis horizontal = screwAt(0);
    EXPECT_NEAR(runStage(horizontal, 0, kLoadSide).torque, 156.0776823, 1e-7);
}

// A segment without thrust forces drops the thrust from every linear stage's torque: each has
// only a thrust of 100 N, lead 10 mm/rev or pinion/pulley radius 20 mm.
TEST_F(StageRules, WithoutThrustTheLinearStagesNeedNoTorque) {
    tMechanism screw = mechanism(kLeadscrew, {{7, 100}});
    screw.MechanismData[3] = pitch(10, 41, -1);
    tMechanism actuator = mechanism(kLinearActuator, {{7, 100}, {9, 1e9}});
    actuator.MechanismData[2] = pitch(10, 41, -1);
    tMechanism dge = actuator;
    dge.Identifier = kFestoDgeLinearActuator;
    const std::vector<std::pair<tMechanism, double>> stages = {
        {screw, 100 / (0.1 * 6.28318530717958)},
        {actuator, 100 / (0.1 * 6.28318530717958)},
        {dge, 100 / (0.1 * 6.28318530717958)},
        {mechanism(kRackPinion, {{0, 40}, {8, 100}}), 2000},
        {mechanism(kConveyor, {{0, 40}, {8, 100}}), 2000}};
    for (const auto& [m, withThrust] : stages) {
        tAxis axis = chainRecord({m});
        EXPECT_NEAR(runStage(axis, 0, kLoadSide, true, true, false).torque, withThrust, 1e-9)
            << m.Identifier;
        EXPECT_EQ(runStage(axis, 0, kLoadSide, true, false, false).torque, 0) << m.Identifier;
    }
}

TEST_F(StageRules, NipRollWithEqualRollersAddsEverythingDirectly) {
    // A drive roller like the driven ones (50/40 x 500 aluminium, J = 0.489222189 each) makes
    // ratio 1: J = J1 + 2 J2 + 10.
    tMechanism nip = aluminiumNipRoll();
    for (int k = 0; k < 4; ++k) nip.MechanismData[k] = nip.MechanismData[k + 5];
    tAxis axis = chainRecord({nip});
    const double expected = 3 * 0.489222189 + 10;
    EXPECT_NEAR(runStage(axis, 0, kLoadSide).inertia, expected, 1e-8);
    // Without the load only the incoming inertia drops.
    EXPECT_NEAR(runStage(axis, 0, kLoadSide, false, true, false).inertia, expected - 10, 1e-8);
}

TEST_F(StageRules, WindersReplaceWhatTheChainCarried) {
    // One support roller: the surface winder has no other rollers, J = Jroll / 3² + Jsup.
    tMechanism surface = filmWinder(kSurfaceDrivenWinder);
    surface.MechanismData[4] = basic(1);
    tAxis axis = chainRecord({surface});
    const double expected = 712.9861273 / 9 + 15.65511005;
    EXPECT_NEAR(runStage(axis, 0, kLoadSide).inertia, expected, 1e-7);
    EXPECT_NEAR(runStage(axis, 0, {99999, 99999, 5, 50}, false).inertia, expected, 1e-7);

    // No support rollers: the center winder's roll alone, the same in results 1 and 4.
    tMechanism center = filmWinder(kCenterDrivenWinder);
    center.MechanismData[4] = basic(0);
    tAxis alone = chainRecord({center});
    EXPECT_NEAR(runStage(alone, 0, kLoadSide).inertia, 712.9861273, 1e-7);
    EXPECT_EQ(alone.Mechanisms[0].Results[1].Value, alone.Mechanisms[0].Results[4].Value);
}

TEST_F(StageRules, AMechanismWithoutAStagePassesEverythingAndKeepsItsResults) {
    tAxis axis = chainRecord({mechanism(8, {{0, 10}})});
    const Handed out = runStage(axis, 0, kLoadSide);
    EXPECT_EQ(out.torque, kLoadSide.torque);
    EXPECT_EQ(out.inertia, kLoadSide.inertia);
    EXPECT_EQ(out.velocity, kLoadSide.velocity);
    for (const tQuantity& result : axis.Mechanisms[0].Results) EXPECT_EQ(result.Value, 0);
}

TEST_F(StageRules, NoStageRunsOutsideTheChain) {
    tAxis axis = chainRecord({mechanism(kGearbox, {{2, 10}})});
    EXPECT_EQ(runStage(axis, 1, kLoadSide).velocity, kLoadSide.velocity);
    EXPECT_EQ(runStage(axis, -1, kLoadSide).velocity, kLoadSide.velocity);
    axis.Mechanisms.clear();
    EXPECT_EQ(runStage(axis, 0, kLoadSide).velocity, kLoadSide.velocity);
}

}  // namespace

}  // namespace stage_rules_test
