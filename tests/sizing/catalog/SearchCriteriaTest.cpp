// Each requirement of the catalog search excluding the motor that misses it, and the ways a
// motor, its drives, voltages and curves become records.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/catalog/basMotorRating.h"
#include "sizing/foundation/ProgressDisplay.h"
#include "tests/sizing/catalog/SearchTesting.h"

namespace {

using catalog_testing::SearchTest;

// One maker with a servo (18), a stepper (15) and a direct-drive (17) family. Values in basic
// units: rev/s, N m, kg m2. The axis (below) needs 2 N m RMS and 6 N m peak at 3000 rpm (50 rev/s)
// with a load inertia of 1e-4 kg m2.
constexpr const char* kCriteriaRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Test Motors');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES
  (1, 'Servo', 1, 18), (2, 'Stepper', 1, 15), (3, 'Direct', 1, 17), (4, 'Empty', 1, 18),
  (5, 'Drives', 1, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, BrakeInertia, Voltage, BrakeOptional) VALUES
  (1, 1, 1, 'A-OK', 60, 3, 9, 5e-5, 0, 0, NULL),
  (2, 1, 1, 'B-SPEED', 40, 3, 9, 5e-5, 0, 0, NULL),
  (3, 1, 1, 'C-RMS', 60, 1.9, 9, 5e-5, 0, 0, NULL),
  (4, 1, 1, 'D-PEAK', 60, 3, 5.9, 5e-5, 0, 0, NULL),
  (5, 1, 1, 'E-RATIO-HIGH', 60, 3, 9, 9e-6, 0, 0, NULL),
  (6, 1, 1, 'F-RATIO-LOW', 60, 3, 9, 0.02, 0, 0, NULL),
  (7, 1, 1, 'G-BRAKE-FIXED', 60, 3, 9, 5e-5, 1e-6, 0, 0),
  (8, 1, 1, 'H-PEAK-CURVE', 60, 3, 9, 5e-5, 0, 0, NULL),
  (9, 1, 1, 'I-RATED-CURVE', 60, 3, 9, 5e-5, 0, 0, NULL),
  (10, 1, 1, 'J-ONE-POINT', 60, 1.9, 9, 5e-5, 0, 0, NULL),
  (11, 1, 1, 'K-ONE-POINT-OK', 60, 3, 9, 5e-5, 0, 0, NULL),
  (12, 1, 1, 'L-CURVES-SPEED', 40, 3, 9, 5e-5, 0, 0, NULL),
  (13, 1, 2, 'S-STEP', 60, 3, 9, 5e-5, 0, 0, NULL),
  (14, 1, 3, 'T-TORQUE', 60, 3, 9, 1e-7, 0, 0, NULL),
  (15, 1, 5, 'V-VOLTS', 60, 1, 1, 5e-5, 0, 400, NULL);
-- Two drives, one with its torques in lb in: 3 and 9 N m over 0.1129848 N m per lb in.
INSERT INTO Drives (ID, Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID) VALUES
  (1, 'Z-DRIVE', 15, 3, 9, 55), (2, 'Y-DRIVE', 15, 26.552237380471674, 79.65671214141502, 56);
-- Curves in rpm and N m; rows without a bus voltage are taken at any voltage.
INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, Speed, SpeedUnitID,
                              Torque, TorqueUnitID) VALUES
  (8, 0, NULL, 0, 0, 11, 3, 55), (8, 0, NULL, 0, 4000, 11, 3, 55),
  (8, 0, NULL, -1, 0, 11, 5, 55), (8, 0, NULL, -1, 4000, 11, 5, 55),
  (9, 0, NULL, 0, 0, 11, 1.5, 55), (9, 0, NULL, 0, 4000, 11, 1.5, 55),
  (9, 0, NULL, -1, 0, 11, 9, 55), (9, 0, NULL, -1, 4000, 11, 9, 55),
  (10, 0, NULL, 0, 0, 11, 20, 55), (10, 0, NULL, -1, 0, 11, 20, 55),
  (11, 0, NULL, 0, 0, 11, 20, 55), (11, 0, NULL, -1, 0, 11, 20, 55),
  (12, 0, NULL, 0, 4000, 11, 3, 55), (12, 0, NULL, 0, 0, 11, 3, 55),
  (12, 0, NULL, -1, 0, 11, 9, 55), (12, 0, NULL, -1, 4000, 11, 9, 55),
  (13, 0, NULL, 0, 0, 11, 7, 55), (13, 0, NULL, 0, 4000, 11, 7, 55),
  (13, 0, NULL, -1, 0, 11, 1, 55), (13, 0, NULL, -1, 4000, 11, 1, 55),
  (15, 1, 400, 0, 0, 11, 3, 55), (15, 1, 400, 0, 4000, 11, 3, 55),
  (15, 1, 400, -1, 0, 11, 9, 55), (15, 1, 400, -1, 4000, 11, 9, 55);
)sql";

