#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "sizing/engine/basVelocityProfile.h"

namespace segment_solver_test {

namespace {

// Velocities, durations and accelerations here are exact binary fractions or small integers;
// the formulas then round at most in the last place.
constexpr double kRelative = 1e-12;

void expectNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, kRelative * (1 + std::fabs(expected))) << what;
}

struct KinematicsCase {
    int formula;
    double x, y, z;
    double expected;
    const char* why;
};

void PrintTo(const KinematicsCase& c, std::ostream* os) {
    *os << "formula " << c.formula << " (" << c.x << ", " << c.y << ", " << c.z << "): " << c.why;
}

class Kinematics : public ::testing::TestWithParam<KinematicsCase> {};

TEST_P(Kinematics, Formula) {
    const KinematicsCase& c = GetParam();
    expectNear(mnFctKinematics(c.formula, c.x, c.y, c.z), c.expected, c.why);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Kinematics,
    ::testing::Values(KinematicsCase{1, 0, 100, 2, 50, "a = (100 - 0) / 2"},
                      KinematicsCase{1, 0, 100, 0, 0, "a with zero duration is 0"},
                      KinematicsCase{2, 20, 100, 2, 120, "d = ((100 - 20) / 2 + 20) x 2"},
                      KinematicsCase{3, 10, 2, 5, 20, "v1 = 10 + 5 x 2"},
                      KinematicsCase{4, 10, 2, 5, 30, "d = 10 x 2 + 5 x 4 / 2"},
                      KinematicsCase{5, 0, 100, 50, 2, "t = 100 / 50"},
                      KinematicsCase{5, 0, 100, 0, 0, "t with zero acceleration is 0"},
                      KinematicsCase{6, 0, 100, 100, 2, "t = 100 / 50"},
                      KinematicsCase{6, 10, -10, 5, 0, "t with zero mean velocity is 0"},
                      KinematicsCase{7, 0, 2, 100, 100, "v1 = 2 x 100 / 2 - 0"},
                      KinematicsCase{7, 0, 0, 100, 0, "v1 with zero duration is 0"},
                      KinematicsCase{8, 1, 2, 3, 0, "unknown formula"},
                      KinematicsCase{0, 1, 2, 3, 0, "unknown formula"}));

// Five values in column order: v0, v1, duration, acceleration, distance.
struct Values {
    double v0, v1, t, a, d;
};

