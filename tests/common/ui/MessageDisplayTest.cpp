#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/ui/frmMessageDisplay.h"
#include "platform/RunTimeError.h"
#include "tests/support/ui/DialogScript.h"

using testing_support::child;
using testing_support::DialogScript;

namespace {

// What a message window showed, read from its widgets while it was up.
struct Shown {
    QString caption;
    QString panel;
    QString message;
    std::vector<std::pair<int, QString>> buttons;  // visible buttons: slot and caption
    int defaultSlot = -1;
    QRect buttonPlace[3];
};

QPushButton* command(QWidget& window, int slot) {
    return child<QPushButton>(window, QString("cmdCommand_%1").arg(slot).toLatin1());
}

Shown read(frmMessageDisplay& window) {
    Shown shown;
    shown.caption = window.windowTitle();
    shown.panel = child<QLabel>(window, "vseTitle")->text();
    shown.message = child<QLabel>(window, "lblMessage")->text();
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = command(window, i);
        shown.buttonPlace[i] = button->geometry();
        if (!button->isHidden()) shown.buttons.emplace_back(i, button->text());
        if (button->isDefault()) shown.defaultSlot = i;
    }
    return shown;
}

class MessageWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { installMessageWindow(); }
    void TearDown() override {
        platform::setMessagePresenter(nullptr);
        gnDisplayColors = 0;
    }

    // Queues a user who reads the window and then presses the button in the slot (-1: presses
    // Enter; -2: presses Escape first and then the right button).
    void answerWith(int slot) {
        script.queue([this, slot](QDialog& dialog) {
            auto& window = dynamic_cast<frmMessageDisplay&>(dialog);
            shown = read(window);
            if (slot == -2) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&window, &escape);
                stillUpAfterEscape = window.isVisible();
                command(window, 2)->click();
            } else if (slot == -1) {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(&window, &enter);
            } else {
                command(window, slot)->click();
            }
        });
    }

    DialogScript script;
    Shown shown;
    bool stillUpAfterEscape = false;
};

TEST_F(MessageWindowTest, WarningWithCodeInTheCaption) {
    answerWith(2);
    goMessageSystem.nMessageLevel = 48;
    goMessageSystem.nMsgTextResource = 140;
    goMessageSystem.sAdditionalMessage = "x";
    goMessageSystem.nErrorCode = 2002;
    EXPECT_EQ(goMessageSystem.nFctDisplay(), 1);
    EXPECT_EQ(script.seen(), (std::vector<std::string>{"frmMessageDisplay"}));
    EXPECT_EQ(shown.caption, "Warning Message - 2002");
    EXPECT_EQ(shown.panel, "Warning Message");
    EXPECT_EQ(shown.message, QString::fromStdString(msFctResText(140)) + "\n\nx");
    EXPECT_EQ(shown.buttons, (std::vector<std::pair<int, QString>>{{2, "Okay"}}));
    EXPECT_EQ(shown.defaultSlot, 2);
    // The three slots stand left to right in one row, equally wide (at least the designed 1395
    // twips, 93 pixels), and keep their places though only the right one is shown.
    EXPECT_LT(shown.buttonPlace[0].right(), shown.buttonPlace[1].left());
    EXPECT_LT(shown.buttonPlace[1].right(), shown.buttonPlace[2].left());
    for (const QRect& place : shown.buttonPlace) {
        EXPECT_EQ(place.top(), shown.buttonPlace[2].top());
        EXPECT_EQ(place.size(), shown.buttonPlace[2].size());
        EXPECT_GE(place.width(), 93);
    }
}

TEST_F(MessageWindowTest, YesNoQueryReturnsNo) {
    answerWith(2);
    goMessageSystem.nMessageLevel = 32;
    goMessageSystem.nButtonCode = 4;
    EXPECT_EQ(goMessageSystem.nFctDisplay(), 7);
    EXPECT_EQ(shown.buttons, (std::vector<std::pair<int, QString>>{{1, "&Yes"}, {2, "&No"}}));
    EXPECT_EQ(shown.defaultSlot, 1);
    EXPECT_EQ(shown.panel, "Warning Query");
}

TEST_F(MessageWindowTest, EnterPressesTheDefaultButton) {
    answerWith(-1);
    goMessageSystem.nButtonCode = 5;  // Retry and Cancel: Cancel is the default
    EXPECT_EQ(goMessageSystem.nFctDisplay(), 2);
    EXPECT_EQ(shown.defaultSlot, 2);
    answerWith(-1);
    goMessageSystem.nButtonCode = 3;  // Yes, No, Cancel: Yes is the default
    EXPECT_EQ(goMessageSystem.nFctDisplay(), 6);
}

TEST_F(MessageWindowTest, EscapeDoesNotAnswer) {
    answerWith(-2);
    goMessageSystem.nButtonCode = 1;
    EXPECT_EQ(goMessageSystem.nFctDisplay(), 2);  // the right button, Cancel, was pressed after
    EXPECT_TRUE(stillUpAfterEscape);
}

