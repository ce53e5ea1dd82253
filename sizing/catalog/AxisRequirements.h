#pragma once

// The engine calculations that judging a catalog motor against an axis asks for. The program
// uses the engine itself; a test may put in a calculator whose requirements it knows exactly.

#include <memory>
#include <vector>

// The requirements of one motor after another on an axis that stays as it is meanwhile (only its
// motor changes), as a search asks for them, each for the motor the axis holds at the call.
class MotorRunRequirements {
  public:
    virtual ~MotorRunRequirements() = default;
    // The RMS (dRms) and peak (dPeak) torque the axis needs with the motor, in the basic torque
    // unit; the axis keeps them as its results with the motor.
    virtual void calculateWithMotor(double& dRms, double& dPeak) = 0;
    // As AxisRequirements::motorTorqueProfile.
    virtual void motorTorqueProfile(std::vector<double>& aTorques) = 0;
};

class AxisRequirements {
  public:
    virtual ~AxisRequirements() = default;
    // Checks the axis and computes what it needs without its motor: the load inertia reflected to
    // the motor (basic inertia unit) and the motor speed (basic speed unit). False when the axis
    // fails its check; the figures are then left alone.
    virtual bool requirementsWithoutMotor(int nAxisID, double& dLoadInertia, double& dSpeed) = 0;
    // Has the RMS torque, peak torque and speed the axis needs with the motor it holds
    // calculated, for motorTorqueResult.
    virtual void calculateWithMotor(int nAxisID) = 0;
    // A result of the calculation with the motor (0 RMS torque, 1 peak torque, 2 velocity) and
    // the unit it is held in.
    virtual double motorTorqueResult(int nAxisID, int nWhich, int& nUnitID) = 0;
    // The larger-magnitude end velocity of each profile segment at the load, in speed unit 11;
    // returns the largest magnitude.
    virtual double segmentMaxVelocities(int nAxisID, std::vector<double>& aSpeeds) = 0;
    // Motor-shaft speed per unit of profile speed; 0 when no segment moves.
    virtual double overallRatio(int nAxisID) = 0;
    // The torque of each used profile segment at the motor shaft with the axis's motor, in the
    // basic torque unit, jerk-limited when the axis's jerk limitation is on.
    virtual void motorTorqueProfile(int nAxisID, std::vector<double>& aTorques) = 0;
    // A run of motors on the axis. This one runs the full calculations above for every motor.
    virtual std::unique_ptr<MotorRunRequirements> startMotorRun(int nAxisID);
};

// The RMS (0) or peak (1) torque of the last calculation with the motor, in the basic torque
// unit.
double requiredTorqueWithMotor(int nAxisID, int nWhich);

// The engine's own calculator.
AxisRequirements& engineRequirements();
// The calculator in use.
AxisRequirements& axisRequirements();
// Puts a calculator in place (nullptr: the engine again) and returns the one it replaces.
AxisRequirements* setAxisRequirements(AxisRequirements* calculator);
