// The sizing of an axis: one value with the chain's results, the requirements without and with
// the motor and the segment torques, equal to what the calculations give one by one, kept while
// the axis stays as it is and computed again once it changes. The reference axis is the
// leadscrew axis of the requirement tests, with a motor of 0.05 kg cm².

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/foundation/basIniFile.h"
#include "tests/sizing/engine/LeadscrewAxisForTests.h"
#include "tests/sizing/engine/MotorTorqueBasisForTests.h"
#include "tests/sizing/engine/RotaryAxisForTests.h"
#include "tests/sizing/engine/ShippedAxisTest.h"

namespace axis_sizing_test {

namespace {

namespace axis = leadscrew_axis;

constexpr int kAxis = 4;
constexpr int kAbsent = 9;

double near(double expected) { return 1e-9 * std::fabs(expected) + 1e-15; }

class AxisSizingTest : public engine_testing::ShippedAxisTest,
                       public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        engine_testing::ShippedAxisTest::SetUp();
        axis::build(kAxis);
        axis::addMotor(kAxis, 0.05);
        // With the S-curve the requirements take each ramp at its peak acceleration.
        mSubStoreJerkLimitation(kAxis, 50, GetParam());
    }
};

void expectSameQuantity(const tQuantity& sized, const tQuantity& calculated, const char* what) {
    EXPECT_EQ(sized.Value, calculated.Value) << what;
    EXPECT_EQ(sized.UnitID, calculated.UnitID) << what;
}

// The value holds exactly what each calculation stores on the axis: the report prints these
// figures, and its text must not change by a digit for being read from the sizing.
TEST_P(AxisSizingTest, HoldsWhatEachCalculationStores) {
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(kAxis);
    ASSERT_TRUE(sizing->exists);
    ASSERT_TRUE(sizing->shaftValuesReady);
    const tAxis& sized = sizing->axis;
    const tAxis& live = *findAxis(kAxis);

    mSubCalculateTorqueRequirements(kAxis, true);
    expectSameQuantity(sized.RmsTorqueWithMotor, live.RmsTorqueWithMotor, "RMS with motor");
    expectSameQuantity(sized.PeakTorqueWithMotor, live.PeakTorqueWithMotor, "peak with motor");
    expectSameQuantity(sized.VelocityWithMotor, live.VelocityWithMotor, "speed with motor");
    mSubCalculateTorqueRequirements(kAxis, false);
    for (int i = 0; i < 6; ++i)
        expectSameQuantity(sized.Results[static_cast<std::size_t>(i)],
                           live.Results[static_cast<std::size_t>(i)],
                           ("result " + std::to_string(i)).c_str());
    ASSERT_EQ(sized.Mechanisms.size(), live.Mechanisms.size());
    for (std::size_t m = 0; m < live.Mechanisms.size(); ++m)
        for (std::size_t i = 0; i < kMechanismResultSlots; ++i)
            expectSameQuantity(sized.Mechanisms[m].Results[i], live.Mechanisms[m].Results[i],
                               "mechanism result");
    expectSameQuantity(sized.LoadWeight, live.LoadWeight, "load weight");
    expectSameQuantity(sized.MaxLoadVelocity, live.MaxLoadVelocity, "load velocity");
    EXPECT_EQ(sized.Warnings.size(), live.Warnings.size());

    // By hand: 250 rev/s at the motor, 3.929988e-6 kg m² reflected to it.
    EXPECT_NEAR(sized.Results[0].Value, axis::hand::kMotorSpeed, near(axis::hand::kMotorSpeed));
    EXPECT_NEAR(sized.Results[1].Value, axis::hand::kAtMotor, near(axis::hand::kAtMotor));
}

