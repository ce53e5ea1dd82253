#pragma once

// What a parameter's value may be beyond being a number within the limit of values, by what it
// stands for: an efficiency is at most 100 % (0 stands for 100 %), a count is a whole number of 0
// or more, and the inner diameter of a part given by an outer and an inner diameter is no larger
// than the outer one, whose weight and inertia would otherwise come out negative. And whether
// the figures an axis gives stay within what the calculations after the chain walk (RMS torques,
// powers, graphs, unit conversions) can carry on with.

#include "sizing/engine/basAxisRecords.h"

// What is wrong with a value in its place.
enum class ValueFault {
    None,
    EfficiencyAbove100,
    CountNotWhole,
    InnerBeyondOuter,  // an inner diameter larger than its outer diameter
    OuterBelowInner,   // an outer diameter smaller than its inner diameter
};

// The fault of dValue (in the parameter's own unit) as the value of the mechanism's parameter,
// the mechanism's other parameters as they stand. A pair with either diameter 0 is not yet
// entered and has no fault.
ValueFault mechanismValueFault(const tMechanism& mechanism, int nSlot, double dValue);
// The same for a parameter of the axis's load.
ValueFault loadValueFault(const tAxis& axis, int nSlot, double dValue);
// The slot of the mechanism type's efficiency; -1 for a type without one.
int mechanismEfficiencySlot(int nMechanismType);
// The other diameter of the pair the mechanism parameter belongs to; -1 for any other parameter.
int mechanismPairedSlot(int nMechanismType, int nSlot);
// The same for a parameter of a load type.
int loadPairedSlot(int nLoadType, int nSlot);

// True when a mechanism or the load of the axis holds a value that no part can have.
bool axisHasImpossibleValue(const tAxis& axis);

// Where the figures of an axis first run beyond what can be calculated, walked as the chain is,
// from the load to the motor.
struct FiguresBeyond {
    enum class Where { Nowhere, Profile, Load, Mechanism };
    Where where = Where::Nowhere;
    int mechanism = -1;  // its index, for Where::Mechanism
};
// The largest magnitude a figure of the chain walk may have: far beyond any real machine, and
// small enough that its square, times a duration and a unit factor, is still a number.
inline constexpr double kLargestFigure = 1e100;
// Looks at the figures the last chain walk left on the axis: the profile's maxima, the load's
// weight, inertia and torque, each mechanism's results and the figures at the motor shaft.
FiguresBeyond figuresBeyondCalculation(const tAxis& axis);
