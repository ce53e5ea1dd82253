#pragma once

#include <string>

#include "sizing/engine/basAxisRecords.h"

// The judgement of a motor against the requirements of an axis: fast enough, rated torque
// within the band the RMS torque allows, maximum torque within the band the peak torque allows,
// and an acceptable ratio of load to motor inertia; with the reserve per criterion and the
// analysis text of the axis' own motor. The bands come from the options gdMinTorqueFactor,
// gdMaxTorqueFactor, gdMinInertiaFactor, gdMaxInertiaFactorWarning and gdMaxInertiaFactorDiscard.

// Criteria of the check and of the utilisation.
enum MotorCriterion : int {
    kAllCriteria = 0,
    kSpeedAndTorques = 1,
    kSpeedCriterion = 2,
    kRmsTorqueCriterion = 3,
    kPeakTorqueCriterion = 4,
    kInertiaCriterion = 5,
};

// Results of the check.
enum MotorCheckResult : int {
    kMotorMeetsRequirements = 0,
    kMotorTooSlow = 1,
    kRatedTorqueTooSmall = 2,
    kRatedTorqueTooLarge = 3,
    kMaxTorqueTooSmall = 4,
    kMaxTorqueTooLarge = 5,
    kRotorInertiaUndefined = 6,
    kInertiaRatioRejected = 7,
    kInertiaRatioWarned = 8,
    kInertiaRatioTooSmall = 9,
};

// The motor's failure under the criterion, of the checks in the order speed, RMS torque, peak
// torque, inertia the last that fails; 0 when it meets them or the axis is absent. The torques
// are those of the axis's sizing with or without the motor's inertia, as the flag says.
int mnFctCheckMotor(int nAxisID, const tMotor& tMotorRecord, int nCriterion, bool bWithMotor);
// The motor's reserve under one criterion in percent (100: it exactly meets the requirement):
// speed, RMS torque, peak torque, or inertia (also for criterion 0); 0 for other criteria, an
// absent axis or a requirement of 0.
double mnFctGetMotorUtilization(int nAxisID, const tMotor& tMotorRecord, int nCriterion,
                                bool bWithMotor);
// True when the axis is absent or its motor has no names and no data.
bool mbFctNoMotorDefined(int nAxisID);
// True when the chain of the axis holds a gearbox; False when absent.
bool mbFctAxisHasGearbox(int nAxisID);
// True when a mechanism of the chain is a gearbox (right-angle gearboxes and servo reducers do
// not count).
bool mbFctMechanismsHaveGearbox(const tAxis& tAxisRecord);
// The analysis of the axis' own motor as lines of text, each indented by nIndent blanks and
// followed by nLineBreaks line breaks (none after the last); with the header flag every warning
// is preceded by a "Warning : " line. Returns the number of warnings.
int mnFctAnalyzeMotor(int nAxisID, std::string& sText, int nIndent, bool bWarningHeader,
                      int nLineBreaks);
