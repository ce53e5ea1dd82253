#pragma once

#include <array>
#include <string>
#include <vector>

#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/MechanismSlots.h"

// The records of the axis model. Every record starts with all numbers 0 and all strings empty,
// as a freshly allocated record does; mSubInitAxis and the builders set the meaningful initial
// values on top of that.

// The number of records a list holds, as the int the chain and profile indices use.
template <class T>
int countOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

// One entered or stored value with its display unit; the same eight fields are the columns of a
// value row of the application file.
struct tParameter {
    double Data = 0;       // value in the display unit; flags hold 1.0 (yes) and 0 (no)
    int UnitType = 0;      // unit type code of the quantity; -1 none
    int UnitID = 0;        // display unit; -1 none
    double Factor = 0;     // from UnitID to the basic unit of UnitType (basic = Data x Factor)
    int Status = 0;        // 0 the entry is required, non-zero optional
    int TextID = 0;        // string-table number of the label
    std::string UnitText;  // display text of UnitID
    int HelpID = 0;        // help identifier

    bool operator==(const tParameter&) const = default;
};

// One calculated result and the unit it is held in.
struct tQuantity {
    double Value = 0;
    int UnitID = 0;
};

// One constant-acceleration segment of the velocity profile.
struct tSegment {
    tParameter InitialVelocity;
    tParameter FinalVelocity;
    tParameter Acceleration;
    tParameter Duration;
    tParameter Distance;
    tParameter LoadWeightApplied;    // Data 1.0 when the load weight acts in the segment
    tParameter ThrustForcesApplied;  // Data 1.0 when thrust forces act in the segment

    bool operator==(const tSegment&) const = default;
};

inline constexpr int kMechanismDataSlots = 20;
inline constexpr int kMechanismResultSlots = 8;
inline constexpr int kMotorParameterSlots = 10;
inline constexpr int kLoadDataSlots = 6;
inline constexpr int kAxisResultSlots = 7;
inline constexpr int kQuickSetupSlots = 7;
// The design window never builds a longer chain.
inline constexpr int kMaxMechanisms = 7;

// What the user enters on a mechanism of an axis chain, or the program sets on it.
struct tMechanismInputs {
    int Identifier = 0;  // mechanism type code; -1 none (empty clipboard, inserted placeholder)
    int TextID = 0;      // string-table number of the type name; 0 for -1
    std::string Manufacturer;
    std::string ProductKey;
    // Set by the servo reducer configurator alone, on the reducer it hands over: its figures,
    // maker and order code are then the vendor's. A maker typed by hand never sets it.
    bool FromConfigurator = false;
    int DataNumber = 0;  // used MechanismData slots
    // The values in the slots of the mechanism's kind (MechanismSlots.h).
    std::array<tParameter, kMechanismDataSlots> MechanismData{};

    bool operator==(const tMechanismInputs&) const = default;
};

// One mechanism of an axis chain; also the mechanism clipboard. Two mechanisms compare equal
// when their inputs do: the results are what a walk of the chain makes of them.
struct tMechanism : tMechanismInputs {
    // Stage results of the chain walk (MechanismResultSlot); 7 spare.
    std::array<tQuantity, kMechanismResultSlots> Results{};
};

// The slots of a mechanism's Results, at its input shaft unless noted.
enum MechanismResultSlot : int {
    kStageVelocityResult = 0,        // largest velocity
    kStageInertiaResult = 1,         // total reflected inertia
    kStageConstantTorqueResult = 2,  // constant torque
    kStagePeakTorqueResult = 3,      // peak torque
    kStageOwnInertiaResult = 4,      // the mechanism's own inertia
    kOutputRmsTorqueResult = 5,      // RMS torque at the output shaft (servo reducers only)
    kOutputPeakTorqueResult = 6,     // peak torque at the output shaft (servo reducers only)
};

// The slots of a motor's MotorParameters.
enum MotorParameterSlot : int {
    kMaxSpeedSlot = 0,
    kRatedTorqueSlot = 1,
    kMaxTorqueSlot = 2,
    kRotorInertiaSlot = 3,
    kTorqueConstantSlot = 4,  // Kt
    kMotorWeightSlot = 5,
    kBrakeInertiaSlot = 6,
    kGearRatioSlot = 7,
    kGearInertiaSlot = 8,
    kBrakeWeightSlot = 9,
};

// The motor of an axis as one record, passed between the engine, the catalog search and the
// windows; its parameters in the slots of MotorParameterSlot.
struct tMotor {
    int MotorIdentifier = 0;  // motor type code 10 to 18; -1 no motor
    int MotorTextID = 0;      // string-table number of the motor type name
    std::string MotorManufacturer;
    std::string MotorProductFamily;
    std::string MotorProductKey;
    std::string Drive;
    int MotorDataNumber = 0;  // used MotorParameters slots
    std::array<tParameter, kMotorParameterSlots> MotorParameters{};
};

// The motor block of an axis, also the record of the motor backup.
struct tMotorBlock {
    bool MotorDefined = false;
    int MotorIdentifier = 0;
    std::string MotorManufacturer;
    std::string MotorProductFamily;
    std::string MotorProductKey;
    std::string Drive;
    int MotorDataNumber = 0;
    std::array<tParameter, kMotorParameterSlots> MotorParameters{};

