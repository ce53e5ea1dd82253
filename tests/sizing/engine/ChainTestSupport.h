#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMechanismStages.h"

// Building blocks for the chain tests: mechanisms entered in basic units (mm, N, g/cm³, N m,
// kg m², rev/s), the accumulators as one value, and stages run on their own.
namespace chain_testing {

// A value already in its basic unit, entered as optional.
inline tParameter basic(double data) {
    tParameter p;
    p.Data = data;
    p.UnitType = 3;
    p.UnitID = 7;
    p.Factor = 1.0;
    p.Status = 1;
    return p;
}

// A pitch entered in a unit of its own: 41 mm per revolution is the reciprocal (-1) of the basic
// revolutions per mm.
inline tParameter pitch(double data, int unitID, double factor) {
    tParameter p = basic(data);
    p.UnitType = 10;
    p.UnitID = unitID;
    p.Factor = factor;
    return p;
}

// A mechanism of the type with the given slots set in basic units; every other slot is 0.
inline tMechanism mechanism(int type, std::initializer_list<std::pair<int, double>> values) {
    tMechanism m;
    m.Identifier = type;
    m.TextID = 1000 + type;
    m.DataNumber = kMechanismDataSlots;
    for (int k = 0; k < kMechanismDataSlots; ++k) m.MechanismData[k] = basic(0);
    for (const auto& [k, data] : values) m.MechanismData[k] = basic(data);
    return m;
}

// The four accumulators. Torque and inertia in the chain scale (N mm, 1000 x kg m²).
struct Handed {
    double torque = 0;
    double inertia = 0;
    double velocity = 0;
    double acceleration = 0;
};

inline void seed(const Handed& h) {
    gdChainTorque = h.torque;
    gdChainInertia = h.inertia;
    gdChainVelocity = h.velocity;
    gdChainAcceleration = h.acceleration;
}

inline Handed handedOn() {
    return {gdChainTorque, gdChainInertia, gdChainVelocity, gdChainAcceleration};
}

// An axis record outside the axis array with the chain given from the motor to the load.
inline tAxis chainRecord(std::vector<tMechanism> chain, double loadWeight = 0, int axisID = 900) {
    tAxis axis;
    mSubInitAxis(axis);
    axis.AxisID = axisID;
    axis.LoadIdentifier = -1;
    axis.Mechanisms = std::move(chain);
    axis.NumberOfMechanisms = static_cast<int>(axis.Mechanisms.size());
    axis.LoadWeight.Value = loadWeight;
    return axis;
}

// Runs one stage on the accumulators and returns what it hands on.
inline Handed runStage(tAxis& axis, int index, const Handed& in, bool load = true,
                       bool thrust = true, bool store = true) {
    seed(in);
    mSubCalculateMechanismStage(axis, index, load, thrust, store);
    return handedOn();
}

// A profile entry in a unit of the shipped unit list with its factor to the basic unit.
inline tParameter entry(double data, int unitType, int unitID, double factor) {
    tParameter p = basic(data);
    p.UnitType = unitType;
    p.UnitID = unitID;
    p.Factor = factor;
    return p;
}

// A segment from v0 to v1 in the given time, in rev/s and s unless other velocity units are
// given; distance and acceleration are left to the solver.
inline tSegment segment(double v0, double v1, double duration, bool load = true, bool thrust = true,
                        int velocityUnit = 10, double velocityFactor = 1, int lengthUnit = 1,
                        double lengthFactor = 1) {
    const int velocityType = velocityUnit == 13 ? 6 : 5;
    const int lengthType = lengthUnit == 7 ? 3 : 2;
    tSegment s;
    s.InitialVelocity = entry(v0, velocityType, velocityUnit, velocityFactor);
    s.FinalVelocity = entry(v1, velocityType, velocityUnit, velocityFactor);
    s.Duration = entry(duration, 22, 77, 1);
    s.Acceleration = entry(0, velocityType + 3, velocityUnit + 16, velocityFactor);
    s.Distance = entry(0, lengthType, lengthUnit, lengthFactor);
    s.LoadWeightApplied = basic(load ? 1 : 0);
    s.ThrustForcesApplied = basic(thrust ? 1 : 0);
    return s;
}

// Load types with their parameters in basic units.
inline void setWeightLoad(tAxis& axis, double weight) {
    axis.LoadDefined = true;
    axis.LoadIdentifier = 20;
    axis.LoadDataNumber = 1;
    axis.LoadData[0] = basic(weight);
}

inline void setInertiaLoad(tAxis& axis, double inertia) {
    axis.LoadDefined = true;
    axis.LoadIdentifier = 24;
    axis.LoadDataNumber = 1;
    axis.LoadData[0] = basic(inertia);
}

// Puts the record into the axis array under its identifier and returns the identifier.
inline int addAxis(const tAxis& axis) {
    mSubAddAxis(axis.AxisID);
    mSubPutAxisRecord(axis, mnFctGetAxisArrayUpper() - 1);
    return axis.AxisID;
}

inline tAxis& axisOf(int axisID) { return *findAxis(axisID); }

// Relative tolerance of expected values printed to ten significant digits.
inline double near(double expected) { return 1e-9 * std::fabs(expected) + 1e-12; }

}  // namespace chain_testing
