#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "platform/Seams.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "tests/sizing/appfile/AppFileTesting.h"
#include "tests/sizing/engine/AxisRecordsForTests.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"

namespace fs = std::filesystem;

using appfile_testing::AppFileTest;
using appfile_testing::FileBuilder;
using engine_testing::enteredAxis;

namespace {

const std::string kOtherVersion = "16/465/1015";
const std::string kDamaged = "16/99/1006";
const std::string kOpenTitle = "Open title";

// A file that must not be opened, and the message that says why.
struct RefusalCase {
    const char* name;
    // Given a sound application file, makes the file to open and returns its path.
    std::function<std::string(const std::string& sound, const std::string& templateFile)> make;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// A copy of the sound file changed by SQL.
std::string changed(const std::string& sound, const std::string& sql) {
    const std::string copy = sound + ".changed";
    fs::copy_file(sound, copy, fs::copy_options::overwrite_existing);
    testing_support::createDatabase(copy, sql);
    return copy;
}

class Refusal : public AppFileTest, public ::testing::WithParamInterface<RefusalCase> {
  protected:
    // The open application, which a refused file must leave as it is.
    void SetUp() override {
        AppFileTest::SetUp();
        for (int id : {1, 2}) {
            mSubAddAxis(id);
            mSubPutAxisRecord(enteredAxis(id, {0, 4, 5}), id - 1);
        }
        sound = file("Sound.dat");
        ASSERT_TRUE(mbFctWriteApplicationFile(sound));
        gaAxes[0].Description = "Open application";
        gsProjectTitle = kOpenTitle;
        mSubTakeBaseline();
        mSubCopyAllAxes(open);
    }

    std::string sound;
    std::vector<tAxis> open;
};

TEST_P(Refusal, IsReportedAndLeavesTheOpenApplicationIntact) {
    const std::string path = GetParam().make(sound, gsTempDatabase);
    EXPECT_FALSE(mbFctReadApplicationFile(path));
    EXPECT_EQ(shownMessages(), std::vector<std::string>{GetParam().message});
    // A file that cannot be read is named once, the missing one as the damaged ones.
    if (GetParam().message == kDamaged && !messages.shown().empty()) {
        const std::string& text = messages.shown()[0].text;
        const std::size_t named = text.find("'" + path + "'");
        EXPECT_NE(named, std::string::npos) << text;
        EXPECT_EQ(text.find(path, named + 1 + path.size()), std::string::npos) << text;
    }
    ASSERT_EQ(gaAxes.size(), open.size());
    for (std::size_t i = 0; i < open.size(); ++i) EXPECT_TRUE(mbFctCompareAxes(gaAxes[i], open[i]));
    EXPECT_EQ(mnFctAxesModified(), 0);
    EXPECT_EQ(gsProjectTitle, kOpenTitle);
    EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
}

INSTANTIATE_TEST_SUITE_P(Cases, Refusal,
                         ::testing::Values(
                             RefusalCase{"OtherMaker",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound,
                                                 "UPDATE ProjectInfo SET CompanyMarker = 'XY-P1'");
                                         },
                                         kOtherVersion},
                             RefusalCase{"LowerCaseInitials",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound,
                                                 "UPDATE ProjectInfo SET CompanyMarker = 'qv-P1'");
                                         },
                                         kOtherVersion},
                             RefusalCase{"NoProjectRow",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(sound, "DELETE FROM ProjectInfo");
                                         },
                                         kOtherVersion},
                             RefusalCase{"NullMarker",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound,
                                                 "UPDATE ProjectInfo SET CompanyMarker = NULL");
                                         },
                                         kOtherVersion},
                             RefusalCase{"NotADatabase",
                                         [](const std::string& sound, const std::string&) {
                                             testing_support::writeTextFile(sound + ".txt",
                                                                            "Axis 1: belt, 3 kg\n");
                                             return sound + ".txt";
                                         },
                                         kDamaged},
                             RefusalCase{"MissingFile",
                                         [](const std::string& sound, const std::string&) {
                                             return sound + ".none";
                                         },
                                         kDamaged},
                             RefusalCase{"TruncatedFile",
                                         [](const std::string& sound, const std::string&) {
                                             fs::resize_file(sound, fs::file_size(sound) / 2);
                                             return sound;
                                         },
                                         kDamaged},
                             // Rows lost at the end: the last axis would be filled with what the
                             // previous one left.
                             RefusalCase{"ValueRowsMissing",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound,
                                                 "DELETE FROM DataType WHERE rowid > "
                                                 "(SELECT max(rowid) - 3 FROM DataType)");
                                         },
                                         kDamaged},
                             RefusalCase{"MechanismRowMissing",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(sound,
                                                            "DELETE FROM MechData WHERE rowid = "
                                                            "(SELECT max(rowid) FROM MechData)");
                                         },
                                         kDamaged},
                             RefusalCase{"MissingTable",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(sound, "DROP TABLE MechData");
                                         },
                                         kDamaged},
                             RefusalCase{
                                 "NineAxes",
                                 [](const std::string& sound, const std::string& templateFile) {
                                     FileBuilder builder;
                                     for (int number = 1; number <= 9; ++number)
                                         builder.axis(number, {}).values(40, {1, 2, 3, 4, 5, 6});
                                     builder.write(templateFile, sound);
                                     return sound;
                                 },
                                 kDamaged},
                             RefusalCase{"EightMechanisms",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound,
                                                 "UPDATE AxisData SET NumberOfMechanisms = 8");
                                         },
                                         kDamaged},
                             RefusalCase{"TwentySixSegments",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound,
                                                 "UPDATE AxisData SET NumberOfMotionSegments = 26");
                                         },
                                         kDamaged},
                             RefusalCase{"ElevenMotorParameters",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound, "UPDATE AxisData SET MotorDataNumber = 11");
                                         },
                                         kDamaged},
                             RefusalCase{"SevenLoadParameters",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound, "UPDATE AxisData SET LoadDataNumber = 7");
                                         },
                                         kDamaged},
                             RefusalCase{"NegativeSegmentCount",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound,
                                                 "UPDATE AxisData SET NumberOfMotionSegments = -1");
                                         },
                                         kDamaged},
                             RefusalCase{"TwentyOneMechanismParameters",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(sound,
                                                            "UPDATE MechData SET DataNumber = 21");
                                         },
                                         kDamaged},
                             // Values no entry can have; the calculations would turn them
                             // into infinities.
                             RefusalCase{"HugeValue",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(sound,
                                                            "UPDATE DataType SET Data = 1.797e308 "
                                                            "WHERE rowid = (SELECT min(rowid) "
                                                            "FROM DataType)");
                                         },
                                         kDamaged},
                             RefusalCase{"InfiniteFactor",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(sound,
                                                            "UPDATE DataType SET Factor = -9e999 "
                                                            "WHERE rowid = (SELECT max(rowid) "
                                                            "FROM DataType)");
                                         },
                                         kDamaged},
                             RefusalCase{"VanishingFactor",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(sound,
                                                            "UPDATE DataType SET Factor = 1e-300");
                                         },
                                         kDamaged},
                             // Values closer to 0 than any entry: the calculations that
                             // divide by them would overflow. The belt's motor pulley diameter
                             // and the first segment's duration.
                             RefusalCase{"PulleyDiameterOf1em300",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(sound,
                                                            "UPDATE DataType SET Data = 1e-300 "
                                                            "WHERE rowid = (SELECT min(rowid) "
                                                            "FROM DataType WHERE MechanismID = 0)");
                                         },
                                         kDamaged},
                             RefusalCase{"SegmentDurationOf1em300",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(sound,
                                                            "UPDATE DataType SET Data = 1e-300 "
                                                            "WHERE rowid = (SELECT min(rowid) "
                                                            "FROM DataType WHERE MechanismID = 30 "
                                                            "AND UnitType = 22)");
                                         },
                                         kDamaged},
                             RefusalCase{"HugeJerkLimitation",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound,
                                                 "UPDATE AxisData SET JerkLimitation = -1e300");
                                         },
                                         kDamaged},
                             // Axis numbers are window slots: 1 to 5, each used once.
                             RefusalCase{"RepeatedAxisNumber",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(sound,
                                                            "UPDATE AxisData SET Number = 1");
                                         },
                                         kDamaged},
                             RefusalCase{"AxisNumberBeyondFive",
                                         [](const std::string& sound, const std::string&) {
                                             return changed(
                                                 sound,
                                                 "UPDATE AxisData SET Number = 6 WHERE Number = 2");
                                         },
                                         kDamaged}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             return info.param.name;
                         });

