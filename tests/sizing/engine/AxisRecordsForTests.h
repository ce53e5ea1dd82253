#pragma once

#include <string>

#include "sizing/engine/basAxisRecords.h"

namespace engine_testing {

// A parameter with a value and its unit; the other fields are set to distinct values so that a
// lost field shows in comparisons.
inline tParameter parameter(double data, int unitType = 3, int unitID = 7, double factor = 1.0) {
    tParameter p;
    p.Data = data;
    p.UnitType = unitType;
    p.UnitID = unitID;
    p.Factor = factor;
    p.Status = 1;
    p.TextID = 300;
    p.UnitText = "mm";
    p.HelpID = 12;
    return p;
}

// A mechanism of the type with every slot filled with distinct values.
inline tMechanism fullMechanism(int type, const std::string& maker = "Acme") {
    tMechanism m;
    m.Identifier = type;
    m.TextID = 9;
    m.Manufacturer = maker;
    m.ProductKey = "PK-" + std::to_string(type);
    m.DataNumber = kMechanismDataSlots;
    for (int i = 0; i < kMechanismDataSlots; ++i)
        m.MechanismData[static_cast<std::size_t>(i)] = parameter(10.0 * type + i + 0.5);
    return m;
}

// An axis with a full motor, a chain of the given mechanism types, a full load, two segments
// and a Quick Setup, as a user would have entered it.
inline tAxis enteredAxis(int axisID, std::initializer_list<int> chain = {4, 5}) {
    tAxis a;
    a.AxisID = axisID;
    a.Description = "Axis " + std::to_string(axisID);
    a.ParentAxis = -1;
    a.ChildAxis = -1;
    a.MotorDefined = true;
    a.MotorIdentifier = 10;
    a.MotorManufacturer = "Motor Works";
    a.MotorProductFamily = "MW";
    a.MotorProductKey = "MW-100";
    a.Drive = "D1";
    a.MotorDataNumber = kMotorParameterSlots;
    for (int i = 0; i < kMotorParameterSlots; ++i)
        a.MotorParameters[static_cast<std::size_t>(i)] = parameter(1.25 * (i + 1), 12, 55);
    for (int type : chain) a.Mechanisms.push_back(fullMechanism(type));
    a.LoadDefined = true;
    a.LoadIdentifier = 21;
    a.LoadDataNumber = kLoadDataSlots;
    for (int i = 0; i < kLoadDataSlots; ++i)
        a.LoadData[static_cast<std::size_t>(i)] = parameter(3.0 + i, 11, 51);
    a.MotionMode = 1;
    a.BrakeAppliedAtZeroSpeed = true;
    a.JerkLimitationActive = true;
    a.JerkLimitation = 25;
    for (int s = 0; s < 2; ++s) {
        tSegment seg;
        seg.InitialVelocity = parameter(0, 4, 11);
        seg.FinalVelocity = parameter(100.0 * (s + 1), 4, 11);
        seg.Duration = parameter(0.5, 22, 80);
        seg.Acceleration = parameter(200, 7, 27);
        seg.Distance = parameter(25, 1, 1);
        seg.LoadWeightApplied = parameter(1, 15, 0);
        seg.ThrustForcesApplied = parameter(0, 15, 0);
        a.MotionSegments.push_back(seg);
    }
    a.QuickSetupDefined = true;
    a.QuickSetupMode = 1;
    for (int i = 0; i < kQuickSetupSlots; ++i)
        a.QuickSetupData[static_cast<std::size_t>(i)] = parameter(5.0 + i, 22, 80);
    return a;
}

}  // namespace engine_testing
