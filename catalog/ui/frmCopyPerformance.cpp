/*
 * Keeps curve_ in step with three dependent lists, so that the curve is ready before Okay is
 * pressed. A new family refills the product keys, a new product key refills the drives, and both
 * paths end in readCurve, as does a choice of drive. The steps follow one another through the
 * lists' change signals; where a list stays empty no signal comes, and the next step is called
 * directly. Signals are blocked while a list is filled, so that a half-filled list starts no read.
 */
#include "catalog/ui/frmCopyPerformance.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "catalog/data/basMotorItemReaders.h"
#include "common/basCatalogLookups.h"
#include "common/basGlobalFunctions.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"

frmCopyPerformance::frmCopyPerformance(const CurveCopyScope& scope, QWidget* parent)
    : QDialog(parent),
      sourceDatabase_(scope.database),
      sourceManufacturer_(scope.manufacturer),
      sourceManufacturerID_(scope.manufacturerID),
      sourceFamilyNames_(scope.familyNames),
      sourceFamilyIDs_(scope.familyIDs),
      peakCurve_(scope.peakCurve) {
    setObjectName("frmCopyPerformance");
    setWindowTitle("Copy Performance Profile From...");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    auto* layout = new QGridLayout(this);
    const char* captions[] = {"Motor Family", "Product Key", "Drive"};
    // Addresses of the members, so that the loop can create each list in place. The arrays share
    // one order: position 2 is the drive, whose label productKeyChosen disables.
    QComboBox** lists[] = {&cboProductFamily, &cboProductKey, &cboDrives};
    const char* names[] = {"cboProductFamily", "cboProductKey", "cboDrives"};
    for (int i = 0; i < 3; ++i) {
        lblMotor[i] = new QLabel(captions[i]);
        lblMotor[i]->setObjectName(("lblMotor_" + std::to_string(i)).c_str());
        *lists[i] = new QComboBox;
        (*lists[i])->setObjectName(names[i]);
        (*lists[i])->setMinimumWidth(px(2655));
        layout->addWidget(lblMotor[i], 2 * i, 0);
        layout->addWidget(*lists[i], 2 * i + 1, 0);
    }
    cmdCancel = new QPushButton("Cancel");
    cmdCancel->setObjectName("cmdCancel");
    cmdOkay = new QPushButton("Okay");
    cmdOkay->setObjectName("cmdOkay");
    cmdOkay->setDefault(true);
    layout->addWidget(cmdCancel, 3, 1);
    layout->addWidget(cmdOkay, 4, 1);
    layout->setColumnStretch(0, 1);
    applyGreyScheme(*this, {cmdOkay, cmdCancel}, {});

    // Connected before the families are filled, because selecting the first family below relies on
    // these signals to fill the other lists.
    connect(cboProductFamily, &QComboBox::currentIndexChanged, this,
            &frmCopyPerformance::familyChosen);
    connect(cboProductKey, &QComboBox::currentIndexChanged, this,
            &frmCopyPerformance::productKeyChosen);
    connect(cboDrives, &QComboBox::currentIndexChanged, this, &frmCopyPerformance::driveChosen);
    // Okay reads nothing itself. curve_ is filled after Cancel too, so the caller must go by the
    // dialog's result.
    connect(cmdOkay, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    const int position = scope.familyIndex;
    {
        QSignalBlocker block(cboProductFamily);
        for (const std::string& family : sourceFamilyNames_)
            cboProductFamily->addItem(QString::fromStdString(family));
        // Adding the first item selects it. Without going back to -1, selecting position 0 would
        // be no change and familyChosen would not run.
        cboProductFamily->setCurrentIndex(-1);
    }
    cboProductFamily->setCurrentIndex(position);
    // Selecting -1 again emits nothing, so the lists below are set up by a direct call.
    if (position < 0) familyChosen();
    openAtMinimumSize(*this, 5265, 2655);
}

void frmCopyPerformance::familyChosen() {
    // On true, selecting the first key has already run productKeyChosen through its signal; a
    // second call would read everything twice.
    if (!mbFctFillSourceProductKeys()) productKeyChosen();
}

bool frmCopyPerformance::mbFctFillSourceProductKeys() {
    {
        // Emptied before the family is checked, so that without a valid family no key of an
        // earlier one stays on offer.
        QSignalBlocker block(cboProductKey);
        cboProductKey->clear();
    }
    const int family = cboProductFamily->currentIndex();
    if (family < 0 || family >= static_cast<int>(sourceFamilyIDs_.size())) return false;
    mnFctReadMotors(sourceDatabase_, gaUserDbNames, gaUserDbs, sourceManufacturerID_,
                    sourceFamilyIDs_[family], sourceProductKeys_, sourceProductKeyIDs_);
    {
        QSignalBlocker block(cboProductKey);
        for (const std::string& key : sourceProductKeys_)
            cboProductKey->addItem(QString::fromStdString(key));
        cboProductKey->setCurrentIndex(-1);
    }
    if (sourceProductKeys_.empty()) return false;
    cboProductKey->setCurrentIndex(0);
    return true;
}

void frmCopyPerformance::productKeyChosen() {
    const std::string family = cboProductFamily->currentText().toStdString();
    const std::string key = cboProductKey->currentText().toStdString();
    mnFctReadMotorDrives(sourceDatabase_, gaUserDbNames, gaUserDbs, sourceManufacturer_, family,
                         key, sourceDrives_);
    {
        QSignalBlocker block(cboDrives);
        cboDrives->clear();
        for (const tDrive& d : sourceDrives_)
            cboDrives->addItem(
                QString::fromStdString(d.Name + " - " + msFctFormatValue(d.SupplyVoltage) + " V"));
        // Still under the block: the curve of this first drive is read once, at the end of the
        // method, and not by driveChosen as well.
        if (cboDrives->count() > 0) cboDrives->setCurrentIndex(0);
    }
    const bool drives = !sourceDrives_.empty();
    cboDrives->setEnabled(drives);
    lblMotor[2]->setEnabled(drives);
    // Without drives the curve is asked for with drive ID 0.
    readCurve(drives ? sourceDrives_[0].ID : 0);
}

void frmCopyPerformance::driveChosen() {
    // The curve offered is the one of the drive the list shows.
    const int at = cboDrives->currentIndex();
    if (at >= 0 && at < static_cast<int>(sourceDrives_.size())) readCurve(sourceDrives_[at].ID);
}

// Takes family and key from the texts the lists show, so both must be set before the call.
void frmCopyPerformance::readCurve(int driveId) {
    mnFctReadMotorPerformance(sourceDatabase_, gaUserDbNames, gaUserDbs, sourceManufacturer_,
                              cboProductFamily->currentText().toStdString(),
                              cboProductKey->currentText().toStdString(), curve_, peakCurve_,
                              driveId);
}

#include "moc_frmCopyPerformance.cpp"
