#include "sizing/engine/basUnitConversion.h"

#include <cmath>
#include <cstddef>

#include "common/UnitCodes.h"
#include "common/basGlobalFunctions.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/basAxisCalculations.h"

namespace {

constexpr double kSnapTolerance = 0.000025;

// Unit types of the profile's general quantities and their linear counterparts.

// Partner types of the same quantity (length, velocity, acceleration): general, rotary, linear.
constexpr int kGeneralTypes[] = {kUnitTypeGeneralLength, kUnitTypeGeneralVelocity,
                                 kUnitTypeGeneralAcceleration};
constexpr int kRotaryTypes[] = {kUnitTypeRotaryLength, kUnitTypeRotaryVelocity,
                                kUnitTypeRotaryAcceleration};
constexpr int kLinearTypes[] = {kUnitTypeLinearLength, kUnitTypeLinearVelocity,
                                kUnitTypeLinearAcceleration};

// The partner type from one list in the other; the type itself when it has none.
int partnerType(int type, const int (&from)[3], const int (&to)[3]) {
    for (std::size_t i = 0; i < 3; ++i)
        if (from[i] == type) return to[i];
    return type;
}

// Converts the record as a parameter of the given type and gives it back its own type.
void convertAsType(tParameter& parameter, int type, int system) {
    const int ownType = parameter.UnitType;
    parameter.UnitType = type;
    mSubConvertToUnitSystem(parameter, system);
    parameter.UnitType = ownType;
}

// The pitch in revolutions per basic length.
double pitchInBasicUnit(double pitch, int pitchUnit) {
    const double factor = mnFctGetBasicUnitFactor(kUnitTypePitch, pitchUnit);
    return convertWithFactor(factor, pitchUnit, mnFctGetBasicUnit(kUnitTypePitch), pitch);
}

enum class Direction { ToRotary, ToLinear };

void convertThroughPitch(tParameter& parameter, int target, double pitch, int pitchUnit,
                         Direction direction) {
    tParameter copy = parameter;
    const double k = pitchInBasicUnit(pitch, pitchUnit);
    mSubConvertParameterUnit(copy, mnFctGetBasicUnit(copy.UnitType));
    if (k <= 0)
        copy.Data = 0;
    else
        copy.Data = direction == Direction::ToRotary ? copy.Data * k : copy.Data / k;
    const int retyped = direction == Direction::ToRotary
                            ? partnerType(copy.UnitType, kLinearTypes, kRotaryTypes)
                            : partnerType(copy.UnitType, kRotaryTypes, kLinearTypes);
    if (retyped != copy.UnitType) {
        copy.UnitType = retyped;
        copy.UnitID = mnFctGetBasicUnit(retyped);
    }
    copy.Factor = 1;
    mSubConvertParameterUnit(copy, target);
    parameter = copy;
}

template <std::size_t N>
void convertSlots(std::array<tParameter, N>& slots, int count, int system) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(usedCount(count, N)); ++i)
        mSubConvertToUnitSystem(slots[i], system);
}

void convertMechanism(tMechanism& mechanism, int system) {
    const auto count =
        static_cast<std::size_t>(usedCount(mechanism.DataNumber, kMechanismDataSlots));
    for (std::size_t i = 0; i < count; ++i) {
        tParameter& parameter = mechanism.MechanismData[i];
        if (parameter.UnitType != kUnitTypeGeneralVelocity)
            mSubConvertToUnitSystem(parameter, system);
        else if (mbFctIsLinearUnit(parameter.UnitID))
            convertAsType(parameter, kUnitTypeLinearVelocity, system);
        // A velocity shown in a rotary unit means the same in both systems.
    }
}

void convertLinearProfile(tAxis& axis, int system) {
    // The spare last slot is not part of the Quick Setup.
    for (std::size_t i = 0; i + 1 < axis.QuickSetupData.size(); ++i) {
        tParameter& parameter = axis.QuickSetupData[i];
        parameter.UnitType = partnerType(parameter.UnitType, kGeneralTypes, kLinearTypes);
        mSubConvertToUnitSystem(parameter, system);
        parameter.UnitType = partnerType(parameter.UnitType, kLinearTypes, kGeneralTypes);
    }
    const auto count = static_cast<std::size_t>(countOf(axis.MotionSegments));
    for (std::size_t i = 0; i < count; ++i) {
        tSegment& segment = axis.MotionSegments[i];
        for (tParameter* velocity : {&segment.InitialVelocity, &segment.FinalVelocity}) {
            convertAsType(*velocity, kUnitTypeLinearVelocity, system);
            velocity->UnitType = kUnitTypeGeneralVelocity;
        }
        convertAsType(segment.Acceleration, kUnitTypeLinearAcceleration, system);
        segment.Acceleration.UnitType = kUnitTypeGeneralAcceleration;
        convertAsType(segment.Distance, kUnitTypeLinearLength, system);
        segment.Distance.UnitType = kUnitTypeGeneralLength;
    }
}

