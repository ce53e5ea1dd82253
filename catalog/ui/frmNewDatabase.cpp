#include "catalog/ui/frmNewDatabase.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/ui/NameDialogParts.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "platform/ui/QtPlatform.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// Caption and prompt texts by what is asked for; 0 keeps the designed empty text.
struct NameKindTexts {
    int caption;
    int prompt;
};

NameKindTexts textsOf(int kind, bool newEntry) {
    switch (kind) {
        case kNameOfCatalog:
            return {21, 22};
        case kNameOfManufacturer:
            return {newEntry ? 87 : 153, 88};
        case kNameOfProductKey:
            return {newEntry ? 102 : 158, 103};
        default:
            return {0, 0};
    }
}

}  // namespace

frmNewDatabase::frmNewDatabase(int kind, const std::string& shown, bool bNewEntry, QWidget* parent)
    : QDialog(parent), entry_{true, shown} {
    using namespace catalog_ui;
    setObjectName("frmNewDatabase");
    makeFixedDialog(*this);

    lblDatabase = new QLabel(this);
    lblDatabase->setObjectName("lblDatabase");
    txtDatabase = nameBox(this);
    vseCommand_0 = commandButton(this, 0, 6);
    vseCommand_1 = commandButton(this, 1, 16);

    auto* layout = new QGridLayout(this);
    layout->addWidget(helpLabel(this), 0, 0);
    layout->addWidget(vseCommand_1, 1, 0);
    layout->addWidget(vseCommand_0, 2, 0);
    auto* entry = new QVBoxLayout;
    entry->addStretch();
    entry->addWidget(lblDatabase);
    entry->addWidget(txtDatabase);
    entry->addStretch();
    layout->addLayout(entry, 0, 1, 3, 1);
    layout->addWidget(logoLabel(this, 1035), 0, 2, 3, 1, Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    applyGreyScheme(*this, {vseCommand_0, vseCommand_1}, {});
    const NameKindTexts texts = textsOf(kind, bNewEntry);
    if (texts.caption) setWindowTitle(uiText(texts.caption));
    if (texts.prompt) lblDatabase->setText(uiText(texts.prompt));
    if (!shown.empty()) txtDatabase->setText(QString::fromStdString(shown));

    connect(vseCommand_0, &QPushButton::clicked, this, &frmNewDatabase::cmdOkay_Click);
    connect(vseCommand_1, &QPushButton::clicked, this, &frmNewDatabase::cmdCancel_Click);
    adjustSize();
    platform::centreOnScreen(*this);
}

void frmNewDatabase::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    txtDatabase->setFocus();
    txtDatabase->selectAll();
}

void frmNewDatabase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdOkay_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

NameEntry frmNewDatabase::ask(int kind, const std::string& shown, bool bNewEntry) {
    frmNewDatabase dialog(kind, shown, bNewEntry);
    platform::runModalDialog(dialog);
    return dialog.entry();
}

void frmNewDatabase::cmdOkay_Click() {
    // Blanks name nothing: the dialog stays open for a name or Cancel.
    const std::optional<std::string> name = catalog_ui::typedName(*txtDatabase);
    if (!name) return;
    entry_.okay = true;
    entry_.name = *name;
    accept();
}

void frmNewDatabase::cmdCancel_Click() {
    entry_.okay = false;
    reject();
}

#include "moc_frmNewDatabase.cpp"
