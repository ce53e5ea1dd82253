#include "sizing/catalog/CatalogMotorRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "common/CatalogRows.h"
#include "common/EntryCheck.h"
#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"

namespace {

// Far beyond any motor in basic units (a million N m, rev/s, kg m2, kg, volts).
constexpr double kLargestValue = 1e6;

// A value in its basic unit. One other than 0 but closer to it than any entry takes is damage as
// much as an infinite one: the search divides by motor values, and an axis that took it over
// would hold a value its application file refuses.
bool plausible(double value) {
    return std::isfinite(value) && value >= 0 && value <= kLargestValue &&
           !belowEntryLimit(value, 1);
}

// The factor from a curve point's unit into its basic unit. The points of a curve share their
// units, and a family's curves run to thousands of points: the factor is looked up again only
// where the unit changes.
class BasicUnitFactor {
  public:
    double of(int unitId) {
        if (unitId != unitId_) {
            unitId_ = unitId;
            factor_ = mnFctGetBasicUnitFactor(-1, unitId);
        }
        return factor_;
    }

  private:
    std::optional<int> unitId_;
    double factor_ = 1;
};

// The columns read of a motor row and of a drive row.
enum MotorColumn : std::size_t {
    kId,
    kProductKey,
    kNominalTorque,
    kMaxTorque,
    kInertia,
    kVoltage,
    kBrakeInertia,
    kBrakeWeight,
    kMaxSpeed,
    kGearRatio,
    kGearInertia,
    kKt,
    kWeight,
    kBrakeOptional,
    kMotorColumns
};
constexpr std::array<const char*, kMotorColumns> kMotorNames = {
    "ID",          "ProductKey",   "NominalTorque", "MaxTorque",    "Inertia",
    "Voltage",     "BrakeInertia", "BrakeWeight",   "MaxSpeed",     "GearRatio",
    "GearInertia", "Kt",           "Weight",        "BrakeOptional"};

enum DriveColumn : std::size_t {
    kDriveId,
    kName,
    kTorqueUnitId,
    kRatedTorque,
    kDriveMaxTorque,
    kDriveColumns
};
constexpr std::array<const char*, kDriveColumns> kDriveNames = {"ID", "Name", "TorqueUnitID",
                                                                "RatedTorque", "MaxTorque"};

// A recordset's current row, its columns found by name.
template <std::size_t N>
class RecordsetRow {
  public:
    RecordsetRow(const dao::Recordset& rows, const std::array<const char*, N>& names)
        : rows_(rows), names_(names) {}
    bool readable(std::size_t c) const { return catalog_rows::readable(rows_, names_[c]); }
    double number(std::size_t c) const { return catalog_rows::numberOrZero(rows_, names_[c]); }
    int id(std::size_t c) const { return catalog_rows::idOrZero(rows_, names_[c]); }
    std::string text(std::size_t c) const { return catalog_rows::textOrEmpty(rows_, names_[c]); }
    bool flag(std::size_t c) const { return rows_.getBool(names_[c]); }

  private:
    const dao::Recordset& rows_;
    const std::array<const char*, N>& names_;
};

// A query's current row, its columns found by name once for the whole query.
template <std::size_t N>
class QueryRow {
  public:
    QueryRow(const dao::Query& rows, const std::array<const char*, N>& names) : rows_(rows) {
        for (std::size_t c = 0; c < N; ++c) index_[c] = rows.columnIndex(names[c]);
    }
    bool readable(std::size_t c) const { return catalog_rows::readable(rows_, index_[c]); }
    double number(std::size_t c) const { return catalog_rows::numberOrZero(rows_, index_[c]); }
    int id(std::size_t c) const { return catalog_rows::idOrZero(rows_, index_[c]); }
    std::string text(std::size_t c) const { return catalog_rows::textOrEmpty(rows_, index_[c]); }
    bool flag(std::size_t c) const { return catalog_rows::flagOrFalse(rows_, index_[c]); }

