// The search computes each motor's requirements from one walk of the chain; the results, and the
// figures the search is given, must be those of the engine's full calculation run with every
// motor, for every motor of the sample catalog and of a generated one with gears, brakes and
// motors without drives, on horizontal and vertical axes, with and without jerk limitation, with
// and without a brake wanted.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "common/basUnitSystem.h"
#include "sizing/catalog/AxisRequirements.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/select/MotorSearch.h"
#include "sizing/select/basResultOrders.h"
#include "tests/sizing/catalog/SearchTesting.h"
#include "tests/sizing/engine/RotaryAxisForTests.h"
#include "tests/sizing/engine/StoredRequirementsForTests.h"

namespace {

using catalog_testing::CatalogTest;

// The engine's own routines, called directly, with every motor of a run through the full
// calculation, as the search ran them before it walked the chain once per run; and the motor
// speed and load inertia the search is given taken from the axis results of a chain walk. Every
// figure the search reads comes from here, none through the search's own calculator.
class FullRunRequirements : public AxisRequirements {
  public:
    FullRunRequirements() : previous_(setAxisRequirements(this)) {}
    ~FullRunRequirements() override { setAxisRequirements(previous_); }
    FullRunRequirements(const FullRunRequirements&) = delete;
    FullRunRequirements& operator=(const FullRunRequirements&) = delete;

    bool requirementsWithoutMotor(int nAxisID, double& dLoadInertia, double& dSpeed) override {
        std::string report;
        if (!mbFctCheckAxis(nAxisID, report)) return false;
        mSubCalculateAxis(nAxisID);
        int unit = 0;
        dSpeed = mnFctGetAxisResult(nAxisID, 0, unit) * mnFctGetBasicUnitFactor(-1, unit);
        dLoadInertia = mnFctGetAxisResult(nAxisID, 1, unit) * mnFctGetBasicUnitFactor(-1, unit);
        return true;
    }
    void calculateWithMotor(int nAxisID) override {
        ++calculations;
        mSubCalculateTorqueRequirements(nAxisID, true);
    }
    double motorTorqueResult(int nAxisID, int nWhich, int& nUnitID) override {
        return mnFctGetMotorTorqueResult(nAxisID, nWhich, nUnitID);
    }
    double segmentMaxVelocities(int nAxisID, std::vector<double>& aSpeeds) override {
        return mnFctGetSegmentMaxVelocities(nAxisID, aSpeeds);
    }
    double overallRatio(int nAxisID) override { return mnFctGetOverallRatio(nAxisID); }
    void motorTorqueProfile(int nAxisID, std::vector<double>& aTorques) override {
        ++profiles;
        bool jerk = false;
        mnFctGetJerkLimitation(nAxisID, jerk);
        int unit = 0;
        double speed = 0;
        mnFctGetMotorTorqueProfile(nAxisID, aTorques, unit, speed, true, jerk, true);
    }

    int calculations = 0;
    int profiles = 0;

  private:
    AxisRequirements* previous_;
};

// 120 motors in three families (servo, stepper, direct drive): every third motor has a gear of
// ratio 3 to 10 with its own inertia, every second a brake (sold optional on every fourth), every
// seventh no drive; each drive has a rated and a peak curve at 230 V and 400 V, drive B 80 % of A.
constexpr const char* kGenerated = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Generated Motion');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES
  (1, 'Servo', 1, 18), (2, 'Step', 1, 15), (3, 'Direct', 1, 17);
WITH RECURSIVE m(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM m WHERE n < 120)
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, Kt, Weight, BrakeInertia, BrakeWeight, GearRatio,
                       GearInertia, Voltage, BrakeOptional)
SELECT n, 1, (n - 1) / 40 + 1, printf('G-%03d', n), (1500 + (n * 37) % 4500) / 60.0,
       0.05 + (n * 7919 % 1000) / 80.0, 3 * (0.05 + (n * 7919 % 1000) / 80.0),
       (0.05 + (n * 7919 % 1000) / 80.0) * (2e-5 + (n % 5) * 1e-5), 0.8, 30,
       CASE WHEN n % 2 = 0 THEN (n % 9 + 1) * 3e-6 ELSE 0 END,
       CASE WHEN n % 2 = 0 THEN 1.5 ELSE 0 END,
       CASE WHEN n % 3 = 0 THEN 3 + n % 8 ELSE 0 END,
       CASE WHEN n % 3 = 0 THEN (n % 4 + 1) * 2e-6 ELSE 0 END,
       CASE WHEN n % 2 = 0 THEN 400 ELSE 230 END,
       CASE WHEN n % 4 = 0 THEN -1 ELSE 0 END FROM m;
