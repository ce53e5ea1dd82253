// The shipped reducer data and the reducer handed to the chain: every combination the menus
// offer is found or refused, values reach the record in the axis's display units.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/basEnvironment.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/vendor/ShimpoOrderCode.h"
#include "sizing/vendor/ShimpoReducer.h"
#include "tests/sizing/engine/SystemDataForTests.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TempProgramFolder.h"

namespace {

class ShimpoReducerTest : public ::testing::Test {
  protected:
    ShimpoReducerTest() { gnUnitSystem = 0; }
    ~ShimpoReducerTest() override { gnUnitSystem = 0; }

    engine_testing::SystemData system{engine_testing::SystemData::Source::Shipped};
    testing_support::TempProgramFolder folder;
    testing_support::ScriptedMessages messages;
    ShimpoDatabase database;
};

// Frames B to E with each model's ratios: the shipped sample data leave out B with 81:1 and E
// with 3:1 only.
TEST_F(ShimpoReducerTest, EveryOfferedCombinationIsFoundOrRefused) {
    ASSERT_TRUE(database.mbFctOpenShimpoDatabase(gsAppPath + "Shimpo.mdb"));
    const ShimpoOrderCode code;
    std::set<std::string> missing;
    for (const char* frame : {"B", "C", "D", "E"}) {
        for (const OrderCodeTool& ratio : code.menu(kRatioPosition).tools) {
            const std::string ratioCode = ratio.caption.substr(0, 2);
            const auto row = database.read(frame, ratioCode);
            EXPECT_EQ(row.has_value(), database.mbFctFrameRatioExists(frame, ratioCode));
            if (!row) {
                missing.insert(std::string(frame) + ratioCode);
                continue;
            }
            EXPECT_EQ(row->Ratio, ratioCodeValue(ratioCode));
            // Consistent sample figures: peak above nominal torque, efficiencies in percent.
            EXPECT_GT(row->MaxTorque, row->NominalTorque);
            EXPECT_GT(row->Efficiency, 90);
            EXPECT_LE(row->Efficiency, 100);
            EXPECT_GT(row->Inertia, 0);
        }
    }
    EXPECT_EQ(missing, (std::set<std::string>{"B81", "E03"}));
    EXPECT_TRUE(messages.shown().empty());
}

// Frame D, ratio 5 of the sample: inertia 0.8925 lb in², losses 2.592 lb in (0.8 x sqrt 5 ->
// rounded), efficiency 97 %, weight 16.8 lb, torques 1100 and 1980 lb in, 4000 rpm.
TEST_F(ShimpoReducerTest, HandedOverInTheDisplayUnitsOfEachSystem) {
    ASSERT_TRUE(database.mbFctOpenShimpoDatabase(gsAppPath + "Shimpo.mdb"));
    const auto row = database.read("D", "05");
    ASSERT_TRUE(row.has_value());
    EXPECT_DOUBLE_EQ(row->Inertia, 0.8925);
    EXPECT_DOUBLE_EQ(row->NominalTorque, 1100);
    EXPECT_DOUBLE_EQ(row->MaxTorque, 1980);
    EXPECT_DOUBLE_EQ(row->Weight, 16.8);

    // English units take the stored values as they stand.
    tMechanism reducer = reducerMechanism("VR", "VRAFD0501450000000", *row);
    EXPECT_EQ(reducer.Identifier, kServoReducer);
    EXPECT_EQ(reducer.TextID, 598);
    EXPECT_EQ(reducer.Manufacturer, "SHIMPO DRIVES, INC.");
    EXPECT_EQ(reducer.ProductKey, "VRAFD0501450000000");
    const double english[] = {5, 0.8925, row->Losses, 97, 16.8, 1100, 1980, 4000};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(reducer.MechanismData[static_cast<std::size_t>(i)].Data, english[i], 1e-12)
            << "slot " << i;

    // Metric: kg cm² (1 lb in² = 0.45359237 kg x 6.4516 cm²), N m (1 lb in = 0.112984829 N m),
    // kg; ratio, efficiency and rpm unchanged.
    gnUnitSystem = 1;
    reducer = reducerMechanism("NEV", "NEVAFD0501450000000", *row);
    EXPECT_EQ(reducer.Identifier, kRightAngleServoReducer);
    EXPECT_EQ(reducer.TextID, 600);
    const double lbIn2 = 0.45359237 * 6.4516;
    const double lbIn = 0.1129848290276167;
    const double metric[] = {
        5,   0.8925 * lbIn2, row->Losses * lbIn, 97, 16.8 * 0.45359237, 1100 * lbIn, 1980 * lbIn,
        4000};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(reducer.MechanismData[static_cast<std::size_t>(i)].Data, metric[i],
                    1e-9 * std::max(1.0, metric[i]))
            << "slot " << i;
}

TEST_F(ShimpoReducerTest, MissingFileIsToldOnceAndEveryLookUpFindsNothing) {
    EXPECT_FALSE(database.mbFctOpenShimpoDatabase(gsAppPath + "NoSuch.mdb"));
    ASSERT_EQ(messages.codes(), std::vector<int>{1016});
    EXPECT_EQ(messages.shown()[0].title, "Critical Message - 1016");
    // The program goes on: the message says so and names the file, it does not announce an end.
    EXPECT_EQ(messages.shown()[0].textNumber, 595);
    EXPECT_NE(messages.shown()[0].text.find(gsAppPath + "NoSuch.mdb"), std::string::npos);
    EXPECT_EQ(messages.shown()[0].text.find("abort"), std::string::npos);
    EXPECT_FALSE(database.mbFctFrameRatioExists("D", "05"));
    EXPECT_FALSE(database.read("D", "05").has_value());
    EXPECT_EQ(messages.shown().size(), 1u);
}

}  // namespace
