/*
 * Converts values between units and formats them for display. msFctFormatInUnit finds the chosen
 * unit and its factor, and convertWithFactor applies it, passing a factor of 0 on to the
 * reciprocal pairs known by unit ID.
 */
#include "common/basUnitFormat.h"

#include "common/basGlobalFunctions.h"
#include "common/basUnitSystem.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

double convertWithFactor(double nFactor, int nFrom, int nTo, double nValue) {
    if (nFactor == 0) return mnFctConvertReciprocalUnit(nFrom, nTo, nValue);
    if (nFactor > 0) return nFactor * nValue;
    // Zero has no reciprocal and stays 0; otherwise a factor of -2 turns 4 into 1 / 8 = 0.125.
    if (nValue == 0) return 0;
    // -1 marks reciprocal partners; another negative factor scales before inverting.
    return 1 / (-nFactor * nValue);
}

std::string msFctFormatInUnit(double nValue, int nUnitType, int nUnit, std::string& sUnitText,
                              const std::string& sClass) {
    int setting = mnFctSelectedUnit(nUnitType);
    const int unit = mnFctFindUnit(nUnitType, setting, sClass);
    // Without a matching unit the value is shown unconverted and the unit text is empty.
    if (unit == -1) {
        sUnitText.clear();
        return msFctFormatValue(nValue);
    }
    const double factor = mnFctGetConversionFactor(nUnit, unit);
    sUnitText = msFctGetUnitText(unit);
    return msFctFormatValue(convertWithFactor(factor, nUnit, unit, nValue));
}

double mnFctConvertReciprocalUnit(int nFromUnit, int nToUnit, double nValue) {
    if (nValue == 0) return 0;
    const bool millimetreAndInch =
        (nFromUnit == 41 && nToUnit == 47) || (nFromUnit == 47 && nToUnit == 41);
    // Serves both directions: 5 gives 5.08, and 5.08 gives 5 again.
    if (millimetreAndInch) return kMillimetresPerInch / nValue;
    const bool perMillimetreAndPerInch =
        (nFromUnit == 43 && nToUnit == 45) || (nFromUnit == 45 && nToUnit == 43);
    if (perMillimetreAndPerInch) return 1 / (kMillimetresPerInch * nValue);
    // A pair without a rule yields 0, not the unchanged value.
    return 0;
}
