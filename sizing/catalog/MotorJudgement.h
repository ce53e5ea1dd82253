#pragma once

// The tests a motor/drive combination undergoes against an axis and the rating pass over a
// found-motor list, shared by the catalog search, the rating of a named motor and the judgement
// of an entered motor. Values are in basic units, torques in the basic torque unit.

#include "sizing/catalog/basFoundMotor.h"
#include "sizing/engine/AxisCodes.h"

// Starts a new list, and with it new rating references, unless bAppend continues the list.
void continueFoundList(FoundMotorList& aList, RatingReferences& tReferences, bool bAppend);

// The torques the axis needs with the record's motor, and whether the motor's rated and peak
// torque cover them with the Min. Torque Factor.
void judgeTorques(tFoundMotor& tRecord, double dReqRms, double dReqPeak);

// Whether the brake wish and the motor agree: a wanted brake needs a motor with one; a motor
// that has a brake must be sold without it when none is wanted.
bool brakeAgrees(const tFoundMotor& tRecord, bool bBrake, bool bBrakeOptional);

// Load inertia at the rotor over the motor's inertia (with its brake when one is wanted); the
// load inertia passes the motor's gear when it has one. Infinite for a motor without inertia.
double inertiaRatio(const tFoundMotor& tRecord, double dLoadInertia, bool bBrake);

// The ratio lies between the inertia limits (the lower one only with bLowerLimit), bounds
// included; a direct-drive motor passes whatever its ratio.
bool inertiaRatioAccepted(const tFoundMotor& tRecord, double dRatio, bool bLowerLimit);

// The tests of a catalog motor with its required torques: torques, brake, inertia ratio within
// both limits and maximum speed; the curve flags start False and the voltage as available.
void runCatalogTests(tFoundMotor& tRecord, double dReqRms, double dReqPeak, double dLoadInertia,
                     double dSpeed, bool bBrake, bool bBrakeOptional);

// Lowers the rating references to the record's required torques; 0 counts as unset.
void lowerRatingReferences(RatingReferences& tReferences, const tFoundMotor& tRecord);

// The torque window and inertia warning of a record that meets all requirements, and its rating
// against the references. bDirectDriveExempt lets a direct-drive motor pass the inertia warning.
void rateRecord(tFoundMotor& tRecord, const RatingReferences& tReferences, double dLoadInertia,
                bool bBrake, bool bDirectDriveExempt);

// rateRecord over every record of the list, direct drives exempt.
void rateFoundMotors(FoundMotorList& aList, const RatingReferences& tReferences,
                     double dLoadInertia, bool bBrake);
