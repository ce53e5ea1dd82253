#include <gtest/gtest.h>

#include "sizing/report/ReportPageLayout.h"

namespace {

struct HeaderCase {
    const char* name;
    double pageWidth, rightMargin, topMargin, pictureWidth, pictureHeight;
    double left, right, bottom, ruleRight;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class ReportHeaderLayoutTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ReportHeaderLayoutTest, PictureCentredBetweenTheMarginsWithTheRuleBelow) {
    const HeaderCase& c = GetParam();
    const ReportHeaderLayout layout = mFctReportHeaderLayout(
        c.pageWidth, c.rightMargin, c.topMargin, c.pictureWidth, c.pictureHeight);
    EXPECT_DOUBLE_EQ(layout.pictureLeft, c.left);
    EXPECT_DOUBLE_EQ(layout.pictureRight, c.right);
    EXPECT_DOUBLE_EQ(layout.pictureTop, c.topMargin);
    EXPECT_DOUBLE_EQ(layout.pictureBottom, c.bottom);
    // 50 twips left of the text margin 1650, 100 twips below the picture.
    EXPECT_DOUBLE_EQ(layout.ruleLeft, 1600.0);
    EXPECT_DOUBLE_EQ(layout.ruleRight, c.ruleRight);
    EXPECT_DOUBLE_EQ(layout.ruleY, c.bottom + 100.0);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ReportHeaderLayoutTest,
    ::testing::Values(
        // Letter: 12240 - 720 - 1440 = 10080, half 5040; X1 = 720 + 5040 - 4320 / 2 = 3600,
        // X2 = 3600 + 4320 = 7920; Y2 = 1440 + 1080 = 2520; rule to 12240 - 1440 + 50 = 10850.
        HeaderCase{"Letter", 12240, 1440, 1440, 4320, 1080, 3600, 7920, 2520, 10850},
        // The width between the margins is rounded first: 11906.5 - 720 - 1440.4 = 9746.1 ->
        // 9746, half 4873; X1 = 720 + 4873 - 1001 / 2 = 5092.5, X2 = 6093.5; Y2 = 1000 + 500;
        // rule to 11906.5 - 1440.4 + 50 = 10516.1.
        HeaderCase{"RoundedWidth", 11906.5, 1440.4, 1000, 1001, 500, 5092.5, 6093.5, 1500,
                   10516.1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
