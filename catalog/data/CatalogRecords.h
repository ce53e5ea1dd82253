#pragma once

// The rows of a motor catalog as the catalog program holds them (the standard data of a motor as
// both programs read it). Measures are in the units the
// catalog stores (standard data in basic units; drive torques and curve points in the units
// their own unit IDs name).

#include <string>

#include "common/basCatalogMotor.h"

// A drive with which a motor is offered.
struct tDrive {
    int ID = 0;  // -1 for a drive not stored yet
    std::string Name;
    double SupplyVoltage = 0;  // volts
    double RatedTorque = 0;    // in TorqueUnitID
    double MaxTorque = 0;      // in TorqueUnitID
    int TorqueUnitID = 0;

    bool operator==(const tDrive&) const = default;
};

// One stored point of a speed/torque curve.
struct tMotorPerformance {
    int MotorID = 0;
    int DriveID = 0;  // 0: the curve of a motor without drives
    double BusVoltage = 0;
    bool PeakCurve = false;  // false: the continuous curve
    double Speed = 0;        // in SpeedUnitID
    int SpeedUnitID = 0;
    double Torque = 0;  // in TorqueUnitID
    int TorqueUnitID = 0;

    bool operator==(const tMotorPerformance&) const = default;
};

// One additional data line of a motor, printed on its data sheet.
struct tMotorAddData {
    std::string Data;      // name of the value
    std::string Value;     // value as entered
    std::string UnitText;  // unit typed by the user; empty for a listed unit or none
    int UnitTypeID = 0;    // -1: no unit from the unit lists
    int UnitID = 0;        // -1: no unit from the unit lists

    bool operator==(const tMotorAddData&) const = default;
};
