#pragma once

// The last sections of an axis report: what the axis moves (the load), how the motion was set up
// (quick setup, S-curve) and every motion segment with what the motor sees in it.

#include "sizing/report/ReportLineWriter.h"

// The load type, its warnings, its parameters and, for bodies, the inertia they give.
void mSubWriteLoadSection(ReportLineWriter& writer, int nAxisID);
// The quick setup by its mode; nothing when none is defined.
void mSubWriteQuickSetupSection(ReportLineWriter& writer, int nAxisID);
// The S-curve setting; only when the program offers it and the axis uses it.
void mSubWriteSCurveSection(ReportLineWriter& writer, int nAxisID);
// One block per motion segment up to the last one holding data.
void mSubWriteSegmentSection(ReportLineWriter& writer, int nAxisID);
