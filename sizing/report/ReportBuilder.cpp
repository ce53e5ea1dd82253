#include "sizing/report/ReportBuilder.h"

#include <algorithm>
#include <exception>

#include "common/UnitCodes.h"
#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "common/basUnitFormat.h"
#include "common/basUnitSystem.h"
#include "sizing/engine/AxisSizing.h"
#include "sizing/engine/basAxisAccessors.h"
#include "sizing/engine/basMotionMode.h"
#include "sizing/engine/basMotorComparison.h"
#include "sizing/engine/basTorqueRequirements.h"
#include "sizing/foundation/basIniFile.h"
#include "sizing/report/ReportMechanismSections.h"
#include "sizing/report/ReportProfileSections.h"
#include "sizing/report/ReportSections.h"
#include "sizing/select/AccessMethods.h"
#include "sizing/select/SelectionOverview.h"

namespace {

constexpr int kRatioText = 278;
// Motor parameter rows.
constexpr int kRotorInertiaRow = 3;
constexpr int kBrakeInertiaRow = 6;
constexpr int kGearRatioRow = 7;
constexpr int kGearInertiaRow = 8;

// A motor parameter in its base unit (Data x Factor); 0 when the motor has no such row.
double baseValue(int axis, int row) {
    tParameter p;
    if (!mbFctGetMotorParameter(axis, row, p)) return 0;
    return p.Data * p.Factor;
}

// The motor's inertias in the base unit.
struct MotorInertias {
    double rotor = 0;
    double brake = 0;
    double gearRatio = 0;
    double gear = 0;
    tParameter rotorParameter;
};

MotorInertias motorInertias(int axis) {
    MotorInertias m;
    mbFctGetMotorParameter(axis, kRotorInertiaRow, m.rotorParameter);
    m.rotor = m.rotorParameter.Data * m.rotorParameter.Factor;
    m.brake = baseValue(axis, kBrakeInertiaRow);
    m.gearRatio = baseValue(axis, kGearRatioRow);
    m.gear = baseValue(axis, kGearInertiaRow);
    return m;
}

// The reflected load inertia of the axis in the base inertia unit.
double reflectedLoadInertia(const AxisSizing& sizing) {
    const tQuantity& load = sizing.axis.Results[kReflectedInertiaResult];
    return load.Value * mnFctGetBasicUnitFactor(kUnitTypeInertia, load.UnitID);
}

void writeFormattedRow(ReportLineWriter& writer, int labelID, double value, int unitType, int unit,
                       const std::string& unitClass) {
    std::string unitText;
    std::string text = msFctFormatWithUnit(value, unitType, unit, unitText, unitClass);
    writeValueRow(writer, labelID, text, unitText);
}

// A value row without a unit piece: the value ends the line.
void writeBareValueRow(ReportLineWriter& writer, int labelID, std::string value) {
    std::string label;
    writer.mSubWriteReportLine(kReportRowColumn, label, labelID, kReportLineAdd);
    writer.mSubWriteReportLine(kReportValueColumn, value, 0, kReportLineOutput);
}

// A load to rotor inertia ratio; a motor without rotor and brake inertia has none to give.
std::string ratioText(double load, double motor) {
    if (motor <= 0) return msFctResText(kNotAvailableText);
    return msFctFormatValue(load / motor);
}

// An inertia of the gear-motor rows, given in the base unit, in the report's inertia unit. The
// rotor inertia parameter's unit is the source unit; a parameter without a factor cannot bring
// the base value into its unit, so the base unit serves instead.
void writeGearInertiaRow(ReportLineWriter& writer, int labelID, double baseInertia,
                         const tParameter& rotor, const std::string& unitClass) {
    if (rotor.Factor == 0) {
        writeFormattedRow(writer, labelID, baseInertia, kUnitTypeInertia, kUnitKilogramMetreSq,
                          unitClass);
        return;
    }
    writeFormattedRow(writer, labelID, baseInertia / rotor.Factor, kUnitTypeInertia, rotor.UnitID,
                      unitClass);
}

}  // namespace

