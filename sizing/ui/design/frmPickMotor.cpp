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
#include "common/basUserCatalogLists.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/ui/QtPlatform.h"

namespace {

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
    setWindowTitle(uiText(466));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    cboDatabase = pickList("cboDatabase", this);
    cboManufacturer = pickList("cboManufacturer", this);
    cboProductFamily = pickList("cboProductFamily", this);
    lstMotors = new QListWidget(this);
    lstMotors->setObjectName("lstMotors");
    QPalette listColours = lstMotors->palette();
    listColours.setColor(QPalette::Text, QColor(0, 0, 128));
    lstMotors->setPalette(listColours);

    auto* lists = new QGridLayout;
    const int labels[] = {635, 261, 437, 262};
    QWidget* controls[] = {cboDatabase, cboManufacturer, cboProductFamily, lstMotors};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(uiText(labels[i]), this);
        label->setObjectName(QStringLiteral("lblLabel_%1").arg(i));
        lists->addWidget(label, i * 2, 0);
        lists->addWidget(controls[i], i * 2 + 1, 0);
    }
    lists->setRowStretch(7, 1);

    cmdCommand_0 = new QPushButton(uiText(19), this);
    cmdCommand_0->setObjectName("cmdCommand_0");
    cmdCommand_0->setDefault(true);
    cmdCommand_1 = new QPushButton(uiText(20), this);
    cmdCommand_1->setObjectName("cmdCommand_1");
    auto* help = new QLabel(uiText(245), this);
    help->setObjectName("lblHelp");
    help->setAlignment(Qt::AlignCenter);

    auto* side = new QVBoxLayout;
    side->addWidget(pictureLabel(programLogo(px(1200)), "imgLogo", this), 0, Qt::AlignHCenter);
    side->addStretch(1);
    side->addWidget(help);
    side->addWidget(cmdCommand_0);
    side->addWidget(cmdCommand_1);
    setCommonMinimumSize({cmdCommand_0, cmdCommand_1}, 1215, 375);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(side);
    applyGreyScheme(*this, {cmdCommand_0, cmdCommand_1}, {lstMotors});

    connect(cboDatabase, &QComboBox::activated, this, [this] {
        if (firstActivation_) return;
        fillManufacturers();
    });
    connect(cboManufacturer, &QComboBox::activated, this, [this] {
        if (firstActivation_) return;
        fillFamilies();
    });
    connect(cboProductFamily, &QComboBox::activated, this, [this] {
        if (firstActivation_) return;
        fillMotors();
    });
    connect(cmdCommand_0, &QPushButton::clicked, this, &frmPickMotor::pickAndClose);
    connect(lstMotors, &QListWidget::itemDoubleClicked, this, &frmPickMotor::pickAndClose);
    // Escape and Cancel leave the axis motor alone: only OK replaces it.
    connect(cmdCommand_1, &QPushButton::clicked, this, &QDialog::reject);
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
    cboDatabase->clear();
    QStringList names;
    for (const std::string& name : gaUserDbNames) names << QString::fromStdString(name);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    cboDatabase->addItems(names);
    if (cboDatabase->count() > 0) cboDatabase->setCurrentIndex(0);
    fillManufacturers();
}

void frmPickMotor::fillManufacturers() {
    cboManufacturer->clear();
    std::vector<std::string> names;
    mnFctReadManufacturers(chosen(*cboDatabase), gaUserDbNames, gaUserDbs, names, manufacturerIDs_);
    fillCombo(*cboManufacturer, names);
    fillFamilies();
}

void frmPickMotor::fillFamilies() {
    cboProductFamily->clear();
    const int manufacturer = cboManufacturer->currentIndex();
    if (cboManufacturer->count() > 0 && manufacturer >= 0 &&
        manufacturer < static_cast<int>(manufacturerIDs_.size())) {
        std::vector<std::string> names;
        mnFctReadFamilies(chosen(*cboDatabase), gaUserDbNames, gaUserDbs,
                          manufacturerIDs_[static_cast<std::size_t>(manufacturer)], names,
                          familyIDs_);
        fillCombo(*cboProductFamily, names);
    }
    fillMotors();
}

void frmPickMotor::fillMotors() {
    lstMotors->clear();
    const int manufacturer = cboManufacturer->currentIndex();
    const int family = cboProductFamily->currentIndex();
    if (cboManufacturer->count() == 0 || cboProductFamily->count() == 0) return;
    if (manufacturer < 0 || manufacturer >= static_cast<int>(manufacturerIDs_.size())) return;
    if (family < 0 || family >= static_cast<int>(familyIDs_.size())) return;
    std::vector<std::string> keys;
    std::vector<int> ids;
    mnFctReadMotors(chosen(*cboDatabase), gaUserDbNames, gaUserDbs,
                    manufacturerIDs_[static_cast<std::size_t>(manufacturer)],
                    familyIDs_[static_cast<std::size_t>(family)], keys, ids);
    for (const std::string& key : keys) lstMotors->addItem(QString::fromStdString(key));
    if (lstMotors->count() > 0) lstMotors->setCurrentRow(0);
}

std::optional<PickedMotor> frmPickMotor::pick(QWidget* parent) {
    frmPickMotor dialog(parent);
    platform::runModalDialog(dialog);
    return dialog.picked();
}

void frmPickMotor::pickAndClose() {
    const QListWidgetItem* motor = lstMotors->currentItem();
    // OK without a motor in the list closes the dialog as Cancel would.
    if (motor != nullptr && !motor->text().isEmpty()) {
        PickedMotor picked;
        picked.database = chosen(*cboDatabase);
        picked.manufacturer = chosen(*cboManufacturer);
        picked.family = chosen(*cboProductFamily);
        picked.productKey = motor->text().toStdString();
        picked.motorTypeID = mnFctGetFamilyMotorType(picked.database, gaUserDbNames, gaUserDbs,
                                                     picked.manufacturer, picked.family);
        picked_ = picked;
    }
    accept();
}

#include "moc_frmPickMotor.cpp"