    bool operator==(const tMotorBlock&) const = default;
};

// One entry of an axis warning list.
struct tAxisWarning {
    int MechanismIndex = 0;   // chain index of the mechanism that raised it
    int MechanismTextID = 0;  // that mechanism's TextID
    int MessageNumber = 0;    // string-table number of the warning text
};

// The remembered state of the FESTO DGE actuator dialog, in field order.
struct tFestoDgeSettings {
    int DgeDriveOption = 0;  // drive option button 0, 1 or 2
    int DgeSizeIndex = 0;
    int DgeStrokeIndex = 0;
    long DgeChoiceRow = 0;  // selected row of the choices grid
    int DgeDriveHeadIndex = 0;
    int DgeDriveShaftLeftIndex = 0;
    int DgeDriveShaftRightIndex = 0;
    int DgeGuideIndex = 0;
    int DgeSlideIndex = 0;
    int DgeAddDriveHead = 0;  // additional drive head check box value
    int DgeAddSlideIndex = 0;
    std::string DgeStrokeInput;
    int DgeStrokeInputIndex = 0;
};

// A product family a catalog search visits, by its manufacturer's name.
struct tAccessFamily {
    std::string Manufacturer;
    std::string ProductFamily;
};

// What the axis's windows chose for how its figures are shown and rated, kept with the axis so
// that its graphs and report follow them whatever windows are open. Not part of the application
// file.
struct tAxisViewChoices {
    bool IncludeMotorInertia = true;  // the step torque graph counts the motor's own inertia
    // The families the selection window's access methods search, in their order; while the
    // axis has had no selection window (AccessChosen false) the registered defaults hold.
    bool AccessChosen = false;
    std::vector<tAccessFamily> AccessFamilies;
};

// The slots of an axis's Results.
enum AxisResultSlot : int {
    kMotorVelocityResult = 0,     // maximum velocity at the motor shaft (unit 10)
    kReflectedInertiaResult = 1,  // load inertia reflected to the motor (59)
    kConstantTorqueResult = 2,    // constant torque at the motor (55)
    // RMS and peak torque at the motor without the motor (55 after the reset, the display torque
    // unit once calculated) and the motor speed at the peak torque (10).
    kRmsTorqueResult = 3,
    kPeakTorqueResult = 4,
    kPeakSpeedResult = 5,
};

// What the user enters on an axis besides its motor, or the program sets on it: everything the
// calculations read of an axis but its motor. A field added here is compared wherever the inputs
// of two axes are, so a kept sizing (AxisSizing.h) is renewed when it changes.
struct tAxisInputs {
    int AxisID = 0;  // = its window slot number; -1 free slot
    std::string Description;
    int ParentAxis = 0;  // kept, copied, compared and stored; no other use
    int ChildAxis = 0;

    // The chain: index 0 sits at the motor, the last record at the load; size() is the count.
    std::vector<tMechanism> Mechanisms;

    bool LoadDefined = false;
    int LoadIdentifier = 0;  // load type code 20 to 24; -1 none
    int LoadDataNumber = 0;
    std::array<tParameter, kLoadDataSlots> LoadData{};

    int MotionMode = 0;  // 0 rotary, 1 linear
    bool BrakeAppliedAtZeroSpeed = false;
    bool JerkLimitationActive = false;  // S-curve on
    double JerkLimitation = 0;          // jerk phase in percent of a ramp
    // The profile; size() is the count.
    std::vector<tSegment> MotionSegments;

    bool QuickSetupDefined = false;
    int QuickSetupMode = 0;  // 0 triangular, 1 trapezoidal
    // 0 velocity, 1 total time, 2 distance, 3 acceleration time, 4 deceleration time,
    // 5 dwell time; 6 spare.
    std::array<tParameter, kQuickSetupSlots> QuickSetupData{};

    bool operator==(const tAxisInputs&) const = default;
};

// One axis of the application: its motor block and its inputs are the tMotorBlock and the
// tAxisInputs it derives from; the rest is what the calculations make of them and the state of
// the dialogs it remembers.
struct tAxis : tMotorBlock, tAxisInputs {
    // The results of the chain walk and of the requirements without the motor (AxisResultSlot);
    // 6 spare.
    std::array<tQuantity, kAxisResultSlots> Results{};

    tQuantity MaxLoadVelocity;      // at the load (unit 10)
    tQuantity MaxLoadAcceleration;  // at the load (unit 26)
    tQuantity LoadWeight;           // computed or entered (unit 51)
    tQuantity LoadInertia;          // kg m² (unit 59)
    // 2π x LoadInertia x MaxLoadAcceleration, N m (unit 55)
    tQuantity LoadAccelerationTorque;
    tQuantity RmsTorqueWithMotor;  // calculated with the motor
    tQuantity PeakTorqueWithMotor;
    tQuantity VelocityWithMotor;  // motor speed at the peak torque with the motor (unit 10)

    // The warnings of the last calculation; size() is the count.
    std::vector<tAxisWarning> Warnings;

    tFestoDgeSettings DgeSettings;  // remembered state of the FESTO DGE actuator dialog
    tAxisViewChoices ViewChoices;
};
