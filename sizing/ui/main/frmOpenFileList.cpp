#include "sizing/ui/main/frmOpenFileList.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/basGlobalFunctions.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Seams.h"
#include "platform/ui/WindowPlacement.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basVBHTML.h"

namespace {

constexpr int kShownPathLength = 60;
constexpr int kFileListLogoSize = 64;
const QColor kStartDialogGrey(230, 230, 230);

}  // namespace

frmOpenFileList::frmOpenFileList(ChoiceReport report, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      report_(std::move(report)) {
    setObjectName("frmOpenFileList");
    setWindowTitle(uiText(446));
    setWindowIcon(programIcon());

    lstFiles = new QListWidget(this);
    lstFiles->setObjectName("lstFiles");
    lstFiles->setMinimumSize(px(5400), px(2200));
    auto* imgLogo = new QLabel(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(programLogo(kFileListLogoSize));
    imgLogo->setAlignment(Qt::AlignCenter);
    auto* lblHelp = new QLabel(uiText(245), this);
    lblHelp->setObjectName("lblHelp");
    lblHelp->setAlignment(Qt::AlignCenter);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(imgLogo);
    constexpr std::array kButtonTexts{19, 464, 325};
    for (std::size_t i = 0; i < cmdCommand.size(); ++i) {
        cmdCommand[i] = new QPushButton(uiText(kButtonTexts[i]), this);
        cmdCommand[i]->setObjectName(QStringLiteral("cmdCommand_%1").arg(i));
        buttons->addWidget(cmdCommand[i]);
        connect(cmdCommand[i], &QPushButton::clicked, this,
                [this, i] { cmdCommand_Click(static_cast<int>(i)); });
    }
    buttons->addStretch();
    buttons->addWidget(lblHelp);
    cmdCommand[0]->setDefault(true);
    cmdCommand[0]->setEnabled(false);

    auto* whole = new QHBoxLayout(this);
    whole->addWidget(lstFiles, 1);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    connect(lstFiles, &QListWidget::itemDoubleClicked, this, [this] { cmdCommand_Click(0); });

    if (mbFctUseGreyScheme()) {
        paintBackground(*this, kStartDialogGrey);
        for (QPushButton* button : cmdCommand) paintBackground(*button, kGreyButton);
        paintBackground(*lstFiles, kGreyFramed);
    }
}

void frmOpenFileList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform::centreOnScreen(*this);
    if (firstActivation_) {
        platform::setMousePointer(platform::kPointerHourglass);
        platform::doEvents();
        mSubFillRecentFileList();
        platform::doEvents();
        firstActivation_ = false;
    }
    platform::setMousePointer(platform::kPointerDefault);
    cmdCommand[0]->setEnabled(lstFiles->count() > 0);
}

void frmOpenFileList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        mSubShowHelpTopic("SetUpAnApplication.htm");
        return;
    }
    if (event->key() == Qt::Key_Escape) return;  // the dialog closes only through its buttons
    QDialog::keyPressEvent(event);
}

void frmOpenFileList::mSubFillRecentFileList() {
    lstFiles->clear();
    for (const std::string& file : gaRecentFiles) {
        // The list position of an entry is its index in the recent list: stop at the first gap.
        if (file.empty()) break;
        int maxLength = kShownPathLength;
        lstFiles->addItem(QString::fromStdString(msFctShortenPath(file, maxLength)));
    }
    if (lstFiles->count() > 0) {
        lstFiles->setCurrentRow(0);
        return;
    }
    cmdCommand[0]->setEnabled(false);
    cmdCommand[0]->setDefault(false);
    cmdCommand[1]->setDefault(true);
    cmdCommand[1]->setFocus();
}

void frmOpenFileList::cmdCommand_Click(int index) {
    switch (index) {
        case 0: {
            const int row = lstFiles->currentRow();
            if (row < 0 || row >= static_cast<int>(gaRecentFiles.size())) return;
            reportAndClose(gaRecentFiles[static_cast<std::size_t>(row)], 0);
            return;
        }
        case 1:
            reportAndClose("", 1);
            return;
        case 2:
            reportAndClose("", 2);
            return;
        default:
            return;
    }
}

void frmOpenFileList::reportAndClose(const std::string& sFilename, int nStatus) {
    if (report_) report_(sFilename, nStatus);
    accept();
}

#include "moc_frmOpenFileList.cpp"
