#include "sizing/catalog/basCatalogSearch.h"

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <utility>

#include "common/CatalogAccess.h"
#include "common/CatalogRows.h"
#include "common/ClsMessageSystem.h"
#include "platform/RunTimeError.h"
#include "sizing/catalog/AxisRequirements.h"
#include "sizing/catalog/CatalogMotorRows.h"
#include "sizing/catalog/MotorJudgement.h"
#include "sizing/catalog/basApplyMotor.h"
#include "sizing/catalog/basPerformanceCurves.h"
#include "sizing/foundation/ProgressDisplay.h"

namespace {

bool searchRunning = false;

// Marks a search call as running for its lifetime, and the catalogs as in use.
class RunningSearch {
  public:
    RunningSearch() { searchRunning = true; }
    ~RunningSearch() { searchRunning = false; }
    RunningSearch(const RunningSearch&) = delete;
    RunningSearch& operator=(const RunningSearch&) = delete;

  private:
    CatalogsInUse catalogs_;
};

bool byMotorAndDrive(const PerformanceRow& a, const PerformanceRow& b) {
    return std::pair(a.MotorID, a.DriveID) < std::pair(b.MotorID, b.DriveID);
}

// Everything the search reads of one family, read in one query per table.
struct FamilyRows {
    ReadStatus status = ReadStatus::Read;
    bool locked = false;  // unreadable: another program held the catalog locked
    int motorTypeId = 0;
    std::vector<MotorRow> motors;
    // Every curve row of the family, in the order of motor and drive.
    std::vector<PerformanceRow> curves;
    std::vector<std::string> implausible;  // product keys of motors passed over
};

// What one call evaluates against: the request and the axis figures that stay the same for
// every combination.
struct SearchRun {
    const CatalogSearchRequest& request;
    std::vector<double> segmentSpeeds;
    double overallRatio = 0;
    // The requirements of the family's motors, one after another on the axis.
    std::unique_ptr<MotorRunRequirements> motors;
    // Makes each candidate the axis motor.
    std::unique_ptr<MotorApplier> applier;
};

constexpr const char* kFamilyMotors =
    "SELECT * FROM MotorData WHERE Manufacturer = ? AND MotorFamily = ? ORDER BY ProductKey, ID";
constexpr const char* kFamilyDrives =
    "SELECT * FROM Drives WHERE MotorID IN (SELECT ID FROM MotorData WHERE Manufacturer = ? AND "
    "MotorFamily = ?) ORDER BY MotorID, Name, ID";
constexpr const char* kFamilyCurves =
    "SELECT * FROM MotorPerformance WHERE MotorID IN (SELECT ID FROM MotorData WHERE "
    "Manufacturer = ? AND MotorFamily = ?) ORDER BY MotorID, DriveID, Speed, rowid";

// The statements that read a family, prepared on the first family of a search's catalog and run
// again for every other: a catalog of many small families spent as long preparing them as the
// engine spent on the families' motors. The search's last call lets them go, and the catalog
// with them.
class FamilyStatements {
  public:
    // Starts afresh when the catalog is another than the one they were prepared on.
    void use(const std::shared_ptr<dao::Database>& db) {
        if (db == db_) return;
        release();
        db_ = db;
    }
    void release() { *this = FamilyStatements(); }
    dao::Query& motors() { return prepared(motors_, kFamilyMotors); }
    dao::Query& drives() { return prepared(drives_, kFamilyDrives); }
    dao::Query& curves() { return prepared(curves_, kFamilyCurves); }

  private:
    dao::Query& prepared(std::unique_ptr<dao::Query>& statement, const char* sql) {
        if (!statement) statement = db_->prepare(sql);
        return *statement;
    }

