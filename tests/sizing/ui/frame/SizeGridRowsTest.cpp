// Rows of the parameter grids: a scroll bar over exactly the rows used, or a full grid of empty
// rows when they all fit.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

#include "sizing/ui/frame/basScreenControl.h"

namespace {

constexpr int kRowHeight = 20;

// A grid whose height is 11 times its row height, header included: 10 rows fit under the
// header.
class SizeGridRows : public ::testing::Test {
  protected:
    SizeGridRows() {
        grid.setColumnCount(3);
        grid.verticalHeader()->setVisible(false);
        grid.verticalHeader()->setMinimumSectionSize(1);
        grid.verticalHeader()->setDefaultSectionSize(kRowHeight);
        grid.horizontalHeader()->setFixedHeight(kRowHeight);
        grid.setFixedHeight(11 * kRowHeight + 2 * grid.frameWidth());
        grid.show();
    }
    QTableWidget grid;
};

TEST_F(SizeGridRows, MoreRowsThanFitGetAScrollBarAndExactlyTheirNumber) {
    mSubSizeGridRows(grid, 25);
    EXPECT_EQ(grid.rowCount(), 25);  // 26 with the header row
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Every row holds cells to write into.
    EXPECT_NE(grid.item(24, 2), nullptr);
}

TEST_F(SizeGridRows, RowsThatFitGetAFullGridOfEmptyRowsWithoutAScrollBar) {
    mSubSizeGridRows(grid, 5);
    EXPECT_EQ(grid.rowCount(), 49);  // 50 with the header row
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(grid.item(48, 0), nullptr);
    // Exactly as many as fit: still no scroll bar.
    mSubSizeGridRows(grid, 10);
    EXPECT_EQ(grid.rowCount(), 49);
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // One more than fit: the scroll bar, and the rows beyond the used ones go.
    mSubSizeGridRows(grid, 11);
    EXPECT_EQ(grid.rowCount(), 11);
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(SizeGridRows, AGridWithNoRoomUnderItsHeaderGetsTheFullGrid) {
    grid.setFixedHeight(kRowHeight + 2 * grid.frameWidth());
    mSubSizeGridRows(grid, 25);
    EXPECT_EQ(grid.rowCount(), 49);
    EXPECT_EQ(grid.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(SizeGridRows, TextsOfTheRowsKeptStay) {
    mSubSizeGridRows(grid, 25);
    grid.item(3, 1)->setText("7.85");
    mSubSizeGridRows(grid, 5);
    EXPECT_EQ(grid.item(3, 1)->text(), "7.85");
}

}  // namespace
