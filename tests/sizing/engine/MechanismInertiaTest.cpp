#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sizing/engine/basMechanismInertia.h"
#include "tests/sizing/engine/ChainTestSupport.h"

// The own inertia the design window shows for each mechanism type, in kg m². Parameters in
// basic units (mm, N, g/cm³, kg m²); the bodies are those of the hand-calculated stage cases.

namespace {

using namespace chain_testing;

struct ModelCase {
    std::string name;
    tMechanism mechanism;
    double inertia;
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

tMechanism withType(tMechanism m, int type) {
    m.Identifier = type;
    return m;
}

ModelCase model(std::string name, tMechanism m, double inertia) {
    return {std::move(name), std::move(m), inertia};
}

std::vector<ModelCase> modelCases() {
    const tMechanism gearbox = mechanism(kGearbox, {{1, 2e-4}});
    const tMechanism generic = mechanism(kGenericMechanism, {{0, 3e-5}});
    tMechanism leadscrew = steelLeadscrew();
    leadscrew.MechanismData[8] = basic(98.0665);
    return {
        // Pulleys as in the belt stage: (Jbelt + J1 + (1/3)² J2 / 0.95) / 1000.
        model("BeltPulley", steelBeltPulley(), 0.0004992843302),
        // Drive pulley 80 mm 20 N, two pulleys 60 mm 10 N reflected by (40/30)² / 0.9, belt
        // 30 N / 0.9 on 40 mm, entered 1e-4: 8.982815943e-3.
        model("Conveyor",
              mechanism(kConveyor,
                        {{0, 80}, {1, 20}, {2, 2}, {3, 60}, {4, 10}, {5, 30}, {7, 90}, {10, 1e-4}}),
              0.008982815943),
        model("Coupling", mechanism(kCoupling, {{0, 50}, {1, 10}, {2, 60}, {4, 7.85}}),
              0.0002886366722),
        // Steel disk 100 x 10: π 50² 10 x 7.85 x 9.81e-6 x 50² / 2g / 1000.
        model("Disk", mechanism(kDisk, {{0, 100}, {1, 10}, {3, 7.85}}), 0.0007709312825),
        model("DiskHalfPercentHeavier",
              mechanism(kDisk, {{0, 100}, {1, 10}, {2, 6.048233447 * 1.005}, {3, 7.85}}),
              0.0007709312825 * 1.005),
        model("DiskTwoPercentHeavier",
              mechanism(kDisk, {{0, 100}, {1, 10}, {2, 6.048233447 * 1.02}, {3, 7.85}}),
              0.0007709312825),
        model("Gearbox", gearbox, 2e-4),
        model("RightAngleGearbox", withType(gearbox, kRightAngleGearbox), 2e-4),
        model("ServoReducer", withType(gearbox, kServoReducer), 2e-4),
        model("RightAngleServoReducer", withType(gearbox, kRightAngleServoReducer), 2e-4),
        model("Generic", generic, 3e-5),
        model("LinearActuator", withType(generic, kLinearActuator), 3e-5),
        model("DgeActuator", withType(generic, kFestoDgeLinearActuator), 3e-5),
        // The steel screw with a 10 kg table at 90 %:
        // (0.0616745026 + 98.0665 / g / (4π² 0.1²) / 0.9) / 1000 = 8.981913234e-5.
        model("Leadscrew", leadscrew, 8.981913234e-05),
        // Pinion 40 x 30 steel, rack 50 N on 20 mm at 95 %: 2.205967552e-3.
        model("RackPinion", mechanism(kRackPinion, {{0, 40}, {1, 30}, {2, 50}, {4, 7.85}, {6, 95}}),
              0.002205967552),
        // Aluminium table 400 x 20 by 1/5² at 90 % plus 1e-4: 6.133887643e-3. Without ratio
        // and efficiency the table counts directly: 0.135862472.
        model("RotaryTable",
              mechanism(kRotaryTable, {{0, 90}, {1, 1e-4}, {2, 5}, {4, 400}, {5, 20}, {6, 2.7}}),
              0.006133887643),
        model("RotaryTableWithoutRatio",
              mechanism(kRotaryTable, {{1, 1e-4}, {4, 400}, {5, 20}, {6, 2.7}}), 0.135862472),
        model("NipRoll", aluminiumNipRoll(), 0.01174133254),
        model("CenterDrivenWinder", filmWinder(kCenterDrivenWinder), 0.9947781081),
        // The roll three times the roller diameter adds a ninth of its inertia.
        model("SurfaceDrivenWinder", filmWinder(kSurfaceDrivenWinder), 0.1105309009),
        // Ratio from 20:60 teeth; driven gear and table by 1/9 at 95 %.
        model("RotaryTableWithGear", gearedTable(0), 0.005230667334),
        model("Gears", steelGears(0, 98), 0.0002009833587),
        // Parts given only by their weight, no thickness or density (weights in N, g = 9806.7).
        // Coupling 50/10 mm of 20 N: 20 / (2g) x (25² + 5²) = 0.662812159 -> 6.62812159e-4.
        model("CouplingByWeight", mechanism(kCoupling, {{0, 50}, {1, 10}, {3, 20}}),
              0.000662812159),
        // Gears 40 mm of 5 N and 120 mm of 40 N, 20:60 teeth (ratio 3), 98 %:
        // driven 40 x 60² / 2g = 7.3419193, driver 5 x 20² / 2g = 0.1019711014;
        // (7.3419193 / 3² / 0.98 + 0.1019711014) / 1000 = 9.343882556e-4.
        model("GearsByWeight",
              mechanism(kGears, {{0, 40}, {3, 5}, {4, 20}, {5, 120}, {8, 40}, {9, 60}, {11, 98}}),
              0.0009343882556),
        // The same driver, a driven ring gear 120/20 of 40 N and a table ring 300/20 of 100 N,
        // 95 %: driven 40 / 2g x (60² + 10²) = 7.545861503, table 100 / 2g x (150² + 10²) =
        // 115.2273446; ((7.545861503 + 115.2273446) / 3² / 0.95 + 0.1019711014) / 1000.
        model("RotaryTableWithGearByWeight",
              mechanism(kRotaryTableWithGear, {{0, 40},
                                               {3, 5},
                                               {4, 20},
                                               {5, 120},
                                               {6, 20},
                                               {9, 40},
                                               {10, 60},
                                               {12, 95},
                                               {14, 300},
                                               {15, 20},
                                               {18, 100}}),
              0.01446141041),
        // Belt drive by weights with two load pulleys: motor pulley 40 mm of 5 N, load pulleys
        // 120 mm of 15 N each, belt 2 N, 95 %: belt 2 / g x 20² / 0.95 = 0.08587040117, motor
        // pulley 5 x 20² / 2g = 0.1019711014, load pulleys (1/3)² x 15 x 60² / 2g x 2 / 0.95 =
        // 0.6440280088; sum / 1000 = 8.318695113e-4.
        model(
            "BeltPulleyByWeightTwoLoadPulleys",
            mechanism(kBeltPulley, {{0, 40}, {1, 5}, {4, 2}, {5, 120}, {6, 15}, {9, 2}, {10, 95}}),
            0.0008318695113),
        model("Brake", mechanism(kBrake, {{0, 2e-4}}), 2e-4),
        model("TypeWithoutModel", mechanism(8, {{0, 1}, {1, 1}}), 0),
    };
}

class MechanismModel : public ::testing::TestWithParam<ModelCase> {
  protected:
    void TearDown() override { mSubClearAllAxes(); }
};

TEST_P(MechanismModel, OwnInertiaAtTheInputShaft) {
    const ModelCase& c = GetParam();
    mSubClearAllAxes();
    const int id = addAxis(chainRecord({mechanism(kGearbox, {}), c.mechanism}, 0, 1));
    EXPECT_NEAR(mnFctGetMechanismInertia(id, 1), c.inertia, 1e-9 * c.inertia);
}

INSTANTIATE_TEST_SUITE_P(Types, MechanismModel, ::testing::ValuesIn(modelCases()),
                         [](const auto& info) { return info.param.name; });

class MechanismModels : public ::testing::Test {
  protected:
    void TearDown() override { mSubClearAllAxes(); }
};

TEST_F(MechanismModels, BrakeInertiaEnteredWinsUnlessWithinOnePercent) {
    // Ring 50/10 x 20 steel gives 9.621222406e-5 kg m².
    auto brake = [](double inertia) {
        mSubClearAllAxes();
        return addAxis(chainRecord(
            {mechanism(kBrake, {{0, inertia}, {1, 50}, {2, 10}, {3, 20}, {5, 7.85}})}, 0, 1));
    };
    EXPECT_NEAR(mnFctGetMechanismInertia(brake(9.6e-5), 0), 9.621222406e-5, 1e-14);
    EXPECT_NEAR(mnFctGetMechanismInertia(brake(1.2e-4), 0), 1.2e-4, 1e-18);
    EXPECT_NEAR(mnFctGetMechanismInertia(brake(0), 0), 9.621222406e-5, 1e-14);
}

TEST_F(MechanismModels, AbsentAxisOrMechanismHasNoInertia) {
    const int id = addAxis(chainRecord({mechanism(kGearbox, {{1, 2e-4}})}, 0, 1));
    EXPECT_EQ(mnFctGetMechanismInertia(99, 0), 0);
    EXPECT_EQ(mnFctGetMechanismInertia(id, 1), 0);
    EXPECT_EQ(mnFctGetMechanismInertia(id, -1), 0);
}

TEST_F(MechanismModels, DataCompletenessByRequiredEntries) {
    tMechanism complete = mechanism(kGearbox, {{0, 90}, {2, 10}});
    tMechanism missing = mechanism(kGearbox, {{0, 90}});
    missing.MechanismData[2].Status = 0;  // required, entered as 0
    missing.DataNumber = 3;
    const int id = addAxis(chainRecord({complete, missing}, 0, 1));
    EXPECT_FALSE(mbFctMechanismDataComplete(id, -1));
    EXPECT_TRUE(mbFctMechanismDataComplete(id, 0));
    EXPECT_FALSE(mbFctMechanismDataComplete(id, 1));
    EXPECT_TRUE(mbFctMechanismDataComplete(id, 2));
    EXPECT_FALSE(mbFctMechanismDataComplete(99, -1));

    // A required slot beyond DataNumber does not count.
    axisOf(id).Mechanisms[1].DataNumber = 2;
    EXPECT_TRUE(mbFctMechanismDataComplete(id, -1));
}

TEST_F(MechanismModels, CouplingAndDiskAreCompleteWhenTheirInertiaComesOut) {
    tMechanism disk = mechanism(kDisk, {{0, 100}, {2, 10}});
    for (tParameter& p : disk.MechanismData) p.Status = 0;
    tMechanism coupling = mechanism(kCoupling, {{0, 50}});
    const int id = addAxis(chainRecord({disk, coupling}, 0, 1));
    EXPECT_TRUE(mbFctMechanismDataComplete(id, 0));   // weight and diameter suffice
    EXPECT_FALSE(mbFctMechanismDataComplete(id, 1));  // no weight, length or density
}

}  // namespace
