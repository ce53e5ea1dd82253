// The velocity profile window driven as a user drives it: keys into the tables, the tools, the
// S-curve box; what it shows is read from its cells and from its graphs' points.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "platform/Seams.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/ui/frame/AxisNotifier.h"
#include "sizing/ui/frame/basScreenControl.h"
#include "sizing/ui/select/frmSelect.h"
#include "tests/sizing/ui/NumberEntry.h"
#include "tests/sizing/ui/profile/ProfileWindowFixture.h"
#include "tests/support/ui/Screenshots.h"

namespace {

using profile_testing::buildLeadscrewAxis;
using profile_testing::buildRotaryAxis;
using profile_testing::ProfileWindowTest;

constexpr double kPi = 3.14159265358979;
// The rotary test axis's 6.25e-4 kg m² at the motor.
constexpr double kMotorInertia = 0.01 / 16;

double number(const QString& text) { return mnFctLocaleVal(text.toStdString()); }

// The step points the engine's torques and solved durations give for the axis's segments.
std::vector<QPointF> engineStepTorque(int axis, bool withMotor) {
    std::vector<double> torques;
    int unit = -1;
    double speed = 0;
    mnFctGetMotorTorqueProfile(axis, torques, unit, speed, false, false, withMotor);
    std::vector<double> solved;
    mSubGetSolvedSegments(axis, -1, solved, false, false);
    std::vector<QPointF> expected;
    double x = 0;
    for (int i = 0; i < mnFctGetSegmentCount(axis); ++i) {
        const double torque = i < static_cast<int>(torques.size()) ? torques[i] : 0;
        expected.emplace_back(x, torque);
        x += solvedSegment(solved, i).duration;
        expected.emplace_back(x, torque);
    }
    return expected;
}

void expectSamePoints(const std::vector<QPointF>& shown, const std::vector<QPointF>& expected) {
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(shown[i].x(), expected[i].x(), 1e-9) << "point " << i;
        EXPECT_NEAR(shown[i].y(), expected[i].y(), 1e-9 * (1 + std::fabs(expected[i].y())))
            << "point " << i;
    }
}

double largestValue(const std::vector<QPointF>& points) {
    double largest = 0;
    for (const QPointF& p : points) largest = std::max(largest, p.y());
    return largest;
}

void chooseProfileMode(QComboBox& combo, int index) {
    while (combo.currentIndex() < index) QTest::keyClick(&combo, Qt::Key_Down);
    while (combo.currentIndex() > index) QTest::keyClick(&combo, Qt::Key_Up);
}

TEST_F(ProfileWindowTest, TrapezoidalQuickSetupFillsTheSegmentsAndBothGraphs) {
    buildRotaryAxis(1);
    open(1);
    chooseProfileMode(*find<QComboBox>("cboProfileMode"), 1);
    EXPECT_EQ(mnFctGetQuickSetupMode(1), kTrapezoidal);
    EXPECT_EQ(cell("vsfQuickSetup", 5, 0).toStdString(), msFctResText(148));  // dwell row

    // 10 revolutions in 1 s with 0.2 s ramps; the deceleration takes the acceleration's time.
    ASSERT_TRUE(enter("vsfQuickSetup", 1, 1, "1"));
    ASSERT_TRUE(enter("vsfQuickSetup", 2, 1, "10"));
    ASSERT_TRUE(enter("vsfQuickSetup", 3, 1, "0.2"));
    EXPECT_EQ(cell("vsfQuickSetup", 4, 1), "0.2");
    // Peak velocity 10 rev / (1 s - 0.2 s) = 12.5 rev/s = 750 rpm, solved silently.
    EXPECT_EQ(cell("vsfQuickSetup", 0, 3), "rpm");
    EXPECT_NEAR(number(cell("vsfQuickSetup", 0, 2)), 750, 1e-9);
    EXPECT_TRUE(messages.shown().empty());

    find<QPushButton>("vseTransfer")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.shown().empty());
    // Ramp up, run, ramp down: rows of segment s start at 7s.
    EXPECT_EQ(cell("vsfVelProfile", 1, 2), "750");
    EXPECT_EQ(cell("vsfVelProfile", 2, 2), "0.2");
    EXPECT_EQ(cell("vsfVelProfile", 7, 2), "750");
    EXPECT_NEAR(number(cell("vsfVelProfile", 9, 3)), 0.6, 1e-9);
    EXPECT_NEAR(number(cell("vsfVelProfile", 16, 3)), 0.2, 1e-9);
    EXPECT_EQ(mnFctGetSegmentCount(1), 3);

    // The velocity graph is the solved profile: a start point, then every segment's end.
    std::vector<double> solved;
    mSubGetSolvedSegments(1, -1, solved, false, false);
    std::vector<QPointF> expected{{0, solvedSegment(solved, 0).v0}};
    double x = 0;
    for (int i = 0; i < solvedSegmentCount(solved); ++i) {
        x += solvedSegment(solved, i).duration;
        expected.emplace_back(x, solvedSegment(solved, i).v1);
    }
    const std::vector<QPointF> velocity = points("grpVelocity");
    expectSamePoints(velocity, expected);
    ASSERT_GE(velocity.size(), 4u);
    expectSamePoints({velocity.begin(), velocity.begin() + 4},
                     {{0, 0}, {0.2, 750}, {0.8, 750}, {1.0, 0}});
    EXPECT_EQ(graph("grpVelocity").leftTitle(), "rpm");
    EXPECT_EQ(graph("grpVelocity").bottomTitle(), "s");

    // The torque graph steps with the engine's torque per segment; by hand, 12.5 rev/s in
    // 0.2 s is 62.5 rev/s² at the load, 250 at the motor: 2 pi x 6.25e-4 x 250 = 0.981748 N m.
    const std::vector<QPointF> torque = points("grpTorque");
    expectSamePoints(torque, engineStepTorque(1, true));
    const double ramp = 2 * kPi * kMotorInertia * 250;
    expectSamePoints(torque,
                     {{0, ramp}, {0.2, ramp}, {0.2, 0}, {0.8, 0}, {0.8, -ramp}, {1, -ramp}});
}

TEST_F(ProfileWindowTest, SegmentsEnteredByKeysCarryTheFinalVelocityAndRefuseAReversal) {
    buildRotaryAxis(1);
    open(1);
    // Segment 1 accelerates to 100 rpm in 0.5 s.
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "100"));
    EXPECT_EQ(cell("vsfVelProfile", 7, 2), "100");
    EXPECT_EQ(cell("vsfVelProfile", 7, 3), "100");
    tParameter initial;
    mSubGetSegmentParameter(1, 1, kColumnInitialVelocity, initial);
    EXPECT_EQ(initial.Data, 100);
    ASSERT_TRUE(enter("vsfVelProfile", 2, 2, "0.5"));
    // 100 rpm over 0.5 s from standstill: 0.5 x 100 / 60 x 0.5 = 0.416667 rev.
    EXPECT_NEAR(number(cell("vsfVelProfile", 4, 3)), 100.0 / 60 * 0.5 / 2, 1e-5);

    // Segment 2 starts at 100 rpm: -50 would reverse inside the segment.
    ASSERT_TRUE(enter("vsfVelProfile", 8, 2, "-50"));
    ASSERT_EQ(messages.codes(), std::vector<int>{3002});
    EXPECT_EQ(messages.shown()[0].textNumber, 630);
    EXPECT_EQ(messages.shown()[0].level, 48);
    EXPECT_EQ(messages.shown()[0].additionalText, msFctResText(631));
    EXPECT_EQ(cell("vsfVelProfile", 8, 2), "0");
    EXPECT_EQ(cell("vsfVelProfile", 14, 2), "0");
    tParameter final;
    mSubGetSegmentParameter(1, 1, kColumnFinalVelocity, final);
    EXPECT_EQ(final.Data, 0);

    // "-" never goes into a duration, a letter into no value: the entry that lost them is
    // refused whole, quoted as typed, and never taken as the 5 left over. An acceleration may
    // start with a minus.
    ASSERT_TRUE(enter("vsfVelProfile", 9, 2, "-5a"));
    EXPECT_EQ(cell("vsfVelProfile", 9, 2), "0");
    ASSERT_EQ(messages.codes(), (std::vector<int>{3002, 3003}));
    EXPECT_EQ(messages.shown()[1].additionalText, "\"-5a\"");
    ASSERT_TRUE(enter("vsfVelProfile", 10, 2, "-3"));
    EXPECT_EQ(cell("vsfVelProfile", 10, 2), "-3");
    EXPECT_EQ(messages.codes().size(), 2u);

    // The cursor passes over the initial velocities in both directions.
    QTableWidget& table = grid("vsfVelProfile");
    table.setCurrentCell(6, 2);
    table.setCurrentCell(7, 2);
    EXPECT_EQ(table.currentRow(), 8);
    table.setCurrentCell(7, 2);
    EXPECT_EQ(table.currentRow(), 6);
    table.setCurrentCell(0, 0);
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_EQ(table.currentColumn(), 2);

    // A ticked box stores 1, a cleared one 0.
    QTableWidgetItem* weight = table.item(5, 2);
    ASSERT_EQ(weight->checkState(), Qt::Checked);
    weight->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(mbFctGetLoadWeightApplied(1, 0));
}

