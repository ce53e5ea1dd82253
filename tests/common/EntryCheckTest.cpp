// The one limit of the values of an axis and the judgement of an entry text: a plain number of
// the field's kind within the limit is taken, anything else is refused whole and said readably.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "common/EntryCheck.h"
#include "common/basEnvironment.h"
#include "tests/support/ScriptedMessages.h"

namespace entry_check_test {
namespace {

class WithSeparator {
  public:
    explicit WithSeparator(const char* separator) : saved_(gsDecimalSeparator) {
        gsDecimalSeparator = separator;
    }
    ~WithSeparator() { gsDecimalSeparator = saved_; }
    WithSeparator(const WithSeparator&) = delete;
    WithSeparator& operator=(const WithSeparator&) = delete;

  private:
    std::string saved_;
};

// "1" followed by 309 zeros: a plain number, but beyond the largest double.
const std::string kTenTo309 = "1" + std::string(309, '0');
// A plain number below the smallest double.
const std::string kTiny = "0." + std::string(400, '0') + "1";
// 1e-80 typed out: "0." and 79 zeros and "1".
const std::string kTenToMinus80 = "0." + std::string(79, '0') + "1";

struct EntryCase {
    const char* name;
    std::string text;
    const char* separator;
    bool negativeAllowed;
    double factor;
    EntryVerdict verdict;
    double value;  // when taken
};

class Judgement : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Judgement, TakesPlainNumbersWithinTheLimitOnly) {
    const EntryCase& c = GetParam();
    WithSeparator separator(c.separator);
    double value = -123;
    EXPECT_EQ(judgeEntry(c.text, c.negativeAllowed, c.factor, value), c.verdict);
    EXPECT_DOUBLE_EQ(value, c.verdict == EntryVerdict::Taken ? c.value : -123);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Judgement,
    ::testing::Values(
        EntryCase{"Decimal", "12.5", ".", false, 1, EntryVerdict::Taken, 12.5},
        EntryCase{"LocaleComma", "12,5", ",", false, 1, EntryVerdict::Taken, 12.5},
        EntryCase{"PointUnderComma", "12.5", ",", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"LeadingSeparator", ".25", ".", false, 1, EntryVerdict::Taken, 0.25},
        EntryCase{"TrailingSeparator", "5.", ".", false, 1, EntryVerdict::Taken, 5},
        EntryCase{"BlanksAround", " 42\n", ".", false, 1, EntryVerdict::Taken, 42},
        // An emptied field holds 0; a separator or minus without a digit is no number, in
        // either locale, and never stands for 0.
        EntryCase{"Empty", "", ".", false, 1, EntryVerdict::Taken, 0},
        EntryCase{"BlanksOnly", "  ", ",", false, 1, EntryVerdict::Taken, 0},
        EntryCase{"LoneComma", ",", ",", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"LonePoint", ".", ".", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"LoneSeparatorInBlanks", " . ", ".", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"LoneMinusWhereAllowed", "-", ".", true, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"MinusAndSeparatorWhereAllowed", "-,", ",", true, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"OtherLoneSeparator", ".", ",", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"MinusWhereAllowed", "-7", ".", true, 1, EntryVerdict::Taken, -7},
        EntryCase{"MinusElsewhere", "-7", ".", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"Exponent", "2.5e-3", ".", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"ExponentOverflow", "1e309", ".", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"TrailingLetters", "12abc", ".", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"ThousandsSeparator", "1,234.5", ".", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"SecondSeparator", "1.2.3", ".", false, 1, EntryVerdict::NotANumber, 0},
        EntryCase{"MinusInside", "3-5", ".", true, 1, EntryVerdict::NotANumber, 0},
        // The limit 1e12 holds for the value and for the value in its basic unit.
        EntryCase{"AtTheLimit", "1000000000000", ".", false, 1, EntryVerdict::Taken, 1e12},
        EntryCase{"ThirteenDigits", "1000000000001", ".", false, 1, EntryVerdict::TooLarge, 0},
        EntryCase{"NegativeBeyond", "-1000000000001", ".", true, 1, EntryVerdict::TooLarge, 0},
        // 13333313333 m/s is 1.33e13 mm/s, the basic velocity: too large though 11 digits.
        EntryCase{"BeyondInTheBasicUnit", "13333313333", ".", false, 1000, EntryVerdict::TooLarge,
                  0},
        // 6e12 rpm are 1e11 rev/s: still beyond as entered.
        EntryCase{"BeyondAsEntered", "6000000000000", ".", false, 1.0 / 60, EntryVerdict::TooLarge,
                  0},
        EntryCase{"BeyondTheLargestDouble", kTenTo309, ".", false, 1, EntryVerdict::TooLarge, 0},
        // A value other than 0 is at least 1e-12 in its basic unit: the calculations divide by
        // it. Closer to 0 it is refused, never read as 0.
        EntryCase{"BelowTheSmallestDouble", kTiny, ".", false, 1, EntryVerdict::TooSmall, 0},
        EntryCase{"TenToMinus80", kTenToMinus80, ".", false, 1, EntryVerdict::TooSmall, 0},
        EntryCase{"AtTheSmallest", "0.000000000001", ".", false, 1, EntryVerdict::Taken, 1e-12},
        EntryCase{"NegativeBelow", "-0,0000000000009", ",", true, 1, EntryVerdict::TooSmall, 0},
        // 0.001 g·mm² in kg·m² (1e-9) is 1e-12: still taken; 0.0009 is not.
        EntryCase{"AtTheSmallestInTheBasicUnit", "0.001", ".", false, 1e-9, EntryVerdict::Taken,
                  0.001},
        EntryCase{"BelowInTheBasicUnit", "0.0009", ".", false, 1e-9, EntryVerdict::TooSmall, 0},
        EntryCase{"ZeroWithDecimals", "0.000", ".", false, 1e-9, EntryVerdict::Taken, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadableNumber, ThirteenDigitsAndAnExponentWhereNeeded) {
    WithSeparator point(".");
    EXPECT_EQ(msFctReadableNumber(1e13), "1e+13");
    EXPECT_EQ(msFctReadableNumber(1000000000001.0), "1000000000001");  // told from the limit
    EXPECT_EQ(msFctReadableNumber(-13333313333000.0), "-1.3333313333e+13");
    EXPECT_EQ(msFctReadableNumber(1.797e308), "1.797e+308");
    EXPECT_EQ(msFctReadableNumber(42.5), "42.5");
    EXPECT_EQ(msFctReadableNumber(2.5e-7), "2.5e-07");
    WithSeparator comma(",");
    EXPECT_EQ(msFctReadableNumber(1.25e15), "1,25e+15");
}

// A value just beyond the limit rounds to the limit itself in 13 digits: named against the
// limit it keeps the digits that show it beyond. The double next to 1e12 is 1e12 + 2^-13.
TEST(ReadableNumber, NeverNamesTheLimitAsBeyondIt) {
    WithSeparator point(".");
    const double justBeyond = std::nextafter(1e12, 2e12);
    EXPECT_EQ(msFctReadableNumber(justBeyond), "1000000000000");
    EXPECT_EQ(msFctReadableNumber(justBeyond, 1e12), "1000000000000.0001");
    EXPECT_EQ(msFctReadableNumber(-justBeyond, 1e12), "-1000000000000.0001");
    // Clearly beyond, or within, the short form stays.
    EXPECT_EQ(msFctReadableNumber(1e16, 1e12), "1e+16");
    EXPECT_EQ(msFctReadableNumber(1e12, 1e12), "1000000000000");
    WithSeparator comma(",");
    EXPECT_EQ(msFctReadableNumber(justBeyond, 1e12), "1000000000000,0001");
}

TEST(LimitOfAValue, TheNumberBeyondIt) {
    EXPECT_FALSE(beyondEntryLimit(1e12, 1).has_value());
    EXPECT_FALSE(beyondEntryLimit(1e9, 1000).has_value());
    EXPECT_EQ(beyondEntryLimit(-2e12, 0.1), -2e12);  // beyond as it stands
    // Within as it stands, beyond in the basic unit: 1e12 x 1.5.
    EXPECT_EQ(beyondEntryLimit(1e12, 1.5), 1.5e12);
    EXPECT_TRUE(std::isinf(*beyondEntryLimit(std::numeric_limits<double>::infinity(), 1)));
}

TEST(LimitOfAValue, BothAsEnteredAndInTheBasicUnit) {
    EXPECT_TRUE(mbFctWithinEntryLimit(1e12, 1));
    EXPECT_TRUE(mbFctWithinEntryLimit(-1e12, 1));
    EXPECT_FALSE(mbFctWithinEntryLimit(1e12, 1.001));
    EXPECT_FALSE(mbFctWithinEntryLimit(2e12, 0.1));
    EXPECT_TRUE(mbFctWithinEntryLimit(1e9, 1000));  // 1e12 in the basic unit
    EXPECT_FALSE(mbFctWithinEntryLimit(std::numeric_limits<double>::infinity(), 1));
    EXPECT_FALSE(mbFctWithinEntryLimit(std::nan(""), 1));
}

TEST(TakingAnEntry, RefusalsAreNamedInAWarning) {
    WithSeparator point(".");
    testing_support::ScriptedMessages messages;
    double value = 5;
    EXPECT_FALSE(mbFctTakeEntry("2.5e-3", false, 1, value));
    EXPECT_FALSE(mbFctTakeEntry(kTenTo309, false, 1, value));
    EXPECT_FALSE(mbFctTakeEntry(std::string(50, '7') + "x", false, 1, value));
    EXPECT_EQ(value, 5);
    EXPECT_TRUE(mbFctTakeEntry("0.125", false, 1, value));
    EXPECT_EQ(value, 0.125);
    // Beyond the limit only in the basic unit, the entry is named there: 1e12 x 1.5; just
    // beyond it, with the digits that tell it from the limit.
    EXPECT_FALSE(mbFctTakeEntry("1000000000000", false, 1.5, value));
    EXPECT_FALSE(mbFctTakeEntry("1000000000000.0001", false, 1, value));
    EXPECT_EQ(value, 0.125);

    ASSERT_EQ(messages.codes(), (std::vector<int>{3003, 3004, 3003, 3004, 3004}));
    EXPECT_EQ(messages.shown()[3].additionalText, "1500000000000");
    EXPECT_EQ(messages.shown()[4].additionalText, "1000000000000.0001");
    EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
    EXPECT_EQ(messages.shown()[0].textNumber, 618);
    EXPECT_EQ(messages.shown()[0].additionalText, "\"2.5e-3\"");
    EXPECT_EQ(messages.shown()[1].textNumber, 619);
    EXPECT_EQ(messages.shown()[1].additionalText, "1e+309");  // not 310 digits
    // A long text is quoted in part.
    EXPECT_EQ(messages.shown()[2].additionalText, "\"" + std::string(40, '7') + "...\"");
}

struct SeparatorCase {
    const char* text;
    const char* separator;
    bool other;  // written with the other separator
};

class OtherSeparator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(OtherSeparator, IsToldFromNoNumberAtAll) {
    const SeparatorCase& c = GetParam();
    WithSeparator separator(c.separator);
    EXPECT_EQ(mbFctHasOtherSeparator(c.text), c.other) << c.text << " with " << c.separator;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OtherSeparator,
    ::testing::Values(SeparatorCase{"1.5", ",", true}, SeparatorCase{"0.62", ",", true},
                      SeparatorCase{".5", ",", true}, SeparatorCase{"-1.5", ",", true},
                      SeparatorCase{"1,5", ".", true},
                      // Plain numbers where they are typed: no other one.
                      SeparatorCase{"1,5", ",", false}, SeparatorCase{"1.5", ".", false},
                      SeparatorCase{"15", ",", false},
                      // No number with either separator.
                      SeparatorCase{"2.5e-3", ",", false}, SeparatorCase{"1.234,5", ",", false},
                      SeparatorCase{"1,234.5", ".", false}, SeparatorCase{"12abc", ".", false},
                      // No digit, so no number written another way.
                      SeparatorCase{".", ",", false}, SeparatorCase{",", ".", false},
                      SeparatorCase{"-.", ",", false}));

// The catalog program says the same refusals in its own string table's words and codes, and
// names the decimal separator where a number was typed with the other one; the sizing program
// keeps its general text for that.
TEST(TakingAnEntry, EachProgramSaysItInItsOwnWords) {
    testing_support::ScriptedMessages messages;
    double value = 5;
    {
        WithSeparator comma(",");
        EXPECT_FALSE(mbFctTakeEntry("0.62", false, 1, value));
        selectProgram(Program::Catalog);
        EXPECT_FALSE(mbFctTakeEntry("0.62", false, 1, value));
        EXPECT_FALSE(mbFctTakeEntry("2,5e-3", false, 1, value));
        EXPECT_FALSE(mbFctTakeEntry("1234567890123", false, 1, value));
    }
    {
        WithSeparator point(".");
        EXPECT_FALSE(mbFctTakeEntry("1,5", false, 1, value));
        // Within the limit as typed, beyond it in the basic unit: 2e11 kg = 1.96e12 N.
        EXPECT_FALSE(mbFctTakeEntry("200000000000", false, 9.80665, value));
        EXPECT_TRUE(mbFctTakeEntry("1.5", false, 1, value));
        selectProgram(Program::Sizing);
    }
    EXPECT_EQ(value, 1.5);
    ASSERT_EQ(messages.codes(), (std::vector<int>{3003, 2018, 2016, 2017, 2018, 2017}));
    const int texts[] = {618, 169, 108, 141, 170, 141};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(messages.shown()[i].textNumber, texts[i]) << i;
        EXPECT_EQ(messages.shown()[i].level, platform::kLevelWarning) << i;
    }
    EXPECT_EQ(messages.shown()[1].additionalText, "\"0.62\"");
    EXPECT_EQ(messages.shown()[3].additionalText, "1234567890123");
}

// A value too close to 0 is named with its basic value, readably, in the words of each program:
// the catalog program stores no value the sizing program could not search with.
TEST(TakingAnEntry, AValueTooCloseToZeroIsNamedReadably) {
    WithSeparator comma(",");
    testing_support::ScriptedMessages messages;
    double value = 5;
    EXPECT_FALSE(mbFctTakeEntry("0," + std::string(79, '0') + "1", false, 1, value));
    EXPECT_FALSE(mbFctTakeEntry("0,0005", false, 1e-9, value));
    EXPECT_FALSE(mbFctTakeEntry("0," + std::string(400, '0') + "25", false, 1, value));
    EXPECT_EQ(value, 5);
    ASSERT_EQ(messages.codes(), (std::vector<int>{3004, 3004, 3004}));
    EXPECT_EQ(messages.shown()[0].textNumber, 643);
    EXPECT_EQ(messages.shown()[0].additionalText, "1e-80");
    EXPECT_EQ(messages.shown()[1].additionalText, "5e-13");
    EXPECT_EQ(messages.shown()[2].additionalText, "2,5e-401");
    messages.clear();
    selectProgram(Program::Catalog);
    EXPECT_FALSE(mbFctTakeEntry("0,0005", false, 1e-9, value));
    EXPECT_FALSE(mbFctTakeEntry("0," + std::string(400, '0') + "25", false, 1, value));
    EXPECT_TRUE(mbFctTakeEntry("0,002", false, 1e-9, value));  // 2e-12 in the basic unit
    selectProgram(Program::Sizing);
    EXPECT_EQ(value, 0.002);
    ASSERT_EQ(messages.codes(), (std::vector<int>{2017, 2017}));
    EXPECT_EQ(messages.shown()[0].textNumber, 220);
    EXPECT_EQ(messages.shown()[0].additionalText, "5e-13");
    EXPECT_EQ(messages.shown()[1].textNumber, 220);
    EXPECT_EQ(messages.shown()[1].additionalText, "2,5e-401");
}

TEST(LimitOfAValue, TheNumberBelowItInTheBasicUnit) {
    EXPECT_FALSE(belowEntryLimit(0, 1).has_value());
    EXPECT_FALSE(belowEntryLimit(1e-12, 1).has_value());
    EXPECT_EQ(belowEntryLimit(1e-13, 1), 1e-13);
    // Only the basic value counts: 1e-15 km are 1e-9 mm, far enough from 0.
    EXPECT_FALSE(belowEntryLimit(1e-15, 1e6).has_value());
    EXPECT_EQ(belowEntryLimit(-2e-4, 1e-9), -2e-4 * 1e-9);
    // A product that is 0 came from a value that is not.
    EXPECT_EQ(belowEntryLimit(1e-200, 1e-200), 1e-200);
    // Without a unit factor the value stands for itself.
    EXPECT_FALSE(belowEntryLimit(1225.125, 0).has_value());
    EXPECT_EQ(belowEntryLimit(1e-20, 0), 1e-20);
}

// One limit in both programs, said in the same words.
TEST(TakingAnEntry, TheCatalogProgramSaysTheLimitAsTheSizingProgramDoes) {
    const std::string sizing = msFctResText(619);
    selectProgram(Program::Catalog);
    const std::string catalog = msFctResText(141);
    selectProgram(Program::Sizing);
    EXPECT_EQ(catalog, sizing);
    EXPECT_NE(catalog.find("1e+12"), std::string::npos);
}

// ---- Keys typed into a numeric cell ----

struct TypingCase {
    const char* name;
    std::string start;
    std::vector<std::string> keys;
    bool minus;
    std::string result;  // the cell's text
    std::string quoted;  // what a refusal quotes: the keys as typed; empty when none was refused
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

struct TypedText {
    std::string text;
    std::string quoted;
};

// Types the keys at the end of the text, each judged against the keys taken before it: an
// accepted key goes into the text after the old text was removed when the verdict says so; a
// refused one is kept where it was typed, out of the text later keys are judged against, and
// Backspace takes the last character of that text.
TypedText typeKeys(const std::string& start, const std::vector<std::string>& keys, bool minus) {
    struct Key {
        std::string key;
        bool refused;
    };
    std::vector<Key> box;
    for (char c : start) box.push_back({std::string(1, c), false});
    const auto text = [&box] {
        std::string joined;
        for (const Key& k : box)
            if (!k.refused) joined += k.key;
        return joined;
    };
    bool firstKey = true;
    bool anyRefused = false;
    for (const std::string& key : keys) {
        const KeyVerdict verdict = filterDataKey(text(), key, firstKey, minus);
        if (verdict.clearText) box.clear();
        if (!verdict.accepted) {
            box.push_back({key, true});
            anyRefused = true;
        } else if (key == kBackspaceKey) {
            const auto last =
                std::find_if(box.rbegin(), box.rend(), [](const Key& k) { return !k.refused; });
            if (last != box.rend()) box.erase(std::next(last).base());
        } else if (key != kDeleteKey) {  // at the end of the text Delete takes nothing away
            box.push_back({key, false});
        }
    }
    std::string quoted;
    if (anyRefused)
        for (const Key& k : box) quoted += k.key;
    return {text(), quoted};
}

class Typing : public ::testing::TestWithParam<TypingCase> {
  private:
    WithSeparator point_{"."};
};

TEST_P(Typing, FirstKeyReplacesAndOnlyNumbersGetIn) {
    const TypingCase& c = GetParam();
    const TypedText typed = typeKeys(c.start, c.keys, c.minus);
    EXPECT_EQ(typed.text, c.result);
    EXPECT_EQ(typed.quoted, c.quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Typing,
    ::testing::Values(
        TypingCase{"DigitReplacesOldValue", "12.5", {"3"}, false, "3", ""},
        TypingCase{"BackspaceThenDigit", "12.5", {"\b", "3"}, false, "3", ""},
        // The first key replaces the old value, also when it erases.
        TypingCase{"FirstBackspaceClears", "12.5", {"\b"}, false, "", ""},
        TypingCase{"FirstDeleteClears", "12.5", {"\x7f"}, false, "", ""},
        TypingCase{"BackspaceAfterADigitEditsIt", "12.5", {"4", "5", "\b"}, false, "4", ""},
        TypingCase{"SecondSeparatorSwallowed", "12.5", {"1", ".", "5", "."}, false, "1.5", "1.5."},
        TypingCase{"LettersSwallowed", "12.5", {"a", "x", "7", "e"}, false, "7", "ax7e"},
        // ... and when the cell refuses it: what a refusal quotes is what was typed, never the
        // old value with it.
        TypingCase{"RefusedKeysReplaceTheOldValue", "0.3", {"a", "b", "c"}, false, "", "abc"},
        TypingCase{"RefusedKeyThenBackspace", "12.5", {"a", "\b"}, false, "", "a"},
        TypingCase{"SeparatorStartsNewValue", "12.5", {".", "2"}, false, ".2", ""},
        TypingCase{"MinusWhereAdmitted", "12.5", {"-", "4"}, true, "-4", ""},
        TypingCase{"MinusRefusedElsewhere", "12.5", {"-", "4"}, false, "4", "-4"},
        TypingCase{"MinusAfterDigitSwallowed", "12.5", {"4", "-"}, true, "4", "4-"},
        TypingCase{"NothingTyped", "12.5", {}, false, "12.5", ""},
        TypingCase{"EmptyCell", "", {"5"}, false, "5", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace entry_check_test
