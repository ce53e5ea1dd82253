#include "sizing/foundation/ui/MainWindowServices.h"

#include <utility>

#include "common/ClsMessageSystem.h"
#include "common/basCatalogLists.h"

namespace {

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
    if (statusSink()) statusSink()(sText);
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