    // Finalized before the catalog is let go.
    std::unique_ptr<dao::Query> motors_;
    std::unique_ptr<dao::Query> drives_;
    std::unique_ptr<dao::Query> curves_;
    std::shared_ptr<dao::Database> db_;
};

FamilyStatements familyStatements;

// The drives of every motor of the family, each motor's in name order.
std::map<int, std::vector<DriveRow>> readDrives(FamilyStatements& statements, int manufacturer,
                                                int family) {
    std::map<int, std::vector<DriveRow>> drives;
    for (auto& [motor, drive] : readDriveRows(statements.drives(), {manufacturer, family}))
        drives[motor].push_back(std::move(drive));
    return drives;
}

// The curve rows of one motor, of every drive, in curve rows ordered by motor and drive.
std::span<const PerformanceRow> motorCurveRows(const std::vector<PerformanceRow>& curves,
                                               const MotorRow& motor) {
    const int id = motor.values.MotorID;
    const auto first = std::lower_bound(
        curves.begin(), curves.end(), id,
        [](const PerformanceRow& row, int motorId) { return row.MotorID < motorId; });
    const auto last = std::upper_bound(
        first, curves.end(), id,
        [](int motorId, const PerformanceRow& row) { return motorId < row.MotorID; });
    return {first, last};
}

// The storage of the last family's curve rows, taken up by the next family read: a family's
// curve rows run to thousands, and memory mapped and touched afresh for every family of a
// catalog costs more than reading them.
std::vector<PerformanceRow> spareCurveRows;

FamilyRows readFamily(dao::Database& db, FamilyStatements& statements,
                      const std::string& manufacturer, const std::string& family) {
    FamilyRows result;
    result.curves = std::move(spareCurveRows);
    result.curves.clear();
    try {
        const catalog_access::FamilyRow ids =
            catalog_access::resolveFamily(db, manufacturer, family);
        result.motorTypeId = ids.motorTypeId;
        result.motors = readMotorRows(statements.motors(), {ids.manufacturerId, ids.id});
        if (result.motors.empty()) return result;
        std::map<int, std::vector<DriveRow>> drives =
            readDrives(statements, ids.manufacturerId, ids.id);
        for (MotorRow& motor : result.motors)
            motor.drives = std::move(drives[motor.values.MotorID]);
        // Curves that cannot be read would pass the family's motors untested.
        const auto curves = [&]() -> dao::Query& { return statements.curves(); };
        if (readPerformanceRows(db, curves, {ids.manufacturerId, ids.id}, result.curves) ==
            ReadStatus::Unreadable) {
            result.motors.clear();
            result.status = ReadStatus::Unreadable;
            result.locked =
                platform::lastRunTimeError().number == platform::err::kCouldNotUpdateLocked;
            return result;
        }
        // The query orders by motor and drive; the lookup relies on that order whatever the
        // catalog holds.
        if (!std::is_sorted(result.curves.begin(), result.curves.end(), byMotorAndDrive))
            std::stable_sort(result.curves.begin(), result.curves.end(), byMotorAndDrive);
        std::erase_if(result.motors, [&](const MotorRow& motor) {
            if (plausibleMotor(motor) && plausibleCurveRows(motorCurveRows(result.curves, motor)))
                return false;
            result.implausible.push_back(motor.values.ProductKey);
            return true;
        });
    } catch (const dao::DbError& error) {
        // A family that cannot be read yields no motors, and the caller learns why.
        result.motors.clear();
        result.status = ReadStatus::Unreadable;
        result.locked = error.number() == platform::err::kCouldNotUpdateLocked;
    }
    return result;
}

// The warning naming the motors a search passed over.
constexpr int kPassedOverText = 687;
constexpr int kPassedOverCode = 2026;

// The motors passed over since the list started afresh, because their catalog values are ones
// no motor can have, by catalog in search order.
std::vector<std::pair<std::string, std::vector<std::string>>> passedOver;

void notePassedOver(const std::string& database, const std::vector<std::string>& keys) {
    if (keys.empty()) return;
    if (passedOver.empty() || passedOver.back().first != database)
        passedOver.emplace_back(database, std::vector<std::string>{});
    std::vector<std::string>& listed = passedOver.back().second;
    listed.insert(listed.end(), keys.begin(), keys.end());
}

// Names, in one warning for the whole search, every motor it passed over.
void reportPassedOver() {
    if (passedOver.empty()) return;
    std::string text;
    for (const auto& [database, keys] : passedOver) {
        std::string names;
        for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + key;
        text += (text.empty() ? "" : "\r\n") + database + ": " + names;
    }
    passedOver.clear();
    showMessage({.level = platform::kLevelWarning,
                 .textNumber = kPassedOverText,
                 .extraText = text,
                 .code = kPassedOverCode});
}

// The requirements with one motor, computed once for all its drives and voltages: the drive
// and voltage change neither the inertia the engine counts nor the profile.
class MotorRequirements {
  public:
    explicit MotorRequirements(MotorRunRequirements& run) : run_(run) {}
    void calculate() { run_.calculateWithMotor(rms_, peak_); }
    double rms() const { return rms_; }
    double peak() const { return peak_; }
    // The segment torques at the motor, asked for only when a peak curve is to be tested.
    const std::vector<double>& profile() {
        if (!haveProfile_) run_.motorTorqueProfile(profile_);
        haveProfile_ = true;
        return profile_;
    }

