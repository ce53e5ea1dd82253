// The sample user catalog shipped in the program folder, opened and listed through the readers
// as the catalog tree and the motor data entry window read it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basMotorItemReaders.h"
#include "catalog/data/basMotorReaders.h"
#include "common/basCatalogLists.h"
#include "common/basCatalogLookups.h"
#include "tests/catalog/data/CatalogFixture.h"

namespace sample_catalog_test {

using catalog_testing::CatalogTest;

namespace {

constexpr const char* kSample = "SampleMotors.UDB";
constexpr int kStepperType = 15;

// The torque of a curve at a speed, straight between its points and level past its last one.
double torqueAt(const std::vector<tMotorPerformance>& curve, double speed) {
    for (std::size_t p = 1; p < curve.size(); ++p) {
        if (speed > curve[p].Speed) continue;
        const tMotorPerformance& a = curve[p - 1];
        const tMotorPerformance& b = curve[p];
        if (b.Speed == a.Speed) return std::min(a.Torque, b.Torque);
        return a.Torque + (b.Torque - a.Torque) * (speed - a.Speed) / (b.Speed - a.Speed);
    }
    return curve.empty() ? 0 : curve.back().Torque;
}

class SampleCatalog : public CatalogTest {
  protected:
    void SetUp() override {
        mSubRegisterDatabaseFile(kSample);
        reopen();
        ASSERT_TRUE(messages.shown().empty());
    }
};

TEST_F(SampleCatalog, ThreeSampleManufacturersWithTwoOrThreeFamiliesEach) {
    std::vector<std::string> makers, families, keys;
    std::vector<int> makerIds, familyIds, motorIds;
    ASSERT_EQ(mnFctReadManufacturers(kSample, gaUserDbNames, gaUserDbs, makers, makerIds), 3);
    int motors = 0;
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(makers[m].rfind("Sample ", 0), 0u) << makers[m];
        const int familyCount =
            mnFctReadFamilies(kSample, gaUserDbNames, gaUserDbs, makerIds[m], families, familyIds);
        EXPECT_GE(familyCount, 2) << makers[m];
        EXPECT_LE(familyCount, 3) << makers[m];
        for (int f = 0; f < familyCount; ++f) {
            const int keyCount = mnFctReadMotors(kSample, gaUserDbNames, gaUserDbs, makerIds[m],
                                                 familyIds[f], keys, motorIds);
            EXPECT_GE(keyCount, 4) << families[f];
            EXPECT_EQ(keyCount, mnFctCountFamilyMotors(kSample, gaUserDbNames, gaUserDbs, makers[m],
                                                       families[f]));
            motors += keyCount;
        }
    }
    EXPECT_GE(motors, 40);
    EXPECT_LE(motors, 60);
    EXPECT_EQ(orphanRows(kSample), 0);
}

TEST_F(SampleCatalog, EveryFamilyIsAServoStepperOrDirectDriveFamily) {
    EXPECT_EQ(count(kSample,
                    "SELECT count(*) FROM MotorFamilies WHERE MotorTypeID NOT IN "
                    "(15, 17, 18)"),
              0);
    EXPECT_EQ(count(kSample, "SELECT count(DISTINCT MotorTypeID) FROM MotorFamilies"), 3);
}

// Every motor read through the readers: plausible ratings, a standard drive among its drives,
// drives with supply voltages, and a peak and a continuous curve of 4 to 8 points per drive
// that start at standstill with the drive's torques and never rise with speed.
TEST_F(SampleCatalog, MotorsDrivesAndCurvesArePlausible) {
    std::vector<std::string> makers, families, keys;
    std::vector<int> makerIds, familyIds, motorIds;
    const int makerCount =
        mnFctReadManufacturers(kSample, gaUserDbNames, gaUserDbs, makers, makerIds);
    for (int m = 0; m < makerCount; ++m) {
        const int familyCount =
            mnFctReadFamilies(kSample, gaUserDbNames, gaUserDbs, makerIds[m], families, familyIds);
        for (int f = 0; f < familyCount; ++f) {
            std::vector<tMotorData> motors;
            const int motorCount = mnFctReadFamilyMotors(kSample, gaUserDbNames, gaUserDbs,
                                                         makers[m], families[f], motors);
            for (int k = 0; k < motorCount; ++k) {
                const std::string& key = motors[k].ProductKey;
                SCOPED_TRACE(key);
                tMotorData motor;
                ASSERT_TRUE(mbFctReadMotorData(kSample, gaUserDbNames, gaUserDbs, makers[m],
                                               families[f], key, motor));
                EXPECT_GT(motor.NominalTorque, 0);
                EXPECT_GE(motor.MaxTorque, motor.NominalTorque);
                EXPECT_LE(motor.MaxTorque, 4 * motor.NominalTorque);
                // rev/s: between 100 rpm and 10000 rpm.
                EXPECT_GT(motor.MaxSpeed, 100.0 / 60);
                EXPECT_LT(motor.MaxSpeed, 10000.0 / 60);
                EXPECT_GT(motor.Inertia, 0);
                EXPECT_GT(motor.Kt, 0);
                // Newtons: between 0.1 kg and 100 kg.
                EXPECT_GT(motor.Weight, 0.98);
                EXPECT_LT(motor.Weight, 981);
                EXPECT_LT(motor.BrakeInertia, motor.Inertia);
                EXPECT_NE(motor.Comment.find("Sample"), std::string::npos);

                std::vector<tDrive> drives;
                const int driveCount = mnFctReadMotorDrives(kSample, gaUserDbNames, gaUserDbs,
                                                            makers[m], families[f], key, drives);
                ASSERT_GE(driveCount, 1);
                std::string standardName;
                for (int d = 0; d < driveCount; ++d) {
                    if (drives[d].ID == motor.StandardDrive) standardName = drives[d].Name;
                    EXPECT_GT(drives[d].SupplyVoltage, 0);
                    for (bool peak : {true, false}) {
                        std::vector<tMotorPerformance> points;
                        const int n =
                            mnFctReadMotorPerformance(kSample, gaUserDbNames, gaUserDbs, makers[m],
                                                      families[f], key, points, peak, drives[d].ID);
                        ASSERT_GE(n, 4);
                        ASSERT_LE(n, 8);
                        EXPECT_EQ(points[0].Speed, 0);
                        EXPECT_NEAR(points[0].Torque,
                                    peak ? drives[d].MaxTorque : drives[d].RatedTorque, 1e-4);
                        for (int p = 1; p < n; ++p) {
                            EXPECT_LE(points[p].Torque, points[p - 1].Torque);
                            EXPECT_EQ(points[p].BusVoltage, drives[d].SupplyVoltage);
                            EXPECT_EQ(points[p].TorqueUnitID, drives[d].TorqueUnitID);
                        }
                    }
                }
                EXPECT_FALSE(standardName.empty());
                EXPECT_EQ(motor.Drive, standardName);
                std::vector<tMotorAddData> lines;
                EXPECT_GE(mnFctReadMotorAddData(kSample, gaUserDbNames, gaUserDbs, makers[m],
                                                families[f], key, lines),
                          1);
            }
        }
    }
}

// Curves a drive can really deliver: the peak curve is never below the continuous one, at any
// speed (both are straight between their points, so comparing at every point of either curve
// covers every speed); and the motor's back-EMF at the curves' top speed stays within the
// drive's supply. With Kt in N·m per A rms, a sine-wave motor's line-to-line peak back-EMF is
// Kt x omega x sqrt(2/3); the supply's peak, the DC bus, is sqrt(2) x the rms supply voltage. So
// Kt x rpm x 2 pi / 60 x sqrt(2/3) <= sqrt(2) x V, i.e. Kt x rpm x 2 pi / 60 / sqrt(3) <= V.
// Steppers are left out: their torque is meant to fall as their back-EMF meets the supply.
TEST_F(SampleCatalog, CurvesAndTorqueConstantsFitTheDrive) {
    std::vector<std::string> makers, families, keys;
    std::vector<int> makerIds, familyIds, motorIds;
    const int makerCount =
        mnFctReadManufacturers(kSample, gaUserDbNames, gaUserDbs, makers, makerIds);
    int drivesChecked = 0;
    for (int m = 0; m < makerCount; ++m) {
        const int familyCount =
            mnFctReadFamilies(kSample, gaUserDbNames, gaUserDbs, makerIds[m], families, familyIds);
        for (int f = 0; f < familyCount; ++f) {
            const int motorType =
                count(kSample, "SELECT MotorTypeID FROM MotorFamilies WHERE ID = " +
                                   std::to_string(familyIds[f]));
            const int keyCount = mnFctReadMotors(kSample, gaUserDbNames, gaUserDbs, makerIds[m],
                                                 familyIds[f], keys, motorIds);
            for (int k = 0; k < keyCount; ++k) {
                SCOPED_TRACE(keys[k]);
                tMotorData motor;
                ASSERT_TRUE(mbFctReadMotorData(kSample, gaUserDbNames, gaUserDbs, makers[m],
                                               families[f], keys[k], motor));
                std::vector<tDrive> drives;
                const int driveCount = mnFctReadMotorDrives(
                    kSample, gaUserDbNames, gaUserDbs, makers[m], families[f], keys[k], drives);
                for (int d = 0; d < driveCount; ++d) {
                    SCOPED_TRACE(drives[d].Name);
                    std::vector<tMotorPerformance> peak, continuous;
                    peak.resize(static_cast<std::size_t>(
                        mnFctReadMotorPerformance(kSample, gaUserDbNames, gaUserDbs, makers[m],
                                                  families[f], keys[k], peak, true, drives[d].ID)));
                    continuous.resize(static_cast<std::size_t>(mnFctReadMotorPerformance(
                        kSample, gaUserDbNames, gaUserDbs, makers[m], families[f], keys[k],
                        continuous, false, drives[d].ID)));
                    ASSERT_FALSE(peak.empty());
                    ASSERT_FALSE(continuous.empty());
                    for (const tMotorPerformance& point : continuous)
                        EXPECT_GE(torqueAt(peak, point.Speed), point.Torque)
                            << "at " << point.Speed << " rpm";
                    for (const tMotorPerformance& point : peak)
                        EXPECT_GE(point.Torque, torqueAt(continuous, point.Speed))
                            << "at " << point.Speed << " rpm";

                    ASSERT_EQ(peak.back().SpeedUnitID, 11);  // rpm
                    const double topSpeed = std::max(peak.back().Speed, continuous.back().Speed);
                    const double backEmf =
                        motor.Kt * topSpeed * 2 * 3.14159265358979 / 60 * std::sqrt(2.0 / 3.0);
                    if (motorType != kStepperType) {
                        EXPECT_LE(backEmf, std::sqrt(2.0) * drives[d].SupplyVoltage);
                    }
                    ++drivesChecked;
                }
            }
        }
    }
    EXPECT_GE(drivesChecked, 40);
}

}  // namespace

}  // namespace sample_catalog_test
