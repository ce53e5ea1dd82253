#include "sizing/engine/AxisSizing.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/ValueRules.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basJerkLimitation.h"
#include "sizing/foundation/basIniFile.h"

namespace {

using mechanism_formulas::kChainScale;

// What the results depend on besides the axis: the unit the torques are held in and the limits
// the stages warn at.
struct SizingSettings {
    int unitSystem = 0;
    int torqueUnit = 0;
    double torqueFactor = 0;
    double terminalVelocityWarning = 0;
    double travelRangeWarning = 0;

    bool operator==(const SizingSettings&) const = default;
};

SizingSettings currentSettings() {
    SizingSettings settings;
    settings.unitSystem = gnUnitSystem;
    settings.torqueUnit = displayTorqueUnit();
    settings.torqueFactor = mnFctGetConversionFactor(kUnitNewtonMetre, settings.torqueUnit);
    settings.terminalVelocityWarning = gdTerminalVelocityWarning;
    settings.travelRangeWarning = gdTravelRangeWarning;
    return settings;
}

// The sizing of one axis holds for another whose inputs are the same: the results and the
// remembered dialog state are what a sizing produces or never reads.
bool sameInputs(const tAxis& a, const tAxis& b) {
    return static_cast<const tAxisInputs&>(a) == static_cast<const tAxisInputs&>(b);
}

bool sameMotor(const tAxis& a, const tAxis& b) {
    return static_cast<const tMotorBlock&>(a) == static_cast<const tMotorBlock&>(b);
}

// The accelerations at the motor with the S-curve's peak, for the basis's segments.
std::vector<double> sCurveAccelerations(const tAxis& axis, const MotorTorqueBasis& basis) {
    std::vector<double> jerks;
    mnFctGetRecordSegmentJerks(axis, jerks);
    const double ratio = motorToLoadRatio(axis);
    std::vector<double> accelerations;
    for (std::size_t i = 0; i < basis.segments.size(); ++i)
        accelerations.push_back(
            ratio * segmentTorqueAcceleration(basis.segments[i], jerks, static_cast<int>(i)));
    return accelerations;
}

// The requirements of the axis without and with its motor, as mSubCalculateTorqueRequirements
// stores them.
void storeRequirements(AxisSizing& sizing) {
    tAxis& axis = sizing.axis;
    const std::vector<double>& accelerations =
        axis.JerkLimitationActive ? sizing.sCurveAccelerations : sizing.basis.accelerations;
    const double scale = 1.0 / kChainScale;
    const MotorTorqueProfile without = torqueProfileOnBasis(sizing.basis, 0, accelerations, scale);
    storeTorqueRequirements(without.torques, sizing.basis.segments, without.peakSpeed,
                            axis.Results[kRmsTorqueResult], axis.Results[kPeakTorqueResult],
                            axis.Results[kPeakSpeedResult]);
    const MotorTorqueProfile with =
        torqueProfileOnBasis(sizing.basis, sizing.motorInertia, accelerations, scale);
    storeTorqueRequirements(with.torques, sizing.basis.segments, with.peakSpeed,
                            axis.RmsTorqueWithMotor, axis.PeakTorqueWithMotor,
                            axis.VelocityWithMotor);
}

// The sizing of the axis from one of the same axis with another motor. Neither the axis check
// nor the walks of the chain read anything of the motor, which enters the torques only through
// its inertia at the shaft: the chain's results and the torques' basis stay, and only the motor's
// inertias and the requirements with them are taken anew, as a sizing of the axis would take
// them.
AxisSizing withMotorOf(const AxisSizing& other, const tAxis& axis) {
    AxisSizing sizing = other;
    static_cast<tMotorBlock&>(sizing.axis) = static_cast<const tMotorBlock&>(axis);
    sizing.axis.DgeSettings = axis.DgeSettings;
    sizing.motorInertia = countedMotorInertia(axis, true);
    sizing.heldMotorInertia = countedMotorInertia(axis, axis.MotorDefined);
    if (!sizing.basis.segments.empty()) storeRequirements(sizing);
    return sizing;
}

// The check of an axis with errors ends before its walk; the chain's results are still shown,
// unless the axis holds a value no part can have or its figures run beyond what can be
// calculated: then it shows none rather than a negative inertia or an infinite torque.
void walkFailedAxis(tAxis& axis) {
    calculateAxis(axis);
    if (!axisHasImpossibleValue(axis) &&
        figuresBeyondCalculation(axis).where == FiguresBeyond::Where::Nowhere)
        return;
    mSubClearAxisResults(axis);
    for (tMechanism& mechanism : axis.Mechanisms)
        for (const int slot : {kOutputRmsTorqueResult, kOutputPeakTorqueResult})
            mechanism.Results[static_cast<std::size_t>(slot)].Value = 0;
}

struct KeptSizing {
    SizingSettings settings;
    std::shared_ptr<const AxisSizing> sizing;
};

// The last two sizings of each axis identifier, the newer first: a motor tried on the axis and
// taken off again finds the sizing of the axis's own motor still there.
using KeptPair = std::array<KeptSizing, 2>;
std::map<int, KeptPair>& keptSizings() {
    static std::map<int, KeptPair> kept;
    return kept;
}

}  // namespace

