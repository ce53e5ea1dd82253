#pragma once

// The rules of the options the user sets: which values the seven safety factor boxes accept,
// their defaults, and storing typed factors into the option globals.

#include <array>
#include <string>
#include <vector>

// The factor boxes in their order on the Safety Factors page.
constexpr int kSafetyFactorCount = 7;
using SafetyFactorTexts = std::array<std::string, kSafetyFactorCount>;

// What a factor box accepts: a torque factor at least 1, an inertia ratio above 0; the two
// warning percentages take any number (0 or less switches their warning off).
enum class FactorRule { AtLeastOne, AboveZero, Any };

// The rule of factor box nBox (0 to 6).
FactorRule factorRule(int nBox);

// The option global that factor box nBox shows and sets.
double& factorOption(int nBox);

// The default of factor box nBox.
double mdFctFactorDefault(int nBox);

// True when factor box nBox accepts the value.
bool mbFctFactorAccepted(int nBox, double dValue);

// The boxes whose typed text the rules refuse, in box order; a text that gives no number counts
// as 0.
std::vector<int> invalidSafetyFactors(const SafetyFactorTexts& aTexts);

// Stores the number each text gives into its option global (0 for a text without a number).
void mSubStoreSafetyFactors(const SafetyFactorTexts& aTexts);
