// The linear actuator's ordering code, stroke entry, entry checks and inertia formula.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "sizing/vendor/FestoDgeOrderCode.h"

namespace {

using Slots = std::array<std::string, kOptionSlotCount>;

// Drive head "A", guide "KF", shafts "L" and "R" offered and chosen; slide, additional drive
// head and additional slide as each case sets them.
ActuatorOptionChoices fourGroups() {
    ActuatorOptionChoices choices;
    choices.bDriveHead = true;
    choices.sDriveHead = "A";
    choices.bGuide = true;
    choices.sGuide = "KF";
    choices.bDriveShaftLeft = true;
    choices.sDriveShaftLeft = "L";
    choices.bDriveShaftRight = true;
    choices.sDriveShaftRight = "R";
    return choices;
}

TEST(ActuatorOptionSlotsTest, NoGroupsLeaveEverySlotEmpty) {
    EXPECT_EQ(optionSlots(ActuatorOptionChoices{}), Slots{});
}

TEST(ActuatorOptionSlotsTest, GroupsWithoutOptionsLeaveNoGap) {
    ActuatorOptionChoices choices;
    choices.bDriveHead = true;
    choices.sDriveHead = "B";
    choices.bDriveShaftLeft = true;
    choices.sDriveShaftLeft = "LH";
    EXPECT_EQ(optionSlots(choices), (Slots{"B", "LH", "", "", ""}));
}

TEST(ActuatorOptionSlotsTest, AdditionalSlideNeverTakesTheAdditionalDriveHeadsSlot) {
    ActuatorOptionChoices choices;
    choices.bDriveHead = true;
    choices.sDriveHead = "A";
    choices.bSlide = true;
    choices.sSlide = "None";
    choices.bAddDriveHead = true;
    choices.bAddDriveHeadTicked = true;
    choices.bAddSlide = true;
    choices.sAddSlide = "KL";
    // The slide's slot stays empty in its place; the additional slide keeps its own.
    EXPECT_EQ(optionSlots(choices), (Slots{"A", "", "ZWK", "KL", ""}));
    EXPECT_EQ(actuatorProductKey("903240", "DGE", "40", "600", "SP", optionSlots(choices)),
              "903240 DGE-40-600-SP-A--ZWK-KL");
    // Unticking the additional drive head empties its slot and moves nothing.
    choices.bAddDriveHeadTicked = false;
    EXPECT_EQ(optionSlots(choices), (Slots{"A", "", "", "KL", ""}));
    // Choosing a slide again fills its own slot.
    choices.sSlide = "GV";
    choices.bAddDriveHeadTicked = true;
    EXPECT_EQ(optionSlots(choices), (Slots{"A", "GV", "ZWK", "KL", ""}));
}

TEST(ActuatorOptionSlotsTest, AnEmptySlotKeepsItsPlaceBeforeTheAdditionalDriveHead) {
    ActuatorOptionChoices choices;
    choices.bDriveHead = true;
    choices.sDriveHead = "A";
    choices.bSlide = true;
    choices.sSlide = "None";
    choices.bAddDriveHead = true;
    choices.bAddDriveHeadTicked = true;
    EXPECT_EQ(optionSlots(choices), (Slots{"A", "", "ZWK", "", ""}));
    EXPECT_EQ(actuatorProductKey("193742", "DGE", "25", "500", "ZR", optionSlots(choices)),
              "193742 DGE-25-500-ZR-A--ZWK");
}

TEST(ActuatorOptionSlotsTest, AnEmptySlideRightBeforeTheAdditionalSlideGivesItsSlot) {
    ActuatorOptionChoices choices;
    choices.bDriveHead = true;
    choices.sDriveHead = "A";
    choices.bSlide = true;
    choices.sSlide = "None";
    choices.bAddSlide = true;
    choices.sAddSlide = "KL";
    EXPECT_EQ(optionSlots(choices), (Slots{"A", "KL", "", "", ""}));
}

TEST(ActuatorOptionSlotsTest, SlideNoneAndAdditionalSlideNoneGiveNoElement) {
    ActuatorOptionChoices choices = fourGroups();
    choices.bSlide = true;
    choices.sSlide = "None";
    choices.bAddSlide = true;
    choices.sAddSlide = "None";
    EXPECT_EQ(optionSlots(choices), (Slots{"A", "KF", "L", "R", ""}));
    choices.sAddSlide = "KR";
    EXPECT_EQ(optionSlots(choices), (Slots{"A", "KF", "L", "R", "KR"}));
}

TEST(ActuatorOptionSlotsTest, ElementsBeyondTheFifthShareTheLastSlot) {
    ActuatorOptionChoices choices = fourGroups();
    choices.bSlide = true;
    choices.sSlide = "GV";
    choices.bAddSlide = true;
    choices.sAddSlide = "KL";
    EXPECT_EQ(optionSlots(choices), (Slots{"A", "KF", "L", "R", "GV-KL"}));
    EXPECT_EQ(actuatorProductKey("901225", "DGE", "25", "300", "SP", optionSlots(choices)),
              "901225 DGE-25-300-SP-A-KF-L-R-GV-KL");
}

struct KeyCase {
    std::string function;
    Slots slots;
    std::string key;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.key; }

class ActuatorProductKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ActuatorProductKeyTest, JoinedByTheRuleTrailingHyphensCut) {
    EXPECT_EQ(
        actuatorProductKey("193742", "DGE", "25", "500", GetParam().function, GetParam().slots),
        GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ActuatorProductKeyTest,
    ::testing::Values(KeyCase{"", {}, "193742 DGE-25-500"},
                      KeyCase{"ZR", {}, "193742 DGE-25-500-ZR"},
                      KeyCase{"ZR", {"A", "L", "", "", ""}, "193742 DGE-25-500-ZR-A-L"},
                      // An empty drive function before an option stays as two hyphens.
                      KeyCase{"", {"A", "", "", "", ""}, "193742 DGE-25-500--A"}));

TEST(ActuatorStrokeEntryTest, RangeListAndEmpty) {
    const ActuatorStrokeEntry range = strokeEntryFor("1...2000", "");
    EXPECT_EQ(range.kind, ActuatorStrokeEntry::Kind::Range);
    EXPECT_EQ(range.nRangeEnd, 2000);
    EXPECT_EQ(range.sStroke, "2000");

    const ActuatorStrokeEntry filtered = strokeEntryFor("100,200,300", "200");
    EXPECT_EQ(filtered.kind, ActuatorStrokeEntry::Kind::List);
    EXPECT_EQ(filtered.aList, (std::vector<std::string>{"100", "200", "300"}));
    EXPECT_EQ(filtered.nSelected, 1u);
    EXPECT_EQ(filtered.sStroke, "200");

    EXPECT_EQ(strokeEntryFor("100,200,300", "").sStroke, "100");
    EXPECT_EQ(strokeEntryFor("100,200,300", "1...2000").sStroke, "100");
    const ActuatorStrokeEntry single = strokeEntryFor("500", "");
    EXPECT_EQ(single.aList, (std::vector<std::string>{"500"}));
    EXPECT_EQ(single.sStroke, "500");

    const ActuatorStrokeEntry none = strokeEntryFor("", "");
    EXPECT_EQ(none.kind, ActuatorStrokeEntry::Kind::Empty);
    EXPECT_EQ(none.sStroke, "");
}

struct LimitCase {
    std::string typed;
    std::string stroke;
    long limited;
};
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << '"' << c.typed << "\" in " << c.stroke;
}

class ActuatorStrokeLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ActuatorStrokeLimitTest, WholeMillimetresWithinTheRange) {
    EXPECT_EQ(mnFctLimitStroke(GetParam().typed, GetParam().stroke), GetParam().limited)
        << '"' << GetParam().typed << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ActuatorStrokeLimitTest,
    ::testing::Values(LimitCase{"1500", "1...2000", 1500}, LimitCase{"5000", "1...2000", 2000},
                      LimitCase{"0", "1...2000", 1}, LimitCase{"-3", "1...2000", 1},
                      // Halves go to the even neighbour.
                      LimitCase{"12.5", "1...2000", 12}, LimitCase{"13.5", "1...2000", 14},
                      LimitCase{"", "1...2000", 1}, LimitCase{"abc", "1...2000", 1},
                      // Without a range there is no end to limit to.
                      LimitCase{"5000", "", 5000}, LimitCase{"0", "", 1}));

TEST(ActuatorEntryCheckTest, LoadThrustAndAngle) {
    EXPECT_DOUBLE_EQ(mdFctCheckLoad(12.5), 12.5);
    EXPECT_DOUBLE_EQ(mdFctCheckLoad(-5), 0);
    EXPECT_DOUBLE_EQ(mdFctCheckAngle(90), 90);
    EXPECT_DOUBLE_EQ(mdFctCheckAngle(400), 360);
    EXPECT_DOUBLE_EQ(mdFctCheckAngle(-5), 0);
}

