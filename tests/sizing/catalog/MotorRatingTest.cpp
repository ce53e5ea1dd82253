// The rating of a named catalog motor, as the selection window's comparison uses it, and the
// judgement of a motor entered by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/catalog/basMotorRating.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/select/SelectionOverview.h"
#include "sizing/select/basCompareMotor.h"
#include "tests/sizing/catalog/SearchTesting.h"
#include "tests/sizing/engine/RotaryAxisForTests.h"
#include "tests/support/SqlFixture.h"

namespace {

using catalog_testing::SearchTest;

// Values in basic units. The axis (below) needs 2 N m RMS and 6 N m peak at 3000 rpm (50 rev/s)
// with a load inertia of 1e-4 kg m2.
constexpr const char* kRatingRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Rate "Q" Motors');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES
  (1, 'Servo', 1, 18), (2, 'Stepper', 1, 15), (3, 'Direct', 1, 17);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, BrakeInertia, Voltage, BrakeOptional, Kt, Weight)
VALUES
  (1, 1, 1, 'R-TWICE', 60, 4, 6, 5e-5, 0, 0, -1, 0.5, 20),
  (2, 1, 1, 'R-EQUAL', 60, 2, 6, 5e-5, 0, 0, -1, 0.5, 20),
  (3, 1, 1, 'R-DRIVE', 60, 1, 1, 5e-5, 1e-6, 230, -1, 0.5, 20),
  (4, 1, 1, 'R-CURVES', 40, 3, 9, 5e-5, 0, 230, -1, 0.5, 20),
  (5, 1, 1, 'R-OTHER-VOLTAGE', 60, 3, 9, 5e-5, 0, 230, -1, 0.5, 20),
  (6, 1, 1, 'R-ONE-POINT', 60, 3, 9, 5e-5, 0, 0, -1, 0.5, 20),
  (7, 1, 2, 'R-STEP', 60, 3, 9, 5e-5, 0, 0, -1, 0.5, 20),
  (8, 1, 3, 'R-TORQUE', 60, 3, 9, 1e-7, 0, 0, -1, 0.5, 20);
-- Its drive stores 26.55 lb in = 3 N m rated and 79.66 lb in = 9 N m peak.
INSERT INTO Drives (ID, Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID) VALUES
  (4, 'D-LBIN', 3, 26.552237380471674, 79.65671214141502, 56);
INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, Speed, SpeedUnitID,
                              Torque, TorqueUnitID) VALUES
  (4, 0, 230, 0, 0, 11, 3, 55), (4, 0, 230, 0, 4000, 11, 3, 55),
  (4, 0, 230, -1, 0, 11, 9, 55), (4, 0, 230, -1, 4000, 11, 9, 55),
  (5, 0, 400, 0, 0, 11, 3, 55), (5, 0, 400, -1, 0, 11, 9, 55),
  (6, 0, NULL, 0, 0, 11, 1, 55), (6, 0, NULL, -1, 0, 11, 1, 55),
  (7, 0, NULL, 0, 0, 11, 7, 55), (7, 0, NULL, 0, 4000, 11, 7, 55),
  (7, 0, NULL, -1, 0, 11, 1, 55), (7, 0, NULL, -1, 4000, 11, 1, 55);
)sql";

// A catalog as older versions wrote it: no BrakeOptional, no Voltage, curve points without drive.
constexpr const char* kOlderCatalog = R"sql(
CREATE TABLE ManufacturerInfo (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE);
CREATE TABLE MotorFamilies (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE,
  Manufacturer INTEGER, MotorTypeID INTEGER);
CREATE TABLE MotorData (ID INTEGER PRIMARY KEY AUTOINCREMENT, Manufacturer INTEGER,
  MotorFamily INTEGER, ProductKey TEXT COLLATE NOCASE, StandardDrive INTEGER, MaxSpeed DOUBLE,
  NominalTorque DOUBLE, MaxTorque DOUBLE, Inertia DOUBLE, Kt DOUBLE, Weight DOUBLE,
  BrakeInertia DOUBLE, BrakeWeight DOUBLE, GearRatio DOUBLE, GearInertia DOUBLE, Comment TEXT);
CREATE TABLE Drives (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT COLLATE NOCASE,
  MotorID INTEGER, RatedTorque DOUBLE, MaxTorque DOUBLE, TorqueUnitID INTEGER);
