// Filling the look-up grids from "APPDATA.MDB": the shipped tables and the failure rules.

#include <gtest/gtest.h>
#include <strings.h>

#include <map>
#include <optional>
#include <string>

#include "common/basEnvironment.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Seams.h"
#include "sizing/foundation/basLookupTables.h"
#include "tests/support/NumericLocale.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/SqlFixture.h"
#include "tests/support/TempProgramFolder.h"

namespace {

// A grid that keeps what the fill writes.
class FakeGrid : public LookupGrid {
  public:
    void setRows(int nRows) override {
        rows = nRows;
        ++rowCalls;
    }
    void setTextMatrix(int nRow, int nCol, const std::string& sText) override {
        cells[{nRow, nCol}] = sText;
    }
    std::string cell(int row, int col) const {
        const auto found = cells.find({row, col});
        return found == cells.end() ? "" : found->second;
    }

    int rows = 7;
    int rowCalls = 0;
    std::map<std::pair<int, int>, std::string> cells;
};

double numberIn(const std::string& text, std::size_t first, std::size_t length) {
    return std::stod(text.substr(first - 1, length));
}

class ShippedLookupTables : public ::testing::Test {
  protected:
    testing_support::TempProgramFolder folder_;
    testing_support::ScriptedMessages messages_;
};

void expectSortedByFirstColumn(const FakeGrid& grid) {
    for (int row = 2; row < grid.rows; ++row) {
        EXPECT_LE(strcasecmp(grid.cell(row - 1, 0).c_str(), grid.cell(row, 0).c_str()), 0)
            << grid.cell(row, 0);
    }
}

TEST_F(ShippedLookupTables, CoefficientsAreSortedAndPickable) {
    FakeGrid grid;
    ASSERT_TRUE(mbFctFillCoefficientTable(grid));
    EXPECT_GT(grid.rows, 20);
    expectSortedByFirstColumn(grid);
    for (int row = 1; row < grid.rows; ++row) {
        // The pick reads characters 2 to 5: a plausible sliding friction coefficient.
        const double mu = numberIn(grid.cell(row, 1), 2, 4);
        EXPECT_GT(mu, 0.0) << grid.cell(row, 0);
        EXPECT_LE(mu, 1.5) << grid.cell(row, 0);
    }
}

TEST_F(ShippedLookupTables, EfficienciesArePercentages) {
    FakeGrid grid;
    ASSERT_TRUE(mbFctFillEfficiencyTable(grid));
    expectSortedByFirstColumn(grid);
    for (int row = 1; row < grid.rows; ++row) {
        const double percent = numberIn(grid.cell(row, 1), 2, 3);
        EXPECT_GE(percent, 20.0) << grid.cell(row, 0);
        EXPECT_LE(percent, 100.0) << grid.cell(row, 0);
    }
}

TEST_F(ShippedLookupTables, DensitiesAgreeInBothUnits) {
    platform::setDecimalSeparatorOverride(".");
    FakeGrid grid;
    ASSERT_TRUE(mbFctFillDensityTable(grid));
    platform::setDecimalSeparatorOverride(std::nullopt);
    expectSortedByFirstColumn(grid);
    for (int row = 1; row < grid.rows; ++row) {
        const double metric = std::stod(grid.cell(row, 1));
        const double ee = std::stod(grid.cell(row, 2));
        // 1 lb/in3 = 27.6799 g/cm3; the lb/in3 column is rounded to 4 decimals.
        EXPECT_NEAR(ee * 27.679904710203, metric, 0.00005 * 27.68 + 1e-9) << grid.cell(row, 0);
        EXPECT_GT(metric, 0.3);
        EXPECT_LT(metric, 12.0);
    }
}

// The row of a grid whose first column holds the name; 0 when there is none.
int rowNamed(const FakeGrid& grid, const std::string& name) {
    for (int row = 1; row < grid.rows; ++row)
        if (grid.cell(row, 0) == name) return row;
    return 0;
}

// Anchor values engineers check first, exactly as shipped: handbook densities in g/cm³ with
// their lb/in³ (g/cm³ / 27.6799, four decimals), friction coefficients and efficiencies.
TEST_F(ShippedLookupTables, AnchorValuesAreExact) {
    platform::setDecimalSeparatorOverride(".");
    FakeGrid density;
    ASSERT_TRUE(mbFctFillDensityTable(density));
    platform::setDecimalSeparatorOverride(std::nullopt);
    const struct {
        const char* material;
        double metric;
        double ee;
    } densities[] = {{"Steel, carbon", 7.85, 0.2836},  // 7.85 / 27.6799 = 0.28360
                     {"Steel, stainless", 7.93, 0.2865},
                     {"Aluminium", 2.70, 0.0975},  // 2.70 / 27.6799 = 0.09754
                     {"Brass", 8.50, 0.3071},
                     {"Copper", 8.96, 0.3237},
                     {"Cast iron, grey", 7.20, 0.2601}};
    for (const auto& d : densities) {
        const int row = rowNamed(density, d.material);
        ASSERT_GT(row, 0) << d.material;
        EXPECT_EQ(std::stod(density.cell(row, 1)), d.metric) << d.material;
        EXPECT_EQ(std::stod(density.cell(row, 2)), d.ee) << d.material;
    }

    FakeGrid coefficient;
    ASSERT_TRUE(mbFctFillCoefficientTable(coefficient));
    EXPECT_EQ(coefficient.cell(rowNamed(coefficient, "Steel on steel, lubricated"), 1), " 0.10");
    EXPECT_EQ(coefficient.cell(rowNamed(coefficient, "Linear guide, ball type"), 1), " .003");
    EXPECT_EQ(coefficient.cell(rowNamed(coefficient, "Steel on PTFE"), 1), " 0.04");

    FakeGrid efficiency;
    ASSERT_TRUE(mbFctFillEfficiencyTable(efficiency));
    EXPECT_EQ(efficiency.cell(rowNamed(efficiency, "Ball screw"), 1), " 90 %");
    EXPECT_EQ(efficiency.cell(rowNamed(efficiency, "Spur gears, one stage"), 1), " 98 %");
    EXPECT_EQ(efficiency.cell(rowNamed(efficiency, "Rack and pinion"), 1), " 90 %");
}

class LookupFixture : public ::testing::Test {
  protected:
    void SetUp() override { platform::deleteFile(gsAppPath + "APPDATA.MDB"); }
    void createAppData(const std::string& sql) {
        testing_support::createDatabase(gsAppPath + "APPDATA.MDB", sql);
    }

