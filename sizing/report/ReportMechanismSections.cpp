/*
 * Writes the report text for the mechanisms of one axis. Both entry points end in
 * writeMechanismSection, which reads names and entered parameters by axis number but takes
 * warnings and calculated results from the tAxis handed to it. So the caller decides whose results
 * are printed: those of the sizing it obtained for the whole axis, or those the stored axis holds.
 * The line writer is the shared state: added pieces stay pending until a call in output mode ends
 * the line, so the order of calls is the order in the report.
 */
#include "sizing/report/ReportMechanismSections.h"

#include <algorithm>
#include <string>

#include "common/UnitCodes.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitFormat.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basAxisCalculations.h"
#include "sizing/engine/basAxisChecks.h"
#include "sizing/engine/basChainWalk.h"
#include "sizing/engine/basParameterRecords.h"
#include "sizing/report/ReportSections.h"

namespace {

// The two servo reducer types, which report the torques at their output shaft.
constexpr int kServoReducerTypes[] = {69, 70};
// The unit the output shaft torques are stored in, whatever unit the result names.
constexpr int kOutputTorqueUnit = kUnitNewtonMetre;

bool isServoReducer(int identifier) {
    return std::find(std::begin(kServoReducerTypes), std::end(kServoReducerTypes), identifier) !=
           std::end(kServoReducerTypes);
}

void writeTitleLine(ReportLineWriter& writer, int mechanism, const tMechanism& record) {
    writer.setLineBold(true);
    writer.setLineKeepWithNext(true);
    std::string text;
    writer.mSubWriteReportLine(kReportHeadingColumn, text, 167, kReportLineAdd);
    // The index counts from 0 and the report from 1, so index 2 prints as " 3 : ".
    text = " " + std::to_string(mechanism + 1) + " : ";
    writer.mSubWriteReportLine(kReportHeadingColumn, text, 0, kReportLineAdd);
    // A TextID of 0 means there is no type name; the title then ends after the number and its
    // colon.
    text = record.TextID != 0 ? msFctResText(record.TextID) : std::string();
    writer.mSubWriteReportLine(kReportHeadingColumn, text, 0, kReportLineAdd);
    text.clear();
    writer.mSubWriteReportLine(kReportLabelColumn, text, 0, kReportLineOutput);
}

void writeWarnings(ReportLineWriter& writer, const tAxis& sized, int mechanism) {
    bool any = false;
    // The number of warnings is not known beforehand. Asking goes on until an empty text comes
    // back, so an empty text must mean that no warning follows.
    for (int n = 0;; ++n) {
        std::string warning = mechanismWarning(sized, mechanism, n);
        if (warning.empty()) break;
        writer.mSubWriteWrappedText(warning, kReportRed, true);
        any = true;
    }
    if (any) writeEmptyLine(writer);
}

// A sub-heading of the section, bold at the row-label column.
void writeSubHeading(ReportLineWriter& writer, int textID) {
    std::string text;
    writer.setLineBold(true);
    writer.setLineKeepWithNext(true);
    writer.mSubWriteReportLine(kReportRowColumn, text, textID, kReportLineOutput);
}

void writeResultRow(ReportLineWriter& writer, const tAxis& sized, int mechanism, int labelID,
                    int result, int unitType, const std::string& unitClass) {
    // mechanismResult reports the unit of the value here, and the formatter converts from it, so a
    // caller names only the type of quantity.
    int unit = -1;
    const double value = mechanismResult(sized, mechanism, result, unit);
    std::string unitText;
    std::string text = msFctFormatWithUnit(value, unitType, unit, unitText, unitClass);
    writeValueRow(writer, labelID, text, unitText);
}

void writeOutputData(ReportLineWriter& writer, int axis, const tAxis& sized, int mechanism,
                     const tMechanism& record, const std::string& unitClass) {
    const bool linear = mbFctIsLinearMechanism(record.Identifier);
    // Other types leave before the empty line and the heading, so the report shows no heading
    // without rows.
    if (!linear && !isServoReducer(record.Identifier)) return;
    writeEmptyLine(writer);
    writeSubHeading(writer, 612);
    if (linear) {
        int unit = -1;
        // The travel of the axis profile, in the unit of its segments' distance.
        const double range = mnFctGetTravelRange(axis, unit);
        writeValueRow(writer, 279, msFctFormatValue(range), msFctGetUnitText(unit));
    }
    // The travel and the torques depend on separate tests, so a type that passes both prints both
    // under one heading.
    if (!isServoReducer(record.Identifier)) return;
    for (const auto& [labelID, result] :
         {std::pair{613, kOutputRmsTorqueResult}, std::pair{614, kOutputPeakTorqueResult}}) {
        int unit = -1;
        const double value = mechanismResult(sized, mechanism, result, unit);
        std::string unitText;
        std::string text =
            msFctFormatInUnit(value, kUnitTypeTorque, kOutputTorqueUnit, unitText, unitClass);
        writeValueRow(writer, labelID, text, unitText);
    }
}

// The section with the results and warnings of the record given.
void writeMechanismSection(ReportLineWriter& writer, int nAxisID, const tAxis& sized,
                           int nMechanism) {
    const std::string unitClass = msFctReportUnitClass();
    writeEmptyLine(writer);
    tMechanism record;
    mnFctGetMechanism(nAxisID, nMechanism, record);
    writeTitleLine(writer, nMechanism, record);
    writeWarnings(writer, sized, nMechanism);
    writeNameRow(writer, 261, msFctGetMechanismManufacturer(nAxisID, nMechanism), "-");
    writeNameRow(writer, 262, msFctGetMechanismProductKey(nAxisID, nMechanism), "-");
    writeEmptyLine(writer);

    // The stored count is limited to the size of the array before it is used as an index. If the
    // array had 10 entries, a count of 12 would give 10 rows and a count of -1 none.
    const int rows =
        std::clamp(record.DataNumber, 0, static_cast<int>(record.MechanismData.size()));
    for (int k = 0; k < rows; ++k) {
        const tParameter& p = record.MechanismData[static_cast<std::size_t>(k)];
        writeValueRow(writer, p.TextID, msFctFormatValue(p.Data), p.UnitText);
    }

    writeEmptyLine(writer);
    writeSubHeading(writer, 190);
    // The velocity row passes a fixed unit class, while the inertia and torque rows follow the
    // unit system of the report.
    writeResultRow(writer, sized, nMechanism, 192, kStageVelocityResult, kUnitTypeRotaryVelocity,
                   "NA");
    writeResultRow(writer, sized, nMechanism, 275, kStageInertiaResult, kUnitTypeInertia,
                   unitClass);
    writeResultRow(writer, sized, nMechanism, 409, kStageOwnInertiaResult, kUnitTypeInertia,
                   unitClass);
    writeResultRow(writer, sized, nMechanism, 187, kStageConstantTorqueResult, kUnitTypeTorque,
                   unitClass);
    writeResultRow(writer, sized, nMechanism, 188, kStagePeakTorqueResult, kUnitTypeTorque,
                   unitClass);
    writeOutputData(writer, nAxisID, sized, nMechanism, record, unitClass);
}

}  // namespace

void mSubWriteMechanismSection(ReportLineWriter& writer, int nAxisID, int nMechanism) {
    // An absent axis has no results: its rows show 0.
    static const tAxis kNoResults;
    const tAxis* axis = findAxis(nAxisID);
    // Only warnings and results come from the substitute; names and parameters are still read
    // through nAxisID.
    writeMechanismSection(writer, nAxisID, axis ? *axis : kNoResults, nMechanism);
}

void mSubWriteMechanismSections(ReportLineWriter& writer, int nAxisID) {
    // The pointer is held until the loop ends. It keeps the sizing alive while the sections refer
    // to its axis, and all sections show the same sizing.
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(nAxisID);
    const int count = mnFctGetNumberOfMechanisms(nAxisID);
    for (int i = 0; i < count; ++i) writeMechanismSection(writer, nAxisID, sizing->axis, i);
}