CREATE TABLE MotorPerformance (MotorID INTEGER, Speed DOUBLE, SpeedUnitID INTEGER,
  Torque DOUBLE, TorqueUnitID INTEGER);
INSERT INTO ManufacturerInfo (Name) VALUES ('Old Maker');
INSERT INTO MotorFamilies (Name, Manufacturer, MotorTypeID) VALUES ('Old Servo', 1, 18);
INSERT INTO MotorData (Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque, MaxTorque,
  Inertia, BrakeInertia) VALUES (1, 1, 'OLD-1', 60, 3, 9, 5e-5, 1e-6);
INSERT INTO MotorPerformance VALUES (1, 0, 11, 0.1, 55);
INSERT INTO MotorPerformance VALUES (1, 4000, 11, 0.1, 55);
)sql";

class MotorRating : public SearchTest {
  protected:
    MotorRating() {
        makeCatalog("Rating.UDB", kRatingRows);
        testing_support::createDatabase(programFile("Older.UDB"), kOlderCatalog);
        openCatalogs({"Rating.UDB", "Older.UDB"});
        engine.rmsWithoutMotor = 2;
        engine.peakWithoutMotor = 6;
        engine.segmentSpeeds = {3000, 3000, 0};
        engine.segmentTorques = {6, 2, 0};
    }

    int rate(const std::string& family, const std::string& key, const std::string& drive,
             double loadInertia = 1e-4, bool brake = false) {
        return mnFctRateMotor("Rating.UDB", gaUserDbNames, gaUserDbs, "Rate \"Q\" Motors", family,
                              key, drive, loadInertia, 50, list, false, kAxis, true, brake,
                              references);
    }

    FoundMotorList list;
    RatingReferences references;
};

TEST_F(MotorRating, RatedAgainstItsOwnRequirements) {
    // 90 x 2 / 4 + 10 x 6 / 6: twice the RMS torque needed, exactly the peak.
    ASSERT_EQ(rate("Servo", "R-TWICE", "-"), 1);
    EXPECT_NEAR(list[0].Rating, 55, 1e-9);
    EXPECT_TRUE(list[0].MeetsAll && list[0].TorqueInRange && list[0].InertiaOK);
    ASSERT_EQ(rate("Servo", "r-equal", "-"), 1);  // letter case does not matter
    EXPECT_NEAR(list[0].Rating, 100, 1e-9);
    EXPECT_EQ(list[0].ProductKey, "R-EQUAL");
    // With a Min. Torque Factor of 2 the references double: 90 x 2 / 4 + 10 x 6 / 12.
    gdMinTorqueFactor = 2;
    rate("Servo", "R-EQUAL", "-");
    EXPECT_NEAR(list[0].Rating, 50, 1e-9);
    EXPECT_FALSE(list[0].RmsTorqueOK);
    EXPECT_FALSE(list[0].PeakTorqueOK);
    EXPECT_FALSE(list[0].MeetsAll);
}

TEST_F(MotorRating, TheRecordOfAMotorWithADrive) {
    ASSERT_EQ(rate("Servo", "R-DRIVE", "D-LBIN"), 1);
    const tFoundMotor& r = list[0];
    EXPECT_EQ(r.Manufacturer, "Rate \"Q\" Motors");
    EXPECT_EQ(r.ProductFamily, "Servo");
    EXPECT_EQ(r.Drive, "D-LBIN");
    EXPECT_EQ(r.DatabaseFile, "Rating.UDB");
    EXPECT_EQ(r.MotorTypeID, 18);
    EXPECT_EQ(r.MotorID, 3);
    EXPECT_EQ(r.DriveID, 4);
    // The drive's lb in converted; the shipped factor agrees to 1e-9.
    EXPECT_NEAR(r.RatedTorque, 3, 3e-9);
    EXPECT_NEAR(r.MaxTorque, 9, 9e-9);
    EXPECT_DOUBLE_EQ(r.BrakeInertia, 1e-6);
    EXPECT_EQ(r.BrakeWeight, 0);  // the rating keeps none
    EXPECT_DOUBLE_EQ(r.Kt, 0.5);
    EXPECT_DOUBLE_EQ(r.Weight, 20);
    EXPECT_DOUBLE_EQ(r.Voltage, 230);
    EXPECT_EQ(r.RatingPosition, 0);  // never ordered
    // The rated motor stays in the axis, without its names.
    EXPECT_EQ(msFctGetMotorProductKey(kAxis), "R-DRIVE");
    EXPECT_EQ(msFctGetMotorManufacturer(kAxis), "");
}