    testing_support::TempProgramFolder folder_;
    testing_support::ScriptedMessages messages_;
};

TEST_F(LookupFixture, RowsAreSortedWhateverTheirStoredOrder) {
    createAppData(R"(CREATE TABLE Efficiency ("Mechanism" TEXT COLLATE NOCASE, "Efficiency" TEXT);
                     INSERT INTO Efficiency VALUES ('worm', ' 60 %'), ('Belt', ' 95 %'),
                                                   ('ball screw', ' 90 %');)");
    FakeGrid grid;
    ASSERT_TRUE(mbFctFillEfficiencyTable(grid));
    EXPECT_EQ(grid.rows, 4);
    EXPECT_EQ(grid.cell(1, 0), "ball screw");
    EXPECT_EQ(grid.cell(2, 0), "Belt");
    EXPECT_EQ(grid.cell(3, 0), "worm");
    EXPECT_EQ(grid.cell(3, 1), " 60 %");
}

TEST_F(LookupFixture, NullCellKeepsItsTextAndTheFillSucceeds) {
    createAppData(R"(CREATE TABLE Density ("Material" TEXT, "MetricNumber" REAL, "EENumber" REAL);
                     INSERT INTO Density VALUES ('Steel', 7.85, NULL);)");
    platform::setDecimalSeparatorOverride(",");
    FakeGrid grid;
    grid.cells[{1, 2}] = "old";
    EXPECT_TRUE(mbFctFillDensityTable(grid));
    platform::setDecimalSeparatorOverride(std::nullopt);
    EXPECT_EQ(grid.cell(1, 0), "Steel");
    EXPECT_EQ(grid.cell(1, 1), "7,85");
    EXPECT_EQ(grid.cell(1, 2), "old");
}

// The separator of a grid number is the user's alone: the C library's German number format, which
// the windowed program runs with, adds no comma of its own.
TEST_F(LookupFixture, OnlyTheUsersSeparatorStandsInTheNumbers) {
    createAppData(R"(CREATE TABLE Density ("Material" TEXT, "MetricNumber" REAL, "EENumber" REAL);
                     INSERT INTO Density VALUES ('Steel', 7.85, 0.2836);)");
    testing_support::NumericLocale german(testing_support::kGermanLocale);
    SKIP_WITHOUT_LOCALE(german);
    for (const char* separator : {".", ","}) {
        platform::setDecimalSeparatorOverride(separator);
        FakeGrid grid;
        EXPECT_TRUE(mbFctFillDensityTable(grid));
        platform::setDecimalSeparatorOverride(std::nullopt);
        EXPECT_EQ(grid.cell(1, 1), std::string("7") + separator + "85");
        EXPECT_EQ(grid.cell(1, 2), std::string("0") + separator + "2836");
    }
}

TEST_F(LookupFixture, EmptyTableGivesFalseAndLeavesTheRows) {
    createAppData(R"(CREATE TABLE Efficiency ("Mechanism" TEXT, "Efficiency" TEXT);)");
    FakeGrid grid;
    EXPECT_FALSE(mbFctFillEfficiencyTable(grid));
    EXPECT_EQ(grid.rowCalls, 0);
    EXPECT_EQ(grid.rows, 7);
}

TEST_F(LookupFixture, MissingFileGivesFalseWithoutMessage) {
    std::vector<int> pointers;
    auto previous = platform::setPointerSink([&](int pointer) { pointers.push_back(pointer); });
    FakeGrid grid;
    EXPECT_FALSE(mbFctFillCoefficientTable(grid));
    platform::setPointerSink(previous);
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(pointers, (std::vector<int>{platform::kPointerHourglass, platform::kPointerDefault}));
    EXPECT_TRUE(grid.cells.empty());
}

TEST_F(LookupFixture, MissingColumnEndsTheFillWithFalse) {
    createAppData(R"(CREATE TABLE Coefficient ("Materials" TEXT);
                     INSERT INTO Coefficient VALUES ('Steel on steel');)");
    FakeGrid grid;
    EXPECT_FALSE(mbFctFillCoefficientTable(grid));
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
}

}  // namespace
