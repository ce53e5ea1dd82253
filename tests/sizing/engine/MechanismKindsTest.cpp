#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/basResText.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basMechanismKinds.h"
#include "sizing/engine/basParameterRecords.h"

namespace {

// Placement: (chain, kind, position, insert) -> allowed or refused, each with its reason.
struct PlacementCase {
    const char* name;
    std::vector<int> chain;
    int type;
    int position;
    bool insert;
    bool allowed;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, FollowsTheGroups) {
    const PlacementCase& c = GetParam();
    EXPECT_EQ(mbFctCheckMechanismPlacement(c.chain, c.type, c.position, c.insert), c.allowed);
}

const std::vector<int> kGearboxOnly{kGearbox};
const std::vector<int> kGearboxLeadscrew{kGearbox, kLeadscrew};
const std::vector<int> kLeadscrewBrake{kLeadscrew, kBrake};
const std::vector<int> kCouplingGearbox{kCoupling, kGearbox};

INSTANTIATE_TEST_SUITE_P(
    Chains, Placement,
    ::testing::Values(
        // An empty chain takes anything, also an end kind inserted.
        PlacementCase{"EmptyTakesEndKindInserted", {}, kLeadscrew, 0, true, true},
        PlacementCase{"EmptyTakesInnerKind", {}, kGearbox, 0, false, true},
        // Append (position = count, no insert flag).
        PlacementCase{"AppendEndBehindInner", kGearboxOnly, kLeadscrew, 1, false, true},
        PlacementCase{"AppendEndBehindEnd", kGearboxLeadscrew, kConveyor, 2, false, false},
        PlacementCase{"AppendInnerBehindEnd", kGearboxLeadscrew, kGearbox, 2, false, false},
        PlacementCase{"AppendRightAngleBehindEnd", kGearboxLeadscrew, kRightAngleGearbox, 2, false,
                      true},
        PlacementCase{"AppendBrakeBehindEnd", kGearboxLeadscrew, kBrake, 2, false, true},
        PlacementCase{"AppendUnrestrictedAlternateBehindEnd", kGearboxLeadscrew, 50, 2, false,
                      true},
        PlacementCase{"AppendAlternateEndBehindEnd", kGearboxLeadscrew, 53, 2, false, false},
        PlacementCase{"AppendUnlistedCodeBehindEnd", kGearboxLeadscrew, 40, 2, false, true},
        PlacementCase{"AppendBehindLeadscrewBrakeOnlyUnrestricted", kLeadscrewBrake, kCoupling, 2,
                      false, false},
        PlacementCase{"AppendBrakeBehindLeadscrewBrake", kLeadscrewBrake, kBrake, 2, false, true},
        PlacementCase{"AppendEndBehindInnerChain", kCouplingGearbox, kRackPinion, 2, false, true},
        // Insert (position = selected, insert flag on).
        PlacementCase{"InsertEndAtInnerPosition", kCouplingGearbox, kLeadscrew, 0, true, false},
        PlacementCase{"InsertEndAtLastPosition", kCouplingGearbox, kLeadscrew, 1, true, false},
        PlacementCase{"InsertInnerInFrontOfEnd", kGearboxLeadscrew, kBeltPulley, 1, true, true},
        PlacementCase{"InsertInnerAtFront", kGearboxLeadscrew, kGears, 0, true, true},
        PlacementCase{"InsertInnerBehindEnd", kLeadscrewBrake, kGearbox, 1, true, false},
        PlacementCase{"InsertBrakeBehindEnd", kLeadscrewBrake, kBrake, 1, true, true},
        // Replace (position = selected, no insert flag).
        PlacementCase{"ReplaceLastEndWithEnd", kGearboxLeadscrew, kRackPinion, 1, false, true},
        PlacementCase{"ReplaceEndWithInner", kGearboxLeadscrew, kDisk, 1, false, true},
        PlacementCase{"ReplaceInnerWithEnd", kGearboxLeadscrew, kConveyor, 0, false, false},
        PlacementCase{"ReplaceLeadscrewOfLeadscrewBrakeWithInner", kLeadscrewBrake, kGearbox, 0,
                      false, true},
        PlacementCase{"ReplaceLeadscrewOfLeadscrewBrakeWithEnd", kLeadscrewBrake, kNipRoll, 0,
                      false, false},
        PlacementCase{"ReplaceBrakeBehindEndWithUnrestricted", kLeadscrewBrake, kRightAngleGearbox,
                      1, false, true},
        PlacementCase{"ReplaceBrakeBehindEndWithEnd", kLeadscrewBrake, kLinearActuator, 1, false,
                      false},
        PlacementCase{"ReplaceLastInnerWithEndWhenAllInner", kCouplingGearbox,
                      kFestoDgeLinearActuator, 1, false, true},
        // The servo reducer permission asks for kind 69 at the append position.
        PlacementCase{"ServoReducerBehindEnd", kGearboxLeadscrew, kServoReducer, 2, false, false},
        PlacementCase{"ServoReducerInFrontOfEnd", kGearboxLeadscrew, kRightAngleServoReducer, 1,
                      true, true}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        return std::string(info.param.name);
    });

TEST(PlacementGroups, EveryCodeHasItsGroup) {
    for (int code : {0, 2, 3, 4, 65, 68, 69, 70})
        EXPECT_EQ(placementGroup(code), PlacementGroup::Inner) << code;
    for (int code : {1, 5, 6, 7, 9, 51, 53, 54, 55, 56, 61, 62, 67, 71, 74})
        EXPECT_EQ(placementGroup(code), PlacementGroup::End) << code;
    for (int code : {66, 72, 50, 52, 64, 8, 10, 49, 57, 60, 63, 73, 111})
        EXPECT_EQ(placementGroup(code), PlacementGroup::Unrestricted) << code;
}

TEST(MechanismKinds, OfferedKindsAgreeWithTheEngine) {
    ASSERT_EQ(offeredMechanismKinds().size(), 20u);
    for (const MechanismKind& kind : offeredMechanismKinds()) {
        // The name text is the one the engine stores in a mechanism of the kind.
        EXPECT_EQ(kind.nameText, mechanismTypeTextID(kind.code)) << kind.toolKey;
        EXPECT_EQ(findMechanismTool(kind.toolKey), &kind);
        EXPECT_FALSE(msFctMechanismPictureFile(kind.code, true).empty()) << kind.toolKey;
    }
    EXPECT_EQ(findMechanismKind(50), nullptr);
    EXPECT_EQ(findMechanismTool("Shimpo"), nullptr);
}

TEST(MechanismKinds, CategoriesListTheirTools) {
    const auto& categories = mechanismCategories();
    ASSERT_EQ(categories.size(), 4u);
    EXPECT_EQ(categories[0].tools.size(), 11u);
    EXPECT_EQ(categories[1].tools.size(), 7u);
    EXPECT_EQ(categories[2].tools,
              (std::vector<std::string>{"Buffer", "Brake", "Coupling", "Disk"}));
    EXPECT_EQ(categories[3].tools, (std::vector<std::string>{"Buffer", "Shimpo", "FESTO"}));
    // Each kind's tool is shown in the category the kind belongs to.
    for (const MechanismKind& kind : offeredMechanismKinds()) {
        const auto& tools = categories[kind.category - 1].tools;
        EXPECT_NE(std::find(tools.begin(), tools.end(), kind.toolKey), tools.end()) << kind.toolKey;
    }
}

// The caption of every mechanism tool and category, as the design window's tool bar shows it
// (two-line captions break with a line feed and a carriage return).
struct CaptionCase {
    const char* key;
    const char* caption;
};

void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.key; }