TEST_F(ProfileWindowTest, TheStepTorqueGraphTakesItsTimesFromTheSolvedProfile) {
    buildRotaryAxis(1);
    open(1);
    // Segment 1: 0 -> 100 rpm in 0.5 s; segment 2 brakes from it to 0 at 100 rpm/s: 1 s.
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "100"));
    ASSERT_TRUE(enter("vsfVelProfile", 2, 2, "0.5"));
    ASSERT_TRUE(enter("vsfVelProfile", 10, 2, "-100"));
    EXPECT_NEAR(number(cell("vsfVelProfile", 9, 3)), 1, 1e-9);
    // Segment 1 now ends at 200 rpm, so segment 2 brakes for 2 s; its shown duration stays
    // until it is edited, the graph follows the profile at once.
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "200"));
    const std::vector<QPointF> torque = points("grpTorque");
    expectSamePoints(torque, engineStepTorque(1, true));
    ASSERT_FALSE(torque.empty());
    EXPECT_NEAR(torque.back().x(), 0.5 + 2, 1e-9);
}

// An axis that fails its check has no torques: the torque graph draws no line, never a flat
// 0 N m that reads as no torque needed, and writes across its plot why, in the words the report
// shows instead of its pages; stepped and along the S-curve. Mended, the line comes back.
struct FailingAxis {
    const char* name;
    bool ratioZero;  // else the first segment reaches its velocity without a duration
    bool sCurve;
};

void PrintTo(const FailingAxis& c, std::ostream* os) { *os << c.name; }

class TorqueGraphOfAFailingAxis : public ProfileWindowTest,
                                  public ::testing::WithParamInterface<FailingAxis> {};

TEST_P(TorqueGraphOfAFailingAxis, DrawsNoLineAndSaysWhy) {
    const FailingAxis& c = GetParam();
    buildRotaryAxis(1);
    if (c.ratioZero) mSubSetMechanismParameterValue(1, 0, 2, 0);
    open(1);
    if (c.sCurve) clickTool("vseJerkLimitation");
    // Segment 1 reaches 100 rpm; with a ratio of 0 it takes 0.5 s and segment 2 brakes at
    // 100 rpm/s, else neither has a duration yet.
    const auto completeProfile = [this] {
        return enter("vsfVelProfile", 2, 2, "0.5") && enter("vsfVelProfile", 10, 2, "-100");
    };
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "100"));
    if (c.ratioZero) {
        ASSERT_TRUE(completeProfile());
    }
    std::string errors;
    ASSERT_FALSE(mbFctCheckAxis(1, errors));
    EXPECT_TRUE(points("grpTorque").empty());
    const QString note = graph("grpTorque").note();
    EXPECT_EQ(note, QString::fromStdString(errors).replace("\r\n", "\n"));
    const std::vector<QString> drawn = graph("grpTorque").drawnTexts();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), note), drawn.end()) << "the note is not drawn";
    EXPECT_TRUE(testing_support::saveScreenshot(
        *window, std::string("frmProfile-torque-graph-of-a-failing-axis-") + c.name));

    if (c.ratioZero) {
        mSubSetMechanismParameterValue(1, 0, 2, 4);
        notifyAxisChanged(1, AxisChange::Torques);
    } else {
        ASSERT_TRUE(completeProfile());
    }
    ASSERT_TRUE(mbFctCheckAxis(1, errors)) << errors;
    EXPECT_FALSE(points("grpTorque").empty());
    EXPECT_TRUE(graph("grpTorque").note().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Checks, TorqueGraphOfAFailingAxis,
                         ::testing::Values(FailingAxis{"SegmentWithoutDuration", false, false},
                                           FailingAxis{"SegmentWithoutDurationSCurve", false, true},
                                           FailingAxis{"GearboxRatioZero", true, false},
                                           FailingAxis{"GearboxRatioZeroSCurve", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileWindowTest, LinearMotionIsRefusedWithoutAPitch) {
    buildLeadscrewAxis(1, 0);
    open(1);
    EXPECT_TRUE(toolChecked("vseVelocityRotary"));
    clickTool("vseVelocityLinear");
    ASSERT_EQ(messages.codes(), std::vector<int>{2010});
    EXPECT_EQ(messages.shown()[0].textNumber, 201);
    EXPECT_EQ(messages.shown()[0].level, 48);
    EXPECT_EQ(mnFctGetMotionMode(1), kRotaryMotion);
    EXPECT_TRUE(toolChecked("vseVelocityRotary"));
    EXPECT_FALSE(toolChecked("vseVelocityLinear"));
    EXPECT_TRUE(find<QRadioButton>("optMotionMode_0")->isChecked());
}

TEST_F(ProfileWindowTest, AFreshProfileOnALeadscrewStartsLinearAndSwitchesBack) {
    buildLeadscrewAxis(1, 5);
    open(1);
    EXPECT_EQ(mnFctGetMotionMode(1), kLinearMotion);
    EXPECT_TRUE(toolChecked("vseVelocityLinear"));
    EXPECT_EQ(cell("vsfQuickSetup", 0, 3), "m/s");
    // 0.1 m/s through a 5 mm lead is 20 rev/s, 1200 rpm.
    ASSERT_TRUE(enter("vsfQuickSetup", 0, 1, "0.1"));
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "0.1"));
    clickTool("vseVelocityRotary");
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(mnFctGetMotionMode(1), kRotaryMotion);
    EXPECT_TRUE(toolChecked("vseVelocityRotary"));
    EXPECT_FALSE(toolChecked("vseVelocityLinear"));
    EXPECT_EQ(cell("vsfQuickSetup", 0, 3), "rpm");
    EXPECT_NEAR(number(cell("vsfQuickSetup", 0, 1)), 1200, 1e-6);
    EXPECT_NEAR(number(cell("vsfVelProfile", 1, 2)), 1200, 1e-6);
    clickTool("vseVelocityLinear");
    EXPECT_EQ(mnFctGetMotionMode(1), kLinearMotion);
    EXPECT_NEAR(number(cell("vsfQuickSetup", 0, 1)), 0.1, 1e-9);
}

// The design window switches the axis to rotary motion before it removes the leadscrew and says
// so on the axis's signal: the profile window shows the converted profile with its rotary option
// and tool, as after a click on that option.
TEST_F(ProfileWindowTest, FollowsAMotionModeSwitchedOnTheAxis) {
    buildLeadscrewAxis(1, 5);
    open(1);
    ASSERT_TRUE(find<QRadioButton>("optMotionMode_1")->isChecked());
    ASSERT_TRUE(enter("vsfQuickSetup", 0, 1, "0.1"));
    // The first segment reaches 0.1 m/s in 0.5 s.
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "0.1"));
    ASSERT_TRUE(enter("vsfVelProfile", 2, 2, "0.5"));
    ASSERT_EQ(graph("grpVelocity").leftTitle(), "m/s");
    ASSERT_TRUE(mbFctSwitchMotionMode(1, kRotaryMotion));
    notifyAxisChanged(1, AxisChange::MotionMode);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(find<QRadioButton>("optMotionMode_0")->isChecked());
    EXPECT_FALSE(find<QRadioButton>("optMotionMode_1")->isChecked());
    EXPECT_TRUE(toolChecked("vseVelocityRotary"));
    EXPECT_FALSE(toolChecked("vseVelocityLinear"));
    // 0.1 m/s through a 5 mm lead is 1200 rpm, in both tables.
    EXPECT_EQ(cell("vsfQuickSetup", 0, 3), "rpm");
    EXPECT_NEAR(number(cell("vsfQuickSetup", 0, 1)), 1200, 1e-6);
    EXPECT_NEAR(number(cell("vsfVelProfile", 1, 2)), 1200, 1e-6);
    // The graphs are drawn again in the rotary units.
    EXPECT_EQ(graph("grpVelocity").leftTitle(), "rpm");
    EXPECT_NEAR(largestValue(points("grpVelocity")), 1200, 1e-6);
    testing_support::saveScreenshot(*window, "frmProfile-after-the-axis-went-rotary");
}

// The rotary test axis moving up to 600 rpm in 0.5 s, on for 1 s and down again in 0.5 s.
void buildRampedMove(int axis) {
    buildRotaryAxis(axis);
    mSubInitVelocityProfile(axis);
    const double entries[3][3] = {{0, 600, 0.5}, {600, 600, 1}, {600, 0, 0.5}};
    for (int i = 0; i < 3; ++i) {
        mSubSetSegmentValue(axis, i, kColumnInitialVelocity, entries[i][0]);
        mSubSetSegmentValue(axis, i, kColumnFinalVelocity, entries[i][1]);
        mSubSetSegmentValue(axis, i, kColumnDuration, entries[i][2]);
    }
}

