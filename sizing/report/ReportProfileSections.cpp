/*
 * Writes an axis's load, quick setup, S-curve and motion segments as report rows. The four entry
 * points read the axis by its number and share nothing but the line writer. Quick setup, S-curve
 * and segments write nothing when the axis has none, while the load section prints at least its
 * heading and type. For the segments, segmentFigures collects the values of the whole axis once,
 * and writeSegmentBlock picks from them by segment index and reads only the two load flags itself.
 */
#include "sizing/report/ReportProfileSections.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/UnitCodes.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basSystemDatabase.h"
#include "common/basUnitFormat.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisCodes.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basLoadData.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/engine/basQuickSetup.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/engine/basVelocityProfile.h"
#include "sizing/report/ReportSections.h"

namespace {

constexpr int kWarningText = 215;
constexpr int kInsufficientLoadText = 410;

// A heading followed by its own " :".
void writeColonHeading(ReportLineWriter& writer, int textID) {
    std::string text;
    writer.setLineBold(true);
    writer.setLineKeepWithNext(true);
    writer.mSubWriteReportLine(kReportHeadingColumn, text, textID, kReportLineAdd);
    text = " :";
    writer.mSubWriteReportLine(kReportHeadingColumn, text, 0, kReportLineOutput);
}

// Prints the stored number beside the unit text of the same record. Nothing is converted, so the
// two must not be taken from different records.
void writeParameterRow(ReportLineWriter& writer, int labelID, const tParameter& p) {
    writeValueRow(writer, labelID, msFctFormatValue(p.Data), p.UnitText);
}

// The name of a load type: the five body and weight types and None by their own texts, a load
// a mechanism carries by that mechanism's name.
std::string loadTypeName(int identifier) {
    switch (identifier) {
        case -1:
            return msFctResText(119);
        case kWeightOnlyLoad:
            return msFctResText(120);
        case kSolidCylinderLoad:
            return msFctResText(121);
        case kHollowCylinderLoad:
            return msFctResText(122);
        case kSolidRectangularLoad:
            return msFctResText(123);
        case kEnteredInertiaLoad:
            return msFctResText(411);
        default:
            break;
    }
    // Any other identifier is looked up as a mechanism type. A text number of 0 means no such type
    // has a name, and the not-available text takes its place.
    const int textID = mechanismTypeTextID(identifier);
    return msFctResText(textID != 0 ? textID : kNotAvailableText);
}

// The insufficient-data text keeps one of its two closing line breaks.
std::string insufficientLoadWarning() {
    std::string text = msFctResText(kInsufficientLoadText);
    // Cuts the last two characters: a text of 40 keeps its first 38. A text shorter than two
    // characters is emptied, which keeps the subtraction from wrapping below zero.
    text.erase(text.size() >= 2 ? text.size() - 2 : 0);
    return msFctResText(kWarningText) + text;
}

// What every segment block needs, gathered once.
struct SegmentFigures {
    std::vector<std::string> unitTexts;  // columns 0 to 4, from segment 0
    // One flat list for all segments, read through solvedSegmentCount and solvedSegment rather
    // than by direct index.
    std::vector<double> solved;
    double kt = 0;                // base unit
    std::vector<double> torques;  // N m
    // Turns a value of torques into the unit shown in the report.
    double toChosenTorque = 1;
    // Leads from the unit shown to the base unit, which the division by kt needs.
    double chosenToBase = 1;
    std::string torqueUnitText;
    std::string currentUnitText;
    std::vector<double> power;
    std::vector<double> motorSpeeds;
    std::string powerUnitText;
    std::string speedUnitText;
};

SegmentFigures segmentFigures(int axis) {
    SegmentFigures f;
    // The unit texts of segment 0 label the five motion values in the blocks of all segments.
    for (int column = 0; column < 5; ++column) {
        tParameter p;
        mSubGetSegmentParameter(axis, 0, column, p);
        f.unitTexts.push_back(p.UnitText);
    }
    mSubGetSolvedSegments(axis, -1, f.solved, false, false);
    tParameter kt;
    // Without a torque constant kt stays 0, and that makes writeSegmentBlock leave out the current
    // row.
    if (mbFctGetMotorParameter(axis, kKtRow, kt)) f.kt = kt.Data * kt.Factor;
    int torqueUnit = kUnitNewtonMetre;
    double peakSpeed = 0;
    // The call receives torqueUnit, which afterwards serves as the source unit of the conversion,
    // so the factor below must be computed after it.
    mnFctGetMotorTorqueProfile(axis, f.torques, torqueUnit, peakSpeed, true, false, true);
    // The user's selected torque unit is matched to the unit class of the report before any factor
    // or text is taken from it.
    const int chosen =
        mnFctFindUnit(kUnitTypeTorque, mnFctSelectedUnit(kUnitTypeTorque), msFctReportUnitClass());
    f.toChosenTorque = mnFctGetConversionFactor(torqueUnit, chosen);
    f.chosenToBase = mnFctGetBasicUnitFactor(kUnitTypeTorque, chosen);
    f.torqueUnitText = msFctGetUnitText(chosen);
    f.currentUnitText = msFctGetUnitText(kUnitAmpere);
    // The unit is known only once the power has been read, so its text is looked up after the
    // call.
    int powerUnit = -1;
    mSubGetSegmentPower(axis, f.power, powerUnit, f.motorSpeeds);
    f.powerUnitText = msFctGetUnitText(powerUnit);
    f.speedUnitText = msFctGetUnitText(kUnitRevPerMinute);
    return f;
}

// Reads a value by index and gives 0 outside the list, so a segment without a calculated value
// prints 0. With three values, index 2 gives the last one and index 3 gives 0.
double at(const std::vector<double>& values, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size()
               ? values[static_cast<std::size_t>(index)]
               : 0;
}

void writeSegmentBlock(ReportLineWriter& writer, int axis, int segment, const SegmentFigures& f) {
    std::string text;
    writer.setLineBold(true);
    writer.setLineItalic(true);
    writer.setLineKeepWithNext(true);
    writer.mSubWriteReportLine(kReportRowColumn, text, 194, kReportLineAdd);
    text = " " + std::to_string(segment + 1);
    writer.mSubWriteReportLine(kReportRowColumn, text, 0, kReportLineOutput);

    // A segment past the end of the solved list shows the values of a default SolvedSegment
    // instead of reading beyond the list.
    const SolvedSegment s =
        segment < solvedSegmentCount(f.solved) ? solvedSegment(f.solved, segment) : SolvedSegment{};
    // The order must match both the labels below and the columns 0 to 4 from which the unit texts
    // were taken.
    const double values[5] = {s.v0, s.v1, s.duration, s.acceleration, s.distance};
    const int labels[5] = {132, 133, 134, 135, 136};
    for (std::size_t c = 0; c < 5; ++c)
        writeValueRow(writer, labels[c], msFctFormatValue(values[c]), f.unitTexts[c]);

    tParameter flag;
    mSubGetSegmentParameter(axis, segment, kColumnLoadWeightApplied, flag);
    writer.mSubWriteReportLine(kReportRowColumn, text, flag.Data != 0 ? 196 : 195,
                               kReportLineOutput);
    // The record is used twice. Clearing it keeps the weight flag from showing up as the thrust
    // flag if the second read sets nothing.
    flag = tParameter{};
    mSubGetSegmentParameter(axis, segment, kColumnThrustForcesApplied, flag);
    writer.mSubWriteReportLine(kReportRowColumn, text, flag.Data != 0 ? 395 : 396,
                               kReportLineOutput);
    writeEmptyLine(writer);

    // From here on the torque is in the unit shown; the current below has to convert it again.
    const double torque = at(f.torques, segment) * f.toChosenTorque;
    writeValueRow(writer, 284, msFctFormatValue(torque), f.torqueUnitText);
    writeValueRow(writer, 290, msFctFormatValue(at(f.motorSpeeds, segment)), f.speedUnitText);
    // The current is the torque in base units divided by kt, without its sign. A shown torque of
    // -20 with a factor of 0.5 and a kt of 2 gives 5. The test also prevents a division by zero.
    if (f.kt > 0)
        writeValueRow(writer, 286, msFctFormatValue(std::abs(torque * f.chosenToBase / f.kt)),
                      f.currentUnitText);

    writePowerLine(writer, 289, at(f.power, segment), f.powerUnitText);
    writeEmptyLine(writer);
}

}  // namespace

