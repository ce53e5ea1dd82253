/*
 * Judges motors against the requirements of an axis and prepares the figures, colours and texts
 * that show the outcome. An overview starts from the sizing results without a motor, takes the
 * load inertia through a gear, adds the figures of a found record or of the axis's own motor, and
 * formats its texts last. compareSelectedMotor must run before selectedMotorOverview, which takes
 * its percentages and colours from that comparison. The position functions translate between
 * records and their places in a sorted view, and listOptimum walks that order to choose a row. The
 * torque and inertia limits are shared globals, read afresh on each call.
 */
#include "sizing/select/SelectionOverview.h"

#include <cmath>

#include "common/UnitCodes.h"
#include "common/basCatalogLists.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitChoices.h"
#include "common/basUnitSystem.h"
#include "sizing/catalog/basMotorRating.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basMechanismClipboard.h"
#include "sizing/engine/basMotorComparison.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basUnitConversion.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/select/basCompareMotor.h"

namespace {

constexpr int kDirectDrive = 17;

// A value held in a unit, in the basic unit of its type.
double toBasic(double value, int unitType, int unit) {
    return value * mnFctGetBasicUnitFactor(unitType, unit);
}

// A result the sizing holds, in the basic unit of its type.
double sizedValue(const tQuantity& result, int unitType) {
    return toBasic(result.Value, unitType, result.UnitID);
}

// A motor parameter of the axis in its basic unit; 0 when the motor has no such parameter.
double motorParameter(int axis, int slot) {
    tParameter parameter;
    if (!mbFctGetMotorParameter(axis, slot, parameter)) return 0;
    return parameter.Data * parameter.Factor;
}

// The unit class of torques and inertias in the current unit system.
std::string massClass() { return gnUnitSystem == 1 ? "M" : "EE"; }

// A basic-unit value shown in the user's unit of its type.
std::string valueText(double basic, int unitType, const std::string& cls) {
    std::string unitText;
    const std::string number =
        msFctFormatInUnit(basic, unitType, mnFctGetBasicUnit(unitType), unitText, cls);
    return number + " " + unitText;
}

double percentOf(double value, double reference) {
    // A zero requirement gives 0 and not a division by zero; speedColour then shows that 0 as red.
    return reference != 0 ? value / reference * 100 : 0;
}

// Writes the texts of the figures the overview holds.
void writeTexts(RequirementOverview& o) {
    const std::string cls = massClass();
    o.texts[0] = valueText(o.requiredSpeed, kUnitTypeRotaryVelocity, "NA");
    o.texts[1] = valueText(o.requiredRmsTorque, kUnitTypeTorque, cls);
    o.texts[2] = valueText(o.requiredPeakTorque, kUnitTypeTorque, cls);
    o.texts[10] = valueText(o.loadInertia, kUnitTypeInertia, cls);
    // Texts 0 to 2 and 10 describe the requirement and need no motor. Without one, the motor's own
    // figures (3, 4, 5, 9) show a dash, while the percentages and the inertia ratio (6, 7, 8, 11)
    // stay blank.
    if (!o.motorShown) {
        for (int i : {3, 4, 5, 9}) o.texts[static_cast<std::size_t>(i)] = "-";
        for (int i : {6, 7, 8, 11}) o.texts[static_cast<std::size_t>(i)].clear();
        return;
    }
    o.texts[3] = valueText(o.maxSpeed, kUnitTypeRotaryVelocity, "NA");
    o.texts[4] = valueText(o.ratedTorque, kUnitTypeTorque, cls);
    o.texts[5] = valueText(o.maxTorque, kUnitTypeTorque, cls);
    o.texts[6] = msFctFormatValue(o.speedPercent) + " %";
    o.texts[7] = msFctFormatValue(o.ratedTorquePercent) + " %";
    o.texts[8] = msFctFormatValue(o.accelerationTorquePercent) + " %";
    o.texts[9] = valueText(o.rotorInertia, kUnitTypeInertia, cls);
    o.texts[11] = msFctFormatValue(o.ratio) + " : 1";
}

// The requirements without the motor, and the load inertia through a gear (ratio 0: none).
RequirementOverview requirementsWithoutMotor(const AxisSizing& sizing) {
    RequirementOverview o;
    const auto& results = sizing.axis.Results;
    o.requiredSpeed = sizedValue(results[kMotorVelocityResult], kUnitTypeRotaryVelocity);
    // The torque margin is built into the requirement and not into the percentage: with a factor
    // of 1.2, a sized torque of 2 becomes 2.4, and a motor rated 2.4 reaches 100 %. Speed and
    // inertia carry no such factor.
    o.requiredRmsTorque =
        sizedValue(results[kRmsTorqueResult], kUnitTypeTorque) * gdMinTorqueFactor;
    o.requiredPeakTorque =
        sizedValue(results[kPeakTorqueResult], kUnitTypeTorque) * gdMinTorqueFactor;
    o.loadInertia = sizedValue(results[kReflectedInertiaResult], kUnitTypeInertia);
    return o;
}

void applyGear(RequirementOverview& o, double ratio, double gearInertia) {
    // The load inertia falls with the square of the ratio, then the gear's own inertia is added:
    // 0.02 through a ratio of 5 with a gear of 0.0001 gives 0.0008 + 0.0001 = 0.0009. Applying it
    // twice would reduce the load twice, so each overview calls it at most once.
    if (ratio > 0) o.loadInertia = o.loadInertia / (ratio * ratio) + gearInertia;
}

void applyAxisMotorGear(int axis, RequirementOverview& o) {
    tParameter ratio;
    // A motor without a gear ratio parameter leaves the load inertia as it was. The ratio is used
    // as a plain number, while the gear inertia goes through motorParameter to reach its basic
    // unit.
    if (!mbFctGetMotorParameter(axis, kGearRatioSlot, ratio)) return;
    applyGear(o, ratio.Data, motorParameter(axis, kGearInertiaSlot));
}

void colourRatio(RequirementOverview& o, int motorTypeID) {
    // Call this only after the gear has been applied and the rotor inertia set, as it divides one
    // by the other. A rotor inertia of 0 gives ratio 0, which is red under any positive minimum
    // unless the motor type is exempt.
    o.ratio = o.rotorInertia != 0 ? o.loadInertia / o.rotorInertia : 0;
    o.ratioColour = inertiaRatioColour(o.ratio, motorTypeID, gdMinInertiaFactor,
                                       gdMaxInertiaFactorWarning, gdMaxInertiaFactorDiscard);
}

}  // namespace

