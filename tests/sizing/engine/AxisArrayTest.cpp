/*
 * Tests how the global axis array hands out, frees and finds slots by axis ID. Deleting an axis
 * only sets the ID of its slot to -1, and a new axis goes behind the last slot, so the indexes of
 * the other axes stay valid. The number of slots, the number of axes in use and an axis's position
 * among them therefore drift apart after a deletion, and the tests pin down each of them.
 */
#include <gtest/gtest.h>

#include "sizing/engine/basAxisCalculations.h"

namespace {

class AxisArray : public ::testing::Test {
  protected:
    void SetUp() override { mSubClearAllAxes(); }
    void TearDown() override { mSubClearAllAxes(); }
};

TEST_F(AxisArray, ClearedArrayIsEmpty) {
    mSubAddAxis(1);
    mSubClearAllAxes();
    // Filled beforehand, so the check below shows that the getter empties the list.
    std::vector<int> ids{7, 8};
    EXPECT_EQ(mnFctGetAxisCount(), 0);
    EXPECT_EQ(mnFctGetAxisArrayUpper(), 0);
    EXPECT_EQ(mnFctGetAxisIndex(1), -1);
    EXPECT_EQ(mnFctGetAxisIndex(0), -1);
    EXPECT_EQ(mnFctGetAxisIDs(ids), 0);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(gaAxesBaseline.empty());
}

TEST_F(AxisArray, FreedSlotsAreNeverReused) {
    for (int id : {1, 2, 3}) mSubAddAxis(id);
    EXPECT_EQ(mnFctGetAxisIndex(1), 0);
    EXPECT_EQ(mnFctGetAxisIndex(2), 1);
    EXPECT_EQ(mnFctGetAxisIndex(3), 2);
    // The upper value counts slots, so it is one more than the last index.
    EXPECT_EQ(mnFctGetAxisArrayUpper(), 3);

    // Frees slot 1. Axis 4 still goes to slot 3, leaving four slots for three axes.
    mSubDeleteAxis(2);
    mSubAddAxis(4);
    EXPECT_EQ(mnFctGetAxisIndex(4), 3);
    EXPECT_EQ(mnFctGetAxisArrayUpper(), 4);
    EXPECT_EQ(gaAxes[1].AxisID, -1);

    std::vector<int> ids;
    EXPECT_EQ(mnFctGetAxisIDs(ids), 3);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4}));
    // The number skips freed slots: axes 1, 3 and 4 are 0, 1 and 2, although axis 4 has index 3.
    EXPECT_EQ(mnFctGetAxisNumber(4), 2);
    EXPECT_EQ(mnFctGetAxisNumber(1), 0);
}

TEST_F(AxisArray, MinusOneIsNeverFoundEvenWithFreeSlots) {
    mSubAddAxis(1);
    mSubAddAxis(2);
    // The freed slot now carries the ID -1, which a plain search for -1 would match.
    mSubDeleteAxis(1);
    EXPECT_EQ(mnFctGetAxisIndex(-1), -1);
    EXPECT_FALSE(mbFctAxisExists(-1));
    EXPECT_EQ(findAxis(-1), nullptr);
}

TEST_F(AxisArray, NumberOfAnAbsentAxisIsTheCount) {
    mSubAddAxis(5);
    mSubAddAxis(6);
    // The count is one past the last valid number, so callers must compare before using the result
    // as a position.
    EXPECT_EQ(mnFctGetAxisNumber(9), mnFctGetAxisCount());
    EXPECT_EQ(mnFctGetAxisNumber(-1), 2);
}

TEST_F(AxisArray, FreedAxisKeepsItsDataOutOfReach) {
    mSubAddAxis(1);
    gaAxes[0].Description = "Feed";
    mSubDeleteAxis(1);
    // Deleting does not wipe the record; only the lookup by ID no longer reaches it.
    EXPECT_EQ(gaAxes[0].Description, "Feed");
    EXPECT_FALSE(mbFctAxisExists(1));
    EXPECT_EQ(mnFctGetAxisCount(), 0);
    mSubDeleteAxis(1);  // absent: nothing happens
    EXPECT_EQ(mnFctGetAxisArrayUpper(), 1);
}

TEST_F(AxisArray, NewAxisHasItsInitialValues) {
    mSubAddAxis(3);
    const tAxis& axis = gaAxes[0];
    EXPECT_EQ(axis.AxisID, 3);
    EXPECT_EQ(axis.Description, "");
    EXPECT_EQ(axis.ParentAxis, -1);
    EXPECT_EQ(axis.ChildAxis, -1);
    EXPECT_FALSE(axis.MotorDefined);
    EXPECT_EQ(axis.MotorIdentifier, -1);
    EXPECT_EQ(axis.MotorDataNumber, 0);
    EXPECT_EQ(countOf(axis.Mechanisms), 0);
    EXPECT_TRUE(axis.Mechanisms.empty());
    EXPECT_FALSE(axis.LoadDefined);
    EXPECT_EQ(axis.LoadIdentifier, -1);
    EXPECT_EQ(axis.MotionMode, 0);
    // The one flag checked here that starts out set.
    EXPECT_TRUE(axis.BrakeAppliedAtZeroSpeed);
    EXPECT_EQ(countOf(axis.MotionSegments), 0);
    EXPECT_FALSE(axis.JerkLimitationActive);
    EXPECT_FALSE(axis.QuickSetupDefined);
}

TEST_F(AxisArray, InitLeavesParametersResultsAndDialogState) {
    tAxis axis;
    // A local record filled with values, to separate what mSubInitAxis resets from what it leaves.
    // It empties the chain, but a reused record keeps its old parameters, results, warnings and
    // dialog settings.
    axis.MotorParameters[2].Data = 4.5;
    axis.LoadData[1].Data = 2;
    axis.QuickSetupData[0].Data = 100;
    axis.Results[1].Value = 0.25;
    axis.Warnings.push_back({0, 9, 404});
    axis.DgeSettings.DgeSizeIndex = 3;
    axis.Mechanisms.resize(2);
    mSubInitAxis(axis);
    EXPECT_EQ(axis.MotorParameters[2].Data, 4.5);
    EXPECT_EQ(axis.LoadData[1].Data, 2);
    EXPECT_EQ(axis.QuickSetupData[0].Data, 100);
    EXPECT_EQ(axis.Results[1].Value, 0.25);
    EXPECT_EQ(countOf(axis.Warnings), 1);
    EXPECT_EQ(axis.DgeSettings.DgeSizeIndex, 3);
    EXPECT_EQ(countOf(axis.Mechanisms), 0);
    EXPECT_TRUE(axis.Mechanisms.empty());
}

}  // namespace
