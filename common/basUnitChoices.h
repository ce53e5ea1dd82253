#pragma once

#include <array>

// The user's unit choices, read from and written to the settings file. Each entry is the
// position of the chosen unit among the units of its quantity and class; -1 means that
// quantity's default unit.

// 0 English Engineering ("EE"), 1 Metric ("M").
extern int gnUnitSystem;
// Rotary length, rotary velocity, rotary acceleration, time.
extern std::array<int, 4> gaRotaryUnits;
// Linear length, linear velocity, linear acceleration, pitch/lead, weight, torque, inertia, Kt.
extern std::array<int, 8> gaEEUnits;
extern std::array<int, 8> gaMetricUnits;
