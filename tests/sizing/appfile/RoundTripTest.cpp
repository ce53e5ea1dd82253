/*
 * Builds whole applications axis by axis through the engine's own setters, saves them to an
 * application file, reads them back and compares the result with a copy taken before the save.
 * Plain plan records describe the axes, and the build helpers turn each plan into motor, mechanism
 * chain, load and profile, numbering the values so that a swapped or misplaced one shows. The axes
 * live in the shared array gaAxes, which a read replaces, so the copy has to be made before
 * reading. Two smaller tests cover renumbering and a file without axes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/Seams.h"
#include "sizing/appfile/basDatabaseAccess.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisCopies.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/appfile/AppFileTesting.h"

using appfile_testing::AppFileTest;

namespace {

// One axis as an engineer would build it in the design and profile windows.
struct AxisPlan {
    int motorType;           // -1: no motor
    std::vector<int> chain;  // mechanism types, motor side first
    int loadType;            // -1: no load
    int segments;            // segments holding values; 0: no profile yet
    bool quickSetupDefined;
    int quickSetupMode;  // 0 triangular, 1 trapezoidal
    double jerkPercent;  // 0: jerk limitation off
    bool brakeAtZeroSpeed;
    int motionMode;  // 0 rotary, 1 linear
};

struct ApplicationCase {
    const char* name;
    // 1 is metric and 0 is English; it is loaded before the axes are built.
    int unitSystem;
    std::vector<AxisPlan> axes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ApplicationCase; without it a failure would print the raw bytes of the case.
void PrintTo(const ApplicationCase& c, std::ostream* os) { *os << c.name; }

// Values that differ in every slot of every record, exact in binary so that the file gives
// them back bit for bit.
double valueFor(int axis, int group, int slot) {
    // Axis 2, group 3, slot 4 gives 2000 + 75 + 4 + 0.125 = 2079.125. Values stay distinct while a
    // record has at most 25 slots and groups stay below 40. Group 0 is the motor, 1 to 7 the
    // mechanisms, 8 the load, 9 Quick Setup and 10 upwards the segments, so segment 25 uses group
    // 34.
    return 1000.0 * axis + 25.0 * group + slot + 0.125;
}

void fillValues(std::span<tParameter> slots, int count, int axis, int group) {
    for (int k = 0; k < count; ++k)
        slots[static_cast<std::size_t>(k)].Data = valueFor(axis, group, k);
}

void buildMotor(int id, const AxisPlan& plan) {
    tMotor motor;
    mSubInitMotorData(motor, plan.motorType);
    // An axis without a motor still gets its motor record stored, just as the initialisation left
    // it, with no texts or values filled in.
    if (plan.motorType == -1) return mSubSetMotorData(id, motor, false);
    // Double quotes, an umlaut and, in the product key, an apostrophe: text pasted unescaped into
    // an SQL statement or re-encoded on the way would not come back equal.
    motor.MotorManufacturer = "Motoren \"Süd\" GmbH";
    motor.MotorProductFamily = "MS-" + std::to_string(plan.motorType);
    motor.MotorProductKey = "MS 100'4";
    motor.Drive = "DR-48V";
    fillValues(motor.MotorParameters, motor.MotorDataNumber, id, 0);
    mSubSetMotorData(id, motor, false);
}

void buildChain(int id, const AxisPlan& plan) {
    for (int type : plan.chain) mSubAppendMechanism(id, type);
    // The result is used unchecked, so the axis must have been added before this is called.
    tAxis& axis = *findAxis(id);
    for (int m = 0; m < countOf(axis.Mechanisms); ++m) {
        tMechanism& mechanism = axis.Mechanisms[static_cast<std::size_t>(m)];
        // The semicolon and the SQL words after it must be stored as ordinary text.
        mechanism.Manufacturer = m % 2 ? "" : "Getriebebau; DROP TABLE DataType";
        mechanism.ProductKey = m % 2 ? "" : "G-" + std::to_string(mechanism.Identifier);
        // Offset by one because group 0 belongs to the motor.
        fillValues(mechanism.MechanismData, mechanism.DataNumber, id, m + 1);
    }
}

// The profile and Quick Setup as the profile window builds them; an axis without segments has
// never had its profile opened.
void buildProfile(int id, const AxisPlan& plan) {
    if (plan.segments > 0) {
        mSubInitVelocityProfile(id);
        mSubInitQuickSetup(id, true);
    }
    tAxis& axis = *findAxis(id);
    for (int s = 0; s < plan.segments; ++s) {
        for (int column = 0; column < kKinematicColumns; ++column)
            mSubSetSegmentValue(id, s, column, valueFor(id, 10 + s, column));
        // The two flags are opposite in each segment: 0 and 1 in the first, 1 and 0 in the second.
        // Exchanged columns would therefore fail the comparison.
        mSubSetSegmentValue(id, s, kColumnLoadWeightApplied, s % 2);
        mSubSetSegmentValue(id, s, kColumnThrustForcesApplied, (s + 1) % 2);
    }
    // Filled even without a profile, since an axis contributes six Quick Setup rows to the file in
    // either case.
    fillValues(axis.QuickSetupData, 6, id, 9);
    axis.QuickSetupDefined = plan.quickSetupDefined;
    mSubSetQuickSetupMode(id, plan.quickSetupMode);
    mSubSetMotionMode(id, plan.motionMode);
    mSubSetBrakeAppliedAtZeroSpeed(id, plan.brakeAtZeroSpeed);
    // The percentage also decides the switch: 25 stores 25 with limitation on, 0 stores 0 with it
    // off.
    mSubStoreJerkLimitation(id, plan.jerkPercent, plan.jerkPercent > 0);
}

void buildAxis(int id, const AxisPlan& plan) {
    mSubAddAxis(id);
    mSubSetAxisDescription(id, "Achse " + std::to_string(id) + " – \"Förderband\" 'A'");
    buildMotor(id, plan);
    buildChain(id, plan);
    // The load type comes before the values, because the fill below runs over LoadDataNumber as it
    // stands after this call.
    mbFctSetLoadType(id, plan.loadType);
    tAxis& axis = *findAxis(id);
    fillValues(axis.LoadData, axis.LoadDataNumber, id, 8);
    buildProfile(id, plan);
    // The actuator dialog remembers its choices in the axis, but they are not part of the file.
    mSubSetFestoDgeSettings(id, {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, "350", 12});
}

void expectEveryFieldBack(const tAxis& read, const tAxis& saved) {
    appfile_testing::expectSameEnteredData(read, saved);
    // Every number buildAxis passes to the dialog settings is nonzero, so a 0 here cannot have
    // come from the saved axis.
    EXPECT_EQ(read.DgeSettings.DgeDriveOption, 0) << "the dialog state is not stored";
    EXPECT_EQ(read.DgeSettings.DgeStrokeInput, "");
}

// Per axis: motor rows, each mechanism's rows, load rows, 7 per segment and 6 Quick Setup rows.
std::size_t expectedValueRows(const std::vector<tAxis>& axes) {
    std::size_t rows = 0;
    for (const tAxis& axis : axes) {
        // 25 segments alone give 7 x 25 = 175 rows; an axis without segments still adds the 6 for
        // Quick Setup.
        rows += static_cast<std::size_t>(axis.MotorDataNumber + axis.LoadDataNumber +
                                         7 * countOf(axis.MotionSegments) + 6);
        for (const tMechanism& mechanism : axis.Mechanisms)
            rows += static_cast<std::size_t>(mechanism.DataNumber);
    }
    return rows;
}

class RoundTrip : public AppFileTest, public ::testing::WithParamInterface<ApplicationCase> {};

TEST_P(RoundTrip, EverySavedFieldComesBackUnmodified) {
    loadSystemData(GetParam().unitSystem);
    // Ids run from 1 without gaps, which is how a read numbers the axes, so saved and read axes
    // agree in number as well as position.
    int id = 0;
    for (const AxisPlan& plan : GetParam().axes) buildAxis(++id, plan);
    // With the baseline taken here, the count of modified axes after the save shows whether saving
    // itself altered anything.
    mSubTakeBaseline();
    std::vector<tAxis> saved;
    mSubCopyAllAxes(saved);

    const std::string target = file("Application.dat");
    ASSERT_TRUE(mbFctWriteApplicationFile(target));
    EXPECT_EQ(mnFctAxesModified(), 0);
    EXPECT_EQ(appfile_testing::tableRows(target, "DataType").size(), expectedValueRows(saved));
    ASSERT_TRUE(mbFctWriteApplicationFile(target));  // the second save makes the backup
    // The backup is read first to show that it opens too; the target is read last, so the
    // comparison below is made on its contents. Each read must replace the axes already present,
    // or the size check would fail.
    ASSERT_TRUE(mbFctReadApplicationFile(applicationBackupPath(target)));
    ASSERT_TRUE(mbFctReadApplicationFile(target));

    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(gsProjectTitle, "Quantello Application");
    EXPECT_EQ(platform::mousePointer(), platform::kPointerDefault);
    // Must stop the test on a mismatch, because the loop below indexes gaAxes by the saved count.
    ASSERT_EQ(gaAxes.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) expectEveryFieldBack(gaAxes[i], saved[i]);
}

// Motor types 10 to 18, every mechanism type, load types 20 to 24, both Quick Setup modes,
// profiles from empty to 25 segments, jerk limitation on and off, brake option both ways.
const AxisPlan kTable{10, {0, 1, 2, 3, 4, 5, 6}, 20, 3, true, 0, 0, true, 1};
// Seven mechanisms is the longest chain a save accepts; it refuses eight.
const AxisPlan kTurret{11, {7, 9, 61, 62, 65, 66, 67}, 21, 1, false, 1, 25, false, 0};
// 25 segments fill a profile completely; a save refuses 26.
const AxisPlan kVendor{12, {68, 69, 70, 71, 72, 74}, 22, 25, true, 1, 50, true, 1};
const AxisPlan kLift{13, {72, 5}, 23, 4, false, 0, 12.5, false, 1};
const AxisPlan kIndexer{14, {4, 7}, 24, 2, true, 0, 0, true, 0};
const AxisPlan kSpindle{15, {2}, -1, 0, false, 0, 0, true, 0};
const AxisPlan kWinder{16, {69, 61}, 21, 6, true, 1, 10, false, 1};
const AxisPlan kDirect{17, {}, 24, 1, false, 0, 0, true, 0};
const AxisPlan kServo{18, {70, 3}, 22, 5, true, 1, 33, true, 0};
// Neither motor, mechanisms, load nor profile: the barest axis a file can hold.
const AxisPlan kEmpty{-1, {}, -1, 0, false, 0, 0, true, 0};

// Both sets of five axes, the most a save accepts, run under each unit system.
INSTANTIATE_TEST_SUITE_P(
    Applications, RoundTrip,
    ::testing::Values(
        ApplicationCase{"FiveAxesMetric", 1, {kTable, kTurret, kVendor, kLift, kIndexer}},
        ApplicationCase{"FiveAxesEnglish", 0, {kTable, kTurret, kVendor, kLift, kIndexer}},
        ApplicationCase{"OtherMotorsMetric", 1, {kSpindle, kWinder, kDirect, kServo, kEmpty}},
        ApplicationCase{"OtherMotorsEnglish", 0, {kSpindle, kWinder, kDirect, kServo, kEmpty}},
        ApplicationCase{"OneEmptyAxis", 1, {kEmpty}}),
    [](const ::testing::TestParamInfo<ApplicationCase>& info) { return info.param.name; });

TEST_F(AppFileTest, ReadAxesAreNumberedInSavedOrder) {
    // Ids 2 and 4 leave gaps that the file does not keep: they come back as 1 and 2.
    buildAxis(2, kTable);
    buildAxis(4, kLift);
    ASSERT_TRUE(mbFctWriteApplicationFile(file("Two.dat")));
    ASSERT_TRUE(mbFctReadApplicationFile(file("Two.dat")));
    std::vector<int> ids;
    mnFctGetAxisIDs(ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    // The description was built from the old id 4 and is stored as text, so it identifies which
    // axis became number 2.
    EXPECT_EQ(msFctGetAxisDescription(2), "Achse 4 – \"Förderband\" 'A'");
}

TEST_F(AppFileTest, AFileWithoutAxesGivesAnEmptyApplication) {
    ASSERT_TRUE(mbFctWriteApplicationFile(file("Empty.dat")));
    // Added after the save, so that a count of 0 proves the read removed an axis that was there.
    buildAxis(1, kTable);
    EXPECT_TRUE(mbFctReadApplicationFile(file("Empty.dat")));
    EXPECT_EQ(mnFctGetAxisCount(), 0);
}

}  // namespace
