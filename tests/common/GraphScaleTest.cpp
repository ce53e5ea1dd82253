// Round ticks of the graph axes and their labels.

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>
#include <vector>

#include "common/GraphScale.h"
#include "common/basEnvironment.h"

namespace {

struct ScaleCase {
    const char* name;
    double low, high;
    int maxIntervals;
    double leastStep;
    double step;
    int decimals;
    double minimum, maximum;
    std::vector<double> ticks;
};
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class RoundScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(RoundScale, TicksAtRoundValues) {
    const ScaleCase& c = GetParam();
    const GraphScale scale = mFctRoundScale(c.low, c.high, c.maxIntervals, c.leastStep);
    EXPECT_NEAR(scale.step, c.step, 1e-12 * c.step);
    EXPECT_EQ(scale.decimals, c.decimals);
    EXPECT_NEAR(scale.minimum, c.minimum, 1e-9 * c.step);
    EXPECT_NEAR(scale.maximum, c.maximum, 1e-9 * c.step);
    ASSERT_EQ(scale.ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < c.ticks.size(); ++i)
        EXPECT_NEAR(scale.ticks[i], c.ticks[i], 1e-9 * c.step) << "tick " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundScale,
    ::testing::Values(
        // 2 s in at most 10 steps: 0.2 is the least round step (2 x 10^-1).
        ScaleCase{"TwoSeconds",
                  0,
                  2,
                  10,
                  0,
                  0.2,
                  1,
                  0,
                  2,
                  {0, 0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2}},
        // 35 s: the label spacing of a long axis is int(35 / 10) = 3; 35 / 10 = 3.5 steps up
        // to 5, the next round value.
        ScaleCase{"ThirtyFiveSeconds", 0, 35, 10, 3, 5, 0, 0, 35, {0, 5, 10, 15, 20, 25, 30, 35}},
        // 250 rpm with spacing int(250 / 10) = 25: 2.5 x 10 is round already.
        ScaleCase{"TwoHundredFifty",
                  0,
                  250,
                  10,
                  25,
                  25,
                  0,
                  0,
                  250,
                  {0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250}},
        // A spacing above what the room asks for wins: 0..100 in 10 steps would be 10, the
        // spacing 12 rounds up to 20.
        ScaleCase{"SpacingWins", 0, 100, 10, 12, 20, 0, 0, 100, {0, 20, 40, 60, 80, 100}},
        // -0.05 .. 0.3 in at most 6 steps: 0.35 / 6 = 0.058 rounds up to 0.1; the axis grows
        // to -0.1 and zero is a tick.
        ScaleCase{"SpansZero", -0.05, 0.3, 6, 0, 0.1, 1, -0.1, 0.3, {-0.1, 0, 0.1, 0.2, 0.3}},
        // 0 .. 3.8: 3.8 / 8 = 0.475 rounds up to 0.5; the axis ends at the tick 4.0.
        ScaleCase{"ToTheNextTick", 0, 3.8, 8, 0, 0.5, 1, 0, 4, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4}},
        // 1 / 4 = 0.25: 2.5 x 10^-1 needs two decimals.
        ScaleCase{"TwoAndAHalf", 0, 1, 4, 0, 0.25, 2, 0, 1, {0, 0.25, 0.5, 0.75, 1}},
        // Entirely below zero: no zero tick.
        ScaleCase{"AllNegative", -3, -1, 4, 0, 0.5, 1, -3, -1, {-3, -2.5, -2, -1.5, -1}},
        // A single value 7 gets 10 % room each side, 6.3 .. 7.7; 1.4 / 5 = 0.28 rounds to 0.5.
        ScaleCase{"SingleValue", 7, 7, 5, 0, 0.5, 1, 6, 8, {6, 6.5, 7, 7.5, 8}},
        // Tiny values: 1e-5 / 5 = 2e-6, six decimals.
        ScaleCase{"Tiny", 0, 1e-5, 5, 0, 2e-6, 6, 0, 1e-5, {0, 2e-6, 4e-6, 6e-6, 8e-6, 1e-5}}),
    [](const auto& info) { return std::string(info.param.name); });

class TickLabel : public ::testing::Test {
  protected:
    TickLabel() : saved_(gsDecimalSeparator) {}
    ~TickLabel() override { gsDecimalSeparator = saved_; }

  private:
    std::string saved_;
};

