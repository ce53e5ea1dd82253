/*
 * Shows the drives of the shown motor in a grid and takes the user's edits back into the list the
 * window holds. That list stays in stored units: mSubFillDrivesGrid shows a copy converted to the
 * chosen torque unit, and mSubGetDrivesFromGrid compares the cells with such a copy, so that
 * untouched values keep their stored precision. mSubLoadDrives has to run before any edit, as it
 * fills the unit list, the drives and the copy as read. A new drive goes to the catalog at once,
 * while removals wait in a list until addEditsTo hands them over.
 */
#include "catalog/ui/DriveSetupPage.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "catalog/data/basDriveWriters.h"
#include "catalog/data/basMotorItemReaders.h"
#include "catalog/data/basNameEntries.h"
#include "catalog/ui/MotorEntryGrid.h"
#include "catalog/ui/MotorPageParts.h"
#include "common/ClsMessageSystem.h"
#include "common/UnitCodes.h"
#include "common/basCatalogLists.h"
#include "common/basGlobalFunctions.h"
#include "common/basUnitSystem.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "platform/Seams.h"

namespace {

// The grid has this many rows whatever the motor holds: a drive past the tenth stays in the list
// but is not shown, and none can be added once ten are listed.
constexpr int kDriveRows = 10;

}  // namespace

// The motor's data and the drives are kept by reference, so both must outlive the page, and an
// edit made here changes what their holder sees. The torque units and the drives are filled in
// later, by mSubLoadDrives.
DriveSetupPage::DriveSetupPage(tMotorData& motor, std::vector<tDrive>& drives,
                               RowDeleteButtons& deleteButtons, catalog_ui::MotorPageHooks hooks,
                               QWidget* parent)
    : QWidget(parent), motor_(motor), drives_(drives), hooks_(std::move(hooks)) {
    setObjectName("vseMotorData_3");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(catalog_ui::pageHeading("lblHeading_3", 118));
    layout->addWidget(catalog_ui::label("lblLabel_7", 60));
    lblLabel_8 = catalog_ui::named<QLabel>("lblLabel_8");
    QFont big = lblLabel_8->font();
    big.setPointSize(12);
    big.setBold(true);
    lblLabel_8->setFont(big);
    lblLabel_8->setStyleSheet("color: rgb(0, 0, 128);");
    lblLabel_8->setMinimumHeight(px(345));
    layout->addWidget(lblLabel_8);
    vseDrives = catalog_ui::named<QGroupBox>("vseDrives");
    vseDrives->setTitle(uiText(123));
    auto* driveList = new QVBoxLayout(vseDrives);
    auto* unitRow = new QHBoxLayout;
    unitRow->addStretch(1);
    QLabel* torqueUnit = catalog_ui::label("lblLabel_9", 125);
    torqueUnit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    unitRow->addWidget(torqueUnit);
    cboTorqueUnit = catalog_ui::named<QComboBox>("cboTorqueUnit");
    cboTorqueUnit->setMinimumWidth(px(1090));
    unitRow->addWidget(cboTorqueUnit);
    driveList->addLayout(unitRow);
    vsfDrives = new MotorEntryGrid("vsfDrives", kDriveRows, MotorEntryGrid::gridTitles(124), {0});
    // The supply voltage is volts as typed; the torques stand in the unit chosen above them.
    auto* driveCells = new CellEditDelegate(
        vsfDrives,
        [this](int, int c) -> std::optional<double> {
            // The unit is looked up each time a factor is asked for, so the delegate follows a new
            // choice in the torque unit box without being replaced. A name has no factor.
            if (c == 0) return std::nullopt;
            if (c == 1) return 1.0;
            return mnFctGetBasicUnitFactor(-1,
                                           catalog_ui::selectedUnit(*cboTorqueUnit, torqueUnits_));
        },
        [this](int r, int c, const QString& t) { driveCellEdited(r, c, t); });
    vsfDrives->moveOnEnter(*driveCells);
    vsfDrives->setItemDelegate(driveCells);
    driveList->addWidget(vsfDrives);
    layout->addWidget(vseDrives, 1);
    auto* buttons = new QHBoxLayout;
    vseSetStandard = catalog_ui::named<QPushButton>("vseSetStandard");
    vseDeleteDrive = catalog_ui::named<QPushButton>("vseDeleteDrive");
    vseDeleteDrive->setEnabled(false);
    deleteButtons.follow(*vsfDrives, *vseDeleteDrive);
    buttons->addWidget(vseSetStandard);
    buttons->addWidget(vseDeleteDrive);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    vseSetStandard->setText(uiText(122));
    vseDeleteDrive->setText(uiText(116));
    connect(cboTorqueUnit, &QComboBox::currentIndexChanged, this,
            &DriveSetupPage::torqueUnitChosen);
    connect(vseDeleteDrive, &QPushButton::clicked, this, &DriveSetupPage::deleteDrive);
    connect(vseSetStandard, &QPushButton::clicked, this, &DriveSetupPage::setAsStandard);
    applyGreyButtons({vseSetStandard, vseDeleteDrive});
}

