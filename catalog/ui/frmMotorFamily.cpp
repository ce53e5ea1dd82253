#include "catalog/ui/frmMotorFamily.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "catalog/ui/NameDialogParts.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "platform/ui/QtPlatform.h"
#include "platform/ui/WindowPlacement.h"

const std::array<int, 9> kMotorFamilyTypes = {10, 11, 18, 13, 12, 14, 15, 16, 17};

namespace {

constexpr std::array<int, 9> kMotorTypeTexts = {144, 145, 164, 147, 146, 148, 149, 150, 151};
// Older catalogs name direct drive motors 200; the dialog shows them as direct drives.
constexpr int kOldDirectDrive = 200;

}  // namespace

frmMotorFamily::frmMotorFamily(const FamilyEntry& shown, bool bNewEntry, QWidget* parent)
    : QDialog(parent), entry_(shown) {
    using namespace catalog_ui;
    setObjectName("frmMotorFamily");
    makeFixedDialog(*this);

    lblDatabase = new QLabel(uiText(90), this);
    lblDatabase->setObjectName("lblDatabase");
    txtDatabase = nameBox(this);
    fraFrame = new QGroupBox(uiText(143), this);
    fraFrame->setObjectName("fraFrame");
    auto* options = new QVBoxLayout(fraFrame);
    for (size_t i = 0; i < optMotorType.size(); ++i) {
        optMotorType[i] = new QRadioButton(uiText(kMotorTypeTexts[i]), fraFrame);
        optMotorType[i]->setObjectName(QString("optMotorType_%1").arg(i));
        options->addWidget(optMotorType[i]);
    }
    optMotorType[0]->setChecked(true);
    vseCommand_0 = commandButton(this, 0, 6);
    vseCommand_1 = commandButton(this, 1, 16);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblDatabase, 0, 0);
    layout->addWidget(txtDatabase, 1, 0);
    layout->addWidget(fraFrame, 2, 0, 4, 1);
    layout->addWidget(logoLabel(this, 1035), 0, 1, 3, 1, Qt::AlignTop | Qt::AlignHCenter);
    layout->addWidget(helpLabel(this), 3, 1);
    layout->addWidget(vseCommand_1, 4, 1);
    layout->addWidget(vseCommand_0, 5, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    applyGreyScheme(*this, {vseCommand_0, vseCommand_1}, {});
    if (mbFctUseGreyScheme()) {
        paintBackground(*fraFrame, kGreyWindow);
        for (QRadioButton* option : optMotorType) paintBackground(*option, kGreyWindow);
    }
    setWindowTitle(uiText(bNewEntry ? 89 : 154));
    chosenMotorType_ = shown.motorType;
    for (size_t i = 0; i < optMotorType.size(); ++i)
        connect(optMotorType[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optMotorType_Click(static_cast<int>(i));
        });
    // Selecting the option runs its choice, so a family of the older type comes out as 17; a
    // type without an option leaves option 0 marked and is handed back unchanged.
    const int shownType = shown.motorType == kOldDirectDrive ? 17 : shown.motorType;
    for (size_t i = 0; i < kMotorFamilyTypes.size(); ++i)
        if (kMotorFamilyTypes[i] == shownType) optMotorType[i]->setChecked(true);
    if (!shown.name.empty()) txtDatabase->setText(QString::fromStdString(shown.name));

    connect(vseCommand_0, &QPushButton::clicked, this, &frmMotorFamily::cmdOkay_Click);
    connect(vseCommand_1, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
    platform::centreOnScreen(*this);
}

void frmMotorFamily::optMotorType_Click(int index) {
    chosenMotorType_ = kMotorFamilyTypes[static_cast<size_t>(index)];
}

void frmMotorFamily::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtDatabase->setFocus();
    txtDatabase->selectAll();
}

void frmMotorFamily::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOkay_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

FamilyEntry frmMotorFamily::ask(const FamilyEntry& shown, bool bNewEntry, QWidget* parent) {
    frmMotorFamily dialog(shown, bNewEntry, parent);
    platform::runModalDialog(dialog);
    return dialog.entry();
}

void frmMotorFamily::cmdOkay_Click() {
    // Blanks name no family: the dialog stays open for a name or Cancel.
    const std::optional<std::string> name = catalog_ui::typedName(*txtDatabase);
    if (!name) return;
    entry_.name = *name;
    entry_.motorType = chosenMotorType_;
    accept();
}

#include "moc_frmMotorFamily.cpp"
