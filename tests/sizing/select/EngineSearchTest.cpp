// A search with the engine's own requirements: each motor's inertia changes what the axis needs.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sizing/catalog/basApplyMotor.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/select/SelectionOverview.h"
#include "tests/sizing/catalog/SearchTesting.h"
#include "tests/sizing/engine/RotaryAxisForTests.h"
#include "tests/sizing/engine/StoredRequirementsForTests.h"

namespace {

using catalog_testing::CatalogTest;

constexpr int kRotary = rotary_axis::kAxis;
constexpr double kTwoPi = 6.28318530717958;
// The load seen at the motor: 0.01 kg m2 through the 4:1 gearbox.
constexpr double kLoadAtMotor = 6.25e-4;

// The axis runs its load up to 750 rpm in 0.5 s, on for 1 s, down in 0.5 s and rests 1 s: the
// motor turns 3000 rpm and accelerates at 100 rev/s2. All torque is acceleration torque, so with
// a rotor of inertia Jm the motor needs (6.25e-4 + Jm) x 100 x 2 pi at the peak and, over the
// 3 s, that torque for 1 s in all: RMS = peak / sqrt(3).
double peakWith(double rotor) { return (kLoadAtMotor + rotor) * 100 * kTwoPi; }
double rmsWith(double rotor) { return peakWith(rotor) / std::sqrt(3.0); }

class EngineSearch : public CatalogTest {
  protected:
    EngineSearch() {
        openCatalogs({"SampleMotors.UDB"});
        rotary_axis::buildRotaryAxis({{0, 750, 0.5}, {750, 750, 1}, {750, 0, 0.5}, {0, 0, 1}});
        mSubCalculateAxis(kRotary);
        mSubCalculateTorqueRequirements(kRotary, false);
        std::vector<double> requirements(4);
        EXPECT_TRUE(engine_testing::storedRequirements(kRotary, requirements, false));
        loadInertia = requirements[1];
        speed = requirements[0];
        request.axis = kRotary;
        request.triples = {{"SampleMotors.UDB", "Sample Arcturus Motion", "AX Servo"}};
    }

    MotorSearchRequest request;
    double loadInertia = 0;  // kg m2 at the motor, without the motor
    double speed = 0;        // rev/s at the motor
};

TEST_F(EngineSearch, RequirementsOfTheAxis) {
    EXPECT_NEAR(loadInertia, kLoadAtMotor, 1e-12);
    EXPECT_NEAR(speed, 50, 1e-9);  // 3000 rpm in rev/s
}

TEST_F(EngineSearch, EachMotorRatedWithItsOwnInertia) {
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    // The load over the rotor inertia is above the discard limit 10 for the four small motors
    // (6.25 / 0.4 = 15.6 for AX-040); the 115 V drives end at 2500 rpm, below 3000.
    ASSERT_EQ(keysOf(run.found),
              (std::vector<std::string>{"AX-075/AXD-075 230V", "AX-100/AXD-100 230V",
                                        "AX-150/AXD-150 230V", "AX-200/AXD-200 230V"}));
    const double rotor[] = {0.87e-4, 1.51e-4, 2.30e-4, 3.19e-4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(run.found[i].ReqRmsTorque, rmsWith(rotor[i]), 1e-9);
        EXPECT_NEAR(run.found[i].ReqPeakTorque, peakWith(rotor[i]), 1e-9);
    }
    // The references are the smallest motor's requirements: 0.25829 and 0.44736 N m.
    EXPECT_NEAR(run.references.rmsTorque, rmsWith(0.87e-4), 1e-9);
    EXPECT_NEAR(run.references.peakTorque, peakWith(0.87e-4), 1e-9);
    // AX-075: 90 x 0.25829 / 2.39 + 10 x 0.44736 / 7.16.
    EXPECT_NEAR(run.found[0].Rating, 90 * rmsWith(0.87e-4) / 2.39 + 10 * peakWith(0.87e-4) / 7.16,
                1e-9);
    // 6.25 / 0.87 = 7.2 is above the warning limit 6.
    EXPECT_TRUE(run.found[0].TorqueInRange);
    EXPECT_FALSE(run.found[0].InertiaOK);
    // AX-100: 9.55 N m peak is within 20 x 0.48758 N m; AX-150's 14.3 N m is not.
    EXPECT_TRUE(run.found[1].TorqueInRange && run.found[1].InertiaOK);
    EXPECT_FALSE(run.found[2].TorqueInRange);
    // So the optimum is AX-100, now the motor of the axis, in the Metric units.
    ASSERT_EQ(run.optimum, 1);
    EXPECT_EQ(msFctGetMotorProductKey(kRotary), "AX-100");
    tParameter inertia;
    ASSERT_TRUE(mbFctGetMotorParameter(kRotary, 3, inertia));
    EXPECT_EQ(inertia.UnitID, 94);
    EXPECT_NEAR(inertia.Data, 1.51, 1e-12);  // kg cm2
}

TEST_F(EngineSearch, ComparingTheTakenMotorFindsItInTheCatalog) {
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    const MotorComparison c = compareSelectedMotor(kRotary, request.triples, false, run.references);
    EXPECT_TRUE(c.evaluated);
    EXPECT_EQ(c.drive, "AXD-100 230V");
    ASSERT_EQ(foundMotorCount(c.compared), 1);
    const tFoundMotor& r = c.compared[0];
    EXPECT_EQ(r.DatabaseFile, "SampleMotors.UDB");
    EXPECT_EQ(r.Drive, "AXD-100 230V");
    EXPECT_TRUE(r.MeetsAll && r.HasPeakCurve && r.PeakCurveOK && r.HasRatedCurve);
    // Rated against its own requirements: 90 x 0.28150 / 3.18 + 10 x 0.48758 / 9.55.
    EXPECT_NEAR(r.Rating, 90 * rmsWith(1.51e-4) / 3.18 + 10 * peakWith(1.51e-4) / 9.55, 1e-9);
}

// Three motors of 2 kg cm² (ratio 6.25 / 2 = 3.125) for the axis's 3000 rpm: with it the motor
// needs (6.25e-4 + 2e-4) x 100 x 2 pi = 0.518363 N m peak and 0.299277 N m RMS. Two have no
// curves, so their top speed decides: 2500 rpm is too slow, 3500 rpm fast enough. The third
// holds the peak curve (6 N m up to 4000 rpm), but its rated curve, 0.5 N m at rest, 0.4 at
// 2000 rpm and 0.1 at 4000 rpm, gives 0.25 N m at 3000 rpm: less than the RMS torque.
constexpr const char* kSpeedRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Speed Test Motion');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES (1, 'Servo', 1, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, BrakeInertia, Voltage) VALUES
  (1, 1, 1, 'S-2500', 2500 / 60.0, 2, 6, 2e-4, 0, 0),
  (2, 1, 1, 'S-3500', 3500 / 60.0, 2, 6, 2e-4, 0, 0),
  (3, 1, 1, 'S-RATED', 4000 / 60.0, 2, 6, 2e-4, 0, 0);
INSERT INTO Drives (ID, Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID) VALUES
  (1, 'D-RATED', 3, 0.5, 6, 55);
INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, Speed, SpeedUnitID,
                              Torque, TorqueUnitID) VALUES
  (3, 1, 230, 0, 0, 11, 0.5, 55), (3, 1, 230, 0, 2000, 11, 0.4, 55),
  (3, 1, 230, 0, 4000, 11, 0.1, 55), (3, 1, 230, -1, 0, 11, 6, 55),
  (3, 1, 230, -1, 4000, 11, 6, 55);
)sql";

