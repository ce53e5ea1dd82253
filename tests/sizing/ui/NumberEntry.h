#pragma once

// What the tests of numeric entry share: the main window's status label stood in for, the
// decimal separator of the locale the tests run in, which the keys and pasted texts use, and the
// two locales a typing test runs in.

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "sizing/ui/frame/MainWindowServices.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/ui/LocaleNumbers.h"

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

// What the messages say of one typed entry: nothing when it was taken (sRefused empty), else one
// warning that the entry is no number the field holds (text 618), quoting what was typed.
inline void expectEntryVerdict(const ScriptedMessages& messages, const QString& sRefused) {
    if (sRefused.isEmpty()) {
        EXPECT_TRUE(messages.shown().empty());
        return;
    }
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].textNumber, 618);
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_EQ(messages.shown()[0].additionalText, ("\"" + sRefused + "\"").toStdString());
}

// The locales a window test types numbers in: the machine's and a German one, whose decimal
// separator is the comma.
enum class TypingLocale { Machine, German };

inline std::string typingLocaleName(const ::testing::TestParamInfo<TypingLocale>& info) {
    return info.param == TypingLocale::German ? "German" : "MachineLocale";
}

// Puts a test into the locale while it lives and gives the program the locale's decimal
// separator, as the main window takes it at start-up; afterwards the machine's again.
class TypingInLocale {
  public:
    explicit TypingInLocale(TypingLocale locale) {
        if (locale == TypingLocale::German) german_.emplace();
        separator_ = localeSeparator();
    }
    ~TypingInLocale() {
        german_.reset();
        localeSeparator();
    }
    TypingInLocale(const TypingInLocale&) = delete;
    TypingInLocale& operator=(const TypingInLocale&) = delete;
    // The decimal separator the user types.
    const QString& separator() const { return separator_; }

  private:
    std::optional<GermanLocale> german_;
    QString separator_;
};

}  // namespace testing_support
