#include "tests/sizing/appfile/DemoRecipe.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basUnitConversion.h"
#include "sizing/engine/basVelocityProfile.h"

namespace appfile_testing {

namespace {

constexpr int kWeightOnly = 20;
constexpr int kNewton = 51;

using Entries = std::initializer_list<std::pair<int, double>>;

// Values typed into a mechanism's grid, slot by slot, in the units the grid offers.
void enter(int id, int index, Entries entries) {
    for (const auto& [slot, value] : entries)
        mSubSetMechanismParameterValue(id, index, slot, value);
}

// A force typed in newtons instead of the weight unit the settings choose.
void enterNewtons(int id, int index, int slot, double value) {
    tMechanism mechanism;
    mnFctGetMechanism(id, index, mechanism);
    tParameter& force = mechanism.MechanismData[static_cast<std::size_t>(slot)];
    mSubConvertParameterUnit(force, kNewton);
    force.Data = value;
    mSubSetMechanism(id, index, mechanism);
}

void enterLoadWeight(int id, double kilograms) {
    mbFctSetLoadType(id, kWeightOnly);
    mSubSetLoadParameterValue(id, 0, kilograms);
}

// A fresh profile, and the Quick Setup when the move is entered through it, switched to
// lengths at the load as the profile window does.
void startLinearProfile(int id, bool bQuickSetup) {
    mSubInitVelocityProfile(id);
    if (bQuickSetup) mSubInitQuickSetup(id, true);
    mSubConvertProfileUnits(id);
    if (bQuickSetup) mSubConvertQuickSetupUnits(id);
    mSubSetMotionMode(id, kLinearMotion);
}

// A trapezoidal move from standstill to standstill, then a dwell, turned into segments. The
// trapezoidal table shows every Quick Setup slot, each in the row of its number.
void quickSetupMove(int id, double velocity, double distance, double rampTime, double dwell) {
    mSubSetQuickSetupMode(id, kTrapezoidal);
    mSubSetQuickSetupValue(id, kQuickVelocity, velocity);
    mSubSetQuickSetupValue(id, kQuickDistance, distance);
    mSubSetQuickSetupValue(id, kQuickAccelerationTime, rampTime);
    mSubSetQuickSetupValue(id, kQuickDecelerationTime, rampTime);
    mSubSetQuickSetupValue(id, kQuickDwellTime, dwell);
    std::vector<double> solved;
    mbFctSolveQuickSetup(id, kTrapezoidal, solved, false);
    mSubTransferQuickSetup(id, solved);
}

// X axis: a 16 x 10 ball screw under a 25 kg fixture; 300 mm strokes at 0.5 m/s with a 200 N
// cutting force during the constant-speed part.
void enterBallScrewTable(int id) {
    mSubAddAxis(id);
    mSubSetAxisDescription(id, "X table, ball screw 16x10");
    mSubAppendMechanism(id, kCoupling);
    mSubAppendMechanism(id, kLeadscrew);
    // Aluminium bellows coupling: 40 mm outside, 8 mm bore, 50 mm long.
    enter(id, 0, {{0, 40}, {1, 8}, {2, 50}, {4, 2.7}});
    // Steel screw 16 mm, 500 mm long, 10 mm lead, 90 % efficient; linear guides (mu 0.01),
    // 0.05 N m preload, 15 kg table, horizontal; critical speed 3000 rpm.
    enter(id, 1,
          {{0, 16},
           {1, 500},
           {2, 7.85},
           {3, 10},
           {4, 90},
           {5, 0.01},
           {6, 0.05},
           {8, 15},
           {11, 3000}});
    enterNewtons(id, 1, 7, 200);
    enterLoadWeight(id, 25);
    startLinearProfile(id, true);
    quickSetupMove(id, 0.5, 300, 0.1, 0.4);
    for (int s : {0, 2, 3}) mSubSetSegmentValue(id, s, kColumnThrustForcesApplied, 0);
    mSubSetBrakeAppliedAtZeroSpeed(id, false);
}

// Z axis: a Tr 20x4 screw lifting 40 kg through 200 mm and back, held by the motor brake at
// each end; S-curve ramps for a smooth lift.
void enterLift(int id) {
    mSubAddAxis(id);
    mSubSetAxisDescription(id, "Z lift, Tr 20x4 screw, holding brake");
    mSubAppendMechanism(id, kBrake);
    mSubAppendMechanism(id, kLeadscrew);
    enter(id, 0, {{0, 0.12}});
    // Trapezoidal screw, 35 % efficient (self-locking), mounted vertically.
    enter(id, 1, {{0, 20}, {1, 400}, {2, 7.85}, {3, 4}, {4, 35}, {5, 0.05}, {8, 8}, {9, 90}});
    enterLoadWeight(id, 40);
    startLinearProfile(id, false);
    // Up at 0.1 m/s with 0.25 s ramps, hold 1 s, down, hold 1 s: initial and final velocity,
    // duration and distance of each segment.
    const double segments[8][4] = {
        {0, 0.1, 0.25, 12.5},   {0.1, 0.1, 1.75, 175},    {0.1, 0, 0.25, 12.5},   {0, 0, 1, 0},
        {0, -0.1, 0.25, -12.5}, {-0.1, -0.1, 1.75, -175}, {-0.1, 0, 0.25, -12.5}, {0, 0, 1, 0}};
    const int columns[4] = {kColumnInitialVelocity, kColumnFinalVelocity, kColumnDuration,
                            kColumnDistance};
    for (int s = 0; s < 8; ++s)
        for (int c = 0; c < 4; ++c) mSubSetSegmentValue(id, s, columns[c], segments[s][c]);
    mSubStoreJerkLimitation(id, 20, true);
}

// Parcel conveyor: 10:1 gearbox, 80 mm drive and idler pulleys, 30 kg of parcels indexed
// 500 mm in 1.5 s at 0.4 m/s, then 0.5 s for loading.
void enterConveyor(int id) {
    mSubAddAxis(id);
    mSubSetAxisDescription(id, "Parcel conveyor, gearbox 10:1");
    mSubAppendMechanism(id, kGearbox);
    mSubAppendMechanism(id, kConveyor);
    enter(id, 0, {{0, 95}, {1, 0.25}, {2, 10}, {3, 2.5}});
    // Belt on a slider bed (mu 0.3), 4 kg belt, one idler.
    enter(id, 1, {{0, 80}, {1, 1.5}, {2, 1}, {3, 80}, {4, 1.5}, {5, 4}, {6, 0.3}, {7, 90}});
    enterLoadWeight(id, 30);
    startLinearProfile(id, true);
    quickSetupMove(id, 0.4, 500, 0.25, 0.5);
    mSubSetBrakeAppliedAtZeroSpeed(id, false);
    mSubStoreJerkLimitation(id, 25, true);
}

}  // namespace

void enterDemoApplication() {
    mSubClearAllAxes();
    enterBallScrewTable(1);
    enterLift(2);
    enterConveyor(3);
}

}  // namespace appfile_testing
