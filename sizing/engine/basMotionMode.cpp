#include "sizing/engine/basMotionMode.h"

#include <string>

#include "common/ClsMessageSystem.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basJerkLimitation.h"
#include "sizing/engine/basLinearFactor.h"
#include "sizing/engine/basUnitConversion.h"

namespace {

// The general unit types a stored profile entry carries, and their rotary and linear kinds.
struct Kind {
    int general;
    int rotary;
    int linear;
};
constexpr Kind kLength{1, 2, 3};
constexpr Kind kVelocity{4, 5, 6};
constexpr Kind kAcceleration{7, 8, 9};

// One conversion of an axis' profile entries to the other kind of units: the direction, the
// revolutions-per-length factor and the target unit of each kind.
class KindSwitch {
  public:
    // False when the axis has no positive factor or a target unit does not exist: then nothing
    // may be converted.
    bool prepare(int nAxisID, const tAxis& axis) {
        if (!mbFctGetLinearFactor(nAxisID, factor_, factorUnit_, false)) return false;
        toRotary_ = axis.MotionMode != kRotaryMotion;
        length_ = target(kLength, 0);
        velocity_ = target(kVelocity, 1);
        acceleration_ = target(kAcceleration, 2);
        return length_ != -1 && velocity_ != -1 && acceleration_ != -1;
    }

    void length(tParameter& entry) const { convert(entry, kLength, length_); }
    void velocity(tParameter& entry) const { convert(entry, kVelocity, velocity_); }
    void acceleration(tParameter& entry) const { convert(entry, kAcceleration, acceleration_); }

  private:
    // The unit the settings choose for the kind converted to: rotary units are common to both
    // unit systems, linear ones belong to the current system.
    int target(const Kind& kind, std::size_t choice) const {
        if (toRotary_) return mnFctFindUnit(kind.rotary, gaRotaryUnits[choice], "NA");
        const bool metric = gnUnitSystem == 1;
        const int setting = metric ? gaMetricUnits[choice] : gaEEUnits[choice];
        return mnFctFindUnit(kind.linear, setting, metric ? "M" : "EE");
    }

    // The entry is marked with the kind it is in now, converted, and stored again under the
    // general type.
    void convert(tParameter& entry, const Kind& kind, int unit) const {
        if (toRotary_) {
            entry.UnitType = kind.linear;
            mSubConvertParameterToRotary(entry, unit, factor_, factorUnit_);
        } else {
            entry.UnitType = kind.rotary;
            mSubConvertParameterToLinear(entry, unit, factor_, factorUnit_);
        }
        entry.UnitType = kind.general;
    }

    double factor_ = -1;
    int factorUnit_ = -1;
    bool toRotary_ = false;
    int length_ = -1;
    int velocity_ = -1;
    int acceleration_ = -1;
};

}  // namespace

int mnFctGetMotionMode(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr ? -1 : axis->MotionMode;
}

void mSubSetMotionMode(int nAxisID, int nMode) {
    if (tAxis* axis = findAxis(nAxisID)) axis->MotionMode = nMode;
}

void mSubConvertProfileUnits(int nAxisID) {
    tAxis* axis = findAxis(nAxisID);
    KindSwitch kinds;
    if (axis == nullptr || !kinds.prepare(nAxisID, *axis)) return;
    const int count = countOf(axis->MotionSegments);
    for (int i = 0; i < count; ++i) {
        tSegment& segment = axis->MotionSegments[static_cast<std::size_t>(i)];
        kinds.velocity(segment.InitialVelocity);
        kinds.velocity(segment.FinalVelocity);
        kinds.acceleration(segment.Acceleration);
        kinds.length(segment.Distance);
    }
}

void mSubConvertQuickSetupUnits(int nAxisID) {
    tAxis* axis = findAxis(nAxisID);
    KindSwitch kinds;
    if (axis == nullptr || !kinds.prepare(nAxisID, *axis)) return;
    kinds.velocity(axis->QuickSetupData[0]);
    kinds.length(axis->QuickSetupData[2]);
}

bool mbFctSwitchMotionMode(int nAxisID, int nMode) {
    if (mnFctGetMotionMode(nAxisID) == nMode) return true;
    double factor = 0;
    int factorUnit = 0;
    if (!mbFctGetLinearFactor(nAxisID, factor, factorUnit, false)) {
        showMessage({.level = platform::kLevelWarning,
                     .buttons = platform::kButtonsOk,
                     .textNumber = 201,
                     .code = 2010});
        return false;
    }
    // The converters read the mode still in force to know the direction.
    mSubConvertQuickSetupUnits(nAxisID);
    mSubConvertProfileUnits(nAxisID);
    mSubSetMotionMode(nAxisID, nMode);
    return true;
}

bool mbFctGetBrakeAppliedAtZeroSpeed(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr || axis->BrakeAppliedAtZeroSpeed;
}

void mSubSetBrakeAppliedAtZeroSpeed(int nAxisID, bool bValue) {
    if (tAxis* axis = findAxis(nAxisID)) axis->BrakeAppliedAtZeroSpeed = bValue;
}

double mnFctGetJerkLimitation(int nAxisID, bool& bActive) {
    const tAxis* axis = findAxis(nAxisID);
    bActive = axis != nullptr && axis->JerkLimitationActive;
    return axis == nullptr ? 0 : axis->JerkLimitation;
}

void mSubStoreJerkLimitation(int nAxisID, double dPercentage, bool bActive) {
    tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return;
    axis->JerkLimitation = clampJerkShare(dPercentage);
    axis->JerkLimitationActive = bActive;
}
