#include "tests/support/ui/LocaleNumbers.h"

#include "platform/Environment.h"

namespace testing_support {

QString localNumbers(const QString& text) {
    const QString separator = QLocale().decimalPoint();
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool betweenDigits = text[i] == '.' && i > 0 && i + 1 < text.size() &&
                                   text[i - 1].isDigit() && text[i + 1].isDigit();
        result += betweenDigits ? separator : QString(text[i]);
    }
    return result;
}

std::string localNumbers(const std::string& text) {
    return localNumbers(QString::fromStdString(text)).toStdString();
}

std::optional<double> shownNumber(const QString& text) {
    bool number = false;
    const double value = QLocale().toDouble(text.trimmed(), &number);
    if (!number) return std::nullopt;
    return value;
}

GermanLocale::GermanLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    platform::setDecimalSeparatorOverride(QLocale().decimalPoint().toStdString());
}

GermanLocale::~GermanLocale() {
    platform::setDecimalSeparatorOverride(std::nullopt);
    QLocale::setDefault(previous_);
}

}  // namespace testing_support
