#pragma once

// The slots of tMechanism::MechanismData for each kind of mechanism, in the order of the
// parameter catalogue (data/db/Quantello.Mdb/04_parameter_setup.sql), which gives every owner's
// parameters by position: the calculations read a mechanism's values by these names.

namespace belt_pulley_slots {
enum Slot : int {
    kMotorPulleyDiameter = 0,
    kMotorPulleyWeight = 1,
    kMotorPulleyThickness = 2,
    kMotorPulleyDensity = 3,
    kLoadPulleyCount = 4,
    kLoadPulleyDiameter = 5,
    kLoadPulleyWeight = 6,
    kLoadPulleyThickness = 7,
    kLoadPulleyDensity = 8,
    kBeltWeight = 9,
    kEfficiency = 10,
    kAddedTorque = 11,  // at the input shaft
};
}  // namespace belt_pulley_slots

namespace conveyor_slots {
enum Slot : int {
    kDrivePulleyDiameter = 0,
    kDrivePulleyWeight = 1,
    kIdlerPulleyCount = 2,
    kIdlerPulleyDiameter = 3,
    kIdlerPulleyWeight = 4,
    kBeltWeight = 5,
    kFriction = 6,  // friction coefficient
    kEfficiency = 7,
    kThrustForce = 8,  // may be negative
    kMountingAngle = 9,
    kAddedInertia = 10,
};
}  // namespace conveyor_slots

namespace coupling_slots {
enum Slot : int {
    kOuterDiameter = 0,
    kInnerDiameter = 1,
    kLength = 2,
    kWeight = 3,
    kDensity = 4,
};
}  // namespace coupling_slots

namespace disk_slots {
enum Slot : int {
    kDiameter = 0,
    kThickness = 1,
    kWeight = 2,
    kDensity = 3,
};
}  // namespace disk_slots

// The gearbox and the right-angle gearbox.
namespace gearbox_slots {
enum Slot : int {
    kEfficiency = 0,
    kOwnInertia = 1,  // at the input shaft
    kRatio = 2,       // input turns per output turn
    kWeight = 3,      // information only
};
}  // namespace gearbox_slots

namespace leadscrew_slots {
enum Slot : int {
    kDiameter = 0,
    kLength = 1,  // also the travel limit
    kDensity = 2,
    kLead = 3,  // pitch/lead
    kEfficiency = 4,
    kFriction = 5,  // friction coefficient of the table guide
    kPreloadTorque = 6,
    kThrustForce = 7,  // may be negative
    kTableWeight = 8,
    kMountingAngle = 9,
    kAddedInertia = 10,
    kTerminalVelocity = 11,
};
}  // namespace leadscrew_slots

namespace rack_pinion_slots {
enum Slot : int {
    kPinionDiameter = 0,
    kPinionLength = 1,
    kRackWeight = 2,
    kRackLength = 3,  // also the travel limit
    kPinionDensity = 4,
    kLead = 5,  // pitch/lead, for linear motion
    kEfficiency = 6,
    kFriction = 7,     // friction coefficient
    kThrustForce = 8,  // may be negative
    kMountingAngle = 9,
    kAddedInertia = 10,
};
}  // namespace rack_pinion_slots

// The load sits on the table as one disk of the table's diameter.
namespace rotary_table_slots {
enum Slot : int {
    kEfficiency = 0,
    kOwnInertia = 1,
    kRatio = 2,
    kWeight = 3,  // information only
    kTableDiameter = 4,
    kTableThickness = 5,
    kTableDensity = 6,
    kMaxInputVelocity = 7,
};
}  // namespace rotary_table_slots

// The nip roll and both winders: the roller or roll on the first shaft, the count of the others
// (driven or support rollers) and one of them, the web tension and a friction torque.
namespace web_roller_slots {
enum Slot : int {
    kFirstOuterDiameter = 0,
    kFirstInnerDiameter = 1,
    kFirstLength = 2,
    kFirstDensity = 3,
    kOtherCount = 4,
    kOtherOuterDiameter = 5,
    kOtherInnerDiameter = 6,
    kOtherLength = 7,
    kOtherDensity = 8,
    kWebTension = 9,       // may be negative on a winder
    kFrictionTorque = 10,  // at the input shaft
};
}  // namespace web_roller_slots

namespace generic_slots {
enum Slot : int {
    kOwnInertia = 0,
    kAddedTorque = 1,  // at the input shaft
    kRatio = 2,        // 0 for none
    kEfficiency = 3,
};
}  // namespace generic_slots

// The rotary table with gear lays out its driver gear as the gears do.
namespace geared_table_slots {
enum Slot : int {
    kDriverDiameter = 0,
    kDriverThickness = 1,
    kDriverDensity = 2,
    kDriverWeight = 3,
    kDriverTeeth = 4,
    kDrivenDiameter = 5,
    kDrivenHoleDiameter = 6,
    kDrivenThickness = 7,
    kDrivenDensity = 8,
    kDrivenWeight = 9,
    kDrivenTeeth = 10,
    kRatio = 11,
    kEfficiency = 12,   // of the gears
    kAddedTorque = 13,  // at the input shaft
    kDiskDiameter = 14,
    kDiskHoleDiameter = 15,
    kDiskThickness = 16,
    kDiskDensity = 17,
    kDiskWeight = 18,
};
}  // namespace geared_table_slots

namespace gears_slots {
enum Slot : int {
    kDriverDiameter = 0,
    kDriverThickness = 1,
    kDriverDensity = 2,
    kDriverWeight = 3,
    kDriverTeeth = 4,
    kDrivenDiameter = 5,
    kDrivenThickness = 6,
    kDrivenDensity = 7,
    kDrivenWeight = 8,
    kDrivenTeeth = 9,
    kRatio = 10,
    kEfficiency = 11,
    kAddedTorque = 12,  // at the input shaft
};
}  // namespace gears_slots

// The servo reducer and the right-angle servo reducer; the vendor selector fills the slots.
namespace servo_reducer_slots {
enum Slot : int {
    kRatio = 0,
    kOwnInertia = 1,
    kInternalLosses = 2,  // a torque at the input shaft
    kEfficiency = 3,
    kWeight = 4,  // information only
    kNominalOutputTorque = 5,
    kMaxOutputTorque = 6,
    kMaxInputSpeed = 7,
};
}  // namespace servo_reducer_slots

// The linear actuator and the FESTO DGE actuator.
namespace linear_actuator_slots {
enum Slot : int {
    kInertia = 0,  // the actuator's with its carriage
    kStroke = 1,   // also the travel limit
    kLead = 2,     // pitch/lead
    kEfficiency = 3,
    kFriction = 4,  // friction coefficient
    kCarriageWeight = 5,
    kAddedTorque = 6,
    kThrustForce = 7,
    kTerminalVelocity = 8,
    kMaxInputTorque = 9,  // 0 fails every peak
    kMountingAngle = 10,
};
}  // namespace linear_actuator_slots

// An entered inertia, or the dimensions, weight and density that give it.
namespace brake_slots {
enum Slot : int {
    kInertia = 0,
    kOuterDiameter = 1,
    kInnerDiameter = 2,
    kThickness = 3,
    kWeight = 4,
    kDensity = 5,
};
}  // namespace brake_slots
