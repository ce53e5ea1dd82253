#pragma once

#include <vector>

#include "sizing/catalog/AxisRequirements.h"

namespace catalog_testing {

// Requirements a test knows exactly: without the motor the axis needs the given RMS and peak
// torque (N m); a motor adds torquePerInertia times its inertia at the shaft (rotor and, when the
// axis motor holds one, brake, through its gear) to both and to every segment torque. Installed
// for its lifetime.
class FakeRequirements : public AxisRequirements {
  public:
    FakeRequirements();
    ~FakeRequirements() override;
    FakeRequirements(const FakeRequirements&) = delete;
    FakeRequirements& operator=(const FakeRequirements&) = delete;

    bool axisValid = true;   // whether the axis passes its check
    double loadInertia = 0;  // kg m2 at the motor, without the motor
    double speed = 0;        // rev/s at the motor
    double rmsWithoutMotor = 0;
    double peakWithoutMotor = 0;
    double torquePerInertia = 0;
    std::vector<double> segmentSpeeds;   // rpm at the load
    std::vector<double> segmentTorques;  // N m at the motor without the motor's inertia
    double ratio = 1;
    int resultUnit = 55;  // the unit the results are handed out in

    // What the calculations saw and how often they ran.
    int calculations = 0;
    int profiles = 0;
    double lastMotorInertia = 0;

    bool requirementsWithoutMotor(int nAxisID, double& dLoadInertia, double& dSpeed) override;
    void calculateWithMotor(int nAxisID) override;
    double motorTorqueResult(int nAxisID, int nWhich, int& nUnitID) override;
    double segmentMaxVelocities(int nAxisID, std::vector<double>& aSpeeds) override;
    double overallRatio(int nAxisID) override;
    void motorTorqueProfile(int nAxisID, std::vector<double>& aTorques) override;

  private:
    double motorInertia(int axis) const;

    AxisRequirements* previous_;
    double rms_ = 0;
    double peak_ = 0;
};

}  // namespace catalog_testing
