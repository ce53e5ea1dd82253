#pragma once

// The torque the motor must deliver at its shaft over the velocity profile, computed on the axis
// record it is given: the torque of every segment, its RMS value, its peak and the motor speed at
// the peak, once with the load and mechanisms alone and once with the inertia of the axis' motor
// added. The axis's sizing (AxisSizing.h) is built from these, and the routines of
// basTorqueRequirements.h run them on an axis of the application.

#include <string>
#include <vector>

#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basVelocityProfile.h"

// What the segment torques at the motor shaft are asked for.
struct MotorTorqueProfileOptions {
    bool internalUnit = true;  // N m (unit 55); otherwise the display torque unit
    bool jerk = false;         // every accelerating segment takes its S-curve's peak acceleration
    bool withMotor = true;     // the inertia of the axis's motor counts
};
// The torque of every segment at the motor shaft, one element per segment, with its unit, the
// peak and the motor speed (rev/s) at the peak.
struct MotorTorqueProfile {
    bool calculated = false;  // False for an absent axis or one that fails its check
    std::vector<double> torques;
    int unitID = 0;
    double peak = 0;
    double peakSpeed = 0;
};

// The unit the user chose for torques in the current unit system.
int displayTorqueUnit();
// A result in the basic unit of its type (-1: the type of its unit).
double basicResultValue(const tQuantity& result, int unitType);
// Motor speed over load speed as the last chain walk left them; 1 before the load moves.
double motorToLoadRatio(const tAxis& axis);
// The motor inertia the torques count (chain scale): the calculation with the motor marks the
// axis as having one, but only a motor that is really there (a type with its values) brings its
// inertia.
double countedMotorInertia(const tAxis& axis, bool motorDefined);

// Computes the RMS torque, the peak torque and the motor speed at the peak of the axis record and
// stores them on it, as mSubCalculateTorqueRequirements does on an axis of the application; the
// check and the walks of the chain leave their results on the record too.
void calculateTorqueRequirements(tAxis& axis, bool withMotor);

// What the torque at the motor shaft needs besides the profile: the chain walked once per segment
// to the motor, the motor's own inertia and the application's mounting.
struct MotorShaftValues {
    double efficiency = 1;              // of the whole chain
    std::vector<double> inertias;       // per segment, kg m²
    std::vector<double> staticTorques;  // per segment, N m
    std::vector<double> thrustTorques;  // the thrust force's part of each, where told apart
    double motorInertia = 0;            // rotor, brake and gear at the motor shaft, chain scale
    bool horizontal = true;
    bool brakeAppliedAtZeroSpeed = false;
};
// Checks the axis record, walks its chain per segment to the motor and then once more for the
// axis results the profile is carried with; without the motor's inertia. False for an axis that
// fails its check, whose report then goes to checkErrors when given.
[[nodiscard]] bool prepareMotorShaftValues(tAxis& axis, MotorShaftValues& values,
                                           std::string* checkErrors = nullptr);
// The torque (chain scale) at the motor shaft of a piece of motion that takes the inertia and
// static torque of the given segment; the acceleration at the motor is positive while the speed
// grows. A segment beyond the walked ones contributes no inertia and no static torque.
double motorShaftTorque(const MotorShaftValues& values, int segment, double v0, double v1,
                        double acceleration);

// The part of the torque requirement with a motor that no motor changes: the chain walked once per
// segment and the profile carried to the motor shaft. A motor enters the segment torques only
// through its inertia at the shaft, so many motors are judged on one axis with one walk.
struct MotorTorqueBasis {
    MotorShaftValues values;              // without the motor's inertia
    std::vector<SolvedSegment> segments;  // at the load
    std::vector<double> accelerations;    // at the motor, the S-curve peak with jerk limitation
    std::vector<double> speeds;           // motor speed at the end of each segment
};
// Prepares the basis of the axis record, with the accelerations at their S-curve's peak when
// asked for. False for an axis that fails its check (its report then goes to checkErrors when
// given); an axis without segments gives a basis without segments.
[[nodiscard]] bool prepareTorqueBasis(tAxis& axis, bool jerk, MotorTorqueBasis& basis,
                                      std::string* checkErrors = nullptr);
// The segment torques in N m with a motor of the given inertia (chain scale), as
// mnFctGetMotorTorqueProfile gives them in the internal unit with the axis's jerk limitation and
// the motor; returns the peak and gives the motor speed (rev/s) at the peak.
double motorTorquesOnBasis(const MotorTorqueBasis& basis, double motorInertia,
                           std::vector<double>& torques, double& speed);
// Stores what calculateTorqueRequirements(axis, true) stores, for the motor the record holds,
// from a basis prepared on the record unchanged since; gives the segment torques in N m.
void storeTorqueRequirementsOnBasis(tAxis& axis, const MotorTorqueBasis& basis,
                                    std::vector<double>& torques);

// The arithmetic every torque profile shares. The segment torques of a basis with a motor of the
// given inertia (chain scale) and the given acceleration of each segment at the motor, times the
// scale.
MotorTorqueProfile torqueProfileOnBasis(const MotorTorqueBasis& basis, double motorInertia,
                                        const std::vector<double>& accelerations, double scale);
// The unit of a profile in N m or the display torque unit, and the scale from the chain scale.
double torqueProfileScale(bool internalUnit, int& unitID);
// The RMS and peak of segment torques in N m over their segments, stored in the display torque
// unit, and the motor speed at the peak (rev/s).
void storeTorqueRequirements(const std::vector<double>& torques,
                             const std::vector<SolvedSegment>& segments, double speed,
                             tQuantity& rms, tQuantity& peak, tQuantity& peakSpeed);
