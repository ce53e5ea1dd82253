// The linear actuator catalog: splitting and matching stroke texts, the size and stroke filter
// lists, the filters over the shipped sample data, the option lists and inertia coefficients.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "sizing/vendor/FestoDgeCatalog.h"
#include "sizing/vendor/FestoDgeOrderCode.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

namespace {

using Strings = std::vector<std::string>;

struct SplitCase {
    std::string text;
    Strings elements;
};
void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SplitListTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitListTest, PiecesBetweenCommasUntrimmed) {
    EXPECT_EQ(mnFctSplitList(GetParam().text), GetParam().elements);
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitListTest,
                         ::testing::Values(SplitCase{"", {}}, SplitCase{"500", {"500"}},
                                           SplitCase{"100, 200", {"100", " 200"}},
                                           SplitCase{",100", {"", "100"}},
                                           SplitCase{"100,,200", {"100", "", "200"}},
                                           SplitCase{"100,", {"100"}},
                                           SplitCase{"1...2000", {"1...2000"}}));

struct MatchCase {
    std::string stroke;
    std::string entry;
    bool matches;
};
void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << '"' << c.stroke << "\" / \"" << c.entry << '"';
}

class StrokeMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(StrokeMatchTest, EntryAgainstStoredStrokeText) {
    EXPECT_EQ(mbFctStrokeMatches(GetParam().stroke, GetParam().entry), GetParam().matches)
        << '"' << GetParam().stroke << "\" / \"" << GetParam().entry << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrokeMatchTest,
    ::testing::Values(MatchCase{"100", "100", true}, MatchCase{"50,100,150", "100", true},
                      MatchCase{"100,200", "100", true}, MatchCase{"1100,1200", "100", false},
                      MatchCase{"50,1000", "100", false}, MatchCase{"1...2000", "1...2000", true},
                      MatchCase{"1...2000", "2000", false}, MatchCase{"2000", "1...2000", false},
                      MatchCase{"50, 100", "100", false}, MatchCase{"50, 100", " 100", true},
                      MatchCase{"", "", true}, MatchCase{"", "100", false}));

TEST(StrokeSortTest, AscendingByValueRangesByTheirEndEqualValuesKeepTheirOrder) {
    Strings strokes{"2500", "1...2000", "1500", " 100", "100", "", "50"};
    mSubSortStrokes(strokes);
    // The empty entry counts as 0; " 100" came before "100" and stays there.
    EXPECT_EQ(strokes, (Strings{"", "50", " 100", "100", "1500", "1...2000", "2500"}));
}

TEST(FilterListTest, SizesByFirstAppearanceStrokesSplitDeduplicatedAndSorted) {
    std::vector<tActuatorData> records(4);
    records[0].sSize = "63";
    records[0].sStroke = "1...2000";
    records[1].sSize = "25";
    records[1].sStroke = "50, 100";
    records[2].sSize = "63";
    records[2].sStroke = "100,1500";
    records[3].sSize = "18";
    records[3].sStroke = "2500";
    EXPECT_EQ(sizeFilterList(records), (Strings{"63", "25", "18"}));
    EXPECT_EQ(strokeFilterList(records),
              (Strings{"50", " 100", "100", "1500", "1...2000", "2500"}));
}

class FestoDgeDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(database.mbFctOpenFestoDatabase(gsAppPath + "FESTO_DGE.mdb"));
    }

    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
    FestoDgeDatabase database;
};

std::vector<std::string> moduleNumbers(const std::vector<tActuatorData>& records) {
    Strings numbers;
    for (const auto& record : records) numbers.push_back(record.sModuleNo);
    return numbers;
}

