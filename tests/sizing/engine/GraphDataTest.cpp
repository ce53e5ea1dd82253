#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basJerkLimitation.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "tests/sizing/engine/LeadscrewAxisForTests.h"
#include "tests/sizing/engine/RotaryAxisForTests.h"
#include "tests/sizing/engine/ShippedAxisTest.h"

namespace graph_data_test {

namespace {

using rotary_axis::buildRotaryAxis;
using rotary_axis::kAxis;

constexpr int kAbsent = 1;
constexpr double kPi = 3.14159265358979;
// The load's 0.01 kg m² through the 4:1 gearbox.
constexpr double kMotorInertia = 0.01 / 16;
// Accelerate 0 to 600 rpm (10 rev/s) in 0.5 s, run 1 s, decelerate in 0.5 s: 20 rev/s² at the
// load, 80 rev/s² at the motor; 2 pi x 6.25e-4 x 80 = 0.314159 N m.
constexpr double kAccelerationTorque = 2 * kPi * kMotorInertia * 80;
const std::initializer_list<rotary_axis::Entry> kThreeSegments = {
    {0, 600, 0.5}, {600, 600, 1}, {600, 0, 0.5}};

// Values are products of a few exact entries; the S-curve records add 50 steps each.
double near(double expected) { return 1e-9 * std::fabs(expected) + 1e-12; }

struct Record {
    double v0, v1, duration, acceleration, distance;
};

Record recordAt(const std::vector<double>& points, int r) {
    const auto at = static_cast<std::size_t>(r) * 5;
    return {points[at], points[at + 1], points[at + 2], points[at + 3], points[at + 4]};
}

class GraphData : public engine_testing::ShippedAxisTest {
  protected:
    static std::vector<double> points(bool basic, bool motorSide) {
        std::vector<double> p;
        mSubGetVelocityGraphData(kAxis, p, basic, motorSide);
        return p;
    }
    struct Torques {
        std::vector<double> torque;
        std::vector<double> duration;
        int unit = -1;
    };
    static Torques torques() {
        Torques t;
        mSubGetTorqueGraphData(kAxis, t.torque, t.duration, t.unit, false);
        return t;
    }
};

TEST_F(GraphData, WithoutJerkOneRecordPerSegment) {
    buildRotaryAxis(kThreeSegments);
    mSubCalculateAxis(kAxis);
    const std::vector<double> motor = points(true, true);
    ASSERT_EQ(pointRecordCount(motor), 3);
    ASSERT_EQ(motor.size(), 15u);  // three records, nothing after them
    const Record up = recordAt(motor, 0);
    EXPECT_EQ(up.v0, 0);
    EXPECT_NEAR(up.v1, 40, near(40));  // rev/s at the motor
    EXPECT_EQ(up.duration, 0.5);
    EXPECT_NEAR(up.acceleration, 80, near(80));
    EXPECT_NEAR(up.distance, 10, near(10));  // revolutions of the motor
    const Record down = recordAt(motor, 2);
    EXPECT_NEAR(down.acceleration, -80, near(80));  // signed as the velocity change

    // At the load in the profile's own units: rpm, s, rpm/s, revolutions.
    const Record entered = recordAt(points(false, true), 0);
    EXPECT_EQ(entered.v0, 0);
    EXPECT_NEAR(entered.v1, 600, near(600));
    EXPECT_NEAR(entered.acceleration, 1200, near(1200));
    EXPECT_NEAR(entered.distance, 2.5, near(2.5));

    const Torques t = torques();
    EXPECT_EQ(t.unit, 55);
    ASSERT_EQ(t.torque.size(), 3u);
    EXPECT_NEAR(t.torque[0], kAccelerationTorque, near(kAccelerationTorque));
    EXPECT_EQ(t.torque[1], 0);
    EXPECT_NEAR(t.torque[2], -kAccelerationTorque, near(kAccelerationTorque));
    EXPECT_EQ(t.duration, (std::vector<double>{0.5, 1, 0.5}));
}

// A jerk share of 50 %: each ramp becomes 50 rising steps, a middle record over half the ramp
// time at 4/3 of the acceleration, and 50 falling steps.
TEST_F(GraphData, WithJerkEachRampBecomesAnSCurve) {
    buildRotaryAxis(kThreeSegments);
    mSubStoreJerkLimitation(kAxis, 50, true);
    mSubCalculateAxis(kAxis);
    const std::vector<double> motor = points(true, true);
    ASSERT_EQ(pointRecordCount(motor), 203);
    const Record middle = recordAt(motor, 50);
    EXPECT_NEAR(middle.duration, 0.25, near(0.25));
    EXPECT_NEAR(middle.acceleration, 80 * 4.0 / 3, near(80));
    // The first ramp ends at 10/6 rev/s at the load, the middle record at 500 rpm.
    EXPECT_NEAR(recordAt(motor, 49).v1, 40.0 / 6, 1e-9);
    EXPECT_NEAR(recordAt(points(false, true), 50).v1, 500, 1e-9);
    EXPECT_NEAR(recordAt(motor, 101).v0, 40, 1e-9);
    EXPECT_NEAR(recordAt(motor, 202).v1, 0, 1e-9);

    const Torques t = torques();
    ASSERT_EQ(t.torque.size(), 203u);
    EXPECT_NEAR(t.torque[50], kAccelerationTorque * 4 / 3, near(kAccelerationTorque));
    EXPECT_NEAR(t.torque[101], 0, 1e-12);
    EXPECT_NEAR(t.torque[152], -kAccelerationTorque * 4 / 3, near(kAccelerationTorque));
    EXPECT_NEAR(std::accumulate(t.duration.begin(), t.duration.end(), 0.0), 2, 1e-12);
}

TEST_F(GraphData, RecordsFindTheirSegmentAndJerkShare) {
    buildRotaryAxis(kThreeSegments);
    mSubStoreJerkLimitation(kAxis, 50, true);
    std::vector<double> jerks;
    mnFctGetSegmentJerks(kAxis, jerks);
    struct Expected {
        int record;
        int segment;
        double share;
    };
    // Trailing empty segments of the 25 count one record each.
    for (const Expected& e :
         {Expected{0, 0, 50}, Expected{100, 0, 50}, Expected{101, 1, 0}, Expected{102, 2, 50},
          Expected{202, 2, 50}, Expected{203, 3, 0}, Expected{224, 24, 0}, Expected{225, -1, 0}}) {
        EXPECT_EQ(mnFctGetSegmentOfGraphPoint(kAxis, e.record, jerks), e.segment) << e.record;
        EXPECT_EQ(mnFctGetJerkAtGraphPoint(e.record, jerks), e.share) << e.record;
    }
    EXPECT_EQ(mnFctGetSegmentOfGraphPoint(kAbsent, 5, jerks), 0);
    // A share of 100 % leaves out the middle record.
    mSubStoreJerkLimitation(kAxis, 100, true);
    mnFctGetSegmentJerks(kAxis, jerks);
    EXPECT_EQ(mnFctGetSegmentOfGraphPoint(kAxis, 99, jerks), 0);
    EXPECT_EQ(mnFctGetSegmentOfGraphPoint(kAxis, 100, jerks), 1);
    EXPECT_EQ(mnFctGetJerkAtGraphPoint(0, {}), 0);
}

// 600 to -600 rpm in 2 s: two records of 1 s that meet at standstill.
TEST_F(GraphData, SegmentThatReversesIsSplitAtStandstill) {
    buildRotaryAxis({{600, -600, 2}});
    const std::vector<double> load = points(true, false);
    ASSERT_EQ(pointRecordCount(load), 2);
    const Record first = recordAt(load, 0);
    const Record second = recordAt(load, 1);
    EXPECT_NEAR(first.v0, 10, near(10));
    EXPECT_EQ(first.v1, 0);
    EXPECT_NEAR(first.duration, 1, near(1));
    EXPECT_NEAR(first.acceleration, -10, near(10));
    EXPECT_EQ(first.distance, 0);
    EXPECT_EQ(second.v0, 0);
    EXPECT_NEAR(second.v1, -10, near(10));
    EXPECT_NEAR(second.duration, 1, near(1));
    EXPECT_NEAR(second.acceleration, -10, near(10));
    EXPECT_EQ(second.distance, 0);
}

// Without jerk limitation every record is its segment, and its torque is the segment torque the
// motor is sized by, in either direction of motion and with gravity along it.
TEST_F(GraphData, RecordTorquesEqualTheSegmentTorques) {
    buildRotaryAxis({{0, -600, 0.5}, {-600, -600, 1}, {-600, 0, 0.5}, {0, 0, 1}});
    const auto compare = [] {
        std::vector<double> segments;
        int unit = -1;
        double speed = 0;
        mnFctGetMotorTorqueProfile(kAxis, segments, unit, speed, false, false, false);
        const Torques t = torques();
        ASSERT_EQ(t.torque.size(), segments.size());
        for (std::size_t i = 0; i < segments.size(); ++i)
            EXPECT_NEAR(t.torque[i], segments[i], 1e-12) << "segment " << i;
    };
    compare();
    EXPECT_NEAR(torques().torque[0], kAccelerationTorque, near(kAccelerationTorque));

    mSubClearAllAxes();
    leadscrew_axis::build(kAxis, 90);
    compare();
}

TEST_F(GraphData, AxisThatFailsItsCheckHasNoPoints) {
    buildRotaryAxis(kThreeSegments);
    mSubSetMechanismParameterValue(kAxis, 0, 2, 0);  // the required ratio
    std::vector<double> torque = {1};
    std::vector<double> duration = {1};
    int unit = 77;
    mSubGetTorqueGraphData(kAxis, torque, duration, unit, false);
    EXPECT_TRUE(torque.empty());
    EXPECT_TRUE(duration.empty());
    EXPECT_EQ(unit, 77);
    std::vector<double> p = {1, 2, 3};
    mSubGetVelocityGraphData(kAbsent, p, true, true);
    EXPECT_TRUE(p.empty());
}

}  // namespace

}  // namespace graph_data_test