AxisSizing sizeAxis(const tAxis& axis) {
    AxisSizing sizing;
    sizing.exists = true;
    // The check and the walks fill in the results of the copy the sizing keeps.
    sizing.axis = axis;
    tAxis& sized = sizing.axis;
    // Whatever shows no torques for an axis with errors says why, as the report does.
    sizing.shaftValuesReady = prepareTorqueBasis(sized, false, sizing.basis, &sizing.checkErrors);
    if (sizing.shaftValuesReady)
        sizing.sCurveAccelerations = sCurveAccelerations(sized, sizing.basis);
    else
        walkFailedAxis(sized);
    sizing.motorInertia = countedMotorInertia(sized, true);
    sizing.heldMotorInertia = countedMotorInertia(sized, sized.MotorDefined);
    if (!sizing.basis.segments.empty()) storeRequirements(sizing);
    return sizing;
}

std::shared_ptr<const AxisSizing> axisSizing(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) {
        static const auto absent = std::make_shared<const AxisSizing>();
        return absent;
    }
    const SizingSettings settings = currentSettings();
    KeptPair& kept = keptSizings()[nAxisID];
    const KeptSizing* otherMotor = nullptr;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const KeptSizing& entry = kept[i];
        if (!entry.sizing || entry.settings != settings || !sameInputs(entry.sizing->axis, *axis))
            continue;
        if (!sameMotor(entry.sizing->axis, *axis)) {
            if (otherMotor == nullptr) otherMotor = &entry;
            continue;
        }
        if (i > 0) std::swap(kept[0], kept[i]);
        return kept[0].sizing;
    }
    // A motor tried on the axis after another one, as the catalog search and the motor
    // comparison do, needs no walk of the chain.
    auto sizing = std::make_shared<const AxisSizing>(
        otherMotor != nullptr ? withMotorOf(*otherMotor->sizing, *axis) : sizeAxis(*axis));
    kept[1] = std::move(kept[0]);
    kept[0] = {settings, std::move(sizing)};
    return kept[0].sizing;
}

MotorTorqueProfile motorTorqueProfile(const AxisSizing& sizing,
                                      const MotorTorqueProfileOptions& options) {
    if (!sizing.shaftValuesReady) return {};
    int unitID = 0;
    const double scale = torqueProfileScale(options.internalUnit, unitID);
    MotorTorqueProfile profile = torqueProfileOnBasis(
        sizing.basis, options.withMotor ? sizing.heldMotorInertia : 0,
        options.jerk ? sizing.sCurveAccelerations : sizing.basis.accelerations, scale);
    profile.unitID = unitID;
    return profile;
}

bool sizedMotorTorqueBasis(const AxisSizing& sizing, MotorTorqueBasis& basis) {
    basis = MotorTorqueBasis{};
    if (!sizing.shaftValuesReady || sizing.basis.segments.empty()) return false;
    basis = sizing.basis;
    if (sizing.axis.JerkLimitationActive) basis.accelerations = sizing.sCurveAccelerations;
    return true;
}

MotorShaftValues motorShaftValues(const AxisSizing& sizing, bool withMotor) {
    MotorShaftValues values = sizing.basis.values;
    values.motorInertia = withMotor ? sizing.heldMotorInertia : 0;
    return values;
}

SizingRequirements sizingRequirements(const AxisSizing& sizing) {
    SizingRequirements r;
    if (!sizing.exists) return r;
    const tAxis& axis = sizing.axis;
    r.speed = basicResultValue(axis.Results[kMotorVelocityResult], -1);
    r.loadInertia = basicResultValue(axis.Results[kReflectedInertiaResult], kUnitTypeInertia);
    r.rmsTorque = basicResultValue(axis.Results[kRmsTorqueResult], kUnitTypeTorque);
    r.peakTorque = basicResultValue(axis.Results[kPeakTorqueResult], kUnitTypeTorque);
    r.rmsWithMotor = basicResultValue(axis.RmsTorqueWithMotor, kUnitTypeTorque);
    r.peakWithMotor = basicResultValue(axis.PeakTorqueWithMotor, kUnitTypeTorque);
    return r;
}