// The segment torques read from the sizing are those the catalog search computes for the
// axis's motor from its own walk of the chain, with the motor's inertia and without it; in the
// display torque unit they are the same torques converted.
TEST_P(AxisSizingTest, GivesTheSegmentTorquesTheSearchComputes) {
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(kAxis);
    const bool jerk = GetParam();
    MotorTorqueBasis basis;
    ASSERT_TRUE(engine_testing::walkedMotorTorqueBasis(kAxis, basis));
    for (bool withMotor : {false, true}) {
        std::vector<double> searched;
        double speed = 0;
        const double peak =
            motorTorquesOnBasis(basis, withMotor ? axisMotorInertia(kAxis) : 0, searched, speed);
        const MotorTorqueProfile sized = motorTorqueProfile(*sizing, {true, jerk, withMotor});
        ASSERT_TRUE(sized.calculated);
        // Four segments: ramp up, run, ramp down, dwell.
        ASSERT_EQ(sized.torques.size(), 4u);
        EXPECT_EQ(sized.torques, searched) << withMotor;
        EXPECT_EQ(sized.peak, peak) << withMotor;
        EXPECT_EQ(sized.peakSpeed, speed) << withMotor;

        const MotorTorqueProfile display = motorTorqueProfile(*sizing, {false, jerk, withMotor});
        EXPECT_EQ(display.unitID, displayTorqueUnit());
        const double factor = mnFctGetConversionFactor(kUnitNewtonMetre, display.unitID);
        ASSERT_EQ(display.torques.size(), searched.size());
        for (std::size_t i = 0; i < searched.size(); ++i)
            EXPECT_NEAR(display.torques[i], searched[i] * factor, near(searched[i] * factor));
    }
}

// The catalog search takes the torques' basis of its motors from the sizing: it is, to the bit,
// the basis the search would prepare from its own walk of the chain.
TEST_P(AxisSizingTest, GivesTheBasisTheSearchWouldPrepare) {
    MotorTorqueBasis sized;
    ASSERT_TRUE(sizedMotorTorqueBasis(*axisSizing(kAxis), sized));
    MotorTorqueBasis walked;
    ASSERT_TRUE(engine_testing::walkedMotorTorqueBasis(kAxis, walked));
    EXPECT_EQ(sized.accelerations, walked.accelerations);
    EXPECT_EQ(sized.speeds, walked.speeds);
    EXPECT_EQ(sized.values.inertias, walked.values.inertias);
    EXPECT_EQ(sized.values.staticTorques, walked.values.staticTorques);
    EXPECT_EQ(sized.values.thrustTorques, walked.values.thrustTorques);
    EXPECT_EQ(sized.values.efficiency, walked.values.efficiency);
    EXPECT_EQ(sized.values.motorInertia, walked.values.motorInertia);
    ASSERT_EQ(sized.segments.size(), walked.segments.size());
    for (std::size_t i = 0; i < walked.segments.size(); ++i) {
        EXPECT_EQ(sized.segments[i].v1, walked.segments[i].v1);
        EXPECT_EQ(sized.segments[i].duration, walked.segments[i].duration);
    }

    // An axis without torques has no basis: the search then calculates each motor in full.
    axis::setMechanism(kAxis, axis::kLeadscrewIndex, axis::kScrewLead, 0);
    EXPECT_FALSE(sizedMotorTorqueBasis(*axisSizing(kAxis), sized));
}

// The figures are those of the axis alone: a sizing leaves the results on the axis as the
// calculations before it left them, and no calculation afterwards changes the sizing.
TEST_P(AxisSizingTest, NeitherDisturbsNorDependsOnTheResultsOnTheAxis) {
    mSubCalculateTorqueRequirements(kAxis, true);
    const tAxis before = *findAxis(kAxis);
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(kAxis);
    const tAxis& after = *findAxis(kAxis);
    for (std::size_t i = 0; i < kAxisResultSlots; ++i)
        expectSameQuantity(after.Results[i], before.Results[i], "result");
    expectSameQuantity(after.RmsTorqueWithMotor, before.RmsTorqueWithMotor, "RMS with motor");

    // The calculation with the motor walked the chain, which cleared the torques without it;
    // the sizing has them all the same, and a fresh one finds the same.
    EXPECT_EQ(after.Results[3].Value, 0);
    const double rms = sizing->axis.Results[3].Value;
    EXPECT_GT(rms, 0);
    EXPECT_EQ(axisSizing(kAxis), sizing);
    EXPECT_EQ(sizeAxis(*findAxis(kAxis)).axis.Results[3].Value, rms);
}

INSTANTIATE_TEST_SUITE_P(SCurve, AxisSizingTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("On") : std::string("Off");
                         });

class AxisSizingKept : public engine_testing::ShippedAxisTest {
  protected:
    void SetUp() override {
        engine_testing::ShippedAxisTest::SetUp();
        axis::build(kAxis);
        axis::addMotor(kAxis, 0.05);
    }
};

