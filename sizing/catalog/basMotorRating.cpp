#include "sizing/catalog/basMotorRating.h"

#include <memory>

#include "common/CatalogAccess.h"
#include "sizing/catalog/AxisRequirements.h"
#include "sizing/catalog/CatalogMotorRows.h"
#include "sizing/catalog/MotorJudgement.h"
#include "sizing/catalog/basApplyMotor.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/catalog/basPerformanceCurves.h"

namespace {

// The rated curve test takes speeds in unit 11, 60 times the basic speed unit.
constexpr double kBasicToProfileSpeed = 60;

// The named motor, its type and the drive of that name (none: the motor's own torques).
struct NamedMotor {
    bool found = false;
    int motorTypeId = 0;
    MotorRow motor;
    DriveRow drive;
};

NamedMotor readNamedMotor(dao::Database& db, const std::string& manufacturer,
                          const std::string& family, const std::string& productKey,
                          const std::string& driveName) {
    NamedMotor named;
    try {
        const catalog_access::FamilyRow ids =
            catalog_access::resolveFamily(db, manufacturer, family);
        named.motorTypeId = ids.motorTypeId;
        auto motors = db.openSnapshot(
            "SELECT * FROM MotorData WHERE Manufacturer = ? AND MotorFamily = ? AND "
            "ProductKey = ? COLLATE NOCASE",
            {ids.manufacturerId, ids.id, productKey});
        if (motors->eof()) return named;
        named.found = true;
        named.motor = readMotorRow(*motors);
        named.drive = ownTorquesDrive(named.motor);
        auto drives = db.openSnapshot("SELECT * FROM Drives WHERE MotorID = ? AND Name = ?",
                                      {named.motor.values.MotorID, driveName});
        if (!drives->eof()) named.drive = readDriveRow(*drives);
        // Values no motor can have are not rated.
        named.found = plausibleMotorValues(named.motor.values) && plausibleDrive(named.drive);
    } catch (const dao::DbError&) {
        // What could be read stands; a motor row that could not be read was not found.
    }
    return named;
}

// The record the rating appends: the catalog's values with the names passed in.
tFoundMotor ratedRecord(const NamedMotor& named, const std::string& database,
                        const std::string& manufacturer, const std::string& family,
                        const std::string& driveName) {
    tFoundMotor record = named.motor.values;
    record.Manufacturer = manufacturer;
    record.ProductFamily = family;
    record.Drive = driveName;
    record.DatabaseFile = database;
    record.MotorTypeID = named.motorTypeId;
    record.DriveID = named.drive.id;
    record.RatedTorque = named.drive.ratedTorque;
    record.MaxTorque = named.drive.maxTorque;
    // The rating keeps no brake weight.
    record.BrakeWeight = 0;
    return record;
}

// The candidate written into the axis: the values the tests use, without names or type.
tFoundMotor candidateOf(const tFoundMotor& record) {
    tFoundMotor candidate;
    candidate.ProductKey = record.ProductKey;
    candidate.MotorID = record.MotorID;
    candidate.DriveID = record.DriveID;
    candidate.RatedTorque = record.RatedTorque;
    candidate.MaxTorque = record.MaxTorque;
    candidate.Inertia = record.Inertia;
    candidate.MaxSpeed = record.MaxSpeed;
    candidate.BrakeInertia = record.BrakeInertia;
    candidate.GearRatio = record.GearRatio;
    candidate.GearInertia = record.GearInertia;
    candidate.Voltage = record.Voltage;
    return candidate;
}

// The curve tests at the motor's own voltage; both curves come from one read of its rows.
void testCurves(tFoundMotor& record, dao::Database& db, int axis, double speed,
                const std::vector<double>& segmentSpeeds, double overallRatio) {
    const std::vector<PerformanceRow> rows =
        readMotorDriveCurveRows(db, record.MotorID, record.DriveID).rows;
    PerformanceCurve curve;
    const bool stepper = record.MotorTypeID == kStepperMotor;
    const int peakPoints = selectCurve(rows, !stepper, record.Voltage, curve);
    if (peakPoints == 0 && !rows.empty()) record.VoltageOK = false;
    record.HasPeakCurve = peakPoints > 1;
    record.PeakCurveOK = mbFctCheckPeakCurve(axis, segmentSpeeds, overallRatio, curve);
    const int ratedPoints = selectCurve(rows, false, record.Voltage, curve);
    if (ratedPoints == 0 && !rows.empty()) record.VoltageOK = false;
    record.HasRatedCurve = ratedPoints > 1;
    record.RatedCurveOK =
        mbFctCheckRatedCurve(record.ReqRmsTorque, speed * kBasicToProfileSpeed, curve);
}

}  // namespace

int mnFctRateMotor(const std::string& sDatabase, const std::vector<std::string>& aNames,
                   const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                   const std::string& sFamily, const std::string& sProductKey,
                   const std::string& sDrive, double dLoadInertia, double dSpeed,
                   FoundMotorList& aList, bool bAppend, int nAxisID, bool bReRate, bool bBrake) {
    // The references and the axis belong to a running search until it ends.
    if (mbFctSearchRunning()) return foundMotorCount(aList);
    catalog_access::WaitCursor wait;
    continueFoundList(aList, bAppend);
    std::vector<double> segmentSpeeds;
    axisRequirements().segmentMaxVelocities(nAxisID, segmentSpeeds);
    const double overallRatio = axisRequirements().overallRatio(nAxisID);

    const std::shared_ptr<dao::Database> db =
        catalog_access::findCatalogShared(sDatabase, aNames, aDatabases);
    const NamedMotor named =
        db ? readNamedMotor(*db, sManufacturer, sFamily, sProductKey, sDrive) : NamedMotor{};
    if (named.found) {
        tFoundMotor record = ratedRecord(named, sDatabase, sManufacturer, sFamily, sDrive);
        mSubApplyMotorToAxis(nAxisID, candidateOf(record), bBrake);
        axisRequirements().calculateWithMotor(nAxisID);
        runCatalogTests(record, requiredTorqueWithMotor(nAxisID, 0),
                        requiredTorqueWithMotor(nAxisID, 1), dLoadInertia, dSpeed, bBrake,
                        named.motor.brakeOptional);
        testCurves(record, *db, nAxisID, dSpeed, segmentSpeeds, overallRatio);
        if (record.HasRatedCurve && record.RatedCurveOK && record.HasPeakCurve &&
            record.PeakCurveOK)
            record.SpeedOK = true;
        record.MeetsAll = record.RmsTorqueOK && record.PeakTorqueOK && record.InertiaRatioOK &&
                          record.SpeedOK && record.BrakeOK && record.RatedCurveOK &&
                          record.PeakCurveOK;
        appendFoundMotor(aList) = record;
        lowerRatingReferences(record);
    }
    if (bReRate) rateFoundMotors(aList, dLoadInertia, bBrake);
    return foundMotorCount(aList);
}
