// The search run of the selection window: a failed axis check, a cancelled run, catalogs that
// cannot be read told apart from families that hold nothing, and the choice of the optimum.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/Db.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/foundation/ProgressDisplay.h"
#include "sizing/select/MotorSearch.h"
#include "tests/sizing/catalog/SearchTesting.h"
#include "tests/support/OtherProgram.h"

namespace {

using catalog_testing::ScriptedProgress;
using catalog_testing::SearchTest;

// One maker with one servo family of one motor, whose drive table is gone: the family is there,
// its motors cannot be read.
constexpr const char* kBrokenRows = R"sql(
INSERT INTO ManufacturerInfo (ID, Name) VALUES (1, 'Broken Motors');
INSERT INTO MotorFamilies (ID, Name, Manufacturer, MotorTypeID) VALUES (1, 'Servo', 1, 18);
INSERT INTO MotorData (ID, Manufacturer, MotorFamily, ProductKey, MaxSpeed, NominalTorque,
                       MaxTorque, Inertia, BrakeInertia, Voltage) VALUES
  (1, 1, 1, 'X-1', 60, 3, 9, 5e-5, 0, 0);
ALTER TABLE Drives RENAME TO DrivesGone;
)sql";

class MotorSearch : public SearchTest {
  protected:
    MotorSearch() { openCatalogs({"SampleMotors.UDB"}); }

    MotorSearchRequest request = catalog_testing::sampleServoSearch(engine, kAxis);
};

TEST_F(MotorSearch, AnAxisWithErrorsIsNotSearched) {
    ScriptedProgress progress;
    engine.axisValid = false;
    const MotorSearchResult run = runMotorSearch(request);
    EXPECT_EQ(run.status, MotorSearchStatus::AxisCheckFailed);
    EXPECT_EQ(run.calls, 0);
    EXPECT_EQ(foundMotorCount(run.found), 0);
    EXPECT_EQ(run.optimum, -1);
    EXPECT_EQ(run.choice, OptimumChoice::None);
    EXPECT_TRUE(progress.captions.empty());
    EXPECT_EQ(msFctGetMotorProductKey(kAxis), "E-1");
}

TEST_F(MotorSearch, ACancelledRunKeepsWhatItFoundAndChoosesAmongIt) {
    ScriptedProgress progress;
    // The run uses the display it is given, not the one installed.
    setProgressDisplay(nullptr);
    request.progress = &progress;
    progress.cancelAtTick = 7;  // while the second Borealis motor is evaluated
    const MotorSearchResult run = runMotorSearch(request);
    EXPECT_EQ(run.status, MotorSearchStatus::Searched);
    EXPECT_TRUE(run.cancelled);
    EXPECT_EQ(run.calls, 2);
    EXPECT_EQ(run.reads, (std::vector<ReadStatus>{ReadStatus::Read, ReadStatus::Read}));
    EXPECT_EQ(progress.foundAtTicks.size(), 7u);
    // The matching records of the five Corvid motors and the first two Borealis motors.
    EXPECT_EQ(keysOf(run.found),
              (std::vector<std::string>{"CS-60-06/CSD-60-06 48V", "CS-80-07/CSD-80-07 48V",
                                        "BL-060-06/BLD-060-06 400V"}));
    // 76.3006 against 75.9438 and 60.6520 (the ratings of the full run): BL-060-06.
    EXPECT_EQ(run.choice, OptimumChoice::Optimum);
    EXPECT_EQ(run.optimum, 2);
    EXPECT_EQ(run.found[2].RatingPosition, 0);
    // The searched requirements are the engine's, and the axis motor is back.
    EXPECT_DOUBLE_EQ(run.loadInertia, 2e-4);
    EXPECT_DOUBLE_EQ(run.speed, 3200.0 / 60);
    EXPECT_EQ(msFctGetMotorProductKey(kAxis), "E-1");
    // And the display installed before the run is back.
    EXPECT_NE(&progressDisplay(), static_cast<ProgressDisplay*>(&progress));
}

// Whether the run ends by itself or by Cancel, the progress window goes once the last family
// searched has been shown, so no Cancel stays on the screen after the search.
class HiddenAfterTheRun : public MotorSearch, public ::testing::WithParamInterface<int> {};

TEST_P(HiddenAfterTheRun, OnceAfterTheLastFamilyShown) {
    ScriptedProgress progress;
    progress.cancelAtTick = GetParam();
    runMotorSearch(request);
    // Two families searched, or the first alone when Cancel came at its second motor.
    EXPECT_EQ(progress.captions.size(), GetParam() == 2 ? 1u : 2u);
    EXPECT_EQ(progress.hidden, 1);
    EXPECT_EQ(progress.shownWhenHidden, progress.captions.size());
}