TEST_F(AxisSizingKept, WhileNothingChangesTheSizingIsKept) {
    const std::shared_ptr<const AxisSizing> first = axisSizing(kAxis);
    EXPECT_EQ(axisSizing(kAxis), first);
    // Readers by the design names read it too, without a new sizing.
    std::vector<double> torques;
    int unit = 0;
    double speed = 0;
    mnFctGetMotorTorqueProfile(kAxis, torques, unit, speed, true, false, true);
    mnFctGetOverallRatio(kAxis);
    EXPECT_EQ(axisSizing(kAxis), first);
}

// Whatever the sizing depends on, a change of it brings a new sizing with the new figures.
TEST_F(AxisSizingKept, AChangeOfTheAxisOrOfTheTorqueUnitBringsANewSizing) {
    const std::shared_ptr<const AxisSizing> first = axisSizing(kAxis);
    // Twice the gearbox ratio halves the friction torque at the motor.
    axis::setMechanism(kAxis, axis::kGearboxIndex, axis::kGearboxRatio, 10);
    const std::shared_ptr<const AxisSizing> geared = axisSizing(kAxis);
    ASSERT_NE(geared, first);
    EXPECT_NEAR(geared->axis.Results[2].Value, first->axis.Results[2].Value / 2,
                near(first->axis.Results[2].Value / 2));

    // A larger rotor changes only the requirements with the motor.
    axis::addMotor(kAxis, 0.5);
    const std::shared_ptr<const AxisSizing> motor = axisSizing(kAxis);
    ASSERT_NE(motor, geared);
    EXPECT_EQ(motor->axis.Results[3].Value, geared->axis.Results[3].Value);
    EXPECT_GT(motor->axis.RmsTorqueWithMotor.Value, geared->axis.RmsTorqueWithMotor.Value);

    // The torques are held in the display torque unit: lb in once the units are English.
    const int metricUnit = motor->axis.Results[3].UnitID;
    gnUnitSystem = 2;
    const std::shared_ptr<const AxisSizing> english = axisSizing(kAxis);
    const int englishUnit = displayTorqueUnit();
    gnUnitSystem = 1;
    ASSERT_NE(english, motor);
    EXPECT_NE(englishUnit, metricUnit);
    EXPECT_EQ(english->axis.Results[3].UnitID, englishUnit);

    // A warning limit of the stages is part of the results too.
    const double limit = gdTravelRangeWarning;
    gdTravelRangeWarning = limit + 1;
    EXPECT_NE(axisSizing(kAxis), english);
    gdTravelRangeWarning = limit;
}

// Each input of the axis and of its motor, changed on its own, renews the sizing; what the
// calculations make of the inputs does not. The changes are made on the axis record itself, as
// any code may make them, not through the routines that enter values.
struct AxisChange {
    const char* name;
    void (*change)(tAxis& axis);
};

void PrintTo(const AxisChange& c, std::ostream* os) { *os << c.name; }

// A structured binding names every field of a record of inputs, one name a field: a field added
// to one of them stops this file from compiling until the table below changes it too.
[[maybe_unused]] void namesEveryInput(tAxisInputs& axis, tMechanismInputs& mechanism,
                                      tSegment& segment, tParameter& parameter,
                                      tMotorBlock& motor) {
    [[maybe_unused]] auto& [axisID, description, parentAxis, childAxis, mechanisms, loadDefined,
                            loadIdentifier, loadDataNumber, loadData, motionMode, brakeApplied,
                            jerkActive, jerk, motionSegments, quickSetupDefined, quickSetupMode,
                            quickSetupData] = axis;
    [[maybe_unused]] auto& [identifier, textID, manufacturer, productKey, fromConfigurator,
                            dataNumber, mechanismData] = mechanism;
    [[maybe_unused]] auto& [initialVelocity, finalVelocity, acceleration, duration, distance,
                            loadWeightApplied, thrustForcesApplied] = segment;
    [[maybe_unused]] auto& [data, unitType, unitID, factor, status, parameterText, unitText,
                            helpID] = parameter;
    [[maybe_unused]] auto& [motorDefined, motorIdentifier, motorManufacturer, motorFamily,
                            motorProductKey, drive, motorDataNumber, motorParameters] = motor;
}

tMechanism& screw(tAxis& axis) { return axis.Mechanisms[axis::kLeadscrewIndex]; }
tParameter& lead(tAxis& axis) { return screw(axis).MechanismData[axis::kScrewLead]; }

