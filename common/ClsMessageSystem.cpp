/*
 * Turns the properties of one shared object into a message request, presents it and hands back the
 * code of the pressed button. showMessage copies a record into that object and calls nFctDisplay,
 * which captures the run-time error if asked, lets buildRequest assemble titles, buttons and text,
 * and resets the message's properties afterwards. Captions and level titles come from the string
 * table under numbers that depend on the running program, so they are looked up anew for each
 * message.
 */
#include "common/ClsMessageSystem.h"

#include "common/basProgram.h"
#include "common/basResText.h"
#include "platform/RunTimeError.h"

namespace {

// Return codes of the free buttons, left to right.
constexpr int kFreeButtonCodes[] = {0, 256, 512};

// String-table numbers of the message window's texts; the two programs number them apart.
struct MessageTexts {
    int critical, warning, information, query;
    int okay, cancel, abort, retry, ignore, yes, no;
    int noMessage;
};

const MessageTexts& messageTexts() {
    // The values follow the member order of MessageTexts: the fifth is the OK caption (19 or 6)
    // and the last the text for an empty message (18 or 33). A new member needs its number at the
    // same place in both lists.
    static const MessageTexts sizing{14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 18};
    static const MessageTexts catalog{29, 30, 31, 32, 6, 16, 24, 25, 26, 27, 28, 33};
    return currentProgram() == Program::Catalog ? catalog : sizing;
}

// A level other than 16, 48 or 32 takes the information title.
int levelTitleText(int level) {
    const MessageTexts& texts = messageTexts();
    switch (level) {
        case 16:
            return texts.critical;
        case 48:
            return texts.warning;
        case 32:
            return texts.query;
        default:
            return texts.information;
    }
}

// One button of a set: its place from 0 (left) to 2 (right), the string-table number of its
// caption and the code returned when it is pressed.
struct SetButton {
    int slot;
    int text;
    int answer;
};

struct ButtonSet {
    std::vector<SetButton> buttons;
    int defaultAnswer;
};

// Sets fill the slots from the right: a lone OK sits in slot 2, a pair in 1 and 2. An answer
// belongs to the caption, not the slot, so Cancel gives 2 in each set that has it. The default
// must be the answer of a button in the same set.
ButtonSet buttonSet(int code) {
    const MessageTexts& t = messageTexts();
    switch (code) {
        case 1:
            return {{{1, t.okay, 1}, {2, t.cancel, 2}}, 1};
        case 2:
            return {{{0, t.abort, 3}, {1, t.retry, 4}, {2, t.ignore, 5}}, 3};
        case 3:
            return {{{0, t.yes, 6}, {1, t.no, 7}, {2, t.cancel, 2}}, 6};
        case 4:
            return {{{1, t.yes, 6}, {2, t.no, 7}}, 6};
        case 5:
            // Cancel, not Retry, is the default: Enter must not repeat a failed operation.
            return {{{1, t.retry, 4}, {2, t.cancel, 2}}, 2};
        default:
            return {{{2, t.okay, 1}}, 1};
    }
}

// Puts a blank line between parts but none before the first, so callers can add parts without
// knowing which came earlier.
void appendPart(std::string& text, const std::string& part) {
    if (!text.empty()) text += "\r\n\r\n";
    text += part;
}

}  // namespace

ClsMessageSystem goMessageSystem;

PlacedButtonSet placedButtonSet(int nButtonCode) {
    const ButtonSet set = buttonSet(nButtonCode);
    PlacedButtonSet placed{{}, set.defaultAnswer};
    for (const SetButton& button : set.buttons)
        placed.buttons.push_back({button.slot, msFctResText(button.text), button.answer});
    return placed;
}

platform::MessageRequest ClsMessageSystem::buildRequest() const {
    platform::MessageRequest request;
    request.level = nMessageLevel;
    request.buttons = nButtonCode;
    request.textNumber = nMsgTextResource;
    request.additionalText = sAdditionalMessage;
    request.code = nErrorCode;

    // The panel title stays without the code, while the window title gains it: sTitle "Import"
    // with code 3003 gives "Import - 3003".
    request.panelTitle = sTitle.empty() ? msFctResText(levelTitleText(nMessageLevel)) : sTitle;
    request.title = request.panelTitle;
    if (nErrorCode != 0) request.title += " - " + std::to_string(nErrorCode);

    if (bCustomizedVersion) {
        const std::string* captions[] = {&sCommand1, &sCommand2, &sCommand3};
        for (int slot = 0; slot < 3; ++slot) {
            // A button without a caption is left out and the others keep their places: with only
            // sCommand1 and sCommand3 set, slots 0 and 2 are filled and answer 0 and 512.
            if (captions[slot]->empty()) continue;
            request.placed.push_back({slot, *captions[slot], kFreeButtonCodes[slot]});
            // The default is taken over only from a button that is really placed.
            if (nButtonDefault == kFreeButtonCodes[slot])
                request.defaultPlacedAnswer = kFreeButtonCodes[slot];
        }
    } else {
        const PlacedButtonSet set = placedButtonSet(nButtonCode);
        request.placed = set.buttons;
        request.defaultPlacedAnswer = set.defaultAnswer;
    }

    if (bShowVBErrorInfo) appendPart(request.text, std::to_string(nErr) + " - " + sError);
    if (nMsgTextResource != 0) appendPart(request.text, msFctResText(nMsgTextResource));
    if (!sAdditionalMessage.empty()) appendPart(request.text, sAdditionalMessage);
    // Reached when no error, text number or additional text was given, so the window is not left
    // blank.
    if (request.text.empty()) request.text = msFctResText(messageTexts().noMessage);
    return request;
}

int ClsMessageSystem::nFctDisplay() {
    // The error is captured first, before doEvents lets other code run that could replace it.
    if (bShowVBErrorInfo) {
        nErr = platform::lastRunTimeError().number;
        sError = platform::lastRunTimeError().description;
    }
    platform::setMousePointer(platform::kPointerArrow);
    // Built before events are processed, so a handler that changes the properties meanwhile does
    // not alter this message.
    const platform::MessageRequest request = buildRequest();
    platform::doEvents();
    platform::setMousePointer(platform::kPointerDefault);
    nReturnCode = platform::presentMessage(request);
    platform::doEvents();
    // The code is saved because reset puts nReturnCode back to 1.
    const int code = nReturnCode;
    reset();
    return code;
}

// Defaults are assigned too, so a textNumber of 0 also overwrites a text number kept from an
// earlier message.
int showMessage(const Message& message) {
    goMessageSystem.nMessageLevel = message.level;
    goMessageSystem.nButtonCode = message.buttons;
    goMessageSystem.nMsgTextResource = message.textNumber;
    goMessageSystem.sAdditionalMessage = message.extraText;
    goMessageSystem.nErrorCode = message.code;
    goMessageSystem.bShowVBErrorInfo = message.withErrorInfo;
    goMessageSystem.sTitle = message.title;
    return goMessageSystem.nFctDisplay();
}

// With the number kept, a catalog caller that next sets only sAdditionalMessage still gets the
// earlier text above it; in the sizing program that message would show the additional text alone.
void ClsMessageSystem::reset() {
    // The catalog program keeps the text number between messages; its callers rely on that.
    const int keptText = currentProgram() == Program::Catalog ? nMsgTextResource : 0;
    sTitle.clear();
    nButtonCode = 0;
    nMsgTextResource = keptText;
    sAdditionalMessage.clear();
    nErrorCode = 0;
    bShowVBErrorInfo = false;
    nErr = 0;
    sError.clear();
    nMessageLevel = 64;
    nReturnCode = 1;
}
