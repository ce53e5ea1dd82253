/*
 * Runs the platform hooks against real Qt widgets, so a QApplication must exist before the tests
 * start. A modal box or dialog blocks its caller until it is closed; the user's part is therefore
 * arranged beforehand, as a timer callback or a queued script step, and plays inside the modal
 * event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/Environment.h"
#include "platform/Seams.h"
#include "platform/ui/QtPlatform.h"
#include "tests/support/ui/DialogScript.h"

using namespace platform;

namespace {

TEST(QtPlatform, MessageBoxReturnsTheClickedButtonsAnswer) {
    installQtPlatform();
    // The timer can fire only once an event loop runs, which is the one presentMessage starts for
    // its box. Set after that call, it would come too late.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Save changes?");
        box->button(QMessageBox::No)->click();
    });
    MessageRequest request;
    request.level = kLevelQuery;
    request.buttons = kButtonsYesNoCancel;
    request.text = "Save changes?";
    EXPECT_EQ(presentMessage(request), kAnswerNo);
    // Takes the Qt presenter out again; left in, a later test's message would open a box and wait
    // for a click.
    setMessagePresenter(nullptr);
}

TEST(QtPlatform, ScreenComesFromQt) {
    installQtPlatform();
    // The real values depend on the machine's screen, so only their sign is checked.
    EXPECT_GT(screenInfo().widthPixels, 0);
    EXPECT_GT(screenInfo().bitsPerPixel, 0);
}

TEST(QtPlatform, DialogScriptPlaysTheUser) {
    testing_support::DialogScript script;
    script.queue([](QDialog& dialog) {
        testing_support::child<QLineEdit>(dialog, "txtName")->setText("Axis 1");
        dialog.accept();
    });
    QDialog dialog;
    dialog.setObjectName("frmName");
    auto* edit = new QLineEdit(&dialog);
    // The script step looks the field up by this object name, so it must be set before the dialog
    // runs.
    edit->setObjectName("txtName");
    EXPECT_EQ(runModalDialog(dialog), QDialog::Accepted);
    EXPECT_EQ(edit->text(), "Axis 1");
    // No step left: the dialog is cancelled.
    EXPECT_EQ(runModalDialog(dialog), QDialog::Rejected);
    // A dialog is noted as seen even when no step was left to play for it.
    EXPECT_EQ(script.seen(), (std::vector<std::string>{"frmName", "frmName"}));
}

// Work asked for while an event is dealt with waits until it has been, then runs once.
TEST(QtPlatform, WorkAfterTheEventWaitsForTheEventLoop) {
    int runs = 0;
    runAfterEvent([&runs] { ++runs; });
    EXPECT_EQ(runs, 0);
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

}  // namespace
