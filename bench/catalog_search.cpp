// The catalog search over generated catalogs of 1,000, 10,000 and 100,000 motors, two drives each
// with a peak and a continuous curve of eight points, for an axis of a servo reducer and a
// leadscrew moving 20 kg with jerk limitation. Every motor family of the catalog is searched in one
// run of the selection window's search driver, which ends with the rating order and the optimum.
// The search is measured against the plain read of the rows it needs; the ratios print after the
// report.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "common/basCatalogLists.h"
#include "common/basEnvironment.h"
#include "common/basUnitChoices.h"
#include "platform/Db.h"
#include "platform/Files.h"
#include "sizing/engine/MotorShaftTorques.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/select/MotorSearch.h"

namespace {

constexpr int kAxis = 1;
constexpr int kMotorsPerFamily = 100;

// Motors from 0.1 to 20 N m rated, three times that at the peak, inertia growing with the
// torque, 3000 to 6000 rpm; drive A gives the full torques, drive B 80 % of the peak. Curves
// in rpm and N m follow the usual servo shape.
constexpr const char* kGenerate = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Generated Motion');
WITH RECURSIVE f(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM f WHERE n < {families})
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID)
SELECT n, 'Family ' || n, 1, 18 FROM f;
WITH RECURSIVE m(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM m WHERE n < {families} * {perFamily})
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, Kt, Weight, BrakeInertia, BrakeWeight, GearRatio,
                       GearInertia, Voltage, BrakeOptional)
SELECT n, 1, (n - 1) / {perFamily} + 1, printf('G-%05d', n), (3000 + (n * 37) % 3000) / 60.0,
       0.1 + (n * 7919 % 1000) / 50.0, 3 * (0.1 + (n * 7919 % 1000) / 50.0),
       (0.1 + (n * 7919 % 1000) / 50.0) * 4e-5, 0.8, 30, 0, 0, 0, 0, 400, -1 FROM m;
INSERT INTO Drives (Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID, SupplyVoltage)
SELECT 'A-' || ProductKey, ID, NominalTorque, MaxTorque, 55, 400 FROM MotorData;
INSERT INTO Drives (Name, MotorID, RatedTorque, MaxTorque, TorqueUnitID, SupplyVoltage)
SELECT 'B-' || ProductKey, ID, NominalTorque, MaxTorque * 0.8, 55, 400 FROM MotorData;
CREATE TEMP TABLE Shape (PeakCurve INTEGER, Speed DOUBLE, Torque DOUBLE);
INSERT INTO Shape VALUES
  (0, 0, 1), (0, 0.3, 1), (0, 0.5, 1), (0, 0.6, 0.97), (0, 0.7, 0.93), (0, 0.8, 0.88),
  (0, 0.9, 0.8), (0, 1, 0.7),
  (-1, 0, 1), (-1, 0.3, 1), (-1, 0.4, 1), (-1, 0.5, 0.9), (-1, 0.6, 0.8), (-1, 0.7, 0.68),
  (-1, 0.85, 0.5), (-1, 1, 0.3);
INSERT INTO MotorPerformance (MotorID, DriveID, BusVoltage, PeakCurve, Speed, SpeedUnitID,
                              Torque, TorqueUnitID)
SELECT d.MotorID, d.ID, 400, s.PeakCurve, s.Speed * m.MaxSpeed * 60, 11,
       s.Torque * (CASE s.PeakCurve WHEN 0 THEN d.RatedTorque ELSE d.MaxTorque END), 55
FROM Drives d JOIN MotorData m ON m.ID = d.MotorID, Shape s ORDER BY d.ID, s.PeakCurve, s.Speed;
)sql";

// A generated user catalog in a folder of its own, registered as the only user catalog.
class GeneratedCatalog {
  public:
    explicit GeneratedCatalog(int motors) : folder_(makeFolder(motors)) {
        const std::string file = "Generated.UDB";
        if (!platform::copyFile(std::string(QUANTELLO_BIN_DIR) + "/Template.Udb", folder_ + file,
                                true))
            throw std::runtime_error("cannot copy the catalog template");
        std::unique_ptr<dao::Database> db = dao::Database::open(folder_ + file);
        dao::Transaction write(*db);
        for (const std::string& statement : statements(motors)) db->execute(statement);
        write.commit();
        db->close();
        gsAppPath = folder_;
        gaUserDbNames = {file};
        if (!mbFctOpenCatalogDatabases(false)) throw std::runtime_error("cannot open " + file);
    }
    ~GeneratedCatalog() {
        mSubCloseCatalogDatabases(false);
        std::filesystem::remove_all(folder_);
    }
    std::string file() const { return folder_ + "Generated.UDB"; }

