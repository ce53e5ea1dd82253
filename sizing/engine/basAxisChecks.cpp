#include "sizing/engine/basAxisChecks.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <vector>

#include "common/basResText.h"
#include "sizing/engine/ValueRules.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basLinearFactor.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/engine/basMechanismInertia.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basVelocityProfile.h"

namespace {

constexpr int kNoMechanismOrLoad = 163;
constexpr int kInsufficientProfile = 164;
constexpr int kUnableToCalculate = 165;
constexpr int kNoLinearDevice = 166;
constexpr int kMechanismNumber = 167;
constexpr int kParametersMissing = 168;
constexpr int kSetupCorrect = 169;
constexpr int kSegmentNumber = 194;
constexpr int kThereAre = 212;
constexpr int kErrors = 213;
constexpr int kWarnings = 214;
constexpr int kWarningPrefix = 215;
constexpr int kInsufficientLoad = 410;
constexpr int kLoadParameters = 93;
constexpr int kVelocityProfile = 126;
constexpr int kParametersNotPossible = 644;
constexpr int kLargerThan = 645;
constexpr int kMoreThan100 = 646;
constexpr int kNotACount = 647;
constexpr int kFiguresBeyond = 648;
constexpr int kCheckExtremeValues = 649;
constexpr const char* kParameterIndent = "        ";

// The report of the errors that stop the calculation before any entry is looked at.
class StopReport {
  public:
    explicit StopReport(std::string& text) : text_(text) {}

    void add(int textNumber) {
        if (!found_) text_ += msFctResText(kUnableToCalculate);
        found_ = true;
        text_ += msFctResText(textNumber);
    }
    bool found() const { return found_; }

