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
    auto& data = mechanism.MechanismData;
    auto set = [&data](int index, double dValue) { data[index].Data = finiteOrZero(dValue); };

    set(0, converted(app.dInertia, kUnitKilogramCentimetreSq, data[0].UnitID));
    set(1, converted(app.dStroke, kUnitMillimetre, data[1].UnitID));

    // Pitch/lead: positive values are a length per revolution, negative ones revolutions per
    // length. Without a pitch there is nothing to divide by: pitch and revolutions stay 0.
    const double p = actuator.dPitchLead;
    double r = 0;  // revolutions per millimetre
    if (p != 0) {
        const int nFrom = p >= 0 ? kUnitMillimetrePerRev : kUnitRevPerMillimetre;
        const double f = mnFctGetConversionFactor(nFrom, data[2].UnitID);
        if (f == 0) {
            set(2, mnFctConvertReciprocalUnit(nFrom, data[2].UnitID, p));
        } else if (f == -1) {
            set(2, std::fabs(1 / p));
        } else {
            set(2, std::fabs(p * f));
        }
        r = p > 0 ? 1 / p : std::fabs(p);
    }

    set(3, actuator.dEfficiency);
    set(4, actuator.dFrictionCoefficient);
    set(5, converted(actuator.dTableWeight, kUnitKilogram, data[5].UnitID));
    set(6, converted(actuator.dNoLoadRunningTorque, kUnitNewtonMetre, data[6].UnitID));
    set(7, converted(app.dThrustForce, kUnitKilogram, data[7].UnitID));

    // Terminal velocity in m/s: as a linear speed, or as the input shaft's speed in rpm.
    const double v = actuator.dTerminalVelocity;
    if (mbFctIsLinearUnit(data[8].UnitID)) {
        set(8, converted(v, kUnitMetrePerSecond, data[8].UnitID));
    } else {
        set(8, converted(v * 1000 * r * 60, kUnitRevPerMinute, data[8].UnitID));
    }

    set(9, converted(actuator.dMaxInputTorque, kUnitNewtonMetre, data[9].UnitID));
    set(10, app.dAngle);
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
