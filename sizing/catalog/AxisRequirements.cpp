#include "sizing/catalog/AxisRequirements.h"

#include "common/UnitCodes.h"
#include "common/basUnitSystem.h"

namespace {

AxisRequirements* installed = nullptr;

}  // namespace

double requiredTorqueWithMotor(int nAxisID, int nWhich) {
    int unit = 0;
    const double value = axisRequirements().motorTorqueResult(nAxisID, nWhich, unit);
    return value * mnFctGetBasicUnitFactor(kUnitTypeTorque, unit);
}

AxisRequirements& axisRequirements() { return installed ? *installed : engineRequirements(); }

AxisRequirements* setAxisRequirements(AxisRequirements* calculator) {
    AxisRequirements* previous = installed;
    installed = calculator;
    return previous;
}
