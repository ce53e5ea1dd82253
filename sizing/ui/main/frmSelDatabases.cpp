#include "sizing/ui/main/frmSelDatabases.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/basCatalogLists.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Seams.h"
#include "platform/ui/WindowPlacement.h"
#include "sizing/foundation/basCatalogRegistrations.h"
#include "sizing/foundation/basVBHTML.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/select/frmSelect.h"

namespace {

constexpr int kCatalogListLogoSize = 64;

}  // namespace

frmSelDatabases::frmSelDatabases(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("frmSelDatabases");
    setWindowTitle(uiText(375));
    setWindowIcon(programIcon());

    auto* layout = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        auto* lblText = new QLabel(uiText(378 + i), this);
        lblText->setObjectName(QStringLiteral("lblText_%1").arg(i));
        lstDatabases[static_cast<std::size_t>(i)] = catalogNameList(this, i, 2500, 2800);
        layout->addWidget(lblText, 0, i * 2);
        layout->addWidget(lstDatabases[static_cast<std::size_t>(i)], 1, i * 2);
    }
    const std::array<std::pair<int, int>, 3> buttons{{{0, 108}, {2, 376}, {3, 377}}};
    for (const auto& [index, caption] : buttons) {
        auto* button = new QPushButton(uiText(caption), this);
        button->setObjectName(QStringLiteral("cmdCommand_%1").arg(index));
        button->setAutoDefault(false);
        cmdCommand[static_cast<std::size_t>(index)] = button;
    }
    setCommonMinimumSize({cmdCommand[0], cmdCommand[2], cmdCommand[3]}, 1215, 390);
    auto* lblHelp = new QLabel(uiText(245), this);
    lblHelp->setObjectName("lblHelp");
    lblHelp->setAlignment(Qt::AlignCenter);
    lblHelp->setWordWrap(true);

    auto* middle = new QVBoxLayout;
    middle->addWidget(pictureLabel(programLogo(kCatalogListLogoSize), "imgLogo", this), 0,
                      Qt::AlignHCenter);
    middle->addWidget(lblHelp);
    middle->addStretch();
    middle->addWidget(cmdCommand[2]);
    middle->addWidget(cmdCommand[3]);
    middle->addStretch();
    middle->addWidget(cmdCommand[0]);
    layout->addLayout(middle, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    applyGreyScheme(*this, {cmdCommand[0], cmdCommand[2], cmdCommand[3]},
                    {lstDatabases[0], lstDatabases[1]});
    // Registered catalogs whose file has gone are dropped before anything is listed.
    mSubCompactDatabaseLists();

    connect(cmdCommand[0], &QPushButton::clicked, this, &frmSelDatabases::cmdDone_Click);
    connect(cmdCommand[2], &QPushButton::clicked, this, &frmSelDatabases::mSubAddSelectedDatabases);
    connect(cmdCommand[3], &QPushButton::clicked, this,
            &frmSelDatabases::mSubRemoveSelectedDatabases);
    connect(lstDatabases[0], &QListWidget::itemDoubleClicked, this,
            &frmSelDatabases::mSubAddSelectedDatabases);
    connect(lstDatabases[1], &QListWidget::itemDoubleClicked, this,
            &frmSelDatabases::mSubRemoveSelectedDatabases);
}

void frmSelDatabases::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform::centreOnScreen(*this);
    if (firstActivation_) {
        platform::setMousePointer(platform::kPointerHourglass);
        platform::doEvents();
        mSubFillDatabaseLists();
        firstActivation_ = false;
    }
    platform::setMousePointer(platform::kPointerDefault);
}

void frmSelDatabases::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        mSubShowHelpTopic("AddRemoveDatabases.htm");
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmSelDatabases::mSubFillDatabaseLists() {
    for (QListWidget* list : lstDatabases) list->clear();
    for (const std::string& name : maFctAvailableCatalogFiles())
        lstDatabases[0]->addItem(QString::fromStdString(name));
    for (const std::string& name : maFctRegisteredDatabaseFiles())
        lstDatabases[1]->addItem(QString::fromStdString(name));
}

void frmSelDatabases::mSubAddSelectedDatabases() {
    // Before the first axis has its windows, adding reopens the catalogs at once.
    const bool axisOpened = gaSelectFormClosed.size() > 1;
    const std::vector<std::string> files = selectedListNames(*lstDatabases[0]);
    if (mnFctAddCatalogFiles(files, axisOpened) == 0) return;
    if (axisOpened) {
        for (const std::string& file : files)
            if (std::find(addedLater_.begin(), addedLater_.end(), file) == addedLater_.end())
                addedLater_.push_back(file);
    }
    mSubFillDatabaseLists();
}

void frmSelDatabases::mSubRemoveSelectedDatabases() {
    if (mnFctRemoveCatalogFiles(selectedListNames(*lstDatabases[1])) > 0) mSubFillDatabaseLists();
}

void frmSelDatabases::cmdDone_Click() {
    mSubReopenCatalogs();
    // A catalog registered to be searched is searched, as one registered before any axis is.
    mSubRegisterCatalogManufacturers(addedLater_);
    addedLater_.clear();
    for (std::size_t slot = 1; slot < gaSelectFormClosed.size(); ++slot) {
        if (gaSelectFormClosed[slot]) continue;
        if (auto* window = qobject_cast<frmSelect*>(
                axisWindow(AxisWindowKind::Select, static_cast<int>(slot))))
            window->mSubUpdateAccessMethodsScreen(false);
    }
    accept();
}

#include "moc_frmSelDatabases.cpp"
