#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <type_traits>

#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMotorComparison.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/foundation/basIniFile.h"
#include "tests/sizing/engine/LeadscrewAxisForTests.h"
#include "tests/sizing/engine/ShippedAxisTest.h"

namespace motor_comparison_test {

namespace {

namespace axis = leadscrew_axis;
namespace hand = leadscrew_axis::hand;

constexpr int kAxis = 2;
constexpr int kAbsent = 7;

// The reference axis without a motor needs 250 rev/s, an RMS torque of 0.0172929 N m, a peak of
// 0.0390807 N m (the ramp up, friction plus acceleration torque) and sees 3.929988e-6 kg m².
const double kPeak = hand::kFrictionAtMotor + hand::kAccelerationTorque;
const double kRms =
    hand::rms(kPeak, hand::kFrictionAtMotor, hand::kFrictionAtMotor - hand::kAccelerationTorque, 0);

// A motor in basic units: rev/s, N m, kg m².
struct MotorData {
    double maxSpeed = 300;
    double ratedTorque = 0.05;   // 2.9 x the RMS torque
    double maxTorque = 0.1;      // 2.6 x the peak torque
    double rotorInertia = 2e-6;  // load to rotor 1.96
    double brakeInertia = 0;
    double gearRatio = 0;
    double gearInertia = 0;
    int type = 10;
};

tMotor motorRecord(const MotorData& d) {
    tMotor motor;
    motor.MotorIdentifier = d.type;
    motor.MotorManufacturer = "Motor Works";
    motor.MotorDataNumber = kMotorParameterSlots;
    const double values[kMotorParameterSlots] = {
        d.maxSpeed, d.ratedTorque,  d.maxTorque, d.rotorInertia, 0,
        0,          d.brakeInertia, d.gearRatio, d.gearInertia,  0};
    for (int i = 0; i < kMotorParameterSlots; ++i) {
        tParameter& p = motor.MotorParameters[static_cast<std::size_t>(i)];
        p.Data = values[i];
        p.Factor = 1;
    }
    return motor;
}

// The options as the settings file's defaults give them, restored after each test.
class Options {
  public:
    Options()
        : saved_{gdMinTorqueFactor, gdMaxTorqueFactor, gdMinInertiaFactor,
                 gdMaxInertiaFactorWarning, gdMaxInertiaFactorDiscard} {
        set(1, 20, 0.01, 6, 10);
    }
    ~Options() { set(saved_[0], saved_[1], saved_[2], saved_[3], saved_[4]); }
    static void set(double minTorque, double maxTorque, double minInertia, double warning,
                    double discard) {
        gdMinTorqueFactor = minTorque;
        gdMaxTorqueFactor = maxTorque;
        gdMinInertiaFactor = minInertia;
        gdMaxInertiaFactorWarning = warning;
        gdMaxInertiaFactorDiscard = discard;
    }

  private:
    double saved_[5];
};

class MotorComparison : public engine_testing::ShippedAxisTest {
  protected:
    void SetUp() override {
        ShippedAxisTest::SetUp();
        axis::build(kAxis);
    }

    static int check(const MotorData& d, int criterion) {
        return mnFctCheckMotor(kAxis, motorRecord(d), criterion, false);
    }
    // The analysis of the motor given to the axis, indent 2, one line break per line.
    static std::string analysis(const MotorData& d, int expectedWarnings) {
        mSubSetMotorData(kAxis, motorRecord(d), false);
        std::string text;
        EXPECT_EQ(mnFctAnalyzeMotor(kAxis, text, 2, false, 1), expectedWarnings);
        return text;
    }

