// A search over two families of the sample catalog, played as the selection window runs it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basUnitChoices.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/select/basResultOrders.h"
#include "tests/sizing/catalog/SearchTesting.h"

namespace {

using catalog_testing::SearchTest;

// N m per lb in: the Borealis drives and curves are stored in lb in.
constexpr double kLbIn = 0.1129848290276167;

class SampleSearch : public SearchTest {
  protected:
    SampleSearch() { openCatalogs({"SampleMotors.UDB"}); }

    MotorSearchRequest request = catalog_testing::sampleServoSearch(engine, kAxis);
};

// The combinations meeting every requirement, in the order the search lists them: Corvid's
// family first, each family by product key. The 24 V and 230 V drives end their curves below
// 3200 rpm or fall under 3 N m peak there; the small motors' continuous curves start under
// 1.5 N m; BL-130 and BL-180 end at 3000 and 2500 rpm (BL-180 also has a brake it is not sold
// without).
const std::vector<std::string> kMatching = {
    "CS-60-06/CSD-60-06 48V",    "CS-80-07/CSD-80-07 48V",    "BL-060-06/BLD-060-06 400V",
    "BL-080-08/BLD-080-08 400V", "BL-080-12/BLD-080-12 400V", "BL-100-15/BLD-100-15 400V",
    "BL-100-20/BLD-100-20 400V"};

TEST_F(SampleSearch, MatchingCombinationsRatedAndOrdered) {
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    EXPECT_EQ(run.calls, 2);
    EXPECT_FALSE(run.cancelled);
    ASSERT_EQ(keysOf(run.found), kMatching);
    // References: the smallest requirements listed, 1.5 and 3 N m (Min. Torque Factor 1).
    EXPECT_DOUBLE_EQ(run.references.rmsTorque, 1.5);
    EXPECT_DOUBLE_EQ(run.references.peakTorque, 3);
    // Rating = 90 x 1.5 / rated + 10 x 3 / peak; the Borealis torques are the lb in figures of
    // the drives converted (16.82 lb in = 1.900405 N m and so on).
    const double expectedRating[] = {
        75.9438,  // 90 x 1.5 / 1.91 + 10 x 3 / 5.7
        60.6520,  // 90 x 1.5 / 2.39 + 10 x 3 / 7.2
        76.3006,  // 90 x 1.5 / 1.900405 + 10 x 3 / 5.700085
        60.4211,  // 90 x 1.5 / 2.399798 + 10 x 3 / 7.200523
        41.4257,  // 90 x 1.5 / 3.500270 + 10 x 3 / 10.49968
        30.2107,  // 90 x 1.5 / 4.799596 + 10 x 3 / 14.39992
        22.6581,  // 90 x 1.5 / 6.399461 + 10 x 3 / 19.19951
    };
    for (int i = 0; i < 7; ++i) {
        const tFoundMotor& r = run.found[i];
        SCOPED_TRACE(kMatching[i]);
        // The printed figures are rounded to 4 decimals.
        EXPECT_NEAR(r.Rating, expectedRating[i], 1e-4);
        EXPECT_TRUE(r.MeetsAll);
        EXPECT_TRUE(r.HasPeakCurve && r.PeakCurveOK && r.HasRatedCurve && r.RatedCurveOK);
        EXPECT_TRUE(r.SpeedOK && r.BrakeOK && r.VoltageOK && r.InertiaRatioOK);
        // Torques 1.5..30 and 3..60 N m hold every rated and peak torque; the load inertia over
        // the rotor's is at most 4.8 (CS-60-06: 2 / 0.42 kg cm2).
        EXPECT_TRUE(r.TorqueInRange);
        EXPECT_TRUE(r.InertiaOK);
        EXPECT_DOUBLE_EQ(r.ReqRmsTorque, 1.5);
        EXPECT_DOUBLE_EQ(r.ReqPeakTorque, 3);
        EXPECT_EQ(r.MotorTypeID, 18);
        EXPECT_EQ(r.DatabaseFile, "SampleMotors.UDB");
    }
    // Highest rating first.
    const int ratingPlaces[] = {1, 2, 0, 3, 4, 5, 6};
    // Rated + peak / 100: 1.967, 2.462, 1.95741, 2.4718, 3.60527, 4.94359, 6.59146.
    const int torquePlaces[] = {1, 2, 0, 3, 4, 5, 6};
    // "Sample Borealis Drives" before "Sample Corvid Electric", each in list order.
    const int manufacturerPlaces[] = {5, 6, 0, 1, 2, 3, 4};
    FoundMotorList list = run.found;
    mSubOrderByTorque(list);
    mSubOrderByManufacturer(list);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(list[i].RatingPosition, ratingPlaces[i]) << kMatching[i];
        EXPECT_EQ(list[i].TorquePosition, torquePlaces[i]) << kMatching[i];
        EXPECT_EQ(list[i].ManufacturerPosition, manufacturerPlaces[i]) << kMatching[i];
    }
    // The optimum is the best rated: BL-060-06 with its 400 V drive.
    EXPECT_EQ(run.optimum, 2);
}

