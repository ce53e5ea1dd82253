#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <vector>

#include "sizing/engine/basQuickSetup.h"
#include "tests/sizing/engine/ProfileForTests.h"
#include "tests/support/ScriptedMessages.h"

namespace quick_setup_solver_test {

namespace {

using engine_testing::addAxis;
using engine_testing::profileAxis;
using engine_testing::profileEntry;
using testing_support::ScriptedMessages;

constexpr int kAxis = 2;

// Entries in slot order: velocity, total time, distance, accel. time, decel. time, dwell time.
using Entries = std::array<double, 6>;

// An axis whose Quick Setup holds the entries in basic units (factor 1 except where given).
tAxis quickSetupAxis(int mode, const Entries& entries,
                     const Entries& factors = {1, 1, 1, 1, 1, 1}) {
    tAxis axis = profileAxis(kAxis, {});
    axis.QuickSetupDefined = true;
    axis.QuickSetupMode = mode;
    const int types[] = {4, 22, 1, 22, 22, 22};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        axis.QuickSetupData[i] = profileEntry(entries[i], types[i]);
        axis.QuickSetupData[i].Factor = factors[i];
    }
    return axis;
}

class QuickSetupTest : public ::testing::Test {
  protected:
    void TearDown() override { mSubClearAllAxes(); }
};

struct SolveCase {
    const char* name;
    int storedMode;
    int profileMode;
    Entries entries;
    std::array<double, 5> solved;  // velocity, total time, distance, accel. time, decel. time
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class QuickSetupSolves : public QuickSetupTest, public ::testing::WithParamInterface<SolveCase> {};

TEST_P(QuickSetupSolves, CompletesTheMissingQuantity) {
    const SolveCase& c = GetParam();
    addAxis(quickSetupAxis(c.storedMode, c.entries));
    ScriptedMessages messages;
    std::vector<double> solved;
    ASSERT_TRUE(mbFctSolveQuickSetup(kAxis, c.profileMode, solved, true));
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_EQ(solved.size(), 5u);
    for (std::size_t i = 0; i < c.solved.size(); ++i)
        EXPECT_NEAR(solved[i], c.solved[i], 1e-9 * std::fabs(c.solved[i])) << "element " << i;
}

// Triangle: t_a = t_d = T / 2 and D = V T / 2. Trapezoid without ramp times: t_a = t_d = T / 3
// and D = V (T - t_a - t_d) + V t_a / 2 + V t_d / 2 = 2 V T / 3.
INSTANTIATE_TEST_SUITE_P(
    Table, QuickSetupSolves,
    ::testing::Values(
        SolveCase{"triangle V T", 0, 0, {100, 2, 0, 0, 0, 0}, {100, 2, 100, 1, 1}},
        SolveCase{"triangle V D: T = 2 D / V", 0, 0, {100, 0, 100, 0, 0, 0}, {100, 2, 100, 1, 1}},
        SolveCase{"triangle T D: V = D / (T / 2)", 0, 0, {0, 2, 100, 0, 0, 0}, {100, 2, 100, 1, 1}},
        SolveCase{
            "triangle 100 in 1 peaks at 200", 0, 0, {0, 1, 100, 0, 0, 0}, {200, 1, 100, 0.5, 0.5}},
        SolveCase{"triangle V T D consistent", 0, 0, {100, 2, 100, 0, 0, 0}, {100, 2, 100, 1, 1}},
        // Moves shorter than 1 s: 0.5 s at 100 covers 100 x 0.5 / 2 = 25; 100 in 0.4 s peaks at
        // 100 / 0.2 = 500; 50 at 200 takes 2 x 50 / 200 = 0.5 s.
        SolveCase{
            "triangle V T under 1 s", 0, 0, {100, 0.5, 0, 0, 0, 0}, {100, 0.5, 25, 0.25, 0.25}},
        SolveCase{
            "triangle T D under 1 s", 0, 0, {0, 0.4, 100, 0, 0, 0}, {500, 0.4, 100, 0.2, 0.2}},
        SolveCase{
            "triangle V D under 1 s", 0, 0, {200, 0, 50, 0, 0, 0}, {200, 0.5, 50, 0.25, 0.25}},

        SolveCase{
            "triangle D within 1 % is kept", 0, 0, {100, 2, 100.9, 0, 0, 0}, {100, 2, 100.9, 1, 1}},
        SolveCase{"triangle ignores stored ramp times",
                  0,
                  0,
                  {100, 3, 0, 1, 1, 0},
                  {100, 3, 150, 1.5, 1.5}},
        SolveCase{"triangle dwell is not part of the move",
                  0,
                  0,
                  {100, 2, 0, 0, 0, 0.5},
                  {100, 2, 100, 1, 1}},
        SolveCase{"triangle negative V T", 0, 0, {-100, 2, 0, 0, 0, 0}, {-100, 2, -100, 1, 1}},
        // The direction comes from the velocity; the distance is entered by its magnitude.
        SolveCase{
            "triangle negative V with D", 0, 0, {-100, 0, 100, 0, 0, 0}, {-100, 2, -100, 1, 1}},
        SolveCase{"triangle negative V T D", 0, 0, {-100, 2, 100, 0, 0, 0}, {-100, 2, -100, 1, 1}},
        SolveCase{"trapezoid V T", 1, 1, {100, 3, 0, 0, 0, 0}, {100, 3, 200, 1, 1}},
        SolveCase{
            "trapezoid V D: T = 3 D / (2 V)", 1, 1, {100, 0, 200, 0, 0, 0}, {100, 3, 200, 1, 1}},
        SolveCase{"trapezoid T D: V = D / (T - 2T/3 + T/3)",
                  1,
                  1,
                  {0, 3, 200, 0, 0, 0},
                  {100, 3, 200, 1, 1}},
        SolveCase{"trapezoid V T D consistent", 1, 1, {100, 3, 200, 0, 0, 0}, {100, 3, 200, 1, 1}},
        // 100 mm in 1 s with 0.2 s ramps: V = 100 / (0.6 + 0.1 + 0.1) = 125.
        SolveCase{"trapezoid T D ramps", 1, 1, {0, 1, 100, 0.2, 0.2, 0}, {125, 1, 100, 0.2, 0.2}},
        SolveCase{"trapezoid V T ramps", 1, 1, {100, 2, 0, 0.5, 0.5, 0}, {100, 2, 150, 0.5, 0.5}},
        SolveCase{
            "trapezoid V T ramps without plateau", 1, 1, {100, 2, 0, 1, 1, 0}, {100, 2, 100, 1, 1}},
        // Plateau R = 150 - 50 - 50 = 50 at V: T = 1 + 1 + 0.5.
        SolveCase{"trapezoid V D ramps", 1, 1, {100, 0, 150, 1, 1, 0}, {100, 2.5, 150, 1, 1}},
        // Plateau 0.5 is within 1 % of D: no plateau, T = 2.
        SolveCase{"trapezoid V D ramps, plateau within 1 %",
                  1,
                  1,
                  {100, 0, 100.5, 1, 1, 0},
                  {100, 2, 100.5, 1, 1}},
        SolveCase{
            "trapezoid unequal ramps", 1, 1, {100, 0, 200, 0.5, 1.5, 0}, {100, 3, 200, 0.5, 1.5}},
        // The axis check asks with profile mode 0: halves of the total time.
        SolveCase{
            "trapezoid asked as triangle", 1, 0, {100, 3, 0, 0, 0, 0}, {100, 3, 150, 1.5, 1.5}},
        SolveCase{"trapezoid negative V T", 1, 1, {-100, 3, 0, 0, 0, 0}, {-100, 3, -200, 1, 1}}));

struct RefusalCase {
    const char* name;
    int storedMode;
    Entries entries;
    int text;
    int code;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class QuickSetupRefuses : public QuickSetupTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(QuickSetupRefuses, WarnsOnlyWhenAsked) {
    const RefusalCase& c = GetParam();
    addAxis(quickSetupAxis(c.storedMode, c.entries));
    ScriptedMessages messages;
    std::vector<double> solved{1, 2, 3};
    EXPECT_FALSE(mbFctSolveQuickSetup(kAxis, c.storedMode, solved, false));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(solved, std::vector<double>(5, 0.0));
    EXPECT_FALSE(mbFctSolveQuickSetup(kAxis, c.storedMode, solved, true));
    EXPECT_EQ(solved, std::vector<double>(5, 0.0));
    ASSERT_EQ(messages.shown().size(), 1u);
    const platform::MessageRequest& shown = messages.shown()[0];
    EXPECT_EQ(shown.textNumber, c.text);
    EXPECT_EQ(shown.code, c.code);
    EXPECT_EQ(shown.level, 48);
    EXPECT_EQ(shown.buttons, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuickSetupRefuses,
    ::testing::Values(
        RefusalCase{"only an acceleration time", 1, {100, 3, 0, 1, 0, 0}, 156, 2003},
        RefusalCase{"only a deceleration time", 1, {100, 3, 0, 0, 1, 0}, 156, 2003},
        RefusalCase{"nothing entered", 0, {0, 0, 0, 0, 0, 0}, 157, 2004},
        RefusalCase{"velocity only", 0, {100, 0, 0, 0, 0, 0}, 157, 2004},
        RefusalCase{"total time only", 1, {0, 3, 0, 0, 0, 0}, 157, 2004},
        RefusalCase{"distance and ramp times only", 1, {0, 0, 100, 1, 1, 0}, 157, 2004},
        RefusalCase{"dwell does not count", 0, {100, 0, 0, 0, 0, 2}, 157, 2004},
        // Ramps alone cover 100 x (1 + 1) / 2 = 100 > 90.
        RefusalCase{"ramps exceed the distance", 1, {100, 0, 90, 1, 1, 0}, 158, 2005},
        RefusalCase{
            "ramps exceed it in the negative direction", 1, {-100, 0, 90, 1, 1, 0}, 158, 2005},
        RefusalCase{"ramps longer than the total time", 1, {100, 2, 0, 1.5, 1.5, 0}, 159, 2006},
        // V T imply 100, 150 entered.
        RefusalCase{"triangle inconsistent distance", 0, {100, 2, 150, 0, 0, 0}, 160, 2007},
        RefusalCase{"triangle distance 2 % low", 0, {100, 2, 98, 0, 0, 0}, 160, 2007},
        RefusalCase{"trapezoid inconsistent distance", 1, {100, 3, 250, 0, 0, 0}, 160, 2007}));

TEST_F(QuickSetupTest, ResultIsInTheDisplayUnitsOfTheSlots) {
    // 6000 rpm (factor 1/60 to rev/s) for 2 s; the distance slot in degrees (factor 1/360 to
    // rev): 100 rev/s x 2 s / 2 = 100 rev = 36000 degrees.
    addAxis(quickSetupAxis(0, {6000, 2, 0, 0, 0, 0}, {1.0 / 60, 1, 1.0 / 360, 1, 1, 1}));
    std::vector<double> solved;
    ASSERT_TRUE(mbFctSolveQuickSetup(kAxis, 0, solved, false));
    EXPECT_NEAR(solved[0], 6000, 6000 * 1e-12);
    EXPECT_NEAR(solved[2], 36000, 36000 * 1e-12);
    EXPECT_NEAR(solved[3], 1, 1e-12);
}

TEST_F(QuickSetupTest, ZeroFactorGivesZeroInsteadOfInfinity) {
    addAxis(quickSetupAxis(0, {100, 2, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 1}));
    std::vector<double> solved;
    ASSERT_TRUE(mbFctSolveQuickSetup(kAxis, 0, solved, false));
    EXPECT_EQ(solved[2], 0);
    EXPECT_EQ(solved[0], 100);
}

TEST_F(QuickSetupTest, AbsentAxis) {
    std::vector<double> solved;
    EXPECT_FALSE(mbFctSolveQuickSetup(7, 0, solved, true));
    EXPECT_EQ(solved, std::vector<double>(5, 0.0));
    EXPECT_FALSE(mbFctGetQuickSetupDefined(7));
    EXPECT_EQ(mnFctGetQuickSetupMode(7), -1);
    EXPECT_TRUE(mbFctQuickSetupIsEmpty(7));
}

struct RowCase {
    int mode;
    int row;
    int slot;  // -1: the mode's table has no such row
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << "mode " << c.mode << " row " << c.row; }

class QuickSetupRows : public QuickSetupTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(QuickSetupRows, RowAccessorsFollowTheMode) {
    const RowCase& c = GetParam();
    addAxis(quickSetupAxis(c.mode, {10, 11, 12, 13, 14, 15}));
    tParameter out;
    out.Data = -1;
    mSubGetQuickSetupParameter(kAxis, c.row, out);
    EXPECT_EQ(out.Data, c.slot < 0 ? -1 : 10 + c.slot);
    mSubSetQuickSetupValue(kAxis, c.row, 99);
    tParameter replacement = profileEntry(77, 22);
    replacement.TextID = 148;
    mSubSetQuickSetupParameter(kAxis, c.row, replacement);
    const tAxis& axis = *findAxis(kAxis);
    for (int slot = 0; slot < 7; ++slot) {
        const tParameter& entry = axis.QuickSetupData[static_cast<std::size_t>(slot)];
        const double unchanged = slot < 6 ? 10 + slot : 0;
        EXPECT_EQ(entry.Data, slot == c.slot ? 77 : unchanged) << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, QuickSetupRows,
                         ::testing::Values(RowCase{0, 0, 0}, RowCase{0, 2, 2}, RowCase{0, 3, 5},
                                           RowCase{0, 4, -1}, RowCase{0, 5, -1}, RowCase{1, 3, 3},
                                           RowCase{1, 4, 4}, RowCase{1, 5, 5}, RowCase{1, 6, -1},
                                           RowCase{1, -1, -1}, RowCase{2, 0, -1},
                                           RowCase{-1, 1, -1}));

TEST_F(QuickSetupTest, EmptyTestLooksAtTheRowsOfTheMode) {
    addAxis(quickSetupAxis(0, {0, 0, 0, 1, 1, 0}));
    EXPECT_TRUE(mbFctQuickSetupIsEmpty(kAxis));  // triangle: ramp times not shown
    mSubSetQuickSetupMode(kAxis, 1);
    EXPECT_EQ(mnFctGetQuickSetupMode(kAxis), 1);
    EXPECT_FALSE(mbFctQuickSetupIsEmpty(kAxis));
    mSubSetQuickSetupMode(kAxis, 5);  // any mode but the triangle shows all six
    EXPECT_FALSE(mbFctQuickSetupIsEmpty(kAxis));
    mSubSetQuickSetupMode(kAxis, 0);
    mSubSetQuickSetupValue(kAxis, 3, 0.5);  // the triangle's dwell row
    EXPECT_FALSE(mbFctQuickSetupIsEmpty(kAxis));
}

TEST_F(QuickSetupTest, UndefinedQuickSetupIsEmpty) {
    tAxis axis = quickSetupAxis(0, {100, 2, 0, 0, 0, 0});
    axis.QuickSetupDefined = false;
    addAxis(axis);
    EXPECT_TRUE(mbFctQuickSetupIsEmpty(kAxis));
    EXPECT_FALSE(mbFctGetQuickSetupDefined(kAxis));
}

}  // namespace

}  // namespace quick_setup_solver_test
