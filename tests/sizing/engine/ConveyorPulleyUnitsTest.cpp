#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/QuickSetupUnits.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basLinearFactor.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basUnitConversion.h"
#include "sizing/engine/basVelocityProfile.h"
#include "tests/sizing/engine/ShippedAxisTest.h"

// Every reader of the load-side revolutions-per-length factor on a conveyor whose drive pulley
// and idlers are entered in different length units. The factor is then formed from the drive
// pulley in the basic length (mm), and each reader must take it as revolutions per millimetre,
// whatever units the pulleys are entered in.
//
// Hand calculation, a 2 in drive pulley (= 50.8 mm): one revolution moves the belt by the
// circumference pi x 2 in = 6.2832 in = 159.5929 mm. A profile of 0 -> 100 rev/s in 2 s travels
// 100 / 2 x 2 = 100 revolutions = 628.3185 in = 15959.29 mm, and its top speed of 100 rev/s is
// 628.3185 in/s = 15959.29 mm/s.

namespace conveyor_pulley_units_test {

namespace {

constexpr int kAxis = 4;
constexpr double kPi = 3.14159265358979;
// 100 revolutions (or rev/s) of a 50.8 mm drive pulley, in mm (or mm/s).
constexpr double kBeltTravel = 100 * kPi * 50.8;

// How the two diameters are entered: each as 2 in or as 50.8 mm.
struct Pulleys {
    const char* name;
    int driveUnit;  // 7 mm, 8 in
    int idlerUnit;
};

void PrintTo(const Pulleys& p, std::ostream* os) { *os << p.name; }

// A stored value in its unit's basic unit (mm, mm/s, rev/s).
double inBasicUnit(double value, int unit) { return value * mnFctGetBasicUnitFactor(-1, unit); }

double inBasicUnit(const tParameter& p) { return inBasicUnit(p.Data, p.UnitID); }

// What one reader makes of the conveyor's factor, in the basic unit of what it gives, and
// whether that unit is of the kind expected (a length where a travel was asked for).
struct Reading {
    double value = 0;
    bool unitOfItsKind = false;
};

struct Reader {
    const char* name;
    std::function<Reading()> read;
    double expected;
};

void PrintTo(const Reader& r, std::ostream* os) { *os << r.name; }

const tSegment& segment0() { return findAxis(kAxis)->MotionSegments[0]; }

// The profile window's switch to linear motion: both conversions under the old mode, then the
// mode itself.
void switchToLinear() {
    mSubConvertQuickSetupUnits(kAxis);
    mSubConvertProfileUnits(kAxis);
    mSubSetMotionMode(kAxis, kLinearMotion);
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> list = {
        // The travel range of the rotary profile turned into the length the belt moves: 100 rev
        // x 159.5929 mm/rev = 15959.29 mm (628.3 in), in a length unit the report can name.
        {"TravelRange",
         [] {
             int unit = -1;
             const double range = mnFctGetTravelRange(kAxis, unit);
             return Reading{inBasicUnit(range, unit), mbFctIsLinearUnit(unit)};
         },
         kBeltTravel},
        // The switch to linear motion turns the segment's 100 rev/s into 15959.29 mm/s.
        {"ProfileSwitchedToLinear",
         [] {
             switchToLinear();
             const tParameter& v = segment0().FinalVelocity;
             return Reading{inBasicUnit(v), mbFctIsLinearUnit(v.UnitID)};
         },
         kBeltTravel},
        // And the Quick Setup's 100 rev/s with it.
        {"QuickSetupSwitchedToLinear",
         [] {
             switchToLinear();
             tParameter v;
             mSubGetQuickSetupParameter(kAxis, kQuickVelocity, v);
             return Reading{inBasicUnit(v), mbFctIsLinearUnit(v.UnitID)};
         },
         kBeltTravel},
        // A Quick Setup velocity given a linear unit in its table: 100 rev/s = 15959.29 mm/s.
        {"QuickSetupUnitChange",
         [] {
             const bool converted = changeQuickSetupUnit(kAxis, kQuickVelocity, 13).converted;
             tParameter v;
             mSubGetQuickSetupParameter(kAxis, kQuickVelocity, v);
             return Reading{inBasicUnit(v), converted && v.UnitID == 13};
         },
         kBeltTravel},
        // The linear profile walked down the chain: 15959.29 mm/s at the belt is 100 rev/s at
        // the drive pulley, the factor taken in the basic pitch.
        {"ChainWalkInLinearMode",
         [] {
             switchToLinear();
             mSubCalculateAxis(kAxis);
             const tQuantity& v = findAxis(kAxis)->MaxLoadVelocity;
             return Reading{v.Value, v.UnitID == kUnitRevPerSecond};
         },
         100},
        // The solved linear profile in basic units (the graphs and torques read it): 100 rev/s.
        {"SolvedProfileInLinearMode",
         [] {
             switchToLinear();
             std::vector<double> solved;
             mSubGetSolvedSegments(kAxis, 0, solved, true, false);
             return Reading{solved.size() > 1 ? solved[1] : 0, solved.size() == 5};
         },
         100},
        // The solved profile of the axis record that the torques at the motor are built from: its
        // first segment ends at 100 rev/s.
        {"SolvedRecordInLinearMode",
         [] {
             switchToLinear();
             std::vector<double> solved;
             mSubGetSolvedProfile(*findAxis(kAxis), solved);
             return Reading{solved.size() > 1 ? solved[1] : 0, solved.size() >= 5};
         },
         100},
        // The velocity graph's points in basic units: the first record ends at 100 rev/s.
        {"VelocityGraphInLinearMode",
         [] {
             switchToLinear();
             std::vector<double> points;
             mSubGetVelocityGraphData(kAxis, points, true, false);
             return Reading{points.size() > 1 ? points[1] : 0, points.size() >= 5};
         },
         100},
    };
    return list;
}

class ConveyorPulleyUnits : public engine_testing::ShippedAxisTest,
                            public ::testing::WithParamInterface<std::tuple<Pulleys, Reader>> {
  protected:
    // A conveyor at the load side, its drive pulley and idlers 2 in (50.8 mm) in the units of
    // the case, and a rotary profile of 0 -> 100 rev/s (6000 rpm) in 2 s, 100 revolutions, with
    // a Quick Setup velocity of 6000 rpm.
    void SetUp() override {
        ShippedAxisTest::SetUp();
        gnUnitSystem = 1;
        const Pulleys& pulleys = std::get<0>(GetParam());
        mSubAddAxis(kAxis);
        mSubAppendMechanism(kAxis, kConveyor);
        tMechanism conveyor;
        mnFctGetMechanism(kAxis, 0, conveyor);
        for (const auto& [slot, unit] :
             {std::pair{0, pulleys.driveUnit}, std::pair{3, pulleys.idlerUnit}}) {
            tParameter& diameter = conveyor.MechanismData[static_cast<std::size_t>(slot)];
            mSubConvertParameterUnit(diameter, unit);
            diameter.Data = unit == kUnitInch ? 2 : 50.8;
        }
        mSubSetMechanism(kAxis, 0, conveyor);
        mSubInitVelocityProfile(kAxis);
        mSubInitQuickSetup(kAxis, true);
        ASSERT_EQ(segment0().FinalVelocity.UnitID, kUnitRevPerMinute);
        mSubSetSegmentValue(kAxis, 0, kColumnFinalVelocity, 6000);
        mSubSetSegmentValue(kAxis, 0, kColumnDuration, 2);
        mSubSetSegmentValue(kAxis, 0, kColumnAcceleration, 3000);
        mSubSetSegmentValue(kAxis, 0, kColumnDistance, 100);
        mSubSetQuickSetupValue(kAxis, kQuickVelocity, 6000);
    }
};

TEST_P(ConveyorPulleyUnits, TheDrivePulleysCircumferenceIsOneRevolution) {
    const Reader& reader = std::get<1>(GetParam());
    const Reading reading = reader.read();
    EXPECT_TRUE(reading.unitOfItsKind);
    EXPECT_NEAR(reading.value, reader.expected, 1e-9 * reader.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, ConveyorPulleyUnits,
    ::testing::Combine(
        ::testing::Values(Pulleys{"BothInInches", kUnitInch, kUnitInch},
                          Pulleys{"DriveInInchesIdlersInMm", kUnitInch, kUnitMillimetre},
                          Pulleys{"DriveInMmIdlersInInches", kUnitMillimetre, kUnitInch}),
        ::testing::ValuesIn(readers())),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace

}  // namespace conveyor_pulley_units_test
