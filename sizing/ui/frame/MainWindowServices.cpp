#include "sizing/ui/frame/MainWindowServices.h"

#include <QApplication>
#include <utility>

#include "common/ClsMessageSystem.h"
#include "common/basCatalogLists.h"
#include "common/basResText.h"

namespace {

constexpr int kRefusedKeyText = 617;

// True while the status label says that a key was refused.
bool refusalShown = false;

StatusTextSink& statusSink() {
    static StatusTextSink sink;
    return sink;
}

OptionsDialogRunner& optionsRunner() {
    static OptionsDialogRunner runner;
    return runner;
}

DatabaseDialogRunner& databaseRunner() {
    static DatabaseDialogRunner runner;
    return runner;
}

}  // namespace

StatusTextSink setStatusTextSink(StatusTextSink sink) {
    return std::exchange(statusSink(), std::move(sink));
}

void mSubSetStatusText(const std::string& sText) {
    refusalShown = false;
    if (statusSink()) statusSink()(sText);
}

void mSubSignalRefusedKey() {
    QApplication::beep();
    mSubSetStatusText(msFctResText(kRefusedKeyText));
    refusalShown = true;
}

void mSubEndRefusedKeySignal() {
    if (refusalShown) mSubSetStatusText(std::string());
}

OptionsDialogRunner setOptionsDialogRunner(OptionsDialogRunner runner) {
    return std::exchange(optionsRunner(), std::move(runner));
}

void mSubShowOptionsDialog(int nTab) {
    if (optionsRunner()) optionsRunner()(nTab);
}

DatabaseDialogRunner setDatabaseDialogRunner(DatabaseDialogRunner runner) {
    return std::exchange(databaseRunner(), std::move(runner));
}

void mSubShowDatabaseDialog() {
    if (databaseRunner()) databaseRunner()();
}

void mSubCheckUserDatabases() {
    if (!gaUserDbNames.empty()) return;
    Message message;
    message.level = platform::kLevelQuery;
    message.buttons = platform::kButtonsYesNoCancel;
    message.textNumber = 389;
    message.code = 4004;
    if (showMessage(message) == platform::kAnswerYes) mSubShowDatabaseDialog();
}