INSERT INTO Drives (Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID, SupplyVoltage)
SELECT 'A-' || ProductKey, ID, NominalTorque, MaxTorque, 55, 400 FROM MotorData WHERE ID % 7 <> 0;
INSERT INTO Drives (Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID, SupplyVoltage)
SELECT 'B-' || ProductKey, ID, NominalTorque, MaxTorque * 0.8, 55, 400 FROM MotorData
WHERE ID % 7 <> 0;
CREATE TEMP TABLE Shape (PeakCurve INTEGER, Speed DOUBLE, Torque DOUBLE);
INSERT INTO Shape VALUES
  (0, 0, 1), (0, 0.5, 1), (0, 0.8, 0.88), (0, 1, 0.7),
  (-1, 0, 1), (-1, 0.4, 1), (-1, 0.7, 0.68), (-1, 1, 0.3);
CREATE TEMP TABLE Bus (Voltage DOUBLE, Share DOUBLE);
INSERT INTO Bus VALUES (230, 0.6), (400, 1);
INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, Speed, SpeedUnitID,
                              Torque, TorqueUnitID)
SELECT d.MotorID, d.ID, b.Voltage, s.PeakCurve, s.Speed * b.Share * m.MaxSpeed * 60, 11,
       s.Torque * (CASE s.PeakCurve WHEN 0 THEN d.RatedTorque ELSE d.MaxTorque END), 55
FROM Drives d JOIN MotorData m ON m.ID = d.MotorID, Shape s, Bus b
ORDER BY d.ID, b.Voltage, s.PeakCurve, s.Speed;
)sql";

enum class Axis { RotaryHorizontal, ScrewHorizontalJerk, ScrewVerticalJerk, WithoutMechanisms };

struct Case {
    Axis axis;
    bool brake;
};

void PrintTo(const Case& c, std::ostream* os) {
    const char* names[] = {"RotaryHorizontal", "ScrewHorizontalJerk", "ScrewVerticalJerk",
                           "WithoutMechanisms"};
    *os << names[static_cast<int>(c.axis)] << (c.brake ? " with brake" : "");
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const char* names[] = {"RotaryHorizontal", "ScrewHorizontalJerk", "ScrewVerticalJerk",
                           "WithoutMechanisms"};
    return std::string(names[static_cast<int>(info.param.axis)]) +
           (info.param.brake ? "WithBrake" : "WithoutBrake");
}

// Motor -> coupling -> servo reducer 3:1 (95 %) -> leadscrew of 10 mm lead carrying 20 kg, out and
// back at 300 rpm of the screw with S-curves of 30 %; vertical ones hold the load with the motor
// at standstill.
void buildScrewAxis(int axis, double mountingAngle) {
    gnUnitSystem = 1;
    mSubAddAxis(axis);
    const auto set = [axis](int index, int slot, double value) {
        mSubSetMechanismParameterValue(axis, index, slot, value);
    };
    mSubAppendMechanism(axis, kCoupling);
    set(0, 0, 40);
    set(0, 2, 50);
    set(0, 4, 7.85);
    mSubAppendMechanism(axis, kServoReducer);
    set(1, 0, 3);
    set(1, 3, 95);
    mSubAppendMechanism(axis, kLeadscrew);
    const double screw[][2] = {{0, 20}, {1, 1000}, {2, 7.85}, {3, 10}, {4, 90}, {5, 0.1}};
    for (const auto& entry : screw) set(2, static_cast<int>(entry[0]), entry[1]);
    set(2, 9, mountingAngle);
    mbFctSetLoadType(axis, 20);
    mSubSetLoadParameterValue(axis, 0, 20);
    mSubInitVelocityProfile(axis);
    const double segments[][3] = {{0, 300, 0.1},  {300, 300, 0.4},   {300, 0, 0.1},  {0, 0, 0.2},
                                  {0, -300, 0.1}, {-300, -300, 0.4}, {-300, 0, 0.1}, {0, 0, 0.2}};
    int segment = 0;
    for (const auto& s : segments) {
        mSubSetSegmentValue(axis, segment, kColumnInitialVelocity, s[0]);
        mSubSetSegmentValue(axis, segment, kColumnFinalVelocity, s[1]);
        mSubSetSegmentValue(axis, segment, kColumnDuration, s[2]);
        ++segment;
    }
    mSubStoreJerkLimitation(axis, 30, true);
    mSubSetBrakeAppliedAtZeroSpeed(axis, false);
}

// What a search of every triple left, and the requirements it was given.
struct SearchOutcome {
    FoundMotorList found;
    RatingReferences references;
    int optimum = -1;
    double loadInertia = 0;
    double speed = 0;
};