struct InertiaCase {
    std::string group;
    std::string slide;
    std::string addSlide;
    bool addDriveHead;
    double strokeMetres;
    double load;
    double inertia;
};
void PrintTo(const InertiaCase& c, std::ostream* os) {
    *os << c.group << ' ' << c.slide << ' ' << c.addSlide << (c.addDriveHead ? " ZWK" : "");
}

class ActuatorInertiaTest : public ::testing::TestWithParam<InertiaCase> {};

// Coefficients: standard 1, extended 2, dust-proof 3, add. drive head 4, add. slide 0.5,
// 0.25 per metre of stroke, 0.1 per kg of load.
TEST_P(ActuatorInertiaTest, BaseByGroupAndChoicesPlusStrokeAndLoad) {
    const tActuatorInertia c{1, 2, 3, 4, 0.5, 0.25, 0.1};
    const InertiaCase& k = GetParam();
    EXPECT_NEAR(mdFctActuatorInertia(k.group, c, k.slide, k.addSlide, k.addDriveHead,
                                     k.strokeMetres, k.load),
                k.inertia, 1e-12)
        << k.group << " " << k.slide << " " << k.addSlide;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ActuatorInertiaTest,
    ::testing::Values(
        // 1 + 0.25 x 1 + 0.1 x 10 = 2.25
        InertiaCase{"2.1", "", "", false, 1.0, 10, 2.25},
        InertiaCase{"2.4", "GV", "", false, 0, 0, 1}, InertiaCase{"3.1", "", "", false, 0, 0, 1},
        InertiaCase{"3.3", "", "", false, 0, 0, 1},
        // 3 + 0.25 x 0.4 + 0.1 x 5 + 0.5 = 4.1; without the additional slide 3.6
        InertiaCase{"3.2", "GA", "KR", false, 0.4, 5, 4.1},
        InertiaCase{"3.2", "GA", "KL", false, 0.4, 5, 4.1},
        InertiaCase{"3.2", "GA", "None", false, 0.4, 5, 3.6},
        InertiaCase{"3.2", "None", "", false, 0, 0, 1},
        InertiaCase{"2.2", "GK", "", false, 0, 0, 1}, InertiaCase{"2.2", "GV", "", false, 0, 0, 2},
        InertiaCase{"2.2", "GA", "", false, 0, 0, 3},
        // Only group 3.2 adds the additional slide.
        InertiaCase{"2.2", "GK", "KL", false, 0, 0, 1},
        InertiaCase{"2.3", "GA", "", false, 0, 0, 1}, InertiaCase{"2.3", "GV", "", false, 0, 0, 2},
        InertiaCase{"2.5", "GV", "", true, 0, 0, 4}, InertiaCase{"2.5", "GV", "", false, 0, 0, 1},
        InertiaCase{"4.1", "", "", false, 1, 10, 0}, InertiaCase{"", "", "", false, 1, 10, 0}));

}  // namespace
