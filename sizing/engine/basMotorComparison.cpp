/*
 * Compares a motor's data with what an axis demands of it and reports the outcome as a code, as a
 * percentage or as warning text. The requirements come from the axis sizing and the motor's
 * figures from its parameter slots; both are gathered in one record of basic units before anything
 * is compared. The code check and the percentage each build that record afresh, so no result is
 * kept between calls. The text analysis runs the code check once for all criteria and, if that
 * fails, once more for each criterion, turning every code into its warning.
 */
#include "sizing/engine/basMotorComparison.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "common/UnitCodes.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/foundation/basIniFile.h"

namespace {

// Numbers of the resource texts the analysis puts together. The two torque factor texts are labels
// with a value behind them, and the two ratio texts are followed by the limit that was broken.
constexpr int kNoMotorDefinedText = 254;
constexpr int kMeetsAllText = 264;
constexpr int kTooSlowText = 265;
constexpr int kRmsTooSmallText = 266;
constexpr int kPeakTooSmallText = 267;
constexpr int kInertiaNotMetText = 268;
constexpr int kRatioGreaterText = 269;
constexpr int kRotorInertiaText = 270;
constexpr int kAddGearboxText = 280;
constexpr int kHigherRatioText = 281;
constexpr int kMinTorqueFactorText = 315;
constexpr int kMaxTorqueFactorText = 316;
constexpr int kRmsTooLargeText = 358;
constexpr int kPeakTooLargeText = 359;
constexpr int kRatioSmallerText = 364;

// The requirements of the axis and the motor's data that the criteria compare, in basic units.
struct Comparison {
    double velocity = 0;  // largest velocity at the motor
    double rmsTorque = 0;
    double peakTorque = 0;
    double inertia = 0;  // reflected to the motor shaft
    double maxSpeed = 0;
    double ratedTorque = 0;
    double maxTorque = 0;
    double rotorInertia = 0;
    double motorInertia = 0;  // rotor and brake
    double loadInertia = 0;   // the reflected inertia as the motor sees it behind its gear
};

// Multiplying by the entry's own factor brings values entered in different units to basic units,
// so they can be compared directly. The slot is used as an index as it stands and must be one of
// the slot constants.
double motorValue(const tMotor& motor, int slot) {
    const tParameter& p = motor.MotorParameters[static_cast<std::size_t>(slot)];
    return p.Data * p.Factor;
}

// The axis' requirements with or without the motor's inertia from its sizing, with the motor's
// data; False for an absent axis.
bool compareWithAxis(int axisID, const tMotor& motor, bool withMotor, Comparison& c) {
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(axisID);
    if (!sizing->exists) return false;
    const SizingRequirements r = sizingRequirements(*sizing);
    c.velocity = r.speed;
    // The switch chooses between torque figures the sizing already holds. Speed and load inertia
    // are the same either way.
    c.rmsTorque = withMotor ? r.rmsWithMotor : r.rmsTorque;
    c.peakTorque = withMotor ? r.peakWithMotor : r.peakTorque;
    c.inertia = r.loadInertia;

    c.maxSpeed = motorValue(motor, kMaxSpeedSlot);
    c.ratedTorque = motorValue(motor, kRatedTorqueSlot);
    c.maxTorque = motorValue(motor, kMaxTorqueSlot);
    c.rotorInertia = motorValue(motor, kRotorInertiaSlot);
    c.motorInertia = c.rotorInertia + motorValue(motor, kBrakeInertiaSlot);
    const double gearRatio = motorValue(motor, kGearRatioSlot);
    // Inertia seen through a gear falls with the square of the ratio: 0.09 behind a ratio of 3
    // counts as 0.01, to which the gear's own inertia is added. A ratio of 0 or less means no
    // gear, and then the gear inertia is left out too.
    c.loadInertia = gearRatio > 0
                        ? c.inertia / (gearRatio * gearRatio) + motorValue(motor, kGearInertiaSlot)
                        : c.inertia;
    return true;
}

bool checks(int criterion, std::initializer_list<int> criteria) {
    return std::find(criteria.begin(), criteria.end(), criterion) != criteria.end();
}

// The band check of a torque: too small, too large or 0 for within the band.
int torqueBand(double required, double available, int tooSmall, int tooLarge) {
    // With factors of 1.2 and 3 a required torque of 10 accepts 12 to 30, both ends included. For
    // a requirement of 0 the upper end is 0 as well, so any positive torque is reported as too
    // large.
    if (gdMinTorqueFactor * required > available) return tooSmall;
    if (gdMaxTorqueFactor * required < available) return tooLarge;
    return kMotorMeetsRequirements;
}

int inertiaCheck(const Comparison& c, int motorType) {
    // Tested before the motor type, so a direct drive motor without a rotor inertia is reported as
    // well.
    if (c.rotorInertia == 0) return kRotorInertiaUndefined;
    // Direct drive motors are exempt from the ratio limits. The zero test keeps the sum from
    // becoming the divisor below.
    if (motorType == kDirectDriveMotor || c.motorInertia == 0) return kMotorMeetsRequirements;
    const double ratio = c.loadInertia / c.motorInertia;
    // The discard limit has to be tested before the warning limit. With limits of 10 and 5 a ratio
    // of 12 breaks both and must come out as rejected, while 7 is only warned about.
    if (ratio > gdMaxInertiaFactorDiscard) return kInertiaRatioRejected;
    if (ratio > gdMaxInertiaFactorWarning) return kInertiaRatioWarned;
    if (ratio < gdMinInertiaFactor) return kInertiaRatioTooSmall;
    return kMotorMeetsRequirements;
}

// The code of the last failing check among those the criterion asks for.
int evaluate(const Comparison& c, int motorType, int criterion) {
    int result = kMotorMeetsRequirements;
    // A passed check must not wipe out an earlier failure, so only failing codes are stored. A
    // motor that is too slow and also short of peak torque therefore yields the peak torque code.
    const auto fail = [&result](int code) {
        if (code != kMotorMeetsRequirements) result = code;
    };
    if (checks(criterion, {kAllCriteria, kSpeedAndTorques, kSpeedCriterion}) &&
        c.velocity > c.maxSpeed)
        fail(kMotorTooSlow);
    if (checks(criterion, {kAllCriteria, kSpeedAndTorques, kRmsTorqueCriterion}))
        fail(torqueBand(c.rmsTorque, c.ratedTorque, kRatedTorqueTooSmall, kRatedTorqueTooLarge));
    if (checks(criterion, {kAllCriteria, kSpeedAndTorques, kPeakTorqueCriterion}))
        fail(torqueBand(c.peakTorque, c.maxTorque, kMaxTorqueTooSmall, kMaxTorqueTooLarge));
    if (checks(criterion, {kAllCriteria, kInertiaCriterion})) fail(inertiaCheck(c, motorType));
    return result;
}

// Above 100 means reserve: 12 available for 8 required gives 150. A requirement of 0 gives 0
// instead of a division by zero.
double percentOf(double available, double required) {
    return required != 0 ? available / required * 100 : 0;
}

// The analysis text with its indent, line breaks and warning header.
class Analysis {
  public:
    // The text is the caller's own string, held by reference, so it must outlive this object. A
    // negative indent counts as 0, and with no line breaks asked for successive entries follow
    // each other directly.
    Analysis(std::string& text, int indent, bool header, int lineBreaks)
        : text_(text), indent_(static_cast<std::size_t>(std::max(indent, 0)), ' '), end_() {
        for (int i = 0; i < lineBreaks; ++i) end_ += kLineBreak;
        if (header) header_ = indent_ + msFctResText(kWarningPrefixText) + kLineBreak;
    }