TEST_F(ProfileWindowTest, TheJerkShareChangesTheTorquePeakAsTheEngineComputesIt) {
    buildRampedMove(1);
    open(1);
    find<QCheckBox>("chkTorque")->setChecked(false);  // the load's inertia alone
    // Without the S-curve: 600 rpm in 0.5 s, 80 rev/s² at the motor, 0.314159 N m.
    const double plain = largestValue(points("grpTorque"));
    EXPECT_NEAR(plain, 2 * kPi * kMotorInertia * 80, 1e-9);

    QLineEdit* box = find<QLineEdit>("vseJerkInput");
    EXPECT_FALSE(box->isEnabled());
    clickTool("vseJerkLimitation");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->text(), "100");  // switched on while the box showed 0
    bool active = false;
    EXPECT_EQ(mnFctGetJerkLimitation(1, active), 100);
    EXPECT_TRUE(active);
    const auto engineLargest = [] {
        std::vector<double> torque;
        std::vector<double> duration;
        int unit = -1;
        mSubGetTorqueGraphData(1, torque, duration, unit, false);
        return *std::max_element(torque.begin(), torque.end());
    };
    const double full = largestValue(points("grpTorque"));
    EXPECT_NEAR(full, engineLargest(), 1e-9);
    // 2x for a ramp that is all S-curve, drawn in pieces at their mean: 1.98x.
    EXPECT_NEAR(full / plain, 1.98, 1e-6);

    for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "50");
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &leave);
    EXPECT_EQ(mnFctGetJerkLimitation(1, active), 50);
    // The graphs follow once the focus has moved, in the next round of events.
    QCoreApplication::processEvents();
    const double half = largestValue(points("grpTorque"));
    EXPECT_NEAR(half, engineLargest(), 1e-9);
    // Half the ramp in S-curves: the peak is 1 / (1 - 0.25) = 4/3 of the plain ramp.
    EXPECT_NEAR(half / plain, 4.0 / 3.0, 1e-6);
}

// Enter in the percentage box stores the percentage and draws the graphs with it at once, with
// no event between: the sizing, the motor selection and the graphs agree from that moment.
TEST_F(ProfileWindowTest, EnterInThePercentageBoxRedrawsTheGraphsAtOnce) {
    buildRampedMove(1);
    mSubStoreJerkLimitation(1, 100, true);
    open(1);
    find<QCheckBox>("chkTorque")->setChecked(false);  // the load's inertia alone
    // 600 rpm in 0.5 s: 80 rev/s² at the motor, 0.314159 N m without the S-curve; all S-curve
    // drawn in pieces at their mean gives 1.98 times that.
    const double plain = 2 * kPi * kMotorInertia * 80;
    ASSERT_NEAR(largestValue(points("grpTorque")), 1.98 * plain, 1e-6);

    QLineEdit* box = find<QLineEdit>("vseJerkInput");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "50");
    QTest::keyClick(box, Qt::Key_Return);
    // Stored, and drawn before any further event: half the ramp in S-curves peaks at
    // 1 / (1 - 0.25) = 4/3 of the plain ramp.
    bool active = false;
    EXPECT_EQ(mnFctGetJerkLimitation(1, active), 50);
    EXPECT_TRUE(active);
    EXPECT_NEAR(largestValue(points("grpTorque")) / plain, 4.0 / 3.0, 1e-6);
    EXPECT_EQ(box->text(), "50");
    EXPECT_TRUE(box->hasFocus());
    EXPECT_TRUE(messages.shown().empty());

    // An entry holding a refused key is refused on Enter as on leaving: the graphs stay as they
    // are.
    QTest::keyClicks(box, "x");
    QTest::keyClick(box, Qt::Key_Enter);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(box->text(), "50");
    EXPECT_EQ(mnFctGetJerkLimitation(1, active), 50);
    EXPECT_NEAR(largestValue(points("grpTorque")) / plain, 4.0 / 3.0, 1e-6);
}

TEST_F(ProfileWindowTest, ThePercentageBoxKeepsAWholePercentageUpToAHundred) {
    buildRotaryAxis(1);
    open(1);
    clickTool("vseJerkLimitation");
    QLineEdit* box = find<QLineEdit>("vseJerkInput");
    for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "0");
    EXPECT_EQ(box->text(), "");
    QTest::keyClicks(box, "755");
    EXPECT_EQ(box->text(), "755");
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &leave);
    EXPECT_EQ(box->text(), "100");
    bool active = false;
    EXPECT_EQ(mnFctGetJerkLimitation(1, active), 100);
    EXPECT_TRUE(messages.shown().empty());

    // A letter or a fourth digit is refused as it is typed, and the entry holding it is refused
    // whole when it ends: 7 of "7x" and 755 of "7555" are never taken.
    for (const char* typed : {"7x", "7555"}) {
        box->selectAll();
        QTest::keyClicks(box, typed);
        QCoreApplication::sendEvent(box, &leave);
        EXPECT_EQ(box->text(), "100") << typed;
        EXPECT_EQ(mnFctGetJerkLimitation(1, active), 100) << typed;
    }
    ASSERT_EQ(messages.codes(), (std::vector<int>{3003, 3003}));
    EXPECT_EQ(messages.shown()[0].additionalText, "\"7x\"");
    EXPECT_EQ(messages.shown()[1].additionalText, "\"7555\"");
}

TEST_F(ProfileWindowTest, ThePercentageBoxSignalsARefusedKeyAndJudgesAPastedTextWhole) {
    buildRotaryAxis(1);
    mSubStoreJerkLimitation(1, 20, true);
    open(1);
    QLineEdit* box = find<QLineEdit>("vseJerkInput");
    ASSERT_EQ(box->text(), "20");
    testing_support::StatusLabel status;
    // "2.5" typed: the separator is refused and said at once; it stands where it was typed, the
    // box marked as holding an entry that will not be taken.
    const QPalette unmarked = box->palette();
    box->selectAll();
    const QString typed = testing_support::withLocaleSeparator("2.5");
    QTest::keyClicks(box, typed);
    EXPECT_EQ(box->text(), typed);
    EXPECT_EQ(status.shown(), msFctResText(617));
    EXPECT_NE(box->palette().color(QPalette::Base), unmarked.color(QPalette::Base));
    // Digits beyond the three the box holds stand there too; they are no key of the wrong kind,
    // so the status label says nothing more.
    QTest::keyClicks(box, "00");
    EXPECT_EQ(box->text(), typed + "00");
    EXPECT_EQ(status.texts.size(), 1u);
    // Leaving the box refuses the entry whole: not 250 %, nor 100 % for it.
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &leave);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].additionalText, ("\"" + typed + "00\"").toStdString());
    EXPECT_EQ(box->text(), "20");
    EXPECT_EQ(box->palette().color(QPalette::Base), unmarked.color(QPalette::Base));
    bool active = false;
    EXPECT_EQ(mnFctGetJerkLimitation(1, active), 20);
    EXPECT_EQ(status.shown(), "");  // the entry ended

    // Pasted, "2.5" is not cut to the 2 it starts with: leaving the box refuses it whole, and the
    // box shows again the percentage the axis holds.
    QApplication::clipboard()->setText(typed);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), typed);
    QCoreApplication::sendEvent(box, &leave);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].textNumber, 618);
    EXPECT_EQ(messages.shown()[1].additionalText, ("\"" + typed + "\"").toStdString());
    EXPECT_EQ(box->text(), "20");
    EXPECT_EQ(mnFctGetJerkLimitation(1, active), 20);

    // A pasted whole percentage is taken.
    QApplication::clipboard()->setText("40");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(box, &leave);
    EXPECT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(mnFctGetJerkLimitation(1, active), 40);
    EXPECT_TRUE(active);
}

// Ctrl+A selects the percentage so that what is typed next replaces it. On a real display the
// release of A carries the control character while Ctrl is still held, and only the letter when
// Ctrl was let go first; either way the selection must survive the release.
TEST_F(ProfileWindowTest, APercentageTypedOverASelectAllReplacesTheOldOne) {
    buildRotaryAxis(1);
    mSubStoreJerkLimitation(1, 20, true);
    open(1);
    QLineEdit* box = find<QLineEdit>("vseJerkInput");
    const struct {
        const char* releaseText;
        Qt::KeyboardModifiers releaseModifiers;
        const char* before;
        const char* typed;
        double taken;
    } entries[] = {{"\x01", Qt::ControlModifier, "20", "35", 35},
                   {"a", Qt::NoModifier, "35", "60", 60}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.typed);
        ASSERT_EQ(box->text(), QString(entry.before));
        QTest::sendKeyEvent(QTest::Press, box, Qt::Key_A, QString("\x01"), Qt::ControlModifier);
        ASSERT_EQ(box->selectedText(), QString(entry.before));
        QTest::sendKeyEvent(QTest::Release, box, Qt::Key_A, QString(entry.releaseText),
                            entry.releaseModifiers);
        QTest::keyClicks(box, entry.typed);
        EXPECT_EQ(box->text(), QString(entry.typed));
        QFocusEvent leave(QEvent::FocusOut);
        QCoreApplication::sendEvent(box, &leave);
        bool active = false;
        EXPECT_EQ(mnFctGetJerkLimitation(1, active), entry.taken);
        EXPECT_TRUE(active);
    }
}

