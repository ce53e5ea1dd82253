#pragma once

// Names compared without regard to letter case, for every letter and not only A to Z: "MÜLLER"
// is "Müller", "ÉLAN" is "élan", and "STRASSE", the capitals of "Straße", is "Straße". The
// same name typed with composed or with combining accents is the same name.

#include <string>

namespace platform {

// The text in one form for every spelling of it that differs only in letter case (Unicode's
// full case folding) or in how its accents are encoded; UTF-8 in, UTF-8 out.
std::string caselessKey(const std::string& text);

// True when the two texts differ at most in letter case.
bool sameTextIgnoringCase(const std::string& a, const std::string& b);

}  // namespace platform
