/*
 * Builds named labels and links a unit combo box to the global unit table: fillUnitList records
 * table positions in row order, and selectedUnit needs that same vector to turn the current row
 * back into a unit ID.
 */
#include "catalog/ui/MotorPageParts.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "common/ui/FormHelpers.h"

namespace catalog_ui {

QLabel* label(const char* name, int textNumber) {
    auto* l = named<QLabel>(name);
    l->setText(uiText(textNumber));
    return l;
}

QLabel* pageHeading(const char* name, int textNumber) {
    QLabel* heading = label(name, textNumber);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

void fillUnitList(QComboBox& list, int type, std::vector<int>& units) {
    // clear() and the first addItem both move the current index, so signals stay blocked until the
    // function returns.
    QSignalBlocker block(list);
    list.clear();
    mnFctGetUnitsOfType(type, units);
    for (int position : units) list.addItem(QString::fromStdString(gaUnits[position].Text));
}

int selectedUnit(const QComboBox& list, const std::vector<int>& units) {
    const int at = list.currentIndex();
    if (at < 0 || at >= static_cast<int>(units.size())) return -1;
    return gaUnits[units[at]].ID;
}

std::string systemClass() { return gnUnitSystem == 1 ? "M" : "EE"; }

}  // namespace catalog_ui