TEST_F(ProfileWindowTest, LeavingThePercentageBoxUneditedChangesNoSCurve) {
    buildRotaryAxis(1);
    mSubStoreJerkLimitation(1, 20, true);
    open(1);
    QLineEdit* box = find<QLineEdit>("vseJerkInput");
    EXPECT_EQ(box->text(), "20");
    // While the windows of a file open, the focus can pass through the box before it shows the
    // axis's percentage: an empty box that is left untouched takes nothing.
    box->setText("");
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &leave);
    bool active = false;
    EXPECT_EQ(mnFctGetJerkLimitation(1, active), 20);
    EXPECT_TRUE(active);
    // What the user empties is taken, as the whole S-curve.
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Backspace);
    QCoreApplication::sendEvent(box, &leave);
    EXPECT_EQ(box->text(), "100");
    EXPECT_EQ(mnFctGetJerkLimitation(1, active), 100);
}

TEST_F(ProfileWindowTest, ClearKeepsTheProfileModeAndEmptiesTheProfile) {
    buildRotaryAxis(1);
    open(1);
    chooseProfileMode(*find<QComboBox>("cboProfileMode"), 1);
    ASSERT_TRUE(enter("vsfQuickSetup", 0, 1, "300"));
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "300"));
    ASSERT_FALSE(mbFctProfileIsEmpty(1));
    clickTool("vseVelocityClear");
    EXPECT_TRUE(mbFctProfileIsEmpty(1));
    EXPECT_TRUE(mbFctQuickSetupIsEmpty(1));
    EXPECT_EQ(mnFctGetQuickSetupMode(1), kTrapezoidal);
    EXPECT_EQ(find<QComboBox>("cboProfileMode")->currentIndex(), 1);
    EXPECT_EQ(cell("vsfVelProfile", 1, 2), "0");
    EXPECT_EQ(cell("vsfQuickSetup", 0, 1), "0");
    EXPECT_TRUE(points("grpVelocity").empty());
}

// The segment numbers and parameter names fit their columns whenever the table is written anew:
// on opening and after a clear.
TEST_F(ProfileWindowTest, TheSegmentNumberAndParameterColumnsFitTheirTexts) {
    buildRotaryAxis(1);
    open(1);
    QTableWidget& segments = grid("vsfVelProfile");
    const QAbstractItemView& view = segments;
    auto expectFitted = [&](const char* when) {
        QCoreApplication::processEvents();
        for (int column : {0, 1}) {
            EXPECT_EQ(segments.horizontalHeader()->sectionResizeMode(column),
                      QHeaderView::ResizeToContents)
                << when << ", column " << column;
            EXPECT_GE(segments.columnWidth(column), view.sizeHintForColumn(column))
                << when << ", column " << column;
        }
    };
    expectFitted("opened");
    clickTool("vseVelocityClear");
    expectFitted("cleared");
}

TEST_F(ProfileWindowTest, ClearingALinearProfileKeepsLinearUnitsOrFallsBackToRotary) {
    buildLeadscrewAxis(1, 5);
    open(1);
    ASSERT_EQ(mnFctGetMotionMode(1), kLinearMotion);
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "100"));
    clickTool("vseVelocityClear");
    EXPECT_EQ(mnFctGetMotionMode(1), kLinearMotion);
    EXPECT_EQ(cell("vsfQuickSetup", 0, 3), "m/s");
    EXPECT_EQ(cell("vsfVelProfile", 1, 4), "m/s");

    // With the lead gone the fresh profile cannot be linear: the axis goes back to rotary
    // motion rather than holding rotary values under linear motion.
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "100"));
    mSubSetMechanismParameterValue(1, 0, 3, 0);
    clickTool("vseVelocityClear");
    EXPECT_EQ(mnFctGetMotionMode(1), kRotaryMotion);
    EXPECT_TRUE(toolChecked("vseVelocityRotary"));
    EXPECT_FALSE(toolChecked("vseVelocityLinear"));
    EXPECT_TRUE(find<QRadioButton>("optMotionMode_0")->isChecked());
    tParameter velocity;
    mSubGetQuickSetupParameter(1, kQuickVelocity, velocity);
    EXPECT_TRUE(mbFctIsRotaryUnit(velocity.UnitID));
    EXPECT_EQ(cell("vsfQuickSetup", 0, 3), "rpm");
    EXPECT_EQ(cell("vsfVelProfile", 1, 4), "rpm");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ProfileWindowTest, AUnitSystemChangeRefillsALinearProfile) {
    buildLeadscrewAxis(1, 5);
    open(1);
    ASSERT_TRUE(enter("vsfQuickSetup", 0, 1, "0.254"));
    gnUnitSystem = 0;
    mSubUpdateAllWindowsToUnits();
    // 0.254 m/s is 10 in/s (25.4 mm per inch).
    EXPECT_EQ(cell("vsfQuickSetup", 0, 3), "in/s");
    EXPECT_NEAR(number(cell("vsfQuickSetup", 0, 1)), 10, 1e-9);
    tParameter distance;
    mSubGetSegmentParameter(1, 0, kColumnDistance, distance);
    EXPECT_EQ(cell("vsfVelProfile", 4, 4).toStdString(), distance.UnitText);
    EXPECT_FALSE(mbFctIsRotaryUnit(distance.UnitID));
}

TEST_F(ProfileWindowTest, TheLiftOfTheSampleApplicationWithItsSCurve) {
    ASSERT_TRUE(mbFctReadApplicationFile(folder.file("Demo.Dat")));
    open(2);
    EXPECT_EQ(mnFctGetMotionMode(2), kLinearMotion);
    EXPECT_TRUE(toolChecked("vseVelocityLinear"));
    EXPECT_TRUE(toolChecked("vseJerkLimitation"));
    EXPECT_TRUE(toolChecked("vseBrakeOption"));
    EXPECT_EQ(find<QLineEdit>("vseJerkInput")->text(), "20");
    // The file holds no Quick Setup: the new one is in the linear units of the axis.
    EXPECT_EQ(cell("vsfQuickSetup", 0, 3), "m/s");
    EXPECT_EQ(cell("vsfQuickSetup", 2, 3), "mm");
    EXPECT_FALSE(points("grpVelocity").empty());
    EXPECT_FALSE(points("grpTorque").empty());
    EXPECT_TRUE(testing_support::saveScreenshot(*window, "frmProfile-lift-s-curve"));
}

// ---- What the tables take and show ----

