#include "sizing/select/basCompareMotor.h"

#include <array>
#include <cstddef>

#include "sizing/catalog/AxisRequirements.h"
#include "sizing/catalog/MotorJudgement.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"

namespace {

constexpr int kVoltageListSize = 101;

// The axis motor's values in basic units; 0 beyond its parameter count.
MotorSlotValues basicValues(const tMotor& motor) {
    MotorSlotValues values{};
    const int count = usedCount(motor.MotorDataNumber, kMotorParameterSlots);
    for (int i = 0; i < count; ++i) {
        const tParameter& parameter = motor.MotorParameters[static_cast<std::size_t>(i)];
        values[static_cast<std::size_t>(i)] = parameter.Data * parameter.Factor;
    }
    return values;
}

tFoundMotor recordOf(const tMotor& motor) {
    tFoundMotor record =
        foundMotorRecord({motor.MotorManufacturer, motor.MotorProductFamily, motor.MotorProductKey,
                          motor.Drive, motor.MotorIdentifier},
                         basicValues(motor));
    // No curve is known for such a motor; nothing to fail there, and no voltage to miss.
    record.PeakCurveOK = true;
    record.RatedCurveOK = true;
    record.VoltageOK = true;
    return record;
}

}  // namespace

int mnFctCompareMotorData(double dLoadInertia, double dSpeed, FoundMotorList& aList, int nAxisID,
                          bool bBrake, const RatingReferences& tReferences) {
    clearFoundMotors(aList);
    tMotor motor;
    motor.MotorIdentifier = 0;
    mnFctGetMotorData(nAxisID, motor);
    tFoundMotor record = recordOf(motor);
    axisRequirements().calculateWithMotor(nAxisID);
    judgeTorques(record, requiredTorqueWithMotor(nAxisID, 0), requiredTorqueWithMotor(nAxisID, 1));
    // Whether the motor is also sold without its brake is not known here.
    record.BrakeOK = !(bBrake && record.BrakeInertia == 0);
    record.InertiaRatioOK =
        inertiaRatioAccepted(record, inertiaRatio(record, dLoadInertia, bBrake), false);
    record.SpeedOK = record.MaxSpeed >= dSpeed;
    record.MeetsAll = record.RmsTorqueOK && record.PeakTorqueOK && record.InertiaRatioOK &&
                      record.SpeedOK && record.BrakeOK;
    // An entered motor earns no inertia exemption for a direct drive in the rating.
    rateRecord(record, tReferences, dLoadInertia, bBrake, false);
    appendFoundMotor(aList) = record;
    return 1;
}

int mnFctGetDriveVoltages(std::vector<std::string>& aVoltages) {
    aVoltages.assign(kVoltageListSize, std::string());
    return 0;
}
