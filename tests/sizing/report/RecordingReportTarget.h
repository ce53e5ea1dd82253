#pragma once

// A page target that keeps every line it is given, and can be told to refuse them.

#include <string>
#include <vector>

#include "sizing/report/ReportLineWriter.h"

struct RecordedReportLine {
    std::string text;
    ReportLineStyle style;
};

class RecordingReportTarget : public ReportLineTarget {
  public:
    bool mbFctOutputPreviewLine(const std::string& sLine, const ReportLineStyle& style) override {
        if (refuse) return false;
        lines.push_back({sLine, style});
        return true;
    }

    std::vector<RecordedReportLine> lines;
    bool refuse = false;
};
