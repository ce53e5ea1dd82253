#include "sizing/report/ReportLineWriter.h"

#include "common/basGlobalFunctions.h"
#include "common/basResText.h"
#include "platform/Blanks.h"
#include "sizing/foundation/basIniFile.h"

namespace {

constexpr int kNoticeText = 298;
constexpr int kPageNumberText = 305;
constexpr int kVersionCaptionText = 306;
constexpr int kVersionText = 26;
// Empty lines that keep the space of the header picture free on the first page.
constexpr int kHeaderPictureLines = 6;

// Puts the report colour back however the wrapped writing ends.
class ReportColorScope {
  public:
    explicit ReportColorScope(long color) : saved_(gnReportTextColor) { gnReportTextColor = color; }
    ~ReportColorScope() { gnReportTextColor = saved_; }
    ReportColorScope(const ReportColorScope&) = delete;
    ReportColorScope& operator=(const ReportColorScope&) = delete;

  private:
    long saved_;
};

}  // namespace

int mnFctReportWrapWidth(int nFontSize) { return nFontSize <= 10 ? 80 : 65; }

std::vector<std::string> maFctWrapReportText(const std::string& sText, int nWidth) {
    std::vector<std::string> lines;
    const auto width = static_cast<std::size_t>(nWidth < 1 ? 1 : nWidth);
    std::string rest = sText;
    while (rest.size() > width) {
        // p: the 1-based position of the last blank before the width, 0 when there is none.
        std::size_t p = 0;
        for (auto i = rest.find(' ', p); i != std::string::npos && i + 1 < width;
             i = rest.find(' ', p))
            p = i + 1;
        if (p <= 1) {
            // No blank to break at beyond a leading one: the word is longer than a line, so it
            // is cut at the width; breaking at the blank would write nothing and never end.
            lines.push_back(platform::trimBlanks(rest.substr(0, width)));
            rest.erase(0, width);
            continue;
        }
        lines.push_back(platform::trimBlanks(rest.substr(0, p - 1)));
        // The rest starts with the blank the line was broken at.
        rest.erase(0, p - 1);
    }
    if (!rest.empty()) lines.push_back(platform::trimBlanks(rest));
    return lines;
}

ReportLineWriter::ReportLineWriter(ReportLineTarget& target) : target_(target) {}

void ReportLineWriter::mSubWriteReportLine(int nColumn, std::string& sText, int nTextID,
                                           int nMode) {
    if (nTextID != 0) sText = msFctResText(nTextID);
    sText = msFctCollapseAmpersands(sText);
    switch (nMode) {
        case kReportLineClear:
            msReportLine.clear();
            break;
        case kReportLineAdd:
            msReportLine = msFctPadToColumn(msReportLine, nColumn) + sText;
            break;
        case kReportLineOutput:
            msReportLine = msFctPadToColumn(msReportLine, nColumn) + sText;
            outputLine(nColumn);
            break;
        default:
            break;
    }
}

void ReportLineWriter::outputLine(int nColumn) {
    ReportLineStyle style;
    style.bold = mbLineBold;
    style.italic = mbLineItalic;
    style.pointSize = gnReportFontSize;
    style.color = gnReportTextColor;
    style.keepWithNext = keepWithNext_;
    // A line the page refused is not copied and keeps its attributes; the next call goes on.
    if (!target_.mbFctOutputPreviewLine(msReportLine, style)) return;
    if (nColumn != kReportPreviewOnly) msReportCopy += msReportLine + "\r\n";
    mbLineBold = false;
    mbLineItalic = false;
    keepWithNext_ = false;
    msReportLine.clear();
}

void ReportLineWriter::mSubWriteWrappedText(std::string& sText, long nColor,
                                            bool bLeadingBlankLine) {
    ReportColorScope color(nColor);
    std::string line;
    if (bLeadingBlankLine) mSubWriteReportLine(0, line, 0, kReportLineOutput);
    for (std::string& wrapped : maFctWrapReportText(sText, mnFctReportWrapWidth(gnReportFontSize)))
        mSubWriteReportLine(0, wrapped, 0, kReportLineOutput);
}

void ReportLineWriter::mSubWritePageHeader() {
    std::string line;
    for (int i = 0; i < kHeaderPictureLines; ++i) {
        line.clear();
        mSubWriteReportLine(0, line, 0, kReportLineOutput);
    }
    mSubWriteReportLine(0, line, kNoticeText, kReportLineOutput);
    line.clear();
    mSubWriteReportLine(0, line, 0, kReportLineOutput);
}

std::string msFctReportPageNumberText() { return msFctResText(kPageNumberText); }

std::string msFctReportVersionText() {
    return msFctResText(kVersionCaptionText) + msFctResText(kVersionText);
}
