// The one signal of an axis having changed: it reaches the windows the axis's slot holds, each
// with the axis and what changed, in the order the windows were made; no other window hears it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sizing/ui/frame/AxisNotifier.h"
#include "sizing/ui/frame/AxisWindow.h"
#include "sizing/ui/frame/basScreenControl.h"

namespace {

// An axis window that writes down what it hears: its name, the axis and the change.
class Listener : public AxisWindow {
  public:
    Listener(AxisWindowKind kind, std::string name, std::vector<std::string>& heard)
        : AxisWindow(kind, 0), name_(std::move(name)), heard_(heard) {}
    void mSubUpdateToUnitSystem() override {}

  protected:
    void axisChanged(int nAxisID, AxisChange change) override {
        heard_.push_back(name_ + " " + std::to_string(nAxisID) + " " +
                         std::to_string(static_cast<int>(change)));
    }

  private:
    std::string name_;
    std::vector<std::string>& heard_;
};

class AxisNotifierTest : public ::testing::Test {
  protected:
    AxisNotifierTest() {
        mSubResetAxisSlots();
        while (mnFctFindFreeAxisSlot(false) <= 2) mnFctFindFreeAxisSlot(true);
    }
    ~AxisNotifierTest() override { mSubResetAxisSlots(); }

    // A window of the kind in the slot (0: in none).
    std::unique_ptr<Listener> open(AxisWindowKind kind, const std::string& name, int slot) {
        auto window = std::make_unique<Listener>(kind, name, heard);
        if (slot > 0) axisWindows(kind)[static_cast<std::size_t>(slot)] = window.get();
        return window;
    }

    std::vector<std::string> heard;
};

constexpr int kBrake = static_cast<int>(AxisChange::BrakeOption);
constexpr int kTorques = static_cast<int>(AxisChange::Torques);

TEST_F(AxisNotifierTest, ReachesTheWindowsOfTheAxissSlotInTheOrderTheyWereMade) {
    const auto select = open(AxisWindowKind::Select, "select", 1);
    const auto profile = open(AxisWindowKind::Profile, "profile", 1);
    const auto graphs = open(AxisWindowKind::Graphs, "graphs", 2);
    const auto loose = open(AxisWindowKind::Design, "design", 0);

    notifyAxisChanged(1, AxisChange::BrakeOption);
    EXPECT_EQ(heard, (std::vector<std::string>{"select 1 " + std::to_string(kBrake),
                                               "profile 1 " + std::to_string(kBrake)}));
    heard.clear();
    notifyAxisChanged(2, AxisChange::Torques);
    EXPECT_EQ(heard, std::vector<std::string>{"graphs 2 " + std::to_string(kTorques)});
    heard.clear();
    // An axis without windows, and slot 0, which holds none.
    notifyAxisChanged(3, AxisChange::Torques);
    notifyAxisChanged(0, AxisChange::Torques);
    EXPECT_TRUE(heard.empty());
}

// A window out of its slot, or gone, hears nothing of the axis any more; the window now in the
// slot does.
TEST_F(AxisNotifierTest, AWindowOutOfItsSlotHearsNothing) {
    auto profile = open(AxisWindowKind::Profile, "old", 1);
    axisWindows(AxisWindowKind::Profile)[1] = nullptr;
    const auto other = open(AxisWindowKind::Profile, "new", 1);
    notifyAxisChanged(1, AxisChange::Torques);
    profile.reset();
    notifyAxisChanged(1, AxisChange::Torques);
    EXPECT_EQ(heard, (std::vector<std::string>{"new 1 " + std::to_string(kTorques),
                                               "new 1 " + std::to_string(kTorques)}));
}

}  // namespace
