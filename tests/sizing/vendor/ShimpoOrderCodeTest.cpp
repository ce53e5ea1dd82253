// The reducer order code composed from its menus: positions, the ratio menu following the model,
// the frame/ratio check and the placing of the modification letters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sizing/vendor/ShimpoOrderCode.h"

namespace {

bool anyCombination(const std::string&, const std::string&) { return true; }

// The place of a tool in a menu by its key (ratio keys repeat: the first one).
int toolOf(const ShimpoOrderCode& code, int position, const std::string& key) {
    const auto& tools = code.menu(position).tools;
    for (std::size_t i = 0; i < tools.size(); ++i)
        if (tools[i].key == key) return static_cast<int>(i);
    ADD_FAILURE() << "no tool " << key;
    return -1;
}

std::vector<int> markedTools(const ShimpoOrderCode& code, int position) {
    std::vector<int> marked;
    const auto& tools = code.menu(position).tools;
    for (std::size_t i = 0; i < tools.size(); ++i)
        if (tools[i].marked) marked.push_back(static_cast<int>(i));
    return marked;
}

TEST(ShimpoOrderCode, StartsFromTheInitialCodeWithItsToolsMarked) {
    const ShimpoOrderCode code;
    EXPECT_EQ(code.orderCode(), "VRAFD0501450000000");
    EXPECT_EQ(code.orderCode().size(), 18u);
    const std::vector<std::size_t> toolCounts{2, 3, 7, 13, 3, 18, 29, 17};
    std::size_t all = 0;
    for (int position = 0; position < kOrderCodePositions; ++position) {
        EXPECT_EQ(code.menu(position).tools.size(), toolCounts[static_cast<std::size_t>(position)]);
        all += code.menu(position).tools.size();
        EXPECT_EQ(markedTools(code, position).size(), 1u) << "position " << position;
    }
    EXPECT_EQ(all, 92u);
    EXPECT_EQ(code.menu(kBushingPosition).tools[8].caption, "1405 - OD=14mm ID=9.525mm");
    EXPECT_EQ(code.menu(kBushingPosition).tools[28].caption, "2407 - OD=24mm ID=19.050mm");
    EXPECT_EQ(code.menu(kAttachmentPosition).tools[14].key, "MnuAttachment145");
    // Only frames B to E and the concentric model's ratios are offered.
    for (int frame : {0, 5, 6}) EXPECT_FALSE(code.menu(kFramePosition).tools[frame].visible);
    for (int ratio = 0; ratio < 13; ++ratio)
        EXPECT_EQ(code.menu(kRatioPosition).tools[ratio].visible, ratio < 9);
}

TEST(ShimpoOrderCode, PositionsTakeTheLeadingCharactersOfTheChosenCaption) {
    ShimpoOrderCode code;
    EXPECT_EQ(code.choose(kInputPosition, 2, anyCombination), OrderCodeChoice::Taken);
    EXPECT_EQ(code.choose(kFramePosition, 1, anyCombination), OrderCodeChoice::Taken);
    EXPECT_EQ(code.choose(kRatioPosition, 8, anyCombination), OrderCodeChoice::Taken);
    EXPECT_EQ(code.choose(kBacklashPosition, 2, anyCombination), OrderCodeChoice::Taken);
    EXPECT_EQ(code.choose(kAttachmentPosition, 5, anyCombination), OrderCodeChoice::Taken);
    EXPECT_EQ(code.choose(kBushingPosition, 8, anyCombination), OrderCodeChoice::Taken);
    EXPECT_EQ(code.orderCode(), "VRSFB81P0671405000");
    EXPECT_EQ(markedTools(code, kBushingPosition), std::vector<int>{8});
    // The tool already chosen changes nothing.
    EXPECT_EQ(code.choose(kBacklashPosition, 2, anyCombination), OrderCodeChoice::Unchanged);
}

TEST(ShimpoOrderCode, FrameOrRatioWithoutDataIsRefusedAndNothingChanges) {
    ShimpoOrderCode code;
    std::vector<std::string> asked;
    // The data hold no frame E with ratio 05, and no frame D with ratio 81.
    const FrameRatioCheck data = [&](const std::string& frame, const std::string& ratio) {
        asked.push_back(frame + "/" + ratio);
        return !(frame == "E" && ratio == "05") && !(frame == "D" && ratio == "81");
    };
    EXPECT_EQ(code.choose(kFramePosition, 4, data), OrderCodeChoice::FrameRatioRefused);
    EXPECT_EQ(code.choose(kRatioPosition, 8, data), OrderCodeChoice::FrameRatioRefused);
    EXPECT_EQ(asked, (std::vector<std::string>{"E/05", "D/81"}));
    EXPECT_EQ(code.orderCode(), "VRAFD0501450000000");
    EXPECT_EQ(markedTools(code, kFramePosition), std::vector<int>{3});
    EXPECT_EQ(markedTools(code, kRatioPosition), std::vector<int>{1});
    EXPECT_EQ(code.choose(kFramePosition, 2, data), OrderCodeChoice::Taken);
    EXPECT_EQ(code.code(kFramePosition), "C");
}

struct ModelSwitch {
    const char* name;
    int ratioBefore;  // ratio tool chosen under VR
    const char* codeAfter;
    int markedAfter;  // ratio tool marked under NEV
    int markedBack;   // ratio tool marked after going back to VR
};

void PrintTo(const ModelSwitch& c, std::ostream* os) { *os << c.name; }

class ShimpoModelSwitch : public ::testing::TestWithParam<ModelSwitch> {};

TEST_P(ShimpoModelSwitch, RatioFollowsThePartnerOrFallsBackToFive) {
    ShimpoOrderCode code;
    code.choose(kRatioPosition, GetParam().ratioBefore, anyCombination);
    EXPECT_EQ(code.choose(kModelPosition, 1, anyCombination), OrderCodeChoice::Taken);
    EXPECT_EQ(code.code(kModelPosition), "NEV");
    EXPECT_EQ(code.code(kRatioPosition), GetParam().codeAfter);
    EXPECT_EQ(markedTools(code, kRatioPosition), std::vector<int>{GetParam().markedAfter});
    for (int ratio = 0; ratio < 13; ++ratio)
        EXPECT_EQ(code.menu(kRatioPosition).tools[ratio].visible, ratio >= 9);
    code.choose(kModelPosition, 0, anyCombination);
    EXPECT_EQ(markedTools(code, kRatioPosition), std::vector<int>{GetParam().markedBack});
    EXPECT_EQ(code.code(kRatioPosition), GetParam().codeAfter);
}

INSTANTIATE_TEST_SUITE_P(Ratios, ShimpoModelSwitch,
                         ::testing::Values(ModelSwitch{"Ratio20HasNoPartner", 4, "05", 10, 1},
                                           ModelSwitch{"Ratio09KeepsItsCode", 2, "09", 11, 2},
                                           ModelSwitch{"Ratio15KeepsItsCode", 3, "15", 12, 3},
                                           ModelSwitch{"Ratio03KeepsItsCode", 0, "03", 9, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShimpoOrderCode, ChoosingTheModelShownChangesNothing) {
    ShimpoOrderCode code;
    code.choose(kRatioPosition, 6, anyCombination);
    EXPECT_EQ(code.choose(kModelPosition, 0, anyCombination), OrderCodeChoice::Unchanged);
    EXPECT_EQ(code.code(kRatioPosition), "35");
    EXPECT_EQ(markedTools(code, kRatioPosition), std::vector<int>{6});
}

struct ModificationCase {
    const char* name;
    std::vector<std::string> letters;  // chosen in order from "000"
    const char* code;
    OrderCodeChoice lastChoice;
};

void PrintTo(const ModificationCase& c, std::ostream* os) { *os << c.name; }

class ShimpoModifications : public ::testing::TestWithParam<ModificationCase> {};

TEST_P(ShimpoModifications, PlaceAndOrderTheLetters) {
    ShimpoOrderCode code;
    OrderCodeChoice last = OrderCodeChoice::Unchanged;
    for (const std::string& letter : GetParam().letters)
        last = code.choose(kModificationPosition,
                           toolOf(code, kModificationPosition, "MnuModification" + letter),
                           anyCombination);
    EXPECT_EQ(code.code(kModificationPosition), GetParam().code);
    EXPECT_EQ(last, GetParam().lastChoice);
    // The marked tools are the letters standing in the code, or the standard or specify tool.
    std::string marked;
    for (int tool : markedTools(code, kModificationPosition))
        marked += code.menu(kModificationPosition).tools[static_cast<std::size_t>(tool)].key.back();
    const std::string shown = GetParam().code;
    if (shown == "000") {
        EXPECT_EQ(marked, "0");
    } else if (shown == "A__") {
        EXPECT_EQ(marked, "A");
    } else {
        std::string letters;
        for (char c : shown)
            if (c != '0') letters += c;
        std::sort(letters.begin(), letters.end());
        std::sort(marked.begin(), marked.end());
        EXPECT_EQ(marked, letters);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Letters, ShimpoModifications,
    ::testing::Values(
        ModificationCase{"FlangeThenFinish", {"T", "I"}, "IT0", OrderCodeChoice::Taken},
        ModificationCase{"OutputLetterGoesFirst", {"T", "I", "N"}, "NIT", OrderCodeChoice::Taken},
        ModificationCase{
            "Position3Taken", {"T", "I", "N", "B"}, "NIT", OrderCodeChoice::Position3Taken},
        ModificationCase{"BGoesLast", {"T", "I", "B"}, "ITB", OrderCodeChoice::Taken},
        ModificationCase{
            "AllPositionsTaken", {"T", "I", "B", "N"}, "ITB", OrderCodeChoice::AllPositionsTaken},
        ModificationCase{"FinishReplacesFinish", {"I", "F"}, "F00", OrderCodeChoice::Taken},
        ModificationCase{"SameLetterAgainFrees", {"I", "F", "F"}, "000", OrderCodeChoice::Taken},
        ModificationCase{"Specify", {"A"}, "A__", OrderCodeChoice::Taken},
        ModificationCase{"LetterEndsSpecify", {"A", "I"}, "I00", OrderCodeChoice::Taken},
        ModificationCase{"SpecifyAgain", {"A", "I", "A"}, "A__", OrderCodeChoice::Taken},
        ModificationCase{"SpecifyOff", {"A", "A"}, "000", OrderCodeChoice::Taken},
        ModificationCase{"StandardClearsAll", {"T", "I", "B", "0"}, "000", OrderCodeChoice::Taken},
        ModificationCase{"OutputBeforeFinish", {"I", "6"}, "6I0", OrderCodeChoice::Taken},
        ModificationCase{"OutputReplacesOutput", {"I", "6", "1"}, "1I0", OrderCodeChoice::Taken},
        ModificationCase{"OutputLetterWithEitherModel", {"6"}, "600", OrderCodeChoice::Taken},
        ModificationCase{"RReplacesB", {"B", "R"}, "00R", OrderCodeChoice::Taken},
        ModificationCase{"FlangeBesideB", {"B", "H"}, "H0B", OrderCodeChoice::Taken}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShimpoOrderCode, RatioCodesAreNumbersInTheData) {
    EXPECT_EQ(ratioCodeValue("05"), 5.0);
    EXPECT_EQ(ratioCodeValue("81"), 81.0);
}

}  // namespace
