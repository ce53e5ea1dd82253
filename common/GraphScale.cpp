#include "common/GraphScale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "common/basGlobalFunctions.h"

namespace {

// Ticks a hair beyond an end still count as on it: sums of steps are not exact in binary.
constexpr double kTickTolerance = 1e-9;

struct RoundStep {
    double step;
    int decimals;
};

// The smallest step of the form 1, 2, 2.5 or 5 times a power of ten that is not below dLeast.
RoundStep roundStepAtLeast(double dLeast) {
    const int exponent = static_cast<int>(std::floor(std::log10(dLeast)));
    static constexpr std::array<double, 4> kMantissas{1.0, 2.0, 2.5, 5.0};
    for (int power = exponent; power <= exponent + 1; ++power) {
        const double unit = std::pow(10.0, power);
        for (double mantissa : kMantissas) {
            if (mantissa * unit < dLeast * (1 - kTickTolerance)) continue;
            // 2.5 needs one decimal more than its power of ten shows.
            const int decimals = std::max(0, -power + (mantissa == 2.5 ? 1 : 0));
            return {mantissa * unit, decimals};
        }
    }
    return {std::pow(10.0, exponent + 1), std::max(0, -exponent - 1)};
}

// The power of ten of the leading digit of a value that is not 0.
int leadingPower(double dValue) {
    return static_cast<int>(std::floor(std::log10(std::fabs(dValue))));
}

// A tick with an exponent, as many digits as tell it from the ticks next to it: down to the
// step's leading digit, one more for a step of 2.5 times a power of ten.
std::string exponentLabel(double dValue, double dStep) {
    if (std::fabs(dValue) < dStep / 2) return "0";
    const double mantissa = dStep / std::pow(10.0, leadingPower(dStep));
    const int extra = std::fabs(mantissa - 2.5) < 1e-6 ? 1 : 0;
    const int digits = std::max(0, leadingPower(dValue) - leadingPower(dStep) + extra);
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, dValue,
                                       std::chars_format::scientific, std::min(digits, 16));
    std::string label(text, written.ec == std::errc() ? written.ptr : text);
    // A digit a multiple of the step ends with 0 says nothing: "1.0e+12" is "1e+12".
    const std::size_t exponent = label.find('e');
    if (exponent != std::string::npos && label.find('.') < exponent) {
        std::size_t end = label.find_last_not_of('0', exponent - 1);
        if (label[end] == '.') --end;
        label.erase(end + 1, exponent - end - 1);
    }
    return withDecimalSeparator(label);
}

std::size_t longest(const std::vector<std::string>& labels) {
    std::size_t length = 0;
    for (const std::string& label : labels) length = std::max(length, label.size());
    return length;
}

}  // namespace

GraphScale mFctRoundScale(double dLow, double dHigh, int nMaxIntervals, double dLeastStep) {
    GraphScale scale;
    if (!std::isfinite(dLow) || !std::isfinite(dHigh)) return scale;
    if (dHigh < dLow) std::swap(dLow, dHigh);
    if (dHigh == dLow) {
        // A single value still gets an axis around it.
        const double margin = dLow == 0.0 ? 1.0 : std::abs(dLow) * 0.1;
        dLow -= margin;
        dHigh += margin;
    }
    const double wanted = (dHigh - dLow) / std::max(nMaxIntervals, 1);
    const RoundStep round = roundStepAtLeast(std::max(wanted, dLeastStep));
    scale.step = round.step;
    scale.decimals = round.decimals;
    // Never inside the values, whatever the last bit of a multiple of the step.
    scale.minimum = std::min(dLow, std::floor(dLow / round.step + kTickTolerance) * round.step);
    scale.maximum = std::max(dHigh, std::ceil(dHigh / round.step - kTickTolerance) * round.step);
    // Ticks are whole multiples of the step, so zero is one whenever the axis spans it.
    const auto from =
        static_cast<long long>(std::ceil(scale.minimum / round.step - kTickTolerance));
    const auto to = static_cast<long long>(std::floor(scale.maximum / round.step + kTickTolerance));
    for (long long k = from; k <= to; ++k)
        scale.ticks.push_back(static_cast<double>(k) * round.step);
    return scale;
}

std::string msFctTickLabel(double dValue, int nDecimals) {
    // Written with a point whatever the C library's locale, then given the program's separator.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, dValue, std::chars_format::fixed,
                                       std::clamp(nDecimals, 0, 15));
    std::string label(text, written.ec == std::errc() ? written.ptr : text);
    // A tick a rounding error below zero is zero, not "-0".
    if (label.find_first_not_of("-0.") == std::string::npos && label.front() == '-')
        label.erase(0, 1);
    return withDecimalSeparator(label);
}

std::vector<std::string> msFctTickLabels(const GraphScale& scale, int nMaxCharacters) {
    std::vector<std::string> labels;
    bool fits = true;
    for (double tick : scale.ticks) {
        labels.push_back(msFctTickLabel(tick, scale.decimals));
        fits = fits && static_cast<int>(labels.back().size()) <= nMaxCharacters;
    }
    if (fits) return labels;
    std::vector<std::string> shorter;
    for (double tick : scale.ticks) shorter.push_back(exponentLabel(tick, scale.step));
    // Where even the exponents do not save room ("5e-01" for "0.5"), the plain labels stay.
    return longest(shorter) < longest(labels) ? shorter : labels;
}