TEST_F(MotorRating, ADriveTheCatalogLacksLeavesTheMotorsTorques) {
    ASSERT_EQ(rate("Servo", "R-DRIVE", "-"), 1);
    EXPECT_EQ(list[0].Drive, "-");
    EXPECT_EQ(list[0].DriveID, 0);
    EXPECT_DOUBLE_EQ(list[0].RatedTorque, 1);
    EXPECT_FALSE(list[0].RmsTorqueOK);
}

TEST_F(MotorRating, AMotorNotFoundAddsNothing) {
    EXPECT_EQ(rate("Servo", "NONE", "-"), 0);
    EXPECT_EQ(foundMotorCount(list), 0);
    EXPECT_EQ(references.rmsTorque, 0);
    EXPECT_EQ(rate("Stepper", "R-TWICE", "-"), 0);  // another family's motor
}

TEST_F(MotorRating, CurvesAtTheMotorsOwnVoltage) {
    // Both curves hold the profile: the speed counts as met although 2400 rpm < 3000 rpm.
    rate("Servo", "R-CURVES", "-");
    EXPECT_TRUE(list[0].HasPeakCurve && list[0].HasRatedCurve);
    EXPECT_TRUE(list[0].SpeedOK);
    EXPECT_TRUE(list[0].MeetsAll);
    // Curves only at 400 V for a 230 V motor: not available, but the rating's judgement stands.
    rate("Servo", "R-OTHER-VOLTAGE", "-");
    EXPECT_FALSE(list[0].VoltageOK);
    EXPECT_TRUE(list[0].MeetsAll);
    // Curves of one point: no curve, nothing failed; the torques (3 and 9 N m) decide.
    rate("Servo", "R-ONE-POINT", "-");
    EXPECT_FALSE(list[0].HasPeakCurve || list[0].HasRatedCurve);
    EXPECT_TRUE(list[0].PeakCurveOK && list[0].RatedCurveOK);
    EXPECT_TRUE(list[0].MeetsAll);
    // A stepper's continuous curve (7 N m) serves both tests; its peak curve (1 N m) none.
    rate("Stepper", "R-STEP", "-");
    EXPECT_TRUE(list[0].PeakCurveOK);
    EXPECT_TRUE(list[0].MeetsAll);
}

TEST_F(MotorRating, InertiaRatioLimits) {
    rate("Servo", "R-EQUAL", "-", 0);  // no load inertia: 0 is below the minimum 0.01
    EXPECT_FALSE(list[0].InertiaRatioOK);
    rate("Direct", "R-TORQUE", "-");  // 1e-4 / 1e-7 = 1000, but a direct drive passes
    EXPECT_TRUE(list[0].InertiaRatioOK);
    EXPECT_TRUE(list[0].InertiaOK);
    // Exactly the discard limit: 5e-4 / 5e-5 = 10 passes, and is above the warning limit 6.
    rate("Servo", "R-EQUAL", "-", 5e-4);
    EXPECT_TRUE(list[0].InertiaRatioOK);
    EXPECT_FALSE(list[0].InertiaOK);
}

TEST_F(MotorRating, AnOlderCatalogSellsItsMotorsWithOrWithoutBrakeInBothJudgements) {
    // The motor has a brake, the axis wants none, and the catalog cannot say whether the brake
    // is optional: the search and the rating both take it as optional.
    EXPECT_EQ(mnFctRateMotor("Older.UDB", gaUserDbNames, gaUserDbs, "Old Maker", "Old Servo",
                             "OLD-1", "-", 1e-4, 50, list, false, kAxis, true, false, references),
              1);
    EXPECT_TRUE(list[0].BrakeOK);
    EXPECT_TRUE(list[0].MeetsAll);
    // Its curve points know no drive: the catalog offers no usable curve.
    EXPECT_FALSE(list[0].HasRatedCurve);
    FoundMotorList found;
    CatalogSearchRequest request;
    request.triple = {"Older.UDB", "Old Maker", "Old Servo"};
    request.axis = kAxis;
    request.loadInertia = 1e-4;
    request.speed = 50;
    request.final = true;
    mnFctSearchCatalog(request, gaUserDbNames, gaUserDbs, found);
    ASSERT_EQ(foundMotorCount(found), 1);
    EXPECT_TRUE(found[0].BrakeOK);
    EXPECT_TRUE(found[0].VoltageOK);
}

