#include "sizing/ui/design/frmPickMotor.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/basCatalogLists.h"
#include "common/basCatalogLookups.h"
#include "common/basResText.h"
#include "common/basUserCatalogLists.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/ui/QtPlatform.h"

namespace {

QString resText(int number) { return uiText(msFctResText(number)); }

QComboBox* pickList(const char* name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setMinimumWidth(px(3000));
    return list;
}

// The entries of a list as read.
void fillCombo(QComboBox& combo, const std::vector<std::string>& names) {
    for (const std::string& name : names) combo.addItem(QString::fromStdString(name));
    if (combo.count() > 0) combo.setCurrentIndex(0);
}

std::string chosen(const QComboBox& combo) { return combo.currentText().toStdString(); }

}  // namespace

frmPickMotor::frmPickMotor(QWidget* parent) : QDialog(parent) {
    setObjectName("frmPickMotor");
    setWindowTitle(resText(466));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    cboDatabase_ = pickList("cboDatabase", this);
    cboManufacturer_ = pickList("cboManufacturer", this);
    cboProductFamily_ = pickList("cboProductFamily", this);
    lstMotors_ = new QListWidget(this);
    lstMotors_->setObjectName("lstMotors");
    QPalette listColours = lstMotors_->palette();
    listColours.setColor(QPalette::Text, QColor(0, 0, 128));
    lstMotors_->setPalette(listColours);

    auto* lists = new QGridLayout;
    const int labels[] = {635, 261, 437, 262};
    QWidget* controls[] = {cboDatabase_, cboManufacturer_, cboProductFamily_, lstMotors_};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(resText(labels[i]), this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(i));
        lists->addWidget(label, i * 2, 0);
        lists->addWidget(controls[i], i * 2 + 1, 0);
    }
    lists->setRowStretch(7, 1);

    cmdOkay_ = new QPushButton(resText(19), this);
    cmdOkay_->setObjectName("cmdCommand_0");
    cmdOkay_->setDefault(true);
    cmdCancel_ = new QPushButton(resText(20), this);
    cmdCancel_->setObjectName("cmdCommand_1");
    auto* help = new QLabel(resText(245), this);
    help->setObjectName("lblHelp");
    help->setAlignment(Qt::AlignCenter);

    auto* side = new QVBoxLayout;
    side->addWidget(pictureLabel(programLogo(px(1200)), "imgLogo", this), 0, Qt::AlignHCenter);
    side->addStretch(1);
    side->addWidget(help);
    side->addWidget(cmdOkay_);
    side->addWidget(cmdCancel_);
    setCommonMinimumSize({cmdOkay_, cmdCancel_}, 1215, 375);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(side);
    applyGreyScheme(*this, {cmdOkay_, cmdCancel_}, {lstMotors_});

    connect(cboDatabase_, &QComboBox::activated, this, [this] {
        if (firstActivation_) return;
        fillManufacturers();
    });
    connect(cboManufacturer_, &QComboBox::activated, this, [this] {
        if (firstActivation_) return;
        fillFamilies();
    });
    connect(cboProductFamily_, &QComboBox::activated, this, [this] {
        if (firstActivation_) return;
        fillMotors();
    });
    connect(cmdOkay_, &QPushButton::clicked, this, &frmPickMotor::pickAndClose);
    connect(lstMotors_, &QListWidget::itemDoubleClicked, this, &frmPickMotor::pickAndClose);
    // Escape and Cancel leave the axis motor alone: only OK replaces it.
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPickMotor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!firstActivation_) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fillCatalogs();
    firstActivation_ = false;
    QApplication::restoreOverrideCursor();
}

void frmPickMotor::fillCatalogs() {
    cboDatabase_->clear();
    QStringList names;
    for (const std::string& name : gaUserDbNames) names << QString::fromStdString(name);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    cboDatabase_->addItems(names);
    if (cboDatabase_->count() > 0) cboDatabase_->setCurrentIndex(0);
    fillManufacturers();
}

void frmPickMotor::fillManufacturers() {
    cboManufacturer_->clear();
    std::vector<std::string> names;
    mnFctReadManufacturers(chosen(*cboDatabase_), gaUserDbNames, gaUserDbs, names,
                           manufacturerIDs_);
    fillCombo(*cboManufacturer_, names);
    fillFamilies();
}

void frmPickMotor::fillFamilies() {
    cboProductFamily_->clear();
    const int manufacturer = cboManufacturer_->currentIndex();
    if (cboManufacturer_->count() > 0 && manufacturer >= 0 &&
        manufacturer < static_cast<int>(manufacturerIDs_.size())) {
        std::vector<std::string> names;
        mnFctReadFamilies(chosen(*cboDatabase_), gaUserDbNames, gaUserDbs,
                          manufacturerIDs_[static_cast<std::size_t>(manufacturer)], names,
                          familyIDs_);
        fillCombo(*cboProductFamily_, names);
    }
    fillMotors();
}

void frmPickMotor::fillMotors() {
    lstMotors_->clear();
    const int manufacturer = cboManufacturer_->currentIndex();
    const int family = cboProductFamily_->currentIndex();
    if (cboManufacturer_->count() == 0 || cboProductFamily_->count() == 0) return;
    if (manufacturer < 0 || manufacturer >= static_cast<int>(manufacturerIDs_.size())) return;
    if (family < 0 || family >= static_cast<int>(familyIDs_.size())) return;
    std::vector<std::string> keys;
    std::vector<int> ids;
    mnFctReadMotors(chosen(*cboDatabase_), gaUserDbNames, gaUserDbs,
                    manufacturerIDs_[static_cast<std::size_t>(manufacturer)],
                    familyIDs_[static_cast<std::size_t>(family)], keys, ids);
    for (const std::string& key : keys) lstMotors_->addItem(QString::fromStdString(key));
    if (lstMotors_->count() > 0) lstMotors_->setCurrentRow(0);
}

std::optional<PickedMotor> frmPickMotor::pick(QWidget* parent) {
    frmPickMotor dialog(parent);
    platform::runModalDialog(dialog);
    return dialog.picked();
}

void frmPickMotor::pickAndClose() {
    const QListWidgetItem* motor = lstMotors_->currentItem();
    // OK without a motor in the list closes the dialog as Cancel would.
    if (motor != nullptr && !motor->text().isEmpty()) {
        PickedMotor picked;
        picked.database = chosen(*cboDatabase_);
        picked.manufacturer = chosen(*cboManufacturer_);
        picked.family = chosen(*cboProductFamily_);
        picked.productKey = motor->text().toStdString();
        picked.motorTypeID = mnFctGetFamilyMotorType(picked.database, gaUserDbNames, gaUserDbs,
                                                     picked.manufacturer, picked.family);
        picked_ = picked;
    }
    accept();
}
