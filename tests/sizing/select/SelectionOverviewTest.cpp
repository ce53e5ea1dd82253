// The access methods' rows and triples, and what the selection window shows of a motor: the
// traffic-light colours, the result texts, the order positions and the requirement overview.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "platform/Files.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/select/AccessMethods.h"
#include "sizing/select/SelectionOverview.h"
#include "sizing/select/basResultOrders.h"
#include "tests/sizing/catalog/SearchTesting.h"
#include "tests/support/SqlFixture.h"

namespace {

using catalog_testing::CatalogTest;

class AccessMethodsTest : public CatalogTest {
  protected:
    AccessMethodsTest() { openCatalogs({"SampleMotors.UDB"}); }
};

// The sample catalog holds, in stored order: Arcturus AX Servo (18), AS Step (15), AD Torque
// (17); Borealis BL Servo (18), BR Ring Torque (17); Corvid CS Compact Servo (18), CH Hybrid
// Step (15), CD Direct Drive (17).
TEST_F(AccessMethodsTest, CheckedManufacturersListTheirFamiliesCheckedByMotorType) {
    tAccessMethods access;
    access.manufacturers = {"Sample Arcturus Motion", "Sample Corvid Electric"};
    access.motorTypes = {"18", "17"};
    const std::vector<AccessRow> rows = accessRows(access);
    struct Expected {
        std::string manufacturer;
        bool box;
        bool checked;
        std::string family;
        bool familyChecked;
        bool shaded;
    };
    const std::vector<Expected> expected{
        {"Sample Arcturus Motion", true, true, "AX Servo", true, true},
        {"", false, false, "AS Step", false, true},
        {"", false, false, "AD Torque", true, true},
        {"Sample Borealis Drives", true, false, "", false, false},  // unchecked: alone
        {"Sample Corvid Electric", true, true, "CS Compact Servo", true, true},
        {"", false, false, "CH Hybrid Step", false, true},
        {"", false, false, "CD Direct Drive", true, true},
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].manufacturer, expected[i].manufacturer) << "row " << i;
        EXPECT_EQ(rows[i].hasManufacturerBox, expected[i].box) << "row " << i;
        if (rows[i].hasManufacturerBox) {
            EXPECT_EQ(rows[i].manufacturerChecked, expected[i].checked) << "row " << i;
        }
        EXPECT_EQ(rows[i].family, expected[i].family) << "row " << i;
        EXPECT_EQ(rows[i].familyChecked, expected[i].familyChecked) << "row " << i;
        EXPECT_EQ(rows[i].shaded, expected[i].shaded) << "row " << i;
    }

    std::vector<SearchTriple> triples = buildAccessTriples(rows);
    std::vector<std::string> families;
    for (const SearchTriple& t : triples) {
        EXPECT_EQ(t.database, "SampleMotors.UDB");
        families.push_back(t.manufacturer + "/" + t.family);
    }
    EXPECT_EQ(families, (std::vector<std::string>{"Sample Arcturus Motion/AX Servo",
                                                  "Sample Arcturus Motion/AD Torque",
                                                  "Sample Corvid Electric/CS Compact Servo",
                                                  "Sample Corvid Electric/CD Direct Drive"}));

    // A family mark taken off by hand takes its family out of the search.
    std::vector<AccessRow> edited = rows;
    edited[2].familyChecked = false;
    EXPECT_EQ(buildAccessTriples(edited).size(), 3u);
    // So does unchecking the manufacturer, whose family rows then still stand in the grid.
    edited = rows;
    edited[0].manufacturerChecked = false;
    EXPECT_EQ(buildAccessTriples(edited).size(), 2u);
}