void mSubWriteLoadSection(ReportLineWriter& writer, int nAxisID) {
    const int identifier = mnFctGetLoadIdentifier(nAxisID);
    const int count = mnFctGetLoadDataNumber(nAxisID);
    writeColonHeading(writer, 93);

    bool warned = false;
    if (!mbFctLoadDataComplete(nAxisID)) {
        std::string text = insufficientLoadWarning();
        writer.mSubWriteWrappedText(text, kReportRed, true);
        warned = true;
    }
    // This check runs even when the data is incomplete, so both warnings can appear. The last
    // argument of the wrapped text is true only for the first warning printed.
    std::string check = msFctCheckLoadParameters(nAxisID, false);
    if (!check.empty()) {
        writer.mSubWriteWrappedText(check, kReportRed, !warned);
        std::string blank;
        writer.mSubWriteReportLine(kReportHeadingColumn, blank, 0, kReportLineOutput);
    }

    // A load type outside the body and weight types (a load a mechanism carries) is named, so
    // that the label never runs into the next row.
    writeNameRow(writer, 193, loadTypeName(identifier), msFctResText(kNotAvailableText));
    for (int k = 0; k < count; ++k) {
        tParameter p;
        // The count is only an upper limit: the rows end at the first parameter that cannot be
        // read.
        if (!mbFctGetLoadParameter(nAxisID, k, p)) break;
        writeParameterRow(writer, p.TextID, p);
    }
    // Only the three body types get a row for the inertia calculated from their weight; it is
    // handed over in kilogram metre squared and converted to the report's unit.
    if (identifier == kSolidCylinderLoad || identifier == kHollowCylinderLoad ||
        identifier == kSolidRectangularLoad) {
        writeEmptyLine(writer);
        std::string unitText;
        std::string value =
            msFctFormatInUnit(mnFctGetLoadInertiaFromWeight(nAxisID), kUnitTypeInertia,
                              kUnitKilogramMetreSq, unitText, msFctReportUnitClass());
        writeValueRow(writer, 186, value, unitText);
    }
    writeEmptyLine(writer);
}