class AxisSizingRenewed : public AxisSizingKept,
                          public ::testing::WithParamInterface<AxisChange> {};

TEST_P(AxisSizingRenewed, ByAChangeOfAnyInput) {
    const std::shared_ptr<const AxisSizing> first = axisSizing(kAxis);
    tAxis& axis = *findAxis(kAxis);
    GetParam().change(axis);
    const std::shared_ptr<const AxisSizing> renewed = axisSizing(axis.AxisID);
    ASSERT_TRUE(renewed->exists);
    EXPECT_NE(renewed, first);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AxisSizingRenewed,
    ::testing::Values(
        // The axis. A renumbered axis is sized under its new identifier.
        AxisChange{"AxisID", [](tAxis& a) { a.AxisID = kAxis + 3; }},
        AxisChange{"Description", [](tAxis& a) { a.Description += " moved"; }},
        AxisChange{"ParentAxis", [](tAxis& a) { a.ParentAxis += 1; }},
        AxisChange{"ChildAxis", [](tAxis& a) { a.ChildAxis += 1; }},
        AxisChange{"Mechanisms", [](tAxis& a) { a.Mechanisms.pop_back(); }},
        AxisChange{"LoadDefined", [](tAxis& a) { a.LoadDefined = !a.LoadDefined; }},
        AxisChange{"LoadIdentifier", [](tAxis& a) { a.LoadIdentifier = kSolidCylinderLoad; }},
        AxisChange{"LoadDataNumber", [](tAxis& a) { a.LoadDataNumber += 1; }},
        AxisChange{"LoadData", [](tAxis& a) { a.LoadData[0].Data += 1; }},
        AxisChange{"MotionMode", [](tAxis& a) { a.MotionMode = kRotaryMotion; }},
        AxisChange{"BrakeAppliedAtZeroSpeed",
                   [](tAxis& a) { a.BrakeAppliedAtZeroSpeed = !a.BrakeAppliedAtZeroSpeed; }},
        AxisChange{"JerkLimitationActive",
                   [](tAxis& a) { a.JerkLimitationActive = !a.JerkLimitationActive; }},
        AxisChange{"JerkLimitation", [](tAxis& a) { a.JerkLimitation += 10; }},
        AxisChange{"MotionSegments", [](tAxis& a) { a.MotionSegments.pop_back(); }},
        AxisChange{"QuickSetupDefined",
                   [](tAxis& a) { a.QuickSetupDefined = !a.QuickSetupDefined; }},
        AxisChange{"QuickSetupMode", [](tAxis& a) { a.QuickSetupMode = 1 - a.QuickSetupMode; }},
        AxisChange{"QuickSetupData", [](tAxis& a) { a.QuickSetupData[kQuickTotalTime].Data += 1; }},
        // A mechanism of the chain.
        AxisChange{"MechanismIdentifier", [](tAxis& a) { screw(a).Identifier = kRackPinion; }},
        AxisChange{"MechanismTextID", [](tAxis& a) { screw(a).TextID += 1; }},
        AxisChange{"MechanismManufacturer", [](tAxis& a) { screw(a).Manufacturer += "x"; }},
        AxisChange{"MechanismProductKey", [](tAxis& a) { screw(a).ProductKey += "x"; }},
        AxisChange{"MechanismFromConfigurator",
                   [](tAxis& a) { screw(a).FromConfigurator = !screw(a).FromConfigurator; }},
        AxisChange{"MechanismDataNumber", [](tAxis& a) { screw(a).DataNumber -= 1; }},
        AxisChange{"MechanismData", [](tAxis& a) { lead(a).Data += 1; }},
        // Every field of an entered value, the screw's lead.
        AxisChange{"ParameterUnitType", [](tAxis& a) { lead(a).UnitType += 1; }},
        AxisChange{"ParameterUnitID", [](tAxis& a) { lead(a).UnitID += 1; }},
        AxisChange{"ParameterFactor", [](tAxis& a) { lead(a).Factor *= 2; }},
        AxisChange{"ParameterStatus", [](tAxis& a) { lead(a).Status += 1; }},
        AxisChange{"ParameterTextID", [](tAxis& a) { lead(a).TextID += 1; }},
        AxisChange{"ParameterUnitText", [](tAxis& a) { lead(a).UnitText += "x"; }},
        AxisChange{"ParameterHelpID", [](tAxis& a) { lead(a).HelpID += 1; }},
        // Every entry of a profile segment.
        AxisChange{"InitialVelocity",
                   [](tAxis& a) { a.MotionSegments[1].InitialVelocity.Data += 1; }},
        AxisChange{"FinalVelocity", [](tAxis& a) { a.MotionSegments[1].FinalVelocity.Data += 1; }},
        AxisChange{"Acceleration", [](tAxis& a) { a.MotionSegments[1].Acceleration.Data += 1; }},
        AxisChange{"Duration", [](tAxis& a) { a.MotionSegments[1].Duration.Data += 1; }},
        AxisChange{"Distance", [](tAxis& a) { a.MotionSegments[1].Distance.Data += 1; }},
        AxisChange{"LoadWeightApplied",
                   [](tAxis& a) { a.MotionSegments[1].LoadWeightApplied.Data = 0; }},
        AxisChange{"ThrustForcesApplied",
                   [](tAxis& a) { a.MotionSegments[1].ThrustForcesApplied.Data = 0; }},
        // The motor.
        AxisChange{"MotorDefined", [](tAxis& a) { a.MotorDefined = !a.MotorDefined; }},
        AxisChange{"MotorIdentifier", [](tAxis& a) { a.MotorIdentifier += 1; }},
        AxisChange{"MotorManufacturer", [](tAxis& a) { a.MotorManufacturer += "x"; }},
        AxisChange{"MotorProductFamily", [](tAxis& a) { a.MotorProductFamily += "x"; }},
        AxisChange{"MotorProductKey", [](tAxis& a) { a.MotorProductKey += "x"; }},
        AxisChange{"Drive", [](tAxis& a) { a.Drive += "x"; }},
        AxisChange{"MotorDataNumber", [](tAxis& a) { a.MotorDataNumber -= 1; }},
        AxisChange{"MotorParameters",
                   [](tAxis& a) { a.MotorParameters[axis::kRotorInertia].Data += 1; }}),
    [](const ::testing::TestParamInfo<AxisChange>& info) { return std::string(info.param.name); });

