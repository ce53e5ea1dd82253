#pragma once

// What the motor data entry window and its pages build from: controls named as the window names
// them, the unit lists of a quantity, and what the window says when a store fails.

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace catalog_ui {

// Said with every failure to store: the edits are still in the window.
constexpr int kEditsKeptText = 128;

QPushButton* button(const char* name);
QLabel* label(const char* name);
// A label with its string-table text.
QLabel* label(const char* name, int textNumber);
QComboBox* combo(const char* name);
// The heading of a page, in bold, with its string-table text.
QLabel* pageHeading(const char* name, int textNumber);

// Fills a unit list with the units of a type, as the unit list names them, without running its
// selection change; units gets each entry's position in the unit list.
void fillUnitList(QComboBox& list, int type, std::vector<int>& units);
// The ID of the unit a unit list shows; -1 when it shows none of its units.
int selectedUnit(const QComboBox& list, const std::vector<int>& units);
// The unit class of the unit system chosen: "M" for Metric, "EE" otherwise.
std::string systemClass();

}  // namespace catalog_ui
