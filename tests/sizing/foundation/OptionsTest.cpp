#include <gtest/gtest.h>

#include "common/basEnvironment.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/foundation/basOptions.h"
#include "tests/support/TempProgramFolder.h"

namespace {

class OptionsTest : public ::testing::Test {
  protected:
    void SetUp() override { gsDecimalSeparator = "."; }
    void TearDown() override {
        // Every option back to its default.
        mbFctReadIniFile(folder.file("none.ini"));
        gsDecimalSeparator = ".";
    }
    testing_support::TempFolder folder;
};

struct FactorCase {
    int box;
    const char* text;
    bool accepted;
    const char* why;
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.why; }

class FactorBoxInput : public OptionsTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(FactorBoxInput, IsAcceptedOrRefused) {
    const FactorCase& c = GetParam();
    SafetyFactorTexts texts{"1", "20", "0.01", "6", "10", "95", "98"};
    texts[static_cast<std::size_t>(c.box)] = c.text;
    const std::vector<int> invalid = invalidSafetyFactors(texts);
    EXPECT_EQ(invalid, c.accepted ? std::vector<int>{} : std::vector<int>{c.box}) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    EveryBox, FactorBoxInput,
    ::testing::Values(
        FactorCase{0, "1", true, "a torque factor of exactly 1 is the lowest allowed"},
        FactorCase{0, "1.5", true, "above 1"}, FactorCase{0, "0.99", false, "below 1"},
        FactorCase{0, "0.5", false, "half the torque is no safety factor"},
        FactorCase{0, "", false, "no number counts as 0"},
        FactorCase{0, "abc", false, "no number counts as 0"},
        FactorCase{0, "-2", false, "negative"}, FactorCase{1, "20", true, "the default"},
        FactorCase{1, "1", true, "the lowest allowed"}, FactorCase{1, "0", false, "below 1"},
        FactorCase{2, "0.01", true, "the default ratio"},
        FactorCase{2, ".001", true, "any ratio above 0"},
        FactorCase{2, "0", false, "a ratio of 0 is none"}, FactorCase{2, "-0.1", false, "negative"},
        FactorCase{3, "6", true, "the default warning ratio"},
        FactorCase{3, "0", false, "a ratio of 0 is none"},
        FactorCase{4, "10", true, "the default discard ratio"},
        FactorCase{4, "x", false, "no number counts as 0"},
        FactorCase{5, "0", true, "the travel range warning is not checked"},
        FactorCase{5, "abc", true, "stored as 0, which switches the warning off"},
        FactorCase{6, "-5", true, "the terminal velocity warning is not checked"},
        FactorCase{6, "150", true, "not checked against 100 either"}));

TEST_F(OptionsTest, TheTorqueFactorsAreNotComparedWithEachOther) {
    // Min. 3 above Max. 2 is allowed: each box is checked on its own.
    EXPECT_TRUE(invalidSafetyFactors({"3", "2", "0.01", "6", "10", "95", "98"}).empty());
}

TEST_F(OptionsTest, EveryRefusedBoxIsNamedInBoxOrder) {
    EXPECT_EQ(invalidSafetyFactors({"0", "20", "0", "6", "0", "0", "0"}),
              (std::vector<int>{0, 2, 4}));
}

TEST_F(OptionsTest, TheLocaleDecimalCommaIsRead) {
    gsDecimalSeparator = ",";
    EXPECT_EQ(invalidSafetyFactors({"0,5", "1,5", "0,01", "6", "10", "95", "98"}),
              (std::vector<int>{0}));  // 0.5 below 1; 1.5 and 0.01 fine
}

TEST_F(OptionsTest, DefaultsAreThoseOfTheSettingsFile) {
    const std::array<double, kSafetyFactorCount> expected{1, 20, 0.01, 6, 10, 95, 98};
    for (int box = 0; box < kSafetyFactorCount; ++box)
        EXPECT_DOUBLE_EQ(mdFctFactorDefault(box), expected[static_cast<std::size_t>(box)]) << box;
    EXPECT_EQ(mnFctOptionDefault(gnReportBackColor), 16777215);  // white
    EXPECT_EQ(mnFctOptionDefault(gnReportTextColor), 0);         // black
    EXPECT_EQ(mnFctOptionDefault(gnReportFontSize), 10);
}

TEST_F(OptionsTest, StoringSetsEveryFactorAndATextWithoutNumberAsZero) {
    mSubStoreSafetyFactors({"2", "15", "0.05", "4", "8", "abc", "90"});
    EXPECT_DOUBLE_EQ(gdMinTorqueFactor, 2);
    EXPECT_DOUBLE_EQ(gdMaxTorqueFactor, 15);
    EXPECT_DOUBLE_EQ(gdMinInertiaFactor, 0.05);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorWarning, 4);
    EXPECT_DOUBLE_EQ(gdMaxInertiaFactorDiscard, 8);
    EXPECT_DOUBLE_EQ(gdTravelRangeWarning, 0);
    EXPECT_DOUBLE_EQ(gdTerminalVelocityWarning, 90);
}

}  // namespace
