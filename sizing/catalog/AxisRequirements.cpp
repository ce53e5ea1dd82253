/*
 * Decides which calculator answers for an axis, the engine's or one put in its place, and supplies
 * the default run of motors, which passes each request back to the calculator that started it and
 * converts torques to the basic unit.
 */
#include "sizing/catalog/AxisRequirements.h"

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"

namespace {

// Not owned: whoever installs a calculator keeps it alive until it is replaced. Null selects the
// engine.
AxisRequirements* installed = nullptr;

// Every motor through the full calculations of its calculator.
class FullMotorRun : public MotorRunRequirements {
  public:
    FullMotorRun(AxisRequirements& calculator, int axis) : calculator_(calculator), axis_(axis) {}
    void calculateWithMotor(double& dRms, double& dPeak) override {
        calculator_.calculateWithMotor(axis_);
        dRms = result(0);
        dPeak = result(1);
    }
    void motorTorqueProfile(std::vector<double>& aTorques) override {
        calculator_.motorTorqueProfile(axis_, aTorques);
    }

  private:
    double result(int which) {
        int unit = 0;
        // Kept apart from the return, because this call sets the unit that the factor then needs.
        const double value = calculator_.motorTorqueResult(axis_, which, unit);
        return value * mnFctGetBasicUnitFactor(kUnitTypeTorque, unit);
    }

    AxisRequirements& calculator_;
    int axis_;
};

}  // namespace

double requiredTorqueWithMotor(int nAxisID, int nWhich) {
    int unit = 0;
    // Calculates nothing itself, so calculateWithMotor must have run for the axis before.
    const double value = axisRequirements().motorTorqueResult(nAxisID, nWhich, unit);
    return value * mnFctGetBasicUnitFactor(kUnitTypeTorque, unit);
}

std::unique_ptr<MotorRunRequirements> AxisRequirements::startMotorRun(int nAxisID) {
    return std::make_unique<FullMotorRun>(*this, nAxisID);
}

AxisRequirements& axisRequirements() { return installed ? *installed : engineRequirements(); }

AxisRequirements* setAxisRequirements(AxisRequirements* calculator) {
    AxisRequirements* previous = installed;
    installed = calculator;
    return previous;
}