TEST_F(ProfileWindowTest, EveryCalculatedValueAnEditChangesIsShownAnew) {
    buildRotaryAxis(1);
    open(1);
    const QString sep = testing_support::localeSeparator();
    // Segment 1: 0 -> 100 rpm in 0.5 s; segment 2 brakes from the carried 100 rpm to 0 in 1 s.
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "100"));
    ASSERT_TRUE(enter("vsfVelProfile", 2, 2, "0" + sep + "5"));
    ASSERT_TRUE(enter("vsfVelProfile", 8, 2, "0"));
    ASSERT_TRUE(enter("vsfVelProfile", 9, 2, "1"));
    // Segment 2 by hand: a = -100 rpm / 1 s, d = (100 / 60 rev/s) / 2 x 1 s = 0.833333 rev.
    EXPECT_NEAR(number(cell("vsfVelProfile", 10, 3)), -100, 1e-9);
    EXPECT_NEAR(number(cell("vsfVelProfile", 11, 3)), 100.0 / 60 / 2, 1e-6);

    // Segment 1 now ends at 50 rpm: segment 2 starts there, a = -50 rpm/s, d = 0.416667 rev.
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "50"));
    EXPECT_NEAR(number(cell("vsfVelProfile", 7, 3)), 50, 1e-9);
    EXPECT_NEAR(number(cell("vsfVelProfile", 10, 3)), -50, 1e-9);
    EXPECT_NEAR(number(cell("vsfVelProfile", 11, 3)), 50.0 / 60 / 2, 1e-6);

    // Back to 0: segment 2 stands still for its second, nothing of the old move stays.
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "0"));
    for (int row = 7; row <= 11; ++row) {
        if (row == 9) continue;  // the entered duration
        EXPECT_EQ(number(cell("vsfVelProfile", row, 3)), 0) << "row " << row;
    }
    EXPECT_EQ(number(cell("vsfVelProfile", 9, 3)), 1);
    // The table says what the graph draws: the velocity ends of the solved profile.
    std::vector<double> solved;
    mSubGetSolvedSegments(1, -1, solved, false, false);
    for (int segment = 0; segment < 3; ++segment)
        for (int j = 0; j < kSolvedValues; ++j)
            EXPECT_NEAR(number(cell("vsfVelProfile", 7 * segment + j, 3)),
                        solved[static_cast<std::size_t>(kSolvedValues * segment + j)], 1e-6)
                << "segment " << segment + 1 << " value " << j;
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ProfileWindowTest, ARefusedKeyInEitherTableIsSignalledAtOnce) {
    buildRotaryAxis(1);
    open(1);
    const QString sep = testing_support::localeSeparator();
    testing_support::StatusLabel status;
    // "2.5e-3" meant as a duration: the "e" and the "-" are refused, each said at once.
    QLineEdit* editor = clickCell("vsfVelProfile", 2, 2);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "2" + sep + "5");
    EXPECT_TRUE(status.texts.empty());
    QTest::keyClicks(editor, "e");
    EXPECT_EQ(status.shown(), msFctResText(617));
    QTest::keyClicks(editor, "-3");
    EXPECT_EQ(status.texts.size(), 2u);
    QTest::keyClick(editor, Qt::Key_Return);
    // Not 2.53: the entry is refused whole, quoted as typed, and the duration stays 0.
    EXPECT_EQ(number(cell("vsfVelProfile", 2, 2)), 0);
    tParameter duration;
    mSubGetSegmentParameter(1, 0, kColumnDuration, duration);
    EXPECT_EQ(duration.Data, 0);
    ASSERT_EQ(messages.codes(), std::vector<int>{3003});
    EXPECT_EQ(messages.shown()[0].additionalText, ("\"2" + sep + "5e-3\"").toStdString());
    EXPECT_EQ(status.shown(), "");  // the entry ended

    status.texts.clear();
    editor = clickCell("vsfQuickSetup", 1, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "-");  // a minus only for the velocity
    EXPECT_EQ(status.shown(), msFctResText(617));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(status.shown(), "");
}

using testing_support::TypingLocale;

class ProfileTyping : public ProfileWindowTest, public ::testing::WithParamInterface<TypingLocale> {
  protected:
    static bool isQuickSetup(const char* gridName) {
        return gridName == std::string("vsfQuickSetup");
    }
    // The column of a table's entry cells.
    static int entryColumn(const char* gridName) { return isQuickSetup(gridName) ? 1 : 2; }
    // The value the entry cell of a table row stands for on axis 1 (segment rows seven to a
    // segment).
    static double stored(const char* gridName, int row) {
        tParameter value;
        if (isQuickSetup(gridName))
            mSubGetQuickSetupParameter(1, row, value);
        else
            mSubGetSegmentParameter(1, row / 7, row % 7, value);
        return value.Data;
    }

    testing_support::TypingInLocale locale_{GetParam()};
    const QString separator_ = locale_.separator();
};

// In both tables a key refused while typing never leaves the others standing for another number:
// the entry is refused whole when Enter ends it, quoted as typed, and the cell and the axis keep
// the value. Segment rows: 1 final velocity (may be negative), 2 duration; Quick Setup rows:
// 0 velocity (may be negative), 1 total time. A new axis holds 0 everywhere.
TEST_P(ProfileTyping, NoRefusedKeyLeavesAnotherNumberInEitherTable) {
    buildRotaryAxis(1);
    open(1);
    const QString sep = separator_;
    const bool point = sep == ".";
    struct Typed {
        const char* grid;
        int row;
        QString keys;
        QString refused;  // what the warning quotes; empty when the entry is taken
        double stored;
    };
    const std::vector<Typed> entries{
        {"vsfVelProfile", 2, "2" + sep + "5e-3", "2" + sep + "5e-3", 0},
        {"vsfVelProfile", 2, "-7", "-7", 0},
        {"vsfVelProfile", 2, "8.5", point ? "" : "8.5", point ? 8.5 : 0},
        {"vsfVelProfile", 1, "-7", "", -7},
        {"vsfQuickSetup", 1, "2" + sep + "5e-3", "2" + sep + "5e-3", 0},
        {"vsfQuickSetup", 1, "-7", "-7", 0},
        {"vsfQuickSetup", 1, "8.5", point ? "" : "8.5", point ? 8.5 : 0},
        {"vsfQuickSetup", 0, "-7", "", -7},
    };
    for (const Typed& entry : entries) {
        SCOPED_TRACE(std::string(entry.grid) + " " + entry.keys.toStdString());
        messages.clear();
        const int column = entryColumn(entry.grid);
        ASSERT_TRUE(enter(entry.grid, entry.row, column, entry.keys));
        EXPECT_EQ(stored(entry.grid, entry.row), entry.stored);
        EXPECT_EQ(cell(entry.grid, entry.row, column).toStdString(),
                  msFctFormatValue(entry.stored));
        testing_support::expectEntryVerdict(messages, entry.refused);
    }
}

// A first Backspace or Delete in a clicked cell clears its value whole, as a first digit
// replaces it; later ones edit what was typed.
TEST_P(ProfileTyping, AFirstBackspaceOrDeleteClearsTheClickedValue) {
    buildRotaryAxis(1);
    open(1);
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "250"));
    ASSERT_TRUE(enter("vsfQuickSetup", 0, 1, "250"));
    for (const char* gridName : {"vsfVelProfile", "vsfQuickSetup"}) {
        SCOPED_TRACE(gridName);
        const int row = isQuickSetup(gridName) ? 0 : 1;
        const int column = entryColumn(gridName);
        QLineEdit* editor = clickCell(gridName, row, column);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Backspace);
        EXPECT_EQ(editor->text(), "");
        QTest::keyClicks(editor, "25");
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(stored(gridName, row), 2);
        editor = clickCell(gridName, row, column);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Return);
        EXPECT_EQ(stored(gridName, row), 0);
        EXPECT_EQ(cell(gridName, row, column), "0");
    }
    EXPECT_TRUE(messages.shown().empty());
}