void DriveSetupPage::addEditsTo(tMotorEdits& edits) const {
    edits.Drives = drives_;
    edits.DrivesRead = drivesRead_;
    edits.RemovedDriveIDs = removedDriveIDs_;
    edits.NewStandardDriveRow = newStandardDriveRow_;
}

void DriveSetupPage::mSubInitDrivesGrid() {
    vsfDrives->clearContents();
    for (int r = 0; r < kDriveRows; ++r)
        for (int c = 0; c < 4; ++c) vsfDrives->setCell(r, c, QString(), true);
    vsfDrives->setCurrentCell(0, 0);
}

// The list as shown is copied first, because the reading overwrites drives_ and the old order is
// needed afterwards to put the drives back in their places.
void DriveSetupPage::mSubLoadDrives(bool bLoaded) {
    if (!bLoaded) catalog_ui::fillUnitList(*cboTorqueUnit, kUnitTypeTorque, torqueUnits_);
    const tMotorNames names = hooks_.shownMotor();
    const std::vector<tDrive> shown = drives_;
    mnFctReadMotorDrives(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer, names.Family,
                         names.ProductKey, drives_);
    // Read again while the page is shown, the drives keep the places the user saw them in.
    if (bLoaded) mSubKeepShownDriveOrder(drives_, shown);
    drivesRead_ = drives_;
    mSubFillDrivesGrid();
    double voltage = 0;
    const std::string name =
        msFctGetDriveName(names.Database, gaUserDbNames, gaUserDbs, motor_.StandardDrive, voltage);
    showStandardDrive(name, voltage, false);
    const int unit = mnFctFindUnit(kUnitTypeTorque, mnFctSelectedUnit(kUnitTypeTorque),
                                   catalog_ui::systemClass());
    {
        // With the signal blocked, the call below refills the grid exactly once, whether or not
        // the index changes. A unit missing from the list falls back to the first entry, an empty
        // list to no choice.
        QSignalBlocker block(cboTorqueUnit);
        const int at = cboTorqueUnit->findText(QString::fromStdString(msFctGetUnitText(unit)),
                                               Qt::MatchExactly | Qt::MatchCaseSensitive);
        cboTorqueUnit->setCurrentIndex(at >= 0 ? at : (cboTorqueUnit->count() > 0 ? 0 : -1));
    }
    torqueUnitChosen();
    // Removals noted so far belonged to the list just replaced; kept, they would be stored along
    // with the new one.
    removedDriveIDs_.clear();
}