// The program's end stops the window's loop before the user has pressed a button: the command
// under it takes the refusal (Cancel, else No, else Abort), not the default button's answer.
struct UnansweredCase {
    int buttons;
    int answer;
    const char* name;
};

void PrintTo(const UnansweredCase& c, std::ostream* os) { *os << c.name; }

class UnansweredWindow : public MessageWindowTest,
                         public ::testing::WithParamInterface<UnansweredCase> {};

TEST_P(UnansweredWindow, AnswersTheRefusalWhenTheProgramEnds) {
    script.queue([](QDialog& dialog) {
        dialog.hide();
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        dialog.exec();
    });
    int answer = -1;
    QTimer::singleShot(0, [&answer] {
        goMessageSystem.nMessageLevel = 32;
        goMessageSystem.nButtonCode = GetParam().buttons;
        answer = goMessageSystem.nFctDisplay();
    });
    QApplication::exec();
    EXPECT_EQ(answer, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    ButtonSets, UnansweredWindow,
    ::testing::Values(UnansweredCase{0, platform::kAnswerOk, "Okay"},
                      UnansweredCase{1, platform::kAnswerCancel, "OkayCancel"},
                      UnansweredCase{2, platform::kAnswerAbort, "AbortRetryIgnore"},
                      UnansweredCase{3, platform::kAnswerCancel, "YesNoCancel"},
                      UnansweredCase{4, platform::kAnswerNo, "YesNo"},
                      UnansweredCase{5, platform::kAnswerCancel, "RetryCancel"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageWindowTest, FreeButtonInTheMiddle) {
    answerWith(1);
    goMessageSystem.bCustomizedVersion = true;
    goMessageSystem.sCommand1.clear();
    goMessageSystem.sCommand2 = "Replace";
    goMessageSystem.sCommand3.clear();
    goMessageSystem.nButtonDefault = 256;
    EXPECT_EQ(goMessageSystem.nFctDisplay(), 256);
    EXPECT_EQ(shown.buttons, (std::vector<std::pair<int, QString>>{{1, "Replace"}}));
    EXPECT_EQ(shown.defaultSlot, 1);
    goMessageSystem.bCustomizedVersion = false;
    goMessageSystem.sCommand2.clear();
    goMessageSystem.nButtonDefault = 0;
}

TEST_F(MessageWindowTest, RunTimeErrorLeadsTheMessage) {
    answerWith(2);
    platform::setRunTimeError(11, "Division by zero");
    goMessageSystem.bShowVBErrorInfo = true;
    goMessageSystem.nMsgTextResource = 227;
    goMessageSystem.nMessageLevel = 16;
    goMessageSystem.nErrorCode = 1008;
    goMessageSystem.nFctDisplay();
    platform::clearRunTimeError();
    EXPECT_EQ(shown.message, "11 - Division by zero\n\nError while copying the report template!");
    EXPECT_EQ(shown.caption, "Critical Message - 1008");
}

TEST_F(MessageWindowTest, PlainMessagesShowThereToo) {
    answerWith(2);
    platform::MessageRequest request;
    request.level = platform::kLevelWarning;
    request.buttons = platform::kButtonsOk;
    request.title = "Browser Unavailable";
    request.text = "No browser.";
    EXPECT_EQ(platform::presentMessage(request), platform::kAnswerOk);
    EXPECT_EQ(shown.caption, "Browser Unavailable");
    EXPECT_EQ(shown.panel, "Browser Unavailable");
    EXPECT_EQ(shown.message, "No browser.");
    EXPECT_EQ(shown.buttons, (std::vector<std::pair<int, QString>>{{2, "Okay"}}));
}

TEST(MessageWindow, LevelPictureNoCloseBoxAndColours) {
    platform::MessageRequest request = goMessageSystem.buildRequest();
    request.level = 16;
    gnDisplayColors = 65536;
    frmMessageDisplay window(request);
    const auto picture = [&window](const char* name) {
        return child<QLabel>(window, name)->pixmap().toImage();
    };
    EXPECT_EQ(picture("imgMessage"), picture("imgResource_0"));
    EXPECT_NE(picture("imgMessage"), picture("imgResource_2"));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.size(), QSize(364, 240));  // 5460 x 3600 twips
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(225, 225, 225));
    EXPECT_EQ(command(window, 2)->palette().color(QPalette::Button), QColor(205, 205, 205));
    window.show();
    EXPECT_FALSE(window.close());  // unanswered, it stays
    command(window, 2)->click();
    EXPECT_FALSE(window.isVisible());

    gnDisplayColors = 256;  // exactly 256 colours keep the designed colours
    frmMessageDisplay plain(request);
    EXPECT_NE(plain.palette().color(QPalette::Window), QColor(225, 225, 225));
    gnDisplayColors = 0;
}

}  // namespace