// Letters typed into a clicked cell take the place of its value as a first digit does: the
// refusal quotes what was typed, never the value the cell showed, and the cell keeps that value.
TEST_P(ProfileTyping, ARefusedEntryQuotesOnlyWhatWasTyped) {
    buildRotaryAxis(1);
    open(1);
    const QString sep = separator_;
    const struct {
        const char* grid;
        int row;
        int column;
        QString value;  // typed first, then "abc"
    } cells[] = {{"vsfVelProfile", 1, 2, "0" + sep + "3"},
                 {"vsfVelProfile", 2, 2, "30"},
                 {"vsfQuickSetup", 0, 1, "0" + sep + "3"},
                 {"vsfQuickSetup", 1, 1, "30"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(std::string(c.grid) + " row " + std::to_string(c.row));
        ASSERT_TRUE(enter(c.grid, c.row, c.column, c.value));
        ASSERT_EQ(cell(c.grid, c.row, c.column), c.value);
        messages.clear();
        ASSERT_TRUE(enter(c.grid, c.row, c.column, "abc"));
        testing_support::expectEntryVerdict(messages, "abc");
        EXPECT_EQ(cell(c.grid, c.row, c.column), c.value);
    }
}

// A velocity carried on never makes the next segment reverse. Segment 4 (rows 21 to 27) ends at
// -0.1 m/s: 0.05 m/s typed as the final velocity of segment 3 (rows 14 to 20), or an
// acceleration of 0.05 m/s² over its 1 s that ends it there, would run segment 4 from 0.05 to
// -0.1 m/s. Such an entry is refused as a typed reversal is (text 630 with 631, code 3002) and
// the cell keeps its value; -0.05 m/s runs segment 4 one way and is carried on.
TEST_P(ProfileTyping, ACarriedVelocityNeverReversesTheNextSegment) {
    buildLeadscrewAxis(1, 5);
    open(1);
    const QString sep = separator_;
    ASSERT_EQ(cell("vsfVelProfile", 15, 4), "m/s");
    ASSERT_TRUE(enter("vsfVelProfile", 22, 2, "-0" + sep + "1"));
    ASSERT_TRUE(enter("vsfVelProfile", 23, 2, "2"));
    ASSERT_TRUE(enter("vsfVelProfile", 16, 2, "1"));
    ASSERT_TRUE(messages.shown().empty());
    const auto stored = [](int segment, int column) {
        tParameter entry;
        mSubGetSegmentParameter(1, segment, column, entry);
        return entry.Data;
    };
    for (const int row : {15, 17}) {
        SCOPED_TRACE("row " + std::to_string(row));
        messages.clear();
        ASSERT_TRUE(enter("vsfVelProfile", row, 2, "0" + sep + "05"));
        ASSERT_EQ(messages.codes(), std::vector<int>{3002});
        EXPECT_EQ(messages.shown()[0].textNumber, 630);
        EXPECT_EQ(messages.shown()[0].additionalText, msFctResText(631));
        EXPECT_EQ(cell("vsfVelProfile", row, 2), "0");
        EXPECT_EQ(stored(2, row % 7), 0);
        EXPECT_EQ(cell("vsfVelProfile", 21, 2), "0");
        EXPECT_EQ(stored(3, kColumnInitialVelocity), 0);
    }
    messages.clear();
    ASSERT_TRUE(enter("vsfVelProfile", 15, 2, "-0" + sep + "05"));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(cell("vsfVelProfile", 21, 2).toStdString(), msFctFormatValue(-0.05));
    EXPECT_EQ(stored(3, kColumnInitialVelocity), -0.05);
    std::vector<double> solved;
    mSubGetSolvedSegments(1, -1, solved, false, false);
    for (int segment = 0; segment < solvedSegmentCount(solved); ++segment) {
        const SolvedSegment s = solvedSegment(solved, segment);
        EXPECT_FALSE(mbFctVelocityReverses(s.v0, s.v1)) << "segment " << segment + 1;
    }
}

// A segment of 999999999999 s (the most a duration takes) gives both graphs a time axis of
// 1e12 s: its ticks, steps of 1e11 s, are labelled whole in the short form with an exponent, and
// no label is cut short.
TEST_P(ProfileTyping, BothGraphsLabelALongTimeAxisWhole) {
    buildRotaryAxis(1);
    open(1);
    ASSERT_TRUE(enter("vsfVelProfile", 1, 2, "1" + separator_ + "5"));
    ASSERT_TRUE(enter("vsfVelProfile", 2, 2, "999999999999"));
    // The second segment brakes to standstill in 1 s, so that the axis has torques to draw.
    ASSERT_TRUE(enter("vsfVelProfile", 10, 2, "-1" + separator_ + "5"));
    ASSERT_TRUE(messages.shown().empty());
    std::string errors;
    ASSERT_TRUE(mbFctCheckAxis(1, errors)) << errors;
    for (const char* name : {"grpVelocity", "grpTorque"}) {
        SCOPED_TRACE(name);
        const ChartGraph& shown = graph(name);
        std::vector<QString> labels;
        for (const GraphTick& tick : shown.shownXTicks()) labels.push_back(tick.label);
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front(), "0");
        EXPECT_EQ(labels.back(), "1e+12");
        for (const QString& text : shown.drawnTexts())
            EXPECT_FALSE(text.endsWith(QChar(0x2026)) || text.endsWith("..."))
                << text.toStdString();
    }
    EXPECT_TRUE(testing_support::saveScreenshot(
        *window, std::string("frmProfile-long-time-axis") +
                     (GetParam() == TypingLocale::German ? "-German" : "")));
}

// How the user closes an editor opened on a cell without typing into it.
enum class Untouched { Enter, Tab, ClickOnAnotherRow, DoubleClickThenEnter };

// A cell shows its value rounded to its width: a velocity typed as 0.123456789 shows 0.123457, a
// time of 20.1234567 s 20.123 and of 1234.5678 s 1234.57. An editor opened on such a cell, by a
// click or a double click, and closed with nothing typed (Enter, Tab, a click on another row)
// enters nothing: the value keeps every digit, the cell its text, and nothing is said. The shown
// text typed anew is an entry, and the value becomes what was typed. Quick Setup rows: 0
// velocity, 1 total time; segment rows: 1 final velocity, 2 duration.
TEST_P(ProfileTyping, AnEditorClosedUntouchedKeepsEveryDigitOfTheValue) {
    buildRotaryAxis(1);
    open(1);
    const struct {
        const char* grid;
        int row;
        QString typed;  // "#" stands for the locale's decimal separator
        double value;
        QString shown;
    } cells[] = {
        {"vsfQuickSetup", 0, "0#123456789", 0.123456789, "0#123457"},
        {"vsfQuickSetup", 1, "20#1234567", 20.1234567, "20#123"},
        {"vsfVelProfile", 1, "0#123456789", 0.123456789, "0#123457"},
        {"vsfVelProfile", 2, "1234#5678", 1234.5678, "1234#57"},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.typed.toStdString());
        const int column = entryColumn(c.grid);
        const QString shown = testing_support::withLocaleSeparator(c.shown);
        QTableWidget& table = grid(c.grid);
        for (const Untouched way : {Untouched::Enter, Untouched::Tab, Untouched::ClickOnAnotherRow,
                                    Untouched::DoubleClickThenEnter}) {
            SCOPED_TRACE(static_cast<int>(way));
            ASSERT_TRUE(
                enter(c.grid, c.row, column, testing_support::withLocaleSeparator(c.typed)));
            ASSERT_EQ(stored(c.grid, c.row), c.value);
            ASSERT_EQ(cell(c.grid, c.row, column), shown);
            QLineEdit* editor = nullptr;
            if (way == Untouched::DoubleClickThenEnter) {
                QTest::mouseDClick(table.viewport(), Qt::LeftButton, {},
                                   table.visualItemRect(table.item(c.row, column)).center());
                for (QLineEdit* open : table.viewport()->findChildren<QLineEdit*>())
                    if (open->isVisible()) editor = open;
            } else {
                editor = clickCell(c.grid, c.row, column);
            }
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->text(), shown);
            if (way == Untouched::Tab) {
                QTest::keyClick(editor, Qt::Key_Tab);
            } else if (way == Untouched::ClickOnAnotherRow) {
                // The parameter's name in the next row: its value's editor opens, and Escape
                // closes it.
                clickCell(c.grid, c.row + 1, column - 1);
            } else {
                QTest::keyClick(editor, Qt::Key_Return);
            }
            for (QLineEdit* open : table.viewport()->findChildren<QLineEdit*>())
                if (open->isVisible()) QTest::keyClick(open, Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_EQ(stored(c.grid, c.row), c.value);
            EXPECT_EQ(cell(c.grid, c.row, column), shown);
        }
        // The shown text typed is an entry all the same: the value becomes what was typed.
        ASSERT_TRUE(enter(c.grid, c.row, column, shown));
        EXPECT_DOUBLE_EQ(stored(c.grid, c.row), QString(c.shown).replace('#', '.').toDouble());
    }
    EXPECT_TRUE(messages.shown().empty());
}

// A key the tables refuse stands in the editor where it was typed, so the cell shows the very
// text the warning quotes: a number written with the other locale's separator, "1.2.3" where the
// separator is the comma and "1,2,3" where it is the point, stays as typed, is refused whole and
// the cell and the axis keep the value. A refused key deleted again is no longer part of the
// entry. Quick Setup row 1 total time, segment row 2 duration.
TEST_P(ProfileTyping, TheCellShowsTheTextItsRefusalQuotes) {
    buildRotaryAxis(1);
    open(1);
    const QString other = separator_ == "," ? "." : ",";
    for (const char* gridName : {"vsfQuickSetup", "vsfVelProfile"}) {
        SCOPED_TRACE(gridName);
        const int row = isQuickSetup(gridName) ? 1 : 2;
        const int column = entryColumn(gridName);
        ASSERT_TRUE(enter(gridName, row, column, "30"));
        messages.clear();
        const QString typed = "1" + other + "2" + other + "3";
        QLineEdit* editor = clickCell(gridName, row, column);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, typed);
        EXPECT_EQ(editor->text(), typed);
        if (isQuickSetup(gridName)) {
            EXPECT_TRUE(testing_support::saveScreenshot(
                *window, std::string("frmProfile-refused-keys-shown") +
                             (GetParam() == TypingLocale::German ? "-German" : "")));
        }
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        testing_support::expectEntryVerdict(messages, typed);
        EXPECT_EQ(stored(gridName, row), 30);
        EXPECT_EQ(cell(gridName, row, column), "30");

        messages.clear();
        editor = clickCell(gridName, row, column);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "4" + other);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, separator_ + "5");
        EXPECT_EQ(editor->text(), "4" + separator_ + "5");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages.shown().empty());
        EXPECT_EQ(stored(gridName, row), 4.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ProfileTyping,
                         ::testing::Values(TypingLocale::Machine, TypingLocale::German),
                         testing_support::typingLocaleName);

struct ProfilePasteCase {
    const char* name;
    const char* grid;
    int row;
    QString pasted;  // "#" stands for the locale's decimal separator
    int code;        // of the refusal; 0 when taken
    double shown;    // in the entry cell afterwards
};

void PrintTo(const ProfilePasteCase& c, std::ostream* os) { *os << c.name; }

class ProfilePaste : public ProfileWindowTest,
                     public ::testing::WithParamInterface<ProfilePasteCase> {};

