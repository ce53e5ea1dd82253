// The requirement calculation of the largest axis the program builds: seven mechanisms between
// the motor and a 20 kg load, a 25-segment profile with jerk limitation on, and a motor. The
// catalog search runs it once per candidate motor; the profile window once per redraw of the
// S-curve torque graph.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "common/basUnitChoices.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basGraphData.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

constexpr int kAxis = 1;

// Appends a mechanism and enters its values in the Metric units the catalogue gives it.
void append(int type, std::initializer_list<bench_support::Entry> entries) {
    bench_support::appendMechanism(kAxis, type, entries);
}

// Motor -> brake -> coupling -> servo reducer 3:1 -> belt 2:1 -> gears 2:1 -> coupling ->
// leadscrew of 10 mm lead carrying 20 kg (mm, g/cm³, kg cm², %).
void buildChain() {
    append(kBrake, {{0, 0.2}});
    append(kCoupling, {{0, 40}, {2, 50}, {4, 7.85}});
    append(kServoReducer, {{0, 3}, {3, 95}});
    append(kBeltPulley, {{0, 40}, {2, 20}, {3, 2.7}, {4, 1}, {5, 80}, {7, 20}, {8, 2.7}, {10, 95}});
    append(kGears,
           {{0, 40}, {1, 15}, {2, 7.85}, {4, 20}, {5, 80}, {6, 15}, {7, 7.85}, {9, 40}, {11, 97}});
    append(kCoupling, {{0, 30}, {2, 40}, {4, 7.85}});
    append(kLeadscrew, {{0, 20}, {1, 1000}, {2, 7.85}, {3, 10}, {4, 90}, {5, 0.1}});
    mbFctSetLoadType(kAxis, 20);
    mSubSetLoadParameterValue(kAxis, 0, 20);
}

// Six back-and-forth moves of the screw (rpm and s; the motor turns twelve times as fast): ramp up,
// run, ramp down, dwell; the last of the 25 segments dwells once more.
void buildProfile() {
    mSubInitVelocityProfile(kAxis);
    const double runs[] = {150, -150, 300, -300, 450, -450};
    int segment = 0;
    const auto enter = [&segment](double v0, double v1, double duration) {
        mSubSetSegmentValue(kAxis, segment, kColumnInitialVelocity, v0);
        mSubSetSegmentValue(kAxis, segment, kColumnFinalVelocity, v1);
        mSubSetSegmentValue(kAxis, segment, kColumnDuration, duration);
        ++segment;
    };
    for (double run : runs) {
        enter(0, run, 0.1);
        enter(run, run, 0.3);
        enter(run, 0, 0.1);
        enter(0, 0, 0.2);
    }
    enter(0, 0, 0.5);
    mSubStoreJerkLimitation(kAxis, 30, true);
}

void buildAxis() {
    bench_support::failOnMessage();
    bench_support::loadSystemDatabase();
    gnUnitSystem = 1;
    mSubClearAllAxes();
    mSubAddAxis(kAxis);
    buildChain();
    buildProfile();
    tMotor motor;
    mSubInitMotorData(motor, 10);
    motor.MotorParameters[3].Data = 1.2;  // rotor inertia, kg cm²
    mSubSetMotorData(kAxis, motor, false);
    std::string report;
    if (!mbFctCheckAxis(kAxis, report)) throw std::runtime_error(report);
}

void BM_TorqueRequirementsWithMotor(benchmark::State& state) {
    buildAxis();
    for (auto _ : state) mSubCalculateTorqueRequirements(kAxis, true);
    state.counters["peak N m"] = findAxis(kAxis)->PeakTorqueWithMotor.Value;
}
BENCHMARK(BM_TorqueRequirementsWithMotor)->Unit(benchmark::kMillisecond);

void BM_TorqueGraphData(benchmark::State& state) {
    buildAxis();
    std::vector<double> torque;
    std::vector<double> duration;
    int unit = 0;
    for (auto _ : state) mSubGetTorqueGraphData(kAxis, torque, duration, unit, true);
    state.counters["points"] = static_cast<double>(torque.size());
}
BENCHMARK(BM_TorqueGraphData)->Unit(benchmark::kMillisecond);

}  // namespace
