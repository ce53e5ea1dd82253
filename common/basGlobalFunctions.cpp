/*
 * Helpers without state of their own for numbers, lists, paths and display text. Numbers are
 * worked on with a point inside and meet the locale's separator at the edges: msFctFormatValue
 * puts it in last, mnFctLocaleVal takes it out first. Both get it through decimalSeparator, as do
 * the two input checks, so typing, reading and showing agree. The number of decimals shown also
 * depends on which program is running.
 */
#include "common/basGlobalFunctions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "common/basEnvironment.h"
#include "common/basProgram.h"
#include "platform/Blanks.h"
#include "platform/TextCase.h"

namespace {

// Before the main window has read the locale the separator is still empty; the point then
// stands, so a number written that early is never glued into one without any separator.
std::string decimalSeparator() { return gsDecimalSeparator.empty() ? "." : gsDecimalSeparator; }

// Decimal places of the display text by the magnitude of the value; -1 means the value is too
// small to show and reads as 0. The catalog program shows at most 6 decimals below 1.
int decimalsFor(double magnitude) {
    if (magnitude < 0.0000001) return -1;
    // With 6 places 0.0000002 rounds to "0.000000" and is shown as "0"; with 8 places it is shown
    // as "0.0000002".
    if (magnitude < 0.1) return currentProgram() == Program::Catalog ? 6 : 8;
    if (magnitude < 1) return 6;
    if (magnitude < 10) return 4;
    if (magnitude < 100) return 3;
    if (magnitude < 10000) return 2;
    if (magnitude < 100000) return 1;
    return 0;
}

// The value with at most `decimals` places, trailing zeros of the decimals dropped and the
// point left standing when no decimal remains.
std::string fixedText(double value, int decimals) {
    // to_chars, unlike printf, never takes the C locale's decimal point.
    char buffer[400];
    // The end pointer is used without an error check because the buffer is large enough: the
    // largest double has 309 digits before the point, and values that large get no decimals.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
            .ptr;
    std::string text(buffer, end);
    // Text without a point must leave before the zeros are dropped, or 120000 would become "12".
    // With a point present, the loop below stops there at the latest.
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The longest leading part of the text that forms a number with "." as the decimal point:
// sign, digits, one point, digits, and an exponent only when digits follow it.
std::string leadingNumber(const std::string& text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // A sign or a point alone is no number, while "5." and ".5" both pass with one digit.
    if (digits == 0) return "";
    std::string number = text.substr(0, i);
    if (i < text.size() && std::string("eEdD").find(text[i]) != std::string::npos) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
        const size_t exponentStart = j;
        while (j < text.size() && isDigit(text[j])) ++j;
        // The exponent letter is rewritten because from_chars does not know "d": "1D3" becomes
        // "1e3". In "1e+" no digit follows, so the number stays "1".
        if (j > exponentStart) number += "e" + text.substr(i + 1, j - i - 1);
    }
    return number;
}

std::string upperCase(const std::string& text) {
    std::string result = text;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes above 127 can have as plain char.
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

size_t findSeparator(const std::string& text, size_t from) {
    return from >= text.size() ? std::string::npos : text.find_first_of("/\\", from);
}

}  // namespace

std::string withDecimalSeparator(std::string sNumber) {
    const size_t point = sNumber.find('.');
    // Replaces the first point; a whole number without one comes back unchanged.
    if (point != std::string::npos) sNumber.replace(point, 1, decimalSeparator());
    return sNumber;
}

std::string msFctFormatValue(double dValue) {
    // Zero, NaN and the infinities are settled before a number of decimals is chosen, since the
    // magnitude steps have no meaning for them. Negative zero also compares equal to 0 and loses
    // its sign.
    if (dValue == 0) return "0";
    if (std::isnan(dValue)) return "NaN";
    if (std::isinf(dValue)) return dValue > 0 ? "Inf" : "-Inf";
    const int decimals = decimalsFor(std::fabs(dValue));
    if (decimals < 0) return "0";
    std::string text = withDecimalSeparator(fixedText(dValue, decimals));
    // Removes the separator that fixedText leaves standing: with a point as separator, 5 arrives
    // as "5." and leaves as "5".
    if (!text.empty() && !isDigit(text.back())) text.pop_back();
    return text;
}

// Reads the number at the start of the text and ignores what follows. With a comma as separator,
// "1 234,5 mm" becomes "1 234.5 mm", then "1234.5mm", and gives 1234.5. Text that does not start
// with a number gives 0.
double mnFctLocaleVal(const std::string& sText) {
    std::string text = sText;
    const std::string separator = decimalSeparator();
    const size_t at = text.find(separator);
    if (at != std::string::npos) text.replace(at, separator.size(), ".");
    text.erase(std::remove_if(text.begin(), text.end(), platform::isBlankOrLineBreak), text.end());
    std::string number = leadingNumber(text);
    // from_chars accepts a minus but no leading plus, so the plus is taken off.
    if (!number.empty() && number[0] == '+') number.erase(0, 1);
    if (number.empty()) return 0;
    double value = 0;
    const auto read = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number beyond the range of double, such as "1e999", gives 0 like unreadable text.
    return read.ec == std::errc() && std::isfinite(value) ? value : 0;
}

// Judges one key against the text typed so far: a minus may only open an empty text, the separator
// may occur once, and otherwise a single digit is required.
bool mbFctIsNumericKey(const std::string& sText, const std::string& sKey) {
    if (sKey == "-") return sText.empty();
    const std::string separator = decimalSeparator();
    if (sKey == separator) return sText.find(separator) == std::string::npos;
    return sKey.size() == 1 && isDigit(sKey[0]);
}

bool mbFctIsPlainNumber(const std::string& sText, bool bNegativeAllowed) {
    const std::string separator = decimalSeparator();
    const size_t first = sText.find_first_not_of(" \t\r\n");
    // Empty or blank text passes. So do a lone minus and a lone separator, because no digit is
    // demanded below; mnFctLocaleVal reads such text as 0.
    if (first == std::string::npos) return true;
    const size_t end = sText.find_last_not_of(" \t\r\n") + 1;
    size_t i = first;
    if (sText[i] == '-') {
        if (!bNegativeAllowed) return false;
        ++i;
    }
    bool separatorSeen = false;
    while (i < end) {
        if (isDigit(sText[i])) {
            ++i;
        } else if (!separatorSeen && sText.compare(i, separator.size(), separator) == 0) {
            separatorSeen = true;
            i += separator.size();
        } else {
            // A plus sign, an exponent, a second separator or a blank between digits ends up here.
            return false;
        }
    }
    return true;
}

int mnFctIntegerQuotient(long nValue, int nDivisor) {
    // A divisor of 0 or less and a negative value give 0 instead of a division; otherwise the
    // fraction is cut off, so 7 by 2 gives 3.
    if (nDivisor <= 0 || nValue < 0) return 0;
    return static_cast<int>(nValue / nDivisor);
}

int mnFctModulo(long nValue, int nDivisor) {
    if (nDivisor <= 0) return 0;
    const long rest = nValue % nDivisor;
    // The C++ remainder takes the sign of the dividend, so a negative one is moved up into 0 to
    // nDivisor - 1: -1 modulo 4 leaves -1 and returns 3.
    return static_cast<int>(rest < 0 ? rest + nDivisor : rest);
}

long mnFctSeriesColor(int nStatus) {
    const auto rgb = [](long red, long green, long blue) {
        // Red sits in the lowest byte and blue in the highest of the three: (0, 120, 60) gives
        // 30720 + 3932160 = 3962880.
        return red + green * 256 + blue * 65536;
    };
    switch (nStatus) {
        case 0:
            // Not pure black: the grids treat colour 0 as "no colour set".
            return rgb(1, 0, 0);
        case 1:
            return rgb(0, 120, 60);
        case 2:
            return rgb(0, 60, 120);
        case 3:
            return rgb(160, 0, 160);
        default:
            return 0;
    }
}

bool mbFctIsInList(const std::string& sText, const StringList& aList) {
    // Compares exactly, as mSubRemoveFromList does, whereas mnFctFindInList ignores letter case; a
    // text found there may not be found here.
    return std::find(aList.begin(), aList.end(), sText) != aList.end();
}

int mnFctFindInList(const std::string& sText, const StringList& aList) {
    for (size_t i = 0; i < aList.size(); ++i)
        if (platform::sameTextIgnoringCase(aList[i], sText)) return static_cast<int>(i);
    return -1;
}

void mSubRemoveFromList(const std::string& sText, StringList& aList) {
    const auto found = std::find(aList.begin(), aList.end(), sText);
    // Takes out the first match; further copies of the same text stay in the list.
    if (found != aList.end()) aList.erase(found);
}

void mSubSortList(StringList& aList, int nCount, bool bNumeric) {
    // A count of 0 or -1 means the whole list, and other negative counts sort nothing. A count of
    // 2 orders the first two entries and leaves the rest alone; one beyond the end is cut to the
    // list size.
    size_t count =
        nCount == 0 || nCount == -1 ? aList.size() : static_cast<size_t>(std::max(nCount, 0));
    count = std::min(count, aList.size());
    const auto greater = [bNumeric](const std::string& a, const std::string& b) {
        // The comparison must be strict: if equal entries counted as greater, they would be
        // swapped in every pass and the loop would not end. In numeric order, text that is no
        // number sorts as 0.
        return bNumeric ? mnFctLocaleVal(a) > mnFctLocaleVal(b) : upperCase(a) > upperCase(b);
    };
    bool swapped = true;
    while (swapped && count > 1) {
        swapped = false;
        for (size_t i = 0; i + 1 < count; ++i) {
            if (!greater(aList[i], aList[i + 1])) continue;
            std::swap(aList[i], aList[i + 1]);
            swapped = true;
        }
    }
}

std::string msFctFolderOfPath(const std::string& sPath) {
    const size_t last = sPath.find_last_of("/\\");
    // The separator stays with the folder: "C:/a/b.txt" splits into "C:/a/" here and "b.txt" in
    // msFctFileOfPath. A path without a separator comes back whole from both.
    return last == std::string::npos ? sPath : sPath.substr(0, last + 1);
}

std::string msFctFileOfPath(const std::string& sPath) {
    const size_t last = sPath.find_last_of("/\\");
    return last == std::string::npos ? sPath : sPath.substr(last + 1);
}

std::string msFctShortenPath(const std::string& sPath, int& nMaxLength) {
    // The limit is passed by reference, so the caller sees it raised to 20.
    if (nMaxLength < 20) nMaxLength = 20;
    const size_t max = static_cast<size_t>(nMaxLength);
    if (sPath.size() <= max) return sPath;

    const size_t first = findSeparator(sPath, 0);
    if (first == std::string::npos) return sPath.substr(0, max - 3) + "...";
    const size_t second = findSeparator(sPath, first + 1);
    // The head starts as the part before the second separator, or before the first if there is no
    // other. With a limit of 27, "C:/Data/Plants/North/axis.txt" starts with "C:/Data", takes in
    // "Plants" and becomes "C:/Data/Plants/.../axis.txt", exactly 27 long.
    const size_t headEnd = second == std::string::npos ? first : second;
    // The joint keeps the separator the path itself uses.
    const char separator = sPath[headEnd];
    const std::string gap = std::string(1, separator) + "..." + separator;
    std::string head = sPath.substr(0, headEnd);
    std::string tail = sPath.substr(sPath.find_last_of("/\\") + 1);

    // Take in further folders while the result still fits.
    for (size_t next = findSeparator(sPath, head.size() + 1); next != std::string::npos;
         next = findSeparator(sPath, next + 1)) {
        // The position of a separator is also the length of the head that ends before it, so the
        // new total is known without building the text.
        if (tail.size() + next + gap.size() > max) break;
        head = sPath.substr(0, next);
    }
    // If even the starting head is too long, it shrinks to the part before the first separator,
    // and after that the file name is cut.
    if (head.size() + tail.size() + gap.size() > max) head = sPath.substr(0, first);
    if (head.size() + tail.size() + gap.size() > max) {
        // The comparison comes before the subtraction because an unsigned difference below 0 would
        // wrap to a huge length. The 3 stands for the dots added to the name: a limit of 20 with
        // head "C:" leaves 20 - 2 - 5 - 3 = 10 characters.
        const size_t room =
            max > head.size() + gap.size() + 3 ? max - head.size() - gap.size() - 3 : 0;
        tail = tail.substr(0, room) + "...";
    }
    return head + gap + tail;
}

// Each character is compared with the last one kept, so a run of any length shrinks to one:
// "a&&&b" becomes "a&b".
std::string msFctCollapseAmpersands(const std::string& sText) {
    std::string result;
    for (char c : sText)
        if (c != '&' || result.empty() || result.back() != '&') result += c;
    return result;
}

std::string msFctPadToColumn(const std::string& sLine, int nColumn) {
    // Columns count characters, and a UTF-8 character may take several bytes.
    long characters = 0;
    for (unsigned char c : sLine)
        if ((c & 0xC0) != 0x80) ++characters;
    // A line that already reaches the column is returned uncut, which also keeps the difference
    // below positive before its cast to size_t.
    if (characters >= nColumn) return sLine;
    return sLine + std::string(static_cast<size_t>(nColumn - characters), ' ');
}
