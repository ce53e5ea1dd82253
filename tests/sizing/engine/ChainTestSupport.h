#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basAxisRecords.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMechanismStages.h"
#include "tests/sizing/engine/SystemDataForTests.h"

// Building blocks for the chain tests: mechanisms entered in basic units (mm, N, g/cm³, N m,
// kg m², rev/s), the values a walk carries as one value, and stages run on their own.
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

// The bodies of the hand calculations, shared by the stage cases, the inertia models and the
// chains. Steel is 7.85 g/cm³, aluminium 2.7, film 0.9.

// Steel pulleys 40 and 120 mm, 20 mm thick, weights computed; one load pulley, a 2 N belt, 95 %.
inline tMechanism steelBeltPulley() {
    return mechanism(
        kBeltPulley,
        {{0, 40}, {2, 20}, {3, 7.85}, {4, 1}, {5, 120}, {7, 20}, {8, 7.85}, {9, 2}, {10, 95}});
}

// Steel gears 40 and 120 mm, 10 mm thick, 20:60 teeth, the ratio as entered.
inline tMechanism steelGears(double ratio, double efficiency) {
    return mechanism(kGears, {{0, 40},
                              {1, 10},
                              {2, 7.85},
                              {4, 20},
                              {5, 120},
                              {6, 10},
                              {7, 7.85},
                              {9, 60},
                              {10, ratio},
                              {11, efficiency}});
}

// Rotary table with gear: a steel driver 40 mm (20 teeth), a steel driven gear 120 mm with a
// 20 mm bore (60 teeth), both 10 mm thick, an aluminium table 300 x 20; 95 %.
inline tMechanism gearedTable(double ratio) {
    tMechanism m = steelGears(0, 0);
    m.Identifier = kRotaryTableWithGear;
    const std::pair<int, double> rest[] = {{6, 20},     {7, 10},  {8, 7.85}, {9, 0},   {10, 60},
                                           {11, ratio}, {12, 95}, {14, 300}, {16, 20}, {17, 2.7}};
    for (const auto& [k, v] : rest) m.MechanismData[k] = basic(v);
    return m;
}

// Nip roll: an aluminium drive roller 100/80 x 500 and two driven rollers 50/40 x 500;
// tension 100 N, friction 0.5 N m.
inline tMechanism aluminiumNipRoll() {
    return mechanism(kNipRoll, {{0, 100},
                                {1, 80},
                                {2, 500},
                                {3, 2.7},
                                {4, 2},
                                {5, 50},
                                {6, 40},
                                {7, 500},
                                {8, 2.7},
                                {9, 100},
                                {10, 0.5}});
}

// A film roll 300/76 x 1000 on two aluminium support rollers 100/80 x 1000; tension 200 N.
inline tMechanism filmWinder(int type) {
    return mechanism(type, {{0, 300},
                            {1, 76},
                            {2, 1000},
                            {3, 0.9},
                            {4, 2},
                            {5, 100},
                            {6, 80},
                            {7, 1000},
                            {8, 2.7},
                            {9, 200}});
}

// A leadscrew of 10 mm lead (0.1 rev/mm), steel screw 20 x 500, 90 %, friction 0.1.
inline tMechanism steelLeadscrew() {
    tMechanism screw = mechanism(kLeadscrew, {{0, 20}, {1, 500}, {2, 7.85}, {4, 90}, {5, 0.1}});
    screw.MechanismData[3] = pitch(10, 41, -1);
    return screw;
}

// A rack and pinion: steel pinion 40 x 30, rack 50 N and 2000 mm long, 95 %, friction 0.05,
// thrust 100 N.
inline tMechanism steelRackPinion() {
    return mechanism(
        kRackPinion,
        {{0, 40}, {1, 30}, {2, 50}, {3, 2000}, {4, 7.85}, {6, 95}, {7, 0.05}, {8, 100}});
}

// The four values a walk carries. Torque and inertia in the chain scale (N mm, 1000 x kg m²).
using Handed = ChainValues;

// An axis record outside the axis array with the chain given from the motor to the load.
inline tAxis chainRecord(std::vector<tMechanism> chain, double loadWeight = 0, int axisID = 900) {
    tAxis axis;
    mSubInitAxis(axis);
    axis.AxisID = axisID;
    axis.LoadIdentifier = -1;
    axis.Mechanisms = std::move(chain);
    axis.LoadWeight.Value = loadWeight;
    return axis;
}

// Runs one stage on the values handed in and returns what it hands on.
inline Handed runStage(tAxis& axis, int index, const Handed& in, bool load = true,
                       bool thrust = true, bool store = true) {
    Handed chain = in;
    mSubCalculateMechanismStage(axis, index, chain, load, thrust, store);
    return chain;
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

// Tests of whole axes with the shipped units, loaded once per suite; the axis array is emptied
// around every test.
class ShippedUnitsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        data_ = std::make_unique<engine_testing::SystemData>(
            engine_testing::SystemData::Source::Shipped);
    }
    static void TearDownTestSuite() { data_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(data_->loaded());
        mSubClearAllAxes();
    }
    void TearDown() override { mSubClearAllAxes(); }

  private:
    static inline std::unique_ptr<engine_testing::SystemData> data_;
};

}  // namespace chain_testing
