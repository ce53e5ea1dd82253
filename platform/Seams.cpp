/*
 * Passes messages, pointer changes, the opening of addresses and files, and the program's end
 * through function slots that can be replaced. Each slot is created on first use, and its setter
 * returns the previous function so a caller can put it back. While a slot is empty, messages go to
 * standard error with a computed answer, the pointer is only remembered, opening fails and the
 * process exits directly. Targets are checked before the opener sees them, and a help page goes
 * through openExternal's check as well.
 */
#include "platform/Seams.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "platform/Files.h"

namespace platform {

namespace {

MessagePresenter& presenter() {
    static MessagePresenter value;
    return value;
}
PointerSink& pointerSink() {
    static PointerSink value;
    return value;
}
UrlOpener& urlOpener() {
    static UrlOpener value;
    return value;
}
int& currentPointer() {
    static int value = kPointerDefault;
    return value;
}

template <typename T>
T replace(T& slot, T replacement) {
    T previous = std::move(slot);
    slot = std::move(replacement);
    return previous;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    return QString::fromStdString(text).startsWith(QString::fromStdString(prefix),
                                                   Qt::CaseInsensitive);
}

// Both paths are resolved first, so ".." parts and symbolic links count by where they lead. The
// comparison goes by path components: "/app2/x" relative to "/app" is "../app2/x" and lies
// outside, though the text begins alike. The folder itself gives "." and counts as inside.
bool insideFolder(const std::string& path, const std::string& folder) {
    std::error_code ec;
    const auto file = std::filesystem::weakly_canonical(normalizeSeparators(path), ec);
    if (ec) return false;
    const auto root = std::filesystem::weakly_canonical(normalizeSeparators(folder), ec);
    if (ec || root.empty()) return false;
    const auto relative = file.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

OpenResult open(const QUrl& url) {
    if (!urlOpener()) return OpenResult::Failed;
    return urlOpener()(url.toString().toStdString()) ? OpenResult::Opened : OpenResult::Failed;
}

}  // namespace

int defaultAnswer(const MessageRequest& request) {
    // Placed buttons take precedence over the standard sets. A negative defaultPlacedAnswer means
    // the first placed button; otherwise the value is returned as it is.
    if (!request.placed.empty())
        return request.defaultPlacedAnswer >= 0 ? request.defaultPlacedAnswer
                                                : request.placed.front().answer;
    // Rows follow request.buttons, columns the default button's position. Shorter sets repeat
    // their last answer, so buttons 4 with defaultButton 2 gives kAnswerNo.
    static const int sets[][3] = {
        {kAnswerOk, kAnswerOk, kAnswerOk},           {kAnswerOk, kAnswerCancel, kAnswerCancel},
        {kAnswerAbort, kAnswerRetry, kAnswerIgnore}, {kAnswerYes, kAnswerNo, kAnswerCancel},
        {kAnswerYes, kAnswerNo, kAnswerNo},          {kAnswerRetry, kAnswerCancel, kAnswerCancel}};
    const int set = request.buttons >= 0 && request.buttons <= 5 ? request.buttons : 0;
    const int position =
        request.defaultButton >= 0 && request.defaultButton <= 2 ? request.defaultButton : 0;
    return sets[set][position];
}

MessagePresenter setMessagePresenter(MessagePresenter replacement) {
    return replace(presenter(), std::move(replacement));
}

int presentMessage(const MessageRequest& request) {
    if (presenter()) return presenter()(request);
    std::cerr << request.title << ": " << request.text;
    if (!request.additionalText.empty()) std::cerr << " (" << request.additionalText << ")";
    std::cerr << std::endl;
    return defaultAnswer(request);
}

PointerSink setPointerSink(PointerSink sink) { return replace(pointerSink(), std::move(sink)); }

void setMousePointer(int pointer) {
    // Stored before the sink runs, so a sink that calls mousePointer() already gets the new value.
    currentPointer() = pointer;
    if (pointerSink()) pointerSink()(pointer);
}

int mousePointer() { return currentPointer(); }

UrlOpener setUrlOpener(UrlOpener opener) { return replace(urlOpener(), std::move(opener)); }

OpenResult openExternal(const std::string& target, const std::string& programFolder) {
    if (startsWithNoCase(target, "http://") || startsWithNoCase(target, "https://")) {
        const QUrl url(QString::fromStdString(target), QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty()) return OpenResult::Refused;
        return open(url);
    }
    // A missing file counts as Refused here, while openDocument reports it as Failed.
    if (!fileExists(target) || !insideFolder(target, programFolder)) return OpenResult::Refused;
    return open(QUrl::fromLocalFile(QString::fromStdString(normalizeSeparators(target))));
}

OpenResult openDocument(const std::string& path) {
    const QString name = QString::fromStdString(path);
    if (!name.endsWith(".doc", Qt::CaseInsensitive) && !name.endsWith(".rtf", Qt::CaseInsensitive))
        return OpenResult::Refused;
    if (!fileExists(path)) return OpenResult::Failed;
    return open(QUrl::fromLocalFile(QString::fromStdString(normalizeSeparators(path))));
}

namespace {

// A topic is a plain name; anything that could walk out of the help folder is refused.
bool plainTopic(const std::string& topic) {
    // Two dots in a row are refused anywhere, so "a..b" is no topic either.
    return !topic.empty() && topic.find_first_of("/\\") == std::string::npos &&
           topic.find("..") == std::string::npos;
}

}  // namespace

std::string helpTopicPage(const std::string& programFolder, const std::string& topic) {
    if (!plainTopic(topic)) return {};
    // Joined as paths: the program folder ends in "/" already.
    const std::string folder =
        (std::filesystem::path(normalizeSeparators(programFolder)) / "help").string();
    return findFileIgnoringCase(folder, topic + ".html");
}

OpenResult openHelpTopic(const std::string& programFolder, const std::string& topic) {
    // Tested here too, because helpTopicPage answers a refused topic with an empty string, which
    // would otherwise be reported as Failed.
    if (!plainTopic(topic)) return OpenResult::Refused;
    const std::string page = helpTopicPage(programFolder, topic);
    if (page.empty()) return OpenResult::Failed;
    return openExternal(page, programFolder);
}

void doEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// Queues the work for the event loop, so it runs after the current handler has returned. Without
// an application object it runs before this call returns.
void runAfterEvent(std::function<void()> work) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        work();
        return;
    }
    QTimer::singleShot(0, application, std::move(work));
}

namespace {
ProgramEnder& programEnder() {
    static ProgramEnder ender;
    return ender;
}
}  // namespace

ProgramEnder setProgramEnder(ProgramEnder ender) {
    return std::exchange(programEnder(), std::move(ender));
}

// A set ender may return, and then so does this function. Without one, _Exit skips static
// destructors and atexit handlers.
void endProgramAtOnce(int exitCode) {
    if (programEnder()) {
        programEnder()(exitCode);
        return;
    }
    std::_Exit(exitCode);
}

}  // namespace platform
