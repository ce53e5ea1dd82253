#include "sizing/catalog/AxisRequirements.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basTorqueRequirements.h"

namespace {

// The engine's own torque requirements.
class EngineRequirements : public AxisRequirements {
  public:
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
        int unit = 0;
        double speed = 0;
        mnFctGetMotorTorqueProfile(nAxisID, aTorques, unit, speed, true, jerk, true);
    }
};

}  // namespace

AxisRequirements& engineRequirements() {
    static EngineRequirements engine;
    return engine;
}
