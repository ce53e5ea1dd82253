// The rules behind the design window's parameter tables, without any window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "platform/Files.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/design/DesignTableRules.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/MechanismSlots.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/vendor/ShimpoReducer.h"
#include "tests/sizing/catalog/DamagedCatalogForTests.h"
#include "tests/sizing/design/DemoAxisFixture.h"
#include "tests/support/SqlFixture.h"

namespace design_table_rules_test {

namespace {

using design_testing::DemoAxisTest;

// ---- Look-up lists ----

struct LookupCase {
    int type;
    int slot;
    int kind;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << "type " << c.type << " slot " << c.slot;
}

class MechanismLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(MechanismLookup, RowOwnsItsList) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(mechanismLookupKind(c.type, c.slot), c.kind) << c.type << "/" << c.slot;
}

INSTANTIATE_TEST_SUITE_P(
    OwnershipTable, MechanismLookup,
    ::testing::Values(
        LookupCase{kBeltPulley, 3, kLookupDensity}, LookupCase{kBeltPulley, 8, kLookupDensity},
        LookupCase{kBeltPulley, 10, kLookupEfficiency}, LookupCase{kBeltPulley, 4, kLookupNone},
        LookupCase{kConveyor, 6, kLookupCoefficient}, LookupCase{kConveyor, 7, kLookupEfficiency},
        LookupCase{kCoupling, 4, kLookupDensity}, LookupCase{kDisk, 3, kLookupDensity},
        LookupCase{kGearbox, 0, kLookupEfficiency},
        LookupCase{kRightAngleGearbox, 0, kLookupEfficiency},
        LookupCase{kLeadscrew, 5, kLookupCoefficient}, LookupCase{kLeadscrew, 2, kLookupDensity},
        LookupCase{kLeadscrew, 4, kLookupEfficiency}, LookupCase{kLeadscrew, 3, kLookupNone},
        LookupCase{kRackPinion, 7, kLookupCoefficient}, LookupCase{kRackPinion, 4, kLookupDensity},
        LookupCase{kRackPinion, 6, kLookupEfficiency},
        LookupCase{kRotaryTable, 3, kLookupCoefficient},
        LookupCase{kRotaryTable, 6, kLookupDensity}, LookupCase{kRotaryTable, 0, kLookupEfficiency},
        LookupCase{kNipRoll, 3, kLookupDensity}, LookupCase{kCenterDrivenWinder, 8, kLookupDensity},
        LookupCase{kSurfaceDrivenWinder, 3, kLookupDensity},
        LookupCase{kRotaryTableWithGear, 17, kLookupDensity},
        LookupCase{kRotaryTableWithGear, 12, kLookupEfficiency},
        LookupCase{kGears, 7, kLookupDensity}, LookupCase{kGears, 11, kLookupEfficiency},
        LookupCase{kServoReducer, 3, kLookupEfficiency},
        LookupCase{kRightAngleServoReducer, 3, kLookupEfficiency},
        LookupCase{kLinearActuator, 4, kLookupCoefficient},
        LookupCase{kFestoDgeLinearActuator, 3, kLookupEfficiency},
        LookupCase{kBrake, 5, kLookupDensity}, LookupCase{kGenericMechanism, 0, kLookupNone},
        LookupCase{50, 3, kLookupNone}));

// ---- Figures of a product placed by its selector ----

// A mechanism record of the type as a selector or the tool bar leaves it: only its type, maker
// and the configurator's mark.
tMechanism placedRecord(int type, const char* manufacturer = "", bool fromConfigurator = false) {
    tMechanism mechanism;
    mechanism.Identifier = type;
    mechanism.Manufacturer = manufacturer;
    mechanism.FromConfigurator = fromConfigurator;
    return mechanism;
}

struct ProductCase {
    const char* name;
    tMechanism mechanism;
    std::vector<bool> fixed;  // by slot; every slot beyond is the user's
};

void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }

class ProductParameter : public ::testing::TestWithParam<ProductCase> {};

