#include "sizing/report/ReportDocumentExport.h"

#include <algorithm>
#include <cctype>

#include "common/ClsMessageSystem.h"
#include "platform/Files.h"
#include "platform/RunTimeError.h"
#include "platform/Seams.h"
#include "sizing/foundation/basWordInterface.h"

namespace {

constexpr int kWordNotLoaded = 228;
constexpr int kWordNotLoadedCode = 1009;
constexpr int kSavedNotOpened = 594;
constexpr int kReportNotBuilt = 240;
constexpr int kReportNotBuiltCode = 2022;
// The run-time error of a word processor that cannot be started.
constexpr int kCannotStartComponent = 429;

// The pointer shows the hourglass while the command runs, whichever way it ends.
class HourglassPointer {
  public:
    HourglassPointer() { platform::setMousePointer(platform::kPointerHourglass); }
    ~HourglassPointer() { platform::setMousePointer(platform::kPointerDefault); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;
};

void showWordNotLoaded() {
    showMessage({.level = platform::kLevelCritical,
                 .textNumber = kWordNotLoaded,
                 .code = kWordNotLoadedCode,
                 .withErrorInfo = true});
}

// Removes the copy of the template so that the chosen name holds no unfilled document.
bool discardDocument(const std::string& document) {
    const platform::RunTimeError cause = platform::lastRunTimeError();
    platform::deleteFile(document);
    platform::setRunTimeError(cause.number, cause.description);
    return false;
}

void insertPicture(platform::RtfDocument& document, const std::vector<std::string>& files,
                   size_t index) {
    // A missing or unreadable picture leaves its place empty; the rest of the report still goes in.
    if (index < files.size()) document.insertPicture(files[index]);
}

}  // namespace

int wordProcessorVersion(const std::string& versionText) {
    size_t i = versionText.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    const bool negative = versionText[i] == '-';
    if (negative || versionText[i] == '+') ++i;
    long value = 0;
    for (; i < versionText.size() && std::isdigit(static_cast<unsigned char>(versionText[i])); ++i)
        value = std::min(value * 10 + (versionText[i] - '0'), 1000000L);
    return static_cast<int>(negative ? -value : value);
}

void fillReportDocument(platform::RtfDocument& document, const ReportDocumentContent& content,
                        int version) {
    const auto& font = kReportDocumentFont;
    const int size = kReportDocumentPointSize;
    document.insertPageBreak();
    document.insertText(msFctTrimLineBreaks(content.sReportCopy), false, font, size);

    document.insertPageBreak();
    document.insertText(content.sVelocityCaption, true, font, size);
    insertPicture(document, content.aPictureFiles, 0);
    if (version > 9) document.insertBlankLines(kReportDocumentPictureGap);
    document.insertText(content.sTorqueCaption, true, font, size);
    insertPicture(document, content.aPictureFiles, 1);
    document.insertPageBreak();
    insertPicture(document, content.aPictureFiles, 2);
}

bool exportReportDocument(const std::string& versionText,
                          const std::function<bool(ReportDocumentContent&)>& rebuild) {
    const HourglassPointer hourglass;
    const int version = wordProcessorVersion(versionText);
    if (version == 0) {
        platform::setRunTimeError(kCannotStartComponent, "No word processor is available");
        showWordNotLoaded();
        return false;
    }
    std::string document;
    if (!mbFctCreateReportDocument(document)) return false;

    // A document is only written from a report built now: an older build may belong to another
    // state of the axis, or to another axis altogether.
    ReportDocumentContent content;
    if (!rebuild(content)) {
        discardDocument(document);
        showMessage({.level = platform::kLevelWarning,
                     .textNumber = kReportNotBuilt,
                     .code = kReportNotBuiltCode});
        return false;
    }
    platform::doEvents();

    platform::RtfDocument word;
    bool written = word.open(document);
    if (written) {
        fillReportDocument(word, content, version);
        written = word.save();
    }
    if (!written) {
        discardDocument(document);
        showWordNotLoaded();
        return false;
    }
    switch (platform::openDocument(document)) {
        case platform::OpenResult::Opened:
            return true;
        case platform::OpenResult::Refused:
            platform::setRunTimeError(kCannotStartComponent,
                                      "Only .doc and .rtf documents are opened: " + document);
            break;
        case platform::OpenResult::Failed:
            platform::setRunTimeError(kCannotStartComponent,
                                      "No program of the desktop opens " + document);
            break;
    }
    // The document is complete; it stays for the user to open by hand, who is told where it is.
    showMessage({.level = platform::kLevelWarning,
                 .textNumber = kSavedNotOpened,
                 .extraText = document,
                 .code = kWordNotLoadedCode,
                 .withErrorInfo = true});
    return false;
}
