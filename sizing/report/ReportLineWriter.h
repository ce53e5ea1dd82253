#pragma once

// The report's line writer: a line is assembled from items that start at character columns and,
// once complete, goes to the printed pages and to the plain-text copy that becomes the body of
// the word-processor document. Plain text, no drawing: the pages are reached through a target.

#include <string>
#include <vector>

// How one printed line looks.
struct ReportLineStyle {
    bool bold = false;
    bool italic = false;
    int pointSize = 10;
    long color = 0;  // RGB as the settings file holds it: red in the low byte
    // The line stands on one page with the line after it: a heading with what it heads, a
    // labelled line with the unlabelled one that continues it.
    bool keepWithNext = false;
};

// Where printed lines go (the report window's paged document, or a test's list).
class ReportLineTarget {
  public:
    virtual ~ReportLineTarget() = default;
    // Adds the line as one paragraph; False when the page could not take it.
    virtual bool mbFctOutputPreviewLine(const std::string& sLine, const ReportLineStyle& style) = 0;
};

// Line writer modes.
enum ReportLineMode : int {
    kReportLineClear = 0,   // drops the line being assembled
    kReportLineAdd = 1,     // adds the item to the line
    kReportLineOutput = 2,  // adds the item and outputs the line
};

// The column that marks a line for the printed pages only.
constexpr int kReportPreviewOnly = -1;

// Texts wrap at this many characters, fewer for fonts above 10 points so a line still fits.
int mnFctReportWrapWidth(int nFontSize);

// The text cut into lines of at most nWidth characters, at the last blank before the width;
// a word longer than a line is cut at the width. Lines come without leading and trailing blanks.
std::vector<std::string> maFctWrapReportText(const std::string& sText, int nWidth);

class ReportLineWriter {
  public:
    explicit ReportLineWriter(ReportLineTarget& target);

    // Adds an item at nColumn (text nTextID of the string table when not 0), outputs the line
    // (mode 2) or clears it (mode 0); other modes write nothing. sText comes back with the text
    // written, ampersand runs collapsed to one.
    void mSubWriteReportLine(int nColumn, std::string& sText, int nTextID, int nMode);
    // Writes a long text as word-wrapped lines in colour nColor, the report colour kept for the
    // lines that follow; an empty line first when asked.
    void mSubWriteWrappedText(std::string& sText, long nColor, bool bLeadingBlankLine);
    // The opening lines of the report: room for the header picture, then the notice line.
    void mSubWritePageHeader();

    // Attributes of the next output line only.
    void setLineBold(bool bold) { mbLineBold = bold; }
    void setLineItalic(bool italic) { mbLineItalic = italic; }
    void setLineKeepWithNext(bool keep) { keepWithNext_ = keep; }
    bool lineBold() const { return mbLineBold; }
    bool lineItalic() const { return mbLineItalic; }
    // The line being assembled.
    const std::string& pendingLine() const { return msReportLine; }

    // The plain-text copy: every output line of the text followed by CR LF.
    const std::string& reportCopy() const { return msReportCopy; }
    void clearReportCopy() { msReportCopy.clear(); }

  private:
    void outputLine(int nColumn);

    ReportLineTarget& target_;
    std::string msReportLine;
    bool mbLineBold = false;
    bool mbLineItalic = false;
    bool keepWithNext_ = false;
    std::string msReportCopy;
};

// The two running texts of every report page, "left|centre|right" with "%d" for the page number:
// the program name with the page number, and the program name with its version.
std::string msFctReportPageNumberText();
std::string msFctReportVersionText();
