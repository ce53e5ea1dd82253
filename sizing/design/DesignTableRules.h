#pragma once

// The rules behind the parameter tables of the axis design window, free of widgets: which rows
// offer a look-up list, which keys a Data cell takes, the unit lists of a row, unit changes
// (through the pitch between rotary and linear units), the load type chosen in the combo and the
// motor taken from a catalog. The tables only translate between their cells and these routines.

#include <string>
#include <vector>

#include "sizing/engine/basAxisRecords.h"

// The three parameter tables.
enum class ParameterTable { Mechanism = 0, Load = 1, Motor = 2 };

// The look-up lists a parameter row may offer.
enum LookupKind {
    kLookupNone = 0,
    kLookupCoefficient = 1,
    kLookupDensity = 2,
    kLookupEfficiency = 3
};

// The list a mechanism parameter (type code, parameter index) offers.
int mechanismLookupKind(int nMechanismType, int nSlot);
// True when the mechanism is a product placed by its vendor's selector: the linear actuator of
// the actuator selector, or a servo reducer the reducer configurator marked as its own (a servo
// reducer of the tool bar is entered by hand, whatever maker is typed for it). Its maker and
// product key are the selector's too.
bool placedProduct(const tMechanism& mechanism);
// True when the mechanism parameter is a figure of a product placed by its vendor's selector:
// the catalog's figures of the chosen actuator and the stroke of its ordering code, with the
// inertia worked out from that stroke; the ratio, inertia, losses, weight and ratings of the
// configured reducer. Only the selector changes them, so that they and the product key stay one
// product; the application's figures (thrust, angle) and the efficiency and friction, which
// their look-up lists adjust, stay the user's.
bool productParameter(const tMechanism& mechanism, int nSlot);
// The list a load parameter offers, by the item of the load type combo.
int loadLookupKind(int nLoadItem, int nSlot);

// The value a look-up row gives: the coefficient from the second to the fifth character of its
// cell, the efficiency from the second to the fourth, the density whole from the g/cm³ column in
// Metric (unit system 1) and the lb/in³ column otherwise.
std::string lookupValueText(int nKind, const std::string& sColumn1, const std::string& sColumn2,
                            int nUnitSystem);
// The unit system whose density column a row takes: that of the unit the row shows (1 Metric, 2
// English), so the figure always stands in the row's own unit; the program's system for a unit
// of neither.
int lookupUnitSystem(int nRowUnitID);

// Where the look-up panel stands and how tall it is, in twips.
struct LookupPlacement {
    int top = 0;
    int height = 0;
};
// The panel's top is nTop as the window measures it: the line just under the row that asked
// (mechanism table) or the load table's top. It is 7 rows of nRowHeight tall on a large screen
// and 5 otherwise, plus 130, shrunk to end 420 above the window's bottom edge but never below
// 800.
LookupPlacement lookupPlacement(int nTop, int nRowHeight, int nWindowHeight, bool bLargeScreen);

// True when the parameter of the table (the mechanism's type for the mechanism table) admits a
// negative value.
bool minusAdmitted(ParameterTable table, int nMechanismType, int nSlot);
// The value of a text that entered the Data cell of a parameter row (row = parameter index + 1;
// the chain position is read only for the mechanism table) by any way: typed, pasted or dropped.
// Only a plain number of the row's kind within the limit of values is taken; any other text is
// refused whole with a warning (mbFctTakeEntry) and gives False. So is a value no part can have
// in the row (message 640, 641 or 642, code 3005): an efficiency above 100 %, a count that is no
// whole number, an inner diameter larger than the outer diameter of its part, whichever of the
// two is entered second.
bool takeDataEntry(int nAxisID, ParameterTable table, int nPosition, int nRow,
                   const std::string& sText, double& dValue);

// The units a unit type may be shown in: their positions in the unit list and their display
// texts joined by "|" (no separator at either end). Returns the number of units.
int unitListOfType(int nUnitType, std::vector<int>& aIndexes, std::string& sText);
// The position of the unit text in a "|"-joined list, compared exactly; -1 when absent or the
// list is empty.
int findUnitInList(const std::string& sList, const std::string& sUnit);

// The unit list of a parameter row of the axis (row = parameter index + 1; the chain position is
// read only for the mechanism table). Returns the number of units, 0 for a row without one.
int parameterUnitList(int nAxisID, ParameterTable table, int nRow, int nPosition,
                      std::vector<int>& aIndexes, std::string& sText);

// Shows the parameter of the table in the unit at position nChoice of its row's unit list,
// keeping the physical value. Mechanism parameters of a linear mechanism that change between
// rotary and linear units go through the mechanism's revolutions-per-length factor; without one
// the change is refused with message 140 (code 2002) and False. A change that would carry the
// value past the limit of values is refused with message 619 (code 3004) and False, one that
// would take it closer to 0 than any entry with message 643 (code 3004); the parameter then
// keeps its value and unit.
bool changeParameterUnit(int nAxisID, ParameterTable table, int nPosition, int nSlot, int nChoice);

// The load type code of an item of the load type combo, and the item that shows a load type.
int loadTypeOfItem(int nItem);
int loadItemOfType(int nLoadType);
// Gives the axis the load type of the combo item with fresh parameters. Weight Only on an axis
// whose load-side mechanism is not linear is refused with message 420 (code 3001) and False;
// the axis then keeps its load type and values.
bool applyLoadItem(int nAxisID, int nItem);

// The motor the pick-motor dialog handed over.
struct PickedMotor {
    std::string database;
    std::string manufacturer;
    std::string family;
    std::string productKey;
    int motorTypeID = -1;
};
// Reads the picked motor from its user catalog and makes it the axis motor without its brake;
// sets bHasBrake when the catalog gives it a brake inertia. A motor that cannot be read, or whose
// values no motor can have (plausibleMotorValues), leaves the axis motor as it was, says so
// (message 545) and gives False.
bool takePickedMotor(int nAxisID, const PickedMotor& picked, bool& bHasBrake);