  private:
    const dao::Query& rows_;
    std::array<int, N> index_{};
};

template <class Row>
MotorRow motorFrom(const Row& row) {
    MotorRow motor;
    tFoundMotor& v = motor.values;
    v.MotorID = row.id(kId);
    v.ProductKey = row.text(kProductKey);
    v.RatedTorque = row.number(kNominalTorque);
    v.MaxTorque = row.number(kMaxTorque);
    v.Inertia = row.number(kInertia);
    v.Voltage = row.number(kVoltage);
    v.BrakeInertia = row.number(kBrakeInertia);
    v.BrakeWeight = row.number(kBrakeWeight);
    v.MaxSpeed = row.number(kMaxSpeed);
    v.GearRatio = row.number(kGearRatio);
    v.GearInertia = row.number(kGearInertia);
    v.Kt = row.number(kKt);
    v.Weight = row.number(kWeight);
    // A catalog that lacks the column, or leaves it empty, sells its motors with or without
    // brake; the search and the rating read such a catalog alike.
    motor.brakeOptional = !row.readable(kBrakeOptional) || row.flag(kBrakeOptional);
    return motor;
}

template <class Row>
DriveRow driveFrom(const Row& row) {
    DriveRow drive;
    drive.id = row.id(kDriveId);
    drive.name = row.text(kName);
    // A drive whose torque unit cannot be read has its torques taken as basic ones.
    const double factor = mnFctGetBasicUnitFactor(kUnitTypeTorque, row.id(kTorqueUnitId));
    drive.ratedTorque = row.number(kRatedTorque) * factor;
    drive.maxTorque = row.number(kDriveMaxTorque) * factor;
    return drive;
}

}  // namespace

MotorRow readMotorRow(const dao::Recordset& rows) {
    return motorFrom(RecordsetRow<kMotorColumns>(rows, kMotorNames));
}

DriveRow readDriveRow(const dao::Recordset& rows) {
    return driveFrom(RecordsetRow<kDriveColumns>(rows, kDriveNames));
}

std::vector<MotorRow> readMotorRows(dao::Query& query, const std::vector<dao::Value>& params) {
    std::vector<MotorRow> motors;
    query.start(params);
    const QueryRow<kMotorColumns> row(query, kMotorNames);
    while (query.next()) motors.push_back(motorFrom(row));
    return motors;
}

std::vector<std::pair<int, DriveRow>> readDriveRows(dao::Query& query,
                                                    const std::vector<dao::Value>& params) {
    std::vector<std::pair<int, DriveRow>> drives;
    query.start(params);
    const QueryRow<kDriveColumns> row(query, kDriveNames);
    const int motorId = query.columnIndex("MotorID");
    while (query.next())
        drives.emplace_back(catalog_rows::idOrZero(query, motorId), driveFrom(row));
    return drives;
}

DriveRow ownTorquesDrive(const MotorRow& motor) {
    return DriveRow{0, "-", motor.values.RatedTorque, motor.values.MaxTorque};
}

bool plausibleMotorValues(const tFoundMotor& v) {
    const double values[] = {v.RatedTorque,  v.MaxTorque,   v.Inertia,  v.Voltage,
                             v.BrakeInertia, v.BrakeWeight, v.MaxSpeed, v.GearRatio,
                             v.GearInertia,  v.Kt,          v.Weight};
    return std::all_of(std::begin(values), std::end(values), plausible);
}

bool plausibleDrive(const DriveRow& drive) {
    return plausible(drive.ratedTorque) && plausible(drive.maxTorque);
}

bool plausibleCurveRows(std::span<const PerformanceRow> rows) {
    BasicUnitFactor speed;
    BasicUnitFactor torque;
    return std::all_of(rows.begin(), rows.end(), [&](const PerformanceRow& row) {
        const tPerformancePoint& point = row.Point;
        return plausible(point.Speed * speed.of(point.SpeedUnitID)) &&
               plausible(point.Torque * torque.of(point.TorqueUnitID));
    });
}

bool plausibleMotor(const MotorRow& motor) {
    return plausibleMotorValues(motor.values) &&
           std::all_of(motor.drives.begin(), motor.drives.end(), plausibleDrive);
}