  private:
    MotorRunRequirements& run_;
    double rms_ = 0;
    double peak_ = 0;
    bool haveProfile_ = false;
    std::vector<double> profile_;
};

// The curve tests of one combination. The peak side uses the continuous curve for a stepper.
void testCurves(tFoundMotor& c, std::span<const PerformanceRow> rows, double voltage, bool stepper,
                const SearchRun& run, MotorRequirements& requirements) {
    PerformanceCurve curve;
    const int peakPoints = selectCurve(rows, !stepper, voltage, curve);
    if (peakPoints == 0 && !rows.empty()) c.VoltageOK = false;
    c.HasPeakCurve = peakPoints > 1;
    c.PeakCurveOK = !c.HasPeakCurve || profileUnderPeakCurve(run.segmentSpeeds, run.overallRatio,
                                                             requirements.profile(), curve);
    const int ratedPoints = selectCurve(rows, false, voltage, curve);
    if (ratedPoints == 0 && !rows.empty()) c.VoltageOK = false;
    c.HasRatedCurve = ratedPoints > 1;
    c.RatedCurveOK =
        mbFctCheckRatedCurve(c.ReqRmsTorque, run.request.speed * kBasicToProfileSpeed, curve);
}

// Whether the combination meets every requirement. Where the catalog holds a curve of at least
// two points it stands in for the torque test of its side; where it holds curves but that side's
// curve has fewer points, the torque test stays. Speed counts as met when both curves exist and
// hold the axis.
bool meetsAll(tFoundMotor& c, bool curvesExist) {
    if (!curvesExist)
        return c.RmsTorqueOK && c.PeakTorqueOK && c.InertiaRatioOK && c.SpeedOK && c.BrakeOK;
    if (c.HasPeakCurve && c.HasRatedCurve && c.PeakCurveOK && c.RatedCurveOK) c.SpeedOK = true;
    const bool peakSide = c.HasPeakCurve ? c.PeakCurveOK : c.PeakTorqueOK;
    const bool ratedSide = c.HasRatedCurve ? c.RatedCurveOK : c.RmsTorqueOK;
    return c.InertiaRatioOK && c.BrakeOK && c.SpeedOK && peakSide && ratedSide;
}

// Judges one motor, drive and voltage combination whose requirements are known; c holds the
// candidate and takes the outcome.
void evaluate(tFoundMotor& c, const MotorRow& motor, int motorType,
              std::span<const PerformanceRow> rows, double voltage, const SearchRun& run,
              MotorRequirements& requirements) {
    runCatalogTests(c, requirements.rms(), requirements.peak(), run.request.loadInertia,
                    run.request.speed, run.request.brake, motor.brakeOptional);
    testCurves(c, rows, voltage, motorType == kStepperMotor, run, requirements);
    c.MeetsAll = meetsAll(c, !rows.empty());
    if (!run.request.skipVoltageFailures && !c.VoltageOK) c.MeetsAll = false;
    if (!c.RatedCurveOK || !c.PeakCurveOK) c.MeetsAll = false;
    if (!c.HasRatedCurve && voltage != 0 && c.Voltage != voltage) {
        c.VoltageOK = false;
        c.MeetsAll = false;
    }
    const double length = run.request.brake ? c.MotorLengthWithBrake : c.MotorLengthWithoutBrake;
    c.LengthOK = !(run.request.lengthLimit > 0 && length > run.request.lengthLimit);
    c.FlangeOK = !(run.request.flangeLimit > 0 && c.FlangeSize > run.request.flangeLimit);
    if (!c.LengthOK || !c.FlangeOK) c.MeetsAll = false;
}

bool listed(const tFoundMotor& c, const SearchRun& run) {
    return (!run.request.matchingOnly || c.MeetsAll) &&
           (!run.request.skipVoltageFailures || c.VoltageOK);
}

// The curve rows of one motor and drive of the family.
std::span<const PerformanceRow> curveRows(const FamilyRows& family, const MotorRow& motor,
                                          const DriveRow& drive) {
    PerformanceRow key;
    key.MotorID = motor.values.MotorID;
    key.DriveID = drive.id;
    const auto [first, last] =
        std::equal_range(family.curves.begin(), family.curves.end(), key, byMotorAndDrive);
    return {first, last};
}

// A motor without drive rows is tried once with its own torques under the drive "-".
std::vector<DriveRow> drivesToTry(const MotorRow& motor) {
    if (!motor.drives.empty()) return motor.drives;
    return {ownTorquesDrive(motor)};
}

// Evaluates every drive and voltage of one motor and appends what is listed.
void searchMotor(const MotorRow& motor, const FamilyRows& family, tFoundMotor candidate,
                 const SearchRun& run, FoundMotorList& list) {
    MotorRequirements requirements(*run.motors);
    bool calculated = false;
    const std::vector<double>& voltages = run.request.voltages;
    if (voltages.empty()) return;
    for (const DriveRow& drive : drivesToTry(motor)) {
        candidate.DriveID = drive.id;
        candidate.Drive = drive.name;
        candidate.RatedTorque = drive.ratedTorque;
        candidate.MaxTorque = drive.maxTorque;
        // The axis holds each candidate in turn and keeps the last one.
        run.applier->apply(candidate);
        if (!calculated) requirements.calculate();
        calculated = true;
        const std::span<const PerformanceRow> rows = curveRows(family, motor, drive);
        for (double voltage : voltages) {
            // Judged in its place at the end of the list, and taken out again when not listed.
            tFoundMotor& c = appendFoundMotor(list);
            c = candidate;
            evaluate(c, motor, family.motorTypeId, rows, voltage, run, requirements);
            if (!listed(c, run)) list.pop_back();
        }
    }
}

// The caption of the progress window while a family is searched.
std::string progressCaption(const std::string& manufacturer, const std::string& family) {
    return " " + manufacturer + " - " + family;
}

// The candidate record of a motor as the search appends it, before drive and tests.
tFoundMotor candidateOf(const MotorRow& motor, const std::string& database,
                        const std::string& manufacturer, const std::string& family, int motorType) {
    tFoundMotor candidate = motor.values;
    candidate.Manufacturer = manufacturer;
    candidate.ProductFamily = family;
    candidate.DatabaseFile = database;
    candidate.MotorTypeID = motorType;
    candidate.RatingPosition = -1;
    candidate.TorquePosition = -1;
    candidate.ManufacturerPosition = -1;
    return candidate;
}

// Runs the family's motors with progress and cancel; True when the user cancelled.
bool searchFamily(const FamilyRows& family, const SearchRun& run, FoundMotorList& list) {
    const SearchTriple& t = run.request.triple;
    ProgressDisplay& progress = progressDisplay();
    progress.show(progressCaption(t.manufacturer, t.family));
    if (run.request.append && progress.mbFctProgressBarTick(false, foundMotorCount(list)))
        return true;
    progress.mSubInitializeProgressBar(static_cast<int>(family.motors.size()));
    for (const MotorRow& motor : family.motors) {
        searchMotor(motor, family,
                    candidateOf(motor, t.database, t.manufacturer, t.family, family.motorTypeId),
                    run, list);
        // Cancel takes effect between motors, never inside one.
        if (progress.mbFctProgressBarTick(true, foundMotorCount(list))) return true;
    }
    return false;
}

}  // namespace

