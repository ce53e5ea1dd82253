#pragma once

// What the chain stages and the mechanism inertia models share: how a mechanism parameter is
// read, the bodies made of a material, the band that decides between an entered and a computed
// value, and the lead of a screw. Lengths are in mm, weights (forces) in N, densities enter as
// weight per volume; an inertia computed here is in the chain scale (1000 times kg m²) and a
// torque in N mm, which is the same 1000 times N m.

#include "sizing/engine/basAxisRecords.h"

namespace mechanism_formulas {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kFourPiSquared = 39.478417604357354;
// Inertias and torques entered as parameters are carried at 1000 times their result unit.
inline constexpr double kChainScale = 1000.0;
// g/cm³ times mm³ gives a weight in N.
inline constexpr double kDensityToWeight = 9.81e-6;
// Acceleration of gravity in mm/s²: a weight in N divided by it is a mass in the chain scale.
inline constexpr double kGravity = 9806.7;
inline constexpr double kTwiceGravity = 19613.4;

// The mechanism at a chain index, or an empty one (every value 0) outside the chain, so that a
// stray index computes nothing instead of reading past the chain.
const tMechanism& mechanismOrEmpty(const tAxis& axis, int index);

// Data x Factor: the value in the basic unit of its type.
double value(const tMechanism& m, int k);
// Half the diameter in the basic length unit.
double radius(const tMechanism& m, int k);
// A density as weight per volume.
double density(const tMechanism& m, int k);
// An entered inertia or torque in the chain scale.
double chainValue(const tMechanism& m, int k);
// A ratio, a count or a friction coefficient: Data as entered.
double entered(const tMechanism& m, int k);
// An efficiency entered in percent as a fraction; an entry of exactly 0 counts as 100 %.
double efficiency(const tMechanism& m, int k);
// A mounting angle entered in degrees, in radians.
double angle(const tMechanism& m, int k);

// Weight of a solid cylinder or disk.
double solidWeight(double r, double length, double weightPerVolume);
// Weight of a ring or hollow cylinder.
double ringWeight(double outer, double inner, double length, double weightPerVolume);
// Inertia of a solid cylinder of weight w.
double solidInertia(double w, double r);
// Inertia of a hollow cylinder of weight w.
double ringInertia(double w, double outer, double inner);
// Inertia of a solid cylinder straight from its dimensions.
double solidCylinderInertia(double r, double length, double weightPerVolume);
// Inertia of a roller (a hollow cylinder) from its dimensions.
double rollerInertia(double outer, double inner, double length, double weightPerVolume);
// Inertia of a weight moving on a radius.
double weightOnRadiusInertia(double w, double r);
// Inertia of a weight moving with a lead of k revolutions per mm; 0 without a lead.
double weightOnLeadInertia(double w, double k);

// Gear ratio from the teeth (driven over driver) or else from the radii; 0 when neither pair is
// complete.
double gearRatio(double driverTeeth, double drivenTeeth, double driverRadius, double drivenRadius);
// Where gears and the rotary table with gear keep the entries their ratio is worked out from:
// the two gear diameters, the two tooth counts and the entered ratio.
struct GearRatioEntries {
    int driverDiameter;
    int drivenDiameter;
    int driverTeeth;
    int drivenTeeth;
    int ratio;
};
inline constexpr GearRatioEntries kGearsRatioEntries{
    gears_slots::kDriverDiameter, gears_slots::kDrivenDiameter, gears_slots::kDriverTeeth,
    gears_slots::kDrivenTeeth, gears_slots::kRatio};
inline constexpr GearRatioEntries kGearedTableRatioEntries{
    geared_table_slots::kDriverDiameter, geared_table_slots::kDrivenDiameter,
    geared_table_slots::kDriverTeeth, geared_table_slots::kDrivenTeeth, geared_table_slots::kRatio};
// The entries of a mechanism type whose ratio is worked out from them; nullptr for any other.
const GearRatioEntries* gearRatioEntries(int type);
// The ratio a gear pair's teeth give, else its diameters; 0 when neither pair is complete.
double teethOrDiameterRatio(const tMechanism& m, const GearRatioEntries& entries);
// True when gears or a rotary table with gear have neither an entered ratio nor complete teeth
// or diameters: their stage has no ratio to work with. False for every other type.
bool gearRatioMissing(const tMechanism& m);
// A load-side inertia seen through a ratio (input turns per output turn); 0 without a ratio.
double throughRatio(double inertia, double ratio);

// A quotient that is 0 where the divisor is 0: a zero ratio, lead or efficiency reflects
// nothing instead of ending the calculation.
double reflect(double numerator, double divisor);

// True when value lies within 1 % of the reference (each bound a product of the reference).
bool withinOnePercent(double reference, double value);

// How an entered and a computed value are both taken as given.
enum class BandTest { NonZero, Positive };

// The value a calculation uses when a quantity is both entered and computed.
struct BandChoice {
    double value = 0;
    bool inconsistent = false;  // the computed value replaced an entered one
    bool incomplete = false;    // neither gave a value
};

// The entered value wins when the computed one lies within 1 % of it; otherwise, or when
// nothing was entered, the computed one is used.
BandChoice chooseValue(double entered, double computed, BandTest test);

// A brake's inertia when it is both entered and given by its weight: the entered one wins when
// the other lies outside 1 % of it or is 0.
BandChoice chooseEnteredInertia(double entered, double computed);

// Revolutions per mm of a pitch/lead parameter: a factor -1 unit holds the reciprocal, a
// factor 0 unit converts through its reciprocal pair.
double leadRevolutionsPerLength(const tParameter& pitch);

// The rollers of the web mechanisms (nip roll and both winders), which share one layout: the
// roller or roll on the first shaft (parameters 0 to 3: outer and inner diameter, length,
// density), the count of the others (4) and one of them (5 to 8), the web tension (9) and a
// friction torque at the input shaft (10).
struct WebRollers {
    double firstRadius = 0;
    double firstInertia = 0;
    double count = 0;
    double otherRadius = 0;
    double otherInertia = 0;  // one roller
    double tension = 0;
    double friction = 0;  // chain scale
};
WebRollers readWebRollers(const tMechanism& m);

// The ratio of two radii; 1 when either is missing.
double radiusRatio(double numerator, double denominator);

}  // namespace mechanism_formulas
