#include "sizing/foundation/basWordInterface.h"

#include <strings.h>

#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "platform/Files.h"
#include "platform/RunTimeError.h"
#include "platform/Seams.h"
#include "sizing/foundation/CommonDialog.h"
#include "sizing/foundation/basIniFile.h"

namespace {

constexpr int kTemplateName = 224;

// The document name offered first: the application file's name with the extension "Doc".
std::string proposedName() {
    if (gsAppFile.empty()) return msFctResText(225);
    const std::string name = msFctFileOfPath(gsAppFile);
    const size_t point = name.find('.');
    return (point == std::string::npos ? name + "." : name.substr(0, point + 1)) + "Doc";
}

// The folder the dialog starts in, kept as the last document folder; the program folder when
// the stored one holds no file (it may be gone).
void chooseStartFolder() {
    gsLastDocPath = !gsLastDocPath.empty()    ? gsLastDocPath
                    : !gsLastUsedPath.empty() ? gsLastUsedPath
                                              : gsAppPath;
    if (platform::listFiles(gsLastDocPath, "*").empty()) gsLastDocPath = gsAppPath;
}

// The template is refused by its name in any folder and by its resolved path, so that neither
// another spelling nor a link can lead the copy onto it.
bool isTemplate(const std::string& chosen, const std::string& templatePath) {
    return strcasecmp(msFctFileOfPath(chosen).c_str(), msFctResText(kTemplateName).c_str()) == 0 ||
           platform::samePath(chosen, templatePath);
}

// Shows the Save As dialog until a name other than the template's is chosen; the chosen path,
// or empty when the dialog was cancelled.
std::string askDocumentName(const std::string& templatePath) {
    const std::string proposed = proposedName();
    for (;;) {
        CommonDialog dialog;
        dialog.Flags = kDialogOverwritePrompt + kDialogHideReadOnly + kDialogNoChangeDir +
                       kDialogPathMustExist + kDialogExplorer + kDialogLongNames;
        dialog.CancelError = false;
        dialog.DefaultExt = "Doc";
        dialog.FileName = proposed;
        dialog.Filter = msFctResText(243);
        dialog.InitDir = gsLastDocPath;
        dialog.DialogTitle = msFctResText(244);
        dialog.Refuses = [&templatePath](const std::string& chosen) {
            return isTemplate(chosen, templatePath);
        };
        mbFctShowFileDialog(dialog, kDialogActionSaveAs);
        if (dialog.FileName == proposed || dialog.FileName.empty()) return "";
        if (!isTemplate(dialog.FileName, templatePath)) return dialog.FileName;
        showMessage({.level = platform::kLevelWarning, .textNumber = 246, .code = 2012});
    }
}

}  // namespace

bool mbFctCreateReportDocument(std::string& sDocument) {
    const std::string templatePath =
        platform::findFileIgnoringCase(gsAppPath, msFctResText(kTemplateName));
    if (templatePath.empty()) {
        showMessage({.level = platform::kLevelCritical,
                     .textNumber = 226,
                     .extraText = gsAppPath + msFctResText(kTemplateName),
                     .code = 1007});
        return false;
    }
    chooseStartFolder();
    const std::string chosen = askDocumentName(templatePath);
    if (chosen.empty()) return false;
    sDocument = chosen;
    gsLastDocPath = msFctFolderOfPath(chosen);
    if (platform::copyFile(templatePath, chosen, true)) return true;
    if (platform::lastRunTimeError().number == platform::err::kPermissionDenied)
        showMessage({.level = platform::kLevelWarning, .textNumber = 239, .code = 2011});
    else
        showMessage({.level = platform::kLevelCritical,
                     .textNumber = 227,
                     .code = 1008,
                     .withErrorInfo = true});
    return false;
}

std::string msFctTrimLineBreaks(const std::string& sText) {
    const size_t first = sText.find_first_not_of("\r\n");
    if (first == std::string::npos) return "";
    return sText.substr(first, sText.find_last_not_of("\r\n") - first + 1);
}

// What opening a document with the desktop's program for it reports, as the shell numbers it.
constexpr int kShellAccessDenied = 5;
constexpr int kShellNoAssociation = 31;

bool mbFctOpenWithBrowser(const std::string& sFile, long /*nShowCommand*/) {
    int code = 0;
    switch (platform::openExternal(sFile, gsAppPath)) {
        case platform::OpenResult::Opened:
            return true;
        case platform::OpenResult::Failed:
            code = kShellNoAssociation;
            break;
        case platform::OpenResult::Refused:
            code = kShellAccessDenied;
            break;
    }
    platform::MessageRequest box;
    box.level = platform::kLevelWarning;
    box.buttons = platform::kButtonsOk;
    box.title = "Browser Unavailable";
    if (code == kShellNoAssociation)
        box.text = std::string(kProgramTitle) + " could not find a file association for " + sFile +
                   " on your system. You should check that your browser" +
                   " is correctly installed and associated with this type of file.";
    else
        box.text = std::string(kProgramTitle) +
                   " had a problem running your web browser.\r\n\r\nYou should check that your "
                   "browser is correctly installed.\r\n\r\n(Error" +
                   std::to_string(code) + ")";
    platform::presentMessage(box);
    return false;
}