TEST_F(SampleSearch, RecordsCarryTheCatalogValues) {
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    const tFoundMotor& r = recordOf(run.found, "BL-080-12", "BLD-080-12 400V");
    EXPECT_EQ(r.Manufacturer, "Sample Borealis Drives");
    EXPECT_EQ(r.ProductFamily, "BL Servo");
    EXPECT_EQ(r.MotorID, 22);
    EXPECT_EQ(r.DriveID, 22);
    EXPECT_NEAR(r.RatedTorque, 30.98 * kLbIn, 1e-12);
    EXPECT_NEAR(r.MaxTorque, 92.93 * kLbIn, 1e-12);
    EXPECT_NEAR(r.Inertia, 1.6e-4, 1e-15);        // 1.6 kg cm2
    EXPECT_NEAR(r.MaxSpeed, 5000.0 / 60, 1e-12);  // 5000 rpm in rev/s
    EXPECT_NEAR(r.Weight, 3.6 * 9.80665, 1e-12);  // 3.6 kg as a force in N
    EXPECT_NEAR(r.BrakeInertia, 0.06e-4, 1e-15);
    EXPECT_NEAR(r.BrakeWeight, 0.5 * 9.80665, 1e-12);
    EXPECT_DOUBLE_EQ(r.Kt, 1.0);
    EXPECT_DOUBLE_EQ(r.Voltage, 400);
    EXPECT_EQ(r.GearRatio, 0);
    EXPECT_TRUE(r.LengthOK && r.FlangeOK);
    EXPECT_EQ(r.MotorLengthWithBrake, 0);
    EXPECT_EQ(r.SortMark, -1);  // marked by the rating order
}

TEST_F(SampleSearch, ShowAllListsEveryCombinationWithItsFailures) {
    request.matchingOnly = false;
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    // Five Corvid motors and ten Borealis motors, two drives each.
    ASSERT_EQ(foundMotorCount(run.found), 30);
    std::vector<std::string> meeting;
    for (int i = 0; i < 30; ++i)
        if (run.found[i].MeetsAll) meeting.push_back(keysOf(run.found)[i]);
    EXPECT_EQ(meeting, kMatching);
    // Drives in name order: the 24 V drive before the 48 V one.
    EXPECT_EQ(keysOf(run.found)[0], "CS-40-01/CSD-40-01 24V");
    EXPECT_EQ(keysOf(run.found)[1], "CS-40-01/CSD-40-01 48V");
    // Failing records are rated too, against the same references.
    const tFoundMotor& small = recordOf(run.found, "CS-60-04", "CSD-60-04 48V");
    EXPECT_FALSE(small.RatedCurveOK);  // 1.27 N m at standstill is under 1.5
    EXPECT_FALSE(small.PeakCurveOK);   // 0.55 x 3.8 = 2.09 N m at 3200 rpm is under 3
    EXPECT_FALSE(small.TorqueInRange);
    EXPECT_FALSE(small.InertiaOK);
    EXPECT_NEAR(small.Rating, 90 * 1.27 / 1.5 + 10 * 3 / 3.8, 1e-9);
    const tFoundMotor& slow = recordOf(run.found, "CS-60-06", "CSD-60-06 24V");
    EXPECT_FALSE(slow.RatedCurveOK);  // its curves end at 2000 rpm
    EXPECT_FALSE(slow.PeakCurveOK);
    EXPECT_FALSE(slow.MeetsAll);
    EXPECT_TRUE(slow.VoltageOK);
    const tFoundMotor& braked = recordOf(run.found, "BL-180-55", "BLD-180-55 400V");
    EXPECT_FALSE(braked.BrakeOK);  // a brake on a motor not sold without it
    const tFoundMotor& withBrake = recordOf(run.found, "BL-100-15", "BLD-100-15 400V");
    EXPECT_TRUE(withBrake.BrakeOK);  // its brake is optional
    const tFoundMotor& noBrake = recordOf(run.found, "CS-40-01", "CSD-40-01 48V");
    EXPECT_TRUE(noBrake.BrakeOK);  // a motor without brake suits an axis that wants none
}