    // One warning of one line.
    void warning(int textNumber) {
        text_ += header_ + line(textNumber) + end_;
        ++count_;
    }
    // A line that is no warning of its own.
    void note(const std::string& line) { text_ += indent_ + line + end_; }
    // The inertia warning: its first line, then the ratio limit the motor broke.
    void inertiaWarning(int limitText, double limit) {
        // Leaves the block open without its closing line breaks, because advice may follow. The
        // caller has to end it with endBlock, or with lineBreak and a note.
        text_ += header_ + line(kInertiaNotMetText) + kLineBreak + indent_ +
                 msFctResText(limitText) + msFctFormatValue(limit) + " : 1.";
        ++count_;
    }
    void endBlock() { text_ += end_; }
    void lineBreak() { text_ += kLineBreak; }

    // Removes the line breaks after the last line; returns the number of warnings.
    int finish() {
        // Cuts exactly one closing sequence, which works because each finished entry ends with it.
        // It may run only once, as a second call would cut into the text itself.
        if (!text_.empty()) text_.resize(text_.size() - std::min(text_.size(), end_.size()));
        return count_;
    }

  private:
    static constexpr int kWarningPrefixText = 215;
    std::string line(int textNumber) const { return indent_ + msFctResText(textNumber); }

    std::string& text_;
    std::string indent_;
    std::string end_;
    std::string header_;
    int count_ = 0;
};

std::string factorLine(int labelText, double factor) {
    return msFctResText(labelText) + " =" + blankSignedNumber(factor);
}

// The torque band verdict of one criterion: too small, with the safety factor when it raises the
// requirement, or too large, always with the largest allowed factor.
void analyzeTorque(Analysis& analysis, int code, int tooSmall, int tooLarge, int tooSmallText,
                   int tooLargeText) {
    if (code == tooSmall) {
        analysis.warning(tooSmallText);
        if (gdMinTorqueFactor > 1)
            analysis.note(factorLine(kMinTorqueFactorText, gdMinTorqueFactor));
    } else if (code == tooLarge) {
        analysis.warning(tooLargeText);
        analysis.note(factorLine(kMaxTorqueFactorText, gdMaxTorqueFactor));
    }
}

void analyzeInertia(Analysis& analysis, int axisID, int code) {
    switch (code) {
        case kRotorInertiaUndefined:
            analysis.warning(kRotorInertiaText);
            break;
        case kInertiaRatioRejected:
            analysis.inertiaWarning(kRatioGreaterText, gdMaxInertiaFactorDiscard);
            analysis.endBlock();
            break;
        case kInertiaRatioWarned:
            analysis.inertiaWarning(kRatioGreaterText, gdMaxInertiaFactorWarning);
            // A single line break keeps the advice in the same block as its warning; the note then
            // closes the block and is not counted.
            analysis.lineBreak();
            analysis.note(
                msFctResText(mbFctAxisHasGearbox(axisID) ? kHigherRatioText : kAddGearboxText));
            break;
        case kInertiaRatioTooSmall:
            analysis.inertiaWarning(kRatioSmallerText, gdMinInertiaFactor);
            analysis.endBlock();
            break;
        default:
            break;
    }
}

}  // namespace

