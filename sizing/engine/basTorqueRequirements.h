#pragma once

#include <vector>

#include "sizing/engine/MotorShaftTorques.h"
#include "sizing/engine/basAxisRecords.h"

// What the motor must deliver over the velocity profile, for an axis of the application: the
// torque of every segment at the motor shaft, its RMS value, its peak and the motor speed at the
// peak, once with the load and mechanisms alone and once with the inertia of the axis' motor
// added (computed as MotorShaftTorques.h computes them on a record); and the figures derived
// from them that the motor search, the motor selection, the report and the graphs read.

// Computes the RMS torque, the peak torque and the motor speed at the peak and stores them: with
// the motor in RmsTorqueWithMotor, PeakTorqueWithMotor and VelocityWithMotor, without it in
// Results 3, 4 and 5; torques in the display torque unit, the speed in rev/s. An axis that fails
// its check, or has no segments, keeps the results it had.
void mSubCalculateTorqueRequirements(int nAxisID, bool bWithMotor);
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
// The same of an axis record.
double motorTorqueResult(const tAxis& axis, int which, int& unitID);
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

// The rotor, brake and gear inertia at the motor shaft (chain scale) of the axis motor; 0 for an
// absent axis or one without a motor, a cleared one included.
double axisMotorInertia(int axisID);
// Stores what mSubCalculateTorqueRequirements(axisID, true) stores, for the motor the axis holds,
// from a basis prepared on the axis unchanged since; gives the segment torques in N m.
void mSubCalculateTorqueRequirementsOnBasis(int axisID, const MotorTorqueBasis& basis,
                                            std::vector<double>& torques);
