#include <gtest/gtest.h>

#include <string>

#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/QuickSetupUnits.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/ShippedAxisTest.h"

namespace {

constexpr int kAxis = 7;

int unitId(const std::string& text) {
    for (const tUnit& unit : gaUnits)
        if (unit.Text == text) return unit.ID;
    return -1;
}

class QuickSetupUnits : public engine_testing::ShippedAxisTest {
  protected:
    // An axis ending in the mechanism, with a Quick Setup velocity of 1200 rpm.
    void build(int mechanism, int factorSlot, double factorValue) {
        gnUnitSystem = 1;
        mSubAddAxis(kAxis);
        mSubAppendMechanism(kAxis, mechanism);
        if (factorSlot >= 0) mSubSetMechanismParameterValue(kAxis, 0, factorSlot, factorValue);
        mSubInitVelocityProfile(kAxis);
        mSubInitQuickSetup(kAxis, true);
        mSubSetQuickSetupValue(kAxis, kQuickVelocity, 1200);
    }
    tParameter velocity() {
        tParameter entry;
        mSubGetQuickSetupParameter(kAxis, kQuickVelocity, entry);
        return entry;
    }
};

TEST_F(QuickSetupUnits, ARotaryUnitOfTheSameKindConvertsPlainly) {
    build(kGearbox, -1, 0);
    ASSERT_EQ(velocity().UnitText, "rpm");
    const QuickSetupUnitChange change = changeQuickSetupUnit(kAxis, 0, unitId("rev/s"));
    EXPECT_TRUE(change.converted);
    EXPECT_EQ(velocity().UnitText, "rev/s");
    EXPECT_NEAR(velocity().Data, 20, 1e-9);  // 1200 / 60
    EXPECT_EQ(velocity().UnitType, 4);       // the general velocity type stays
}

TEST_F(QuickSetupUnits, ALinearUnitGoesThroughTheLeadOfTheScrew) {
    build(kLeadscrew, 3, 5);  // 5 mm per revolution
    const QuickSetupUnitChange change = changeQuickSetupUnit(kAxis, 0, unitId("m/s"));
    EXPECT_TRUE(change.converted);
    // 1200 rpm = 20 rev/s x 5 mm = 100 mm/s = 0.1 m/s.
    EXPECT_EQ(velocity().UnitText, "m/s");
    EXPECT_NEAR(velocity().Data, 0.1, 1e-12);
    EXPECT_TRUE(changeQuickSetupUnit(kAxis, 0, unitId("rpm")).converted);
    EXPECT_NEAR(velocity().Data, 1200, 1e-9);
}

struct MissingCase {
    const char* name;
    int mechanism;
    int hint;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }
class MissingFactor : public QuickSetupUnits, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingFactor, LeavesTheEntryAndTellsWhatToEnter) {
    build(GetParam().mechanism, -1, 0);
    const QuickSetupUnitChange change = changeQuickSetupUnit(kAxis, 0, unitId("m/s"));
    EXPECT_FALSE(change.converted);
    EXPECT_EQ(change.missingFactorText, GetParam().hint);
    EXPECT_EQ(velocity().UnitText, "rpm");
    EXPECT_EQ(velocity().Data, 1200);
}

// A conveyor needs its motor pulley, a screw, rack or actuator its pitch or lead; a nip roll
// names neither.
INSTANTIATE_TEST_SUITE_P(Cases, MissingFactor,
                         ::testing::Values(MissingCase{"Conveyor", kConveyor, 142},
                                           MissingCase{"Leadscrew", kLeadscrew, 141},
                                           MissingCase{"RackPinion", kRackPinion, 141},
                                           MissingCase{"NipRoll", kNipRoll, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