TEST_P(ProfilePaste, TakesOnlyAPlainNumberOfTheCellsKindWithinTheLimit) {
    const ProfilePasteCase& c = GetParam();
    buildRotaryAxis(1);
    open(1);
    QApplication::clipboard()->setText(testing_support::withLocaleSeparator(c.pasted));
    QLineEdit* editor = clickCell(c.grid, c.row, c.grid == std::string("vsfQuickSetup") ? 1 : 2);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    const int column = c.grid == std::string("vsfQuickSetup") ? 1 : 2;
    EXPECT_NEAR(number(cell(c.grid, c.row, column)), c.shown, 1e-12);
    tParameter stored;
    if (c.grid == std::string("vsfQuickSetup"))
        mSubGetQuickSetupParameter(1, c.row, stored);
    else
        mSubGetSegmentParameter(1, c.row / 7, c.row % 7, stored);
    EXPECT_NEAR(stored.Data, c.shown, 1e-12);
    EXPECT_EQ(messages.codes(), c.code == 0 ? std::vector<int>{} : std::vector<int>{c.code});
}

// A new axis holds 0 everywhere. Segment rows: 1 final velocity (rpm), 2 duration (s),
// 3 acceleration (rpm/s). Quick Setup rows: 0 velocity (rpm), 1 total time (s).
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfilePaste,
    ::testing::Values(
        ProfilePasteCase{"SegmentPlain", "vsfVelProfile", 1, "12#5", 0, 12.5},
        ProfilePasteCase{"SegmentNegativeVelocity", "vsfVelProfile", 1, "-30", 0, -30},
        ProfilePasteCase{"SegmentNegativeDuration", "vsfVelProfile", 2, "-1", 3003, 0},
        ProfilePasteCase{"SegmentExponent", "vsfVelProfile", 3, "1e3", 3003, 0},
        ProfilePasteCase{"SegmentThirteenDigits", "vsfVelProfile", 2, "1000000000001", 3004, 0},
        ProfilePasteCase{"QuickSetupPlain", "vsfQuickSetup", 1, "0#25", 0, 0.25},
        ProfilePasteCase{"QuickSetupNegativeVelocity", "vsfQuickSetup", 0, "-600", 0, -600},
        ProfilePasteCase{"QuickSetupNegativeTime", "vsfQuickSetup", 1, "-2", 3003, 0},
        ProfilePasteCase{"QuickSetupLetters", "vsfQuickSetup", 0, "600rpm", 3003, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileWindowTest, AnEditWhoseCarriedVelocityIsBeyondTheLimitIsTakenBack) {
    buildRotaryAxis(1);
    open(1);
    // 1e6 s at 1e9 rpm/s would end segment 1 at 1e15 rpm, the next segment's initial velocity:
    // far beyond 1e12.
    ASSERT_TRUE(enter("vsfVelProfile", 2, 2, "1000000"));
    ASSERT_TRUE(enter("vsfVelProfile", 3, 2, "1000000000"));
    ASSERT_EQ(messages.codes(), std::vector<int>{3004});
    EXPECT_EQ(messages.shown()[0].additionalText, "1e+15");
    EXPECT_EQ(number(cell("vsfVelProfile", 3, 2)), 0);
    EXPECT_EQ(number(cell("vsfVelProfile", 7, 2)), 0);
    tParameter acceleration;
    mSubGetSegmentParameter(1, 0, kColumnAcceleration, acceleration);
    EXPECT_EQ(acceleration.Data, 0);
    tParameter initial;
    mSubGetSegmentParameter(1, 1, kColumnInitialVelocity, initial);
    EXPECT_EQ(initial.Data, 0);
}

TEST_F(ProfileWindowTest, AQuickSetupThatCannotBeSolvedClaimsNoMoveOfZeros) {
    buildRotaryAxis(1);
    open(1);
    const QString sep = testing_support::localeSeparator();
    chooseProfileMode(*find<QComboBox>("cboProfileMode"), 1);
    ASSERT_TRUE(enter("vsfQuickSetup", 0, 1, "600"));
    ASSERT_TRUE(enter("vsfQuickSetup", 1, 1, "1"));
    ASSERT_TRUE(enter("vsfQuickSetup", 3, 1, "0" + sep + "2"));
    // 600 rpm for 1 s with 0.2 s ramps: (1 - 0.2) s x 10 rev/s = 8 rev.
    EXPECT_NEAR(number(cell("vsfQuickSetup", 2, 2)), 8, 1e-9);
    find<QPushButton>("vseTransfer")->click();
    const std::vector<double> before = [] {
        std::vector<double> solved;
        mSubGetSolvedSegments(1, -1, solved, false, false);
        return solved;
    }();

    // Without the velocity the time and the ramps alone give no move.
    ASSERT_TRUE(enter("vsfQuickSetup", 0, 1, "0"));
    const std::vector<QString> shown{"", "1", "", "0" + sep + "2", "0" + sep + "2"};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(cell("vsfQuickSetup", row, 2), shown[static_cast<std::size_t>(row)])
            << "row " << row;
    EXPECT_TRUE(messages.shown().empty());
    find<QPushButton>("vseTransfer")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.shown().size(), 1u);  // the solver's warning
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(cell("vsfQuickSetup", row, 2), shown[static_cast<std::size_t>(row)])
            << "row " << row;
    // Nothing was applied: the profile and its table are as the first Submit left them.
    std::vector<double> after;
    mSubGetSolvedSegments(1, -1, after, false, false);
    EXPECT_EQ(after, before);
    EXPECT_NEAR(number(cell("vsfVelProfile", 1, 3)), 600, 1e-9);
}

TEST_F(ProfileWindowTest, ATriangularQuickSetup) {
    buildRotaryAxis(1);
    open(1);
    EXPECT_EQ(find<QComboBox>("cboProfileMode")->currentIndex(), 0);
    // Four rows: velocity, total time, distance and dwell; the rows below refuse an edit.
    EXPECT_EQ(cell("vsfQuickSetup", 3, 0).toStdString(), msFctResText(148));
    EXPECT_EQ(clickCell("vsfQuickSetup", 4, 1), nullptr);
    // 600 rpm peak in 1 s: 5 rev.
    ASSERT_TRUE(enter("vsfQuickSetup", 0, 1, "600"));
    ASSERT_TRUE(enter("vsfQuickSetup", 1, 1, "1"));
    ASSERT_TRUE(enter("vsfQuickSetup", 3, 1, "0.5"));
    EXPECT_NEAR(number(cell("vsfQuickSetup", 2, 2)), 5, 1e-9);
    EXPECT_EQ(cell("vsfQuickSetup", 3, 2), "0.5");
    find<QPushButton>("vseTransfer")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(mnFctGetSegmentCount(1), 3);  // up, down, dwell
    const std::vector<QPointF> velocity = points("grpVelocity");
    ASSERT_GE(velocity.size(), 4u);
    expectSamePoints({velocity.begin(), velocity.begin() + 4},
                     {{0, 0}, {0.5, 600}, {1.0, 0}, {1.5, 0}});
    EXPECT_TRUE(testing_support::saveScreenshot(*window, "frmProfile-triangular-quick-setup"));
}

}  // namespace

namespace {

// Stands in for the selection window of axis 1 and records the brake settings it is told of.
class BrakeRecorder : public AxisWindow {
  public:
    BrakeRecorder() : AxisWindow(AxisWindowKind::Select, 35) {}
    void mSubUpdateToUnitSystem() override {}
    std::vector<int> received;

