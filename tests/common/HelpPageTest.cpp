// Help pages shown in the desktop's browser, and what the user is told when no program of the
// desktop can show them, in both programs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/HelpPage.h"
#include "common/basProgram.h"
#include "common/basResText.h"
#include "platform/Seams.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

namespace {

class HelpPage : public ::testing::TestWithParam<Program> {
  protected:
    HelpPage() {
        selectProgram(GetParam());
        previous_ = platform::setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return browser;
        });
    }
    ~HelpPage() override {
        platform::setUrlOpener(std::move(previous_));
        selectProgram(Program::Sizing);
    }

    testing_support::TempProgramFolder program;
    testing_support::ScriptedMessages messages;
    std::vector<std::string> opened;
    bool browser = true;  // false: the desktop has no program that shows a page

  private:
    platform::UrlOpener previous_;
};

TEST_P(HelpPage, IsShownInTheBrowserWithoutAWord) {
    showHelpPage("UnitsSetup");
    EXPECT_EQ(opened, (std::vector<std::string>{"file://" + program.file("help/UnitsSetup.html")}));
    EXPECT_TRUE(messages.shown().empty());
}

// One warning per request says that the page could not be shown and where it is.
TEST_P(HelpPage, WithoutABrowserSaysOnceWhereThePageIs) {
    browser = false;
    showHelpPage("UnitsSetup");
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_EQ(messages.shown().size(), 1u);
    const platform::MessageRequest& shown = messages.shown()[0];
    EXPECT_EQ(shown.level, platform::kLevelWarning);
    EXPECT_EQ(shown.textNumber, 129);
    EXPECT_NE(msFctResText(129).find("help page could not be shown"), std::string::npos);
    EXPECT_EQ(shown.additionalText, program.file("help/UnitsSetup.html"));
    EXPECT_EQ(shown.text, msFctResText(129) + "\r\n\r\n" + shown.additionalText);
}

TEST_P(HelpPage, ATopicWithoutAPageShowsNothing) {
    browser = false;
    showHelpPage("NoSuchTopic");
    showHelpPage("../Quantello");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, HelpPage,
                         ::testing::Values(Program::Sizing, Program::Catalog),
                         [](const auto& info) {
                             return info.param == Program::Sizing ? std::string("Sizing")
                                                                  : std::string("Catalog");
                         });

}  // namespace
