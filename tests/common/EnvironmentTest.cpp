#include <gtest/gtest.h>

#include "common/basEnvironment.h"
#include "platform/Environment.h"

namespace {

struct ScreenCase {
    int width;
    int height;
    bool large;
    bool small;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class ScreenClassTest : public ::testing::TestWithParam<ScreenCase> {
  protected:
    void TearDown() override { platform::setScreenProvider(nullptr); }
};

TEST_P(ScreenClassTest, LargeAndSmallThresholds) {
    const ScreenCase c = GetParam();
    platform::setScreenProvider([c] { return platform::ScreenInfo{c.width, c.height, 24}; });
    EXPECT_EQ(mbFctScreenAtLeast(801, 601), c.large);
    EXPECT_EQ(!mbFctScreenAtLeast(641, 481), c.small);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenClassTest,
                         ::testing::Values(ScreenCase{800, 600, false, false},
                                           ScreenCase{801, 601, true, false},
                                           ScreenCase{640, 480, false, true},
                                           ScreenCase{1024, 480, false, true},
                                           ScreenCase{1920, 600, false, false}));

TEST(CommandLine, SwitchIsCaseSensitiveSubstring) {
    mSubReadCommandLine("QuantelloPro -x -NOSPLASHSCREEN Demo.Dat");
    EXPECT_TRUE(gbNoSplashScreen);
    mSubReadCommandLine("QuantelloPro -nosplashscreen");
    EXPECT_FALSE(gbNoSplashScreen);
    mSubReadCommandLine("QuantelloPro");
    EXPECT_FALSE(gbNoSplashScreen);
}

TEST(DisplayColors, TwoToTheBitsCappedAt24) {
    EXPECT_EQ(mnFctColorCount(8, 1), 256);
    EXPECT_EQ(mnFctColorCount(16, 1), 65536);
    EXPECT_EQ(mnFctColorCount(32, 1), 16777216);
    EXPECT_EQ(mnFctColorCount(0, 0), 1);  // a failed query keeps the designed colours
}

TEST(DecimalSeparator, FollowsTheLocale) {
    platform::setDecimalSeparatorOverride(",");
    EXPECT_EQ(msFctGetDecimalSeparator(), ",");
    platform::setDecimalSeparatorOverride(std::nullopt);
}

TEST(Wait, WithoutAnEventLoopReturnsAtOnce) {
    mSubWait(5000);
    EXPECT_TRUE(gbTimerElapsed);
}

}  // namespace
