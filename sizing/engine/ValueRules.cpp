/*
 * Judges single entries of mechanisms and loads, and the computed figures of a whole axis. Lookups
 * by type tell which slots hold an efficiency, a count or a pair of diameters. mechanismValueFault
 * and loadValueFault test one value against them, and axisHasImpossibleValue puts the stored
 * entries through the same two tests. figuresBeyondCalculation looks at results instead of entries
 * and tells where on the axis a figure has grown too large.
 */
#include "sizing/engine/ValueRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// An outer diameter and the inner diameter of the same part, by slot.
using DiameterPair = std::pair<int, int>;

// The outer diameter must come first in each pair, because pairFault takes its direction of
// comparison from the position. A type without pairs gives an empty list, which pairFault passes
// and pairedSlot answers with -1.
std::vector<DiameterPair> mechanismPairs(int type) {
    switch (type) {
        case kCoupling:
            return {{coupling_slots::kOuterDiameter, coupling_slots::kInnerDiameter}};
        case kNipRoll:
        case kCenterDrivenWinder:
        case kSurfaceDrivenWinder:
            return {{web_roller_slots::kFirstOuterDiameter, web_roller_slots::kFirstInnerDiameter},
                    {web_roller_slots::kOtherOuterDiameter, web_roller_slots::kOtherInnerDiameter}};
        case kRotaryTableWithGear:
            return {{geared_table_slots::kDrivenDiameter, geared_table_slots::kDrivenHoleDiameter},
                    {geared_table_slots::kDiskDiameter, geared_table_slots::kDiskHoleDiameter}};
        case kBrake:
            return {{brake_slots::kOuterDiameter, brake_slots::kInnerDiameter}};
        default:
            return {};
    }
}

// The hollow cylinder: 1 inner diameter, 2 outer diameter.
std::vector<DiameterPair> loadPairs(int loadType) {
    if (loadType == kHollowCylinderLoad) return {{2, 1}};
    return {};
}

// Slots that mechanismValueFault holds to whole numbers from 0 up.
bool isCount(int type, int slot) {
    switch (type) {
        case kBeltPulley:
            return slot == belt_pulley_slots::kLoadPulleyCount;
        case kConveyor:
            return slot == conveyor_slots::kIdlerPulleyCount;
        case kNipRoll:
        case kCenterDrivenWinder:
        case kSurfaceDrivenWinder:
            return slot == web_roller_slots::kOtherCount;
        case kRotaryTableWithGear:
            return slot == geared_table_slots::kDriverTeeth ||
                   slot == geared_table_slots::kDrivenTeeth;
        case kGears:
            return slot == gears_slots::kDriverTeeth || slot == gears_slots::kDrivenTeeth;
        default:
            return false;
    }
}

// Works in both directions: with the hollow cylinder's pair, slot 2 gives 1 and slot 1 gives 2.
int pairedSlot(const std::vector<DiameterPair>& pairs, int slot) {
    for (const auto& [outer, inner] : pairs) {
        if (slot == outer) return inner;
        if (slot == inner) return outer;
    }
    return -1;
}

// Compares the diameters in their basic units: each may be shown in a unit of its own.
template <std::size_t N>
ValueFault pairFault(const std::vector<DiameterPair>& pairs, const std::array<tParameter, N>& slots,
                     int used, int slot, double value) {
    for (const auto& [outer, inner] : pairs) {
        if (slot != outer && slot != inner) continue;
        const int other = slot == outer ? inner : outer;
        // A partner slot outside the ones in use has no entry to compare with, so the value
        // passes.
        if (slot >= static_cast<int>(N) || other >= used) return ValueFault::None;
        const tParameter& otherEntry = slots[static_cast<std::size_t>(other)];
        // The candidate value is taken in the unit its slot has now. An outer diameter of 50 with
        // factor 0.001 is 0.05; against an inner one of 6 with factor 0.01, which is 0.06, it
        // gives OuterBelowInner.
        const double here = value * slots[static_cast<std::size_t>(slot)].Factor;
        const double there = otherEntry.Data * otherEntry.Factor;
        // A diameter of 0 counts as not given, so the two can be entered in either order. Equal
        // diameters pass as well.
        if (here == 0 || there == 0) return ValueFault::None;
        if (slot == inner && here > there) return ValueFault::InnerBeyondOuter;
        if (slot == outer && here < there) return ValueFault::OuterBelowInner;
        return ValueFault::None;
    }
    return ValueFault::None;
}

// The test for finite values is needed for NaN, which compares false with the limit and would
// otherwise pass.
bool beyond(double figure) { return !std::isfinite(figure) || std::fabs(figure) > kLargestFigure; }

template <std::size_t N>
bool anyBeyond(const std::array<tQuantity, N>& results) {
    return std::any_of(results.begin(), results.end(),
                       [](const tQuantity& q) { return beyond(q.Value); });
}

}  // namespace

