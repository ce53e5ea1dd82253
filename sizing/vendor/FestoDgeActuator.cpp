#include "sizing/vendor/FestoDgeActuator.h"

#include <cmath>

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitFormat.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basParameterRecords.h"

namespace {

// The weight's place among the unit settings of a unit system.
constexpr int kWeightSetting = 4;

double converted(double dValue, int nFrom, int nTo) {
    return dValue * mnFctGetConversionFactor(nFrom, nTo);
}

// A value that could not be computed keeps the 0 of the preparation.
double finiteOrZero(double dValue) { return std::isfinite(dValue) ? dValue : 0.0; }

}  // namespace

tMechanism actuatorMechanism(const tActuatorData& actuator, const ActuatorApplication& app) {
    tMechanism mechanism;
    mSubInitMechanism(mechanism, kFestoDgeLinearActuator);
    mechanism.Manufacturer = "FESTO";
    mechanism.ProductKey = app.sProductKey;
    namespace slot = linear_actuator_slots;
    auto& data = mechanism.MechanismData;
    auto set = [&data](int index, double dValue) { data[index].Data = finiteOrZero(dValue); };

    set(slot::kInertia,
        converted(app.dInertia, kUnitKilogramCentimetreSq, data[slot::kInertia].UnitID));
    set(slot::kStroke, converted(app.dStroke, kUnitMillimetre, data[slot::kStroke].UnitID));

    // Pitch/lead: positive values are a length per revolution, negative ones revolutions per
    // length. Without a pitch there is nothing to divide by: pitch and revolutions stay 0.
    const double p = actuator.dPitchLead;
    double r = 0;  // revolutions per millimetre
    if (p != 0) {
        const int nFrom = p >= 0 ? kUnitMillimetrePerRev : kUnitRevPerMillimetre;
        const double f = mnFctGetConversionFactor(nFrom, data[slot::kLead].UnitID);
        if (f == 0) {
            set(slot::kLead, mnFctConvertReciprocalUnit(nFrom, data[slot::kLead].UnitID, p));
        } else if (f == -1) {
            set(slot::kLead, std::fabs(1 / p));
        } else {
            set(slot::kLead, std::fabs(p * f));
        }
        r = p > 0 ? 1 / p : std::fabs(p);
    }

    set(slot::kEfficiency, actuator.dEfficiency);
    set(slot::kFriction, actuator.dFrictionCoefficient);
    set(slot::kCarriageWeight,
        converted(actuator.dTableWeight, kUnitKilogram, data[slot::kCarriageWeight].UnitID));
    set(slot::kAddedTorque, converted(actuator.dNoLoadRunningTorque, kUnitNewtonMetre,
                                      data[slot::kAddedTorque].UnitID));
    set(slot::kThrustForce,
        converted(app.dThrustForce, kUnitKilogram, data[slot::kThrustForce].UnitID));

    // Terminal velocity in m/s: as a linear speed, or as the input shaft's speed in rpm.
    const double v = actuator.dTerminalVelocity;
    if (mbFctIsLinearUnit(data[slot::kTerminalVelocity].UnitID)) {
        set(slot::kTerminalVelocity,
            converted(v, kUnitMetrePerSecond, data[slot::kTerminalVelocity].UnitID));
    } else {
        set(slot::kTerminalVelocity,
            converted(v * 1000 * r * 60, kUnitRevPerMinute, data[slot::kTerminalVelocity].UnitID));
    }

    set(slot::kMaxInputTorque,
        converted(actuator.dMaxInputTorque, kUnitNewtonMetre, data[slot::kMaxInputTorque].UnitID));
    set(slot::kMountingAngle, app.dAngle);
    return mechanism;
}

double actuatorLoad(double dLoadKg) {
    const bool bMetric = gnUnitSystem == 1;
    const int nWeightUnit = mnFctFindUnit(
        kUnitTypeWeight, bMetric ? gaMetricUnits[kWeightSetting] : gaEEUnits[kWeightSetting],
        bMetric ? "M" : "EE");
    return finiteOrZero(converted(dLoadKg, kUnitKilogram, nWeightUnit));
}

double mSubTransferActuator(const tActuatorData& actuator, const ActuatorApplication& app,
                            double dLoadKg) {
    mSubStoreClipboardMechanism(actuatorMechanism(actuator, app));
    return actuatorLoad(dLoadKg);
}
