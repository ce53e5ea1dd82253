#pragma once

#include <cmath>
#include <vector>

#include "common/basUnitChoices.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basVelocityProfile.h"

// The reference axis of the requirement tests, entered the way the windows enter it, in Metric
// units: motor -> gearbox 5:1 (95 %) -> leadscrew with a 5 mm lead, 20 mm diameter, 500 mm long,
// steel (7.85 g/cm³), friction coefficient 0.1 -> a 50 kg load. The Quick Setup moves it 200 mm
// in 1 s with 0.2 s ramps, then it dwells 0.5 s.
namespace leadscrew_axis {

// Chain positions and parameter slots.
constexpr int kGearboxIndex = 0;
constexpr int kLeadscrewIndex = 1;
constexpr int kGearboxEfficiency = 0;
constexpr int kGearboxRatio = 2;
constexpr int kScrewDiameter = 0;
constexpr int kScrewLength = 1;
constexpr int kScrewDensity = 2;
constexpr int kScrewLead = 3;
constexpr int kScrewFriction = 5;
constexpr int kScrewMountingAngle = 9;
constexpr int kRotorInertia = 3;

// Hand calculation. Lengths in mm, forces in N, inertias in kg m², torques in N m, speeds at
// the motor in rev/s. Constants as the calculation uses them: pi = 3.14159265358979, g = 9806.7
// mm/s², 1 kgf = 9.80665 N, steel 7.85 g/cm³ weighs 7.85 x 9.81e-6 N/mm³.
namespace hand {
constexpr double kPi = 3.14159265358979;
constexpr double kWeight = 50 * 9.80665;  // 490.3325 N
constexpr double kLead = 1.0 / 5;         // rev/mm
// Load on the lead: W / g / (2 pi k)² = 0.0316627 (x 1000 kg m²).
constexpr double kLoadOnLead = kWeight / 9806.7 / (kLead * 39.478417604357354 * kLead) / 1000;
// Screw, a solid cylinder: pi r⁴ L rho' / (2 g) = 0.0616745 (x 1000 kg m²).
constexpr double kScrew = kPi * 10000 * 500 * 7.85 * 9.81e-6 / 19613.4 / 1000;
// At the screw's input shaft: 9.33372e-5 kg m².
constexpr double kAtScrew = kLoadOnLead + kScrew;
// Through the gearbox: / 5² / 0.95 = 3.929988e-6 kg m².
constexpr double kAtMotor = kAtScrew / 25 / 0.95;
// Friction W mu through the lead, 39.0194 N mm at the screw, / (5 x 0.95) = 0.00821461 N m.
constexpr double kFrictionAtMotor = kWeight * 0.1 / (kLead * 6.28318530717958) / 4.75 / 1000;
// Gravity W sin 90° instead (friction W mu cos 90° is 8e-17 N): 0.0821461 N m.
constexpr double kGravityAtMotor = kWeight / (kLead * 6.28318530717958) / 4.75 / 1000;
// 250 mm/s x 0.2 rev/mm x 5 = 250 rev/s (15000 rpm); 1250 mm/s² likewise 1250 rev/s².
constexpr double kMotorSpeed = 250;
constexpr double kMotorAcceleration = 1250;
// 2 pi J alpha = 0.0308661 N m.
constexpr double kAccelerationTorque = 2 * kPi * kAtMotor * kMotorAcceleration;
// Ramps 0.2 s each, constant run 0.6 s, dwell 0.5 s: 1.5 s in all.
constexpr double kRamp = 0.2;
constexpr double kRun = 0.6;
constexpr double kDwell = 0.5;

inline double rms(double accelerating, double running, double braking, double dwelling) {
    return std::sqrt((accelerating * accelerating * kRamp + running * running * kRun +
                      braking * braking * kRamp + dwelling * dwelling * kDwell) /
                     (2 * kRamp + kRun + kDwell));
}
}  // namespace hand

inline void setMechanism(int axisID, int index, int slot, double value) {
    mSubSetMechanismParameterValue(axisID, index, slot, value);
}

// Builds the axis in the Metric system; the mounting angle is entered on the leadscrew.
inline void build(int axisID, double mountingAngle = 0) {
    gnUnitSystem = 1;
    mSubAddAxis(axisID);
    mSubAppendMechanism(axisID, kGearbox);
    mSubAppendMechanism(axisID, kLeadscrew);
    setMechanism(axisID, kGearboxIndex, kGearboxEfficiency, 95);  // %
    setMechanism(axisID, kGearboxIndex, kGearboxRatio, 5);
    setMechanism(axisID, kLeadscrewIndex, kScrewDiameter, 20);   // mm
    setMechanism(axisID, kLeadscrewIndex, kScrewLength, 500);    // mm
    setMechanism(axisID, kLeadscrewIndex, kScrewDensity, 7.85);  // g/cm³
    setMechanism(axisID, kLeadscrewIndex, kScrewLead, 5);        // mm per revolution
    setMechanism(axisID, kLeadscrewIndex, kScrewFriction, 0.1);
    setMechanism(axisID, kLeadscrewIndex, kScrewMountingAngle, mountingAngle);  // degrees
    mbFctSetLoadType(axisID, 20);                                               // weight only
    mSubSetLoadParameterValue(axisID, 0, 50);                                   // kg

    mSubInitVelocityProfile(axisID);
    mSubInitQuickSetup(axisID, true);
    mSubSetQuickSetupMode(axisID, kTrapezoidal);
    mSubConvertProfileUnits(axisID);
    mSubConvertQuickSetupUnits(axisID);
    mSubSetMotionMode(axisID, kLinearMotion);
    // Rows of the trapezoidal table: velocity, total time, distance, ramp times, dwell.
    mSubSetQuickSetupValue(axisID, 1, 1);    // s
    mSubSetQuickSetupValue(axisID, 2, 200);  // mm
    mSubSetQuickSetupValue(axisID, 3, 0.2);  // s
    mSubSetQuickSetupValue(axisID, 4, 0.2);  // s
    mSubSetQuickSetupValue(axisID, 5, 0.5);  // s
    std::vector<double> solved;
    mbFctSolveQuickSetup(axisID, kTrapezoidal, solved, false);
    mSubTransferQuickSetup(axisID, solved);
}

// Gives the axis a motor of the first motor type with the rotor inertia in kg cm².
inline void addMotor(int axisID, double rotorInertia) {
    tMotor motor;
    mSubInitMotorData(motor, 10);
    motor.MotorParameters[kRotorInertia].Data = rotorInertia;
    mSubSetMotorData(axisID, motor, false);
}

}  // namespace leadscrew_axis