class AxisSizingKeptThrough : public AxisSizingKept,
                              public ::testing::WithParamInterface<AxisChange> {};

TEST_P(AxisSizingKeptThrough, AChangeOfWhatTheCalculationsMake) {
    const std::shared_ptr<const AxisSizing> first = axisSizing(kAxis);
    GetParam().change(*findAxis(kAxis));
    EXPECT_EQ(axisSizing(kAxis), first);
}

INSTANTIATE_TEST_SUITE_P(
    Results, AxisSizingKeptThrough,
    ::testing::Values(
        AxisChange{"Results", [](tAxis& a) { a.Results[0].Value += 1; }},
        AxisChange{"MechanismResults", [](tAxis& a) { screw(a).Results[1].Value += 1; }},
        AxisChange{"MaxLoadVelocity", [](tAxis& a) { a.MaxLoadVelocity.Value += 1; }},
        AxisChange{"LoadWeight", [](tAxis& a) { a.LoadWeight.Value += 1; }},
        AxisChange{"RmsTorqueWithMotor", [](tAxis& a) { a.RmsTorqueWithMotor.Value += 1; }},
        AxisChange{"Warnings",
                   [](tAxis& a) {
                       a.Warnings.push_back({0, 0, 177});
                   }},
        AxisChange{"DgeSettings", [](tAxis& a) { a.DgeSettings.DgeSizeIndex += 1; }}),
    [](const ::testing::TestParamInfo<AxisChange>& info) { return std::string(info.param.name); });

// The motor comparison tries a catalog's motor on the axis and puts the axis's own back: the
// sizing of the axis with its own motor is still there afterwards.
TEST_F(AxisSizingKept, AMotorTriedAndTakenOffAgainFindsTheSizingOfTheAxissOwn) {
    const std::shared_ptr<const AxisSizing> own = axisSizing(kAxis);
    tMotorBlock backup;
    mSubSaveMotorData(kAxis, backup);
    axis::addMotor(kAxis, 0.5);
    const std::shared_ptr<const AxisSizing> tried = axisSizing(kAxis);
    EXPECT_NE(tried, own);
    mSubRestoreMotorData(kAxis, backup);
    EXPECT_EQ(axisSizing(kAxis), own);
}

