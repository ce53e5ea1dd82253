#pragma once

// The slots of tAxis::LoadData for each load type, in the order of the parameter catalogue
// (data/db/Quantello.Mdb/04_parameter_setup.sql), which gives every load type's parameters by
// position: the load calculations read a load's values by these names.

namespace weight_only_load_slots {
enum Slot : int {
    kWeight = 0,
};
}  // namespace weight_only_load_slots

namespace solid_cylinder_load_slots {
enum Slot : int {
    kLength = 0,
    kDiameter = 1,
    kDensity = 2,
    kWeight = 3,
};
}  // namespace solid_cylinder_load_slots

namespace hollow_cylinder_load_slots {
enum Slot : int {
    kLength = 0,
    kInnerDiameter = 1,
    kOuterDiameter = 2,
    kDensity = 3,
    kWeight = 4,
};
}  // namespace hollow_cylinder_load_slots

// The weight of a rectangular body is always computed from its dimensions and density.
namespace solid_rectangular_load_slots {
enum Slot : int {
    kLength = 0,  // along the axis of rotation
    kWidth = 1,   // of the cross-section
    kHeight = 2,  // of the cross-section
    kDensity = 3,
};
}  // namespace solid_rectangular_load_slots

namespace entered_inertia_load_slots {
enum Slot : int {
    kInertia = 0,
};
}  // namespace entered_inertia_load_slots