struct SolverCase {
    const char* name;
    Values in;
    bool keepSign;
    Values out;
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

class SegmentSolver : public ::testing::TestWithParam<SolverCase> {};

TEST_P(SegmentSolver, CompletesTheSegment) {
    const SolverCase& c = GetParam();
    Values v = c.in;
    mSubSolveSegment(v.v0, v.v1, v.t, v.a, v.d, c.keepSign);
    expectNear(v.v0, c.out.v0, "initial velocity");
    expectNear(v.v1, c.out.v1, "final velocity");
    expectNear(v.t, c.out.t, "duration");
    expectNear(v.a, c.out.a, "acceleration");
    expectNear(v.d, c.out.d, "distance");
    EXPECT_TRUE(std::isfinite(v.t) && std::isfinite(v.a) && std::isfinite(v.d));
}

// Every expected value follows from the constant-acceleration formulas by hand:
// a = (v1 - v0) / t, d = (v0 + v1) / 2 x t, v1 = v0 + a t, d = v0 t + a t^2 / 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, SegmentSolver,
    ::testing::Values(
        // Rule 1: velocities and duration.
        SolverCase{"r1 accelerate 0 to 100 in 2", {0, 100, 2, 0, 0}, false, {0, 100, 2, 50, 100}},
        SolverCase{"r1 replaces entered a and d", {0, 100, 2, 7, 3}, false, {0, 100, 2, 50, 100}},
        SolverCase{
            "r1 final velocity 0 decelerates", {100, 0, 2, 0, 0}, false, {100, 0, 2, -50, 100}},
        SolverCase{"r1 negative direction rising reports +",
                   {0, -100, 2, 0, 0},
                   false,
                   {0, -100, 2, 50, -100}},
        SolverCase{"r1 negative direction rising signed",
                   {0, -100, 2, 0, 0},
                   true,
                   {0, -100, 2, -50, -100}},
        SolverCase{"r1 negative direction falling reports -",
                   {-100, 0, 2, 0, 0},
                   false,
                   {-100, 0, 2, -50, -100}},
        SolverCase{"r1 negative direction falling signed",
                   {-100, 0, 2, 0, 0},
                   true,
                   {-100, 0, 2, 50, -100}},
        SolverCase{"r1 from 20 to 100 in 2", {20, 100, 2, 0, 0}, false, {20, 100, 2, 40, 120}},
        // Rule 2: constant velocity for a time.
        SolverCase{"r2 entered a becomes 0", {100, 100, 2, 7, 0}, false, {100, 100, 2, 0, 200}},
        SolverCase{"r2 negative direction", {-100, -100, 2, 0, 0}, false, {-100, -100, 2, 0, -200}},
        // Rule 3: duration and acceleration from standstill.
        SolverCase{"r3 0 + 50 x 2", {0, 0, 2, 50, 0}, false, {0, 100, 2, 50, 100}},
        SolverCase{"r3 negative a reports +", {0, 0, 1, -2, 0}, false, {0, -2, 1, 2, -1}},
        SolverCase{"r3 negative a signed", {0, 0, 1, -2, 0}, true, {0, -2, 1, -2, -1}},
        SolverCase{"r3 entered distance replaced", {0, 0, 2, 50, 7}, false, {0, 100, 2, 50, 100}},
        // Rule 4: acceleration and distance; the distance is kept as entered.
        SolverCase{"r4 t = 100 / 50, d stays 80", {0, 100, 0, 50, 80}, false, {0, 100, 2, 50, 80}},
        SolverCase{
            "r4 decelerating, signed a", {100, 0, 0, -50, 100}, false, {100, 0, 2, -50, 100}},
        // A deceleration entered by its magnitude: t = |(0 - 100) / 50| = 2.
        SolverCase{
            "r4 decelerating, magnitude a", {100, 0, 0, 50, 100}, false, {100, 0, 2, -50, 100}},
        // A negative-direction start entered with the + the table reports: t = |-100 / 50|.
        SolverCase{"r4 negative direction", {0, -100, 0, 50, -100}, false, {0, -100, 2, 50, -100}},
        // Rule 5: distance only; t = d / mean velocity, then a.
        SolverCase{"r5 t = 100 / 50", {0, 100, 0, 0, 100}, false, {0, 100, 2, 50, 100}},
        SolverCase{"r5 decelerating", {100, 0, 0, 0, 100}, false, {100, 0, 2, -50, 100}},
        SolverCase{"r5 negative direction, signed distance",
                   {0, -100, 0, 0, -100},
                   false,
                   {0, -100, 2, 50, -100}},
        SolverCase{"r5 negative direction, distance by magnitude",
                   {0, -100, 0, 0, 100},
                   false,
                   {0, -100, 2, 50, 100}},
        SolverCase{
            "r5 zero mean velocity is guarded", {10, -10, 0, 0, 5}, false, {10, -10, 0, 0, 5}},
        // Rule 6: constant velocity over a distance.
        SolverCase{"r6 t = 300 / 100", {100, 100, 0, 0, 300}, false, {100, 100, 3, 0, 300}},
        SolverCase{"r6 entered a becomes 0", {100, 100, 0, 7, 300}, false, {100, 100, 3, 0, 300}},
        SolverCase{
            "r6 negative direction", {-100, -100, 0, 0, 300}, false, {-100, -100, 3, 0, 300}},
        // Rule 7: distance and duration from standstill.
        SolverCase{"r7 v1 = 2 x 100 / 2", {0, 0, 2, 0, 100}, false, {0, 100, 2, 50, 100}},
        SolverCase{"r7 negative distance", {0, 0, 2, 0, -100}, false, {0, -100, 2, 50, -100}},
        // Rule 8: velocities and acceleration.
        SolverCase{"r8 t = 100 / 50, d", {0, 100, 0, 50, 0}, false, {0, 100, 2, 50, 100}},
        SolverCase{"r8 decelerating", {100, 0, 0, -50, 0}, false, {100, 0, 2, -50, 100}},
        SolverCase{"r8 negative direction", {0, -100, 0, 50, 0}, false, {0, -100, 2, 50, -100}},
        SolverCase{
            "r8 negative direction signed", {0, -100, 0, -50, 0}, true, {0, -100, 2, -50, -100}},
        // Rule 9: nothing to complete.
        SolverCase{"r9 dwell", {0, 0, 1, 0, 0}, false, {0, 0, 1, 0, 0}},
        SolverCase{"r9 empty", {0, 0, 0, 0, 0}, false, {0, 0, 0, 0, 0}},
        SolverCase{"r9 only acceleration made positive", {0, 0, 0, -3, 0}, false, {0, 0, 0, 3, 0}},
        SolverCase{"r9 only velocities", {100, 100, 0, 0, 0}, false, {100, 100, 0, 0, 0}}));

}  // namespace

}  // namespace segment_solver_test