// Another motor on the same axis, as the catalog search and the motor comparison put one after
// another, takes the chain and the torques' basis from the sizing before it: neither the check
// nor the walks read the motor. Its sizing is, to the bit, the one a walk of the chain gives.
struct OtherMotorCase {
    const char* name;
    void (*change)(int axis);
};

void PrintTo(const OtherMotorCase& c, std::ostream* os) { *os << c.name; }

class AxisSizingOtherMotor : public AxisSizingKept,
                             public ::testing::WithParamInterface<OtherMotorCase> {};

void expectSameSizing(const AxisSizing& taken, const AxisSizing& walked) {
    EXPECT_EQ(taken.exists, walked.exists);
    EXPECT_EQ(taken.shaftValuesReady, walked.shaftValuesReady);
    for (std::size_t i = 0; i < kAxisResultSlots; ++i)
        expectSameQuantity(taken.axis.Results[i], walked.axis.Results[i], "result");
    expectSameQuantity(taken.axis.RmsTorqueWithMotor, walked.axis.RmsTorqueWithMotor,
                       "RMS with motor");
    expectSameQuantity(taken.axis.PeakTorqueWithMotor, walked.axis.PeakTorqueWithMotor,
                       "peak with motor");
    expectSameQuantity(taken.axis.VelocityWithMotor, walked.axis.VelocityWithMotor,
                       "speed with motor");
    EXPECT_EQ(taken.motorInertia, walked.motorInertia);
    EXPECT_EQ(taken.heldMotorInertia, walked.heldMotorInertia);
    EXPECT_EQ(taken.basis.accelerations, walked.basis.accelerations);
    EXPECT_EQ(taken.sCurveAccelerations, walked.sCurveAccelerations);
    EXPECT_EQ(taken.basis.speeds, walked.basis.speeds);
    for (bool withMotor : {false, true}) {
        const MotorTorqueProfile a = motorTorqueProfile(taken, {true, true, withMotor});
        const MotorTorqueProfile b = motorTorqueProfile(walked, {true, true, withMotor});
        EXPECT_EQ(a.torques, b.torques) << withMotor;
        EXPECT_EQ(a.peakSpeed, b.peakSpeed) << withMotor;
    }
    EXPECT_EQ(taken.axis.MotorParameters[3].Data, walked.axis.MotorParameters[3].Data);
    EXPECT_EQ(taken.axis.MotorDefined, walked.axis.MotorDefined);
}

TEST_P(AxisSizingOtherMotor, IsTheSizingAWalkOfTheChainGives) {
    const std::shared_ptr<const AxisSizing> own = axisSizing(kAxis);
    GetParam().change(kAxis);
    const std::shared_ptr<const AxisSizing> other = axisSizing(kAxis);
    ASSERT_NE(other, own);
    expectSameSizing(*other, sizeAxis(*findAxis(kAxis)));
}

INSTANTIATE_TEST_SUITE_P(
    Motors, AxisSizingOtherMotor,
    ::testing::Values(
        // Ten times the rotor: the requirements with the motor grow.
        OtherMotorCase{"LargerRotor", [](int axisID) { axis::addMotor(axisID, 0.5); }},
        // No motor: the requirements with the motor are those without it.
        OtherMotorCase{"NoMotor", [](int axisID) { mSubClearMotorData(axisID); }},
        // An axis that fails its check keeps its chain's results and has no torques.
        OtherMotorCase{"FailedCheck",
                       [](int axisID) {
                           axis::setMechanism(axisID, axis::kLeadscrewIndex, axis::kScrewLead, 0);
                           axisSizing(axisID);
                           axis::addMotor(axisID, 0.5);
                       }}),
    [](const ::testing::TestParamInfo<OtherMotorCase>& info) {
        return std::string(info.param.name);
    });

// A move in the negative direction is sized as its mirror image: the motor speed at the peak is
// a magnitude. 0 -> 600 rpm at the load in 0.5 s and back to rest in 0.5 s, either way, on the
// small rotary axis: 40 rev/s at the motor behind its 4:1 gearbox. The driving peak
// 2 pi x 6.25e-4 kg m² x 80 rev/s² = 0.314159 N m ends at 40 rev/s and the braking one of the same
// size at rest: within 1 % of each other, the higher speed goes with the peak, 40 rev/s, without
// and with the motor (the axis has none, so both are the same).
class AxisSizingOfAMoveEitherWay : public engine_testing::ShippedAxisTest,
                                   public ::testing::WithParamInterface<double> {};

