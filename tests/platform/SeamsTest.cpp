#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Environment.h"
#include "platform/Seams.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

using namespace platform;
using testing_support::TempFolder;

namespace {

// One row of the table: a button set, the index of its default button counted from 0, and the
// answer expected for it. Index 2 of Yes/No/Cancel, for example, is Cancel.
struct DefaultCase {
    int buttons;
    int defaultButton;
    int answer;
};

// GoogleTest finds this by argument type and names a failing row with it, as in "set 99 default
// 0".
void PrintTo(const DefaultCase& c, std::ostream* os) {
    *os << "set " << c.buttons << " default " << c.defaultButton;
}

class DefaultAnswerTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultAnswerTest, GivesTheDefaultButtonsAnswer) {
    MessageRequest request;
    request.buttons = GetParam().buttons;
    request.defaultButton = GetParam().defaultButton;
    EXPECT_EQ(defaultAnswer(request), GetParam().answer);
}

// The last row passes a bare 99 instead of a named set and expects OK, so an unlisted set still
// yields an answer.
INSTANTIATE_TEST_SUITE_P(Sets, DefaultAnswerTest,
                         ::testing::Values(DefaultCase{kButtonsOk, 0, kAnswerOk},
                                           DefaultCase{kButtonsYesNoCancel, 0, kAnswerYes},
                                           DefaultCase{kButtonsYesNoCancel, 2, kAnswerCancel},
                                           DefaultCase{kButtonsYesNo, 1, kAnswerNo},
                                           DefaultCase{kButtonsOkCancel, 1, kAnswerCancel},
                                           DefaultCase{99, 0, kAnswerOk}));

TEST(Seams, ScriptedMessagesAnswerInOrderAndRecord) {
    testing_support::ScriptedMessages messages;
    messages.queueAnswer(kAnswerNo);
    MessageRequest request;
    request.buttons = kButtonsYesNo;
    request.code = 4003;
    EXPECT_EQ(presentMessage(request), kAnswerNo);
    // The one queued answer was used up by the call before; with the queue empty the request is
    // still answered, here with Yes.
    EXPECT_EQ(presentMessage(request), kAnswerYes);
    // Both requests are recorded, the one without a queued answer too.
    EXPECT_EQ(messages.codes(), (std::vector<int>{4003, 4003}));
}

// Puts a recorder in place of the URL opener. It reports success each time, so Opened means that
// the address got as far as the opener, and opened holds the addresses in call order.
class OpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous = setUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The recorder captures this, so it has to be out of the hook before the fixture is destroyed.
    void TearDown() override { setUrlOpener(std::move(previous)); }
    UrlOpener previous;
    std::vector<std::string> opened;
    TempFolder folder;
};

TEST_F(OpenerTest, OpensWebAddressesAndProgramFilesOnly) {
    testing_support::writeTextFile(folder.file("Report.doc"), "x");
    TempFolder elsewhere;
    // The file exists, so its refusal below comes from where it lies and not from its absence.
    testing_support::writeTextFile(elsewhere.file("evil.sh"), "x");
    EXPECT_EQ(openExternal("https://www.example.com/catalog", folder.path()), OpenResult::Opened);
    EXPECT_EQ(openExternal("HTTP://example.com", folder.path()), OpenResult::Opened);
    EXPECT_EQ(openExternal(folder.file("Report.doc"), folder.path()), OpenResult::Opened);
    EXPECT_EQ(openExternal(elsewhere.file("evil.sh"), folder.path()), OpenResult::Refused);
    // This path begins with the program folder's own text yet leads out of it, so comparing the
    // beginnings alone would let it through.
    EXPECT_EQ(openExternal(folder.path() + "../x", folder.path()), OpenResult::Refused);
    EXPECT_EQ(openExternal("file:///etc/passwd", folder.path()), OpenResult::Refused);
    EXPECT_EQ(openExternal("javascript:alert(1)", folder.path()), OpenResult::Refused);
    // Three of the seven calls reached the opener; a refused address is never handed on.
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2], "file://" + folder.file("Report.doc"));
}

