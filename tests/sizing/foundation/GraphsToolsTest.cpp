// The graphs window's choice of graph: toggling keeps it consistent, and the tools' checks and
// enabling follow it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sizing/foundation/GraphsTools.h"

namespace {

struct Toggling {
    const char* name;
    std::vector<std::string> keys;  // pressed in order, from the state a new window starts with
    // velocity, torque, S-curve, continuous, peak, safety factor afterwards
    std::vector<bool> state;
};

void PrintTo(const Toggling& c, std::ostream* os) { *os << c.name; }

class GraphsToggling : public ::testing::TestWithParam<Toggling> {};

TEST_P(GraphsToggling, KeepsTheChoiceConsistent) {
    GraphsToolState tools;
    for (const std::string& key : GetParam().keys) EXPECT_TRUE(tools.toggle(key)) << key;
    EXPECT_EQ((std::vector<bool>{tools.velocity, tools.torque, tools.jerkLimitation,
                                 tools.continuousCurve, tools.peakCurve, tools.safetyFactor}),
              GetParam().state);
    // At most one time graph, and never a time graph beside a curve.
    EXPECT_FALSE(tools.velocity && tools.torque);
    EXPECT_FALSE(tools.timeGraphSelected() && tools.performanceGraphSelected());
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, GraphsToggling,
    ::testing::Values(
        Toggling{"NewWindow", {}, {false, false, false, true, true, true}},
        Toggling{"VelocitySwitchesTheCurvesOff",
                 {"vseVelocity"},
                 {true, false, false, false, false, true}},
        Toggling{"VelocityOffAgainLeavesNothing",
                 {"vseVelocity", "vseVelocity"},
                 {false, false, false, false, false, true}},
        Toggling{"TorqueReplacesVelocity",
                 {"vseVelocity", "vseTorque"},
                 {false, true, false, false, false, true}},
        Toggling{"ACurveSwitchesTheTimeGraphOff",
                 {"vseTorque", "vsePeakTorque"},
                 {false, false, false, false, true, true}},
        Toggling{"OneCurveOffKeepsTheOther",
                 {"vseContTorque"},
                 {false, false, false, false, true, true}},
        Toggling{"SCurveAndSafetyFactorStandAlone",
                 {"vseJerkLimitation", "vseSafetyFactor"},
                 {false, false, true, true, true, false}},
        Toggling{"HelpChangesNothing", {"vseHelp"}, {false, false, false, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GraphsTools, OtherKeysAreNotHandled) {
    GraphsToolState tools;
    EXPECT_FALSE(tools.toggle(""));
    EXPECT_FALSE(tools.toggle("TorqueOverSpeed"));
    EXPECT_FALSE(tools.toggle("Velocity"));  // a pop-up item: the window maps it to its tool
    EXPECT_TRUE(tools.continuousCurve && tools.peakCurve && tools.safetyFactor);
}

struct Enabling {
    const char* key;
    bool withTimeGraph;
    bool withCurves;
};

void PrintTo(const Enabling& c, std::ostream* os) { *os << c.key; }

class GraphsEnabling : public ::testing::TestWithParam<Enabling> {};

TEST_P(GraphsEnabling, FollowsWhatIsShown) {
    GraphsToolState curves;
    GraphsToolState timeGraph;
    timeGraph.toggle("vseTorque");
    EXPECT_EQ(timeGraph.enabled(GetParam().key), GetParam().withTimeGraph);
    EXPECT_EQ(curves.enabled(GetParam().key), GetParam().withCurves);
}

INSTANTIATE_TEST_SUITE_P(Tools, GraphsEnabling,
                         ::testing::Values(Enabling{"vseJerkLimitation", true, false},
                                           Enabling{"vseSafetyFactor", false, true},
                                           Enabling{"SafetyFactor", false, true},
                                           Enabling{"TorqueOverSpeed", false, true},
                                           Enabling{"SpeedOverTorque", false, true},
                                           Enabling{"vseVelocity", true, true},
                                           Enabling{"vseContTorque", true, true},
                                           Enabling{"JerkLimitation", true, true}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST(GraphsTools, ChecksShowTheStateAndTheOrientation) {
    GraphsToolState tools;
    tools.toggle("vseVelocity");
    EXPECT_TRUE(tools.checked("vseVelocity", true));
    EXPECT_TRUE(tools.checked("Velocity", true));
    EXPECT_FALSE(tools.checked("ContTorque", true));
    EXPECT_TRUE(tools.checked("SafetyFactor", true));
    EXPECT_TRUE(tools.checked("TorqueOverSpeed", true));
    EXPECT_FALSE(tools.checked("SpeedOverTorque", true));
    EXPECT_TRUE(tools.checked("SpeedOverTorque", false));
}

}  // namespace
