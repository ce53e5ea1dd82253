// New user catalogs from the template and the registration of catalog files.

#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/data/basCatalogFiles.h"
#include "common/basCatalogLists.h"
#include "platform/Files.h"
#include "tests/catalog/data/CatalogFixture.h"

using catalog_testing::CatalogTest;

namespace {

// What the user does in the name entry dialog.
struct Typed {
    std::string text;
    bool okay = true;
};

class CatalogFiles : public CatalogTest {
  protected:
    // Runs the creation with the dialog answered as typed; the file made goes into `made`.
    bool create(const Typed& typed) {
        setNameEntryDialog([typed](int kind, const std::string& shown) {
            EXPECT_EQ(kind, 2);
            EXPECT_EQ(shown, "");
            return typed.okay ? NameEntry{true, typed.text} : NameEntry{false, shown};
        });
        return mbFctCreateDatabase(made);
    }
    std::string made;
};

struct CreateCase {
    std::string name;
    Typed typed;
    bool created;
    std::string fileName;  // the file and list entry made, or empty
    int text;              // message shown, 0 none
    int code;
    std::string additional{};  // what the message shows after its text; "@" stands for the path
};

void PrintTo(const CreateCase& c, std::ostream* os) { *os << c.name; }

class CreateCases : public CatalogFiles, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateCases, CompleteCheckAndRegisterTheName) {
    const CreateCase& c = GetParam();
    EXPECT_EQ(create(c.typed), c.created);
    if (c.created) {
        EXPECT_EQ(made, c.fileName);
        EXPECT_TRUE(platform::fileExists(path(c.fileName)));
        EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{c.fileName}));
    } else {
        EXPECT_EQ(made, "");  // no file name is handed back
        EXPECT_EQ(gaUserDbNames.size(), 0u);
    }
    expectMessage(c.text, c.code);
    if (c.text != 0 && !messages.shown().empty()) {
        const std::string additional = c.additional.empty() || c.additional[0] != '@'
                                           ? c.additional
                                           : path(c.additional.substr(1));
        EXPECT_EQ(messages.shown()[0].additionalText, additional);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, CreateCases,
    ::testing::Values(
        CreateCase{"PlainName", {"Servo"}, true, "Servo.UDB", 0, 0},
        CreateCase{"ExtensionKeptAsTyped", {"Servo.udb"}, true, "Servo.udb", 0, 0},
        CreateCase{"OtherKindGetsUdb", {"Servo.Mfd"}, true, "Servo.Mfd.UDB", 0, 0},
        CreateCase{"Cancelled", {"Servo", false}, false, "", 0, 0},
        CreateCase{"Empty", {""}, false, "", 0, 0},
        CreateCase{"TemplateName", {"TEMPLATE"}, false, "", 34, 2001, "TEMPLATE.UDB"},
        CreateCase{"TemplateNameAsTyped", {"template.udb"}, false, "", 34, 2001, "template.udb"},
        // A character no file name may hold is named, whatever else the name holds.
        CreateCase{"FolderPart", {"../Servo"}, false, "", 178, 2001, "\"/\""},
        CreateCase{"BackslashFolderPart", {"..\\Servo"}, false, "", 178, 2001, "\"\\\""},
        CreateCase{"SubFolder", {"sub/Servo"}, false, "", 178, 2001, "\"/\""},
        CreateCase{"DriveColon", {"C:Servo"}, false, "", 178, 2001, "\":\""},
        CreateCase{"ControlCharacter", {"Ser\tvo"}, false, "", 178, 2001, "U+0009"},
        CreateCase{"HiddenFile", {".udb"}, false, "", 179, 2001, ".udb"},
        CreateCase{"TwoDots", {"Servo..2"}, false, "", 179, 2001, "Servo..2.UDB"},
        CreateCase{"OneDotInside", {"Servo.2"}, true, "Servo.2.UDB", 0, 0},
        CreateCase{"ExistingFileInOtherCase",
                   {"samplemotors"},
                   false,
                   "",
                   35,
                   2002,
                   "@SampleMotors.UDB"}));  // the catalog it clashes with

// A name that differs from an existing catalog's only in letter case names that catalog, for
// every letter as for A to Z: the names inside a catalog are compared the same way.
struct CaseVariant {
    const char* name;
    const char* existing;  // made first
    const char* typed;     // refused beside it
};

