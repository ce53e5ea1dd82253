#pragma once

// One signal of an axis having changed: a window that changes something another window of the
// axis shows says so here, with the axis and what changed, and each window of that axis redraws
// what it shows of it (see AxisWindow). No window reaches into another to redraw it.

#include <QObject>

// What a window changed of its axis, and what the axis's other windows redraw for it.
enum class AxisChange {
    // The brake applied at standstill: the profile window's tool, the selection window's boxes.
    BrakeOption,
    // The S-curve switched on or off: the graphs window's S-curve tool and graph.
    JerkLimitation,
    // The chain changed the torques the motor must deliver: the profile window's torque graph.
    Torques,
    // The selection window put a motor into the axis, its brake counted or not: the design
    // window's motor table, which shows the brake's inertia only with it.
    MotorTakenWithBrake,
    MotorTakenWithoutBrake,
    // The safety factors the requirements are judged by: the selection window's overview.
    SafetyFactors,
    // The profile switched between rotary and linear motion, its values converted: the profile
    // window's options, tools, tables and graphs.
    MotionMode,
};

class AxisNotifier : public QObject {
    Q_OBJECT
  signals:
    void axisChanged(int nAxisID, AxisChange change);
};

// The program's one notifier: every axis window listens to it.
AxisNotifier& axisNotifier();
// Tells the windows of the axis, at once and in the order they were made, what changed.
void notifyAxisChanged(int nAxisID, AxisChange change);
