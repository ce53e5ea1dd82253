/*
 * Rates one catalog motor with one drive: its rows are read and checked for plausibility, a
 * reduced candidate is written into the axis, the axis is recalculated, and the torques then
 * required are tested together with the curves. The outcome is appended to the list and lowers the
 * rating references, against which the whole list can be rated again. The axis is shared state and
 * keeps the candidate afterwards, so nothing runs while a search is using it. A failed read leaves
 * the axis untouched and shows only in the status.
 */
#include "sizing/catalog/basMotorRating.h"

#include <memory>
#include <span>

#include "common/CatalogAccess.h"
#include "sizing/catalog/AxisRequirements.h"
#include "sizing/catalog/CatalogMotorRows.h"
#include "sizing/catalog/MotorJudgement.h"
#include "sizing/catalog/basApplyMotor.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/catalog/basPerformanceCurves.h"

namespace {

// The named motor, its type and the drive of that name (none: the motor's own torques).
struct NamedMotor {
    bool found = false;
    ReadStatus status = ReadStatus::NotFound;
    int motorTypeId = 0;
    MotorRow motor;
    DriveRow drive;
};

NamedMotor readNamedMotor(dao::Database& db, const std::string& manufacturer,
                          const std::string& family, const std::string& productKey,
                          const std::string& driveName) {
    NamedMotor named;
    try {
        // The family's IDs select the motor row, because product keys are matched only within one
        // manufacturer and family, ignoring case.
        const catalog_access::FamilyRow ids =
            catalog_access::resolveFamily(db, manufacturer, family);
        named.motorTypeId = ids.motorTypeId;
        auto motors = db.openSnapshot(
            "SELECT * FROM MotorData WHERE Manufacturer = ? AND MotorFamily = ? AND "
            "ProductKey = ? COLLATE NOCASE",
            {ids.manufacturerId, ids.id, productKey});
        // Leaving here keeps the initial NotFound status.
        if (motors->eof()) return named;
        named.found = true;
        named.motor = readMotorRow(*motors);
        // Set first as the fallback: the drive row below replaces it only when the motor has a
        // drive of that name.
        named.drive = ownTorquesDrive(named.motor);
        auto drives = db.openSnapshot("SELECT * FROM Drives WHERE MotorID = ? AND Name = ?",
                                      {named.motor.values.MotorID, driveName});
        if (!drives->eof()) named.drive = readDriveRow(*drives);
        // Values no motor can have are not rated.
        named.found = plausibleMotorValues(named.motor.values) && plausibleDrive(named.drive);
        // Implausible values leave the status at NotFound, so the caller sees them as a missing
        // motor.
        if (named.found) named.status = ReadStatus::Read;
    } catch (const dao::DbError&) {
        // The error may come from the drive query, after the motor row had already set this to
        // true.
        named.found = false;
        named.status = ReadStatus::Unreadable;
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
    // The requested name is kept even when no such drive was found and the torques are the motor's
    // own.
    record.Drive = driveName;
    record.DatabaseFile = database;
    record.MotorTypeID = named.motorTypeId;
    record.DriveID = named.drive.id;
    // The drive's torques replace those of the motor row: with 5 in the row and 4 for the drive,
    // the record holds 4.
    record.RatedTorque = named.drive.ratedTorque;
    record.MaxTorque = named.drive.maxTorque;
    // The rating keeps no brake weight.
    record.BrakeWeight = 0;
    return record;
}

// The candidate written into the axis: the product key and the values the tests use; no other
// name, no motor type, and no torque constant or weights.
tFoundMotor axisCandidate(const tFoundMotor& record) {
    FoundMotorNames names;
    names.productKey = record.ProductKey;
    // Passing through the slots drops every value without a slot, such as voltage, length and IDs.
    tFoundMotor candidate = foundMotorRecord(names, motorSlotValues(record));
    candidate.Kt = 0;
    candidate.Weight = 0;
    candidate.BrakeWeight = 0;
    return candidate;
}

// The curve tests at the motor's own voltage, the peak side on the axis as it holds the motor;
// both curves come from one read of its rows.
void testCurvesOnAxis(tFoundMotor& record, std::span<const PerformanceRow> rows, int axis,
                      double speed, const std::vector<double>& segmentSpeeds, double overallRatio) {
    PerformanceCurve curve;
    const bool stepper = record.MotorTypeID == kStepperMotor;
    // For a stepper the flag is false, which makes this the same selection as the rated one below.
    const int peakPoints = selectCurve(rows, !stepper, record.Voltage, curve);
    // Rows exist but none gave a point at this voltage, so the voltage fails; a motor with no rows
    // at all keeps its result. A single point does not count as a curve.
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

MotorRatingResult rateCatalogMotor(const MotorRatingRequest& request,
                                   const std::vector<std::string>& aNames,
                                   const CatalogDatabases& aDatabases, FoundMotorList& aList) {
    MotorRatingResult result;
    result.references = request.references;
    // The axis belongs to a running search until it ends.
    if (mbFctSearchRunning()) {
        // Returning before continueFoundList keeps the list even when a fresh one was asked for.
        result.records = foundMotorCount(aList);
        return result;
    }
    catalog_access::WaitCursor wait;
    // This comes before the catalog is read, so a fresh list has already been started when the
    // motor turns out to be missing.
    continueFoundList(aList, result.references, request.append);
    const int axis = request.axis;
    std::vector<double> segmentSpeeds;
    // Speeds and ratio are taken before the candidate is written into the axis, and the curve
    // tests use them as they stood then.
    axisRequirements().segmentMaxVelocities(axis, segmentSpeeds);
    const double overallRatio = axisRequirements().overallRatio(axis);

    // The shared pointer holds the catalog object until the curve rows have been read.
    const std::shared_ptr<dao::Database> db =
        catalog_access::findCatalogShared(request.database, aNames, aDatabases);
    NamedMotor named;
    named.status = ReadStatus::NotOpen;
    if (db)
        named = readNamedMotor(*db, request.manufacturer, request.family, request.productKey,
                               request.drive);
    result.status = named.status;
    PerformanceRows curves;
    if (named.found) {
        curves = readMotorDriveCurveRows(*db, named.motor.values.MotorID, named.drive.id);
        // From here the curve read decides the status. No rows with status Read is no failure: the
        // motor is rated without curves.
        result.status = curves.status;
        // A curve point no motor can have is damage, as such a value of its row is: the motor is
        // not rated.
        if (curves.status == ReadStatus::Read && !plausibleCurveRows(curves.rows)) {
            named.found = false;
            result.status = ReadStatus::NotFound;
        }
    }
    if (named.found && curves.status == ReadStatus::Read) {
        tFoundMotor record = ratedRecord(named, request.database, request.manufacturer,
                                         request.family, request.drive);
        // The order matters: the candidate must be in the axis before the calculation, and the
        // calculation done before the required torques are fetched, or they would belong to the
        // previous motor.
        mSubApplyMotorToAxis(axis, axisCandidate(record), request.brake);
        axisRequirements().calculateWithMotor(axis);
        runCatalogTests(record, requiredTorqueWithMotor(axis, 0), requiredTorqueWithMotor(axis, 1),
                        request.loadInertia, request.speed, request.brake,
                        named.motor.brakeOptional);
        // Needs the tests above to have run, since the rated curve is checked against the record's
        // required RMS torque.
        testCurvesOnAxis(record, curves.rows, axis, request.speed, segmentSpeeds, overallRatio);
        // Two real curves that both pass outweigh a failed plain speed test. With only one curve
        // present, the earlier speed result stands.
        if (record.HasRatedCurve && record.RatedCurveOK && record.HasPeakCurve &&
            record.PeakCurveOK)
            record.SpeedOK = true;
        // Computed last because the curve tests can still change SpeedOK. VoltageOK is recorded
        // but does not count here.
        record.MeetsAll = record.RmsTorqueOK && record.PeakTorqueOK && record.InertiaRatioOK &&
                          record.SpeedOK && record.BrakeOK && record.RatedCurveOK &&
                          record.PeakCurveOK;
        appendFoundMotor(aList) = record;
        // Must precede the rating below: if the smallest RMS torque was 4 and this motor needs 3,
        // every record is then compared with 3.
        lowerRatingReferences(result.references, record);
        result.rated = true;
    }
    // Runs even when no record was added, so a list can be rated again after a failed lookup.
    if (request.reRate)
        rateFoundMotors(aList, result.references, request.loadInertia, request.brake);
    result.records = foundMotorCount(aList);
    return result;
}

int mnFctRateMotor(const std::string& sDatabase, const std::vector<std::string>& aNames,
                   const CatalogDatabases& aDatabases, const std::string& sManufacturer,
                   const std::string& sFamily, const std::string& sProductKey,
                   const std::string& sDrive, double dLoadInertia, double dSpeed,
                   FoundMotorList& aList, bool bAppend, int nAxisID, bool bReRate, bool bBrake,
                   RatingReferences& tReferences) {
    // The values fill the request by position, so their order must match its fields; swapping load
    // inertia and speed, both doubles, would still compile.
    const MotorRatingResult result =
        rateCatalogMotor({sDatabase, sManufacturer, sFamily, sProductKey, sDrive, dLoadInertia,
                          dSpeed, nAxisID, bAppend, bReRate, bBrake, tReferences},
                         aNames, aDatabases, aList);
    // Handed back so that the next appending call continues from the lowered references.
    tReferences = result.references;
    return result.records;
}