class SearchCriteria : public SearchTest {
  protected:
    SearchCriteria() {
        makeCatalog("Criteria.UDB", kCriteriaRows);
        openCatalogs({"Criteria.UDB"});
        engine.rmsWithoutMotor = 2;
        engine.peakWithoutMotor = 6;
        engine.segmentSpeeds = {3000, 3000, 0};
        engine.segmentTorques = {6, 2, 0};
        engine.ratio = 1;
    }

    // One call over a family of the catalog, final.
    FoundMotorList search(const std::string& family, bool matchingOnly, bool brake = false,
                          const std::vector<double>& voltages = {0}) {
        FoundMotorList list;
        CatalogSearchRequest request = call(family, matchingOnly);
        request.final = true;
        request.brake = brake;
        request.voltages = voltages;
        EXPECT_FALSE(mnFctSearchCatalog(request, gaUserDbNames, gaUserDbs, list).cancelled);
        return list;
    }

    // A call over a family of the catalog at any voltage, not final, starting a new list.
    static CatalogSearchRequest call(const std::string& family, bool matchingOnly,
                                     const std::string& catalog = "Criteria.UDB") {
        CatalogSearchRequest request;
        request.triple = {catalog, "Test Motors", family};
        request.axis = kAxis;
        request.loadInertia = 1e-4;
        request.speed = 50;
        request.matchingOnly = matchingOnly;
        return request;
    }
};

// A motor and the one test it misses (none: it meets every requirement).
struct Criterion {
    std::string productKey;
    bool tFoundMotor::*failed;
};

void PrintTo(const Criterion& c, std::ostream* os) { *os << c.productKey; }

class EachCriterion : public SearchCriteria, public ::testing::WithParamInterface<Criterion> {};

