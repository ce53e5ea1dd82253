/*
 * Connects the program's seams to Qt: message boxes, the pointer, screen data and address opening
 * are handed over as callbacks by one install call. A message request becomes a modal box whose
 * clicked button is turned back into an answer code. Dialogs run through a replaceable driver kept
 * in one shared slot; while that slot is empty they run their own modal loop.
 */
#include "platform/ui/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "platform/Environment.h"
#include "platform/Seams.h"

namespace platform {

namespace {

// The slot is built on first use, so it is ready however early a driver is set. An empty function
// means that dialogs run modally for the user.
DialogDriver& dialogDriver() {
    static DialogDriver value;
    return value;
}

QMessageBox::Icon iconOf(int level) {
    switch (level) {
        case kLevelCritical:
            return QMessageBox::Critical;
        case kLevelQuery:
            return QMessageBox::Question;
        case kLevelWarning:
            return QMessageBox::Warning;
        case kLevelInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

// The order counts: the request's default button is an index into this list. With kButtonsYesNo, a
// default of 1 picks No. An unknown set falls back to a lone OK.
std::vector<ButtonChoice> buttonsOf(int set) {
    using B = QMessageBox;
    switch (set) {
        case kButtonsOkCancel:
            return {{B::Ok, kAnswerOk}, {B::Cancel, kAnswerCancel}};
        case kButtonsAbortRetryIgnore:
            return {{B::Abort, kAnswerAbort}, {B::Retry, kAnswerRetry}, {B::Ignore, kAnswerIgnore}};
        case kButtonsYesNoCancel:
            return {{B::Yes, kAnswerYes}, {B::No, kAnswerNo}, {B::Cancel, kAnswerCancel}};
        case kButtonsYesNo:
            return {{B::Yes, kAnswerYes}, {B::No, kAnswerNo}};
        case kButtonsRetryCancel:
            return {{B::Retry, kAnswerRetry}, {B::Cancel, kAnswerCancel}};
        default:
            return {{B::Ok, kAnswerOk}};
    }
}

int showMessageBox(const MessageRequest& request) {
    QMessageBox box(iconOf(request.level), QString::fromStdString(request.title),
                    QString::fromStdString(request.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    if (!request.additionalText.empty())
        box.setInformativeText(QString::fromStdString(request.additionalText));
    if (!request.placed.empty()) {
        // Placed buttons share one role, so the role cannot tell them apart. Each pointer is kept
        // with its answer, and the clicked button is looked up by identity.
        std::vector<std::pair<QPushButton*, int>> placed;
        for (const MessageButton& choice : request.placed) {
            QPushButton* button =
                box.addButton(QString::fromStdString(choice.caption), QMessageBox::AcceptRole);
            placed.emplace_back(button, choice.answer);
            if (choice.answer == request.defaultPlacedAnswer) box.setDefaultButton(button);
        }
        box.exec();
        for (const auto& [button, answer] : placed)
            if (box.clickedButton() == button) return answer;
        // Reached when the box closed without one of the placed buttons being clicked.
        return defaultAnswer(request);
    }
    const std::vector<ButtonChoice> choices = buttonsOf(request.buttons);
    for (size_t i = 0; i < choices.size(); ++i) {
        QPushButton* button = box.addButton(choices[i].button);
        // A position outside the set matches no button and leaves the choice of default to Qt.
        if (static_cast<int>(i) == request.defaultButton) box.setDefaultButton(button);
    }
    box.exec();
    // Without a clicked button this yields NoButton, which matches no choice, so the default
    // answer is returned below.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonChoice& choice : choices)
        if (choice.button == clicked) return choice.answer;
    return defaultAnswer(request);
}

// Qt stacks override cursors. Taking off the previous one first keeps the stack at most one deep,
// so hourglass followed by default really ends the hourglass. With nothing on the stack the
// restore does nothing, and every other pointer value just returns to the widgets' own cursors.
void applyPointer(int pointer) {
    QApplication::restoreOverrideCursor();
    if (pointer == kPointerHourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (pointer == kPointerArrow)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
}

ScreenInfo primaryScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return ScreenInfo{};
    const QSize size = screen->size();
    return ScreenInfo{size.width(), size.height(), screen->depth()};
}

}  // namespace

void installQtPlatform() {
    setMessagePresenter(showMessageBox);
    setPointerSink(applyPointer);
    setScreenProvider(primaryScreen);
    setUrlOpener([](const std::string& url) {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    });
}

int runModalDialog(QDialog& dialog) {
    if (!dialogDriver()) {
        const int result = dialog.exec();
        // The program's end stops the loop without closing the dialog. It leaves the screen
        // here, while its command and all it shows are there, as a closed dialog does: a grid's
        // entry still open is taken as it loses the focus, not while the dialog is destroyed.
        dialog.hide();
        return result;
    }
    // With a driver the dialog is shown without a loop of its own, and the driver must finish its
    // work before returning. A dialog it leaves open is rejected, so the caller still gets a
    // result and a hidden dialog.
    dialog.show();
    dialogDriver()(dialog);
    if (dialog.isVisible()) dialog.reject();
    return dialog.result();
}

// Hands back the previous driver so that a caller can restore it; an empty driver brings the modal
// loop back.
DialogDriver setDialogDriver(DialogDriver driver) {
    DialogDriver previous = std::move(dialogDriver());
    dialogDriver() = std::move(driver);
    return previous;
}

}  // namespace platform