MotorPerformanceNotes performanceNotes(int nAxisID, const FoundMotorList& aCompared) {
    const tFoundMotor compared = foundMotorCount(aCompared) > 0 ? aCompared.front() : tFoundMotor{};
    MotorPerformanceNotes notes;
    if (!compared.ProductKey.empty() && !compared.BrakeOK) {
        notes.text = "  " + msFctResText(368);
        notes.faults = 1;
    } else {
        notes.faults = mnFctAnalyzeMotor(nAxisID, notes.text, 2, false, 1);
    }
    if (!compared.BrakeOK) return notes;

    bool curveFailed = false;
    // A curve note replaces an analysis that found no fault instead of following it.
    const auto addCurveNote = [&notes, &curveFailed](int textID) {
        notes.text =
            (notes.faults >= 1 ? notes.text + "\r\n" : std::string()) + "  " + msFctResText(textID);
        ++notes.faults;
        curveFailed = true;
    };
    if (compared.HasPeakCurve && !compared.PeakCurveOK) addCurveNote(428);
    if (compared.HasRatedCurve && !compared.RatedCurveOK) addCurveNote(427);
    if (gdMinTorqueFactor > 1 && curveFailed)
        notes.text += "\r\n  " + msFctResText(429) + " " + msFctFormatValue(gdMinTorqueFactor);
    return notes;
}

void mSubWriteMotorPerformanceSection(ReportLineWriter& writer, int nAxisID,
                                      const FoundMotorList& aCompared) {
    writeEmptyLine(writer);
    writeHeading(writer, 272);
    MotorPerformanceNotes notes = performanceNotes(nAxisID, aCompared);
    const long color = gnReportTextColor;
    if (notes.faults > 0) gnReportTextColor = kReportRed;
    writer.mSubWriteReportLine(kReportLabelColumn, notes.text, 0, kReportLineOutput);
    gnReportTextColor = color;
}

void mSubWriteGearMotorSection(ReportLineWriter& writer, int nAxisID) {
    const MotorInertias m = motorInertias(nAxisID);
    if (!(m.gearRatio > 0)) return;
    const std::string unitClass = msFctReportUnitClass();
    const double ratioSquared = m.gearRatio * m.gearRatio;
    const double motorAtOutput = (m.rotor + m.brake) / ratioSquared;

    writeEmptyLine(writer);
    writeHeading(writer, 369);
    writeGearInertiaRow(writer, 371, motorAtOutput, m.rotorParameter, unitClass);
    writeGearInertiaRow(writer, 370, motorAtOutput + m.gear, m.rotorParameter, unitClass);
    // The load inertia is taken in the base unit like the motor's, whatever unit the chain
    // walk reports it in.
    const double loadAtRotor = reflectedLoadInertia(*axisSizing(nAxisID)) / ratioSquared;
    writeGearInertiaRow(writer, 372, loadAtRotor, m.rotorParameter, unitClass);
    writeGearInertiaRow(writer, 373, loadAtRotor + m.gear, m.rotorParameter, unitClass);
    writeBareValueRow(writer, kRatioText, ratioText(loadAtRotor + m.gear, m.rotor + m.brake));
}

void mSubWriteNonHorizontalNote(ReportLineWriter& writer, int nAxisID) {
    // Gravity acts along the motion when the load-side mechanism is mounted at an angle; that is
    // what decides the standstill torque the note explains.
    if (mnFctGetMountingAngle(nAxisID) == 0) return;
    writeEmptyLine(writer);
    std::string text;
    writer.setLineBold(true);
    writer.setLineKeepWithNext(true);
    writer.mSubWriteReportLine(kReportLabelColumn, text, 505, kReportLineOutput);
    text = msFctResText(506) + " " +
           msFctResText(mbFctGetBrakeAppliedAtZeroSpeed(nAxisID) ? 507 : 508);
    writer.mSubWriteWrappedText(text, kReportRed, false);
}

