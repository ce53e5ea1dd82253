#pragma once

// The scale of a graph axis: ticks at round values (1, 2, 2.5 or 5 times a power of ten), zero
// among them whenever the axis spans it, and their labels written with the decimal separator the
// program's tables use, short enough to be read whole.

#include <string>
#include <vector>

struct GraphScale {
    double minimum = 0.0;
    double maximum = 1.0;
    double step = 1.0;
    int decimals = 0;           // decimals every label is written with
    std::vector<double> ticks;  // the multiples of step from minimum to maximum
};

// The scale for values from dLow to dHigh with at most about nMaxIntervals steps between ticks
// and no step below dLeastStep (0: any). The axis reaches out to the ticks next to its ends, so
// both ends are labelled and no line runs along the frame.
GraphScale mFctRoundScale(double dLow, double dHigh, int nMaxIntervals, double dLeastStep);

// A tick value as its label: nDecimals decimals and the program's decimal separator.
std::string msFctTickLabel(double dValue, int nDecimals);

// The labels of the scale's ticks, all written alike: with the scale's decimals, or, where one of
// those would be longer than nMaxCharacters, each as a number with an exponent and as many digits
// as the step needs ("0", "2e+11", "1.2e+12", "2.5e-07") when that is shorter, so that a long
// axis (a time of a million seconds and more) is labelled in full, never cut short.
std::vector<std::string> msFctTickLabels(const GraphScale& scale, int nMaxCharacters);
