// Adding and renaming manufacturers, families and product keys, with the duplicate checks.

#include <gtest/gtest.h>

#include <functional>

#include "catalog/data/basNameEntries.h"
#include "common/basCatalogLists.h"
#include "common/basCatalogLookups.h"
#include "tests/catalog/data/CatalogFixture.h"
#include "tests/support/SqlFixture.h"

using catalog_testing::CatalogTest;

namespace {

struct EntryCase;

class NameEntries : public CatalogTest {
  public:
    void SetUp() override {
        file = createCatalog("Names");
        ASSERT_TRUE(addManufacturer("Acme"));
        ASSERT_TRUE(addManufacturer("Brio"));
        ASSERT_TRUE(addFamily("Acme", "Servo", 18));
        ASSERT_TRUE(addFamily("Acme", "Steppers", 15));
        ASSERT_TRUE(addKey("Acme", "Servo", "K-1"));
        ASSERT_TRUE(addKey("Acme", "Servo", "K-2"));
        messages.clear();
    }

    bool addManufacturer(const std::string& name) {
        return mbFctAddManufacturer(file, gaUserDbNames, gaUserDbs, name);
    }
    bool addFamily(const std::string& maker, const std::string& family, int type) {
        return mbFctAddMotorFamily(file, gaUserDbNames, gaUserDbs, maker, family, type);
    }
    bool addKey(const std::string& maker, const std::string& family, const std::string& key) {
        return mbFctAddProductKey(file, gaUserDbNames, gaUserDbs, maker, family, key);
    }
    std::string column(const std::string& sql) const {
        return testing_support::queryText(path(file), sql);
    }
    // Makes the case's attempt and checks its result and message.
    void expectCase(const EntryCase& c);

