#pragma once

#include <vector>

#include "common/basUnitChoices.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basVelocityProfile.h"

// A small rotary axis whose torques are all acceleration torque, for tests that need exact
// figures from a profile of a few segments.
namespace rotary_axis {

constexpr int kAxis = 6;

// A segment entered in the profile window's rotary units: rpm and seconds.
struct Entry {
    double v0;
    double v1;
    double duration;
};

// Motor -> gearbox 4:1 -> a load of 0.01 kg m² entered as its inertia, no friction. The motor
// sees 0.01 / 4² = 6.25e-4 kg m².
inline void buildRotaryAxis(const std::vector<Entry>& segments) {
    gnUnitSystem = 1;
    mSubAddAxis(kAxis);
    mSubAppendMechanism(kAxis, kGearbox);
    mSubSetMechanismParameterValue(kAxis, 0, 2, 4);  // ratio
    mbFctSetLoadType(kAxis, 24);
    mSubSetLoadParameterValue(kAxis, 0, 100);  // kg cm²
    mSubInitVelocityProfile(kAxis);
    int i = 0;
    for (const Entry& e : segments) {
        mSubSetSegmentValue(kAxis, i, kColumnInitialVelocity, e.v0);
        mSubSetSegmentValue(kAxis, i, kColumnFinalVelocity, e.v1);
        mSubSetSegmentValue(kAxis, i, kColumnDuration, e.duration);
        ++i;
    }
}

}  // namespace rotary_axis