TEST_P(ProductParameter, OnlyTheSelectorsFiguresAreFixed) {
    const ProductCase& c = GetParam();
    EXPECT_EQ(placedProduct(c.mechanism),
              std::find(c.fixed.begin(), c.fixed.end(), true) != c.fixed.end());
    for (int slot = -1; slot < 12; ++slot) {
        const bool fixed = slot >= 0 && slot < static_cast<int>(c.fixed.size()) &&
                           c.fixed[static_cast<std::size_t>(slot)];
        EXPECT_EQ(productParameter(c.mechanism, slot), fixed) << "slot " << slot;
        // Whatever fixes the row, no look-up list offers a value for it.
        if (fixed) {
            EXPECT_EQ(mechanismLookupKind(c.mechanism.Identifier, slot), kLookupNone) << slot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mechanisms, ProductParameter,
    ::testing::Values(
        // Slots of the selector's actuator: 0 inertia, 1 stroke, 2 pitch/lead, 3 efficiency,
        // 4 friction, 5 carriage weight, 6 no-load torque, 7 thrust force, 8 terminal velocity,
        // 9 maximum input torque, 10 application angle.
        ProductCase{"SelectedActuator",
                    placedRecord(kFestoDgeLinearActuator, "FESTO"),
                    {true, true, true, false, false, true, true, false, true, true, false}},
        // Slots of the configured reducer: 0 ratio, 1 inertia, 2 losses, 3 efficiency (with its
        // list), 4 weight, 5 nominal torque, 6 maximum torque, 7 maximum speed.
        ProductCase{"ConfiguredReducer",
                    placedRecord(kServoReducer, "SHIMPO DRIVES, INC.", true),
                    {true, true, true, false, true, true, true, true}},
        ProductCase{"ConfiguredRightAngleReducer",
                    placedRecord(kRightAngleServoReducer, "SHIMPO DRIVES, INC.", true),
                    {true, true, true, false, true, true, true, true}},
        // The configurator's maker typed by hand makes no reducer the configurator's.
        ProductCase{
            "ConfiguratorsMakerTyped", placedRecord(kServoReducer, "SHIMPO DRIVES, INC."), {}},
        ProductCase{"ConfiguratorsMakerTypedRightAngle",
                    placedRecord(kRightAngleServoReducer, "SHIMPO DRIVES, INC."),
                    {}},
        // The mark means nothing on a mechanism no configurator makes.
        ProductCase{"MarkedGearbox", placedRecord(kGearbox, "", true), {}},
        // The linear actuator and the servo reducers of the tool bar are the user's throughout,
        // also when the user names a maker for them.
        ProductCase{"ActuatorByHand", placedRecord(kLinearActuator, "FESTO"), {}},
        ProductCase{"ReducerByHand", placedRecord(kServoReducer), {}},
        ProductCase{"ReducerOfAnotherMaker", placedRecord(kServoReducer, "Other"), {}},
        ProductCase{"Gearbox", placedRecord(kGearbox, "SHIMPO DRIVES, INC."), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Placed reducers in application files ----

// How the file holding the reducers was written: by this version, or by one that did not store
// the configurator's mark (its column dropped from a file of this version).
struct ReducerFileCase {
    const char* name;
    bool withoutMark;
    bool configuredStaysPlaced;
};

void PrintTo(const ReducerFileCase& c, std::ostream* os) { *os << c.name; }

class PlacedReducerFile : public DemoAxisTest,
                          public ::testing::WithParamInterface<ReducerFileCase> {
  protected:
    PlacedReducerFile() : template_(gsTempDatabase) { gsTempDatabase = gsAppPath + "DATATEMP.MDB"; }
    ~PlacedReducerFile() override { gsTempDatabase = template_; }

    static tMechanism mechanismAt(int position) {
        tMechanism mechanism;
        mnFctGetMechanism(kLift, position, mechanism);
        return mechanism;
    }

  private:
    std::string template_;
};

// The lift gets a right-angle reducer of the tool bar whose maker and order code the user typed
// as the configurator writes them, then the configurator's own reducer. The one typed by hand is
// the user's before and after the file, whatever the file's version; the configurator's stays
// its own through a file that stores the mark, and a file without the mark gives every reducer
// to the user, its values as saved.
TEST_P(PlacedReducerFile, KnowsTheConfiguratorsReducerByItsMarkAlone) {
    const ReducerFileCase& c = GetParam();
    ShimpoReducerData row;
    row.Ratio = 5;
    row.Inertia = 0.6;
    row.NominalTorque = 400;
    const tMechanism configured = reducerMechanism("VR", "VRAFD0501450000000", row);
    mSubInsertMechanism(kLift, kServoReducer, 0);
    mSubSetMechanism(kLift, 0, configured);
    mSubInsertMechanism(kLift, kRightAngleServoReducer, 0);
    mSubSetMechanismManufacturer(kLift, 0, kShimpoManufacturer);
    mSubSetMechanismProductKey(kLift, 0, "NEVAFD0501450000000");
    mSubSetMechanismParameterValue(kLift, 0, servo_reducer_slots::kRatio, 3);
    ASSERT_FALSE(placedProduct(mechanismAt(0)));
    ASSERT_TRUE(placedProduct(mechanismAt(1)));

    const std::string file = gsAppPath + "Reducers.Dat";
    ASSERT_TRUE(mbFctWriteApplicationFile(file));
    if (c.withoutMark)
        testing_support::createDatabase(file, "ALTER TABLE MechData DROP COLUMN FromConfigurator");
    mSubClearAllAxes();
    ASSERT_TRUE(mbFctReadApplicationFile(file));
    EXPECT_TRUE(messages.shown().empty());

    const tMechanism byHand = mechanismAt(0);
    EXPECT_EQ(byHand.Manufacturer, kShimpoManufacturer);
    EXPECT_FALSE(placedProduct(byHand));
    EXPECT_DOUBLE_EQ(byHand.MechanismData[servo_reducer_slots::kRatio].Data, 3);
    const tMechanism read = mechanismAt(1);
    EXPECT_EQ(placedProduct(read), c.configuredStaysPlaced);
    EXPECT_EQ(productParameter(read, servo_reducer_slots::kOwnInertia), c.configuredStaysPlaced);
    EXPECT_EQ(read.ProductKey, configured.ProductKey);
    for (int slot = 0; slot < configured.DataNumber; ++slot)
        EXPECT_DOUBLE_EQ(read.MechanismData[static_cast<std::size_t>(slot)].Data,
                         configured.MechanismData[static_cast<std::size_t>(slot)].Data)
            << slot;
}

INSTANTIATE_TEST_SUITE_P(Versions, PlacedReducerFile,
                         ::testing::Values(ReducerFileCase{"ThisVersion", false, true},
                                           ReducerFileCase{"WithoutTheMark", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoadLookup, DensityOnlyOnTheBodiesThatHaveOne) {
    // Items: 2 solid cylinder (density in row 3), 3 hollow cylinder and 4 solid rectangular
    // (density in row 4); none, weight only and entered inertia have no list.
    EXPECT_EQ(loadLookupKind(2, 2), kLookupDensity);
    EXPECT_EQ(loadLookupKind(3, 3), kLookupDensity);
    EXPECT_EQ(loadLookupKind(4, 3), kLookupDensity);
    EXPECT_EQ(loadLookupKind(2, 3), kLookupNone);
    for (int item : {0, 1, 5})
        for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(loadLookupKind(item, slot), kLookupNone);
}

TEST(LookupValue, TakesTheNumberOutOfTheCell) {
    EXPECT_EQ(lookupValueText(kLookupCoefficient, " 0.57", "", 1), "0.57");
    EXPECT_EQ(lookupValueText(kLookupCoefficient, " .003 dry", "", 0), ".003");
    EXPECT_EQ(lookupValueText(kLookupEfficiency, " 90 %", "", 1), "90 ");
    EXPECT_EQ(lookupValueText(kLookupDensity, "7.85", "0.2836", 1), "7.85");
    EXPECT_EQ(lookupValueText(kLookupDensity, "7.85", "0.2836", 0), "0.2836");
    EXPECT_EQ(lookupValueText(kLookupCoefficient, "", "", 1), "");
}

// The panel's height from the top the window measures (under the asking row, or the load
// table's top); where it stands is checked in the window itself.
struct PlacementCase {
    int top;
    int rowHeight;
    int windowHeight;
    bool large;
    int height;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << "top " << c.top << ", rows of " << c.rowHeight << " in " << c.windowHeight
        << (c.large ? ", large screen" : "");
}

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, SevenOrFiveRowsWithinTheWindow) {
    const PlacementCase& c = GetParam();
    const LookupPlacement placed = lookupPlacement(c.top, c.rowHeight, c.windowHeight, c.large);
    EXPECT_EQ(placed.top, c.top);
    EXPECT_EQ(placed.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        // 7 rows: 270 x 7 + 130 = 2020, room 9000 - 420 = 8580.
        PlacementCase{1980, 270, 9000, true, 2020},
        // Small screen: 270 x 5 + 130 = 1480.
        PlacementCase{1980, 270, 9000, false, 1480},
        // The rows the window really draws: 26 pixels are 390 twips, 390 x 7 + 130 = 2860.
        PlacementCase{1980, 390, 9000, true, 2860},
        // Room 4000 - 420 = 3580: 1980 + 2020 > 3580, so 3580 - 1980 = 1600.
        PlacementCase{1980, 270, 4000, true, 1600},
        // Room 2580 leaves 600, raised to the floor of 800.
        PlacementCase{1980, 270, 3000, true, 800}));

TEST(MinusSign, OnlyTheThrustAndTensionRowsOfTheirMechanisms) {
    EXPECT_TRUE(minusAdmitted(ParameterTable::Mechanism, kConveyor, 8));
    EXPECT_TRUE(minusAdmitted(ParameterTable::Mechanism, kRackPinion, 8));
    EXPECT_TRUE(minusAdmitted(ParameterTable::Mechanism, kLeadscrew, 7));
    EXPECT_TRUE(minusAdmitted(ParameterTable::Mechanism, kCenterDrivenWinder, 9));
    EXPECT_TRUE(minusAdmitted(ParameterTable::Mechanism, kSurfaceDrivenWinder, 9));
    EXPECT_FALSE(minusAdmitted(ParameterTable::Mechanism, kLeadscrew, 8));
    EXPECT_FALSE(minusAdmitted(ParameterTable::Mechanism, kConveyor, 7));
    EXPECT_FALSE(minusAdmitted(ParameterTable::Load, kLeadscrew, 7));
    EXPECT_FALSE(minusAdmitted(ParameterTable::Motor, kLeadscrew, 7));
}

// ---- Unit lists ----

TEST(UnitListSearch, ExactEntriesOnly) {
    EXPECT_EQ(findUnitInList("mm|m|in|ft", "mm"), 0);
    EXPECT_EQ(findUnitInList("mm|m|in|ft", "in"), 2);
    EXPECT_EQ(findUnitInList("mm|m|in|ft", "ft"), 3);
    EXPECT_EQ(findUnitInList("mm|m|in|ft", "MM"), -1);  // letter case counts
    EXPECT_EQ(findUnitInList("mm|m|in|ft", "cm"), -1);
    EXPECT_EQ(findUnitInList("kg", "kg"), 0);  // one unit, no separator
    EXPECT_EQ(findUnitInList("", ""), -1);
}

TEST_F(DemoAxisTest, UnitListOfARowJoinsItsUnits) {
    // Row 1 of the leadscrew is the screw diameter, a linear length: mm, m, in and ft.
    std::vector<int> indexes;
    std::string list;
    ASSERT_EQ(
        parameterUnitList(kLift, ParameterTable::Mechanism, 1, kLeadscrewPosition, indexes, list),
        4);
    EXPECT_EQ(indexes.size(), 4u);
    EXPECT_EQ(std::count(list.begin(), list.end(), '|'), 3);
    EXPECT_NE(list.front(), '|');
    EXPECT_NE(list.back(), '|');
    EXPECT_GE(findUnitInList(list, "mm"), 0);
    EXPECT_GE(findUnitInList(list, "in"), 0);
    // The friction coefficient (row 6) has no unit at all.
    EXPECT_EQ(
        parameterUnitList(kLift, ParameterTable::Mechanism, 6, kLeadscrewPosition, indexes, list),
        0);
    EXPECT_EQ(list, "");
}

// ---- Unit changes ----

double storedValue(int position, int slot, std::string* unitText = nullptr) {
    tMechanism mechanism;
    mnFctGetMechanism(DemoAxisTest::kLift, position, mechanism);
    const tParameter& p = mechanism.MechanismData[static_cast<std::size_t>(slot)];
    if (unitText) *unitText = p.UnitText;
    return p.Data;
}

int choiceOf(int position, int slot, const std::string& unit) {
    std::vector<int> indexes;
    std::string list;
    parameterUnitList(DemoAxisTest::kLift, ParameterTable::Mechanism, slot + 1, position, indexes,
                      list);
    return findUnitInList(list, unit);
}

TEST_F(DemoAxisTest, UnitChangeKeepsThePhysicalValue) {
    // Screw diameter 20 mm = 20 / 25.4 in = 0.78740157... in, and back to 20 mm.
    std::string unit;
    ASSERT_TRUE(changeParameterUnit(kLift, ParameterTable::Mechanism, kLeadscrewPosition, 0,
                                    choiceOf(kLeadscrewPosition, 0, "in")));
    EXPECT_NEAR(storedValue(kLeadscrewPosition, 0, &unit), 20 / 25.4, 1e-12);
    EXPECT_EQ(unit, "in");
    ASSERT_TRUE(changeParameterUnit(kLift, ParameterTable::Mechanism, kLeadscrewPosition, 0,
                                    choiceOf(kLeadscrewPosition, 0, "mm")));
    EXPECT_NEAR(storedValue(kLeadscrewPosition, 0, &unit), 20, 1e-9);
    EXPECT_EQ(unit, "mm");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DemoAxisTest, RotaryToLinearGoesThroughThePitch) {
    // Terminal velocity (slot 11, a general velocity in rpm): 600 rpm = 10 rev/s, and with
    // 4 mm per revolution that is 40 mm/s.
    mSubSetMechanismParameterValue(kLift, kLeadscrewPosition, 11, 600);
    std::string unit;
    ASSERT_TRUE(changeParameterUnit(kLift, ParameterTable::Mechanism, kLeadscrewPosition, 11,
                                    choiceOf(kLeadscrewPosition, 11, "mm/s")));
    EXPECT_NEAR(storedValue(kLeadscrewPosition, 11, &unit), 40, 1e-9);
    EXPECT_EQ(unit, "mm/s");
    tMechanism leadscrew;
    mnFctGetMechanism(kLift, kLeadscrewPosition, leadscrew);
    EXPECT_EQ(leadscrew.MechanismData[11].UnitType, 4);  // still the general velocity
    ASSERT_TRUE(changeParameterUnit(kLift, ParameterTable::Mechanism, kLeadscrewPosition, 11,
                                    choiceOf(kLeadscrewPosition, 11, "rpm")));
    EXPECT_NEAR(storedValue(kLeadscrewPosition, 11, &unit), 600, 1e-9);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DemoAxisTest, WithoutPitchTheRotaryLinearChangeIsRefused) {
    mSubSetMechanismParameterValue(kLift, kLeadscrewPosition, 11, 600);
    mSubSetMechanismParameterValue(kLift, kLeadscrewPosition, 3, 0);  // no pitch yet
    std::string unit;
    EXPECT_FALSE(changeParameterUnit(kLift, ParameterTable::Mechanism, kLeadscrewPosition, 11,
                                     choiceOf(kLeadscrewPosition, 11, "mm/s")));
    ASSERT_EQ(messages.codes(), std::vector<int>{2002});
    EXPECT_EQ(messages.shown()[0].textNumber, 140);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_NE(messages.shown()[0].additionalText.find("pitch/lead"), std::string::npos);
    EXPECT_NEAR(storedValue(kLeadscrewPosition, 11, &unit), 600, 1e-12);
    EXPECT_EQ(unit, "rpm");

    // Between two rotary units no pitch is needed: 600 rpm = 10 rev/s.
    EXPECT_TRUE(changeParameterUnit(kLift, ParameterTable::Mechanism, kLeadscrewPosition, 11,
                                    choiceOf(kLeadscrewPosition, 11, "rev/s")));
    EXPECT_NEAR(storedValue(kLeadscrewPosition, 11), 10, 1e-9);
    EXPECT_EQ(messages.shown().size(), 1u);
}

// ---- Unit changes within the limit of values ----

struct LimitedUnitCase {
    const char* name;
    ParameterTable table;
    int slot;
    const char* from;  // the row's unit before the change
    double value;      // in that unit
    const char* to;
    std::string beyond;  // what the warning names; empty when the change is taken
    double after;        // the row's value afterwards, in the unit it then shows
    double lead = 4;     // of the lift's screw, mm per revolution
    int text = 619;      // of the warning: beyond the limit, or 643 closer to 0 than any entry
};

void PrintTo(const LimitedUnitCase& c, std::ostream* os) { *os << c.name; }

class LimitedUnitChange : public DemoAxisTest,
                          public ::testing::WithParamInterface<LimitedUnitCase> {
  protected:
    static int position(ParameterTable table) {
        return table == ParameterTable::Mechanism ? kLeadscrewPosition : -1;
    }
    static int choice(const LimitedUnitCase& c, const char* unit) {
        std::vector<int> indexes;
        std::string list;
        parameterUnitList(kLift, c.table, c.slot + 1, position(c.table), indexes, list);
        return findUnitInList(list, unit);
    }
    static tParameter stored(const LimitedUnitCase& c) {
        tParameter parameter;
        if (c.table == ParameterTable::Motor) mbFctGetMotorParameter(kLift, c.slot, parameter);
        if (c.table == ParameterTable::Load) mbFctGetLoadParameter(kLift, c.slot, parameter);
        if (c.table == ParameterTable::Mechanism) {
            tMechanism leadscrew;
            mnFctGetMechanism(kLift, kLeadscrewPosition, leadscrew);
            parameter = leadscrew.MechanismData[static_cast<std::size_t>(c.slot)];
        }
        return parameter;
    }
};

TEST_P(LimitedUnitChange, NeverCarriesAValuePastTheLimit) {
    const LimitedUnitCase& c = GetParam();
    mSubSetMechanismParameterValue(kLift, kLeadscrewPosition, 3, c.lead);
    ASSERT_TRUE(changeParameterUnit(kLift, c.table, position(c.table), c.slot, choice(c, c.from)));
    if (c.table == ParameterTable::Motor) mbFctSetMotorParameterValue(kLift, c.slot, c.value);
    if (c.table == ParameterTable::Load) mSubSetLoadParameterValue(kLift, c.slot, c.value);
    if (c.table == ParameterTable::Mechanism)
        mSubSetMechanismParameterValue(kLift, kLeadscrewPosition, c.slot, c.value);
    ASSERT_EQ(stored(c).UnitText, c.from);

    const bool changed =
        changeParameterUnit(kLift, c.table, position(c.table), c.slot, choice(c, c.to));
    EXPECT_EQ(changed, c.beyond.empty());
    // A refused change leaves the row in its unit with its value.
    EXPECT_EQ(stored(c).UnitText, changed ? c.to : c.from);
    EXPECT_NEAR(stored(c).Data, c.after, 1e-12 * c.after);
    if (changed) {
        EXPECT_TRUE(messages.shown().empty());
        return;
    }
    ASSERT_EQ(messages.codes(), std::vector<int>{3004});
    EXPECT_EQ(messages.shown()[0].textNumber, c.text);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_EQ(messages.shown()[0].additionalText, c.beyond);
}

// Motor slots: 1 rated torque, 3 rotor inertia. Load slot 0: the weight. Leadscrew slot 11:
// the terminal velocity, a general velocity that turns linear through the lead. 1 kg·m² is
// 10000 kg·cm², 1 N·m 100 N·cm, 1 kg 1000 g; 1e12 rpm are 1.6667e10 rev/s, over a lead of
// 1e6 mm 1.6667e16 mm/s.
INSTANTIATE_TEST_SUITE_P(
    Cases, LimitedUnitChange,
    ::testing::Values(LimitedUnitCase{"InertiaAtTheLimitToKgCm2", ParameterTable::Motor, 3, "kg·m²",
                                      1e12, "kg·cm²", "1e+16", 1e12},
                      LimitedUnitCase{"TwelveDigitTorqueToNcm", ParameterTable::Motor, 1, "N·m",
                                      999999999999, "N·cm", "9.99999999999e+13", 999999999999},
                      LimitedUnitCase{"TorqueReachingTheLimitInNcm", ParameterTable::Motor, 1,
                                      "N·m", 1e10, "N·cm", "", 1e12},
                      LimitedUnitCase{"WeightToGrams", ParameterTable::Load, 0, "kg", 2e9, "g",
                                      "2000000000000", 2e9},
                      LimitedUnitCase{"WeightReachingTheLimitInGrams", ParameterTable::Load, 0,
                                      "kg", 1e9, "g", "", 1e12},
                      LimitedUnitCase{"VelocityThroughALongLead", ParameterTable::Mechanism, 11,
                                      "rpm", 1e12, "mm/s", "1.666666666667e+16", 1e12, 1e6},
                      LimitedUnitCase{"VelocityThroughTheLiftsLead", ParameterTable::Mechanism, 11,
                                      "rpm", 1e12, "mm/s", "", 1e12 / 60 * 4},
                      // 6e-11 rpm are 1e-12 rev/s, the smallest entry; over a lead of 0.5 mm
                      // 5e-13 mm/s, closer to 0 than any entry; over the lift's 4 mm 4e-12.
                      LimitedUnitCase{"SlowVelocityThroughAShortLead", ParameterTable::Mechanism,
                                      11, "rpm", 6e-11, "mm/s", "5e-13", 6e-11, 0.5, 643},
                      LimitedUnitCase{"SlowVelocityThroughTheLiftsLead", ParameterTable::Mechanism,
                                      11, "rpm", 6e-11, "mm/s", "", 4e-12}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Values no part can have ----

// The hollow cylinder's bore may not pass its outer diameter, whichever is entered second; the
// refusal names both, each in its unit. Slots: 1 inner diameter, 2 outer diameter (rows 2, 3).
TEST_F(DemoAxisTest, AHollowCylinderLoadKeepsItsBoreInside) {
    ASSERT_TRUE(mbFctSetLoadType(kLift, kHollowCylinderLoad));
    mSubSetLoadParameterValue(kLift, 2, 100);
    double value = -1;
    EXPECT_FALSE(takeDataEntry(kLift, ParameterTable::Load, -1, 2, "120", value));
    EXPECT_EQ(value, -1);
    ASSERT_EQ(messages.codes(), std::vector<int>{3005});
    EXPECT_EQ(messages.shown()[0].textNumber, 642);
    EXPECT_EQ(messages.shown()[0].additionalText, "Inner Diameter 120 mm, Outer Diameter 100 mm");
    EXPECT_TRUE(takeDataEntry(kLift, ParameterTable::Load, -1, 2, "80", value));
    EXPECT_EQ(value, 80);
    mSubSetLoadParameterValue(kLift, 1, 80);
    EXPECT_FALSE(takeDataEntry(kLift, ParameterTable::Load, -1, 3, "79", value));
    EXPECT_TRUE(takeDataEntry(kLift, ParameterTable::Load, -1, 3, "80", value));
    EXPECT_EQ(messages.codes(), (std::vector<int>{3005, 3005}));
}

// ---- Load type ----

TEST_F(DemoAxisTest, LoadItemsAndTypesMapBothWays) {
    const int types[] = {-1, 20, 21, 22, 23, 24};
    for (int item = 0; item < 6; ++item) {
        EXPECT_EQ(loadTypeOfItem(item), types[item]);
        EXPECT_EQ(loadItemOfType(types[item]), item);
    }
}

TEST_F(DemoAxisTest, WeightOnlyOnALinearAxisGivesAFreshLoad) {
    // The lift ends in a leadscrew: a solid cylinder, then weight only again, both accepted.
    ASSERT_TRUE(applyLoadItem(kLift, 2));
    EXPECT_EQ(mnFctGetLoadIdentifier(kLift), 21);
    EXPECT_EQ(mnFctGetLoadDataNumber(kLift), 4);
    ASSERT_TRUE(applyLoadItem(kLift, 1));
    EXPECT_EQ(mnFctGetLoadIdentifier(kLift), 20);
    tParameter weight;
    ASSERT_TRUE(mbFctGetLoadParameter(kLift, 0, weight));
    EXPECT_EQ(weight.Data, 0);  // every load type chosen starts with fresh values
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DemoAxisTest, WeightOnlyRefusedOnARotaryAxisKeepsTheLoad) {
    constexpr int kTurntable = 4;
    mSubAddAxis(kTurntable);
    mSubAppendMechanism(kTurntable, kGearbox);
    ASSERT_TRUE(mbFctSetLoadType(kTurntable, 21));
    mSubSetLoadParameterValue(kTurntable, 1, 120);  // diameter
    EXPECT_FALSE(applyLoadItem(kTurntable, 1));
    ASSERT_EQ(messages.codes(), std::vector<int>{3001});
    EXPECT_EQ(messages.shown()[0].textNumber, 420);
    EXPECT_EQ(mnFctGetLoadIdentifier(kTurntable), 21);
    tParameter diameter;
    ASSERT_TRUE(mbFctGetLoadParameter(kTurntable, 1, diameter));
    EXPECT_EQ(diameter.Data, 120);
}

// ---- Motor from a catalog ----

TEST_F(DemoAxisTest, PickedMotorBecomesTheAxisMotorWithoutItsBrake) {
    // AX-075: 5000 rpm, 2.39 N·m rated, 7.16 N·m peak, 0.87 kg·cm², brake 0.025 kg·cm².
    bool brake = false;
    ASSERT_TRUE(takePickedMotor(
        kLift, {"SampleMotors.UDB", "Sample Arcturus Motion", "AX Servo", "AX-075", 18}, brake));
    EXPECT_TRUE(brake);
    tMotor motor;
    ASSERT_GT(mnFctGetMotorData(kLift, motor), 6);
    EXPECT_EQ(motor.MotorProductKey, "AX-075");
    EXPECT_EQ(motor.MotorIdentifier, 18);
    const auto basic = [&motor](int slot) {
        const tParameter& p = motor.MotorParameters[static_cast<std::size_t>(slot)];
        return p.Data * p.Factor;
    };
    EXPECT_NEAR(basic(0), 5000.0 / 60, 1e-9);     // rev/s
    EXPECT_NEAR(basic(1), 2.39, 1e-9);            // N·m
    EXPECT_NEAR(basic(3), 0.87e-4, 1e-12);        // kg·m²
    EXPECT_EQ(motor.MotorParameters[6].Data, 0);  // the brake is not taken
    EXPECT_TRUE(messages.shown().empty());
}

// A pick the axis cannot take: a motor its catalog does not hold, or one whose standard data
// another program left as no motor can have them (a gear ratio, inertia or torque closer to 0
// than any entry, an inertia that is no number). It is refused as one that cannot be read, and
// the axis keeps its motor.
struct RefusedPickCase {
    const char* name;
    const char* database;
    const char* manufacturer;
    const char* family;
    const char* productKey;
};

void PrintTo(const RefusedPickCase& c, std::ostream* os) { *os << c.name; }

class RefusedPick : public DemoAxisTest, public ::testing::WithParamInterface<RefusedPickCase> {
  protected:
    RefusedPick() {
        EXPECT_TRUE(
            platform::copyFile(gsAppPath + "Template.Udb", gsAppPath + "Damaged.UDB", false));
        testing_support::createDatabase(gsAppPath + "Damaged.UDB", catalog_testing::kDamagedRows);
        mSubCloseCatalogDatabases(false);
        gaUserDbNames = {"SampleMotors.UDB", "Damaged.UDB"};
        EXPECT_TRUE(mbFctOpenCatalogDatabases(false));
    }
};

TEST_P(RefusedPick, KeepsTheAxisMotorAndSaysSo) {
    const RefusedPickCase& c = GetParam();
    bool brake = true;
    EXPECT_FALSE(
        takePickedMotor(kLift, {c.database, c.manufacturer, c.family, c.productKey, 18}, brake));
    EXPECT_FALSE(brake);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].textNumber, 545);
    tMotor motor;
    ASSERT_GT(mnFctGetMotorData(kLift, motor), 0);
    EXPECT_EQ(motor.MotorProductKey, "AX-040");
    EXPECT_NEAR(motor.MotorParameters[0].Data, 6000, 1e-9);
}

constexpr const char* kDamaged = "Damaged.UDB";
const char* const kTest = catalog_testing::kDamagedManufacturer;
const char* const kServo = catalog_testing::kDamagedFamily;

INSTANTIATE_TEST_SUITE_P(
    Picks, RefusedPick,
    ::testing::Values(RefusedPickCase{"Unreadable", "SampleMotors.UDB", "Sample Arcturus Motion",
                                      "AX Servo", "AX-999"},
                      RefusedPickCase{"TinyGearRatio", kDamaged, kTest, kServo,
                                      "D-TINY-GEAR-RATIO"},
                      RefusedPickCase{"TinyInertia", kDamaged, kTest, kServo, "E-TINY-INERTIA"},
                      RefusedPickCase{"TinyTorque", kDamaged, kTest, kServo, "F-TINY-TORQUE"},
                      RefusedPickCase{"InertiaNoNumber", kDamaged, kTest, kServo, "G-NAN-INERTIA"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace design_table_rules_test
