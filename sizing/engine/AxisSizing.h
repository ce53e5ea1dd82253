#pragma once

// What an axis needs of its motor, computed at once from the axis as it stands: the results of
// its chain, the torque requirements without and with the axis's motor, and what the torques at
// the motor shaft are made of, so that segment torques, graph data and power follow from it
// without another walk of the chain. The motor selection, the graphs, the performance graph and
// the report read this value instead of walking the chain themselves, so no figure depends on
// what another calculation left on the axis.

#include <memory>
#include <string>
#include <vector>

#include "sizing/engine/MotorShaftTorques.h"
#include "sizing/engine/basAxisRecords.h"

struct AxisSizing {
    bool exists = false;  // False for an absent axis: every figure is 0
    // The axis as it stood, with every result filled: the chain's results and the requirements
    // without the motor in Results (torques in the display torque unit), those with the axis's
    // motor in RmsTorqueWithMotor, PeakTorqueWithMotor and VelocityWithMotor. Without torques
    // (see below) the torque results stay 0.
    tAxis axis;
    // The axis passes its check, so its torques at the motor shaft can be calculated; an axis
    // without segments still has none.
    bool shaftValuesReady = false;
    // Where the axis fails its check, the check's report of why; else empty.
    std::string checkErrors;
    // The torques' basis without the motor's inertia; its accelerations without the S-curve.
    MotorTorqueBasis basis;
    // The accelerations at the motor with each accelerating segment at its S-curve's peak.
    std::vector<double> sCurveAccelerations;
    // The axis motor's inertia at the shaft (chain scale) as the requirements with the motor
    // count it, and as the axis holds its motor (0 while none is defined).
    double motorInertia = 0;
    double heldMotorInertia = 0;
};

// Sizes the axis record as it stands, walking the chain of a copy of it.
AxisSizing sizeAxis(const tAxis& axis);
// The sizing of the axis: the one kept from before while neither the axis nor the unit choices
// and warning limits the results depend on changed since, else a new one.
std::shared_ptr<const AxisSizing> axisSizing(int nAxisID);

// The segment torques at the motor shaft that the sizing gives for the options; "with motor"
// counts the motor as the axis holds it.
MotorTorqueProfile motorTorqueProfile(const AxisSizing& sizing,
                                      const MotorTorqueProfileOptions& options);
// The torques' basis of the sizing as prepareTorqueBasis prepares it for the axis as it
// stands: the accelerations at the S-curve's peak where the axis limits its jerk. False for an
// axis without torques (one that fails its check or has no segments).
bool sizedMotorTorqueBasis(const AxisSizing& sizing, MotorTorqueBasis& basis);
// The values the torques at the motor shaft are made of, with or without the motor's inertia as
// the axis holds its motor.
MotorShaftValues motorShaftValues(const AxisSizing& sizing, bool withMotor);
// The figures the requirement overviews compare, in basic units (rev/s, kg m², N m).
struct SizingRequirements {
    double speed = 0;         // largest velocity at the motor
    double loadInertia = 0;   // reflected to the motor shaft
    double rmsTorque = 0;     // without the motor's inertia
    double peakTorque = 0;    // without the motor's inertia
    double rmsWithMotor = 0;  // with the axis motor's inertia
    double peakWithMotor = 0;
};
SizingRequirements sizingRequirements(const AxisSizing& sizing);