TEST_P(EachCriterion, ExcludesTheMotorThatMissesIt) {
    const Criterion& c = GetParam();
    const FoundMotorList all = search("Servo", false);
    const tFoundMotor& record = recordOf(all, c.productKey, "-");
    if (c.failed) {
        EXPECT_FALSE(record.*c.failed);
        EXPECT_FALSE(record.MeetsAll);
    } else {
        EXPECT_TRUE(record.MeetsAll);
    }
    const FoundMotorList matching = search("Servo", true);
    std::vector<std::string> keys = keysOf(matching);
    const bool listed = std::find(keys.begin(), keys.end(), c.productKey + "/-") != keys.end();
    EXPECT_EQ(listed, c.failed == nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Servo, EachCriterion,
    ::testing::Values(
        Criterion{"A-OK", nullptr},
        // 2400 rpm is below the 3000 rpm needed.
        Criterion{"B-SPEED", &tFoundMotor::SpeedOK},
        // 1.9 N m rated against 2 N m RMS.
        Criterion{"C-RMS", &tFoundMotor::RmsTorqueOK},
        // 5.9 N m peak against 6 N m.
        Criterion{"D-PEAK", &tFoundMotor::PeakTorqueOK},
        // 1e-4 / 9e-6 = 11.1, above the discard limit 10.
        Criterion{"E-RATIO-HIGH", &tFoundMotor::InertiaRatioOK},
        // 1e-4 / 0.02 = 0.005, below the minimum 0.01.
        Criterion{"F-RATIO-LOW", &tFoundMotor::InertiaRatioOK},
        // A brake the motor is not sold without, on an axis that wants none.
        Criterion{"G-BRAKE-FIXED", &tFoundMotor::BrakeOK},
        // 6 N m at 3000 rpm above a peak curve of 5 N m.
        Criterion{"H-PEAK-CURVE", &tFoundMotor::PeakCurveOK},
        // 2 N m RMS above a continuous curve of 1.5 N m.
        Criterion{"I-RATED-CURVE", &tFoundMotor::RatedCurveOK},
        // Curves of one point test nothing: the rated torque 1.9 N m decides, and fails.
        Criterion{"J-ONE-POINT", &tFoundMotor::RmsTorqueOK}, Criterion{"K-ONE-POINT-OK", nullptr},
        // Both curves hold the profile up to 4000 rpm: the speed counts as met.
        Criterion{"L-CURVES-SPEED", nullptr}));

// Two servos whose continuous curves fall in a straight line from 0 rpm to 0 N m at 6000 rpm:
// at the axis's 50 rev/s, 3000 rpm, one gives 4.04 / 2 = 2.02 N m, 1 % above the 2 N m RMS torque
// the axis needs, the other 3.96 / 2 = 1.98 N m, 1 % below. Their peak curves of 9 N m hold the
// axis's 6 N m peak at any speed. Read at another speed than 3000 rpm, say 50 "rpm" (the basic
// speed taken for a profile speed), both would hold; at 60 x 3000 rpm neither would. The search
// and the rating of one named motor (the axis's own, or one typed in) read the curve alike.
constexpr const char* kCurveSpeedRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Test Motors');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES (1, 'Servo', 1, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, BrakeInertia, Voltage, BrakeOptional) VALUES
  (1, 1, 1, 'CURVE-ABOVE', 100, 3, 9, 5e-5, 0, 0, NULL),
  (2, 1, 1, 'CURVE-BELOW', 100, 3, 9, 5e-5, 0, 0, NULL);
INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, Speed, SpeedUnitID,
                              Torque, TorqueUnitID) VALUES
  (1, 0, NULL, 0, 0, 11, 4.04, 55), (1, 0, NULL, 0, 6000, 11, 0, 55),
  (1, 0, NULL, -1, 0, 11, 9, 55), (1, 0, NULL, -1, 6000, 11, 9, 55),
  (2, 0, NULL, 0, 0, 11, 3.96, 55), (2, 0, NULL, 0, 6000, 11, 0, 55),
  (2, 0, NULL, -1, 0, 11, 9, 55), (2, 0, NULL, -1, 6000, 11, 9, 55);
)sql";

// The search over the family, or the rating of the one motor by its name.
enum class CurveJudge { Search, Rating };

struct RatedCurveSpeedCase {
    CurveJudge judge;
    std::string productKey;
    bool holds;
};

void PrintTo(const RatedCurveSpeedCase& c, std::ostream* os) {
    *os << (c.judge == CurveJudge::Search ? "Search " : "Rating ") << c.productKey;
}

class RatedCurveAtTheAxisSpeed : public SearchCriteria,
                                 public ::testing::WithParamInterface<RatedCurveSpeedCase> {
  protected:
    RatedCurveAtTheAxisSpeed() {
        makeCatalog("CurveSpeed.UDB", kCurveSpeedRows);
        openCatalogs({"CurveSpeed.UDB"});
    }

    // The record the judge gives the motor, at the axis's 50 rev/s.
    tFoundMotor judged(const RatedCurveSpeedCase& c) {
        FoundMotorList list;
        if (c.judge == CurveJudge::Search) {
            CatalogSearchRequest request = call("Servo", false, "CurveSpeed.UDB");
            request.final = true;
            mnFctSearchCatalog(request, gaUserDbNames, gaUserDbs, list);
            return recordOf(list, c.productKey, "-");
        }
        RatingReferences references;
        EXPECT_EQ(mnFctRateMotor("CurveSpeed.UDB", gaUserDbNames, gaUserDbs, "Test Motors", "Servo",
                                 c.productKey, "-", 1e-4, 50, list, false, kAxis, false, false,
                                 references),
                  1);
        return list.empty() ? tFoundMotor{} : list[0];
    }
};

