#include "common/basUnitChoices.h"

int gnUnitSystem = 0;
// The time entry has no setting of its own and stays at the first time unit.
std::array<int, 4> gaRotaryUnits = {-1, -1, -1, 0};
std::array<int, 8> gaEEUnits = {-1, -1, -1, -1, -1, -1, -1, -1};
std::array<int, 8> gaMetricUnits = {-1, -1, -1, -1, -1, -1, -1, -1};
