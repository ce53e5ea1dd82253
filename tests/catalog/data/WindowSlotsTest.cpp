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

}  // namespace