LimitColour speedColour(double dPercent) {
    return dPercent >= 100 ? LimitColour::Green : LimitColour::Red;
}

LimitColour ratedTorqueColour(double dPercent, double dMaxTorqueFactor) {
    // The upper limit is tested first, as a value beyond it would also pass the test for green.
    // With a factor of 3, 100 is red, 101 is green and 300 is olive.
    if (dPercent >= 100 * dMaxTorqueFactor) return LimitColour::Olive;
    return dPercent > 100 ? LimitColour::Green : LimitColour::Red;
}

LimitColour accelerationTorqueColour(double dPercent, double dMaxTorqueFactor) {
    if (dPercent >= 100 * dMaxTorqueFactor) return LimitColour::Olive;
    // Exactly 100 % passes here, whereas ratedTorqueColour needs more than 100.
    return dPercent >= 100 ? LimitColour::Green : LimitColour::Red;
}

LimitColour inertiaRatioColour(double dRatio, int nMotorTypeID, double dMinFactor,
                               double dWarningFactor, double dDiscardFactor) {
    // This motor type is exempt from the ratio limits, so even a ratio of 0 is green for it.
    if (nMotorTypeID == kDirectDrive) return LimitColour::Green;
    // The outer limits come before the warning, since a ratio above the discard limit would
    // otherwise show only as a warning. With limits 0.5, 5 and 10, a ratio of 0.4 is red, 5 is
    // green, 7 and 10 are olive, and 10.1 is red.
    if (dRatio < dMinFactor || dRatio > dDiscardFactor) return LimitColour::Red;
    if (dRatio > dWarningFactor) return LimitColour::Olive;
    return LimitColour::Green;
}

CurveMark curveMark(bool bHasCurve, bool bCurveOK) {
    if (!bHasCurve) return CurveMark::None;
    return bCurveOK ? CurveMark::Passed : CurveMark::Failed;
}