TEST_P(RatedCurveAtTheAxisSpeed, TakesTheCurvesTorqueAtTheAxisSpeedInRpm) {
    const RatedCurveSpeedCase& c = GetParam();
    const tFoundMotor record = judged(c);
    EXPECT_EQ(record.ProductKey, c.productKey);
    EXPECT_TRUE(record.HasRatedCurve);
    EXPECT_TRUE(record.HasPeakCurve && record.PeakCurveOK);
    EXPECT_EQ(record.RatedCurveOK, c.holds);
    EXPECT_EQ(record.MeetsAll, c.holds);
}

INSTANTIATE_TEST_SUITE_P(
    Servo, RatedCurveAtTheAxisSpeed,
    ::testing::Values(RatedCurveSpeedCase{CurveJudge::Search, "CURVE-ABOVE", true},
                      RatedCurveSpeedCase{CurveJudge::Search, "CURVE-BELOW", false},
                      RatedCurveSpeedCase{CurveJudge::Rating, "CURVE-ABOVE", true},
                      RatedCurveSpeedCase{CurveJudge::Rating, "CURVE-BELOW", false}),
    [](const ::testing::TestParamInfo<RatedCurveSpeedCase>& info) {
        return std::string(info.param.judge == CurveJudge::Search ? "Search" : "Rating") +
               (info.param.holds ? "InsideTheLimit" : "OutsideTheLimit");
    });

TEST_F(SearchCriteria, CurveFlagsOfTheRecords) {
    const FoundMotorList all = search("Servo", false);
    const tFoundMotor& onePoint = recordOf(all, "K-ONE-POINT-OK", "-");
    EXPECT_FALSE(onePoint.HasPeakCurve);
    EXPECT_FALSE(onePoint.HasRatedCurve);
    EXPECT_TRUE(onePoint.PeakCurveOK);
    EXPECT_TRUE(onePoint.RatedCurveOK);
    const tFoundMotor& curves = recordOf(all, "L-CURVES-SPEED", "-");
    EXPECT_TRUE(curves.HasPeakCurve && curves.HasRatedCurve);
    EXPECT_TRUE(curves.SpeedOK);
    const tFoundMotor& plain = recordOf(all, "A-OK", "-");
    EXPECT_FALSE(plain.HasPeakCurve || plain.HasRatedCurve);
    EXPECT_TRUE(plain.PeakCurveOK && plain.RatedCurveOK && plain.VoltageOK);
}

TEST_F(SearchCriteria, AWantedBrakeNeedsAMotorWithOne) {
    const FoundMotorList matching = search("Servo", true, true);
    EXPECT_EQ(keysOf(matching), std::vector<std::string>{"G-BRAKE-FIXED/-"});
    const FoundMotorList all = search("Servo", false, true);
    EXPECT_FALSE(recordOf(all, "A-OK", "-").BrakeOK);
}

TEST_F(SearchCriteria, MotorWithoutDrivesUsesItsOwnTorques) {
    const tFoundMotor& r = recordOf(search("Servo", false), "C-RMS", "-");
    EXPECT_EQ(r.DriveID, 0);
    EXPECT_DOUBLE_EQ(r.RatedTorque, 1.9);
    EXPECT_DOUBLE_EQ(r.MaxTorque, 9);
}

