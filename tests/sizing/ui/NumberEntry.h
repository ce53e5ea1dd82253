#pragma once

// What the tests of numeric entry share: the main window's status label stood in for, and the
// decimal separator of the locale the tests run in, which the keys and pasted texts use.

#include <QLocale>
#include <QString>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "sizing/foundation/ui/MainWindowServices.h"

namespace testing_support {

// Records what the main window's status label is given while it lives.
class StatusLabel {
  public:
    StatusLabel()
        : previous_(setStatusTextSink([this](const std::string& text) { texts.push_back(text); })) {
    }
    ~StatusLabel() { setStatusTextSink(previous_); }
    StatusLabel(const StatusLabel&) = delete;
    StatusLabel& operator=(const StatusLabel&) = delete;
    // The text shown last; empty when none was shown.
    std::string shown() const { return texts.empty() ? std::string() : texts.back(); }
    std::vector<std::string> texts;

  private:
    StatusTextSink previous_;
};

// The locale's decimal separator; the program takes it as the main window does at start-up.
inline QString localeSeparator() {
    gsDecimalSeparator = msFctGetDecimalSeparator();
    return QString::fromStdString(gsDecimalSeparator);
}

// The text with every "#" written as the locale's decimal separator.
inline QString withLocaleSeparator(QString text) { return text.replace('#', localeSeparator()); }

}  // namespace testing_support