TEST_F(FestoDgeDatabaseTest, UnfilteredListGivesEverySizeAndStroke) {
    std::vector<tActuatorData> records;
    ASSERT_TRUE(database.mbFctLoadMatchingActuators({}, records));
    EXPECT_EQ(records.size(), 11u);
    EXPECT_EQ(sizeFilterList(records), (Strings{"18", "25", "40", "63"}));
    EXPECT_EQ(strokeFilterList(records), (Strings{"100", "200", "300", "400", "500", "1...1500",
                                                  "1...2000", "1...3000", "1...4500", "1...5000"}));
    // The first row's fields, as the sample data hold them.
    const tActuatorData& first = records[0];
    EXPECT_EQ(first.sGroup, "2.1");
    EXPECT_EQ(first.sDescription, "Toothed belt, slide guide");
    EXPECT_EQ(first.sDesign, "DGE");
    EXPECT_EQ(first.sStroke, "1...3000");
    EXPECT_DOUBLE_EQ(first.dPitchLead, 66);
    EXPECT_DOUBLE_EQ(first.dThrustForce, 26);
    EXPECT_DOUBLE_EQ(first.dMaxInputTorque, 0.35);
    EXPECT_TRUE(messages.shown().empty());
}

struct FilterCase {
    ActuatorDrive drive;
    std::string size;
    std::string stroke;
    bool rowsFound;
    Strings modules;
};
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << static_cast<int>(c.drive) << " / " << c.size << " / " << c.stroke;
}

class FestoDgeFilterTest : public FestoDgeDatabaseTest,
                           public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FestoDgeFilterTest, MatchingVariantsInIndexOrder) {
    const FilterCase& c = GetParam();
    std::vector<tActuatorData> records;
    EXPECT_EQ(database.mbFctLoadMatchingActuators({c.drive, c.size, c.stroke}, records),
              c.rowsFound);
    EXPECT_EQ(moduleNumbers(records), c.modules);
}

INSTANTIATE_TEST_SUITE_P(
    SampleData, FestoDgeFilterTest,
    ::testing::Values(
        FilterCase{
            ActuatorDrive::Belt, "", "", true, {"900118", "900125", "900225", "900340", "900463"}},
        FilterCase{ActuatorDrive::BallScrew, "25", "", true, {"901225", "902225"}},
        FilterCase{ActuatorDrive::Belt, "25", "", true, {"900125", "900225"}},
        FilterCase{ActuatorDrive::All, "", "200", true, {"900225", "901118", "901218", "901225"}},
        FilterCase{ActuatorDrive::All, "", "1...5000", true, {"900340", "900463"}},
        // The value 2000 is no element of any list; the range 1...2000 is a different entry.
        FilterCase{ActuatorDrive::All, "", "2000", true, {}},
        FilterCase{ActuatorDrive::BallScrew, "40", "500", true, {}},
        FilterCase{ActuatorDrive::All, "99", "", false, {}},
        // A size text is a bound value: a quote in it finds nothing and breaks nothing.
        FilterCase{ActuatorDrive::All, "25' OR '1'='1", "", false, {}}));

struct OptionCase {
    std::string group;
    std::string size;
    ActuatorOptionGroup column;
    Strings options;
};
void PrintTo(const OptionCase& c, std::ostream* os) {
    *os << c.group << " / " << c.size << " / " << optionColumnName(c.column);
}

class FestoDgeOptionTest : public FestoDgeDatabaseTest,
                           public ::testing::WithParamInterface<OptionCase> {};

TEST_P(FestoDgeOptionTest, OptionListForGroupAndSize) {
    const OptionCase& c = GetParam();
    EXPECT_EQ(database.mnFctGetOptionList(c.group, c.size, c.column), c.options)
        << c.group << " / " << c.size << " / " << optionColumnName(c.column);
}