// The calls the search driver makes: the requirements without a motor from the calculator in
// use, then one call per triple with the axis motor backed up meanwhile, the list then ordered by
// rating and its optimum chosen; made here directly so that an axis the driver would refuse is
// searched too, with the request's figures.
SearchOutcome searchEveryTriple(const CatalogSearchRequest& request,
                                const std::vector<SearchTriple>& triples) {
    SearchOutcome outcome;
    CatalogSearchRequest call = request;
    axisRequirements().requirementsWithoutMotor(request.axis, call.loadInertia, call.speed);
    outcome.loadInertia = call.loadInertia;
    outcome.speed = call.speed;
    tMotorBlock backup;
    mSubSaveMotorData(request.axis, backup);
    for (size_t i = 0; i < triples.size(); ++i) {
        call.triple = triples[i];
        call.append = i > 0;
        call.final = i + 1 == triples.size();
        call.references = outcome.references;
        outcome.references =
            mnFctSearchCatalog(call, gaUserDbNames, gaUserDbs, outcome.found).references;
    }
    mSubRestoreMotorData(request.axis, backup);
    mSubOrderByRating(outcome.found);
    chooseOptimumMotor(outcome.found, outcome.optimum);
    return outcome;
}

// Equal within 1e-12 of the larger magnitude.
::testing::AssertionResult closeRelative(const char* what, double full, double reduced) {
    const double scale = std::max(std::fabs(full), std::fabs(reduced));
    if (full == reduced || std::fabs(full - reduced) <= 1e-12 * scale)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << what << ": full " << full << ", reduced " << reduced << " (rel. difference "
           << std::fabs(full - reduced) / scale << ")";
}

void expectSameRecord(const tFoundMotor& full, const tFoundMotor& reduced) {
    SCOPED_TRACE(full.ProductKey + "/" + full.Drive);
    EXPECT_EQ(full.Manufacturer, reduced.Manufacturer);
    EXPECT_EQ(full.ProductFamily, reduced.ProductFamily);
    EXPECT_EQ(full.ProductKey, reduced.ProductKey);
    EXPECT_EQ(full.Drive, reduced.Drive);
    EXPECT_EQ(full.DatabaseFile, reduced.DatabaseFile);
    EXPECT_EQ(full.MotorTypeID, reduced.MotorTypeID);
    EXPECT_EQ(full.MotorID, reduced.MotorID);
    EXPECT_EQ(full.DriveID, reduced.DriveID);
    const bool flags[][2] = {{full.MeetsAll, reduced.MeetsAll},
                             {full.InertiaOK, reduced.InertiaOK},
                             {full.TorqueInRange, reduced.TorqueInRange},
                             {full.RmsTorqueOK, reduced.RmsTorqueOK},
                             {full.PeakTorqueOK, reduced.PeakTorqueOK},
                             {full.InertiaRatioOK, reduced.InertiaRatioOK},
                             {full.SpeedOK, reduced.SpeedOK},
                             {full.HasPeakCurve, reduced.HasPeakCurve},
                             {full.PeakCurveOK, reduced.PeakCurveOK},
                             {full.HasRatedCurve, reduced.HasRatedCurve},
                             {full.RatedCurveOK, reduced.RatedCurveOK},
                             {full.VoltageOK, reduced.VoltageOK},
                             {full.BrakeOK, reduced.BrakeOK},
                             {full.LengthOK, reduced.LengthOK},
                             {full.FlangeOK, reduced.FlangeOK}};
    for (std::size_t i = 0; i < std::size(flags); ++i)
        EXPECT_EQ(flags[i][0], flags[i][1]) << "flag " << i;
    const struct {
        const char* name;
        double tFoundMotor::*value;
    } numbers[] = {{"RatedTorque", &tFoundMotor::RatedTorque},
                   {"MaxTorque", &tFoundMotor::MaxTorque},
                   {"Inertia", &tFoundMotor::Inertia},
                   {"MaxSpeed", &tFoundMotor::MaxSpeed},
                   {"BrakeInertia", &tFoundMotor::BrakeInertia},
                   {"GearRatio", &tFoundMotor::GearRatio},
                   {"GearInertia", &tFoundMotor::GearInertia},
                   {"Voltage", &tFoundMotor::Voltage},
                   {"Rating", &tFoundMotor::Rating},
                   {"ReqRmsTorque", &tFoundMotor::ReqRmsTorque},
                   {"ReqPeakTorque", &tFoundMotor::ReqPeakTorque}};
    for (const auto& n : numbers)
        EXPECT_TRUE(closeRelative(n.name, full.*n.value, reduced.*n.value));
    EXPECT_EQ(full.SortMark, reduced.SortMark);
    EXPECT_EQ(full.RatingPosition, reduced.RatingPosition);
    EXPECT_EQ(full.TorquePosition, reduced.TorquePosition);
    EXPECT_EQ(full.ManufacturerPosition, reduced.ManufacturerPosition);
}

