#include "common/ui/frmMessageDisplay.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ClsMessageSystem.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/ui/QtPlatform.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// Levels in the order of the hidden level pictures imgResource 0 to 3.
constexpr int kResourceLevels[] = {16, 48, 64, 32};
// Designed size, margin and control sizes in twips.
constexpr int kDisplayWidth = 5460;
constexpr int kDisplayHeight = 3600;
constexpr int kDisplayMargin = 105;
constexpr int kLevelPictureSize = 480;
constexpr int kTitleHeight = 975;
constexpr int kDisplayLogoSize = 1200;
constexpr int kMessageAreaHeight = 1605;
constexpr int kMessageInset = 75;
constexpr int kDisplayButtonWidth = 1395;
constexpr int kDisplayButtonHeight = 390;

// A plain message (a button set, no placed buttons) shown the way the message system shows its
// own: the set's buttons in their slots, additional text after an empty line.
platform::MessageRequest completed(const platform::MessageRequest& request) {
    platform::MessageRequest shown = request;
    if (shown.placed.empty()) {
        const PlacedButtonSet set = placedButtonSet(request.buttons);
        shown.placed = set.buttons;
        shown.defaultPlacedAnswer = platform::defaultAnswer(request);
        if (!request.additionalText.empty())
            shown.text += (shown.text.empty() ? "" : "\r\n\r\n") + request.additionalText;
    }
    if (shown.panelTitle.empty()) shown.panelTitle = shown.title;
    return shown;
}

}  // namespace

frmMessageDisplay::frmMessageDisplay(const platform::MessageRequest& original, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    const platform::MessageRequest request = completed(original);
    setObjectName("frmMessageDisplay");
    setWindowIcon(programIcon());
    buildControls();
    mSubSetMessageColors();

    setWindowTitle(QString::fromStdString(request.title));
    vseTitle->setText(QString::fromStdString(request.panelTitle));
    setLevelPicture(request.level);
    setButtons(request);
    lblMessage->setText(uiText(request.text));
    setCommonMinimumSize({cmdCommand[0], cmdCommand[1], cmdCommand[2]}, kDisplayButtonWidth,
                         kDisplayButtonHeight);

    // The window grows downwards when the message needs more lines than the design holds.
    openAtMinimumSize(*this, kDisplayWidth, kDisplayHeight);
    platform::centreOnScreen(*this);
}

void frmMessageDisplay::buildControls() {
    imgMessage = pictureLabel(levelPicture(64, px(kLevelPictureSize)), "imgMessage");

    vseTitle = new QLabel;
    vseTitle->setObjectName("vseTitle");
    vseTitle->setMinimumHeight(px(kTitleHeight));
    vseTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vseTitle->setWordWrap(true);
    QFont titleFont = vseTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    vseTitle->setFont(titleFont);

    // The box frame stands around the logo, within the designed size.
    imgLogo = pictureLabel(programLogo(px(kDisplayLogoSize) - 2), "imgLogo");
    imgLogo->setFrameShape(QFrame::Box);

    lblMsgContainer = new QFrame;
    lblMsgContainer->setObjectName("lblMsgContainer");
    lblMsgContainer->setFrameShape(QFrame::Box);
    lblMsgContainer->setMinimumHeight(px(kMessageAreaHeight));
    paintBackground(*lblMsgContainer, Qt::white);

    lblMessage = new QLabel;
    lblMessage->setObjectName("lblMessage");
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette text = lblMessage->palette();
    text.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblMessage->setPalette(text);
    auto* framed = new QVBoxLayout(lblMsgContainer);
    framed->setContentsMargins(px(kMessageInset), px(kMessageInset), px(kMessageInset),
                               px(kMessageInset));
    framed->addWidget(lblMessage);

    auto* top = new QHBoxLayout;
    top->addWidget(imgMessage, 0, Qt::AlignTop);
    top->addWidget(vseTitle, 1, Qt::AlignTop);
    top->addWidget(imgLogo, 0, Qt::AlignTop);

    // The three slots keep their places when a button is hidden, so a lone button stands where
    // its slot is, as in every message of the program.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = new QPushButton;
        button->setObjectName(QString("cmdCommand_%1").arg(i));
        QSizePolicy policy = button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        button->setSizePolicy(policy);
        button->setAutoDefault(false);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { answerWith(i); });
        cmdCommand[static_cast<size_t>(i)] = button;
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(kDisplayMargin), px(kDisplayMargin), px(kDisplayMargin),
                               px(kDisplayMargin));
    layout->addLayout(top);
    layout->addWidget(lblMsgContainer, 1);
    layout->addLayout(buttons);

    for (size_t i = 0; i < imgResource.size(); ++i) {
        imgResource[i] = new QLabel(this);
        imgResource[i]->setObjectName(QString("imgResource_%1").arg(i));
        imgResource[i]->setPixmap(levelPicture(kResourceLevels[i], px(kLevelPictureSize)));
        imgResource[i]->hide();
    }
}

void frmMessageDisplay::mSubSetMessageColors() {
    if (!mbFctUseGreyScheme()) return;
    paintBackground(*this, kGreyWindow);
    paintBackground(*vseTitle, kGreyWindow);
    for (QPushButton* button : cmdCommand) paintBackground(*button, kGreyButton);
    paintBackground(*lblMsgContainer, kGreyFramed);
}

void frmMessageDisplay::setLevelPicture(int level) {
    for (size_t i = 0; i < imgResource.size(); ++i)
        if (kResourceLevels[i] == level) imgMessage->setPixmap(imgResource[i]->pixmap());
}

void frmMessageDisplay::setButtons(const platform::MessageRequest& request) {
    QPushButton* defaultButton = nullptr;
    for (const platform::MessageButton& placed : request.placed) {
        if (placed.slot < 0 || placed.slot > 2) continue;
        const size_t slot = static_cast<size_t>(placed.slot);
        cmdCommand[slot]->setText(QString::fromStdString(placed.caption));
        cmdCommand[slot]->show();
        answers_[slot] = placed.answer;
        if (placed.answer == request.defaultPlacedAnswer) defaultButton = cmdCommand[slot];
    }
    if (!defaultButton) return;
    returnCode_ = request.defaultPlacedAnswer;
    defaultButton->setDefault(true);
    defaultButton->setAutoDefault(true);
    defaultButton->setFocus();
}

void frmMessageDisplay::answerWith(int slot) {
    returnCode_ = answers_[static_cast<size_t>(slot)];
    answered_ = true;
    accept();
}

void frmMessageDisplay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmMessageDisplay::closeEvent(QCloseEvent* event) {
    if (!answered_) event->ignore();
}

// Neither Escape nor the window manager can dismiss the message unanswered.
void frmMessageDisplay::reject() {}

int frmMessageDisplay::refusal() const {
    for (const int refusing :
         {platform::kAnswerCancel, platform::kAnswerNo, platform::kAnswerAbort})
        for (std::size_t slot = 0; slot < answers_.size(); ++slot)
            if (!cmdCommand[slot]->isHidden() && answers_[slot] == refusing) return refusing;
    return returnCode_;
}

int mnFctShowMessageWindow(const platform::MessageRequest& request) {
    QApplication::beep();
    frmMessageDisplay window(request, QApplication::activeWindow());
    platform::runModalDialog(window);
    return window.answered() ? window.nReturnCode() : window.refusal();
}

void installMessageWindow() { platform::setMessagePresenter(mnFctShowMessageWindow); }

#include "moc_frmMessageDisplay.cpp"