  private:
    static void replaceAll(std::string& text, const std::string& token, const std::string& value) {
        for (size_t at; (at = text.find(token)) != std::string::npos;)
            text.replace(at, token.size(), value);
    }
    static std::string makeFolder(int motors) {
        const auto path =
            std::filesystem::temp_directory_path() / ("quantello-bench-" + std::to_string(motors));
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }
    // The generating script with its sizes, split into its statements (each ends with a
    // semicolon and a line break), since one call runs one statement.
    static std::vector<std::string> statements(int motors) {
        std::vector<std::string> result;
        std::string script = kGenerate;
        replaceAll(script, "{families}", std::to_string(motors / kMotorsPerFamily));
        replaceAll(script, "{perFamily}", std::to_string(kMotorsPerFamily));
        for (size_t end; (end = script.find(";\n")) != std::string::npos;) {
            result.push_back(script.substr(0, end));
            script.erase(0, end + 2);
        }
        return result;
    }

    std::string folder_;
};

// Appends a mechanism and enters its values in the Metric units the catalogue gives it.
void append(int type, std::initializer_list<bench_support::Entry> entries) {
    bench_support::appendMechanism(kAxis, type, entries);
}

// Motor -> coupling -> servo reducer 3:1 -> leadscrew of 10 mm lead carrying 20 kg (Metric
// units of the catalogue: mm, g/cm³, %). The screw runs 300 rpm out and back with 0.1 s ramps
// and S-curves of 30 %.
void buildAxis() {
    gnUnitSystem = 1;
    mSubClearAllAxes();
    mSubAddAxis(kAxis);
    append(kCoupling, {{0, 40}, {2, 50}, {4, 7.85}});
    append(kServoReducer, {{0, 3}, {3, 95}});
    append(kLeadscrew, {{0, 20}, {1, 1000}, {2, 7.85}, {3, 10}, {4, 90}, {5, 0.1}});
    mbFctSetLoadType(kAxis, 20);
    mSubSetLoadParameterValue(kAxis, 0, 20);
    mSubInitVelocityProfile(kAxis);
    const double segments[][3] = {{0, 300, 0.1},  {300, 300, 0.4},   {300, 0, 0.1},  {0, 0, 0.2},
                                  {0, -300, 0.1}, {-300, -300, 0.4}, {-300, 0, 0.1}, {0, 0, 0.2}};
    int segment = 0;
    for (const auto& s : segments) {
        mSubSetSegmentValue(kAxis, segment, kColumnInitialVelocity, s[0]);
        mSubSetSegmentValue(kAxis, segment, kColumnFinalVelocity, s[1]);
        mSubSetSegmentValue(kAxis, segment, kColumnDuration, s[2]);
        ++segment;
    }
    mSubStoreJerkLimitation(kAxis, 30, true);
    std::string report;
    if (!mbFctCheckAxis(kAxis, report)) throw std::runtime_error(report);
}

// The torques' basis from one walk of the chain on the axis in the list, as the search prepares
// it; false when the axis gives none (absent, failing its check or without segments).
bool walkedBasis(int axisID, MotorTorqueBasis& basis) {
    basis = MotorTorqueBasis{};
    tAxis* axis = findAxis(axisID);
    return axis != nullptr && prepareTorqueBasis(*axis, axis->JerkLimitationActive, basis) &&
           !basis.segments.empty();
}

void BM_SearchGeneratedCatalog(benchmark::State& state) {
    bench_support::failOnMessage();
    bench_support::loadSystemDatabase();
    const int motors = static_cast<int>(state.range(0));
    GeneratedCatalog catalog(motors);
    buildAxis();
    MotorSearchRequest request;
    request.axis = kAxis;
    for (int family = 1; family <= motors / kMotorsPerFamily; ++family)
        request.triples.push_back(
            {"Generated.UDB", "Generated Motion", "Family " + std::to_string(family)});
    MotorSearchResult run;
    for (auto _ : state) run = runMotorSearch(request);
    if (run.status != MotorSearchStatus::Searched) throw std::runtime_error("the axis fails");
    // Two drives at any voltage: two combinations per motor.
    state.counters["combinations"] =
        benchmark::Counter(2.0 * motors, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["found"] = foundMotorCount(run.found);
}
// Both sides of each ratio run three times and are compared by their medians: a single run at
// 100,000 motors takes one iteration, and one slow second on a busy machine would decide the
// ratio.
void searchAndReadSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
    b->Repetitions(3)->DisplayAggregatesOnly(true);
}
BENCHMARK(BM_SearchGeneratedCatalog)->Apply(searchAndReadSizes);