// With the name A and 300 volts the label reads A - 300V. A voltage of 0 gives the bare name after
// loading, but is written out after setAsStandard, which passes withZeroVoltage.
void DriveSetupPage::showStandardDrive(const std::string& name, double voltage,
                                       bool withZeroVoltage) {
    if (name.empty())
        lblLabel_8->setText("-");
    else if (voltage > 0 || withZeroVoltage)
        lblLabel_8->setText(QString::fromStdString(name + " - " + msFctFormatValue(voltage) + "V"));
    else
        lblLabel_8->setText(QString::fromStdString(name));
}

// Converts a copy, so that changing the unit back and forth adds no rounding to the stored
// torques. Where no unit is chosen the copy keeps the stored units.
std::vector<tDrive> DriveSetupPage::shownDrives() const {
    std::vector<tDrive> shown = drives_;
    const int unit = catalog_ui::selectedUnit(*cboTorqueUnit, torqueUnits_);
    if (unit > 0) mSubConvertDriveTorques(shown, unit);
    return shown;
}

void DriveSetupPage::mSubFillDrivesGrid() {
    const std::vector<tDrive> shown = shownDrives();
    for (int r = 0; r < kDriveRows; ++r) {
        const bool listed = r < static_cast<int>(shown.size());
        const tDrive* d = listed ? &shown[r] : nullptr;
        vsfDrives->setCell(r, 0, d ? QString::fromStdString(d->Name) : QString(), true);
        vsfDrives->setCell(
            r, 1, d ? QString::fromStdString(msFctFormatValue(d->SupplyVoltage)) : QString(), true);
        vsfDrives->setCell(
            r, 2, d ? QString::fromStdString(msFctFormatValue(d->RatedTorque)) : QString(), true);
        vsfDrives->setCell(
            r, 3, d ? QString::fromStdString(msFctFormatValue(d->MaxTorque)) : QString(), true);
    }
}

// The torques are shown in the unit chosen; each drive keeps the unit it is stored in.
void DriveSetupPage::torqueUnitChosen() { mSubFillDrivesGrid(); }

void DriveSetupPage::driveCellEdited(int row, int column, const QString& typed) {
    // A drive is listed and searched by its name: a name of blanks or with a control character
    // is refused, the cell keeps the name it had.
    if (column == 0 && typed != vsfDrives->cell(row, 0) && !mbFctNameAccepted(typed.toStdString()))
        return;
    if (column == 0 && mbFctDriveNameTaken(drives_, row, typed.toStdString())) {
        // The cell keeps the name it had.
        showMessage({.level = platform::kLevelWarning,
                     .textNumber = 38,
                     .extraText = typed.toStdString(),
                     .code = 2014});
        return;
    }
    const bool renamingStandard = column == 0 && vsfDrives->cell(row, 0) == lblLabel_8->text();
    // Stored before a new supply voltage reaches the stored points, so that voltage stays.
    emit driveEditing();
    QString shown = typed;
    if (column >= 1 && !typed.isEmpty()) {
        const double value = mnFctLocaleVal(typed.toStdString());
        shown = QString::fromStdString(msFctFormatValue(value));
        // A supply voltage typed as it was leaves the points' bus voltage alone.
        if (column == 1 && row < static_cast<int>(drives_.size()) &&
            shown != vsfDrives->cell(row, 1)) {
            // This goes to the catalog at once instead of waiting for the motor to be stored, and
            // only for a listed row, since a row not yet held has no drive ID.
            const tMotorNames names = hooks_.shownMotor();
            mbFctWriteBusVoltage(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                                 names.Family, names.ProductKey, value, drives_[row].ID);
        }
    }
    vsfDrives->setCell(row, column, shown, true);
    if (renamingStandard) lblLabel_8->setText(typed);
    mSubGetDrivesFromGrid();
}