void mSubWriteMotorLoadSection(ReportLineWriter& writer, int nAxisID) {
    const std::string unitClass = msFctReportUnitClass();
    // The rows show the requirements without the motor, as the axis needs them.
    const std::shared_ptr<const AxisSizing> sizing = axisSizing(nAxisID);
    const tAxis& sized = sizing->axis;
    writeEmptyLine(writer);
    writeHeading(writer, 273);
    struct ResultRow {
        int labelID;
        int result;
        int unitType;
        bool ownClass;
    };
    static constexpr ResultRow kRows[] = {
        {78, kMotorVelocityResult, kUnitTypeRotaryVelocity, false},
        {187, kConstantTorqueResult, kUnitTypeTorque, true},
        {189, kRmsTorqueResult, kUnitTypeTorque, true},
        {188, kPeakTorqueResult, kUnitTypeTorque, true}};
    for (const ResultRow& row : kRows) {
        const tQuantity& result = sized.Results[static_cast<std::size_t>(row.result)];
        writeFormattedRow(writer, row.labelID, result.Value, row.unitType, result.UnitID,
                          row.ownClass ? unitClass : "NA");
    }
    const double load = sized.Results[kReflectedInertiaResult].Value;
    const int loadUnit = sized.Results[kReflectedInertiaResult].UnitID;
    writeFormattedRow(writer, 186, load, kUnitTypeInertia, loadUnit, unitClass);

    const MotorInertias m = motorInertias(nAxisID);
    if (!(m.rotor > 0)) return;
    const double loadBase = load * mnFctGetBasicUnitFactor(kUnitTypeInertia, loadUnit);
    if (m.gearRatio == 0) {
        std::string label;
        writer.mSubWriteReportLine(kReportRowColumn, label, kRatioText, kReportLineAdd);
        std::string value = ratioText(loadBase, m.rotor + m.brake);
        writer.mSubWriteReportLine(kReportValueColumn, value, 0, kReportLineAdd);
        writeUnitItem(writer, ": 1", kReportLineOutput);
    }

    writeEmptyLine(writer);
    writeHeading(writer, 274);
    const double rms = sized.RmsTorqueWithMotor.Value;
    const int rmsUnit = sized.RmsTorqueWithMotor.UnitID;
    const double peak = sized.PeakTorqueWithMotor.Value;
    const int peakUnit = sized.PeakTorqueWithMotor.UnitID;
    writeFormattedRow(writer, 189, rms, kUnitTypeTorque, rmsUnit, unitClass);
    writeFormattedRow(writer, 188, peak, kUnitTypeTorque, peakUnit, unitClass);
    // The load is reflected to the shaft the motor drives; a gear motor's rotor, brake and gear
    // count there as the torques with the motor count them, through its ratio.
    const double loadAgain = reflectedLoadInertia(*sizing);
    const double motorAtShaft = m.gearRatio > 0
                                    ? (m.rotor + m.brake) / (m.gearRatio * m.gearRatio) + m.gear
                                    : m.rotor + m.brake;
    writeFormattedRow(writer, 275, motorAtShaft + loadAgain, kUnitTypeInertia, kUnitKilogramMetreSq,
                      unitClass);
    mSubWriteDriveSection(writer, nAxisID, rms, rmsUnit, peak, peakUnit);
}

