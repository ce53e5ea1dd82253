#include "sizing/foundation/basOptions.h"

#include "common/basGlobalFunctions.h"
#include "sizing/foundation/basIniFile.h"

namespace {

struct FactorBox {
    double* option;
    FactorRule rule;
};

const std::array<FactorBox, kSafetyFactorCount>& factorBoxes() {
    static const std::array<FactorBox, kSafetyFactorCount> boxes{{
        {&gdMinTorqueFactor, FactorRule::AtLeastOne},
        {&gdMaxTorqueFactor, FactorRule::AtLeastOne},
        {&gdMinInertiaFactor, FactorRule::AboveZero},
        {&gdMaxInertiaFactorWarning, FactorRule::AboveZero},
        {&gdMaxInertiaFactorDiscard, FactorRule::AboveZero},
        {&gdTravelRangeWarning, FactorRule::Any},
        {&gdTerminalVelocityWarning, FactorRule::Any},
    }};
    return boxes;
}

const FactorBox& box(int nBox) {
    const int index = nBox < 0 || nBox >= kSafetyFactorCount ? 0 : nBox;
    return factorBoxes()[static_cast<std::size_t>(index)];
}

}  // namespace

FactorRule factorRule(int nBox) { return box(nBox).rule; }

double& factorOption(int nBox) { return *box(nBox).option; }

double mdFctFactorDefault(int nBox) { return mdFctOptionDefault(*box(nBox).option); }

bool mbFctFactorAccepted(int nBox, double dValue) {
    switch (factorRule(nBox)) {
        case FactorRule::AtLeastOne:
            return dValue >= 1;
        case FactorRule::AboveZero:
            return dValue > 0;
        case FactorRule::Any:
            return true;
    }
    return true;
}

std::vector<int> invalidSafetyFactors(const SafetyFactorTexts& aTexts) {
    std::vector<int> invalid;
    for (int i = 0; i < kSafetyFactorCount; ++i)
        if (!mbFctFactorAccepted(i, mnFctLocaleVal(aTexts[static_cast<std::size_t>(i)])))
            invalid.push_back(i);
    return invalid;
}

void mSubStoreSafetyFactors(const SafetyFactorTexts& aTexts) {
    for (int i = 0; i < kSafetyFactorCount; ++i)
        factorOption(i) = mnFctLocaleVal(aTexts[static_cast<std::size_t>(i)]);
}