// Listed rows are updated in place; a filled row beyond them is appended. Typing in the sixth row
// with two drives held thus makes a third drive, which the refill at the end shows in the third
// row.
void DriveSetupPage::mSubGetDrivesFromGrid() {
    // Taken before the loop: drives_ grows inside it, and a drive just appended must not turn a
    // later row into a listed one.
    const int held = static_cast<int>(drives_.size());
    const std::vector<tDrive> shown = shownDrives();
    const int torqueUnit = std::max(0, catalog_ui::selectedUnit(*cboTorqueUnit, torqueUnits_));
    bool appended = false;
    for (int r = 0; r < kDriveRows; ++r) {
        // A listed drive keeps every value whose cell the user left as shown; a new one is held
        // in the torque unit shown.
        const bool listed = r < held;
        tDrive taken = listed ? drives_[r] : tDrive{};
        const tDrive seen = listed ? shown[r] : tDrive{};
        if (!listed) taken.TorqueUnitID = torqueUnit;
        taken.Name = vsfDrives->cell(r, 0).toStdString();
        // Cell text is rounded, so a value is taken over only where the text differs from what was
        // shown. Were 10 Nm shown as 88.51 lb-in, reading it back would give about 10.0003 Nm and
        // change the drive unasked. The voltage has no choice of unit, hence 0 for both.
        mbFctTakeCellValue(taken.SupplyVoltage, 0, seen.SupplyVoltage, 0,
                           vsfDrives->cell(r, 1).toStdString());
        mbFctTakeCellValue(taken.RatedTorque, taken.TorqueUnitID, seen.RatedTorque, torqueUnit,
                           vsfDrives->cell(r, 2).toStdString());
        mbFctTakeCellValue(taken.MaxTorque, taken.TorqueUnitID, seen.MaxTorque, torqueUnit,
                           vsfDrives->cell(r, 3).toStdString());
        if (listed) {
            drives_[r] = taken;
            continue;
        }
        bool filled = false;
        for (int c = 0; c < 4; ++c) filled = filled || !vsfDrives->cell(r, c).isEmpty();
        if (!filled) continue;
        if (taken.Name.empty()) taken.Name = "???";
        taken.ID = -1;
        drives_.push_back(taken);
        appended = true;
    }
    if (appended) {
        const tMotorNames names = hooks_.shownMotor();
        drives_.back().ID =
            mnFctAddDrive(names.Database, gaUserDbNames, gaUserDbs, names.Manufacturer,
                          names.Family, names.ProductKey, drives_.back());
        // Stored as it stands: only later edits of it are still to be written.
        if (drives_.back().ID > 0) {
            drivesRead_.push_back(drives_.back());
            emit drivesStored();
        }
    }
    mSubFillDrivesGrid();
    if (appended) vsfDrives->moveToRowLater(std::min<int>(drives_.size(), kDriveRows) - 1);
}

// Takes the drive out of the list held; its ID is noted for the next store. A drive with an ID
// below 1 has no entry in the catalog, so there is nothing to note.
void DriveSetupPage::deleteDrive() {
    const int row = vsfDrives->currentRow();
    if (row < 0 || row >= static_cast<int>(drives_.size())) return;
    const tDrive gone = drives_[row];
    if (gone.ID >= 1) {
        removedDriveIDs_.push_back(gone.ID);
        // The motor no longer names a drive it does not have.
        if (gone.ID == motor_.StandardDrive) {
            lblLabel_8->setText("-");
            motor_.StandardDrive = 0;
        }
    }
    drives_.erase(drives_.begin() + row);
    mSubFillDrivesGrid();
    // The curve held for the drive goes with it.
    emit driveRemoved(gone.ID);
}

void DriveSetupPage::setAsStandard() {
    const int row = vsfDrives->currentRow();
    if (row < 0 || row >= static_cast<int>(drives_.size())) {
        QApplication::beep();
        return;
    }
    motor_.StandardDrive = 0;
    newStandardDriveRow_ = row;
    hooks_.storeMotor();
    for (const tDrive& d : drives_) {
        if (d.ID != motor_.StandardDrive || d.ID == 0) continue;
        showStandardDrive(d.Name, d.SupplyVoltage, true);
        return;
    }
    lblLabel_8->setText("???");
}

#include "moc_DriveSetupPage.cpp"
