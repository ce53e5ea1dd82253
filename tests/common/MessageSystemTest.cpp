#include <gtest/gtest.h>

#include "common/ClsMessageSystem.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "platform/RunTimeError.h"
#include "tests/support/ScriptedMessages.h"

using platform::MessageButton;
using testing_support::ScriptedMessages;

namespace {

std::vector<std::pair<int, std::string>> slotsOf(const platform::MessageRequest& request) {
    std::vector<std::pair<int, std::string>> result;
    for (const MessageButton& button : request.placed)
        result.emplace_back(button.slot, button.caption);
    return result;
}

TEST(MessageSystem, WarningWithTextAdditionAndCode) {
    ScriptedMessages messages;
    goMessageSystem.nMessageLevel = 48;
    goMessageSystem.nMsgTextResource = 140;
    goMessageSystem.sAdditionalMessage = "x";
    goMessageSystem.nErrorCode = 2002;
    EXPECT_EQ(goMessageSystem.nFctDisplay(), 1);
    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& shown = messages.shown()[0];
    EXPECT_EQ(shown.title, "Warning Message - 2002");
    EXPECT_EQ(shown.panelTitle, "Warning Message");
    EXPECT_EQ(shown.text, msFctResText(140) + "\r\n\r\nx");
    EXPECT_EQ(slotsOf(shown), (std::vector<std::pair<int, std::string>>{{2, "Okay"}}));
}

TEST(MessageSystem, OneCallShowsTheRecordAndReturnsTheAnswer) {
    ScriptedMessages messages;
    messages.queueAnswer(platform::kAnswerNo);
    const int answer = showMessage({.level = platform::kLevelQuery,
                                    .buttons = platform::kButtonsYesNo,
                                    .textNumber = 140,
                                    .extraText = "x",
                                    .code = 2002});
    EXPECT_EQ(answer, platform::kAnswerNo);
    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& shown = messages.shown()[0];
    EXPECT_EQ(shown.level, platform::kLevelQuery);
    EXPECT_EQ(shown.buttons, platform::kButtonsYesNo);
    EXPECT_EQ(shown.textNumber, 140);
    EXPECT_EQ(shown.code, 2002);
    EXPECT_EQ(shown.text, msFctResText(140) + "\r\n\r\nx");
    // The message system is back at its defaults for the next caller.
    EXPECT_EQ(goMessageSystem.nMessageLevel, platform::kLevelInformation);
    EXPECT_EQ(goMessageSystem.nErrorCode, 0);
    EXPECT_TRUE(goMessageSystem.sAdditionalMessage.empty());
}

struct SetCase {
    int buttonCode;
    std::vector<std::pair<int, std::string>> slots;
    int enterAnswer;
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << "set " << c.buttonCode; }

class ButtonSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(ButtonSetTest, PlacesButtonsAndDefault) {
    ScriptedMessages messages;
    goMessageSystem.nButtonCode = GetParam().buttonCode;
    // No queued answer: the scripted user presses Enter, i.e. the default button.
    EXPECT_EQ(goMessageSystem.nFctDisplay(), GetParam().enterAnswer);
    EXPECT_EQ(slotsOf(messages.shown().at(0)), GetParam().slots);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, ButtonSetTest,
    ::testing::Values(SetCase{0, {{2, "Okay"}}, 1}, SetCase{1, {{1, "Okay"}, {2, "Cancel"}}, 1},
                      SetCase{2, {{0, "&Abort"}, {1, "&Retry"}, {2, "&Ignore"}}, 3},
                      SetCase{3, {{0, "&Yes"}, {1, "&No"}, {2, "Cancel"}}, 6},
                      SetCase{4, {{1, "&Yes"}, {2, "&No"}}, 6},
                      SetCase{5, {{1, "&Retry"}, {2, "Cancel"}}, 2}, SetCase{9, {{2, "Okay"}}, 1}));

TEST(MessageSystem, PressedButtonIsReturned) {
    ScriptedMessages messages;
    messages.queueAnswer(7);
    goMessageSystem.nMessageLevel = 32;
    goMessageSystem.nButtonCode = 4;
    EXPECT_EQ(goMessageSystem.nFctDisplay(), 7);
    EXPECT_EQ(messages.shown()[0].panelTitle, "Warning Query");
}

TEST(MessageSystem, OwnTitleWithCode) {
    ScriptedMessages messages;
    goMessageSystem.sTitle = "Catalog";
    goMessageSystem.nErrorCode = 1005;
    goMessageSystem.nFctDisplay();
    EXPECT_EQ(messages.shown()[0].title, "Catalog - 1005");
    EXPECT_EQ(messages.shown()[0].panelTitle, "Catalog");
}

TEST(MessageSystem, RunTimeErrorLeadsTheText) {
    ScriptedMessages messages;
    platform::setRunTimeError(11, "Division by zero");
    goMessageSystem.bShowVBErrorInfo = true;
    goMessageSystem.nMsgTextResource = 85;
    goMessageSystem.nFctDisplay();
    EXPECT_EQ(messages.shown()[0].text, "11 - Division by zero\r\n\r\n" + msFctResText(85));
    platform::clearRunTimeError();
}

TEST(MessageSystem, EmptyMessageShowsItsOwnText) {
    ScriptedMessages messages;
    goMessageSystem.nFctDisplay();
    EXPECT_EQ(messages.shown()[0].text, "Sorry, BIG mistake! There is no message.");
    EXPECT_EQ(messages.shown()[0].title, "Information Message");
}

TEST(MessageSystem, ResetKeepsFreeButtonSettings) {
    ScriptedMessages messages;
    messages.queueAnswer(256);
    goMessageSystem.bCustomizedVersion = true;
    goMessageSystem.sCommand2 = "Middle";
    goMessageSystem.nMessageLevel = 16;
    goMessageSystem.nMsgTextResource = 85;
    EXPECT_EQ(goMessageSystem.nFctDisplay(), 256);
    EXPECT_EQ(slotsOf(messages.shown()[0]),
              (std::vector<std::pair<int, std::string>>{{1, "Middle"}}));
    EXPECT_EQ(goMessageSystem.nMessageLevel, 64);
    EXPECT_EQ(goMessageSystem.nReturnCode, 1);
    EXPECT_EQ(goMessageSystem.nMsgTextResource, 0);
    EXPECT_EQ(goMessageSystem.sCommand2, "Middle");
    EXPECT_TRUE(goMessageSystem.bCustomizedVersion);
    goMessageSystem.bCustomizedVersion = false;
    goMessageSystem.sCommand2.clear();
}

TEST(MessageSystem, CatalogProgramKeepsTheTextNumber) {
    ScriptedMessages messages;
    selectProgram(Program::Catalog);
    goMessageSystem.nMsgTextResource = 42;
    goMessageSystem.nFctDisplay();
    EXPECT_EQ(goMessageSystem.nMsgTextResource, 42);
    EXPECT_EQ(messages.shown()[0].text, "Unable to open database.");
    goMessageSystem.nMsgTextResource = 0;
    selectProgram(Program::Sizing);
}

}  // namespace