  protected:
    void axisChanged(int nAxisID, AxisChange change) override {
        if (change == AxisChange::BrakeOption)
            received.push_back(mbFctGetBrakeAppliedAtZeroSpeed(nAxisID) ? 1 : 0);
    }
};

TEST_F(ProfileWindowTest, TheBrakeToolSwitchesTheAxisAndTellsTheSelectionWindow) {
    buildRotaryAxis(1);
    BrakeRecorder selection;
    open(1);
    axisWindows(AxisWindowKind::Select)[1] = &selection;
    ASSERT_TRUE(mbFctGetBrakeAppliedAtZeroSpeed(1));
    EXPECT_TRUE(toolChecked("vseBrakeOption"));
    clickTool("vseBrakeOption");
    EXPECT_FALSE(mbFctGetBrakeAppliedAtZeroSpeed(1));
    EXPECT_FALSE(toolChecked("vseBrakeOption"));
    clickTool("vseBrakeOption");
    EXPECT_TRUE(mbFctGetBrakeAppliedAtZeroSpeed(1));
    EXPECT_EQ(selection.received, (std::vector<int>{0, 1}));
    // The selection window's own brake box sets the option without calling back.
    window->mSubSetBrakeOption(0);
    EXPECT_FALSE(toolChecked("vseBrakeOption"));
    EXPECT_FALSE(mbFctGetBrakeAppliedAtZeroSpeed(1));
    EXPECT_EQ(selection.received.size(), 2u);
    axisWindows(AxisWindowKind::Select)[1] = nullptr;
}

TEST_F(ProfileWindowTest, ThePopUpMenusOfferWhatEachGraphShows) {
    buildLeadscrewAxis(1, 5);
    open(1);
    auto* menu = find<QMenu>("MnuBand1");
    emit graph("grpTorque").contextMenuRequested(QPoint(10, 10));
    EXPECT_FALSE(find<QAction>("RotaryMotion")->isVisible());
    EXPECT_FALSE(find<QAction>("LinearMotion")->isVisible());
    EXPECT_TRUE(find<QAction>("BrakeApplied")->isVisible());
    EXPECT_EQ(find<QAction>("Dummy")->text().toStdString(), msFctResText(441));
    EXPECT_TRUE(find<QAction>("Dummy")->isChecked());
    menu->hide();
    // The first item toggles the box of the graph the menu was opened over.
    find<QAction>("Dummy")->trigger();
    EXPECT_FALSE(find<QCheckBox>("chkTorque")->isChecked());

    emit graph("grpVelocity").contextMenuRequested(QPoint(10, 10));
    EXPECT_TRUE(find<QAction>("RotaryMotion")->isVisible());
    EXPECT_TRUE(find<QAction>("LinearMotion")->isChecked());
    EXPECT_FALSE(find<QAction>("BrakeApplied")->isVisible());
    EXPECT_EQ(find<QAction>("Dummy")->text().toStdString(), msFctResText(440));
    menu->hide();
    // The velocity at the motor shaft exists in rotary motion only: asking for it switches.
    find<QAction>("Dummy")->trigger();
    EXPECT_TRUE(find<QCheckBox>("chkVelocity")->isChecked());
    EXPECT_EQ(mnFctGetMotionMode(1), kRotaryMotion);
    EXPECT_TRUE(toolChecked("vseVelocityRotary"));
    EXPECT_FALSE(find<QAction>("vseVelocityLinear")->isEnabled());
    find<QCheckBox>("chkVelocity")->setChecked(false);
    EXPECT_TRUE(find<QAction>("vseVelocityLinear")->isEnabled());
}

TEST_F(ProfileWindowTest, AUnitChosenForAQuickSetupRowConvertsItsValue) {
    buildRotaryAxis(1);
    open(1);
    ASSERT_TRUE(enter("vsfQuickSetup", 0, 1, "600"));
    ASSERT_EQ(cell("vsfQuickSetup", 0, 3), "rpm");
    ASSERT_TRUE(chooseUnit("vsfQuickSetup", 0, 3, "rev/s"));
    // 600 rpm = 10 rev/s, stored with its unit.
    EXPECT_EQ(cell("vsfQuickSetup", 0, 3), "rev/s");
    EXPECT_NEAR(number(cell("vsfQuickSetup", 0, 1)), 10, 1e-9);
    tParameter velocity;
    mSubGetQuickSetupParameter(1, kQuickVelocity, velocity);
    EXPECT_EQ(velocity.UnitText, "rev/s");
    EXPECT_NEAR(velocity.Data, 10, 1e-9);
}

// 1e12 rpm are within the limit of values, 6e12 deg/s are not: the change is refused with the
// limit warning naming the value it would give, and the row keeps its unit and value.
TEST_F(ProfileWindowTest, AQuickSetupUnitChangePastTheLimitIsRefused) {
    buildRotaryAxis(1);
    open(1);
    ASSERT_TRUE(enter("vsfQuickSetup", 0, 1, "1000000000000"));
    ASSERT_TRUE(messages.shown().empty());
    ASSERT_TRUE(chooseUnit("vsfQuickSetup", 0, 3, "deg/s"));
    ASSERT_EQ(messages.codes(), std::vector<int>{3004});
    EXPECT_EQ(messages.shown()[0].textNumber, 619);
    EXPECT_EQ(messages.shown()[0].additionalText, "6000000000000");
    EXPECT_EQ(cell("vsfQuickSetup", 0, 3), "rpm");
    EXPECT_EQ(number(cell("vsfQuickSetup", 0, 1)), 1e12);
    tParameter velocity;
    mSubGetQuickSetupParameter(1, kQuickVelocity, velocity);
    EXPECT_EQ(velocity.UnitText, "rpm");
    EXPECT_EQ(velocity.Data, 1e12);
}

TEST_F(ProfileWindowTest, HelpOpensTheVelocityProfileTopicFromTheToolAndF1) {
    buildRotaryAxis(1);
    open(1);
    std::vector<std::string> opened;
    const platform::UrlOpener previous = platform::setUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    clickTool("vseVelocityHelp");
    window->activateWindow();
    grid("vsfVelProfile").setFocus();
    QTest::keyClick(&grid("vsfVelProfile"), Qt::Key_F1);
    platform::setUrlOpener(previous);
    ASSERT_EQ(opened.size(), 2u);
    for (const std::string& url : opened) {
        EXPECT_NE(url.find("VelocityProfile"), std::string::npos) << url;
    }
}

// A ramp time entered while the other ramp reads 0 is copied to it, in the trapezoidal table
// only.
struct RampCase {
    const char* name;
    int mode;           // profile mode shown
    int edited;         // table row typed into
    const char* other;  // what the other ramp row held before
    const char* typed;
    const char* otherAfter;
};

void PrintTo(const RampCase& c, std::ostream* os) { *os << c.name; }

class RampCopy : public ProfileWindowTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(RampCopy, TheOtherRampFollowsOnlyFromZero) {
    const RampCase& c = GetParam();
    buildRotaryAxis(1);
    open(1);
    chooseProfileMode(*find<QComboBox>("cboProfileMode"), c.mode);
    const int other = c.edited == 3 ? 4 : 3;
    if (std::string(c.other) != "0") {
        ASSERT_TRUE(enter("vsfQuickSetup", other, 1, c.other));
    }
    ASSERT_TRUE(enter("vsfQuickSetup", c.edited, 1, c.typed));
    EXPECT_EQ(cell("vsfQuickSetup", other, 1), c.otherAfter);
    tParameter stored;
    mSubGetQuickSetupParameter(1, other, stored);
    EXPECT_NEAR(stored.Data, number(c.otherAfter), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RampCopy,
    ::testing::Values(
        RampCase{"AccelerationIntoZeroDeceleration", 1, 3, "0", "0.5", "0.5"},
        RampCase{"DecelerationIntoZeroAcceleration", 1, 4, "0", "0.5", "0.5"},
        RampCase{"AccelerationBesideAnEnteredDeceleration", 1, 3, "0.3", "0.5", "0.3"},
        RampCase{"DecelerationBesideAnEnteredAcceleration", 1, 4, "0.3", "0.5", "0.3"},
        // In the triangular table row 4 is the dwell: nothing is copied.
        RampCase{"TriangularDwell", 0, 3, "0", "0.5", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileWindowTest, EnterWalksTheSegmentRowsAndTheLastSegmentCarriesNothing) {
    buildRotaryAxis(1);
    open(1);
    QTableWidget& table = grid("vsfVelProfile");
    table.setFocus();
    table.setCurrentCell(5, 2);
    QTest::keyClick(&table, Qt::Key_Return);
    EXPECT_EQ(table.currentRow(), 6);
    QTest::keyClick(&table, Qt::Key_Return);
    EXPECT_EQ(table.currentRow(), 8);  // over the next initial velocity
    table.setCurrentCell(174, 2);
    QTest::keyClick(&table, Qt::Key_Return);
    EXPECT_EQ(table.currentRow(), 1);  // back to the first final velocity

    // Segment 25 has no next segment to carry its final velocity into.
    ASSERT_TRUE(enter("vsfVelProfile", 7 * 24 + 1, 2, "100"));
    EXPECT_EQ(cell("vsfVelProfile", 7 * 24 + 1, 2), "100");
    for (int segment = 0; segment < 24; ++segment) {
        tParameter initial;
        mSubGetSegmentParameter(1, segment, kColumnInitialVelocity, initial);
        EXPECT_EQ(initial.Data, 0) << "segment " << segment;
    }
}

TEST_F(ProfileWindowTest, TheSelectionWindowsBrakeBoxesFollowTheBrakeTool) {
    buildRotaryAxis(1);
    open(1);
    frmSelect selection;
    axisWindows(AxisWindowKind::Select)[1] = &selection;
    clickTool("vseBrakeOption");
    ASSERT_FALSE(mbFctGetBrakeAppliedAtZeroSpeed(1));
    for (const char* name : {"chkBrake_0", "chkBrake_1"}) {
        EXPECT_FALSE(selection.findChild<QCheckBox*>(name)->isChecked()) << name;
    }
    clickTool("vseBrakeOption");
    for (const char* name : {"chkBrake_0", "chkBrake_1"}) {
        EXPECT_TRUE(selection.findChild<QCheckBox*>(name)->isChecked()) << name;
    }
    axisWindows(AxisWindowKind::Select)[1] = nullptr;
}

}  // namespace