// Why a rating added no record, told apart from a motor that was rated and failed. The broken
// catalogs hold one servo each: one whose curve query cannot run (it orders by row number, which
// a table without row numbers lacks), one without a drive table.
struct RatingStatusCase {
    const char* name;
    const char* database;
    const char* productKey;
    ReadStatus status;
    bool rated;
};

void PrintTo(const RatingStatusCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kOneServo = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Rate "Q" Motors');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES (1, 'Servo', 1, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, BrakeInertia, Voltage, BrakeOptional, Kt, Weight)
VALUES (1, 1, 1, 'R-TWICE', 60, 4, 6, 5e-5, 0, 0, -1, 0.5, 20);
)sql";

class RatingStatus : public MotorRating, public ::testing::WithParamInterface<RatingStatusCase> {
  protected:
    RatingStatus() {
        makeCatalog("CurvesBroken.UDB",
                    std::string(kOneServo) +
                        "DROP TABLE MotorPerformance; CREATE TABLE MotorPerformance (MotorID "
                        "INTEGER, DriveID INTEGER, BusVoltage DOUBLE, PeakCurve YESNO, Speed "
                        "DOUBLE, SpeedUnitID INTEGER, Torque DOUBLE, TorqueUnitID INTEGER, "
                        "PRIMARY KEY (MotorID, DriveID, Speed)) WITHOUT ROWID;");
        makeCatalog("DrivesBroken.UDB", std::string(kOneServo) + "DROP TABLE Drives;");
        openCatalogs({"Rating.UDB", "CurvesBroken.UDB", "DrivesBroken.UDB"});
    }
};

TEST_P(RatingStatus, TellsWhyNoRecordWasAdded) {
    const RatingStatusCase& c = GetParam();
    // A record from before: the rating starts the list afresh, then rates what it holds.
    mnFctRateMotor("Rating.UDB", gaUserDbNames, gaUserDbs, "Rate \"Q\" Motors", "Servo", "R-EQUAL",
                   "-", 1e-4, 50, list, false, kAxis, true, false, references);
    ASSERT_EQ(foundMotorCount(list), 1);
    MotorRatingRequest request;
    request.database = c.database;
    request.manufacturer = "Rate \"Q\" Motors";
    request.family = "Servo";
    request.productKey = c.productKey;
    request.drive = "-";
    request.loadInertia = 1e-4;
    request.speed = 50;
    request.axis = kAxis;
    request.append = true;
    request.reRate = true;
    request.references = references;
    const MotorRatingResult rating = rateCatalogMotor(request, gaUserDbNames, gaUserDbs, list);
    EXPECT_EQ(rating.status, c.status);
    EXPECT_EQ(rating.rated, c.rated);
    EXPECT_EQ(rating.records, c.rated ? 2 : 1);
    EXPECT_EQ(foundMotorCount(list), rating.records);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogs, RatingStatus,
    ::testing::Values(
        RatingStatusCase{"Rated", "Rating.UDB", "R-TWICE", ReadStatus::Read, true},
        // A motor that fails every test is still rated: the status says the catalog was read.
        RatingStatusCase{"RatedAndFailing", "Rating.UDB", "R-DRIVE", ReadStatus::Read, true},
        RatingStatusCase{"NoSuchMotor", "Rating.UDB", "NONE", ReadStatus::NotFound, false},
        RatingStatusCase{"CatalogNotOpen", "Missing.UDB", "R-TWICE", ReadStatus::NotOpen, false},
        RatingStatusCase{"CurvesUnreadable", "CurvesBroken.UDB", "R-TWICE", ReadStatus::Unreadable,
                         false},
        RatingStatusCase{"DrivesUnreadable", "DrivesBroken.UDB", "R-TWICE", ReadStatus::Unreadable,
                         false}),
    [](const ::testing::TestParamInfo<RatingStatusCase>& info) { return info.param.name; });