void PrintTo(const CaseVariant& c, std::ostream* os) { *os << c.name; }

class CaseVariants : public CatalogFiles, public ::testing::WithParamInterface<CaseVariant> {};

TEST_P(CaseVariants, AreRefusedAsTheSameFile) {
    const CaseVariant& c = GetParam();
    ASSERT_TRUE(create({c.existing}));
    const std::string existing = made;
    messages.clear();
    EXPECT_FALSE(create({c.typed}));
    EXPECT_EQ(messages.codes(), std::vector<int>{2002});
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_EQ(messages.shown()[0].textNumber, 35);
    EXPECT_EQ(messages.shown()[0].additionalText, path(existing));
    EXPECT_EQ(gaUserDbNames, std::vector<std::string>{existing});
    // The one made, the template and the sample.
    EXPECT_EQ(platform::listFiles(folder.path(), "*.UDB").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, CaseVariants,
    ::testing::Values(CaseVariant{"AToZ", "Walk Motoren Nord", "WALK MOTOREN NORD"},
                      CaseVariant{"Umlaut", "Walk Motoren Süd", "WALK MOTOREN SÜD"},
                      CaseVariant{"UmlautToSmall", "ÖLFELD ANTRIEBE", "ölfeld antriebe"},
                      CaseVariant{"Accent", "Élan Servo", "élan SERVO"},
                      CaseVariant{"SharpS", "Straße", "STRASSE"}),
    [](const auto& info) { return std::string(info.param.name); });

// A name that differs from an existing file's only in letter case is refused naming the existing
// catalog, the one the user would add to the list, not the name typed.
TEST_F(CatalogFiles, ExistingFileIsNotOverwritten) {
    ASSERT_TRUE(create({"Servo"}));
    messages.clear();
    EXPECT_FALSE(create({"SERVO.udb"}));
    EXPECT_EQ(messages.codes(), std::vector<int>{2002});
    EXPECT_EQ(messages.shown()[0].additionalText, path("Servo.UDB"));
    EXPECT_EQ(gaUserDbNames.size(), 1u);
}

TEST_F(CatalogFiles, MissingTemplateIsReported) {
    std::remove(path("Template.Udb").c_str());
    EXPECT_FALSE(create({"Servo"}));
    EXPECT_EQ(messages.codes(), std::vector<int>{1001});
    EXPECT_EQ(messages.shown()[0].textNumber, 23);
    EXPECT_EQ(messages.shown()[0].additionalText, path("Template.Udb"));
    EXPECT_FALSE(platform::fileExists(path("Servo.UDB")));
}

TEST_F(CatalogFiles, FailedCopyIsReportedWithItsOwnText) {
    // A folder stands where the file would go: the copy fails.
    std::filesystem::create_directory(path("Servo.UDB"));
    EXPECT_FALSE(create({"Servo"}));
    EXPECT_EQ(messages.codes(), std::vector<int>{1014});
    EXPECT_EQ(messages.shown()[0].textNumber, 36);
    EXPECT_EQ(gaUserDbNames.size(), 0u);
}

TEST_F(CatalogFiles, NameWithAFolderPartCreatesNothingOutside) {
    EXPECT_FALSE(create({"../Escaped"}));
    EXPECT_FALSE(platform::fileExists(path("../Escaped.UDB")));
}

TEST_F(CatalogFiles, RegistrationChoosesTheListByExtensionInAnyCase) {
    mSubRegisterDatabaseFile("Dealer.ddb");
    mSubRegisterDatabaseFile("Maker.MFD");
    mSubRegisterDatabaseFile("Mine.Udb");
    mSubRegisterDatabaseFile("Other.mdb");
    EXPECT_EQ(gaDistributorDbNames, (std::vector<std::string>{"Dealer.ddb"}));
    EXPECT_EQ(gaManufacturerDbNames, (std::vector<std::string>{"Maker.MFD"}));
    EXPECT_EQ(gaUserDbNames, (std::vector<std::string>{"Mine.Udb"}));
    EXPECT_EQ(gaDistributorDbNames.size() + gaManufacturerDbNames.size() + gaUserDbNames.size(),
              3u);
}

}  // namespace
