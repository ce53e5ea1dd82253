// The linear actuator handed to the chain: a type 74 mechanism with its values in the axis's
// display units, the pitch/lead and terminal-velocity conversions, the load in the weight unit.

#include <gtest/gtest.h>

#include <cmath>

#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/vendor/FestoDgeActuator.h"
#include "tests/sizing/engine/SystemDataForTests.h"

namespace {

class FestoDgeActuatorTest : public ::testing::Test {
  protected:
    FestoDgeActuatorTest() { gnUnitSystem = 1; }
    ~FestoDgeActuatorTest() override { gnUnitSystem = 0; }

    // The ball screw variant of size 25 of the sample data.
    static tActuatorData ballScrew() {
        tActuatorData actuator;
        actuator.sGroup = "3.2";
        actuator.sSize = "25";
        actuator.dPitchLead = 10;
        actuator.dEfficiency = 80;
        actuator.dFrictionCoefficient = 0.1;
        actuator.dTableWeight = 0.55;
        actuator.dNoLoadRunningTorque = 0.08;
        actuator.dThrustForce = 60;  // the catalog's, not handed over
        actuator.dTerminalVelocity = 0.5;
        actuator.dMaxInputTorque = 0.6;
        return actuator;
    }
    static ActuatorApplication application() {
        return {"901225 DGE-25-300-SP-A-KF-L-R-GA-KR", 0.2935, 300, 12, 30};
    }

    engine_testing::SystemData system{engine_testing::SystemData::Source::Shipped};
};

TEST_F(FestoDgeActuatorTest, MetricValuesInTheDisplayUnits) {
    ASSERT_TRUE(system.loaded());
    const tMechanism actuator = actuatorMechanism(ballScrew(), application());
    EXPECT_EQ(actuator.Identifier, kFestoDgeLinearActuator);
    EXPECT_EQ(actuator.Manufacturer, "FESTO");
    EXPECT_EQ(actuator.ProductKey, "901225 DGE-25-300-SP-A-KF-L-R-GA-KR");
    const auto& data = actuator.MechanismData;
    // The metric display units are the selector's own: kg cm², mm, mm/rev, kg, N m.
    EXPECT_EQ(data[0].UnitID, 94);
    EXPECT_EQ(data[1].UnitID, 7);
    EXPECT_EQ(data[2].UnitID, 41);
    EXPECT_EQ(data[5].UnitID, 49);
    EXPECT_EQ(data[6].UnitID, 55);
    const double expected[] = {0.2935, 300, 10, 80, 0.1, 0.55, 0.08, 12, -1, 0.6, 30};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}) {
        EXPECT_NEAR(data[static_cast<std::size_t>(i)].Data, expected[i], 1e-12) << "item " << i;
    }
    // Terminal velocity 0.5 m/s, shown as the screw's speed in rpm:
    // 0.5 x 1000 mm/s / 10 mm/rev x 60 s/min = 3000 rpm.
    EXPECT_EQ(data[8].UnitID, 11);
    EXPECT_NEAR(data[8].Data, 3000, 1e-9);
}

TEST_F(FestoDgeActuatorTest, NegativePitchIsRevolutionsPerMillimetre) {
    tActuatorData actuator = ballScrew();
    actuator.dPitchLead = -0.2;
    const tMechanism mechanism = actuatorMechanism(actuator, application());
    // 0.2 rev/mm in the display unit mm/rev: 1 / 0.2 = 5.
    EXPECT_NEAR(mechanism.MechanismData[2].Data, 5, 1e-12);
}

TEST_F(FestoDgeActuatorTest, ZeroPitchGivesZeroNeverInfinityOrNaN) {
    tActuatorData actuator = ballScrew();
    actuator.dPitchLead = 0;
    for (int unitSystem : {0, 1}) {
        gnUnitSystem = unitSystem;
        const tMechanism mechanism = actuatorMechanism(actuator, application());
        EXPECT_EQ(mechanism.MechanismData[2].Data, 0);
        for (const tParameter& parameter : mechanism.MechanismData) {
            EXPECT_TRUE(std::isfinite(parameter.Data));
        }
        // Without revolutions per millimetre the speed shown in rpm is 0.
        EXPECT_EQ(mechanism.MechanismData[8].UnitID, 11);
        EXPECT_EQ(mechanism.MechanismData[8].Data, 0);
    }
}

TEST_F(FestoDgeActuatorTest, OkayStoresTheActuatorAndTheLoadInTheWeightUnit) {
    const double dLoad = mSubTransferActuator(ballScrew(), application(), 10);
    EXPECT_EQ(gtMechanismClipboard.Identifier, kFestoDgeLinearActuator);
    EXPECT_EQ(gtMechanismClipboard.ProductKey, "901225 DGE-25-300-SP-A-KF-L-R-GA-KR");
    // Metric weight unit kg: 10 kg stay 10.
    EXPECT_NEAR(dLoad, 10, 1e-12);
    // English weight unit lb: 10 kg / 0.45359237 kg/lb = 22.0462 lb.
    gnUnitSystem = 0;
    EXPECT_NEAR(actuatorLoad(10), 10 / 0.45359237, 1e-9);
}

}  // namespace