// The axis holds a motor typed in by hand: 3000 rpm, 2 and 6 N m, 0.5 kg cm2, no brake. The
// selection window's own comparison judges it. The axis runs its load up to 750 rpm behind a 4:1
// gearbox, so the motor must turn 3000 rpm = 50 rev/s; the load of 16 kg cm2 is 16 / 4² = 1 kg cm2
// = 1e-4 kg m2 at the motor. The torques it needs are the fake calculator's: 2 N m RMS, 6 N m
// peak.
class EnteredMotor : public MotorRating {
  protected:
    static constexpr int kEntered = rotary_axis::kAxis;

    EnteredMotor() {
        rotary_axis::buildRotaryAxis({{0, 750, 0.5}, {750, 750, 1}, {750, 0, 0.5}, {0, 0, 1}});
        setLoadAtMotor(1e-4);
        tMotor motor;
        mSubInitMotorData(motor, 18);
        motor.MotorManufacturer = "Typed In";
        motor.MotorProductFamily = "Own";
        motor.MotorProductKey = "T-1";
        motor.Drive = "-";
        setValue(motor, 0, 50);
        setValue(motor, 1, 2);
        setValue(motor, 2, 6);
        setValue(motor, 3, 5e-5);
        mSubSetMotorData(kEntered, motor, true);
    }

    // A value in basic units, written in the parameter's basic unit.
    static void setValue(tMotor& motor, int slot, double basic) {
        motor.MotorParameters[slot].Data = basic;
        motor.MotorParameters[slot].Factor = 1;
    }
    void setAxisValue(int slot, double data, double factor) {
        tParameter p;
        mbFctGetMotorParameter(kEntered, slot, p);
        p.Data = data;
        p.Factor = factor;
        mSubSetMotorParameter(kEntered, slot, p);
    }
    // The load inertia the motor sees, kg m2: entered in kg cm2 (x 1e4) behind the 4:1 gearbox
    // (x 4²).
    static void setLoadAtMotor(double kilogramSquareMetres) {
        mSubSetLoadParameterValue(kEntered, 0, kilogramSquareMetres * 1e4 * 16);
    }
    MotorComparison compare(bool brake = false) const {
        return compareSelectedMotor(kEntered, triples, brake, lastSearch);
    }

    // What the last search rated against; none before a search.
    RatingReferences lastSearch;
    const std::vector<SearchTriple> triples = {{"Rating.UDB", "Rate \"Q\" Motors", "Servo"}};
};

TEST_F(EnteredMotor, JudgedFromTheAxisValues) {
    lastSearch = {1.5, 5};  // what a search left
    const MotorComparison c = compare();
    EXPECT_TRUE(c.evaluated);
    EXPECT_EQ(c.productKey, "T-1");
    ASSERT_EQ(foundMotorCount(c.compared), 1);
    const tFoundMotor& r = c.compared[0];
    EXPECT_EQ(r.ProductKey, "T-1");
    EXPECT_EQ(r.DatabaseFile, "");
    EXPECT_EQ(r.MotorTypeID, 18);
    // Rated torque exactly 1 x 2 N m and speed 50 rev/s pass.
    EXPECT_TRUE(r.RmsTorqueOK && r.PeakTorqueOK && r.SpeedOK && r.BrakeOK && r.InertiaRatioOK);
    EXPECT_TRUE(r.MeetsAll && r.TorqueInRange && r.InertiaOK);
    EXPECT_FALSE(r.HasPeakCurve || r.HasRatedCurve);
    EXPECT_TRUE(r.PeakCurveOK && r.RatedCurveOK && r.VoltageOK);
    EXPECT_FALSE(r.LengthOK || r.FlangeOK);
    EXPECT_DOUBLE_EQ(r.ReqRmsTorque, 2);
    // 90 x 1.5 / 2 + 10 x 5 / 6, against the references of the last search.
    EXPECT_NEAR(r.Rating, 67.5 + 50.0 / 6, 1e-9);
    // The axis keeps its motor; its requirements were computed with it.
    EXPECT_EQ(msFctGetMotorProductKey(kEntered), "T-1");
    EXPECT_EQ(engine.calculations, 1);
}

