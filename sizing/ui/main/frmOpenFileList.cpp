#include "sizing/ui/main/frmOpenFileList.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/Seams.h"
#include "platform/ui/WindowPlacement.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basVBHTML.h"

namespace {

constexpr int kShownPathLength = 60;
constexpr int kLogoSize = 64;
const QColor kStartDialogGrey(230, 230, 230);

QString text(int number) { return uiText(msFctResText(number)); }

}  // namespace

frmOpenFileList::frmOpenFileList(ChoiceReport report, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      report_(std::move(report)) {
    setObjectName("frmOpenFileList");
    setWindowTitle(text(446));
    setWindowIcon(programIcon());

    lstFiles_ = new QListWidget(this);
    lstFiles_->setObjectName("lstFiles");
    lstFiles_->setMinimumSize(px(5400), px(2200));
    auto* imgLogo = new QLabel(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setPixmap(programLogo(kLogoSize));
    imgLogo->setAlignment(Qt::AlignCenter);
    auto* lblHelp = new QLabel(text(245), this);
    lblHelp->setObjectName("lblHelp");
    lblHelp->setAlignment(Qt::AlignCenter);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(imgLogo);
    constexpr std::array kButtonTexts{19, 464, 325};
    for (std::size_t i = 0; i < cmdCommand_.size(); ++i) {
        cmdCommand_[i] = new QPushButton(text(kButtonTexts[i]), this);
        cmdCommand_[i]->setObjectName(QStringLiteral("cmdCommand_%1").arg(i));
        buttons->addWidget(cmdCommand_[i]);
        connect(cmdCommand_[i], &QPushButton::clicked, this,
                [this, i] { cmdCommand_Click(static_cast<int>(i)); });
    }
    buttons->addStretch();
    buttons->addWidget(lblHelp);
    cmdCommand_[0]->setDefault(true);
    cmdCommand_[0]->setEnabled(false);

    auto* whole = new QHBoxLayout(this);
    whole->addWidget(lstFiles_, 1);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    connect(lstFiles_, &QListWidget::itemDoubleClicked, this, [this] { cmdCommand_Click(0); });

    if (mbFctUseGreyScheme()) {
        paintBackground(*this, kStartDialogGrey);
        for (QPushButton* button : cmdCommand_) paintBackground(*button, kGreyButton);
        paintBackground(*lstFiles_, kGreyFramed);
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
    cmdCommand_[0]->setEnabled(lstFiles_->count() > 0);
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
    lstFiles_->clear();
    for (const std::string& file : gaRecentFiles) {
        // The list position of an entry is its index in the recent list: stop at the first gap.
        if (file.empty()) break;
        int maxLength = kShownPathLength;
        lstFiles_->addItem(QString::fromStdString(msFctShortenPath(file, maxLength)));
    }
    if (lstFiles_->count() > 0) {
        lstFiles_->setCurrentRow(0);
        return;
    }
    cmdCommand_[0]->setEnabled(false);
    cmdCommand_[0]->setDefault(false);
    cmdCommand_[1]->setDefault(true);
    cmdCommand_[1]->setFocus();
}

void frmOpenFileList::cmdCommand_Click(int index) {
    switch (index) {
        case 0: {
            const int row = lstFiles_->currentRow();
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
