#pragma once

#include <vector>

#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basVelocityProfile.h"

// What the motor must deliver over the velocity profile: the torque of every segment at the
// motor shaft, its RMS value, its peak and the motor speed at the peak, once with the load and
// mechanisms alone and once with the inertia of the axis' motor added; and the figures derived
// from them that the motor search, the motor selection, the report and the graphs read.

// Computes the RMS torque, the peak torque and the motor speed at the peak and stores them: with
// the motor in RmsTorqueWithMotor, PeakTorqueWithMotor and VelocityWithMotor, without it in
// Results 3, 4 and 5; torques in the display torque unit, the speed in rev/s. An axis that fails
// its check, or has no segments, keeps the results it had.
void mSubCalculateTorqueRequirements(int nAxisID, bool bWithMotor);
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
// The segment torques of the axis as its sizing (AxisSizing.h) gives them.
MotorTorqueProfile motorTorqueProfile(int nAxisID, const MotorTorqueProfileOptions& options);
// The sizing's segment torques with the results in arguments: returns the peak; nUnitID is left
// alone when nothing was calculated.
double mnFctGetMotorTorqueProfile(int nAxisID, std::vector<double>& aTorques, int& nUnitID,
                                  double& dSpeed, bool bInternalUnit, bool bJerk, bool bWithMotor);
// RmsTorqueWithMotor (0), PeakTorqueWithMotor (1) or VelocityWithMotor (2) with its unit, as the
// last calculation with the motor stored it on the axis; 0 for an absent axis or any other
// choice, the unit then left alone.
double mnFctGetMotorTorqueResult(int nAxisID, int nWhich, int& nUnitID);
// The velocity of larger magnitude of every segment at the load, in rpm with its sign; returns
// the largest magnitude. An absent axis returns 0 and leaves the output as it was.
double mnFctGetSegmentMaxVelocities(int nAxisID, std::vector<double>& aVelocities);
// Motor speed over load speed from the axis's sizing; 0 for an absent axis or a profile that
// does not move.
double mnFctGetOverallRatio(int nAxisID);
// Power (kW in the Metric system, hp otherwise; the unit goes to nPowerUnitID) and motor speed
// (rpm, with its sign) of every segment, from the sizing's segment torques with the motor: positive
// where the motor drives the load (motoring), negative where the load drives the motor
// (generating), in either direction of motion.
void mSubGetSegmentPower(int nAxisID, std::vector<double>& aPower, int& nPowerUnitID,
                         std::vector<double>& aSpeeds);
// Product of the efficiencies of every mechanism of the axis; 1 for an absent axis.
double mnFctGetChainEfficiency(int nAxisID);
// Mounting angle in degrees entered on the load-side mechanism; 0 when it has none.
double mnFctGetMountingAngle(int nAxisID);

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
// Checks the axis, walks the chain per segment to the motor and then once more for the axis
// results the profile is carried with. False for an absent axis or one that fails its check.
bool prepareMotorShaftValues(int axisID, bool withMotor, MotorShaftValues& values);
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
// Prepares the basis of the axis as it is now. False for an absent axis, one that fails its check
// or one without segments: the full calculation then keeps the results the axis had.
bool prepareMotorTorqueBasis(int axisID, MotorTorqueBasis& basis);
// The rotor, brake and gear inertia at the motor shaft (chain scale) of the axis motor; 0 for an
// absent axis or one without a motor, a cleared one included.
double axisMotorInertia(int axisID);
// The segment torques in N m with a motor of the given inertia (chain scale), as
// mnFctGetMotorTorqueProfile gives them in the internal unit with the axis's jerk limitation and
// the motor; returns the peak and gives the motor speed (rev/s) at the peak.
double motorTorquesOnBasis(const MotorTorqueBasis& basis, double motorInertia,
                           std::vector<double>& torques, double& speed);
// Stores what mSubCalculateTorqueRequirements(axisID, true) stores, for the motor the axis holds,
// from a basis prepared on the axis unchanged since; gives the segment torques in N m.
void mSubCalculateTorqueRequirementsOnBasis(int axisID, const MotorTorqueBasis& basis,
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
