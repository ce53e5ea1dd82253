#pragma once

#include <string>
#include <vector>

#include "platform/Seams.h"

// The one way the programs put a message in front of the user: fill in the properties, call
// nFctDisplay, test the code it returns. After every display the object resets itself.
class ClsMessageSystem {
  public:
    std::string sTitle;               // window title; empty takes the title of the level
    int nButtonCode = 0;              // button set 0 to 5
    int nMsgTextResource = 0;         // string-table text of the message; 0 none
    std::string sAdditionalMessage;   // text after the message text
    int nErrorCode = 0;               // four-digit code shown in the title; 0 none
    bool bShowVBErrorInfo = false;    // capture and show the current run-time error
    long nErr = 0;                    // captured run-time error number
    std::string sError;               // captured run-time error text
    int nMessageLevel = 64;           // 16 critical, 32 query, 48 warning, 64 information
    bool bCustomizedVersion = false;  // free buttons instead of a button set
    std::string sCommand1;            // caption of the left free button
    std::string sCommand2;            // caption of the middle free button
    std::string sCommand3;            // caption of the right free button
    int nButtonDefault = 0;           // default free button: 0 left, 256 middle, 512 right
    int nReturnCode = 1;              // code of the pressed button

    // Shows the message modally and returns the code of the pressed button.
    int nFctDisplay();

    // What nFctDisplay shows, built from the current properties (the run-time error as captured).
    platform::MessageRequest buildRequest() const;

  private:
    void reset();
};

// The buttons of a button set (0 to 5; any other is 0) in their slots, with the captions of the
// string table and their answers, and the answer of the set's default button.
struct PlacedButtonSet {
    std::vector<platform::MessageButton> buttons;
    int defaultAnswer = platform::kAnswerOk;
};
PlacedButtonSet placedButtonSet(int nButtonCode);

// The program's message system.
extern ClsMessageSystem goMessageSystem;

// One message as a record: the properties of goMessageSystem a caller usually sets.
struct Message {
    platform::MessageLevel level = platform::kLevelInformation;
    platform::ButtonSet buttons = platform::kButtonsOk;
    int textNumber = 0;          // string-table text of the message; 0 none
    std::string extraText{};     // text after the message text
    int code = 0;                // four-digit code shown in the title; 0 none
    bool withErrorInfo = false;  // capture and show the current run-time error
    std::string title{};         // empty takes the title of the level
};

// Shows a message through goMessageSystem in one call and returns the code of the pressed button.
int showMessage(const Message& message);