// The catalog program numbers its message texts apart from the sizing program: its titles,
// button captions and empty-message text come from its own string table.
TEST(MessageSystem, CatalogProgramTitlesAndButtonsFromItsOwnTexts) {
    ScriptedMessages messages;
    selectProgram(Program::Catalog);
    struct Case {
        int level, buttons;
        const char* title;
        std::vector<std::pair<int, std::string>> slots;
    };
    const Case cases[] = {
        {32, 4, "Warning Query", {{1, "&Yes"}, {2, "&No"}}},
        {16, 0, "Critical Message", {{2, "Okay"}}},
        {48, 1, "Warning Message", {{1, "Okay"}, {2, "Cancel"}}},
        {64, 2, "Information Message", {{0, "Abort"}, {1, "Retry"}, {2, "Ignore"}}},
        {0, 3, "Information Message", {{0, "&Yes"}, {1, "&No"}, {2, "Cancel"}}},
    };
    for (const Case& c : cases) {
        goMessageSystem.nMessageLevel = c.level;
        goMessageSystem.nButtonCode = c.buttons;
        goMessageSystem.nMsgTextResource = 0;
        goMessageSystem.nErrorCode = 4000;
        goMessageSystem.nFctDisplay();
        EXPECT_EQ(messages.shown().back().title, std::string(c.title) + " - 4000");
        EXPECT_EQ(slotsOf(messages.shown().back()), c.slots) << c.level;
        EXPECT_EQ(messages.shown().back().text, "Sorry, BIG mistake! There is no message.");
    }
    selectProgram(Program::Sizing);
}
