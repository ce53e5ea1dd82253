/*
 * Shows the standard data of a motor, one grid row for each entry of standardDataRows(), whose
 * index serves label, value and unit alike. Reading fills motor_ from the catalog and copies it to
 * motorRead_ before any edit. An entry in column 1 is taken into motor_, the cell is rewritten
 * with the text that comes back, and the storeMotor hook runs. Reading does not write the labels,
 * so the grid has to be initialised first.
 */
#include "catalog/ui/StandardDataPage.h"

#include <QGroupBox>
#include <QVBoxLayout>
#include <optional>

#include "catalog/data/basMotorItemReaders.h"
#include "catalog/ui/MotorEntryGrid.h"
#include "catalog/ui/MotorPageParts.h"
#include "common/basCatalogLists.h"
#include "common/basGlobalFunctions.h"
#include "common/basUnitSystem.h"
#include "common/ui/CellEntry.h"
#include "common/ui/FormHelpers.h"

StandardDataPage::StandardDataPage(QLayout* lists, tMotorData& motor, tMotorData& motorRead,
                                   catalog_ui::MotorPageHooks hooks, QWidget* parent)
    : QWidget(parent), motor_(motor), motorRead_(motorRead), hooks_(std::move(hooks)) {
    setObjectName("vseMotorData_0");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(catalog_ui::pageHeading("lblHeading_0", 98));
    layout->addLayout(lists);
    vseMotor = catalog_ui::named<QGroupBox>("vseMotor");
    vseMotor->setTitle(uiText(101));
    auto* grid = new QVBoxLayout(vseMotor);
    vsfMotor = new MotorEntryGrid("vsfMotor", 10, MotorEntryGrid::gridTitles(107), {0, 1});
    auto* standardCells = new CellEditDelegate(
        vsfMotor,
        [](int r, int c) -> std::optional<double> {
            const auto& rows = standardDataRows();
            // The grid is created with a fixed number of rows, so the row is checked against the
            // table before it is used as an index.
            if (c != 1 || r < 0 || r >= static_cast<int>(rows.size())) return std::nullopt;
            return mnFctStandardDataFactor(rows[r]);
        },
        [this](int r, int c, const QString& t) {
            if (c == 1) standardDataEdited(r, t);
        });
    vsfMotor->moveOnEnter(*standardCells);
    vsfMotor->setItemDelegate(standardCells);
    grid->addWidget(vsfMotor);
    layout->addWidget(vseMotor, 1);
}

void StandardDataPage::mSubInitializeStandardDataGrid() {
    const auto& rows = standardDataRows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        vsfMotor->setCell(r, 0, uiText(rows[r].LabelText), false);
        vsfMotor->setCell(r, 1, "0", true);
        vsfMotor->setCell(
            r, 2, QString::fromStdString(msFctGetUnitText(mnFctStandardDataUnit(rows[r]))), false);
    }
    vsfMotor->setCurrentCell(0, 1);
}

void StandardDataPage::mSubReadStandardData(const tMotorNames& chosen) {
    const auto& rows = standardDataRows();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) vsfMotor->setCell(r, 1, "0", true);
    motor_ = tMotorData{};
    const bool found =
        mbFctReadMotorData(chosen.Database, gaUserDbNames, gaUserDbs, chosen.Manufacturer,
                           chosen.Family, chosen.ProductKey, motor_);
    // Drops whatever a failed read left behind, so that the held data agree with the zeros already
    // in the grid.
    if (!found) motor_ = tMotorData{};
    motorRead_ = motor_;
    if (found) {
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            vsfMotor->setCell(
                r, 1,
                QString::fromStdString(msFctFormatValue(mnFctStandardDataValue(motor_, rows[r]))),
                true);
            // The unit is looked up again with each read, so that the text beside a value follows
            // the current unit settings.
            vsfMotor->setCell(
                r, 2, QString::fromStdString(msFctGetUnitText(mnFctStandardDataUnit(rows[r]))),
                false);
        }
    }
    // Leaves no cell current, so that no entry is under way in a motor just read.
    vsfMotor->setCurrentCell(-1, -1);
}

void StandardDataPage::standardDataEdited(int row, const QString& typed) {
    const auto& rows = standardDataRows();
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    // A value left as shown keeps its exact stored value; only a changed one is taken.
    if (cellEntryChanged(typed, vsfMotor->model()->index(row, 1))) {
        const std::string shown =
            msFctTakeStandardDataEntry(motor_, rows[row], typed.toStdString());
        vsfMotor->setCell(row, 1, QString::fromStdString(shown), true);
    }
    // Runs for an entry left unchanged too; only a row outside the table skips it.
    hooks_.storeMotor();
}

#include "moc_StandardDataPage.cpp"
