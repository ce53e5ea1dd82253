#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/sizing/engine/ChainTestSupport.h"

// One hand-calculated case per mechanism type. Units: lengths mm, weights N, densities g/cm³
// (times 9.81e-6 a weight per mm³), inertias and torques in the chain scale (1000 x kg m², N mm),
// velocities rev/s. π = 3.14159265358979, g = 9806.7 mm/s², 2g = 19613.4.
// The same load side enters every rotary stage: T = 2000 N mm, J = 10, v = 5 rev/s, a = 50.

namespace {

using namespace chain_testing;

struct StageCase {
    std::string name;
    tMechanism mechanism;
    double loadWeight = 0;  // N, read by the stages that carry the load themselves
    Handed in;
    Handed out;
    double ownInertia = 0;  // chain scale, stored / 1000 in result 4
};

void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

const Handed kLoadSide{2000, 10, 5, 50};

StageCase stageCase(std::string name, tMechanism m, double loadWeight, Handed in, Handed out,
                    double ownInertia) {
    return {std::move(name), std::move(m), loadWeight, in, out, ownInertia};
}

tMechanism ofType(tMechanism m, int type) {
    m.Identifier = type;
    return m;
}

std::vector<StageCase> stageCases() {
    std::vector<StageCase> cases;

    // Gearbox, ratio 10, 90 %, own 2e-4 kg m² (0.2): J = 10 / 10² / 0.9 + 0.2 = 0.3111111111,
    // T = 2000 / (10 x 0.9) = 222.2222222 (the 10:1 box at 90 % divides the torque by 9).
    const tMechanism gearbox = mechanism(kGearbox, {{0, 90}, {1, 2e-4}, {2, 10}});
    const Handed throughGearbox{222.2222222, 0.3111111111, 50, 500};
    cases.push_back(stageCase("Gearbox", gearbox, 0, kLoadSide, throughGearbox, 0.2));
    cases.push_back(stageCase("RightAngleGearbox", ofType(gearbox, kRightAngleGearbox), 0,
                              kLoadSide, throughGearbox, 0.2));

    // Servo reducer, ratio 5, own 1e-4, losses 0.1 N m (100 N mm), 95 %, no ratings:
    // J = 10 / 25 / 0.95 + 0.1 = 0.5210526316, T = 2000 / (5 x 0.95) + 100 = 521.0526316.
    const tMechanism servo = mechanism(kServoReducer, {{0, 5}, {1, 1e-4}, {2, 0.1}, {3, 95}});
    const Handed throughServo{521.0526316, 0.5210526316, 25, 250};
    cases.push_back(stageCase("ServoReducer", servo, 0, kLoadSide, throughServo, 0.1));
    cases.push_back(stageCase("RightAngleServoReducer", ofType(servo, kRightAngleServoReducer), 0,
                              kLoadSide, throughServo, 0.1));

    // Generic, own 5e-4, added 0.3 N m, ratio 4, 80 %: J = 10 / 16 / 0.8 + 0.5 = 1.28125,
    // T = 2000 / (0.8 x 4) + 300 = 925. Without a ratio: J = 10 / 0.8 + 0.5 = 13 and the
    // load torque passes without the efficiency, T = 300 + 2000.
    cases.push_back(stageCase("Generic",
                              mechanism(kGenericMechanism, {{0, 5e-4}, {1, 0.3}, {2, 4}, {3, 80}}),
                              0, kLoadSide, {925, 1.28125, 20, 200}, 0.5));
    cases.push_back(stageCase("GenericWithoutRatio",
                              mechanism(kGenericMechanism, {{0, 5e-4}, {1, 0.3}, {3, 80}}), 0,
                              kLoadSide, {2300, 13, 5, 50}, 0.5));

    // Belt and pulley, steel pulleys 40 and 120 mm: r1 = 20: W1 = π 20 ρ' 20² = 1.935434703,
    // J1 = W1 20² / 2g = 0.03947168166; r2 = 60: W2 = 17.41891233, J2 = 3.197206215; ratio 3;
    // Jbelt = 2 / (0.95 g) 20² = 0.08587040117; pulleys (1/3)² J2 / 0.95 = 0.3739422474;
    // load (1/3)² 10 / 0.95 = 1.169590643. Own 0.4992843302, handed on 1.668874973;
    // T = 2000 / (3 x 0.95) = 701.754386.
    cases.push_back(stageCase("BeltPulley", steelBeltPulley(), 0, kLoadSide,
                              {701.754386, 1.668874973, 15, 150}, 0.4992843302));

    // Steel gears with ratio 3 entered, 98 %: J1 = 0.01973584083, J2 = 1.598603107;
    // J = (J2 + 10) / 9 / 0.98 + J1 = 1.334770207, own = J2 / 9 / 0.98 + J1 = 0.2009833587;
    // T = 2000 / (0.98 x 3) = 680.2721088.
    cases.push_back(stageCase("Gears", steelGears(3, 98), 0, kLoadSide,
                              {680.2721088, 1.334770207, 15, 150}, 0.2009833587));

    // Rotary table with gear, ratio from the teeth (3): driver J1 = 0.01973584083, driven gear
    // with its bore J2 = 1.597369617, table Jd = 42.95609465, 95 %:
    // J = (10 + Jd + J2) / 9 / 0.95 + J1 = 6.400257977, own = (J2 + Jd) / 9 / 0.95 + J1 =
    // 5.230667334, T = 2000 / (0.95 x 3) = 701.754386.
    cases.push_back(stageCase("RotaryTableWithGear", gearedTable(0), 0, kLoadSide,
                              {701.754386, 6.400257977, 15, 150}, 5.230667334));

    // Coupling 50/10 mm, 60 long, steel: W = π 60 ρ' (25² - 5²) = 8.709456163,
    // Jc = W (25² + 5²) / 2g = 0.2886366722; hands on J = 10.28863667, T unchanged.
    cases.push_back(stageCase("Coupling",
                              mechanism(kCoupling, {{0, 50}, {1, 10}, {2, 60}, {4, 7.85}}), 0,
                              kLoadSide, {2000, 10.28863667, 5, 50}, 0.2886366722));

    // Brake given by its inertia alone, 2e-4 kg m².
    cases.push_back(
        stageCase("Brake", mechanism(kBrake, {{0, 2e-4}}), 0, kLoadSide, {2000, 10.2, 5, 50}, 0.2));

    // Steel disk 100 mm, 20 mm thick: W = π 50² 20 ρ' = 12.09646689 N (1.2335 kg),
    // J = W 50² / 2g = 1.541862565, that is 1.5419e-3 kg m².
    cases.push_back(stageCase("Disk", mechanism(kDisk, {{0, 100}, {1, 20}, {3, 7.85}}), 0,
                              kLoadSide, {2000, 11.541862565, 5, 50}, 1.541862565));

    // Steel leadscrew moving 100 kg (980.665 N) horizontally: load JL = 980.665 / g /
    // (0.1² x 4π²) = 0.2533016676 (2.533e-4 kg m² = 100 kg x (0.01 m / 2π)²), screw
    // Js = π 10⁴ 500 ρ' / 2g = 0.0616745026; J = JL / 0.9 + Js = 0.3431208;
    // T = 980.665 x 0.1 / (0.1 x 2π x 0.9) = 173.419647 N mm.
    // The load alone at 100 %: 100 kg x (0.01 m / 2π)² = 2.533e-4 kg m² at the screw shaft.
    tMechanism leadOnly = mechanism(kLeadscrew, {});
    leadOnly.MechanismData[3] = pitch(10, 41, -1);
    cases.push_back(
        stageCase("LeadscrewLoadOnly", leadOnly, 980.665, kLoadSide, {0, 0.2533016676, 5, 50}, 0));
    cases.push_back(stageCase("Leadscrew", steelLeadscrew(), 980.665, kLoadSide,
                              {173.419647, 0.3431208, 5, 50}, 0.0616745026));

    // Linear actuator: inertia 3e-5, stroke 1000, lead 5 mm/rev (k = 0.2), 90 %, friction 0.1,
    // carriage 20 N, added 0.05 N m, maximum input torque 5 N m; load 20 kg (196.133 N):
    // JL = 196.133 / g / (0.2² x 4π²) = 0.01266508338, J = JL / 0.9 + 0.03 = 0.04407231487,
    // T = (196.133 + 20) x 0.1 / (0.2 x 2π x 0.9) + 50 = 69.11035295.
    tMechanism actuator = mechanism(
        kLinearActuator, {{0, 3e-5}, {1, 1000}, {3, 90}, {4, 0.1}, {5, 20}, {6, 0.05}, {9, 5}});
    actuator.MechanismData[2] = pitch(5, 41, -1);
    const Handed throughActuator{69.11035295, 0.04407231487, 5, 50};
    cases.push_back(
        stageCase("LinearActuator", actuator, 196.133, kLoadSide, throughActuator, 0.03));
    cases.push_back(stageCase("DgeActuator", ofType(actuator, kFestoDgeLinearActuator), 196.133,
                              kLoadSide, throughActuator, 0.03));

    // Rack and pinion: steel pinion 40 mm x 30 mm (Jp = 0.0592075225), rack 50 N, 95 %,
    // friction 0.05, thrust 100 N, load 50 kg (490.3325 N), fed a negative velocity:
    // JL = 540.3325 / g x 20² = 22.03932006, J = JL / 0.95 + Jp = 23.25849179,
    // own = 50 / g x 20² / 0.95 + Jp = 2.205967552, T = (100 + 540.3325 x 0.05) / 0.95 x 20 =
    // 2674.034211; velocity and acceleration handed on as magnitudes.
    cases.push_back(stageCase("RackPinion", steelRackPinion(), 490.3325, {2000, 10, -5, -50},
                              {2674.034211, 23.25849179, 5, 50}, 2.205967552));

    // Conveyor: drive pulley 80 mm, 20 N; two idlers 60 mm, 10 N; belt 30 N; friction 0.2;
    // 90 %; load 20 kg: Jp = 40² 20 / 2g, Ji = 2 x 30² 10 / 2g (not reflected),
    // JL = (30 + 196.133) / (0.9 g) 40²: J = 43.54311055, own (belt only) 7.987736276,
    // T = 226.133 x 0.2 / 0.9 x 40 = 2010.071111.
    cases.push_back(stageCase(
        "Conveyor",
        mechanism(kConveyor,
                  {{0, 80}, {1, 20}, {2, 2}, {3, 60}, {4, 10}, {5, 30}, {6, 0.2}, {7, 90}}),
        196.133, kLoadSide, {2010.071111, 43.54311055, 5, 50}, 7.987736276));

    // Rotary table: 90 %, own 1e-4, ratio 5, aluminium table 400 x 20 (Wt = 66.56909169 N),
    // load 10 kg on it: Jt = 200² (Wt + 98.0665) / 2g = 335.7614523;
    // J = (10 + Jt) / 25 / 0.9 + 0.1 = 15.46717566, own = 0.1 + Jt / 25 / 0.9 = 15.02273121;
    // no constant torque.
    cases.push_back(stageCase(
        "RotaryTable",
        mechanism(kRotaryTable, {{0, 90}, {1, 1e-4}, {2, 5}, {4, 400}, {5, 20}, {6, 2.7}}), 98.0665,
        kLoadSide, {0, 15.46717566, 25, 250}, 15.02273121));

    // Nip roll: drive roller J1 = 7.827555024, driven rollers J2 = 0.489222189 each, ratio
    // 25 / 50 = 0.5: J = 4 (2 J2 + 10) + J1 = 51.74133254, own = 4 x 2 J2 + J1 =
    // 11.74133254; T = 50 x 100 N + 500 = 5500.
    cases.push_back(stageCase("NipRoll", aluminiumNipRoll(), 0, kLoadSide,
                              {5500, 51.74133254, 5, 50}, 11.74133254));

    // Winders: roll Jroll = 712.9861273, support rollers Jsup = 15.65511005. Center driven:
    // ratio 50 / 150, J = 9 x 2 Jsup + Jroll = 994.7781081, T = 200 x 150 = 30000. Surface
    // driven: ratio 150 / 50 = 3, J = (1/9)(1 x Jsup x 9 + Jroll) + Jsup = 110.5309009,
    // T = 200 x 150 / 3 = 10000. Both ignore what the chain carried.
    cases.push_back(stageCase("CenterDrivenWinder", filmWinder(kCenterDrivenWinder), 0, kLoadSide,
                              {30000, 994.7781081, 5, 50}, 994.7781081));
    // With a friction torque of 0.5 N m the center-driven winder needs 30000 + 500 N mm; its
    // inertia stays 994.7781081.
    tMechanism frictionWinder = filmWinder(kCenterDrivenWinder);
    frictionWinder.MechanismData[10] = basic(0.5);
    cases.push_back(stageCase("CenterDrivenWinderWithFriction", frictionWinder, 0, kLoadSide,
                              {30500, 994.7781081, 5, 50}, 994.7781081));
    cases.push_back(stageCase("SurfaceDrivenWinder", filmWinder(kSurfaceDrivenWinder), 0, kLoadSide,
                              {10000, 110.5309009, 5, 50}, 110.5309009));
    return cases;
}

class EveryStage : public ::testing::TestWithParam<StageCase> {};

TEST_P(EveryStage, HandsOnTheHandCalculatedValuesAndStoresThem) {
    const StageCase& c = GetParam();
    tAxis axis = chainRecord({c.mechanism}, c.loadWeight);
    const Handed out = runStage(axis, 0, c.in);

    EXPECT_NEAR(out.torque, c.out.torque, near(c.out.torque));
    EXPECT_NEAR(out.inertia, c.out.inertia, near(c.out.inertia));
    EXPECT_NEAR(out.velocity, c.out.velocity, near(c.out.velocity));
    EXPECT_NEAR(out.acceleration, c.out.acceleration, near(c.out.acceleration));

    const auto& results = axis.Mechanisms[0].Results;
    EXPECT_NEAR(results[0].Value, c.out.velocity, near(c.out.velocity));
    EXPECT_NEAR(results[1].Value, c.out.inertia / 1000, near(c.out.inertia / 1000));
    EXPECT_NEAR(results[2].Value, c.out.torque / 1000, near(c.out.torque / 1000));
    EXPECT_NEAR(results[4].Value, c.ownInertia / 1000, near(c.ownInertia / 1000));

    // Complete, consistent entries raise nothing.
    EXPECT_TRUE(axis.Warnings.empty());
}

TEST_P(EveryStage, WithoutStoreHandsOnTheSameAndLeavesTheRecordAlone) {
    const StageCase& c = GetParam();
    tAxis stored = chainRecord({c.mechanism}, c.loadWeight);
    const Handed withStore = runStage(stored, 0, c.in);
    tAxis axis = chainRecord({c.mechanism}, c.loadWeight);
    const Handed without = runStage(axis, 0, c.in, true, true, false);

    EXPECT_DOUBLE_EQ(without.torque, withStore.torque);
    EXPECT_DOUBLE_EQ(without.inertia, withStore.inertia);
    EXPECT_DOUBLE_EQ(without.velocity, withStore.velocity);
    EXPECT_DOUBLE_EQ(without.acceleration, withStore.acceleration);
    for (const tQuantity& result : axis.Mechanisms[0].Results) EXPECT_EQ(result.Value, 0);
    EXPECT_TRUE(axis.Warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(HandCalculations, EveryStage, ::testing::ValuesIn(stageCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
