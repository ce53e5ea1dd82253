#include "sizing/engine/AxisSizing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>

#include "common/UnitCodes.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/MechanismFormulas.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basJerkLimitation.h"
#include "sizing/engine/basVelocityProfile.h"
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
};

// Bit for bit: a sizing is kept only for exactly the numbers it was computed from.
bool same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameSettings(const SizingSettings& a, const SizingSettings& b) {
    return a.unitSystem == b.unitSystem && a.torqueUnit == b.torqueUnit &&
           same(a.torqueFactor, b.torqueFactor) &&
           same(a.terminalVelocityWarning, b.terminalVelocityWarning) &&
           same(a.travelRangeWarning, b.travelRangeWarning);
}

SizingSettings currentSettings() {
    SizingSettings settings;
    settings.unitSystem = gnUnitSystem;
    settings.torqueUnit = displayTorqueUnit();
    settings.torqueFactor = mnFctGetConversionFactor(kUnitNewtonMetre, settings.torqueUnit);
    settings.terminalVelocityWarning = gdTerminalVelocityWarning;
    settings.travelRangeWarning = gdTravelRangeWarning;
    return settings;
}

bool sameParameter(const tParameter& a, const tParameter& b) {
    return same(a.Data, b.Data) && a.UnitType == b.UnitType && a.UnitID == b.UnitID &&
           same(a.Factor, b.Factor) && a.Status == b.Status && a.TextID == b.TextID &&
           a.HelpID == b.HelpID && a.UnitText == b.UnitText;
}

template <std::size_t N>
bool sameParameters(const std::array<tParameter, N>& a, const std::array<tParameter, N>& b) {
    for (std::size_t i = 0; i < N; ++i)
        if (!sameParameter(a[i], b[i])) return false;
    return true;
}

bool sameMechanism(const tMechanism& a, const tMechanism& b) {
    return a.Identifier == b.Identifier && a.TextID == b.TextID &&
           a.Manufacturer == b.Manufacturer && a.ProductKey == b.ProductKey &&
           a.DataNumber == b.DataNumber && sameParameters(a.MechanismData, b.MechanismData);
}

bool sameSegment(const tSegment& a, const tSegment& b) {
    return sameParameter(a.InitialVelocity, b.InitialVelocity) &&
           sameParameter(a.FinalVelocity, b.FinalVelocity) &&
           sameParameter(a.Acceleration, b.Acceleration) && sameParameter(a.Duration, b.Duration) &&
           sameParameter(a.Distance, b.Distance) &&
           sameParameter(a.LoadWeightApplied, b.LoadWeightApplied) &&
           sameParameter(a.ThrustForcesApplied, b.ThrustForcesApplied);
}

// The motor of an axis: every field of its motor block.
bool sameMotor(const tMotorBlock& a, const tMotorBlock& b) {
    return a.MotorDefined == b.MotorDefined && a.MotorIdentifier == b.MotorIdentifier &&
           a.MotorManufacturer == b.MotorManufacturer &&
           a.MotorProductFamily == b.MotorProductFamily && a.MotorProductKey == b.MotorProductKey &&
           a.Drive == b.Drive && a.MotorDataNumber == b.MotorDataNumber &&
           sameParameters(a.MotorParameters, b.MotorParameters);
}

// Every field besides the motor that the user enters or the program sets on an axis; the results
// and the remembered dialog state are what a sizing produces or never reads. A field added to
// tAxis that a calculation reads belongs here.
bool sameChainInputs(const tAxis& a, const tAxis& b) {
    return a.AxisID == b.AxisID && a.Description == b.Description && a.ParentAxis == b.ParentAxis &&
           a.ChildAxis == b.ChildAxis &&
           std::ranges::equal(a.Mechanisms, b.Mechanisms, sameMechanism) &&
           a.LoadDefined == b.LoadDefined && a.LoadIdentifier == b.LoadIdentifier &&
           a.LoadDataNumber == b.LoadDataNumber && sameParameters(a.LoadData, b.LoadData) &&
           a.MotionMode == b.MotionMode && a.BrakeAppliedAtZeroSpeed == b.BrakeAppliedAtZeroSpeed &&
           a.JerkLimitationActive == b.JerkLimitationActive &&
           same(a.JerkLimitation, b.JerkLimitation) &&
           std::ranges::equal(a.MotionSegments, b.MotionSegments, sameSegment) &&
           a.QuickSetupDefined == b.QuickSetupDefined && a.QuickSetupMode == b.QuickSetupMode &&
           sameParameters(a.QuickSetupData, b.QuickSetupData);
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
                            axis.Results[3], axis.Results[4], axis.Results[5]);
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
    sizing.shaftValuesReady = prepareTorqueBasis(sized, false, sizing.basis);
    // The check of an axis with errors ends before its walk; the chain's results are still shown.
    if (sizing.shaftValuesReady)
        sizing.sCurveAccelerations = sCurveAccelerations(sized, sizing.basis);
    else
        calculateAxis(sized);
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
        if (!entry.sizing || !sameSettings(entry.settings, settings) ||
            !sameChainInputs(entry.sizing->axis, *axis))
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

void clearAxisSizings() { keptSizings().clear(); }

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
    r.speed = basicResultValue(axis.Results[0], -1);
    r.loadInertia = basicResultValue(axis.Results[1], kUnitTypeInertia);
    r.rmsTorque = basicResultValue(axis.Results[3], kUnitTypeTorque);
    r.peakTorque = basicResultValue(axis.Results[4], kUnitTypeTorque);
    r.rmsWithMotor = basicResultValue(axis.RmsTorqueWithMotor, kUnitTypeTorque);
    r.peakWithMotor = basicResultValue(axis.PeakTorqueWithMotor, kUnitTypeTorque);
    return r;
}
