#pragma once

// The torque at a shaft of the chain, segment by segment: the chain is walked again once per
// profile segment with that segment's load and thrust flags, and the inertia and static torque
// found there become a segment torque with the segment's acceleration, the direction of motion,
// the efficiencies on the way and the brake option. A chain position k is the shaft between
// mechanism k and mechanism k + 1; position -1 is the motor shaft.

#include <vector>

#include "sizing/engine/basAxisRecords.h"

// RMS torque (N m) at the position over the profile; the peak in dPeak. 0 and 0 where no
// mechanism lies between the position and the load.
double mnFctGetRmsTorque(tAxis& tAxisRecord, int nPosition, double dVelocity, double& dPeak);
// The torque of every segment (N m) at the position; returns the peak. With the jerk flag the
// acceleration is the S-curve's peak acceleration.
double mnFctGetSegmentTorques(tAxis& tAxisRecord, int nPosition, double dVelocity,
                              std::vector<double>& aTorques, bool bJerk);
// Inertia (kg m²) and static torque (N m) at the position for every segment. With
// aThrustTorques, also the part of each static torque that the thrust force gives (N m), where
// segmentTorque needs it apart: on a horizontal axis moving backwards; 0 elsewhere.
void mSubGetSegmentChainValues(tAxis& tAxisRecord, int nPosition, std::vector<double>& aInertias,
                               std::vector<double>& aTorques,
                               std::vector<double>* aThrustTorques = nullptr);
// The same at the motor shaft from the stored load; resets the axis results first.
void mSubGetMotorSegmentChainValues(int nAxisID, std::vector<double>& aInertias,
                                    std::vector<double>& aTorques,
                                    std::vector<double>* aThrustTorques = nullptr);
// The same on an axis record.
void motorSegmentChainValues(tAxis& axis, std::vector<double>& inertias,
                             std::vector<double>& torques,
                             std::vector<double>* thrustTorques = nullptr);
// Product of the efficiencies of the mechanisms between the position and the load.
double mnFctGetEfficiencyProduct(const tAxis& tAxisRecord, int nPosition);
// Mounting angle in degrees of the load-side mechanism; 0 when it has none.
double mnFctGetRecordMountingAngle(const tAxis& tAxisRecord);

// One segment as the torque table sees it, all at the shaft in question: static torque and
// acceleration torque in the chain scale, the efficiency product, the velocities at the ends
// of the segment and its acceleration (positive while the speed grows).
struct SegmentTorqueCase {
    double staticTorque = 0;
    // The part of staticTorque a thrust force gives: it acts in its own direction whatever the
    // motion, while the rest (friction, preload, the mechanisms' own torques) opposes the motion.
    double thrustTorque = 0;
    double accelerationTorque = 0;
    double efficiency = 1;
    double initialVelocity = 0;
    double finalVelocity = 0;
    double acceleration = 0;
    bool horizontal = true;
    bool brakeAppliedAtZeroSpeed = false;
};

// The torque a segment needs at the shaft, in the scale of its inputs. In a horizontal
// application it is positive where the motor drives along the motion, whichever its direction:
// the static and the signed acceleration torque add up, the thrust part turned against a
// backward move. With gravity along the motion it is positive in the direction of positive
// motion, whichever way the segment moves (lowering a load that a positive move lifts, a
// positive torque holds it back): the efficiency is undone and reapplied according to whether
// the motor drives or is driven, and the acceleration torque acts by its magnitude in the
// direction the motion needs.
double segmentTorque(const SegmentTorqueCase& segment);
