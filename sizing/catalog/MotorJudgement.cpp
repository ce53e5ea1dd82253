#include "sizing/catalog/MotorJudgement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sizing/foundation/basIniFile.h"

namespace {

// The smaller of two values over the larger: 1 when they are equal, towards 0 the further
// apart; 0 for two zeros. A negative or infinite value is close to nothing, so a rating stays
// between 0 and 100.
double closeness(double a, double b) {
    if (!(a >= 0 && b >= 0 && std::isfinite(a) && std::isfinite(b))) return 0;
    const double larger = std::max(a, b);
    return larger == 0 ? 0 : std::min(a, b) / larger;
}

bool between(double low, double value, double high) { return low <= value && value <= high; }

// Both torques lie between the Min. and the Max. Torque Factor times what the axis needs.
bool torquesInWindow(const tFoundMotor& record) {
    return between(gdMinTorqueFactor * record.ReqRmsTorque, record.RatedTorque,
                   gdMaxTorqueFactor * record.ReqRmsTorque) &&
           between(gdMinTorqueFactor * record.ReqPeakTorque, record.MaxTorque,
                   gdMaxTorqueFactor * record.ReqPeakTorque);
}

void lowerReference(double& reference, double value) {
    if (reference == 0 || reference > value) reference = value;
}

}  // namespace

void continueFoundList(FoundMotorList& aList, RatingReferences& tReferences, bool bAppend) {
    if (bAppend && !aList.empty()) return;
    clearFoundMotors(aList);
    tReferences = RatingReferences{};
}

void judgeTorques(tFoundMotor& tRecord, double dReqRms, double dReqPeak) {
    tRecord.ReqRmsTorque = dReqRms;
    tRecord.ReqPeakTorque = dReqPeak;
    tRecord.RmsTorqueOK = dReqRms * gdMinTorqueFactor <= tRecord.RatedTorque;
    tRecord.PeakTorqueOK = dReqPeak * gdMinTorqueFactor <= tRecord.MaxTorque;
}

bool brakeAgrees(const tFoundMotor& tRecord, bool bBrake, bool bBrakeOptional) {
    const bool hasBrake = tRecord.BrakeInertia != 0;
    if (bBrake) return hasBrake;
    return !hasBrake || bBrakeOptional;
}

double inertiaRatio(const tFoundMotor& tRecord, double dLoadInertia, bool bBrake) {
    double load = dLoadInertia;
    if (tRecord.GearRatio > 0)
        load = dLoadInertia / (tRecord.GearRatio * tRecord.GearRatio) + tRecord.GearInertia;
    const double motor = bBrake ? tRecord.Inertia + tRecord.BrakeInertia : tRecord.Inertia;
    // A motor without inertia has no finite ratio: it counts as above every limit.
    if (motor == 0) return std::numeric_limits<double>::infinity();
    return load / motor;
}

bool inertiaRatioAccepted(const tFoundMotor& tRecord, double dRatio, bool bLowerLimit) {
    if (tRecord.MotorTypeID == kDirectDriveMotor) return true;
    if (bLowerLimit && dRatio < gdMinInertiaFactor) return false;
    return dRatio <= gdMaxInertiaFactorDiscard;
}

void runCatalogTests(tFoundMotor& tRecord, double dReqRms, double dReqPeak, double dLoadInertia,
                     double dSpeed, bool bBrake, bool bBrakeOptional) {
    judgeTorques(tRecord, dReqRms, dReqPeak);
    tRecord.BrakeOK = brakeAgrees(tRecord, bBrake, bBrakeOptional);
    tRecord.InertiaRatioOK =
        inertiaRatioAccepted(tRecord, inertiaRatio(tRecord, dLoadInertia, bBrake), true);
    tRecord.SpeedOK = tRecord.MaxSpeed >= dSpeed;
    tRecord.HasPeakCurve = false;
    tRecord.PeakCurveOK = false;
    tRecord.HasRatedCurve = false;
    tRecord.RatedCurveOK = false;
    tRecord.VoltageOK = true;
}

void lowerRatingReferences(RatingReferences& tReferences, const tFoundMotor& tRecord) {
    lowerReference(tReferences.rmsTorque, tRecord.ReqRmsTorque);
    lowerReference(tReferences.peakTorque, tRecord.ReqPeakTorque);
}

void rateRecord(tFoundMotor& tRecord, const RatingReferences& tReferences, double dLoadInertia,
                bool bBrake, bool bDirectDriveExempt) {
    tRecord.InertiaOK = false;
    tRecord.TorqueInRange = false;
    if (tRecord.MeetsAll && torquesInWindow(tRecord)) {
        tRecord.TorqueInRange = true;
        const bool exempt = bDirectDriveExempt && tRecord.MotorTypeID == kDirectDriveMotor;
        tRecord.InertiaOK =
            exempt || inertiaRatio(tRecord, dLoadInertia, bBrake) <= gdMaxInertiaFactorWarning;
    }
    const double rmsReference = tReferences.rmsTorque * gdMinTorqueFactor;
    const double peakReference = tReferences.peakTorque * gdMinTorqueFactor;
    tRecord.Rating = 90 * closeness(tRecord.RatedTorque, rmsReference) +
                     10 * closeness(tRecord.MaxTorque, peakReference);
}

void rateFoundMotors(FoundMotorList& aList, const RatingReferences& tReferences,
                     double dLoadInertia, bool bBrake) {
    const int count = foundMotorCount(aList);
    for (int i = 0; i < count; ++i) rateRecord(aList[i], tReferences, dLoadInertia, bBrake, true);
}