TEST_F(AccessMethodsTest, DefaultsAreStoredAndLoadedAsCopies) {
    const auto typeList = gaRegisteredMotorTypes;
    const auto makerList = gaRegisteredManufacturers;

    tAccessMethods chosen{{"15", "17"}, {"Sample Borealis Drives"}};
    mSubStoreDefaultAccessMethods(chosen);
    EXPECT_EQ(gaRegisteredMotorTypes.size(), 2u);
    EXPECT_EQ(gaRegisteredMotorTypes, (std::vector<std::string>{"15", "17"}));
    EXPECT_EQ(gaRegisteredManufacturers.size(), 1u);

    tAccessMethods window{{"10"}, {"x"}};
    mSubLoadDefaultAccessMethods(window, true);  // manufacturers only
    EXPECT_EQ(window.motorTypes, (std::vector<std::string>{"10"}));
    EXPECT_EQ(window.manufacturers, (std::vector<std::string>{"Sample Borealis Drives"}));
    mSubLoadDefaultAccessMethods(window, false);
    EXPECT_EQ(window.motorTypes, (std::vector<std::string>{"15", "17"}));

    gaRegisteredMotorTypes = typeList;
    gaRegisteredManufacturers = makerList;
}

// The triples of "manufacturer/family" in their order.
std::vector<std::string> tripleNames(const std::vector<SearchTriple>& triples) {
    std::vector<std::string> names;
    for (const SearchTriple& t : triples) names.push_back(t.manufacturer + "/" + t.family);
    return names;
}

// An axis searches what its selection window keeps with it, whatever windows are open: the
// registered defaults until a window chose, then the window's families, hand-taken marks
// included; a customised installation its own scope.
TEST_F(AccessMethodsTest, AnAxisSearchesWhatItsSelectionWindowKeptOrElseTheDefaults) {
    const auto typeList = gaRegisteredMotorTypes;
    const auto makerList = gaRegisteredManufacturers;
    mSubStoreDefaultAccessMethods({{"18"}, {"Sample Corvid Electric"}});
    EXPECT_EQ(tripleNames(axisAccessTriples(kAxis)),
              (std::vector<std::string>{"Sample Corvid Electric/CS Compact Servo"}));

    tAccessMethods window{{"18", "17"}, {"Sample Arcturus Motion", "Sample Corvid Electric"}};
    std::vector<AccessRow> rows = accessRows(window);
    ASSERT_EQ(rows.size(), 7u);
    ASSERT_EQ(rows[4].family, "CS Compact Servo");
    rows[4].familyChecked = false;
    storeAxisAccessRows(kAxis, rows);
    const std::vector<std::string> kept{"Sample Arcturus Motion/AX Servo",
                                        "Sample Arcturus Motion/AD Torque",
                                        "Sample Corvid Electric/CD Direct Drive"};
    EXPECT_EQ(tripleNames(axisAccessTriples(kAxis)), kept);
    for (const SearchTriple& t : axisAccessTriples(kAxis))
        EXPECT_EQ(t.database, "SampleMotors.UDB");
    // New defaults leave the axis's choice alone; an axis without a window takes them.
    mSubStoreDefaultAccessMethods({{"15"}, {"Sample Borealis Drives"}});
    EXPECT_EQ(tripleNames(axisAccessTriples(kAxis)), kept);
    mSubAddAxis(kAxis + 1);
    EXPECT_TRUE(axisAccessTriples(kAxis + 1).empty());  // Borealis has no stepper family
    mSubStoreDefaultAccessMethods({{"15"}, {"Sample Arcturus Motion"}});
    EXPECT_EQ(tripleNames(axisAccessTriples(kAxis + 1)),
              (std::vector<std::string>{"Sample Arcturus Motion/AS Step"}));

    const bool customised = gbCustomization;
    gbCustomization = true;
    EXPECT_EQ(tripleNames(axisAccessTriples(kAxis)), tripleNames(customisedTriples()));
    EXPECT_EQ(axisAccessTriples(kAxis).size(), 3u);
    gbCustomization = customised;
    gaRegisteredMotorTypes = typeList;
    gaRegisteredManufacturers = makerList;
}

TEST_F(AccessMethodsTest, NoTriplesWithoutACatalogName) {
    std::vector<SearchTriple> triples;
    EXPECT_EQ(mnFctAddDatabaseTriples(triples, ""), 0);
    // The first manufacturer by name of the sample catalog is Arcturus, with three families.
    EXPECT_EQ(mnFctAddDatabaseTriples(triples, "SampleMotors.UDB"), 3);
    EXPECT_EQ(triples[0].manufacturer, "Sample Arcturus Motion");
}

