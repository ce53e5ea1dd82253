#include "sizing/foundation/CommonDialog.h"

namespace {

FileDialogRunner& installed() {
    static FileDialogRunner runner;
    return runner;
}

}  // namespace

FileDialogRunner setFileDialogRunner(FileDialogRunner runner) {
    FileDialogRunner previous = std::move(installed());
    installed() = std::move(runner);
    return previous;
}

bool mbFctShowFileDialog(CommonDialog& dialog, int action) {
    return installed() ? installed()(dialog, action) : false;
}
