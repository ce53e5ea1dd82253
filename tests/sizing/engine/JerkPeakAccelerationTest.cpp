#include <gtest/gtest.h>

#include <ostream>

#include "sizing/engine/basJerkLimitation.h"

namespace {

struct PeakCase {
    const char* name;
    SolvedSegment segment;  // acceleration signed by whether the speed grows
    double share;
    double peak;
};

void PrintTo(const PeakCase& c, std::ostream* os) { *os << c.name; }

class JerkPeak : public ::testing::TestWithParam<PeakCase> {};

// With a share f of the duration in the ramps the middle of the S-curve accelerates at
// 2 a / (2 - f): 4/3 a for 50 %. A move in the negative direction has the peak of its mirror
// image, signed like its solved acceleration.
TEST_P(JerkPeak, IsThePeakOfTheMirrorImage) {
    EXPECT_NEAR(jerkLimitedPeakAcceleration(GetParam().segment, GetParam().share), GetParam().peak,
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, JerkPeak,
    ::testing::Values(PeakCase{"RisingForward", {0, 10, 1, 10, 5}, 50, 40.0 / 3},
                      PeakCase{"FallingForward", {10, 0, 1, -10, 5}, 50, -40.0 / 3},
                      PeakCase{"RisingBackward", {0, -10, 1, 10, -5}, 50, 40.0 / 3},
                      PeakCase{"FallingBackward", {-10, 0, 1, -10, -5}, 50, -40.0 / 3},
                      PeakCase{"ConstantVelocity", {-10, -10, 1, 0, -10}, 50, 0},
                      PeakCase{"NoJerkLimitation", {-10, 0, 1, -10, -5}, 0, -10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
