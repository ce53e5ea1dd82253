#pragma once

// The whole report text of an axis: the head sections (names, selected motor, its performance,
// gear-motor, load, system, drive and power supply data), one section per mechanism, the load,
// the motion profile and the closing disclaimer, written through the line writer.

#include <functional>
#include <string>
#include <vector>

#include "sizing/catalog/basCatalogSearch.h"
#include "sizing/catalog/basFoundMotor.h"
#include "sizing/report/ReportLineWriter.h"

struct ReportBuildRequest {
    int nAxisID = 0;       // axis number from 1
    std::string sAxisTag;  // the report window's Tag (the axis slot as text)
    std::string sDate;     // the date line's text, mm-dd-yyyy (msFctReportDate)
    // The search triples the axis motor is rated in for the performance notes; without them
    // those of the axis's access methods (axisAccessTriples), whatever windows are open.
    std::function<std::vector<SearchTriple>()> compareTriples;
};

// Writes the whole report text of the axis through the writer (the caller has started the
// pages and placed the header picture); returns when the text is written, whatever failed.
void mSubBuildReport(ReportLineWriter& writer, const ReportBuildRequest& request);

// Head sections, each for the axis number; the performance notes read the record of a fresh
// comparison of the axis motor (compareSelectedMotor).
void mSubWriteMotorPerformanceSection(ReportLineWriter& writer, int nAxisID,
                                      const FoundMotorList& aCompared);
void mSubWriteGearMotorSection(ReportLineWriter& writer, int nAxisID);
void mSubWriteNonHorizontalNote(ReportLineWriter& writer, int nAxisID);
void mSubWriteMotorLoadSection(ReportLineWriter& writer, int nAxisID);
void mSubWriteDriveSection(ReportLineWriter& writer, int nAxisID, double dRmsTorque, int nRmsUnit,
                           double dPeakTorque, int nPeakUnit);

// The performance notes of the axis motor from its comparison record: the brake mismatch alone,
// or the analysis of the axis with the curve notes, and the number of faults among them.
struct MotorPerformanceNotes {
    std::string text;
    int faults = 0;
};
MotorPerformanceNotes performanceNotes(int nAxisID, const FoundMotorList& aCompared);

// The largest motoring (above 0) and generating (below 0) segment power; 0 where none.
struct PowerExtremes {
    double motoring = 0;
    double generating = 0;
};
PowerExtremes powerExtremes(const std::vector<double>& aPower);
