#pragma once

// Unit lists of the windows: a combo box filled with the units of one quantity and class.

#include <string>

class QComboBox;

// Fills the combo box with the units of the type and class in unit-list order and selects the
// unit at nIndex; an index of -1 or past the list takes the unit marked default (the last one
// marked) and is handed back. False, with the index -1 and nothing selected, when no unit fits.
bool mbFctFillUnitCombo(QComboBox& combo, int nUnitType, const std::string& sClass, int& nIndex);