TEST_F(EnteredMotor, ValuesInOtherUnitsAreJudgedAlike) {
    setAxisValue(1, 2000, 0.001);  // 2000 mN m
    setAxisValue(3, 0.5, 1e-4);    // 0.5 kg cm2
    const FoundMotorList compared = compare().compared;
    EXPECT_DOUBLE_EQ(compared[0].RatedTorque, 2);
    EXPECT_DOUBLE_EQ(compared[0].Inertia, 5e-5);
    EXPECT_TRUE(compared[0].MeetsAll);
}

TEST_F(EnteredMotor, FailingCodes) {
    lastSearch = {};                                   // no search yet: no reference, no rating
    FoundMotorList compared = compare(true).compared;  // a brake is wanted, and this motor has none
    EXPECT_FALSE(compared[0].BrakeOK);
    EXPECT_FALSE(compared[0].MeetsAll);
    EXPECT_FALSE(compared[0].TorqueInRange);
    EXPECT_EQ(compared[0].Rating, 0);
    // Rated torque above 20 x 2 N m: meets every requirement, outside the torque window.
    setAxisValue(1, 41, 1);
    compared = compare().compared;
    EXPECT_TRUE(compared[0].MeetsAll);
    EXPECT_FALSE(compared[0].TorqueInRange);
    EXPECT_FALSE(compared[0].InertiaOK);
    // A ratio below the minimum is no failure here: 1e-7 / 5e-5.
    setAxisValue(1, 2, 1);
    setLoadAtMotor(1e-7);
    compared = compare().compared;
    EXPECT_TRUE(compared[0].InertiaRatioOK);
    // A direct drive passes any ratio, but earns no inertia exemption in the window check.
    tMotor motor;
    mnFctGetMotorData(kEntered, motor);
    motor.MotorIdentifier = 17;
    mSubSetMotorData(kEntered, motor, false);
    setLoadAtMotor(1e-2);  // ratio 200
    compared = compare().compared;
    EXPECT_TRUE(compared[0].InertiaRatioOK);
    EXPECT_TRUE(compared[0].TorqueInRange);
    EXPECT_FALSE(compared[0].InertiaOK);
}

TEST_F(EnteredMotor, AMotorOfTheCatalogIsRatedFromIt) {
    tMotor motor;
    mnFctGetMotorData(kEntered, motor);
    motor.MotorManufacturer = "Rate \"Q\" Motors";
    motor.MotorProductFamily = "Servo";
    motor.MotorProductKey = "R-DRIVE";
    motor.Drive = "D-LBIN";
    mSubSetMotorData(kEntered, motor, false);
    const MotorComparison c = compare();
    EXPECT_TRUE(c.evaluated);
    ASSERT_EQ(foundMotorCount(c.compared), 1);
    EXPECT_EQ(c.compared[0].DatabaseFile, "Rating.UDB");
    EXPECT_NEAR(c.compared[0].RatedTorque, 3, 3e-9);  // the drive's, not the axis value
    // The rating's own references: 90 x 2 / 3 + 10 x 6 / 9.
    EXPECT_NEAR(c.compared[0].Rating, 60 + 60.0 / 9, 1e-6);
    // The axis motor came back after the rating, its typed rated torque with it.
    EXPECT_EQ(msFctGetMotorProductKey(kEntered), "R-DRIVE");
    tParameter rated;
    ASSERT_TRUE(mbFctGetMotorParameter(kEntered, 1, rated));
    EXPECT_DOUBLE_EQ(rated.Data, 2);
}

TEST_F(EnteredMotor, AnAxisWithoutMotorGivesAnEmptyRecord) {
    mSubClearMotorData(kAxis);
    FoundMotorList compared;
    const int count = mnFctCompareMotorData(1e-4, 50, compared, kAxis, false, lastSearch);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(compared[0].ProductKey, "");
    EXPECT_EQ(compared[0].RatedTorque, 0);
    EXPECT_FALSE(compared[0].InertiaRatioOK);  // no rotor inertia: no finite ratio
    EXPECT_EQ(compared.size(), 1u);            // exactly its one record
}

TEST(DriveVoltages, NoVoltageIsListed) {
    std::vector<std::string> voltages = {"400"};
    EXPECT_EQ(mnFctGetDriveVoltages(voltages), 0);
    EXPECT_EQ(voltages, std::vector<std::string>(101));
}

}  // namespace
