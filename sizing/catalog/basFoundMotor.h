#pragma once

// A catalog motor with one of its drives (and a bus voltage) as it was judged against an axis:
// the catalog values the judgement used, the torques the axis needs with that motor, the outcome
// of every test, the rating and its places in the three result orders. A list of found motors
// holds exactly its records.

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "sizing/engine/basAxisRecords.h"

struct tFoundMotor {
    std::string Manufacturer;
    std::string ProductFamily;
    std::string ProductKey;
    std::string Drive;         // "-" for a motor without drives
    std::string DatabaseFile;  // the user catalog's listed file name; empty for an entered motor
    int MotorTypeID = 0;       // 17 direct drive and 15 stepper are judged apart
    int MotorID = 0;
    int DriveID = 0;  // 0 for a motor without drives
    // Torques in the basic torque unit; the other values in the basic unit of their type.
    double RatedTorque = 0;
    double MaxTorque = 0;
    double Inertia = 0;
    double MaxSpeed = 0;
    double Kt = 0;
    double Weight = 0;
    double BrakeInertia = 0;  // 0: the motor has no brake
    double BrakeWeight = 0;
    double GearRatio = 0;  // 0 or less: no gear
    double GearInertia = 0;
    double Voltage = 0;  // the motor's voltage; 0 when the catalog gives none
    double MotorLengthWithBrake = 0;
    double MotorLengthWithoutBrake = 0;
    double FlangeSize = 0;
    bool MeetsAll = false;
    bool InertiaOK = false;      // rating pass: the ratio stays under the warning limit
    bool TorqueInRange = false;  // rating pass: both torques lie inside the torque window
    bool RmsTorqueOK = false;
    bool PeakTorqueOK = false;
    bool InertiaRatioOK = false;
    bool SpeedOK = false;
    bool HasPeakCurve = false;
    bool PeakCurveOK = false;
    bool HasRatedCurve = false;
    bool RatedCurveOK = false;
    bool VoltageOK = false;
    bool BrakeOK = false;
    bool LengthOK = false;
    bool FlangeOK = false;
    double Rating = 0;         // percent, 0 to 100
    double ReqRmsTorque = 0;   // required with this motor, basic torque unit
    double ReqPeakTorque = 0;  // required with this motor, basic torque unit
    int SortMark = 0;
    // Places in the three orders, counted from 0; -1 until the order has been computed.
    int RatingPosition = 0;
    int TorquePosition = 0;
    int ManufacturerPosition = 0;
};

using FoundMotorList = std::deque<tFoundMotor>;

// The names a motor is listed under, the drive it runs on and its motor type.
struct FoundMotorNames {
    std::string manufacturer;
    std::string family;
    std::string productKey;
    std::string drive;
    int motorTypeId = 0;
};

// A motor's values in basic units, one for each parameter slot of an axis motor.
using MotorSlotValues = std::array<double, kMotorParameterSlots>;

// The record value each parameter slot of an axis motor holds, slot 0 first.
inline constexpr std::array<double tFoundMotor::*, kMotorParameterSlots> kMotorSlotValues{
    &tFoundMotor::MaxSpeed,     &tFoundMotor::RatedTorque, &tFoundMotor::MaxTorque,
    &tFoundMotor::Inertia,      &tFoundMotor::Kt,          &tFoundMotor::Weight,
    &tFoundMotor::BrakeInertia, &tFoundMotor::GearRatio,   &tFoundMotor::GearInertia,
    &tFoundMotor::BrakeWeight};

// The record of a motor before it is judged: its names and its values slot by slot; everything
// else (catalog file, IDs, tests, rating) is still unset.
tFoundMotor foundMotorRecord(const FoundMotorNames& names, const MotorSlotValues& values);

// The record's values slot by slot.
MotorSlotValues motorSlotValues(const tFoundMotor& record);

// The smallest RMS and peak torque required over the records listed since a list started afresh
// (basic torque unit; 0 = none listed yet): what every rating compares a motor's torques with.
struct RatingReferences {
    double rmsTorque = 0;
    double peakTorque = 0;
};

// The number of records of a list.
int foundMotorCount(const FoundMotorList& aList);
// Empties the list.
void clearFoundMotors(FoundMotorList& aList);
// Grows the list by one record, keeping the others, and returns the new record (zero-filled
// until the caller fills it).
tFoundMotor& appendFoundMotor(FoundMotorList& aList);
