#pragma once

// The codes an axis and its application file carry: mechanism, load and motor types, motion
// modes and the owner codes of the value rows that belong to no mechanism, motor or load.

// Mechanism type codes.
enum MechanismType : int {
    kNoMechanism = -1,
    kBeltPulley = 0,
    kConveyor = 1,
    kCoupling = 2,
    kDisk = 3,
    kGearbox = 4,
    kLeadscrew = 5,
    kRackPinion = 6,
    kRotaryTable = 7,
    kNipRoll = 9,
    kCenterDrivenWinder = 61,
    kSurfaceDrivenWinder = 62,
    kGenericMechanism = 65,
    kRightAngleGearbox = 66,
    kRotaryTableWithGear = 67,
    kGears = 68,
    kServoReducer = 69,
    kRightAngleServoReducer = 70,
    kLinearActuator = 71,
    kBrake = 72,
    kFestoDgeLinearActuator = 74,
};

// Load type codes.
enum LoadType : int {
    kNoLoad = -1,
    kWeightOnlyLoad = 20,
    kSolidCylinderLoad = 21,
    kHollowCylinderLoad = 22,
    kSolidRectangularLoad = 23,
    kEnteredInertiaLoad = 24,
};

// Motor type codes the calculations treat apart (the catalog's motor types run from 10 to 18).
enum MotorType : int {
    kNoMotor = -1,
    kGenericMotor = 10,
    kStepperMotor = 15,
    kDirectDriveMotor = 17,
};

// Motion modes.
enum MotionMode : int { kRotaryMotion = 0, kLinearMotion = 1 };

// Owner codes of the value rows (of the parameter catalogue and the application file) that
// belong to no mechanism, motor or load type.
enum ValueOwner : int {
    kSegmentOwner = 30,
    kQuickSetupOwner = 40,
};