TEST_F(SearchCriteria, EachDriveInNameOrderWithItsTorquesConverted) {
    const FoundMotorList all = search("Drives", false);
    EXPECT_EQ(keysOf(all), (std::vector<std::string>{"V-VOLTS/Y-DRIVE", "V-VOLTS/Z-DRIVE"}));
    // 26.552 lb in x 0.1129848 N m per lb in = 3 N m; the shipped factor agrees to 1e-9.
    EXPECT_NEAR(all[0].RatedTorque, 3, 3e-9);
    EXPECT_NEAR(all[0].MaxTorque, 9, 9e-9);
    EXPECT_EQ(all[0].DriveID, 2);
    EXPECT_EQ(all[1].DriveID, 1);
    // The motor's own 1 N m do not count where a drive gives its torques.
    EXPECT_TRUE(all[0].RmsTorqueOK && all[1].RmsTorqueOK);
}

TEST_F(SearchCriteria, VoltagesTriedOneByOne) {
    // Drive Z has curves at 400 V only; drive Y has none and the motor is a 400 V motor.
    const FoundMotorList all = search("Drives", false, false, {230, 400});
    EXPECT_EQ(keysOf(all), (std::vector<std::string>{"V-VOLTS/Y-DRIVE", "V-VOLTS/Y-DRIVE",
                                                     "V-VOLTS/Z-DRIVE", "V-VOLTS/Z-DRIVE"}));
    // Y at 230 V: no curve, and the motor's voltage differs.
    EXPECT_FALSE(all[0].VoltageOK);
    EXPECT_FALSE(all[0].MeetsAll);
    EXPECT_TRUE(all[1].VoltageOK && all[1].MeetsAll);
    // Z at 230 V: curves exist, but none at that voltage.
    EXPECT_FALSE(all[2].VoltageOK);
    EXPECT_FALSE(all[2].MeetsAll);
    EXPECT_TRUE(all[3].VoltageOK && all[3].MeetsAll && all[3].HasRatedCurve);
    const FoundMotorList matching = search("Drives", true, false, {230, 400});
    EXPECT_EQ(foundMotorCount(matching), 2);
}

TEST_F(SearchCriteria, AStepperTestsItsProfileAgainstTheContinuousCurve) {
    // Its peak curve (1 N m) would fail; the continuous curve of 7 N m holds the 6 N m peak.
    const tFoundMotor& r = recordOf(search("Stepper", false), "S-STEP", "-");
    EXPECT_TRUE(r.HasPeakCurve && r.PeakCurveOK);
    EXPECT_TRUE(r.MeetsAll);
}

TEST_F(SearchCriteria, ADirectDriveIgnoresItsInertiaRatio) {
    // 1e-4 / 1e-7 = 1000, far above both limits.
    const tFoundMotor& r = recordOf(search("Direct", false), "T-TORQUE", "-");
    EXPECT_TRUE(r.InertiaRatioOK);
    EXPECT_TRUE(r.MeetsAll);
    EXPECT_TRUE(r.InertiaOK);
}

TEST_F(SearchCriteria, RequirementsCountEachMotorsInertiaOnce) {
    // Every kg m2 of motor inertia at the shaft adds 10000 N m: V-VOLTS (5e-5) needs 2.5 and
    // 6.5 N m.
    engine.torquePerInertia = 1e4;
    const FoundMotorList all = search("Drives", false, false, {230, 400});
    EXPECT_EQ(engine.calculations, 1);  // one motor, two drives, two voltages
    EXPECT_NEAR(all[0].ReqRmsTorque, 2.5, 1e-12);
    EXPECT_NEAR(all[3].ReqPeakTorque, 6.5, 1e-12);
    EXPECT_NEAR(engine.lastMotorInertia, 5e-5, 1e-18);
}

