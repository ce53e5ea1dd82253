// The progress of a search run, a Cancel in the middle of it, and what the search refuses while
// it runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basCatalogLists.h"
#include "platform/Db.h"
#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/catalog/basMotorRating.h"
#include "sizing/engine/basAxisAccessors.h"
#include "tests/sizing/catalog/SearchTesting.h"

namespace {

using catalog_testing::ScriptedProgress;
using catalog_testing::SearchTest;

class ProgressAndCancel : public SearchTest {
  protected:
    ProgressAndCancel() {
        openCatalogs({"SampleMotors.UDB"});
        // Five, ten and eight motors of two drives each; every combination listed.
        request.triples.push_back({"SampleMotors.UDB", "Sample Arcturus Motion", "AX Servo"});
        request.matchingOnly = false;
    }

    MotorSearchRequest request = catalog_testing::sampleServoSearch(engine, kAxis);
    ScriptedProgress progress;
};

TEST_F(ProgressAndCancel, TheBarTicksOncePerMotor) {
    const MotorSearchResult run = runMotorSearch(request);
    EXPECT_EQ(run.calls, 3);
    EXPECT_EQ(foundMotorCount(run.found), 46);
    EXPECT_EQ(progress.captions,
              (std::vector<std::string>{" Sample Corvid Electric - CS Compact Servo",
                                        " Sample Borealis Drives - BL Servo",
                                        " Sample Arcturus Motion - AX Servo"}));
    EXPECT_EQ(progress.initialized, (std::vector<int>{5, 10, 8}));
    // The appending calls first ask whether the user cancelled meanwhile.
    EXPECT_EQ(progress.questions, 2);
    ASSERT_EQ(progress.foundAtTicks.size(), 23u);
    EXPECT_EQ(progress.foundAtTicks[0], 2);    // two drives of the first motor
    EXPECT_EQ(progress.foundAtTicks[22], 46);  // every combination by the last motor
}

TEST_F(ProgressAndCancel, CancelEndsTheRunBetweenMotorsAndLeavesTheAxisMotor) {
    tMotor before;
    ASSERT_EQ(mnFctGetMotorData(kAxis, before), 10);
    // The user presses Cancel while the second Borealis motor is evaluated.
    progress.cancelAtTick = 7;
    const MotorSearchResult run = runMotorSearch(request);
    EXPECT_TRUE(run.cancelled);
    EXPECT_EQ(run.calls, 2);  // the Arcturus family is not searched
    // Corvid's ten combinations and the first two Borealis motors' four.
    EXPECT_EQ(foundMotorCount(run.found), 14);
    EXPECT_EQ(run.found[13].ProductKey, "BL-060-06");
    // The cancelled call was made final: every record is rated.
    for (int i = 0; i < 14; ++i) EXPECT_GT(run.found[i].Rating, 0) << i;
    tMotor after;
    ASSERT_EQ(mnFctGetMotorData(kAxis, after), 10);
    EXPECT_EQ(after.MotorProductKey, "E-1");
    EXPECT_EQ(after.MotorManufacturer, before.MotorManufacturer);
    EXPECT_EQ(after.MotorIdentifier, before.MotorIdentifier);
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(after.MotorParameters[slot].Data, before.MotorParameters[slot].Data);
        EXPECT_EQ(after.MotorParameters[slot].UnitID, before.MotorParameters[slot].UnitID);
    }
}

TEST_F(ProgressAndCancel, ACancelBeforeAnAppendingCallStopsIt) {
    FoundMotorList list;
    progress.cancelAtTick = 5;  // the last Corvid motor
    CatalogSearchRequest call;
    call.triple = request.triples[0];
    call.axis = kAxis;
    call.loadInertia = 2e-4;
    call.speed = 3200.0 / 60;
    call.matchingOnly = false;
    CatalogSearchResult first = mnFctSearchCatalog(call, gaUserDbNames, gaUserDbs, list);
    EXPECT_TRUE(first.cancelled);
    EXPECT_TRUE(first.final);
    EXPECT_EQ(foundMotorCount(list), 10);
    // A caller that goes on anyway: the next call sees the Cancel before its first motor.
    call.triple = request.triples[1];
    call.append = true;
    const CatalogSearchResult next = mnFctSearchCatalog(call, gaUserDbNames, gaUserDbs, list);
    EXPECT_EQ(next.count, 10);
    EXPECT_TRUE(next.cancelled);
    EXPECT_TRUE(next.final);
}

TEST_F(ProgressAndCancel, NothingTheSearchUsesGoesWhileItRuns) {
    FoundMotorList nested;
    clearFoundMotors(nested);
    appendFoundMotor(nested).ProductKey = "kept";
    int refusedCount = -1;
    bool refusedCancelled = false;
    int ratedCount = -1;
    RatingReferences ratedReferences;
    progress.onTick = [&] {
        if (refusedCount != -1) return;
        EXPECT_TRUE(mbFctSearchRunning());
        // A second Auto Select from a window event is refused and leaves its list alone.
        CatalogSearchRequest call;
        call.triple = {"SampleMotors.UDB", "Sample Arcturus Motion", "AX Servo"};
        call.axis = kAxis;
        call.loadInertia = 2e-4;
        call.speed = 50;
        call.matchingOnly = false;
        call.final = true;
        const CatalogSearchResult refused =
            mnFctSearchCatalog(call, gaUserDbNames, gaUserDbs, nested);
        refusedCount = refused.count;
        refusedCancelled = refused.cancelled;
        // So is a rating, which would write its motor into the axis the search uses.
        ratedCount = mnFctRateMotor("SampleMotors.UDB", gaUserDbNames, gaUserDbs,
                                    "Sample Arcturus Motion", "AX Servo", "AX-040", "-", 2e-4, 50,
                                    nested, false, kAxis, true, false, ratedReferences);
        // And the catalogs stay open.
        mSubCloseCatalogDatabases(false);
        EXPECT_FALSE(mbFctOpenCatalogDatabases(false));
    };
    const MotorSearchResult run = runMotorSearch(request);
    EXPECT_EQ(refusedCount, 1);
    EXPECT_TRUE(refusedCancelled);
    EXPECT_EQ(ratedCount, 1);
    ASSERT_EQ(foundMotorCount(nested), 1);
    EXPECT_EQ(nested[0].ProductKey, "kept");
    EXPECT_EQ(foundMotorCount(run.found), 46);
    EXPECT_FALSE(mbFctSearchRunning());
    EXPECT_TRUE(gaUserDbs[0] && gaUserDbs[0]->isOpen());
}

}  // namespace
