#pragma once

// The program's own message window: level picture, title panel, logo, the framed message and up
// to three buttons in fixed slots along the bottom right. It has no close box and ignores Escape:
// the user answers with one of the buttons shown.

#include <QDialog>
#include <array>

#include "platform/Seams.h"

class QFrame;
class QLabel;
class QPushButton;

class frmMessageDisplay : public QDialog {
    Q_OBJECT
  public:
    // Builds the whole window from the message.
    explicit frmMessageDisplay(const platform::MessageRequest& request, QWidget* parent = nullptr);

    // The answer of the button pressed; the default button's answer until one is pressed.
    int nReturnCode() const { return returnCode_; }
    // True once a button was pressed.
    bool answered() const { return answered_; }
    // The answer of a window left unanswered: Cancel, else No, else Abort where the window
    // offers one, else the default button's.
    int refusal() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void buildControls();
    void mSubSetMessageColors();
    void setLevelPicture(int level);
    void setButtons(const platform::MessageRequest& request);
    void answerWith(int slot);

    QLabel* imgMessage = nullptr;
    QLabel* vseTitle = nullptr;
    QLabel* imgLogo = nullptr;
    QFrame* lblMsgContainer = nullptr;
    QLabel* lblMessage = nullptr;
    std::array<QPushButton*, 3> cmdCommand{};
    // Hidden: they only hold the pictures of the four levels.
    std::array<QLabel*, 4> imgResource{};

    std::array<int, 3> answers_{};
    int returnCode_ = platform::kAnswerOk;
    bool answered_ = false;
};

// Shows a message in the message window, modally, and returns the answer of the pressed button.
// When the program's end stops the window's loop before a button was pressed, the answer is the
// refusal: the command under it then stops as after Cancel, not as after the default button, so
// nothing is saved, deleted or replaced that the user did not choose.
int mnFctShowMessageWindow(const platform::MessageRequest& request);

// Makes the message window show every message of the program.
void installMessageWindow();
