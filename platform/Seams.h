#pragma once

// The points where program logic reaches the user or the desktop: message boxes, the mouse
// pointer, opening addresses and documents, and yielding to pending events. The window layer
// installs the real ones at start-up; tests install their own to answer and record.

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Message box levels (the icon) and button sets, as the program logic names them.
enum MessageLevel {
    kLevelNone = 0,
    kLevelCritical = 16,
    kLevelQuery = 32,
    kLevelWarning = 48,
    kLevelInformation = 64
};
enum ButtonSet {
    kButtonsOk = 0,
    kButtonsOkCancel = 1,
    kButtonsAbortRetryIgnore = 2,
    kButtonsYesNoCancel = 3,
    kButtonsYesNo = 4,
    kButtonsRetryCancel = 5
};
// The answers a message box returns.
enum MessageAnswer {
    kAnswerOk = 1,
    kAnswerCancel = 2,
    kAnswerAbort = 3,
    kAnswerRetry = 4,
    kAnswerIgnore = 5,
    kAnswerYes = 6,
    kAnswerNo = 7
};

// A button placed by the caller: slot 0, 1 or 2 from the left, its caption and its answer.
struct MessageButton {
    int slot = 2;
    std::string caption;
    int answer = kAnswerOk;
};

// One message to show. Plain boxes leave text number and code at 0 and the button list empty
// (the button set then decides); the message system fills every field.
struct MessageRequest {
    int level = kLevelNone;
    int buttons = kButtonsOk;
    int defaultButton = 0;  // position of the default button within the set, from 0
    std::string title;
    std::string text;
    std::string additionalText;
    int textNumber = 0;
    int code = 0;
    std::string panelTitle;             // the title shown inside the window
    std::vector<MessageButton> placed;  // explicit buttons, left to right
    int defaultPlacedAnswer = -1;       // answer of the default button among `placed`; -1 none
};

// The answer of the default button: the placed default when buttons are placed, else the
// set's default (OK for a set without one).
int defaultAnswer(const MessageRequest& request);

using MessagePresenter = std::function<int(const MessageRequest&)>;
// Installs the presenter and returns the one it replaces.
MessagePresenter setMessagePresenter(MessagePresenter presenter);
// Shows a message modally and returns the answer. Without a presenter the message goes to the
// error stream and the default answer comes back.
int presentMessage(const MessageRequest& request);

// Mouse pointers the program logic sets.
enum MousePointer { kPointerDefault = 0, kPointerArrow = 1, kPointerHourglass = 11 };
using PointerSink = std::function<void(int)>;
PointerSink setPointerSink(PointerSink sink);
void setMousePointer(int pointer);
// The pointer set last.
int mousePointer();

// What opening an outside address or document came to.
enum class OpenResult { Opened, Refused, Failed };
using UrlOpener = std::function<bool(const std::string& url)>;
UrlOpener setUrlOpener(UrlOpener opener);
// Opens an http or https address, or an existing file inside the program folder, with the
// desktop's handler. Anything else is refused: outside input never starts other programs.
OpenResult openExternal(const std::string& target, const std::string& programFolder);
// Opens a word-processor document the program wrote (".doc" or ".rtf", any letter case) with
// the desktop's handler. Any other kind of file is refused, so that the name a user typed for a
// document never starts a program.
OpenResult openDocument(const std::string& path);
// The page of a help topic: help/<topic>.html of the program folder (the name in any letter
// case). Empty when the topic is no plain name or has no page.
std::string helpTopicPage(const std::string& programFolder, const std::string& topic);
// Shows a help topic: the page help/<topic>.html of the program folder.
OpenResult openHelpTopic(const std::string& programFolder, const std::string& topic);

// Lets pending window events run.
void doEvents();
// Runs the work once the event under way has been dealt with, where the program runs an event
// loop; at once where none runs.
void runAfterEvent(std::function<void()> work);

// Ends the process at once, without any unload handling (a start that cannot go on). Tests
// install a handler that records the end instead; the caller returns right after the call.
using ProgramEnder = std::function<void(int exitCode)>;
ProgramEnder setProgramEnder(ProgramEnder ender);
void endProgramAtOnce(int exitCode);

}  // namespace platform
