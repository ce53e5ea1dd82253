#include "common/EntryCheck.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "common/ClsMessageSystem.h"
#include "common/basEnvironment.h"
#include "common/basGlobalFunctions.h"
#include "common/basProgram.h"
#include "platform/Blanks.h"

namespace {

// The warnings' string-table texts and codes in the running program; the two programs number
// them apart. The sizing program has no text naming the separator (0): its general text serves.
struct EntryWarnings {
    int notANumberText, tooLargeText, commaHereText, pointHereText, tooSmallText;
    int notANumberCode, tooLargeCode, separatorCode;
};

const EntryWarnings& entryWarnings() {
    static constexpr EntryWarnings sizing{618, 619, 0, 0, 643, 3003, 3004, 3003};
    static constexpr EntryWarnings catalog{108, 141, 169, 170, 220, 2016, 2017, 2018};
    return currentProgram() == Program::Catalog ? catalog : sizing;
}
// A refused entry is quoted in its message at most this long.
constexpr std::size_t kQuotedLength = 40;
// Significant digits of a readable number: enough to tell a 13-digit value from the limit, and
// the most a double needs to be read back as itself.
constexpr int kReadableDigits = 13;
constexpr int kExactDigits = 17;

std::string separator() { return gsDecimalSeparator.empty() ? "." : gsDecimalSeparator; }

// A plain number as the C++ reader takes it: without blanks, with "." as the separator.
std::string pointForm(const std::string& text) {
    std::string result;
    const std::string sep = separator();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, sep.size(), sep) == 0) {
            result += '.';
            i += sep.size() - 1;
        } else if (!platform::isBlankOrLineBreak(text[i])) {
            result += text[i];
        }
    }
    return result;
}

// The readable form of a plain number a double cannot hold, too large ("1e+309") or too close to
// 0 ("1e-400"): its first significant digits and the power of ten of the first.
std::string readableDigits(const std::string& number) {
    const bool negative = !number.empty() && number[0] == '-';
    const std::string digits = number.substr(negative ? 1 : 0);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::string all =
        digits.substr(0, point) + digits.substr(std::min(point + 1, digits.size()));
    const std::size_t first = all.find_first_not_of('0');
    std::string mantissa = all.substr(first, static_cast<std::size_t>(kReadableDigits));
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    std::string text = negative ? "-" : "";
    text += mantissa.substr(0, 1);
    if (mantissa.size() > 1) text += separator() + mantissa.substr(1);
    const long power = static_cast<long>(point) - static_cast<long>(first) - 1;
    return text + (power < 0 ? "e-" : "e+") + std::to_string(power < 0 ? -power : power);
}

std::string quoted(const std::string& text) {
    if (text.size() <= kQuotedLength) return "\"" + text + "\"";
    return "\"" + text.substr(0, kQuotedLength) + "...\"";
}

// The separator a number of another locale is written with: the point where the comma is the
// separator and the other way round; none for any other separator.
std::string otherSeparator() {
    const std::string sep = separator();
    if (sep == ",") return ".";
    if (sep == ".") return ",";
    return "";
}

void warn(int textNumber, int code, const std::string& extraText) {
    showMessage({.level = platform::kLevelWarning,
                 .buttons = platform::kButtonsOk,
                 .textNumber = textNumber,
                 .extraText = extraText,
                 .code = code});
}

EntryVerdict judge(const std::string& sText, bool bNegativeAllowed, double dFactor, double& dValue,
                   std::string& readable) {
    if (!mbFctIsPlainNumber(sText, bNegativeAllowed)) return EntryVerdict::NotANumber;
    const std::string number = pointForm(sText);
    if (number.find_first_of("0123456789") == std::string::npos) {
        // An emptied field holds 0; a lone separator or minus is the start of a number never
        // typed, and taking it as 0 would replace the old value with one nobody typed.
        if (!number.empty()) return EntryVerdict::NotANumber;
        dValue = 0;
        return EntryVerdict::Taken;
    }
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // Out of range is either beyond the largest double or below the smallest: the
        // digits before the separator tell which.
        const std::size_t point = std::min(number.find('.'), number.size());
        if (number.find_first_of("123456789") < point) {
            readable = readableDigits(number);
            return EntryVerdict::TooLarge;
        }
        // Below the smallest double: no 0 in place of a value other than 0.
        readable = readableDigits(number);
        return EntryVerdict::TooSmall;
    }
    if (const std::optional<double> beyond = beyondEntryLimit(value, dFactor)) {
        readable = msFctReadableNumber(*beyond, kLargestEntry);
        return EntryVerdict::TooLarge;
    }
    if (const std::optional<double> below = belowEntryLimit(value, dFactor)) {
        readable = msFctReadableNumber(*below);
        return EntryVerdict::TooSmall;
    }
    dValue = value;
    return EntryVerdict::Taken;
}

}  // namespace

