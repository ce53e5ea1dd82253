#include "sizing/catalog/AxisRequirements.h"

#include "common/basUnitSystem.h"

namespace {

constexpr int kTorqueUnitType = 12;

AxisRequirements* installed = nullptr;

}  // namespace

double requiredTorqueWithMotor(int nAxisID, int nWhich) {
    int unit = 0;
    const double value = axisRequirements().motorTorqueResult(nAxisID, nWhich, unit);
    return value * mnFctGetBasicUnitFactor(kTorqueUnitType, unit);
}

AxisRequirements& axisRequirements() { return installed ? *installed : engineRequirements(); }

AxisRequirements* setAxisRequirements(AxisRequirements* calculator) {
    AxisRequirements* previous = installed;
    installed = calculator;
    return previous;
}
