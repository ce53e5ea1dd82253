#pragma once

// What the motor data entry window and its pages build from: what a page asks of the window,
// controls named as the window names them, the unit lists of a quantity, and what the window
// says when a store fails.

#include <functional>
#include <string>
#include <vector>

#include "catalog/data/MotorEntry.h"

class QComboBox;
class QLabel;
struct CurveCopyScope;

namespace catalog_ui {

// What the pages of the motor data entry window ask of the window.
struct MotorPageHooks {
    // The names of the motor the window shows.
    std::function<tMotorNames()> shownMotor;
    // Stores the motor the window shows.
    std::function<void()> storeMotor;
    // Where Copy From offers curves: the catalog, manufacturer and families the window shows.
    std::function<CurveCopyScope()> copyScope;
};

// Said with every failure to store: the edits are still in the window.
constexpr int kEditsKeptText = 128;

// A control named as the window names it.
template <class Control>
Control* named(const char* name) {
    auto* control = new Control;
    control->setObjectName(name);
    return control;
}
// A label with its string-table text.
QLabel* label(const char* name, int textNumber);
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
