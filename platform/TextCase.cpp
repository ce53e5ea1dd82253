#include "platform/TextCase.h"

#include <QString>

namespace platform {

std::string caselessKey(const std::string& text) {
    // Qt's folding maps letter to letter ("ẞ" to "ß"); the capitals then spell out what has no
    // single capital letter ("ß" to "SS", "ﬁ" to "FI"), whose small letters are the full folding.
    // Accents are composed alike before and after, so that both encodings of "Ü" meet.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .normalized(QString::NormalizationForm_D)
        .toCaseFolded()
        .toUpper()
        .toLower()
        .normalized(QString::NormalizationForm_C)
        .toStdString();
}

bool sameTextIgnoringCase(const std::string& a, const std::string& b) {
    return a == b || caselessKey(a) == caselessKey(b);
}

}  // namespace platform