void mSubWriteDriveSection(ReportLineWriter& writer, int nAxisID, double dRmsTorque, int nRmsUnit,
                           double dPeakTorque, int nPeakUnit) {
    writeEmptyLine(writer);
    writeHeading(writer, 549);
    const double kt = baseValue(nAxisID, kKtRow);
    if (kt == 0) {
        std::string text;
        writer.mSubWriteReportLine(kReportRowColumn, text, 551, kReportLineOutput);
    } else {
        const tQuantity& velocity = axisSizing(nAxisID)->axis.Results[kMotorVelocityResult];
        const double speed = velocity.Value;
        const int speedUnit = velocity.UnitID;
        const double backEmf =
            kt * (speed * mnFctGetConversionFactor(speedUnit, kUnitRadianPerSecond));
        writeFormattedRow(writer, 550, backEmf, kUnitTypeVoltage, kUnitVolt, "NA");
        const double rms = dRmsTorque * mnFctGetBasicUnitFactor(kUnitTypeTorque, nRmsUnit) / kt;
        writeFormattedRow(writer, 282, rms, kUnitTypeCurrent, kUnitAmpere, "NA");
        const double peak = dPeakTorque * mnFctGetBasicUnitFactor(kUnitTypeTorque, nPeakUnit) / kt;
        writeFormattedRow(writer, 283, peak, kUnitTypeCurrent, kUnitAmpere, "NA");
    }

    std::vector<double> power;
    std::vector<double> speeds;
    int powerUnit = -1;
    mSubGetSegmentPower(nAxisID, power, powerUnit, speeds);
    const PowerExtremes extremes = powerExtremes(power);
    const std::string unitText = msFctGetUnitText(powerUnit);
    // The generating line has no label of its own: it stays on the page of "Max. Power".
    writer.setLineKeepWithNext(true);
    writePowerLine(writer, 291, extremes.motoring, unitText);
    writePowerLine(writer, 0, extremes.generating, unitText);
}

PowerExtremes powerExtremes(const std::vector<double>& aPower) {
    PowerExtremes e;
    for (double p : aPower) {
        if (p > e.motoring)
            e.motoring = p;
        else if (p < e.generating)
            e.generating = p;
    }
    return e;
}

void mSubBuildReport(ReportLineWriter& writer, const ReportBuildRequest& request) {
    const int axis = request.nAxisID;
    writer.clearReportCopy();
    // A step that fails is left out and the next one written, so the report is always complete.
    const auto step = [](const std::function<void()>& write) {
        try {
            write();
        } catch (const std::exception&) {
        }
    };
    step([&writer] {
        std::string text;
        writer.mSubWriteReportLine(kReportLabelColumn, text, 0, kReportLineClear);
        writer.mSubWritePageHeader();
    });
    step([&] { writeDateFileAxisLines(writer, axis, request.sAxisTag, request.sDate); });
    step([&writer, axis] { mSubWriteSelectedMotorSection(writer, axis); });
    // The axis motor is compared afresh for its performance notes, which read no rating: no
    // search's references are needed.
    FoundMotorList compared;
    step([&request, axis, &compared] {
        const std::vector<SearchTriple> triples =
            request.compareTriples ? request.compareTriples() : axisAccessTriples(axis);
        compared = compareSelectedMotor(axis, triples, mbFctGetBrakeAppliedAtZeroSpeed(axis),
                                        RatingReferences{})
                       .compared;
    });
    step([&writer, axis, &compared] { mSubWriteMotorPerformanceSection(writer, axis, compared); });
    step([&writer, axis] { mSubWriteGearMotorSection(writer, axis); });
    step([&writer, axis] { mSubWriteNonHorizontalNote(writer, axis); });
    step([&writer, axis] { mSubWriteMotorLoadSection(writer, axis); });
    step([&writer, axis] { mSubWriteMechanismSections(writer, axis); });
    step([&writer] { writeEmptyLine(writer); });
    step([&writer, axis] { mSubWriteLoadSection(writer, axis); });
    step([&writer, axis] { mSubWriteQuickSetupSection(writer, axis); });
    step([&writer, axis] { mSubWriteSCurveSection(writer, axis); });
    step([&writer, axis] { mSubWriteSegmentSection(writer, axis); });
    step([&writer] { mSubWriteDisclaimer(writer); });
}