// The floor the search is measured against: every row the search of the catalog reads (each
// family's motors, their drives and their curve points), read with plain SQLite through
// statements prepared once, every column of every row fetched and nothing done with it.
void BM_ReadSearchedRows(benchmark::State& state) {
    bench_support::failOnMessage();
    bench_support::loadSystemDatabase();
    const int motors = static_cast<int>(state.range(0));
    GeneratedCatalog catalog(motors);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(catalog.file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + catalog.file());
    const char* queries[] = {
        "SELECT * FROM MotorData WHERE Manufacturer = ? AND MotorFamily = ? ORDER BY ProductKey, "
        "ID",
        "SELECT * FROM Drives WHERE MotorID IN (SELECT ID FROM MotorData WHERE Manufacturer = ? "
        "AND MotorFamily = ?) ORDER BY MotorID, Name, ID",
        "SELECT * FROM MotorPerformance WHERE MotorID IN (SELECT ID FROM MotorData WHERE "
        "Manufacturer = ? AND MotorFamily = ?) ORDER BY MotorID, DriveID, Speed, rowid"};
    std::vector<sqlite3_stmt*> statements;
    for (const char* sql : queries) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        statements.push_back(statement);
    }
    const int families = motors / kMotorsPerFamily;
    long long rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (int family = 1; family <= families; ++family)
            for (sqlite3_stmt* statement : statements) {
                sqlite3_reset(statement);
                sqlite3_bind_int(statement, 1, 1);
                sqlite3_bind_int(statement, 2, family);
                const int columns = sqlite3_column_count(statement);
                while (sqlite3_step(statement) == SQLITE_ROW) {
                    ++rows;
                    for (int c = 0; c < columns; ++c) {
                        if (sqlite3_column_type(statement, c) == SQLITE_TEXT)
                            benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
                        else
                            benchmark::DoNotOptimize(sqlite3_column_double(statement, c));
                    }
                }
            }
    }
    for (sqlite3_stmt* statement : statements) sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ReadSearchedRows)->Apply(searchAndReadSizes);

// The full engine work per motor: the requirements with the motor and the segment torques its
// peak curve is tested against, each walking the chain.
void BM_EngineWorkPerMotor(benchmark::State& state) {
    bench_support::failOnMessage();
    bench_support::loadSystemDatabase();
    buildAxis();
    tMotor motor;
    mSubInitMotorData(motor, 18);
    motor.MotorParameters[3].Data = 1.2;  // rotor inertia, kg cm²
    mSubSetMotorData(kAxis, motor, false);
    for (auto _ : state) {
        mSubCalculateTorqueRequirements(kAxis, true);
        benchmark::DoNotOptimize(
            motorTorqueProfile(kAxis, {.internalUnit = true, .jerk = true, .withMotor = true}));
    }
    state.counters["motors"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EngineWorkPerMotor)->Unit(benchmark::kMicrosecond);

// The same figures as the search now gets them per motor: from one walk of the chain.
void BM_EngineWorkPerMotorOnBasis(benchmark::State& state) {
    bench_support::failOnMessage();
    bench_support::loadSystemDatabase();
    buildAxis();
    tMotor motor;
    mSubInitMotorData(motor, 18);
    motor.MotorParameters[3].Data = 1.2;  // rotor inertia, kg cm²
    mSubSetMotorData(kAxis, motor, false);
    MotorTorqueBasis basis;
    if (!walkedBasis(kAxis, basis)) throw std::runtime_error("no basis");
    std::vector<double> torques;
    for (auto _ : state) {
        mSubCalculateTorqueRequirementsOnBasis(kAxis, basis, torques);
        double speed = 0;
        motorTorquesOnBasis(basis, axisMotorInertia(kAxis), torques, speed);
    }
    state.counters["motors"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_EngineWorkPerMotorOnBasis)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::runWithRatios(
        argc, argv,
        {{"BM_SearchGeneratedCatalog/1000", "BM_ReadSearchedRows/1000"},
         {"BM_SearchGeneratedCatalog/10000", "BM_ReadSearchedRows/10000"},
         {"BM_SearchGeneratedCatalog/100000", "BM_ReadSearchedRows/100000"},
         {"BM_EngineWorkPerMotorOnBasis", "BM_EngineWorkPerMotor"}});
}
