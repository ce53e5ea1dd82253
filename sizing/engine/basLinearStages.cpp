#include "sizing/engine/basLinearStages.h"

#include <cmath>
#include <cstddef>

#include "common/basUnitSystem.h"
#include "sizing/engine/StageSkeleton.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/foundation/basIniFile.h"

namespace {

using namespace mechanism_formulas;
using namespace stage_skeleton;

constexpr int kTerminalVelocityExceeded = 174;
constexpr int kTerminalVelocityClose = 175;
constexpr int kDeviceLengthExceeded = 176;
constexpr int kDeviceLengthClose = 177;
constexpr int kRackLengthExceeded = 179;
constexpr int kRackLengthClose = 180;
constexpr int kInputTorqueExceeded = 634;

double loadWeight(const tAxis& axis, bool loadApplied) {
    return loadApplied ? axis.LoadWeight.Value : 0;
}

double thrustForce(const tMechanism& m, int k, bool thrustApplied) {
    return thrustApplied ? value(m, k) : 0;
}

// A terminal velocity in revolutions per second: a linear speed turns through the lead.
double terminalVelocity(const tParameter& entry, double lead) {
    double velocity = mnFctGetBasicUnitFactor(-1, entry.UnitID) * entry.Data;
    if (mbFctIsLinearUnit(entry.UnitID)) velocity *= lead;
    return velocity;
}

void checkTerminalVelocity(tAxis& axis, int index, bool store, double velocity, double limit) {
    if (!store || limit == 0 || gdTerminalVelocityWarning <= 0) return;
    if (velocity > limit)
        mSubAddAxisWarning(axis, index, kTerminalVelocityExceeded);
    else if (limit * gdTerminalVelocityWarning / 100.0 <= velocity)
        mSubAddAxisWarning(axis, index, kTerminalVelocityClose);
}

// The travel of the profile against a length of the device, both in the basic length unit.
void checkTravelRange(tAxis& axis, int index, bool store, double length, int exceededText,
                      int closeText) {
    if (!store) return;
    int unitID = -1;
    const double range = travelRange(axis, unitID);
    // A record without a profile has no travel to compare.
    if (unitID == -1) return;
    const double travel = range * mnFctGetBasicUnitFactor(-1, unitID);
    if (travel > length)
        mSubAddAxisWarning(axis, index, exceededText);
    else if (gdTravelRangeWarning > 0 && length * gdTravelRangeWarning / 100.0 <= travel)
        mSubAddAxisWarning(axis, index, closeText);
}

// Friction and the weight's component along an inclined mounting, with the thrust force.
double axialForce(double movedWeight, double friction, double mountingAngle, double thrust) {
    const double frictionForce = movedWeight * friction * std::cos(mountingAngle);
    const double inclineForce = movedWeight * std::sin(mountingAngle);
    return inclineForce + thrust + frictionForce;
}

// The torque an axial force needs at a screw of lead k, plus the preload; 0 without a lead.
double torqueThroughLead(double force, double lead, double eta, double preload) {
    if (lead <= 0 || eta <= 0) return 0;
    return force / (lead * kTwoPi * eta) + preload;
}

// The parameters of the two linear actuators, which share one layout.
struct Actuator {
    double inertia, stroke, lead, eta, friction, carriage, addedTorque, thrust, terminal,
        maximumTorque, mountingAngle;
};

Actuator readActuator(const tMechanism& m, bool thrustApplied) {
    const double lead = leadRevolutionsPerLength(m.MechanismData[linear_actuator_slots::kLead]);
    return {chainValue(m, linear_actuator_slots::kInertia),
            value(m, linear_actuator_slots::kStroke),
            lead,
            efficiency(m, linear_actuator_slots::kEfficiency),
            entered(m, linear_actuator_slots::kFriction),
            value(m, linear_actuator_slots::kCarriageWeight),
            chainValue(m, linear_actuator_slots::kAddedTorque),
            thrustForce(m, linear_actuator_slots::kThrustForce, thrustApplied),
            terminalVelocity(m.MechanismData[linear_actuator_slots::kTerminalVelocity], lead),
            value(m, linear_actuator_slots::kMaxInputTorque),
            angle(m, linear_actuator_slots::kMountingAngle)};
}

}  // namespace

void mSubCalculateLeadscrewStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                 bool bLoadApplied, bool bThrustApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, false);
    const double r = radius(m, leadscrew_slots::kDiameter);
    const double length = value(m, leadscrew_slots::kLength);
    const double lead = leadRevolutionsPerLength(m.MechanismData[leadscrew_slots::kLead]);
    const double eta = efficiency(m, leadscrew_slots::kEfficiency);
    const double preload = chainValue(m, leadscrew_slots::kPreloadTorque);
    const double table = value(m, leadscrew_slots::kTableWeight);
    const double added = chainValue(m, leadscrew_slots::kAddedInertia);
    const double moved = loadWeight(tAxisRecord, bLoadApplied) + table;

    checkTerminalVelocity(
        tAxisRecord, nIndex, bStore, in.velocity,
        terminalVelocity(m.MechanismData[leadscrew_slots::kTerminalVelocity], lead));
    checkTravelRange(tAxisRecord, nIndex, bStore, length, kDeviceLengthExceeded,
                     kDeviceLengthClose);

    // Without a lead the load reflects nothing, while the screw and the added inertia still
    // turn with the motor.
    const double screw = solidCylinderInertia(r, length, density(m, leadscrew_slots::kDensity));
    StageOutput out;
    if (eta > 0) {
        out.inertia = weightOnLeadInertia(moved, lead) / eta + (screw + added);
        out.ownInertia = screw + weightOnLeadInertia(table, lead) / eta;
    }
    const double force = axialForce(moved, entered(m, leadscrew_slots::kFriction),
                                    angle(m, leadscrew_slots::kMountingAngle),
                                    thrustForce(m, leadscrew_slots::kThrustForce, bThrustApplied));
    out.torque = torqueThroughLead(force, lead, eta, preload);
    handOnUnchanged(in, out);
    finishStage(tAxisRecord, nIndex, chain, bStore, out);
}

void mSubCalculateLinearActuatorStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                      bool bLoadApplied, bool bThrustApplied, bool bStore) {
    const Actuator act = readActuator(mechanismOrEmpty(tAxisRecord, nIndex), bThrustApplied);
    const StageInput in = readAccumulators(chain, false);
    const double load = loadWeight(tAxisRecord, bLoadApplied);

    checkTerminalVelocity(tAxisRecord, nIndex, bStore, in.velocity, act.terminal);
    checkTravelRange(tAxisRecord, nIndex, bStore, act.stroke, kDeviceLengthExceeded,
                     kDeviceLengthClose);

    // The carriage belongs to the actuator's own inertia; only the load is reflected here.
    StageOutput out;
    if (act.eta > 0) out.inertia = weightOnLeadInertia(load, act.lead) / act.eta + act.inertia;
    out.ownInertia = act.inertia;
    const double force =
        axialForce(load + act.carriage, act.friction, act.mountingAngle, act.thrust);
    out.torque = torqueThroughLead(force, act.lead, act.eta, act.addedTorque);
    handOnUnchanged(in, out);
    const double peak = finishStage(tAxisRecord, nIndex, chain, bStore, out);
    warnIf(tAxisRecord, nIndex, bStore, peak > act.maximumTorque, kInputTorqueExceeded);
}

void mSubCalculateDgeActuatorStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                   bool bLoadApplied, bool bThrustApplied, bool bStore) {
    mSubCalculateLinearActuatorStage(tAxisRecord, nIndex, chain, bLoadApplied, bThrustApplied,
                                     bStore);
}

void mSubCalculateRackPinionStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                  bool bLoadApplied, bool bThrustApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    StageInput in = readAccumulators(chain, false);
    in.velocity = std::fabs(in.velocity);
    in.acceleration = std::fabs(in.acceleration);
    const double r = radius(m, rack_pinion_slots::kPinionDiameter);
    const double rack = value(m, rack_pinion_slots::kRackWeight);
    const double eta = efficiency(m, rack_pinion_slots::kEfficiency);
    const double moved = rack + loadWeight(tAxisRecord, bLoadApplied);

    checkTravelRange(tAxisRecord, nIndex, bStore, value(m, rack_pinion_slots::kRackLength),
                     kRackLengthExceeded, kRackLengthClose);

    const double turning = chainValue(m, rack_pinion_slots::kAddedInertia) +
                           solidCylinderInertia(r, value(m, rack_pinion_slots::kPinionLength),
                                                density(m, rack_pinion_slots::kPinionDensity));
    StageOutput out;
    out.inertia = weightOnRadiusInertia(moved, r) / eta + turning;
    out.ownInertia = weightOnRadiusInertia(rack, r) / eta + turning;
    const double force =
        axialForce(moved, entered(m, rack_pinion_slots::kFriction),
                   angle(m, rack_pinion_slots::kMountingAngle),
                   thrustForce(m, rack_pinion_slots::kThrustForce, bThrustApplied));
    out.torque = force / eta * r;
    handOnUnchanged(in, out);
    finishStage(tAxisRecord, nIndex, chain, bStore, out);
}

void mSubCalculateConveyorStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                bool bLoadApplied, bool bThrustApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, false);
    const double r = radius(m, conveyor_slots::kDrivePulleyDiameter);
    const double belt = value(m, conveyor_slots::kBeltWeight);
    const double eta = efficiency(m, conveyor_slots::kEfficiency);
    const double moved = belt + loadWeight(tAxisRecord, bLoadApplied);

    // The idler pulleys turn at their own speed and are added as they are.
    const double pulleys = solidInertia(value(m, conveyor_slots::kDrivePulleyWeight), r) +
                           solidInertia(value(m, conveyor_slots::kIdlerPulleyWeight),
                                        radius(m, conveyor_slots::kIdlerPulleyDiameter)) *
                               entered(m, conveyor_slots::kIdlerPulleyCount) +
                           chainValue(m, conveyor_slots::kAddedInertia);
    StageOutput out;
    out.inertia = pulleys;
    out.ownInertia = pulleys;
    if (eta > 0) {
        out.inertia += weightOnRadiusInertia(moved, r) / eta;
        out.ownInertia += weightOnRadiusInertia(belt, r) / eta;
        const double force = axialForce(
            moved, entered(m, conveyor_slots::kFriction), angle(m, conveyor_slots::kMountingAngle),
            thrustForce(m, conveyor_slots::kThrustForce, bThrustApplied));
        out.torque = force / eta * r;
    }
    handOnUnchanged(in, out);
    finishStage(tAxisRecord, nIndex, chain, bStore, out);
}

void mSubCalculateRotaryTableStage(tAxis& tAxisRecord, int nIndex, ChainValues& chain,
                                   bool bLoadApplied, bool bStore) {
    const tMechanism& m = mechanismOrEmpty(tAxisRecord, nIndex);
    const StageInput in = readAccumulators(chain, bLoadApplied);
    const double eta = efficiency(m, rotary_table_slots::kEfficiency);
    const double added = chainValue(m, rotary_table_slots::kOwnInertia);
    const double ratio = entered(m, rotary_table_slots::kRatio);
    const double r = radius(m, rotary_table_slots::kTableDiameter);

    checkTerminalVelocity(tAxisRecord, nIndex, bStore, ratio * in.velocity,
                          value(m, rotary_table_slots::kMaxInputVelocity));

    // The load turns on the table as one disk with it.
    const double table = solidInertia(solidWeight(r, value(m, rotary_table_slots::kTableThickness),
                                                  density(m, rotary_table_slots::kTableDensity)) +
                                          loadWeight(tAxisRecord, bLoadApplied),
                                      r);
    StageOutput out;
    if (eta > 0) {
        out.inertia = throughRatio(in.inertia + table, ratio) / eta + added;
        out.ownInertia = added + throughRatio(table, ratio) / eta;
    }
    out.torque = 0;
    handOnThroughRatio(in, ratio, out);
    finishStage(tAxisRecord, nIndex, chain, bStore, out);
}