  private:
    std::string& text_;
    bool found_ = false;
};

bool profileCannotBeSolved(const tAxis& axis) {
    if (!mbFctAllSegmentsEmpty(axis)) return false;
    std::vector<double> solved;
    return !solveQuickSetup(axis, 0, solved, false);
}

// Axis without mechanisms and without a usable load, or without a profile.
bool findStopErrors(const tAxis& axis, std::string& text) {
    StopReport report(text);
    if (countOf(axis.Mechanisms) == 0) {
        if (axis.LoadIdentifier == kNoLoad)
            report.add(kNoMechanismOrLoad);
        else if (axis.LoadIdentifier == kWeightOnlyLoad || !loadDataComplete(axis))
            report.add(kInsufficientLoad);
    }
    if (profileCannotBeSolved(axis)) report.add(kInsufficientProfile);
    return report.found();
}

// A profile entered in lengths needs a positive revolutions-per-length factor from the load-side
// mechanism; without one it cannot be turned into revolutions, and any figure would be wrong.
// (An axis without mechanisms moves its load as nothing, the chain walk's rule.)
bool linearProfileWithoutFactor(const tAxis& axis) {
    if (axis.MotionMode != kLinearMotion) return false;
    if (countOf(axis.Mechanisms) == 0) return false;
    double factor = 0;
    int unit = 0;
    return !loadSideLinearFactor(axis, factor, unit, true);
}

std::string mechanismHeading(int index, const tMechanism& mechanism) {
    return msFctResText(kMechanismNumber) + std::to_string(index + 1) + " - " +
           msFctResText(mechanism.TextID);
}

// Opens the block of missing entries of one mechanism or segment, behind a blank line when an
// error stands before it.
void openMissingBlock(const std::string& heading, int errorsBefore, std::string& text) {
    if (errorsBefore > 0) text += kLineBreak;
    text += msFctResText(kParametersMissing) + " " + heading + kLineBreak;
}

void addMissingEntry(int textID, std::string& text) {
    text += kParameterIndent + msFctResText(textID) + kLineBreak;
}

// Lists the missing entries (required ones left at 0, a gear pair's ratio that nothing gives),
// mechanism by mechanism; returns how many.
int listMissingParameters(const tAxis& axis, std::string& text) {
    int errors = 0;
    const int mechanisms = countOf(axis.Mechanisms);
    for (int i = 0; i < mechanisms; ++i) {
        const tMechanism& mechanism = axis.Mechanisms[static_cast<std::size_t>(i)];
        const int parameters = usedCount(mechanism.DataNumber, mechanism.MechanismData.size());
        bool headed = false;
        for (int j = 0; j < parameters; ++j) {
            if (!mbFctParameterMissing(mechanism, j)) continue;
            if (!headed) openMissingBlock(mechanismHeading(i, mechanism), errors, text);
            headed = true;
            addMissingEntry(mechanism.MechanismData[static_cast<std::size_t>(j)].TextID, text);
            ++errors;
        }
    }
    return errors;
}

// Opens the block of the entries of one mechanism or the load that nothing can have.
void openNotPossibleBlock(const std::string& heading, int errorsBefore, std::string& text) {
    if (errorsBefore > 0) text += kLineBreak;
    text += msFctResText(kParametersNotPossible) + " " + heading + kLineBreak;
}

// What is wrong with an entry, after its label; an inner diameter names the outer one it
// passes.
std::string faultReason(ValueFault fault, int pairedTextID) {
    switch (fault) {
        case ValueFault::EfficiencyAbove100:
            return msFctResText(kMoreThan100);
        case ValueFault::CountNotWhole:
            return msFctResText(kNotACount);
        case ValueFault::InnerBeyondOuter:
            return msFctResText(kLargerThan) + " " + msFctResText(pairedTextID);
        default:
            return "";
    }
}

// Lists the entries of a mechanism or the load that no part can have, under one heading;
// returns how many. A pair of diameters is listed once, at its inner diameter.
template <class Fault, class Paired, std::size_t N>
int listFaultsOf(const std::string& heading, const std::array<tParameter, N>& slots, int used,
                 Fault fault, Paired paired, int errorsBefore, std::string& text) {
    int errors = 0;
    for (int j = 0; j < usedCount(used, slots.size()); ++j) {
        const tParameter& entry = slots[static_cast<std::size_t>(j)];
        const ValueFault found = fault(j, entry.Data);
        if (found == ValueFault::None || found == ValueFault::OuterBelowInner) continue;
        const int partner = paired(j);
        const int partnerText = partner >= 0 ? slots[static_cast<std::size_t>(partner)].TextID : 0;
        if (errors == 0) openNotPossibleBlock(heading, errorsBefore, text);
        text += kParameterIndent + msFctResText(entry.TextID) + ": " +
                faultReason(found, partnerText) + kLineBreak;
        ++errors;
    }
    return errors;
}

// Lists the entries no mechanism or load can have: an efficiency above 100 %, a count that is
// no whole number, an inner diameter larger than its outer one. Returns how many.
int listImpossibleValues(const tAxis& axis, int errorsBefore, std::string& text) {
    int errors = 0;
    const int mechanisms = countOf(axis.Mechanisms);
    for (int i = 0; i < mechanisms; ++i) {
        const tMechanism& m = axis.Mechanisms[static_cast<std::size_t>(i)];
        errors += listFaultsOf(
            mechanismHeading(i, m), m.MechanismData, m.DataNumber,
            [&m](int slot, double value) { return mechanismValueFault(m, slot, value); },
            [&m](int slot) { return mechanismPairedSlot(m.Identifier, slot); },
            errorsBefore + errors, text);
    }
    errors += listFaultsOf(
        msFctResText(kLoadParameters), axis.LoadData, axis.LoadDataNumber,
        [&axis](int slot, double value) { return loadValueFault(axis, slot, value); },
        [&axis](int slot) { return loadPairedSlot(axis.LoadIdentifier, slot); },
        errorsBefore + errors, text);
    return errors;
}

// The part of the axis whose figures the walk carried beyond what can be calculated, named as
// the check names a mechanism; empty when every figure can be calculated with.
std::string beyondHeading(const tAxis& axis) {
    const FiguresBeyond found = figuresBeyondCalculation(axis);
    switch (found.where) {
        case FiguresBeyond::Where::Profile:
            return msFctResText(kVelocityProfile);
        case FiguresBeyond::Where::Load:
            return msFctResText(kLoadParameters);
        case FiguresBeyond::Where::Mechanism:
            return mechanismHeading(found.mechanism,
                                    axis.Mechanisms[static_cast<std::size_t>(found.mechanism)]);
        case FiguresBeyond::Where::Nowhere:
            break;
    }
    return "";
}

// Lists the segments whose velocity changes in no time as segments missing their duration; a
// step in speed needs an unbounded torque, so no requirement may rest on it. Returns how many.
int listVelocitySteps(const tAxis& axis, int errorsBefore, std::string& text) {
    int errors = 0;
    const int segments = mnFctCountProfileSegments(axis);
    for (int i = 0; i < segments; ++i) {
        if (!mbFctSegmentStepsVelocity(axis, i)) continue;
        openMissingBlock(msFctResText(kSegmentNumber) + std::to_string(i + 1),
                         errorsBefore + errors, text);
        addMissingEntry(axis.MotionSegments[static_cast<std::size_t>(i)].Duration.TextID, text);
        ++errors;
    }
    return errors;
}

void removeFinalLineBreak(std::string& text) {
    const std::string lineBreak = kLineBreak;
    if (text.size() >= lineBreak.size() &&
        text.compare(text.size() - lineBreak.size(), lineBreak.size(), lineBreak) == 0)
        text.resize(text.size() - lineBreak.size());
}

// Appends the warnings of the calculation; returns how many.
int listCalculationWarnings(const tAxis& axis, std::string& text) {
    const int warnings = countOf(axis.Warnings);
    if (warnings == 0) return 0;
    text += std::string(kLineBreak) + kLineBreak;
    for (int i = 0; i < warnings; ++i) {
        const tAxisWarning& warning = axis.Warnings[static_cast<std::size_t>(i)];
        text += msFctResText(kWarningPrefix) + msFctResText(kMechanismNumber) +
                std::to_string(warning.MechanismIndex + 1) + " - " +
                msFctResText(warning.MechanismTextID) + kLineBreak +
                msFctResText(warning.MessageNumber) + kLineBreak + kLineBreak;
    }
    removeFinalLineBreak(text);
    return warnings;
}

std::string countLine(int count, int closingText) {
    return std::string(kLineBreak) + msFctResText(kThereAre) + blankSignedNumber(count) +
           msFctResText(closingText);
}

}  // namespace

