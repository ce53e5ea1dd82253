#include <memory>
#include <string>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"
#include "sizing/catalog/AxisRequirements.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basTorqueRequirements.h"

namespace {

// The engine's requirements of one motor after another. The segment torques' basis comes from
// the axis's sizing, taken with the first motor; every motor then takes the torques of that basis
// with its own inertia, the only value of a motor the torques depend on. An axis without torques
// (it fails its check or has no segments) takes the full calculation with every motor, which
// keeps its results.
class EngineMotorRun : public MotorRunRequirements {
  public:
    explicit EngineMotorRun(int axis) : axis_(axis) {}

    void calculateWithMotor(double& dRms, double& dPeak) override {
        if (prepared()) {
            std::vector<double> torques;
            mSubCalculateTorqueRequirementsOnBasis(axis_, basis_, torques);
        } else {
            mSubCalculateTorqueRequirements(axis_, true);
        }
        dRms = result(0);
        dPeak = result(1);
    }

    void motorTorqueProfile(std::vector<double>& aTorques) override {
        if (prepared()) {
            double speed = 0;
            motorTorquesOnBasis(basis_, axisMotorInertia(axis_), aTorques, speed);
            return;
        }
        bool jerk = false;
        mnFctGetJerkLimitation(axis_, jerk);
        aTorques =
            ::motorTorqueProfile(axis_, {.internalUnit = true, .jerk = jerk, .withMotor = true})
                .torques;
    }

  private:
    // The basis waits for the first motor, so that a run without motors sizes nothing.
    bool prepared() {
        if (!basisTaken_) usable_ = sizedMotorTorqueBasis(*axisSizing(axis_), basis_);
        basisTaken_ = true;
        return usable_;
    }

    double result(int which) const {
        int unit = 0;
        const double value = mnFctGetMotorTorqueResult(axis_, which, unit);
        return value * mnFctGetBasicUnitFactor(kUnitTypeTorque, unit);
    }

    int axis_;
    bool basisTaken_ = false;
    bool usable_ = false;
    MotorTorqueBasis basis_;
};

// The engine's own torque requirements.
class EngineRequirements : public AxisRequirements {
  public:
    bool requirementsWithoutMotor(int nAxisID, double& dLoadInertia, double& dSpeed) override {
        // The sizing's shaft values exist exactly for an axis that passes its check.
        const std::shared_ptr<const AxisSizing> sizing = axisSizing(nAxisID);
        if (!sizing->shaftValuesReady) return false;
        const SizingRequirements r = sizingRequirements(*sizing);
        dSpeed = r.speed;
        dLoadInertia = r.loadInertia;
        return true;
    }
    // The axis's sizing holds the requirements with the motor the axis holds: nothing is left
    // to calculate, and the results are read from it.
    void calculateWithMotor(int) override {}
    double motorTorqueResult(int nAxisID, int nWhich, int& nUnitID) override {
        const std::shared_ptr<const AxisSizing> sizing = axisSizing(nAxisID);
        return sizing->exists ? ::motorTorqueResult(sizing->axis, nWhich, nUnitID) : 0;
    }
    double segmentMaxVelocities(int nAxisID, std::vector<double>& aSpeeds) override {
        return mnFctGetSegmentMaxVelocities(nAxisID, aSpeeds);
    }
    double overallRatio(int nAxisID) override { return mnFctGetOverallRatio(nAxisID); }
    void motorTorqueProfile(int nAxisID, std::vector<double>& aTorques) override {
        bool jerk = false;
        mnFctGetJerkLimitation(nAxisID, jerk);
        aTorques =
            ::motorTorqueProfile(nAxisID, {.internalUnit = true, .jerk = jerk, .withMotor = true})
                .torques;
    }
    std::unique_ptr<MotorRunRequirements> startMotorRun(int nAxisID) override {
        return std::make_unique<EngineMotorRun>(nAxisID);
    }
};

}  // namespace

AxisRequirements& engineRequirements() {
    static EngineRequirements engine;
    return engine;
}
