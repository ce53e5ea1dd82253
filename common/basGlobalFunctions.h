#pragma once

// Small helpers every part of the programs uses: the one number-to-text routine and its inverse
// for typed entries, the key filter of numeric fields, string lists, paths and two integer
// helpers. None of them keeps state; the number routines read gsDecimalSeparator.

#include <string>
#include <vector>

#include "platform/Blanks.h"

// A string list holds exactly its items: size() is their count.
using StringList = std::vector<std::string>;

// Display text of a number: decimals by magnitude, the locale's decimal separator, no trailing
// zeros and no thousands separators. Below 0.1 the sizing program shows up to 8 decimals, the
// catalog program up to 6.
std::string msFctFormatValue(double dValue);

// A number written with a point (as std::to_chars writes it) with the program's decimal
// separator in the point's place.
std::string withDecimalSeparator(std::string sNumber);

// The number a typed text begins with, read with the locale's decimal separator; 0 when the text
// does not begin with a number.
double mnFctLocaleVal(const std::string& sText);

// True when the typed character may go into a numeric entry field holding sText.
bool mbFctIsNumericKey(const std::string& sText, const std::string& sKey);

// True when the whole text is what the numeric entry fields take: digits with at most one
// locale decimal separator, led by a minus only with bNegativeAllowed; blanks around it are
// ignored. A text without digits (empty, a lone separator or minus) is plain too: it is what the
// keys leave on the way to a number. Anything else, such as an exponent, a second separator or a
// letter, is no such number. The judgement of a finished entry (judgeEntry) takes only the empty
// one of them.
bool mbFctIsPlainNumber(const std::string& sText, bool bNegativeAllowed);

// How many whole times the divisor fits into the value (0 for a negative value or a divisor
// that is not positive).
int mnFctIntegerQuotient(long nValue, int nDivisor);

// The remainder of the value by the divisor, from 0 to divisor - 1 (0 for a divisor that is not
// positive).
int mnFctModulo(long nValue, int nDivisor);

// The text colour (RGB as blue x 65536 + green x 256 + red) of a parameter row by its status.
long mnFctSeriesColor(int nStatus);

// The text without its leading and trailing blanks (spaces only: tabs and line breaks stay).
using platform::trimBlanks;

// True when some item equals the text exactly (letter case included).
bool mbFctIsInList(const std::string& sText, const StringList& aList);

// Index of the first item equal to the text ignoring letter case, for every letter
// (platform::sameTextIgnoringCase); -1 when none.
int mnFctFindInList(const std::string& sText, const StringList& aList);

// Removes the first item equal to the text (letter case included); later items move up one place.
void mSubRemoveFromList(const std::string& sText, StringList& aList);

// Sorts the first nCount items ascending (0 or -1: all items), by the numbers the texts hold or
// by their upper-case texts; equal items keep their order.
void mSubSortList(StringList& aList, int nCount, bool bNumeric);

// The path up to and including its last "/" or "\"; the whole path when it has neither.
std::string msFctFolderOfPath(const std::string& sPath);

// The part of the path after its last "/" or "\"; the whole path when it has neither.
std::string msFctFileOfPath(const std::string& sPath);

// The path shortened to at most nMaxLength characters by leaving out folders in the middle
// ("C:\...\File.dat"). A maximum below 20 is raised to 20, also in the caller's variable.
std::string msFctShortenPath(const std::string& sPath, int& nMaxLength);

// The text with every run of ampersands reduced to a single "&".
std::string msFctCollapseAmpersands(const std::string& sText);

// The line filled with blanks on the right to nColumn characters; a line that already reaches
// the column stays as it is, so the next text follows it directly.
std::string msFctPadToColumn(const std::string& sLine, int nColumn);
