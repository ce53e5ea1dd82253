// A catalog another program left with values no motor can have, searched on an axis the engine
// calculates: its damaged motors are passed over and named, a 0 standing for a value left out is
// judged as such, and nothing the list, the overview of a found motor or the judgement of the
// axis motor shows is infinite or no number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "sizing/catalog/basApplyMotor.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/select/MotorSearch.h"
#include "sizing/select/SelectionOverview.h"
#include "tests/sizing/catalog/DamagedCatalogForTests.h"
#include "tests/sizing/catalog/SearchTesting.h"
#include "tests/sizing/engine/RotaryAxisForTests.h"
#include "tests/support/ScriptedMessages.h"

namespace damaged_catalog_search_test {
namespace {

using catalog_testing::CatalogTest;

constexpr int kRotary = rotary_axis::kAxis;
constexpr const char* kCatalog = "Damaged.UDB";

// The damaged motors in the catalog's order.
const std::vector<std::string> kDamaged = {
    "D-TINY-GEAR-RATIO", "E-TINY-INERTIA", "F-TINY-TORQUE", "G-NAN-INERTIA",   "H-TINY-DRIVE",
    "I-NAN-CURVE",       "J-HUGE-CURVE",   "K-TINY-CURVE",  "L-INFINITE-CURVE"};

// Every figure of a record: the catalog's values, the requirements with the motor, the rating.
std::vector<double> figuresOf(const tFoundMotor& r) {
    return {r.RatedTorque, r.MaxTorque,    r.Inertia,      r.MaxSpeed,      r.Kt,
            r.Weight,      r.BrakeInertia, r.BrakeWeight,  r.GearRatio,     r.GearInertia,
            r.Voltage,     r.Rating,       r.ReqRmsTorque, r.ReqPeakTorque, r.FlangeSize};
}

void expectFinite(const tFoundMotor& r) {
    for (double figure : figuresOf(r)) EXPECT_TRUE(std::isfinite(figure)) << r.ProductKey;
    EXPECT_GE(r.Rating, 0) << r.ProductKey;
    EXPECT_LE(r.Rating, 100) << r.ProductKey;
}

// A text shows no infinity and no "not a number", in whatever letter case.
void expectNumbersIn(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(lower.find("inf"), std::string::npos) << text;
    EXPECT_EQ(lower.find("nan"), std::string::npos) << text;
}

void expectNumbersIn(const RequirementOverview& o) {
    for (const std::string& text : o.texts) expectNumbersIn(text);
    for (double figure : {o.speedPercent, o.ratedTorquePercent, o.accelerationTorquePercent,
                          o.ratio, o.loadInertia, o.rotorInertia})
        EXPECT_TRUE(std::isfinite(figure));
}

// The rotary axis of the engine search tests: 3000 rpm at the motor, 6.25e-4 kg m2 of load.
class DamagedCatalog : public CatalogTest {
  protected:
    DamagedCatalog() {
        makeCatalog(kCatalog, catalog_testing::kDamagedRows);
        openCatalogs({kCatalog});
        rotary_axis::buildRotaryAxis({{0, 750, 0.5}, {750, 750, 1}, {750, 0, 0.5}, {0, 0, 1}});
        mSubCalculateAxis(kRotary);
        mSubCalculateTorqueRequirements(kRotary, false);
        request.axis = kRotary;
        request.matchingOnly = false;
        request.triples = {
            {kCatalog, catalog_testing::kDamagedManufacturer, catalog_testing::kDamagedFamily}};
    }

    MotorSearchRequest request;
    testing_support::ScriptedMessages messages;
};

TEST_F(DamagedCatalog, ASearchListsEveryMotorItCanJudgeAndNamesTheOthers) {
    catalog_testing::ScriptedProgress progress;
    const MotorSearchResult run = runMotorSearch(request);
    // A motor without speed or inertia is judged as one that lacks them: listed, failing.
    EXPECT_EQ(keysOf(run.found),
              (std::vector<std::string>{"A-SOUND/-", "B-NO-SPEED/-", "C-NO-INERTIA/-"}));
    for (const tFoundMotor& r : run.found) {
        expectFinite(r);
        expectNumbersIn(requirementOverview(kRotary, &r, false, false));
        expectNumbersIn(msFctFoundMotorResult(r));
    }
    EXPECT_TRUE(recordOf(run.found, "A-SOUND", "-").MeetsAll);
    EXPECT_TRUE(recordOf(run.found, "A-SOUND", "-").HasPeakCurve);
    EXPECT_FALSE(recordOf(run.found, "B-NO-SPEED", "-").SpeedOK);
    EXPECT_FALSE(recordOf(run.found, "C-NO-INERTIA", "-").InertiaRatioOK);
    // One warning names every damaged motor, in the catalog's order, and no sound one.
    ASSERT_EQ(messages.shown().size(), 1u);
    const std::string& text = messages.shown()[0].additionalText;
    EXPECT_NE(text.find(kCatalog), std::string::npos) << text;
    std::size_t at = 0;
    for (const std::string& key : kDamaged) {
        const std::size_t found = text.find(key, at);
        EXPECT_NE(found, std::string::npos) << key << " in order in " << text;
        if (found != std::string::npos) at = found;
    }
    for (const char* sound : {"A-SOUND", "B-NO-SPEED", "C-NO-INERTIA"})
        EXPECT_EQ(text.find(sound), std::string::npos) << text;
}

// The axis holds a sound motor under the names of a damaged row, as one taken over before the
// row was damaged: the row is not rated, and the motor is judged by the values the axis holds.
TEST_F(DamagedCatalog, TheAxisMotorNamedByADamagedRowIsJudgedByItsOwnValues) {
    tFoundMotor held;
    held.MaxSpeed = 60;  // 3600 rpm
    held.RatedTorque = 3;
    held.MaxTorque = 9;
    held.Inertia = 2e-4;
    for (const std::string& key : kDamaged) {
        SCOPED_TRACE(key);
        held.Manufacturer = catalog_testing::kDamagedManufacturer;
        held.ProductFamily = catalog_testing::kDamagedFamily;
        held.ProductKey = key;
        held.Drive = key == "H-TINY-DRIVE" ? "H-DRIVE" : "-";
        mSubApplyMotorToAxis(kRotary, held, false);
        tMotor before;
        mnFctGetMotorData(kRotary, before);
        const MotorComparison c = compareSelectedMotor(kRotary, request.triples, false, {});
        ASSERT_TRUE(c.evaluated);
        ASSERT_EQ(c.compared.size(), 1u);
        expectFinite(c.compared.front());
        for (double percent : c.percent) EXPECT_TRUE(std::isfinite(percent));
        // 3600 rpm for 3000 rpm.
        EXPECT_NEAR(c.percent[0], 120, 1e-9);
        // No curve was judged: a damaged one is none.
        EXPECT_EQ(c.continuousCurve, CurveMark::None);
        EXPECT_EQ(c.peakCurve, CurveMark::None);
        expectNumbersIn(selectedMotorOverview(kRotary, c, false));
        expectNumbersIn(c.resultText);
        // The axis keeps the motor it held.
        tMotor after;
        mnFctGetMotorData(kRotary, after);
        for (std::size_t slot = 0; slot < 10; ++slot)
            EXPECT_EQ(after.MotorParameters[slot].Data, before.MotorParameters[slot].Data) << slot;
    }
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace damaged_catalog_search_test
