#include "tests/support/ui/DialogScript.h"

namespace testing_support {

DialogScript::DialogScript() {
    previous_ = platform::setDialogDriver([this](QDialog& dialog) {
        seen_.push_back(dialog.objectName().toStdString());
        if (steps_.empty()) {
            dialog.reject();
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(dialog);
    });
}

DialogScript::~DialogScript() { platform::setDialogDriver(std::move(previous_)); }

}  // namespace testing_support