INSTANTIATE_TEST_SUITE_P(EndsOfARun, HiddenAfterTheRun, ::testing::Values(0, 2),
                         [](const auto& info) {
                             return info.param == 0 ? std::string("Complete")
                                                    : std::string("Cancelled");
                         });

TEST_F(MotorSearch, CatalogsThatCannotBeReadAreToldApartFromEmptyFamilies) {
    makeCatalog("Broken.UDB", kBrokenRows);
    openCatalogs({"SampleMotors.UDB", "Broken.UDB"});
    request.triples = {{"SampleMotors.UDB", "Sample Corvid Electric", "CS Compact Servo"},
                       {"SampleMotors.UDB", "Sample Nobody", "BL Servo"},
                       {"Missing.UDB", "Sample Corvid Electric", "CS Compact Servo"},
                       {"Broken.UDB", "Broken Motors", "Servo"}};
    const MotorSearchResult run = runMotorSearch(request);
    EXPECT_EQ(run.reads, (std::vector<ReadStatus>{ReadStatus::Read, ReadStatus::Read,
                                                  ReadStatus::NotOpen, ReadStatus::Unreadable}));
    // Only the Corvid family added records: its two matching motors.
    EXPECT_EQ(foundMotorCount(run.found), 2);
    EXPECT_FALSE(run.cancelled);
    // The broken catalog is named; a catalog not open is no catalog the user has to hear of.
    EXPECT_EQ(unreadCatalogs(request, run, false), std::vector<std::string>{"Broken.UDB"});
    EXPECT_TRUE(unreadCatalogs(request, run, true).empty());
    EXPECT_FALSE(readNothing(run));
}