RequirementOverview requirementOverview(int nAxisID, const tFoundMotor* pFound, bool bBrake,
                                        bool bListEmpty) {
    RequirementOverview o = requirementsWithoutMotor(*axisSizing(nAxisID));
    // An empty list takes the gear of the axis's own motor, even if a record is passed. With a
    // filled list but no record, the load inertia stays without a gear.
    if (bListEmpty)
        applyAxisMotorGear(nAxisID, o);
    else if (pFound)
        applyGear(o, pFound->GearRatio, pFound->GearInertia);
    if (pFound) {
        const tFoundMotor& r = *pFound;
        o.motorShown = true;
        // The record's own requirements replace the motorless ones. This must come before the
        // percentages below, which divide by them.
        o.requiredRmsTorque = r.ReqRmsTorque * gdMinTorqueFactor;
        o.requiredPeakTorque = r.ReqPeakTorque * gdMinTorqueFactor;
        o.maxSpeed = r.MaxSpeed;
        o.ratedTorque = r.RatedTorque;
        o.maxTorque = r.MaxTorque;
        o.speedPercent = percentOf(r.MaxSpeed, o.requiredSpeed);
        o.ratedTorquePercent = percentOf(r.RatedTorque, o.requiredRmsTorque);
        o.accelerationTorquePercent = percentOf(r.MaxTorque, o.requiredPeakTorque);
        o.speedColour = speedColour(o.speedPercent);
        o.ratedTorqueColour = ratedTorqueColour(o.ratedTorquePercent, gdMaxTorqueFactor);
        o.accelerationTorqueColour =
            accelerationTorqueColour(o.accelerationTorquePercent, gdMaxTorqueFactor);
        // The brake's inertia counts only when a brake is wanted, and it must be in the sum before
        // colourRatio forms the ratio.
        o.rotorInertia = r.Inertia + (bBrake ? r.BrakeInertia : 0);
        colourRatio(o, r.MotorTypeID);
        o.continuousCurve = curveMark(r.HasRatedCurve, r.RatedCurveOK);
        o.peakCurve = curveMark(r.HasPeakCurve, r.PeakCurveOK);
    }
    writeTexts(o);
    return o;
}

RequirementOverview selectedMotorOverview(int nAxisID, const MotorComparison& comparison,
                                          bool bBrake) {
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(nAxisID);
    RequirementOverview o = requirementsWithoutMotor(*sizing);
    applyAxisMotorGear(nAxisID, o);
    // Nothing to judge: the overview keeps the motorless requirements, with the load inertia
    // already taken through the axis motor's gear, and motorShown stays unset.
    if (!comparison.evaluated || mbFctNoMotorDefined(nAxisID)) {
        writeTexts(o);
        return o;
    }
    o.motorShown = true;
    // With the motor's own inertia: what this motor must deliver.
    o.requiredRmsTorque =
        sizedValue(sizing->axis.RmsTorqueWithMotor, kUnitTypeTorque) * gdMinTorqueFactor;
    o.requiredPeakTorque =
        sizedValue(sizing->axis.PeakTorqueWithMotor, kUnitTypeTorque) * gdMinTorqueFactor;
    o.maxSpeed = motorParameter(nAxisID, kMaxSpeedSlot);
    o.ratedTorque = motorParameter(nAxisID, kRatedTorqueSlot);
    o.maxTorque = motorParameter(nAxisID, kMaxTorqueSlot);
    o.rotorInertia = motorParameter(nAxisID, kRotorInertiaSlot) +
                     (bBrake ? motorParameter(nAxisID, kBrakeInertiaSlot) : 0);
    // Slot 0 is speed, 1 rated torque and 2 acceleration torque. They are taken over from the
    // comparison and not worked out from the figures above, so that the overview and the verdict
    // agree.
    o.speedPercent = comparison.percent[0];
    o.ratedTorquePercent = comparison.percent[1];
    o.accelerationTorquePercent = comparison.percent[2];
    o.speedColour = comparison.colour[0];
    o.ratedTorqueColour = comparison.colour[1];
    o.accelerationTorqueColour = comparison.colour[2];
    colourRatio(o, comparison.motorTypeID);
    o.continuousCurve = comparison.continuousCurve;
    o.peakCurve = comparison.peakCurve;
    writeTexts(o);
    return o;
}