TEST_F(SampleSearch, TakingTheOptimumConvertsIntoTheAxisUnits) {
    gnUnitSystem = 0;  // English units, each at its default
    request.brake = true;
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    ASSERT_GE(run.optimum, 0);
    const tFoundMotor& best = run.found[run.optimum];
    EXPECT_EQ(best.ProductKey, "BL-060-06");
    tMotor motor;
    ASSERT_EQ(mnFctGetMotorData(kAxis, motor), 10);
    EXPECT_EQ(motor.MotorProductKey, "BL-060-06");
    EXPECT_EQ(motor.Drive, "BLD-060-06 400V");
    EXPECT_EQ(motor.MotorIdentifier, 18);
    const auto& p = motor.MotorParameters;
    EXPECT_EQ(p[0].UnitID, 11);
    EXPECT_NEAR(p[0].Data, 6000, 1e-9);  // rpm
    EXPECT_EQ(p[1].UnitID, 56);
    EXPECT_NEAR(p[1].Data, 16.82, 1e-9);  // back to the drive's lb in
    EXPECT_EQ(p[3].UnitID, 60);
    // 0.5 kg cm2 = 5e-5 kg m2 / 2.926397e-4 kg m2 per lb in2.
    EXPECT_NEAR(p[3].Data, 5e-5 / 0.0002926396534292, 1e-9);
    // The brake was wanted: 0.02 kg cm2 and 0.3 kg (as lb: 0.3 x 9.80665 / 4.4482216).
    EXPECT_NEAR(p[6].Data, 2e-6 / 0.0002926396534292, 1e-9);
    EXPECT_NEAR(p[9].Data, 0.3 * 9.80665 / 4.4482216152605, 1e-9);
}

TEST_F(SampleSearch, AFamilyTheCatalogLacksAddsNothing) {
    request.triples.pop_back();
    request.triples.push_back({"SampleMotors.UDB", "Sample Nobody", "BL Servo"});
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    EXPECT_EQ(foundMotorCount(run.found), 2);
    // The last call found nothing but still rated the list; its optimum became the axis motor.
    EXPECT_EQ(msFctGetMotorProductKey(kAxis), "CS-60-06");
}

TEST_F(SampleSearch, TheAccessMethodsChooseTheFamilies) {
    // Two makers checked, AC brushless servos only: their servo families, makers in name order.
    request.triples =
        catalog_testing::accessTriples({"Sample Borealis Drives", "Sample Arcturus Motion"}, {18});
    ASSERT_EQ(request.triples.size(), 2u);
    EXPECT_EQ(request.triples[0].family, "AX Servo");
    EXPECT_EQ(request.triples[1].family, "BL Servo");
    EXPECT_EQ(request.triples[1].database, "SampleMotors.UDB");
    const MotorSearchResult run = catalog_testing::autoSelect(request);
    // AX-075 to AX-200 with their 230 V drives join the five Borealis motors; the 115 V drives
    // end at 2500 rpm.
    EXPECT_EQ(keysOf(run.found),
              (std::vector<std::string>{"AX-075/AXD-075 230V", "AX-100/AXD-100 230V",
                                        "AX-150/AXD-150 230V", "AX-200/AXD-200 230V",
                                        "BL-060-06/BLD-060-06 400V", "BL-080-08/BLD-080-08 400V",
                                        "BL-080-12/BLD-080-12 400V", "BL-100-15/BLD-100-15 400V",
                                        "BL-100-20/BLD-100-20 400V"}));
    // 90 x 1.5 / 2.39 + 10 x 3 / 7.16 = 60.68 for AX-075; BL-060-06 stays the optimum.
    EXPECT_NEAR(run.found[0].Rating, 90 * 1.5 / 2.39 + 10 * 3 / 7.16, 1e-9);
    EXPECT_EQ(run.found[run.optimum].ProductKey, "BL-060-06");
}

}  // namespace