  private:
    Options options_;
};

struct CheckCase {
    const char* name;
    MotorData motor;
    int criterion;
    int code;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class MotorCheck : public MotorComparison, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(MotorCheck, GivesTheCodeOfTheFailingCriterion) {
    EXPECT_EQ(check(GetParam().motor, GetParam().criterion), GetParam().code);
}

// The default motor with one value changed.
template <typename T>
MotorData with(MotorData d, T MotorData::*field, std::type_identity_t<T> value) {
    d.*field = value;
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceAxis, MotorCheck,
    ::testing::Values(
        CheckCase{"Passes", {}, kAllCriteria, kMotorMeetsRequirements},
        CheckCase{"TooSlow", with({}, &MotorData::maxSpeed, 200), kAllCriteria, kMotorTooSlow},
        // RMS 0.0172929: below it, and above 20 times it (0.346).
        CheckCase{"RatedTorqueTooSmall", with({}, &MotorData::ratedTorque, 0.015), kAllCriteria,
                  kRatedTorqueTooSmall},
        CheckCase{"RatedTorqueTooLarge", with({}, &MotorData::ratedTorque, 0.5),
                  kRmsTorqueCriterion, kRatedTorqueTooLarge},
        // Peak 0.0390807: below it, and above 20 times it (0.782).
        CheckCase{"MaxTorqueTooSmall", with({}, &MotorData::maxTorque, 0.03), kAllCriteria,
                  kMaxTorqueTooSmall},
        CheckCase{"MaxTorqueTooLarge", with({}, &MotorData::maxTorque, 1), kPeakTorqueCriterion,
                  kMaxTorqueTooLarge},
        CheckCase{"NoRotorInertia", with({}, &MotorData::rotorInertia, 0), kInertiaCriterion,
                  kRotorInertiaUndefined},
        // 3.93e-6 / 3e-7 = 13.1 > 10.
        CheckCase{"InertiaRatioRejected", with({}, &MotorData::rotorInertia, 3e-7), kAllCriteria,
                  kInertiaRatioRejected},
        // 3.93e-6 / 5e-7 = 7.86 > 6.
        CheckCase{"InertiaRatioWarned", with({}, &MotorData::rotorInertia, 5e-7), kInertiaCriterion,
                  kInertiaRatioWarned},
        // A brake adds to the rotor: 3.93e-6 / (5e-7 + 2e-7) = 5.6.
        CheckCase{"BrakeInertiaCounts",
                  with(with({}, &MotorData::rotorInertia, 5e-7), &MotorData::brakeInertia, 2e-7),
                  kInertiaCriterion, kMotorMeetsRequirements},
        // 3.93e-6 / 1e-3 = 0.0039 < 0.01.
        CheckCase{"InertiaRatioTooSmall", with({}, &MotorData::rotorInertia, 1e-3),
                  kInertiaCriterion, kInertiaRatioTooSmall},
        // A gear of 2 shows the motor a quarter of the load: 3.93e-6 / 4 / 2e-7 = 4.9.
        CheckCase{"GearDividesTheLoadInertia",
                  with(with({}, &MotorData::rotorInertia, 2e-7), &MotorData::gearRatio, 2),
                  kInertiaCriterion, kMotorMeetsRequirements},
        // ... and its own inertia adds behind it: (9.82e-7 + 1e-6) / 2e-7 = 9.9.
        CheckCase{"GearInertiaAdds",
                  with(with(with({}, &MotorData::rotorInertia, 2e-7), &MotorData::gearRatio, 2),
                       &MotorData::gearInertia, 1e-6),
                  kInertiaCriterion, kInertiaRatioWarned},
        // A direct drive is never judged by its ratio: 3.93e-6 / 3.93e-9 = 1000.
        CheckCase{"DirectDriveHasNoRatioLimit",
                  with(with({}, &MotorData::rotorInertia, 3.93e-9), &MotorData::type, 17),
                  kInertiaCriterion, kMotorMeetsRequirements},
        // Too slow and too weak at the peak: the later check's code stands.
        CheckCase{"LastFailureWins",
                  with(with({}, &MotorData::maxSpeed, 200), &MotorData::maxTorque, 0.03),
                  kAllCriteria, kMaxTorqueTooSmall},
        // Speed and torques only: the inertia is not judged.
        CheckCase{"SpeedAndTorquesSkipInertia", with({}, &MotorData::rotorInertia, 3e-7),
                  kSpeedAndTorques, kMotorMeetsRequirements}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MotorComparison, LimitsAreStrict) {
    mSubCalculateAxis(kAxis);
    const double speed = findAxis(kAxis)->Results[0].Value;
    EXPECT_EQ(check(with({}, &MotorData::maxSpeed, speed), kSpeedCriterion), 0);
    EXPECT_EQ(check(with({}, &MotorData::maxSpeed, std::nextafter(speed, 0.0)), kSpeedCriterion),
              kMotorTooSlow);
    // 20 times the RMS torque passes, 25 times does not.
    EXPECT_EQ(
        check(with({}, &MotorData::ratedTorque, 20 * kRms * (1 - 1e-12)), kRmsTorqueCriterion), 0);
    EXPECT_EQ(check(with({}, &MotorData::ratedTorque, 25 * kRms), kRmsTorqueCriterion),
              kRatedTorqueTooLarge);
}

// The check without the motor reads the torques of a calculation without the motor, also right
// after one with it, so a motor is never out of range because of figures the other run reset.
TEST_F(MotorComparison, WithoutTheMotorReadsACalculationWithoutIt) {
    axis::addMotor(kAxis, 0.05);
    mSubCalculateTorqueRequirements(kAxis, true);
    EXPECT_EQ(check({}, kAllCriteria), kMotorMeetsRequirements);
    mSubCalculateTorqueRequirements(kAxis, true);
    EXPECT_NEAR(mnFctGetMotorUtilization(kAxis, motorRecord({}), kRmsTorqueCriterion, false),
                0.05 / kRms * 100, 1e-7);
}

TEST_F(MotorComparison, UtilizationPerCriterion) {
    const tMotor motor = motorRecord({});
    const auto utilization = [&motor](int criterion) {
        return mnFctGetMotorUtilization(kAxis, motor, criterion, false);
    };
    EXPECT_NEAR(utilization(kSpeedCriterion), 300.0 / 250 * 100, 1e-9);              // 120 %
    EXPECT_NEAR(utilization(kRmsTorqueCriterion), 0.05 / kRms * 100, 1e-7);          // 289 %
    EXPECT_NEAR(utilization(kPeakTorqueCriterion), 0.1 / kPeak * 100, 1e-7);         // 256 %
    EXPECT_NEAR(utilization(kInertiaCriterion), 2e-6 / hand::kAtMotor * 100, 1e-7);  // 50.9 %
    EXPECT_NEAR(utilization(kAllCriteria), utilization(kInertiaCriterion), 1e-12);
    EXPECT_EQ(utilization(kSpeedAndTorques), 0);
    EXPECT_EQ(mnFctGetMotorUtilization(kAbsent, motor, kSpeedCriterion, false), 0);
    EXPECT_EQ(mnFctCheckMotor(kAbsent, motorRecord(with({}, &MotorData::maxSpeed, 1)), kAllCriteria,
                              false),
              0);
    // The safety factor raises the requirement.
    Options::set(2, 20, 0.01, 6, 10);
    EXPECT_NEAR(utilization(kRmsTorqueCriterion), 0.05 / (2 * kRms) * 100, 1e-7);
}

TEST_F(MotorComparison, NoMotorDefined) {
    EXPECT_TRUE(mbFctNoMotorDefined(kAxis));
    EXPECT_TRUE(mbFctNoMotorDefined(kAbsent));
    axis::addMotor(kAxis, 0.05);
    EXPECT_FALSE(mbFctNoMotorDefined(kAxis));
    MotorData empty;
    empty = {0, 0, 0, 0, 0, 0, 0, 10};
    tMotor named = motorRecord(empty);
    mSubSetMotorData(kAxis, named, false);
    EXPECT_FALSE(mbFctNoMotorDefined(kAxis));  // it has a manufacturer
    named.MotorManufacturer.clear();
    named.Drive = "drive alone";
    mSubSetMotorData(kAxis, named, false);
    EXPECT_TRUE(mbFctNoMotorDefined(kAxis));
}

TEST_F(MotorComparison, OnlyAPlainGearboxCounts) {
    EXPECT_TRUE(mbFctAxisHasGearbox(kAxis));
    EXPECT_FALSE(mbFctAxisHasGearbox(kAbsent));
    tAxis record;
    for (int type : {kRightAngleGearbox, kServoReducer, kRightAngleServoReducer, kLeadscrew}) {
        mSubRecordAppendMechanism(record, type);
    }
    EXPECT_FALSE(mbFctMechanismsHaveGearbox(record));
    mSubRecordAppendMechanism(record, kGearbox);
    EXPECT_TRUE(mbFctMechanismsHaveGearbox(record));
}

// The analysis judges the axis' own motor with its rotor inertia in the calculation. With a
// rotor of 2e-6 kg m² the ramp up needs 0.0548 N m and the RMS is 0.0250 N m.
TEST_F(MotorComparison, AnalysisOfAPassingMotor) {
    EXPECT_EQ(analysis({}, 0), "  Selected motor meets all requirements.");
}

TEST_F(MotorComparison, AnalysisWithoutAMotor) {
    std::string text = "old";
    EXPECT_EQ(mnFctAnalyzeMotor(kAxis, text, 2, false, 1), 1);
    EXPECT_EQ(text, "  No Motor Defined");
    EXPECT_EQ(mnFctAnalyzeMotor(kAxis, text, 2, true, 2), 1);
    EXPECT_EQ(text, "  Warning : \r\n  No Motor Defined");
    EXPECT_EQ(mnFctAnalyzeMotor(kAbsent, text, 0, false, 1), 1);
    EXPECT_EQ(text, "No Motor Defined");
}

struct AnalysisCase {
    const char* name;
    MotorData motor;
    double minTorqueFactor;
    const char* text;
};

void PrintTo(const AnalysisCase& c, std::ostream* os) { *os << c.name; }

class MotorAnalysis : public MotorComparison, public ::testing::WithParamInterface<AnalysisCase> {};

TEST_P(MotorAnalysis, WritesOneWarning) {
    Options::set(GetParam().minTorqueFactor, 20, 0.01, 6, 10);
    EXPECT_EQ(analysis(GetParam().motor, 1), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    ReferenceAxis, MotorAnalysis,
    ::testing::Values(
        AnalysisCase{"TooSlow", with({}, &MotorData::maxSpeed, 200), 1,
                     "  Rated speed is lower than max. velocity - Check motor performance "
                     "profile"},
        // 1.5 x 0.0250 = 0.0375 > 0.03.
        AnalysisCase{"RatedTorqueTooSmall", with({}, &MotorData::ratedTorque, 0.03), 1.5,
                     "  Selected motor does not meet the RMS (rated) torque requirements.\r\n"
                     "  Min. Torque Factor = 1.5"},
        AnalysisCase{"RatedTorqueTooSmallWithoutFactorLine",
                     with({}, &MotorData::ratedTorque, 0.02), 1,
                     "  Selected motor does not meet the RMS (rated) torque requirements."},
        AnalysisCase{"RatedTorqueTooLarge", with({}, &MotorData::ratedTorque, 0.6), 1,
                     "  Selected motor's rated torque exceeds pre-defined range.\r\n"
                     "  Max. Torque Factor = 20"},
        AnalysisCase{"MaxTorqueTooSmall", with({}, &MotorData::maxTorque, 0.05), 1,
                     "  Selected motor does not meet the max. (peak) torque requirements."},
        AnalysisCase{"MaxTorqueTooLarge", with({}, &MotorData::maxTorque, 1.2), 1,
                     "  Selected motor's max. torque exceeds pre-defined range.\r\n"
                     "  Max. Torque Factor = 20"},
        AnalysisCase{"NoRotorInertia", with({}, &MotorData::rotorInertia, 0), 1,
                     "  Rotor Inertia not defined. Unable to provide exact results."},
        AnalysisCase{"InertiaRatioRejected", with({}, &MotorData::rotorInertia, 3e-7), 1,
                     "  The selected motor does not meet the inertia requirements.\r\n"
                     "  The factor of load to rotor inertia is greater than 10 : 1."},
        AnalysisCase{"InertiaRatioWarned", with({}, &MotorData::rotorInertia, 5e-7), 1,
                     "  The selected motor does not meet the inertia requirements.\r\n"
                     "  The factor of load to rotor inertia is greater than 6 : 1.\r\n"
                     "  We recommend to use a gearbox with a higher ratio."},
        // A rotor of 1e-3 kg m² dominates: ramp torque 7.89 N m, RMS 4.08 N m.
        AnalysisCase{"InertiaRatioTooSmall",
                     {300, 5, 10, 1e-3, 0, 0, 0, 10},
                     1,
                     "  The selected motor does not meet the inertia requirements.\r\n"
                     "  The factor of load to rotor inertia is smaller than 0.01 : 1."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MotorComparison, AnalysisRecommendsAGearboxWhereThereIsNone) {
    mSubDeleteMechanism(kAxis, axis::kGearboxIndex);
    // Without the gearbox the motor sees 9.33e-5 kg m², 9.3 times a rotor of 1e-5, and needs
    // 0.201 N m on the ramp up and 0.0897 N m RMS.
    const MotorData motor{300, 0.15, 0.5, 1e-5};
    EXPECT_EQ(analysis(motor, 1),
              "  The selected motor does not meet the inertia requirements.\r\n"
              "  The factor of load to rotor inertia is greater than 6 : 1.\r\n"
              "  We recommend to add a gearbox.");
}

// Every warning after a "Warning : " header line, two line breaks after each block, none after
// the last.
TEST_F(MotorComparison, AnalysisOfSeveralWarnings) {
    mSubSetMotorData(
        kAxis,
        motorRecord(with(with({}, &MotorData::maxSpeed, 200), &MotorData::rotorInertia, 5e-7)),
        false);
    std::string text;
    EXPECT_EQ(mnFctAnalyzeMotor(kAxis, text, 1, true, 2), 2);
    EXPECT_EQ(text,
              " Warning : \r\n"
              " Rated speed is lower than max. velocity - Check motor performance profile"
              "\r\n\r\n"
              " Warning : \r\n"
              " The selected motor does not meet the inertia requirements.\r\n"
              " The factor of load to rotor inertia is greater than 6 : 1.\r\n"
              " We recommend to use a gearbox with a higher ratio.");
}

}  // namespace

}  // namespace motor_comparison_test