MotorComparison compareSelectedMotor(int nAxisID, const std::vector<SearchTriple>& aTriples,
                                     bool bBrake, const RatingReferences& tLastSearch) {
    MotorComparison c;
    // A search run backs up the axis motor and puts it back at its end, so until then the axis
    // need not hold the user's motor. The comparison returns empty, without even the names.
    if (mbFctSearchRunning()) return c;
    tMotor m;
    mnFctGetMotorData(nAxisID, m);
    // Filled in before the checks below, so an axis that is not judged still names its motor.
    c.manufacturer = m.MotorManufacturer;
    c.productKey = m.MotorProductKey;
    c.drive = m.Drive;
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(nAxisID);
    // An axis that fails its check has no requirements a motor could meet: the motor is not
    // judged, as no search runs on such an axis, and no earlier judgement stands for it.
    if (!sizing->shaftValuesReady) return c;
    tMotorBlock backup;
    // Rating may change the axis motor, so it is put back by hand further down. A return added
    // between here and mSubRestoreMotorData would have to restore it first.
    mSubSaveMotorData(nAxisID, backup);
    const SizingRequirements requirements = sizingRequirements(*sizing);
    const double speed = requirements.speed;
    const double inertia = requirements.loadInertia;
    int records = 0;
    bool unreadable = false;
    MotorRatingRequest rating;
    rating.manufacturer = m.MotorManufacturer;
    rating.family = m.MotorProductFamily;
    rating.productKey = m.MotorProductKey;
    rating.drive = m.Drive;
    rating.loadInertia = inertia;
    rating.speed = speed;
    rating.axis = nAxisID;
    rating.reRate = true;
    rating.brake = bBrake;
    // Starts from the last search's references and is replaced by those of each catalog tried. The
    // comparison from the axis values below uses whatever stands here last.
    RatingReferences references = tLastSearch;
    for (const SearchTriple& t : aTriples) {
        // Several catalogs may hold the same manufacturer and family; they are tried in triple
        // order until one yields a record.
        if (t.manufacturer != m.MotorManufacturer || t.family != m.MotorProductFamily) continue;
        rating.database = t.database;
        const MotorRatingResult rated =
            rateCatalogMotor(rating, gaUserDbNames, gaUserDbs, c.compared);
        references = rated.references;
        records = rated.records;
        if (records > 0) break;
        if (rated.status == ReadStatus::Unreadable) unreadable = true;
    }
    // An unreadable catalog matters only if no other one supplied the motor: if the first cannot
    // be read and the second returns a record, the motor is judged as usual.
    if (records < 1 && unreadable) c.catalogRead = ReadStatus::Unreadable;
    // A catalog motor whose catalog could not be read is not judged from the axis values: they
    // lack its curves, and a pass would hide that it was never tested against them.
    if (records < 1 && c.catalogRead != ReadStatus::Unreadable)
        records = mnFctCompareMotorData(inertia, speed, c.compared, nAxisID, bBrake, references);
    // The calls below that take the axis ID must see the user's motor again, so the restore comes
    // before them.
    mSubRestoreMotorData(nAxisID, backup);
    c.evaluated = records > 0;
    // Without a record every test reads as not passed.
    const tFoundMotor r = c.evaluated ? c.compared.front() : tFoundMotor{};
    if (c.evaluated) {
        c.continuousCurve = curveMark(r.HasRatedCurve, r.RatedCurveOK);
        c.peakCurve = curveMark(r.HasPeakCurve, r.PeakCurveOK);
        c.motorTypeID = r.MotorTypeID;
    }
    // Tested on the copy read at the start, so the rating in between has no effect on it. The
    // utilisations and checks below all get this one flag and so judge on the same basis.
    const bool withMotor = m.MotorParameters[kRotorInertiaSlot].Data != 0;
    // Not judged: no verdict and no percentages, only the motor's names.
    if (c.catalogRead == ReadStatus::Unreadable) return c;
    if (c.evaluated && r.Rating != 0) c.ratingText = msFctFormatValue(r.Rating);

    const std::string failed = msFctResText(385);
    const std::string torque = msFctResText(384);
    // Text 383 stands unless a later step replaces it. The last write wins, so the order of the
    // checks is part of the result; anyFailed keeps the milder remarks from covering a failure.
    c.resultText = msFctResText(383);
    bool anyFailed = false;
    // Speed.
    c.percent[0] = mnFctGetMotorUtilization(nAxisID, m, kSpeedCriterion, withMotor);
    c.colour[0] = speedColour(c.percent[0]);
    if (c.percent[0] < 100) {
        // A speed below 100 % counts as a failure in any case, but the text changes only if the
        // record's own speed test failed too.
        if (!r.SpeedOK) c.resultText = failed;
        anyFailed = true;
    }
    // Rated and acceleration torque: a failure writes "Failed" only without a curve that could
    // still hold the axis; the motor's overall verdict below decides then.
    struct TorqueRow {
        int criterion;
        int tooLarge;
        bool hasCurve;
        bool strictlyAbove;
    };
    // strictlyAbove selects the colour rule: exactly 100 % is red for the rated torque but passes
    // for the acceleration torque.
    const TorqueRow rows[2] = {{kRmsTorqueCriterion, kRatedTorqueTooLarge, r.HasRatedCurve, true},
                               {kPeakTorqueCriterion, kMaxTorqueTooLarge, r.HasPeakCurve, false}};
    for (int i = 0; i < 2; ++i) {
        const TorqueRow& row = rows[i];
        // Slot 0 already holds the speed, so the two torque rows go into slots 1 and 2.
        const std::size_t k = static_cast<std::size_t>(i) + 1;
        c.percent[k] = mnFctGetMotorUtilization(nAxisID, m, row.criterion, withMotor);
        c.colour[k] = row.strictlyAbove ? ratedTorqueColour(c.percent[k], gdMaxTorqueFactor)
                                        : accelerationTorqueColour(c.percent[k], gdMaxTorqueFactor);
        if (c.colour[k] == LimitColour::Red) {
            if (!row.hasCurve) c.resultText = failed;
            anyFailed = true;
        }
        // An oversized torque is reported only while nothing has failed. A failure in the second
        // row that has no curve still overwrites this text from the first.
        if (mnFctCheckMotor(nAxisID, m, row.criterion, withMotor) == row.tooLarge && !anyFailed)
            c.resultText = torque;
    }
    // Inertia.
    const int inertiaCheck = mnFctCheckMotor(nAxisID, m, kInertiaCriterion, withMotor);
    // These outcomes fail the motor outright and replace any earlier text. The warning in the
    // other branch yields to a failure but does replace the remark on an oversized torque.
    if (inertiaCheck == kRotorInertiaUndefined || inertiaCheck == kInertiaRatioRejected ||
        inertiaCheck == kInertiaRatioTooSmall) {
        c.resultText = failed;
        anyFailed = true;
    } else if (inertiaCheck == kInertiaRatioWarned && !anyFailed) {
        c.resultText = msFctResText(9) + " ?";
    }
    // Comes last because the record's overall verdict overrules the single checks, including a
    // torque failure that was left open for its curve. A record that meets everything leaves the
    // text as it stands.
    if (c.evaluated && !r.MeetsAll) c.resultText = failed;
    return c;
}