void convertAxis(tAxis& axis, int system) {
    convertSlots(axis.MotorParameters, axis.MotorDataNumber, system);
    const auto mechanisms = static_cast<std::size_t>(countOf(axis.Mechanisms));
    for (std::size_t i = 0; i < mechanisms; ++i) convertMechanism(axis.Mechanisms[i], system);
    convertSlots(axis.LoadData, axis.LoadDataNumber, system);
    // Rotary profiles use units valid in both systems.
    if (axis.MotionMode == kLinearMotion) convertLinearProfile(axis, system);
}

}  // namespace

void mSubConvertToUnitSystem(tParameter& tParameterRecord, int nUnitSystem) {
    const std::string unitClass = nUnitSystem == 1 ? "M" : "EE";
    int setting = mnFctGetUnitSettingIndex(tParameterRecord.UnitType, nUnitSystem);
    int unit = mnFctFindUnit(tParameterRecord.UnitType, setting, unitClass);
    if (unit == -1) unit = mnFctFindUnit(tParameterRecord.UnitType, setting, "NA");
    // Without a unit of its own in the system the value stays as it is, so a switch and its
    // way back leave the record untouched.
    if (unit == -1) return;
    const double factor = mnFctGetConversionFactor(tParameterRecord.UnitID, unit);
    tParameterRecord.Data =
        convertWithFactor(factor, tParameterRecord.UnitID, unit, tParameterRecord.Data);
    tParameterRecord.UnitID = unit;
    tParameterRecord.Factor = mnFctGetBasicUnitFactor(tParameterRecord.UnitType, unit);
    tParameterRecord.UnitText = msFctGetUnitText(unit);
}

void mSubConvertParameterUnit(tParameter& tParameterRecord, int nNewUnit) {
    // A record without a type takes the type of its new unit.
    if (tParameterRecord.UnitType == -1) tParameterRecord.UnitType = mnFctGetUnitType(nNewUnit);
    const double factor = mnFctGetConversionFactor(tParameterRecord.UnitID, nNewUnit);
    const double basicFactor = mnFctGetBasicUnitFactor(tParameterRecord.UnitType, nNewUnit);
    const double value =
        convertWithFactor(factor, tParameterRecord.UnitID, nNewUnit, tParameterRecord.Data);
    tParameterRecord.Data = mnFctSnapToInteger(value);
    tParameterRecord.UnitID = nNewUnit;
    tParameterRecord.Factor = basicFactor;
    tParameterRecord.UnitText = msFctGetUnitText(nNewUnit);
}

void mSubConvertParameterToRotary(tParameter& tParameterRecord, int nTargetUnit, double nPitch,
                                  int nPitchUnit) {
    convertThroughPitch(tParameterRecord, nTargetUnit, nPitch, nPitchUnit, Direction::ToRotary);
}

void mSubConvertParameterToLinear(tParameter& tParameterRecord, int nTargetUnit, double nPitch,
                                  int nPitchUnit) {
    convertThroughPitch(tParameterRecord, nTargetUnit, nPitch, nPitchUnit, Direction::ToLinear);
}

void convertBetweenKinds(tParameter& parameter, int targetUnit, double factor, int factorUnit) {
    const int general = parameter.UnitType;
    const bool rotary = mbFctIsRotaryUnit(parameter.UnitID);
    // The converters read the kind from the record's type: it is given the kind it is in now for
    // the conversion, and its general type back afterwards.
    parameter.UnitType = unitTypeOfKind(general, !rotary);
    if (rotary)
        mSubConvertParameterToLinear(parameter, targetUnit, factor, factorUnit);
    else
        mSubConvertParameterToRotary(parameter, targetUnit, factor, factorUnit);
    parameter.UnitType = general;
}

void mSubConvertAxesToUnitSystem() {
    const int system = gnUnitSystem;
    for (tAxis& axis : gaAxes) convertAxis(axis, system);
}

double mnFctSnapToInteger(double nValue) {
    if (!(nValue >= 1)) return nValue;
    const double whole = std::floor(nValue);
    if (nValue - whole < kSnapTolerance) return whole;
    if (whole + 1 - nValue < kSnapTolerance) return whole + 1;
    return nValue;
}