class MotorRunEquality : public CatalogTest, public ::testing::WithParamInterface<Case> {
  protected:
    static constexpr int kSearchAxis = rotary_axis::kAxis;

    MotorRunEquality() {
        std::string report;
        makeCatalog("Generated.UDB", kGenerated);
        openCatalogs({"SampleMotors.UDB", "Generated.UDB"});
        switch (GetParam().axis) {
            case Axis::RotaryHorizontal:
                // Out and back through the 4:1 gearbox, with a dwell between.
                rotary_axis::buildRotaryAxis({{0, 750, 0.5},
                                              {750, 750, 1},
                                              {750, 0, 0.5},
                                              {0, 0, 0.5},
                                              {0, -500, 0.25},
                                              {-500, 0, 0.25},
                                              {0, 0, 1}});
                break;
            case Axis::ScrewHorizontalJerk:
                buildScrewAxis(kSearchAxis, 0);
                break;
            case Axis::ScrewVerticalJerk:
                buildScrewAxis(kSearchAxis, 90);
                break;
            case Axis::WithoutMechanisms:
                // An axis that fails its check: every motor keeps the results the axis had.
                mSubAddAxis(kSearchAxis);
                EXPECT_FALSE(mbFctCheckAxis(kSearchAxis, report));
                break;
        }
        mSubCalculateAxis(kSearchAxis);
        mSubCalculateTorqueRequirements(kSearchAxis, false);
        std::vector<double> requirements(4);
        EXPECT_TRUE(engine_testing::storedRequirements(kSearchAxis, requirements, false));
        request.axis = kSearchAxis;
        request.loadInertia = requirements[1];
        request.speed = requirements[0];
        request.matchingOnly = false;
        request.brake = GetParam().brake;
        triples =
            catalog_testing::accessTriples({"Sample Arcturus Motion", "Sample Borealis Drives",
                                            "Sample Corvid Electric", "Generated Motion"},
                                           {15, 17, 18});
    }

    static bool checked() { return GetParam().axis != Axis::WithoutMechanisms; }

    CatalogSearchRequest request;
    std::vector<SearchTriple> triples;
};

TEST_P(MotorRunEquality, EveryMotorAsWithTheFullCalculation) {
    // 8 families of the sample catalog and 3 generated ones.
    ASSERT_EQ(triples.size(), 11u);
    SearchOutcome full;
    int fullCalculations = 0;
    {
        FullRunRequirements fullRun;
        full = searchEveryTriple(request, triples);
        fullCalculations = fullRun.calculations;
        // Both paths must judge peak curves against motor torques for the test to mean anything.
        if (checked()) {
            EXPECT_GT(fullRun.profiles, 0);
        }
    }
    const double fullRms = full.references.rmsTorque;
    const double fullPeak = full.references.peakTorque;
    const SearchOutcome reduced = searchEveryTriple(request, triples);
    EXPECT_TRUE(closeRelative("speed", full.speed, reduced.speed));
    EXPECT_TRUE(closeRelative("load inertia", full.loadInertia, reduced.loadInertia));

    // 49 sample motors and 120 generated ones, each calculated once whatever its drives.
    EXPECT_EQ(fullCalculations, 49 + 120);
    ASSERT_EQ(keysOf(full.found), keysOf(reduced.found));
    // The sample catalog's 85 drives; 103 generated motors with two drives and 17 (every
    // seventh) without; at any voltage every combination is listed once.
    EXPECT_EQ(foundMotorCount(full.found), 85 + 103 * 2 + 17);
    for (int i = 0; i < foundMotorCount(full.found); ++i)
        expectSameRecord(full.found[i], reduced.found[i]);
    EXPECT_EQ(full.optimum, reduced.optimum);
    EXPECT_TRUE(closeRelative("smallest RMS", fullRms, reduced.references.rmsTorque));
    EXPECT_TRUE(closeRelative("smallest peak", fullPeak, reduced.references.peakTorque));
    if (!checked()) return;
    // The requirements differ from motor to motor, so equal lists are no accident of a constant.
    double lowest = full.found[0].ReqRmsTorque;
    double highest = lowest;
    for (int i = 0; i < foundMotorCount(full.found); ++i) {
        lowest = std::min(lowest, full.found[i].ReqRmsTorque);
        highest = std::max(highest, full.found[i].ReqRmsTorque);
    }
    EXPECT_GT(highest, lowest * 1.01);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, MotorRunEquality,
    ::testing::Values(Case{Axis::RotaryHorizontal, false}, Case{Axis::RotaryHorizontal, true},
                      Case{Axis::ScrewHorizontalJerk, false}, Case{Axis::ScrewVerticalJerk, false},
                      Case{Axis::ScrewVerticalJerk, true}, Case{Axis::WithoutMechanisms, false}),
    caseName);

}  // namespace
