// Names compared without regard to letter case for every letter, not only A to Z.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/TextCase.h"

namespace text_case_test {

namespace {

struct CaseCase {
    std::string name;
    std::string a, b;
    bool same;
};

void PrintTo(const CaseCase& c, std::ostream* os) { *os << c.name; }

class TextCase : public ::testing::TestWithParam<CaseCase> {};

TEST_P(TextCase, NamesAreTheSameExactlyWhenTheyDifferOnlyInLetterCase) {
    const CaseCase& c = GetParam();
    EXPECT_EQ(platform::sameTextIgnoringCase(c.a, c.b), c.same);
    EXPECT_EQ(platform::sameTextIgnoringCase(c.b, c.a), c.same);
    EXPECT_EQ(platform::caselessKey(c.a) == platform::caselessKey(c.b), c.same);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TextCase,
    ::testing::Values(
        CaseCase{"Ascii", "Walkers GmbH", "WALKERS GMBH", true},
        CaseCase{"AsciiOtherLetters", "Walkers GmbH", "Walker GmbH", false},
        CaseCase{"UmlautU", "Müller Antriebe GmbH", "MÜLLER ANTRIEBE GMBH", true},
        CaseCase{"UmlautsMixed", "mÜller", "MüLLER", true},
        CaseCase{"UmlautIsNotItsBaseLetter", "Müller", "Muller", false},
        CaseCase{"UmlautIsNotItsSpelledOutForm", "Müller", "Mueller", false},
        CaseCase{"AcuteE", "Élan Moteurs", "élan moteurs", true},
        CaseCase{"AcuteIsNotGrave", "élan", "èlan", false},
        CaseCase{"AcuteIsNotItsBaseLetter", "Élan", "Elan", false},
        // The capitals of "ß" are "SS" (or the capital "ẞ"), so the three spell one name.
        CaseCase{"SharpSInCapitals", "Straße", "STRASSE", true},
        CaseCase{"SharpSCapitalLetter", "Straße", "STRAẞE", true},
        CaseCase{"SharpSSmall", "straße", "strasse", true},
        CaseCase{"SharpSIsNotOneS", "Straße", "Strase", false},
        // "Ü" typed as one letter and as "U" with a combining diaeresis.
        CaseCase{"ComposedAndCombiningAccent", "Mu\u0308ller", "MÜLLER", true},
        CaseCase{"FinalSigma", "ΣΊΣΥΦΟΣ", "σίσυφος", true},
        CaseCase{"Ligature", "ﬁne", "FINE", true}, CaseCase{"Digits", "AX-010", "AX-011", false},
        CaseCase{"Empty", "", "", true}, CaseCase{"EmptyIsNoName", "", " ", false}));

}  // namespace

}  // namespace text_case_test