// A refused file changes nothing, its title included; a file read to its end brings its title.
TEST_F(Refusal, OnlyAFileReadToItsEndGivesItsTitle) {
    const std::string foreign =
        changed(sound, "UPDATE ProjectInfo SET ProjectTitle = 'Foreign', CompanyMarker = 'AB'");
    EXPECT_FALSE(mbFctReadApplicationFile(foreign));
    EXPECT_EQ(gsProjectTitle, kOpenTitle);
    const std::string titled = changed(sound, "UPDATE ProjectInfo SET ProjectTitle = 'Titled'");
    EXPECT_TRUE(mbFctReadApplicationFile(titled));
    EXPECT_EQ(gsProjectTitle, "Titled");
}

// The message names the run-time error behind a damaged file.
TEST_F(Refusal, TheDamageIsNamedInTheMessage) {
    EXPECT_FALSE(
        mbFctReadApplicationFile(changed(sound, "UPDATE AxisData SET NumberOfMechanisms = 8")));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.shown()[0].text.find("mechanisms 8"), std::string::npos)
        << messages.shown()[0].text;
}

// The file is named beside the database's own words, which stay whole.
TEST_F(Refusal, ADamagedFileIsNamedWithTheDatabasesWords) {
    const std::string path = sound + ".txt";
    testing_support::writeTextFile(path, "Axis 1: belt, 3 kg\n");
    EXPECT_FALSE(mbFctReadApplicationFile(path));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_NE(messages.shown()[0].text.find("'" + path + "': file is not a database"),
              std::string::npos)
        << messages.shown()[0].text;
}

// A value beyond the limit is named in a form one reads at a glance, not in 309 digits.
TEST_F(Refusal, AValueBeyondTheLimitIsNamedReadably) {
    EXPECT_FALSE(mbFctReadApplicationFile(
        changed(sound,
                "UPDATE DataType SET Data = 1.797e308 WHERE rowid = (SELECT min(rowid) FROM "
                "DataType)")));
    ASSERT_EQ(messages.shown().size(), 1u);
    const std::string& text = messages.shown()[0].text;
    EXPECT_NE(text.find("1.797e+308"), std::string::npos) << text;
    EXPECT_LT(text.size(), 400u) << text;
}

// A value too close to 0 is named with its basic value, readably.
TEST_F(Refusal, AValueTooCloseToZeroIsNamedReadably) {
    EXPECT_FALSE(mbFctReadApplicationFile(
        changed(sound,
                "UPDATE DataType SET Data = 2.5e-300 WHERE rowid = (SELECT min(rowid) FROM "
                "DataType WHERE MechanismID = 30 AND UnitType = 22)")));
    ASSERT_EQ(messages.shown().size(), 1u);
    const std::string& text = messages.shown()[0].text;
    EXPECT_NE(text.find("5e-300 in its basic unit, closer to 0"), std::string::npos) << text;
}

}  // namespace
