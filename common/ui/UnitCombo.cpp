#include "common/ui/UnitCombo.h"

#include <QComboBox>

#include "common/basSystemDatabase.h"

bool mbFctFillUnitCombo(QComboBox& combo, int nUnitType, const std::string& sClass, int& nIndex) {
    combo.clear();
    int added = 0;
    int defaultPosition = -1;
    for (const tUnit& unit : gaUnits) {
        if (unit.Class != sClass || unit.Type != nUnitType) continue;
        combo.addItem(QString::fromStdString(unit.Text));
        if (unit.Default) defaultPosition = added;
        ++added;
    }
    if (added == 0) {
        nIndex = -1;
        return false;
    }
    if (nIndex == -1 || nIndex > added - 1) nIndex = defaultPosition;
    if (nIndex != -1) combo.setCurrentIndex(nIndex);
    return true;
}
