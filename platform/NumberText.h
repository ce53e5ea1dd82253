#pragma once

// Numbers written into and read from files, databases and codes: always with "." as the decimal
// point. The C library's number conversions (printf, strtod, atof) follow the locale the
// windowed programs run under, so that a German desktop would turn 1.5 into "1,5" and read
// "1.5" as 1; these never do.

#include <string>

namespace platform {

// The number a text begins with after leading blanks (sign, digits, point, exponent); 0 when the
// text does not begin with a number.
double leadingNumber(const std::string& text);

// The number with up to 15 significant digits, as printf's "%.15g" writes it in the C locale.
std::string numberText(double value);

}  // namespace platform