TEST_F(TickLabel, APointOfTheCLibrarysLocaleNeverStandsInForTheSeparator) {
    // A program running under a locale that writes numbers with a comma.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
    gsDecimalSeparator = ".";
    EXPECT_EQ(msFctTickLabel(0.25, 2), "0.25");
    gsDecimalSeparator = ",";
    EXPECT_EQ(msFctTickLabel(0.25, 2), "0,25");
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST_F(TickLabel, WrittenWithTheScalesDecimalsAndTheProgramsSeparator) {
    gsDecimalSeparator = ".";
    EXPECT_EQ(msFctTickLabel(0.25, 2), "0.25");
    EXPECT_EQ(msFctTickLabel(25, 0), "25");
    EXPECT_EQ(msFctTickLabel(-1.5, 1), "-1.5");
    // A multiple of the step a rounding error below zero reads as zero.
    EXPECT_EQ(msFctTickLabel(-1e-17, 1), "0.0");
    gsDecimalSeparator = ",";
    EXPECT_EQ(msFctTickLabel(0.25, 2), "0,25");
    EXPECT_EQ(msFctTickLabel(2.5, 1), "2,5");
}

// ---- Labels of a whole axis ----

struct LabelCase {
    const char* name;
    double low, high;
    int maxIntervals;
    double leastStep;
    int maxCharacters;
    std::vector<std::string> labels;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class TickLabels : public TickLabel, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(TickLabels, WholeWithinTheRoomOfALabel) {
    const LabelCase& c = GetParam();
    gsDecimalSeparator = ".";
    const GraphScale scale = mFctRoundScale(c.low, c.high, c.maxIntervals, c.leastStep);
    const std::vector<std::string> labels = msFctTickLabels(scale, c.maxCharacters);
    EXPECT_EQ(labels, c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TickLabels,
    ::testing::Values(
        // A segment of 999999999999 s: steps of 1e11 s up to 1e12 s, whose 12 and 13 digits
        // exceed 8 characters; every label takes an exponent.
        LabelCase{"TwelveDigitSeconds",
                  0,
                  999999999999,
                  10,
                  0,
                  8,
                  {"0", "1e+11", "2e+11", "3e+11", "4e+11", "5e+11", "6e+11", "7e+11", "8e+11",
                   "9e+11", "1e+12"}},
        // 1.2e12 / 6 = 2e11: a tick between powers of ten keeps the step's digit.
        LabelCase{"BetweenPowersOfTen",
                  0,
                  1.2e12,
                  6,
                  0,
                  8,
                  {"0", "2e+11", "4e+11", "6e+11", "8e+11", "1e+12", "1.2e+12"}},
        // 1e12 / 4 = 2.5e11 needs a digit more than its power of ten.
        LabelCase{"TwoAndAHalfTimesAPower",
                  0,
                  1e12,
                  4,
                  0,
                  8,
                  {"0", "2.5e+11", "5e+11", "7.5e+11", "1e+12"}},
        LabelCase{
            "BothSidesOfZero", -2e9, 2e9, 4, 0, 8, {"-2e+09", "-1e+09", "0", "1e+09", "2e+09"}},
        // Nine decimals ("0.000000002") do not fit either.
        LabelCase{
            "TinySteps", 0, 1e-8, 5, 0, 8, {"0", "2e-09", "4e-09", "6e-09", "8e-09", "1e-08"}},
        // Labels that fit stay as they are: 8 digits in 8 characters, and a usual time axis.
        LabelCase{"EightDigitsFit",
                  0,
                  1e7,
                  5,
                  0,
                  8,
                  {"0", "2000000", "4000000", "6000000", "8000000", "10000000"}},
        LabelCase{
            "ThirtyFiveSeconds", 0, 35, 10, 3, 8, {"0", "5", "10", "15", "20", "25", "30", "35"}},
        LabelCase{"Decimals", 0, 0.6, 3, 0, 8, {"0.0", "0.2", "0.4", "0.6"}},
        // Too little room even for "0.5": an exponent ("5e-01") would take more.
        LabelCase{"NoExponentWhereItIsLonger", 0, 1, 2, 0, 2, {"0.0", "0.5", "1.0"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TickLabel, AnExponentLabelTakesTheProgramsSeparator) {
    gsDecimalSeparator = ",";
    EXPECT_EQ(msFctTickLabels(mFctRoundScale(0, 1e12, 4, 0), 8),
              (std::vector<std::string>{"0", "2,5e+11", "5e+11", "7,5e+11", "1e+12"}));
}

}  // namespace
