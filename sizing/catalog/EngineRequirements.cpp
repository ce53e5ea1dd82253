#include <string>
#include <vector>

#include "sizing/catalog/AxisRequirements.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basTorqueRequirements.h"

namespace {

// The engine's own torque requirements.
class EngineRequirements : public AxisRequirements {
  public:
    bool requirementsWithoutMotor(int nAxisID, double& dLoadInertia, double& dSpeed) override {
        std::string report;
        if (!mbFctCheckAxis(nAxisID, report)) return false;
        mSubCalculateAxis(nAxisID);
        mSubCalculateTorqueRequirements(nAxisID, false);
        std::vector<double> values(4);
        if (!mbFctGetRequirements(nAxisID, values, false)) return false;
        dSpeed = values[0];
        dLoadInertia = values[1];
        return true;
    }
    void calculateWithMotor(int nAxisID) override {
        mSubCalculateTorqueRequirements(nAxisID, true);
    }
    double motorTorqueResult(int nAxisID, int nWhich, int& nUnitID) override {
        return mnFctGetMotorTorqueResult(nAxisID, nWhich, nUnitID);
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
};

}  // namespace

AxisRequirements& engineRequirements() {
    static EngineRequirements engine;
    return engine;
}