TEST_F(EngineSearch, TheAxisSpeedDecidesTheSpeedAndTheRatedCurveTests) {
    makeCatalog("Speed.UDB", kSpeedRows);
    openCatalogs({"Speed.UDB"});
    request.triples = {{"Speed.UDB", "Speed Test Motion", "Servo"}};
    request.matchingOnly = false;
    const MotorSearchResult run = runMotorSearch(request);
    // The search takes the axis's requirements: 3000 rpm = 50 rev/s and 6.25e-4 kg m².
    EXPECT_NEAR(run.speed, 50, 1e-9);
    EXPECT_NEAR(run.loadInertia, kLoadAtMotor, 1e-12);
    ASSERT_EQ(keysOf(run.found),
              (std::vector<std::string>{"S-2500/-", "S-3500/-", "S-RATED/D-RATED"}));

    const tFoundMotor& slow = recordOf(run.found, "S-2500", "-");
    EXPECT_FALSE(slow.SpeedOK);
    EXPECT_FALSE(slow.MeetsAll);
    const tFoundMotor& fast = recordOf(run.found, "S-3500", "-");
    EXPECT_TRUE(fast.SpeedOK);
    EXPECT_TRUE(fast.MeetsAll);
    const tFoundMotor& rated = recordOf(run.found, "S-RATED", "D-RATED");
    EXPECT_NEAR(rated.ReqRmsTorque, rmsWith(2e-4), 1e-9);
    EXPECT_TRUE(rated.HasPeakCurve && rated.PeakCurveOK);
    EXPECT_TRUE(rated.HasRatedCurve);
    EXPECT_FALSE(rated.RatedCurveOK);
    EXPECT_FALSE(rated.MeetsAll);
}

// The same axis with S-curve ramps, the jerk phases taking half of each ramp, and a holding brake
// wanted. An S-curve that keeps the ramp's time and speed change peaks at 2 a / (2 - 0.5) = 4/3 of
// the constant acceleration: 133.3333 rev/s2 at the motor. The torque tables take that peak for
// the whole ramp, and a motor brings its rotor and its brake: the motor with a rotor Jm and a
// brake Jb needs (6.25e-4 + Jm + Jb) x 133.3333 x 2 pi at the peak and, still over 1 s of the
// 3 s, the RMS peak / sqrt(3).
double sCurvePeakWith(double rotorAndBrake) { return peakWith(rotorAndBrake) * 4.0 / 3.0; }

