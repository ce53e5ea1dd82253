// The shipped system database, loaded through the program's own loaders: the rules its rows must
// obey so that no value is ever converted with a silently wrong factor, and physical spot checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "common/basEnvironment.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

namespace {

class ShippedSystemDatabase : public ::testing::Test {
  protected:
    void SetUp() override {
        gsSystemDatabase = gsAppPath + "Quantello.Mdb";
        ASSERT_TRUE(mbFctOpenSystemDatabase());
        ASSERT_TRUE(mbFctLoadUnitList());
        ASSERT_TRUE(mbFctLoadConversionFactors());
        ASSERT_TRUE(mbFctLoadParameterSetup());
        ASSERT_TRUE(mbFctReadFunctionalitySettings());
        EXPECT_TRUE(messages_.shown().empty());
    }
    void TearDown() override { mSubCloseSystemDatabase(); }

    static bool hasRow(int a, int b) {
        return std::any_of(gaConversionFactors.begin(), gaConversionFactors.end(),
                           [&](const tConversionFactor& row) {
                               return (row.From == a && row.To == b) ||
                                      (row.From == b && row.To == a);
                           });
    }

    testing_support::TempProgramFolder folder_;
    testing_support::ScriptedMessages messages_;
};

// The unit types whose values have units of their own in both systems.
const std::set<int> kSystemTypes = {3, 6, 9, 10, 11, 12, 13, 17};
// The unit types whose units serve both systems.
const std::set<int> kSharedTypes = {2, 5, 8, 15, 16, 19, 20, 21, 22};

TEST_F(ShippedSystemDatabase, GeneralBasicUnitsAreTheBasicRotaryUnits) {
    // The catalogue's general rows take their factors from the basic units of types 2, 5, 8,
    // while the conversions use the fixed 1, 10, 26: both must be the same units.
    EXPECT_EQ(mnFctGetBasicUnit(2), 1);
    EXPECT_EQ(mnFctGetBasicUnit(5), 10);
    EXPECT_EQ(mnFctGetBasicUnit(8), 26);
}

TEST_F(ShippedSystemDatabase, BasicUnitsMatchTheCalculationConstants) {
    // 9.81e-6 (g/cm3 x mm3 -> N), 9806.7 mm/s2 and the chain scale fix these.
    const std::map<int, std::string> expected = {
        {2, "rev"},    {3, "mm"},      {5, "rev/s"}, {6, "mm/s"}, {8, "rev/s²"},
        {9, "mm/s²"},  {10, "rev/mm"}, {11, "N"},    {12, "N·m"}, {13, "kg·m²"},
        {14, "g/cm³"}, {17, "N·m/A"},  {18, "kW"},   {22, "s"}};
    for (const auto& [type, text] : expected) {
        EXPECT_EQ(msFctGetUnitText(mnFctGetBasicUnit(type)), text) << "type " << type;
    }
    EXPECT_EQ(mnFctGetBasicUnit(11), 51);
    EXPECT_EQ(mnFctGetBasicUnit(12), 55);
    EXPECT_EQ(mnFctGetBasicUnit(13), 59);
    EXPECT_EQ(mnFctGetBasicUnit(14), 62);
    EXPECT_EQ(mnFctGetBasicUnit(10), 43);
}

TEST_F(ShippedSystemDatabase, EveryTypeHasOneBasicUnitAndOneDefaultPerClass) {
    std::map<int, int> basics;
    std::map<std::pair<int, std::string>, int> defaults;
    std::set<std::pair<int, std::string>> classes;
    for (const tUnit& unit : gaUnits) {
        classes.insert({unit.Type, unit.Class});
        if (unit.BasicUnit) ++basics[unit.Type];
        if (unit.Default) ++defaults[{unit.Type, unit.Class}];
    }
    for (const auto& key : classes) {
        EXPECT_EQ(basics[key.first], 1) << "type " << key.first;
        EXPECT_EQ(defaults[key], 1) << "type " << key.first << " class " << key.second;
    }
}

TEST_F(ShippedSystemDatabase, EveryUnitReachesItsBasicUnitByADirectRow) {
    for (const tUnit& unit : gaUnits) {
        const int basic = mnFctGetBasicUnit(unit.Type);
        ASSERT_NE(basic, -1) << unit.ID;
        if (unit.ID == basic) continue;
        EXPECT_TRUE(hasRow(unit.ID, basic)) << unit.ID << " to " << basic;
    }
}

TEST_F(ShippedSystemDatabase, EveryPairOfUnitsOfOneTypeHasExactlyOneRow) {
    // Covers the system switch (EE <-> M) and every pick within a unit list.
    for (const tUnit& a : gaUnits) {
        for (const tUnit& b : gaUnits) {
            if (a.Type != b.Type || a.ID >= b.ID) continue;
            const auto rows = std::count_if(gaConversionFactors.begin(), gaConversionFactors.end(),
                                            [&](const tConversionFactor& r) {
                                                return (r.From == a.ID && r.To == b.ID) ||
                                                       (r.From == b.ID && r.To == a.ID);
                                            });
            EXPECT_EQ(rows, 1) << a.Text << " / " << b.Text;
        }
    }
}

TEST_F(ShippedSystemDatabase, TimesStartWithTheSecondAsDefault) {
    std::vector<int> times;
    ASSERT_GT(mnFctGetUnitsOfType(22, times), 0);
    const tUnit& first = gaUnits[times.front()];
    EXPECT_EQ(first.Text, "s");
    EXPECT_TRUE(first.Default);
    EXPECT_TRUE(first.BasicUnit);
}

TEST_F(ShippedSystemDatabase, EveryParameterUnitTypeHasItsDefaults) {
    for (const tParameterSetup& row : gaParameterSetup) {
        int unset = -1;
        if (kSystemTypes.count(row.UnitID)) {
            EXPECT_NE(mnFctFindUnit(row.UnitID, unset, "EE"), -1) << "type " << row.UnitID;
            unset = -1;
            EXPECT_NE(mnFctFindUnit(row.UnitID, unset, "M"), -1) << "type " << row.UnitID;
        } else if (kSharedTypes.count(row.UnitID)) {
            EXPECT_NE(mnFctFindUnit(row.UnitID, unset, "NA"), -1) << "type " << row.UnitID;
        } else {
            // General types and values without a unit: fixed units, or none at all.
            EXPECT_TRUE(row.UnitID == 0 || row.UnitID == 1 || row.UnitID == 4 || row.UnitID == 7 ||
                        row.UnitID == 14)
                << "type " << row.UnitID;
        }
    }
}

}  // namespace