TEST_F(SearchCriteria, EveryRecordRatedAgainstTheSmallestRequirementsOfTheRun) {
    engine.torquePerInertia = 1e4;
    FoundMotorList list;
    // The direct drive (1e-7 kg m2 adds 0.001 N m) comes second but sets the references.
    const CatalogSearchResult first =
        mnFctSearchCatalog(call("Stepper", false), gaUserDbNames, gaUserDbs, list);
    EXPECT_EQ(list[0].Rating, 0);  // not rated before the final call
    CatalogSearchRequest last = call("Direct", false);
    last.append = true;
    last.final = true;
    last.references = first.references;
    const CatalogSearchResult run = mnFctSearchCatalog(last, gaUserDbNames, gaUserDbs, list);
    ASSERT_EQ(foundMotorCount(list), 2);
    EXPECT_NEAR(run.references.rmsTorque, 2.001, 1e-12);
    EXPECT_NEAR(run.references.peakTorque, 6.001, 1e-12);
    // S-STEP: 90 x 2.001 / 3 + 10 x 6.001 / 9 = 60.03 + 6.6678.
    EXPECT_NEAR(list[0].Rating, 90 * 2.001 / 3 + 10 * 6.001 / 9, 1e-9);
    EXPECT_NEAR(list[1].Rating, list[0].Rating, 1e-9);
}

TEST_F(SearchCriteria, AnEmptyFamilyAddsNothingButTheListIsStillRated) {
    FoundMotorList list;
    const CatalogSearchResult direct =
        mnFctSearchCatalog(call("Direct", true), gaUserDbNames, gaUserDbs, list);
    CatalogSearchRequest empty = call("Empty", true);
    empty.append = true;
    empty.final = true;
    empty.references = direct.references;
    const CatalogSearchResult emptyResult =
        mnFctSearchCatalog(empty, gaUserDbNames, gaUserDbs, list);
    EXPECT_EQ(emptyResult.count, 1);
    EXPECT_EQ(emptyResult.status, ReadStatus::Read);  // read, and nothing there
    EXPECT_GT(list[0].Rating, 0);
    // A catalog that is not registered yields nothing either, and says it was not read.
    CatalogSearchRequest other = call("Servo", true, "Other.UDB");
    other.final = true;
    const CatalogSearchResult otherResult =
        mnFctSearchCatalog(other, gaUserDbNames, gaUserDbs, list);
    EXPECT_EQ(otherResult.count, 0);
    EXPECT_EQ(otherResult.status, ReadStatus::NotOpen);
}

TEST_F(SearchCriteria, ASearchHoldsItsCatalogOnlyUntilItsLastCall) {
    const long listed = gaUserDbs[0].use_count();
    FoundMotorList list;
    mnFctSearchCatalog(call("Servo", false), gaUserDbNames, gaUserDbs, list);
    EXPECT_EQ(gaUserDbs[0].use_count(), listed + 1);  // its statements wait for the next family
    CatalogSearchRequest last = call("Stepper", false);
    last.append = true;
    last.final = true;
    mnFctSearchCatalog(last, gaUserDbNames, gaUserDbs, list);
    EXPECT_EQ(gaUserDbs[0].use_count(), listed);
    EXPECT_EQ(foundMotorCount(list), 13);  // both families read with the same statements
    // A search whose catalog is closed and opened again reads the new file, not the old one.
    openCatalogs({"Criteria.UDB"});
    FoundMotorList again;
    CatalogSearchRequest first = call("Stepper", false);
    first.final = true;
    mnFctSearchCatalog(first, gaUserDbNames, gaUserDbs, again);
    EXPECT_EQ(foundMotorCount(again), 1);
    EXPECT_EQ(gaUserDbs[0].use_count(), listed);
}

TEST_F(SearchCriteria, LengthAndFlangeLimitsPassMotorsOfUnknownSize) {
    FoundMotorList list;
    CatalogSearchRequest request = call("Servo", true);
    request.final = true;
    request.lengthLimit = 100;
    request.flangeLimit = 60;
    mnFctSearchCatalog(request, gaUserDbNames, gaUserDbs, list);
    EXPECT_EQ(foundMotorCount(list), 3);
    EXPECT_TRUE(list[0].LengthOK && list[0].FlangeOK);
}

}  // namespace
