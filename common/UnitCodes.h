#pragma once

// The codes of the unit list that the programs use by name: the unit types, and the units the
// calculations hold their results in. Every other unit is known only by the ID its row carries.

// Unit types of the unit list. The general types (1, 4, 7) have no units of their own: they
// offer the rotary and linear units of their kind.
enum UnitType : int {
    kUnitTypeGeneralLength = 1,
    kUnitTypeRotaryLength = 2,
    kUnitTypeLinearLength = 3,
    kUnitTypeGeneralVelocity = 4,
    kUnitTypeRotaryVelocity = 5,
    kUnitTypeLinearVelocity = 6,
    kUnitTypeGeneralAcceleration = 7,
    kUnitTypeRotaryAcceleration = 8,
    kUnitTypeLinearAcceleration = 9,
    kUnitTypePitch = 10,
    kUnitTypeWeight = 11,
    kUnitTypeTorque = 12,
    kUnitTypeInertia = 13,
    kUnitTypeDensity = 14,
    kUnitTypeVoltage = 15,
    kUnitTypeCurrent = 16,
    kUnitTypeTorqueConstant = 17,
    kUnitTypePower = 18,
    kUnitTypeEfficiency = 19,
    kUnitTypeRatio = 20,
    kUnitTypeAngle = 21,
    kUnitTypeTime = 22,
};

// Unit IDs the calculations use by name.
enum UnitId : int {
    kUnitRevolution = 1,             // n, the basic rotary length
    kUnitMetre = 6,                  // m
    kUnitMillimetre = 7,             // mm
    kUnitInch = 8,                   // in
    kUnitFoot = 9,                   // ft
    kUnitRevPerSecond = 10,          // n/s, the basic rotary velocity
    kUnitRevPerMinute = 11,          // n/min
    kUnitRadianPerSecond = 14,       // rad/s, the speed a torque constant in N·m/A refers to
    kUnitMetrePerSecond = 18,        // m/s
    kUnitRevPerSecondSq = 26,        // n/s², the basic rotary acceleration
    kUnitMillimetrePerRev = 41,      // mm/n
    kUnitMetrePerRev = 42,           // m/n
    kUnitRevPerMillimetre = 43,      // n/mm, the basic pitch
    kUnitRevPerMetre = 44,           // n/m
    kUnitInchPerRev = 45,            // in/n
    kUnitFootPerRev = 46,            // ft/n
    kUnitRevPerInch = 47,            // n/in
    kUnitRevPerFoot = 48,            // n/ft
    kUnitKilogram = 49,              // kg
    kUnitNewton = 51,                // N, the basic weight (force)
    kUnitPound = 52,                 // lb
    kUnitNewtonMetre = 55,           // N·m, the basic torque
    kUnitPoundInch = 56,             // lb·in
    kUnitKilogramMetreSq = 59,       // kg·m², the basic inertia
    kUnitPoundInchSq = 60,           // lb·in²
    kUnitVolt = 64,                  // V
    kUnitAmpere = 66,                // A
    kUnitKilowatt = 72,              // kW
    kUnitHorsepower = 73,            // hp
    kUnitKilogramCentimetreSq = 94,  // kg·cm²
};

// The rotary or the linear type of a general length, velocity or acceleration. A value of a
// general type is entered in units of either kind; converting or listing its units needs the one
// it is in. Every other type has one kind only and comes back as it is.
constexpr int unitTypeOfKind(int unitType, bool linear) {
    switch (unitType) {
        case kUnitTypeGeneralLength:
            return linear ? kUnitTypeLinearLength : kUnitTypeRotaryLength;
        case kUnitTypeGeneralVelocity:
            return linear ? kUnitTypeLinearVelocity : kUnitTypeRotaryVelocity;
        case kUnitTypeGeneralAcceleration:
            return linear ? kUnitTypeLinearAcceleration : kUnitTypeRotaryAcceleration;
        default:
            return unitType;
    }
}
