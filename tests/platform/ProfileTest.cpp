#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Profile.h"
#include "tests/support/TempProgramFolder.h"

namespace profile_test {

using namespace platform;
using testing_support::readTextFile;
using testing_support::TempFolder;
using testing_support::writeTextFile;

namespace {

class ProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ini = folder.file("Quantello.Ini");
        writeTextFile(ini,
                      "[System Settings]\r\n"
                      "Language=0\r\n"
                      "Last App 1 = /data/axis.dat \r\n"
                      "Empty=\r\n"
                      "\r\n"
                      "[Options]\r\n"
                      "Travel Range Warning=1440.5\r\n"
                      "Text=abc\r\n");
    }
    TempFolder folder;
    std::string ini;
};

struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.section << "/" << c.key; }

class ProfileReadTest : public ProfileTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileReadTest, ReadsValueOrDefault) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "dflt", ini), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadTest,
    ::testing::Values(ReadCase{"System Settings", "Language", "0"},
                      // names match in any case; blanks around names and values are ignored
                      ReadCase{"SYSTEM SETTINGS", "last app 1", "/data/axis.dat"},
                      ReadCase{"System Settings", "Empty", ""},
                      ReadCase{"System Settings", "Missing", "dflt"},
                      ReadCase{"No Section", "Language", "dflt"},
                      // a key of another section is not found
                      ReadCase{"Options", "Language", "dflt"}));

TEST_F(ProfileTest, MissingFileGivesDefault) {
    EXPECT_EQ(GetPrivateProfileString("A", "B", "d", folder.file("none.ini")), "d");
    EXPECT_EQ(GetPrivateProfileInt("A", "B", 7, folder.file("none.ini")), 7);
}

TEST_F(ProfileTest, IntegerReadsLeadingNumber) {
    EXPECT_EQ(GetPrivateProfileInt("Options", "Travel Range Warning", 5, ini), 1440);
    EXPECT_EQ(GetPrivateProfileInt("Options", "Text", 5, ini), 0);
    EXPECT_EQ(GetPrivateProfileInt("Options", "Missing", 5, ini), 5);
    WritePrivateProfileString("Options", "Negative", "-12x", ini);
    EXPECT_EQ(GetPrivateProfileInt("Options", "Negative", 5, ini), -12);
}

TEST_F(ProfileTest, LongValueIsCut) {
    WritePrivateProfileString("Options", "Long", std::string(1500, 'v'), ini);
    EXPECT_EQ(GetPrivateProfileString("Options", "Long", "", ini), std::string(1023, 'v'));
}

TEST_F(ProfileTest, WriteReplacesInPlaceAndKeepsOtherKeysInOrder) {
    ASSERT_TRUE(WritePrivateProfileString("system settings", "LANGUAGE", "1000", ini));
    ASSERT_TRUE(WritePrivateProfileString("System Settings", "New Key", "", ini));
    ASSERT_TRUE(WritePrivateProfileString("Window Size", "Left", "15", ini));
    EXPECT_EQ(readTextFile(ini),
              "[System Settings]\n"
              "Language=1000\n"
              "Last App 1 = /data/axis.dat \n"
              "Empty=\n"
              "New Key=\n"
              "\n"
              "[Options]\n"
              "Travel Range Warning=1440.5\n"
              "Text=abc\n"
              "\n"
              "[Window Size]\n"
              "Left=15\n");
}

// A value holding a line break (a name pasted with one, read from a catalog another tool wrote)
// would end the key's line inside it and make the rest lines of their own: a stray line, another
// key or a section the program never wrote. It is written empty instead, no value written before
// stays for it, and every other line stays as it was.
class ProfileLineBreakTest : public ProfileTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(ProfileLineBreakTest, AValueWithALineBreakIsWrittenEmptyAndBreaksNoLine) {
    ASSERT_TRUE(WritePrivateProfileString("Options", "Text", GetParam(), ini));
    EXPECT_EQ(readTextFile(ini),
              "[System Settings]\n"
              "Language=0\n"
              "Last App 1 = /data/axis.dat \n"
              "Empty=\n"
              "\n"
              "[Options]\n"
              "Travel Range Warning=1440.5\n"
              "Text=\n");
    EXPECT_EQ(GetPrivateProfileString("Options", "Text", "dflt", ini), "");
    ProfileFile profile(ini);
    profile.set("New Section", "Manufacturer5", GetParam());
    EXPECT_EQ(profile.get("New Section", "Manufacturer5", "dflt"), "");
    ASSERT_TRUE(profile.save());
    EXPECT_EQ(GetPrivateProfileString("New Section", "Manufacturer5", "dflt", ini), "");
    EXPECT_EQ(GetPrivateProfileString("System Settings", "Language", "dflt", ini), "0");
}

INSTANTIATE_TEST_SUITE_P(Values, ProfileLineBreakTest,
                         ::testing::Values("Zeile1\nZeile2", "Zeile1\r\nZeile2", "Zeile1\rZeile2",
                                           "Acme\n[System Settings]\nLanguage=5",
                                           "Ends in a break\n"));

TEST_F(ProfileTest, WriteCreatesMissingFile) {
    const std::string fresh = folder.file("Motalog.Ini");
    ASSERT_TRUE(WritePrivateProfileString("User Databases", "Database 1", "A.UDB", fresh));
    EXPECT_EQ(GetPrivateProfileString("User Databases", "Database 1", "", fresh), "A.UDB");
}

TEST_F(ProfileTest, FailedWriteReportsFalseAndLeavesFileIntact) {
    const std::string before = readTextFile(ini);
    // A folder where the replacement file would be written makes the write fail even for root.
    std::filesystem::create_directory(ini + ".writing");
    EXPECT_FALSE(WritePrivateProfileString("Options", "Text", "new", ini));
    EXPECT_EQ(readTextFile(ini), before);
    EXPECT_FALSE(WritePrivateProfileString("A", "B", "c", folder.file("missing/x.ini")));
}

// Many keys, one read and one write: the file holds the old text until the save, then all of it.
TEST_F(ProfileTest, AFileInMemoryReachesTheDiskOnlyWhenSaved) {
    const std::string before = readTextFile(ini);
    ProfileFile profile(ini);
    profile.set("OPTIONS", "text", "def");
    for (int i = 1; i <= 3; ++i)
        profile.set("List", "Item" + std::to_string(i), "v" + std::to_string(i));
    EXPECT_EQ(profile.get("options", "TEXT", "dflt"), "def");
    EXPECT_EQ(profile.get("list", "item3", "dflt"), "v3");
    EXPECT_EQ(profile.get("List", "Item4", "dflt"), "dflt");
    EXPECT_EQ(readTextFile(ini), before);
    ASSERT_TRUE(profile.save());
    EXPECT_EQ(readTextFile(ini),
              "[System Settings]\n"
              "Language=0\n"
              "Last App 1 = /data/axis.dat \n"
              "Empty=\n"
              "\n"
              "[Options]\n"
              "Travel Range Warning=1440.5\n"
              "Text=def\n"
              "\n"
              "[List]\n"
              "Item1=v1\n"
              "Item2=v2\n"
              "Item3=v3\n");
}

}  // namespace

}  // namespace profile_test
