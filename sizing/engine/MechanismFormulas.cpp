/*
 * Arithmetic shared by the mechanism calculations: it turns parameter slots into figures, builds
 * weights and inertias from them, and settles ratios and values that can be both entered and
 * computed. The slot readers multiply the entry by its unit factor or take it raw, and the
 * geometry helpers work on radii and weights rather than diameters and masses. Zero mostly stands
 * for "not given": ratios and reflected values fall back to 0 instead of dividing by it. No
 * function changes the axis or mechanism it reads.
 */
#include "sizing/engine/MechanismFormulas.h"

#include <cmath>
#include <cstddef>

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basUnitConversion.h"

namespace mechanism_formulas {

namespace {

// The index is not checked, so k must be a slot that the mechanism's data really has.
const tParameter& parameterAt(const tMechanism& m, int k) {
    return m.MechanismData[static_cast<std::size_t>(k)];
}

// Unit type of pitch/lead parameters.

}  // namespace

// The reference points into the axis, so it must not be held across a change to its mechanism
// list. An index outside the chain gives one shared empty mechanism.
const tMechanism& mechanismOrEmpty(const tAxis& axis, int index) {
    static const tMechanism empty;
    if (index < 0 || static_cast<std::size_t>(index) >= axis.Mechanisms.size()) return empty;
    return axis.Mechanisms[static_cast<std::size_t>(index)];
}

double value(const tMechanism& m, int k) {
    const tParameter& p = parameterAt(m, k);
    return p.Data * p.Factor;
}

double radius(const tMechanism& m, int k) { return value(m, k) / 2.0; }

double density(const tMechanism& m, int k) { return value(m, k) * kDensityToWeight; }

double chainValue(const tMechanism& m, int k) { return value(m, k) * kChainScale; }

double entered(const tMechanism& m, int k) { return parameterAt(m, k).Data; }

// An entry of 0 counts as 100 %, so that dividing by the result stays possible; 85 gives 0.85.
double efficiency(const tMechanism& m, int k) {
    const double eta = parameterAt(m, k).Data / 100.0;
    return eta == 0 ? 1.0 : eta;
}

double angle(const tMechanism& m, int k) { return parameterAt(m, k).Data * kPi / 180.0; }

double solidWeight(double r, double length, double weightPerVolume) {
    return kPi * length * weightPerVolume * r * r;
}

double ringWeight(double outer, double inner, double length, double weightPerVolume) {
    return solidWeight(outer, length, weightPerVolume) -
           solidWeight(inner, length, weightPerVolume);
}

double solidInertia(double w, double r) { return w * r * r / kTwiceGravity; }

double ringInertia(double w, double outer, double inner) {
    // The radii are added, not subtracted, because w is already the weight of the ring alone.
    return w / kTwiceGravity * (inner * inner + outer * outer);
}

// Same result as solidInertia on solidWeight, which is why the radius enters to the fourth power.
double solidCylinderInertia(double r, double length, double weightPerVolume) {
    return kPi * r * r * r * r * length * weightPerVolume / kTwiceGravity;
}

double rollerInertia(double outer, double inner, double length, double weightPerVolume) {
    return ringInertia(ringWeight(outer, inner, length, weightPerVolume), outer, inner);
}

double weightOnRadiusInertia(double w, double r) { return w / kGravity * r * r; }

// k is in revolutions per length, so the weight acts as if on a radius of 1 / (2π k).
double weightOnLeadInertia(double w, double k) {
    if (k <= 0) return 0;
    return w / kGravity * (1.0 / (k * kFourPiSquared * k));
}

// Teeth take precedence over radii, and a pair counts only when both its figures are positive: 20
// and 60 teeth give 3 whatever the radii. 0 means no ratio can be formed.
double gearRatio(double driverTeeth, double drivenTeeth, double driverRadius, double drivenRadius) {
    if (driverTeeth > 0 && drivenTeeth > 0) return drivenTeeth / driverTeeth;
    if (driverRadius > 0 && drivenRadius > 0) return drivenRadius / driverRadius;
    return 0;
}

const GearRatioEntries* gearRatioEntries(int type) {
    if (type == kGears) return &kGearsRatioEntries;
    if (type == kRotaryTableWithGear) return &kGearedTableRatioEntries;
    return nullptr;
}

double teethOrDiameterRatio(const tMechanism& m, const GearRatioEntries& entries) {
    return gearRatio(entered(m, entries.driverTeeth), entered(m, entries.drivenTeeth),
                     radius(m, entries.driverDiameter), radius(m, entries.drivenDiameter));
}

bool gearRatioMissing(const tMechanism& m) {
    const GearRatioEntries* entries = gearRatioEntries(m.Identifier);
    return entries != nullptr && entered(m, entries->ratio) == 0 &&
           teethOrDiameterRatio(m, *entries) == 0;
}

double throughRatio(double inertia, double ratio) {
    return ratio > 0 ? inertia / (ratio * ratio) : 0;
}

// A quotient that overflows or is not a number becomes 0 too, so it cannot spread through later
// sums.
double reflect(double numerator, double divisor) {
    if (divisor == 0) return 0;
    const double quotient = numerator / divisor;
    return std::isfinite(quotient) ? quotient : 0;
}

// The band is measured from the reference: 100 accepts 99 to 101. A negative reference accepts
// nothing.
bool withinOnePercent(double reference, double value) {
    return reference * 0.99 <= value && value <= reference * 1.01;
}

// The entered value stands while it agrees with the computed one: 50 against 50.3 stays 50, but
// against 52 the result is 52, marked inconsistent.
BandChoice chooseValue(double entered, double computed, BandTest test) {
    BandChoice choice;
    choice.value = entered;
    const bool bothGiven =
        test == BandTest::NonZero ? (entered != 0 && computed != 0) : (entered > 0 && computed > 0);
    if (bothGiven && !withinOnePercent(entered, computed)) {
        choice.value = computed;
        choice.inconsistent = true;
    }
    if (choice.value == 0) choice.value = computed;
    choice.incomplete = choice.value == 0;
    return choice;
}

// The preference is the reverse of chooseValue: 50 entered against 50.3 computed gives 50.3, but
// against 52 the entered 50 wins and is marked inconsistent.
BandChoice chooseEnteredInertia(double entered, double computed) {
    BandChoice choice;
    choice.value = computed;
    choice.inconsistent = computed != 0 && entered != 0 && !withinOnePercent(entered, computed);
    if (choice.inconsistent || computed == 0) choice.value = entered;
    choice.incomplete = choice.value == 0;
    return choice;
}

double leadRevolutionsPerLength(const tParameter& pitch) {
    double k = 0;
    if (pitch.Factor != 0) {
        k = std::fabs(pitch.Data * pitch.Factor);
    } else {
        // A factor of 0 offers nothing to multiply by, so the conversion goes by the unit itself.
        k = mnFctConvertReciprocalUnit(pitch.UnitID, mnFctGetBasicUnit(kUnitTypePitch), pitch.Data);
    }
    // A factor of -1 marks a pitch given as length per revolution: 5 became 5 above and turns into
    // 0.2 here.
    if (pitch.Factor == -1 && k != 0) k = 1.0 / k;
    return k;
}

WebRollers readWebRollers(const tMechanism& m) {
    WebRollers w;
    w.firstRadius = radius(m, web_roller_slots::kFirstOuterDiameter);
    w.firstInertia = rollerInertia(w.firstRadius, radius(m, web_roller_slots::kFirstInnerDiameter),
                                   value(m, web_roller_slots::kFirstLength),
                                   density(m, web_roller_slots::kFirstDensity));
    // The count stays separate: otherInertia below is that of a single roller.
    w.count = entered(m, web_roller_slots::kOtherCount);
    w.otherRadius = radius(m, web_roller_slots::kOtherOuterDiameter);
    w.otherInertia = rollerInertia(w.otherRadius, radius(m, web_roller_slots::kOtherInnerDiameter),
                                   value(m, web_roller_slots::kOtherLength),
                                   density(m, web_roller_slots::kOtherDensity));
    w.tension = value(m, web_roller_slots::kWebTension);
    w.friction = chainValue(m, web_roller_slots::kFrictionTorque);
    return w;
}

// A missing radius gives the neutral 1, not the 0 of gearRatio, so a product with it keeps its
// value.
double radiusRatio(double numerator, double denominator) {
    return numerator > 0 && denominator > 0 ? numerator / denominator : 1.0;
}

}  // namespace mechanism_formulas
