#pragma once

// The rows of a motor catalog as the catalog program holds them. Measures are in the units the
// catalog stores (standard data in basic units; drive torques and curve points in the units
// their own unit IDs name). Lists of these records keep one cleared spare element at their end.

#include <string>

// The standard data of one motor.
struct tMotorData {
    std::string ProductKey;
    std::string Drive;      // name of the standard drive; "-" for none
    int StandardDrive = 0;  // Drives.ID of the standard drive; 0 or less: none
    double MaxSpeed = 0;
    double NominalTorque = 0;
    double MaxTorque = 0;
    double Inertia = 0;
    double Kt = 0;
    double Weight = 0;
    double BrakeInertia = 0;  // 0: no brake
    double BrakeWeight = 0;
    double GearRatio = 0;  // 0: no gear
    double GearInertia = 0;
    double BusVoltage = 0;       // never stored: always 0
    double TemperatureRise = 0;  // never stored: always 0
    std::string Comment;
};

// A drive with which a motor is offered.
struct tDrive {
    int ID = 0;  // -1 for a drive not stored yet
    std::string Name;
    double SupplyVoltage = 0;  // volts
    double RatedTorque = 0;    // in TorqueUnitID
    double MaxTorque = 0;      // in TorqueUnitID
    int TorqueUnitID = 0;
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
};

// One additional data line of a motor, printed on its data sheet.
struct tMotorAddData {
    std::string Data;      // name of the value
    std::string Value;     // value as entered
    std::string UnitText;  // unit typed by the user; empty for a listed unit or none
    int UnitTypeID = 0;    // -1: no unit from the unit lists
    int UnitID = 0;        // -1: no unit from the unit lists
};
