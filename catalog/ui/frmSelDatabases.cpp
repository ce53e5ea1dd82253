#include "catalog/ui/frmSelDatabases.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "catalog/data/basCatalogFiles.h"
#include "catalog/data/basCatalogTree.h"
#include "catalog/ui/NameDialogParts.h"
#include "common/CatalogAccess.h"
#include "common/basCatalogLists.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "platform/ui/WindowPlacement.h"

frmSelDatabases::frmSelDatabases(QWidget* parent) : QDialog(parent) {
    using namespace catalog_ui;
    setObjectName("frmSelDatabases");
    makeFixedDialog(*this);
    setWindowTitle(uiText(17));

    for (int i = 0; i < 2; ++i) {
        lblText[i] = new QLabel(uiText(12 + i), this);
        lblText[i]->setObjectName(QString("lblText_%1").arg(i));
        lstDatabases[i] = catalogNameList(this, i, 3000, 2985);
    }
    vseCommand_0 = commandButton(this, 0, 131);
    vseCommand_2 = commandButton(this, 2, 14);
    vseCommand_3 = commandButton(this, 3, 15);
    vseCommand_4 = commandButton(this, 4, 20);

    auto* middle = new QVBoxLayout;
    middle->addWidget(logoLabel(this, 1035), 0, Qt::AlignHCenter);
    middle->addWidget(helpLabel(this));
    middle->addStretch();
    middle->addWidget(vseCommand_2);
    middle->addWidget(vseCommand_3);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblText[0], 0, 0);
    layout->addWidget(lblText[1], 0, 2);
    layout->addWidget(lstDatabases[0], 1, 0);
    layout->addLayout(middle, 1, 1);
    layout->addWidget(lstDatabases[1], 1, 2);
    layout->addWidget(vseCommand_0, 2, 0, Qt::AlignLeft);
    layout->addWidget(vseCommand_4, 2, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    applyGreyScheme(*this, {vseCommand_0, vseCommand_2, vseCommand_3, vseCommand_4},
                    {lstDatabases[0], lstDatabases[1]});
    mSubCompactDatabaseLists();

    connect(vseCommand_0, &QPushButton::clicked, this, &frmSelDatabases::cmdDone_Click);
    connect(vseCommand_2, &QPushButton::clicked, this, &frmSelDatabases::mSubAddSelectedDatabases);
    connect(vseCommand_3, &QPushButton::clicked, this,
            &frmSelDatabases::mSubRemoveSelectedDatabases);
    connect(vseCommand_4, &QPushButton::clicked, this, &frmSelDatabases::cmdNew_Click);
    connect(lstDatabases[0], &QListWidget::itemDoubleClicked, this,
            &frmSelDatabases::mSubAddSelectedDatabases);
    connect(lstDatabases[1], &QListWidget::itemDoubleClicked, this,
            &frmSelDatabases::mSubRemoveSelectedDatabases);
    adjustSize();
    platform::centreOnScreen(*this);
}

void frmSelDatabases::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!firstActivation_) return;
    catalog_access::WaitCursor wait;
    mSubFillDatabaseLists();
    firstActivation_ = false;
}

void frmSelDatabases::mSubFillDatabaseLists() {
    for (QListWidget* list : lstDatabases) list->clear();
    for (const std::string& name : maFctUnregisteredDatabaseFiles())
        lstDatabases[0]->addItem(QString::fromStdString(name));
    for (const std::string& name : maFctRegisteredDatabaseFiles())
        lstDatabases[1]->addItem(QString::fromStdString(name));
}

void frmSelDatabases::mSubAddSelectedDatabases() {
    bool added = false;
    for (const std::string& name : selectedListNames(*lstDatabases[0])) {
        const std::size_t before = maFctRegisteredDatabaseFiles().size();
        mSubRegisterDatabaseFile(name);
        added |= maFctRegisteredDatabaseFiles().size() != before;
    }
    if (added) mSubFillDatabaseLists();
}

void frmSelDatabases::mSubRemoveSelectedDatabases() {
    bool removed = false;
    for (const std::string& name : selectedListNames(*lstDatabases[1]))
        removed |= mbFctUnregisterDatabaseFile(name);
    if (removed) mSubFillDatabaseLists();
}

void frmSelDatabases::cmdNew_Click() {
    std::string file;
    if (mbFctCreateDatabase(file)) mSubFillDatabaseLists();
}

void frmSelDatabases::cmdDone_Click() {
    mnFctReloadCatalogs();
    mSubFillTree();
    accept();
}

#include "moc_frmSelDatabases.cpp"
