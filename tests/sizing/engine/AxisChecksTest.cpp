#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/LeadscrewAxisForTests.h"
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
