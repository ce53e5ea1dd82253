#pragma once

// The scale of a graph axis: ticks at round values (1, 2, 2.5 or 5 times a power of ten), zero
// among them whenever the axis spans it, and their labels written with the decimal separator the
// program's tables use.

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
