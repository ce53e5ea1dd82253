// Reading the catalogs again after another program changed one: every listed catalog is opened
// anew first, so that the program's writes are welcome again, and then each window that follows
// is told, in the order they began to follow; a window that has ended is told nothing.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "catalog/data/CatalogReading.h"
#include "catalog/data/CatalogRows.h"
#include "common/basCatalogLists.h"
#include "platform/Db.h"
#include "tests/catalog/data/CatalogFixture.h"
#include "tests/support/SqlFixture.h"

namespace catalog_reading_test {

using catalog_testing::CatalogTest;

namespace {

class CatalogReading : public CatalogTest {
  protected:
    void SetUp() override {
        file = createCatalog("Entry");
        testing_support::rewriteInPlace(path(file),
                                        "INSERT INTO ManufacturerInfo (Name) VALUES ('Other');");
        ASSERT_EQ(cause(), dao::WriteBlock::ChangedElsewhere);
    }

    dao::WriteBlock cause() const {
        return catalog_rows::mtFctCatalogBlock(file, gaUserDbNames, gaUserDbs).Cause;
    }
    // A follower that notes its number and what the catalog takes when it is told.
    std::unique_ptr<CatalogReadingFollower> follower(int number) {
        return std::make_unique<CatalogReadingFollower>(
            [this, number] { told.emplace_back(number, cause()); });
    }

    std::string file;
    std::vector<std::pair<int, dao::WriteBlock>> told;
};

TEST_F(CatalogReading, FollowersAreToldInTurnOnceTheCatalogsAreOpenedAnew) {
    const auto first = follower(1);
    const auto second = follower(2);
    mSubReadCatalogsAgain();
    const std::vector<std::pair<int, dao::WriteBlock>> expected = {{1, dao::WriteBlock::None},
                                                                   {2, dao::WriteBlock::None}};
    EXPECT_EQ(told, expected);
    // Opened anew, the catalog takes the program's changes again.
    EXPECT_EQ(gaUserDbs[0]->execute("INSERT INTO ManufacturerInfo (Name) VALUES ('Acme')"), 1);
}

// A follower that has ended is not told, also where one told before it ends it (a window that
// closes another).
TEST_F(CatalogReading, AFollowerThatHasEndedIsNotTold) {
    std::unique_ptr<CatalogReadingFollower> second;
    const CatalogReadingFollower first([&] {
        told.emplace_back(1, cause());
        second.reset();
    });
    second = follower(2);
    auto ended = follower(3);
    const auto last = follower(4);
    ended.reset();
    mSubReadCatalogsAgain();
    const std::vector<std::pair<int, dao::WriteBlock>> expected = {{1, dao::WriteBlock::None},
                                                                   {4, dao::WriteBlock::None}};
    EXPECT_EQ(told, expected);
}

// Without an event loop no command is under way: a reading asked for later happens at once.
TEST_F(CatalogReading, WithoutAnEventLoopALaterReadingHappensAtOnce) {
    const auto only = follower(1);
    mSubReadCatalogsAgainLater();
    const std::vector<std::pair<int, dao::WriteBlock>> expected = {{1, dao::WriteBlock::None}};
    EXPECT_EQ(told, expected);
}

}  // namespace

}  // namespace catalog_reading_test