bool mbFctWithinEntryLimit(double dValue, double dFactor) {
    const double basic = dValue * dFactor;
    return std::isfinite(dValue) && std::fabs(dValue) <= kLargestEntry && std::isfinite(basic) &&
           std::fabs(basic) <= kLargestEntry;
}

std::optional<double> beyondEntryLimit(double dValue, double dFactor) {
    if (!std::isfinite(dValue) || std::fabs(dValue) > kLargestEntry) return dValue;
    if (mbFctWithinEntryLimit(dValue, dFactor)) return std::nullopt;
    return dValue * dFactor;
}

std::optional<double> belowEntryLimit(double dValue, double dFactor) {
    if (dValue == 0 || !std::isfinite(dValue)) return std::nullopt;
    // A value without a unit factor has no basic value: it stands for itself.
    const double basic = dFactor == 0 ? dValue : dValue * dFactor;
    // A product that rounds to 0 came from a value other than 0: it is as far below as it gets.
    if (basic == 0) return dValue;
    if (std::fabs(basic) >= kSmallestEntry) return std::nullopt;
    return basic;
}

std::string msFctReadableNumber(double dValue, double dLimit) {
    const bool beyond = dLimit > 0 && std::fabs(dValue) > dLimit;
    std::string text;
    for (int digits = kReadableDigits; digits <= kExactDigits; ++digits) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, dValue,
                                       std::chars_format::general, digits)
                             .ptr;
        text.assign(buffer, end);
        double shown = 0;
        std::from_chars(text.data(), text.data() + text.size(), shown);
        // Rounded to fewer digits a value just beyond the limit would read as the limit.
        if (!beyond || !std::isfinite(dValue) || std::fabs(shown) > dLimit) break;
    }
    return withDecimalSeparator(text);
}

KeyVerdict filterDataKey(const std::string& sText, const std::string& sKey, bool& bFirstKey,
                         bool bMinusAdmitted) {
    const bool first = std::exchange(bFirstKey, false);
    if (sKey == kBackspaceKey || sKey == kDeleteKey) return {true, first};
    const bool digit = sKey.size() == 1 && sKey[0] >= '0' && sKey[0] <= '9';
    const bool number = digit || sKey == gsDecimalSeparator || (sKey == "-" && bMinusAdmitted);
    // The first key starts a new value, so it is judged against an empty text.
    return {number && mbFctIsNumericKey(first ? std::string() : sText, sKey), first};
}

EntryVerdict judgeEntry(const std::string& sText, bool bNegativeAllowed, double dFactor,
                        double& dValue) {
    std::string readable;
    return judge(sText, bNegativeAllowed, dFactor, dValue, readable);
}

bool mbFctTakeEntry(const std::string& sText, bool bNegativeAllowed, double dFactor,
                    double& dValue) {
    std::string readable;
    switch (judge(sText, bNegativeAllowed, dFactor, dValue, readable)) {
        case EntryVerdict::Taken:
            return true;
        case EntryVerdict::NotANumber:
            mSubWarnNotANumber(sText);
            return false;
        case EntryVerdict::TooLarge:
            warn(entryWarnings().tooLargeText, entryWarnings().tooLargeCode, readable);
            return false;
        case EntryVerdict::TooSmall:
            warn(entryWarnings().tooSmallText, entryWarnings().tooLargeCode, readable);
            return false;
    }
    return false;
}

bool mbFctHasOtherSeparator(const std::string& sText) {
    const std::string other = otherSeparator();
    // Without a digit there is no number to have been written another way.
    if (other.empty() || sText.find_first_of("0123456789") == std::string::npos ||
        mbFctIsPlainNumber(sText, true))
        return false;
    std::string swapped = sText;
    for (char& c : swapped) {
        if (c == other[0])
            c = separator()[0];
        else if (c == separator()[0])
            c = other[0];
    }
    return mbFctIsPlainNumber(swapped, true);
}

void mSubWarnNotANumber(const std::string& sText) {
    const EntryWarnings& texts = entryWarnings();
    const int separatorText = separator() == "," ? texts.commaHereText : texts.pointHereText;
    if (separatorText != 0 && mbFctHasOtherSeparator(sText)) {
        warn(separatorText, texts.separatorCode, quoted(sText));
        return;
    }
    warn(texts.notANumberText, texts.notANumberCode, quoted(sText));
}

void mSubWarnValueTooLarge(double dValue) {
    warn(entryWarnings().tooLargeText, entryWarnings().tooLargeCode,
         msFctReadableNumber(dValue, kLargestEntry));
}

void mSubWarnValueTooSmall(double dValue) {
    warn(entryWarnings().tooSmallText, entryWarnings().tooLargeCode, msFctReadableNumber(dValue));
}
