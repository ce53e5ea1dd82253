#pragma once

// One report section per mechanism of the axis' drive chain, from the motor to the load: type
// and number, warnings, names, entered parameters and the load data at its input shaft, with
// the data at the output of linear mechanisms and servo reducers.

#include "sizing/report/ReportLineWriter.h"

// Every mechanism section of the axis, in chain order, with the results and warnings of the
// axis's sizing.
void mSubWriteMechanismSections(ReportLineWriter& writer, int nAxisID);
// The section of one mechanism (index from 0 at the motor) with the results and warnings the
// axis holds from its last calculation.
void mSubWriteMechanismSection(ReportLineWriter& writer, int nAxisID, int nMechanism);
