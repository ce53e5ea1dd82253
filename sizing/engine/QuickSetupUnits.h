#pragma once

// A unit chosen for a row of the Quick Setup table: the row's value is converted into it; a
// change between rotary and linear units on a linear axis goes through the load-side
// revolutions-per-length factor.

#include <optional>

// What a unit change came to.
struct QuickSetupUnitChange {
    bool converted = false;
    // Without a factor: the string-table text telling what to enter (141 the pitch/lead, 142
    // the motor pulley diameter), 0 for none. The entry is then left as it was.
    int missingFactorText = 0;
    // The number the change would carry past the limit of values (beyondEntryLimit); the entry
    // is then left as it was.
    std::optional<double> beyondLimit;
    // The basic value a change between rotary and linear units would take closer to 0 than any
    // entry (belowEntryLimit); the entry is then left as it was.
    std::optional<double> belowLimit;
};

// Converts the entry of a Quick Setup table row into the unit.
QuickSetupUnitChange changeQuickSetupUnit(int nAxisID, int nRow, int nNewUnit);