TEST_F(OpenerTest, OpensWrittenDocumentsOnly) {
    TempFolder elsewhere;
    for (const char* name :
         {"Line 4.Doc", "report.rtf", "run.sh", "start.desktop", "Report.doc.sh"})
        testing_support::writeTextFile(elsewhere.file(name), "{\\rtf1}");
    EXPECT_EQ(openDocument(elsewhere.file("Line 4.Doc")), OpenResult::Opened);
    EXPECT_EQ(openDocument(elsewhere.file("report.rtf")), OpenResult::Opened);
    EXPECT_EQ(openDocument(elsewhere.file("run.sh")), OpenResult::Refused);
    EXPECT_EQ(openDocument(elsewhere.file("start.desktop")), OpenResult::Refused);
    EXPECT_EQ(openDocument(elsewhere.file("Report.doc.sh")), OpenResult::Refused);
    // The ending is accepted but there is no such file, which gives Failed and not Refused.
    EXPECT_EQ(openDocument(elsewhere.file("Gone.doc")), OpenResult::Failed);
    EXPECT_EQ(opened, (std::vector<std::string>{"file://" + elsewhere.file("Line 4.Doc"),
                                                "file://" + elsewhere.file("report.rtf")}));
}

TEST_F(OpenerTest, HelpTopicIsAPageOfTheHelpFolder) {
    std::filesystem::create_directory(folder.file("help"));
    testing_support::writeTextFile(folder.file("help/Overview.html"), "<html/>");
    // The topic is matched without regard to letter case, and the address carries the name as the
    // file spells it, "Overview.html".
    EXPECT_EQ(openHelpTopic(folder.path(), "overview"), OpenResult::Opened);
    EXPECT_EQ(openHelpTopic(folder.path(), "Missing"), OpenResult::Failed);
    EXPECT_EQ(openHelpTopic(folder.path(), "../Overview"), OpenResult::Refused);
    // The program folder ends in "/": the page's path has no doubled separator.
    EXPECT_EQ(opened, (std::vector<std::string>{"file://" + folder.file("help/Overview.html")}));
    EXPECT_EQ(helpTopicPage(folder.path(), "OVERVIEW"), folder.file("help/Overview.html"));
    EXPECT_EQ(helpTopicPage(folder.path(), "Missing"), "");
    // Followed as a path, this topic would lead back to the existing page, so the empty answer
    // comes from the path parts in the name and not from a missing file.
    EXPECT_EQ(helpTopicPage(folder.path(), "../help/Overview"), "");
}

TEST(Seams, MousePointerIsRecordedAndForwarded) {
    int forwarded = -1;
    auto previous = setPointerSink([&](int pointer) { forwarded = pointer; });
    setMousePointer(kPointerHourglass);
    EXPECT_EQ(mousePointer(), kPointerHourglass);
    EXPECT_EQ(forwarded, kPointerHourglass);
    // The pointer is kept between tests, so it goes back to the default before the sink is
    // restored.
    setMousePointer(kPointerDefault);
    setPointerSink(std::move(previous));
}

TEST(Environment, OverridesAndTwips) {
    setDecimalSeparatorOverride(",");
    EXPECT_EQ(localeDecimalSeparator(), ",");
    // Without an override the separator comes from the machine's locale, so only its presence can
    // be checked.
    setDecimalSeparatorOverride(std::nullopt);
    EXPECT_FALSE(localeDecimalSeparator().empty());
    auto previous = setScreenProvider([] { return ScreenInfo{800, 600, 8}; });
    EXPECT_EQ(screenInfo().widthPixels, 800);
    EXPECT_EQ(screenInfo().bitsPerPixel, 8);
    setScreenProvider(std::move(previous));
    // Both directions count 15 twips to a pixel: 433 * 15 = 6495 and 4800 / 15 = 320.
    EXPECT_EQ(pixelsToTwips(433), 6495);
    EXPECT_EQ(twipsToPixels(4800), 320);
}

// Without an event loop nothing is under way: work asked for after the event runs at once.
TEST(Seams, WorkAfterTheEventRunsAtOnceWithoutAnEventLoop) {
    int runs = 0;
    runAfterEvent([&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
}

}  // namespace