// For an absent axis there is nothing to compare, and the motor counts as meeting the
// requirements.
int mnFctCheckMotor(int nAxisID, const tMotor& tMotorRecord, int nCriterion, bool bWithMotor) {
    Comparison c;
    if (!compareWithAxis(nAxisID, tMotorRecord, bWithMotor, c)) return kMotorMeetsRequirements;
    return evaluate(c, tMotorRecord.MotorIdentifier, nCriterion);
}

// Gives what the motor offers as a percentage of what is needed, with torques raised by the
// minimum factor first. For inertia it is the motor's share of the load's: 2 against 8 gives 25.
// Asking for all criteria returns this inertia figure, and a criterion without a case returns 0,
// as does an absent axis.
double mnFctGetMotorUtilization(int nAxisID, const tMotor& tMotorRecord, int nCriterion,
                                bool bWithMotor) {
    Comparison c;
    if (!compareWithAxis(nAxisID, tMotorRecord, bWithMotor, c)) return 0;
    switch (nCriterion) {
        case kSpeedCriterion:
            return percentOf(c.maxSpeed, c.velocity);
        case kRmsTorqueCriterion:
            return percentOf(c.ratedTorque, c.rmsTorque * gdMinTorqueFactor);
        case kPeakTorqueCriterion:
            return percentOf(c.maxTorque, c.peakTorque * gdMinTorqueFactor);
        case kAllCriteria:
        case kInertiaCriterion:
            return percentOf(c.motorInertia, c.loadInertia);
        default:
            return 0;
    }
}