    std::string file;
};

// One attempt, the message it must show (0: none) and whether it must succeed.
struct EntryCase {
    std::string name;
    std::function<bool(NameEntries&)> attempt;
    bool succeeds;
    int text;
    int code;
    std::string additional;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class EntryCases : public NameEntries, public ::testing::WithParamInterface<EntryCase> {};

void NameEntries::expectCase(const EntryCase& c) {
    EXPECT_EQ(c.attempt(*this), c.succeeds);
    expectMessage(c.text, c.code);
    if (c.text != 0 && !messages.shown().empty()) {
        EXPECT_EQ(messages.shown()[0].additionalText, c.additional);
    }
}

TEST_P(EntryCases, SucceedOrShowTheirMessage) { expectCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryCases,
    ::testing::Values(
        EntryCase{"ManufacturerTakenInOtherCase",
                  [](NameEntries& t) { return t.addManufacturer("ACME"); }, false, 91, 2004,
                  "ACME"},
        EntryCase{"FamilyTaken", [](NameEntries& t) { return t.addFamily("acme", "servo", 18); },
                  false, 93, 2005, "servo"},
        EntryCase{"SameFamilyUnderAnotherMaker",
                  [](NameEntries& t) { return t.addFamily("Brio", "Servo", 18); }, true, 0, 0, ""},
        EntryCase{"KeyTaken", [](NameEntries& t) { return t.addKey("Acme", "Servo", "k-1"); },
                  false, 95, 2006, "k-1"},
        EntryCase{"SameKeyInAnotherFamily",
                  [](NameEntries& t) { return t.addKey("Acme", "Steppers", "K-1"); }, true, 0, 0,
                  ""},
        EntryCase{"KeyUnderAMissingFamily",
                  [](NameEntries& t) { return t.addKey("Acme", "Gone", "K-9"); }, false, 96, 1008,
                  "K-9"},
        // A catalog that is not open is named as one that cannot be opened, never as one that
        // holds the name already.
        EntryCase{"CatalogNotListed",
                  [](NameEntries&) {
                      return mbFctAddManufacturer("Other.UDB", gaUserDbNames, gaUserDbs, "New");
                  },
                  false, 44, 2013, "Other.UDB"},
        EntryCase{"RenameInACatalogNotListed",
                  [](NameEntries&) {
                      return mbFctRenameManufacturer("Other.UDB", gaUserDbNames, gaUserDbs, "Acme",
                                                     "Acme 2");
                  },
                  false, 44, 2013, "Other.UDB"},
        EntryCase{"RenameMakerToAnotherMakersName",
                  [](NameEntries& t) {
                      return mbFctRenameManufacturer(t.file, gaUserDbNames, gaUserDbs, "Brio",
                                                     "acme");
                  },
                  false, 91, 2004, "acme"},
        EntryCase{"RenameFamilyToASiblingsName",
                  [](NameEntries& t) {
                      return mbFctModifyMotorFamily(t.file, gaUserDbNames, gaUserDbs, "Acme",
                                                    "Steppers", "SERVO", 15);
                  },
                  false, 93, 2005, "SERVO"},
        EntryCase{"RenameKeyToASiblingsKey",
                  [](NameEntries& t) {
                      return mbFctRenameProductKey(t.file, gaUserDbNames, gaUserDbs, "Acme",
                                                   "Servo", "K-2", "K-1");
                  },
                  false, 95, 2011, "K-1"},
        EntryCase{"RenameKeyThatIsGone",
                  [](NameEntries& t) {
                      return mbFctRenameProductKey(t.file, gaUserDbNames, gaUserDbs, "Acme",
                                                   "Servo", "K-7", "K-8");
                  },
                  false, 157, 2009, "K-7"},
        EntryCase{"RenameMakerThatIsGone",
                  [](NameEntries& t) {
                      return mbFctRenameManufacturer(t.file, gaUserDbNames, gaUserDbs, "Zeta",
                                                     "Eta");
                  },
                  false, 155, 2007, "Zeta"},
        EntryCase{"ModifyFamilyOfAMissingMaker",
                  [](NameEntries& t) {
                      return mbFctModifyMotorFamily(t.file, gaUserDbNames, gaUserDbs, "Zeta",
                                                    "Servo", "Servo 2", 18);
                  },
                  false, 156, 2008, "Servo"}));

// Names that differ from one in the catalog only in the letter case of a letter beyond A to Z are
// the same name as well: the search and the sheets could not tell the two apart.
class CaselessNames : public NameEntries, public ::testing::WithParamInterface<EntryCase> {
  public:
    void SetUp() override {
        NameEntries::SetUp();
        ASSERT_TRUE(addManufacturer("Müller Antriebe GmbH"));
        ASSERT_TRUE(addFamily("Acme", "Élan", 18));
        ASSERT_TRUE(addKey("Acme", "Servo", "Straße-1"));
        messages.clear();
    }
};

TEST_P(CaselessNames, AreTakenWhateverTheLetterCase) { expectCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CaselessNames,
    ::testing::Values(
        EntryCase{"MakerInCapitalsWithUmlaut",
                  [](NameEntries& t) { return t.addManufacturer("MÜLLER ANTRIEBE GMBH"); }, false,
                  91, 2004, "MÜLLER ANTRIEBE GMBH"},
        EntryCase{"MakerInSmallLettersWithUmlaut",
                  [](NameEntries& t) { return t.addManufacturer("müller antriebe gmbh"); }, false,
                  91, 2004, "müller antriebe gmbh"},
        EntryCase{"MakerInAsciiCapitals", [](NameEntries& t) { return t.addManufacturer("BRIO"); },
                  false, 91, 2004, "BRIO"},
        EntryCase{"MakerWithAnotherLetter",
                  [](NameEntries& t) { return t.addManufacturer("Muller Antriebe GmbH"); }, true, 0,
                  0, ""},
        EntryCase{"FamilyWithSmallAcute",
                  [](NameEntries& t) { return t.addFamily("Acme", "élan", 18); }, false, 93, 2005,
                  "élan"},
        EntryCase{"FamilyWithoutTheAcute",
                  [](NameEntries& t) { return t.addFamily("Acme", "Elan", 18); }, true, 0, 0, ""},
        // The capitals of "ß" are "SS", or the capital sharp s.
        EntryCase{"KeyWithSharpSInCapitals",
                  [](NameEntries& t) { return t.addKey("Acme", "Servo", "STRASSE-1"); }, false, 95,
                  2006, "STRASSE-1"},
        EntryCase{"KeyWithCapitalSharpS",
                  [](NameEntries& t) { return t.addKey("Acme", "Servo", "STRAẞE-1"); }, false, 95,
                  2006, "STRAẞE-1"},
        EntryCase{"KeyWithOneS",
                  [](NameEntries& t) { return t.addKey("Acme", "Servo", "Strase-1"); }, true, 0, 0,
                  ""},
        EntryCase{"RenameMakerToAnotherInCapitals",
                  [](NameEntries& t) {
                      return mbFctRenameManufacturer(t.file, gaUserDbNames, gaUserDbs, "Brio",
                                                     "MÜLLER ANTRIEBE GMBH");
                  },
                  false, 91, 2004, "MÜLLER ANTRIEBE GMBH"},
        EntryCase{"RenameMakerToItsOwnNameInCapitals",
                  [](NameEntries& t) {
                      return mbFctRenameManufacturer(t.file, gaUserDbNames, gaUserDbs,
                                                     "Müller Antriebe GmbH",
                                                     "MÜLLER ANTRIEBE GMBH");
                  },
                  true, 0, 0, ""},
        EntryCase{"RenameFamilyToASiblingWithAcute",
                  [](NameEntries& t) {
                      return mbFctModifyMotorFamily(t.file, gaUserDbNames, gaUserDbs, "Acme",
                                                    "Steppers", "élan", 15);
                  },
                  false, 93, 2005, "élan"},
        EntryCase{"RenameKeyToASiblingWithSharpS",
                  [](NameEntries& t) {
                      return mbFctRenameProductKey(t.file, gaUserDbNames, gaUserDbs, "Acme",
                                                   "Servo", "K-1", "strasse-1");
                  },
                  false, 95, 2011, "strasse-1"}));

// The main window's check before a key is renamed: another motor's key, letter case aside,
// never the motor itself.
TEST_F(CaselessNames, ProductKeyTakenByAnotherMotorOnly) {
    auto taken = [this](const std::string& oldKey, const std::string& newKey) {
        return mbFctProductKeyTaken(file, gaUserDbNames, gaUserDbs, "Acme", "Servo", oldKey,
                                    newKey);
    };
    EXPECT_TRUE(taken("K-1", "STRASSE-1"));
    EXPECT_TRUE(taken("K-1", "k-2"));
    EXPECT_FALSE(taken("Straße-1", "STRASSE-1"));
    EXPECT_FALSE(taken("K-1", "K-9"));
    EXPECT_FALSE(taken("K-1", "K-1"));
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(NameEntries, FailedFamilyAddShowsTheEngineTextFirst) {
    EXPECT_FALSE(addFamily("Gone", "Servo", 18));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].level, 0);
    EXPECT_EQ(messages.shown()[0].title, "Quantello Catalog");
    EXPECT_EQ(messages.shown()[1].textNumber, 94);
    EXPECT_EQ(messages.shown()[1].code, 1007);
    EXPECT_EQ(messages.shown()[1].level, 16);
}

TEST_F(NameEntries, NewRowsHoldOnlyTheirNameAndParents) {
    EXPECT_EQ(column("SELECT Manufacturer || '/' || MotorFamily || '/' || ProductKey || '/' || "
                     "ifnull(NominalTorque, 'empty') FROM MotorData WHERE ProductKey = 'K-1'"),
              "1/1/K-1/empty");
    EXPECT_EQ(column("SELECT MotorTypeID FROM MotorFamilies WHERE Name = 'Steppers'"), "15");
}

TEST_F(NameEntries, ProductKeyChangesItsLetterCaseAlone) {
    ASSERT_TRUE(
        mbFctRenameProductKey(file, gaUserDbNames, gaUserDbs, "Acme", "Servo", "K-1", "k-1"));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(column("SELECT group_concat(ProductKey, ',') FROM MotorData"), "k-1,K-2");
}

TEST_F(NameEntries, ModifyWritesNameAndMotorType) {
    ASSERT_TRUE(
        mbFctModifyMotorFamily(file, gaUserDbNames, gaUserDbs, "Acme", "Servo", "Servo", 17));
    ASSERT_TRUE(mbFctRenameManufacturer(file, gaUserDbNames, gaUserDbs, "Brio", "Brio Drives"));
    EXPECT_EQ(column("SELECT Name || '/' || MotorTypeID FROM MotorFamilies WHERE ID = 1"),
              "Servo/17");
    EXPECT_EQ(column("SELECT Name FROM ManufacturerInfo WHERE ID = 2"), "Brio Drives");
}

// A name of blanks names nothing, whatever is named: it is refused with the reason, once.
TEST_F(NameEntries, ANameOfBlanksIsRefusedWithTheReason) {
    for (const std::string name : {"", " ", "     "}) {
        messages.clear();
        EXPECT_FALSE(mbFctNameGiven(name)) << "'" << name << "'";
        expectMessage(40, 2019);
    }
    messages.clear();
    EXPECT_TRUE(mbFctNameGiven(" K "));
    EXPECT_TRUE(messages.shown().empty());
}

// A name holding a control character is refused, the first such character named by its code: a
// line break or tab pasted into it would show it over two lines in the tree and break the settings
// line that registers it. Blanks alone are refused as before; letters beyond A to Z, inner blanks
// and symbols pass.
TEST_F(NameEntries, ANameWithAControlCharacterIsRefusedNamingIt) {
    struct Case {
        const char* name;
        const char* refused;  // the character named; empty when the name passes
    };
    const Case cases[] = {
        {"Zeile1\nZeile2", "U+000A"},
        {"Zeile1\r\nZeile2", "U+000D"},
        {"Tab\tName", "U+0009"},
        {"Bell\a", "U+0007"},
        {"Delete\x7f", "U+007F"},
        {"Next line\xc2\x85", "U+0085"},          // NEL, a C1 control
        {"Line\xe2\x80\xa8separator", "U+2028"},  // breaks a line where text is laid out
        {"Para\xe2\x80\xa9separator", "U+2029"},
        {"M\xc3\xbcller Antriebe GmbH", ""},
        {"AX-040 / 230 V (\xc2\xb1 5 %)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const bool passes = std::string(c.refused).empty();
        EXPECT_EQ(mbFctNameAccepted(c.name), passes);
        if (passes) {
            EXPECT_TRUE(messages.shown().empty());
            continue;
        }
        expectMessage(203, 2001);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].level, platform::kLevelWarning);
        EXPECT_EQ(messages.shown()[0].additionalText, c.refused);
    }
    messages.clear();
    EXPECT_FALSE(mbFctNameAccepted("   "));
    expectMessage(40, 2019);
}

TEST_F(NameEntries, QuotesAndKeywordsInNamesAreStoredAsTyped) {
    // Names that would change a query written with quoted literals: a column's own name, quotes.
    for (const std::string name : {"Name", "O'Brien \"Motion\"", "x\" OR \"1\"=\"1"})
        ASSERT_TRUE(addManufacturer(name)) << name;
    ASSERT_TRUE(addFamily("Name", "ProductKey", 18));
    ASSERT_TRUE(addKey("Name", "ProductKey", "ProductKey"));
    std::vector<std::string> names;
    std::vector<int> ids;
    EXPECT_EQ(mnFctReadManufacturers(file, gaUserDbNames, gaUserDbs, names, ids), 5);
    EXPECT_EQ(names[2], "Name");
    EXPECT_EQ(names[3], "O'Brien \"Motion\"");
    EXPECT_EQ(names[4], "x\" OR \"1\"=\"1");
    EXPECT_FALSE(addManufacturer("O'BRIEN \"MOTION\""));
}

}  // namespace