std::string blankSignedNumber(double value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::string text(digits, end);
    return value < 0 ? text : " " + text;
}

bool mbFctCheckAxis(int nAxisID, std::string& sReport) {
    tAxis* axis = findAxis(nAxisID);
    return axis != nullptr && checkAxis(*axis, sReport);
}

bool checkAxis(tAxis& axis, std::string& report) {
    std::string text;
    if (findStopErrors(axis, text)) {
        report = text;
        return false;
    }
    int errors = listMissingParameters(axis, text);
    errors += listVelocitySteps(axis, errors, text);
    errors += listImpossibleValues(axis, errors, text);
    if (errors == 0) text += msFctResText(kSetupCorrect) + kLineBreak;
    text += countLine(errors, kErrors);
    if (errors > 0) {
        report = text;
        return false;
    }
    if (linearProfileWithoutFactor(axis)) {
        report = msFctResText(kUnableToCalculate) + msFctResText(kNoLinearDevice);
        return false;
    }

    calculateAxis(axis);
    // Values each within the limits can still multiply through a chain into figures no later
    // calculation can carry: the axis is refused, naming where they ran beyond.
    if (const std::string heading = beyondHeading(axis); !heading.empty()) {
        report = msFctResText(kFiguresBeyond) + " " + heading + kLineBreak + kParameterIndent +
                 msFctResText(kCheckExtremeValues) + kLineBreak + countLine(1, kErrors);
        return false;
    }
    int warnings = listCalculationWarnings(axis, text);
    if (!loadDataComplete(axis)) {
        if (warnings == 0) text += kLineBreak;
        text += kLineBreak + msFctResText(kWarningPrefix) + msFctResText(kInsufficientLoad);
        removeFinalLineBreak(text);
        ++warnings;
    }
    text += countLine(warnings, kWarnings);
    report = text;
    return true;
}

std::string msFctGetMechanismWarning(int nAxisID, int nMechanism, int nWarning) {
    const tAxis* axis = findAxis(nAxisID);
    return axis == nullptr ? "" : mechanismWarning(*axis, nMechanism, nWarning);
}

std::string mechanismWarning(const tAxis& tAxisRecord, int nMechanism, int nWarning) {
    const int warnings = countOf(tAxisRecord.Warnings);
    int seen = 0;
    for (int i = 0; i < warnings; ++i) {
        const tAxisWarning& warning = tAxisRecord.Warnings[static_cast<std::size_t>(i)];
        if (warning.MechanismIndex != nMechanism) continue;
        if (seen++ == nWarning)
            return msFctResText(kWarningPrefix) + msFctResText(warning.MessageNumber);
    }
    return "";
}
