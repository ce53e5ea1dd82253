#include "common/ui/frmMessageDisplay.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/ClsMessageSystem.h"
#include "common/ui/ColorScheme.h"
#include "common/ui/FormHelpers.h"
#include "common/ui/ProgramPictures.h"
#include "platform/ui/QtPlatform.h"

namespace {

// Levels in the order of the hidden level pictures imgResource 0 to 3.
constexpr int kResourceLevels[] = {16, 48, 64, 32};
constexpr int kButtonLefts[] = {1050, 2490, 3930};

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
    setFixedSize(px(5460), px(3600));
    setWindowIcon(programIcon());
    placeControls();
    centreOnScreen(*this);
    mSubSetMessageColors();

    setWindowTitle(QString::fromStdString(request.title));
    vseTitle->setText(QString::fromStdString(request.panelTitle));
    imgLogo->setPixmap(programLogo(imgLogo->width()));
    setLevelPicture(request.level);
    setButtons(request);
    lblMessage->setText(uiText(request.text));
}

void frmMessageDisplay::placeControls() {
    imgMessage = new QLabel(this);
    imgMessage->setObjectName("imgMessage");
    imgMessage->setGeometry(twipsRect(120, 120, 480, 480));
    imgMessage->setScaledContents(true);
    imgMessage->setPixmap(levelPicture(64, imgMessage->width()));

    vseTitle = new QLabel(this);
    vseTitle->setObjectName("vseTitle");
    vseTitle->setGeometry(twipsRect(720, 120, 3375, 975));
    vseTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    vseTitle->setWordWrap(true);
    QFont titleFont = vseTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    vseTitle->setFont(titleFont);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName("imgLogo");
    imgLogo->setGeometry(twipsRect(4155, 60, 1200, 1200));
    imgLogo->setScaledContents(true);
    imgLogo->setFrameShape(QFrame::Box);

    lblMsgContainer = new QLabel(this);
    lblMsgContainer->setObjectName("lblMsgContainer");
    lblMsgContainer->setGeometry(twipsRect(105, 1335, 5235, 1605));
    lblMsgContainer->setFrameShape(QFrame::Box);
    paintBackground(*lblMsgContainer, Qt::white);

    lblMessage = new QLabel(lblMsgContainer);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setGeometry(twipsRect(75, 75, 5085, 1455));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette text = lblMessage->palette();
    text.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblMessage->setPalette(text);

    for (int i = 0; i < 3; ++i) {
        QPushButton* button = new QPushButton(this);
        button->setObjectName(QString("cmdCommand(%1)").arg(i));
        button->setGeometry(twipsRect(kButtonLefts[i], 3075, 1395, 390));
        button->setAutoDefault(false);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { cmdCommand_Click(i); });
        cmdCommand[static_cast<size_t>(i)] = button;
    }
    for (size_t i = 0; i < imgResource.size(); ++i) {
        imgResource[i] = new QLabel(this);
        imgResource[i]->setObjectName(QString("imgResource(%1)").arg(i));
        imgResource[i]->setPixmap(levelPicture(kResourceLevels[i], imgMessage->width()));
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

void frmMessageDisplay::cmdCommand_Click(int index) {
    returnCode_ = answers_[static_cast<size_t>(index)];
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

int mnFctShowMessageWindow(const platform::MessageRequest& request) {
    QApplication::beep();
    frmMessageDisplay window(request, QApplication::activeWindow());
    platform::runModalDialog(window);
    return window.nReturnCode();
}

void installMessageWindow() { platform::setMessagePresenter(mnFctShowMessageWindow); }