bool mbFctSearchRunning() { return searchRunning; }

CatalogSearchResult mnFctSearchCatalog(const CatalogSearchRequest& request,
                                       const std::vector<std::string>& aNames,
                                       const CatalogDatabases& aDatabases, FoundMotorList& aList) {
    CatalogSearchResult result;
    result.references = request.references;
    if (searchRunning) {
        result.cancelled = true;
        result.count = foundMotorCount(aList);
        return result;
    }
    RunningSearch running;
    result.final = request.final;
    continueFoundList(aList, result.references, request.append);
    const int listedBefore = foundMotorCount(aList);
    SearchRun run{
        request, {}, 0, nullptr, std::make_unique<MotorApplier>(request.axis, request.brake)};
    AxisRequirements& engine = axisRequirements();
    engine.segmentMaxVelocities(request.axis, run.segmentSpeeds);
    run.overallRatio = engine.overallRatio(request.axis);
    // The chain is walked once for the family's motors, with the first of them.
    run.motors = engine.startMotorRun(request.axis);

    // The catalog stays open for the whole call, whatever happens to the lists meanwhile.
    const std::shared_ptr<dao::Database> db =
        catalog_access::findCatalogShared(request.triple.database, aNames, aDatabases);
    // The statements go with the search's last call, or with a call that does not end.
    struct StatementsKept {
        bool kept = false;
        ~StatementsKept() {
            if (!kept) familyStatements.release();
        }
    } statements;
    FamilyRows family;
    if (db) {
        familyStatements.use(db);
        family =
            readFamily(*db, familyStatements, request.triple.manufacturer, request.triple.family);
    } else {
        family.status = ReadStatus::NotOpen;
    }
    result.status = family.status;
    result.locked = family.locked;
    if (!request.append) passedOver.clear();
    notePassedOver(request.triple.database, family.implausible);
    if (!family.motors.empty() && searchFamily(family, run, aList)) {
        result.cancelled = true;
        result.final = true;
    }
    spareCurveRows = std::move(family.curves);
    // Every record the call listed lowers the references, in the order it was listed.
    for (int i = listedBefore; i < foundMotorCount(aList); ++i)
        lowerRatingReferences(result.references, aList[static_cast<std::size_t>(i)]);
    if (result.final) {
        rateFoundMotors(aList, result.references, request.loadInertia, request.brake);
        // One warning for the search, after its last call, however many families it read.
        reportPassedOver();
    }
    result.count = foundMotorCount(aList);
    statements.kept = !result.final;
    return result;
}