std::string msFctFoundMotorResult(const tFoundMotor& r) {
    // The first matching line decides, so the order is a ranking. Brake, length and flange come
    // before the voltage: a record that fails both length and voltage shows text 431, and 219
    // appears only if those three pass.
    if (r.MeetsAll && r.InertiaOK) return msFctResText(383);
    if (r.MeetsAll && r.TorqueInRange) return msFctResText(9) + " ?";
    if (r.MeetsAll) return msFctResText(384);
    if (!r.BrakeOK) return msFctResText(367);
    if (!r.LengthOK && !r.FlangeOK) return msFctResText(435) + " ?";
    if (!r.LengthOK) return msFctResText(431) + " ?";
    if (!r.FlangeOK) return msFctResText(432) + " ?";
    if (r.VoltageOK) return msFctResText(385);
    return msFctResText(219) + " ?";
}

namespace {

int positionIn(const tFoundMotor& r, int view) {
    switch (view) {
        case kSortByManufacturer:
            return r.ManufacturerPosition;
        case kSortByRating:
            return r.RatingPosition;
        case kSortByTorque:
            return r.TorquePosition;
        default:
            return -1;
    }
}

}  // namespace

int mnFctRecordAtPosition(const FoundMotorList& aList, int nSortView, int nPosition) {
    // positionIn answers -1 for a view it does not know, which would match a request for position
    // -1 and return a record.
    if (nSortView < 0 || nSortView > 2) return -1;
    for (int i = 0; i < foundMotorCount(aList); ++i)
        if (positionIn(aList[static_cast<std::size_t>(i)], nSortView) == nPosition) return i;
    return -1;
}

