// The sample application's motors: each axis of "Demo.Dat" carries the motor that the search of
// the sample catalog finds as its optimum, so a new user sees a complete design.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/basUnitChoices.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "tests/sizing/catalog/SearchTesting.h"

namespace {

using catalog_testing::CatalogTest;

class DemoSearch : public CatalogTest, public ::testing::WithParamInterface<int> {
  protected:
    DemoSearch() { openCatalogs({"SampleMotors.UDB"}); }
};

// The selection window's widest search: every manufacturer and motor type of the sample
// catalog, no brake asked for (the lift's holding brake is part of its chain), the axis'
// requirements without a motor.
TEST_P(DemoSearch, FileCarriesTheOptimumOfTheSampleCatalog) {
    const int axis = GetParam();
    gnUnitSystem = 1;  // the sample is a Metric application
    ASSERT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
    tMotor shipped;
    ASSERT_GT(mnFctGetMotorData(axis, shipped), 0);
    EXPECT_TRUE(findAxis(axis)->MotorDefined);

    MotorSearchRequest request;
    request.axis = axis;
    request.triples = catalog_testing::sampleCatalogTriples();
    ASSERT_EQ(request.triples.size(), 8u);
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    ASSERT_GE(run.optimum, 0);
    const tFoundMotor& optimum = run.found[static_cast<std::size_t>(run.optimum)];
    EXPECT_EQ(optimum.Manufacturer, shipped.MotorManufacturer);
    EXPECT_EQ(optimum.ProductFamily, shipped.MotorProductFamily);
    EXPECT_EQ(optimum.ProductKey, shipped.MotorProductKey);
    EXPECT_EQ(optimum.Drive, shipped.Drive);

    // Taken into the axis, the optimum gives the very values the file holds.
    tMotor taken;
    ASSERT_EQ(mnFctGetMotorData(axis, taken), shipped.MotorDataNumber);
    EXPECT_EQ(taken.MotorIdentifier, shipped.MotorIdentifier);
    for (int i = 0; i < shipped.MotorDataNumber; ++i) {
        const tParameter& a = taken.MotorParameters[static_cast<std::size_t>(i)];
        const tParameter& b = shipped.MotorParameters[static_cast<std::size_t>(i)];
        EXPECT_NEAR(a.Data, b.Data, 1e-12 * (1 + std::abs(b.Data))) << "slot " << i;
        EXPECT_EQ(a.UnitID, b.UnitID) << "slot " << i;
        EXPECT_EQ(a.TextID, b.TextID) << "slot " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, DemoSearch, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "axis_" + std::to_string(info.param); });

}  // namespace
