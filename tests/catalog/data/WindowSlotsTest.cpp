// The slot tables of the overview and data sheet windows, with windows in memory.

#include <gtest/gtest.h>

#include <memory>

#include "catalog/data/basWindowSlots.h"
#include "tests/catalog/data/CatalogFixture.h"

using catalog_testing::CatalogTest;

namespace {

struct FakeWindow : SlotWindow {
    int tag = 0;
    int state = 0;
    int activations = 0;
    bool unloaded = false;
    void setTag(int slot) override { tag = slot; }
    int windowState() const override { return state; }
    void setWindowState(int s) override { state = s; }
    void activate() override { ++activations; }
    void unload() override { unloaded = true; }
};

class WindowSlots : public CatalogTest {
  protected:
    WindowSlots() {
        mSubResetWindowSlots();
        auto make = [this] {
            auto window = std::make_shared<FakeWindow>();
            made.push_back(window);
            return window;
        };
        setSlotWindowFactories(make, make);
    }
    ~WindowSlots() override {
        mSubResetWindowSlots();
        setSlotWindowFactories(nullptr, nullptr);
    }
    std::vector<std::shared_ptr<FakeWindow>> made;
};

TEST_F(WindowSlots, TenOverviewsThenAWarningAndTheLowestFreeSlotIsReused) {
    for (int node = 0; node < 10; ++node) EXPECT_EQ(mnFctOpenOverview(node), node + 1);
    EXPECT_EQ(mnFctOpenOverview(42), -1);
    expectMessage(160, 2010);
    mSubReleaseOverviewSlot(3);
    EXPECT_EQ(mnFctCountOverviews(), 9);
    EXPECT_EQ(mnFctOpenOverview(42), 3);
    EXPECT_EQ(made.back()->tag, 3);
    EXPECT_EQ(gaOverviewSlots.size(), 11u);  // ten slots from 1
}

TEST_F(WindowSlots, TwentyFiveDatasheetsThenAWarning) {
    for (int node = 0; node < 25; ++node) EXPECT_EQ(mnFctOpenDatasheet(node), node + 1);
    EXPECT_EQ(mnFctOpenDatasheet(99), -1);
    expectMessage(43, 2003);
}

TEST_F(WindowSlots, ActivatingRestoresAMinimisedWindowMaximised) {
    mnFctOpenOverview(7);
    made[0]->state = 1;
    EXPECT_TRUE(mbFctActivateOverview(7));
    EXPECT_EQ(made[0]->activations, 1);
    EXPECT_EQ(made[0]->state, 2);
    EXPECT_FALSE(mbFctActivateOverview(8));
}

// After the tree is rebuilt each window follows its item to the item's new index; the window of
// an item that is gone is closed and its slot freed.
TEST_F(WindowSlots, ARebuiltTreeMovesTheWindowsAndClosesThoseOfItemsGone) {
    mnFctOpenOverview(10);
    mnFctOpenDatasheet(11);
    mnFctOpenDatasheet(12);
    mSubFollowTreeRebuild([](int node) { return node == 11 ? -1 : node + 3; });
    EXPECT_FALSE(made[0]->unloaded);
    EXPECT_TRUE(made[1]->unloaded);
    EXPECT_FALSE(made[2]->unloaded);
    EXPECT_EQ(mnFctCountOverviews(), 1);
    EXPECT_EQ(mnFctCountDatasheets(), 1);
    EXPECT_TRUE(mbFctActivateOverview(13));
    EXPECT_TRUE(mbFctActivateDatasheet(15));
    EXPECT_FALSE(mbFctActivateDatasheet(12));
}

TEST_F(WindowSlots, CloseAllUnloadsEveryWindowAndFreesEverySlot) {
    mnFctOpenOverview(1);
    mnFctOpenOverview(2);
    mnFctOpenDatasheet(3);
    mSubCloseAllWindows();
    for (const auto& window : made) EXPECT_TRUE(window->unloaded);
    EXPECT_EQ(mnFctCountOverviews(), 0);
    EXPECT_EQ(mnFctCountDatasheets(), 0);
    EXPECT_EQ(mnFctOpenOverview(5), 1);
}

struct RenameCase {
    const char* name;
    tCatalogRename rename;
    bool changed;
    const char* manufacturer;
    const char* family;
    const char* productKey;
};

void PrintTo(const RenameCase& c, std::ostream* out) { *out << c.name; }

class FollowRename : public ::testing::TestWithParam<RenameCase> {};

// A data sheet of "BL-080-08" in "BL Servo" of "Sample Borealis Drives" in "SampleMotors.UDB".
TEST_P(FollowRename, ChangesTheNamesAtAndBelowTheRenamedItem) {
    std::string manufacturer = "Sample Borealis Drives";
    std::string family = "BL Servo";
    std::string key = "BL-080-08";
    EXPECT_EQ(mbFctFollowRename(GetParam().rename, "SampleMotors.UDB", manufacturer, family, key),
              GetParam().changed);
    EXPECT_EQ(manufacturer, GetParam().manufacturer);
    EXPECT_EQ(family, GetParam().family);
    EXPECT_EQ(key, GetParam().productKey);
}

INSTANTIATE_TEST_SUITE_P(
    Renames, FollowRename,
    ::testing::Values(
        RenameCase{"Manufacturer",
                   {"SAMPLEMOTORS.udb", "sample borealis drives", "", "", 2, "Borealis"},
                   true,
                   "Borealis",
                   "BL Servo",
                   "BL-080-08"},
        RenameCase{"Family",
                   {"SampleMotors.UDB", "Sample Borealis Drives", "BL Servo", "", 3, "BLX"},
                   true,
                   "Sample Borealis Drives",
                   "BLX",
                   "BL-080-08"},
        RenameCase{
            "ProductKey",
            {"SampleMotors.UDB", "Sample Borealis Drives", "BL Servo", "bl-080-08", 4, "BL-080-09"},
            true,
            "Sample Borealis Drives",
            "BL Servo",
            "BL-080-09"},
        RenameCase{"AnotherKey",
                   {"SampleMotors.UDB", "Sample Borealis Drives", "BL Servo", "BL-080-12", 4, "X"},
                   false,
                   "Sample Borealis Drives",
                   "BL Servo",
                   "BL-080-08"},
        RenameCase{"AnotherFamily",
                   {"SampleMotors.UDB", "Sample Borealis Drives", "BR Ring Torque", "", 3, "X"},
                   false,
                   "Sample Borealis Drives",
                   "BL Servo",
                   "BL-080-08"},
        RenameCase{"AnotherCatalog",
                   {"Bench.UDB", "Sample Borealis Drives", "", "", 2, "X"},
                   false,
                   "Sample Borealis Drives",
                   "BL Servo",
                   "BL-080-08"}),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return info.param.name; });

TEST_F(WindowSlots, EveryOpenWindowIsToldOfARename) {
    struct Follower : FakeWindow {
        int renames = 0;
        void followRename(const tCatalogRename&) override { ++renames; }
    };
    std::vector<std::shared_ptr<Follower>> followers;
    auto make = [&followers] {
        followers.push_back(std::make_shared<Follower>());
        return followers.back();
    };
    setSlotWindowFactories(make, make);
    mnFctOpenOverview(1);
    mnFctOpenDatasheet(2);
    mnFctOpenDatasheet(3);
    mSubReleaseDatasheetSlot(2);
    mSubFollowRenameInAllWindows({"A.UDB", "M", "", "", 2, "N"});
    ASSERT_EQ(followers.size(), 3u);
    // The closed window hears nothing.
    EXPECT_EQ(followers[0]->renames, 1);
    EXPECT_EQ(followers[1]->renames, 1);
    EXPECT_EQ(followers[2]->renames, 0);
}

}  // namespace