int recordPosition(const FoundMotorList& aList, int nSortView, int nRecord) {
    if (nRecord < 0 || nRecord >= foundMotorCount(aList)) return -1;
    return positionIn(aList[static_cast<std::size_t>(nRecord)], nSortView);
}

std::vector<int> recordsInViewOrder(const FoundMotorList& aList, int nSortView) {
    if (nSortView < 0 || nSortView > 2) return {};
    const int n = foundMotorCount(aList);
    // -1 marks a place no record claims, so readers of the order must skip negative entries.
    std::vector<int> order(static_cast<std::size_t>(n), -1);
    // Where two records claim one place, the first of them holds it, as a lookup finds it.
    for (int i = n - 1; i >= 0; --i) {
        const int place = positionIn(aList[static_cast<std::size_t>(i)], nSortView);
        if (place >= 0 && place < n) order[static_cast<std::size_t>(place)] = i;
    }
    return order;
}

ListOptimum listOptimum(const FoundMotorList& aList, int nSortView) {
    ListOptimum result;
    const int n = foundMotorCount(aList);
    const std::vector<int> order = recordsInViewOrder(aList, nSortView);
    double best = 0;
    // Rows count from 1, places from 0. The order is empty for an unknown view, and the loop is
    // then skipped.
    for (int row = 1; row <= n && !order.empty(); ++row) {
        const int k = order[static_cast<std::size_t>(row - 1)];
        if (k < 0) continue;
        const tFoundMotor& r = aList[static_cast<std::size_t>(k)];
        // The strict comparison keeps the earlier row on a tie: qualifying ratings 80, 95, 95 give
        // row 2. As best starts at 0, a record rated 0 is not chosen.
        if (r.Rating > best && r.MeetsAll && r.InertiaOK) {
            result.row = row;
            best = r.Rating;
        }
    }
    if (result.row != -1 || n < 1) return result;
    // One record with its torques in range, qualified or not, is enough to prevent the fallback,
    // and the result then names no row.
    for (int i = 0; i < n; ++i)
        if (aList[static_cast<std::size_t>(i)].TorqueInRange) return result;
    result.row = 1;
    result.fallback = true;
    return result;
}

std::string msFctSelectWarning(int nAxisID, const tFoundMotor& r) {
    std::string warning;
    const auto append = [&warning](const std::string& text) {
        if (!warning.empty()) warning += "\r\n";
        warning += text;
    };
    if (!r.BrakeOK) {
        // A missing brake is reported instead of the motor analysis, the voltage and the curves,
        // which are not looked at in this branch.
        warning = msFctResText(368);
    } else {
        std::string analysis;
        if (mnFctAnalyzeMotor(nAxisID, analysis, 0, false, 1) > 0) warning = analysis;
        // A voltage that does not fit hides the curve messages; they are added only when the
        // voltage is right.
        if (!r.VoltageOK) {
            append(msFctResText(430));
        } else {
            if (r.HasPeakCurve && !r.PeakCurveOK) append(msFctResText(428));
            if (r.HasRatedCurve && !r.RatedCurveOK) append(msFctResText(427));
        }
    }
    // Worked out apart from the branches above, so the line about the torque factor can also
    // follow a brake or voltage message.
    const bool curveFailed =
        (r.HasPeakCurve && !r.PeakCurveOK) || (r.HasRatedCurve && !r.RatedCurveOK);
    // A factor of 1 or less adds no margin, so it is not mentioned. Whenever a curve failed, a
    // branch above has already put in a message, so the line break needs no test for an empty
    // warning.
    if (gdMinTorqueFactor > 1 && curveFailed)
        warning += "\r\n" + msFctResText(429) + " " + msFctFormatValue(gdMinTorqueFactor);
    return warning;
}