// A single name or one nonzero value among the used parameters is enough for a motor to count as
// defined. An absent axis has none.
bool mbFctNoMotorDefined(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    if (axis == nullptr) return true;
    if (!axis->MotorManufacturer.empty() || !axis->MotorProductFamily.empty() ||
        !axis->MotorProductKey.empty())
        return false;
    const int parameters = usedCount(axis->MotorDataNumber, axis->MotorParameters.size());
    for (int i = 0; i < parameters; ++i)
        if (axis->MotorParameters[static_cast<std::size_t>(i)].Data != 0) return false;
    return true;
}

bool mbFctAxisHasGearbox(int nAxisID) {
    const tAxis* axis = findAxis(nAxisID);
    return axis != nullptr && mbFctMechanismsHaveGearbox(*axis);
}

bool mbFctMechanismsHaveGearbox(const tAxis& tAxisRecord) {
    const int mechanisms = countOf(tAxisRecord.Mechanisms);
    const auto end = tAxisRecord.Mechanisms.begin() + mechanisms;
    // Only the plain gearbox code counts; right-angle gearboxes, servo reducers and gears do not.
    return std::any_of(tAxisRecord.Mechanisms.begin(), end,
                       [](const tMechanism& m) { return m.Identifier == kGearbox; });
}

// Writes the verdict into the text, replacing what it held, and returns the number of warnings,
// which is 0 when the motor meets everything. A missing motor counts as one warning.
int mnFctAnalyzeMotor(int nAxisID, std::string& sText, int nIndent, bool bWarningHeader,
                      int nLineBreaks) {
    sText.clear();
    Analysis analysis(sText, nIndent, bWarningHeader, nLineBreaks);
    if (mbFctNoMotorDefined(nAxisID)) {
        analysis.warning(kNoMotorDefinedText);
        return analysis.finish();
    }
    tMotor motor;
    mnFctGetMotorData(nAxisID, motor);
    // Without a rotor inertia the comparison uses the torque requirements that leave the motor
    // out.
    const bool withMotor = motor.MotorParameters[kRotorInertiaSlot].Data != 0;
    const auto check = [&](int criterion) {
        return mnFctCheckMotor(nAxisID, motor, criterion, withMotor);
    };
    // The combined check reports only one code, so it serves just to tell whether anything fails.
    // The single checks below then find each failing criterion.
    if (check(kAllCriteria) == kMotorMeetsRequirements) {
        analysis.note(msFctResText(kMeetsAllText));
        return analysis.finish();
    }
    if (check(kSpeedCriterion) == kMotorTooSlow) analysis.warning(kTooSlowText);
    analyzeTorque(analysis, check(kRmsTorqueCriterion), kRatedTorqueTooSmall, kRatedTorqueTooLarge,
                  kRmsTooSmallText, kRmsTooLargeText);
    analyzeTorque(analysis, check(kPeakTorqueCriterion), kMaxTorqueTooSmall, kMaxTorqueTooLarge,
                  kPeakTooSmallText, kPeakTooLargeText);
    analyzeInertia(analysis, nAxisID, check(kInertiaCriterion));
    return analysis.finish();
}