// Gives -1 for a type without an efficiency slot, which matches no slot counted from 0.
int mechanismEfficiencySlot(int nMechanismType) {
    switch (nMechanismType) {
        case kBeltPulley:
            return belt_pulley_slots::kEfficiency;
        case kConveyor:
            return conveyor_slots::kEfficiency;
        case kGearbox:
        case kRightAngleGearbox:
            return gearbox_slots::kEfficiency;
        case kLeadscrew:
            return leadscrew_slots::kEfficiency;
        case kRackPinion:
            return rack_pinion_slots::kEfficiency;
        case kRotaryTable:
            return rotary_table_slots::kEfficiency;
        case kGenericMechanism:
            return generic_slots::kEfficiency;
        case kRotaryTableWithGear:
            return geared_table_slots::kEfficiency;
        case kGears:
            return gears_slots::kEfficiency;
        case kServoReducer:
        case kRightAngleServoReducer:
            return servo_reducer_slots::kEfficiency;
        case kLinearActuator:
        case kFestoDgeLinearActuator:
            return linear_actuator_slots::kEfficiency;
        default:
            return -1;
    }
}

ValueFault mechanismValueFault(const tMechanism& mechanism, int nSlot, double dValue) {
    const int type = mechanism.Identifier;
    // The efficiency is a percentage here: 100 passes, 100.5 does not.
    if (nSlot == mechanismEfficiencySlot(type) && dValue > 100)
        return ValueFault::EfficiencyAbove100;
    // 2.5 fails because its floor is 2, and -1 fails although it is whole; 0 passes.
    if (isCount(type, nSlot) && (dValue < 0 || dValue != std::floor(dValue)))
        return ValueFault::CountNotWhole;
    return pairFault(mechanismPairs(type), mechanism.MechanismData, mechanism.DataNumber, nSlot,
                     dValue);
}

ValueFault loadValueFault(const tAxis& axis, int nSlot, double dValue) {
    return pairFault(loadPairs(axis.LoadIdentifier), axis.LoadData, axis.LoadDataNumber, nSlot,
                     dValue);
}

int mechanismPairedSlot(int nMechanismType, int nSlot) {
    return pairedSlot(mechanismPairs(nMechanismType), nSlot);
}

int loadPairedSlot(int nLoadType, int nSlot) { return pairedSlot(loadPairs(nLoadType), nSlot); }

bool axisHasImpossibleValue(const tAxis& axis) {
    // Stops at the first faulty slot; the callers below pass in the rule for a mechanism or for
    // the load.
    const auto faulty = [](int used, auto fault) {
        for (int slot = 0; slot < used; ++slot)
            if (fault(slot) != ValueFault::None) return true;
        return false;
    };
    for (const tMechanism& m : axis.Mechanisms) {
        // The count in use is capped at the array's size, so the loop cannot index past the slots.
        const int used = std::min(m.DataNumber, kMechanismDataSlots);
        if (faulty(used, [&m](int slot) {
                // The stored entry is handed in as if it were newly typed, so typed and stored
                // values meet the same rules.
                return mechanismValueFault(m, slot,
                                           m.MechanismData[static_cast<std::size_t>(slot)].Data);
            }))
            return true;
    }
    const int used = std::min(axis.LoadDataNumber, kLoadDataSlots);
    return faulty(used, [&axis](int slot) {
        return loadValueFault(axis, slot, axis.LoadData[static_cast<std::size_t>(slot)].Data);
    });
}

// The order of the tests decides which place is named when several figures are too large: the
// profile first, then the load, then the mechanisms. A large figure upstream tends to enlarge
// those computed from it, so the earliest place is the one reported.
FiguresBeyond figuresBeyondCalculation(const tAxis& axis) {
    using Where = FiguresBeyond::Where;
    if (beyond(axis.MaxLoadVelocity.Value) || beyond(axis.MaxLoadAcceleration.Value))
        return {Where::Profile, -1};
    if (beyond(axis.LoadWeight.Value) || beyond(axis.LoadInertia.Value) ||
        beyond(axis.LoadAccelerationTorque.Value))
        return {Where::Load, -1};
    // Runs from the load end towards the motor: with three mechanisms the order is 2, 1, 0, and
    // the first one with an excessive result is returned.
    for (int i = countOf(axis.Mechanisms) - 1; i >= 0; --i)
        if (anyBeyond(axis.Mechanisms[static_cast<std::size_t>(i)].Results))
            return {Where::Mechanism, i};
    // Without a mechanism the load's own figures are those at the motor.
    if (anyBeyond(axis.Results))
        return axis.Mechanisms.empty() ? FiguresBeyond{Where::Load, -1}
                                       : FiguresBeyond{Where::Mechanism, 0};
    // No figure was beyond the limit, so the default value is returned.
    return {};
}
