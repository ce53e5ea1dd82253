#pragma once

// What a typed numeric value may be, in both programs: one limit shared by every numeric entry of
// the windows and by the application file, so that a value the tables take is one a saved file
// gives back, the keys a numeric cell takes as they are typed, and one judgement of an entry
// text, refused whole with a warning in the running program's words.

#include <optional>
#include <string>

// The largest magnitude of a value, in its own unit and in the basic unit of its type: beyond any
// real entry (a length of a million km in mm, a weight of a million tonnes in g), and small
// enough that no calculation with it runs into infinities.
inline constexpr double kLargestEntry = 1e12;

// The smallest magnitude of a value other than 0 in the basic unit of its type, the mirror of
// the largest: far below any real entry (a nanometre in mm is 1e-6), and large enough that no
// calculation dividing by it runs into infinities. A unit changes the value shown, not this.
inline constexpr double kSmallestEntry = 1e-12;

// True when the value is finite and within the limit, and so is the value times its unit factor.
bool mbFctWithinEntryLimit(double dValue, double dFactor);

// The number that takes a value with the unit factor past the limit: the value itself when it is
// beyond, else the value in its basic unit; nothing when both are within.
std::optional<double> beyondEntryLimit(double dValue, double dFactor);

// The value in its basic unit when it is not 0 but closer to 0 than the smallest entry; nothing
// when it is 0 or far enough from it. Neither program holds such a value: the sizing program's
// calculations divide by them, and it searches the catalogs with what the catalog program stores.
std::optional<double> belowEntryLimit(double dValue, double dFactor);

// The number in a short form a reader takes in at a glance: at most 13 significant digits, with
// an exponent for large and small magnitudes ("1e+13", "2.5e-07"), the locale's separator. A value
// beyond dLimit (when one is given) keeps as many more digits as it takes to read beyond it too,
// so that a message never names the limit itself as too large.
std::string msFctReadableNumber(double dValue, double dLimit = 0);

// What an entry text gives.
enum class EntryVerdict {
    Taken,       // a plain number within the limit; the value is set
    NotANumber,  // not a plain number of the field's kind
    TooLarge,    // a plain number beyond the limit
    TooSmall,    // a plain number other than 0 below the smallest entry
};

// What happens to one key typed into a numeric cell.
struct KeyVerdict {
    bool accepted = false;   // the key goes into the cell
    bool clearText = false;  // the old text goes first (the first key of an edit)
};
// The keys that erase: Backspace and Delete, as filterDataKey is given them.
inline constexpr const char* kBackspaceKey = "\b";
inline constexpr const char* kDeleteKey = "\x7f";
// The key (kBackspaceKey, kDeleteKey, a one-character text otherwise) typed into a numeric cell
// holding sText: digits, the decimal separator and, when admitted, a minus, as far as they keep
// the text a number (mbFctIsNumericKey). While bFirstKey is set the key replaces the whole text
// and clears the flag, whatever it is: a digit, separator or admitted minus starts a new value,
// Backspace or Delete clears the old one, and a refused key stands in its place too, so that an
// entry refused for it is quoted as it was typed, never with the old value.
KeyVerdict filterDataKey(const std::string& sText, const std::string& sKey, bool& bFirstKey,
                         bool bMinusAdmitted);

// Judges a text that entered a numeric field of a parameter with the unit factor: it is taken
// only as a plain number (mbFctIsPlainNumber, a minus only with bNegativeAllowed) within the
// limit, and 0 or at least the smallest entry in its basic unit. An empty text (blanks only)
// gives 0; a separator or minus without digits is no number.
EntryVerdict judgeEntry(const std::string& sText, bool bNegativeAllowed, double dFactor,
                        double& dValue);

// True when the text is no plain number but would be one (a minus aside) with the decimal point
// and the decimal comma taken the other way round: a number typed with another locale's
// separator, "1.5" where the separator is ",".
bool mbFctHasOtherSeparator(const std::string& sText);

// Judges the entry text; a refused one is named in a warning (no plain number, or a value beyond
// the limit or below the smallest entry, shown readably) and gives False, the value left as it
// was.
bool mbFctTakeEntry(const std::string& sText, bool bNegativeAllowed, double dFactor,
                    double& dValue);

// Says that an entry text is no number the field holds, the text quoted. The catalog program
// names the decimal separator where the text holds the other one.
void mSubWarnNotANumber(const std::string& sText);

// Says that a value an entry or a unit change would set is beyond the limit, the value shown
// readably.
void mSubWarnValueTooLarge(double dValue);

// Says that a value an entry would set is other than 0 but too close to it, its basic value
// shown readably.
void mSubWarnValueTooSmall(double dValue);
