#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/QuickSetupUnits.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/ShippedAxisTest.h"

namespace quick_setup_units_test {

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

// The rows hold velocities, times and a distance; an acceleration entry (type 7) in a row changes
// between rotary and linear through the lead as a velocity does: 600 rpm/s = 10 rev/s² x 5 mm =
// 50 mm/s² = 0.05 m/s² (1 m/s² = 1000 mm/s²), and back.
TEST_F(QuickSetupUnits, AnAccelerationGoesThroughTheLeadOfTheScrew) {
    build(kLeadscrew, 3, 5);
    tParameter acceleration = velocity();
    acceleration.UnitType = 7;
    acceleration.UnitID = 27;  // rpm/s
    acceleration.Factor = 1.0 / 60;
    acceleration.UnitText = "rpm/s";
    acceleration.Data = 600;
    mSubSetQuickSetupParameter(kAxis, kQuickVelocity, acceleration);
    EXPECT_TRUE(changeQuickSetupUnit(kAxis, kQuickVelocity, 33).converted);  // m/s²
    EXPECT_EQ(velocity().UnitText, "m/s²");
    EXPECT_NEAR(velocity().Data, 0.05, 1e-12);
    EXPECT_NEAR(velocity().Factor, 1000, 1e-9);
    EXPECT_EQ(velocity().UnitType, 7);
    EXPECT_TRUE(changeQuickSetupUnit(kAxis, kQuickVelocity, 26).converted);  // rev/s²
    EXPECT_NEAR(velocity().Data, 10, 1e-9);
    EXPECT_NEAR(velocity().Factor, 1, 1e-12);
}

// 1e12 rpm (1.6667e10 rev/s, within the limit) are 6e12 deg/s: the change would hold a value that
// no file saves, so it is refused and the entry stays in rpm; 1e11 rpm are 6e11 deg/s.
TEST_F(QuickSetupUnits, AChangePastTheLimitOfValuesLeavesTheEntry) {
    build(kGearbox, -1, 0);
    mSubSetQuickSetupValue(kAxis, kQuickVelocity, 1e12);
    const QuickSetupUnitChange refused = changeQuickSetupUnit(kAxis, 0, unitId("deg/s"));
    EXPECT_FALSE(refused.converted);
    ASSERT_TRUE(refused.beyondLimit.has_value());
    EXPECT_NEAR(*refused.beyondLimit, 6e12, 1e-3);
    EXPECT_EQ(refused.missingFactorText, 0);
    EXPECT_EQ(velocity().UnitText, "rpm");
    EXPECT_EQ(velocity().Data, 1e12);

    mSubSetQuickSetupValue(kAxis, kQuickVelocity, 1e11);
    const QuickSetupUnitChange taken = changeQuickSetupUnit(kAxis, 0, unitId("deg/s"));
    EXPECT_TRUE(taken.converted);
    EXPECT_FALSE(taken.beyondLimit.has_value());
    EXPECT_NEAR(velocity().Data, 6e11, 1e-3);
}

// 6e-11 rpm are 1e-12 rev/s, the smallest entry; through a lead of 0.5 mm that would be
// 5e-13 mm/s, closer to 0 than any entry: refused, the entry stays in rpm. Through 5 mm it is
// 5e-12 mm/s.
TEST_F(QuickSetupUnits, AChangeCloserToZeroThanAnyEntryLeavesTheEntry) {
    build(kLeadscrew, 3, 0.5);
    mSubSetQuickSetupValue(kAxis, kQuickVelocity, 6e-11);
    const QuickSetupUnitChange refused = changeQuickSetupUnit(kAxis, 0, unitId("mm/s"));
    EXPECT_FALSE(refused.converted);
    ASSERT_TRUE(refused.belowLimit.has_value());
    EXPECT_NEAR(*refused.belowLimit, 5e-13, 1e-24);
    EXPECT_FALSE(refused.beyondLimit.has_value());
    EXPECT_EQ(velocity().UnitText, "rpm");
    EXPECT_EQ(velocity().Data, 6e-11);

    mSubSetMechanismParameterValue(kAxis, 0, 3, 5);
    const QuickSetupUnitChange taken = changeQuickSetupUnit(kAxis, 0, unitId("mm/s"));
    EXPECT_TRUE(taken.converted);
    EXPECT_FALSE(taken.belowLimit.has_value());
    EXPECT_NEAR(velocity().Data, 5e-12, 1e-24);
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

// A unit chosen for a row: the value in the new unit, the factor from it to the basic unit
// (rev, rev/s, mm, mm/s, s) and the unit text; the row keeps its general type (1 distance,
// 4 velocity, 22 time). A linear axis ends in a leadscrew of 5 mm/rev and works in linear
// motion, its Quick Setup switched to mm/s and mm.
struct UnitChangeCase {
    const char* name;
    bool linear;
    int row;
    double value;
    int unit;
    double data;
    double factor;
    const char* text;
    int type;
};

void PrintTo(const UnitChangeCase& c, std::ostream* os) { *os << c.name; }

class UnitChange : public QuickSetupUnits, public ::testing::WithParamInterface<UnitChangeCase> {};

TEST_P(UnitChange, ConvertsTheValueAndStoresTheFactorToTheBasicUnit) {
    const UnitChangeCase& c = GetParam();
    if (c.linear) {
        build(kLeadscrew, 3, 5);
        mSubSetMotionMode(kAxis, kLinearMotion);
        mSubConvertQuickSetupUnits(kAxis);
        // The rows start in mm/s (13) and mm (7).
        ASSERT_TRUE(changeQuickSetupUnit(kAxis, kQuickVelocity, 13).converted);
        ASSERT_TRUE(changeQuickSetupUnit(kAxis, kQuickDistance, 7).converted);
    } else {
        build(kGearbox, -1, 0);
    }
    mSubSetQuickSetupMode(kAxis, kTrapezoidal);
    mSubSetQuickSetupValue(kAxis, c.row, c.value);
    EXPECT_TRUE(changeQuickSetupUnit(kAxis, c.row, c.unit).converted);
    tParameter entry;
    mSubGetQuickSetupParameter(kAxis, c.row, entry);
    EXPECT_EQ(entry.UnitID, c.unit);
    EXPECT_EQ(entry.UnitText, c.text);
    EXPECT_NEAR(entry.Data, c.data, 1e-9 * c.data);
    EXPECT_NEAR(entry.Factor, c.factor, 1e-12 * c.factor);
    EXPECT_EQ(entry.UnitType, c.type);
}

// Unit IDs: 2 deg, 3 rad, 6 m, 8 in, 12 deg/s, 14 rad/s, 18 m/s, 19 in/s, 78 ms.
INSTANTIATE_TEST_SUITE_P(
    Rows, UnitChange,
    ::testing::Values(
        // 1200 rpm = 20 rev/s = 7200 deg/s; 1 deg/s = 1/360 rev/s.
        UnitChangeCase{"RotaryVelocityInDegrees", false, 0, 1200, 12, 7200, 1.0 / 360, "deg/s", 4},
        // 20 rev/s = 40π rad/s = 125.6637061; 1 rad/s = 1/(2π) rev/s.
        UnitChangeCase{"RotaryVelocityInRadians", false, 0, 1200, 14, 125.66370614359172,
                       0.15915494309189535, "rad/s", 4},
        // 10 rev = 3600 deg; 1 deg = 1/360 rev.
        UnitChangeCase{"RotaryDistanceInDegrees", false, 2, 10, 2, 3600, 1.0 / 360, "deg", 1},
        // 10 rev = 20π rad.
        UnitChangeCase{"RotaryDistanceInRadians", false, 2, 10, 3, 62.831853071795862,
                       0.15915494309189535, "rad", 1},
        // 0.2 s = 200 ms; 1 ms = 0.001 s.
        UnitChangeCase{"AccelerationTimeInMilliseconds", false, 3, 0.2, 78, 200, 0.001, "ms", 22},
        // 250 mm/s = 0.25 m/s; 1 m/s = 1000 mm/s.
        UnitChangeCase{"LinearVelocityInMetres", true, 0, 250, 18, 0.25, 1000, "m/s", 4},
        // 254 mm/s = 10 in/s; 1 in/s = 25.4 mm/s.
        UnitChangeCase{"LinearVelocityInInches", true, 0, 254, 19, 10, 25.4, "in/s", 4},
        // 200 mm = 0.2 m.
        UnitChangeCase{"LinearDistanceInMetres", true, 2, 200, 6, 0.2, 1000, "m", 1},
        // 508 mm = 20 in.
        UnitChangeCase{"LinearDistanceInInches", true, 2, 508, 8, 20, 25.4, "in", 1},
        UnitChangeCase{"LinearDecelerationTimeInMilliseconds", true, 4, 0.5, 78, 500, 0.001, "ms",
                       22}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace quick_setup_units_test
