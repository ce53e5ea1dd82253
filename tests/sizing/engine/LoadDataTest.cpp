#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/basResText.h"
#include "sizing/engine/basLoadData.h"
#include "tests/sizing/engine/ChainTestSupport.h"
#include "tests/support/ScriptedMessages.h"

// The load's weight, inertia and acceleration torque. Parameters in basic units (mm, N,
// g/cm³, kg m²); weights in N, inertias in kg m², torques in N m.

namespace {

using namespace chain_testing;

// An axis in the array with the load type and parameters, one segment that applies the load
// and a largest load acceleration of 10 rev/s².
tAxis& axisWithLoad(int type, std::vector<double> data) {
    mSubClearAllAxes();
    tAxis axis = chainRecord({}, 0, 1);
    axis.LoadDefined = true;
    axis.LoadIdentifier = type;
    axis.LoadDataNumber = static_cast<int>(data.size());
    for (std::size_t k = 0; k < data.size(); ++k) axis.LoadData[k] = basic(data[k]);
    axis.MotionSegments = {segment(0, 10, 1)};
    tAxis& added = axisOf(addAxis(axis));
    added.MaxLoadAcceleration.Value = 10;
    return added;
}

struct LoadCase {
    std::string name;
    int type;
    std::vector<double> data;
    double weight;
    double inertia;
    int text;  // 0 none
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadValues : public ::testing::TestWithParam<LoadCase> {
  protected:
    void TearDown() override { mSubClearAllAxes(); }
};

TEST_P(LoadValues, WeightInertiaAndAccelerationTorque) {
    const LoadCase& c = GetParam();
    tAxis& axis = axisWithLoad(c.type, c.data);
    const std::string text = msFctGetLoadWarnings(axis, true);
    EXPECT_EQ(text, c.text == 0 ? "" : msFctResText(c.text));
    EXPECT_NEAR(axis.LoadWeight.Value, c.weight, 1e-8 * c.weight);
    EXPECT_NEAR(axis.LoadInertia.Value, c.inertia, 1e-9 * c.inertia);
    // Bodies need 2π J α to accelerate; a weight alone or an entered inertia none.
    const bool body = c.type >= kSolidCylinderLoad && c.type <= kSolidRectangularLoad;
    const double torque = body ? 2 * 3.14159265358979 * c.inertia * 10 : 0;
    EXPECT_NEAR(axis.LoadAccelerationTorque.Value, torque, 1e-9 * torque);
}

// A steel disk 100 mm across and 20 mm thick as a solid cylinder: W = π 50² 20 x 7.85 x 9.81e-6 =
// 12.09646689 N (1.2335 kg), J = 50² W / 2g = 1.541862565e-3 kg m².
// Solid steel cylinder 100 x 100: W = π 50² 100 x 7.85 x 9.81e-6 = 60.48233447 N,
// J = 50² W / 2g = 7.709312825e-3. Hollow steel 40/100 x 200: W = 200 (100² - 40²) π/4
// 7.85 x 9.81e-6 = 101.6103219 N, J = (50² + 20²) W / 2g = 0.01502390883. Aluminium block
// 100 long, 50 x 80: W = 10.5948 N, J = (50² + 80²) W / g / 12 = 8.012695402e-4.
INSTANTIATE_TEST_SUITE_P(
    Types, LoadValues,
    ::testing::Values(
        LoadCase{"None", kNoLoad, {}, 0, 0, 0},
        LoadCase{"WeightOnly", kWeightOnlyLoad, {50}, 50, 0, 0},
        LoadCase{
            "SteelDisk", kSolidCylinderLoad, {20, 100, 7.85, 0}, 12.09646689, 1.541862565e-3, 0},
        LoadCase{"SolidCylinder",
                 kSolidCylinderLoad,
                 {100, 100, 7.85, 0},
                 60.48233447,
                 7.709312825e-3,
                 0},
        LoadCase{"SolidCylinderHalfPercentHeavier",
                 kSolidCylinderLoad,
                 {100, 100, 7.85, 60.48233447 * 1.005},
                 60.48233447 * 1.005,
                 7.709312825e-3 * 1.005,
                 0},
        LoadCase{"SolidCylinderTwoPercentHeavier",
                 kSolidCylinderLoad,
                 {100, 100, 7.85, 60.48233447 * 1.02},
                 60.48233447,
                 7.709312825e-3,
                 578},
        LoadCase{"SolidCylinderWeightOnly", kSolidCylinderLoad, {0, 0, 0, 40}, 40, 0, 579},
        LoadCase{"HollowCylinder",
                 kHollowCylinderLoad,
                 {200, 40, 100, 7.85, 0},
                 101.6103219,
                 0.01502390883,
                 0},
        LoadCase{"HollowCylinderWithoutOuterDiameter",
                 kHollowCylinderLoad,
                 {200, 0, 0, 7.85, 30},
                 30,
                 0,
                 580},
        LoadCase{"SolidRectangular",
                 kSolidRectangularLoad,
                 {100, 50, 80, 2.7},
                 10.5948,
                 8.012695402e-4,
                 0},
        LoadCase{"EnteredInertia", kEnteredInertiaLoad, {0.02}, 0, 0.02, 0}),
    [](const auto& info) { return info.param.name; });

class LoadData : public ::testing::Test {
  protected:
    void TearDown() override { mSubClearAllAxes(); }
};

TEST_F(LoadData, ALoadAppliedInNoSegmentCountsAsAbsent) {
    tAxis& axis = axisWithLoad(kSolidCylinderLoad, {100, 100, 7.85, 0});
    axis.MotionSegments[0].LoadWeightApplied.Data = 0.5;  // only exactly 1 applies it
    msFctGetLoadWarnings(axis, true);
    EXPECT_EQ(axis.LoadWeight.Value, 0);
    EXPECT_EQ(axis.LoadInertia.Value, 0);
    EXPECT_EQ(axis.LoadAccelerationTorque.Value, 0);
    msFctGetLoadWarnings(axis, false);
    EXPECT_NEAR(axis.LoadInertia.Value, 7.709312825e-3, 1e-12);
}

TEST_F(LoadData, AnOversizedWeightStillWinsOverAnUnknownComputedOne) {
    // Missing length: nothing to compare with, the entered weight is used.
    tAxis& axis = axisWithLoad(kSolidCylinderLoad, {0, 100, 7.85, 80});
    EXPECT_EQ(msFctGetLoadWarnings(axis, false), "");
    EXPECT_EQ(axis.LoadWeight.Value, 80);
}

TEST_F(LoadData, TheRecomputedInertiaPrefersTheDimensionsAndKeepsTheChainScale) {
    // 2 % heavier entered: the re-walk uses the computed weight, in 1000 x kg m².
    tAxis& axis = axisWithLoad(kSolidCylinderLoad, {100, 100, 7.85, 60.48233447 * 1.02});
    EXPECT_NEAR(mnFctGetLoadInertia(axis), 7.709312825, 1e-8);
    tAxis& inertia = axisWithLoad(kEnteredInertiaLoad, {0.02});
    EXPECT_NEAR(mnFctGetLoadInertia(inertia), 20, 1e-12);
    tAxis& weight = axisWithLoad(kWeightOnlyLoad, {50});
    EXPECT_EQ(mnFctGetLoadInertia(weight), 0);
}

TEST_F(LoadData, InertiaFromTheStoredWeight) {
    tAxis& axis = axisWithLoad(kSolidCylinderLoad, {100, 100, 7.85, 0});
    axis.LoadWeight.Value = 100;  // 50² x 100 / 2g / 1000
    EXPECT_NEAR(mnFctGetLoadInertiaFromWeight(axis.AxisID), 2500 * 100 / 19613.4 / 1000, 1e-15);
    tAxis& inertia = axisWithLoad(kEnteredInertiaLoad, {0.02});
    EXPECT_NEAR(mnFctGetLoadInertiaFromWeight(inertia.AxisID), 0.02, 1e-15);
    EXPECT_EQ(mnFctGetLoadInertiaFromWeight(99), 0);
}

TEST_F(LoadData, ALoadWithoutAnInertiaFormulaGivesNoInertiaFromItsWeight) {
    // A weight alone has no shape to turn about, and a type 25 is no load type at all: whatever
    // weight is stored, their inertia is 0.
    for (const int type : {static_cast<int>(kWeightOnlyLoad), 25}) {
        tAxis& axis = axisWithLoad(type, {50});
        axis.LoadWeight.Value = 50;
        EXPECT_EQ(mnFctGetLoadInertiaFromWeight(axis.AxisID), 0) << "type " << type;
    }
}

struct CompleteCase {
    std::string name;
    int type;
    std::vector<double> data;
    bool complete;
};

void PrintTo(const CompleteCase& c, std::ostream* os) { *os << c.name; }

class LoadComplete : public ::testing::TestWithParam<CompleteCase> {
  protected:
    void TearDown() override { mSubClearAllAxes(); }
};

TEST_P(LoadComplete, TellsWhetherTheDataSufficeForTheType) {
    const CompleteCase& c = GetParam();
    EXPECT_EQ(mbFctLoadDataComplete(axisWithLoad(c.type, c.data).AxisID), c.complete);
}

INSTANTIATE_TEST_SUITE_P(
    Types, LoadComplete,
    ::testing::Values(
        CompleteCase{"None", kNoLoad, {}, true},
        CompleteCase{"WeightGiven", kWeightOnlyLoad, {1}, true},
        CompleteCase{"WeightMissing", kWeightOnlyLoad, {0}, false},
        CompleteCase{"SolidByDimensions", kSolidCylinderLoad, {10, 20, 7.85, 0}, true},
        CompleteCase{"SolidByWeight", kSolidCylinderLoad, {0, 20, 0, 5}, true},
        CompleteCase{"SolidWithoutDiameter", kSolidCylinderLoad, {10, 0, 7.85, 5}, false},
        CompleteCase{"HollowByWeightWithoutBore", kHollowCylinderLoad, {0, 0, 100, 0, 5}, true},
        CompleteCase{
            "HollowWithoutWeightOrBore", kHollowCylinderLoad, {10, 0, 100, 7.85, 0}, false},
        CompleteCase{"BlockComplete", kSolidRectangularLoad, {1, 2, 3, 4}, true},
        CompleteCase{"BlockWithoutDensity", kSolidRectangularLoad, {1, 2, 3, 0}, false},
        // Length, side 2 and density give no volume without side 1.
        CompleteCase{"BlockWithoutSide1", kSolidRectangularLoad, {1, 0, 3, 4}, false},
        CompleteCase{"InertiaGiven", kEnteredInertiaLoad, {0.1}, true},
        CompleteCase{"UnknownType", 25, {1}, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(LoadData, TheLoadCheckShowsItsWarningOnlyWhenAsked) {
    testing_support::ScriptedMessages messages;
    const int id = axisWithLoad(kSolidCylinderLoad, {0, 0, 0, 40}).AxisID;
    EXPECT_EQ(msFctCheckLoadParameters(id, false), msFctResText(579));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(msFctCheckLoadParameters(id, true), msFctResText(579));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].level, 48);
    EXPECT_EQ(messages.shown()[0].additionalText, msFctResText(579));
    EXPECT_EQ(msFctCheckLoadParameters(99, true), "");
    EXPECT_EQ(messages.shown().size(), 1u);
}

}  // namespace
