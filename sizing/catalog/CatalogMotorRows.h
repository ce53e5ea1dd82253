#pragma once

// A catalog motor row and its drive rows as the search and the rating read them. A value that
// cannot be read (a column an older catalog lacks, or an empty field) counts as 0 or empty text.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Db.h"
#include "sizing/catalog/basFoundMotor.h"
#include "sizing/catalog/basPerformanceCurves.h"

// A drive of a motor, its torques converted into the basic torque unit.
struct DriveRow {
    int id = 0;
    std::string name;
    double ratedTorque = 0;
    double maxTorque = 0;
};

// A motor row: its values in a record (the rated torque is the motor's nominal torque), whether
// it is also sold without its brake, and its drives.
struct MotorRow {
    tFoundMotor values;
    bool brakeOptional = true;
    std::vector<DriveRow> drives;
};

// The current row of a MotorData recordset.
MotorRow readMotorRow(const dao::Recordset& rows);
// The current row of a Drives recordset.
DriveRow readDriveRow(const dao::Recordset& rows);
// Every row of a prepared query over MotorData, run with the values bound.
std::vector<MotorRow> readMotorRows(dao::Query& query, const std::vector<dao::Value>& params);
// Every row of a prepared query over Drives with the ID of its motor, run with the values bound.
std::vector<std::pair<int, DriveRow>> readDriveRows(dao::Query& query,
                                                    const std::vector<dao::Value>& params);
// The drive that stands for a motor without drive rows: "-", ID 0, the motor's own torques.
DriveRow ownTorquesDrive(const MotorRow& motor);

// True when every value of the row can be a motor's or a drive's: finite, not negative, within
// what any motor reaches, and 0 or at least the smallest value an entry takes. Other values are
// damage, which the search and the rating pass over rather than rate.
bool plausibleMotorValues(const tFoundMotor& values);
bool plausibleDrive(const DriveRow& drive);
bool plausibleMotor(const MotorRow& motor);
// The same for the speed and the torque of every curve point, each in its basic unit: a curve
// holding another is no curve a motor can be judged by.
bool plausibleCurveRows(std::span<const PerformanceRow> rows);
