#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMechanismInertia.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/LeadscrewAxisForTests.h"
#include "tests/sizing/engine/RotaryAxisForTests.h"
#include "tests/sizing/engine/ShippedAxisTest.h"

namespace {

namespace axis = leadscrew_axis;

constexpr int kAxis = 4;
constexpr int kAbsent = 8;

const std::string kUnable = "Unable to accomplish calculations.\r\n\r\n";
const std::string kNoMechanismOrLoad =
    "There are no mechanisms/load defined in the current axis setup. Please, define at least "
    "one mechanism or a load and enter the appropriate data.\r\n\r\n";
const std::string kInsufficientLoad = "Insufficient load parameters.\r\n\r\n";
const std::string kInsufficientProfile =
    "The velocity profile data is insufficient. Calculations cannot be accomplished without a "
    "valid velocity profile. Please, enter a velocity profile according to your application "
    "needs.\r\n\r\n";
const std::string kCorrectWithoutWarnings =
    "The axis setup is correct.\r\n\r\nThere are 0 error(s).\r\nThere are 0 warning(s).";

class AxisChecks : public engine_testing::ShippedAxisTest {
  protected:
    void SetUp() override {
        ShippedAxisTest::SetUp();
        axis::build(kAxis);
    }

    static std::string report(bool expectedResult) {
        std::string text = "left over";
        EXPECT_EQ(mbFctCheckAxis(kAxis, text), expectedResult);
        return text;
    }
    static void removeMechanisms() {
        mSubDeleteMechanism(kAxis, 1);
        mSubDeleteMechanism(kAxis, 0);
    }
    static void emptyProfile() {
        mSubInitVelocityProfile(kAxis);
        mSubInitQuickSetup(kAxis, true);
    }
};

TEST_F(AxisChecks, CompleteAxisIsCorrectWithoutWarnings) {
    // The leadscrew's efficiency and the gearbox's inertia are optional entries left at 0.
    EXPECT_EQ(report(true), kCorrectWithoutWarnings);
    // The check ran the requirement calculation.
    EXPECT_GT(findAxis(kAxis)->Results[1].Value, 0);
}

TEST_F(AxisChecks, AbsentAxisFailsAndKeepsTheText) {
    std::string text = "kept";
    EXPECT_FALSE(mbFctCheckAxis(kAbsent, text));
    EXPECT_EQ(text, "kept");
}

TEST_F(AxisChecks, NoMechanismsAndNoLoad) {
    removeMechanisms();
    mbFctSetLoadType(kAxis, -1);
    EXPECT_EQ(report(false), kUnable + kNoMechanismOrLoad);
}

TEST_F(AxisChecks, NoMechanismsAndAWeightOnlyLoadWhateverTheWeight) {
    removeMechanisms();
    EXPECT_EQ(report(false), kUnable + kInsufficientLoad);
}

TEST_F(AxisChecks, NoMechanismsAndAnIncompleteLoad) {
    removeMechanisms();
    mbFctSetLoadType(kAxis, 24);  // entered inertia, still 0
    EXPECT_EQ(report(false), kUnable + kInsufficientLoad);
    mSubSetLoadParameterValue(kAxis, 0, 2);
    EXPECT_EQ(report(true), kCorrectWithoutWarnings);
}

TEST_F(AxisChecks, EmptyProfileThatTheQuickSetupCannotSolve) {
    emptyProfile();
    EXPECT_EQ(report(false), kUnable + kInsufficientProfile);
    // Every error of the first group is listed, behind one opening line.
    removeMechanisms();
    mbFctSetLoadType(kAxis, -1);
    EXPECT_EQ(report(false), kUnable + kNoMechanismOrLoad + kInsufficientProfile);
}

TEST_F(AxisChecks, EmptyProfileIsNoErrorWhenTheQuickSetupSolves) {
    emptyProfile();
    mSubSetQuickSetupValue(kAxis, 0, 100);  // velocity
    mSubSetQuickSetupValue(kAxis, 1, 2);    // total time
    std::string text;
    EXPECT_TRUE(mbFctCheckAxis(kAxis, text));
}

struct MissingEntry {
    const char* name;
    int mechanism;
    int slot;
    const char* expected;
};

void PrintTo(const MissingEntry& c, std::ostream* os) { *os << c.name; }

class MissingRequiredEntry : public AxisChecks,
                             public ::testing::WithParamInterface<MissingEntry> {};

TEST_P(MissingRequiredEntry, IsListedUnderItsMechanism) {
    mSubSetMechanismParameterValue(kAxis, GetParam().mechanism, GetParam().slot, 0);
    EXPECT_EQ(report(false), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceAxis, MissingRequiredEntry,
    ::testing::Values(
        MissingEntry{"GearboxRatio", axis::kGearboxIndex, axis::kGearboxRatio,
                     "Parameter(s) missing: Mechanism No.1 - Gearbox\r\n        Ratio\r\n"
                     "\r\nThere are 1 error(s)."},
        MissingEntry{"ScrewDiameter", axis::kLeadscrewIndex, axis::kScrewDiameter,
                     "Parameter(s) missing: Mechanism No.2 - Leadscrew\r\n        Screw "
                     "Diameter\r\n\r\nThere are 1 error(s)."},
        MissingEntry{"ScrewLength", axis::kLeadscrewIndex, axis::kScrewLength,
                     "Parameter(s) missing: Mechanism No.2 - Leadscrew\r\n        Screw "
                     "Length\r\n\r\nThere are 1 error(s)."},
        MissingEntry{"ScrewDensity", axis::kLeadscrewIndex, axis::kScrewDensity,
                     "Parameter(s) missing: Mechanism No.2 - Leadscrew\r\n        Screw "
                     "Density\r\n\r\nThere are 1 error(s)."},
        MissingEntry{"ScrewLead", axis::kLeadscrewIndex, axis::kScrewLead,
                     "Parameter(s) missing: Mechanism No.2 - Leadscrew\r\n        Pitch / "
                     "Lead\r\n\r\nThere are 1 error(s)."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxisChecks, MissingEntriesOfTwoMechanismsStandInTwoBlocks) {
    mSubSetMechanismParameterValue(kAxis, axis::kGearboxIndex, axis::kGearboxRatio, 0);
    mSubSetMechanismParameterValue(kAxis, axis::kLeadscrewIndex, axis::kScrewDiameter, 0);
    mSubSetMechanismParameterValue(kAxis, axis::kLeadscrewIndex, axis::kScrewLength, 0);
    EXPECT_EQ(report(false),
              "Parameter(s) missing: Mechanism No.1 - Gearbox\r\n        Ratio\r\n"
              "\r\nParameter(s) missing: Mechanism No.2 - Leadscrew\r\n"
              "        Screw Diameter\r\n        Screw Length\r\n"
              "\r\nThere are 3 error(s).");
}

// The move reaches 200 mm: a 190 mm screw is too short.
TEST_F(AxisChecks, CalculationWarningsFollowTheCounts) {
    mSubSetMechanismParameterValue(kAxis, axis::kLeadscrewIndex, axis::kScrewLength, 190);
    EXPECT_EQ(report(true),
              "The axis setup is correct.\r\n\r\nThere are 0 error(s).\r\n\r\n"
              "Warning : Mechanism No.2 - Leadscrew\r\n"
              "The travel range as determined from the velocity profile exceeds the length of "
              "the device.\r\n\r\nThere are 1 warning(s).");
    EXPECT_EQ(msFctGetMechanismWarning(kAxis, axis::kLeadscrewIndex, 0),
              "Warning : The travel range as determined from the velocity profile exceeds the "
              "length of the device.");
    EXPECT_EQ(msFctGetMechanismWarning(kAxis, axis::kLeadscrewIndex, 1), "");
    EXPECT_EQ(msFctGetMechanismWarning(kAxis, axis::kGearboxIndex, 0), "");
}

TEST_F(AxisChecks, IncompleteLoadCountsAsOneWarning) {
    mSubSetLoadParameterValue(kAxis, 0, 0);
    EXPECT_EQ(report(true),
              "The axis setup is correct.\r\n\r\nThere are 0 error(s).\r\n\r\n"
              "Warning : Insufficient load parameters.\r\n\r\nThere are 1 warning(s).");
    // Behind the warnings of the calculation it takes one line break less.
    mSubSetMechanismParameterValue(kAxis, axis::kLeadscrewIndex, axis::kScrewLength, 190);
    EXPECT_EQ(report(true),
              "The axis setup is correct.\r\n\r\nThere are 0 error(s).\r\n\r\n"
              "Warning : Mechanism No.2 - Leadscrew\r\n"
              "The travel range as determined from the velocity profile exceeds the length of "
              "the device.\r\n\r\nWarning : Insufficient load parameters.\r\n\r\n"
              "There are 2 warning(s).");
}

// The reference axis runs its profile in mm; with the leadscrew cut the gearbox is the load-side
// mechanism and nothing turns millimetres into revolutions. The check refuses the axis, so no
// torque is worked out from mm/s² read as rev/s², and the solved profile moves nothing, as the
// chain walk (motor speed 0) has it.
TEST_F(AxisChecks, LinearProfileWithoutALinearDeviceIsRefused) {
    mSubDeleteMechanism(kAxis, 1);
    EXPECT_EQ(report(false),
              kUnable +
                  "The velocity profile is entered in linear units, but the last mechanism of "
                  "the axis setup has no pitch, lead or diameter that turns it into revolutions. "
                  "Please, end the axis setup with a linear device or switch the profile to "
                  "rotary units.\r\n\r\n");

    std::vector<double> torques;
    int unit = -1;
    double speed = 0;
    EXPECT_EQ(mnFctGetMotorTorqueProfile(kAxis, torques, unit, speed, true, false, false), 0);
    EXPECT_TRUE(torques.empty());

    mSubCalculateAxis(kAxis);
    EXPECT_EQ(findAxis(kAxis)->Results[0].Value, 0);
    std::vector<double> solved;
    mSubGetSolvedSegments(kAxis, -1, solved, true, false);
    for (std::size_t i = 0; i + 1 < solved.size(); i += kSolvedValues) {
        EXPECT_EQ(solved[i + kColumnInitialVelocity], 0) << "segment " << i / kSolvedValues;
        EXPECT_EQ(solved[i + kColumnFinalVelocity], 0) << "segment " << i / kSolvedValues;
    }
}

// ---- Velocity changes in no time ----

// A segment as the profile table holds it: what was entered in its five kinematic columns.
struct SegmentEntries {
    const char* name;
    double v0, v1, duration, acceleration, distance;
    bool steps;  // the velocity changes and nothing gives the change a time
};

void PrintTo(const SegmentEntries& c, std::ostream* os) { *os << c.name; }

class VelocityStep : public engine_testing::ShippedAxisTest,
                     public ::testing::WithParamInterface<SegmentEntries> {};

TEST_P(VelocityStep, IsAChangeOfVelocityThatNothingGivesATime) {
    const SegmentEntries& c = GetParam();
    rotary_axis::buildRotaryAxis({{c.v0, c.v1, c.duration}});
    mSubSetSegmentValue(rotary_axis::kAxis, 0, kColumnAcceleration, c.acceleration);
    mSubSetSegmentValue(rotary_axis::kAxis, 0, kColumnDistance, c.distance);
    EXPECT_EQ(mbFctSegmentStepsVelocity(*findAxis(rotary_axis::kAxis), 0), c.steps);
}

// Values in rpm, s, rpm/s and revolutions; the solver's rules give the time where there is one.
INSTANTIATE_TEST_SUITE_P(
    SegmentSolver, VelocityStep,
    ::testing::Values(SegmentEntries{"StartWithoutTime", 0, 100, 0, 0, 0, true},
                      // The final velocity left at 0 is a stop.
                      SegmentEntries{"StopWithoutTime", 100, 0, 0, 0, 0, true},
                      SegmentEntries{"RampWithItsDuration", 0, 100, 2, 0, 0, false},
                      // t = 100 / 50 = 2 s.
                      SegmentEntries{"RampWithItsAcceleration", 0, 100, 0, 50, 0, false},
                      // t = 100 / ((100 - 0) / 2) = 2 s.
                      SegmentEntries{"RampWithItsDistance", 0, 100, 0, 0, 100, false},
                      // The distance over a mean velocity of 0 gives no time.
                      SegmentEntries{"ReversalOverADistance", -100, 100, 0, 0, 5, true},
                      SegmentEntries{"RunWithoutTime", 100, 100, 0, 0, 0, false},
                      SegmentEntries{"Dwell", 0, 0, 1, 0, 0, false},
                      SegmentEntries{"AccelerationAlone", 0, 0, 0, 5, 0, false},
                      SegmentEntries{"Empty", 0, 0, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxisChecks, NoSegmentOutsideTheProfileSteps) {
    EXPECT_FALSE(mbFctSegmentStepsVelocity(*findAxis(kAxis), -1));
    EXPECT_FALSE(mbFctSegmentStepsVelocity(*findAxis(kAxis), 99));
}

// The reference axis's profile, from its Quick Setup: segment 1 ramps from 0 to 250 mm/s in
// 0.2 s, segment 2 runs 0.6 s, segment 3 brakes to 0 in 0.2 s, segment 4 dwells 0.5 s.
struct StepCase {
    const char* name;
    void (*edit)();
    const char* expected;  // the check's report; nullptr for the report of a correct axis
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class SegmentCheck : public AxisChecks, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SegmentCheck, AStepInSpeedIsAnErrorNamingItsSegment) {
    GetParam().edit();
    const bool correct = GetParam().expected == nullptr;
    EXPECT_EQ(report(correct), correct ? kCorrectWithoutWarnings : GetParam().expected);
    // No requirement is built on an axis with errors.
    const MotorTorqueProfile torques = motorTorqueProfile(kAxis, {});
    EXPECT_EQ(torques.calculated, correct);
    EXPECT_EQ(torques.torques.empty(), !correct);
}

void setSegment(int segment, int column, double value) {
    mSubSetSegmentValue(kAxis, segment, column, value);
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceAxis, SegmentCheck,
    ::testing::Values(StepCase{"RampWithoutItsTime", [] { setSegment(0, kColumnDuration, 0); },
                               "Parameter(s) missing: Segment No.1\r\n        Duration\r\n"
                               "\r\nThere are 1 error(s)."},
                      StepCase{"BrakingWithoutItsTime", [] { setSegment(2, kColumnDuration, 0); },
                               "Parameter(s) missing: Segment No.3\r\n        Duration\r\n"
                               "\r\nThere are 1 error(s)."},
                      // 250 mm/s over 25 mm at a mean of 125 mm/s: 0.2 s, the ramp as before.
                      StepCase{"RampTimedByItsDistance",
                               [] {
                                   setSegment(0, kColumnDuration, 0);
                                   setSegment(0, kColumnDistance, 25);
                               },
                               nullptr},
                      // A run of no time moves nothing; its velocity does not change.
                      StepCase{"RunOfNoTime", [] { setSegment(1, kColumnDuration, 0); }, nullptr},
                      StepCase{"TwoSteps",
                               [] {
                                   setSegment(0, kColumnDuration, 0);
                                   setSegment(2, kColumnDuration, 0);
                               },
                               "Parameter(s) missing: Segment No.1\r\n        Duration\r\n"
                               "\r\nParameter(s) missing: Segment No.3\r\n        Duration\r\n"
                               "\r\nThere are 2 error(s)."},
                      // The segments follow the mechanisms, in one count.
                      StepCase{"StepBehindAMissingEntry",
                               [] {
                                   mSubSetMechanismParameterValue(kAxis, axis::kGearboxIndex,
                                                                  axis::kGearboxRatio, 0);
                                   setSegment(2, kColumnDuration, 0);
                               },
                               "Parameter(s) missing: Mechanism No.1 - Gearbox\r\n        Ratio\r\n"
                               "\r\nParameter(s) missing: Segment No.3\r\n        Duration\r\n"
                               "\r\nThere are 2 error(s)."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Gear pairs without a ratio ----

// Gears or a rotary table with gear behind the rotary axis's 4:1 gearbox, their gear and disk
// weights entered so that they raise no warning; the ratio comes from what the case enters.
struct GearPairCase {
    const char* name;
    int type;
    std::vector<std::pair<int, double>> entries;  // slot, value
    bool ratioMissing;
};

void PrintTo(const GearPairCase& c, std::ostream* os) { *os << c.name; }

class GearPairRatio : public engine_testing::ShippedAxisTest,
                      public ::testing::WithParamInterface<GearPairCase> {};

TEST_P(GearPairRatio, IsMissingWhenNothingEnteredGivesIt) {
    const GearPairCase& c = GetParam();
    constexpr int kAxisID = rotary_axis::kAxis;
    rotary_axis::buildRotaryAxis({{0, 100, 0.5}, {100, 0, 0.5}});
    mSubAppendMechanism(kAxisID, c.type);
    const bool table = c.type == kRotaryTableWithGear;
    // Driver and driven gear weights, and the table's disk weight, in N.
    mSubSetMechanismParameterValue(kAxisID, 1, 3, 3);
    mSubSetMechanismParameterValue(kAxisID, 1, table ? 9 : 8, 9);
    if (table) mSubSetMechanismParameterValue(kAxisID, 1, 18, 10);
    for (const auto& [slot, value] : c.entries)
        mSubSetMechanismParameterValue(kAxisID, 1, slot, value);

    tMechanism gears;
    mnFctGetMechanism(kAxisID, 1, gears);
    const int ratioSlot = table ? 11 : 10;
    EXPECT_EQ(mbFctParameterMissing(gears, ratioSlot), c.ratioMissing);
    // The design window's mark: red cross or green tick.
    EXPECT_EQ(mbFctMechanismDataComplete(kAxisID, 1), !c.ratioMissing);
    std::string text;
    EXPECT_EQ(mbFctCheckAxis(kAxisID, text), !c.ratioMissing);
    const std::string heading = table ? "Rotary Table w/ Gear" : "Gears";
    EXPECT_EQ(text, c.ratioMissing ? "Parameter(s) missing: Mechanism No.2 - " + heading +
                                         "\r\n        Ratio\r\n\r\nThere are 1 error(s)."
                                   : kCorrectWithoutWarnings);
}

// Slots: driver diameter 0 and teeth 4; driven diameter 5; driven teeth 9 (gears) or 10
// (table); ratio 10 (gears) or 11 (table).
INSTANTIATE_TEST_SUITE_P(
    BothKinds, GearPairRatio,
    ::testing::Values(
        GearPairCase{"TableWithNothingEntered", kRotaryTableWithGear, {}, true},
        GearPairCase{"TableWithItsRatio", kRotaryTableWithGear, {{11, 3}}, false},
        GearPairCase{"TableWithItsTeeth", kRotaryTableWithGear, {{4, 20}, {10, 60}}, false},
        GearPairCase{"TableWithItsDiameters", kRotaryTableWithGear, {{0, 40}, {5, 120}}, false},
        GearPairCase{"TableWithOneToothCount", kRotaryTableWithGear, {{10, 60}}, true},
        GearPairCase{
            "TableWithOneTeethAndOneDiameter", kRotaryTableWithGear, {{4, 20}, {5, 120}}, true},
        GearPairCase{"GearsWithNothingEntered", kGears, {}, true},
        GearPairCase{"GearsWithTheirRatio", kGears, {{10, 3}}, false},
        GearPairCase{"GearsWithTheirTeeth", kGears, {{4, 20}, {9, 60}}, false},
        GearPairCase{"GearsWithOneDiameter", kGears, {{0, 40}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxisChecks, ARatioOfAnotherKindIsMissingOnlyWhenRequired) {
    // The generic mechanism runs without a ratio (0 passes speed and torque through).
    mSubAppendMechanism(kAxis, kGenericMechanism);
    tMechanism generic;
    mnFctGetMechanism(kAxis, 2, generic);
    EXPECT_FALSE(mbFctParameterMissing(generic, 2));
    // The gearbox's ratio is a required entry.
    mSubSetMechanismParameterValue(kAxis, axis::kGearboxIndex, axis::kGearboxRatio, 0);
    tMechanism gearbox;
    mnFctGetMechanism(kAxis, axis::kGearboxIndex, gearbox);
    EXPECT_TRUE(mbFctParameterMissing(gearbox, axis::kGearboxRatio));
    // Outside the used slots nothing is missing.
    EXPECT_FALSE(mbFctParameterMissing(gearbox, -1));
    EXPECT_FALSE(mbFctParameterMissing(gearbox, gearbox.DataNumber));
}

// ---- Values no part can have ----

// The rotary axis's 4:1 gearbox driving a center-driven winder: a film roll 100 mm across,
// 1000 mm wide, 0.9 g/cm³, on no support rollers. Each case spoils it; the check names what no
// part can have, and nothing is calculated with it.
struct ImpossibleCase {
    const char* name;
    void (*spoil)();
    const char* expected;
};

void PrintTo(const ImpossibleCase& c, std::ostream* os) { *os << c.name; }

class ImpossibleValue : public engine_testing::ShippedAxisTest,
                        public ::testing::WithParamInterface<ImpossibleCase> {
  protected:
    static constexpr int kWinderAxis = rotary_axis::kAxis;
    void SetUp() override {
        ShippedAxisTest::SetUp();
        rotary_axis::buildRotaryAxis({{0, 100, 0.5}, {100, 0, 0.5}});
        mSubAppendMechanism(kWinderAxis, kCenterDrivenWinder);
        for (const auto& [slot, value] : {std::pair{0, 100.0}, {2, 1000.0}, {3, 0.9}})
            mSubSetMechanismParameterValue(kWinderAxis, 1, slot, value);
    }
};

TEST_P(ImpossibleValue, IsAnErrorNamingItsEntry) {
    std::string text;
    ASSERT_TRUE(mbFctCheckAxis(kWinderAxis, text)) << text;
    GetParam().spoil();
    EXPECT_FALSE(mbFctCheckAxis(kWinderAxis, text));
    EXPECT_EQ(text, GetParam().expected);
    EXPECT_FALSE(motorTorqueProfile(kWinderAxis, {}).calculated);
}

void setWinder(int slot, double value) {
    mSubSetMechanismParameterValue(rotary_axis::kAxis, 1, slot, value);
}

INSTANTIATE_TEST_SUITE_P(
    WinderAxis, ImpossibleValue,
    ::testing::Values(
        // The roll's inner diameter twice its outer one: a negative weight and inertia.
        ImpossibleCase{"RollInnerDiameterLarger", [] { setWinder(1, 200); },
                       "Parameter(s) not possible: Mechanism No.2 - Center Driven Winder\r\n"
                       "        Roll Inner Diameter: larger than Roll Outer Diameter (Max.)\r\n"
                       "\r\nThere are 1 error(s)."},
        ImpossibleCase{"SupportRollerInnerDiameterLarger",
                       [] {
                           setWinder(5, 50);
                           setWinder(6, 60);
                       },
                       "Parameter(s) not possible: Mechanism No.2 - Center Driven Winder\r\n"
                       "        Support Roller Inner Diameter: larger than Support Roller Outer "
                       "Diameter\r\n\r\nThere are 1 error(s)."},
        ImpossibleCase{"HalfASupportRoller", [] { setWinder(4, 1.5); },
                       "Parameter(s) not possible: Mechanism No.2 - Center Driven Winder\r\n"
                       "        Number of Support Rollers: not a whole number of 0 or more\r\n"
                       "\r\nThere are 1 error(s)."},
        ImpossibleCase{"GearboxEfficiencyAbove100",
                       [] { mSubSetMechanismParameterValue(rotary_axis::kAxis, 0, 0, 150); },
                       "Parameter(s) not possible: Mechanism No.1 - Gearbox\r\n"
                       "        Efficiency: more than 100 %\r\n\r\nThere are 1 error(s)."},
        // One block per mechanism, in one count, behind the missing entries.
        ImpossibleCase{"BehindAMissingEntry",
                       [] {
                           mSubSetMechanismParameterValue(rotary_axis::kAxis, 0, 2, 0);
                           mSubSetMechanismParameterValue(rotary_axis::kAxis, 0, 0, 101);
                           setWinder(1, 200);
                           setWinder(4, 0.5);
                       },
                       "Parameter(s) missing: Mechanism No.1 - Gearbox\r\n        Ratio\r\n"
                       "\r\nParameter(s) not possible: Mechanism No.1 - Gearbox\r\n"
                       "        Efficiency: more than 100 %\r\n"
                       "\r\nParameter(s) not possible: Mechanism No.2 - Center Driven Winder\r\n"
                       "        Roll Inner Diameter: larger than Roll Outer Diameter (Max.)\r\n"
                       "        Number of Support Rollers: not a whole number of 0 or more\r\n"
                       "\r\nThere are 4 error(s)."}),
    [](const auto& info) { return std::string(info.param.name); });

// A hollow cylinder 100 mm across with a bore of 120 mm weighs less than nothing.
TEST_F(AxisChecks, AHollowCylinderLoadWiderInsideThanOutsideIsNamed) {
    ASSERT_TRUE(mbFctSetLoadType(kAxis, kHollowCylinderLoad));
    for (const auto& [slot, value] : {std::pair{0, 100.0}, {1, 120.0}, {2, 100.0}, {3, 7.85}})
        mSubSetLoadParameterValue(kAxis, slot, value);
    EXPECT_EQ(report(false),
              "Parameter(s) not possible: Load Parameters\r\n"
              "        Inner Diameter: larger than Outer Diameter\r\n\r\nThere are 1 error(s).");
    mSubSetLoadParameterValue(kAxis, 1, 80);
    std::string text;
    EXPECT_TRUE(mbFctCheckAxis(kAxis, text)) << text;
}

// ---- Figures beyond what can be calculated ----

// Values that each keep to the limits of a file can still carry the walk beyond any number: a
// gearbox ratio of 1e-80 reflects the load with 1e160, and its square is no number; 1e-170 is
// 0 when squared; a ramp of 1e-300 s accelerates beyond any number.
struct OverflowCase {
    const char* name;
    void (*spoil)();
    const char* where;
};

void PrintTo(const OverflowCase& c, std::ostream* os) { *os << c.name; }

class FiguresOverflowing : public AxisChecks, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(FiguresOverflowing, AreAnErrorNamingWhereTheyRanBeyond) {
    GetParam().spoil();
    EXPECT_EQ(report(false), std::string("Figures beyond what can be calculated: ") +
                                 GetParam().where +
                                 "\r\n        Values very large or very close to 0 carry the "
                                 "figures of this part beyond any machine. Check them.\r\n"
                                 "\r\nThere are 1 error(s).");
    // No torque is calculated, none stored: the RMS torque is never infinite.
    EXPECT_FALSE(motorTorqueProfile(kAxis, {}).calculated);
    mSubCalculateTorqueRequirements(kAxis, false);
    EXPECT_EQ(findAxis(kAxis)->Results[3].Value, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceAxis, FiguresOverflowing,
    ::testing::Values(OverflowCase{"GearboxRatioOf1em80",
                                   [] {
                                       mSubSetMechanismParameterValue(kAxis, axis::kGearboxIndex,
                                                                      axis::kGearboxRatio, 1e-80);
                                   },
                                   "Mechanism No.1 - Gearbox"},
                      OverflowCase{"GearboxRatioOf1em170",
                                   [] {
                                       mSubSetMechanismParameterValue(kAxis, axis::kGearboxIndex,
                                                                      axis::kGearboxRatio, 1e-170);
                                   },
                                   "Mechanism No.1 - Gearbox"},
                      OverflowCase{"RampOf1em300Seconds",
                                   [] { setSegment(0, kColumnDuration, 1e-300); },
                                   "Velocity Profile"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxisChecks, MechanismWarningsAreCountedPerMechanism) {
    tAxis& record = *findAxis(kAxis);
    mSubClearAxisResults(record);
    mSubAddAxisWarning(record, 1, 176);
    mSubAddAxisWarning(record, 0, 174);
    mSubAddAxisWarning(record, 1, 177);
    EXPECT_EQ(msFctGetMechanismWarning(kAxis, 1, 1),
              "Warning : The travel range as determined from the velocity profile is very "
              "close to the length of the device.");
    EXPECT_EQ(msFctGetMechanismWarning(kAxis, 0, 0),
              "Warning : Required velocity exceeds the allowed terminal velocity.");
    EXPECT_EQ(msFctGetMechanismWarning(kAxis, 0, 1), "");
    EXPECT_EQ(msFctGetMechanismWarning(kAbsent, 1, 0), "");
}

TEST(BlankSignedNumber, ReadsAsOnePhraseBehindItsText) {
    EXPECT_EQ(blankSignedNumber(0), " 0");
    EXPECT_EQ(blankSignedNumber(3), " 3");
    EXPECT_EQ(blankSignedNumber(1.5), " 1.5");
    EXPECT_EQ(blankSignedNumber(-2.25), "-2.25");
}

}  // namespace