// What the window says after a run, with the broken catalog first in the search's list, alone,
// or not searched: the catalog that could not be read is named by its file whatever its place,
// and where it is, an unmatched run says that the result leaves it out, not only that no motor
// matches; a catalog not open is no catalog the user has to hear of.
struct NoticeCase {
    const char* name;
    std::vector<std::string> catalogs;  // the catalog of each searched family, in order
    bool matched;
    int textNumber;  // 0: nothing is said
    int code;
    std::vector<std::string> named;
};

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class SearchNotices : public MotorSearch, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(SearchNotices, NameTheCatalogsNotReadWhateverTheirPlace) {
    const NoticeCase& c = GetParam();
    makeCatalog("Broken.UDB", kBrokenRows);
    openCatalogs({"Broken.UDB", "SampleMotors.UDB"});
    request.triples.clear();
    for (const std::string& catalog : c.catalogs) {
        if (catalog == "Broken.UDB")
            request.triples.push_back({catalog, "Broken Motors", "Servo"});
        else
            request.triples.push_back({catalog, "Sample Corvid Electric", "CS Compact Servo"});
    }
    const MotorSearchResult run = runMotorSearch(request);
    const std::vector<SearchNotice> notices = searchNotices(request, run, c.matched);
    ASSERT_EQ(notices.size(), c.textNumber == 0 ? 0u : 1u);
    if (notices.empty()) return;
    EXPECT_EQ(notices[0].textNumber, c.textNumber);
    EXPECT_EQ(notices[0].code, c.code);
    std::string files;
    for (const std::string& name : c.named)
        files += (files.empty() ? "" : "\r\n") + programFile(name);
    EXPECT_EQ(notices[0].files, files);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SearchNotices,
    ::testing::Values(
        NoticeCase{"BrokenFirstBesideAMatch",
                   {"Broken.UDB", "SampleMotors.UDB"},
                   true,
                   636,
                   2025,
                   {"Broken.UDB"}},
        NoticeCase{"BrokenFirstBesideNoMatch",
                   {"Broken.UDB", "SampleMotors.UDB"},
                   false,
                   670,
                   2025,
                   {"Broken.UDB"}},
        NoticeCase{"BrokenAlone", {"Broken.UDB"}, false, 636, 2025, {"Broken.UDB"}},
        NoticeCase{"BrokenLastBesideNoMatch",
                   {"SampleMotors.UDB", "Broken.UDB"},
                   false,
                   670,
                   2025,
                   {"Broken.UDB"}},
        NoticeCase{
            "MissingFirstBesideNoMatch", {"Missing.UDB", "SampleMotors.UDB"}, false, 386, 2016, {}},
        NoticeCase{"AllReadNoMatch", {"SampleMotors.UDB"}, false, 386, 2016, {}},
        NoticeCase{"AllReadMatched", {"SampleMotors.UDB"}, true, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalog another program holds locked longer than the wait for it could not be read either,
// but it is not damaged: it is told apart from one that is.
TEST_F(MotorSearch, ACatalogHeldLockedIsToldApartFromADamagedOne) {
    makeCatalog("Broken.UDB", kBrokenRows);
    const auto wait = dao::setBusyWait(std::chrono::milliseconds(50));
    openCatalogs({"SampleMotors.UDB", "Broken.UDB"});
    dao::setBusyWait(wait);
    testing_support::OtherProgram other(programFile("SampleMotors.UDB"));
    ASSERT_EQ(other.run("BEGIN EXCLUSIVE;"), "");
    request.triples = {{"SampleMotors.UDB", "Sample Corvid Electric", "CS Compact Servo"},
                       {"Broken.UDB", "Broken Motors", "Servo"},
                       {"SampleMotors.UDB", "Sample Borealis Drives", "BL Servo"}};
    const MotorSearchResult run = runMotorSearch(request);
    EXPECT_EQ(run.reads, std::vector<ReadStatus>(3, ReadStatus::Unreadable));
    EXPECT_EQ(run.locked, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(unreadCatalogs(request, run, true), std::vector<std::string>{"SampleMotors.UDB"});
    EXPECT_EQ(unreadCatalogs(request, run, false), std::vector<std::string>{"Broken.UDB"});
    EXPECT_TRUE(readNothing(run));
    // Each cause is told by its own words, the damaged catalog first, and with nothing read
    // nothing is said of other motors.
    const std::vector<SearchNotice> notices = searchNotices(request, run, false);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].textNumber, 636);
    EXPECT_EQ(notices[0].files, programFile("Broken.UDB"));
    EXPECT_EQ(notices[1].textNumber, 685);
    EXPECT_EQ(notices[1].files, programFile("SampleMotors.UDB"));
}

// Whether a run read any family: an empty list means "no motor matches" only then.
TEST(ReadNothing, OnlyWhereNoFamilyWasReadAndACatalogFailed) {
    const auto run = [](std::vector<ReadStatus> reads) {
        MotorSearchResult result;
        result.reads = std::move(reads);
        return readNothing(result);
    };
    EXPECT_TRUE(run({ReadStatus::Unreadable}));
    EXPECT_TRUE(run({ReadStatus::Unreadable, ReadStatus::NotOpen, ReadStatus::Unreadable}));
    EXPECT_FALSE(run({ReadStatus::Unreadable, ReadStatus::NotFound}));
    EXPECT_FALSE(run({ReadStatus::Read, ReadStatus::Unreadable}));
    EXPECT_FALSE(run({ReadStatus::NotOpen}));
    EXPECT_FALSE(run({}));
}

// Records of a rated list, already in rating order (position = index).
struct Rated {
    double rating;
    bool meetsAll;
    bool inertiaOK;
    bool torqueInRange;
};

struct OptimumCase {
    std::string name;
    std::vector<Rated> records;
    OptimumChoice choice;
    int index;
};

void PrintTo(const OptimumCase& c, std::ostream* os) { *os << c.name; }

class ChooseOptimum : public ::testing::TestWithParam<OptimumCase> {};

TEST_P(ChooseOptimum, ByTheRulesOfTheList) {
    FoundMotorList list;
    clearFoundMotors(list);
    int position = 0;
    for (const Rated& r : GetParam().records) {
        tFoundMotor& record = appendFoundMotor(list);
        record.Rating = r.rating;
        record.MeetsAll = r.meetsAll;
        record.InertiaOK = r.inertiaOK;
        record.TorqueInRange = r.torqueInRange;
        record.RatingPosition = position++;
    }
    int index = -2;
    EXPECT_EQ(chooseOptimumMotor(list, index), GetParam().choice);
    EXPECT_EQ(index, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseOptimum,
    ::testing::Values(
        OptimumCase{"EmptyList", {}, OptimumChoice::None, -1},
        // The first qualifying record in rating order; the failing one above it is passed over.
        OptimumCase{"BestQualifying",
                    {{80, false, true, true}, {70, true, true, true}, {60, true, true, true}},
                    OptimumChoice::Optimum,
                    1},
        // Equal ratings: the first in the view wins.
        OptimumCase{"EqualRatings",
                    {{70, true, true, true}, {70, true, true, true}},
                    OptimumChoice::Optimum,
                    0},
        // A rating of 0 never qualifies; one record has its torques in range: nothing chosen.
        OptimumCase{"NoneButTorquesInRange",
                    {{0, true, true, false}, {50, true, false, true}},
                    OptimumChoice::None,
                    -1},
        // Nothing qualifies and no torques are in range: the first in rating order is taken.
        OptimumCase{"Fallback",
                    {{50, false, true, false}, {40, true, false, false}},
                    OptimumChoice::Fallback,
                    0}));

}  // namespace
