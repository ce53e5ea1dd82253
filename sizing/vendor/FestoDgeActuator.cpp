#include "sizing/vendor/FestoDgeActuator.h"

#include <cmath>

#include "common/basUnitChoices.h"
#include "common/basUnitFormat.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basParameterRecords.h"

int gnActuatorResult = 0;
double gdActuatorLoad = 0;
bool gbRestoreActuatorChoice = false;

namespace {

// The units the selector shows and the vendor data are stored in (unit list IDs).
constexpr int kMillimetre = 7;
constexpr int kRevPerMinute = 11;
constexpr int kMetrePerSecond = 18;
constexpr int kMillimetrePerRev = 41;
constexpr int kRevPerMillimetre = 43;
constexpr int kKilogram = 49;
constexpr int kNewtonMetre = 55;
constexpr int kKilogramCm2 = 94;
constexpr int kWeightUnitType = 11;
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

    set(0, converted(app.dInertia, kKilogramCm2, data[0].UnitID));
    set(1, converted(app.dStroke, kMillimetre, data[1].UnitID));

    // Pitch/lead: positive values are a length per revolution, negative ones revolutions per
    // length. Without a pitch there is nothing to divide by: pitch and revolutions stay 0.
    const double p = actuator.dPitchLead;
    double r = 0;  // revolutions per millimetre
    if (p != 0) {
        const int nFrom = p >= 0 ? kMillimetrePerRev : kRevPerMillimetre;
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
    set(5, converted(actuator.dTableWeight, kKilogram, data[5].UnitID));
    set(6, converted(actuator.dNoLoadRunningTorque, kNewtonMetre, data[6].UnitID));
    set(7, converted(app.dThrustForce, kKilogram, data[7].UnitID));

    // Terminal velocity in m/s: as a linear speed, or as the input shaft's speed in rpm.
    const double v = actuator.dTerminalVelocity;
    if (mbFctIsLinearUnit(data[8].UnitID)) {
        set(8, converted(v, kMetrePerSecond, data[8].UnitID));
    } else {
        set(8, converted(v * 1000 * r * 60, kRevPerMinute, data[8].UnitID));
    }

    set(9, converted(actuator.dMaxInputTorque, kNewtonMetre, data[9].UnitID));
    set(10, app.dAngle);
    return mechanism;
}

double actuatorLoad(double dLoadKg) {
    const bool bMetric = gnUnitSystem == 1;
    const int nWeightUnit = mnFctFindUnit(
        kWeightUnitType, bMetric ? gaMetricUnits[kWeightSetting] : gaEEUnits[kWeightSetting],
        bMetric ? "M" : "EE");
    return finiteOrZero(converted(dLoadKg, kKilogram, nWeightUnit));
}

void mSubTransferActuator(const tActuatorData& actuator, const ActuatorApplication& app,
                          double dLoadKg) {
    mSubStoreClipboardMechanism(actuatorMechanism(actuator, app));
    gdActuatorLoad = actuatorLoad(dLoadKg);
    gnActuatorResult = 1;
}