class Captions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Captions, OfEveryToolAndCategory) {
    const CaptionCase& c = GetParam();
    int text = 0;
    for (const MechanismCategory& category : mechanismCategories())
        if (c.key == std::string(category.key)) text = category.captionText;
    if (const MechanismKind* kind = findMechanismTool(c.key)) text = kind->captionText;
    ASSERT_NE(text, 0) << c.key;
    EXPECT_EQ(msFctResText(text), c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Captions,
    ::testing::Values(
        CaptionCase{"Loads", "Loads"}, CaptionCase{"Reduction", "Reduction"},
        CaptionCase{"Misc", "Misc."}, CaptionCase{"Special", "Special"},
        CaptionCase{"BeltPulley", "Belt-Pulley"}, CaptionCase{"Conveyor", "Conveyor"},
        CaptionCase{"Coupling", "Coupling"}, CaptionCase{"Disk", "Disk"},
        CaptionCase{"Gearbox", "Gearbox"}, CaptionCase{"Leadscrew", "Leadscrew"},
        CaptionCase{"RackPinion", "Rack-Pinion"}, CaptionCase{"RotaryTable", "Rotary Table"},
        CaptionCase{"NipRoll", "Nip Roll"}, CaptionCase{"Winder1", "Center Driven\n\rWinder"},
        CaptionCase{"Winder2", "Surface Driven\n\rWinder"}, CaptionCase{"Generic", "Generic"},
        CaptionCase{"RightAngleGearbox", "Right-Angle\n\rGearbox"},
        CaptionCase{"Turntable", "Rotary Table\n\rw/ Gear"}, CaptionCase{"Gears", "Gears"},
        CaptionCase{"ServoReducer", "Servo\n\rReducer"},
        CaptionCase{"RAServoReducer", "Right-Angle\n\rServo Reducer"},
        CaptionCase{"LinearActuator", "Linear\n\rActuator"}, CaptionCase{"Brake", "Brake"},
        CaptionCase{"FESTO", "FESTO DGE\n\rActuator"}),
    [](const auto& info) { return std::string(info.param.key); });

// Pictures by kind and direction: a chain position's picture follows the reversals before it.
struct PictureCase {
    const char* name;
    std::vector<int> chain;
    const char* motor;
    std::vector<std::string> pictures;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, FollowTheTurningDirection) {
    const PictureCase& c = GetParam();
    EXPECT_EQ(msFctMotorPictureFile(mbFctGetMotorDirection(c.chain)), c.motor);
    std::vector<std::string> pictures;
    for (int position = 0; position < static_cast<int>(c.chain.size()); ++position)
        pictures.push_back(
            msFctMechanismPictureFile(c.chain[position], mbFctGetIconDirection(c.chain, position)));
    EXPECT_EQ(pictures, c.pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, Pictures,
    ::testing::Values(
        // The belt-pulley reverses from its own icon on: the gearbox behind it is mirrored.
        PictureCase{"GearboxBeltPulleyGearbox",
                    {kGearbox, kBeltPulley, kGearbox},
                    "RotaryMotor1.svg",
                    {"Gearbox1.svg", "BeltPulley1.svg", "Gearbox2.svg"}},
        // Gears reverse like the belt-pulley; two reversals restore the direction.
        PictureCase{"GearsGearsCoupling",
                    {kGears, kGears, kCoupling},
                    "RotaryMotor1.svg",
                    {"Gears2.svg", "Gears1.svg", "Coupling1.svg"}},
        // The alternate belt-pulley code reverses too and shows the base kind's pictures.
        PictureCase{"AlternateBeltPulleyLeadscrew",
                    {50, 53},
                    "RotaryMotor1.svg",
                    {"BeltPulley1.svg", "Leadscrew2.svg"}},
        // A surface-driven winder without reversals mirrors the motor and every icon.
        PictureCase{"GearboxSurfaceWinder",
                    {kGearbox, kSurfaceDrivenWinder},
                    "RotaryMotor2.svg",
                    {"Gearbox2.svg", "WinderSurface.svg"}},
        // With one belt-pulley before the surface winder the motor is not mirrored.
        PictureCase{"BeltPulleySurfaceWinder",
                    {kBeltPulley, kSurfaceDrivenWinder},
                    "RotaryMotor1.svg",
                    {"BeltPulley1.svg", "WinderSurface.svg"}},
        // Kinds whose "1" picture stands for the true direction.
        PictureCase{"ServoReducerTurntable",
                    {kServoReducer, kRotaryTableWithGear},
                    "RotaryMotor1.svg",
                    {"ServoReducer2.svg", "Turntable2.svg"}},
        PictureCase{"GearsCenterWinder",
                    {kGears, kCenterDrivenWinder},
                    "RotaryMotor1.svg",
                    {"Gears2.svg", "WinderCenter1.svg"}},
        PictureCase{"UnlistedCodeHasNoPicture", {40}, "RotaryMotor1.svg", {""}}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST(Pictures, InsertingAReversalAtTheFrontTurnsEveryIconBehindIt) {
    const std::vector<int> before{kGearbox, kCoupling, kLeadscrew};
    const std::vector<int> after{kBeltPulley, kGearbox, kCoupling, kLeadscrew};
    for (int position = 0; position < 3; ++position)
        EXPECT_NE(mbFctGetIconDirection(before, position),
                  mbFctGetIconDirection(after, position + 1))
            << position;
    // Appending a reversal changes only the new icon.
    const std::vector<int> appended{kGearbox, kCoupling, kBeltPulley};
    for (int position = 0; position < 2; ++position)
        EXPECT_EQ(mbFctGetIconDirection(before, position),
                  mbFctGetIconDirection(appended, position));
}

TEST(HelpTopics, ByKind) {
    EXPECT_EQ(msFctMechanismHelpTopic(kServoReducer), "Servo_Reducer.htm");
    EXPECT_EQ(msFctMechanismHelpTopic(kRightAngleServoReducer), "Servo_Reducer.htm");
    EXPECT_EQ(msFctMechanismHelpTopic(kFestoDgeLinearActuator), "LinearActuator.htm");
    EXPECT_EQ(msFctMechanismHelpTopic(kSurfaceDrivenWinder), "WinderSurface.htm");
    for (int code : {50, 53, 56, 64, 65, 66, 67, 68})
        EXPECT_EQ(msFctMechanismHelpTopic(code), "MechanismsParameters.htm") << code;
}

TEST(ChainLayout, NeighboursOverlapByThirtyTwips) {
    // Motor at 30 with width 1306.5: first left = round(30 + 1306.5 - 30) = 1306 (half to
    // even); then 1306 + 900.5 - 30 = 2176.5 -> 2176; 2176 + 1000 - 30 = 3146.
    EXPECT_EQ(chainIconLefts(30, 1306.5, {900.5, 1000, 500}), (std::vector<int>{1306, 2176, 3146}));
    EXPECT_TRUE(chainIconLefts(30, 1000, {}).empty());
}

}  // namespace