void mSubWriteQuickSetupSection(ReportLineWriter& writer, int nAxisID) {
    if (mbFctQuickSetupIsEmpty(nAxisID)) return;
    writeHeading(writer, 197);
    struct QuickSetupRow {
        int row;
        int labelID;
    };
    // Each entry pairs a quick setup row with its label. Rows 0 to 2 are labelled alike in both
    // modes, but row 3 carries label 148 here and 137 in the other table, so the table must fit
    // the mode.
    static const std::vector<QuickSetupRow> kTriangular = {{0, 147}, {1, 139}, {2, 136}, {3, 148}};
    static const std::vector<QuickSetupRow> kTrapezoidal = {{0, 147}, {1, 139}, {2, 136},
                                                            {3, 137}, {4, 138}, {5, 148}};
    const int mode = mnFctGetQuickSetupMode(nAxisID);
    // With any other mode the section consists of its heading and the closing empty line.
    if (mode == 0 || mode == 1) {
        writeNameRow(writer, 198, msFctResText(mode == 0 ? 130 : 131), std::string());
        for (const QuickSetupRow& r : mode == 0 ? kTriangular : kTrapezoidal) {
            tParameter p;
            mSubGetQuickSetupParameter(nAxisID, r.row, p);
            writeParameterRow(writer, r.labelID, p);
        }
    }
    writeEmptyLine(writer);
}

void mSubWriteSCurveSection(ReportLineWriter& writer, int nAxisID) {
    if (!gbJerkLimitation) return;
    bool active = false;
    // The call also reports whether the axis uses the limitation, so active can be tested only
    // afterwards.
    const double percent = mnFctGetJerkLimitation(nAxisID, active);
    if (!active) return;
    writeColonHeading(writer, 461);
    writeValueRow(writer, 509, msFctFormatValue(percent), "%");
    writeEmptyLine(writer);
}

void mSubWriteSegmentSection(ReportLineWriter& writer, int nAxisID) {
    const int count = mnFctGetSegmentCount(nAxisID);
    // Leaving here spares an axis without segments both the gathering of figures and a heading
    // with nothing below it.
    if (count < 1) return;
    const SegmentFigures figures = segmentFigures(nAxisID);
    writeColonHeading(writer, 126);
    for (int s = 0; s < count; ++s) writeSegmentBlock(writer, nAxisID, s, figures);
}
