// What the graphs and the report's pictures of an axis show, read from the axis alone: the
// time graphs as its S-curve and its "Include Motor Inertia" stand, the torque/speed graph from
// the families of its access methods.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/graphs/GraphPictures.h"
#include "tests/sizing/catalog/SearchTesting.h"

namespace {

using catalog_testing::CatalogTest;

std::vector<double> xs(const GraphLine& line) {
    std::vector<double> values;
    for (const GraphPoint& point : line.points) values.push_back(point.x);
    return values;
}

std::vector<double> ys(const GraphLine& line) {
    std::vector<double> values;
    for (const GraphPoint& point : line.points) values.push_back(point.y);
    return values;
}

// The first points of the line, (x, y), within 1e-9.
void expectStartsWith(const GraphLine& line, const std::vector<GraphPoint>& expected) {
    ASSERT_GE(line.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(line.points[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(line.points[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

// The sample application's X table (CS-60-04 on its 48 V drive, a leadscrew axis without the
// S-curve) in metric units over the sample catalog: the load moves in m/s, torques are in N·m,
// speeds in rpm.
class GraphPicturesTest : public CatalogTest {
  protected:
    GraphPicturesTest() {
        openCatalogs({"SampleMotors.UDB"});
        gnUnitSystem = 1;
        EXPECT_TRUE(mbFctReadApplicationFile(programFile("Demo.Dat")));
        bool sCurve = true;
        mnFctGetJerkLimitation(kTable, sCurve);
        EXPECT_FALSE(sCurve);
        EXPECT_TRUE(axisIncludesMotorInertia(kTable));
    }

    static constexpr int kTable = 1;
};

// The table's move: to 0.5 m/s (3000 rpm at the motor) in 0.1 s, held to 0.6 s, to rest at
// 0.7 s, then at rest to 1.1 s; in blue, under the profile's units.
TEST_F(GraphPicturesTest, TheVelocityPictureIsTheMoveAtTheLoad) {
    const GraphPicture picture = reportGraphPicture(kTable, kVelocityGraphPicture);
    EXPECT_TRUE(picture.title.empty());
    EXPECT_EQ(picture.leftTitle, profileVelocityUnitText(kTable));
    EXPECT_EQ(picture.bottomTitle, profileTimeUnitText(kTable));
    ASSERT_TRUE(picture.yRange.has_value());
    EXPECT_NEAR(picture.yRange->minimum, 0.0, 1e-12);
    EXPECT_NEAR(picture.yRange->maximum, 0.5, 1e-9);
    ASSERT_EQ(picture.lines.size(), 1u);
    EXPECT_EQ(picture.lines[0].colour, 9);
    EXPECT_TRUE(picture.lines[0].legend.empty());
    expectStartsWith(picture.lines[0], {{0, 0}, {0.1, 0.5}, {0.6, 0.5}, {0.7, 0}, {1.1, 0}});
}

// The stepped torque picture counts the rotor's inertia as the axis chose. The first segment
// needs 0.596432 N·m for the load (the report's Peak Torque of the load data); the rotor's
// 0.29 kg·cm² adds 0.29e-4 x (3000 x 2π / 60) / 0.1 = 0.0911062 N·m, 0.687538 N·m in all. At
// constant speed the rotor adds nothing: 0.410614 N·m either way.
TEST_F(GraphPicturesTest, TheSteppedTorquePictureCountsTheMotorInertiaAsTheAxisChose) {
    const GraphPicture with = reportGraphPicture(kTable, kTorqueGraphPicture);
    EXPECT_EQ(with.leftTitle, msFctGetUnitText(kUnitNewtonMetre));
    ASSERT_EQ(with.lines.size(), 1u);
    EXPECT_EQ(with.lines[0].colour, 2);
    ASSERT_GE(with.lines[0].points.size(), 4u);
    EXPECT_NEAR(ys(with.lines[0])[0], 0.687538, 1e-5 * 0.687538);
    EXPECT_NEAR(ys(with.lines[0])[2], 0.410614, 1e-5 * 0.410614);
    EXPECT_NEAR(with.yRange->maximum, 0.687538, 1e-5 * 0.687538);

    setAxisIncludesMotorInertia(kTable, false);
    const GraphPicture without = reportGraphPicture(kTable, kTorqueGraphPicture);
    ASSERT_GE(without.lines[0].points.size(), 4u);
    EXPECT_NEAR(ys(without.lines[0])[0], 0.596432, 1e-5 * 0.596432);
    EXPECT_NEAR(ys(without.lines[0])[2], 0.410614, 1e-5 * 0.410614);
    EXPECT_EQ(xs(without.lines[0]), xs(with.lines[0]));
}

// With the S-curve on, both time pictures follow it, and the torques along it count the rotor
// whatever the axis chose for the stepped graph.
TEST_F(GraphPicturesTest, WithTheSCurveTheTorquesAlongItCountTheMotorInertia) {
    mSubStoreJerkLimitation(kTable, 50, true);
    setAxisIncludesMotorInertia(kTable, false);
    const GraphPicture torque = reportGraphPicture(kTable, kTorqueGraphPicture);
    ASSERT_EQ(torque.lines.size(), 1u);
    EXPECT_EQ(torque.lines[0].colour, 2);
    const ProfileGraphData withRotor = axisJerkLimitedTorqueGraphData(kTable, true);
    ASSERT_FALSE(withRotor.points.empty());
    EXPECT_EQ(ys(torque.lines[0]), ys(profileGraphPicture(withRotor, 2).lines[0]));
    EXPECT_NE(ys(torque.lines[0]),
              ys(profileGraphPicture(axisJerkLimitedTorqueGraphData(kTable, false), 2).lines[0]));

    // Along the S-curve the velocity ramps in more pieces than the stepped profile's one per
    // segment, and still peaks at 0.5 m/s.
    const GraphPicture velocity = reportGraphPicture(kTable, kVelocityGraphPicture);
    const GraphPicture stepped = axisTimeGraphPicture(kTable, true, false);
    EXPECT_EQ(velocity.lines[0].points.size(),
              axisTimeGraphPicture(kTable, true, true).lines[0].points.size());
    EXPECT_NE(velocity.lines[0].points.size(), stepped.lines[0].points.size());
    EXPECT_NEAR(velocity.yRange->maximum, 0.5, 1e-9);
}

// The torque/speed picture is drawn with the safety factor, torque over speed, both curves and
// a legend whose envelope entries carry their figures on a second line; the motor's curves come
// from the families the axis searches. In CS Compact Servo the catalog holds CS-60-04's peak
// curve (3.8 N·m to 1600 rpm, 3.23 at 2400 ...); without that family the picture draws the
// flat line of the motor record: 3.8 N·m from 0 to its 4000 rpm.
TEST_F(GraphPicturesTest, TheTorqueSpeedPictureTakesTheAxissAccessFamiliesAndItsLegend) {
    setAxisAccessFamilies(kTable, {{"Sample Arcturus Motion", "AX Servo"}});
    GraphPicture picture = reportGraphPicture(kTable, kPerformanceGraphPicture);
    EXPECT_EQ(picture.title, "CS-60-04");
    EXPECT_EQ(picture.leftTitle, msFctGetUnitText(kUnitNewtonMetre));
    EXPECT_EQ(picture.bottomTitle, msFctGetUnitText(kUnitRevPerMinute));
    ASSERT_EQ(picture.lines.size(), 4u);
    ASSERT_EQ(picture.lines[0].points.size(), 4u);
    expectStartsWith(picture.lines[0], {{0, 3.8}, {4000, 3.8}, {4000, 0}, {4000, 0}});

    setAxisAccessFamilies(kTable, {{"Sample Corvid Electric", "CS Compact Servo"}});
    picture = reportGraphPicture(kTable, kPerformanceGraphPicture);
    ASSERT_EQ(picture.lines.size(), 4u);
    ASSERT_EQ(picture.lines[0].points.size(), 6u);
    expectStartsWith(picture.lines[0],
                     {{0, 3.8}, {1600, 3.8}, {2400, 3.23}, {3200, 2.09}, {4000, 1.14}, {4000, 0}});

    PerformanceGraphOptions options;
    const PerformanceGraph graph = buildPerformanceGraph(
        kTable, {{"SampleMotors.UDB", "Sample Corvid Electric", "CS Compact Servo"}}, options);
    ASSERT_TRUE(graph.hasData);
    ASSERT_EQ(graph.sets.size(), 4u);
    EXPECT_EQ(picture.yRange->minimum, graph.yMinimum);
    EXPECT_EQ(picture.yRange->maximum, graph.yMaximum);
    EXPECT_EQ(picture.xLabelSpacing, graph.labelEvery);
    const int colours[] = {1, 2, 12, 10};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(picture.lines[i].colour, colours[i]) << i;
        EXPECT_EQ(ys(picture.lines[i]).size(), graph.sets[i].points.size()) << i;
    }
    EXPECT_EQ(picture.lines[0].legend, msFctResText(414));
    EXPECT_EQ(picture.lines[2].legend, msFctResText(416) + "\n" + graph.sets[2].detail);
    EXPECT_EQ(picture.lines[3].legend, msFctResText(417) + "\n" + graph.sets[3].detail);

    // The graphs window draws the same lines with its legend in a panel of its own.
    for (const GraphLine& line : performanceGraphPicture(graph, false).lines)
        EXPECT_TRUE(line.legend.empty());
}

TEST_F(GraphPicturesTest, AKindTheReportDoesNotHaveIsAnEmptyPicture) {
    const GraphPicture picture = reportGraphPicture(kTable, kReportGraphPictures);
    EXPECT_TRUE(picture.lines.empty());
    EXPECT_TRUE(picture.title.empty());
    EXPECT_FALSE(picture.yRange.has_value());
}

// A graph without a time or without a value other than 0 has no range of its own: its axis
// spans the points, which the step torque graph sets all the same.
TEST(ProfileGraphPicture, WithoutARangeTheAxisSpansThePoints) {
    const ProfileGraphData data = stepTorqueGraphData({0, 0}, {0, 0}, 2, "N·m", "s");
    ASSERT_FALSE(data.hasRange);
    const GraphPicture picture = profileGraphPicture(data, 4);
    EXPECT_FALSE(picture.yRange.has_value());
    EXPECT_EQ(picture.leftTitle, "N·m");
    EXPECT_EQ(picture.bottomTitle, "s");
    EXPECT_EQ(picture.xLabelSpacing, data.labelEvery);
    ASSERT_EQ(picture.lines.size(), 1u);
    EXPECT_EQ(picture.lines[0].colour, 4);
    expectStartsWith(picture.lines[0], {{0, 0}, {0, 0}, {0, 0}, {1, 0}});
}

}  // namespace
