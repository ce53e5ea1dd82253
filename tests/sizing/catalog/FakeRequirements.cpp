/*
 * Answers questions about an axis from plain numbers a test sets, reading the motor's inertia from
 * the motor the axis holds at that moment. calculateWithMotor must run before motorTorqueResult,
 * which only converts the torques stored by it, while motorTorqueProfile works out the motor's
 * share anew on each call.
 */
#include "tests/sizing/catalog/FakeRequirements.h"

#include <algorithm>
#include <cmath>

#include "common/basUnitSystem.h"
#include "sizing/engine/basAxisAccessors.h"

namespace catalog_testing {

namespace {

double basic(const tMotor& motor, int slot) {
    const tParameter& p = motor.MotorParameters[static_cast<std::size_t>(slot)];
    return p.Data * p.Factor;
}

}  // namespace

// Keeps the requirements installed before so the destructor can put them back; nested fakes must
// therefore end in reverse order.
FakeRequirements::FakeRequirements() : previous_(setAxisRequirements(this)) {}

FakeRequirements::~FakeRequirements() { setAxisRequirements(previous_); }

double FakeRequirements::motorInertia(int axis) const {
    tMotor motor;
    if (mnFctGetMotorData(axis, motor) == 0) return 0;
    double inertia = basic(motor, 3) + basic(motor, 6);
    const double gear = motor.MotorParameters[7].Data;
    // A ratio of 0 means no gear and must not divide. With ratio 2, rotor and brake count a
    // quarter, and the gear's own inertia is added unreduced.
    if (gear > 0) inertia = inertia / (gear * gear) + basic(motor, 8);
    return inertia;
}

bool FakeRequirements::requirementsWithoutMotor(int, double& dLoadInertia, double& dSpeed) {
    if (!axisValid) return false;
    dLoadInertia = loadInertia;
    dSpeed = speed;
    return true;
}

void FakeRequirements::calculateWithMotor(int nAxisID) {
    ++calculations;
    lastMotorInertia = motorInertia(nAxisID);
    rms_ = rmsWithoutMotor + torquePerInertia * lastMotorInertia;
    peak_ = peakWithoutMotor + torquePerInertia * lastMotorInertia;
}

double FakeRequirements::motorTorqueResult(int, int nWhich, int& nUnitID) {
    nUnitID = resultUnit;
    const double factor = mnFctGetBasicUnitFactor(12, resultUnit);
    if (nWhich == 0) return rms_ / factor;
    if (nWhich == 1) return peak_ / factor;
    return 0;
}

double FakeRequirements::segmentMaxVelocities(int, std::vector<double>& aSpeeds) {
    aSpeeds = segmentSpeeds;
    double largest = 0;
    for (double v : segmentSpeeds) largest = std::max(largest, std::abs(v));
    return largest;
}

double FakeRequirements::overallRatio(int) { return ratio; }

void FakeRequirements::motorTorqueProfile(int nAxisID, std::vector<double>& aTorques) {
    ++profiles;
    const double added = torquePerInertia * motorInertia(nAxisID);
    aTorques.clear();
    // The share acts away from zero: with 0.5 added, -2 becomes -2.5 and 0 becomes 0.5.
    for (double t : segmentTorques) aTorques.push_back(t >= 0 ? t + added : t - added);
}

}  // namespace catalog_testing