// Colour thresholds; the options at their defaults: Max. Torque Factor 20, inertia factors
// 0.01 (minimum), 6 (warning) and 10 (discard).
struct ColourCase {
    const char* name;
    int which;  // 0 speed, 1 rated torque, 2 acceleration torque, 3 ratio
    double value;
    int motorType;
    LimitColour expected;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class ColourRule : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourRule, GivesTheColourOfTheFigure) {
    const ColourCase& c = GetParam();
    LimitColour got = LimitColour::None;
    switch (c.which) {
        case 0:
            got = speedColour(c.value);
            break;
        case 1:
            got = ratedTorqueColour(c.value, 20);
            break;
        case 2:
            got = accelerationTorqueColour(c.value, 20);
            break;
        default:
            got = inertiaRatioColour(c.value, c.motorType, 0.01, 6, 10);
    }
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, ColourRule,
    ::testing::Values(ColourCase{"speed_100_is_enough", 0, 100, 0, LimitColour::Green},
                      ColourCase{"speed_below_100", 0, 99.9, 0, LimitColour::Red},
                      ColourCase{"rated_100_is_not_enough", 1, 100, 0, LimitColour::Red},
                      ColourCase{"rated_above_100", 1, 100.1, 0, LimitColour::Green},
                      ColourCase{"rated_at_max_factor", 1, 2000, 0, LimitColour::Olive},
                      ColourCase{"accel_100_is_enough", 2, 100, 0, LimitColour::Green},
                      ColourCase{"accel_below_100", 2, 99.9, 0, LimitColour::Red},
                      ColourCase{"accel_at_max_factor", 2, 2000, 0, LimitColour::Olive},
                      ColourCase{"ratio_at_minimum", 3, 0.01, 18, LimitColour::Green},
                      ColourCase{"ratio_below_minimum", 3, 0.009, 18, LimitColour::Red},
                      ColourCase{"ratio_at_warning", 3, 6, 18, LimitColour::Green},
                      ColourCase{"ratio_above_warning", 3, 6.1, 18, LimitColour::Olive},
                      ColourCase{"ratio_at_discard", 3, 10, 18, LimitColour::Olive},
                      ColourCase{"ratio_above_discard", 3, 10.1, 18, LimitColour::Red},
                      ColourCase{"direct_drive_any_ratio", 3, 500, 17, LimitColour::Green}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FoundMotorResult, FirstMatchingLineDecides) {
    struct Case {
        bool meets, inertia, torque, brake, length, flange, voltage;
        int text;
        bool question;
    };
    const Case cases[] = {
        {true, true, false, true, true, true, true, 383, false},     // OK
        {true, false, true, true, true, true, true, 9, true},        // Gearbox ?
        {true, false, false, true, true, true, true, 384, false},    // Torque ?
        {false, false, false, false, true, true, true, 367, false},  // Brake ?
        {false, false, false, true, false, false, true, 435, true},  // Size ?
        {false, false, false, true, false, true, true, 431, true},   // Length ?
        {false, false, false, true, true, false, true, 432, true},   // Flange ?
        {false, false, false, true, true, true, true, 385, false},   // Failed
        {false, false, false, true, true, true, false, 219, true},   // Voltage ?
    };
    for (const Case& c : cases) {
        tFoundMotor r;
        r.MeetsAll = c.meets;
        r.InertiaOK = c.inertia;
        r.TorqueInRange = c.torque;
        r.BrakeOK = c.brake;
        r.LengthOK = c.length;
        r.FlangeOK = c.flange;
        r.VoltageOK = c.voltage;
        EXPECT_EQ(msFctFoundMotorResult(r), msFctResText(c.text) + (c.question ? " ?" : ""))
            << "text " << c.text;
    }
}

TEST(RecordPositions, EachViewReadsItsOwnPositionField) {
    FoundMotorList list;
    clearFoundMotors(list);
    for (int i = 0; i < 3; ++i) {
        tFoundMotor& r = appendFoundMotor(list);
        r.ManufacturerPosition = i;      // 0 1 2
        r.RatingPosition = 2 - i;        // 2 1 0
        r.TorquePosition = (i + 1) % 3;  // 1 2 0
    }
    EXPECT_EQ(mnFctRecordAtPosition(list, kSortByManufacturer, 0), 0);
    EXPECT_EQ(mnFctRecordAtPosition(list, kSortByRating, 0), 2);
    EXPECT_EQ(mnFctRecordAtPosition(list, kSortByTorque, 0), 2);
    EXPECT_EQ(mnFctRecordAtPosition(list, kSortByTorque, 1), 0);
    EXPECT_EQ(mnFctRecordAtPosition(list, 3, 0), -1);
    EXPECT_EQ(mnFctRecordAtPosition(list, kSortByRating, 3), -1);
    EXPECT_EQ(recordPosition(list, kSortByTorque, 1), 2);
    // An index outside the list (after the list was emptied) has no place.
    EXPECT_EQ(recordPosition(list, kSortByRating, 3), -1);
    EXPECT_EQ(recordPosition(list, kSortByRating, -1), -1);
}

// The whole view in one pass gives what a lookup of each place gives, also for a list whose
// places are not all held (records still unplaced, -1) and for two records claiming one place.
TEST(RecordPositions, TheWholeViewAgreesWithEveryLookup) {
    FoundMotorList list;
    const int ratingPlaces[] = {3, -1, 0, 3, 1};
    for (int place : ratingPlaces) appendFoundMotor(list).RatingPosition = place;
    const std::vector<int> order = recordsInViewOrder(list, kSortByRating);
    EXPECT_EQ(order, (std::vector<int>{2, 4, -1, 0, -1}));
    for (int place = 0; place < 5; ++place)
        EXPECT_EQ(order[static_cast<std::size_t>(place)],
                  mnFctRecordAtPosition(list, kSortByRating, place))
            << "place " << place;
    EXPECT_TRUE(recordsInViewOrder(list, 3).empty());
}

class DemoOverview : public CatalogTest {
  protected:
    static constexpr int kDemoAxis = 1;
    DemoOverview() {
        openCatalogs({"SampleMotors.UDB"});
        gnUnitSystem = 1;
        EXPECT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
        triples = catalog_testing::sampleCatalogTriples();
    }
    // An axis result in the basic unit of its type.
    static double basic(int index, int unitType) {
        int unit = -1;
        const double value = mnFctGetAxisResult(kDemoAxis, index, unit);
        return value * mnFctGetBasicUnitFactor(unitType, unit);
    }
    std::vector<SearchTriple> triples;
};

// Every figure of the search-result row comes from the engine's results and the record.
TEST_F(DemoOverview, FoundMotorFiguresComeFromTheRecordAndTheAxis) {
    MotorSearchRequest request;
    request.axis = kDemoAxis;
    request.triples = triples;
    const MotorSearchResult run = runMotorSearch(request);
    ASSERT_GE(run.optimum, 0);
    const tFoundMotor& r = run.found[static_cast<std::size_t>(run.optimum)];

    const RequirementOverview o = requirementOverview(kDemoAxis, &r, false, false);
    mSubCalculateTorqueRequirements(kDemoAxis, false);
    const double speed = basic(0, 5);
    mSubCalculateAxis(kDemoAxis);
    const double load = basic(1, 13);
    EXPECT_NEAR(o.requiredSpeed, speed, 1e-9 * speed);
    // By hand: 0.5 m/s on the 10 mm lead is 50 rev/s; the load, 1.7173 kg·cm² as the sample's
    // report prints it, and the optimum CS-60-04 with its 0.29 kg·cm² rotor and 1.27 N·m.
    EXPECT_NEAR(o.requiredSpeed, 50, 1e-9);
    EXPECT_NEAR(o.loadInertia, 1.7173e-4, 5e-9);
    EXPECT_EQ(r.ProductKey, "CS-60-04");
    EXPECT_NEAR(o.ratio, 1.7173 / 0.29, 0.00005 / 0.29);  // the load printed to 0.00005
    EXPECT_NEAR(o.ratedTorquePercent, 100 * 1.27 / 0.38669, 0.01);
    EXPECT_NEAR(o.requiredRmsTorque, r.ReqRmsTorque, 1e-12);  // Min. Torque Factor 1
    EXPECT_NEAR(o.requiredPeakTorque, r.ReqPeakTorque, 1e-12);
    // The sample motors have no gear: the load inertia is the axis result.
    ASSERT_LE(r.GearRatio, 0);
    EXPECT_NEAR(o.loadInertia, load, 1e-12 * load);
    EXPECT_NEAR(o.speedPercent, r.MaxSpeed / speed * 100, 1e-9);
    EXPECT_NEAR(o.ratedTorquePercent, r.RatedTorque / r.ReqRmsTorque * 100, 1e-9);
    EXPECT_NEAR(o.accelerationTorquePercent, r.MaxTorque / r.ReqPeakTorque * 100, 1e-9);
    EXPECT_NEAR(o.ratio, load / r.Inertia, 1e-9);
    // The optimum meets every requirement within the inertia warning: all green.
    EXPECT_EQ(o.speedColour, LimitColour::Green);
    EXPECT_EQ(o.ratedTorqueColour, LimitColour::Green);
    EXPECT_EQ(o.accelerationTorqueColour, LimitColour::Green);
    EXPECT_EQ(o.ratioColour, LimitColour::Green);
    EXPECT_EQ(o.texts[6], msFctFormatValue(o.speedPercent) + " %");
    EXPECT_EQ(o.texts[11], msFctFormatValue(o.ratio) + " : 1");
    EXPECT_EQ(o.continuousCurve, curveMark(r.HasRatedCurve, r.RatedCurveOK));

    // Without a motor the available figures read "-" and the percentages are empty.
    const RequirementOverview none = requirementOverview(kDemoAxis, nullptr, false, false);
    EXPECT_EQ(none.texts[3], "-");
    EXPECT_EQ(none.texts[9], "-");
    EXPECT_EQ(none.texts[6], "");
    EXPECT_EQ(none.texts[11], "");
    EXPECT_NEAR(none.loadInertia, load, 1e-12 * load);
}

// A gear motor's gear inertia (kg m2) adds to the load inertia brought through the gear, in the
// same unit whatever unit system the user shows; the brake adds its inertia to the rotor's.
TEST_F(DemoOverview, InertiasAddInOneUnit) {
    mSubCalculateAxis(kDemoAxis);
    const double load = basic(1, 13);
    tFoundMotor r;
    r.GearRatio = 5;
    r.GearInertia = 1e-5;
    r.Inertia = 2e-5;
    r.BrakeInertia = 1e-6;
    r.MotorTypeID = 18;
    for (int system : {0, 1}) {
        gnUnitSystem = system;
        const RequirementOverview o = requirementOverview(kDemoAxis, &r, true, false);
        // J / g^2 + Jg, with the brake: ratio over (2e-5 + 1e-6) kg m2.
        EXPECT_NEAR(o.loadInertia, load / 25 + 1e-5, 1e-15) << "system " << system;
        EXPECT_NEAR(o.rotorInertia, 2.1e-5, 1e-18);
        EXPECT_NEAR(o.ratio, (load / 25 + 1e-5) / 2.1e-5, 1e-9);
    }
    gnUnitSystem = 1;
}

// The axis motor of the sample (the optimum of the sample catalog) is rated in its catalog;
// an entered motor that no triple names is judged from the axis values, without curves.
TEST_F(DemoOverview, AxisMotorIsRatedInItsCatalogAndKeptAsItWas) {
    tMotor before;
    mnFctGetMotorData(kDemoAxis, before);
    const MotorComparison c = compareSelectedMotor(kDemoAxis, triples, false, RatingReferences{});
    ASSERT_TRUE(c.evaluated);
    EXPECT_EQ(c.compared.front().ProductKey, before.MotorProductKey);
    EXPECT_EQ(c.compared.front().DatabaseFile, "SampleMotors.UDB");
    EXPECT_EQ(c.resultText, msFctResText(383));  // the optimum meets everything: OK
    for (LimitColour colour : c.colour) EXPECT_EQ(colour, LimitColour::Green);
    EXPECT_EQ(msFctGetMotorProductKey(kDemoAxis), before.MotorProductKey);

    const RequirementOverview o = selectedMotorOverview(kDemoAxis, c, false);
    EXPECT_TRUE(o.motorShown);
    EXPECT_NEAR(o.speedPercent, c.percent[0], 1e-12);
    tParameter rotor;
    ASSERT_TRUE(mbFctGetMotorParameter(kDemoAxis, 3, rotor));
    EXPECT_NEAR(o.rotorInertia, rotor.Data * rotor.Factor, 1e-15);

    const MotorComparison entered = compareSelectedMotor(kDemoAxis, {}, false, RatingReferences{});
    ASSERT_TRUE(entered.evaluated);
    EXPECT_EQ(entered.compared.front().DatabaseFile, "");
    EXPECT_EQ(entered.continuousCurve, CurveMark::None);
    EXPECT_EQ(entered.peakCurve, CurveMark::None);
}

// The sample catalog with a curve table whose query cannot run (the curve query orders equal
// speeds by row number, which a table without row numbers does not have): the axis motor's
// catalog names it, but it cannot be judged, and the comparison says why instead of judging it
// from the axis values without the curves it never tested.
TEST_F(DemoOverview, AMotorWhoseCurvesCannotBeReadIsNotJudged) {
    ASSERT_TRUE(
        platform::copyFile(programFile("SampleMotors.UDB"), programFile("Broken.UDB"), false));
    testing_support::createDatabase(
        programFile("Broken.UDB"),
        "DROP TABLE MotorPerformance; CREATE TABLE MotorPerformance (MotorID INTEGER, "
        "DriveID INTEGER, BusVoltage DOUBLE, PeakCurve YESNO, Speed DOUBLE, SpeedUnitID INTEGER, "
        "Torque DOUBLE, TorqueUnitID INTEGER, PRIMARY KEY (MotorID, DriveID, Speed)) "
        "WITHOUT ROWID;");
    openCatalogs({"Broken.UDB"});
    for (SearchTriple& t : triples) t.database = "Broken.UDB";
    tMotor before;
    mnFctGetMotorData(kDemoAxis, before);

    const MotorComparison c = compareSelectedMotor(kDemoAxis, triples, false, RatingReferences{});
    EXPECT_FALSE(c.evaluated);
    EXPECT_EQ(c.catalogRead, ReadStatus::Unreadable);
    EXPECT_EQ(foundMotorCount(c.compared), 0);
    EXPECT_EQ(c.resultText, "");
    EXPECT_EQ(c.percent, (std::array<double, 3>{}));
    EXPECT_EQ(c.productKey, before.MotorProductKey);
    EXPECT_EQ(msFctGetMotorProductKey(kDemoAxis), before.MotorProductKey);
    EXPECT_FALSE(selectedMotorOverview(kDemoAxis, c, false).motorShown);

    // A readable catalog holding it rates it, whatever an unreadable one said before.
    openCatalogs({"Broken.UDB", "SampleMotors.UDB"});
    std::vector<SearchTriple> both = triples;
    for (SearchTriple t : triples) {
        t.database = "SampleMotors.UDB";
        both.push_back(t);
    }
    const MotorComparison rated = compareSelectedMotor(kDemoAxis, both, false, RatingReferences{});
    EXPECT_TRUE(rated.evaluated);
    EXPECT_EQ(rated.catalogRead, ReadStatus::Read);
    EXPECT_EQ(rated.compared.front().DatabaseFile, "SampleMotors.UDB");
}

}  // namespace