TEST_P(AxisSizingOfAMoveEitherWay, GivesTheSpeedAtThePeakAsAMagnitude) {
    const double direction = GetParam();
    rotary_axis::buildRotaryAxis({{0, 600 * direction, 0.5}, {600 * direction, 0, 0.5}});
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(rotary_axis::kAxis);
    ASSERT_TRUE(sizing->shaftValuesReady);
    const double peak = 2 * leadscrew_axis::hand::kPi * 0.01 / 16 * 80;
    EXPECT_NEAR(sizing->axis.Results[4].Value, peak, near(peak));
    EXPECT_NEAR(sizing->axis.Results[5].Value, 40, near(40));
    EXPECT_NEAR(sizing->axis.VelocityWithMotor.Value, 40, near(40));
}

INSTANTIATE_TEST_SUITE_P(Directions, AxisSizingOfAMoveEitherWay, ::testing::Values(1.0, -1.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return info.param > 0 ? std::string("Forwards")
                                                   : std::string("Backwards");
                         });

TEST_F(AxisSizingKept, AnAbsentAxisHasAnEmptySizing) {
    const std::shared_ptr<const AxisSizing> absent = axisSizing(kAbsent);
    EXPECT_FALSE(absent->exists);
    EXPECT_FALSE(absent->shaftValuesReady);
    EXPECT_FALSE(motorTorqueProfile(*absent, {}).calculated);
}

// An axis that fails its check has no torques; its chain's results are still there.
TEST_F(AxisSizingKept, AnAxisThatFailsItsCheckHasNoTorques) {
    axis::setMechanism(kAxis, axis::kLeadscrewIndex, axis::kScrewLead, 0);
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(kAxis);
    EXPECT_TRUE(sizing->exists);
    EXPECT_FALSE(sizing->shaftValuesReady);
    EXPECT_TRUE(sizing->basis.segments.empty());
    EXPECT_EQ(sizing->axis.Results[3].Value, 0);
    EXPECT_EQ(sizing->axis.RmsTorqueWithMotor.Value, 0);
    std::vector<double> torques;
    std::vector<double> durations;
    int unit = 0;
    mSubGetTorqueGraphData(kAxis, torques, durations, unit, true);
    EXPECT_TRUE(torques.empty());
}

// An axis holding what no part can have, or whose figures run beyond what can be calculated,
// fails its check as any axis with errors does, but shows none of its chain's figures: a hollow
// cylinder wider inside than outside weighs less than nothing, and a gearbox of 1e-80 reflects
// the load with 1e160.
struct ShownFiguresCase {
    const char* name;
    void (*spoil)();
};

void PrintTo(const ShownFiguresCase& c, std::ostream* os) { *os << c.name; }

class AxisSizingShowsNoFigures : public AxisSizingKept,
                                 public ::testing::WithParamInterface<ShownFiguresCase> {};

TEST_P(AxisSizingShowsNoFigures, OfAnAxisThatCannotBeCalculated) {
    GetParam().spoil();
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(kAxis);
    ASSERT_TRUE(sizing->exists);
    EXPECT_FALSE(sizing->shaftValuesReady);
    const tAxis& sized = sizing->axis;
    for (const tQuantity& figure : sized.Results) EXPECT_EQ(figure.Value, 0);
    for (const tMechanism& mechanism : sized.Mechanisms)
        for (const tQuantity& figure : mechanism.Results) EXPECT_EQ(figure.Value, 0);
    EXPECT_EQ(sized.LoadWeight.Value, 0);
    EXPECT_EQ(sized.LoadInertia.Value, 0);
    EXPECT_EQ(sized.RmsTorqueWithMotor.Value, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisSizingShowsNoFigures,
    ::testing::Values(
        ShownFiguresCase{"HollowCylinderWiderInside",
                         [] {
                             mbFctSetLoadType(kAxis, kHollowCylinderLoad);
                             for (const auto& [slot, value] :
                                  {std::pair{0, 100.0}, {1, 120.0}, {2, 100.0}, {3, 7.85}})
                                 mSubSetLoadParameterValue(kAxis, slot, value);
                         }},
        ShownFiguresCase{
            "GearboxRatioOf1em80",
            [] { axis::setMechanism(kAxis, axis::kGearboxIndex, axis::kGearboxRatio, 1e-80); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace axis_sizing_test