using G = ActuatorOptionGroup;
INSTANTIATE_TEST_SUITE_P(
    SampleData, FestoDgeOptionTest,
    ::testing::Values(OptionCase{"2.1", "18", G::DriveFunction, {"ZR"}},
                      OptionCase{"3.2", "25", G::DriveFunction, {"SP"}},
                      OptionCase{"2.1", "18", G::Guide, {}},
                      OptionCase{"2.1", "18", G::DriveHead, {"A", "B", "C"}},
                      // Filter "3.1" hides "C"; Filter "3.3" hides "GF".
                      OptionCase{"3.1", "18", G::DriveHead, {"A", "B"}},
                      OptionCase{"3.3", "40", G::Guide, {"KF"}},
                      OptionCase{"2.2", "25", G::Slide, {"GK", "None", "GV", "GA"}},
                      OptionCase{"2.3", "25", G::Slide, {"GK", "GV"}},
                      OptionCase{"3.2", "25", G::Slide, {"None", "GV", "GA"}},
                      // Group 3.2 never offers "GA" in sizes 18 and 63.
                      OptionCase{"3.2", "18", G::Slide, {"None", "GV"}},
                      OptionCase{"3.2", "63", G::Slide, {"None", "GV"}},
                      OptionCase{"2.5", "40", G::AddDriveHead, {"ZWK"}},
                      OptionCase{"3.2", "25", G::AdditionalSlide, {"None", "KL", "KR"}},
                      OptionCase{"9.9", "25", G::Slide, {}}));

TEST_F(FestoDgeDatabaseTest, InertiaOfAChosenActuatorByHand) {
    std::vector<tActuatorData> records;
    ASSERT_TRUE(database.mbFctLoadMatchingActuators({ActuatorDrive::BallScrew, "25", ""}, records));
    ASSERT_EQ(records.size(), 2u);
    const tActuatorInertia c = database.mSubReadInertiaCoefficients(records[0]);
    EXPECT_DOUBLE_EQ(c.dInertiaStandard, 0.11);
    EXPECT_DOUBLE_EQ(c.dInertiaExtended, 0.13);
    EXPECT_DOUBLE_EQ(c.dInertiaDustProof, 0.12);
    EXPECT_DOUBLE_EQ(c.dInertiaAddDriveHead, 0);
    EXPECT_DOUBLE_EQ(c.dInertiaAddSlide, 0.035);
    EXPECT_DOUBLE_EQ(c.dInertiaJH, 0.045);
    EXPECT_DOUBLE_EQ(c.dInertiaJL, 0.025);
    // Slide GA, additional slide KR, stroke 300 mm, load 5 kg:
    // 0.12 + 0.045 x 0.3 + 0.025 x 5 + 0.035 = 0.2935 kg cm².
    EXPECT_NEAR(mdFctActuatorInertia("3.2", c, "GA", "KR", false, 0.3, 5), 0.2935, 1e-12);
    // The long variant has its own coefficients.
    EXPECT_DOUBLE_EQ(database.mSubReadInertiaCoefficients(records[1]).dInertiaStandard, 0.13);

    tActuatorData unknown = records[0];
    unknown.sDescription = "No such variant";
    const tActuatorInertia none = database.mSubReadInertiaCoefficients(unknown);
    EXPECT_DOUBLE_EQ(none.dInertiaStandard, 0);
    EXPECT_DOUBLE_EQ(none.dInertiaJL, 0);
}

TEST(FestoDgeDatabaseOpenTest, MissingFileIsToldOnceAndEveryLookUpFindsNothing) {
    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
    FestoDgeDatabase database;
    EXPECT_FALSE(database.mbFctOpenFestoDatabase(gsAppPath + "NoSuch.mdb"));
    ASSERT_EQ(messages.codes(), std::vector<int>{1017});
    EXPECT_EQ(messages.shown()[0].title, "Critical Message - 1017");
    // The program goes on: the message says so and names the file, it does not announce an end.
    EXPECT_EQ(messages.shown()[0].textNumber, 595);
    EXPECT_NE(messages.shown()[0].text.find(gsAppPath + "NoSuch.mdb"), std::string::npos);
    EXPECT_EQ(messages.shown()[0].text.find("abort"), std::string::npos);
    std::vector<tActuatorData> records(1);
    EXPECT_FALSE(database.mbFctLoadMatchingActuators({}, records));
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(database.mnFctGetOptionList("2.1", "18", G::DriveFunction).empty());
    EXPECT_EQ(messages.shown().size(), 1u);
}

}  // namespace
