#pragma once

#include <string>

// Values in the units the user chose: both programs show stored values converted into the unit
// their settings pick for the value's quantity, as text.

// The value converted into the unit chosen for its type in the class ("M", "EE", "NA") and
// formatted; the chosen unit's text goes to sUnitText.
std::string msFctFormatInUnit(double nValue, int nUnitType, int nUnit, std::string& sUnitText,
                              const std::string& sClass);
// A pitch value converted between the pitch units that no proportional factor relates
// (41/47 and 43/45, through 25.4 mm per inch); 0 for any other pair.
double mnFctConvertReciprocalUnit(int nFromUnit, int nToUnit, double nValue);

// The value in unit nFrom expressed in unit nTo, given the factor f between them: f > 0
// multiplies, -1 and other negative factors take the reciprocal rule, 0 the pitch conversion.
double convertWithFactor(double nFactor, int nFrom, int nTo, double nValue);
