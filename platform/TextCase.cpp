#include "platform/TextCase.h"

#include <strings.h>

#include <QString>
#include <algorithm>

namespace platform {

namespace {

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

}  // namespace

std::string caselessKey(const std::string& text) {
    // A text of A to Z and the like folds to its small letters, which is what the full folding
    // below makes of it, at a fraction of its cost: a catalog's tree asks for thousands of keys.
    if (isAscii(text)) {
        std::string key = text;
        for (char& c : key)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return key;
    }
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
    if (a == b) return true;
    // Between two texts of A to Z and the like the folding is that of A to Z, without the cost
    // of the full one; a text beside them with another letter may still be the same ("STRASSE").
    if (isAscii(a) && isAscii(b))
        return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
    return caselessKey(a) == caselessKey(b);
}

}  // namespace platform
