#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/basEnvironment.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basParameterRecords.h"
#include "tests/sizing/appfile/AppFileTesting.h"

using appfile_testing::AppFileTest;
using appfile_testing::FileBuilder;
using appfile_testing::sameParameter;

namespace {

std::vector<double> dataOf(const std::array<tParameter, kMechanismDataSlots>& slots,
                           const std::vector<int>& positions) {
    std::vector<double> data;
    for (int k : positions) data.push_back(slots[static_cast<std::size_t>(k)].Data);
    return data;
}

// The weight unit the current unit system chooses by default, and its factor to newtons.
struct WeightCase {
    int unitSystem;
    int unitID;
    const char* unitText;
    double newtonsPerUnit;
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.unitText; }

class OlderFormat : public AppFileTest, public ::testing::WithParamInterface<WeightCase> {
  protected:
    // An older file: a belt and pulley with seven rows, a generic mechanism with none, a
    // gearbox with four, a hollow cylinder with four load rows, one segment and the Quick Setup.
    // The newer axis fields hold values that must not be read.
    void writeOlderFile(const std::string& path) {
        FileBuilder("QV-P")
            .axis(1, {{"MotorProductFamily", "'X'"},
                      {"BrakeAppliedAtZeroSpeed", "0"},
                      {"JerkLimitationActive", "-1"},
                      {"JerkLimitation", "30"},
                      {"MotorIdentifier", "12"},
                      {"MotorDataNumber", "2"},
                      {"NumberOfMechanisms", "3"},
                      {"LoadIdentifier", "22"},
                      {"LoadDataNumber", "4"},
                      {"MotionMode", "1"},
                      {"NumberOfMotionSegments", "1"},
                      {"QuickSetupDefined", "-1"},
                      {"QuickSetupMode", "1"}})
            .values(12, {1, 2})
            .mechanism(0, 6, 3)
            .values(0, {101, 102, 103, 104, 105, 106, 107})
            .mechanism(65, 547, 4)
            .mechanism(4, 9, 99)
            .values(4, {201, 202, 203, 204})
            .values(22, {301, 302, 303, 304})
            .values(30, {401, 402, 403, 404, 405, 406, 407})
            .values(40, {501, 502, 503, 504, 505, 506})
            .write(gsTempDatabase, path);
    }
};

TEST_P(OlderFormat, ReadsWithTheLegacyCountsAndTheLoadUpgrade) {
    loadSystemData(GetParam().unitSystem);
    writeOlderFile(file("Old.dat"));
    ASSERT_TRUE(mbFctReadApplicationFile(file("Old.dat")));
    EXPECT_TRUE(messages.shown().empty());
    ASSERT_EQ(gaAxes.size(), 1u);
    const tAxis& axis = gaAxes[0];

    EXPECT_EQ(axis.MotorProductFamily, "");
    EXPECT_TRUE(axis.BrakeAppliedAtZeroSpeed);
    EXPECT_FALSE(axis.JerkLimitationActive);
    EXPECT_EQ(axis.JerkLimitation, 0);
    EXPECT_TRUE(axis.MotorDefined);
    EXPECT_EQ(axis.MotorIdentifier, 12);
    EXPECT_EQ(axis.MotorParameters[1].Data, 2);

    // Belt and pulley: twelve parameters, of which the file held seven.
    const tMechanism& belt = axis.Mechanisms[0];
    EXPECT_EQ(belt.DataNumber, 12);
    EXPECT_EQ(dataOf(belt.MechanismData, {0, 1, 4, 5, 6, 9, 10}),
              (std::vector<double>{101, 102, 103, 104, 105, 106, 107}));
    tMechanism fresh;
    mSubInitMechanism(fresh, kBeltPulley);
    for (int k : {2, 3, 7, 8, 11})
        EXPECT_TRUE(sameParameter(belt.MechanismData[k], fresh.MechanismData[k])) << "slot " << k;
    EXPECT_EQ(belt.Manufacturer, "Maker");

    EXPECT_EQ(axis.Mechanisms[1].Identifier, kGenericMechanism);
    EXPECT_EQ(axis.Mechanisms[1].DataNumber, 0);
    EXPECT_EQ(axis.Mechanisms[2].DataNumber, 4);
    EXPECT_EQ(dataOf(axis.Mechanisms[2].MechanismData, {0, 1, 2, 3}),
              (std::vector<double>{201, 202, 203, 204}));

    // The hollow cylinder gains its weight entry, still to be entered, in the chosen unit.
    EXPECT_TRUE(axis.LoadDefined);
    EXPECT_EQ(axis.LoadDataNumber, 5);
    EXPECT_EQ(axis.LoadData[3].Data, 304);
    const tParameter& weight = axis.LoadData[4];
    EXPECT_EQ(weight.Data, 0);
    EXPECT_EQ(weight.UnitType, 11);
    EXPECT_EQ(weight.UnitID, GetParam().unitID);
    EXPECT_NEAR(weight.Factor, GetParam().newtonsPerUnit, 1e-9 * GetParam().newtonsPerUnit);
    EXPECT_EQ(weight.Status, 0);
    EXPECT_EQ(weight.TextID, 71);
    EXPECT_EQ(weight.UnitText, GetParam().unitText);
    EXPECT_EQ(weight.HelpID, 0);

    // Every row after the gaps still lands in its own slot.
    const tSegment& segment = axis.MotionSegments[0];
    EXPECT_EQ(segment.InitialVelocity.Data, 401);
    EXPECT_EQ(segment.Acceleration.Data, 403);
    EXPECT_EQ(segment.Duration.Data, 404);
    EXPECT_EQ(segment.ThrustForcesApplied.Data, 407);
    EXPECT_EQ(axis.QuickSetupData[0].Data, 501);
    EXPECT_EQ(axis.QuickSetupData[5].Data, 506);
}

// 1 kg (kilogram-force) = 9.80665 N by definition; 1 lb (pound-force) = 4.4482216152605 N.
INSTANTIATE_TEST_SUITE_P(UnitSystems, OlderFormat,
                         ::testing::Values(WeightCase{1, 49, "kg", 9.80665},
                                           WeightCase{0, 52, "lb", 4.4482216152605}));

// Files of other versions of the maker keep the mechanisms as initialised and read no
// mechanism rows: the rows after the motor are the load, segment and Quick Setup rows.
TEST_F(AppFileTest, OtherVersionsKeepTheInitialisedMechanisms) {
    FileBuilder("QV-L")
        .axis(1, {{"MotorIdentifier", "10"},
                  {"MotorDataNumber", "1"},
                  {"NumberOfMechanisms", "1"},
                  {"LoadIdentifier", "20"},
                  {"LoadDataNumber", "1"},
                  {"NumberOfMotionSegments", "1"},
                  {"JerkLimitationActive", "-1"}})
        .values(10, {1})
        .mechanism(4, 9, 3)
        .values(20, {301})
        .values(30, {401, 402, 403, 404, 405, 406, 407})
        .values(40, {501, 502, 503, 504, 505, 506})
        .write(gsTempDatabase, file("Other.dat"));
    ASSERT_TRUE(mbFctReadApplicationFile(file("Other.dat")));
    const tAxis& axis = gaAxes[0];
    tMechanism fresh;
    mSubInitMechanism(fresh, kGearbox);
    EXPECT_EQ(axis.Mechanisms[0].DataNumber, 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(sameParameter(axis.Mechanisms[0].MechanismData[k], fresh.MechanismData[k]));
    EXPECT_EQ(axis.LoadData[0].Data, 301);
    EXPECT_EQ(axis.MotionSegments[0].InitialVelocity.Data, 401);
    EXPECT_EQ(axis.QuickSetupData[5].Data, 506);
    EXPECT_FALSE(axis.JerkLimitationActive);
}

// Cylinder loads stored before their weight entry existed gain it; any other count is kept.
struct UpgradeCase {
    int loadType;
    int storedRows;
    int readRows;
    bool weightAdded;
};

void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << "type " << c.loadType << " with " << c.storedRows << " rows";
}

class LoadUpgrade : public AppFileTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(LoadUpgrade, OnlyTheOlderCylinderCountsGainTheWeight) {
    const UpgradeCase& c = GetParam();
    std::vector<double> rows;
    for (int k = 0; k < c.storedRows; ++k) rows.push_back(301 + k);
    FileBuilder()
        .axis(1, {{"LoadIdentifier", std::to_string(c.loadType)},
                  {"LoadDataNumber", std::to_string(c.storedRows)}})
        .values(c.loadType, rows)
        .values(40, {501, 502, 503, 504, 505, 506})
        .write(gsTempDatabase, file("Load.dat"));
    ASSERT_TRUE(mbFctReadApplicationFile(file("Load.dat")));
    const tAxis& axis = gaAxes[0];
    EXPECT_EQ(axis.LoadDataNumber, c.readRows);
    EXPECT_EQ(axis.LoadDefined, c.storedRows > 0);
    const tParameter& last = axis.LoadData[static_cast<std::size_t>(c.readRows - 1)];
    EXPECT_EQ(last.TextID == 71 && last.UnitType == 11 && last.Data == 0, c.weightAdded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadUpgrade,
    ::testing::Values(UpgradeCase{21, 3, 4, true}, UpgradeCase{21, 4, 4, false},
                      UpgradeCase{22, 4, 5, true}, UpgradeCase{22, 5, 5, false},
                      // Fewer rows than any version stored: the weight would land beyond them.
                      UpgradeCase{21, 2, 2, false}, UpgradeCase{22, 3, 3, false},
                      UpgradeCase{23, 3, 3, false}));

TEST_F(AppFileTest, TheCountsDecideWhetherMotorAndLoadAreDefined) {
    FileBuilder()
        .axis(1, {{"MotorDefined", "-1"},
                  {"MotorIdentifier", "10"},
                  {"LoadDefined", "0"},
                  {"LoadIdentifier", "23"},
                  {"LoadDataNumber", "3"}})
        .values(23, {301, 302, 303})
        .values(40, {501, 502, 503, 504, 505, 506})
        .write(gsTempDatabase, file("Counts.dat"));
    ASSERT_TRUE(mbFctReadApplicationFile(file("Counts.dat")));
    EXPECT_FALSE(gaAxes[0].MotorDefined);
    EXPECT_TRUE(gaAxes[0].LoadDefined);
}

// Files of versions without the help column read without a message.
TEST_F(AppFileTest, AMissingValueColumnIsPassedOver) {
    FileBuilder()
        .axis(1, {{"MotorIdentifier", "10"}, {"MotorDataNumber", "1"}})
        .values(10, {1500})
        .values(40, {501, 502, 503, 504, 505, 506})
        .sql("ALTER TABLE DataType DROP COLUMN HelpID")
        .write(gsTempDatabase, file("NoHelp.dat"));
    ASSERT_TRUE(mbFctReadApplicationFile(file("NoHelp.dat")));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(gaAxes[0].MotorParameters[0].Data, 1500);
    EXPECT_EQ(gaAxes[0].MotorParameters[0].UnitText, "mm");
    EXPECT_EQ(gaAxes[0].MotorParameters[0].HelpID, 0);
}

}  // namespace