class EngineSearchWithBrake : public EngineSearch {
  protected:
    EngineSearchWithBrake() {
        mSubStoreJerkLimitation(kRotary, 50, true);
        request.brake = true;
    }

    // The engine's own calculation with the record's motor (and its brake) on the axis.
    static void engineRequirementsWith(const tFoundMotor& record, double& rms, double& peak) {
        mSubApplyMotorToAxis(kRotary, record, true);
        mSubCalculateTorqueRequirements(kRotary, true);
        int unit = 0;
        rms = mnFctGetMotorTorqueResult(kRotary, 0, unit);
        EXPECT_EQ(unit, 55);  // N m, the Metric torque unit
        peak = mnFctGetMotorTorqueResult(kRotary, 1, unit);
    }
};

TEST_F(EngineSearchWithBrake, EachMotorRatedWithRotorAndBrakeOnTheSCurvePeak) {
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    ASSERT_EQ(keysOf(run.found),
              (std::vector<std::string>{"AX-075/AXD-075 230V", "AX-100/AXD-100 230V",
                                        "AX-150/AXD-150 230V", "AX-200/AXD-200 230V"}));
    // Rotor plus brake, kg m2: 0.87 + 0.025, 1.51 + 0.08, 2.30 + 0.08, 3.19 + 0.20 kg cm2.
    const double inertia[] = {0.895e-4, 1.59e-4, 2.38e-4, 3.39e-4};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(run.found[i].ProductKey);
        EXPECT_NEAR(run.found[i].ReqPeakTorque, sCurvePeakWith(inertia[i]), 1e-9);
        EXPECT_NEAR(run.found[i].ReqRmsTorque, sCurvePeakWith(inertia[i]) / std::sqrt(3.0), 1e-9);
        EXPECT_TRUE(run.found[i].BrakeOK);
    }
    // The smallest motor's figures are the references: 0.59858 N m peak.
    EXPECT_NEAR(run.references.peakTorque, sCurvePeakWith(0.895e-4), 1e-9);
    // A motor's torques are in range up to 20 times its own requirements: 20 x 0.72298 = 14.46
    // takes in AX-150's 14.3 N m (on constant ramps, 20 x 0.54224 = 10.84, it would not);
    // 20 x 0.80760 = 16.15 leaves out AX-200's 19.1. The inertia warning 6 leaves out AX-075
    // (6.25 / 0.895 = 6.98). Rated against the references (0.34559 N m RMS), AX-100 beats AX-150:
    // 90 x 0.34559 / 3.18 + 10 x 0.59858 / 9.55 = 10.41 against 90 x 0.34559 / 4.77 +
    // 10 x 0.59858 / 14.3 = 6.94.
    // So AX-100 is the optimum, taken into the axis with its brake (0.08 kg cm2).
    EXPECT_TRUE(run.found[0].TorqueInRange);
    EXPECT_FALSE(run.found[0].InertiaOK);
    EXPECT_TRUE(run.found[1].TorqueInRange && run.found[1].InertiaOK);
    EXPECT_TRUE(run.found[2].TorqueInRange && run.found[2].InertiaOK);
    EXPECT_FALSE(run.found[3].TorqueInRange);
    const double rmsReference = sCurvePeakWith(0.895e-4) / std::sqrt(3.0);
    EXPECT_NEAR(run.found[1].Rating,
                90 * rmsReference / 3.18 + 10 * run.references.peakTorque / 9.55, 1e-9);
    EXPECT_NEAR(run.found[2].Rating,
                90 * rmsReference / 4.77 + 10 * run.references.peakTorque / 14.3, 1e-9);
    ASSERT_EQ(run.optimum, 1);
    EXPECT_EQ(msFctGetMotorProductKey(kRotary), "AX-100");
    tParameter brake;
    ASSERT_TRUE(mbFctGetMotorParameter(kRotary, 6, brake));
    EXPECT_EQ(brake.UnitID, 94);
    EXPECT_NEAR(brake.Data, 0.08, 1e-12);
}

TEST_F(EngineSearchWithBrake, TheSearchAgreesWithTheEnginesOwnCalculation) {
    request.matchingOnly = false;
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    ASSERT_GT(foundMotorCount(run.found), 4);
    EXPECT_NO_FATAL_FAILURE(recordOf(run.found, "AX-005", "AXD-005 230V"));
    for (int i = 0; i < foundMotorCount(run.found); ++i) {
        const tFoundMotor& record = run.found[i];
        SCOPED_TRACE(record.ProductKey + "/" + record.Drive);
        double rms = 0;
        double peak = 0;
        engineRequirementsWith(record, rms, peak);
        EXPECT_NEAR(record.ReqRmsTorque, rms, 1e-12);
        EXPECT_NEAR(record.ReqPeakTorque, peak, 1e-12);
        // Only the smallest motor comes without a brake.
        EXPECT_EQ(record.BrakeOK, record.ProductKey != "AX-005");
        if (record.ProductKey == "AX-005") {
            EXPECT_FALSE(record.MeetsAll);
        }
    }
}

}  // namespace
